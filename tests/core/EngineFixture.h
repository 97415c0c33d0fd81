#pragma once
// A headless engine per test, on the test clock: every frame lasts kFrame seconds, so timers and
// delays are driven by stepping frames, never by sleeping.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

namespace coretest {

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;  // exact in binary, so sums of frames are exact

    void SetUp() override { engine::Runtime::Instance().Boot({kFrame}); }
    void TearDown() override { engine::Runtime::Instance().Shutdown(); }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Runtime::Instance().Frame();
    }
    // Replaces the active scene by a new empty one, as a scene load does.
    static void ChangeScene(const char* name = "Next") {
        engine::Runtime& rt = engine::Runtime::Instance();
        int old = rt.activeScene();
        int next = rt.CreateScene(name);
        rt.SetActiveScene(next);
        rt.UnloadScene(old);
    }
};

}  // namespace coretest
