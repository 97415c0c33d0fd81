/*
 * Plays named clips on a game object: Update calls Advance, which moves the running time of
 * enabled states, collects the events passed, steps the fades, lets the queue start its head,
 * applies one pose and sends the events last. The component owns its states, while the queue
 * refers to them by name. Play, CrossFade and Stop only change state fields (time, weight, fade
 * target, fresh flag); Advance and Sample turn these into a pose. A fade target of -1 means no
 * fade, and a fresh state also meets the events lying exactly at its start time.
 */
#include "platform/engine/Animation.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Animation);

namespace {
// A tiny clip under a long frame must not spin: events of at most this many passes per frame.
constexpr long kMaxPassesPerFrame = 1000;
// Weights this close to their fade target have arrived (float steps rarely land exactly).
constexpr float kWeightEpsilon = 1e-5f;

// The helpers of the per-frame path have internal linkage, so that they inline.
WrapMode Resolve(WrapMode state, WrapMode component) {
    // The state's own mode wins over the component's; when both are Default the clip plays once.
    if (state != WrapMode::Default) return state;
    if (component != WrapMode::Default) return component;
    return WrapMode::Once;
}

// Maps a running time, which may be far past the clip's end, to a time inside the clip. For a
// length of 2 and a time of 3.5, Loop gives 1.5, PingPong 0.5 and the other modes 2.
float Fold(float time, float length, WrapMode mode) {
    if (length <= 0.0f) return 0.0f;
    switch (mode) {
        case WrapMode::Loop: return Mathf::Repeat(time, length);
        case WrapMode::PingPong: return Mathf::PingPong(time, length);
        default: return Mathf::Clamp(time, 0.0f, length);
    }
}

// An event waiting to be sent. The strings are copies, so they stay valid if a receiver changes or
// removes the clip.
struct Due {
    std::string method;
    std::string text;
};

// The events of `clip` met while its time moves from `from` to `to` (from included when the
// state is fresh), pass by pass.
void CollectEvents(const AnimationClip* clip, float from, float to, bool includeFrom, WrapMode mode,
                   std::vector<Due>& out) {
    // A state running backwards has to < from and so meets no events.
    if (!clip || clip->events().empty() || to < from) return;
    const auto& events = clip->events();
    const double l = clip->length;
    // The window leaves out its start and includes its end, so an event exactly on a frame
    // boundary is met in one frame, not in both. A fresh state includes the start; otherwise an
    // event at time 0 would be missed on the first frame.
    auto inWindow = [&](double t) { return (includeFrom ? t >= from : t > from) && t <= to; };
    auto add = [&](const AnimationEvent& e) { out.push_back({e.functionName, e.stringParameter}); };
    // A clip without length has no passes to divide by; its events at time 0 are met once, when
    // the state is fresh.
    if (l <= 0.0) {
        if (includeFrom)
            for (const auto& e : events)
                if (e.time <= 0.0f) add(e);
        return;
    }
    if (mode != WrapMode::Loop && mode != WrapMode::PingPong) {
        for (const auto& e : events)
            if (e.time <= l && inWindow(e.time)) add(e);
        return;
    }
    // Pass numbers in double first: a running time far beyond the clip must not overflow the cast.
    const double firstPass = std::min(std::floor(std::max(0.0, static_cast<double>(from)) / l), 1e15);
    // Pass k covers the times from k * l to (k + 1) * l. The last pass is limited relative to the
    // first, so one huge step cannot loop without bound.
    const double lastPass = std::min(std::floor(static_cast<double>(to) / l), firstPass + kMaxPassesPerFrame);
    const long first = static_cast<long>(firstPass);
    const long last = static_cast<long>(lastPass);
    // For a looping clip of length 2 moving from 1.5 to 4.5, passes 0 to 2 are checked. An event
    // at 0.5 falls at 0.5, 2.5 and 4.5, and the last two are in the window.
    for (long k = first; k <= last; ++k) {
        // Odd ping-pong passes run from the end back to the start: with length 2, an event at 0.5
        // falls at 2 + 1.5 = 3.5 in pass 1. The list is read in reverse there, so later events of
        // the clip come first.
        const bool backward = mode == WrapMode::PingPong && (k % 2) == 1;
        const double base = static_cast<double>(k) * l;
        if (!backward) {
            for (const auto& e : events)
                if (e.time <= l && inWindow(base + e.time)) add(e);
        } else {
            for (auto it = events.rbegin(); it != events.rend(); ++it)
                if (it->time <= l && inWindow(base + (l - it->time))) add(*it);
        }
    }
}
}  // namespace

