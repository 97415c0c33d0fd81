#pragma once
// Named timers: one-shot and repeating calls after a delay, identified by a text key, advanced
// once per frame by the manager's own Update on scaled game time (Time.time).
//
// Keys form one flat namespace shared by every feature ("AutoUpdateSpAndEnergy"); callers choose
// unique ones. Adding and removing are deferred: an added timer becomes active at the next Update,
// a destroyed one leaves at the start of the next Update. That is what lets a callback add,
// replace or destroy timers (its own included) while the manager walks its active timers.
//
// A timer's life: pending (IsRunning false) -> active from the next Update -> for a one-shot timer,
// fired and marked (still IsRunning for the rest of that frame) -> removed at the next Update.
// A repeating timer stays active until Destroy. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"

namespace game {

class TimerManager : public engine::Behaviour {
public:
    using TimerManagerHandler = engine::Delegate<void()>;

    enum class TIMER_MODE : int32_t { NORMAL = 0, REPEAT = 1 };

    // One keyed timer, owned by the manager.
    class Timer {
    public:
        Timer(std::string name, TIMER_MODE mode, float startTime, float duration, TimerManagerHandler handler,
              TimerManager* manager);

        // Seconds until it is due: max(0, duration - (now - StartTime)), now being the game time.
        float TimeLeft() const;
        // Fires the timer when it is due: calls the handler (when set), then restarts the period
        // (REPEAT, counting from now; lateness is not made up) or marks its key for removal (NORMAL).
        void Run();

        float StartTime() const { return m_StartTime; }
        void StartTime(float value) { m_StartTime = value; }

    private:
        std::string m_Name;
        TIMER_MODE m_Mode;
        float m_StartTime;
        float m_duration;
        TimerManagerHandler m_TimerEvent;
        TimerManager* m_Manger;
    };

    // The live manager: the stored one (a manager stores itself when it wakes), else the first
    // active TimerManager found in the loaded scenes (then stored; searched at most once a frame
    // while none is found). Never creates one; null when the scenes hold none.
    static engine::Ref<TimerManager> Instance();

    // A one-shot timer due `duration` seconds from now. False, and nothing scheduled, for an empty
    // key or a negative (or not-a-number) duration. Replaces a pending timer of the same key; an
    // active one is replaced at the next Update.
    bool AddTimer(const std::string& key, float duration, TimerManagerHandler handler);
    // A repeating timer with period `duration`; otherwise as AddTimer.
    bool AddTimerRepeat(const std::string& key, float duration, TimerManagerHandler handler);
    // Marks an active timer for removal at the next Update (it does not fire again). False, and
    // nothing changed, when the key is not active, even if a timer of that key is pending. With
    // extraClearAddList a pending timer of the key is dropped at once as well.
    bool Destroy(const std::string& key, bool extraClearAddList);
    // Whether the key is active (a timer added this frame is not yet; a marked one still is).
    bool IsRunning(const std::string& key) const;

    TimerManager() = default;
    // A clone of the manager's object starts without timers (they belong to this manager).
    TimerManager& operator=(const TimerManager& other) {
        engine::Behaviour::operator=(other);
        return *this;
    }

    void Awake() override;
    // Applies removals, then additions, then fires every active timer that is due.
    void Update() override;

private:
    bool Internal_AddTimer(const std::string& key, TIMER_MODE mode, float duration,
                           TimerManagerHandler handler);

    static engine::Ref<TimerManager> _Instance;

    // Active timers, the only ones that fire; walked in key order.
    std::map<std::string, std::unique_ptr<Timer>> m_TimerList;
    // Added since the last Update, not yet active.
    std::map<std::string, std::unique_ptr<Timer>> m_AddTimerList;
    // Active keys to remove at the start of the next Update.
    std::vector<std::string> m_DestroyTimerList;
};

}  // namespace game
