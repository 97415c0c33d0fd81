// The role scene's camera on the test clock: stage timing, the creation flight with its doors,
// door effect and depth of field, the sway on a stand, role-change flights that keep the sway
// angle, and the bad scene data that must never leave it flying for ever.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "login/CreateSelectRoleCamera.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/DepthOfField.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/NcEffectAnimation.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace create_select_role_camera_test {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using game::CreateSelectRoleCamera;
using State = CreateSelectRoleCamera::CameraMoveState;

// The frame time is in seconds. Tests choose it where the size of a step decides the result.
engine::testing::World::Options Frames(float frameTime) {
    engine::testing::World::Options o;
    o.frameTime = frameTime;
    return o;
}

// A stage root with the camera component, the main camera under it, one door with its effect,
// a straight three-point creation path along +z and three stands 10 apart on x.
class CameraRig {
public:
    CameraRig() {
        root = GameObject::Create("Stage");
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->set_tag("MainCamera");
        camGo->transform()->SetParent(root->transform(), false);
        camera = camGo->AddComponent<engine::Camera>();
        dof = camGo->AddComponent<engine::DepthOfField>();
        // The component's lists are filled after it is added. They must be complete before the
        // first world step, when it checks their lengths and closes the doors.
        rig = root->AddComponent<CreateSelectRoleCamera>();

        GameObject* door = GameObject::Create("Door");
        door->transform()->SetParent(root->transform(), false);
        rig->doorAnims.emplace_back(door->AddComponent<engine::Animator>());
        effect = GameObject::Create("DoorEffect");
        effect->transform()->SetParent(root->transform(), false);
        GameObject* light = GameObject::Create("Light");
        light->transform()->SetParent(effect->transform(), false);
        // The animation sits on a child of the effect, so a reset has to reach below the effect's
        // root to be counted.
        curve = light->AddComponent<kits::NcCurveAnimation>();
        rig->doorEffect = effect;

        // The points are 8 units apart. The three numbers at the end of each are smoothness, focal
        // distance and focal size for the depth of field.
        rig->createRolePath = {Point("C1", {0, 0, 0}, 0, {1.0f, 10.0f, 2.0f}), Point("C2", {0, 0, 8}, 0, {0.5f, 6.0f, 1.0f}),
                               Point("C3", {0, 0, 16}, 0, {0.25f, 4.0f, 0.5f})};
        // One speed per point: a stage runs from the speed of its first point to that of its
        // second. At a steady 4, each 8-unit stage takes 2 s and the flight 4 s.
        rig->createRoleSpeeds = {4, 4, 4};
        // Doors open 1 s into the flight and the effect shows at 1.5 s, both within the first
        // stage.
        rig->createRoleDot = 1.0f;
        rig->createRoleDet = 1.5f;
        // Stand poses: 1 at x 0, 2 at x 10, 3 at x -10, all looking along +z.
        rig->roleChgPath1_2 = {Point("P12a", {0, 0, 0}), Point("P12b", {5, 0, -2}, 30), Point("P12c", {10, 0, 0})};
        // The three paths form a ring in which each begins where the one before ends, so the same
        // lists serve the opposite directions when flown backwards.
        rig->roleChgPath2_3 = {Point("P23a", {10, 0, 0}), Point("P23b", {0, 0, -3}), Point("P23c", {-10, 0, 0})};
        rig->roleChgPath3_1 = {Point("P31a", {-10, 0, 0}), Point("P31b", {-5, 0, -2}, -30), Point("P31c", {0, 0, 0})};
        // Both stages change speed, up from 2 to 6 and back down to 2.
        rig->roleChgSpeeds1_2 = rig->roleChgSpeeds2_3 = rig->roleChgSpeeds3_1 = {2, 6, 2};
        rig->shakeAngleRange = 30;
        rig->shakeSpeed = 7.0f;
        // The sway centre lies this far in front of the camera, which turns about it at shakeSpeed
        // degrees per second.
        rig->shakeRadius = 5.0f;
        rig->depthOfSpeed = 2.0f;
    }

