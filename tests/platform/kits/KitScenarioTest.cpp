// The kits as the battle camera and the cut-scene player call them, read frame by frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/FadeOverlay.h"
#include "platform/kits/Tween.h"
#include "support/World.h"

namespace kit_scenario_test {

namespace {

// 20 frames a second, so that quarter seconds fall on frames.
engine::testing::World::Options TwentyFrames() {
    engine::testing::World::Options o;
    o.frameTime = 0.05f;
    return o;
}

using engine::GameObject;
using engine::Vector3;
using kits::Hash;
using kits::Tween;

// A two-way screen fade as a cut-scene event starts one: darken, then clear, then clean up.
class TwoWayFade : public engine::Behaviour {
public:
    TwoWayFade() {
        RegisterMessage("fadeInEnd", &TwoWayFade::fadeInEnd);
        RegisterMessage("fadeOutEnd", &TwoWayFade::fadeOutEnd);
    }
    static void Init(float fadeInTime, float fadeOutTime) {
        Tween::CameraFadeAdd();
        GameObject* go = GameObject::Create("CameraFade");
        auto* fade = go->AddComponent<TwoWayFade>();
        fade->fadeOutTime = fadeOutTime;
        if (fadeInTime > 0) {
            Tween::CameraFadeTo(
                Hash("amount", 1, "time", fadeInTime, "oncomplete", "fadeInEnd", "oncompletetarget", go));
        } else if (fadeOutTime > 0) {
            Tween::CameraFadeFrom(
                Hash("amount", 1, "time", fadeOutTime, "oncomplete", "fadeOutEnd", "oncompletetarget", go));
        }
    }
    void fadeInEnd(const std::string&) {
        Tween::CameraFadeTo(Hash("amount", 0, "time", fadeOutTime, "oncomplete", "fadeOutEnd",
                                 "oncompletetarget", gameObject()));
    }
    void fadeOutEnd(const std::string&) {
        Tween::CameraFadeDestroy();
        engine::Destroy(gameObject());
    }
    float fadeOutTime = 0.5f;
};

TEST(KitScenario, BattleCameraShakesAndPunchesFrameByFrame) {
    engine::testing::World world(TwentyFrames());
    GameObject* rig = GameObject::Create("CameraRoot");
    GameObject* camera = GameObject::Create("BattleCamera");
    camera->transform()->SetParent(rig->transform(), false);
    rig->transform()->set_eulerAngles(Vector3(0, 90, 0));  // looking along +x: its own z is world x

    // cameraShake(dir, 0.5, 0.1, World): delay two frames, then ten frames of shaking.
    const Vector3 dir(0.4f, 0.2f, 0.0f);
    Tween::ShakePosition(camera, Hash("amount", dir, "time", 0.5f, "delay", 0.1f, "space",
                                      engine::Space::World, "islocal", true, "EaseType", 21));
    world.Step();
    EXPECT_EQ(camera->transform()->localPosition(), Vector3());  // still waiting
    for (int frame = 0; frame < 10; ++frame) {                   // from 0.1 s, a tenth of the way each frame
        world.Step();
        const Vector3 world_offset = camera->transform()->position() - rig->transform()->position();
        EXPECT_LE(std::fabs(world_offset.x), dir.x * (1.0f - 0.1f * frame) + 1e-4f) << frame;
        EXPECT_LE(std::fabs(world_offset.y), dir.y * (1.0f - 0.1f * frame) + 1e-4f) << frame;
        EXPECT_NEAR(world_offset.z, 0.0f, 1e-4f) << frame;
    }
    world.Step();
    EXPECT_NEAR(camera->transform()->localPosition().magnitude(), 0.0f, 1e-5f);

    // cameraPunch(1, 0.5): out along the camera's own forward and back; paused while the game is.
    Tween::PunchPosition(camera, Vector3(0, 0, 1), 0.5f);
    float previous = 0;
    bool swungOut = false, cameBack = false;
    for (int frame = 0; frame < 4; ++frame) {
        world.Step();
        const Vector3 p = camera->transform()->position();
        EXPECT_NEAR(p.z, 0.0f, 1e-4f);
        EXPECT_LE(std::fabs(p.x), 1.0f);
        swungOut = swungOut || p.x > 0.5f;
        cameBack = cameBack || (swungOut && p.x < previous);
        previous = p.x;
    }
    EXPECT_TRUE(swungOut);
    EXPECT_TRUE(cameBack);
    Tween::Pause(camera);  // the battle panel's pause button
    const Vector3 held = camera->transform()->localPosition();
    world.Step(10);
    EXPECT_EQ(camera->transform()->localPosition(), held);
    Tween::Resume(camera);
    world.Step(6);
    EXPECT_NEAR(camera->transform()->localPosition().magnitude(), 0.0f, 1e-5f);

    // stopCameraShakeAndZoomIn: stop every tween and put the camera back on its rig.
    Tween::ShakePosition(camera, Hash("amount", dir, "time", 2, "islocal", true));
    world.Step(3);
    Tween::Stop(camera);
    camera->transform()->set_localPosition(Vector3());
    world.Step(5);
    EXPECT_EQ(camera->transform()->localPosition(), Vector3());
    EXPECT_EQ(Tween::Count(camera), 0);
}

TEST(KitScenario, CutScenePlayerFadesTheScreenFrameByFrame) {
    engine::testing::World world(TwentyFrames());
    // playCutScene with isCameraFade: add the fade and fade from 1 over 1 s.
    Tween::CameraFadeAdd();
    Tween::CameraFadeFrom(Hash("amount", 1, "time", 1));
    kits::FadeOverlay* overlay = Tween::CameraFadeOverlay();
    ASSERT_NE(overlay, nullptr);
    for (int frame = 1; frame <= 20; ++frame) {
        world.Step();
        EXPECT_NEAR(overlay->alpha(), 1.0f - 0.05f * frame, 1e-4f) << frame;
    }
    EXPECT_EQ(overlay->alpha(), 0.0f);
    EXPECT_NE(world.Find(kits::FadeOverlay::kObjectName), nullptr);  // the overlay stays, clear

    // A camera-fade event with both times 0.5: darker for ten frames, clearer for ten, then gone.
    TwoWayFade::Init(0.5f, 0.5f);
    EXPECT_EQ(Tween::CameraFadeOverlay(), overlay);
    for (int frame = 1; frame <= 10; ++frame) {
        world.Step();
        EXPECT_NEAR(overlay->alpha(), 0.1f * frame, 1e-4f) << frame;
    }
    for (int frame = 1; frame <= 10; ++frame) {
        world.Step();
        if (frame < 10) {
            ASSERT_NE(Tween::CameraFadeOverlay(), nullptr);
            EXPECT_NEAR(Tween::CameraFadeOverlay()->alpha(), 1.0f - 0.1f * frame, 1e-4f) << frame;
        }
    }
    EXPECT_EQ(Tween::CameraFadeOverlay(), nullptr);  // gone with its fade object once clear
    world.Step();
    EXPECT_EQ(world.Find(kits::FadeOverlay::kObjectName), nullptr);
    EXPECT_EQ(world.Find("CameraFade"), nullptr);
}

}  // namespace

}  // namespace kit_scenario_test
