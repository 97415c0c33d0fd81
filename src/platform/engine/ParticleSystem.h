#pragma once
// ParticleSystem: an emitter of particles on game time. Headless there are no particle
// positions; the system keeps its playback time, the particles alive (emitted in batches, each
// living startLifetime seconds) and the play / pause / stop state that effects read.
//
//   Play      starts from time 0 (a paused system resumes where it was)
//   Stop      stops emitting; the particles alive live out their lifetime
//   Pause     freezes everything; Play resumes
//   Clear     removes the particles alive
//   Simulate  fast-forwards by t seconds (after a restart when asked) and leaves the system paused
// A system that does not loop emits for `duration` seconds; it is alive (IsAlive) while it
// emits or has particles, and stops playing when both are over.
// withChildren applies the same call to the particle systems below this object.
//
// Prefab properties: "duration" (5), "loop" (true), "startDelay" (0), "startLifetime" (5),
// "startSpeed" (5), "startSize" (1), "startColor", "emissionRate" (10), "maxParticles" (1000),
// "playOnAwake" (true), "simulationSpeed" (1).
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    // ---- settings ----
    float duration = 5.0f;
    bool loop = true;
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::white;
    float emissionRate = 10.0f;  // particles per second
    bool enableEmission = true;
    int maxParticles = 1000;
    bool playOnAwake = true;
    float simulationSpeed = 1.0f;

    // ---- state ----
    // Playback position in the current cycle, 0..duration. Setting it moves the playback
    // (clamped to 0..duration).
    float time() const { return time_; }
    void set_time(float t);
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool isEmitting() const { return emitting_ && !paused_; }
    int particleCount() const;
    // Emitting or with particles alive (and the same of the children with withChildren).
    bool IsAlive(bool withChildren = true) const;

    // ---- control ----
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    void Simulate(float t, bool withChildren = true, bool restart = true);
    // Emits count particles now.
    void Emit(int count);

    void Deserialize(const Properties& properties) override;
    void OnEnable() override;
    void Update() override;

private:
    struct Batch {
        double born;  // emission clock when emitted
        int count;
    };
    template <class F>
    void ForEach(bool withChildren, F f);
    void PlaySelf();
    void Step(float dt);
    void EmitFor(float seconds);
    void Age();

    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    double clock_ = 0.0;      // seconds simulated since the system was created
    double emitCarry_ = 0.0;  // fraction of a particle owed by continuous emission
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    std::vector<Batch> batches_;
};

}  // namespace engine
