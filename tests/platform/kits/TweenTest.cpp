// Object tweens on the test clock: values at given times, loops, paths, shakes and punches,
// pause and stop, completion and update calls by method name, bad arguments; and the screen fade.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/FadeOverlay.h"
#include "platform/kits/Tween.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace tween_test {

namespace {

// 20 frames a second, so that quarter seconds fall on frames.
engine::testing::World::Options TwentyFrames() {
    // At 0.05 s a frame, 5 steps are 0.25 s and 20 steps are 1 s; a world built without these
    // options runs at 30 frames a second, so the same number of steps means a different time
    // there.
    engine::testing::World::Options o;
    o.frameTime = 0.05f;
    return o;
}

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using kits::EaseType;
using kits::Hash;
using kits::Tween;

// Answers the completion and update methods by name, as game components do.
class Receiver : public engine::Behaviour {
public:
    // The strings are the names that tests pass as "oncomplete" and "onupdate". A tween finds a
    // method only through this registration, so a new handler must be added here as well as
    // declared.
    Receiver() {
        RegisterMessage("complete", &Receiver::OnComplete);
        RegisterMessage("OnUpdateScale", &Receiver::OnUpdateScale);
        RegisterMessage("OnAlpha", &Receiver::OnAlpha);
    }
    void OnComplete(const std::string&) { ++completions; }
    // The value arrives as text and ReadValue turns it back into the tweened type. A failed ASSERT
    // leaves only this handler, so unreadable text adds no entry and the size checks in the tests
    // fail too.
    void OnUpdateScale(const std::string& text) {
        Vector2 v;
        ASSERT_TRUE(Tween::ReadValue(text, v)) << text;
        sizes.push_back(v);
    }
    void OnAlpha(const std::string& text) {
        float f = 0;
        ASSERT_TRUE(Tween::ReadValue(text, f)) << text;
        values.push_back(f);
    }
    int completions = 0;
    // One entry per update call, in call order, so an index is the number of frames since the
    // start minus one.
    std::vector<Vector2> sizes;
    std::vector<float> values;
};

// One move from x = 0 to x = 10 over 2 s; expectedX is where the object should be after the given
// number of 1/30 s frames.
struct MoveCase {
    const char* name;
    float timeScale;
    bool ignoreTimeScale;
    const char* ease;
    int frames;
    float expectedX;
};

TEST(Tween, MoveValuesAtGivenTimesUnderTimeScaleAndEasing) {
    // Worked values: 15 frames are 0.5 s, a quarter of the 2 s, so linear gives 10 * 0.25 = 2.5.
    // With time scale 0.5, 30 frames are 1 s of real time but 0.5 s of game time, again 2.5. The
    // cubic at a quarter is 4 * 0.25^3 = 0.0625, hence 0.625.
    const MoveCase cases[] = {
        {"linear at 0.5 s", 1.0f, false, "linear", 15, 2.5f},
        {"time scale 0.5 after 1 s", 0.5f, false, "linear", 30, 2.5f},
        {"time scale 0 stays", 0.0f, false, "linear", 30, 0.0f},
        {"time scale 0, real time", 0.0f, true, "linear", 15, 2.5f},
        {"ease-in-out cubic at a quarter", 1.0f, false, "easeInOutCubic", 15, 0.625f},
        {"ends exactly at its time", 1.0f, false, "easeInOutCubic", 60, 10.0f},
        {"stays at the end after its time", 1.0f, false, "linear", 75, 10.0f},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        GameObject* go = GameObject::Create("Mover");
        engine::Time::set_timeScale(c.timeScale);
        ASSERT_NE(Tween::MoveTo(go, Hash("position", Vector3(10, 0, 0), "time", 2, "easetype", c.ease,
                                         "ignoretimescale", c.ignoreTimeScale)),
                  nullptr);
        world.Step(c.frames);
        EXPECT_NEAR(go->transform()->position().x, c.expectedX, 1e-3f);
        // From 60 frames on the 2 s are over. The comparison is exact because the object must land
        // on the target itself, without the rounding left by adding up frame times.
        if (c.frames >= 60) {
            EXPECT_EQ(go->transform()->position().x, 10.0f);  // exactly the end value
        }
    }
}

TEST(Tween, EasingsByNameAndNumber) {
    // The first half of the curve is 4t^3, so 0.25 gives 0.0625; the second half mirrors it, so
    // 0.75 gives 1 - 0.0625 = 0.9375.
    EXPECT_FLOAT_EQ(kits::Ease(EaseType::easeInOutCubic, 0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(kits::Ease(EaseType::easeInOutCubic, 0.75f), 0.9375f);
    EXPECT_FLOAT_EQ(kits::Ease(EaseType::linear, 0.3f), 0.3f);
    EaseType e{};
    // Names match regardless of case; an unknown name is reported by a false return.
    ASSERT_TRUE(kits::ParseEaseType("EASEINOUTCUBIC", e));
    EXPECT_EQ(e, EaseType::easeInOutCubic);
    ASSERT_TRUE(kits::EaseTypeFromNumber(21, e));
    EXPECT_EQ(e, EaseType::linear);
    EXPECT_FALSE(kits::ParseEaseType("easeInWobble", e));
    // The numbers 0 to 21 must all be accepted, and each curve must give exactly 0 and 1 at its
    // ends, otherwise a tween would jump at its start or miss its target.
    for (int n = 0; n <= 21; ++n) {
        ASSERT_TRUE(kits::EaseTypeFromNumber(n, e));
        EXPECT_EQ(kits::Ease(e, 0.0f), 0.0f) << n;
        EXPECT_EQ(kits::Ease(e, 1.0f), 1.0f) << n;
    }
}

TEST(Tween, DelayCountsBeforeTheMoveAndItsRemainderCounts) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("Mover");
    Tween::MoveTo(go, Hash("position", Vector3(0, 10, 0), "time", 1, "delay", 0.5f, "easetype", "linear"));
    world.Step(15);  // 0.5 s: the delay is over, nothing moved yet
    EXPECT_NEAR(go->transform()->position().y, 0.0f, 1e-3f);
    // Another 0.5 s is half of the 1 s move, so y is 5. Losing even one frame at the change from
    // delay to move would shift y by 10/30, about 0.33, far outside the tolerance.
    world.Step(15);
    EXPECT_NEAR(go->transform()->position().y, 5.0f, 1e-3f);
}

TEST(Tween, LoopingLocalPathWrapsAndPingPongComesBack) {
    engine::testing::World world;
    GameObject* parent = GameObject::Create("Panel");
    parent->transform()->set_position(Vector3(100, 0, 0));
    GameObject* icon = GameObject::Create("Icon");
    icon->transform()->SetParent(parent->transform(), false);
    const std::vector<Vector3> points = {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 10, 0)};
    // The two legs are 10 units each, covered at an even 10 units a second over the whole path.
    // After 1.5 s the icon has gone 15 units, which is (10, 5); at 2.5 s the lap has wrapped and
    // it is 5 units along the first leg again.
    Tween::MoveTo(icon, Hash("islocal", true, "path", points, "movetopath", false, "time", 2, "looptype",
                             "loop", "easetype", "linear", "ignoretimescale", true));
    world.Step(15);  // a quarter of a 20-unit path
    EXPECT_NEAR(icon->transform()->localPosition().x, 5.0f, 1e-3f);
    world.Step(30);  // three quarters: on the second leg
    EXPECT_NEAR(icon->transform()->localPosition().x, 10.0f, 1e-3f);
    EXPECT_NEAR(icon->transform()->localPosition().y, 5.0f, 1e-3f);
    world.Step(30);  // 2.5 s: a quarter into the second lap
    EXPECT_NEAR(icon->transform()->localPosition().x, 5.0f, 1e-3f);
    EXPECT_NEAR(icon->transform()->localPosition().y, 0.0f, 1e-3f);
    // The path is in the panel's space: local 5 plus the panel's 100.
    EXPECT_NEAR(icon->transform()->position().x, 105.0f, 1e-3f);
    EXPECT_EQ(Tween::Count(icon), 1);  // loops never complete

    GameObject* ball = GameObject::Create("Ball");
    // The loop type may be given as an enum value, as here, or by name, as with "loop" above. One
    // leg takes 1 s, so a full there-and-back takes 2 s.
    Tween::MoveTo(ball, Hash("position", Vector3(10, 0, 0), "time", 1, "looptype", kits::LoopType::pingPong,
                             "easetype", "linear"));
    world.Step(45);  // 1.5 s: half way back
    EXPECT_NEAR(ball->transform()->position().x, 5.0f, 1e-3f);
    world.Step(15);  // 2 s: home
    EXPECT_NEAR(ball->transform()->position().x, 0.0f, 1e-3f);
}

TEST(Tween, PathFromWhereTheObjectIsAndOrientedAlongIt) {
    engine::testing::World world;
    GameObject* hero = GameObject::Create("Hero");
    hero->transform()->set_position(Vector3(0, 0, -10));
    const std::vector<Vector3> path = {Vector3(0, 0, 0), Vector3(10, 0, 0)};
    auto* receiver = hero->AddComponent<Receiver>();
    // Without "movetopath" set to false, the way from the object's own position to the first point
    // is part of the path. From z = -10 that adds a 10-unit leg, making 20 units in all: 5 are
    // done after 0.5 s (z = -5) and 15 after 1.5 s (x = 5).
    Tween::MoveTo(hero, Hash("path", path, "time", 2, "orienttopath", true, "easetype", "linear",
                             "oncomplete", "complete"));
    world.Step(15);  // a quarter of 20 units: still on the first leg, facing +z
    EXPECT_NEAR(hero->transform()->position().z, -5.0f, 1e-3f);
    EXPECT_NEAR(hero->transform()->forward().z, 1.0f, 1e-3f);
    world.Step(30);  // on the second leg, facing +x
    EXPECT_NEAR(hero->transform()->position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(hero->transform()->forward().x, 1.0f, 1e-3f);
    // 65 frames are past the 2 s end: the hero keeps facing along the last leg and completion has
    // been called once, not again on the later frames.
    world.Step(20);
    EXPECT_EQ(hero->transform()->position(), Vector3(10, 0, 0));
    EXPECT_NEAR(hero->transform()->forward().x, 1.0f, 1e-3f);
    EXPECT_EQ(receiver->completions, 1);
}

TEST(Tween, ShakeStaysWithinItsAmountEndsOnTheStartAndLeavesTheGameRandomAlone) {
    engine::testing::World world;
    GameObject* rig = GameObject::Create("Rig");
    GameObject* camera = GameObject::Create("Camera");
    camera->transform()->SetParent(rig->transform(), false);
    camera->transform()->set_localPosition(Vector3(0, 2, 0));
    // Reads the first number that seed 7 gives, then seeds again so the stream stands just before
    // it. If the shake drew from this stream, the read at the end would give a different number.
    engine::Random::InitState(7);
    const float before = engine::Random::value();
    engine::Random::InitState(7);
    // The keys are matched regardless of case, and the easing is given by number here, 21 being
    // linear.
    Tween::ShakePosition(camera, Hash("amount", Vector3(1, 0.5f, 0), "time", 1, "delay", 0, "space",
                                      engine::Space::Self, "islocal", true, "EaseType", 21));
    bool moved = false;
    // Stops one frame short of the 1 s end, so each checked frame is mid-shake. The bounds are
    // around the start (0, 2, 0), so y may range from 1.5 to 2.5, and z must not change at all
    // because its amount is 0.
    for (int frame = 0; frame < 29; ++frame) {
        world.Step();
        const Vector3 p = camera->transform()->localPosition();
        EXPECT_LE(std::fabs(p.x), 1.0f + 1e-4f);
        EXPECT_LE(std::fabs(p.y - 2.0f), 0.5f + 1e-4f);
        EXPECT_EQ(p.z, 0.0f);
        // The bounds alone would also pass for a camera that never moves.
        moved = moved || p != Vector3(0, 2, 0);
    }
    EXPECT_TRUE(moved);
    world.Step(2);
    EXPECT_NEAR((camera->transform()->localPosition() - Vector3(0, 2, 0)).magnitude(), 0.0f, 1e-5f);
    EXPECT_EQ(Tween::Count(camera), 0);
    EXPECT_EQ(engine::Random::value(), before);  // the shake drew nothing from the game's stream
}

TEST(Tween, ShakeAndPunchFollowAMovingParentAndRepeatedShakesDoNotDrift) {
    engine::testing::World world;
    GameObject* rig = GameObject::Create("Rig");
    GameObject* camera = GameObject::Create("Camera");
    camera->transform()->SetParent(rig->transform(), false);
    Tween::PunchPosition(camera, Vector3(0, 0, 2), 0.5f);
    float furthest = 0;
    for (int frame = 0; frame < 10; ++frame) {
        // The rig moves before each step, so a punch that wrote world positions would leave the
        // camera behind and show up as a local x offset in the magnitude check below.
        rig->transform()->set_position(Vector3(static_cast<float>(frame), 0, 0));  // the rig follows an army
        world.Step();
        furthest = std::max(furthest, std::fabs(camera->transform()->localPosition().z));
    }
    EXPECT_GT(furthest, 0.5f);
    EXPECT_LE(furthest, 2.0f);
    // 20 frames in all, past the 15 that a 0.5 s punch lasts.
    world.Step(10);
    EXPECT_NEAR(camera->transform()->localPosition().magnitude(), 0.0f, 1e-5f);  // back on the rig

    // Each 1 s shake is cut off after 3 frames, while the camera is displaced. The next one must
    // still return to the original rest position; taking the displaced one as its start would add
    // up an error over the five rounds.
    for (int i = 0; i < 5; ++i) {  // each shake replaces the last mid-way
        Tween::ShakePosition(camera, Hash("amount", Vector3(1, 1, 1), "time", 1, "islocal", true));
        world.Step(3);
        EXPECT_EQ(Tween::Count(camera), 1);
    }
    world.Step(31);
    EXPECT_NEAR(camera->transform()->localPosition().magnitude(), 0.0f, 1e-5f);
}

TEST(Tween, PauseFreezesResumeGoesOnStopLeavesTheObjectWhereItIs) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("Mover");
    auto* receiver = go->AddComponent<Receiver>();
    Tween::MoveTo(
        go, Hash("position", Vector3(10, 0, 0), "time", 2, "easetype", "linear", "oncomplete", "complete"));
    Tween::ScaleTo(go, Hash("scale", Vector3(3, 3, 3), "time", 2, "easetype", "linear"));
    world.Step(15);
    Tween::Pause(go);
    // A full second passes while paused. Both tweens must hold their quarter-way values: x = 2.5
    // and scale 1 + 2 * 0.25 = 1.5.
    world.Step(30);
    EXPECT_NEAR(go->transform()->position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(go->transform()->localScale().x, 1.5f, 1e-3f);
    Tween::Resume(go);
    world.Step(15);
    EXPECT_NEAR(go->transform()->position().x, 5.0f, 1e-3f);
    // Stop neither jumps to the end value nor calls the completion method. The 60 frames that
    // follow would have been enough to finish both tweens had they still been running.
    Tween::Stop(go);
    world.Step(60);
    EXPECT_NEAR(go->transform()->position().x, 5.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->localScale().x, 2.0f, 1e-3f);
    EXPECT_EQ(Tween::Count(go), 0);
    EXPECT_EQ(receiver->completions, 0);
}

TEST(Tween, StopWithChildrenEndsTheTweensBelowTooAndWithoutOnlyTheObjectsOwn) {
    engine::testing::World world(TwentyFrames());
    GameObject* root = GameObject::Create("Panel");
    GameObject* child = GameObject::Create("Title");
    GameObject* grandchild = GameObject::Create("Bar");
    child->transform()->SetParent(root->transform(), false);
    grandchild->transform()->SetParent(child->transform(), false);
    for (GameObject* go : {root, child, grandchild})
        Tween::MoveTo(go,
                      Hash("isLocal", true, "position", Vector3(10, 0, 0), "time", 1, "easetype", "linear"));
    world.Step(5);
    // Only the root's own tween ends. The children run one more frame, to 0.3 s, which is why they
    // are stopped at x = 3 and not 2.5.
    Tween::Stop(root, false);
    world.Step();
    EXPECT_EQ(Tween::Count(root), 0);
    EXPECT_EQ(Tween::Count(child), 1);
    grandchild->SetActive(false);  // an inactive child's tween is stopped all the same
    Tween::Stop(root, true);
    world.Step(40);
    // Made active again and given 40 more frames, twice the tween's length, so a tween that was
    // merely suspended with its object would move on and be noticed.
    grandchild->SetActive(true);
    world.Step(40);
    EXPECT_EQ(Tween::Count(child), 0);
    EXPECT_EQ(Tween::Count(grandchild), 0);
    EXPECT_NEAR(child->transform()->localPosition().x, 3.0f, 1e-3f);
    EXPECT_NEAR(grandchild->transform()->localPosition().x, 3.0f, 1e-3f);
}

TEST(Tween, CompletionCalledOnceOnTheNamedTargetAndMissingMethodsLoggedOnce) {
    engine::testing::World world;
    testsupport::LogCapture log;
    GameObject* bar = GameObject::Create("BottomBar");
    GameObject* panel = GameObject::Create("StoryPanel");
    auto* receiver = panel->AddComponent<Receiver>();
    // The method is looked up on the panel and not on the tweened bar, which has no Receiver.
    Tween::MoveTo(bar, Hash("position", Vector3(0, 230, 0), "islocal", true, "time", 0.5f, "oncomplete",
                            "complete", "oncompletetarget", panel));
    world.Step(30);
    EXPECT_EQ(receiver->completions, 1);
    EXPECT_EQ(bar->transform()->localPosition(), Vector3(0, 230, 0));

    GameObject* lonely = GameObject::Create("Lonely");
    // The 0.2 s tween makes several update calls that nobody answers, yet they add a single log
    // line; the completion call adds the second.
    Tween::ValueTo(lonely,
                   Hash("from", 0, "to", 1, "time", 0.2f, "onupdate", "Nobody", "oncomplete", "Nobody"));
    world.Step(10);
    EXPECT_EQ(log.Count("answers \"Nobody\""), 2u);  // once for the update calls, once at the end
}

TEST(Tween, ValueTweensCallTheUpdateMethodEachFrameWithTheBlendedValue) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("StoryPanel");
    auto* receiver = go->AddComponent<Receiver>();
    // The first call comes after one frame with 1/15 of the way done (744 / 15 = 49.6), not at
    // time zero. Index 6 is the seventh frame, 7/15 of 425. Of the 20 frames stepped, the last 5
    // make no call.
    Tween::ValueTo(go, Hash("from", Vector2(0, 0), "to", Vector2(744, 425), "time", 0.5f, "easetype",
                            "linear", "onupdate", "OnUpdateScale"));
    world.Step(20);
    ASSERT_EQ(receiver->sizes.size(), 15u);  // one per frame until the end
    EXPECT_NEAR(receiver->sizes[0].x, 744.0f / 15.0f, 1e-2f);
    EXPECT_NEAR(receiver->sizes[6].y, 425.0f * 7.0f / 15.0f, 1e-2f);
    EXPECT_EQ(receiver->sizes.back(), Vector2(744, 425));

    // 0.1 s is 3 frames, giving 2/3, 1/3 and exactly 0.
    Tween::ValueTo(go,
                   Hash("from", 1.0f, "to", 0.0f, "time", 0.1f, "easetype", "linear", "onupdate", "OnAlpha"));
    world.Step(5);
    ASSERT_EQ(receiver->values.size(), 3u);
    EXPECT_NEAR(receiver->values[0], 2.0f / 3.0f, 1e-4f);
    EXPECT_EQ(receiver->values.back(), 0.0f);
}

TEST(Tween, DestroyedObjectEndsSilentlyAndBadArgumentsAreLoggedAndIgnored) {
    engine::testing::World world;
    testsupport::LogCapture log;
    GameObject* go = GameObject::Create("Doomed");
    GameObject* panel = GameObject::Create("Panel");
    auto* receiver = panel->AddComponent<Receiver>();
    Tween::MoveTo(go, Hash("position", Vector3(1, 0, 0), "time", 0.2f, "oncomplete", "complete",
                           "oncompletetarget", panel));
    world.Step(2);
    // Destroyed after 2 of its 6 frames. The completion target is still alive, but a tween whose
    // object is gone must not call it or log an error.
    engine::Destroy(go);
    world.Step(10);
    EXPECT_EQ(receiver->completions, 0);
    EXPECT_TRUE(log.Errors().empty());

    GameObject* other = GameObject::Create("Other");
    // Each bad argument is logged and dropped by itself, and the tween is still made from the good
    // ones, so the object reaches its target at the end of this test.
    Tween* t = Tween::MoveTo(other, Hash("position", Vector3(1, 0, 0), "time", 0.2f, "speed", 3, "easetype",
                                         "easeInWobble", "delay", "soon"));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(log.Count("unknown key \"speed\""), 1u);
    EXPECT_EQ(log.Count("unknown easing \"easeInWobble\""), 1u);
    EXPECT_EQ(log.Count("\"delay\" has the wrong type"), 1u);
    // A scale is local anyway: "islocal" on a scale is taken without a word.
    ASSERT_NE(Tween::ScaleTo(panel, Hash("isLocal", true, "scale", Vector3(2, 2, 2), "time", 0.2f)), nullptr);
    EXPECT_EQ(log.Count("unknown key \"islocal\""), 0u);
    EXPECT_EQ(Tween::ShakePosition(other, Hash("time", 1)), nullptr);  // no amount
    EXPECT_EQ(Tween::MoveTo(nullptr, Vector3(), 1), nullptr);
    // The two ends have different types, a number and a Vector2, so there is nothing to blend and
    // no tween is made.
    EXPECT_EQ(Tween::ValueTo(other, Hash("from", 0, "to", Vector2(1, 1))), nullptr);
    world.Step(10);
    EXPECT_EQ(other->transform()->position(), Vector3(1, 0, 0));
}

// ---- screen fade ----

TEST(ScreenFade, FromOneOverASecondToOneWithItsCompletionAndDestroyLeavesNoOverlay) {
    engine::testing::World world(TwentyFrames());
    EXPECT_EQ(Tween::CameraFadeOverlay(), nullptr);
    GameObject* overlayObject = Tween::CameraFadeAdd();
    ASSERT_NE(overlayObject, nullptr);
    EXPECT_EQ(Tween::CameraFadeAdd(), overlayObject);  // one overlay
    kits::FadeOverlay* overlay = Tween::CameraFadeOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->alpha(), 0.0f);

