// The army's hit processing: queued hits applied when due, the loss split, tips, heals, the hit
// counter and the hero's fall, in a PVE battle on "TestBattle".
#include "../flow/BuffFixture.h"
#include "battle/units/Troops.h"

namespace bufftest::hits_test {
namespace {

DefendInfo Blow(Warrior* from, float hero, float soldiers, float at = -1) {
    DefendInfo h;
    h.attackWarrior = from;
    h.lossHp = hero;
    h.lossSoldierHp = soldiers;
    h.time = at < 0 ? engine::Time::time() : at;
    return h;
}

class Hits : public Buffs {
protected:
    // An army of 100 hero HP (of 200) and 20 soldier HP (of 100).
    Warrior* Army() {
        Warrior* w = Red();
        WarriorData& d = w->getWarriorData();
        d.hp = 200;
        d.curHp = 100;
        d.soldierHp = 100;
        d.curSoldierHp = 20;
        return w;
    }
};

TEST_F(Hits, LossesGoToTheSoldiersFirstThenTheHeroAndTipsShowWhatWasTaken) {
    struct Case {
        const char* name;
        float hero, soldiers;
        float curHp, curSoldierHp;
        std::vector<std::pair<float, int>> tips;  // change, flag
        bool killed;
    } cases[] = {
        {"soldiers take what they have, the rest is lost", 0, 30, 100, 0, {{-20, 2}}, false},
        {"hero and soldiers", 10, 5, 90, 15, {{-10, 1}, {-5, 2}}, false},
        {"more than the hero has", 150, 0, 0, 20, {{-100, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Warrior* blue = Blue();
        Warrior* red = Army();
        Clear();
        red->defendList.push_back(Blow(blue, c.hero, c.soldiers));
        red->calDefend();
        EXPECT_FLOAT_EQ(red->get_CurrHp(), c.curHp);
        EXPECT_FLOAT_EQ(red->get_CurrSoldierHp(), c.curSoldierHp);
        std::vector<std::pair<float, int>> seen;
        for (const Tip& t : TipsOf(red)) {
            seen.emplace_back(t.change, t.flag);
            EXPECT_EQ(t.attack, blue);
        }
        EXPECT_EQ(seen, c.tips);
        EXPECT_EQ(red->killedWarrior, c.killed ? blue : nullptr);
        EXPECT_FLOAT_EQ(blue->totalHurtValue, c.hero + c.soldiers);
        EXPECT_TRUE(red->defendList.empty());
    }

    // With the soldier group gone, soldier losses reach the hero.
    Warrior* red = Army();
    red->set_CurrSoldierHp(0);
    Clear();
    red->defendList.push_back(Blow(Blue(), 0, 30));
    red->calDefend();
    EXPECT_FLOAT_EQ(red->get_CurrHp(), 70);
    ASSERT_EQ(TipsOf(red).size(), 1u);
    EXPECT_EQ(TipsOf(red)[0].flag, 1);
}

TEST_F(Hits, HitsWaitForTheirTimeAndHealsStopAtTheMaxima) {
    Warrior* red = Army();
    red->defendList.push_back(Blow(nullptr, 10, 0, engine::Time::time() + 0.5f));
    red->defendList.push_back(Blow(red, -150, -30));  // due now, behind a later one
    Clear();
    red->calDefend();
    EXPECT_FLOAT_EQ(red->get_CurrHp(), 200);
    EXPECT_FLOAT_EQ(red->get_CurrSoldierHp(), 50);
    ASSERT_EQ(TipsOf(red).size(), 1u);
    EXPECT_FLOAT_EQ(TipsOf(red)[0].change, 100 + 30);  // the room up to the maximum
    ASSERT_EQ(red->defendList.size(), 1u);
    red->calDefend();
    EXPECT_FLOAT_EQ(red->get_CurrHp(), 200);
    world_.Advance(0.5f);  // the army's own update applies it
    EXPECT_TRUE(red->defendList.empty());
    EXPECT_FLOAT_EQ(red->get_CurrHp(), 190);

    Clear();
    red->set_CurrHp(200);
    red->AddHp(-5, 0);  // at full HP: no tip
    EXPECT_TRUE(TipsOf(red).empty());
}

TEST_F(Hits, AnImmuneArmyOrAFallenHeroTakesNoDamageAndNoBlowBecomesAHeal) {
    Warrior* blue = Blue();
    Warrior* red = Army();
    red->getTroops()->isImmuneHurt = true;
    Clear();
    red->defendList.push_back(Blow(blue, 50, -10));
    red->calDefend();
    EXPECT_FLOAT_EQ(red->get_CurrHp(), 100);
    EXPECT_FLOAT_EQ(red->get_CurrSoldierHp(), 30);  // only the heal part
    red->defendList.push_back(Blow(red, 10, 0));      // its own tick is not refused
    red->calDefend();
    EXPECT_FLOAT_EQ(red->get_CurrHp(), 90);

    DefendInfo miss = Blow(blue, 0, 0);
    miss.isMiss = true;
    red->getTroops()->isImmuneHurt = false;
    Clear();
    red->defendList.push_back(miss);
    red->calDefend();
    ASSERT_EQ(TipsOf(red).size(), 1u);
    EXPECT_EQ(TipsOf(red)[0].change, 0);
    EXPECT_EQ(TipsOf(red)[0].flag, 1);
}

TEST_F(Hits, ThePlayersHitCounterStopsAt999AndReboundsDoNotCountIt) {
    std::vector<int32_t> counts;
    MessageDispatcher& hub = MessageDispatcher::Instance();
    hub.m_kKillTips += MessageDispatcher::KillTips(&counts, [&counts](int32_t n) { counts.push_back(n); });
    Warrior* main = At(ESide::SIDE_Blue, engine::Vector3(4, 0, 4), "", "", true);
    Warrior* red = Army();
    main->set_HitNum(998);
    red->defendList.push_back(Blow(main, 1, 0));
    red->defendList.push_back(Blow(main, 1, 0));
    DefendInfo back = Blow(main, 1, 0);
    back.isRebound = true;
    red->defendList.push_back(back);
    red->calDefend();
    EXPECT_EQ(counts, (std::vector<int32_t>{999, 999}));
    EXPECT_EQ(main->get_HitNum(), 999);
    hub.m_kKillTips -= MessageDispatcher::KillTips(&counts, [](int32_t) {});
}

TEST_F(Hits, AFallenHeroInPveDiesAndDropsTheRestUnlessADeathSkillSavesIt) {
    Warrior* blue = Blue();
    Warrior* red = Army();
    red->defendList.push_back(Blow(blue, 500, 0));
    red->defendList.push_back(Blow(blue, 5, 0));
    red->calDefend();
    EXPECT_TRUE(red->getTroops()->GetDeath());
    EXPECT_TRUE(red->defendList.empty());
    EXPECT_EQ(blue->get_KillNum(), 1);
    EXPECT_EQ(red->get_CurrHp(), 0);

    // A skill released on death keeps the hero up for it; the rest of the queue stays.
    game::CSVSkillInfo lastStand;
    lastStand.no = 777;
    Warrior* saved = Army();
    auto skill = std::make_shared<game::WarriorSkill>();
    skill->skillNo = 777;
    skill->csvSkillInfo = &lastStand;
    skill->aiInfo = std::make_shared<game::AIInfo>();
    skill->aiInfo->aiXMLInfo = game::XmlFile::Instance().get_AIXMLInfoDataMap()->Find(6104);  // on death
    ASSERT_NE(skill->aiInfo->aiXMLInfo, nullptr);
    saved->getWarriorData().warriorSkillList->push_back(skill);
    saved->defendList.push_back(Blow(blue, 500, 0));
    saved->defendList.push_back(Blow(blue, 5, 0, engine::Time::time() + 1));
    saved->calDefend();
    EXPECT_FALSE(saved->getTroops()->GetDeath());
    EXPECT_TRUE(saved->getTroops()->GetPreDeath());
    ASSERT_NE(saved->currentSkill, nullptr);
    EXPECT_EQ(saved->currentSkill->skillNo, 777);
    EXPECT_EQ(saved->defendList.size(), 1u);
}

TEST_F(Hits, AReboundSendsPartOfABlowBackThroughTheBattle) {
    Warrior* blue = Blue();
    Warrior* red = Army();
    WarriorData& b = blue->getWarriorData();
    b.hp = b.curHp = 500;
    b.soldierHp = 100;
    b.curSoldierHp = 0;  // the hero takes every loss
    BuffService::addBuff(red, red, Buff("3304001"));  // half of each blow back, twice
    Clear();
    red->defendList.push_back(Blow(blue, 60, 0));
    world_.Step();  // the blow lands on red, the rebound is queued on blue
    world_.Step();
    std::vector<Tip> back = TipsOf(blue);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].attack, red);
    EXPECT_FLOAT_EQ(back[0].change, -30);
    EXPECT_FLOAT_EQ(blue->get_CurrHp(), 470);
    EXPECT_FLOAT_EQ(red->get_CurrHp(), 40);
    EXPECT_TRUE(red->defendList.empty());  // a rebound is not sent back again
}

}  // namespace
}  // namespace bufftest::hits_test
