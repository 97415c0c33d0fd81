// The star-condition rows of a stage fight: each type's text, bar and icon as the battle goes
// on, settled rows left alone, and conditions that cannot be tracked.
#include <gtest/gtest.h>

#include "battle/flow/BattleSceneFixture.h"
#include "battle/units/Soldier.h"
#include "ui/StringUtils.h"
#include <list>
#include "features/pve/DefendManager.h"
#include "features/pvp/AttackMutualManager.h"
#include "features/pvp/AttackMutualTipsManager.h"
#include "features/stages/PassDetailPanel.h"
#include "features/stages/PassInstanceStarManager.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "tables/LoadDataFormXML.h"
#include "tables/StageRows.h"
#include "tables/TableResources.h"

namespace game::star_condition_test {
namespace {

using engine::GameObject;
using engine::Vector3;

// Nothing here updates the rows by itself: a test changes the battle's data, calls
// ChargeInstanceStar and reads the row. In these tests "star_1" is the star held and "star_2" the
// star lost or not yet earned.
class StarConditions : public battletest::BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        // The resource root has to be known before the tables are loaded, and the tables before
        // the stage is entered.
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        LoadFightTables();
        ASSERT_NE(Enter(BattleState::PVE, 1), nullptr);
    }
    // A row as the HUD's template carries it: "star", "desc", "num", "Slider" with its
    // foreground, the inactive disappear effect.
    static GameObject* Row(bool complete = true) {
        // With complete set to false the slider is left out, which gives the manager a row it
        // cannot fully use.
        GameObject* row = GameObject::Create("StarCondition");
        auto child = [&](const char* name) {
            GameObject* go = GameObject::Create(name);
            go->transform()->SetParent(row->transform(), false);
            return go;
        };
        child("star")->AddComponent<widgets::UISprite>();
        child("desc")->AddComponent<widgets::UILabel>();
        child("num")->AddComponent<widgets::UILabel>();
        if (complete) {
            GameObject* slider = child("Slider");
            GameObject* fg = GameObject::Create("Foreground");
            fg->transform()->SetParent(slider->transform(), false);
            auto* bar = slider->AddComponent<widgets::UISlider>();
            bar->foregroundWidget = fg->AddComponent<widgets::UISprite>();
        }
        child("effect_ui_star_disappear")->SetActive(false);
        return row;
    }
    PassInstanceStarManager* Track(const InstanceStarInfo& info, bool complete = true) {
        // The condition is stored first and the manager gets a pointer to the stored copy, not to
        // the caller's argument, which may be a temporary.
        rows_.push_back(info);
        auto* m = Row(complete)->AddComponent<PassInstanceStarManager>();
        m->InitInstanceStar(&rows_.back());
        return m;
    }
    static InstanceStarInfo Info(int32_t type, int32_t param, int32_t value) {
        // What Param and Value hold depends on the type: a count for 3, 4 and 5, seconds for 6,
        // the target hero's number for 9. For 7 the limit in percent is in Value.
        InstanceStarInfo i;
        i.No = type;
        i.Name = "condition " + std::to_string(type);
        i.Type = type;
        i.Param = param;
        i.Value = value;
        return i;
    }
    Warrior* Put(const char* line, const char* heroNo = "30000001") {
        WarriorData d = WarriorData::Parse(line);
        // The hero number and position are set after parsing, so they replace whatever the line
        // gave. Warriors made here all start at the same spot.
        d.heroNo = heroNo;
        d.spawnPosition = Vector3(4, 0, 4);
        return FightMain::s_instance()->getBattleWarriors().Load(d);
    }
    static std::string Num(PassInstanceStarManager* m) { return m->m_numLabel->text(); }
    static std::string Icon(PassInstanceStarManager* m) { return m->m_starIcon->spriteName(); }
    static float Bar(PassInstanceStarManager* m) { return m->m_slider->value(); }
    // A list and not a vector: adding a condition must not move the earlier ones, because managers
    // were handed pointers to them.
    std::list<InstanceStarInfo> rows_;
};

