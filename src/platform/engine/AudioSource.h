#pragma once
// AudioSource: plays one clip on its game object, headless. The source keeps a play head that
// advances with game time in its Update; AudioMixer (AudioMixer.h) lists what is sounding.
//
// States: stopped -> (Play) playing, or (PlayDelayed) scheduled -> playing after the delay;
// playing -> paused (Pause) -> playing again (UnPause, or Play, which resumes a paused source);
// a clip that is not looping stops by itself at its end; Stop or disabling the source stops it.
// isPlaying is true while scheduled or playing (as the engine answers), false while paused.
//
// Prefab properties: "clip" (clip path), "volume", "loop", "priority", "playOnAwake",
// "rolloffMode" ("Logarithmic", "Linear", "Custom"), "minDistance", "maxDistance".
#include <memory>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Behaviour.h"

namespace engine {

// How a 3D source's volume falls with its distance to the listener (see AudioMixer.h).
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;
    // A clone copies the settings; it starts stopped (playOnAwake starts it as it wakes).
    AudioSource& operator=(const AudioSource& other);

    // ---- settings ----
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void set_clip(std::shared_ptr<const AudioClip> clip);  // stops the source
    float volume() const { return volume_; }
    void set_volume(float v);  // clamped to 0..1
    bool loop() const { return loop_; }
    void set_loop(bool v) { loop_ = v; }
    int priority() const { return priority_; }
    void set_priority(int v);  // clamped to 0..256
    bool playOnAwake() const { return playOnAwake_; }
    void set_playOnAwake(bool v) { playOnAwake_ = v; }
    AudioRolloffMode rolloffMode() const { return rolloffMode_; }
    void set_rolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }
    float minDistance() const { return minDistance_; }
    void set_minDistance(float d);  // at least 0
    float maxDistance() const { return maxDistance_; }
    void set_maxDistance(float d);  // at least minDistance

    // ---- playing ----
    void Play();                    // from the start (a paused source resumes); no clip: nothing
    void PlayDelayed(float delay);  // starts after `delay` seconds of game time (<= 0: now)
    void Stop();                    // back to the start, silent
    void Pause();                   // keeps the play head
    void UnPause();
    bool isPlaying() const { return state_ == State::Scheduled || state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused && pausedFrom_ == State::Playing; }
    bool isSounding() const { return state_ == State::Playing; }  // started and not paused
    float time() const { return time_; }  // seconds into the clip
    void set_time(float t);
    float delayLeft() const { return delay_; }  // seconds until a scheduled start

    // ---- hooks ----
    void Deserialize(const Properties& properties) override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Scheduled, Playing, Paused };
    void Start_();  // begins sounding now (reported to the mixer)

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    int priority_ = 128;
    bool playOnAwake_ = true;
    AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;

    State state_ = State::Stopped;
    State pausedFrom_ = State::Stopped;
    float time_ = 0;
    float delay_ = 0;
};

// AudioListener: the ears of the scene, usually on the camera. Volume and distance of every
// 3D source are taken against the first enabled listener; without one, sources are heard at
// their own volume (headless runs need no camera to hear music and UI sounds).
class AudioListener : public Behaviour {
public:
    static float volume();  // master volume 0..1 (1 at start)
    static void set_volume(float v);
};

}  // namespace engine
