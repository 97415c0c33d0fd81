// Hero property totals of the formation heroes and the simple totals, against golden values
// worked out by hand from small tables; each case shows its arithmetic. Single precision.
#include <gtest/gtest.h>

#include "core/CommonUtils.h"
#include "model/HeroData.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "support/LogCapture.h"
#include "tables/XmlFile.h"

namespace game::hero_property_test {
namespace {

// Heroes of the fixture: 1001 (kind 1, close type 1), 1002, 1003 (relation partners).
class HeroTotalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        XmlFile::Reset();
        HeroData::Instance().Clear();
        SoldierData::Instance().Clear();
        BaseInfo open;
        open.id = "Condition200";
        open.Amount = "30";
        tables().AddBaseInfo(open);
    }
    void TearDown() override {
        HeroData::Instance().Clear();
        SoldierData::Instance().Clear();
        XmlFile::Reset();
    }
    static XmlFile& tables() { return XmlFile::Instance(); }
    static HeroInfo& AddHero(int32_t no, HeroInfo row = {}) {
        row.No = no;
        row.Type = 1;
        row.HeroCloseType = 1;
        tables().AddHeroInfo(row);
        return const_cast<HeroInfo&>(*tables().GetHeroInfo(no));
    }
    // An owned hero with its record; returns the record.
    static std::shared_ptr<HeroInfoRe> Own(int32_t id, int32_t no, int16_t deploy, int16_t level = 1,
                                           uint8_t quality = 0, int16_t closeness = 0, uint8_t star = 0) {
        auto info = std::make_shared<HeroInfoRe>();
        info->setHeroId(id);
        info->setHeroNo(no);
        info->setDeployStatus(deploy);
        info->setHeroLevel(level);
        info->setQuality(quality);
        info->setIntimacyLevel(closeness);
        info->setHeroStar(star);
        auto hero = std::make_shared<HeroDetailRe>();
        hero->setHeroId(id);
        hero->setHeroInfo(info);
        HeroData::Instance().GetHeroDic().Add(id, hero);
        return info;
    }
    static void LevelRow(int32_t level, CommonProperty property) {
        HeroUpInfo up;
        up.No = 2;
        up.Type = 2;
        up.UpgradeList.push_back({level, 0, 0, 0, 0, property});
        tables().AddHeroUpInfo(up);
    }
    testsupport::LogCapture log;
};

TEST_F(HeroTotalsTest, TextCutDiffersFromTruncationWhereTheTextRoundsUp) {
    struct Case {
        float value;
        int32_t cut, truncated;
    } cases[] = {
        {12.9f, 12, 12},      {-3.7f, -3, -3},      {-1.7f, -1, -1},
        {2.9999998f, 3, 2},   // text "3"
        {29.9999981f, 30, 29},  // 3 + 3 x 0.45 x 20 in float
        {16777216.0f, 16777216, 16777216},  // text "1.677722E+07": truncated instead
        {3e10f, INT32_MAX, INT32_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommonUtils::FloorToInt(c.value), c.cut) << c.value;
        EXPECT_EQ(FloorToInt(c.value), c.truncated) << c.value;
    }
    // The main hero's bonus form and the percentages cut through the text; SetAddNum truncates.
    EXPECT_EQ(SetMainHeroProAddNum(0, 2.9999998f).Force, 3);
    EXPECT_EQ(SetAddNum(0, 2.9999998f).Force, 2);
    CommonProperty p;
    p.Hp = 50;
    p.PHp = 6;  // 50 x (0.06 + 1) = 52.9999962 in float, text "53"
    EXPECT_EQ(MultiplyProperty(p, p).Hp, 53);
}

TEST_F(HeroTotalsTest, CalPropertyFloorsWithTheEngine) {
    struct Case {
        int32_t level;
        float base, rate, growth, add;
        int32_t expected;
    } cases[] = {
        {1, 10, 0.5f, 0.2f, 3, 5},     // 10 x 0.2 + 3 = 5.0000000
        {3, 10, 0.5f, 0.2f, 3, 17},    // (0.5 + 0.2) x 10 x 2 + 3 = 17
        {1, -10, 0, 0.25f, 0, -3},     // floor(-2.5) = -3 (truncation would give -2)
        {0, 10, 0.5f, 0.2f, 0, 2},     // level 0 counts as level 1
    };
    for (const Case& c : cases)
        EXPECT_EQ(HeroData::CalProperty(c.level, c.base, c.rate, c.growth, c.add, 0), c.expected) << c.level;
}

