// The tutorial's object lookups inside screens (operation 15, "code,fields") and its custom
// object 1, against the screens opened through the panel manager from their bundled prefabs:
// each lookup with its panel closed, open without its component, open with nothing to point at
// and open with its target; field counts other than the code's give nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/equip/NewEquipBuildUIPanel.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/magic/MagicPanel.h"
#include "features/pvp/SnatchTreasureUI.h"
#include "features/stages/UG_Main.h"
#include "TutorialRig.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "net/records/HeroRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "net/records/BagRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/SnatchRecords.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/XmlFile.h"
#include "ui/UIGridBag.h"

namespace tutorial_lookups_test {

namespace {

using engine::GameObject;
using game::UG_Main;

constexpr int32_t kPieceId = 501, kPieceNo = 36000001;
constexpr int32_t kPropId = 601, kPropNo = 30200001;

GameObject* Child(engine::Transform* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    return go;
}

std::string NameOf(const GameObject* go) { return go ? go->name() : "(none)"; }

class TutorialLookups : public ::testing::Test {
protected:
    TutorialLookups() {
        engine::LayerMask::SetLayerName(9, "UserGuide");
        host = GameObject::Create("UserGuide");
        tutorial = game::tutorialtest::BuildRig(host);
    }
    ~TutorialLookups() override {
        world.mgr().CloseAllUI();
        world.Step();
        engine::DestroyImmediate(host);
        game::BagItemData::Instance().Clear();
        game::HeroData::Instance().Clear();
        game::XmlFile::Reset();
        engine::LayerMask::SetLayerName(9, "");
    }

    GameObject* Lookup(const std::string& text) { return tutorial->CommonOp_GetGameObjectWithParameter(text); }

    template <class T>
    T* Open(const char* name) {
        engine::Transform* t = world.mgr().OpenUI(name);
        world.Step();
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    void Close(const char* name) {
        world.mgr().CloseUI(name);
        world.Step();
    }
    // The panel stays open without its screen component.
    void DropComponent(engine::Behaviour* component) {
        engine::DestroyImmediate(component);
        world.Step();
    }

    game::testing::PanelWorld world;
    testsupport::LogCapture log;
    GameObject* host = nullptr;
    UG_Main* tutorial = nullptr;
};

TEST_F(TutorialLookups, EveryLookupGivesNothingWhileItsPanelIsClosedOrTheTextIsNotOne) {
    for (const char* text : {"1,36000001", "2", "3,0", "4", "5", "6,1,YaBiao", "", "x", "7", "1,2,3,4"})
        EXPECT_EQ(Lookup(text), nullptr) << text;
    EXPECT_TRUE(log.Contains("object lookup 'x' is not a number"));
    EXPECT_EQ(tutorial->GetCustomGameObjectById(1), nullptr);
    EXPECT_EQ(tutorial->GetCustomGameObjectById(2), nullptr);
}

// Code 5: the child "HeroHead" of the first hero of the list, not the hero entry itself.
TEST_F(TutorialLookups, TheFirstHeroOfTheHeroListGivesItsHead) {
    auto* panel = Open<game::NewHerosUIPanel>("NewHerosUIPanel");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->heroObjGrid);
    EXPECT_EQ(Lookup("5"), nullptr);  // an empty list
    engine::Transform* grid = panel->heroObjGrid->transform();
    GameObject* first = Child(grid, "10001");
    Child(grid, "10002");
    EXPECT_EQ(panel->GetFirstHeroInLeftHeroList(), first);
    EXPECT_EQ(Lookup("5"), nullptr);  // the first hero without a head
    GameObject* head = Child(first->transform(), "HeroHead");
    EXPECT_EQ(Lookup("5"), head);
    EXPECT_EQ(tutorial->GetFirstHeroInNewHeroUIPanel(), head);
    EXPECT_EQ(Lookup("5,1"), nullptr);
    DropComponent(panel);
    EXPECT_EQ(Lookup("5"), nullptr);
}

// Code 1 and custom object 1: the bag grid's cells, by item number read again from the bag
// model and the first one; the search ends at the first empty cell.
TEST_F(TutorialLookups, TheHeroScreensBagGridGivesTheCellOfANumberAndItsFirstCell) {
    game::EquipInfo row;  // the bag keeps pieces with a table row
    row.No = kPieceNo;
    row.Quality = 1;
    row.Type = 1;
    game::XmlFile::Instance().AddEquipInfo(row);
    auto piece = std::make_shared<game::EquipDetailRe>();
    piece->setEquipId(kPieceId);
    piece->setEquipNum(1);
    auto info = std::make_shared<game::EquipInfoRe>();
    info->setEquipId(kPieceId);
    info->setEquipNo(kPieceNo);
    piece->setEquipInfo(info);
    // The screen shows the main hero (without one it closes) and fills its grid from the bag,
    // empty at the opening; the cells are then handed to the grid below.
    auto mainHero = std::make_shared<game::HeroInfoRe>();
    mainHero->setHeroId(11);
    mainHero->setHeroNo(30000001);
    mainHero->setDeployStatus(1);
    auto mainRecord = std::make_shared<game::HeroDetailRe>();
    mainRecord->setHeroId(11);
    mainRecord->setHeroInfo(mainHero);
    game::HeroData::Instance().GetHeroDic().Add(11, mainRecord);
    auto* panel = Open<game::HeroDetailPanel>(game::HeroDetailPanel::kPanelName);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->herosProp);
    ASSERT_TRUE(panel->herosProp->m_grid);
    EXPECT_EQ(tutorial->GetCustomGameObjectById(1), nullptr);  // an unfilled grid
    EXPECT_EQ(Lookup("1,36000001"), nullptr);

