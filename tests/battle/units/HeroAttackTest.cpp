// The hero's normal attack on the test clock: combo timelines by arm type, the combo cool-down,
// re-entry, strikes into the air, ranged landings, lunges and effect names.
#include "battle/units/HeroFightFixture.h"
#include "battle/flow/BattleCamera.h"
#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/BuffService.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/WarriorData.h"
#include "tables/XmlFile.h"

namespace hero_attack_test {

namespace {

using namespace herotest;
using game::BuffService;
using game::CSVSkillInfo;
using game::WarriorData;
using game::WarriorSkill;

// The tests read a combo through the attack state's loopAttackCount. It names the hit to come: 1
// on entering, 2 once hit 1 has struck. A rise to 2 or more is therefore a strike, and the number
// struck is the count less one.
class HeroAttack : public HeroFight {
protected:
    struct Strike {
        int hit;        // combo number struck
        float at;       // the strike's beat (game time); the frame that struck lies within a frame after it
        float landing;  // the blow's landing time, from the frame that struck
        // Taken from the newest blow queued on the target; empty, with a landing of -1, when the
        // strike queued none.
        std::string effect;
    };
    // Frames (of `frameStep` seconds when given, as a slow machine's) until `seconds` passed,
    // recording every strike of the blue army on the red one.
    std::vector<Strike> Watch(Warrior* blue, Warrior* red, float seconds, std::vector<float>* idleAt = nullptr,
                              float frameStep = 0) {
        std::vector<Strike> strikes;
        int last = 0;
        StateID lastState = blue->getTroops()->GetCurrentStateID();
        float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            // Only the part beyond the world's own frame time is added, because Frame() then runs
            // that part itself. A step of 0, or one shorter than a normal frame, changes nothing.
            if (frameStep > world_.frameTime()) world_.AdvanceRealTime(frameStep - world_.frameTime());
            Frame();
            TroopsFSMStateAttack* attack = AttackState(blue);
            // Outside the attack state the count reads as 0. This resets "last" between combos; if
            // it stayed at 5 after hit 4, the strikes of the next combo would not show as rises.
            int count = attack ? attack->loopAttackCount : 0;
            if (attack && count > last && count >= 2) {
                const game::DefendInfo* blow = red->defendList.empty() ? nullptr : &red->defendList.back();
                // The beat comes from the state and not from the clock, which may already be up to
                // a frame past it.
                strikes.push_back({count - 1, attack->lastAttackTime, blow ? blow->time : -1,
                                   blow ? blow->defendEffect : ""});
            }
            last = count;
            StateID now = blue->getTroops()->GetCurrentStateID();
            // Only a direct change from attack to idle is noted, so idling before the first combo
            // adds no entry.
            if (idleAt && now == StateID::UNIT_SID_IDLE && lastState == StateID::UNIT_SID_ATTACK)
                idleAt->push_back(engine::Time::time());
            lastState = now;
        }
        return strikes;
    }
    static constexpr float kFrame = 1.0f / 30.0f;
};

// Counted from hit 1, the strikes fall at 0, 0.33, 0.73 and 1.08 s, and the next combo opens 3 s
// after hit 4, at about 4.08 s. The 6.5 s watched leave room for the fifth strike.
TEST_F(HeroAttack, ASpearComboStrikesOnItsRhythmThenWaitsForTheAttackSpeed) {
    Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(4, 0, 4)));
    Warrior* red = Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f)));
    blue->getWarriorData().ad = 10;
    Open();
    std::vector<float> idle;
    auto strikes = Watch(blue, red, 6.5f, &idle);
    ASSERT_GE(strikes.size(), 5u);
    const float gaps[] = {0.33f, 0.40f, 0.35f};
    const float blows[] = {0.10f, 0.10f, 0.16f, 0.5f};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(strikes[i].hit, i + 1);
        // The landing is set from the frame that struck, while "at" is the beat itself. A beat at
        // 1.00 s struck by a frame at 1.02 s lands hit 1 at 1.12 s, which makes it 0.02 s late.
        // Anything from zero to just under one frame is right.
        const float late = strikes[i].landing - strikes[i].at - blows[i];
        EXPECT_GE(late + 1e-4f, 0.0f);
        EXPECT_LT(late, kFrame);
        EXPECT_EQ(strikes[i].effect, "e_" + std::to_string(i + 1) + "_shouji");
        if (i > 0) {
            EXPECT_NEAR(strikes[i].at - strikes[i - 1].at, gaps[i - 1], 1e-4f);
        }
    }
    // idle once the last swing (1.36 s) is over; the next combo after attackSpeed from hit 4
    ASSERT_FALSE(idle.empty());
    EXPECT_GE(idle[0] - strikes[3].at + 1e-4f, 1.36f);
    EXPECT_LT(idle[0] - strikes[3].at, 1.36f + 2 * kFrame + 1e-4f);
    EXPECT_EQ(strikes[4].hit, 1);
    // The wait runs from the strike of hit 4 and not from the return to idle, so about 1.64 s of
    // it remain when the 1.36 s swing ends.
    EXPECT_GE(strikes[4].at - strikes[3].at + 1e-4f, 3.0f);
    EXPECT_LT(strikes[4].at - strikes[3].at, 3.0f + 3 * kFrame);
}

