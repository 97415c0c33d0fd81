// The army registry's rules that the battle loop relies on: registration and selection, the
// update by index while armies are added, and the sticky outcome of a fight.
#include "BattleSceneFixture.h"

namespace battle_warriors_test {

namespace {

using namespace battletest;
using game::BattleWarriors;
using game::EBattleResult;

// Each test builds its own local BattleWarriors and fills it through Add, while the fixture
// supplies the entered battle that the armies are created in. FightData and MessageDispatcher are
// singletons shared with that battle, so a test sets the fight time it needs and unhooks the
// handlers it adds.
class Registry : public BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // without an entered battle.
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
    }
    // The cases fill this by position, in the order line, main, boss, scryed, dead, underControl.
    // All the flags are bool, so reordering them would still compile and silently change what the
    // cases mean.
    struct ArmySpec {
        const char* line;
        bool main = false;
        bool boss = false;
        bool scryed = false;
        bool dead = false;
        bool underControl = false;
    };
    Warrior* Add(BattleWarriors& registry, const ArmySpec& a) {
        WarriorData d = WarriorData::Parse(a.line);
        d.isMain = a.main;
        d.isBoss = a.boss;
        d.isUnderControl = a.underControl;
        d.spawnPosition = engine::Vector3(4, 0, 4);
        Warrior* w = registry.loadWarriors(d, d.spawnPosition, engine::Quaternion(), a.scryed);
        // Death comes after registration: the army joins the registry alive and then falls, so the
        // outcome has to come from its present state, not from its state on joining.
        if (a.dead) w->getTroops()->SetDeath();
        return w;
    }
};

TEST_F(Registry, ArmiesJoinTheirSideAndTheLastMainArmyIsSelected) {
    BattleWarriors registry;
    std::vector<size_t> seenInList;
    int token = 0;
    // The address of token identifies this handler for the removal below. The lambda holds
    // references to locals, so it must be unhooked before they go out of scope.
    game::MessageDispatcher::CreateWarriorUI onCreate(&token, [&](Warrior*) { seenInList.push_back(registry.GetWarriorList().size()); });
    game::MessageDispatcher::Instance().m_kCreateWarriorUI += onCreate;
    Warrior* none = Add(registry, {"none 1 2 1 20001 -"});
    Warrior* first = Add(registry, {"blue 2 2 1 20001 -", true});
    Warrior* second = Add(registry, {"blue 3 2 1 20001 -", true});
    game::MessageDispatcher::Instance().m_kCreateWarriorUI -= onCreate;
    // An army whose line names the side "none" is listed with the red ones.
    EXPECT_EQ(registry.getRedWarriorList(), std::vector<Warrior*>{none});
    EXPECT_EQ(registry.getBlueWarriorList(), (std::vector<Warrior*>{first, second}));
    EXPECT_EQ(registry.GetWarriorList(), (std::vector<Warrior*>{none, first, second}));
    EXPECT_EQ(registry.get_SelectedWarrior(), second);
    // The id is the second field of the line, looked up as text; an unknown id gives null.
    EXPECT_EQ(registry.GetWarriorById("2"), first);
    EXPECT_EQ(registry.GetWarriorById("9"), nullptr);
    EXPECT_EQ(seenInList, (std::vector<size_t>{0, 1, 2}));  // the HUD hears of an army before the list has it
}

