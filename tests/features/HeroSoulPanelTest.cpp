// The item source panel "HeroSoulPanel" opened through the panel manager of the shipped first
// scene, on the bundled tables: the rows by kind and lock, the refresh in place, the go buttons'
// checks, the delayed shop openers, the closing order and the return record.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/hud/BRSuccessPanel.h"
#include "features/hero/HeroSoulPanel.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/shop/ShopPanel.h"
#include "model/AdvancedEquipTipData.h"
#include "model/HeroData.h"
#include "model/NewPveData.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "net/records/PveFightRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/HeroScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "support/LogCapture.h"
#include "support/ShippedWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace game::hero_soul_panel_test {
namespace {

using engine::GameObject;
using engine::Transform;

// kGrid lies inside kPanel. Row paths start from the grid, while the helpers that take a panel
// path need "ScrollView/Grid/" in front of a row name.
constexpr const char* kPanel = "UI Root/Camera/HeroSoulPanel/RealPanel/Info/";
constexpr const char* kGrid = "UI Root/Camera/HeroSoulPanel/RealPanel/Info/ScrollView/Grid/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
// 38100020: stages 1-1 (normal) and elite 1-1, then one source of each kind 2 to 10.
constexpr int32_t kAllKinds = 38100020;
constexpr int32_t kHeroNo = 35000001;

// The table's text for a key without arguments, so expectations follow the bundled wording.
std::string T(const char* key) {
    return XmlFile::Instance().GetText(key);
}

// A test fills the models with Own and Record, opens the panel for an item through Open and reads
// rows and labels back by path. Go presses a row's button by calling the panel's handler. The
// models have to be filled first, since the rows take their lock and their remaining challenges
// from them when they are built.
class HeroSoulPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        // The root is set and the old tables dropped before loading, so that the lists below are
        // read from the bundled resources and do not mix with rows left by another test.
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        for (auto list : {LoadDataFormXML::FirstTables(), LoadDataFormXML::GiftTables(),
                          LoadDataFormXML::BattleTables(), LoadDataFormXML::HeroStageTables()})
            for (const auto& table : list) LoadDataFormXML::Instance().Run(table);
        ResetModels();
    }
    // Panels are closed and given a frame while the models and tables they read are still filled.
    void TearDown() override {
        world.mgr().CloseAllUI();
        world.Step();
        ResetModels();
        XmlFile::Reset();
    }
    // Also called between looped cases. Besides the role it clears the return record and sets the
    // shop type to 0, so a later value shows that the case itself set it.
    static void ResetModels() {
        HeroData::Instance().Clear();
        NewPveData::Instance().GetBattleDetailList().clear();
        RoleData::Instance().set_RoleDetail(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        RoleData::Instance().set_UserData(nullptr);
        AdvancedEquipTipData::ResetGetAwakenMaterial();
        ShopPanel::SetShopType(0);
    }
    // The role: main hero at `level` and hero 13 (35000001).
    static void Own(int16_t level = 25, int16_t guild = 0) {
        // Heroes go straight into the dictionary, and the role detail below is built with empty
        // lists. The main hero's level is what the level checks of the go buttons are tested with.
        auto& dic = HeroData::Instance().GetHeroDic();
        for (const peers::hero::RosterHero& h : {peers::hero::RosterHero{11, 30000001, level, 1, 1, 0, {}},
                                                 peers::hero::RosterHero{13, kHeroNo, 30, 2, 1, 1, {}}})
            dic.Add(h.heroId, peers::hero::RosterHeroRecord(h));
        auto detail = peers::hero::RosterDetail(31, {}, {}, {});
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::Instance().set_RoleInfoResp(detail->getRoleInfo());
        // The guild comes from the login response, where 0 stands for no guild.
        auto user = std::make_shared<UserLoginResp>();
        user->setGuildId(guild);
        RoleData::Instance().set_UserData(user);
    }
    // A record is what makes a stage count as reached. It is appended, so the one added last can
    // be changed later through back().
    static void Record(uint8_t type, int16_t chapter, int32_t battle, int32_t left) {
        auto r = std::make_shared<BattleDetailRe>();
        r->setChapterType(type);
        r->setChapterNo(chapter);
        r->setBattleNo(battle);
        r->setCanFightNum(left);
        NewPveData::Instance().GetBattleDetailList().push_back(r);
    }
    // SetParam stores the item and RefreshFbData builds the rows from it, so they go in this
    // order. Returns null if the panel or its component is missing.
    HeroSoulPanel* Open(int32_t itemNo) {
        Transform* t = world.mgr().OpenUI(HeroSoulPanel::kPanelName);
        auto* panel = t ? t->gameObject()->GetComponent<HeroSoulPanel>() : nullptr;
        if (!panel) return nullptr;
        panel->SetParam(itemNo, 13, HeroSoulPanel::GetType::MATERIAL);
        panel->RefreshFbData();
        world.Step();
        return panel;
    }
    std::string Label(const std::string& path) { return world.LabelText(std::string(kPanel) + path); }
    // Takes a row's object name and a label below its "Info" child.
    std::string Row(const std::string& row, const char* label) {
        return world.LabelText(std::string(kGrid) + row + "/Info/" + label);
    }
    bool Active(const std::string& path) {
        GameObject* go = world.FindAny(std::string(kPanel) + path);
        return go && go->activeInHierarchy();
    }
    // The object's own flag, regardless of its parents. It tells a container that was switched off
    // from a child that is merely invisible because of it.
    bool ActiveSelf(const std::string& path) {
        GameObject* go = world.FindAny(std::string(kPanel) + path);
        return go && go->activeSelf();
    }
    // Lists the grid's children whether visible or not, in their order in the grid.
    std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        if (GameObject* grid = world.FindAny(std::string(kPanel) + "ScrollView/Grid"))
            for (Transform* child : grid->transform()->children()) names.push_back(child->gameObject()->name());
        return names;
    }
    // The handler gets the button object and finds the source through the name of the row above
    // it. The assertion leaves this helper only, so the checks after the call still run.
    void Go(HeroSoulPanel* panel, const std::string& row) {
        GameObject* button = world.FindAny(std::string(kGrid) + row + "/Info/ButtonGo");
        ASSERT_NE(button, nullptr) << row;
        panel->OnGotoFBHandler(button);
    }

    testing::ShippedWorld world;
    testsupport::LogCapture log;
};