TEST_F(HeroTotalsTest, OtherHeroTotalsByCase) {
    HeroInfo& row = AddHero(1001);
    row.heroProperty.Troops = 100;
    row.heroProperty.Force = 97;
    row.heroProperty.Hp = 999999;  // no part in the totals
    AddHero(1002);
    AddHero(1003);
    CommonProperty level1;
    level1.Troops = 20;
    level1.Hp = 50;
    level1.Force = 3;
    LevelRow(1, level1);

    // Level 1 (s = 0, grow = F), no relations: Troops 100 + 20 = 120, Hp 50 + 100 x 100 = 10050,
    // Force 97 + 3 = 100, Attack 5 x 97 = 485.
    auto h = Own(1, 1001, 0);
    auto r = HeroData::Instance().CalOtherHeroProperty(h.get());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Troops, 120);
    EXPECT_EQ(r->Hp, 10050);
    EXPECT_EQ(r->Force, 100);
    EXPECT_EQ(r->Attack, 485);

    // Two relation entries of buff type 0 (0.05 and 0.1): (3 + 97) x 1.15 = 115 in float.
    RelationShipInfo rel;
    rel.No = 1001;
    rel.RelRelationInfoList.push_back({1, "", "", RelationShipInfo::RelationshipBuffType::FORCE, 0.05f, {1002}});
    rel.RelRelationInfoList.push_back({2, "", "", RelationShipInfo::RelationshipBuffType::FORCE, 0.1f, {1003}});
    tables().AddRelationShipInfo(rel);
    h->setDeployStatus(2);
    auto partner1 = Own(2, 1002, 0);  // owned, not deployed: entry 1 does not count
    auto partner2 = Own(3, 1003, 6);  // a companion: entry 2 counts
    struct Case {
        int16_t heroDeploy, partner1Deploy;
        int32_t force;
    } cases[] = {
        {2, 0, 110},  // 100 x 1.1
        {2, 6, 115},  // 100 x 1.15
        {1, 6, 100},  // the main hero's status: no relations
        {0, 6, 100},  // undeployed: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.heroDeploy << "/" << c.partner1Deploy);
        h->setDeployStatus(c.heroDeploy);
        partner1->setDeployStatus(c.partner1Deploy);
        EXPECT_EQ(HeroData::Instance().CalOtherHeroProperty(h.get())->Force, c.force);
    }
    EXPECT_FALSE(HeroData::Instance().CalOtherHeroProperty(nullptr));
    auto stranger = std::make_shared<HeroInfoRe>();
    stranger->setHeroNo(4242);
    EXPECT_FALSE(HeroData::Instance().CalOtherHeroProperty(stranger.get()));
    EXPECT_EQ(log.Count("no Hero row for 4242"), 1u);
    HeroData::Instance().CalOtherHeroProperty(stranger.get());
    EXPECT_EQ(log.Count("no Hero row for 4242"), 1u) << "logged once";
}

TEST_F(HeroTotalsTest, InnerCutsGrowthAndRoundTrip) {
    HeroInfo& row = AddHero(1001);
    row.heroProperty.Force = 3;
    row.AddProperty.Force = 0.45f;
    row.heroProperty.AttackDef = 3;
    row.AddProperty.AttackDef = 0.45f;
    row.heroProperty.Crit = 3;
    row.AddProperty.Crit = 0.45f;
    // Level 21: s = 20, grow = 3 + 3 x 0.45 x 20 = 29.9999981, text "30": Hf = 30, so
    // Force 30, Attack 150, Hp 0; AttackDef is r(29.9999981) x 1 = 30 -> 30; Crit is cut
    // straight from 29.9999981 -> "30" -> 30 as well.
    auto h = Own(1, 1001, 0, 21);
    auto r = HeroData::Instance().CalOtherHeroProperty(h.get());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Force, 30);
    EXPECT_EQ(r->Attack, 150);
    EXPECT_EQ(r->AttackDef, 30);
    EXPECT_EQ(r->Crit, 30);
    // Star rows add to the growth set: star 1 adds 0.05 (0.45 + 0.05 = 0.5): 3 + 3 x 0.5 x 20 = 33.
    HeroStarInfo stars;
    stars.No = 1001;
    HeroStarInfo::StarInfo star;
    star.No = 1;
    star.AddProperty.Force = 0.05f;
    stars.starList.push_back(star);
    tables().AddHeroStarInfo(stars);
    h->setHeroStar(1);
    EXPECT_EQ(HeroData::Instance().CalOtherHeroProperty(h.get())->Force, 33);
    h->setHeroStar(0);
    EXPECT_EQ(HeroData::Instance().CalOtherHeroProperty(h.get())->Force, 30);
}

