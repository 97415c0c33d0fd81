#include "core/TimerManager.h"

#include <algorithm>
#include <cmath>

#include "core/Logger.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TimerManager);

engine::Ref<TimerManager> TimerManager::_Instance;

namespace {
float Now() {
    return engine::Time::time();
}
}  // namespace

TimerManager::Timer::Timer(std::string name, TIMER_MODE mode, float startTime, float duration,
                           TimerManagerHandler handler, TimerManager* manager)
    : m_Name(std::move(name)),
      m_Mode(mode),
      m_StartTime(startTime),
      m_duration(duration),
      m_TimerEvent(std::move(handler)),
      m_Manger(manager) {}

float TimerManager::Timer::TimeLeft() const {
    return std::max(0.0f, m_duration - (Now() - m_StartTime));
}

void TimerManager::Timer::Run() {
    if (TimeLeft() > 0.0f) return;
    // Restart or mark before calling: nothing the callback sees changes (the clock stands still
    // within a frame and a marked key stays active until the next update), but a callback that
    // throws does not leave a one-shot timer firing, and failing, on every later frame.
    if (m_Mode == TIMER_MODE::REPEAT) {
        m_StartTime = Now();
    } else if (!m_Name.empty()) {
        m_Manger->Destroy(m_Name, false);
    }
    if (m_TimerEvent) m_TimerEvent();
}

engine::Ref<TimerManager> TimerManager::Instance() {
    // A manager stores itself when it wakes, so the scenes are searched again at most once a
    // frame: without one, every lookup walked the whole scene (a bag refresh looks twice).
    static int searchedInFrame = -1;
    if (!_Instance && searchedInFrame != engine::Time::frameCount()) {
        _Instance = engine::FindObjectOfType<TimerManager>();
        if (!_Instance) searchedInFrame = engine::Time::frameCount();
    }
    return _Instance;
}

bool TimerManager::AddTimer(const std::string& key, float duration, TimerManagerHandler handler) {
    return Internal_AddTimer(key, TIMER_MODE::NORMAL, duration, std::move(handler));
}

bool TimerManager::AddTimerRepeat(const std::string& key, float duration, TimerManagerHandler handler) {
    return Internal_AddTimer(key, TIMER_MODE::REPEAT, duration, std::move(handler));
}

bool TimerManager::Internal_AddTimer(const std::string& key, TIMER_MODE mode, float duration,
                                     TimerManagerHandler handler) {
    // `!(duration >= 0)` also turns away a duration that is not a number.
    if (key.empty() || !(duration >= 0.0f)) return false;
    // A pending timer of the key is overwritten in place (screens re-arm theirs on every tap).
    std::unique_ptr<Timer>& slot = m_AddTimerList[key];
    if (slot)
        *slot = Timer(key, mode, Now(), duration, std::move(handler), this);
    else
        slot = std::make_unique<Timer>(key, mode, Now(), duration, std::move(handler), this);
    return true;
}

bool TimerManager::Destroy(const std::string& key, bool extraClearAddList) {
    if (m_TimerList.find(key) == m_TimerList.end()) return false;
    if (std::find(m_DestroyTimerList.begin(), m_DestroyTimerList.end(), key) == m_DestroyTimerList.end())
        m_DestroyTimerList.push_back(key);
    if (extraClearAddList) m_AddTimerList.erase(key);
    return true;
}

bool TimerManager::IsRunning(const std::string& key) const {
    return m_TimerList.find(key) != m_TimerList.end();
}

void TimerManager::Awake() {
    engine::Ref<TimerManager> current = Instance();
    if (current && current.get() != this) {
        Logger::LogWarning("TimerManager: a second manager on \"" + gameObject()->name() + "\" stands down; the one on \"" +
                           current->gameObject()->name() + "\" stays");
        engine::Destroy(this);  // the component only; its object stays
        return;
    }
    _Instance = engine::Ref<TimerManager>(this);
}

void TimerManager::Update() {
    if (!m_DestroyTimerList.empty()) {
        for (const std::string& key : m_DestroyTimerList) m_TimerList.erase(key);
        m_DestroyTimerList.clear();
    }
    if (!m_AddTimerList.empty()) {
        for (auto& [key, timer] : m_AddTimerList)
            if (timer) m_TimerList[key] = std::move(timer);
        m_AddTimerList.clear();
    }
    // Callbacks change only the pending collections, so this walk is never disturbed.
    for (auto& [key, timer] : m_TimerList) timer->Run();
}

}  // namespace game