    Transform* Point(const std::string& name, Vector3 pos, float yaw = 0, std::vector<float> depth = {}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(root->transform(), false);
        go->transform()->SetPositionAndRotation(pos, Quaternion::Euler(0, yaw, 0));
        // Points given no depth values get no such component, as with the role-change paths.
        if (depth.size() == 3) {
            auto* d = go->AddComponent<engine::DepthOfField>();
            d->smoothness = depth[0];
            d->focalZDistance = depth[1];
            d->focalSize = depth[2];
        }
        return go->transform();
    }

    // A callback that counts its calls.
    CreateSelectRoleCamera::VoidDelegate Counter(int& calls) {
        CreateSelectRoleCamera::VoidDelegate d;
        // The counter is held by reference and must outlive the delegate and the flight it is
        // handed to.
        d += engine::Delegate<void()>(&calls, [&calls] { ++calls; });
        return d;
    }
    Transform* cam() const { return camera->transform(); }
    engine::Animator* door() const { return rig->doorAnims.front(); }

    GameObject* root = nullptr;
    engine::Camera* camera = nullptr;
    engine::DepthOfField* dof = nullptr;
    CreateSelectRoleCamera* rig = nullptr;
    GameObject* effect = nullptr;
    kits::NcCurveAnimation* curve = nullptr;
};

// ---- stage timing ----

TEST(RoleCameraStages, AcceleratedStagesAndStagesThatWouldNeverEnd) {
    struct Case {
        const char* what;
        float distance, s, e;
        float a, t;  // expected
        bool bad;
    };
    // From 2 to 6 over 8 units the acceleration is (36 - 4) / (2 * 8) = 2 and the time (6 - 2) / 2
    // = 2 s. At equal speeds the acceleration is 0, so the time must come from 8 / 4 instead. The
    // last three rows have no finite, forward solution and get time 0.
    const Case cases[] = {
        {"equal speeds: distance / speed", 8, 4, 4, 0, 2, false},
        {"2 to 6 over 8 units", 8, 2, 6, 2, 2, false},
        {"6 to 2 over 8 units", 8, 6, 2, -2, 2, false},
        {"zero length", 0, 2, 6, 0, 0, true},
        {"standing still at both ends", 8, 0, 0, 0, 0, true},
        {"moving backwards", 8, -2, -2, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The stage starts away from the origin, so its direction has to come from the difference
        // of the points.
        auto st = CreateSelectRoleCamera::ComputeStages({{1, 2, 3}, {1, 2, 3 + c.distance}}, {c.s, c.e});
        ASSERT_EQ(st.stageTime.size(), 1u);
        EXPECT_FLOAT_EQ(st.stageTime[0], c.t);
        EXPECT_EQ(st.bad[0], c.bad);
        // A bad stage has no meaningful acceleration or direction, so neither is checked.
        if (!c.bad) {
            EXPECT_FLOAT_EQ(st.aSpeed[0], c.a);
            EXPECT_EQ(st.direction[0], Vector3(0, 0, 1));
        }
    }
}

// ---- the creation flight ----

struct FlightLog {
    int doorOpenings = 0, effectShowings = 0;
    // -1 means that the event has not happened.
    float doorOpenedAt = -1, effectShownAt = -1;
};

// Steps a started flight to its end and compares each frame with the one before, so a door opened
// twice counts twice. The counter must be 0 on entry.
FlightLog Fly(engine::testing::World& world, CameraRig& r, int& calls) {
    FlightLog log;
    bool doorWas = r.door()->enabled(), effectWas = r.effect->activeSelf();
    // The limit turns a flight that never ends into a failed expectation instead of a hanging
    // test.
    for (int frame = 0; frame < 1000 && r.rig->IsMoving(); ++frame) {
        world.Step();
        if (r.door()->enabled() && !doorWas) {
            ++log.doorOpenings;
            // Read after the step, so this is the time of the first frame past the threshold, up
            // to one frame late.
            log.doorOpenedAt = r.rig->moveTime;
        }
        if (r.effect->activeSelf() && !effectWas) {
            ++log.effectShowings;
            log.effectShownAt = r.rig->moveTime;
        }
        doorWas = r.door()->enabled();
        effectWas = r.effect->activeSelf();
        // The callback must come in the very frame the flight ends: not before, and not a frame
        // later.
        EXPECT_EQ(calls, r.rig->IsMoving() ? 0 : 1);
    }
    return log;
}

TEST(RoleCameraCreationFlight, DoorsOnceEffectOnceBothResetCallbackOnceDepthOfFieldFollowed) {
    engine::testing::World world;  // 1/30 s frames
    CameraRig r;
    // The first step runs the component's start, which the moves below build on.
    world.Step();
    EXPECT_FALSE(r.door()->enabled());  // start: doors closed, effect hidden
    EXPECT_FALSE(r.effect->activeSelf());
    int calls = 0;
    r.rig->Move(State::CREATE_ROLE, r.Counter(calls));
    EXPECT_TRUE(r.rig->IsMoving());
    // The camera is put on the first point by the call itself, before a frame has passed.
    EXPECT_EQ(r.cam()->position(), Vector3(0, 0, 0));
    EXPECT_TRUE(r.dof->enabled());
    EXPECT_FLOAT_EQ(r.dof->focalZDistance, 10.0f);  // the first point's values
    FlightLog log = Fly(world, r, calls);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.doorOpenings, 1);
    EXPECT_GT(log.doorOpenedAt, 1.0f);
    // A frame lasts about 0.033 s, so 0.04 allows a delay of one frame but not of two.
    EXPECT_LT(log.doorOpenedAt, 1.0f + 0.04f);
    EXPECT_EQ(log.effectShowings, 1);
    EXPECT_GT(log.effectShownAt, 1.5f);
    EXPECT_LT(log.effectShownAt, 1.5f + 0.04f);
    EXPECT_EQ(r.curve->resetCount(), 1);  // reset when shown, not when hidden
    // Reset at the end.
    EXPECT_FALSE(r.door()->enabled());
    EXPECT_EQ(r.door()->transform()->localRotation(), Quaternion::Euler(-90, 0, 0));
    EXPECT_FALSE(r.effect->activeSelf());
    EXPECT_FALSE(r.rig->DoorEffectShowed());
    // Two stages of 2 s each.
    EXPECT_NEAR(r.rig->moveTime, 4.0f, 0.04f);
    // The depth of field took the last point's values; the camera now sways on the last point.
    EXPECT_FLOAT_EQ(r.dof->focalZDistance, 4.0f);
    EXPECT_FLOAT_EQ(r.dof->smoothness, 0.25f);
    EXPECT_TRUE(r.rig->isShaking);
    EXPECT_EQ(r.cam()->parent(), r.rig->shakeCenter.get());
    // The last point is at z 16 and the radius is 5, which puts the centre at 21.
    EXPECT_EQ(r.rig->shakeCenter->position(), Vector3(0, 0, 21));
    // Short frames: the last stage does not snap; the camera is within a frame's travel.
    EXPECT_NEAR(r.cam()->position().z, 16.0f, 4.0f / 30.0f + 1e-4f);
    // Further frames of sway must not raise the callback again.
    world.Step(10);
    EXPECT_EQ(calls, 1);
}

