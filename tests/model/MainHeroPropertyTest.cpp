// Main hero totals from a small fixture world: base values, worn pieces (extra percentage,
// refine, strengthen, suits), magic items by position and soldier bonuses; each value with its
// arithmetic.
#include <gtest/gtest.h>

#include "core/Gcc12Restrict.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/MagicRecords.h"
#include "support/LogCapture.h"
#include "tables/XmlFile.h"

namespace game::main_hero_property_test {
namespace {

class MainHeroTotalsTest : public ::testing::Test {
protected:
    void SetUp() override {
        XmlFile::Reset();
        HeroData::Instance().Clear();
        SoldierData::Instance().Clear();
        BagItemData::Instance().Clear();
        XmlFile& t = XmlFile::Instance();
        HeroInfo hero;
        hero.No = 1001;
        hero.Type = 1;
        hero.heroProperty.Force = 10;
        hero.heroProperty.Troops = 30;
        t.AddHeroInfo(hero);
        // 36000001: position 1, suit 7, Attack 10, +20 % Hp, refine step 1 Hp 100, strengthen
        // step 1 Force 2, effect row 5. 36000002: position 2, suit 7, nothing else.
        EquipInfo a;
        a.No = 36000001;
        a.Type = 1;
        a.Character = 5;
        a.Suit = 7;
        a.Attack = 10;
        a.EquipExtraTypeList.push_back({103, 20});
        EquipInfo::EquipRefine refine;
        refine.Lv = 1;
        refine.Hp = 100;
        a.EquipRefineList.push_back(refine);
        a.EquipStrengthenList.push_back({1, 0, 2});
        t.AddEquipInfo(a);
        EquipInfo b;
        b.No = 36000002;
        b.Type = 2;
        b.Suit = 7;
        t.AddEquipInfo(b);
        EquipEffectInfo effect;
        effect.No = 5;
        effect.effectList.push_back({1, 50, 4, 0, 0, 0, 0});  // Hp 50 never counts: the row's Hp is 0
        t.AddEquipEffectInfo(effect);
        EquipSuitInfo suit;
        suit.No = 7;
        suit.ItemList.push_back({1, "", 2, 0, 5});  // 2 worn: Force +5
        suit.ItemList.push_back({2, "", 3, 1, 4});  // 3 worn: Intelligence +4
        t.AddEquipSuitInfo(suit);
        BaseInfo open;
        open.id = "Condition200";
        // gcc 12 misreads assigning a literal here as an overlapping copy (core/Gcc12Restrict.h).
        GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
        open.Amount = "1";
        GCC12_RESTRICT_FALSE_POSITIVE_END
        t.AddBaseInfo(open);

        info = std::make_shared<HeroInfoRe>();
        info->setHeroId(1);
        info->setHeroNo(1001);
        info->setDeployStatus(1);
        info->setHeroLevel(1);
        hero_ = std::make_shared<HeroDetailRe>();
        hero_->setHeroId(1);
        hero_->setHeroInfo(info);
        HeroData::Instance().GetHeroDic().Add(1, hero_);
    }
    void TearDown() override {
        HeroData::Instance().Clear();
        SoldierData::Instance().Clear();
        BagItemData::Instance().Clear();
        XmlFile::Reset();
    }
    void Wear(std::vector<std::tuple<int32_t, int16_t, int32_t>> pieces) {  // equipNo, level, refineLv
        RecordList<EquipDetailRe> list;
        int32_t id = 1;
        for (auto [no, level, refineLv] : pieces) {
            auto p = std::make_shared<EquipInfoRe>();
            p->setEquipId(id);
            p->setEquipNo(no);
            p->setLevel(level);
            p->setRefineLv(refineLv);
            auto e = std::make_shared<EquipDetailRe>();
            e->setEquipId(id++);
            e->setEquipInfo(p);
            list.push_back(e);
        }
        hero_->setEquipList(list);
    }
    CommonProperty Total(int32_t mode) const { return HeroData::Instance().CalMainHeroProperty(*hero_, mode); }

