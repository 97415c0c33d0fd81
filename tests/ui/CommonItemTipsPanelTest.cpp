// The item tips panel and the equipment attribute block on their bundled prefabs and the sample
// tables: the attribute rows of both (hidden at 0, percents, absolute radius, no addition from an
// empty property, an addition appended), an owned strengthened piece with its gems as a player
// reads it, the use level against the main hero's, gems of two kinds, one kind twice and missing
// rows, the shop line, the OK caption and handler, and props with and without a row.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "model/CommonData.h"
#include "model/HeroData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "startup/ResourcesManager.h"
#include "support/PanelWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/CommonItemTipsPanel.h"
#include "ui/EquipDetail.h"

namespace game::common_item_tips_panel_test {
namespace {

constexpr int32_t kShield = 36000010;  // every attribute column set, some 0, Radius -3
// The two prefixes are kept apart because `kRows` is relative to the panel. `Text` and `Shown`
// prepend `kPanel` themselves, so a path passed to them starts at "RealPanel"; calls on `world`
// need the full path.
constexpr const char* kPanel = "UI Root/Camera/CommonItemTipsPanel/";
constexpr const char* kRows = "RealPanel/EquipDetail/Info/Attri/Grid/";

// The hero id appears in both the detail and the info record and equals the key 1 under which the
// tests add it to the hero dictionary; keep the three in step. The level is the one input that
// varies, as it decides which use level text is shown.
std::shared_ptr<HeroDetailRe> MainHero(int16_t level) {
    auto info = std::make_shared<HeroInfoRe>();
    info->setHeroId(1);
    info->setHeroNo(35000001);  // a type 2 hero: equipment names of type 2
    info->setDeployStatus(1);
    info->setHeroLevel(level);
    auto hero = std::make_shared<HeroDetailRe>();
    hero->setHeroId(1);
    hero->setHeroInfo(info);
    return hero;
}

// Builds the records of an owned piece. The fight value 999 is set here so that a test can tell a
// value read from the record from one derived from the table. With no gems the stone list is still
// set, but empty. A gem record carries just its number, so its row, value and icon have to come
// from the tables.
std::shared_ptr<EquipDetailRe> Owned(int16_t level, const std::vector<int32_t>& gems) {
    auto info = std::make_shared<EquipInfoRe>();
    info->setEquipNo(kShield);
    info->setLevel(level);
    info->setFightValue(999);
    RecordList<EquipStoneRe> stones;
    for (int32_t no : gems) {
        auto s = std::make_shared<EquipStoneRe>();
        s->setStoneNo(no);
        stones.push_back(s);
    }
    info->setStoneList(stones);
    auto detail = std::make_shared<EquipDetailRe>();
    detail->setEquipId(5);
    detail->setEquipInfo(info);
    return detail;
}

// The tables and the hero data are singletons that outlive a test, so they are emptied at both
// ends. `world` is a member: it is built before the constructor body loads anything and is
// destroyed after the destructor body has cleared the data.
class CommonItemTipsPanelTest : public ::testing::Test {
protected:
    // Fatal assertions return from the function and cannot be used in a constructor, hence EXPECT.
    // A table that fails to load is reported, but the test body still runs. The hero at level 10
    // is below the shield's use level of 20.
    CommonItemTipsPanelTest() {
        XmlFile::Reset();
        LoadDataFormXML& load = LoadDataFormXML::Instance();
        EXPECT_TRUE(load.LoadTextConfig());
        EXPECT_TRUE(load.LoadEquipInfoConfig());
        EXPECT_TRUE(load.LoadPropInfoConfig());
        EXPECT_TRUE(load.LoadPropAttributeConfig());
        EXPECT_TRUE(load.LoadHeroInfo());
        HeroData::Instance().Clear();
        HeroData::Instance().GetHeroDic().Add(1, MainHero(10));
    }
    ~CommonItemTipsPanelTest() override {
        HeroData::Instance().Clear();
        XmlFile::Reset();
    }
    // Gives null when the panel did not open. The component belongs to the opened panel, so the
    // pointer must not be used after a tap that closes it.
    CommonItemTipsPanel* Open() {
        engine::Transform* t = world.mgr().OpenUI(CommonItemTipsPanel::kPanelName, false, "", false, 0);
        return t ? t->gameObject()->GetComponent<CommonItemTipsPanel>() : nullptr;
    }
    std::string Text(const std::string& path) const { return world.LabelText(std::string(kPanel) + path); }
    // Asks for activity in the hierarchy, so a row below a hidden parent counts as hidden even if
    // its own flag is on. A path that finds nothing also reads as not shown.
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(std::string(kPanel) + path);
        return go && go->activeInHierarchy();
    }
    // Expected texts are formatted through the same table as the panel's, so a change of wording
    // or colour codes in the table does not break the tests; a change of key or argument does.
    static std::string T(const char* key, const std::string& arg) {
        return XmlFile::Instance().GetText(key, {arg});
    }

