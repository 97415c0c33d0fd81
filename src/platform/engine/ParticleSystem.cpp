/*
 * Advances playback in Step, which Update calls with scaled frame time and Simulate with a given
 * span. Step splits its time into start delay, emission and a remainder that only ages particles.
 * Batches are stamped with clock_, which runs on across restarts, whereas time_ is the position
 * within the cycle.
 */
#include "platform/engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem);

template <class F>
void ParticleSystem::ForEach(bool withChildren, F f) {
    if (!withChildren || gameObject() == nullptr) {
        f(*this);
        return;
    }
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::set_time(float t) {
    if (!std::isfinite(t)) return;
    // The inner max keeps the upper bound at 0 or more when duration is negative, as std::clamp
    // needs ordered bounds.
    time_ = std::clamp(t, 0.0f, std::max(0.0f, duration));
}

int ParticleSystem::particleCount() const {
    long n = 0;
    for (const Batch& b : batches_) n += b.count;
    // The reported count is capped, though Emit(int) does not check the limit: batches totalling
    // 1500 with maxParticles 1000 read as 1000.
    return static_cast<int>(std::min<long>(n, std::max(0, maxParticles)));
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& p) { return p.emitting_ || p.particleCount() > 0; };
    if (!withChildren || gameObject() == nullptr) return alive(*this);
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
        if (alive(*p)) return true;
    return false;
}

void ParticleSystem::PlaySelf() {
    // Resuming keeps the position, remaining delay and carry; only a fresh start resets them.
    if (paused_) {
        paused_ = false;
        return;
    }
    // playing_ stays set while the last particles live out their time, so without a Stop a call in
    // that phase changes nothing.
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    delayLeft_ = std::max(0.0f, startDelay);
    emitCarry_ = 0.0;
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        // The batches stay, and Step goes on aging them because it returns early only for a paused
        // system.
        p.playing_ = false;
        p.paused_ = false;
        p.emitting_ = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) {
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& p) { p.batches_.clear(); });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForEach(withChildren, [t, restart](ParticleSystem& p) {
        if (restart) {
            p.batches_.clear();
            p.playing_ = false;
            // Both flags must be down before PlaySelf: a paused system would merely resume, and a
            // playing one would be left as it is.
            p.paused_ = false;
        }
        if (!p.playing_) p.PlaySelf();
        // Step does nothing while paused, so a system paused earlier is released for the
        // fast-forward.
        p.paused_ = false;
        if (t > 0.0f && std::isfinite(t)) p.Step(t);
        // A system that ran out during the step is left stopped, not paused.
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    batches_.push_back({clock_, count});
}

void ParticleSystem::EmitFor(float seconds) {
    if (!enableEmission || seconds <= 0.0f || emissionRate <= 0.0f) return;
    emitCarry_ += static_cast<double>(emissionRate) * seconds;
    const double whole = std::floor(emitCarry_);
    emitCarry_ -= whole;
    // The whole particles were already taken off the carry, so those that find no room are
    // dropped, not owed to a later step.
    const int room = std::max(0, maxParticles - particleCount());
    const int n = static_cast<int>(std::min<double>(whole, room));
    if (n > 0) batches_.push_back({clock_, n});
}

void ParticleSystem::Age() {
    const double life = std::max(0.0f, startLifetime);
    batches_.erase(std::remove_if(batches_.begin(), batches_.end(),
                                  [&](const Batch& b) { return clock_ - b.born >= life; }),
                   batches_.end());
}

void ParticleSystem::Step(float dt) {
    if (paused_ || !(dt > 0.0f)) return;
    float left = dt;
    if (emitting_ && delayLeft_ > 0.0f) {
        // The delay uses up time first: with 0.5 left and a step of 2, emission gets 1.5.
        // Particles still alive from an earlier run age meanwhile.
        const float d = std::min(delayLeft_, left);
        delayLeft_ -= d;
        left -= d;
        clock_ += d;
        Age();
    }
    if (emitting_ && left > 0.0f) {
        float emitTime = left;
        // The last step is cut at the end of the cycle: with duration 5, time_ 4.5 and 2 seconds
        // left, it emits for 0.5, and the other 1.5 only ages particles.
        if (!loop && time_ + left >= duration) {
            emitTime = std::max(0.0f, duration - time_);
            emitting_ = false;
        }
        // The clock moves before emitting, so the new batch is born at the end of this slice and
        // has age 0 in the Age call below.
        clock_ += emitTime;
        EmitFor(emitTime);
        Age();
        time_ += emitTime;
        if (loop && duration > 0.0f) time_ = Mathf::Repeat(time_, duration);
        // Sets the end position exactly, without rounding error from the sum.
        if (!emitting_) time_ = duration;
        left -= emitTime;
    }
    if (left > 0.0f) {
        clock_ += left;
        Age();
    }
    if (!emitting_ && batches_.empty()) playing_ = false;
}

// A zero or negative simulationSpeed makes Step return at once. Simulate bypasses this factor.
void ParticleSystem::Update() { Step(Time::deltaTime() * simulationSpeed); }

void ParticleSystem::OnEnable() {
    if (playOnAwake && !playing_) PlaySelf();
}

void ParticleSystem::Deserialize(const Properties& p) {
    duration = p.GetFloat("duration", duration);
    loop = p.GetBool("loop", loop);
    startDelay = p.GetFloat("startDelay", startDelay);
    startLifetime = p.GetFloat("startLifetime", startLifetime);
    startSpeed = p.GetFloat("startSpeed", startSpeed);
    startSize = p.GetFloat("startSize", startSize);
    startColor = p.GetColor("startColor", startColor);
    emissionRate = p.GetFloat("emissionRate", emissionRate);
    maxParticles = p.GetInt("maxParticles", maxParticles);
    playOnAwake = p.GetBool("playOnAwake", playOnAwake);
    simulationSpeed = p.GetFloat("simulationSpeed", simulationSpeed);
}

}  // namespace engine