// A slow machine's frames of 0.1 s and 0.3 s: the combo keeps its beats, so the hero strikes
// as often per second of game time as with frames of 1/30 s.
TEST_F(HeroAttack, UnderCoarseFramesTheComboKeepsItsBeats) {
    // Both steps are shorter than the smallest gap of 0.33 s, so a frame holds one strike at most.
    // Watch needs that: a count jumping from 2 to 4 in one frame would be recorded as a single
    // strike.
    for (float step : {0.1f, 0.3f}) {
        SCOPED_TRACE(step);
        Leave();
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
        Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(4, 0, 4)));
        Warrior* red = Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f)));
        blue->getWarriorData().ad = 10;
        Open();
        auto strikes = Watch(blue, red, 3.0f, nullptr, step);
        ASSERT_GE(strikes.size(), 4u);
        const float gaps[] = {0.33f, 0.40f, 0.35f};
        // The tolerance stays at 0.1 ms even with frames of 0.3 s, because beats follow each other
        // by the rhythm and not by the frame that happens to notice them.
        for (int i = 1; i < 4; ++i) EXPECT_NEAR(strikes[i].at - strikes[i - 1].at, gaps[i - 1], 1e-4f) << i;
    }
}

TEST_F(HeroAttack, CavalryStrikesThreeAndReEntryStartsAtHitOne) {
    Warrior* blue = Load(Data("blue 7 1 0 20001 -", Vector3(4, 0, 4)));
    Warrior* red = Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f)));
    blue->getWarriorData().ad = 10;
    Open();
    auto strikes = Watch(blue, red, 4.0f);
    ASSERT_GE(strikes.size(), 3u);
    EXPECT_EQ(strikes[2].hit, 3);
    // The second combo is checked only if it began within the 4 s; the three hits before it are
    // required.
    if (strikes.size() > 3) {
        EXPECT_EQ(strikes[3].hit, 1);
    }
    // knocked out of the combo mid-way: the next entry starts a new combo
    blue->getWarriorData().attackSpeed = 0;
    // With an attack speed of 0 there is no wait between combos, so the hero should be in
    // mid-combo by the end of this. The ASSERTs below make sure of it, since a count still at 1
    // would prove nothing about the reset.
    Watch(blue, red, 0.4f);
    TroopsFSMStateAttack* attack = AttackState(blue);
    ASSERT_NE(attack, nullptr);
    ASSERT_GT(attack->loopAttackCount, 1);
    // Exit and Enter are called on the state directly, so the machine goes on holding it as the
    // current one.
    attack->Exit();
    attack->Enter();
    EXPECT_EQ(attack->loopAttackCount, 1);
}

// The armies stand 7.2 - 4 = 3.2 apart and the bullet flies at 10, which adds 0.32 s to the hurt
// point: 0.42 s in place of 0.10 s. Both cases carry the bullet speed, so the first also shows
// that it counts for nothing without isLongrang.
TEST_F(HeroAttack, ARangedBlowLandsLaterByTheFlight) {
    struct Case {
        bool ranged;
        float extra;  // flight time beyond the hurt point
    } cases[] = {{false, 0}, {true, 3.2f / 10.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ranged);
        Leave();
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
        WarriorData d = Data("blue 7 2 0 20001 -", Vector3(4, 0, 4));
        d.ad = 10;
        d.isLongrang = c.ranged;
        d.bulletSpeed = 10;
        Warrior* blue = Load(d);
        Warrior* red = Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f)));
        Open();
        auto strikes = Watch(blue, red, 1.6f);
        ASSERT_FALSE(strikes.empty());
        // No allowance is made for a late frame: on the first hit of a combo, beat and striking
        // frame are expected to agree within 1 ms.
        EXPECT_NEAR(strikes[0].landing - strikes[0].at, 0.10f + c.extra, 1e-3f);
    }
}

