#pragma once
// Animation: the legacy animation component. It keeps one AnimationState per clip and advances
// the enabled states with game time every frame (Update); nothing is drawn, but times, weights,
// wrap modes, queues, cross-fades and clip events behave as a player would see them.
//
// Time rules (per state):
//   time           the running time: it keeps growing past the length for Loop, PingPong and
//                  ClampForever; normalizedTime = time / length (0 for a clip of length 0)
//   Once (Clamp)   the state stops (disabled, rewound to 0, weight 0) in the frame its time
//                  reaches the length; a clip queued behind it starts in that same frame at 0
//   Loop           the pose repeats every length; PingPong runs forward then back
//   ClampForever   keeps playing, the pose held at the end
//   Default        the component's wrapMode, itself Default meaning Once
// The pose time applied (sampledTime) is the running time folded by the wrap mode; Sample()
// applies it now without advancing. Clips with bone curves (AnimationClip.h) pose the bones below
// this object at that time, every frame and on Sample: the enabled state of the largest weight
// gives the pose (no blending), so SkinnedMeshRenderer::BakeMesh skins what is played.
//
// Events: each event of a clip is sent once per pass (a pass is one run over the clip's
// length), events at time 0 and at the length included, to every component of this object that
// registered the method (Component::RegisterMessage), with stringParameter as its text. Events
// fire after all states advanced, in time order; a handler may play, stop or destroy.
// Playing backwards (negative speed) fires no events.
//
// Cross-fades: CrossFade(name, t) moves the weight of `name` to 1 and of every other playing
// state to 0 linearly over t seconds of game time; a state faded to 0 stops.
// Queues: PlayQueued / CrossFadeQueued wait until every playing state has ended (a Loop clip
// never ends, so its queue never starts); CrossFadeQueued starts fading when the playing states
// have at most the fade time left. Play, CrossFade and Stop() drop the queue.
//
// Unknown clip or state names play nothing and are logged once per name and component.
// cullingType is kept for the game to read: headless every object counts as visible, so
// animation never pauses for culling.
//
// Prefab properties: "clips": [ { "name", "length", "wrapMode", "events" } (inline, see
// AnimationClip.h) or { "path": "Model/X/attack", "name": optional new name } ], "clip" (the
// default clip's name; the first clip when absent), "playAutomatically" (true), "wrapMode",
// "cullingType" ("AlwaysAnimate", "BasedOnRenderers", "BasedOnClipBounds", "BasedOnUserBounds").
//
// Sections: states | playing | clips | settings | hooks
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Behaviour.h"

namespace engine {

enum class PlayMode { StopSameLayer = 0, StopAll = 4 };
enum class QueueMode { CompleteOthers = 0, PlayNow = 2 };
enum class AnimationCullingType { AlwaysAnimate = 0, BasedOnRenderers = 1, BasedOnClipBounds = 2, BasedOnUserBounds = 3 };

class AnimationState {
public:
    const std::string& name() const { return name_; }
    AnimationClip* clip() const { return clip_.get(); }
    float length() const { return clip_ ? clip_->length : 0.0f; }
    float time() const { return time_; }
    // Moves the state to a time; events are due from that time on (those at it included).
    void set_time(float t);
    float normalizedTime() const;
    void set_normalizedTime(float t);
    float speed() const { return speed_; }
    void set_speed(float s) { speed_ = s; }
    float weight() const { return weight_; }
    void set_weight(float w) { weight_ = w; }
    bool enabled() const { return enabled_; }
    // Enabling plays the state from its current time without stopping others; disabling
    // pauses it where it is.
    void set_enabled(bool on);
    WrapMode wrapMode() const { return wrapMode_; }
    void set_wrapMode(WrapMode m) { wrapMode_ = m; }
    int layer = 0;
    // The clip time last applied to the pose (by a frame or by Sample).
    float sampledTime() const { return sampledTime_; }

private:
    friend class Animation;
    std::shared_ptr<AnimationClip> clip_;
    std::string name_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    float weight_ = 0.0f;
    bool enabled_ = false;
    WrapMode wrapMode_ = WrapMode::Default;
    bool fresh_ = true;        // events at the current time are still due
    float fadeTarget_ = -1.0f; // < 0: no fade
    float fadeRate_ = 0.0f;    // weight per second
    float sampledTime_ = 0.0f;
};

class Animation : public Behaviour {
public:
    Animation() = default;
    Animation& operator=(const Animation& other);  // clones copy the states

    // ---- states ----
    // The state of that name, or nullptr (logged once per name).
    AnimationState* operator[](std::string_view name);
    // The state of that name, or nullptr (nothing logged).
    AnimationState* GetState(std::string_view name) const;
    // Every state, in the order the clips were added.
    std::vector<AnimationState*> states() const;
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    // ---- playing ----
    bool Play();  // the default clip
    bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
    bool Play(PlayMode mode) { return Play(defaultClip_, mode); }
    void CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
    AnimationState* PlayQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                               PlayMode mode = PlayMode::StopSameLayer);
    AnimationState* CrossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                                    QueueMode queue = QueueMode::CompleteOthers,
                                    PlayMode mode = PlayMode::StopSameLayer);
    void Stop();  // every state rewound and stopped; the queue dropped
    void Stop(std::string_view name);
    void Rewind();
    void Rewind(std::string_view name);
    // Applies the current times to the pose without advancing (no events).
    void Sample();
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;
    int sampleCount() const { return sampleCount_; }
    // Advances every playing state by dt seconds (the frame does this with game time).
    void Advance(float dt);

    // ---- clips ----
    AnimationClip* GetClip(std::string_view name) const;
    // Adds a state named `name` for the clip; an existing state of that name gets the clip.
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string_view name);
    void RemoveClip(std::string_view name);
    // The default clip (played by Play() and automatically).
    AnimationClip* clip() const { return GetClip(defaultClip_); }
    void set_clip(std::shared_ptr<AnimationClip> clip);

    // ---- settings ----
    bool playAutomatically = true;
    WrapMode wrapMode = WrapMode::Default;
    AnimationCullingType cullingType = AnimationCullingType::AlwaysAnimate;

    // ---- hooks ----
    void Deserialize(const Properties& properties) override;
    void OnEnable() override;
    void Update() override;

private:
    struct Queued {
        std::string name;
        float fade = 0.0f;  // > 0: cross-fade
    };
    AnimationState* Find(std::string_view name);  // logs unknown names once
    void ApplyPose();  // the bone curves of the shown state at its sampled time
    WrapMode Effective(const AnimationState& s) const;
    float PoseTime(const AnimationState& s) const;
    void StopState(AnimationState& s);
    void StopOthers(const AnimationState& keep, PlayMode mode);
    void RunQueue();

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::string defaultClip_;
    std::vector<Queued> queue_;
    std::set<std::string, std::less<>> loggedNames_;
    int sampleCount_ = 0;
};

}  // namespace engine
