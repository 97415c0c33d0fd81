#pragma once
// The headless test world per test, with a fixed frame of kFrame seconds: timers and delays are
// driven by stepping frames, never by sleeping.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "support/World.h"

namespace coretest {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;  // exact in binary, so sums of frames are exact

    void SetUp() override {
        engine::testing::World::Options options;
        options.frameTime = kFrame;
        world = std::make_unique<engine::testing::World>(options);
    }
    void TearDown() override { world.reset(); }

    void Step(int frames = 1) { world->Step(frames); }
    // Replaces the active scene by a new empty one, as a scene load does.
    static void ChangeScene(const char* name = "Next") {
        engine::Runtime& rt = engine::Runtime::Instance();
        int old = rt.activeScene();
        int next = rt.CreateScene(name);
        rt.SetActiveScene(next);
        rt.UnloadScene(old);
    }

    std::unique_ptr<engine::testing::World> world;
};

}  // namespace coretest