// ---- AnimationState -------------------------------------------------------------------------

void AnimationState::set_time(float t) {
    // A NaN or infinite time would stay in the running time through every later step, so it is
    // ignored and the old time kept.
    if (!std::isfinite(t)) return;
    time_ = t;
    // Makes the next Advance include an event lying exactly at the new time.
    fresh_ = true;
}

// Taken from the running time without folding, so a loop in its third pass gives a value above 2.
// A clip without length gives 0.
float AnimationState::normalizedTime() const {
    const float l = length();
    return l > 0.0f ? time_ / l : 0.0f;
}

void AnimationState::set_normalizedTime(float t) { set_time(t * length()); }

void AnimationState::set_enabled(bool on) {
    // Only the change from off to on makes the state fresh; setting true again on a running state
    // does not repeat an event.
    if (on && !enabled_) fresh_ = true;
    enabled_ = on;
}

// ---- Animation ------------------------------------------------------------------------------

Animation& Animation::operator=(const Animation& other) {
    // Without this check, clearing states_ would destroy the very states to be copied.
    if (this == &other) return *this;
    Behaviour::operator=(other);
    states_.clear();
    // The states are cloned, so the two components then play independently. Pointers handed out
    // earlier to this component's states are no longer valid.
    for (const auto& s : other.states_) states_.push_back(std::make_unique<AnimationState>(*s));
    defaultClip_ = other.defaultClip_;
    queue_ = other.queue_;
    playAutomatically = other.playAutomatically;
    wrapMode = other.wrapMode;
    cullingType = other.cullingType;
    return *this;
}

// Looks up without logging, for callers to whom a missing name is normal. The returned pointer
// stays valid while clips are added, as each state has its own allocation, but not after
// RemoveClip or an assignment.
AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& s : states_)
        if (s->name_ == name) return s.get();
    return nullptr;
}

AnimationState* Animation::Find(std::string_view name) {
    if (AnimationState* s = GetState(name)) return s;
    // A missing name is warned about once per component, so a script asking every frame does not
    // flood the log.
    if (loggedNames_.find(name) == loggedNames_.end()) {
        loggedNames_.emplace(name);
        Debug::LogWarning("Animation on \"" + (gameObject() ? gameObject()->name() : std::string()) +
                          "\": no clip named \"" + std::string(name) + "\"");
    }
    return nullptr;
}

// An unknown name gives null and creates no state.
AnimationState* Animation::operator[](std::string_view name) { return Find(name); }

std::vector<AnimationState*> Animation::states() const {
    std::vector<AnimationState*> out;
    out.reserve(states_.size());
    for (const auto& s : states_) out.push_back(s.get());
    return out;
}

WrapMode Animation::Effective(const AnimationState& s) const { return Resolve(s.wrapMode_, wrapMode); }

float Animation::PoseTime(const AnimationState& s) const { return Fold(s.time_, s.length(), Effective(s)); }

// Puts the playback fields back to the start; name, clip, speed, layer and wrap mode stay. Being
// fresh, the state meets its events at time 0 again when next played.
void Animation::StopState(AnimationState& s) {
    s.enabled_ = false;
    s.time_ = 0.0f;
    s.weight_ = 0.0f;
    s.fadeTarget_ = -1.0f;
    s.fresh_ = true;
    s.sampledTime_ = 0.0f;
}

// Unless the mode is StopAll, only states on the same layer as keep are stopped.
void Animation::StopOthers(const AnimationState& keep, PlayMode mode) {
    for (auto& s : states_)
        if (s.get() != &keep && (mode == PlayMode::StopAll || s->layer == keep.layer)) StopState(*s);
}

bool Animation::Play() {
    // Checked here first, so a component without a usable default clip returns false and logs
    // nothing.
    if (defaultClip_.empty() || !GetState(defaultClip_)) return false;
    return Play(defaultClip_);
}

