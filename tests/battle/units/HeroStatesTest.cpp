// The hero's states on the test clock: the hit checks, the opening, dizziness, the dash,
// knock-down, death by kind and revival.
#include "battle/units/HeroFightFixture.h"

namespace hero_states_test {

namespace {

using namespace herotest;

using HeroStates = HeroFight;

TEST_F(HeroStates, TheHitChecksDecideInTheirOrder) {
    Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(4, 0, 4)));
    Troops* hero = blue->getTroops();
    struct Case {
        bool kick, fly, down, pre, dead;
        StateID expect;
    } cases[] = {
        {false, false, false, false, false, StateID::UNIT_SID_IDLE},
        {false, false, true, false, false, StateID::UNIT_SID_ATTACK_DOWN},
        {false, true, true, false, false, StateID::UNIT_SID_ATTACK_FLY},
        {true, true, true, false, false, StateID::UNIT_SID_UNDER_ATTACK},
        {true, true, true, true, false, StateID::UNIT_SID_PREPDEATH},
        {true, true, true, true, true, StateID::UNIT_SID_DEATH},
    };
    // All rows share one hero, and nothing here takes back SetPreDeath or SetDeath, so those rows
    // must stay last. Each row adds one flag to the row before, and the newest wins: death
    // outranks pre-death, then kick, fly and down. With no flag set, the state passed in comes
    // back.
    for (const Case& c : cases) {
        hero->SetKick(c.kick);
        hero->isAttackFly = c.fly;
        hero->isAttackDown = c.down;
        if (c.pre) hero->SetPreDeath();
        if (c.dead) hero->SetDeath();
        EXPECT_EQ(Id(hero->HitChecks(StateID::UNIT_SID_IDLE)), Id(c.expect));
    }
}

TEST_F(HeroStates, NoAttackDuringTheOpeningNorWhileDizzy) {
    WarriorData d = Data("blue 7 2 0 20001 -", Vector3(4, 0, 4));
    // The fixture's default does not arm the hero, and an army with ad 0 never attacks. Without
    // this the idle checks would pass for the wrong reason.
    d.ad = 10;
    Warrior* blue = Load(d);
    Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f)));
    world_.Advance(1.0f);  // the opening: the target is in reach, the hero stays
    EXPECT_EQ(State(), StateID::BT_SID_SHOW_AROUND);
    EXPECT_EQ(Id(blue->getTroops()->GetCurrentStateID()), Id(StateID::UNIT_SID_IDLE));
    // Set before the fighting starts, so that no frame exists in which the hero could already
    // strike.
    blue->getTroops()->isSwim = true;
    Fight();
    world_.Advance(0.5f);
    EXPECT_EQ(Id(blue->getTroops()->GetCurrentStateID()), Id(StateID::UNIT_SID_IDLE));
    // The target is 3.2 m away with a reach of 3.5, so dizziness was the only thing holding the
    // hero back; once it is cleared he attacks without walking.
    blue->getTroops()->isSwim = false;
    world_.Step(2);
    EXPECT_EQ(Id(blue->getTroops()->GetCurrentStateID()), Id(StateID::UNIT_SID_ATTACK));
}

TEST_F(HeroStates, AMainAutomaticMeleeArmyJustOutOfReachDashesARangedOneWalks) {
    struct Case {
        bool ranged;
        StateID expect;
    } cases[] = {{false, StateID::UNIT_SID_QUICK_MOVE}, {true, StateID::UNIT_SID_MOVE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ranged);
        // SetUp has already entered a battle, so each case leaves the current one and starts
        // afresh, with no armies left over from the case before.
        Leave();
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
        WarriorData d = Data("blue 7 2 0 20001 -", Vector3(4, 0, 4));
        d.ad = 10;
        d.isMain = true;
        d.isLongrang = c.ranged;
        Warrior* blue = Load(d);
        WarriorData t = Data("red 8 2 0 20001 -", Vector3(4, 0, 4 + 3.5f + 0.5f + 0.5f));
        t.modelRadius = 0.5f;  // 0.5 m beyond attackRange + modelRadius
        Load(t);
        blue->getTroops()->set_Auto(true);
        FightData::Instance().set_QuickMoveCDTime(0);  // no cool-down at the battle's start
        Fight();
        // idle searched and walks toward the target; the walk's entry decides the dash
        StateID seen = StateID::UNIT_SID_IDLE;
        // The melee case passes through the walk and goes on until the dash shows up; the ranged
        // case stops at its first walking frame. Reaching the attack ends the loop early, and the
        // comparison below then fails with that state.
        for (int i = 0; i < 30 && seen != c.expect; ++i) {
            world_.Step();
            seen = blue->getTroops()->GetCurrentStateID();
            if (seen == StateID::UNIT_SID_ATTACK) break;
        }
        EXPECT_EQ(Id(seen), Id(c.expect));
    }
}

