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
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/UIGridBag.h"
#include "ui/UIGridItem.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/SystemInfoPanel.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::Transform;

constexpr const char* kTab = "UI Root/Camera/HeroDetailPanel/RealPanel/Info/HeroFunction/PropPanel/";
constexpr uint8_t kLevel60 = 60;  // a VIP level whose bag holds 60 (added below)

std::shared_ptr<BagItemRe> Prop(int32_t id, int32_t no, int32_t count) { return peers::hero::Item(id, 5, no, count); }

class BagTab : public ::testing::Test {
protected:
    BagTab() {
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        for (auto list : {LoadDataFormXML::FirstTables(), LoadDataFormXML::GiftTables(), LoadDataFormXML::BattleTables(),
                          LoadDataFormXML::HeroStageTables()})
            for (const auto& table : list) LoadDataFormXML::Instance().Run(table);
        VIPInfo sixty;
        sixty.m_VipLevel = kLevel60;
        sixty.m_VipFuncNum.Add(7, 60);
        XmlFile::Instance().AddVIPInfo(kLevel60, std::move(sixty));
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
        timers->AddComponent<TimerManager>();
        auto main = peers::hero::Detail(peers::hero::Info(11, 30000001, 1, 25, 4200));
        HeroData::Instance().GetHeroDic().Add(11, main);
        auto role = std::make_shared<QueryRoleInfoResp>();
        role->setMoney(5000);
        RoleData::Instance().set_RoleInfoResp(role);
    }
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
    static std::vector<int32_t> Numbers(const HerosProp& tab) {
        std::vector<int32_t> out;
        for (const auto& c : tab.allItemList)
            if (c->Id != 0) out.push_back(c->No);
        return out;
    }
    // The row object showing cell i.
    std::string Row(const HerosProp& tab, int i) {
        GameObject* row = tab.m_grid->GetSelected(i);
        return row ? std::string(kTab) + "ScrollView/Grid/" + row->name() : std::string();
    }
    std::string WordTip() { return world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"); }

    testing::PanelWorld world;
    testsupport::LogCapture log;
    GameObject* timers = nullptr;
};

TEST_F(BagTab, TheGridIsPaddedToTheCapacityOrToAFullRowBeyondIt) {
    struct Case {
        uint8_t vip;
        int entries, empties;
    };
    for (const Case c : {Case{kLevel60, 0, 60}, Case{kLevel60, 58, 2}, Case{kLevel60, 60, 0}, Case{kLevel60, 62, 2},
                         Case{kLevel60, 64, 0}, Case{0, 102, 2}}) {
        SCOPED_TRACE(std::to_string(c.entries) + " entries at VIP " + std::to_string(c.vip));
        ShopPaymentData::set_CURRENT_VIP_LEVEL(c.vip);
        std::vector<std::shared_ptr<BagItemRe>> props;
        for (int i = 0; i < c.entries; ++i) props.push_back(Prop(1000 + i, 38100001, 1));
        HerosProp* tab = Open({}, props);
        ASSERT_TRUE(tab);
        EXPECT_EQ(Empties(*tab), c.empties);
        EXPECT_EQ(tab->m_numShow->text(),
                  "[ca3601]" + std::to_string(c.entries) + "[692c00] / " + std::to_string(c.vip == 0 ? 100 : 60));
        world.mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(BagTab, PiecesComeFirstPropsByColourAndARecordWithoutARowIsCountedNotShown) {
    auto sword = peers::hero::PieceRecord({501, 36000001, 1}, 0);
    HerosProp* tab = Open({sword}, {Prop(1, 38990005, 1), Prop(2, 38990002, 1), Prop(4, 38999999, 1), Prop(3, 38990015, 1)});
    ASSERT_TRUE(tab);
    const std::vector<int32_t> shown = Numbers(*tab);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0], 36000001);
    EXPECT_TRUE((shown[1] == 38990005 && shown[2] == 38990015) || (shown[1] == 38990015 && shown[2] == 38990005))
        << "the two colour-5 props in any order";
    EXPECT_EQ(shown[3], 38990002);
    EXPECT_EQ(tab->listCount, 5) << "the prop without a row is counted";
    EXPECT_EQ(Empties(*tab), 55);
}

TEST_F(BagTab, TheTidyPutsHigherQualityFirstThenTypesAndLeavesTheResetButtonOff) {
    // Equip qualities: 36000001 q1 type 1, 36000004 q4 type 2, 36000003 q3 type 3, 36000005 q5 type 2.
    HerosProp* tab = Open({peers::hero::PieceRecord({1, 36000001, 1}, 0), peers::hero::PieceRecord({2, 36000005, 2}, 0),
                           peers::hero::PieceRecord({3, 36000003, 3}, 0), peers::hero::PieceRecord({4, 36000004, 2}, 0)},
                          {Prop(9, 38990002, 1)});
    ASSERT_TRUE(tab);
    tab->allItemList.insert(tab->allItemList.begin(), tab->allItemList.back());  // an empty cell in front
    tab->OnClickResetHandler(nullptr);
    EXPECT_EQ(Numbers(*tab), (std::vector<int32_t>{36000005, 36000004, 36000003, 36000001, 38990002}));
    EXPECT_NE(tab->allItemList.front()->Id, 0);
    EXPECT_FALSE(tab->resetBtnEnabled);
}

TEST_F(BagTab, AnEmptyCellSelectsNothingAPropClosesTheEquipmentPopUpFirst) {
    HerosProp* tab = Open({peers::hero::PieceRecord({501, 36000001, 1}, 0)}, {Prop(601, 38990005, 5)});
    ASSERT_TRUE(tab);
    ASSERT_TRUE(world.Tap(Row(*tab, 5)));  // an empty cell
    EXPECT_FALSE(tab->m_preSelectItem);
    EXPECT_EQ(tab->m_price->text(), "0");
    ASSERT_TRUE(world.Tap(Row(*tab, 0)));
    EXPECT_TRUE(world.mgr().GetOpenUI(EquipDetailShow::kPanelName));
    EXPECT_EQ(tab->m_price->text(), "50") << "the piece's Sale";
    tab->m_grid->SetSelect(1);  // the prop, as a tap beside the pop-up selects it
    world.Step();
    EXPECT_FALSE(world.mgr().GetOpenUI(EquipDetailShow::kPanelName));
    EXPECT_TRUE(world.mgr().GetOpenUI(CommonPropDetailPanel::kPanelName));
}

TEST_F(BagTab, SellingAStrengthenedPieceAsksWithItsKeyAndAStackOpensTheAmountPopUp) {
    auto strengthened = peers::hero::PieceRecord({501, 36000001, 1}, 0);
    strengthened->getEquipInfo()->setLevel(1);
    HerosProp* tab = Open({strengthened}, {Prop(601, 38990005, 5)});
    ASSERT_TRUE(tab);
    ASSERT_TRUE(world.Tap(Row(*tab, 0)));
    world.mgr().CloseUI(EquipDetailShow::kPanelName);
    world.Step();
    ASSERT_TRUE(world.Tap(std::string(kTab) + "Sprite/BtnSell"));
    const std::string asked = XmlFile::Instance().GetText("bag_sell_4", {CommonUtils::GetEquipName(36000001, -1)});
    EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoPanel/RealPanel/Info/LabelContent"), asked);
    EXPECT_FALSE(tab->SelectionBound()) << "cells are locked behind the dialog";
    SystemInfoPanel::OnDialogClosed()();  // the dialog's close
    EXPECT_TRUE(tab->SelectionBound());

    world.mgr().CloseAllUI();
    world.Step();
    tab = Open({}, {Prop(601, 38990005, 5)});
    ASSERT_TRUE(tab);
    ASSERT_TRUE(world.Tap(Row(*tab, 0)));
    ASSERT_TRUE(world.Tap("UI Root/Camera/CommonPropDetailPanel/RealPanel/Background"));  // the pop-up closes
    ASSERT_TRUE(world.Tap(std::string(kTab) + "Sprite/BtnSell"));
    Transform* pop = world.mgr().GetOpenUI(OperateBagItemPanel::kPanelName);
    ASSERT_TRUE(pop);
    EXPECT_EQ(BagItemData::Instance().get_OperateType(), 0);
    EXPECT_FALSE(tab->SelectionBound());
    pop->gameObject()->GetComponent<OperateBagItemPanel>()->OnCloseUseHandler(nullptr);
    EXPECT_TRUE(tab->SelectionBound()) << "closing re-arms at once";
}

TEST_F(BagTab, ASaleRefreshEmptiesTheCellTellsPriceAndAmountAndReArmsAfterSixTenths) {
    HerosProp* tab = Open({}, {Prop(601, 38990005, 1), Prop(602, 38990002, 5)});
    ASSERT_TRUE(tab);
    ASSERT_TRUE(world.Tap(Row(*tab, 0)));
    ASSERT_TRUE(world.Tap("UI Root/Camera/CommonPropDetailPanel/RealPanel/Background"));
    ASSERT_TRUE(world.Tap(std::string(kTab) + "Sprite/BtnSell"));  // no connection: nothing goes out
    EXPECT_FALSE(tab->SelectionBound());
    BagItemData::Instance().InitBagItemList({Prop(602, 38990002, 5)});  // the notice took it out
    tab->RefreshBagItem(1, 601, 38990005, 1, 0, "", 0);
    EXPECT_EQ(tab->allItemList[0]->Id, 0) << "the cell is empty";
    EXPECT_FALSE(tab->m_preSelectItem);
    EXPECT_EQ(tab->m_numShow->text(), "[ca3601]1[692c00] / 60");
    EXPECT_EQ(WordTip(), XmlFile::Instance().GetText("bag_sell_1", {CommonUtils::GetItemColorStr(5) + "p38990005", "1"}) + "\n" +
                             XmlFile::Instance().GetText("bag_sell_2", {"30"}));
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
    pop->SetOperateData(*Prop(601, 38990005, 5));
    EXPECT_EQ(pop->num, 1);
    EXPECT_EQ(pop->m_SPrice->text(), "30");
    pop->OnReduceBtnClick(nullptr);
    EXPECT_EQ(pop->num, 1) << "minus at 1";
    pop->OnMaxBtnClick(nullptr);
    EXPECT_EQ(pop->m_SPrice->text(), "150");
    pop->OnAddBtnClick(nullptr);
    EXPECT_EQ(pop->num, 5) << "plus at 5";

    pop->SetOperateData(*Prop(601, 38990005, 100));
    world.Advance(0.1f);
    pop->OnAddBtnPress(nullptr, true);
    world.Advance(0.9f);
    EXPECT_EQ(pop->num, 1) << "nothing before 1.0 s";
    world.Advance(0.5f);
    EXPECT_GT(pop->num, 3);
    EXPECT_LT(pop->num, 10);
    world.Advance(10.0f);
    EXPECT_EQ(pop->num, 100) << "up to the held count";
    pop->OnAddBtnPress(nullptr, false);
}

}  // namespace
}  // namespace game
