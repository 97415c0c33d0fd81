// Hits landing on an army: the split between soldiers and hero with the tips, kills, misses,
// the combo counter, soldiers falling by thirds, the boss shield, knocks, the counter-attack
// with its call for help, and a queue that grows while it is walked.
#include "battle/units/HeroFightFixture.h"

#include "battle/render/GraphicsQualityManager.h"
#include "battle/units/WarriorMoveObstacleDetector.h"
#include "core/TimerManager.h"

namespace army_hits_test {

namespace {

using namespace herotest;
using game::DefendInfo;

// What the tests keep of a tip. The defender is left out, as the tests that read the list hit a
// single army. In the checks below flag 2 goes with a loss of soldiers and flag 1 with the hero's,
// a miss included.
struct Tip {
    Warrior* attack;
    float change;
    int flag;
    bool miss;
};

// Records the HP tips of the whole test. The handler is hooked up once the base fixture is ready
// and taken off before the base is torn down; it holds `this`, so it must not stay on the
// process-wide dispatcher after the test.
class ArmyHits : public HeroFight {
protected:
    void SetUp() override {
        HeroFight::SetUp();
        game::MessageDispatcher::Instance().m_kHpTips += onTip;
    }
    void TearDown() override {
        game::MessageDispatcher::Instance().m_kHpTips -= onTip;
        HeroFight::TearDown();
    }
    // The hit is due at the current time, so a calDefend in the same frame applies it without
    // stepping the world. It starts out as neither a normal attack nor a miss; tests set the flags
    // they need. `from` may be null.
    static DefendInfo Hit(Warrior* from, float hero, float soldiers) {
        DefendInfo d;
        d.attackWarrior = from;
        d.lossHp = hero;
        d.lossSoldierHp = soldiers;
        d.time = engine::Time::time();
        return d;
    }
    std::vector<Tip> tips;
    game::MessageDispatcher::HPTips onTip{this, [this](Warrior* a, Warrior*, float change, uint8_t flag, bool miss,
                                                       bool, bool, bool, bool) {
                                              tips.push_back({a, change, flag, miss});
                                          }};
};

TEST_F(ArmyHits, SoldiersTakeTheirShareFirstAndTheHeroTheRestWithItsKiller) {
    Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(4, 0, 4)));
    WarriorData t = Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f));
    t.curSoldierHp = 20;
    t.soldierHp = 100;
    t.curHp = 50;
    Warrior* red = Load(t);
    red->defendList.push_back(Hit(blue, 0, 30));  // soldiers at 20: shows 20, the rest is lost
    red->calDefend();
    EXPECT_EQ(red->get_CurrSoldierHp(), 0.0f);
    EXPECT_EQ(red->get_CurrHp(), 50.0f);
    // Both hits wait in the queue for one walk and are taken in order: 50 - 30 leaves 20, and of
    // the 40 that follow only those 20 can be taken.
    red->defendList.push_back(Hit(blue, 0, 30));  // no soldiers left: reaches the hero
    red->defendList.push_back(Hit(blue, 40, 0));  // past the hero's HP: shows the rest
    red->calDefend();
    ASSERT_EQ(tips.size(), 3u);
    EXPECT_EQ(tips[0].change, -20.0f);
    EXPECT_EQ(tips[0].flag, 2);
    EXPECT_EQ(tips[1].change, -30.0f);
    EXPECT_EQ(tips[1].flag, 1);
    EXPECT_EQ(tips[2].change, -20.0f);
    EXPECT_EQ(red->get_CurrHp(), 0.0f);
    EXPECT_EQ(red->killedWarrior, blue);
    EXPECT_TRUE(red->getTroops()->GetDeath());
    EXPECT_EQ(blue->get_KillNum(), 1);
    // 30 + 30 + 40 = 100 is credited, although 20 from the soldiers and 30 + 20 from the hero make
    // just 70.
    EXPECT_EQ(blue->totalHurtValue, 100.0f);  // the hits' amounts, not what was taken
    EXPECT_TRUE(red->defendList.empty());
}