TEST_F(Registry, TheOutcomeFollowsTheRulesAndStaysOnceDecided) {
    // The cases also fix which rule goes first. In "the main army lost" the only red army is dead
    // too and blue army 4 still lives, yet red wins: losing the main army outweighs wiping out the
    // other side. A dead clone, boss or main, decides nothing.
    struct Case {
        const char* name;
        float time;
        std::vector<ArmySpec> armies;
        EBattleResult result;
    } cases[] = {
        {"both lists empty with time left", 30, {}, EBattleResult::BR_RedSideWin},
        {"both sides living", 30, {{"blue 1 2 1 20001 -", true}, {"red 2 2 1 20001 -"}}, EBattleResult::BR_None},
        {"a dead boss", 30,
         {{"blue 1 2 1 20001 -", true}, {"red 2 2 1 20001 -", false, true, false, true}, {"red 3 2 1 20001 -"}},
         EBattleResult::BR_BlueSideWin},
        {"a dead clone boss", 30,
         {{"blue 1 2 1 20001 -", true}, {"red 2 2 1 20001 -", false, true, true, true}, {"red 3 2 1 20001 -"}},
         EBattleResult::BR_None},
        {"time exactly 0", 0, {{"blue 1 2 1 20001 -", true}, {"red 2 2 1 20001 -"}}, EBattleResult::BR_RedSideWin},
        {"the main army lost", 30,
         {{"blue 1 2 1 20001 -", true, false, false, true}, {"blue 4 2 1 20001 -"}, {"red 2 2 1 20001 -", false, false, false, true}},
         EBattleResult::BR_RedSideWin},
        {"a dead main clone", 30,
         {{"blue 1 2 1 20001 -", true, false, true, true}, {"blue 4 2 1 20001 -"}, {"red 2 2 1 20001 -"}},
         EBattleResult::BR_None},
        {"every red army dead", 30, {{"blue 1 2 1 20001 -", true}, {"red 2 2 1 20001 -", false, false, false, true}},
         EBattleResult::BR_BlueSideWin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightData::Instance().set_Time(c.time);
        // A fresh registry for each case, because a decided outcome would carry over into the next
        // one.
        BattleWarriors registry;
        std::vector<Warrior*> armies;
        for (const ArmySpec& a : c.armies) armies.push_back(Add(registry, a));
        EXPECT_EQ(registry.getBattleResult(), c.result);
        if (c.result == EBattleResult::BR_None) continue;
        for (Warrior* w : armies) w->getTroops()->SetRevive();  // kept after a revival
        // With everyone revived and time left again, "a dead boss" or "time exactly 0" would now
        // evaluate to BR_None, so only a remembered outcome passes the two checks below.
        FightData::Instance().set_Time(30);
        EXPECT_EQ(registry.getBattleResult(), c.result);
        EXPECT_EQ(registry.get_PVPBattleResult(), c.result);
    }
}

TEST_F(Registry, TheArenaOutcomeTurnsOnBothLeaders) {
    struct Case {
        const char* name;
        bool blueLeaderDead, redLeaderDead;
        EBattleResult result;
    } cases[] = {
        {"both living", false, false, EBattleResult::BR_None},
        {"the opposing leader fell", false, true, EBattleResult::BR_BlueSideWin},
        {"the own leader fell", true, false, EBattleResult::BR_RedSideWin},
        {"both fell", true, true, EBattleResult::BR_RedSideWin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FightData::Instance().set_Time(30);
        BattleWarriors registry;
        Add(registry, {"blue 1 2 1 20001 -", true, false, false, c.blueLeaderDead});
        // The last flag, underControl, marks the red leader, while blue's is marked by main. Red
        // army 3 is dead in every case, so "both living" also shows that losing an ordinary army
        // does not end the arena fight.
        Add(registry, {"red 2 2 1 20001 -", false, false, false, c.redLeaderDead, true});
        Add(registry, {"red 3 2 1 20001 -", false, false, false, true});  // not the leader
        EXPECT_EQ(registry.getAsyncPVPBattleResult(), c.result);
    }
}

TEST_F(Registry, ACutSceneHidesAndShowsTheLivingUnitsAndLeavesAFallenSoldiersModelInThePool) {
    BattleWarriors registry;
    Warrior* army = Add(registry, {"blue 1 2 1 20001 -", true});
    Warrior* fallen = Add(registry, {"red 2 2 1 20001 -", false, false, false, true});
    const auto& units = army->getSoldierList();
    ASSERT_GE(units.size(), 2u);
    game::Unit* soldier = units.back().get();
    ASSERT_NE(soldier, static_cast<game::Unit*>(army->getHero()));
    // The pointer is taken while the soldier still owns the model, since the last checks must
    // follow the model itself after it has gone back to the pool.
    engine::GameObject* pooled = soldier->GetGameObject();
    ASSERT_NE(pooled, nullptr);
    soldier->SetDeath();
    soldier->Hide(false);  // the end of its death: the model goes back to its pool
    ASSERT_FALSE(pooled->activeSelf());
    engine::GameObject* fallenHero = fallen->getTroops()->GetGameObject();
    const bool fallenHeroActive = fallenHero && fallenHero->activeSelf();

    registry.hideAllWarrior();
    EXPECT_FALSE(army->getTroops()->GetGameObject()->activeSelf());
    // Fallen units are skipped, as the soldier killed above has already given up its model.
    for (const auto& unit : units)
        if (!unit->GetDeath()) {
            EXPECT_FALSE(unit->GetGameObject()->activeSelf());
        }

    registry.showAllWarrior();
    EXPECT_TRUE(army->getTroops()->GetGameObject()->activeSelf());
    for (const auto& unit : units)
        if (!unit->GetDeath()) {
            EXPECT_TRUE(unit->GetGameObject()->activeSelf());
        }
    EXPECT_FALSE(pooled->activeSelf());  // a pooled model never shows up again through its old owner
    if (fallenHero) {
        EXPECT_EQ(fallenHero->activeSelf(), fallenHeroActive);  // a fallen army is left as it is
    }
}

TEST_F(Registry, AnArmyRegisteredDuringTheUpdateIsFirstUpdatedInTheNextFrame) {
    BattleWarriors registry;
    Warrior* first = Add(registry, {"blue 1 2 1 20001 -"});
    Warrior* added = nullptr;
    // This runs inside the registry's own update pass, so the registration grows the army list
    // while it is being walked.
    first->deathTriggerSkill = [&](Warrior*) {
        added = Add(registry, {"blue 2 2 1 20001 -"});
        return true;
    };
    // Shorter than the 0.4 second advance below, so it expires in the first UpdateFSM call.
    first->liveTime = 0.01f;
    world_.Step();
    world_.Advance(0.4f);
    registry.UpdateFSM(engine::Time::deltaTime());  // the live time runs out: an army is added
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->time, 0);  // not updated in the pass that added it
    world_.Advance(0.4f);
    registry.UpdateFSM(engine::Time::deltaTime());
    EXPECT_GT(added->time, 0);
}

}  // namespace

}  // namespace battle_warriors_test
