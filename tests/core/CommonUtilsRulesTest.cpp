// The shared game rules: the chance test, requirement checks, condition keywords, fight values
// worked out by hand, the better-equipment search and the grouping of equipment by quality.
#include <gtest/gtest.h>

#include "core/CommonUtils.h"
#include "features/stages/UserGuide.h"
#include "features/hero/AdvancedEquipPanel.h"
#include "model/AdvancedEquipTipData.h"
#include "model/BagItemData.h"
#include "model/CommonUtilsEquipRules.h"
#include "tables/CommonProperty.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/Random.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/ConditionInfo.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsRules.h"

namespace game::common_utils_rules_test {
namespace {

// Checks the shared rules with cases worked out by hand: the chance draw, the requirement check,
// fight values, and the path from a gained piece of equipment to the offer panel. On that path
// CompareEquipVsHeroEquiped notes a slot type in the shared pending list,
// CheckAdvancedEquipThanHeroEquiped names the ids of the best bag pieces, and GetAdvancedEquip
// opens the panel for them. Table rows give a piece its slot and grade, server records its id and
// fight value, so rows have to be added before the bag is filled.
constexpr const char* kTipLabel = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

// A row without attributes, so its fight value comes from the grade in `Character` alone. The
// expected values follow 10 times its square: 1 gives 10, 3 gives 90, 4 gives 160. `Type` is the
// slot.
EquipInfo Row(int32_t no, int32_t type, int32_t character, int32_t quality = 3) {
    EquipInfo row;
    row.No = no;
    row.Type = type;
    row.Character = character;
    row.Quality = quality;
    return row;
}

// A piece as the server reports it. Its fight value is independent of the one worked out from the
// row, so a test can set the two apart. `equipType` matters to the grouping by quality; the other
// tests leave it at 0.
std::shared_ptr<EquipDetailRe> Piece(int32_t equipId, int32_t equipNo, int32_t fightValue,
                                     uint8_t equipType = 0) {
    auto info = std::make_shared<EquipInfoRe>();
    info->setEquipId(equipId);
    info->setEquipNo(equipNo);
    info->setFightValue(fightValue);
    info->setEquipType(equipType);
    auto piece = std::make_shared<EquipDetailRe>();
    piece->setEquipId(equipId);
    piece->setEquipNum(1);
    piece->setEquipInfo(info);
    return piece;
}

// The logged-in role: gold, money and the rest from its replies, a main hero wearing `worn`.
class RulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        XmlFile::Reset();
        TableMap<std::string, std::string> texts;
        // Each text equals its key, so the tip label names the requirement that failed.
        for (const char* key :
             {"rolelv_not_enough", "gold_not_enough", "money_not_enough", "kuafumoney_not_enough",
              "exploit_not_enough", "sp_not_enough", "viplv_not_enough"})
            texts.Set(key, key);
        XmlFile::Instance().set_Language(std::move(texts));
        info = std::make_shared<QueryRoleInfoResp>();
        detail = std::make_shared<RoleDetailResp>();
        RoleData::Instance().set_RoleInfoResp(info);
        RoleData::Instance().set_RoleDetail(detail);
        auto heroInfo = std::make_shared<HeroInfoRe>();
        heroInfo->setHeroId(1);
        // Marks the main hero, whose worn pieces are compared with the bag. Its level 20 also
        // serves as the role level: a demand of 20 passes and 21 fails, with no level set anywhere
        // else.
        heroInfo->setDeployStatus(1);
        heroInfo->setHeroLevel(20);
        mainHero = std::make_shared<HeroDetailRe>();
        mainHero->setHeroId(1);
        mainHero->setHeroInfo(heroInfo);
        HeroData::Instance().GetHeroDic().Add(1, mainHero);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(2);
        // The comparison appends to this global list, so a leftover entry would show up in a later
        // test's result.
        AdvancedEquipTipData::get_TypeList().clear();
    }
    void TearDown() override {
        RoleData::Instance().Clear();
        HeroData::Instance().Clear();
        BagItemData::Instance().Clear();
        AdvancedEquipTipData::get_TypeList().clear();
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        XmlFile::Reset();
    }
    // Replaces the bag's equipment. Pieces without a table row are dropped while the list is taken
    // in, so the rows must be there first.
    static void Bag(const CommonUtilsEquipRules::EquipList& pieces) {
        BagItemData::Instance().InitEquipDetailList(pieces);
    }

