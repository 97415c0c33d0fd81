// Joystick movement of the selected army in "TestBattle" (a wall at x 10..11, z 6..13): the
// step per frame, the detour by path finding at the wall, the states and flags that change what
// a move does, the release, and the tutorial's one-shot report.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BattleSceneFixture.h"
#include "battle/flow/BattleCamera.h"
#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/MoveControler.h"
#include "battle/units/FSMState.h"
#include "battle/units/Troops.h"

namespace joystick_move_test {

namespace {

using battletest::BattleScene;
using battletest::FightMain;
using battletest::Warrior;
using battletest::WarriorData;
using engine::Quaternion;
using engine::Vector3;
using game::StateID;

class JoystickMoveTest : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        root_ = Enter(game::BattleState::PVE, 3);
        ASSERT_NE(root_, nullptr);
        world_.Step();
        // The armies stand still: only the handlers set their targets.
        root_->set_m_bFightingIsPausing(true);
    }
    void TearDown() override {
        engine::Time::set_timeScale(1.0f);
        BattleScene::TearDown();
    }
    Warrior* Main(Vector3 at, bool ranged = false) {
        WarriorData d = WarriorData::Parse("blue 1 2 0 20001 -");
        d.isMain = true;
        d.speed = 5;
        d.isLongrang = ranged;
        Warrior* army = root_->getBattleWarriors().loadWarriors(d, at, Quaternion::identity, false);
        root_->getBattleCameraManager()->getBattleCamera()->setFollowWarrior(army);
        world_.Step();  // the camera follows with the hero's yaw 0
        return army;
    }
    // A frame of 0.02 s of game time (the world's 1/30 s at time scale 0.6).
    void ShortFrame() {
        engine::Time::set_timeScale(0.6f);
        world_.Step();
        ASSERT_NEAR(engine::Time::deltaTime(), 0.02f, 1e-6f);
    }
    // Puts a hero that never ran into a state of that id which it keeps.
    static void Force(game::Troops* hero, StateID id) {
        auto holding = std::make_unique<game::FSMState>(id, hero);
        game::FSMState* state = holding.get();
        hero->m_kMachine.AddState(std::move(holding));
        hero->m_kMachine.SetDefaultState(state);
        hero->m_kMachine.UpdateMachine(0);
        ASSERT_EQ(hero->GetCurrentStateID(), id);
    }

    FightMain* root_ = nullptr;
};

TEST_F(JoystickMoveTest, TheStickStepsTwiceTheSpeedPerFrameOrDetoursAroundAWall) {
    struct Case {
        const char* name;
        Vector3 at;
        bool wall;
    } cases[] = {{"open field", {4, 0, 4}, false}, {"at the wall", {9.9f, 0, 9.5f}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root_->getBattleWarriors().cleanSelectedWarrior();
        Warrior* army = Main(c.at);
        game::Troops* hero = army->getTroops();
        Vector3 pos = hero->GetPos();
        ShortFrame();
        root_->OnMoveStart();
        EXPECT_TRUE(hero->isJoystickMove);
        root_->OnMoving(1, 0);
        if (!c.wall) {
            EXPECT_LT(Vector3::Distance(hero->GetTargetPos(), pos + Vector3(0.2f, 0, 0)), 1e-4f);
            EXPECT_TRUE(hero->GetPathList().empty());
        } else {
            // 20 ahead, brought onto the field, reached by a path round the wall's end.
            EXPECT_GT(hero->GetTargetPos().x, 12.0f);
            ASSERT_GE(hero->GetPathList().size(), 3u);
            bool round = false;
            for (const Vector3& corner : hero->GetPathList()) round = round || corner.z < 6 || corner.z > 13;
            EXPECT_TRUE(round);
        }
    }
}

TEST_F(JoystickMoveTest, HitsDashesAndPendingSkillsChangeWhatAMoveDoes) {
    struct Case {
        StateID state;
        bool moves;
    } cases[] = {{StateID::UNIT_SID_UNDER_ATTACK, false}, {StateID::UNIT_SID_QUICK_MOVE, false}, {StateID::UNIT_SID_IDLE, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        root_->getBattleWarriors().cleanSelectedWarrior();
        Warrior* army = Main({4, 0, 4}, true);
        game::Troops* hero = army->getTroops();
        const Vector3 still = hero->GetTargetPos();
        army->isAttack = true;
        Force(hero, c.state);
        ShortFrame();
        root_->OnMoving(0, 1);
        EXPECT_EQ(hero->GetTargetPos() != still, c.moves);
        EXPECT_EQ(army->isAttack, !c.moves);  // a ranged army stops its attack only when it moves
        if (c.moves) {
            // A pending skill that cannot go now (the hero is silenced) is dropped.
            army->currentSkill = std::make_shared<game::WarriorSkill>();
            hero->isSilent = true;
            root_->OnMoving(0, 1);
            EXPECT_EQ(army->currentSkill, nullptr);
        }
    }
}

TEST_F(JoystickMoveTest, ReleaseStopsInPlaceAndNothingHappensWithoutASelectedArmy) {
    Warrior* army = Main({4, 0, 4});
    game::Troops* hero = army->getTroops();
    root_->OnMoveStart();
    ShortFrame();
    root_->OnMoving(1, 1);
    ASSERT_NE(hero->GetTargetPos(), hero->GetPos());
    root_->OnMoveEnd();
    EXPECT_EQ(hero->GetTargetPos(), hero->GetPos());
    EXPECT_FALSE(hero->isJoystickMove);

    root_->getBattleWarriors().cleanSelectedWarrior();
    const Vector3 target = hero->GetTargetPos();
    root_->OnMoveStart();
    root_->OnMoving(1, 0);
    root_->OnMoveEnd();
    EXPECT_EQ(hero->GetTargetPos(), target);
    EXPECT_FALSE(hero->isJoystickMove);
}

TEST_F(JoystickMoveTest, TheTutorialHearsOfTheFirstMoveOnceAndOnlyWithAMoveHandler) {
    engine::GameObject* holder = engine::GameObject::Create("Adapter");
    game::MoveControler* adapter = holder->AddComponent<game::MoveControler>();
    std::string reports;
    adapter->SetOnMoveTrigger(44, game::MoveControler::StateEnd(this, [&](int32_t id) { reports += std::to_string(id) + ";"; }));
    adapter->On_JoystickMove(1, 0);  // nobody listens to moves: nothing, still armed
    EXPECT_EQ(reports, "");
    int moves = 0;
    adapter->OnMoving += game::MoveControler::Moving(this, [&](float, float) { ++moves; });
    adapter->On_JoystickMove(1, 0);
    adapter->On_JoystickMove(0, 1);
    EXPECT_EQ(reports, "44;");
    EXPECT_EQ(moves, 2);
    EXPECT_FALSE(adapter->m_bIsCheckMove);
}

}  // namespace

}  // namespace joystick_move_test
