// The combat hooks of buffs and the lasting ticks.
#include "BuffFixture.h"
#include "battle/units/Troops.h"
#include "platform/engine/Transform.h"

namespace bufftest::buff_hooks_test {
namespace {

using engine::Vector3;
using game::EMiliType;

// Drives the combat hooks of BuffService one blow at a time. A test lists buffs on an army, builds
// a blow with Hit and hands it to attackTrigger, skillAttackTrigger or defendTrigger. The effect
// then shows in the blow itself, which the hooks change in place, or as a new entry in some army's
// defendList. Hit sets the loss without position bonus equal to the hero loss and marks a skill
// blow by a nonzero attackSkillNo. Only the last test runs frames after adding its buffs, so
// elsewhere queued entries stay in the list to be read.
DefendInfo Hit(float hero, float soldiers, int skillNo = 0) {
    DefendInfo h;
    h.lossHp = hero;
    h.lossSoldierHp = soldiers;
    h.lossHpWithOutBackAndFlank = hero;
    h.attackSkillNo = skillNo;
    return h;
}

// The percent of 3323001 and 3324001 is taken from hero and soldier loss together: 2 + 0.1 * (100
// + 50) = 17, added to the hero loss (117) or to the soldier loss (67). 3326001 turns the blow
// into a back attack worth 1.2 times the plain loss. A flank blow of 110 and 55 also ends at 120
// and 60, so the back bonus replaces the flank bonus and does not stack on it.
TEST_F(Buffs, NormalAttackBuffsChangeTheQueuedHit) {
    struct Case {
        const char* no;
        float hero, soldiers;
        bool flank;
        float wantHero, wantSoldiers;
        bool back;
    } cases[] = {
        {"3323001", 100, 50, false, 100 + 2 + 0.1f * 150, 50, false},
        {"3324001", 100, 50, false, 100, 50 + 2 + 0.1f * 150, false},
        {"3326001", 100, 50, false, 120, 60, true},
        {"3326001", 110, 55, true, 120, 60, true},
        {"3326001", 0, 50, false, 0, 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.no) + (c.flank ? " flank" : ""));
        Warrior* blue = Blue();
        Warrior* red = Red();
        BuffService::addBuff(blue, blue, Buff(c.no));
        // These buffs must act the same through both attack hooks. The blow is built anew for each
        // pass because the hook writes into it.
        for (bool skill : {false, true}) {
            DefendInfo hit = Hit(c.hero, c.soldiers, skill ? 7 : 0);
            hit.isFlankAttack = c.flank;
            if (skill)
                BuffService::skillAttackTrigger(blue, red, hit);
            else
                BuffService::attackTrigger(blue, red, hit, 1);
            EXPECT_FLOAT_EQ(hit.lossHp, c.wantHero);
            EXPECT_FLOAT_EQ(hit.lossSoldierHp, c.wantSoldiers);
            EXPECT_EQ(hit.isBackAttack, c.back);
        }
    }
}

// A heal travels as a queued hit with negative hero loss. Here it is 1 + 20 % of 100 = 21; taking
// the percent from the full 120 would give 25.
TEST_F(Buffs, LifeStealHealsTheAttackerFromTheHitWithoutItsPositionBonus) {
    Warrior* blue = Blue();
    Warrior* red = Red();
    BuffService::addBuff(blue, blue, Buff("3315001"));
    DefendInfo hit = Hit(120, 40);
    // Lowers the plain loss below lossHp, as if 20 of the 120 came from a position bonus.
    hit.lossHpWithOutBackAndFlank = 100;
    BuffService::attackTrigger(blue, red, hit, 1);
    ASSERT_EQ(blue->defendList.size(), 1u);
    EXPECT_FLOAT_EQ(blue->defendList[0].lossHp, -(1 + 100 * 0.2f));
    // The heal names the army that was struck as its attacker, not the army that is healed.
    EXPECT_EQ(blue->defendList[0].attackWarrior, red);
    EXPECT_EQ(blue->defendList[0].time, engine::Time::time());
    // With no hero loss there is nothing to steal: not even the fixed 1 is queued, although
    // soldiers were lost.
    DefendInfo miss = Hit(0, 40);
    BuffService::attackTrigger(blue, red, miss, 1);
    EXPECT_EQ(blue->defendList.size(), 1u);
}

// The combo count needed depends on the first arms field: type 2 knocks back at 4 but not at 3,
// type 1 already at 3, and type 4 not at 3.
TEST_F(Buffs, AComboKnocksBackAtItsArmsThreshold) {
    struct Case {
        const char* arms;  // "miliType num soldierNo art"
        int combo;
        bool repel;
    } cases[] = {
        {"2 1 20001 -", 3, false}, {"2 1 20001 -", 4, true}, {"1 1 20001 -", 3, true}, {"4 1 20001 -", 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arms) + " combo " + std::to_string(c.combo));
        Warrior* blue = At(ESide::SIDE_Blue, Vector3(4, 0, 4), c.arms);
        Warrior* red = Red();
        red->set_CurrSoldierHp(100);
        BuffService::addBuff(blue, blue, Buff("3318001"));
        DefendInfo hit = Hit(100, 0);
        BuffService::attackTrigger(blue, red, hit, c.combo);
        EXPECT_EQ(hit.isRepel, c.repel);
        if (c.repel) {
            EXPECT_FLOAT_EQ(hit.repelDis, 2.5f);
            // The push runs from attacker to defender and is the plain difference of the
            // positions, not a unit vector; the distance is carried apart in repelDis.
            Vector3 dir = red->getTroops()->GetPos() - blue->getTroops()->GetPos();
            EXPECT_FLOAT_EQ(hit.defendDir.x, dir.x);
            EXPECT_FLOAT_EQ(hit.defendDir.z, dir.z);
        }
        // The damage part does not wait for the combo: 100 + 3 + 10 = 113 with or without a
        // knock-back.
        EXPECT_FLOAT_EQ(hit.lossHp, 100 + 3 + 100 * 0.1f);
    }
    // A distance that is no number leaves the hit as it was.
    Warrior* blue = Blue();
    Warrior* red = Red();
    // Works on a copy so that the loaded table stays as it is for other buffs. The listed buff
    // points at this local row, so the row must outlive the hook call.
    BuffXMLInfo broken = Row("3318001");
    broken.reserve = "far";
    BuffService::addBuff(blue, blue, Buff(broken));
    DefendInfo hit = Hit(100, 0);
    // A combo of 9 is past the counts that knocked back above, so the unreadable distance alone
    // stops the repel.
    BuffService::attackTrigger(blue, red, hit, 9);
    EXPECT_FALSE(hit.isRepel);
    // The damage bonus of the row is dropped along with the knock-back.
    EXPECT_EQ(hit.lossHp, 100);
}