TEST_F(HeroSoulPanelTest, RowsByKindWithTheStagesLockAndChallengesOfTheirOwnType) {
    // Records are given as chapter type, chapter, battle number and challenges left, with type 1
    // for normal and 2 for elite stages.
    struct Case {
        const char* name;
        std::vector<std::tuple<uint8_t, int16_t, int32_t, int32_t>> records;
        std::string normal, elite;  // the chapter lines
    };
    const std::string unOpen = "[692c00]([-][ca3601]" + T("HeroSoulPanel_UnOpen") + "[-][692c00])";
    const std::string elite = "[452916]1" + T("HeroSoulPanel_Elite");
    // Stage rows are named by kind, chapter type, chapter and battle, as in "1_2_1_20101". In the
    // first case the elite record has 2 challenges left, shown as 2 / 3, while the normal row
    // shows no count.
    const Case cases[] = {
        {"elite 2 of 3 left", {{1, 1, 10101, 5}, {2, 1, 20101, 2}}, "[452916]1",
         elite + "[-][692c00]([-][ca3601]2[-][692c00] / 3)"},
        {"nothing reached", {}, "[452916]1" + unOpen, elite + unOpen},
        // Only the normal stage of the elite row's numbers is reached: the elite row stays locked.
        {"a normal record of the elite numbers", {{1, 1, 20101, 5}, {1, 1, 10101, 5}}, "[452916]1", elite + unOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        Own();
        // The panel is opened after the records are in place, because the rows read their state
        // when they are built.
        for (auto [type, chapter, battle, left] : c.records) Record(type, chapter, battle, left);
        HeroSoulPanel* panel = Open(kAllKinds);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Label("LabelName"), "觉醒石屑");
        EXPECT_FALSE(Active("LabelNoWay"));
        EXPECT_EQ(Row("1_1_1_10101", "LabelChapter"), c.normal);
        EXPECT_EQ(Row("1_1_1_10101", "LabelChapterName"), "[452916]初战");
        EXPECT_EQ(Row("1_2_1_20101", "LabelChapter"), c.elite);
        EXPECT_EQ(Row("1_1_1_10101", "TipSp/Modi/Label"), T("HeroSoulPanel_1"));
        for (int kind = 2; kind <= 10; ++kind) {
            const std::string row = std::to_string(kind) + "_0_0_0";
            EXPECT_EQ(Row(row, "LabelContent"), "[452916]来源" + std::to_string(kind) + "[-]") << kind;
            // Only stage rows carry a chapter line. Here the label itself is switched off, not one
            // of its parents.
            EXPECT_FALSE(ActiveSelf("ScrollView/Grid/" + row + "/Info/LabelChapter")) << kind;
            EXPECT_EQ(Row(row, "TipSp/Modi/Label"), T(("HeroSoulPanel_" + std::to_string(kind)).c_str()));
        }
        // Two stage rows and nine rows for the kinds 2 to 10.
        EXPECT_EQ(RowNames().size(), 11u);
        world.mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(HeroSoulPanelTest, ADescriptionEntryAMissingRowAndAnEmptyListInPlaceOfTheList) {
    Own();
    // 38200001: [shop, description, stage]: the description's text, the shop row hidden with the
    // list container, no stage row.
    HeroSoulPanel* panel = Open(38200001);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Active("LabelNoWay"));
    EXPECT_EQ(Label("LabelNoWay"), "活动中获得");
    EXPECT_FALSE(ActiveSelf("ScrollView"));
    // The shop row was created although its container is hidden, and the stage after the
    // description got no row.
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"2_0_0_0"}));
    // No Prop row: the error text, the name empty.
    panel->SetParam(38100099, 0, HeroSoulPanel::GetType::MATERIAL);
    panel->RefreshFbData();
    EXPECT_EQ(Label("LabelNoWay"), T("NewHero_Origin_Error_01"));
    EXPECT_EQ(Label("LabelName"), "");
    EXPECT_TRUE(log.Contains("item 38100099 has no row"));
    // The next item changes neither message nor list, so it needs a freshly opened panel. On this
    // one the error text would remain.
    world.mgr().CloseAllUI();
    world.Step();
    // A prop without sources leaves the prefab's state; a number below 1 changes nothing.
    panel = Open(38100021);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Label("LabelName"), "觉醒玉屑");
    EXPECT_FALSE(Active("LabelNoWay"));
    EXPECT_TRUE(ActiveSelf("ScrollView"));
    EXPECT_TRUE(RowNames().empty());
    // Number 0 is ignored as a whole: the refresh keeps the name of the item set before.
    panel->SetParam(0, 0, HeroSoulPanel::GetType::MATERIAL);
    panel->RefreshFbData();
    EXPECT_EQ(Label("LabelName"), "觉醒玉屑");
}