TEST_F(ArmyHits, AMissTipsZeroCountsAsAHitForTheCounterAttackAndAHitWithoutAttackerTakesNothingOfIt) {
    Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(4, 0, 4)));
    WarriorData t = Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f));
    t.ad = 5;
    Warrior* red = Load(t);
    DefendInfo miss = Hit(blue, 0, 0);
    miss.isMiss = true;
    red->defendList.push_back(miss);
    red->calDefend();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0].change, 0.0f);
    EXPECT_EQ(tips[0].flag, 1);
    EXPECT_TRUE(tips[0].miss);
    EXPECT_EQ(red->getTargetAttackWarrior(), blue);
    EXPECT_TRUE(red->getTroops()->isCounterAttack);

    red->getTroops()->isCounterAttack = false;  // a counter-attacking army keeps its target
    red->setTargetAttackWarrior(nullptr);
    red->defendList.push_back(Hit(nullptr, 10, 0));
    red->calDefend();
    EXPECT_EQ(red->get_CurrHp(), 990.0f);
    EXPECT_EQ(tips.back().attack, nullptr);
    EXPECT_EQ(red->getTargetAttackWarrior(), nullptr);
}

TEST_F(ArmyHits, TheMainArmysComboStopsAtNineHundredNinetyNineAndReboundsDoNotCount) {
    WarriorData d = Data("blue 7 2 0 20001 -", Vector3(4, 0, 4));
    d.isMain = true;
    Warrior* blue = Load(d);
    Warrior* red = Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f)));
    std::vector<int> shown;
    auto onKill = game::MessageDispatcher::KillTips(this, [&](int32_t n) { shown.push_back(n); });
    game::MessageDispatcher::Instance().m_kKillTips += onKill;
    // One below the cap: the first hit gives 999, the second is announced again with 999, and the
    // rebound sends nothing, hence two entries for three hits.
    blue->set_HitNum(998);
    red->defendList.push_back(Hit(blue, 1, 0));
    red->defendList.push_back(Hit(blue, 1, 0));
    DefendInfo rebound = Hit(blue, 1, 0);
    rebound.isRebound = true;
    red->defendList.push_back(rebound);
    red->calDefend();
    game::MessageDispatcher::Instance().m_kKillTips -= onKill;
    EXPECT_EQ(shown, (std::vector<int>{999, 999}));
    EXPECT_EQ(blue->get_HitNum(), 999);
}

TEST_F(ArmyHits, SoldiersFallAndRiseByThirdsSlotZeroStays) {
    WarriorData d = Data("red 8 2 9 20001 30000009", Vector3(4, 0, 7.2f));
    d.soldierHp = d.curSoldierHp = 100;
    Warrior* red = Load(d);
    ASSERT_EQ(red->getSoldierList().size(), 10u);
    // HP out of 100 against soldiers standing out of nine. A share of at least 0.7 keeps all nine,
    // at least 0.3 keeps six; 29 leaves three and 0 none. The last case goes from 0 back to 100,
    // so the fallen have to stand up again.
    struct Case {
        float hp;
        int live;
    } cases[] = {{100, 9}, {71, 9}, {70, 6}, {50, 6}, {30, 6}, {29, 3}, {0, 0}, {100, 9}};
    // 70 / 100 in single precision lies just below 0.7, 30 / 100 just above 0.3
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        red->set_CurrSoldierHp(c.hp);
        red->calSoldierNum();
        EXPECT_EQ(red->get_CurrNum(), c.live);
        int alive = 0;
        // Counts from slot 1, because slot 0 is not one of the nine and must stay alive even at 0
        // HP. The loop checks the soldiers themselves against the number the army reports.
        for (size_t i = 1; i < red->getSoldierList().size(); ++i) alive += red->getSoldierList()[i]->GetDeath() ? 0 : 1;
        EXPECT_EQ(alive, c.live);
        EXPECT_FALSE(red->getSoldierList()[0]->GetDeath());
    }
}

