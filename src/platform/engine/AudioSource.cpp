/*
 * Plays sounds headlessly: each source is a small state machine whose play head moves in Update,
 * and the mixer works out from the registered sources what would be heard. A sound that begins
 * goes through Start_, which sets the playing state and adds an entry to the start log; resuming
 * from a pause skips it, so one sound is logged once. Sources enter the mixer's list when
 * constructed and leave it when destroyed, so the list can hold plain pointers it does not own.
 * The master volume, the source list and the start log are shared by the whole process and have no
 * lock.
 */
#include "platform/engine/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/AudioMixer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(AudioSource);
ENGINE_REGISTER_COMPONENT(AudioListener);

namespace {
float gListenerVolume = 1.0f;
}

AudioSource::AudioSource() {
    AudioMixer::Register(this);
}

AudioSource::~AudioSource() {
    AudioMixer::Unregister(this);
}

// Copies settings only. The state, play head and delay of this object stay as they are, and its
// place in the mixer's list comes from its own constructor.
AudioSource& AudioSource::operator=(const AudioSource& other) {
    Behaviour::operator=(other);
    clip_ = other.clip_;
    volume_ = other.volume_;
    loop_ = other.loop_;
    priority_ = other.priority_;
    playOnAwake_ = other.playOnAwake_;
    rolloffMode_ = other.rolloffMode_;
    minDistance_ = other.minDistance_;
    maxDistance_ = other.maxDistance_;
    return *this;
}

// Stops first, so the play head of the old clip is not carried into the new one. The new clip does
// not start by itself.
void AudioSource::set_clip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    clip_ = std::move(clip);
}

// NaN is tested first because it compares false with both bounds and could pass through a clamp.
void AudioSource::set_volume(float v) {
    volume_ = std::isnan(v) ? 0.0f : Mathf::Clamp01(v);
}

void AudioSource::set_priority(int v) {
    priority_ = std::clamp(v, 0, 256);
}

// Keeps minDistance <= maxDistance by pushing the maximum up: with a maximum of 500, setting 600
// makes both 600.
void AudioSource::set_minDistance(float d) {
    minDistance_ = std::isnan(d) ? 0.0f : std::max(0.0f, d);
    maxDistance_ = std::max(maxDistance_, minDistance_);
}

// The maximum yields to the minimum here, so a value that is too small, or NaN, ends up equal to
// minDistance.
void AudioSource::set_maxDistance(float d) {
    maxDistance_ = std::isnan(d) ? minDistance_ : std::max(minDistance_, d);
}

// Seeks without changing the state. Without a clip the length is 0, so the head stays at 0; a head
// set to the very end is stopped or wrapped by the next Update while playing.
void AudioSource::set_time(float t) {
    float length = clip_ ? clip_->length() : 0.0f;
    time_ = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, length);
}

void AudioSource::Play() {
    if (!clip_) return;
    // Only a pause taken while sounding resumes. A source paused during its delay falls through,
    // drops the rest of the delay and starts now.
    if (state_ == State::Paused && pausedFrom_ == State::Playing) {
        state_ = State::Playing;
        return;
    }
    time_ = 0;
    delay_ = 0;
    Start_();
}

void AudioSource::PlayDelayed(float delay) {
    if (!clip_) return;
    // Written as a negation so that a NaN delay also starts at once.
    if (!(delay > 0)) {
        time_ = 0;
        delay_ = 0;
        Start_();
        return;
    }
    time_ = 0;
    delay_ = delay;
    state_ = State::Scheduled;
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    time_ = 0;
    delay_ = 0;
}

void AudioSource::Pause() {
    if (state_ == State::Scheduled || state_ == State::Playing) {
        // Remembers what was interrupted, so UnPause goes back either to the remaining delay or to
        // the play head.
        pausedFrom_ = state_;
        state_ = State::Paused;
    }
}

void AudioSource::UnPause() {
    if (state_ == State::Paused) state_ = pausedFrom_;
}

void AudioSource::Start_() {
    state_ = State::Playing;
    AudioMixer::ReportStart(*this);
}