bool Animation::Play(std::string_view name, PlayMode mode) {
    AnimationState* s = Find(name);
    if (!s) return false;
    StopOthers(*s, mode);
    // A state already playing goes on from its present time: calling Play every frame does not
    // restart the clip. Only a stopped one begins at 0.
    if (!s->enabled_) {
        s->time_ = 0.0f;
        s->fresh_ = true;
    }
    s->enabled_ = true;
    // Full weight at once, and any fade under way is cancelled, including a fade-out that would
    // have stopped the state.
    s->weight_ = 1.0f;
    s->fadeTarget_ = -1.0f;
    queue_.clear();
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
    AnimationState* s = Find(name);
    if (!s) return;
    // Written as a negation so that NaN, like zero and negative lengths, leads to a plain Play
    // instead of a division below.
    if (!(fadeLength > 0.0f)) {
        Play(name, mode);
        return;
    }
    if (!s->enabled_) {
        s->time_ = 0.0f;
        s->fresh_ = true;
        // A stopped state fades in from nothing; one already playing keeps its weight and rises
        // from there.
        s->weight_ = 0.0f;
    }
    s->enabled_ = true;
    s->fadeTarget_ = 1.0f;
    // The rate makes the weight arrive after fadeLength seconds: from 0.4 with a fade of 0.3 it is
    // 0.6 / 0.3 = 2 per second.
    s->fadeRate_ = (1.0f - s->weight_) / fadeLength;
    for (auto& o : states_) {
        // States on other layers are left alone unless the mode is StopAll. The others get a rate
        // of their own, so they reach 0 together, and Advance stops them there.
        if (o.get() == s || !o->enabled_ || (mode != PlayMode::StopAll && o->layer != s->layer)) continue;
        o->fadeTarget_ = 0.0f;
        o->fadeRate_ = o->weight_ / fadeLength;
    }
    queue_.clear();
}

AnimationState* Animation::PlayQueued(std::string_view name, QueueMode queue, PlayMode mode) {
    AnimationState* s = Find(name);
    if (!s) return nullptr;
    // With nothing playing there is nothing to wait for, so the clip starts at once. The returned
    // state is the named one itself, not a copy made for the queue.
    if (queue == QueueMode::PlayNow || !isPlaying()) {
        Play(name, mode);
    } else {
        // A fade of 0 marks an entry that RunQueue starts with Play once nothing plays any more.
        queue_.push_back({std::string(name), 0.0f});
    }
    return s;
}

AnimationState* Animation::CrossFadeQueued(std::string_view name, float fadeLength, QueueMode queue, PlayMode mode) {
    AnimationState* s = Find(name);
    if (!s) return nullptr;
    if (queue == QueueMode::PlayNow || !isPlaying()) {
        CrossFade(name, fadeLength, mode);
    } else {
        // A negative length becomes 0, so the entry behaves like one from PlayQueued.
        queue_.push_back({std::string(name), std::max(0.0f, fadeLength)});
    }
    return s;
}

void Animation::Stop() {
    for (auto& s : states_) StopState(*s);
    queue_.clear();
}

void Animation::Stop(std::string_view name) {
    // The queue is kept, unlike in the full Stop: if nothing else plays, the next Advance starts
    // its head.
    if (AnimationState* s = Find(name)) StopState(*s);
}

void Animation::Rewind() {
    // Only the time changes; playing states go on playing from 0 and stopped ones stay stopped.
    for (auto& s : states_) s->set_time(0.0f);
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = Find(name)) s->set_time(0.0f);
}

// Applies the pose for the present times without moving them and without sending events, for code
// that has just set a time and needs the bones in place now.
void Animation::Sample() {
    for (auto& s : states_)
        if (s->enabled_) s->sampledTime_ = PoseTime(*s);
    ++sampleCount_;
    ApplyPose();
}

void Animation::ApplyPose() {
    // Bones take the pose of the enabled state of the largest weight (the first of equal ones;
    // a state just played has weight 1): poses are not blended.
    const AnimationState* shown = nullptr;
    for (const auto& s : states_) {
        if (!s->enabled_ || !s->clip_ || s->clip_->curves.empty()) continue;
        if (!shown || s->weight_ > shown->weight_) shown = s.get();
    }
    if (shown && gameObject()) shown->clip_->ApplyCurves(transform(), shown->sampledTime_);
}

bool Animation::isPlaying() const {
    // Any enabled state counts, on any layer. A ClampForever state holding its last pose therefore
    // still plays, and keeps unfaded queue entries waiting.
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = GetState(name);
    return s && s->enabled_;
}

