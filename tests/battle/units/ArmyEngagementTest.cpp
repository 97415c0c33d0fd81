// A blue spear army beside two red armies in "TestBattle": normal-attack blows queued on one of
// them land frame by frame, and the test reads what the player sees: the tips in order, the
// soldiers falling by thirds and the banner with the last of them, the hit army turning on its
// attacker with its neighbour joining, the hero falling and the kill counted.
#include "battle/units/HeroFightFixture.h"

namespace army_engagement_test {

namespace {

using namespace herotest;
using game::DefendInfo;

struct Tip {
    Warrior* defend;
    float change;
    int flag;
    bool operator==(const Tip& o) const { return defend == o.defend && change == o.change && flag == o.flag; }
};

using ArmyEngagement = HeroFight;

TEST_F(ArmyEngagement, BlowsOnARedArmyShowTipsThinItsRanksAndTurnItAndItsNeighbourOnTheAttacker) {
    WarriorData b = Data("blue 7 2 3 20001 30000009", Vector3(4, 0, 4));  // spearmen
    b.ad = 0;  // the test's blows are the only ones
    Warrior* blue = Load(b);
    WarriorData r = Data("red 8 3 9 20001 30000009", Vector3(4, 0, 7.2f));
    r.ad = 5;
    r.lookRange = 1;  // sees nobody by itself
    r.soldierHp = r.curSoldierHp = 300;
    r.curHp = 200;
    Warrior* red = Load(r);
    WarriorData n = Data("red 9 3 3 20001 30000009", Vector3(9, 0, 8));  // 5 m away, inside the 10 m call
    n.ad = 5;
    n.lookRange = 1;
    Warrior* neighbour = Load(n);
    ASSERT_EQ(red->get_CurrNum(), 9);
    ASSERT_TRUE(red->warriorQizi);
    ASSERT_TRUE(red->warriorQizi->activeSelf());

    std::vector<Tip> tips;
    auto onTip = game::MessageDispatcher::HPTips(this, [&](Warrior*, Warrior* d, float change, uint8_t flag, bool, bool,
                                                           bool, bool, bool) { tips.push_back({d, change, flag}); });
    game::MessageDispatcher::Instance().m_kHpTips += onTip;

    struct Blow {
        float hero, soldiers;
        int live;  // soldiers standing after it
    } blows[] = {{0, 60, 9}, {0, 60, 6}, {0, 100, 3}, {0, 100, 0}, {250, 0, 0}};
    std::vector<int> live;
    std::vector<bool> bannerOnArmy;
    for (const Blow& blow : blows) {
        DefendInfo d;
        d.attackWarrior = blue;
        d.isCommonAttack = true;
        d.lossHp = blow.hero;
        d.lossSoldierHp = blow.soldiers;
        d.time = engine::Time::time() + 0.1f;
        red->defendList.push_back(d);
        for (int i = 0; i < 10 && !red->defendList.empty(); ++i) Frame();
        EXPECT_TRUE(red->defendList.empty());
        live.push_back(red->get_CurrNum());
        bannerOnArmy.push_back(red->warriorQizi && red->warriorQizi->transform()->parent() != nullptr);
        if (live.size() == 1) {
            // the first blow turns the hit army on its attacker and calls its neighbour
            EXPECT_EQ(red->getTargetAttackWarrior(), blue);
            EXPECT_TRUE(red->getTroops()->isCounterAttack);
            EXPECT_EQ(neighbour->getTargetAttackWarrior(), blue);
        }
    }
    game::MessageDispatcher::Instance().m_kHpTips -= onTip;

    const std::vector<Tip> shown{{red, -60, 2}, {red, -60, 2}, {red, -100, 2}, {red, -80, 2}, {red, -200, 1}};
    std::vector<Tip> onRed;
    for (const Tip& t : tips)
        if (t.defend == red) onRed.push_back(t);
    EXPECT_TRUE(onRed == shown);
    EXPECT_EQ(live, (std::vector<int>{9, 6, 3, 0, 0}));
    int standing = 0;
    for (size_t i = 1; i < red->getSoldierList().size(); ++i) standing += red->getSoldierList()[i]->GetDeath() ? 0 : 1;
    EXPECT_EQ(standing, 0);
    // the banner came off the army with its last soldiers; with the hero it goes back to the pool
    EXPECT_EQ(bannerOnArmy, (std::vector<bool>{true, true, true, false, false}));
    EXPECT_FALSE(red->warriorQizi);
    EXPECT_TRUE(red->getTroops()->GetDeath());
    EXPECT_EQ(red->killedWarrior, blue);
    EXPECT_EQ(blue->get_KillNum(), 1);
    EXPECT_EQ(blue->totalHurtValue, 570.0f);
}

}  // namespace

}  // namespace army_engagement_test