TEST_F(HeroTotalsTest, FloatSumsFollowTheNesting) {
    AddHero(1001);
    // D.Speed = level + (colour + closeness) = 2^24 + (1 + 1) = 16777218; summed from the
    // left it would be (2^24 + 1) + 1 = 16777216.
    CommonProperty level1;
    level1.Speed = 16777216.0f;
    LevelRow(1, level1);
    HeroUpColorInfor colour;
    colour.No = 1001;
    HeroUpColorInfor::Upgrade c1;
    c1.Level = 1;
    c1.EffectType = 14;
    c1.EffectNum = 1;
    colour.upgradesList.push_back(c1);
    tables().AddHeroUpColour(colour);
    HeroCloseInfo close;
    close.No = 1;
    close.CloseEffectList.push_back({1, 14, 1});
    close.CloseEffectList.push_back({3, 2, 7});  // closeness level 3: Troops 7
    tables().AddHeroCloseInfo(close);
    auto h = Own(1, 1001, 0, 1, 1, 1);
    EXPECT_EQ(HeroData::Instance().CalOtherHeroProperty(h.get())->Speed, 16777218.0f);
    h->setIntimacyLevel(0);  // closeness 0 adds nothing
    EXPECT_EQ(HeroData::Instance().CalOtherHeroProperty(h.get())->Speed, 16777216.0f + 1.0f);
    h->setIntimacyLevel(3);  // levels 1 to 3
    EXPECT_EQ(HeroData::Instance().CalOtherHeroProperty(h.get())->Troops, 7);
}

TEST_F(HeroTotalsTest, ColourActivityAndSoldierSets) {
    AddHero(1001);
    HeroUpColorInfor colour;
    colour.No = 1001;
    for (uint8_t level : {1, 2}) {
        HeroUpColorInfor::Upgrade up;
        up.Level = level;
        up.ActivityPropertyList.push_back({1, 4, 10.0f * level});  // needs equipment type 1: Attack
        up.ActivityPropertyList.push_back({2, 19, 5.0f * level});  // type 2: AttackDef
        colour.upgradesList.push_back(up);
    }
    tables().AddHeroUpColour(colour);
    auto h = Own(1, 1001, 0, 1, 1);
    auto info = std::make_shared<EquipInfoRe>();
    info->setEquipType(2);
    auto equip = std::make_shared<EquipDetailRe>();
    equip->setEquipInfo(info);
    HeroData::Instance().GetDetailHeroInfo(1)->setEquipList({equip});
    // Colour 1: only colour 1's entry for the worn type 2: AttackDef 5.
    auto r = HeroData::Instance().GetEquipActiveProperty(*h);
    EXPECT_EQ(r.AttackDef, 5);
    EXPECT_EQ(r.Attack, 0);
    // Colour 2: all of colour 1 (Attack 10, AttackDef 5), colour 2's type-2 entry (AttackDef 10).
    h->setQuality(2);
    r = HeroData::Instance().GetEquipActiveProperty(*h);
    EXPECT_EQ(r.Attack, 10);
    EXPECT_EQ(r.AttackDef, 15);

    SoldierInfo soldier;
    soldier.Type = 1;
    SoldierUpgradeInfo up;
    up.Hp = 400;
    up.Attack = 40;
    soldier.upgradeDic[5] = up;
    tables().AddSoldierInfo(soldier);
    SoldierData::Instance().SetSoldierLevel(1, 5);
    Own(9, 1003, 1, 29);  // the main hero, one level below "Condition200"
    EXPECT_EQ(HeroData::Instance().GetSoldierProperty(*h), CommonProperty());
    HeroData::Instance().GetMainHeroInfoRe()->setHeroLevel(30);
    EXPECT_EQ(HeroData::Instance().GetSoldierProperty(*h).Hp, 400);
    SoldierData::Instance().SetSoldierLevel(1, 6);  // no row for level 6: nothing, logged
    EXPECT_EQ(HeroData::Instance().GetSoldierProperty(*h), CommonProperty());
    EXPECT_TRUE(log.Contains("no Soldier row for 1 level 6"));
}

