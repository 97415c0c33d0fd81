#pragma once
// The cut-scene sequencer: a sequence (`USSequencer`) of a fixed `Duration` plays the events
// placed on its timelines in game time, stepped in the engine's update.
//
// A sequence prefab is the sequence object with one child per timeline, in timeline order; each
// timeline child holds event components (`USEventBase` subclasses, found by their registered
// names like every component, so the game's own events plug in), each with "fireTime" and
// "duration" (0: an instant event). An event type that is not registered is skipped with the
// prefab builder's log line.
//
//   { "name": "Intro", "components": [ { "type": "USSequencer", "duration": 6 } ],
//     "children": [ { "name": "Timeline", "components": [
//         { "type": "CameraFadeEvent", "fireTime": 0.5 },
//         { "type": "StoryPlayerEvent", "fireTime": 1.0, "duration": 2.0 } ] } ] }
//
// Playing: from the first update after Play, every frame the running time moves on by the game delta. Each advance goes over the
// events in timeline order (by fire time; equal times by timeline, then by place): an event
// whose fire time has come is fired (`FireEvent`); a fired event gets `ProcessEvent` with its
// time since firing (at most its duration) and, once that reaches its duration, `EndEvent`.
// When the running time reaches the duration, events still running end, the playback stops
// and `PlaybackFinished` is called once with the sequence.
//
// `SkipTimelineTo(t)` and setting `RunningTime` forward make the same advance at once: events
// passed on the way fire and end in order, then the finish when t reaches the duration (a time
// past the duration counts as the duration). Setting `RunningTime` back undoes the events
// fired after it (`UndoEvent`, latest first) and tells those running at it (`ManuallySetTime`).
// `Pause` and a later `Play` pause and resume the running events; `Stop` stops every fired
// event and rewinds to 0.
//
// A sequence destroyed while playing calls nothing more, not even from inside one of its
// events' hooks.
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"

namespace kits {

class USSequencer;

// The base of every sequence event; the hooks do nothing unless overridden.
class USEventBase : public engine::Behaviour {
public:
    virtual void FireEvent() {}
    virtual void ProcessEvent(float runningTime) { (void)runningTime; }  // seconds since firing
    virtual void PauseEvent() {}
    virtual void ResumeEvent() {}
    virtual void StopEvent() {}
    virtual void EndEvent() {}
    virtual void UndoEvent() {}
    virtual void ManuallySetTime(float deltaTime) { (void)deltaTime; }  // seconds since firing

    float FireTime() const { return fireTime_; }
    void set_FireTime(float t) { fireTime_ = t; }
    float Duration() const { return duration_; }
    void set_Duration(float d) { duration_ = d; }
    bool IsFireAndForgetEvent() const { return !(duration_ > 0.0f); }
    // The sequence playing this event (null before it is played).
    USSequencer* Sequence() const { return sequence_.get(); }

    void Deserialize(const engine::Properties& properties) override;

private:
    friend class USSequencer;
    float fireTime_ = 0.0f;
    float duration_ = 0.0f;
    engine::Ref<USSequencer> sequence_;
};

class USSequencer : public engine::Behaviour {
public:
    using PlaybackDelegate = engine::Delegate<void(USSequencer*)>;
    // Called once per playback with the sequence when its running time reaches the duration.
    PlaybackDelegate PlaybackFinished;

    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return playing_; }
    float RunningTime() const { return runningTime_; }
    void set_RunningTime(float t);
    float Duration() const { return duration_; }
    void set_Duration(float d) { duration_ = d; }
    void SkipTimelineTo(float t);
    // The events in timeline order (gathered from the timelines on first use).
    std::vector<USEventBase*> Events();

    void Deserialize(const engine::Properties& properties) override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Slot {
        engine::Ref<USEventBase> event;
        bool fired = false;
        bool ended = false;
    };
    void Gather();
    void AdvanceTo(float t);  // forward only
    void Rewind(float t);     // back
    bool Alive() const;

    float duration_ = 0.0f;
    float runningTime_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
    bool finished_ = false;
    bool gathered_ = false;
    std::vector<Slot> slots_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

public:
    USSequencer() = default;
    USSequencer& operator=(const USSequencer& other);  // clones gather their own events
};

}  // namespace kits