AnimationClip* Animation::GetClip(std::string_view name) const {
    const AnimationState* s = GetState(name);
    return s ? s->clip_.get() : nullptr;
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string_view name) {
    if (!clip) {
        Debug::LogError("Animation.AddClip: no clip given for \"" + std::string(name) + "\"");
        return;
    }
    AnimationState* s = GetState(name);
    // A known name keeps its state and playback fields and only gets the new clip and wrap mode;
    // pointers to the state stay valid.
    if (!s) {
        states_.push_back(std::make_unique<AnimationState>());
        s = states_.back().get();
        s->name_ = std::string(name);
    }
    // Read before the move on the next line, which leaves clip empty.
    s->wrapMode_ = clip->wrapMode;
    s->clip_ = std::move(clip);
    // The first clip added becomes the default until another is chosen.
    if (defaultClip_.empty()) defaultClip_ = s->name_;
}

void Animation::RemoveClip(std::string_view name) {
    states_.erase(std::remove_if(states_.begin(), states_.end(), [&](const auto& s) { return s->name_ == name; }),
                  states_.end());
    // Waiting entries of that name go too, or the queue would later try to start a state that is
    // gone.
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(), [&](const Queued& q) { return q.name == name; }),
                 queue_.end());
}

void Animation::set_clip(std::shared_ptr<AnimationClip> clip) {
    // A null clip only clears the default; the states stay, and a playing one goes on.
    if (!clip) {
        defaultClip_.clear();
        return;
    }
    std::string name = clip->name;
    if (!GetState(name)) AddClip(clip, name);
    defaultClip_ = name;
}

// ---- advancing ------------------------------------------------------------------------------

void Animation::RunQueue() {
    if (queue_.empty()) return;
    const Queued& next = queue_.front();
    // An unfaded entry waits until nothing plays. A fading one may start early, when every playing
    // state will end by itself within the fade: with length 2, time 1.8 and fade 0.3, the
    // remaining 0.2 is short enough. A looping or backward state blocks it.
    bool ready = !isPlaying();
    if (!ready && next.fade > 0.0f) {
        ready = true;
        for (const auto& s : states_) {
            if (!s->enabled_) continue;
            const WrapMode m = Effective(*s);
            const bool ends = m == WrapMode::Once && s->speed_ > 0.0f;
            if (!ends || s->length() - s->time_ > next.fade) ready = false;
        }
    }
    if (!ready) return;
    // Copied without the head before anything starts, as the start empties queue_. At most one
    // entry starts per call.
    std::vector<Queued> rest(queue_.begin() + 1, queue_.end());
    const Queued start = next;  // Play and CrossFade clear the queue it lives in
    if (start.fade > 0.0f) {
        CrossFade(start.name, start.fade);
    } else {
        Play(start.name);
    }
    queue_ = std::move(rest);  // Play and CrossFade drop the queue; the rest still waits
}

void Animation::Advance(float dt) {
    // Events are gathered during the loop and sent after it, because a receiver may play, add or
    // remove clips and so change states_ while it is being walked.
    std::vector<Due> due;
    // Found on the way: whether a state still plays, and the state that gives the pose (as
    // ApplyPose finds it), for the common frame in which the queue starts nothing.
    bool playing = false;
    const AnimationState* shown = nullptr;
    for (auto& sp : states_) {
        AnimationState& s = *sp;
        if (!s.enabled_) continue;
        const float from = s.time_;
        // The running time is not folded back, so a loop's time keeps growing; CollectEvents
        // relies on this to number the passes.
        s.time_ += dt * s.speed_;
        const WrapMode mode = Resolve(s.wrapMode_, wrapMode);
        const AnimationClip* clip = s.clip_.get();
        const float l = clip ? clip->length : 0.0f;
        // Done before the end check, so that events near the end of a clip are still sent in the
        // frame that stops it.
        CollectEvents(clip, from, s.time_, s.fresh_, mode, due);
        s.fresh_ = false;
        // Only Once ends by itself: at the length when running forward, at 0 when running
        // backward. The other modes go on until stopped.
        const bool ended = mode == WrapMode::Once && (s.speed_ >= 0.0f ? s.time_ >= l : s.time_ <= 0.0f);
        if (ended) {
            // A stopped state no longer takes part in the pose, so the bones keep the last one
            // applied unless another state gives one.
            StopState(s);
            continue;
        }
        s.sampledTime_ = Fold(s.time_, l, mode);
        if (s.fadeTarget_ >= 0.0f) {
            // With a rate of 2 and a frame of 0.1 seconds the weight moves by 0.2 and does not
            // pass its target.
            s.weight_ = Mathf::MoveTowards(s.weight_, s.fadeTarget_, s.fadeRate_ * dt);
            if (std::fabs(s.weight_ - s.fadeTarget_) <= kWeightEpsilon) {
                s.weight_ = s.fadeTarget_;
                // Arriving at 0 means the state was faded out and must stop, or it would count as
                // playing and hold up the queue. Arriving at 1 only ends the fade.
                const bool out = s.fadeTarget_ == 0.0f;
                s.fadeTarget_ = -1.0f;
                if (out) {
                    StopState(s);
                    continue;
                }
            }
        }
        playing = true;
        // Must follow the same rule as ApplyPose (largest weight, first of equal ones), or the
        // pose would depend on whether the queue was looked at in this frame.
        if (clip && !clip->curves.empty() && (!shown || s.weight_ > shown->weight_)) shown = &s;
    }
    // The queue waits while a state plays, unless its head cross-fades in (RunQueue decides).
    if (!queue_.empty() && (!playing || queue_.front().fade > 0.0f)) {
        RunQueue();
        // The queue may have started or stopped states, so the choice made in the loop can be out
        // of date and is made again.
        ApplyPose();
    } else if (shown && gameObject()) {
        shown->clip_->ApplyCurves(transform(), shown->sampledTime_);
    }
    if (due.empty()) return;
    GameObject* go = gameObject();
    for (const Due& d : due) {
        // Checked before each event, since the receiver of the previous one may have destroyed
        // this component or its object.
        if (go == nullptr || IsDestroyed() || go->IsDestroyed()) break;
        if (!go->SendMessage(d.method, d.text)) {
            // The prefix keeps method names apart from clip names in the shared set, so a missing
            // clip "Hit" and an event "Hit" without a receiver are both reported, once each.
            const std::string key = "event:" + d.method;
            if (loggedNames_.insert(key).second)
                Debug::LogWarning("Animation on \"" + go->name() + "\": event \"" + d.method + "\" has no receiver");
        }
    }
}