TEST_F(ArmyHits, NormalAttacksWearTheBossShieldSkillsDoNotAndItComesBack) {
    engine::GameObject* timers = engine::GameObject::Create("Timers");
    timers->AddComponent<game::TimerManager>();
    WarriorData d = Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f));
    d.isBoss = true;
    d.bossShield = 100;
    d.shieldBackTime = 2;
    game::LoadDataFormXML::Instance().LoadBuffConfig();  // the shield buff's row
    std::vector<std::pair<float, float>> shield;
    auto onShield = game::MessageDispatcher::ShieldChange(this, [&](float c, float t) { shield.push_back({c, t}); });
    game::MessageDispatcher::Instance().m_shieldChange += onShield;
    Warrior* boss = Load(d);
    Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(4, 0, 4)));
    std::vector<std::string> removed;
    auto onRemove = game::MessageDispatcher::removeBuff(this, [&](Warrior* w, game::BuffInfo* b) {
        if (w == boss && b) removed.push_back(b->buffNo);
    });
    game::MessageDispatcher::Instance().m_kRemoveBuff += onRemove;
    shield.clear();
    DefendInfo skill = Hit(blue, 60, 0);
    boss->defendList.push_back(skill);  // not a normal attack: the shield stays
    DefendInfo blow = Hit(blue, 60, 0);
    blow.isCommonAttack = true;
    boss->defendList.push_back(blow);
    boss->defendList.push_back(blow);
    boss->calDefend();
    // Two entries for three blows: the skill sends none, then 100 - 60 = 40 and 40 - 60 = -20. The
    // value that breaks the shield is reported below zero, not cut off at 0.
    EXPECT_EQ(shield, (std::vector<std::pair<float, float>>{{40, 100}, {-20, 100}}));
    EXPECT_TRUE(boss->getTroops()->isBreakDefend);
    // the break takes the shield buff off through the buff service, so its listeners hear of it
    EXPECT_EQ(removed, std::vector<std::string>{"7000004"});
    game::MessageDispatcher::Instance().m_kRemoveBuff -= onRemove;
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.35f);  // the break close-up's slow motion
    EXPECT_EQ(boss->get_CurrHp(), 1000.0f - 180.0f);  // the hero takes every blow
    // The shield comes back after its 2 s of game time, which the slow motion stretches.
    const float brokeAt = engine::Time::time();
    // Only the world is stepped here, without the armies' Update, so the shield's return must not
    // depend on that call. At a time scale of 0.35, 2 s of game time take about 5.7 s, well inside
    // the limit of 15.
    ASSERT_TRUE(world_.RunUntil([&] { return !boss->getTroops()->isBreakDefend; }, 15.0f));
    EXPECT_GE(engine::Time::time() - brokeAt + 1e-3f, 2.0f);
    EXPECT_EQ(boss->currBossShield, 100.0f);
    game::MessageDispatcher::Instance().m_shieldChange -= onShield;
}

TEST_F(ArmyHits, AHitShowsItsEffectFromTheFolderOfItsKind) {
    auto* quality = engine::GameObject::Create("Quality")->AddComponent<game::GraphicsQualityManager>();
    quality->set_hpTipsLevel(game::GraphicsQualityManager::HpTipsLevel::High);
    Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(4, 0, 4)));
    Warrior* red = Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f)));
    testsupport::LogCapture log;
    const std::pair<game::BattleEffectType, const char*> hits[] = {
        {game::BattleEffectType::Skill, "51000103_shouji"},   // resources/Effect/Skill
        {game::BattleEffectType::Attack, "arrow_shouji"}};   // resources/Effect/Attack
    for (const auto& [kind, name] : hits) {
        SCOPED_TRACE(name);
        DefendInfo d = Hit(blue, 1, 0);
        d.defendEffect = name;
        d.defendEffectType = kind;
        d.defendPos = red->getTroops()->GetPos();
        d.defendDir = Vector3(0, 0, 1);
        red->defendList.push_back(d);
        red->calDefend();
        // An entry under the prefixed name shows that the effect was found. Each name is paired
        // with its own kind, so both folders are tried.
        EXPECT_EQ(game::BattleEffectManager::Instance().get_prefabs().count(std::string("effect_") + name), 1u);
    }
    EXPECT_EQ(log.Count("no effect"), 0u);
}

TEST_F(ArmyHits, AKnockDownNeedsTheSoldiersGoneAndARepelNeedsRoomBeforeAWall) {
    Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(4, 0, 4)));
    // The same knock meets an army without soldiers, which falls, and one with 50 of 100 left,
    // which does not. With a repel set too, the army that kept its feet is pushed back instead.
    struct Case {
        float soldierHp;
        bool down, repel;
        bool expectDown, expectKick;
    } cases[] = {{0, true, false, true, false}, {50, true, false, false, false}, {50, true, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.soldierHp);
        WarriorData t = Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f));
        t.soldierHp = 100;
        t.curSoldierHp = c.soldierHp;
        // Armies of earlier cases stay in the field, so each needs an id of its own: 800, 8500 and
        // 8501.
        t.armyId = "8" + std::to_string(static_cast<int>(c.soldierHp)) + (c.repel ? "1" : "0");
        Warrior* red = Load(t);
        DefendInfo d = Hit(blue, 1, 0);
        d.isDown = c.down;
        d.isRepel = c.repel;
        d.repelDis = 2;
        red->defendList.push_back(d);
        red->calDefend();
        EXPECT_EQ(red->getTroops()->isAttackDown, c.expectDown);
        EXPECT_EQ(red->getTroops()->IsKick(), c.expectKick);
        EXPECT_EQ(red->getTroops()->attackDownOrBackSource, blue);
    }
    // the wall of "TestBattle" stands at x 10 (z 6..12): 0.05 m before it there is no room
    WarriorData w = Data("red 9 1 0 20001 -", Vector3(9.45f, 0, 9));
    Warrior* byWall = Load(w);
    float gap = 10.0f - byWall->getTroops()->GetPos().x;
    ASSERT_LT(gap, 0.6f);
    engine::Vector3 hit;
    bool wall = game::WarriorMoveObstacleDetector::Detect(byWall->getTroops()->GetPos(),
                                                          byWall->getTroops()->GetPos() + Vector3(3, 0, 0), hit);
    ASSERT_TRUE(wall);
    // Placed from the measured hit point rather than from x 10, so the 0.05 m holds for the wall
    // as the detector sees it. The two checks below share spot and distance, which leaves the
    // direction to decide whether there is room.
    byWall->getTroops()->moveTo(Vector3(hit.x - 0.05f, 0, 9), false);
    EXPECT_FALSE(byWall->canRepel(Vector3(1, 0, 0), 2));
    EXPECT_TRUE(byWall->canRepel(Vector3(-1, 0, 0), 2));
}