    testing::PanelWorld world;
    std::shared_ptr<QueryRoleInfoResp> info;
    std::shared_ptr<RoleDetailResp> detail;
    std::shared_ptr<HeroDetailRe> mainHero;
};

TEST(ChanceTest, DrawsBelowTheTruncatedChanceSucceed) {
    // With s0..s2 zero and a small s3 the generator's next output is s3 itself.
    auto drawNext = [](uint32_t value) { engine::Random::set_state({0, 0, 0, value}); };
    struct Case {
        double chance;
        uint32_t draw;
        bool hit;
    };
    const Case cases[] = {
        {0.5, 499999, true},   {0.5, 500000, false}, {0.5, 0, true},        {1.0, 999999, true},
        {2.0, 999999, true},   {-0.1, 0, false},     {0.0000001, 0, false}, {0.25, 249999, true},
        {0.25, 250000, false}, {0.0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.chance << " draw " << c.draw);
        drawNext(c.draw);
        EXPECT_EQ(CommonUtilsRules::isGetRank(c.chance), c.hit);
    }
    // Converting NaN to an integer is undefined in C++, so it has to be turned down as a chance of
    // its own kind; no draw is prepared because the result must not depend on one.
    EXPECT_FALSE(CommonUtilsRules::isGetRank(std::nan("")));
}

TEST(ConditionTypes, CodesGiveTheirKeywords) {
    const std::pair<int, const char*> cases[] = {{1, "money"},
                                                 {2, "gold"},
                                                 {3, "sp"},
                                                 {9, "justice"},
                                                 {10, "guildcurrency"},
                                                 {15, "roleLv"},
                                                 {28, "kuafumoney"},
                                                 {32, "exploit"},
                                                 {62, "rongyudian"},
                                                 {16, ""},
                                                 {0, ""},
                                                 {-1, ""}};
    for (auto [code, keyword] : cases) EXPECT_EQ(CommonUtilsRules::GetConditionType(code), keyword) << code;
}

TEST_F(RulesTest, RequirementsAreCheckedInOrderAndOnlyTheFirstFailureIsShown) {
    info->setCoin(100);
    info->setMoney(500);
    info->setKuafuMoney(10);
    info->setExploit(5);
    detail->setSp(30);
    struct Case {
        ConditionInfo condition;
        bool met;
        const char* tip;
    };
    // The order is role level, gold, silver, kuafu money, exploit, stamina, VIP level. A 0 asks
    // for nothing.
    auto cond = [](int lv, int gold, int money, int kuafu, int exploit, int sp, int vip) {
        ConditionInfo c;
        c.ConditionRoleLv = lv;
        c.ConditionGold = gold;
        c.ConditionMoney = money;
        c.ConditionKuafuMoney = kuafu;
        c.ConditionExploit = exploit;
        c.ConditionSp = sp;
        c.ConditionVipLv = vip;
        return c;
    };
    // Failing cases ask one more than the role holds, for example 101 gold against the 100 from
    // `setCoin`. That case also asks VIP 3 against the fixture's 2 and still reports gold alone.
    const Case cases[] = {
        {cond(0, 0, 0, 0, 0, 0, 0), true, nullptr},
        {cond(20, 100, 500, 10, 5, 30, 2), true, nullptr},  // equal passes
        {cond(21, 0, 0, 0, 0, 0, 0), false, "rolelv_not_enough"},
        {cond(0, 101, 0, 0, 0, 0, 3), false, "gold_not_enough"},  // gold and VIP: gold only
        {cond(0, 0, 501, 0, 0, 0, 0), false, "money_not_enough"},
        {cond(0, 0, 0, 11, 0, 0, 0), false, "kuafumoney_not_enough"},
        {cond(0, 0, 0, 0, 6, 0, 0), false, "exploit_not_enough"},
        {cond(0, 0, 0, 0, 0, 31, 0), false, "sp_not_enough"},
        {cond(0, 0, 0, 0, 0, 0, 3), false, "viplv_not_enough"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip ? c.tip : "met");
        // Removes the tip of the case before. For the same reason the silent call precedes the one
        // with tips: its check needs the tip panel closed.
        world.mgr().CloseAllUI();
        world.Step();
        EXPECT_EQ(CommonUtilsRules::IsMeetCondition(&c.condition, false), c.met);
        EXPECT_EQ(world.mgr().GetOpenUI("SystemInfoWordTipsPanel"), nullptr);
        EXPECT_EQ(CommonUtilsRules::IsMeetCondition(&c.condition, true), c.met);
        if (c.tip) {
            EXPECT_EQ(world.LabelText(kTipLabel), c.tip);
        } else {
            EXPECT_EQ(world.mgr().GetOpenUI("SystemInfoWordTipsPanel"), nullptr);
        }
    }
    EXPECT_TRUE(CommonUtilsRules::IsMeetCondition(nullptr, true));
    info->setMoney(0);
    EXPECT_TRUE(CommonUtilsRules::IsMeetCondition(&cases[0].condition, true));  // nothing asked, nothing held
}

