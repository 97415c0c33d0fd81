#pragma once
// SocketCheck: supervises the game connection and the fight connection from the main thread and
// brings them back. It learns of failures from the connections' error events, notices a game
// connection whose heartbeat replies stopped, gives up on connects that hang, and runs bounded
// cycles of reconnection attempts behind the network wait panel. When a cycle has used its
// attempts it offers the retry dialog ("string_5", one button "enter"). On the fight connection
// it also freezes the running real-time battle while it reconnects. The state connection is not
// supervised. It lives on the kept object "MessageReceiver" of the first scene for the whole run;
// other parts find it by the engine's object search or instance(). A second supervisor that
// wakes while the first lives logs and removes itself (the first stays).
//
// Sections: fields; engine hooks; error listeners; game cycle; fight cycle; retry dialog.
//
// Threads: the error listeners run on whichever thread reported the error (a socket completion,
// the heartbeat, or the main thread when a connect fails at once) and only set flags; the fight
// connect handler `connect` runs on the connect-completion thread. Both reach only the shared
// block (flags, locks, attempt count, ticket), so a supervisor destroyed while a connection
// still reports is never touched. Everything else runs on the main thread. Lock order: a
// connection's `_lock`, then `gameLock` or `pvpFightLock` (never both at once); both locks are
// re-entrant because an error raised while Update holds one calls its listener on the same thread.
//
// Flags' lifetimes: bGameShowError / bFightShowError from a listener until the next Update acts
// on them (or the retry button); check...ConnTimeout from an attempt until it completes, fails or
// times out; b...ShowDialog from the retry dialog's opening until its button.
#include <any>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "platform/engine/Behaviour.h"

namespace game {

class SocketCheck final : public engine::Behaviour {
    // What the error listeners and the fight connect handler touch. They stay in the
    // connections' lists after the supervisor is gone, so they hold this block, never the
    // supervisor itself; the fields below of the same names refer into it.
    struct Shared {
        std::atomic<bool> alive{true};  // false once the supervisor is gone: listeners do nothing
        std::recursive_mutex gameLock;
        std::recursive_mutex pvpFightLock;
        bool bGameShowError = false;
        bool bFightShowError = false;
        std::atomic<int32_t> reconnectCount{0};
        std::mutex ticketLock;
        std::string fightTicket;  // the ticket of the fight attempt under way
    };
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();

public:
    // Preferences naming the game server the log-in screen connected to last.
    static constexpr const char* kLastIP = "LastIP";
    static constexpr const char* kLastPort = "LastPort";
    static constexpr double kHeartbeatStoppedSeconds = 25.0;  // reply age that counts as stopped
    static constexpr int64_t kNoticeAnswerMs = 9000;          // the reconnection notice's answer time
    static constexpr float kCycleHoldSeconds = 8.0f;          // heartbeat test held off per attempt

    // The supervisor that woke first and still lives, or null.
    static SocketCheck* instance();

    SocketCheck() = default;
    SocketCheck(const SocketCheck&) = delete;
    SocketCheck& operator=(const SocketCheck&) = delete;

    // ---- fields ------------------------------------------------------------------------------
    // Set by a listener when its connection reported an error; cleared when Update has started
    // (or continued) the cycle for it, and by the retry dialog's button. Guarded by its lock.
    bool& bGameShowError = shared_->bGameShowError;    // gameLock
    bool& bFightShowError = shared_->bFightShowError;  // pvpFightLock
    // Attempts made in the current fight cycle; main thread and the connect-completion thread.
    std::atomic<int32_t>& reconnectCount = shared_->reconnectCount;
    // When set, an exhausted fight cycle ends quietly instead of offering the dialog; set by the
    // fight log-in reply handler when a fight reconnection is refused, cleared at that end.
    bool isCancelReConnect = false;
    // The attempt being timed (game time, seconds) on each connection; set by an attempt,
    // cleared when it completes, fails or is abandoned.
    bool checkSocketConnTimeout = false;
    float socketConnTime = 0.0f;
    bool checkFightSocketConnTimeout = false;
    float fightSocketConnTime = 0.0f;
    float socketConnTimeout = 8.0f;  // connect time-out, both connections
    // The retry dialog is open for that connection; cleared by its button.
    bool bGameShowDialog = false;
    bool bFightShowDialog = false;
    std::recursive_mutex& gameLock = shared_->gameLock;          // guards bGameShowError
    std::recursive_mutex& pvpFightLock = shared_->pvpFightLock;  // guards bFightShowError

    // ---- engine hooks ------------------------------------------------------------------------
    // Subscribes the listeners to both connections' error events for good, and installs the
    // wait panel's give-up hooks (the connections' error paths and the battle kind).
    void Awake() override;
    // The supervision step, every frame (see the .cpp for its five steps in order).
    void Update() override;
    // The listeners stay subscribed but do nothing from here on; the give-up hooks it installed
    // are removed (a wait panel then gives up without touching the connections).
    void OnDestroy() override;

    // ---- error listeners (any thread) -----------------------------------------------------
    void GameSocketDisconnected();
    void FightSocketDisconnected();

    // ---- game cycle (main thread) -----------------------------------------------------------
    // True when the game connection's heartbeat replies have stopped: a reply has been seen,
    // 25.0 s or more have passed since it, the connection is up, no error is pending and no
    // reconnection notice waits for its answer.
    bool allowTryConnect();
    void BeginTryConnect();      // starts or continues a game reconnection cycle
    void ReConnectGameSocket();  // decides the next game attempt
    void ReCameConnect();        // one game attempt to the saved "LastIP" and "LastPort"

    // ---- fight cycle ---------------------------------------------------------------------------
    void ReConnectFightSocket();  // main thread: starts or continues a fight reconnection cycle
    void reconnect();             // main thread: one fight attempt
    void connect(bool result);    // the fight attempt's connect handler (completion thread)

    // ---- retry dialog ------------------------------------------------------------------------
    // The dialog's button: a new game cycle or a new fight cycle, for whichever it was opened.
    void ReConnectSocket(std::any param);
    // Closes the battle panel, opens the wait panel and asks the game server to return to the
    // city (kept for a resend). Nothing calls it yet.
    void QuitFight(std::any param);
    float GetTimeOutTime() const { return static_cast<float>(kHeartbeatStoppedSeconds); }

private:
    static void GameSocketDisconnected(Shared& shared);
    static void FightSocketDisconnected(Shared& shared);
    static void connect(Shared& shared, bool result);
    void ShowRetryDialog();

    bool standingDown_ = false;  // a second supervisor, removed in its Awake
};

}  // namespace game