TEST_F(StarConditions, OwnHeroesLostTakeTheBarDownAndTheLastLosesTheStar) {
    Warrior* a = Put("blue 11 2 1 20001 3001");
    Warrior* b = Put("blue 12 2 1 20001 3001");
    // The heroes are loaded before the row is made, so the row starts at its full 2/2. Each death
    // then takes one off: 1/2 is a bar of 0.5, and 0/2 loses the star.
    auto* m = Track(Info(3, 2, 0));
    EXPECT_EQ(Num(m), "2/2");
    EXPECT_EQ(Icon(m), "star_1");
    a->getHero()->SetDeath();
    m->ChargeInstanceStar();
    EXPECT_EQ(Num(m), "1/2");
    EXPECT_FLOAT_EQ(Bar(m), 0.5f);
    // The disappear effect belongs to the loss of the star, not to each hero lost.
    EXPECT_FALSE(m->m_starDisappear->activeSelf());
    b->getHero()->SetDeath();
    m->ChargeInstanceStar();
    EXPECT_EQ(Num(m), "0/2");
    EXPECT_EQ(Icon(m), "star_2");
    EXPECT_TRUE(m->m_starDisappear->activeSelf());
    // This flag marks a settled row, which later calls leave alone.
    EXPECT_TRUE(m->m_isQuitChargeCondition);
    EXPECT_FALSE(m->m_slider->foregroundWidget->gameObject()->activeSelf());
}

TEST_F(StarConditions, TheTimeLimitCountsTheFightsTimeAndIsLostWhenItIsUsedUp) {
    // The assertion also does the assignment: the stage is set and checked for null in one step.
    ASSERT_NE(PassManager::Instance().passInfo = XmlFile::Instance().GetPassInfo(10101), nullptr);  // 180 s
    auto* m = Track(Info(6, 90, 0));
    EXPECT_EQ(Num(m), StringUtils::secondsToStr2(90000));
    // set_Time takes the time left, not the time used. With 180 s for the stage and 150 left, 30
    // are used, and the limit of 90 has 60 left. The text function takes milliseconds, hence
    // 60000.
    FightData::Instance().set_Time(150);  // 30 s used
    m->ChargeInstanceStar();
    EXPECT_EQ(Num(m), StringUtils::secondsToStr2(60000));
    EXPECT_FLOAT_EQ(Bar(m), 60.0f / 90.0f);
    // 90 s left means 90 used, so nothing remains of the limit and the star is lost at exactly
    // zero.
    FightData::Instance().set_Time(90);
    m->ChargeInstanceStar();
    EXPECT_EQ(Icon(m), "star_2");
    EXPECT_TRUE(m->m_isQuitChargeCondition);
    // The stage is shared through the manager's instance, so it is cleared for later tests.
    PassManager::Instance().passInfo = nullptr;
}

TEST_F(StarConditions, TheTimeLimitIsTheModesOwnInDefenceAndMutualAttack) {
    struct Case {
        int fightType;
        int32_t limit;
    } cases[] = {{10, 300}, {13, 240}};
    for (const Case& c : cases) {
        FightData::Instance().set_type(static_cast<FightData::FightType>(c.fightType));
        // The other mode's manager gets 999, so reading the wrong one shows up. For type 10 with
        // 280 s left, 300 gives 20 used and 40 remaining, while 999 would give 719 used.
        DefendManager::Instance().totalTime = c.fightType == 10 ? c.limit : 999;
        AttackMutualManager::get_Instance().totalTime = c.fightType == 13 ? c.limit : 999;
        auto* m = Track(Info(6, 60, 0));
        FightData::Instance().set_Time(static_cast<float>(c.limit - 20));  // 20 s used
        m->ChargeInstanceStar();
        EXPECT_EQ(Num(m), StringUtils::secondsToStr2(40000)) << c.fightType;
        EXPECT_FLOAT_EQ(Bar(m), 40.0f / 60.0f) << c.fightType;
        // Exactly the 60 s of the condition are used now, which loses the star.
        FightData::Instance().set_Time(static_cast<float>(c.limit - 60));
        m->ChargeInstanceStar();
        EXPECT_EQ(Icon(m), "star_2") << c.fightType;
        EXPECT_TRUE(m->m_isQuitChargeCondition) << c.fightType;
    }
    // Both totals are shared between tests and go back to 0.
    DefendManager::Instance().totalTime = 0;
    AttackMutualManager::get_Instance().totalTime = 0;
}