// Hp and SoldierHP count a tenth, Attack and MagicDef in full, Crit, Hit and Miss half: (3 + 0.5 +
// 1) / 2 = 2.25. Halves round away from zero, so 2.5 gives 3, where rounding to even would give 2,
// and -1.5 gives -2.
TEST(FightValues, AttributeSetsByHand) {
    struct Case {
        const char* name;
        CommonProperty p;
        std::vector<int32_t> skills;
        // False passes a null pointer for the skills, not an empty list.
        bool withSkills;
        int32_t expected;
    };
    auto with = [](auto set) {
        CommonProperty p;
        set(p);
        return p;
    };
    const Case cases[] = {
        {"empty", {}, {}, false, 0},
        {"Hp 15 rounds 1.5 up", with([](CommonProperty& p) { p.Hp = 15; }), {}, false, 2},
        {"Hp 25 rounds 2.5 up", with([](CommonProperty& p) { p.Hp = 25; }), {}, false, 3},
        {"AttackDef does not count",
         with([](CommonProperty& p) {
             p.Hp = 25;
             p.AttackDef = 100000;
         }),
         {},
         false,
         3},
        {"MagicDef counts", with([](CommonProperty& p) { p.MagicDef = 7; }), {}, false, 7},
        {"rates halve",
         with([](CommonProperty& p) {
             p.Crit = 3;
             p.Hit = 0.5f;
             p.Miss = 1.0f;
         }),
         {},
         false,
         2},  // 2.25
        {"soldiers and skills",
         with([](CommonProperty& p) {
             p.SoldierHP = 44;
             p.Attack = 10;
         }),
         {1, 2},
         true,
         44},  // 4.4+10+30
        {"negative half away from zero", with([](CommonProperty& p) { p.Hp = -15; }), {}, false, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CommonUtilsEquipRules::CalculateFightValue(c.p, c.withSkills ? &c.skills : nullptr), c.expected);
    }
}

TEST_F(RulesTest, EquipRowsByHand) {
    XmlFile::Instance().AddEquipInfo(Row(3600001, 1, 3));
    // Rows are weighed differently from attribute sets: Hp is divided by 30 in whole numbers, and
    // AttackDef counts. The base is 3 + 20 + 4 + 3 = 30; the extra effect and the rates bring it
    // to 37, and grade 1 adds 10, for 47.
    EquipInfo full = Row(3600002, 2, 1);
    full.Hp = 95;  // 95 / 30 = 3
    full.Attack = 20;
    full.AttackDef = 4;
    full.MagicDef = 3;
    full.Crit = 2.9f;                        // cut to 2
    full.Hit = 1.0f;                         // (2 + 1) / 2 = 1.5; 30 + 1.5 rounds to 32
    full.EquipExtraTypeList = {{25, 5.8f}};  // Ad + 5 (the effect cut first) -> 35 + 1.5 = 36.5 -> 37
    XmlFile::Instance().AddEquipInfo(full);
    EquipInfo rates = Row(3600003, 3, 0);
    rates.EquipExtraTypeList = {{29, 25.0f}, {26, 5.0f}};  // CritLess 25, CritMore 5: 30 / 10 = 3
    XmlFile::Instance().AddEquipInfo(rates);

    EXPECT_EQ(CommonUtilsEquipRules::CalcEquipFightValue(3600001), 90);
    EXPECT_EQ(CommonUtilsEquipRules::CalcEquipFightValue(3600002), 37 + 10);
    EXPECT_EQ(CommonUtilsEquipRules::CalcEquipFightValue(3600003), 3);
    EXPECT_EQ(CommonUtilsEquipRules::CalcEquipFightValue(3699999), 0);
}