    // A "from" fade sets the overlay to the amount at once and then returns to the alpha it had
    // before, here 0. No easing is named, and 0.75 after a quarter of the time shows an even fade.
    Tween::CameraFadeFrom(Hash("amount", 1, "time", 1));
    EXPECT_EQ(overlay->alpha(), 1.0f);
    world.Step(5);  // 0.25 s
    EXPECT_NEAR(overlay->alpha(), 0.75f, 1e-4f);
    world.Step(15);
    EXPECT_EQ(overlay->alpha(), 0.0f);

    GameObject* fader = GameObject::Create("CameraFade");
    auto* receiver = fader->AddComponent<Receiver>();
    Tween::CameraFadeTo(Hash("amount", 1, "time", 0.5f, "oncomplete", "complete", "oncompletetarget", fader));
    // The 0.5 s fade takes 10 frames. After 9 it must be neither full nor reported complete; the
    // tenth brings both together.
    world.Step(9);
    EXPECT_LT(overlay->alpha(), 1.0f);
    EXPECT_EQ(receiver->completions, 0);
    world.Step();
    EXPECT_EQ(overlay->alpha(), 1.0f);
    EXPECT_EQ(receiver->completions, 1);

    // The accessor returns null immediately, while the overlay object is looked for only after the
    // next frame. The local overlay pointer must not be used from here on.
    Tween::CameraFadeDestroy();
    EXPECT_EQ(Tween::CameraFadeOverlay(), nullptr);
    world.Step();
    EXPECT_EQ(world.Find(kits::FadeOverlay::kObjectName), nullptr);
    // With no overlay present, a fade request creates none: it returns null and logs what to call
    // first.
    testsupport::LogCapture log;
    EXPECT_EQ(Tween::CameraFadeTo(1, 1), nullptr);
    EXPECT_TRUE(log.Contains("call CameraFadeAdd first"));
}

}  // namespace

}  // namespace tween_test