void AudioSource::OnEnable() {
    // OnDisable stops the source, so with playOnAwake each new enabling plays the clip again from
    // its beginning.
    if (playOnAwake_ && clip_ && state_ == State::Stopped) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Update() {
    float dt = Time::deltaTime();
    if (state_ == State::Scheduled) {
        delay_ -= dt;
        if (delay_ > 0) return;
        // With 0.01 s of delay left and a frame of 0.03 s, delay_ becomes -0.02, so the clip is
        // already 0.02 s in when this frame ends.
        dt = -delay_;  // the part of the frame after the start
        delay_ = 0;
        time_ = 0;
        Start_();
    }
    if (state_ != State::Playing || !clip_) return;
    float length = clip_->length();
    time_ += dt;
    if (time_ < length) return;
    if (loop_ && length > 0) {
        // The remainder also covers a frame longer than the clip: a head at 5 s in a 2 s clip goes
        // to 1 s. The length test above avoids a division by zero, and a wrap is not logged as a
        // new start.
        time_ = std::fmod(time_, length);
    } else {
        state_ = State::Stopped;
        time_ = 0;
    }
}

void AudioSource::Deserialize(const Properties& p) {
    std::string clipPath = p.GetString("clip");
    if (!clipPath.empty()) clip_ = AudioClip::Load(clipPath);
    set_volume(p.GetFloat("volume", volume_));
    loop_ = p.GetBool("loop", loop_);
    set_priority(p.GetInt("priority", priority_));
    playOnAwake_ = p.GetBool("playOnAwake", playOnAwake_);
    std::string mode = p.GetString("rolloffMode");
    if (mode == "Linear") rolloffMode_ = AudioRolloffMode::Linear;
    else if (mode == "Custom") rolloffMode_ = AudioRolloffMode::Custom;
    else if (mode == "Logarithmic") rolloffMode_ = AudioRolloffMode::Logarithmic;
    // The minimum goes first because the maximum is clamped against it. With the defaults 1 and
    // 500, a prefab asking for 0.2 and 0.5 gets both; in the other order 0.5 would be raised to 1.
    set_minDistance(p.GetFloat("minDistance", minDistance_));
    set_maxDistance(p.GetFloat("maxDistance", maxDistance_));
}

float AudioListener::volume() {
    return gListenerVolume;
}

void AudioListener::set_volume(float v) {
    gListenerVolume = std::isnan(v) ? 0.0f : Mathf::Clamp01(v);
}

// ---- mixer ----

namespace {

struct MixerState {
    std::vector<AudioSource*> sources;  // live sources, creation order
    std::vector<AudioMixer::Start> starts;
};

// Built on first use, so a source constructed during static initialisation still finds it ready.
MixerState& Mixer() {
    static MixerState state;
    return state;
}

}  // namespace

void AudioMixer::Register(AudioSource* source) {
    Mixer().sources.push_back(source);
}

void AudioMixer::Unregister(AudioSource* source) {
    auto& v = Mixer().sources;
    // remove keeps the order of the remaining sources, which Audible relies on for creation order.
    v.erase(std::remove(v.begin(), v.end(), source), v.end());
}

void AudioMixer::ReportStart(const AudioSource& source) {
    Start s;
    s.object = source.gameObject() ? source.gameObject()->name() : std::string();
    s.clip = source.clip() ? source.clip()->name() : std::string();
    s.volume = source.volume();
    s.loop = source.loop();
    s.at = Time::time();
    Mixer().starts.push_back(std::move(s));
}

float AudioMixer::DistanceGain(const AudioSource& source) {
    if (source.rolloffMode() == AudioRolloffMode::Custom || !source.gameObject()) return 1.0f;
    AudioListener* listener = nullptr;
    for (AudioListener* l : FindObjectsOfType<AudioListener>()) {
        if (l->isActiveAndEnabled()) {
            listener = l;
            break;
        }
    }
    if (!listener) return 1.0f;
    float d = Vector3::Distance(source.transform()->position(), listener->transform()->position());
    float lo = source.minDistance();
    float hi = source.maxDistance();
    // These two tests come before the divisions: past them lo < d < hi, so neither hi - lo nor d
    // can be 0. With distances 1 and 5 and d = 2, Linear gives 3 / 4 = 0.75 and Logarithmic 1 / 2
    // = 0.5.
    if (d <= lo) return 1.0f;
    if (d >= hi) return 0.0f;
    if (source.rolloffMode() == AudioRolloffMode::Linear) return (hi - d) / (hi - lo);
    return lo / d;
}

std::vector<AudioMixer::Voice> AudioMixer::Audible() {
    std::vector<Voice> out;
    for (AudioSource* s : Mixer().sources) {
        if (s->IsDestroyed() || !s->gameObject() || !s->isActiveAndEnabled() || !s->isSounding()) continue;
        Voice v;
        v.object = s->gameObject()->name();
        v.clip = s->clip() ? s->clip()->name() : std::string();
        v.volume = s->volume() * AudioListener::volume() * DistanceGain(*s);
        v.loop = s->loop();
        v.time = s->time();
        v.source = s;
        out.push_back(std::move(v));
    }
    return out;
}

std::vector<AudioMixer::Voice> AudioMixer::AudibleClip(std::string_view clip) {
    std::vector<Voice> out;
    for (Voice& v : Audible())
        if (v.clip == clip || v.object == clip) out.push_back(std::move(v));
    return out;
}

const std::vector<AudioMixer::Start>& AudioMixer::Starts() {
    // A reference to the live log: it grows with later starts and is emptied by ClearLog.
    return Mixer().starts;
}

int AudioMixer::StartCount(std::string_view clip) {
    int n = 0;
    for (const Start& s : Mixer().starts)
        if (s.clip == clip || s.object == clip) ++n;
    return n;
}

void AudioMixer::ClearLog() {
    Mixer().starts.clear();
}

}  // namespace engine