// The grade decides before the fight value: the worn grade 4 piece worth 200 loses to grade 5
// pieces worth 50 and 60, of which 23 has the higher value. Piece 21 shares the worn grade but is
// worth less, so it is no improvement.
TEST_F(RulesTest, CheckAllFindsTheBestBagPieceAboveTheWornOne) {
    XmlFile::Instance().AddEquipInfo(Row(3600401, 2, 4));
    XmlFile::Instance().AddEquipInfo(Row(3600501, 2, 5));
    XmlFile::Instance().AddEquipInfo(Row(3600502, 2, 5));
    mainHero->setEquipList({Piece(10, 3600401, 200)});
    Bag({Piece(21, 3600401, 100), Piece(22, 3600501, 50), Piece(23, 3600502, 60)});
    EXPECT_EQ(CommonUtilsRules::CheckAdvancedEquipThanHeroEquiped(true, nullptr), "23");

    // Without checkAll only the pending types are searched, with no comparison.
    std::vector<std::string> types{"2"};
    EXPECT_EQ(CommonUtilsRules::CheckAdvancedEquipThanHeroEquiped(false, &types), "23");
    EXPECT_EQ(CommonUtilsRules::CheckAdvancedEquipThanHeroEquiped(false, nullptr), "");

    // A hero wearing nothing: the best of each type.
    mainHero->setEquipList({});
    XmlFile::Instance().AddEquipInfo(Row(3600101, 1, 1));
    // The result joins one id per slot type with commas. In slot 2 the grade 5 piece worth 60
    // beats the grade 4 piece worth 100. With nothing worn, a search takes place even though no
    // types are given.
    Bag({Piece(31, 3600101, 5), Piece(21, 3600401, 100), Piece(23, 3600502, 60)});
    EXPECT_EQ(CommonUtilsRules::CheckAdvancedEquipThanHeroEquiped(false, nullptr), "31,23");
}

TEST_F(RulesTest, APieceWithoutARowIsLoggedAndSkipped) {
    XmlFile::Instance().AddEquipInfo(Row(3600501, 2, 5));
    mainHero->setEquipList({Piece(10, 3600999, 200)});
    // The capture starts before the bag is filled, because piece 21 is dropped and logged at that
    // point. The worn piece without a row is logged by the search and does not hold back piece 22.
    testsupport::LogCapture log;
    Bag({Piece(21, 3600888, 100), Piece(22, 3600501, 50)});
    EXPECT_EQ(BagItemData::Instance().GetEquipDetailList().size(), 1u);
    EXPECT_EQ(CommonUtilsRules::CheckAdvancedEquipThanHeroEquiped(true, nullptr), "22");
    EXPECT_TRUE(log.Contains("3600888"));
    EXPECT_TRUE(log.Contains("3600999"));
}