TEST_F(HeroSoulPanelTest, ARefreshAfterASweepUpdatesTheRowsInPlace) {
    Own();
    Record(1, 1, 10101, 5);
    // Added last on purpose: the sweep below changes this elite record through back().
    Record(2, 1, 20101, 3);
    HeroSoulPanel* panel = Open(kAllKinds);
    ASSERT_NE(panel, nullptr);
    const std::vector<std::string> before = RowNames();
    NewPveData::Instance().GetBattleDetailList().back()->setCanFightNum(1);
    // Existing rows are found by name and updated. If the refresh added rows instead, the list of
    // names would grow.
    panel->RefreshFbData();
    EXPECT_EQ(RowNames(), before) << "one row per name";
    EXPECT_NE(Row("1_2_1_20101", "LabelChapter").find("[ca3601]1[-][692c00] / 3)"), std::string::npos);
    // The instance is found again once the remembered panel is gone.
    EXPECT_EQ(HeroSoulPanel::instance(), panel);
    world.mgr().CloseUI(HeroSoulPanel::kPanelName);
    world.Step();
    // After closing and a frame the remembered panel must not be handed out any more. The next
    // opening then provides the new one.
    EXPECT_EQ(HeroSoulPanel::instance(), nullptr);
    HeroSoulPanel* again = Open(kAllKinds);
    EXPECT_EQ(HeroSoulPanel::instance(), again);
}