TEST_F(HeroStates, TheDashSpeedsUpByFourteenAFrameAndEndsAfterTwoSeconds) {
    WarriorData d = Data("blue 7 2 0 20001 -", Vector3(2, 0, 2));
    d.ad = 10;
    d.isMain = true;
    Warrior* blue = Load(d);
    Warrior* red = Load(Data("red 8 2 0 20001 -", Vector3(2, 0, 18)));
    Fight();
    Troops* hero = blue->getTroops();
    blue->setTargetAttackWarrior(red);
    // drive the dash state by hand: its entry aims 1.5 m short of the target
    game::TroopsFSMStateQuickMove state(StateID::UNIT_SID_QUICK_MOVE, hero);
    // The target has to be set before this, because the entry takes its aim from it: 18 - 1.5 =
    // 16.5 on z. That is far enough from z 2 that the two steps below are not cut short.
    state.Enter();
    float dt = 1.0f / 30.0f;
    float z0 = hero->GetPos().z;
    // No world frame runs between these calls, so only this hand-driven state moves the hero. The
    // speed is 14 in the first update and 28 in the second: about 0.47 m, then 0.93 m.
    state.Update(dt);
    EXPECT_NEAR(hero->GetPos().z - z0, 14.0f * dt, 1e-3f);
    float z1 = hero->GetPos().z;
    state.Update(dt);
    EXPECT_NEAR(hero->GetPos().z - z1, 28.0f * dt, 1e-3f);
    // With arrival ruled out, only the time can end the dash. Exactly 2.0 s still continues, 2.01
    // s ends it.
    state.isArrive = false;
    state.useTime = 2.0f;
    hero->lastAttackTime = engine::Time::time();  // no attack may start
    EXPECT_EQ(Id(state.CheckTransitions()), Id(StateID::UNIT_SID_QUICK_MOVE));
    state.useTime = 2.01f;
    EXPECT_EQ(Id(state.CheckTransitions()), Id(StateID::UNIT_SID_IDLE));
    state.Exit();
    EXPECT_TRUE(hero->isQuickMoveEnd);
    // Exact equality holds because the test clock has not moved since the dash ended.
    EXPECT_EQ(blue->lastQuickMoveTime, engine::Time::time());
}

TEST_F(HeroStates, AShortKnockDownEndsIdleALongerOneAttacksAfterTheSlide) {
    struct Case {
        float endTime;
        StateID after;
    } cases[] = {{0.5f, StateID::UNIT_SID_IDLE}, {1.5f, StateID::UNIT_SID_ATTACK}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endTime);
        Leave();
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
        WarriorData d = Data("blue 7 2 0 20001 -", Vector3(4, 0, 4));
        d.ad = 10;
        Warrior* blue = Load(d);
        Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f)));
        Fight();
        Troops* hero = blue->getTroops();
        hero->lastAttackTime = engine::Time::time();  // hold the attack so the knock meets an idle hero
        // Shortened after loading, so that the hold set just above has run out by the time the
        // slide is over; with the default of 3 s the longer case could not attack.
        blue->getWarriorData().attackSpeed = 0.2f;
        hero->attackDownTargetPos = hero->GetPos() + Vector3(0, 0, -1);
        hero->isAttackDown = true;
        world_.Step();
        auto* down = dynamic_cast<game::TroopsFSMStateAttackDown*>(hero->GetCurrentState());
        ASSERT_NE(down, nullptr);
        // Changed on the live state, one frame after the knock began, so it replaces whatever
        // length the entry chose.
        down->endTime = c.endTime;
        float start = engine::Time::time();
        StateID next = StateID::UNIT_SID_ATTACK_DOWN;
        // The 3 s limit keeps a hero who never gets up from hanging the test; the state comparison
        // then fails instead.
        while (next == StateID::UNIT_SID_ATTACK_DOWN && engine::Time::time() - start < 3.0f) {
            world_.Step();
            next = hero->GetCurrentStateID();
        }
        EXPECT_EQ(Id(next), Id(c.after));
        float left = engine::Time::time() - start;
        // The attack becomes possible about 0.6 s in. A knock-down of 0.5 s is over before that
        // and ends idle; one of 1.5 s is cut short by the attack.
        if (c.after == StateID::UNIT_SID_IDLE) {
            EXPECT_NEAR(left, c.endTime, 0.1f);
        }
        else EXPECT_NEAR(left, 0.6f, 0.1f);
        // A flag left set would throw the hero down again at the next hit check.
        EXPECT_FALSE(hero->isAttackDown);
    }
}

TEST_F(HeroStates, DeadHeroesHideByKindTheMainArmyNeverAndRevivalStandsIdle) {
    struct Case {
        bool main;
        EMiliType kind;
        bool hidden;
    } cases[] = {{false, EMiliType::MT_QiangBing, true}, {true, EMiliType::MT_QiangBing, false},
                 {false, EMiliType::MT_JianTa, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        Leave();
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
        // The kind is the third field of the army line, so it is written there as its number.
        WarriorData d = Data("blue 7 " + std::to_string(static_cast<int>(c.kind)) + " 0 20001 -", Vector3(4, 0, 4));
        d.isMain = c.main;
        d.isRevive = true;
        Warrior* blue = Load(d);
        Fight();
        Troops* hero = blue->getTroops();
        hero->SetDeath();
        world_.Advance(1.5f);
        EXPECT_EQ(Id(hero->GetCurrentStateID()), Id(StateID::UNIT_SID_DEATH));
        // Of the two armies of the same kind only the one that is not main disappears; the third
        // case shows a kind that stays visible without being main.
        EXPECT_EQ(!hero->IsVisible(), c.hidden);
        hero->SetRevive();
        // One frame is enough to leave death for idle, and a hidden hero has to be visible again
        // by then.
        world_.Step();
        EXPECT_EQ(Id(hero->GetCurrentStateID()), Id(StateID::UNIT_SID_IDLE));
        EXPECT_TRUE(hero->IsVisible());
    }
}

}  // namespace

}  // namespace hero_states_test
