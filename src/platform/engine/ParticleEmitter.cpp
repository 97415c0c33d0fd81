/*
 * Models particles as batches with a birth time and a count, on a clock that advances only in
 * Update. Each update drops expired batches and then emits new ones. The animator watches the
 * emitter on its own object and destroys that object once everything emitted is gone.
 */
#include "platform/engine/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleEmitter);
ENGINE_REGISTER_COMPONENT(ParticleAnimator);

namespace {
// Far more than any effect emits; keeps a hostile rate from growing memory without end.
constexpr int kMaxParticles = 100000;
}

void ParticleEmitter::Add(int count) {
    // The request is cut to the room left: with 99990 alive, asking for 50 adds 10. Zero and
    // negative results add nothing and leave hasEmitted_ as it was.
    count = std::min(count, kMaxParticles - particleCount());
    if (count <= 0) return;
    batches_.push_back({clock_, count});
    hasEmitted_ = true;
}

void ParticleEmitter::Emit() {
    const float rate = (minEmission + maxEmission) * 0.5f;
    // The cap is applied before the cast, because converting a float beyond the range of int is
    // undefined.
    if (std::isfinite(rate) && rate > 0.0f) Add(static_cast<int>(std::min<float>(std::nearbyint(rate), kMaxParticles)));
}

void ParticleEmitter::Emit(int count) { Add(count); }

void ParticleEmitter::ClearParticles() { batches_.clear(); }

int ParticleEmitter::particleCount() const {
    int n = 0;
    for (const Batch& b : batches_) n += b.count;
    return n;
}

void ParticleEmitter::Update() {
    const float dt = Time::deltaTime();
    if (!(dt > 0.0f)) return;
    clock_ += dt;
    const double life = std::max(0.0f, (minEnergy + maxEnergy) * 0.5f);
    // Expired batches go first, which frees room under the cap for this update's emission.
    batches_.erase(std::remove_if(batches_.begin(), batches_.end(), [&](const Batch& b) { return clock_ - b.born >= life; }),
                   batches_.end());
    const float rate = (minEmission + maxEmission) * 0.5f;
    if (emit && std::isfinite(rate) && rate > 0.0f) {
        // Fractions carry over between frames: at rate 10 and dt 0.25, 2.5 emits 2 and keeps 0.5,
        // then 3.0 emits 3.
        carry_ += static_cast<double>(rate) * dt;
        const double whole = std::floor(carry_);
        carry_ -= whole;
        if (whole >= 1.0) Add(static_cast<int>(std::min<double>(whole, kMaxParticles)));
    }
}

void ParticleEmitter::Deserialize(const Properties& p) {
    emit = p.GetBool("emit", emit);
    minEmission = p.GetFloat("minEmission", minEmission);
    maxEmission = p.GetFloat("maxEmission", maxEmission);
    minEnergy = p.GetFloat("minEnergy", minEnergy);
    maxEnergy = p.GetFloat("maxEnergy", maxEnergy);
}

void ParticleAnimator::LateUpdate() {
    if (!autodestruct) return;
    const ParticleEmitter* emitter = GetComponent<ParticleEmitter>();
    // Without the hasEmitted test, an object would be destroyed before its first particle.
    // ClearParticles keeps that flag, so clearing can also trigger the destruction.
    if (emitter && emitter->hasEmitted() && emitter->particleCount() == 0 && !gameObject()->IsPendingDestroy())
        Destroy(gameObject());
}

void ParticleAnimator::Deserialize(const Properties& p) { autodestruct = p.GetBool("autodestruct", autodestruct); }

}  // namespace engine