TEST_F(HeroSoulPanelTest, GoButtonsCheckTheBattleResultTheLevelAndTheGuild) {
    // A null tip means the press leads away and the panel closes. Otherwise the panel stays and
    // the word tip appears, with tipLevel filled in when it is not 0.
    struct Case {
        const char* row;
        int16_t level;
        int16_t guild;
        const char* tip;  // nullptr: sent away
        int32_t tipLevel;
    };
    // No stage records are added in any of these cases, so the elite row is locked. The level gate
    // includes its own number: 22 may go, 21 is told to reach 22. The guild row differs between
    // its two cases by the guild id alone.
    const Case cases[] = {
        {"3_0_0_0", 22, 0, nullptr, 0},  // FunctionOpen 2 opens at 22: that level may go
        {"3_0_0_0", 21, 0, "FunctionOpen_Prompt", 22},
        {"5_0_0_0", 25, 0, "HeroSoulPanel_NoGuild", 0},
        {"5_0_0_0", 25, 7, nullptr, 0},
        {"1_2_1_20101", 25, 0, "soul_pass", 0},  // the elite stage is not reached
        {"7_0_0_0", 25, 0, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " at level " + std::to_string(c.level));
        ResetModels();
        Own(c.level, c.guild);
        HeroSoulPanel* panel = Open(kAllKinds);
        ASSERT_NE(panel, nullptr);
        Go(panel, c.row);
        // Two frames, because some sources open their target on the frame after the press.
        world.Step(2);
        if (c.tip) {
            EXPECT_EQ(world.LabelText(kTip),
                      c.tipLevel ? XmlFile::Instance().GetText(c.tip, {std::to_string(c.tipLevel)}) : T(c.tip));
            EXPECT_TRUE(world.mgr().GetOpenUI(HeroSoulPanel::kPanelName));
        } else {
            EXPECT_FALSE(world.mgr().GetOpenUI(HeroSoulPanel::kPanelName));
        }
        world.mgr().CloseAllUI();
        world.Step();
    }
    EXPECT_TRUE(world.mgr().GetOpenUI("EquipMeltingUIPanel") == nullptr);
    // A battle result on screen: nothing but the word tip.
    ResetModels();
    Own();
    HeroSoulPanel* panel = Open(kAllKinds);
    ASSERT_NE(panel, nullptr);
    // The result screen is opened on top of the source panel, and being open is enough to make
    // every go button refuse.
    ASSERT_TRUE(world.mgr().OpenUI(BRSuccessPanel::kPanelName));
    world.Step();
    Go(panel, "9_0_0_0");
    world.Step();
    EXPECT_EQ(world.LabelText(kTip), T("HeroSoulPanel_InBattle"));
    EXPECT_FALSE(world.mgr().GetOpenUI("ShopUIPanel"));
    EXPECT_TRUE(world.mgr().GetOpenUI(HeroSoulPanel::kPanelName));
    // A row name that is no source does nothing.
    GameObject* button = world.FindAny(std::string(kGrid) + "9_0_0_0/Info/ButtonGo");
    // Closed before the next press, or the battle check would stop it before the row's name
    // matters.
    world.mgr().CloseUI(BRSuccessPanel::kPanelName);
    world.Step();
    // Two parents up from the button, past "Info", is the row. Kind 11 lies outside the known 1 to
    // 10, so the press has to leave the panel open.
    button->transform()->parent()->parent()->gameObject()->set_name("11_0_0_0");
    panel->OnGotoFBHandler(button);
    world.Step();
    EXPECT_TRUE(world.mgr().GetOpenUI(HeroSoulPanel::kPanelName));
}