// The target is 8 away and the dash that could close the gap is cooling down. The combo must still
// advance, but no blow may be queued on the red army even though it is the chosen target.
TEST_F(HeroAttack, OutOfReachDuringADashCoolDownTheStrikeGoesIntoTheAir) {
    WarriorData d = Data("blue 7 2 0 20001 -", Vector3(4, 0, 4));
    d.ad = 10;
    d.isMain = true;
    Warrior* blue = Load(d);
    Warrior* red = Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 12)));
    Fight();
    Troops* hero = blue->getTroops();
    blue->setTargetAttackWarrior(red);
    blue->lastQuickMoveTime = engine::Time::time();  // the dash cools down
    hero->isAttackCommand = true;
    bool struck = false;
    for (int i = 0; i < 20 && !struck; ++i) {
        Frame();
        // The command is given anew after each frame, so the test does not depend on how long a
        // single one lasts.
        hero->isAttackCommand = true;
        TroopsFSMStateAttack* attack = AttackState(blue);
        struck = attack && attack->loopAttackCount > 1;
    }
    ASSERT_TRUE(struck);
    EXPECT_TRUE(red->defendList.empty());
}

// The two cases differ only in the target's soldier health. Without soldiers the hero lunges and
// the blow is marked as a repelling one; with 100 left neither happens.
TEST_F(HeroAttack, NoLungeTowardATargetThatStillHasSoldiers) {
    struct Case {
        float soldierHp;
        bool lunge;
    } cases[] = {{0, true}, {100, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soldierHp);
        Leave();
        ASSERT_NE(Enter(BattleState::PVE, 3), nullptr);
        WarriorData d = Data("blue 7 2 0 20001 30000009", Vector3(4, 0, 4));
        d.ad = 10;
        Warrior* blue = Load(d);
        WarriorData t = Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f));
        t.soldierHp = t.curSoldierHp = c.soldierHp;
        Warrior* red = Load(t);
        Fight();
        bool lunged = false, struck = false;
        for (int i = 0; i < 30 && !struck; ++i) {
            Frame();
            if (TroopsFSMStateAttack* attack = AttackState(blue); attack && attack->loopAttackCount > 1) {
                struck = true;
                lunged = attack->animMove;
                // Holds in both cases: the movement row is found even when the lunge is held back,
                // so its presence alone does not mean that the hero moves.
                EXPECT_NE(attack->animMoveXMLInfo, nullptr);
                if (!red->defendList.empty()) {
                    EXPECT_EQ(red->defendList.back().isRepel, c.lunge);
                }
            }
        }
        // Needed because "lunged" starts as false: without a strike the case with soldiers would
        // pass untested.
        ASSERT_TRUE(struck);
        EXPECT_EQ(lunged, c.lunge);
    }
}

// A boss's (or the main army's) combo hit starts its vibration rows through the camera manager,
// as a skill's do: a zoom row (type 2) narrows the view instead of shaking it, a shake row of the hero's axes
// (space 2) shakes along them.
TEST_F(HeroAttack, ABossComboHitZoomsOrShakesByItsVibrationRows) {
    WarriorData d = Data("blue 7 2 0 20001 -", Vector3(4, 0, 4));
    d.isBoss = true;
    *d.vibrate = {{"35000002"}, {"35000001"}};
    *d.delayVibrate = {{"0.25"}, {"0"}};
    d.ad = 10;
    Warrior* blue = Load(d);
    Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f)));
    game::BattleCameraManager* manager = FightMain::s_instance()->getBattleCameraManager();
    ASSERT_TRUE(manager && manager->getBattleCamera());
    game::BattleCamera* camera = manager->getBattleCamera();
    // Cleared so that the first value other than 0 can only have been set after this point.
    camera->updateFieldOfView = 0;
    Open();
    float zoomGoal = 0, zoomDelay = -1;
    size_t shakes = 0;
    int hits = 0;
    for (float end = engine::Time::time() + 4.0f; engine::Time::time() < end && hits < 3;) {
        Frame();
        TroopsFSMStateAttack* attack = AttackState(blue);
        // The highest number is kept, since the count falls back to 0 when the hero leaves the
        // attack state.
        hits = std::max(hits, attack ? attack->loopAttackCount - 1 : 0);
        // Delay and shakes are read in the frame where the zoom first shows. Hit 2 adds its own
        // shake later, which would hide whether the zoom row had started one.
        if (camera->updateFieldOfView != 0 && zoomGoal == 0) {
            zoomGoal = camera->updateFieldOfView;
            zoomDelay = camera->delayTime;
            shakes = manager->shakes().size();
        }
    }
    ASSERT_GE(hits, 2) << "two hits struck";
    EXPECT_FLOAT_EQ(zoomGoal, camera->fieldOfView - 0.1f) << "hit 1's zoom row narrows the view by its z";
    EXPECT_FLOAT_EQ(zoomDelay, 0.25f);
    EXPECT_EQ(shakes, 0u) << "a zoom row shakes nothing";
    ASSERT_EQ(manager->shakes().size(), 1u) << "hit 2's shake row";
    EXPECT_EQ(manager->shakes().back().space, engine::Space::World);
}