    game::BagItemData::Instance().InitEquipDetailList({piece});
    auto prop = std::make_shared<game::BagItemRe>();
    prop->setItemId(kPropId);
    prop->setItemType(1);
    prop->setItemNo(kPropNo);
    prop->setItemNum(2);
    game::BagItemData::Instance().InitBagItemList({prop});

    auto cell = [](int32_t id, int32_t no) { return std::make_shared<game::BagItemInfo>(game::BagItemInfo{id, no, {}}); };
    game::UIGridBag* grid = panel->herosProp->m_grid.get();
    grid->AddCustomDataList({cell(kPieceId, kPieceNo), cell(kPropId, kPropNo), cell(0, 0), cell(777, 30200002)});
    world.Step();
    GameObject* row0 = grid->GetSelected(0);
    GameObject* row1 = grid->GetSelected(1);
    ASSERT_NE(row0, nullptr);
    ASSERT_NE(row1, nullptr);

    struct Case {
        const char* text;
        GameObject* want;
    };
    for (const Case& c : {Case{"1,36000001", row0}, Case{"1,30200001", row1},
                          Case{"1,30200002", nullptr},  // behind the empty cell
                          Case{"1,99", nullptr}, Case{"1,abc", nullptr}, Case{"1,", nullptr}, Case{"1", nullptr},
                          Case{"1,36000001,1", nullptr}})
        EXPECT_EQ(NameOf(Lookup(c.text)), NameOf(c.want)) << c.text;
    EXPECT_EQ(tutorial->GetItemInHeroDetailPanelByNo("30200001"), row1);
    EXPECT_EQ(tutorial->GetCustomGameObjectById(1), row0);
    EXPECT_EQ(tutorial->GetCustomGameObjectById(0), nullptr);
    EXPECT_EQ(tutorial->GetCustomGameObjectById(2), nullptr);

    // A piece that left the bag is no longer found by its number.
    game::BagItemData::Instance().InitEquipDetailList({});
    EXPECT_EQ(Lookup("1,36000001"), nullptr);
    DropComponent(panel);
    EXPECT_EQ(Lookup("1,30200001"), nullptr);
    EXPECT_EQ(tutorial->GetCustomGameObjectById(1), nullptr);
}

// Code 3: the first item of a spare grid by its 0-based index.
TEST_F(TutorialLookups, TheMagicScreenGivesTheFirstItemOfASpareGrid) {
    auto* panel = Open<game::MagicPanel>(game::MagicPanel::kPanelName);
    ASSERT_NE(panel, nullptr);
    for (const auto& grid : panel->checkGrids) ASSERT_TRUE(grid);
    GameObject* item = Child(panel->checkGrids[2]->transform(), "Magic_7");
    Child(panel->checkGrids[2]->transform(), "Magic_8");
    for (const char* text : {"3,0", "3,5", "3,-1", "3,x", "3,", "3", "3,2,1"}) EXPECT_EQ(Lookup(text), nullptr) << text;
    EXPECT_EQ(Lookup("3,2"), item);
    EXPECT_EQ(tutorial->GetFirstItemInMagicPanelByGridIndex("2"), item);
    DropComponent(panel);
    EXPECT_EQ(Lookup("3,2"), nullptr);
}

// Code 2 logs which of its three steps found nothing.
TEST_F(TutorialLookups, TheForgeGivesTheFirstEntryOfItsListAndLogsWhatIsMissing) {
    EXPECT_EQ(Lookup("2"), nullptr);
    EXPECT_TRUE(log.Contains("Can not find UI: EquipBuildUIPanel"));

    auto* panel = Open<game::NewEquipBuildUIPanel>(game::NewEquipBuildUIPanel::kPanelName);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->mEquipLeftUI);
    ASSERT_TRUE(panel->mEquipListPanel);
    // The list the forge built without equipment: a copy of the list template, no entry yet.
    ASSERT_TRUE(panel->mEquipListPanelEx);
    GameObject* list = panel->mEquipListPanelEx.get();
    EXPECT_EQ(list->name(), game::NewEquipBuildUIPanel::kListName);
    log.Clear();
    EXPECT_EQ(Lookup("2"), nullptr);  // an empty list
    EXPECT_TRUE(log.Contains("Can not find item with custom method in UI: EquipBuildUIPanel"));
    GameObject* entry = Child(list->transform(), "501");
    Child(list->transform(), "502");
    log.Clear();
    EXPECT_EQ(Lookup("2"), entry);
    EXPECT_FALSE(log.Contains("EquipBuildUIPanel"));
    EXPECT_EQ(Lookup("2,1"), nullptr);