    testing::PanelWorld world;
};

TEST_F(CommonItemTipsPanelTest, BothClassesShowTheRowsOfTheTableWithoutAPenaltyFromAnEmptyProperty) {
    struct Case {
        const char* row;
        const char* shown;  // "" for a hidden row
    };
    // The texts are the arguments before formatting. Rates appear as percents, so "5%" stands for
    // 0.05 and "12.5%" for 0.125, while "23Radius" shows 3 for the table's -3 because the sign is
    // dropped.
    const std::vector<Case> cases = {
        {"1Force", "12"},       {"2Intelligence", ""}, {"4Hp", "300"},          {"6MagicAttack", ""},
        {"7Crit", "5%"},        {"8CritAvo", "12.5%"}, {"9SkillCrit", "2%"},    {"10SkillCritAvo", ""},
        {"15MoveSpeed", "10%"}, {"17HpBack", "1.5%"},  {"19AttackSpeed", "8%"}, {"23Radius", "3"},
        {"24LookRange", "6"},   {"25BulletSpeed", ""},
    };
    CommonItemTipsPanel* tips = Open();
    ASSERT_NE(tips, nullptr);
    // Level 0 and no gems leave the table's own values as the one source of the rows, so a stray
    // addition would show up as extra text.
    tips->Init(Owned(0, {}), "", CommonItemTipsPanel::PromptHandler(), {});
    world.Step();

    engine::GameObject* block = engine::Instantiate(
        ResourcesManager::get_Instance().GetUIPrefab("SampleEquipDetail"), world.camera());
    ASSERT_NE(block, nullptr);
    // The block is not a component: it wraps the transform of an instance made here, and is filled
    // without the panel. Both routes must give the same rows for the same piece.
    EquipDetail detail(block->transform());
    detail.SetEquipDetailData(Owned(0, {}));
    EXPECT_FALSE(detail.firstSetData);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // `*c.shown` reads the first character, which is the terminating zero for "", so it serves
        // as the flag for a visible row. A hidden row must have a blank label too, or an old value
        // would come back when the row is shown again.
        const std::string shown = *c.shown ? T("string_7", c.shown) : "";
        EXPECT_EQ(Shown(std::string(kRows) + c.row), *c.shown != 0);
        EXPECT_EQ(Text(std::string(kRows) + c.row + "/Value"), shown);
        engine::Transform* row = block->transform()->Find(std::string("Info/Attri/Grid/") + c.row);
        ASSERT_NE(row, nullptr);
        // The block is checked by its own flag, where the panel's row is checked through the
        // hierarchy: here the row itself must be switched, whatever its parents do.
        EXPECT_EQ(row->gameObject()->activeSelf(), *c.shown != 0);
        EXPECT_EQ(row->Find("Value")->gameObject()->GetComponent<widgets::UILabel>()->text(), shown);
    }
}

