// The bag tab of the main hero's screen and the amount pop-up, opened through the panel manager
// from the bundled prefabs on the bundled tables (rows a case needs beyond them are added to the
// loaded tables): the fill as tables of bags, the tidy, taps on cells and the sell button, the
// refresh after a sale, and the amount pop-up's steps on the test clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CommonUtils.h"
#include "core/TimerManager.h"
#include "features/bag/CommonPropDetailPanel.h"
#include "features/bag/OperateBagItemPanel.h"
#include "features/equip/EquipDetailShow.h"
#include "features/hero/HeroDetailPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/BagRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "support/LoadTables.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/PackagePanels.h"
#include "ui/UIGridBag.h"
#include "ui/UIGridItem.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/SystemInfoPanel.h"

namespace game::hero_bag_tab_test {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::Transform;

// Most cases put bag records into the model, open the hero screen and read the tab's cell list,
// where id 0 marks an empty cell. Refreshes follow the order of a real reply: the model is changed
// first, then the tab is told what happened, and the case checks cells, selection, tip and gain
// panel. Time moves through the test world, so delays are checked by advancing it. The last
// fixture adds a connected peer and compares the bytes of the sell and use requests.
constexpr const char* kTab = "UI Root/Camera/HeroDetailPanel/RealPanel/Info/HeroFunction/PropPanel/";
constexpr uint8_t kLevel60 = 60;  // a VIP level whose bag holds 60 (added below)

// Builds a bag record from id, prop number and count. The 5 is the item type, and the sell request
// checked at the end carries it again.
std::shared_ptr<BagItemRe> Prop(int32_t id, int32_t no, int32_t count) { return peers::hero::Item(id, 5, no, count); }

class BagTab : public ::testing::Test {
protected:
    // The common set-up sits in the constructor and the clean-up in the destructor, so a derived
    // fixture can have its own SetUp and TearDown without calling any here.
    BagTab() {
        testsupport::LoadBundledScreenTables();
        VIPInfo sixty;
        sixty.m_VipLevel = kLevel60;
        // Function 7 is where the bag size is read from, so this level holds 60 cells. VIP 0 from
        // the bundled tables holds 100, and the padding case uses both.
        sixty.m_VipFuncNum.Add(7, 60);
        XmlFile::Instance().AddVIPInfo(kLevel60, std::move(sixty));
        // Two props share colour 5 and one has colour 2, which gives the sorting both a tie and a
        // clear order. The prices 30, 7 and 40 differ, so a sale text shows which row it came
        // from.
        for (auto [no, colour, price] : {std::tuple{38990005, 5, 30}, std::tuple{38990002, 2, 7}, std::tuple{38990015, 5, 40}}) {
            PropInfo row;
            row.no = no;
            row.name = "p" + std::to_string(no);
            row.icon = "prop_exp_small";
            row.type = PropInfo::PropType::Expend;
            row.color = colour;
            row.sellPrice = price;
            XmlFile::Instance().AddPropInfo(row);
        }
        ShopPaymentData::set_CURRENT_VIP_LEVEL(kLevel60);
        timers = GameObject::Create("Timers");
        // The timer manager lives on an object of its own that no panel owns, so the destructor
        // has to destroy it.
        timers->AddComponent<TimerManager>();
        auto main = peers::hero::Detail(peers::hero::Info(11, 30000001, 1, 25, 4200));
        HeroData::Instance().GetHeroDic().Add(11, main);
        auto role = std::make_shared<QueryRoleInfoResp>();
        role->setMoney(5000);
        RoleData::Instance().set_RoleInfoResp(role);
    }
    // Panels are closed and a frame is run first, while the timers, records and tables they use
    // still exist.
    ~BagTab() override {
        world.mgr().CloseAllUI();
        world.Step();
        engine::DestroyImmediate(timers);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        HeroData::Instance().Clear();
        BagItemData::Instance().Clear();
        RoleData::Instance().set_RoleInfoResp(nullptr);
        XmlFile::Reset();
    }
    // Replaces both bag lists before the screen opens, then lets half a second pass so the tab is
    // filled on return. The tab belongs to the screen, so the pointer is dead once the panels are
    // closed; a case that opens again must take the new one.
    HerosProp* Open(std::vector<std::shared_ptr<EquipDetailRe>> pieces, std::vector<std::shared_ptr<BagItemRe>> props) {
        BagItemData::Instance().InitEquipDetailList(RecordList<EquipDetailRe>(pieces.begin(), pieces.end()));
        BagItemData::Instance().InitBagItemList(props);
        Transform* t = world.mgr().OpenUI(HeroDetailPanel::kPanelName, true);
        world.Advance(0.5f);
        auto* screen = t ? t->gameObject()->GetComponent<HeroDetailPanel>() : nullptr;
        return screen ? screen->herosProp.get() : nullptr;
    }
    static int Empties(const HerosProp& tab) {
        return static_cast<int>(std::count_if(tab.allItemList.begin(), tab.allItemList.end(), [](const auto& c) { return c->Id == 0; }));
    }
    // Lists the numbers of the filled cells in order and skips the gaps, so equal lists do not
    // prove equal positions. Cases that care about the place check the cell itself.
    static std::vector<int32_t> Numbers(const HerosProp& tab) {
        std::vector<int32_t> out;
        for (const auto& c : tab.allItemList)
            if (c->Id != 0) out.push_back(c->No);
        return out;
    }
    // The row object showing cell i.
    std::string Row(const HerosProp& tab, int i) {
        // Asks the grid which object shows the cell and does not work the name out from the index.
        // A cell without a row gives an empty path.
        GameObject* row = tab.m_grid->GetSelected(i);
        return row ? std::string(kTab) + "ScrollView/Grid/" + row->name() : std::string();
    }
    std::string WordTip() { return world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"); }
    // Searches by record id, since the place of a record depends on the sorting. A missing id
    // gives -1, which several cases use as proof that a cell was emptied.
    static int IndexOf(const HerosProp& tab, int32_t id) {
        for (size_t i = 0; i < tab.allItemList.size(); ++i)
            if (tab.allItemList[i]->Id == id) return static_cast<int>(i);
        return -1;
    }
    // The pointer form of any_cast returns null when the cell holds something else, such as a
    // piece of equipment, where the value form would throw.
    static std::shared_ptr<BagItemRe> PropOfCell(const HerosProp& tab, size_t i) {
        const auto* prop = std::any_cast<std::shared_ptr<BagItemRe>>(&tab.allItemList.at(i)->Obj);
        return prop ? *prop : nullptr;
    }

    testing::PanelWorld world;
    testsupport::LogCapture log;
    GameObject* timers = nullptr;
};

TEST_F(BagTab, TheGridIsPaddedToTheCapacityOrToAFullRowBeyondIt) {
    struct Case {
        uint8_t vip;
        int entries, empties;
    };
    // Up to the capacity the list is filled to 60: 58 entries get 2 empty cells. Beyond it the
    // last row of four is completed: 62 goes to 64 and, with 100 cells at VIP 0, 102 goes to 104.
    for (const Case c : {Case{kLevel60, 0, 60}, Case{kLevel60, 58, 2}, Case{kLevel60, 60, 0}, Case{kLevel60, 62, 2},
                         Case{kLevel60, 64, 0}, Case{0, 102, 2}}) {
        SCOPED_TRACE(std::to_string(c.entries) + " entries at VIP " + std::to_string(c.vip));
        ShopPaymentData::set_CURRENT_VIP_LEVEL(c.vip);
        std::vector<std::shared_ptr<BagItemRe>> props;
        // Each record gets its own id, so equal prop numbers still make separate cells.
        for (int i = 0; i < c.entries; ++i) props.push_back(Prop(1000 + i, 38100001, 1));
        HerosProp* tab = Open({}, props);
        ASSERT_TRUE(tab);
        EXPECT_EQ(Empties(*tab), c.empties);
        // The label shows the real capacity, not the padded size, so a full bag reads "62 / 60".
        EXPECT_EQ(tab->m_numShow->text(),
                  "[ca3601]" + std::to_string(c.entries) + "[692c00] / " + std::to_string(c.vip == 0 ? 100 : 60));
        // The next round needs a new screen, as the grid is built from the lists when the tab
        // opens.
        world.mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(BagTab, PiecesComeFirstPropsByColourAndARecordWithoutARowIsCountedNotShown) {
    auto sword = peers::hero::PieceRecord({501, 36000001, 1}, 0);
    // 38999999 has no row in the tables. The other props are handed over out of colour order, so
    // the order found must come from the tab.
    HerosProp* tab = Open({sword}, {Prop(1, 38990005, 1), Prop(2, 38990002, 1), Prop(4, 38999999, 1), Prop(3, 38990015, 1)});
    ASSERT_TRUE(tab);
    const std::vector<int32_t> shown = Numbers(*tab);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], 36000001);
    EXPECT_TRUE((shown[1] == 38990005 && shown[2] == 38990015) || (shown[1] == 38990015 && shown[2] == 38990005))
        << "the two colour-5 props in any order";
    EXPECT_EQ(shown[3], 38990002);
    EXPECT_EQ(tab->listCount, 5) << "the prop without a row is counted";
    // The padding goes by the count: 60 minus 5 records leaves 55, although four cells are filled,
    // so the grid ends up with 59 cells.
    EXPECT_EQ(Empties(*tab), 55);
}

TEST_F(BagTab, TheTidyPutsHigherQualityFirstThenTypesAndLeavesTheResetButtonOff) {
    // Equip qualities: 36000001 q1 type 1, 36000004 q4 type 2, 36000003 q3 type 3, 36000005 q5 type 2.
    HerosProp* tab = Open({peers::hero::PieceRecord({1, 36000001, 1}, 0), peers::hero::PieceRecord({2, 36000005, 2}, 0),
                           peers::hero::PieceRecord({3, 36000003, 3}, 0), peers::hero::PieceRecord({4, 36000004, 2}, 0)},
                          {Prop(9, 38990002, 1)});
    ASSERT_TRUE(tab);
    // The last cell is one of the padding cells. The list holds pointers, so the same empty cell
    // now stands at both ends, and the tidy has to move it away from the front.
    tab->allItemList.insert(tab->allItemList.begin(), tab->allItemList.back());  // an empty cell in front
    tab->OnClickResetHandler(nullptr);
    // Quality decides first: 5, 4, 3, 1. The prop comes after all the equipment, whatever its
    // colour.
    EXPECT_EQ(Numbers(*tab), (std::vector<int32_t>{36000005, 36000004, 36000003, 36000001, 38990002}));
    EXPECT_NE(tab->allItemList.front()->Id, 0);
    EXPECT_FALSE(tab->resetBtnEnabled);
}

TEST_F(BagTab, AnEmptyCellSelectsNothingAPropClosesTheEquipmentPopUpFirst) {
    HerosProp* tab = Open({peers::hero::PieceRecord({501, 36000001, 1}, 0)}, {Prop(601, 38990005, 5)});
    ASSERT_TRUE(tab);
    // Two entries fill cells 0 and 1, so cell 5 is padding.
    ASSERT_TRUE(world.Tap(Row(*tab, 5)));  // an empty cell
    EXPECT_FALSE(tab->m_preSelectItem);
    EXPECT_EQ(tab->m_price->text(), "0");
    ASSERT_TRUE(world.Tap(Row(*tab, 0)));
    EXPECT_TRUE(world.mgr().GetOpenUI(EquipDetailShow::kPanelName));
    EXPECT_EQ(tab->m_price->text(), "50") << "the piece's Sale";
    // Selects through the grid, because the open pop-up would be in the way of a tap.
    tab->m_grid->SetSelect(1);  // the prop, as a tap beside the pop-up selects it
    world.Step();
    // One pop-up has to make way for the other: the equipment details must be gone by the time the
    // prop's are open.
    EXPECT_FALSE(world.mgr().GetOpenUI(EquipDetailShow::kPanelName));
    EXPECT_TRUE(world.mgr().GetOpenUI(CommonPropDetailPanel::kPanelName));
}

TEST_F(BagTab, SellingAStrengthenedPieceAsksWithItsKeyAndAStackOpensTheAmountPopUp) {
    auto strengthened = peers::hero::PieceRecord({501, 36000001, 1}, 0);
    // One level of strengthening is enough to make the sale ask first.
    strengthened->getEquipInfo()->setLevel(1);
    HerosProp* tab = Open({strengthened}, {Prop(601, 38990005, 5)});
    ASSERT_TRUE(tab);
    ASSERT_TRUE(world.Tap(Row(*tab, 0)));
    // Closing the details keeps the piece selected, and the sell button needs that selection.
    world.mgr().CloseUI(EquipDetailShow::kPanelName);
    world.Step();
    ASSERT_TRUE(world.Tap(std::string(kTab) + "Sprite/BtnSell"));
    // The expected text is built from the same table key and the piece's name, so the check is
    // about which question is asked and not about its wording.
    const std::string asked = XmlFile::Instance().GetText("bag_sell_4", {CommonUtilsDisplay::GetEquipName(36000001, -1)});
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent"), asked);
    EXPECT_FALSE(tab->SelectionBound()) << "cells are locked behind the dialog";
    // The first pair of brackets fetches the stored close handler and the second one runs it,
    // which stands in for the player closing the dialog.
    SystemInfoPanel::OnDialogClosed()();  // the dialog's close
    EXPECT_TRUE(tab->SelectionBound());

    world.mgr().CloseAllUI();
    world.Step();
    // The old tab went away with its screen, so the pointer is renewed. Five of a prop are now
    // held, and that makes the sale ask for an amount.
    tab = Open({}, {Prop(601, 38990005, 5)});
    ASSERT_TRUE(tab);
    ASSERT_TRUE(world.Tap(Row(*tab, 0)));
    ASSERT_TRUE(world.Tap("UI Root/Camera/CommonPropDetailPanel/RealPanel/Background"));  // the pop-up closes
    ASSERT_TRUE(world.Tap(std::string(kTab) + "Sprite/BtnSell"));
    Transform* pop = world.mgr().GetOpenUI(OperateBagItemPanel::kPanelName);
    ASSERT_TRUE(pop);
    // Type 0 is the sale; the peer case further down sets 1 for a use.
    EXPECT_EQ(BagItemData::Instance().get_OperateType(), 0);
    EXPECT_FALSE(tab->SelectionBound());
    pop->gameObject()->GetComponent<OperateBagItemPanel>()->OnCloseUseHandler(nullptr);
    // A cancelled amount unlocks the cells in the same call, while a finished sale unlocks them
    // after a delay.
    EXPECT_TRUE(tab->SelectionBound()) << "closing re-arms at once";
}

TEST_F(BagTab, ASaleRefreshEmptiesTheCellTellsPriceAndAmountAndReArmsAfterSixTenths) {
    HerosProp* tab = Open({}, {Prop(601, 38990005, 1), Prop(602, 38990002, 5)});
    ASSERT_TRUE(tab);
    ASSERT_TRUE(world.Tap(Row(*tab, 0)));
    ASSERT_TRUE(world.Tap("UI Root/Camera/CommonPropDetailPanel/RealPanel/Background"));
    // A single prop is sold without the amount pop-up, and the cells lock as soon as the button is
    // pressed.
    ASSERT_TRUE(world.Tap(std::string(kTab) + "Sprite/BtnSell"));  // no connection: nothing goes out
    EXPECT_FALSE(tab->SelectionBound());
    BagItemData::Instance().InitBagItemList({Prop(602, 38990002, 5)});  // the notice took it out
    // The arguments are the kind of change (1 is a sale), the id, the prop number, the amount, the
    // id of an extra prop used up, the gain text and the id of a piece that comes into the bag.
    tab->RefreshBagItem(1, 601, 38990005, 1, 0, "", 0);
    EXPECT_EQ(tab->allItemList[0]->Id, 0) << "the cell is empty";
    EXPECT_FALSE(tab->m_preSelectItem);
    EXPECT_EQ(tab->m_numShow->text(), "[ca3601]1[692c00] / 60");
    // The tip has two lines: the coloured name with the amount, then the money, here one piece at
    // 30.
    EXPECT_EQ(WordTip(), XmlFile::Instance().GetText("bag_sell_1", {CommonUtilsDisplay::GetItemColorStr(5) + "p38990005", "1"}) + "\n" +
                             XmlFile::Instance().GetText("bag_sell_2", {"30"}));
    // Checks both sides of the six tenths: still locked at 0.3 seconds, unlocked by 0.8.
    world.Advance(0.3f);
    EXPECT_FALSE(tab->SelectionBound());
    world.Advance(0.5f);
    EXPECT_TRUE(tab->SelectionBound());

    // A reply naming an id the grid lacks changes nothing.
    const auto before = Numbers(*tab);
    tab->RefreshBagItem(1, 777, 38990002, 1, 0, "", 0);
    EXPECT_EQ(Numbers(*tab), before);
}

TEST_F(BagTab, TheAmountPopUpStepsWithinItsBoundsAndAHeldPlusRepeatsAfterASecond) {
    BagItemData::Instance().set_OperateType(0);
    Transform* t = world.mgr().OpenUI(OperateBagItemPanel::kPanelName, true);
    ASSERT_TRUE(t);
    auto* pop = t->gameObject()->GetComponent<OperateBagItemPanel>();
    // Setting the data starts the amount at 1, so the first price is that of a single prop.
    pop->SetOperateData(*Prop(601, 38990005, 5));
    EXPECT_EQ(pop->num, 1);
    EXPECT_EQ(pop->m_SPrice->text(), "30");
    pop->OnReduceBtnClick(nullptr);
    EXPECT_EQ(pop->num, 1) << "minus at 1";
    // The maximum is the held count, so the price becomes 5 times 30. A further plus must not pass
    // it.
    pop->OnMaxBtnClick(nullptr);
    EXPECT_EQ(pop->m_SPrice->text(), "150");
    pop->OnAddBtnClick(nullptr);
    EXPECT_EQ(pop->num, 5) << "plus at 5";

    // The second stack is large enough for the repeat to be measured before it reaches its limit.
    pop->SetOperateData(*Prop(601, 38990005, 100));
    world.Advance(0.1f);
    pop->OnAddBtnPress(nullptr, true);
    world.Advance(0.9f);
    EXPECT_EQ(pop->num, 1) << "nothing before 1.0 s";
    // At 1.4 seconds the repeat has run for about 0.4. The range from 4 to 9 proves several steps
    // without tying the case to an exact frame.
    world.Advance(0.5f);
    EXPECT_GT(pop->num, 3);
    EXPECT_LT(pop->num, 10);
    // Ten more seconds are more than the repeat needs for the rest, so it has to stop at the 100
    // held.
    world.Advance(10.0f);
    EXPECT_EQ(pop->num, 100) << "up to the held count";
    pop->OnAddBtnPress(nullptr, false);
}

// ---- more of the fill ------------------------------------------------------------------------

TEST_F(BagTab, TheBadgeShowsFromRefineFourAndTheCommonHeroStoneHasNoStoneMark) {
    // Refine levels 3 and 4 lie on either side of the limit for the badge.
    auto three = peers::hero::PieceRecord({501, 36000001, 1}, 0);
    three->getEquipInfo()->setRefineLv(3);
    auto four = peers::hero::PieceRecord({502, 36000003, 3}, 0);
    four->getEquipInfo()->setRefineLv(4);
    HerosProp* tab = Open({three, four}, {Prop(601, 38000000, 2), Prop(602, 38700001, 2)});
    ASSERT_TRUE(tab);
    // Reads an object of a cell's row by its slot: 1 is the head, 2 the icon, 3 the refine badge,
    // and 4, used further down, the count label. A cell of -1, a missing row or a short slot list
    // gives null, so cases assert the result before they use it.
    auto rowObject = [&](int cell, size_t slot) {
        GameObject* row = cell >= 0 ? tab->m_grid->GetSelected(cell) : nullptr;
        auto* item = row ? row->GetComponent<UIGridItem>() : nullptr;
        return item && slot < item->mScripts.size() ? item->mScripts[slot].get() : nullptr;
    };
    ASSERT_EQ(Numbers(*tab).size(), 4u);
    ASSERT_TRUE(rowObject(IndexOf(*tab, 501), 3) && rowObject(IndexOf(*tab, 502), 3));
    EXPECT_FALSE(rowObject(IndexOf(*tab, 501), 3)->activeSelf()) << "refine 3: no badge";
    EXPECT_TRUE(rowObject(IndexOf(*tab, 502), 3)->activeSelf()) << "refine 4";
    // 38000000 is the common stone and must not show the mark; 38700001 belongs to a hero and
    // must.
    for (auto [cell, marked] : {std::pair{IndexOf(*tab, 601), false}, std::pair{IndexOf(*tab, 602), true}}) {
        GameObject* head = rowObject(cell, 1);
        ASSERT_TRUE(head);
        EXPECT_TRUE(head->activeSelf());
        EXPECT_FALSE(rowObject(cell, 2)->activeSelf()) << "a stone shows the head, not the icon";
        Transform* stone = head->transform()->Find("Stone");
        ASSERT_TRUE(stone);
        EXPECT_EQ(stone->gameObject()->activeSelf(), marked) << cell;
    }
}

// ---- refreshes after replies --------------------------------------------------------------------

// The tips of a use by the prop's kind, the count dropping while the prop stays selected, and
// the last one emptying the cell.
TEST_F(BagTab, AUseRefreshTipsByTheKindOfPropAndTheLastOneEmptiesTheCell) {
    const std::string vip = XmlFile::Instance().GetText("bag_use_VIPCard", {std::to_string(kLevel60)});
    struct Case {
        int32_t no, held, used;
        std::string second;  // the tip's second line
    };
    // The second line of an experience tip ends in the total: the prop gives 100 each, so using 3
    // reads 300.
    const std::string exp = XmlFile::Instance().GetText("bag_use_2") + XmlFile::Instance().GetText("bag_use_subType_ExpBag");
    // An empty text would let the comparison pass with half the line missing, so the key itself is
    // checked first.
    ASSERT_NE(XmlFile::Instance().GetText("bag_use_subType_ExpBag"), "");
    for (const Case& c : {Case{38100001, 5, 3, exp + "300"}, Case{38100001, 1, 1, exp + "100"},
                          Case{38300032, 5, 1, "三十天内每日领取元宝"}, Case{38300031, 5, 2, vip}}) {
        SCOPED_TRACE(std::to_string(c.no) + " " + std::to_string(c.used) + " of " + std::to_string(c.held));
        HerosProp* tab = Open({}, {Prop(601, c.no, c.held), Prop(602, 38100002, 1)});
        ASSERT_TRUE(tab);
        // The place is looked up, since the two props are sorted and the used one need not come
        // first.
        const int used = IndexOf(*tab, 601);
        ASSERT_GE(used, 0);
        ASSERT_TRUE(world.Tap(Row(*tab, used)));
        // The count in the cell changes for a selected prop only; a later case shows the same
        // reply without a selection.
        ASSERT_TRUE(tab->m_preSelectItem);
        const int32_t left = c.held - c.used;
        // The model gets the state after the use. The used prop is left out completely once none
        // remains, which is how the tab learns that the cell is to be emptied.
        std::vector<std::shared_ptr<BagItemRe>> after{Prop(602, 38100002, 1)};
        if (left > 0) after.insert(after.begin(), Prop(601, c.no, left));
        BagItemData::Instance().InitBagItemList(after);
        tab->RefreshBagItem(0, 601, c.no, c.used, 0, "", 0);
        const PropInfo* row = XmlFile::Instance().GetPropInfo(c.no);
        ASSERT_TRUE(row);
        EXPECT_EQ(WordTip(), XmlFile::Instance().GetText("bag_use_1", {CommonUtilsDisplay::GetItemColorStr(row->color) + row->name,
                                                                        std::to_string(c.used)}) +
                                 "\n" + c.second);
        if (left > 0) {
            EXPECT_EQ(tab->allItemList[used]->Id, 601);
            auto* row = tab->m_grid->GetSelected(used)->GetComponent<UIGridItem>();
            // The size is checked before slot 4 is read. The name row here hides the table row
            // declared above it.
            ASSERT_TRUE(row && row->mScripts.size() > 4);
            EXPECT_EQ(row->mScripts[4]->GetComponent<widgets::UILabel>()->text(), std::to_string(left)) << "the count shown drops";
            EXPECT_TRUE(tab->m_preSelectItem) << "still selected";
        } else {
            // With the last one gone the selection must go too, or the sell button would act on an
            // empty cell.
            EXPECT_EQ(tab->allItemList[used]->Id, 0);
            EXPECT_FALSE(tab->m_preSelectItem);
            EXPECT_EQ(tab->sellBtnState, 0);
            EXPECT_EQ(tab->m_numShow->text(), "[ca3601]1[692c00] / 60");
        }
        world.mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(BagTab, AUseGainSkipsTheHeroPlacesThePieceUpdatesTheHeldPropAndListsTwoEntries) {
    HerosProp* tab = Open({}, {Prop(601, 38100002, 5), Prop(602, 38100001, 1)});
    ASSERT_TRUE(tab);
    ASSERT_TRUE(world.Tap(Row(*tab, 0)));
    world.mgr().CloseUI(CommonPropDetailPanel::kPanelName);
    world.Step();
    BagItemData::Instance().InitEquipDetailList(RecordList<EquipDetailRe>{peers::hero::PieceRecord({701, 36000001, 1}, 0)});
    // The second prop rises from 1 to 4, which matches the 3 announced in the gain text below.
    BagItemData::Instance().InitBagItemList({Prop(601, 38100002, 4), Prop(602, 38100001, 4)});
    // The gain text is a flat list of threes: number, id, amount. Here they are a hero, then piece
    // 701 with its own id, then 3 of a prop that is already held and so has id 0.
    tab->RefreshBagItem(0, 601, 38100002, 1, 0, "35000001,0,1,36000001,701,1,38100001,0,3", 0);
    EXPECT_EQ(Numbers(*tab), (std::vector<int32_t>{38100002, 38100001, 36000001})) << "the piece in the first empty cell";
    EXPECT_EQ(tab->allItemList[2]->Id, 701);
    // The cell must point at the new record, since the tab keeps the record object and not just a
    // number.
    EXPECT_EQ(PropOfCell(*tab, 1)->getItemNum(), 4) << "the held prop's cell takes the new record";
    EXPECT_EQ(WordTip(), "") << "a gain shows the panel, not a tip";
    PackageGainPanel* gain = PackageGainPanel::get_Instance();
    ASSERT_TRUE(gain);
    // Three entries came in and two are listed, as the hero is left out of the panel.
    ASSERT_EQ(gain->m_ItemDataList.size(), 2u) << "the hero adds no entry";
    EXPECT_EQ(gain->m_ItemDataList[0].ItemName, "36000001");
    EXPECT_EQ(gain->m_ItemDataList[1].ItemName, "38100001");
    EXPECT_EQ(gain->m_ItemDataList[1].minNum, 3);
    EXPECT_EQ(gain->m_ItemDataList[1].maxNum, 3);
    EXPECT_EQ(gain->m_TitleLabel->text(), XmlFile::Instance().GetText("bag_detail_11"));
}

// Gain texts come from the server: a field that is not a number skips its entry, a short tail
// ends the list, numbers no table knows place nothing.
TEST_F(BagTab, ChipGainTextsAreParsedSafelyAndListedUnderTheComposeTitle) {
    struct Case {
        const char* gain;
        std::vector<std::string> listed;
        bool warned;
    };
    // In "38100001,x,3,38100002,0,1" the bad field costs just its own group of three and the next
    // one still counts. A lone number at the end is dropped, and 99999999999 does not fit 32 bits.
    // The last case can be read but has no table row: it is listed in the panel yet gets no cell.
    for (const Case& c : {Case{"38100001,0,3", {"38100001"}, false}, Case{"38100001,x,3,38100002,0,1", {"38100002"}, true},
                          Case{"38100001,0,3,38100002", {"38100001"}, true}, Case{"x", {}, true},
                          Case{"99999999999,0,1", {}, true}, Case{"38999999,0,2", {"38999999"}, false}}) {
        SCOPED_TRACE(c.gain);
        // The capture runs through the whole test, so a warning from an earlier case has to be
        // removed first.
        log.Clear();
        HerosProp* tab = Open({}, {Prop(601, 38100001, 1)});
        ASSERT_TRUE(tab);
        BagItemData::Instance().InitBagItemList({Prop(601, 38100001, 4), Prop(602, 38100002, 1)});
        // Kind 5 uses the title bag_detail_10, a plain use bag_detail_11. No cell has the id 1, so
        // any change in the grid comes from the gain text.
        tab->RefreshBagItem(5, 1, 1, 1, 0, c.gain, 0);
        // The open panel is asked for first, so an instance kept from an earlier round is not
        // taken for a new one.
        PackageGainPanel* gain = world.mgr().GetOpenUI("PackageGainPanel") ? PackageGainPanel::get_Instance() : nullptr;
        if (c.listed.empty()) {
            EXPECT_FALSE(gain);
        } else {
            ASSERT_TRUE(gain);
            std::vector<std::string> listed;
            for (const auto& item : gain->m_ItemDataList) listed.push_back(item.ItemName);
            EXPECT_EQ(listed, c.listed);
            EXPECT_EQ(gain->m_TitleLabel->text(), XmlFile::Instance().GetText("bag_detail_10"));
        }
        EXPECT_EQ(log.Contains("HerosProp: gain"), c.warned);
        EXPECT_TRUE(tab->resetBtnEnabled);
        // The model holds 38100002 in every round, but it gets a cell only when the gain text
        // names it. That case is recognised by its text.
        const bool silverBag = std::string(c.gain).find("38100002,0,1") != std::string::npos;
        const std::vector<int32_t> shown = silverBag ? std::vector<int32_t>{38100001, 38100002} : std::vector<int32_t>{38100001};
        EXPECT_EQ(Numbers(*tab), shown);
        world.mgr().CloseAllUI();
        world.Step();
    }
}

// The selected piece: sold (its Sale x amount in the tip), put on (no tip), put on while another
// comes off into its cell, and the piece taken off when the one put on was not shown.
TEST_F(BagTab, PieceRefreshesEmptyOrRefillTheirCellAndOnlyASaleTips) {
    struct Case {
        const char* name;
        int32_t type, gainId;
        bool tip;
        std::vector<int32_t> after;  // the filled cells' ids
    };
    for (const Case& c : {Case{"sold", 1, 0, true, {602}}, Case{"put on", 3, 0, false, {602}},
                          Case{"one on one off", 4, 703, false, {703, 602}}}) {
        SCOPED_TRACE(c.name);
        // The piece stands in cell 0 and the prop after it, so the tap below selects the piece.
        HerosProp* tab = Open({peers::hero::PieceRecord({701, 36000002, 2}, 0)}, {Prop(602, 38100001, 1)});
        ASSERT_TRUE(tab);
        ASSERT_TRUE(world.Tap(Row(*tab, 0)));
        world.mgr().CloseUI(EquipDetailShow::kPanelName);
        world.Step();
        RecordList<EquipDetailRe> pieces;
        // The piece that comes off must already be in the model when the tab is refreshed, as the
        // reply carries nothing but its id.
        if (c.gainId) pieces.push_back(peers::hero::PieceRecord({c.gainId, 36000003, 3}, 0));
        BagItemData::Instance().InitEquipDetailList(pieces);
        tab->RefreshBagItem(c.type, 701, 36000002, 1, 0, "", c.gainId);
        std::vector<int32_t> ids;
        for (const auto& cell : tab->allItemList)
            if (cell->Id) ids.push_back(cell->Id);
        // For the swap 703 comes before 602: it took the cell of the piece that was put on, not
        // the next free one.
        EXPECT_EQ(ids, c.after);
        EXPECT_FALSE(tab->m_preSelectItem);
        EXPECT_EQ(tab->sellBtnState, 0);
        // The money is the piece's Sale of 200 times the amount of 1.
        const std::string sold = XmlFile::Instance().GetText("bag_sell_1", {CommonUtilsDisplay::GetItemColorStr(2) + CommonUtilsDisplay::GetEquipName(36000002, -1), "1"}) +
                                 "\n" + XmlFile::Instance().GetText("bag_sell_2", {"200"});
        EXPECT_EQ(WordTip(), c.tip ? sold : "");
        world.mgr().CloseAllUI();
        world.Step();
    }

    // Taken off while the piece put on had no cell: the piece goes to the first empty cell.
    HerosProp* tab = Open({}, {Prop(601, 38100001, 1), Prop(602, 38100002, 1)});
    ASSERT_TRUE(tab);
    // Which prop comes first depends on the sorting, so its id is remembered and not assumed.
    const int32_t first = tab->allItemList[0]->Id;
    // Emptying the cell by hand puts the gap directly behind the first entry. A piece written to
    // cell 0 by default would then show up as a lost entry.
    tab->allItemList[1]->Id = 0;  // a gap after the first entry
    tab->allItemList[1]->No = 0;
    BagItemData::Instance().InitEquipDetailList(RecordList<EquipDetailRe>{peers::hero::PieceRecord({703, 36000003, 3}, 0)});
    // No cell has the id 999, so there is nothing to swap with and 703 has to find a free cell.
    tab->RefreshBagItem(4, 999, 36000002, 1, 0, "", 703);
    EXPECT_EQ(tab->allItemList[0]->Id, first) << "never over another entry";
    EXPECT_EQ(tab->allItemList[1]->Id, 703);
}

TEST_F(BagTab, AUseReplyWithoutASelectionChangesOnlyTheExtraCellAndOneKeyResorts) {
    HerosProp* tab = Open({peers::hero::PieceRecord({701, 36000001, 1}, 0), peers::hero::PieceRecord({702, 36000003, 3}, 0)},
                          {Prop(601, 38100001, 5), Prop(602, 38100002, 2)});
    ASSERT_TRUE(tab);
    BagItemData::Instance().InitBagItemList({Prop(601, 38100001, 4)});
    // Nothing was tapped before this reply. The fifth argument names 602 as the prop used up along
    // with the other one.
    tab->RefreshBagItem(0, 601, 38100001, 1, 602, "", 0);
    EXPECT_EQ(IndexOf(*tab, 602), -1) << "the extra prop's cell emptied";
    EXPECT_EQ(Numbers(*tab).size(), 3u);
    // The model already says 4 while the cell still holds the old record with 5.
    EXPECT_EQ(PropOfCell(*tab, IndexOf(*tab, 601))->getItemNum(), 5) << "the used prop's cell is not touched without a selection";
    EXPECT_TRUE(tab->resetBtnEnabled);

    // One-key: both bag pieces put on, a better one taken off.
    ASSERT_TRUE(world.Tap(Row(*tab, IndexOf(*tab, 601))));
    world.mgr().CloseUI(CommonPropDetailPanel::kPanelName);
    BagItemData::Instance().InitEquipDetailList(RecordList<EquipDetailRe>{peers::hero::PieceRecord({703, 36000005, 2}, 0)});
    // Both lists are ids parted by commas: those put on leave the bag and those taken off enter
    // it. The grid is sorted again afterwards, which puts the new piece in front of the prop.
    tab->RefreshBagItemAfterOnekeyEquip("701,702", "703");
    EXPECT_EQ(Numbers(*tab), (std::vector<int32_t>{36000005, 38100001}));
    EXPECT_FALSE(tab->m_preSelectItem);
    EXPECT_EQ(tab->sellBtnState, 0);
}

// The names are matched by value: 0 and 4 have no name and come back as digits.
TEST(PropSubTypeNames, EveryMemberByItsNameOtherValuesAsNumbers) {
    EXPECT_EQ(HerosProp::PropSubTypeName(1), "ExpBag");
    EXPECT_EQ(HerosProp::PropSubTypeName(6), "SpBag");
    EXPECT_EQ(HerosProp::PropSubTypeName(34), "VipCard");
    EXPECT_EQ(HerosProp::PropSubTypeName(40), "AwakenMaterial");
    EXPECT_EQ(HerosProp::PropSubTypeName(0), "0");
    EXPECT_EQ(HerosProp::PropSubTypeName(4), "4");
}

// ---- requests at the game peer ------------------------------------------------------------------

class BagTabAtPeer : public BagTab {
protected:
    // Runs after the base constructor, so the world needed for stepping the connection is already
    // there.
    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 31; });
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // Runs before the base destructor, so the loading display and the connection are gone before
    // the panels are closed and the world ends.
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        testing::ResetGameConnection();
    }
    // The last `size` bytes of the last request `id`: its body after the head.
    std::vector<uint8_t> Body(int32_t id, size_t size) const {
        // Each match overwrites the one before, so the latest request wins. The body is cut from
        // the end, so the length of the head does not matter; a payload no longer than the size is
        // returned whole.
        std::vector<uint8_t> body;
        for (const auto& r : peer.received())
            if (r.id == id) body = r.payload;
        if (body.size() > size) body.erase(body.begin(), body.end() - static_cast<std::ptrdiff_t>(size));
        return body;
    }
    peers::GamePeer peer;
};

TEST_F(BagTabAtPeer, APropHeldOnceIsSoldAtOnceAndTheConditionCapsAUse) {
    // One prop to sell, five chests, and three of the key they need, so the keys and not the
    // chests set the limit.
    HerosProp* tab = Open({}, {Prop(601, 38100001, 1), Prop(602, 38300033, 5), Prop(603, 38300030, 3)});
    ASSERT_TRUE(tab);
    int sold = -1;
    // The three entries are sorted by the tab, so the cell of the single prop has to be searched
    // for.
    for (int i = 0; i < 3; ++i)
        if (tab->allItemList[i]->Id == 601) sold = i;
    ASSERT_GE(sold, 0);
    ASSERT_TRUE(world.Tap(Row(*tab, sold)));
    world.mgr().CloseUI(CommonPropDetailPanel::kPanelName);
    world.Step();
    ASSERT_TRUE(world.Tap(std::string(kTab) + "Sprite/BtnSell"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD104));
    // SellItemReq: id 601, amount 1, the item type 5.
    EXPECT_EQ(Body(0xD104, 9), (std::vector<uint8_t>{/*id*/ 0, 0, 2, 0x59, /*amount*/ 0, 0, 0, 1, /*type*/ 5}));
    // With one held there is no amount to choose, so the pop-up must not have appeared on the way.
    EXPECT_FALSE(world.mgr().GetOpenUI(OperateBagItemPanel::kPanelName));

    // The copper chest needs the copper key: 5 held, 3 keys, the use of all 5 sends 3.
    BagItemData::Instance().set_OperateType(1);
    Transform* t = world.mgr().OpenUI(OperateBagItemPanel::kPanelName, true);
    ASSERT_TRUE(t);
    auto* pop = t->gameObject()->GetComponent<OperateBagItemPanel>();
    // The record is handed over directly; the keys are not part of it and have to be found in the
    // bag model filled above.
    pop->SetOperateData(*Prop(602, 38300033, 5));
    pop->OnMaxBtnClick(nullptr);
    pop->OnOperateHandler(nullptr);
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD102));
    // PropUseReq: id 602, number 38300033, amount 3.
    EXPECT_EQ(Body(0xD102, 12), (std::vector<uint8_t>{/*id*/ 0, 0, 2, 0x5A, /*number*/ 0x02, 0x48, 0x69, 0x81, /*amount*/ 0, 0, 0, 3}));

    // Without the key: a tip naming it, nothing sent.
    BagItemData::Instance().InitBagItemList({Prop(602, 38300033, 5)});
    // The pop-up is opened again and its component fetched anew before the second attempt, now
    // with five chests and no key.
    t = world.mgr().OpenUI(OperateBagItemPanel::kPanelName, true);
    ASSERT_TRUE(t);
    pop = t->gameObject()->GetComponent<OperateBagItemPanel>();
    pop->SetOperateData(*Prop(602, 38300033, 5));
    pop->OnOperateHandler(nullptr);
    // Leaves a few frames for a wrongly sent request to arrive before the peer's list is counted.
    world.Step(3);
    size_t uses = 0;
    // Adds 1 for each use request since the connection was made, so the total stays at the one
    // sent with the keys.
    for (const auto& r : peer.received()) uses += r.id == 0xD102;
    EXPECT_EQ(uses, 1u);
    EXPECT_NE(WordTip().find("铜钥匙"), std::string::npos) << WordTip();
}

}  // namespace
}  // namespace game::hero_bag_tab_test