// These conditions run the other way: the star starts unearned and is won when the count reaches
// Param. Type 4 reads threeKillNum and type 5 myKillHeroCount.
TEST_F(StarConditions, TheMainHerosKillsInTheMutualAttackEarnTheStar) {
    for (int32_t type : {4, 5}) {
        // The counters are static, so both are cleared before each row is made; otherwise a row
        // could start with kills from the pass before.
        AttackMutualTipsManager::threeKillNum = 0;
        AttackMutualTipsManager::myKillHeroCount = 0;
        auto* m = Track(Info(type, 2, 0));
        EXPECT_EQ(Num(m), "0/2") << type;
        EXPECT_EQ(Icon(m), "star_2") << type;
        (type == 4 ? AttackMutualTipsManager::threeKillNum : AttackMutualTipsManager::myKillHeroCount) = 1;
        m->ChargeInstanceStar();
        EXPECT_EQ(Num(m), "1/2") << type;
        EXPECT_FLOAT_EQ(Bar(m), 0.5f) << type;
        EXPECT_FALSE(m->m_isQuitChargeCondition) << type;
        (type == 4 ? AttackMutualTipsManager::threeKillNum : AttackMutualTipsManager::myKillHeroCount) = 2;
        m->ChargeInstanceStar();
        EXPECT_EQ(Num(m), "2/2") << type;
        EXPECT_EQ(Icon(m), "star_1") << type;
        EXPECT_TRUE(m->m_isQuitChargeCondition) << type;
    }
    AttackMutualTipsManager::threeKillNum = 0;
    AttackMutualTipsManager::myKillHeroCount = 0;
}

TEST_F(StarConditions, TheWeakestTowerAboveItsShareKeepsTheStarAndLosesItAtOnceBelow) {
    Warrior* strong = Put("blue 21 8 1 20001 -");
    Warrior* weak = Put("blue 22 8 1 20001 -");
    // hp is the full value that the share is measured against: the weaker tower at 150 of 200
    // stands at 75 percent.
    for (Warrior* w : {strong, weak}) w->getWarriorData().hp = 200;
    strong->set_CurrHp(200);
    weak->set_CurrHp(150);
    auto* m = Track(Info(7, 4, 50));
    // The new row shows a full 100 although the weak tower is already at 75; the first
    // ChargeInstanceStar does the measuring.
    EXPECT_EQ(Num(m), "100/50");
    m->ChargeInstanceStar();
    EXPECT_EQ(Num(m), "75/50");
    // The bar covers the span between the limit and full health: (75 - 50) / (100 - 50) = 0.5. At
    // 50 percent it is therefore 0, and the star is lost on the limit itself.
    EXPECT_FLOAT_EQ(Bar(m), 0.5f);
    weak->set_CurrHp(100);
    m->ChargeInstanceStar();
    EXPECT_EQ(Num(m), "50/50");
    EXPECT_EQ(Icon(m), "star_2");
    EXPECT_TRUE(m->m_isQuitChargeCondition);
    EXPECT_TRUE(m->m_starDisappear->activeSelf()) << "a bar of exactly 0 on the held star plays the loss";
    EXPECT_FALSE(m->m_slider->foregroundWidget->gameObject()->activeSelf());
    // Healing the tower would bring the share back to 100, but a lost star is not given back.
    weak->set_CurrHp(200);
    m->ChargeInstanceStar();
    EXPECT_EQ(Num(m), "50/50") << "a settled row stays";
}