TEST_F(ArmyHits, ARedArmyCountersAndCallsItsNeighboursBlueAndHarmlessOnesDoNot) {
    Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(4, 0, 4)));
    WarriorData r1 = Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f));
    r1.ad = 5;
    Warrior* hit = Load(r1);
    WarriorData r2 = Data("red 9 2 0 20001 -", Vector3(8, 0, 8));
    r2.ad = 5;
    Warrior* neighbour = Load(r2);
    WarriorData r3 = Data("red 10 2 0 20001 -", Vector3(6, 0, 9));
    r3.ad = 0;
    // At about 2.7 m from the hit army this one is nearer than the neighbour at about 4.1 m, so it
    // is the ad of 0 and not the distance that keeps it out.
    Warrior* harmless = Load(r3);
    WarriorData b2 = Data("blue 11 2 0 20001 -", Vector3(2, 0, 2));
    b2.ad = 5;
    Warrior* blueHit = Load(b2);
    Warrior* other = Load(Data("red 12 2 0 20001 -", Vector3(16, 0, 16)));
    hit->setTargetAttackWarrior(other);  // a red army with a target keeps it but still calls
    hit->getTroops()->counterAttack(blue);
    EXPECT_EQ(hit->getTargetAttackWarrior(), other);
    EXPECT_EQ(neighbour->getTargetAttackWarrior(), blue);
    EXPECT_TRUE(neighbour->getTroops()->isCounterAttack);
    EXPECT_EQ(harmless->getTargetAttackWarrior(), nullptr);
    // This army has ad 5 and no target, just as the neighbour had, so its side is what keeps it
    // from turning on `other`.
    blueHit->getTroops()->counterAttack(other);
    EXPECT_EQ(blueHit->getTargetAttackWarrior(), nullptr);
}

TEST_F(ArmyHits, ATipHandlerQueueingOnTheSameArmyMidWalkLosesNothing) {
    Warrior* blue = Load(Data("blue 7 2 0 20001 -", Vector3(4, 0, 4)));
    Warrior* red = Load(Data("red 8 2 0 20001 -", Vector3(4, 0, 7.2f)));
    bool queued = false;
    auto requeue = game::MessageDispatcher::HPTips(this, [&](Warrior*, Warrior* d, float, uint8_t, bool, bool, bool,
                                                             bool, bool) {
        // Without the flag the tips of the two queued hits would each queue two more, and the
        // queue would never run empty.
        if (queued || d != red) return;
        queued = true;
        // Inserting at the front moves the hit being applied to a later place, so a walk that
        // trusted its old index or reference would go on with the wrong one.
        red->defendList.insert(red->defendList.begin(), Hit(blue, 7, 0));  // in front of the hit being applied
        red->defendList.push_back(Hit(blue, 11, 0));
    });
    game::MessageDispatcher::Instance().m_kHpTips += requeue;
    red->defendList.push_back(Hit(blue, 5, 0));
    red->calDefend();
    // The second call is for hits the first walk may have left in the queue. The sum below, 1000 -
    // 23 = 977, shows that each of the three was applied exactly once.
    red->calDefend();
    game::MessageDispatcher::Instance().m_kHpTips -= requeue;
    EXPECT_EQ(red->get_CurrHp(), 1000.0f - 5 - 7 - 11);
    EXPECT_TRUE(red->defendList.empty());
}

}  // namespace

}  // namespace army_hits_test
