#include "startup/GlobalData.h"

#include <chrono>

namespace game {

namespace {
std::atomic<GlobalData::LocalClock> g_localClock{nullptr};
// 1970-01-01 08:00:00 UTC in milliseconds of the Unix epoch.
constexpr int64_t kEpochOffsetMs = 8LL * 3600 * 1000;
}  // namespace

GlobalData& GlobalData::get_Instance() {
    static GlobalData me;
    return me;
}

int64_t GlobalData::LocalMilliseconds() {
    if (LocalClock clock = g_localClock.load(std::memory_order_acquire)) return clock();
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() - kEpochOffsetMs;
}

int64_t GlobalData::GetSystemTime() const {
    // The offset comes from the server; a wild value must not make the sum undefined.
    uint64_t sum = static_cast<uint64_t>(LocalMilliseconds()) +
                   static_cast<uint64_t>(get_DetaTimeBetweenServeAndClient());
    return static_cast<int64_t>(sum);
}

void GlobalData::SetLocalClock(LocalClock clock) {
    g_localClock.store(clock, std::memory_order_release);
}

void GlobalData::Reset() {
    get_Instance().set_DetaTimeBetweenServeAndClient(0);
    get_Instance().ChannelName = "Vesko";
    m_ShowAppAdUrl.clear();
    m_LoginType = LoginType::None;
    SetLocalClock(nullptr);
}

}  // namespace game
