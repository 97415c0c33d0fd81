// Particle systems and the legacy emitter on game time: lifetime after a non-looping duration,
// simulation with and without restart, pausing, and autodestruct.
#include <gtest/gtest.h>

#include "platform/engine/ParticleEmitter.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "support/World.h"

namespace particle_test {

namespace {

using engine::GameObject;
using engine::ParticleSystem;

engine::testing::World::Options Quarter() {
    engine::testing::World::Options o;
    o.frameTime = 0.25f;
    return o;
}

ParticleSystem* MakeSystem(const char* name, bool loop) {
    GameObject* go = GameObject::Create(name);
    auto* ps = go->AddComponent<ParticleSystem>();  // plays on awake
    ps->duration = 1.0f;
    ps->loop = loop;
    ps->startLifetime = 0.5f;
    ps->emissionRate = 8.0f;
    return ps;
}

TEST(ParticleSystemTime, WithoutLoopItLivesOutItsParticlesAfterTheDuration) {
    engine::testing::World world(Quarter());
    ParticleSystem* ps = MakeSystem("Smoke", false);
    ParticleSystem* looping = MakeSystem("Fire", true);
    EXPECT_TRUE(ps->isPlaying());
    struct Row {
        int frames;
        float time;
        bool emitting;
        bool alive;
        bool stopped;
    };
    const Row rows[] = {
        {3, 0.75f, true, true, false},  // emitting
        {1, 1.0f, false, true, false},  // duration reached: no more emission, particles remain
        {1, 1.0f, false, true, false},  // the last ones live 0.5 s
        {1, 1.0f, false, false, true},  // all gone
    };
    for (const Row& r : rows) {
        world.Step(r.frames);
        EXPECT_FLOAT_EQ(ps->time(), r.time);
        EXPECT_EQ(ps->isEmitting(), r.emitting);
        EXPECT_EQ(ps->IsAlive(), r.alive);
        EXPECT_EQ(ps->isStopped(), r.stopped);
    }
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(looping->IsAlive());
    EXPECT_FLOAT_EQ(looping->time(), 0.5f);  // 1.5 s into a 1 s loop
    EXPECT_EQ(looping->particleCount(), 4);  // 0.5 s of lifetime at 8 per second

    ps->Play();  // a finished system starts again
    world.Step();
    EXPECT_TRUE(ps->IsAlive());
    EXPECT_FLOAT_EQ(ps->time(), 0.25f);
}

TEST(ParticleSystemTime, SimulateFastForwardsRestartingOrNotAndPauses) {
    engine::testing::World world(Quarter());
    ParticleSystem* parent = MakeSystem("Burst", true);
    GameObject* child = GameObject::Create("Sparks");
    child->transform()->SetParent(parent->transform());
    auto* sparks = child->AddComponent<ParticleSystem>();
    sparks->duration = 4.0f;
    world.Step(2);

    parent->Simulate(0.75f, true, true);
    EXPECT_FLOAT_EQ(parent->time(), 0.75f);
    EXPECT_FLOAT_EQ(sparks->time(), 0.75f);
    EXPECT_TRUE(parent->isPaused());
    EXPECT_FALSE(parent->isPlaying());
    world.Step(4);  // paused: nothing moves
    EXPECT_FLOAT_EQ(parent->time(), 0.75f);

    parent->Simulate(0.5f, false, false);
    EXPECT_FLOAT_EQ(parent->time(), 0.25f);  // 1.25 s into a 1 s loop
    EXPECT_FLOAT_EQ(sparks->time(), 0.75f);  // children left alone

    parent->Simulate(0.25f);  // restart by default
    EXPECT_FLOAT_EQ(parent->time(), 0.25f);
    EXPECT_FLOAT_EQ(sparks->time(), 0.25f);
    parent->Play();  // resumes
    world.Step();
    EXPECT_FLOAT_EQ(parent->time(), 0.5f);
    EXPECT_TRUE(parent->isPlaying());

    parent->Stop();
    EXPECT_TRUE(parent->IsAlive(false));  // its particles live on
    parent->Clear(false);
    EXPECT_FALSE(parent->IsAlive(false));
    EXPECT_TRUE(parent->IsAlive(true));  // the child still emits
    parent->Stop(true);
    parent->Clear(true);
    EXPECT_FALSE(parent->IsAlive(true));
}

TEST(LegacyParticles, AutodestructRemovesTheObjectOnceItsParticlesAreGone) {
    engine::testing::World world(Quarter());
    auto make = [](const char* name, bool autodestruct) {
        GameObject* go = GameObject::Create(name);
        auto* e = go->AddComponent<engine::ParticleEmitter>();
        e->emit = false;
        e->minEnergy = 0.5f;
        e->maxEnergy = 1.0f;  // lifetime 0.75 s
        go->AddComponent<engine::ParticleAnimator>()->autodestruct = autodestruct;
        return e;
    };
    auto* once = make("Hit", true);
    auto* kept = make("Kept", false);
    auto* idle = make("Idle", true);  // never emits: stays
    engine::Ref<GameObject> hit = once->gameObject();
    once->minEmission = 10;
    once->maxEmission = 20;
    once->Emit();
    kept->Emit(3);
    EXPECT_EQ(once->particleCount(), 15);
    world.Step(2);
    EXPECT_TRUE(hit);
    world.Step();  // 0.75 s: the particles die and the object goes at the end of the frame
    EXPECT_FALSE(hit);
    EXPECT_NE(world.Find("Kept"), nullptr);
    EXPECT_EQ(kept->particleCount(), 0);
    EXPECT_NE(world.Find("Idle"), nullptr);
    (void)idle;

    kept->emit = true;
    kept->minEmission = kept->maxEmission = 8;
    world.Step();
    EXPECT_EQ(kept->particleCount(), 2);
}

}  // namespace

}  // namespace particle_test