// The ambush bonus goes to the soldier loss, 100 + 10 + 50 = 160, and the same attack removes the
// buff and lifts the cloak.
TEST_F(Buffs, AnAmbushStrikesOnceAndEndsWhenTheArmyAttacksOrIsHit) {
    Warrior* blue = Blue();
    Warrior* red = Red();
    BuffService::addBuff(blue, blue, Buff("3319001"));
    EXPECT_TRUE(blue->getTroops()->get_IsCloaking());
    DefendInfo hit = Hit(10, 100);
    BuffService::attackTrigger(blue, red, hit, 1);
    EXPECT_FLOAT_EQ(hit.lossSoldierHp, 100 + 10 + 50);
    EXPECT_FALSE(Listed(blue, "3319001"));
    EXPECT_FALSE(blue->getTroops()->get_IsCloaking());

    // The attack used up the first ambush, so a second one is needed to test the other ending.
    // Being hit ends it too, but leaves the incoming blow unchanged.
    BuffService::addBuff(blue, blue, Buff("3319001"));
    DefendInfo blow = Hit(10, 0);
    BuffService::defendTrigger(red, blue, blow);
    EXPECT_FALSE(Listed(blue, "3319001"));
    EXPECT_EQ(blow.lossHp, 10);
}

// The radius is measured from the target, not from the attacker: near stands 2 away and is hit,
// far stands 10 away and is not. Of 100 soldier loss the neighbour takes 40, or 20 when arms type
// 4 attacks.
TEST_F(Buffs, ASplashHitsTheTargetsNeighboursOnlyAndArchersSplashAtHalf) {
    struct Case {
        const char* arms;
        float percent;
    } cases[] = {{"2 1 20001 -", 0.4f}, {"4 1 20001 -", 0.2f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arms);
        Warrior* blue = At(ESide::SIDE_Blue, Vector3(4, 0, 4), c.arms);
        Warrior* target = At(ESide::SIDE_Red, Vector3(30, 0, 30));
        Warrior* near = At(ESide::SIDE_Red, Vector3(32, 0, 30));
        Warrior* far = At(ESide::SIDE_Red, Vector3(40, 0, 30));
        BuffService::addBuff(blue, blue, Buff("3320001"));  // radius 5
        DefendInfo hit = Hit(0, 100);
        BuffService::attackTrigger(blue, target, hit, 1);
        EXPECT_TRUE(target->defendList.empty());
        EXPECT_TRUE(far->defendList.empty());
        ASSERT_EQ(near->defendList.size(), 1u);
        EXPECT_FLOAT_EQ(near->defendList[0].lossSoldierHp, 100 * c.percent);
        EXPECT_EQ(near->defendList[0].attackWarrior, blue);
        // The splash comes on top of the main blow and takes nothing from it.
        EXPECT_EQ(hit.lossSoldierHp, 100);
        // Armies of one case stay in the battle during the next, so the old attacker is stripped
        // of its buffs. New red armies are loaded for each case, which is why near has exactly one
        // entry.
        BuffService::removeAllBuff(blue);
    }
}