void Animation::Update() { Advance(Time::deltaTime()); }

void Animation::OnEnable() {
    // A component enabled again while a state is still playing goes on with it instead of starting
    // the default clip.
    if (playAutomatically && !isPlaying()) Play();
}

void Animation::Deserialize(const Properties& p) {
    int index = 0;
    // The clips are read first, because the "clip" key below can only name a state that exists by
    // then.
    for (const Properties& c : p.GetObjectArray("clips")) {
        std::shared_ptr<AnimationClip> clip;
        if (c.Has("path")) {
            clip = AnimationClip::Load(c.GetString("path", ""));
        } else {
            // The fallback name follows the position in the list: the third entry becomes "clip2".
            // The index also counts entries that failed to load, so later names do not shift.
            clip = AnimationClip::FromProperties(c, "clip" + std::to_string(index));
        }
        if (clip) AddClip(clip, c.GetString("name", clip->name));
        ++index;
    }
    if (p.Has("clip")) {
        std::string name = p.GetString("clip", "");
        if (GetState(name)) {
            // Replaces the default that AddClip took from the first clip; an unknown name is
            // reported and leaves that one in place.
            defaultClip_ = name;
        } else {
            p.LogError("clip", "names no clip of this component");
        }
    }
    playAutomatically = p.GetBool("playAutomatically", playAutomatically);
    // Without the key, or with an unknown value, the present mode stays. "Clamp" is read as
    // another name for Once.
    if (p.Has("wrapMode")) {
        const std::string w = p.GetString("wrapMode", "Default");
        if (w == "Default") wrapMode = WrapMode::Default;
        else if (w == "Once" || w == "Clamp") wrapMode = WrapMode::Once;
        else if (w == "Loop") wrapMode = WrapMode::Loop;
        else if (w == "PingPong") wrapMode = WrapMode::PingPong;
        else if (w == "ClampForever") wrapMode = WrapMode::ClampForever;
        else p.LogError("wrapMode", "unknown wrap mode \"" + w + "\"");
    }
    // Handled like wrapMode: an unknown value is logged and the present type is kept.
    if (p.Has("cullingType")) {
        const std::string c = p.GetString("cullingType", "");
        if (c == "AlwaysAnimate") cullingType = AnimationCullingType::AlwaysAnimate;
        else if (c == "BasedOnRenderers") cullingType = AnimationCullingType::BasedOnRenderers;
        else if (c == "BasedOnClipBounds") cullingType = AnimationCullingType::BasedOnClipBounds;
        else if (c == "BasedOnUserBounds") cullingType = AnimationCullingType::BasedOnUserBounds;
        else p.LogError("cullingType", "unknown culling type \"" + c + "\"");
    }
}

}  // namespace engine
