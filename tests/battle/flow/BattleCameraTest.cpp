// The battle camera in "TestBattle" on the test clock: the follow of both views, the eased view
// switch and its saved setting, kill and shield-break close-ups in slow motion, zooms, shakes,
// table vibrations and the death sound.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "BattleSceneFixture.h"
#include "battle/flow/BattleCamera.h"
#include "battle/render/ShadowLight.h"
#include "battle/flow/BattleCameraManager.h"
#include "battle/units/Troops.h"
#include "audio/AudioManager.h"
#include "battle/render/GraphicsInfoApply.h"
#include "model/CommonData.h"
#include "model/GraphicsInfo.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Graphics.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Random.h"
#include "platform/kits/Tween.h"

namespace battle_camera_test {

namespace {

using battletest::BattleScene;
using battletest::FightMain;
using battletest::Warrior;
using battletest::WarriorData;
using engine::Quaternion;
using engine::Vector3;
using game::BattleCamera;
using game::BattleCameraManager;
using game::BattleCameraMode;
using game::BattleCameraState;
using game::MessageDispatcher;

// Counts the camera-move and after-image events while in scope.
struct CameraEvents {
    // Both handlers capture this and are registered under it as their owner. The dispatcher
    // outlives the object, so the object must stay where it was built and unsubscribe before its
    // counters go.
    CameraEvents() {
        auto& d = MessageDispatcher::Instance();
        d.m_kBattleCameraMove += MessageDispatcher::BattleCameraMove(this, [this] { ++moves; });
        d.m_kGhostShadow += MessageDispatcher::GhostShadowHandler(this, [this](bool show) { (show ? shown : hidden)++; });
    }
    ~CameraEvents() {
        auto& d = MessageDispatcher::Instance();
        // Removal goes by the owner, not by the function, so an empty lambda is enough to name the
        // handler to take off.
        d.m_kBattleCameraMove -= MessageDispatcher::BattleCameraMove(this, [] {});
        d.m_kGhostShadow -= MessageDispatcher::GhostShadowHandler(this, [](bool) {});
    }
    // Zeroes the counts but keeps the subscription, so one object can measure several phases of a
    // test.
    void Reset() { moves = shown = hidden = 0; }
    int moves = 0, shown = 0, hidden = 0;
};

// Brings an angle into 0 to 360, the form in which eulerAngles is compared. fmod keeps the sign of
// its input, so -135 stays -135 and needs the added turn to become 225.
float Yaw(float degrees) {
    float y = std::fmod(degrees, 360.0f);
    return y < 0 ? y + 360.0f : y;
}

class BattleCameraTest : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        auto& tables = game::LoadDataFormXML::Instance();
        // The vibration and sound tables are loaded before the battle is entered, because tests
        // here refer to their rows by number.
        ASSERT_TRUE(tables.LoadCameraVibrateConfig());
        ASSERT_TRUE(tables.LoadSoundConfig());
        // The settings live in two places, the copy in memory and the one in PlayerPrefs. Both are
        // cleared before the battle starts; with just one gone, an earlier test's view could come
        // back from the other.
        game::CommonData::Instance().Reset();
        engine::PlayerPrefs::DeleteKey("GraphicsInfo");
        engine::Time::set_timeScale(1.0f);
        root_ = Enter(game::BattleState::PVE, 3);
        ASSERT_NE(root_, nullptr);
        manager_ = root_->getBattleCameraManager();
        ASSERT_NE(manager_, nullptr);
        camera_ = manager_->getBattleCamera();
        ASSERT_NE(camera_, nullptr);
        world_.Step();
    }
    void TearDown() override {
        // The time scale, the preferences and CommonData are global and outlive the scene. A test
        // that stops in the middle of a close-up would otherwise hand its slow motion to the next
        // one.
        engine::Time::set_timeScale(1.0f);
        engine::PlayerPrefs::DeleteKey("GraphicsInfo");
        game::CommonData::Instance().Reset();
        BattleScene::TearDown();
    }
    // An army of the side at the point, placed facing the yaw, followed when main.
    Warrior* Place(const char* side, Vector3 at, float yaw, bool main) {
        // Every army is built from the same row apart from its side. The yaw given here becomes
        // the hero's initial yaw, which the camera offsets are turned by.
        WarriorData d = WarriorData::Parse(std::string(side) + " 1 2 0 20001 -");
        d.isMain = main;
        d.speed = 5;
        Warrior* army = root_->getBattleWarriors().loadWarriors(d, at, Quaternion::Euler(0, yaw, 0), false);
        // The camera follows the main army placed last; earlier ones stay in the scene but lose
        // the camera.
        if (main) camera_->setFollowWarrior(army);
        return army;
    }
    // The rig is the camera's parent. Follows and close-ups move the rig, while shakes move the
    // camera object locally on it, so the two can be checked apart.
    engine::Transform* Rig() const { return camera_->getParent(); }
    engine::GameObject* CameraObject() const { return manager_->getBattleCameraGO(); }
    float Fov() const { return camera_->getCamera()->fieldOfView(); }
    // Frames until the camera is in the state, at most `seconds` of game time.
    bool UntilState(BattleCameraState s, float seconds) {
        return Until([&] { return camera_->state == s; }, seconds);
    }