// The factor follows critMore of the attacker minus critLess of the defender: 5000 gives 2, 15000
// gives 3, and 25000 - 10000 is again 15000 and gives 3.
TEST_F(Buffs, ASureCriticalMultipliesByTheCritTermsThenEnds) {
    struct Case {
        int32_t critMore, critLess;
        bool alreadyCrit;
        float factor;
    } cases[] = {{5000, 0, false, 2}, {15000, 0, false, 3}, {25000, 10000, false, 3}, {5000, 0, true, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.critMore);
        Warrior* blue = Blue();
        Warrior* red = Red();
        blue->getWarriorData().critMore = c.critMore;
        red->getWarriorData().critLess = c.critLess;
        BuffService::addBuff(blue, blue, Buff("3336001"));
        DefendInfo hit = Hit(100, 40, 7);
        // A blow that is already critical is not multiplied a second time, yet it still uses up
        // the buff.
        hit.isCrit = c.alreadyCrit;
        BuffService::skillAttackTrigger(blue, red, hit);
        EXPECT_TRUE(hit.isCrit);
        EXPECT_FLOAT_EQ(hit.lossHp, 100 * c.factor);
        EXPECT_FLOAT_EQ(hit.lossSoldierHp, 40 * c.factor);
        EXPECT_FALSE(Listed(blue, "3336001"));
    }
}

TEST_F(Buffs, ALimitedReboundCountsTheArmysOwnTickWithoutSendingItBack) {
    Warrior* blue = Blue();
    Warrior* red = Red();
    BuffService::addBuff(blue, blue, Buff("3304001"));  // half back, twice
    DefendInfo tick = Hit(30, 0);
    // Attacker and defender are the same army, as with a lasting damage tick. It spends one of the
    // two uses but queues nothing, or the army would hurt itself again.
    BuffService::defendTrigger(blue, blue, tick);
    EXPECT_TRUE(blue->defendList.empty());
    EXPECT_EQ(Get(blue, "3304001")->triggerCount, 1);

    DefendInfo blow = Hit(80, 40);
    // This is the second and last use: half of 80 and half of 40 go back, flagged isRebound.
    BuffService::defendTrigger(red, blue, blow);
    ASSERT_EQ(red->defendList.size(), 1u);
    EXPECT_FLOAT_EQ(red->defendList[0].lossHp, 40);
    EXPECT_FLOAT_EQ(red->defendList[0].lossSoldierHp, 20);
    EXPECT_TRUE(red->defendList[0].isRebound);
    EXPECT_EQ(red->defendList[0].attackWarrior, blue);
    EXPECT_EQ(blow.lossHp, 80);  // the blow itself is unchanged

    DefendInfo again = Hit(80, 0);
    BuffService::defendTrigger(red, blue, again);
    EXPECT_EQ(red->defendList.size(), 1u);  // used up
    DefendInfo rebounded = Hit(80, 0);
    rebounded.isRebound = true;
    // A rebounded hit is not answered by another rebound, so the list stays at one entry.
    BuffService::defendTrigger(red, blue, rebounded);
    EXPECT_EQ(red->defendList.size(), 1u);
}