TEST(RoleCameraCreationFlight, TheLastStageSnapsOnlyInFramesLongerThan36Ms) {
    struct Case {
        float frame;
        bool snaps;
    };
    // The middle case sits exactly on the limit and must not snap, so the comparison is a strict
    // one.
    for (Case c : {Case{0.1f, true}, Case{0.036f, false}, Case{0.037f, true}}) {
        SCOPED_TRACE(c.frame);
        engine::testing::World world(Frames(c.frame));
        CameraRig r;
        // From 4 to 3 over 8 units the stage lasts 8 / 3.5, about 2.29 s, which is no whole number
        // of these frames. Without the snap the camera therefore does not stop exactly on the
        // point.
        r.rig->createRoleSpeeds = {4, 4, 3};  // the last stage decelerates
        world.Step();
        ASSERT_FLOAT_EQ(engine::Time::deltaTime(), c.frame);
        int calls = 0;
        r.rig->Move(State::CREATE_ROLE, r.Counter(calls));
        Fly(world, r, calls);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(r.cam()->position() == Vector3(0, 0, 16), c.snaps) << r.cam()->position().z;
    }
}

TEST(RoleCameraCreationFlight, AMoveDuringAFlightIsIgnoredAndItsCallbackDropped) {
    engine::testing::World world;
    CameraRig r;
    world.Step();
    int flight = 0, other = 0;
    r.rig->Move(State::CREATE_ROLE, r.Counter(flight));
    // Five frames take the flight off its first point, so a second move that did take hold would
    // be seen in the position.
    world.Step(5);
    const Vector3 before = r.cam()->position();
    r.rig->Move(State::SELECT_ROLE_2, r.Counter(other));
    EXPECT_EQ(r.rig->moveState, State::CREATE_ROLE);
    EXPECT_EQ(r.cam()->position(), before);
    Fly(world, r, flight);
    // The original flight finishes with its own callback; the refused one is neither called at
    // once nor kept for later.
    EXPECT_EQ(flight, 1);
    EXPECT_EQ(other, 0);
}