    std::shared_ptr<HeroInfoRe> info;
    std::shared_ptr<HeroDetailRe> hero_;
    testsupport::LogCapture log;
};

TEST_F(MainHeroTotalsTest, PiecesRefineStrengthenAndSuits) {
    struct Case {
        const char* what;
        std::vector<std::tuple<int32_t, int16_t, int32_t>> pieces;
        int32_t hp, attack, force, intelligence;
    } cases[] = {
        // Base: Troops 30 -> Hp 3000, Force 10 -> Attack 50. Hp x 1.2 = 3600 (text "3600").
        // Level 0: own Attack 10, no level x effect, no strengthen step; refine 0: nothing.
        {"one piece at 0", {{36000001, 0, 0}}, 3600, 60, 10, 0},
        // Refine 1: Hp (3000 + 100) x 1.2 = 3720, the flat value added after the percentage
        // was gathered is scaled too; level 3: Attack 50 + 10 + 3 x 4 = 72, step 1 Force +2.
        {"refined and strengthened", {{36000001, 3, 1}}, 3720, 72, 12, 0},
        // Two of suit 7: Force +5.
        {"suit of two", {{36000001, 3, 1}, {36000002, 0, 0}}, 3720, 72, 17, 0},
        // Three of suit 7: Force +5, Intelligence +4.
        {"suit of three", {{36000001, 3, 1}, {36000002, 0, 0}, {36000002, 0, 0}}, 3720, 72, 17, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wear(c.pieces);
        CommonProperty r = Total(2);
        EXPECT_EQ(r.Hp, c.hp);
        EXPECT_EQ(r.Attack, c.attack);
        EXPECT_EQ(r.Force, c.force);
        EXPECT_EQ(r.Intelligence, c.intelligence);
        EXPECT_EQ(r.PHp, 0);
    }
}

TEST_F(MainHeroTotalsTest, MagicItemsAndSoldiersOnlyInModeOne) {
    XmlFile& t = XmlFile::Instance();
    MagicInfo normal;
    normal.no = 71000001;
    normal.type = 1;
    normal.suitNo = 9;
    normal.mLvAttrInfo = MagicInfo::MagicLvAttriInfo{0, 10, 0, 0, 0, 0, 0};
    normal.mUpAttrInfo = MagicInfo::MagicLvAttriInfo{0, 5, 0, 0, 0, 0, 0};
    normal.mSpAttrList.push_back({1, 1, 2, 4, 3});  // strengthening level >= 2: Attack +3
    t.AddMagicInfo(normal);
    MagicInfo core;
    core.no = 71000005;
    core.type = 5;
    core.suitNo = 9;
    core.mLvAttrInfo = MagicInfo::MagicLvAttriInfo{0, 1000, 0, 0, 0, 0, 0};
    t.AddMagicInfo(core);
    MagicSuitInfo suit;
    suit.no = 9;
    suit.suitItemInfoList.push_back({1, 2, 0, 7, 0, 0});  // 2 of suit 9: Force +7
    t.AddMagicSuitInfo(suit);
    SoldierInfo own;  // the hero's kind: flat values at the player's level 0
    own.Type = 1;
    own.upgradeDic[0].Hp = 11;
    t.AddSoldierInfo(own);
    SoldierInfo other;  // another kind: only its hidden attributes
    other.Type = 2;
    other.upgradeDic[0].Hp = 999;
    other.hideList.push_back({0, 2, 4});  // Troops +4
    t.AddSoldierInfo(other);

    auto magic = [](int32_t id, int32_t no, uint8_t pos) {
        auto m = std::make_shared<RoleWeaponInfoRe>();
        m->setWeaponId(id);
        m->setWeaponNo(no);
        m->setPosition(pos);
        m->setLevel(3);
        return m;
    };
    BagItemData::Instance().InitMagicDetailList(
        {magic(1, 71000001, 1), magic(2, 71000001, 1), magic(3, 71000005, 2), magic(4, 71000001, 0)});
    Wear({{36000001, 3, 1}, {36000002, 0, 0}});

    // Position 1 (piece of type 1, level 3): Hp 2 x (5 x 2 + 10) = 40, Attack 2 x 3, suit 9 of 2:
    // Force +7. Position 2: the core item alone (suit of 1): nothing. Soldiers: Hp 11, Troops 4.
    // Mode 2: Hp 3720, Attack 72, Force 17, Troops 30. Mode 1: Hp (3100 + 40 + 11) x 1.2 =
    // 3781.2 -> 3781, Attack 78, Force 24, Troops 34.
    CommonProperty two = Total(2);
    CommonProperty one = Total(1);
    EXPECT_EQ(two.Hp, 3720);
    EXPECT_EQ(one.Hp, 3781);
    EXPECT_EQ(two.Attack, 72);
    EXPECT_EQ(one.Attack, 78);
    EXPECT_EQ(two.Force, 17);
    EXPECT_EQ(one.Force, 24);
    EXPECT_EQ(two.Troops, 30);
    EXPECT_EQ(one.Troops, 34);

    // A second core item in position 2 makes a suit of 2 there: Force +7 only.
    BagItemData::Instance().EquipMagic(4, 0);
    BagItemData::Instance().AddNewMagic({magic(5, 71000005, 2)});
    EXPECT_EQ(Total(1).Force, 31);
    EXPECT_EQ(Total(1).Hp, 3781);

    // One level below "Condition200": no soldier bonus.
    // gcc 12 misreads assigning a literal here as an overlapping copy (core/Gcc12Restrict.h).
    GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
    const_cast<BaseInfo*>(t.GetBaseInfo("Condition200"))->Amount = "2";
    GCC12_RESTRICT_FALSE_POSITIVE_END
    EXPECT_EQ(Total(1).Troops, 30);
    info->setHeroLevel(2);  // exactly the level: counted (Troops 30 -> base unchanged, s = 1)
    EXPECT_EQ(Total(1).Troops, 34);
}

TEST_F(MainHeroTotalsTest, TheDetailScreenReadsBothKindsOfTotals) {
    // A formation hero beside the main hero: Troops 20 -> Hp 2000, Force 4 -> Attack 20; it
    // has no soldier row for its kind, so its soldier set is empty (logged once).
    HeroInfo row;
    row.No = 1002;
    row.Type = 3;
    row.heroProperty.Troops = 20;
    row.heroProperty.Force = 4;
    XmlFile::Instance().AddHeroInfo(row);
    auto other = std::make_shared<HeroInfoRe>();
    other->setHeroId(2);
    other->setHeroNo(1002);
    other->setDeployStatus(2);
    other->setHeroLevel(1);
    auto detail = std::make_shared<HeroDetailRe>();
    detail->setHeroId(2);
    detail->setHeroInfo(other);
    HeroData::Instance().GetHeroDic().Add(2, detail);
    Wear({{36000001, 0, 0}});

    auto formation = HeroData::Instance().CalOtherHeroProperty(HeroData::Instance().GetHeroInfoRe(2).get());
    ASSERT_TRUE(formation);
    EXPECT_EQ(formation->Hp, 2000);
    EXPECT_EQ(formation->Attack, 20);
    EXPECT_TRUE(log.Contains("no Soldier row for 3 level 0"));
    CommonProperty main = Total(1);
    EXPECT_EQ(main.Hp, 3600);
    EXPECT_EQ(main.Attack, 60);
}

}  // namespace
}  // namespace game::main_hero_property_test