TEST_F(StarConditions, KillingTheTargetHeroWinsAtOnceAndUntrackedTypesStayHeld) {
    // A second enemy with another hero number stays alive throughout, so the win has to come from
    // the target's death and not from clearing the field.
    Put("red 32 2 1 20001 3001");
    Warrior* boss = Put("red 31 2 1 20001 3001");
    boss->getWarriorData().heroNo = "30000002";  // the target, named after its army was built
    auto* kill = Track(Info(9, 30000002, 0));
    EXPECT_EQ(Num(kill), "0/1");
    EXPECT_EQ(Icon(kill), "star_2");
    kill->ChargeInstanceStar();
    EXPECT_FALSE(kill->m_isQuitChargeCondition);
    boss->getHero()->SetDeath();
    kill->ChargeInstanceStar();
    EXPECT_EQ(Num(kill), "1/1");
    EXPECT_EQ(Icon(kill), "star_1");
    EXPECT_TRUE(kill->m_isQuitChargeCondition);
    // These types have no running measure here: repeated calls keep the star, the full bar and the
    // unsettled flag.
    for (int32_t type : {1, 2, 8}) {
        auto* m = Track(Info(type, 0, 0));
        for (int k = 0; k < 3; ++k) m->ChargeInstanceStar();
        EXPECT_EQ(Icon(m), "star_1") << type;
        EXPECT_FLOAT_EQ(Bar(m), 1.0f) << type;
        EXPECT_FALSE(m->m_isQuitChargeCondition) << type;
    }
}

TEST_F(StarConditions, UntrackableConditionsAndIncompleteRowsAreSettledAndLogged) {
    // Each of these would leave the bar dividing by zero: no heroes to count, no seconds in the
    // limit, or a limit of 100 percent with a span of 100 - 100 = 0. The rows are settled at once
    // with the star held.
    for (const InstanceStarInfo& info : {Info(3, 0, 0), Info(6, 0, 0), Info(7, 4, 100)}) {
        auto* m = Track(info);
        EXPECT_TRUE(m->m_isQuitChargeCondition) << info.Type;
        EXPECT_EQ(Icon(m), "star_1") << info.Type;
    }
    auto* bare = Track(Info(3, 2, 0), false);
    EXPECT_TRUE(bare->m_isQuitChargeCondition);
    EXPECT_TRUE(log_.Contains("lacks a child"));
    bare->ChargeInstanceStar();  // nothing to draw on: no crash
}

TEST_F(StarConditions, TheHudsRowsFollowTheStageShown) {
    PassInfo pass;
    pass.No = 1;
    // 999 is not in the table: it is logged and skipped, so three listed conditions give two rows.
    pass.starConditionList = {1, 3, 999};
    // passInfo points at a local variable here, so it has to be cleared before the test returns.
    PassDetailPanel::passInfo = &pass;
    GameObject* parent = GameObject::Create("InstanceStar");
    GameObject* row = Row();
    row->transform()->SetParent(parent->transform(), false);
    row->SetActive(false);
    EXPECT_EQ(PassInstanceStarManager::CreateRows(row->transform()), 2);
    EXPECT_TRUE(log_.Contains("InstanceStar.xml has not this no, no: 999"));
    engine::Transform* second = parent->transform()->Find("StarCondition1");
    ASSERT_NE(second, nullptr);
    // Rows are stacked downwards, 40 units apart, and the second takes the template's name with
    // its index added.
    EXPECT_FLOAT_EQ(second->localPosition().y, -40.0f);
    EXPECT_EQ(second->gameObject()->GetComponent<PassInstanceStarManager>()->m_descLabel->text(),
              XmlFile::Instance().GetInstanceStarInfo(3)->Name);
    PassDetailPanel::passInfo = nullptr;
}

}  // namespace
}  // namespace game::star_condition_test