// The gained piece is given by its number, so its value is worked out from the row (160) and set
// against the worn piece's reported 200. A true result also records the slot type as text in the
// pending list; the second call for slot 6 is true again but adds no duplicate.
TEST_F(RulesTest, AGainedPieceForAnEmptyOrWeakerSlotJoinsTheOfferOnce) {
    XmlFile::Instance().AddEquipInfo(Row(3600401, 2, 4));
    XmlFile::Instance().AddEquipInfo(Row(3600301, 2, 3));
    XmlFile::Instance().AddEquipInfo(Row(3600601, 6, 1));
    mainHero->setEquipList({Piece(10, 3600401, 200)});
    auto& types = AdvancedEquipTipData::get_TypeList();

    EXPECT_FALSE(CommonUtilsEquipRules::CompareEquipVsHeroEquiped(3600301));  // lower grade
    EXPECT_FALSE(CommonUtilsEquipRules::CompareEquipVsHeroEquiped(3600401));  // same grade, 200 >= 160
    EXPECT_TRUE(types.empty());
    EXPECT_TRUE(CommonUtilsEquipRules::CompareEquipVsHeroEquiped(3600601));  // slot 6 is empty
    EXPECT_TRUE(CommonUtilsEquipRules::CompareEquipVsHeroEquiped(3600601));
    EXPECT_EQ(types, std::vector<std::string>{"6"});
    EXPECT_TRUE(CommonUtilsEquipRules::CheckTypeExistInTypeList(6));
    EXPECT_FALSE(CommonUtilsEquipRules::CheckTypeExistInTypeList(2));
}