    DropComponent(panel);
    log.Clear();
    EXPECT_EQ(Lookup("2"), nullptr);
    EXPECT_TRUE(log.Contains("Can not find Component in UI: EquipBuildUIPanel"));
    EXPECT_FALSE(log.Contains("Can not find UI: EquipBuildUIPanel"));
}

// Code 4: the snatch button of the first rival row that the rival list made.
TEST_F(TutorialLookups, TheSnatchScreenGivesTheFirstRivalsSnatchButton) {
    auto* panel = Open<game::SnatchTreasureUI>("SnatchTreasureUI");
    ASSERT_NE(panel, nullptr);
    // No rivals asked for yet: an empty placeholder of the screen's own to highlight.
    GameObject* placeholder = Lookup("4");
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->transform()->childCount(), 0);
    EXPECT_EQ(placeholder->transform()->parent(), panel->transform());

    panel->mRivalStoneNo = 38101;
    game::GetRivalListResp resp;
    resp.setResult(1);
    resp.setRivalList({std::make_shared<game::RivalListRe>(), std::make_shared<game::RivalListRe>()});
    panel->GetRivalListResp(resp);
    world.Step();
    EXPECT_FALSE(panel->mPage1->activeSelf());
    EXPECT_TRUE(panel->mPage2->activeSelf());
    std::vector<std::string> rows;
    for (engine::Transform* t : panel->grid->transform()->children()) rows.push_back(t->gameObject()->name());
    EXPECT_EQ(rows, (std::vector<std::string>{"Player_0_38101", "Player_1_38101"}));

    GameObject* button = Lookup("4");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->name(), "ButtonOne");
    EXPECT_EQ(button->transform()->parent()->gameObject()->name(), "Player_0_38101");
    EXPECT_EQ(Lookup("4,0"), nullptr);
    DropComponent(panel);
    EXPECT_EQ(Lookup("4"), nullptr);
}

// The engine's operation 15 hands what the lookup found to the next operations: here the
// highlight of the first hero's head; a lookup that found nothing leaves nothing to highlight.
TEST_F(TutorialLookups, AStateHighlightsWhatItsLookupFound) {
    auto* panel = Open<game::NewHerosUIPanel>("NewHerosUIPanel");
    ASSERT_NE(panel, nullptr);
    GameObject* hero = Child(panel->heroObjGrid->transform(), "10001");
    GameObject* head = Child(hero->transform(), "HeroHead");
    auto state = [](int32_t no, const char* lookup) {
        game::UGStateOperationData row;
        row.no = no;
        for (auto [type, text] : {std::pair{15, lookup}, std::pair{5, "0,7"}}) {
            game::UGOperationData op;
            op.type = type;
            op.parameters = text;
            row.AddStartOperation(op);
        }
        game::XmlFile::Instance().AddUGStateOperationData(row);
    };
    state(900, "5,1");
    state(901, "5");
    tutorial->StateStart(900);
    EXPECT_FALSE(tutorial->IsInHighlightMode());
    EXPECT_TRUE(log.Contains("GameObject is null while Highlight Object"));
    tutorial->StateStart(901);
    EXPECT_TRUE(tutorial->IsInHighlightMode());
    EXPECT_EQ(head->layer(), 9);
    EXPECT_EQ(hero->layer(), 0);
}

}  // namespace

}  // namespace tutorial_lookups_test
