// The normal attack's hit rules on armies of "TestBattle": miss and critical chances, the
// critical factor, damage with combo factors, armour and the random spread, back and flank
// blows, and the hit record a strike builds.
#include "battle/units/ArmyFixture.h"

#include "platform/engine/Random.h"

namespace hit_rules_test {

namespace {

using namespace armytest;
using game::Troops;
using game::TroopsFSMStateAttack;

// Sets the attack rules of TroopsFSMStateAttack against worked numbers, one input at a time. Each
// test calls Pair to spawn two armies, then overwrites fields of their warriorData and asks a rule
// for its answer. The chances, the critical factor and the back and flank checks are static;
// calLossHp and BuildDefendInfo run on the member rules, which also holds the combo count. Where
// draws matter the random generator is seeded first, so a run repeats exactly.
class HitRules : public Battle {
protected:
    // Two armies: the attacker at a, the target at t facing +z.
    void Pair(Vector3 a, Vector3 t, EMiliType targetKind = EMiliType::MT_DaoDunBing) {
        // Pair may be called many times in one test, as the back and flank cases do. Both pointers
        // are set anew below, so a pointer kept from an earlier call must not be used afterwards.
        armies_.clear();
        WarriorData ad = Record("blue 1 2 0 20001 -");
        ad.spawnPosition = a;
        // The third word of a record is the troop kind, so a tower can stand as the target; the
        // fourth is the number of soldiers beside the hero, none here.
        WarriorData td = Record("red 2 " + std::to_string(static_cast<int>(targetKind)) + " 0 20001 -");
        td.spawnPosition = t;
        attack = Make(ad);
        target = Make(td);
    }
    Warrior* attack = nullptr;
    Warrior* target = nullptr;
    TroopsFSMStateAttack rules{StateID::UNIT_SID_ATTACK, nullptr};
};

TEST_F(HitRules, MissAndCriticalChancesFollowTheirCurves) {
    Pair(Vector3(4, 0, 2), Vector3(4, 0, 4));
    struct Case {
        float d;
        float miss, crit;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {100, 0.041f, 0.024f}, {1000, 0.101f, 0.083f}, {10000, 0.198f, 0.255f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        // One difference d feeds both curves. With d = 100 the target's miss is 150 against a hit
        // of 50, expected 0.041, and crit is 170 against critAvo 70, expected 0.024.
        attack->warriorData.hit = 50;
        target->warriorData.miss = 50 + c.d;
        attack->warriorData.crit = 70 + c.d;
        target->warriorData.critAvo = 70;
        EXPECT_NEAR(TroopsFSMStateAttack::MissChance(attack, target), c.miss, 0.001f);
        EXPECT_NEAR(TroopsFSMStateAttack::CritChance(attack, target), c.crit, 0.001f);
    }
    // equal or lower never misses nor crits, whatever the draws
    target->warriorData.miss = 10;
    // Both differences are now negative: miss 10 against hit 50, crit 900 against critAvo 1000.
    // The 200 draws would bring out even a small chance that a negative difference left behind.
    attack->warriorData.crit = 900;
    target->warriorData.critAvo = 1000;
    engine::Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        EXPECT_FALSE(TroopsFSMStateAttack::isMiss(attack, target));
        EXPECT_FALSE(TroopsFSMStateAttack::isCrit(attack, target));
    }
}

TEST_F(HitRules, TheCriticalFactorCountsWholeTenThousandthsAndStopsAtOnePointOne) {
    Pair(Vector3(4, 0, 2), Vector3(4, 0, 4));
    struct Case {
        int more, less;
        float factor;
    } cases[] = {{0, 0, 1.5f}, {5000, 0, 1.5f}, {10000, 0, 2.5f}, {25000, 0, 3.5f}, {0, 10000, 1.1f}, {0, 9999, 1.5f}};
    // The base is 1.5, and critMore minus critLess adds its whole ten-thousands. 25000 counts as 2
    // and gives 3.5, and 9999 less counts as 0, so the cut is towards zero. 10000 less would give
    // 0.5 and is raised to 1.1.
    for (const Case& c : cases) {
        attack->warriorData.critMore = c.more;
        target->warriorData.critLess = c.less;
        EXPECT_FLOAT_EQ(TroopsFSMStateAttack::CritFactor(attack, target), c.factor) << c.more << " " << c.less;
    }
}

TEST_F(HitRules, DamageTakesComboFactorArmourSoldierBonusAndSpread) {
    Pair(Vector3(4, 0, 2), Vector3(4, 0, 4));
    attack->warriorData.ad = 1000;
    struct Case {
        bool loop;
        int hit;
        float lj;
        float defend;
        float soldierHp, breakSoldierDef;
        float keep;  // the expected share before the spread
    } cases[] = {
        {false, 1, 2.0f, 1, 0, 0, 1.0f},          // single attacks ignore the factors
        {true, 2, 2.0f, 1, 0, 0, 2.0f},           // combo hit 2 takes lj2
        {true, 3, 0, 1, 0, 0, 1.0f},              // a factor of 0 is no factor
        {false, 1, 0, 1000, 0, 0, 0.9553f},       // armour 1000
        {false, 1, 0, 10000, 0, 0, 0.8472f},      // armour 10000
        {false, 1, 0, 50000, 0, 0, 0.6871f},      // armour 50000
        {false, 1, 0, 1, 100, 5000, 1.5f},        // soldiers left: the soldier bonus
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defend);
        attack->warriorData.isLoopAttack = c.loop;
        attack->warriorData.lj2 = attack->warriorData.lj3 = c.lj;
        attack->warriorData.lj1 = c.lj;
        attack->warriorData.breakSoldierDef = c.breakSoldierDef;
        target->warriorData.defend = c.defend;
        target->warriorData.curSoldierHp = c.soldierHp;
        // The combo hit number is state of the rules object, not of the army, so it has to be set
        // for each case before calLossHp reads it.
        rules.loopAttackCount = c.hit;
        float lo = 1e9f, hi = 0;
        // The same seed for each case, so a difference between cases comes from their inputs and
        // not from the draws.
        engine::Random::InitState(11);
        for (int i = 0; i < 400; ++i) {
            float damage = rules.calLossHp(attack, target);
            lo = std::min(lo, damage);
            hi = std::max(hi, damage);
        }
        // The band for a combo factor of 2: 2000 expected, so each draw must lie between about
        // 1898 and 2106. The last two checks demand that the extremes go above 2080 and below
        // 1920, which a missing spread would fail.
        float expect = 1000 * c.keep;
        EXPECT_GE(lo, expect * 0.95f * 0.999f);
        EXPECT_LE(hi, expect * 1.052f * 1.001f);
        EXPECT_GT(hi, expect * 1.04f);  // the spread reaches past 1.05
        EXPECT_LT(lo, expect * 0.96f);
    }
}

TEST_F(HitRules, AReductionAboveTheDamageOrArmourPastTheLimitStillTakesOne) {
    Pair(Vector3(4, 0, 2), Vector3(4, 0, 4));
    attack->warriorData.ad = 100;
    struct Case {
        int32_t reduce;
        float defend;
    } cases[] = {{500, 1}, {100, 1}, {0, 1048576}, {0, 5e6f}};
    for (const Case& c : cases) {
        target->warriorData.reduceDamage = c.reduce;
        target->warriorData.defend = c.defend;
        // With ad 100, a reduction of 500 would leave -400 and one of 100 would leave 0; both come
        // out as 1. The comparison is exact because the spread must not show in this lowest value.
        EXPECT_EQ(rules.calLossHp(attack, target), 1.0f) << c.reduce << " " << c.defend;
    }
}

TEST_F(HitRules, BackUpToFortyFiveFlankUpToNinetyNoneAgainstBuildings) {
    struct Case {
        Vector3 attacker;  // the target stands at (10, 0, 10) facing +z
        EMiliType kind;
        bool back, flank;
    } cases[] = {
        {Vector3(10, 0, 7), EMiliType::MT_DaoDunBing, true, false},    // straight behind
        {Vector3(7, 0, 7), EMiliType::MT_DaoDunBing, true, false},     // exactly 45
        {Vector3(7, 0, 7.1f), EMiliType::MT_DaoDunBing, false, true},  // just past 45
        {Vector3(7, 0, 10), EMiliType::MT_DaoDunBing, false, true},    // exactly 90
        {Vector3(7, 0, 10.0052f), EMiliType::MT_DaoDunBing, false, false},  // 90.1
        {Vector3(10, 0, 13), EMiliType::MT_DaoDunBing, false, false},  // in front
        {Vector3(10, 0, 7), EMiliType::MT_JianTa, false, false},       // a tower
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attacker.x << "," << c.attacker.z);
        Pair(c.attacker, Vector3(10, 0, 10), c.kind);
        // The expected angles are worked out for a target facing +z. Were it turned, the results
        // below would mean nothing, so the test stops here.
        ASSERT_NEAR(target->getTroops()->GetDir().z, 1.0f, 1e-5f);
        EXPECT_EQ(TroopsFSMStateAttack::isBackAttack(attack, target), c.back);
        EXPECT_EQ(TroopsFSMStateAttack::isFlankAttack(attack, target), c.flank);
    }
}