// ---- stands and sway ----

TEST(RoleCameraStands, SelectStateTwiceRecentresTheSwayAndResetsTheAngle) {
    engine::testing::World world;
    CameraRig r;
    world.Step();
    int calls = 0;
    // The second round starts from a camera that has swayed by 3.5 degrees, so it shows that the
    // same state chosen again still puts everything back.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        r.rig->Move(State::SELECT_ROLE_2, r.Counter(calls));
        EXPECT_EQ(calls, round + 1);  // placed at once, called back at once
        EXPECT_FALSE(r.rig->IsMoving());
        EXPECT_EQ(r.rig->shakeAngle, 0.0f);
        EXPECT_EQ(r.cam()->position(), Vector3(10, 0, 0));
        EXPECT_EQ(r.cam()->rotation(), Quaternion::identity);
        EXPECT_EQ(r.rig->shakeCenter->position(), Vector3(10, 0, 5));
        EXPECT_EQ(r.cam()->parent(), r.rig->shakeCenter.get());
        // 15 frames of 1/30 s at 7 degrees per second give 3.5 degrees.
        world.Step(15);  // half a second of sway at 7 degrees per second
        EXPECT_NEAR(r.rig->shakeAngle, 3.5f, 1e-3f);
        // The camera turns about the centre, staying at its distance.
        EXPECT_NEAR((r.cam()->position() - Vector3(10, 0, 5)).magnitude(), 5.0f, 1e-4f);
        EXPECT_NEAR(Quaternion::Angle(r.cam()->rotation(), Quaternion::identity), 3.5f, 1e-2f);
    }
}

TEST(RoleCameraStands, TheSwayTurnsBackBeyondItsRange) {
    // 0.125 s at 4 degrees per second is 0.5 degrees a frame, a value floats hold exactly, so the
    // angles do not drift near the limit.
    engine::testing::World world(Frames(0.125f));
    CameraRig r;
    r.rig->shakeAngleRange = 1;
    r.rig->shakeSpeed = 4.0f;  // half a degree per frame
    world.Step();
    r.rig->Move(State::SELECT_ROLE_1);
    std::vector<float> angles;
    for (int i = 0; i < 6; ++i) {
        world.Step();
        angles.push_back(r.rig->shakeAngle);
    }
    // 0.5, 1, 1.5 (beyond 1), then back: 1, 0.5, 0.
    const std::vector<float> expected{0.5f, 1.0f, 1.5f, 1.0f, 0.5f, 0.0f};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(angles[i], expected[i]) << i;
}

TEST(RoleCameraStands, ToInitLeavesTheCameraOnTheFirstCreationPointWithoutSway) {
    engine::testing::World world;
    CameraRig r;
    world.Step();
    r.rig->Move(State::SELECT_ROLE_3);
    // The camera sways on another stand first, so there is an angle and a centre for the next move
    // to undo.
    world.Step(10);
    int calls = 0;
    r.rig->Move(State::TO_INIT, r.Counter(calls));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(r.rig->isShaking);
    EXPECT_EQ(r.rig->shakeAngle, 0.0f);
    EXPECT_EQ(r.cam()->position(), Vector3(0, 0, 0));
    EXPECT_EQ(r.cam()->rotation(), Quaternion::identity);
    // A second of frames shows that no sway is still running.
    world.Step(30);
    EXPECT_EQ(r.cam()->position(), Vector3(0, 0, 0));
    EXPECT_EQ(r.cam()->rotation(), Quaternion::identity);
}

