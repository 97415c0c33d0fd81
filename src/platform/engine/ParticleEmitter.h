#pragma once
// The legacy particle components: ParticleEmitter (emits particles with an energy, i.e. a
// lifetime) and ParticleAnimator (whose autodestruct removes the object once its particles are
// gone). Headless emission is deterministic: the rate is the mean of minEmission and
// maxEmission, the lifetime the mean of minEnergy and maxEnergy.
//
// Prefab properties: ParticleEmitter "emit" (true), "minEmission" / "maxEmission" (50, per
// second), "minEnergy" / "maxEnergy" (3 seconds); ParticleAnimator "autodestruct" (false).
#include <vector>

#include "platform/engine/Behaviour.h"

namespace engine {

class ParticleEmitter : public Behaviour {
public:
    bool emit = true;          // continuous emission on
    float minEmission = 50.0f; // particles per second
    float maxEmission = 50.0f;
    float minEnergy = 3.0f;    // lifetime in seconds
    float maxEnergy = 3.0f;

    // One second's worth of particles at once.
    void Emit();
    void Emit(int count);
    void ClearParticles();
    int particleCount() const;
    // Whether any particle was ever emitted (autodestruct waits for that).
    bool hasEmitted() const { return hasEmitted_; }

    void Deserialize(const Properties& properties) override;
    void Update() override;

private:
    struct Batch {
        double born;
        int count;
    };
    void Add(int count);
    double clock_ = 0.0;
    double carry_ = 0.0;
    bool hasEmitted_ = false;
    std::vector<Batch> batches_;
};

class ParticleAnimator : public Behaviour {
public:
    // Destroys the object at the end of the frame in which the emitter on it, having emitted,
    // has no particles left.
    bool autodestruct = false;

    void Deserialize(const Properties& properties) override;
    void LateUpdate() override;
};

}  // namespace engine