// The reflected half skips the army that struck and lands on the one with the hero number
// 30000003, searched on the attacker's side.
TEST_F(Buffs, AReboundPassedOnGoesToTheListedHeroOfTheAttackersSide) {
    Warrior* blue = Blue();
    Warrior* red = Red();
    WarriorData d = WarriorData::Parse("red 301 2 1 20001 -");
    d.heroNo = "30000003";
    d.spawnPosition = Vector3(20, 0, 20);
    Warrior* listed = root_->getBattleWarriors().Load(d);
    BuffService::addBuff(blue, blue, Buff("3304002"));
    DefendInfo blow = Hit(80, 0);
    BuffService::defendTrigger(red, blue, blow);
    EXPECT_TRUE(red->defendList.empty());
    ASSERT_EQ(listed->defendList.size(), 1u);
    EXPECT_FLOAT_EQ(listed->defendList[0].lossHp, 40);

    // Nobody with that hero number on the attacker's side: dropped.
    Warrior* other = At(ESide::SIDE_Blue, Vector3(6, 0, 6));
    // The attacker is now blue, so the search runs on the blue side. The matching hero is red and
    // does not count, and the reflected share does not fall back to the attacker.
    DefendInfo friendly = Hit(80, 0);
    BuffService::defendTrigger(other, blue, friendly);
    EXPECT_TRUE(other->defendList.empty());
}

// The front is judged by the way both armies face, not by where they stand: the positions stay the
// same and only red's rotation changes between the blows.
TEST_F(Buffs, AFrontalBlockCountsEveryHitButBlocksOnlyFromTheFront) {
    Warrior* blue = Blue();
    Warrior* red = Red();
    blue->getTroops()->GetTransform()->set_rotation(engine::Quaternion::Euler(0, 0, 0));
    BuffService::addBuff(blue, blue, Buff("3331001"));  // -50 %, three times

    red->getTroops()->GetTransform()->set_rotation(engine::Quaternion::Euler(0, 0, 0));  // from behind
    DefendInfo behind = Hit(100, 40);
    BuffService::defendTrigger(red, blue, behind);
    EXPECT_EQ(behind.lossHp, 100);
    EXPECT_FALSE(behind.isParry);
    // The blow from behind was not reduced, but it still spent one of the three uses.
    EXPECT_EQ(Get(blue, "3331001")->triggerCount, 1);

    red->getTroops()->GetTransform()->set_rotation(engine::Quaternion::Euler(0, 180, 0));  // face to face
    DefendInfo front = Hit(100, 40);
    BuffService::defendTrigger(red, blue, front);
    EXPECT_FLOAT_EQ(front.lossHp, 50);
    EXPECT_FLOAT_EQ(front.lossSoldierHp, 20);
    EXPECT_TRUE(front.isParry);
}

