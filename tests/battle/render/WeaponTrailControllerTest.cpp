// The weapon trail of a strike: registered with the model's animation controller, started after
// its delay and cleared after the next, the strike state played (or "enter" logged), strikes that
// overlap ending each other's trails.
#include <gtest/gtest.h>

#include "battle/render/BladeController.h"
#include "platform/engine/Animation.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/kits/WeaponTrail.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace rendertest::weapon_trail_controller_test {
namespace {

class WeaponTrailControllerTest : public ::testing::Test {
protected:
    static engine::testing::World::Options Options() {
        engine::testing::World::Options o;
        o.frameTime = 0.1f;
        return o;
    }
    WeaponTrailControllerTest() : world(Options()) {}

    // A hero model with a strike clip, its animation controller, and a weapon with a trail.
    game::BladeController* Model(const std::string& clip, float startDelay, float stopDelay) {
        engine::GameObject* model = engine::GameObject::Create("Hero");
        auto* animation = model->AddComponent<engine::Animation>();
        auto strike = std::make_shared<engine::AnimationClip>();
        strike->name = "attack01";
        strike->length = 1.0f;
        animation->AddClip(strike, "attack01");
        controller = model->AddComponent<kits::AnimationController>();
        engine::GameObject* weapon = engine::GameObject::Create("Weapon");
        weapon->transform()->SetParent(model->transform(), false);
        trail = weapon->AddComponent<kits::WeaponTrail>();
        auto* blade = weapon->AddComponent<game::BladeController>();
        blade->parameter.weaponTrail = trail;
        blade->parameter.animClipName = clip;
        blade->parameter.startDelayTime = startDelay;
        blade->parameter.stopDelayTime = stopDelay;
        blade->parameter.timeToTweenTo = 0.5f;
        view = weapon->AddComponent<game::BladeControllerView>();
        world.Step();  // Start
        return blade;
    }

    engine::testing::World world;
    kits::AnimationController* controller = nullptr;
    kits::WeaponTrail* trail = nullptr;
    game::BladeControllerView* view = nullptr;
};

TEST_F(WeaponTrailControllerTest, StartRegistersTheTrailAndStrikesRunTheCycle) {
    testsupport::LogCapture log;
    game::BladeController* blade = Model("attack01", 0.0f, 0.0f);
    EXPECT_EQ(controller->trailCount(), 1u);
    EXPECT_FLOAT_EQ(trail->trailTime(), 2.1f);
    EXPECT_FLOAT_EQ(trail->tweenSpeed(), 1.0f);
    EXPECT_FALSE(trail->emitting());
    EXPECT_EQ(view->BladController(), blade);

    // Delays 0: the trail starts on the frame after the strike, is cleared on the one after.
    view->PlayBladeAgent();
    EXPECT_EQ(controller->playing(), "attack01");
    EXPECT_FALSE(trail->emitting());
    world.Step();
    EXPECT_TRUE(trail->emitting());
    EXPECT_FLOAT_EQ(trail->timeToTweenTo(), 0.5f);
    world.Step();
    EXPECT_FALSE(trail->emitting());
    EXPECT_EQ(log.Count("enter"), 0u);

    // The model's data strikes by name.
    EXPECT_TRUE(blade->gameObject()->SendMessage("PlayBladeAgent"));
    world.Step();
    EXPECT_TRUE(trail->emitting());
}

TEST_F(WeaponTrailControllerTest, AnUnknownClipLogsEnterAndTheCycleStillRuns) {
    testsupport::LogCapture log;
    Model("no_such_clip", 0.2f, 0.3f);
    view->PlayBladeAgent();
    EXPECT_EQ(log.Count("enter"), 1u);
    EXPECT_EQ(controller->playing(), "");
    world.Advance(0.25f);
    EXPECT_TRUE(trail->emitting());
    world.Advance(0.4f);
    EXPECT_FALSE(trail->emitting());
}

TEST_F(WeaponTrailControllerTest, AnEarlierStrikesClearEndsALaterStrikesTrailEarly) {
    game::BladeController* blade = Model("attack01", 0.5f, 1.0f);
    blade->PlayBlade();  // starts at 0.5, clears at 1.5
    world.Advance(0.4f);
    blade->PlayBlade();  // clears now, starts at 0.9, would clear at 1.9
    EXPECT_FALSE(trail->emitting());
    world.Advance(0.2f);  // 0.6: the first strike's trail is on
    EXPECT_TRUE(trail->emitting());
    world.Advance(0.4f);  // 1.0: the second strike restarted it
    EXPECT_TRUE(trail->emitting());
    world.Advance(0.6f);  // 1.6: the first strike's clear ended it
    EXPECT_FALSE(trail->emitting());
}

}  // namespace
}  // namespace rendertest::weapon_trail_controller_test