TEST_F(CommonItemTipsPanelTest, SetAttriLabelAppendsTheAdditionAndHidesARowAtZero) {
    engine::GameObject* block = engine::Instantiate(
        ResourcesManager::get_Instance().GetUIPrefab("SampleEquipDetail"), world.camera());
    auto* label = block->transform()
                      ->Find("Info/Attri/Grid/1Force/Value")
                      ->gameObject()
                      ->GetComponent<widgets::UILabel>();
    // The first number is the base and the second the addition, each formatted with its own text
    // and joined: 12 and 8 give the "string_7" text of 12 followed by the "string_14" text of 8.
    EquipDetail::SetAttriLabel(label, {12, 8});
    EXPECT_EQ(label->text(), T("string_7", "12") + T("string_14", "8"));
    EquipDetail::SetAttriLabel(label, {0.05f, 0.125f});
    EXPECT_EQ(label->text(), T("string_7", "5%") + T("string_14", "12.5%"));
    EXPECT_TRUE(label->transform()->parent()->gameObject()->activeSelf());
    // The base alone decides whether the row is shown: with base 0 an addition of 7 is dropped,
    // the text is emptied and the label's parent, the row, is switched off.
    EquipDetail::SetAttriLabel(label, {0, 7});
    EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(label->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(CommonItemTipsPanelTest, AnOwnedStrengthenedPieceWithTwoGemsReadsAsAPlayerSeesIt) {
    CommonItemTipsPanel* tips = Open();
    ASSERT_NE(tips, nullptr);
    tips->Init(Owned(3, {38200001, 38200002}), "", CommonItemTipsPanel::PromptHandler(), {});
    world.Step();
    const std::string info = "RealPanel/Detail/Info/";
    EXPECT_EQ(Text(info + "LabelName"), "玄铁盾");
    EXPECT_TRUE(Shown(info + "LabelName/LabeStrengthLv"));
    EXPECT_EQ(Text(info + "LabelName/LabeStrengthLv"), T("string_14", "3"));
    // The level label is placed behind the name with a gap of 5. The name's width depends on its
    // text, so the expected position is computed from the label as laid out rather than written as
    // a number.
    EXPECT_FLOAT_EQ(tips->strengthLvLabel->transform()->localPosition().x, tips->nameLabel->width() + 5.0f);
    EXPECT_EQ(Text(info + "SellInfo/LabelPrice"), "250");
    // The piece needs level 20 and the hero has 10, which selects the "bag_detail_7" text; at
    // level 20 the next test gets "bag_detail_5".
    EXPECT_EQ(Text(info + "UseLv/LabelUseLv"), T("bag_detail_7", "20"));  // main hero at 10
    EXPECT_EQ(Text(info + "UseLv/LabelFightValue"), T("bag_detail_6", "999"));
    EXPECT_FALSE(Shown(info + "LabelSpec"));
    // The attack of a piece at strength level 3 reads as one value, 45, with no addition appended
    // to it.
    EXPECT_EQ(Text(std::string(kRows) + "5Attack/Value"), T("string_7", "45"));

    // Exactly the two gems' rows, with their values.
    const std::string gems = std::string(kRows) + "GemInfo/";
    EXPECT_TRUE(Shown(gems));
    // Walks the whole range of gem rows instead of the two expected ones, so that a row left on by
    // mistake fails as well.
    for (int sub = 11; sub <= 23; ++sub)
        EXPECT_EQ(Shown(gems + std::to_string(sub)), sub == 11 || sub == 12) << sub;
    EXPECT_EQ(Text(gems + "11/Value"), T("string_14", "200"));
    EXPECT_EQ(Text(gems + "12/Value"), T("string_14", "40"));
    EXPECT_EQ(world.SpriteName(std::string(kPanel) + gems + "12/Sprite"), "384200002");  // the attack gem's icon

    // The cell of the piece ignores taps.
    engine::Transform* item = tips->itemTra.get();
    ASSERT_EQ(item->childCount(), 1);
    EXPECT_EQ(item->GetChild(0)->gameObject()->GetComponent<CommonItemShow>()->get_ItemNo(), kShield);
    // The number of open panels must be the same before and after the tap, so the cell opens no
    // second tips panel on top of this one.
    const int open = world.mgr().GetAllOpenedUICount();
    world.Tap(std::string(kPanel) + info + "Item/CommonItemShow(Clone)");
    EXPECT_EQ(world.mgr().GetAllOpenedUICount(), open);
}

TEST_F(CommonItemTipsPanelTest, TheUseLevelReadsMetAtTheMainHerosLevelAndUnstrengthenedPiecesShowNoLevel) {
    // The constructor has already added a hero at level 10 under key 1, so the dictionary is
    // cleared before the level 20 hero takes that key. 20 equals the required level, which tests
    // the boundary: equal counts as met.
    HeroData::Instance().Clear();
    HeroData::Instance().GetHeroDic().Add(1, MainHero(20));
    CommonItemTipsPanel* tips = Open();
    // This overload takes the item number alone, so there is no record to supply a level, gems or
    // a fight value.
    tips->Init(kShield, "", CommonItemTipsPanel::PromptHandler(), {});
    world.Step();
    EXPECT_EQ(Text("RealPanel/Detail/Info/UseLv/LabelUseLv"), T("bag_detail_5", "20"));
    EXPECT_FALSE(Shown("RealPanel/Detail/Info/LabelName/LabeStrengthLv"));
    EXPECT_FALSE(Shown(std::string(kRows) + "GemInfo"));
    // A table piece carries the fight value of its row's attributes.
    EXPECT_NE(Text("RealPanel/Detail/Info/UseLv/LabelFightValue"), T("bag_detail_6", "0"));
}

TEST_F(CommonItemTipsPanelTest, GemsOfOneKindKeepTheLaterAndGemsWithoutRowsAreSkipped) {
    struct Case {
        const char* what;
        std::vector<int32_t> gems;
        std::vector<int> rows;  // gem rows shown
        const char* hpValue;    // row 11's value, when shown
    };
    // Two gems of one kind share row 11 and the later value replaces the earlier: 200 then 500
    // reads 500, not 700. In the second case the two gems without rows come first, so the 200 of
    // the last one proves that skipping them does not end the loop.
    const std::vector<Case> cases = {
        {"one kind twice", {38200001, 38200005}, {11}, "500"},
        {"missing prop and attribute rows", {38299999, 38200004, 38200001}, {11}, "200"},
        {"three kinds", {38200001, 38200002, 38200003}, {11, 12, 15}, "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh block for each case keeps rows switched on by earlier gems out of the next one.
        engine::GameObject* block = engine::Instantiate(
            ResourcesManager::get_Instance().GetUIPrefab("SampleEquipDetail"), world.camera());
        EquipDetail detail(block->transform());
        detail.SetEquipDetailData(Owned(1, c.gems));
        engine::Transform* gems = block->transform()->Find("Info/Attri/Grid/GemInfo");
        ASSERT_TRUE(gems->gameObject()->activeSelf());
        for (int sub = 11; sub <= 23; ++sub) {
            const bool expected = std::find(c.rows.begin(), c.rows.end(), sub) != c.rows.end();
            EXPECT_EQ(gems->Find(std::to_string(sub))->gameObject()->activeSelf(), expected) << sub;
        }
        EXPECT_EQ(gems->Find("11/Value")->gameObject()->GetComponent<widgets::UILabel>()->text(),
                  T("string_14", c.hpValue));
        engine::DestroyImmediate(block);
    }
}

TEST_F(CommonItemTipsPanelTest, TheShopLineAndTheOkButtonFollowTheOpener) {
    CommonItemTipsPanel* tips = Open();
    std::vector<int> calls;
    // The last argument is handed to the handler when OK is tapped. The handler casts it to int,
    // and `std::any_cast` throws on another type, so payload and handler must agree.
    tips->Init(
        38300030, "Use",
        CommonItemTipsPanel::PromptHandler(this, [&](std::any a) { calls.push_back(std::any_cast<int>(a)); }),
        std::any(42));
    world.Step();
    const std::string info = "RealPanel/Detail/Info/";
    EXPECT_EQ(Text(info + "LabelName"), "铜钥匙");
    EXPECT_EQ(Text(info + "LabelSpec"), "打开铜宝箱");
    EXPECT_TRUE(Shown(info + "SellInfo"));
    EXPECT_EQ(Text(info + "SellInfo/LabelPrice"), "10");
    // A prop shows its description and hides the attribute block and the use level; a piece of
    // equipment does the reverse.
    EXPECT_FALSE(Shown("RealPanel/EquipDetail"));
    EXPECT_FALSE(Shown(info + "UseLv"));
    EXPECT_EQ(Text(info + "BtnOk/Label"), "Use");

    // Turns the open tips into a shop line: count 5 is added to the name, the price label and
    // value are replaced, and the third argument names the currency sprite. The flag picks the OK
    // caption, "enter" for false and "buy" for true, replacing the "Use" given to `Init`.
    tips->ShowBuyItemInfo("5", "30", "gold", false);
    EXPECT_EQ(Text(info + "LabelName"), "铜钥匙 x5");
    EXPECT_EQ(Text(info + "SellInfo/SellLabel"), XmlFile::Instance().GetText("shop_buy_price"));
    EXPECT_EQ(Text(info + "SellInfo/LabelPrice"), "30");
    EXPECT_EQ(world.SpriteName(std::string(kPanel) + info + "SellInfo/MoneySp"), "gold");
    EXPECT_EQ(Text(info + "BtnOk/Label"), XmlFile::Instance().GetText("enter"));
    tips->ShowBuyItemInfo("1", "30", "gold", true);
    EXPECT_EQ(Text(info + "BtnOk/Label"), XmlFile::Instance().GetText("buy"));

    // The handler set by `Init` survives both shop calls. One tap must run it exactly once with 42
    // and close the panel.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + info + "BtnOk"));
    EXPECT_EQ(calls, (std::vector<int>{42}));
    EXPECT_EQ(world.mgr().GetOpenUI(CommonItemTipsPanel::kPanelName), nullptr);
}

TEST_F(CommonItemTipsPanelTest, WithoutAHandlerOkOnlyClosesAndAnEmptyCaptionKeepsThePrefabs) {
    CommonItemTipsPanel* tips = Open();
    // No table row exists for this number, yet the panel opens, keeps the prefab's name and
    // caption and still creates one item cell.
    tips->Init(38999999, "", CommonItemTipsPanel::PromptHandler(), {});
    world.Step();
    const std::string info = "RealPanel/Detail/Info/";
    EXPECT_EQ(Text(info + "BtnOk/Label"), "确定");
    EXPECT_EQ(Text(info + "LabelName"), "");  // a prop without a row: the prefab's
    EXPECT_EQ(tips->itemTra->childCount(), 1);
    ASSERT_TRUE(world.Tap(std::string(kPanel) + info + "BtnOk"));
    EXPECT_EQ(world.mgr().GetOpenUI(CommonItemTipsPanel::kPanelName), nullptr);

    // The close buttons close it too.
    Open()->Init(38300030, "", CommonItemTipsPanel::PromptHandler(), {});
    world.Step();
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "RealPanel/ButtonClose"));
    EXPECT_EQ(world.mgr().GetOpenUI(CommonItemTipsPanel::kPanelName), nullptr);
}

}  // namespace
}  // namespace game::common_item_tips_panel_test