// Outside a combo the effect carries the clip's name with "#", as in "e#1_shouji", where combo
// hits use "_". Either of two clips is accepted for each blow.
TEST_F(HeroAttack, SingleAttacksNameTheirClipAndWaitTheAttackSpeed) {
    WarriorData d = Data("blue 7 2 0 20001 -", Vector3(4, 0, 4));
    d.ad = 10;
    d.isLoopAttack = false;
    d.attackSpeed = 1.0f;
    Load(d);
    Warrior* red = Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f)));
    Fight();
    std::vector<std::pair<float, std::string>> blows;
    size_t seen = 0;
    for (int i = 0; i < 100; ++i) {
        Frame();
        if (red->defendList.size() > seen) blows.push_back({red->defendList.back().time, red->defendList.back().defendEffect});
        // Follows the list down as well as up. When a blow leaves the list and the next is queued,
        // the size goes 1, 0, 1, and the second rise is seen as a new blow.
        seen = red->defendList.size();
    }
    ASSERT_GE(blows.size(), 2u);
    for (const auto& b : blows) EXPECT_TRUE(b.second == "e#1_shouji" || b.second == "e#2_shouji") << b.second;
    EXPECT_GE(blows[1].first - blows[0].first + 1e-4f, 1.0f);
}

TEST_F(HeroAttack, AStrikeRunsTheNormalAttackBuffsOnItsQueuedBlowAndMayNameTheArmysNextSkill) {
    // The leech buff (fun 15) on blue heals it from each normal-attack blow it queues; a skill
    // whose AI rule fires on normal attacks (6108: every time) becomes blue's next skill.
    WarriorData d = Data("blue 7 2 0 20001 -", Vector3(4, 0, 4));
    d.ad = 10;
    Warrior* blue = Load(d);
    Warrior* red = Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f)));
    game::BuffInfo leech = TableBuff("3315001");
    ASSERT_NE(leech.buffXMLInfo, nullptr);
    BuffService::addBuff(blue, blue, leech);
    // The skill keeps a plain pointer to this row, so the row has to stay in place while the
    // frames below run.
    CSVSkillInfo row;
    row.no = 501;
    auto skill = std::make_shared<WarriorSkill>();
    skill->armyId = blue->getWarriorData().armyId;
    skill->skillNo = 7;
    skill->csvSkillInfo = &row;
    skill->cd = 10;
    skill->aiInfo = std::make_shared<game::AIInfo>();
    skill->aiInfo->no = 6108;
    skill->aiInfo->aiXMLInfo = game::XmlFile::Instance().get_AIXMLInfoDataMap()->Find(6108);
    ASSERT_NE(skill->aiInfo->aiXMLInfo, nullptr);
    blue->getWarriorData().warriorSkillList->push_back(skill);
    Open();
    // Ends at the first blow, so the last entries of both lists come from the same strike. More
    // frames could queue further blows and break the sum below.
    for (int i = 0; i < 200 && red->defendList.empty(); ++i) Frame();
    ASSERT_FALSE(red->defendList.empty());
    const float dealt = red->defendList.back().lossHpWithOutBackAndFlank;
    ASSERT_GT(dealt, 0);
    ASSERT_FALSE(blue->defendList.empty());
    // A heal is queued as a negative loss: 1 plus a fifth of the damage dealt. A blow of 50 would
    // give -(1 + 10) = -11.
    EXPECT_FLOAT_EQ(blue->defendList.back().lossHp, -(1 + dealt * 0.2f));
    // The heal sits in blue's own list but names red, the army it was drawn from, as the attacker.
    EXPECT_EQ(blue->defendList.back().attackWarrior, red);
    // Nothing in the test sets the current skill, so it can only have come from the AI rule run by
    // the strike.
    ASSERT_NE(blue->currentSkill, nullptr);
    EXPECT_EQ(blue->currentSkill->skillNo, 7);
}

}  // namespace

}  // namespace hero_attack_test