TEST_F(HeroTotalsTest, SimpleTotalsAndStones) {
    HeroInfo& row = AddHero(1001);
    row.heroProperty.Force = 10;
    row.heroProperty.Troops = 20;
    row.heroProperty.Hp = 7;
    row.heroProperty.Speed = 1.5f;
    HeroUpStarInfo star;
    star.No = 1001;
    star.Force = 0.5f;
    star.upgradesList.push_back({0, 0, 0, 0, 0.2f});
    tables().AddHeroUpStarInfo(star);
    SoldierInfo soldier;
    soldier.Type = 1;
    SoldierUpgradeInfo up;
    up.Hp = 100;
    up.Attack = 9;
    soldier.upgradeDic[0] = up;
    tables().AddSoldierInfo(soldier);
    auto h = Own(1, 1001, 2, 3);
    HeroUpColorInfor::Upgrade colour;
    colour.EffectType = 0;
    colour.EffectNum = 3;
    // force = 10 + floor((0.5 + 0.2) x 10 x 2 + 3) = 10 + 17 = 27; troops = 20 + floor(0 x 20 x 2 + 0.2...)
    // troops: (0 + 0.2) x 20 x 2 = 8 -> 28; hp = 100 x 28 + 7 + 100 = 2907; attack = 5 x 27 + 9 = 144.
    auto base = HeroData::Instance().CalHeroBaseProperty(*HeroData::Instance().GetDetailHeroInfo(1), &colour);
    EXPECT_EQ(base->getForce(), 27);
    EXPECT_EQ(base->getTroops(), 28);
    EXPECT_EQ(base->getHp(), 2907);
    EXPECT_EQ(base->getAttack(), 144);
    EXPECT_EQ(base->getMoveSpeed(), 1.5f);

    // Gems: two attack gems of 30 then 50 leave 50; a hit gem (type 11) shows nowhere.
    for (auto [no, param] : {std::pair{38400001, 1}, std::pair{38400002, 2}, std::pair{38400003, 3}}) {
        PropInfo prop;
        prop.no = no;
        prop.useParam = param;
        tables().AddPropInfo(prop);
    }
    tables().AddPropAttributeInfo({1, "", "", PropAttributeInfo::PropAttributeType::Attack, 30});
    tables().AddPropAttributeInfo({2, "", "", PropAttributeInfo::PropAttributeType::Attack, 50});
    tables().AddPropAttributeInfo({3, "", "", PropAttributeInfo::PropAttributeType::Hit, 70});
    auto info = std::make_shared<EquipInfoRe>();
    RecordList<EquipStoneRe> stones;
    for (int32_t no : {38400001, 38400002, 38400003}) {
        auto stone = std::make_shared<EquipStoneRe>();
        stone->setStoneNo(no);
        stones.push_back(stone);
    }
    info->setStoneList(stones);
    auto gems = HeroData::Instance().GetStoneProperty(*info);
    EXPECT_EQ(gems->getAttack(), 50);
    auto twice = HeroData::PropertySum(*gems, *gems);
    EXPECT_EQ(twice->getAttack(), 100);
    EXPECT_EQ(twice->getHit(), 0.0f);
    auto equip = std::make_shared<EquipDetailRe>();
    equip->setEquipInfo(info);
    HeroData::Instance().GetDetailHeroInfo(1)->setEquipList({equip, equip});
    EXPECT_EQ(HeroData::Instance().CalHeroAllEquipProperty(*HeroData::Instance().GetDetailHeroInfo(1))->getAttack(), 100);
    // The total at colour 0 (no colour row): force 10 + floor(14) = 24, attack 5 x 24 + 9 + 100.
    auto total = HeroData::GetTotalProperty(*HeroData::Instance().GetDetailHeroInfo(1));
    EXPECT_EQ(total->getForce(), 24);
    EXPECT_EQ(total->getAttack(), 229);
    auto tip = HeroData::Instance().GetEquipBasePropertyRe(36000001, 5);
    EXPECT_EQ(tip->getForce() + tip->getHp() + tip->getAttack() + tip->getBulletSpeed(), 0);
}

}  // namespace
}  // namespace game::hero_property_test
