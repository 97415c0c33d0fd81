/*
 * Steps a list of slots, sorted by fire time, along one running time and calls each event's hooks
 * as its time comes. Update and SkipTimelineTo lead into AdvanceTo for forward moves, while a jump
 * back goes to Rewind. The fired and ended flags of a slot record how far its event has got, and
 * Play, Pause and Stop use them to choose which events to tell. A hook may destroy the sequence,
 * so loops that call hooks hold their own copy of the shared alive_ flag and check it between
 * calls.
 */
#include "platform/kits/Sequencer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"

namespace kits {

ENGINE_REGISTER_COMPONENT(USSequencer);

void USEventBase::Deserialize(const engine::Properties& p) {
    const float fire = p.GetFloat("fireTime", fireTime_);
    // NaN, infinite and negative values leave the field as it was. A NaN fire time would also
    // break the ordering that the sort in Gather depends on.
    if (std::isfinite(fire) && fire >= 0.0f) fireTime_ = fire;
    else p.LogError("fireTime", "must be 0 or more; using " + std::to_string(fireTime_));
    const float d = p.GetFloat("duration", duration_);
    if (std::isfinite(d) && d >= 0.0f) duration_ = d;
    else p.LogError("duration", "must be 0 or more; using " + std::to_string(duration_));
}

// Only the base part and the duration are copied. Slots refer to the other object's events, and a
// shared alive_ flag would make both sequences look dead once either is destroyed.
USSequencer& USSequencer::operator=(const USSequencer& other) {
    if (this == &other) return *this;
    Behaviour::operator=(other);
    duration_ = other.duration_;
    return *this;
}

void USSequencer::Deserialize(const engine::Properties& p) {
    const float d = p.GetFloat("duration", duration_);
    if (std::isfinite(d) && d >= 0.0f) duration_ = d;
    else p.LogError("duration", "must be 0 or more; using " + std::to_string(duration_));
}

// Gone once destroyed or once its destruction is asked for (Destroy takes effect at the end of
// the frame; a sequence on its way out plays no further hook).
bool USSequencer::Alive() const {
    return *alive_ && !IsPendingDestroy() && !(gameObject() && gameObject()->IsPendingDestroy());
}

// Writes through the shared flag, so a loop further up the call stack sees the change in its own
// copy.
void USSequencer::OnDestroy() {
    *alive_ = false;
    playing_ = false;
}

// Runs once per sequence: events added to the children after that get no slot.
void USSequencer::Gather() {
    if (gathered_) return;
    gathered_ = true;
    slots_.clear();
    // The timelines are the children in order, their events in component order.
    std::vector<USEventBase*> events;
    if (gameObject())
        for (USEventBase* e : gameObject()->GetComponentsInChildren<USEventBase>(true)) events.push_back(e);
    // The order is fixed here. A later set_FireTime changes when an event is due but does not move
    // its slot.
    std::stable_sort(events.begin(), events.end(), [](const USEventBase* a, const USEventBase* b) { return a->FireTime() < b->FireTime(); });
    for (USEventBase* e : events) {
        e->sequence_ = engine::Ref<USSequencer>(this);
        slots_.push_back(Slot{engine::Ref<USEventBase>(e), false, false});
    }
}

std::vector<USEventBase*> USSequencer::Events() {
    Gather();
    std::vector<USEventBase*> out;
    for (const Slot& s : slots_)
        if (s.event) out.push_back(s.event.get());
    return out;
}

void USSequencer::Play() {
    if (!Alive()) return;
    Gather();
    if (playing_ && !paused_) return;
    if (playing_ && paused_) {
        paused_ = false;
        const std::shared_ptr<bool> alive = alive_;
        for (size_t i = 0; i < slots_.size() && *alive && Alive(); ++i)
            if (slots_[i].fired && !slots_[i].ended && slots_[i].event) slots_[i].event->ResumeEvent();
        return;
    }
    // Clearing the flags lets every event fire again. With a duration of 0 this branch is taken on
    // the first Play too, where it changes nothing.
    if (finished_ || runningTime_ >= duration_) {  // played through before: from the start again
        for (Slot& s : slots_) s.fired = s.ended = false;
        runningTime_ = 0.0f;
    }
    finished_ = false;
    playing_ = true;
    paused_ = false;
    // The first advance (events at time 0 included) is the next update, so a finish handler
    // set right after Play is in place for a sequence of no length.
}

void USSequencer::Pause() {
    if (!Alive() || !playing_ || paused_) return;
    paused_ = true;
    const std::shared_ptr<bool> alive = alive_;
    for (size_t i = 0; i < slots_.size() && *alive && Alive(); ++i)
        if (slots_[i].fired && !slots_[i].ended && slots_[i].event) slots_[i].event->PauseEvent();
}

void USSequencer::Stop() {
    if (!Alive()) return;
    playing_ = paused_ = false;
    const std::shared_ptr<bool> alive = alive_;
    for (size_t i = 0; i < slots_.size() && *alive && Alive(); ++i) {
        Slot& s = slots_[i];
        // Events that have already ended are stopped as well, since only fired is tested.
        if (s.fired && s.event) s.event->StopEvent();
        // The slot lives inside this object, so the check must come before the flags are written.
        if (!*alive || !Alive()) return;
        s.fired = s.ended = false;
    }
    runningTime_ = 0.0f;
}

void USSequencer::Update() {
    if (!playing_ || paused_ || !Alive()) return;
    const float dt = engine::Time::deltaTime();
    // Written as a negated test so that NaN is refused along with zero. While game time stands
    // still, running events get no ProcessEvent.
    if (!(dt > 0.0f)) return;
    AdvanceTo(runningTime_ + dt);
}

void USSequencer::SkipTimelineTo(float t) {
    if (!Alive() || std::isnan(t)) return;
    Gather();
    if (t < runningTime_) Rewind(std::max(0.0f, t));
    else AdvanceTo(t);
}

void USSequencer::set_RunningTime(float t) { SkipTimelineTo(t); }

void USSequencer::AdvanceTo(float t) {
    Gather();
    const std::shared_ptr<bool> alive = alive_;  // outlives this object if a hook destroys it
    // Never moves back and never passes the end: with duration 6 and running time 5.5, a t of 7
    // gives 6 and a t of 5 stays at 5.5.
    runningTime_ = std::min(std::max(t, runningTime_), duration_);
    const float now = runningTime_;
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        USEventBase* e = s.event.get();
        if (!e || s.ended) continue;
        if (!s.fired) {
            if (e->FireTime() > now) continue;
            // Set before the hook, so an advance started from inside FireEvent does not fire this
            // event a second time.
            s.fired = true;
            e->FireEvent();
            if (!*alive || !Alive()) return;
            // The hook may have destroyed its own event, which would leave e dangling; the slot's
            // reference tells.
            if (!slots_[i].event) continue;
        }
        // For fire time 1, duration 2 and now 3.5, the event is processed at 2 and then ended, as
        // 2.5 has passed. An event of duration 0 fires, is processed at 0 and ends in one pass.
        const float since = std::min(now - e->FireTime(), e->Duration());
        e->ProcessEvent(since);
        if (!*alive || !Alive()) return;
        if (!slots_[i].event) continue;
        if (now - e->FireTime() >= e->Duration()) {
            slots_[i].ended = true;
            e->EndEvent();
            if (!*alive || !Alive()) return;
        }
    }
    if (now >= duration_ && !finished_ && Alive()) {
        // The playback is over: events that would run past the end end with it.
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i].fired || slots_[i].ended || !slots_[i].event) continue;
            slots_[i].ended = true;
            slots_[i].event->EndEvent();
            if (!*alive || !Alive()) return;
        }
        // The state is settled before the delegate runs, so a handler can call Play and start
        // again from 0.
        finished_ = true;
        playing_ = false;
        paused_ = false;
        if (PlaybackFinished.IsAlive()) PlaybackFinished(this);
    }
}

void USSequencer::Rewind(float t) {
    const std::shared_ptr<bool> alive = alive_;
    runningTime_ = t;
    // Lets a later Play go on from t instead of restarting. Whether the sequence is playing stays
    // unchanged.
    finished_ = false;
    for (size_t k = slots_.size(); k-- > 0;) {
        Slot& s = slots_[k];
        USEventBase* e = s.event.get();
        if (!e || !s.fired) continue;
        // Rewinding to 1.5 undoes an event fired at 2, while one with fire time 1 and duration 2
        // is reopened at 0.5. An event that was over by then keeps its flags.
        if (e->FireTime() > t) {
            s.fired = s.ended = false;
            e->UndoEvent();
        } else if (t - e->FireTime() < e->Duration()) {
            s.ended = false;
            e->ManuallySetTime(t - e->FireTime());
        }
        if (!*alive || !Alive()) return;
    }
}

}  // namespace kits
