// The road through a battle's camera and movement in "TestBattle": a finger on the joystick
// walks the main army round the wall while the camera follows and the soldiers keep their
// walking slots; released, they settle on their standing slots; the view switch eases to the far
// view and saves it; the fall of the kill-target army is staged in slow motion and the camera
// then follows again at full speed.
#include <gtest/gtest.h>

#include <string>

#include "BattleSceneFixture.h"
#include "battle/flow/BattleCamera.h"
#include "battle/flow/BattleCameraManager.h"
#include "battle/render/GraphicsInfoApply.h"
#include "battle/units/Soldier.h"
#include "battle/units/Troops.h"
#include "model/CommonData.h"
#include "model/GraphicsInfo.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Prefab.h"
#include "ui/QLXJoystick.h"

namespace battle_camera_road_test {

namespace {

using battletest::BattleScene;
using battletest::FightMain;
using battletest::Warrior;
using battletest::WarriorData;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using game::BattleCameraMode;
using game::BattleCameraState;
using game::MessageDispatcher;

// The battle HUD's joystick.
constexpr const char* kStick = "UI Root/Camera/FightPanel/AnchorBottomLeft/Joystick/stick";

float Flat(Vector3 a, Vector3 b) {
    return Vector3::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z));
}

class BattleCameraRoad : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        game::CommonData::Instance().Reset();
        engine::PlayerPrefs::DeleteKey("GraphicsInfo");
        game::GraphicsInfoApply::SaveAndApply(game::GraphicsInfo(3));  // the player's settings: near view
    }
    void TearDown() override {
        Leave();
        engine::Time::set_timeScale(1.0f);
        engine::PlayerPrefs::DeleteKey("GraphicsInfo");
        game::CommonData::Instance().Reset();
        BattleScene::TearDown();
    }
};

TEST_F(BattleCameraRoad, TheJoystickWalksTheArmyRoundTheWallUnderTheCameraThenViewsAndCloseUps) {
    FightMain* root = Enter(game::BattleState::PVE, 3);
    ASSERT_NE(root, nullptr);
    game::BattleCameraManager* cameras = root->getBattleCameraManager();
    game::BattleCamera* camera = cameras->getBattleCamera();
    WarriorData d = WarriorData::Parse("blue 1 2 4 20001 -");
    d.isMain = true;
    d.speed = 5;
    d.soldierStep = 1;
    Warrior* army = root->getBattleWarriors().loadWarriors(d, Vector3(7, 0, 9.5f), Quaternion::identity, false);
    WarriorData k = WarriorData::Parse("red 2 2 0 20001 -");
    k.isKillNpc = true;
    k.killNpcSound = "400901,400902";
    Warrior* target = root->getBattleWarriors().loadWarriors(k, Vector3(16, 0, 16), Quaternion::Euler(0, 180, 0), false);
    camera->setFollowWarrior(army);
    ASSERT_TRUE(Until([] { return State() == game::StateID::BT_SID_FIGHTING; }, 5));
    world_.Step(20);  // the soldiers have landed
    game::Troops* hero = army->getTroops();
    ASSERT_NE(hero, nullptr);
    const float soldierSpeed = 7.0f;  // what a soldier of speed 0 runs at

    // A finger pushes the stick to the right: east, into the wall (the camera looks north).
    Vector2 centre;
    ASSERT_TRUE(world_.CenterOf(std::string(kStick) + "/Base", centre));
    world_.PointerDown(centre);
    world_.PointerMove(centre + Vector2(40, 0));
    bool onPath = false, round = false, followed = true;
    for (int frame = 0; frame < 150 && hero->GetPos().x < 13; ++frame) {
        // The camera's frame may run before or after the army's: it stands behind the hero as
        // the frame began or as it ended.
        Vector3 before = hero->GetPos();
        world_.Step();
        onPath = onPath || hero->GetPathList().size() >= 3;
        round = round || hero->GetPos().z < 6 || hero->GetPos().z > 13;
        Vector3 rig = camera->getParent()->position();
        Vector3 offset = hero->GetInitQuaternion() * camera->positionOffset;
        followed = followed && (Vector3::Distance(rig, hero->GetPos() + offset) < 1e-3f ||
                                Vector3::Distance(rig, before + offset) < 1e-3f);
    }
    EXPECT_TRUE(onPath);
    EXPECT_TRUE(round);
    EXPECT_TRUE(followed);
    EXPECT_GE(hero->GetPos().x, 13.0f);  // past the wall
    EXPECT_TRUE(hero->isJoystickMove);
    // The soldiers run after their walking slots.
    for (const auto& unit : army->getSoldierList()) {
        auto* soldier = static_cast<game::Soldier*>(unit.get());
        if (soldier == army->getHero()) continue;
        EXPECT_LT(Flat(soldier->GetPos(), army->getMoveFormation().GetPosG(soldier->getIndex())), soldierSpeed * 0.5f)
            << soldier->getIndex();
    }

    // Released: the hero stops where it stands and the soldiers settle on their standing slots.
    world_.PointerUp(centre + Vector2(40, 0));
    world_.Step(2);
    EXPECT_FALSE(hero->isJoystickMove);
    const Vector3 stop = hero->GetPos();
    world_.Advance(3.0f);
    EXPECT_LT(Flat(hero->GetPos(), stop), 1e-3f);
    for (const auto& unit : army->getSoldierList()) {
        auto* soldier = static_cast<game::Soldier*>(unit.get());
        EXPECT_LT(Flat(soldier->GetPos(), army->getFormation().GetPosG(soldier->getIndex())), 0.15f)
            << soldier->getIndex();
    }

    // The camera button: the far view, eased into, and saved.
    root->changeCamera();
    EXPECT_EQ(cameras->getMode(), BattleCameraMode::Global);
    EXPECT_EQ(camera->state, BattleCameraState::ChangeView);
    ASSERT_TRUE(Until([&] { return camera->state == BattleCameraState::CameraFollow; }, 5));
    game::CommonData::Instance().Reset();
    ASSERT_NE(game::CommonData::Instance().get_m_nGraphicsInfo(), nullptr);
    EXPECT_TRUE(game::CommonData::Instance().get_m_nGraphicsInfo()->viewNear);

    // The kill-target army falls: its close-up in slow motion with after-images until the rig
    // arrives, then the follow at full speed.
    int shown = 0, hidden = 0;
    auto& hub = MessageDispatcher::Instance();
    hub.m_kGhostShadow += MessageDispatcher::GhostShadowHandler(this, [&](bool show) { (show ? shown : hidden)++; });
    ASSERT_TRUE(target->getWarriorData().isKillNpc);
    target->getTroops()->SetDeath();  // the hero falls: its death state starts the close-up
    ASSERT_TRUE(Until([&] { return camera->state == BattleCameraState::KillCloseUp; }, 1));
    int slow = 0;
    while (camera->state == BattleCameraState::KillCloseUp && slow < 3000) {
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.2f);
        world_.Step();
        ++slow;
    }
    hub.m_kGhostShadow -= MessageDispatcher::GhostShadowHandler(this, [](bool) {});
    EXPECT_EQ(camera->state, BattleCameraState::CameraFollow);
    EXPECT_EQ(shown, slow);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    world_.Step();
    Vector3 goal = hero->GetPos() + hero->GetInitQuaternion() * camera->positionOffset;
    EXPECT_LT(Vector3::Distance(camera->getParent()->position(), goal), 1e-3f);
}

}  // namespace

}  // namespace battle_camera_road_test