TEST_F(HeroSoulPanelTest, TheShopKindsOpenOnTheNextFrameAndOnlyTheHeroDetailLeavesARecord) {
    struct Case {
        const char* row;
        bool fromDetail;
        int32_t shopType;  // 0: no delayed shop
    };
    // Kinds 8 and 10 open a shop with a delay and set its type, 10 and 6. Kinds 9 and 7 leave the
    // type alone. Each pair has one start from the hero detail and one from the hero list only.
    const Case cases[] = {{"8_0_0_0", false, 10}, {"10_0_0_0", true, 6}, {"9_0_0_0", true, 0}, {"7_0_0_0", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ResetModels();
        Own(30);
        world.mgr().OpenUI("NewHerosUIPanel");
        // Init gives the detail screen its hero, whose number is expected again in the return
        // record.
        if (c.fromDetail)
            if (Transform* t = world.mgr().OpenUI("NewHeroDetailUIlPanel"))
                t->gameObject()->GetComponent<NewHeroDetailUIlPanel>()->Init(kHeroNo, "");
        world.Step();
        HeroSoulPanel* panel = Open(kAllKinds);
        ASSERT_NE(panel, nullptr);
        Go(panel, c.row);
        // The shop's type is set where "ShopPanel" is opened, on the frame after the click.
        if (c.shopType) {
            // No frame has run since the press. The shop type is still the 0 from ResetModels, and
            // the source panel is still open.
            EXPECT_EQ(ShopPanel::GetShopType(), 0) << "not on the click's frame";
            EXPECT_TRUE(world.mgr().GetOpenUI(HeroSoulPanel::kPanelName));
        }
        world.Step(2);
        if (c.shopType) {
            EXPECT_EQ(ShopPanel::GetShopType(), c.shopType);
        }
        // The source panel and the hero screens below it all have to be gone, whether or not the
        // detail screen was open.
        EXPECT_FALSE(world.mgr().GetOpenUI(HeroSoulPanel::kPanelName));
        EXPECT_FALSE(world.mgr().GetOpenUI("NewHerosUIPanel"));
        EXPECT_FALSE(world.mgr().GetOpenUI("NewHeroDetailUIlPanel"));
        EXPECT_EQ(AdvancedEquipTipData::get_IsGetRouseItem(), c.fromDetail);
        if (c.fromDetail) {
            EXPECT_EQ(AdvancedEquipTipData::get_FromType(), 1);
            EXPECT_EQ(AdvancedEquipTipData::get_OtherHeroNo(), kHeroNo);
            // The item number is kept as optional text. "?" makes a missing value fail the
            // comparison instead of throwing.
            EXPECT_EQ(AdvancedEquipTipData::get_MaterialSequence().value_or("?"), std::to_string(kAllKinds));
        }
        world.mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(HeroSoulPanelTest, FromTheHeroDetailsStoneSourceToMeltingAndBackToTheSameItem) {
    Own(30);
    auto& dic = HeroData::Instance().GetHeroDic();
    // A second owned hero, whose stone item 38500025 has both a stage and the melting source.
    dic.Add(14, peers::hero::RosterHeroRecord(peers::hero::RosterHero{14, 35000025, 20, 3, 1, 1, {}}));
    world.mgr().OpenUI("NewHerosUIPanel");
    Transform* t = world.mgr().OpenUI("NewHeroDetailUIlPanel");
    ASSERT_NE(t, nullptr);
    auto* detail = t->gameObject()->GetComponent<NewHeroDetailUIlPanel>();
    detail->Init(35000025, "");
    world.Step();
    // Here the detail screen opens the panel itself, so the item and the type come from the hero
    // on show and not from the Open helper.
    detail->OnStoneFromHandle(nullptr);
    world.Step();
    HeroSoulPanel* panel = HeroSoulPanel::instance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->itemNo(), 38500025);
    EXPECT_EQ(Label("LabelName"), "奇谋军师碎片");
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"1_2_1_20101", "7_0_0_0"}));
    Go(panel, "7_0_0_0");
    world.Step(2);
    EXPECT_TRUE(world.mgr().GetOpenUI("EquipMeltingUIPanel"));
    for (const char* name : {"HeroSoulPanel", "NewHerosUIPanel", "NewHeroDetailUIlPanel"})
        EXPECT_FALSE(world.mgr().GetOpenUI(name)) << name;
    // The record is written on the way out. It is what the closing of the melting panel uses to
    // find its way back.
    EXPECT_TRUE(AdvancedEquipTipData::get_IsGetRouseItem());
    EXPECT_EQ(AdvancedEquipTipData::get_MaterialSequence().value_or("?"), "38500025");
    // Closing melting brings the hero list, the detail screen and this panel back at the item.
    world.mgr().CloseUI("EquipMeltingUIPanel");
    // The way back opens three panels after the close, so it is given two frames.
    world.Step(2);
    for (const char* name : {"NewHerosUIPanel", "NewHeroDetailUIlPanel", "HeroSoulPanel"})
        EXPECT_TRUE(world.mgr().GetOpenUI(name)) << name;
    ASSERT_NE(HeroSoulPanel::instance(), nullptr);
    EXPECT_EQ(HeroSoulPanel::instance()->itemNo(), 38500025);
    // The type survives the round trip together with the item: the panel returns as one opened for
    // stones.
    EXPECT_EQ(HeroSoulPanel::instance()->type(), HeroSoulPanel::GetType::SOUL);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"1_2_1_20101", "7_0_0_0"}));
    // The record is used up by the return, so closing another panel later does not bring these
    // screens back again.
    EXPECT_FALSE(AdvancedEquipTipData::get_IsGetRouseItem());
}

}  // namespace
}  // namespace game::hero_soul_panel_test