    FightMain* root_ = nullptr;
    BattleCameraManager* manager_ = nullptr;
    BattleCamera* camera_ = nullptr;
};

TEST_F(BattleCameraTest, TheRigFollowsBothViewsTurnedByTheHerosInitialYaw) {
    struct Case {
        BattleCameraMode mode;
        float yaw;
        Vector3 position, look;  // the offsets of the view
    } cases[] = {
        {BattleCameraMode::Feature, 0, {0, 9, -18}, {0, 0, 11}},
        {BattleCameraMode::Feature, 90, {0, 9, -18}, {0, 0, 11}},
        {BattleCameraMode::Global, -135, {0, 13, -21}, {0, 0, 1.5f}},
        {BattleCameraMode::Global, 30, {0, 13, -21}, {0, 0, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        // changeMode toggles between the two views, so it is called just when the view differs.
        // With the cases grouped by view, that happens at most twice.
        if (manager_->getMode() != c.mode) {
            manager_->changeMode();
            // The exact offsets hold once the ease is over; during it the rig is still on its way.
            ASSERT_TRUE(UntilState(BattleCameraState::CameraFollow, 10));
        }
        Warrior* army = Place("blue", Vector3(4, 0, 4), c.yaw, true);
        world_.Step();
        Quaternion r = Quaternion::Euler(0, c.yaw, 0);
        Vector3 p = army->getTroops()->GetPos();
        // With yaw 90 and the hero at (4, 0, 4), the offset (0, 9, -18) turns into (-18, 9, 0), so
        // the rig belongs at (-14, 9, 4).
        Vector3 goal = p + r * c.position;
        EXPECT_LT(Vector3::Distance(Rig()->position(), goal), 1e-4f);
        // Yaw of the hero's placing; pitch down toward the look point.
        Vector3 look = p + r * c.look;
        float flat = Vector3::Distance(Vector3(goal.x, 0, goal.z), Vector3(look.x, 0, look.z));
        // The pitch comes from the height over the flat distance between rig and look point: 9
        // over 18 + 11 = 29 in the Feature view, about 17.2 degrees, and 13 over 22.5 in the
        // Global view, about 30.
        float pitch = std::atan2(goal.y - look.y, flat) * 180.0f / 3.14159265f;
        EXPECT_NEAR(Rig()->eulerAngles().y, Yaw(c.yaw), 1e-2f);
        EXPECT_NEAR(Rig()->eulerAngles().x, pitch, 1e-2f);
    }
}

TEST_F(BattleCameraTest, TheShadowLightFollowsTheFollowedHero) {
    // Nothing ties the light to the camera here; it must get its target from the camera's follow
    // within one frame.
    auto* light = engine::GameObject::Create("ShadowLight")->AddComponent<game::ShadowLight>();
    Warrior* first = Place("blue", Vector3(4, 0, 4), 0, true);
    world_.Step();
    EXPECT_EQ(light->followTarget.get(), first->getTroops()->GetTransform());
    Warrior* second = Place("blue", Vector3(8, 0, 4), 0, true);
    world_.Step();
    // A new main army has to replace a target that is already set, not just fill an empty one.
    EXPECT_EQ(light->followTarget.get(), second->getTroops()->GetTransform());
}

TEST_F(BattleCameraTest, AViewSwitchEasesOverWithFogTimeScaleAndTheSavedSetting) {
    struct Case {
        bool saved;  // the player saved graphics settings before
    } cases[] = {{true}, {false}};
    // Placed once for both cases. The view isn't reset between them either, so the second case
    // switches back and both directions get tested.
    Place("blue", Vector3(4, 0, 4), 0, true);
    world_.Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        engine::PlayerPrefs::DeleteKey("GraphicsInfo");
        game::CommonData::Instance().Reset();
        if (c.saved) game::GraphicsInfoApply::SaveAndApply(game::GraphicsInfo(3));
        // Fog on and half speed are set beforehand so that the switch has something to change: fog
        // must go off for the Global view and stay on for Feature, and the scale must return to 1.
        engine::RenderSettings::fog = true;
        engine::Time::set_timeScale(0.5f);
        BattleCameraMode before = manager_->getMode();
        manager_->changeMode();
        BattleCameraMode after = manager_->getMode();
        EXPECT_NE(after, before);
        EXPECT_EQ(engine::RenderSettings::fog, after == BattleCameraMode::Feature);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_EQ(camera_->state, BattleCameraState::ChangeView);
        // Eases: every frame closer to the goal, following again once within 0.01.
        float last = 1e9f;
        int frames = 0;
        while (camera_->state == BattleCameraState::ChangeView && frames < 300) {
            world_.Step();
            // Measured after the step against the goal the camera holds at that moment, so the
            // check is on progress toward it and not on a fixed path.
            float left = Vector3::Distance(Rig()->position(), camera_->updatePos);
            EXPECT_LE(left, last);
            last = left;
            ++frames;
        }
        // Rules out a jump: a rig set straight onto its goal would finish in a frame or two.
        EXPECT_GT(frames, 5);
        EXPECT_EQ(camera_->state, BattleCameraState::CameraFollow);
        EXPECT_LT(last, BattleCamera::kArrival);
        // The saved setting is read back by a new run; without one nothing was saved.
        game::CommonData::Instance().Reset();
        const game::GraphicsInfo* read = game::CommonData::Instance().get_m_nGraphicsInfo();
        if (c.saved) {
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(read->viewNear, after == BattleCameraMode::Global);
        } else {
            EXPECT_EQ(read, nullptr);
            // The count covers all that was captured so far. As the case with saved settings ran
            // first, exactly one message also shows that it logged none.
            EXPECT_EQ(log_.Count("no graphics settings saved yet"), 1u);
        }
    }
}

TEST_F(BattleCameraTest, ASlowKillCloseUpLastsUntilTheRigArrivesThenFollowsAtFullSpeed) {
    Place("blue", Vector3(4, 0, 4), 0, true);
    Warrior* enemy = Place("red", Vector3(16, 0, 16), 180, false);
    world_.Step();
    // Subscribed after the first follow frame, so that frame's camera move isn't counted.
    CameraEvents events;
    manager_->killCloseUp(enemy);
    EXPECT_EQ(engine::Time::timeScale(), BattleCameraManager::kKillCloseUpTimeScale);
    int frames = 0;
    // The frame limit keeps a rig that never arrives from hanging the test; the state check after
    // the loop then reports it.
    while (camera_->state == BattleCameraState::KillCloseUp && frames < 2000) {
        // Checked before every step, so the slow motion has to last right up to the frame in which
        // the rig arrives.
        EXPECT_EQ(engine::Time::timeScale(), BattleCameraManager::kKillCloseUpTimeScale);
        world_.Step();
        ++frames;
    }
    ASSERT_EQ(camera_->state, BattleCameraState::CameraFollow);
    EXPECT_GT(frames, 30);  // slow: scaled time eases the rig
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The after-images are announced once per close-up frame, the arriving one included, and
    // switched off a single time at the end. The rig's moves are announced at the same rate.
    EXPECT_EQ(events.shown, frames);
    EXPECT_EQ(events.hidden, 1);
    EXPECT_EQ(events.moves, frames);
    // It arrived 20 in front of the fallen hero, looking at it.
    Vector3 point = enemy->getTroops()->GetPos();
    // The rig stops within the arrival distance of its goal and not exactly on it, which the slack
    // of 0.02 allows for.
    EXPECT_NEAR(Vector3::Distance(Rig()->position(), point), BattleCamera::kCloseUpDistance, 0.02f);
    EXPECT_LT(Vector3::Angle(Rig()->forward(), point - Rig()->position()), 0.1f);
    // Then it follows every frame again.
    events.Reset();
    world_.Step(3);
    EXPECT_EQ(events.moves, 3);
    EXPECT_EQ(events.shown, 0);
}

TEST_F(BattleCameraTest, AShieldBreakCloseUpRunsAtItsScaleWithoutEvents) {
    Place("blue", Vector3(4, 0, 4), 0, true);
    Warrior* boss = Place("red", Vector3(16, 0, 16), 180, false);
    world_.Step();
    CameraEvents events;
    manager_->breakDefendCloseUp(boss);
    EXPECT_EQ(engine::Time::timeScale(), BattleCameraManager::kBreakDefendTimeScale);
    ASSERT_TRUE(UntilState(BattleCameraState::CameraFollow, 30));
    // Unlike a kill close-up, this one sends neither the show nor the hide event, so the sum of
    // both must stay 0.
    EXPECT_EQ(events.shown + events.hidden, 0);
    EXPECT_LE(events.moves, 1);  // only the follow frame after arriving, if any
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// The fight's result ends either close-up at once, so that its count-downs run at full speed.
TEST_F(BattleCameraTest, EndingACloseUpRestoresFullSpeedAndTheFollowAtOnce) {
    Place("blue", Vector3(4, 0, 4), 0, true);
    Warrior* enemy = Place("red", Vector3(16, 0, 16), 180, false);
    world_.Step();
    for (bool kill : {true, false}) {
        SCOPED_TRACE(kill ? "kill close-up" : "shield break close-up");
        // Made anew in each pass; its destructor unsubscribes, so the second close-up is counted
        // from zero.
        CameraEvents events;
        if (kill)
            manager_->killCloseUp(enemy);
        else
            manager_->breakDefendCloseUp(enemy);
        world_.Step(2);
        // Makes sure the close-up is still running after two frames; otherwise endCloseUp would
        // have nothing to end and the checks below would prove little.
        ASSERT_NE(camera_->state, BattleCameraState::CameraFollow);
        manager_->endCloseUp();
        EXPECT_EQ(camera_->state, BattleCameraState::CameraFollow);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        // The shield break close-up never showed after-images, so ending it must not send a hide
        // event either.
        EXPECT_EQ(events.hidden, kill ? 1 : 0);  // a kill close-up's after-images end with it
    }
    // Outside a close-up it changes nothing (a paused game stays paused).
    engine::Time::set_timeScale(0.0f);
    // No close-up is running by now, so the call must leave the scale at 0. Setting it to 1
    // regardless would let a paused game run on.
    manager_->endCloseUp();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine::Time::set_timeScale(1.0f);
}

TEST_F(BattleCameraTest, AViewSwitchDuringAKillCloseUpEndsTheSlowMotion) {
    Place("blue", Vector3(4, 0, 4), 0, true);
    Warrior* enemy = Place("red", Vector3(16, 0, 16), 180, false);
    world_.Step();
    CameraEvents events;
    manager_->killCloseUp(enemy);
    world_.Step(3);
    manager_->changeMode();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(camera_->state, BattleCameraState::ChangeView);
    EXPECT_EQ(events.hidden, 1);  // its after-images end with it
    ASSERT_TRUE(UntilState(BattleCameraState::CameraFollow, 10));
    // Three steps ran in the close-up and gave three show events. The count is read after the
    // view's ease has finished, so it also proves that the ease adds none.
    EXPECT_EQ(events.shown, 3);
}

TEST_F(BattleCameraTest, ZoomsNarrowAfterTheirDelayEaseAndComeBack) {
    const float rest = Fov();
    struct Case {
        bool stopInDelay;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stopInDelay);
        // Narrows by 10 degrees after a delay of 0.3 s. The 1.0 s runs from the call and includes
        // the delay, which leaves 0.7 s for the narrowing itself.
        manager_->zoomIn(10, 1.0f, 0.3f);
        EXPECT_FLOAT_EQ(camera_->updateFieldOfView, rest - 10);
        float start = engine::Time::time();
        float narrowest = rest, previous = rest;
        bool stopped = false;
        // updateFieldOfView holds the goal while a zoom is pending or running and drops to 0 when
        // it is over, so it serves as the end mark. The 5 s limit guards against a zoom that never
        // ends.
        while (camera_->updateFieldOfView > 0 && engine::Time::time() - start < 5) {
            world_.Step();
            float t = engine::Time::time() - start;
            // Stops once, about a third of the way through the delay, before any narrowing has
            // begun.
            if (c.stopInDelay && !stopped && t > 0.1f) {
                manager_->stopCameraShakeAndZoomIn();
                stopped = true;
            }
            // The three spans leave a small gap around 0.3 s and a whole frame after 1.0 s,
            // because a frame that falls on a boundary may belong to either side.
            if (t < 0.3f - 1e-4f) {
                EXPECT_EQ(Fov(), rest) << t;
            } else if (!c.stopInDelay && t > 0.3f + 1e-4f && t < 1.0f - 1e-4f) {
                EXPECT_LT(Fov(), previous) << t;
            } else if (!c.stopInDelay && t > 1.0f + world_.frameTime()) {
                EXPECT_GE(Fov(), previous) << t;
            }
            narrowest = std::min(narrowest, Fov());
            previous = Fov();
        }
        EXPECT_EQ(camera_->updateFieldOfView, 0.0f);
        EXPECT_EQ(Fov(), rest);
        if (c.stopInDelay) {
            // A zoom stopped within its delay must never narrow the view, not even for one frame.
            EXPECT_EQ(narrowest, rest);
        } else {
            // The ease slows down as it nears its goal, so in 0.7 s it covers more than 7 of the
            // 10 degrees but doesn't quite reach all of them.
            EXPECT_LT(narrowest, rest - 7);
            EXPECT_GT(narrowest, rest - 10);
        }
    }
}

TEST_F(BattleCameraTest, CloseUpsStopShakesAndLaterShakesMoveTheCameraAroundTheMovingRig) {
    Place("blue", Vector3(4, 0, 4), 0, true);
    Warrior* enemy = Place("red", Vector3(16, 0, 16), 180, false);
    world_.Step();
    manager_->cameraShake(Vector3(2, 2, 2), 1.0f, 0, engine::Space::Self);
    world_.Step(2);
    // A shake is a tween on the camera object, so the tween count tells whether one is running.
    EXPECT_EQ(kits::Tween::Count(CameraObject()), 1);
    manager_->killCloseUp(enemy);
    EXPECT_EQ(kits::Tween::Count(CameraObject()), 0);
    // Stopping a shake must also undo its current offset; left in place, it would shift the camera
    // against the rig for good.
    EXPECT_EQ(CameraObject()->transform()->localPosition(), Vector3::zero);  // back on the rig

    // The start of the close-up ended the earlier shake, but one begun during the close-up runs on
    // alongside it.
    manager_->cameraShake(Vector3(0.5f, 0.5f, 0.5f), 0.5f, 0, engine::Space::Self);
    Vector3 rigStart = Rig()->position();
    bool shaken = false;
    for (int i = 0; i < 10; ++i) {
        world_.Step();
        Vector3 offset = CameraObject()->transform()->localPosition();
        shaken = shaken || offset.sqrMagnitude() > 0;
        // The amplitude bounds each axis on its own: with 0.5 given, no local offset may pass 0.5
        // to either side.
        EXPECT_LE(std::fabs(offset.x), 0.5f + 1e-4f);
        EXPECT_LE(std::fabs(offset.y), 0.5f + 1e-4f);
    }
    EXPECT_TRUE(shaken);
    // The rig kept travelling on its close-up while the camera shook, so the shake is an offset on
    // the rig and doesn't pin it.
    EXPECT_GT(Vector3::Distance(Rig()->position(), rigStart), 0.1f);
    manager_->stopCameraShakeAndZoomIn();
    EXPECT_EQ(CameraObject()->transform()->localPosition(), Vector3::zero);
}

TEST_F(BattleCameraTest, VibrationRowsShakeOrZoomAndBadRowsDoNothing) {
    // With yaw 90 the hero's own axes differ from the world's, which is what lets the last part
    // tell the two apart.
    Warrior* army = Place("blue", Vector3(4, 0, 4), 90, true);  // the hero faces +x
    world_.Step();
    game::Troops* hero = army->getTroops();
    const float rest = Fov();
    struct Case {
        const char* no;
        int tweens;       // shakes started
        float zoomGoal;   // 0: no zoom
    } cases[] = {
        {"35000001", 1, 0},          // type 1, space 2: along the hero's axes
        {"35000003", 1, 0},          // type 1, own axes
        {"35000002", 0, rest - 0.1f},  // type 2: zoom in by z
        {"35000004", 0, rest - 8},   // type 2 whatever its space
        {"35000006", 0, 0},          // another type
        {"99999999", 0, 0},          // missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        manager_->stopCameraShakeAndZoomIn();
        // The goal is cleared by hand, because no frame runs between the rows. A goal left by one
        // row would otherwise be read as a zoom of the next.
        camera_->updateFieldOfView = 0;
        manager_->cameraVibrate(hero, c.no, 0.25f);
        EXPECT_EQ(kits::Tween::Count(CameraObject()), c.tweens);
        EXPECT_FLOAT_EQ(camera_->updateFieldOfView, c.zoomGoal);
        if (c.zoomGoal > 0) {
            // For a row that zooms, the last argument of cameraVibrate arrives as the zoom's
            // delay.
            EXPECT_FLOAT_EQ(camera_->delayTime, 0.25f);
        }
    }
    // Space 2 with only z: the shake runs along the hero's facing (+x), never across it.
    manager_->stopCameraShakeAndZoomIn();
    manager_->cameraVibrate(hero, "35000005", 0);
    ASSERT_EQ(kits::Tween::Count(CameraObject()), 1);
    Vector3 rig = Rig()->position();
    bool shaken = false;
    for (int i = 0; i < 8; ++i) {
        world_.Step();
        // Taken in world space relative to the rig, so the direction of the shake can be compared
        // with the hero's facing. The row's z amplitude has to show up as movement in world x.
        Vector3 moved = CameraObject()->transform()->position() - Rig()->position();
        shaken = shaken || std::fabs(moved.x) > 1e-3f;
        EXPECT_NEAR(moved.z, 0.0f, 1e-4f);
        EXPECT_NEAR(moved.y, 0.0f, 1e-4f);
    }
    EXPECT_TRUE(shaken);
    // The hero stands still, so the rig must not have moved at all: the shake touched the camera
    // object alone.
    EXPECT_EQ(Rig()->position(), rig);
}

TEST_F(BattleCameraTest, OfTwoDeathSoundsTheFirstAlwaysPlaysAndASingleOneToo) {
    // Set explicitly because SetUp resets CommonData, so the test doesn't depend on the volume
    // found there.
    game::CommonData::Instance().set_m_fSoundVolume(1.0f);
    engine::GameObject* holder = engine::GameObject::Create("AudioManager");
    holder->AddComponent<game::AudioManager>();
    // One frame lets the new AudioManager start before the first sound is asked for.
    world_.Step();
    Warrior* enemy = Place("red", Vector3(16, 0, 16), 180, false);
    for (const char* list : {"400901,400902", "400901"}) {
        enemy->getWarriorData().killNpcSound = list;
        std::set<std::string> played;
        // Forty fixed seeds keep the run repeatable and would very likely expose a random pick:
        // with even odds, missing the second sound every time has a chance of one in 2 to the
        // 40th.
        for (int seed = 1; seed <= 40; ++seed) {
            engine::Random::InitState(seed);
            manager_->playNpcDeathSound(enemy);
            // A sound that plays appears as a child of the manager, named after its number, so the
            // children show what was played.
            for (const char* name : {"SlowDeathAudio:400901", "SlowDeathAudio:400902"})
                if (engine::Transform* t = holder->transform()->Find(name)) {
                    played.insert(name);
                    // Removed at once so that each seed starts without children; the child count
                    // of 0 expected further down relies on this too.
                    engine::DestroyImmediate(t->gameObject());
                }
        }
        // The set must equal the one name, which demands both that the first sound was played and
        // that the second never was.
        EXPECT_EQ(played, std::set<std::string>{"SlowDeathAudio:400901"}) << list;
    }
    // "-1" and nothing play nothing.
    for (const char* none : {"-1", ""}) {
        enemy->getWarriorData().killNpcSound = none;
        manager_->playNpcDeathSound(enemy);
        EXPECT_EQ(holder->transform()->childCount(), 0);
    }
}

TEST_F(BattleCameraTest, TheJoystickTurnsWithTheCameraAfterAViewChange) {
    struct Case {
        float yaw;
    } cases[] = {{0}, {90}, {-45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        Place("blue", Vector3(4, 0, 4), c.yaw, true);
        // Each case toggles the view, so the three yaws are checked in alternating views.
        manager_->changeMode();
        ASSERT_TRUE(UntilState(BattleCameraState::CameraFollow, 10));
        // The movement space turns a push straight up on the stick into a world direction. It must
        // match the hero's initial facing: (1, 0, 0) for yaw 90 and about (-0.71, 0, 0.71) for
        // -45.
        Vector3 push = manager_->getScreenMovementSpace() * Vector3(0, 0, 1);
        Vector3 ahead = Quaternion::Euler(0, c.yaw, 0) * Vector3::forward;
        EXPECT_LT(Vector3::Distance(push, ahead), 1e-3f);
    }
}

}  // namespace

}  // namespace battle_camera_test