// The edge of "better" as the player meets it: a gained body piece of grade 4 (worth 160) against
// what the main hero wears there. Of the same grade only a higher fight value is better; an equal
// one would change nothing, so neither the offer after the gain nor the one-key search names it.
TEST_F(RulesTest, AnEqualFightValueIsNeitherOfferedNorPickedByTheOneKeySearch) {
    XmlFile::Instance().AddEquipInfo(Row(3600401, 2, 4));
    XmlFile::Instance().AddEquipInfo(Row(3600402, 2, 4));
    XmlFile::Instance().AddEquipInfo(Row(3600301, 2, 3));
    XmlFile::Instance().AddEquipInfo(Row(3600501, 2, 5));
    // The comparison after a gain works the value out from the row, while the search reads the bag
    // record. Both must be 160, or the equal case below would not be equal for one of them.
    ASSERT_EQ(CommonUtilsEquipRules::CalcEquipFightValue(3600401), 160);
    // The offer panel stays shut until the tutorial has reached its end, so this progress has to
    // be in place before the loop.
    engine::GameObject::Create("UserGuide")->AddComponent<UserGuide>()->SetProgress(44, {44});
    auto& types = AdvancedEquipTipData::get_TypeList();
    struct Case {
        const char* what;
        int32_t wornNo;
        int32_t wornValue;
        bool better;
    };
    const Case cases[] = {
        {"the same grade and an equal value", 3600402, 160, false},
        {"the same grade and one less", 3600402, 159, true},
        {"a higher grade worn, whatever its value", 3600501, 0, false},
        {"a lower grade worn, whatever its value", 3600301, 9999, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // CompareEquipVsHeroEquiped appends here and GetAdvancedEquip reads it below, so a type
        // from an earlier case would open an offer where none is expected.
        types.clear();
        mainHero->setEquipList({Piece(10, c.wornNo, c.wornValue)});
        Bag({Piece(21, 3600401, 160)});  // the gained piece, its value as the server reckons it

        EXPECT_EQ(CommonUtilsEquipRules::CompareEquipVsHeroEquiped(3600401), c.better);
        EXPECT_EQ(types, c.better ? std::vector<std::string>{"2"} : std::vector<std::string>{});
        EXPECT_EQ(CommonUtilsRules::CheckAdvancedEquipThanHeroEquiped(true, nullptr), c.better ? "21" : "");
        CommonUtilsRules::GetAdvancedEquip(&types);
        engine::Transform* offer = world.mgr().GetOpenUI("AdvancedEquipPanel");
        ASSERT_EQ(offer != nullptr, c.better);
        if (!offer) continue;
        EXPECT_EQ(offer->gameObject()->GetComponent<AdvancedEquipPanel>()->ids(), std::vector<std::string>{"21"});
        world.mgr().CloseUI("AdvancedEquipPanel");
        world.Step();
    }
}

// The calls that must not open the panel come first, since an open one would hide their result. A
// missing tutorial object, progress 43 and a slot type with no bag piece (5) each block it.
TEST_F(RulesTest, TheOfferOpensOnlyAfterTheTutorialsEnd) {
    XmlFile::Instance().AddEquipInfo(Row(3600501, 2, 5));
    XmlFile::Instance().AddEquipInfo(Row(3600601, 6, 1));
    Bag({Piece(22, 3600501, 50), Piece(61, 3600601, 5)});
    std::vector<std::string> types{"6", "2"};
    auto offered = [&] { return world.mgr().GetOpenUI("AdvancedEquipPanel") != nullptr; };

    CommonUtilsRules::GetAdvancedEquip(&types);  // no tutorial object
    EXPECT_FALSE(offered());
    auto* guide = engine::GameObject::Create("UserGuide")->AddComponent<UserGuide>();
    guide->SetProgress(43, {1, 2, 43});
    CommonUtilsRules::GetAdvancedEquip(&types);  // the tutorial's end not reached
    EXPECT_FALSE(offered());

    guide->SetProgress(44, {44});
    std::vector<std::string> none{"5"};
    CommonUtilsRules::GetAdvancedEquip(&none);  // nothing better
    EXPECT_FALSE(offered());
    CommonUtilsRules::GetAdvancedEquip(&types);
    ASSERT_TRUE(offered());
    auto* panel =
        world.mgr().GetOpenUI("AdvancedEquipPanel")->gameObject()->GetComponent<AdvancedEquipPanel>();
    ASSERT_NE(panel, nullptr);
    // The ids follow the order of the requested types, 6 before 2, not the order in the bag, and
    // the panel's pieces start with 61 as well.
    EXPECT_EQ(panel->ids(), (std::vector<std::string>{"61", "22"}));
    ASSERT_EQ(panel->equipList().size(), 2u);
    EXPECT_EQ(panel->equipList()[0]->getEquipId(), 61);
}

// Quality runs from 6 down to 1; pieces of quality 7 or 0 are left out, and so is the null entry.
// Within a quality the slot type of the server record ascends, not the row's `Type`, which is 1
// throughout. So quality 6 gives pieces 4 (type 2) and 2 (type 5), then come 5 (quality 3) and 1
// (quality 1).
TEST_F(RulesTest, EquipmentIsGroupedByQualityThenSlotType) {
    XmlFile::Instance().AddEquipInfo(Row(3600011, 1, 1, 6));
    XmlFile::Instance().AddEquipInfo(Row(3600012, 1, 1, 1));
    XmlFile::Instance().AddEquipInfo(Row(3600013, 1, 1, 6));
    XmlFile::Instance().AddEquipInfo(Row(3600014, 1, 1, 7));  // dropped
    XmlFile::Instance().AddEquipInfo(Row(3600015, 1, 1, 0));  // dropped
    XmlFile::Instance().AddEquipInfo(Row(3600016, 1, 1, 3));
    CommonUtilsEquipRules::EquipList pieces{Piece(1, 3600012, 0, 1),
                                  Piece(2, 3600011, 0, 5),
                                  Piece(3, 3600014, 0, 1),
                                  Piece(4, 3600013, 0, 2),
                                  Piece(5, 3600016, 0, 4),
                                  Piece(6, 3600015, 0, 1),
                                  nullptr};
    auto grouped = CommonUtilsEquipRules::ClassfyEquipByQuality(pieces);
    std::vector<int32_t> ids;
    for (const auto& p : grouped) ids.push_back(p->getEquipId());
    EXPECT_EQ(ids, (std::vector<int32_t>{4, 2, 5, 1}));
    // The comparison looks at slot types alone: 5 against 1 gives 1, and two pieces of type 1 give
    // 0 although their qualities are 1 and 7.
    EXPECT_EQ(CommonUtilsEquipRules::SortEquipByType(*pieces[1], *pieces[0]), 1);
    EXPECT_EQ(CommonUtilsEquipRules::SortEquipByType(*pieces[0], *pieces[1]), -1);
    EXPECT_EQ(CommonUtilsEquipRules::SortEquipByType(*pieces[0], *pieces[2]), 0);
}

}  // namespace
}  // namespace game::common_utils_rules_test