TEST_F(HitRules, TheHitRecordSplitsTheBlowAndAMissTakesNothing) {
    Pair(Vector3(10, 0, 7), Vector3(10, 0, 10));  // from behind
    attack->warriorData.ad = 100;
    attack->warriorData.hit = 0;
    // Soldiers are left, so the record has a soldier loss to report beside the hero's.
    target->warriorData.curSoldierHp = 50;
    engine::Random::InitState(3);
    game::DefendInfo back = rules.BuildDefendInfo(attack, target);
    EXPECT_TRUE(back.isCommonAttack);
    EXPECT_TRUE(back.isBackAttack);
    EXPECT_FALSE(back.isFlankAttack);
    EXPECT_GT(back.lossSoldierHp, 0.0f);
    EXPECT_EQ(back.lossHp, back.lossSoldierHp);  // a back blow reaches the hero through its soldiers
    // Both values belong to the same blow and share its draw, so the ratio of 1.2 holds whatever
    // the spread gave: 100 without the bonus is 120 from behind.
    EXPECT_NEAR(back.lossSoldierHp, back.lossHpWithOutBackAndFlank * 1.2f, 1e-3f);
    EXPECT_TRUE(back.defendPos == target->getTroops()->GetPos());
    // The direction runs from attacker to target and keeps its length: here (0, 0, 3), not a unit
    // vector.
    EXPECT_TRUE(back.defendDir == target->getTroops()->GetPos() - attack->getTroops()->GetPos());

    target->warriorData.miss = 1e12f;  // misses at certainty
    game::DefendInfo miss = rules.BuildDefendInfo(attack, target);
    EXPECT_TRUE(miss.isMiss);
    EXPECT_EQ(miss.lossHp, 0.0f);
    EXPECT_EQ(miss.lossSoldierHp, 0.0f);

    // A blow without a target still yields a record: no loss, and not counted as a miss.
    game::DefendInfo air = rules.BuildDefendInfo(attack, nullptr);
    EXPECT_FALSE(air.isMiss);
    EXPECT_EQ(air.lossHp, 0.0f);
}

}  // namespace

}  // namespace hit_rules_test