// ---- role changes ----

TEST(RoleCameraRoleChange, AChangeStartedAtPlus7EndsTurnedBy7AndTheSwayGoesOn) {
    engine::testing::World world(Frames(0.1f));
    CameraRig r;
    world.Step();
    r.rig->Move(State::SELECT_ROLE_1);  // on stand 1 at x 0
    world.Step(10);                     // one second at 7 degrees per second
    // The angle actually reached is kept, rounding included, and the expected end pose is worked
    // out from it.
    const float angle = r.rig->shakeAngle;
    ASSERT_NEAR(angle, 7.0f, 1e-3f);
    int calls = 0;
    r.rig->Move(State::ROLE_CHANGE_1_2, r.Counter(calls));
    ASSERT_TRUE(r.rig->IsMoving());
    // The flight's points are the helpers, made once under the stage.
    for (int i = 1; i <= 4; ++i)
        EXPECT_NE(r.root->transform()->Find("TempPathPointForCal" + std::to_string(i)), nullptr) << i;
    // The limit of 200 frames is 20 s of flight; a flight still running then fails the callback
    // check.
    for (int frame = 0; frame < 200 && r.rig->IsMoving(); ++frame) world.Step();
    ASSERT_EQ(calls, 1);
    // Where the swaying camera would hang on stand 2 after the same angle.
    const float rad = angle * engine::Mathf::Deg2Rad;
    // The sway centre of stand 2 is (10, 0, 5) and the camera hangs 5 units behind it, turned by
    // the angle. At 7 degrees that is about x 9.39 and z 0.04.
    const Vector3 expected(10.0f - 5.0f * std::sin(rad), 0.0f, 5.0f - 5.0f * std::cos(rad));
    EXPECT_LT((r.cam()->position() - expected).magnitude(), 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(r.cam()->rotation(), Quaternion::Euler(0, angle, 0)), 0.0f, 1e-2f);
    // Compared exactly, so the sway must stand still during the flight and then carry on from the
    // same angle.
    EXPECT_EQ(r.rig->shakeAngle, angle);  // not reset
    EXPECT_LT((r.rig->shakeCenter->position() - Vector3(10, 0, 5)).magnitude(), 1e-4f);
    world.Step();
    // One frame of 0.1 s at 7 degrees per second adds 0.7.
    EXPECT_FLOAT_EQ(r.rig->shakeAngle, angle + 0.7f);
    // A second change reuses the same helpers.
    r.rig->Move(State::ROLE_CHANGE_2_3);
    int helpers = 0;
    for (Transform* t : r.root->transform()->children())
        if (t->gameObject()->name().rfind("TempPathPointForCal", 0) == 0) ++helpers;
    EXPECT_EQ(helpers, 4);
}

