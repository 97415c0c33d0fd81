#pragma once
// GlobalData: the process-wide shared client state. So far only the server clock lives here;
// the rest of the shared state joins it as the start-up is built.
#include <atomic>
#include <cstdint>
#include <string>

namespace game {

// The kind of log-in after the account's verification.
enum class LoginType : int32_t { None = 0, LoginOne = 1, LoginTwo = 2 };

class GlobalData {
public:
    // The single instance, created on first use.
    static GlobalData& get_Instance();
    static GlobalData& Instance() { return get_Instance(); }

    // Channel name of the build; "appstore" turns on the App Store behaviour (main thread).
    std::string ChannelName = "Vesko";
    // The caption of the loading screen's percentage.
    static inline std::string LOADING_ADVANCE = "加载";

    // Milliseconds since 1970-01-01 08:00:00 UTC (a fixed UTC+8 epoch, not the machine's
    // time zone) by the local clock, plus DetaTimeBetweenServeAndClient: once the server-time
    // reply has set the offset, the game server's clock. The sum wraps instead of overflowing.
    int64_t GetSystemTime() const;

    // Server clock minus local clock, milliseconds (written by the server-time reply).
    int64_t get_DetaTimeBetweenServeAndClient() const { return deta_.load(std::memory_order_relaxed); }
    void set_DetaTimeBetweenServeAndClient(int64_t value) { deta_.store(value, std::memory_order_relaxed); }

    // The local reading GetSystemTime adds the offset to: milliseconds since
    // 1970-01-01 08:00:00 UTC, truncated.
    static int64_t LocalMilliseconds();

    // Tests drive the clock: a function returning the local reading in its place (nullptr
    // restores the machine clock).
    using LocalClock = int64_t (*)();
    static void SetLocalClock(LocalClock clock);

    // Back to the first-use state: offset 0, machine clock, default fields (log-out, tests).
    static void Reset();

    // The kind of the current log-in, rewritten at every log-in. LoginOne while the log-in screen
    // handles its own connection failures (the connection supervisor then only reports them).
    // Written on the main thread, read by the connections' error listeners on socket threads.
    static inline std::atomic<LoginType> m_LoginType{LoginType::None};

    // Advertisement page address of the App Store channel ("showAppAdUrl"); empty when none.
    static inline std::string m_ShowAppAdUrl;

private:
    std::atomic<int64_t> deta_{0};
};

}  // namespace game