// 3333001 answers only blows with a skill number and 3334001 only those without. The heal is 30 %
// of hero and soldier loss together, 0.3 * 150 = 45.
TEST_F(Buffs, DamageTakenHealsBySkillOrByBlow) {
    struct Case {
        const char* no;
        int skillNo;
        bool heals;
    } cases[] = {{"3333001", 7, true}, {"3333001", 0, false}, {"3334001", 0, true}, {"3334001", 7, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.no) + " skill " + std::to_string(c.skillNo));
        Warrior* blue = Blue();
        Warrior* red = Red();
        BuffService::addBuff(blue, blue, Buff(c.no));
        DefendInfo hit = Hit(100, 50, c.skillNo);
        BuffService::defendTrigger(red, blue, hit);
        ASSERT_EQ(blue->defendList.size(), c.heals ? 1u : 0u);
        if (c.heals) {
            EXPECT_FLOAT_EQ(blue->defendList[0].lossHp, -150 * 0.3f);
            // Unlike the life steal, this heal names the healed army itself as the attacker.
            EXPECT_EQ(blue->defendList[0].attackWarrior, blue);
        }
    }
}

// The buffs are added while the battle is still PVE and the state changes afterwards, so they are
// listed and the hooks themselves must do nothing in PVP.
TEST_F(Buffs, NoHookChangesAHitInARealTimeBattle) {
    Warrior* blue = Blue();
    Warrior* red = Red();
    for (const char* no : {"3323001", "3336001", "3315001"}) BuffService::addBuff(blue, blue, Buff(no));
    BuffService::addBuff(red, red, Buff("3331001"));
    red->getTroops()->GetTransform()->set_rotation(engine::Quaternion::Euler(0, 180, 0));
    root_->getBattleWarriors().SetBattleState(battletest::BattleState::PVP);
    DefendInfo hit = Hit(100, 50, 7);
    BuffService::attackTrigger(blue, red, hit, 4);
    BuffService::skillAttackTrigger(blue, red, hit);
    BuffService::defendTrigger(blue, red, hit);
    EXPECT_EQ(hit.lossHp, 100);
    EXPECT_EQ(hit.lossSoldierHp, 50);
    EXPECT_FALSE(hit.isCrit);
    EXPECT_TRUE(blue->defendList.empty());
    // The sure critical would have ended after one attack, so its presence shows that the hook did
    // not even consume it.
    EXPECT_TRUE(Listed(blue, "3336001"));
}

// Both ticks fall in one step: the damage is 20 + 1 % of 1000 = 30, the heal 5 + 1 % of 2000 = 25,
// and 1000 - 30 + 25 leaves 995.
TEST_F(Buffs, LastingBuffsTickFromTheFirstFrameAtTheirIntervalIntoHpTips) {
    Warrior* blue = Blue();
    blue->getWarriorData().hp = 2000;
    blue->set_CurrHp(1000);
    world_.Advance(2.0f);  // game time well past one interval
    BuffService::addBuff(blue, blue, Buff("3305001"));  // 20 + 1 % of current HP, every second
    BuffService::addBuff(blue, blue, Buff("3306001"));  // heals 5 + 1 % of full HP
    // Drops what was recorded while the buffs were added, so that the tips counted below come from
    // the ticks alone.
    Clear();
    world_.Step();
    std::vector<Tip> seen = TipsOf(blue);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[0].change, -(20 + 1000 * 0.01f));
    EXPECT_EQ(seen[0].attack, blue);  // the army's own tick
    EXPECT_EQ(seen[0].flag, 1);
    EXPECT_FLOAT_EQ(seen[1].change, 5 + 2000 * 0.01f);
    EXPECT_FLOAT_EQ(blue->get_CurrHp(), 1000 - 30 + 25);
    EXPECT_TRUE(blue->defendList.empty());  // applied in the frame they were made
    ASSERT_TRUE(Until([&] { return TipsOf(blue).size() == 4; }, 1.5f));
    seen = TipsOf(blue);
    // Ticks can only happen on a frame, so the one second interval may be off by up to one frame.
    EXPECT_NEAR(seen[2].time - seen[0].time, 1.0f, world_.frameTime() + 1e-4f);
    // The percent is worked out anew for each tick: 20 + 9.95 = 29.95 now, not the 30 of the
    // first.
    EXPECT_FLOAT_EQ(seen[2].change, -(20 + 995 * 0.01f));  // of the HP at the tick
}

}  // namespace
}  // namespace bufftest::buff_hooks_test