TEST(RoleCameraRoleChange, ReversedChangesFlyTheirPairBackwards) {
    struct Case {
        State from, change;
        Vector3 end;
    };
    // The first three fly a path list from its end to its start; the last two fly theirs as
    // written and check the same arrival.
    const Case cases[] = {{State::SELECT_ROLE_2, State::ROLE_CHANGE_2_1, {0, 0, 0}},
                          {State::SELECT_ROLE_1, State::ROLE_CHANGE_1_3, {-10, 0, 0}},
                          {State::SELECT_ROLE_3, State::ROLE_CHANGE_3_2, {10, 0, 0}},
                          {State::SELECT_ROLE_2, State::ROLE_CHANGE_2_3, {-10, 0, 0}},
                          {State::SELECT_ROLE_3, State::ROLE_CHANGE_3_1, {0, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(CreateSelectRoleCamera::StateName(c.change));
        engine::testing::World world(Frames(0.1f));
        CameraRig r;
        world.Step();
        r.rig->Move(c.from);  // angle 0: the flight ends on the stand's pose
        // No frame passes between the two moves, so the sway angle is still 0 and the end must be
        // the stand itself.
        r.rig->Move(c.change);
        for (int frame = 0; frame < 200 && r.rig->IsMoving(); ++frame) world.Step();
        EXPECT_FALSE(r.rig->IsMoving());
        EXPECT_EQ(r.cam()->position(), c.end);
    }
}

// ---- bad scene data ----

TEST(RoleCameraBadData, WrongListLengthsAndUnknownStatesAreLogged) {
    // Set before the component starts, since the messages counted below are logged by its checks
    // at that point.
    engine::Debug::set_isDebugBuild(true);
    engine::testing::World world;
    testsupport::LogCapture log;
    CameraRig r;
    // One list too short, one too long and one empty. The other lists keep their length and must
    // stay silent, which shows that each is checked by itself.
    r.rig->roleChgPath2_3.pop_back();
    r.rig->roleChgSpeeds3_1.push_back(1);
    r.rig->roleChgSpeeds1_2.clear();
    world.Step();
    EXPECT_EQ(log.Count("角色切换路径长度错误2-3"), 1u);
    EXPECT_FALSE(log.Contains("角色切换路径长度错误1-2"));
    EXPECT_FALSE(log.Contains("角色切换路径长度错误3-1"));
    EXPECT_EQ(log.Count("角色切换速度长度错误3-1"), 1u);
    EXPECT_EQ(log.Count("角色切换速度长度错误1-2"), 1u);
    EXPECT_FALSE(log.Contains("角色切换速度长度错误2-3"));
    // Switched on by hand, so that finding it off below proves that even an unhandled state turns
    // it off.
    r.dof->set_enabled(true);
    int calls = 0;
    r.rig->Move(State::NONE, r.Counter(calls));
    // A number outside the enumeration has no name, so the log shows the number itself.
    r.rig->Move(static_cast<State>(42), r.Counter(calls));
    EXPECT_EQ(log.Count("未处理状态:NONE"), 1u);
    EXPECT_EQ(log.Count("未处理状态:42"), 1u);
    // An unhandled state starts nothing and therefore does not call back either.
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(r.dof->enabled());
    EXPECT_EQ(r.cam()->position(), Vector3(0, 0, 0));
}

TEST(RoleCameraBadData, FlightsThatCouldNeverEndFinishAtOnceWithTheirCallback) {
    struct Case {
        const char* what;
        std::vector<float> speeds;
        bool duplicateFirstPoint;
        int dropPoint;  // -1: none
        const char* logged;
    };
    // Each row breaks the creation path in one way, and in each the flight must still end on its
    // last point with one callback and one message.
    const Case cases[] = {
        {"a stage of zero length", {4, 4, 4}, true, -1, "createRolePath"},
        {"speeds of zero", {0, 0, 0}, false, -1, "createRolePath"},
        {"too few speeds", {4}, false, -1, "createRolePath"},
        {"a point missing", {4, 4, 4}, false, 1, "createRolePath"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testing::World world;
        testsupport::LogCapture log;
        CameraRig r;
        r.rig->createRoleSpeeds = c.speeds;
        // The second point is moved onto the first, so the first stage has length 0.
        if (c.duplicateFirstPoint) r.rig->createRolePath[1]->set_position(Vector3(0, 0, 0));
        // The list keeps its three entries, but the one at this index now refers to a destroyed
        // object.
        if (c.dropPoint >= 0) engine::DestroyImmediate(r.rig->createRolePath[static_cast<size_t>(c.dropPoint)]->gameObject());
        world.Step();
        int calls = 0;
        r.rig->Move(State::CREATE_ROLE, r.Counter(calls));
        // 300 frames are 10 s, well above the 4 s of an undisturbed flight.
        for (int frame = 0; frame < 300 && r.rig->IsMoving(); ++frame) world.Step();
        EXPECT_FALSE(r.rig->IsMoving());
        EXPECT_EQ(calls, 1);
        // Counted after the whole flight, so a message repeated in each frame would be caught.
        EXPECT_EQ(log.Count(c.logged), 1u);
        EXPECT_EQ(r.cam()->position(), Vector3(0, 0, 16));  // on the last point
        // Once per flight, and the camera can fly again.
        r.rig->Move(State::CREATE_ROLE, r.Counter(calls));
        for (int frame = 0; frame < 300 && r.rig->IsMoving(); ++frame) world.Step();
        EXPECT_EQ(calls, 2);
    }
}

}  // namespace

}  // namespace create_select_role_camera_test
