// The chip tab of the main hero's screen and the item detail pop-up, opened through the panel
// manager from the bundled prefabs on the bundled tables: the chip tab's fill, order, markers,
// sales and refreshes; the pop-up's button rows as tables of items, its entry points by kind,
// and its actions by taps (the requests read at the game peer).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/hud/BRSuccessPanel.h"
#include "core/CommonUtils.h"
#include "core/TimerManager.h"
#include "features/bag/CommonPropDetailPanel.h"
#include "features/bag/OperateBagItemPanel.h"
#include "features/equip/EquipDetailShow.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/HeroSoulPanel.h"
#include "features/magic/MagicDetailShow.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/BagRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "support/LoadTables.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "ui/UIGridBag.h"
#include "ui/UIGridItem.h"
#include "uibase/NetDelayMgr.h"

namespace game::hero_chip_tab_test {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::Transform;

// Both paths end in a slash, so a test appends the child's name: kPop + "ButtonUse" is the
// pop-up's use button.
constexpr const char* kTab = "UI Root/Camera/HeroDetailPanel/RealPanel/Info/HeroFunction/ChipPanel/";
constexpr const char* kPop = "UI Root/Camera/CommonPropDetailPanel/RealPanel/Info/";
// Bundled chips: 38500011 colour 1, sold for 5 (10 make the sword 36000001), 38500012 colour 3 (5 make the
// armour 36000002), 38500013 colour 1 (2 make the copper key 38300030), 38500001 colour 4 (20
// make 38600003), the awakening chip 38710001 colour 5, the magic-item chip 38610001 (icon
// 71000001).
constexpr int32_t kSwordChip = 38500011, kArmourChip = 38500012, kKeyChip = 38500013, kHeroChip = 38500001;
constexpr int32_t kAwakeningChip = 38710001, kMagicChip = 38610001;

// The id names one bag entry and the item number its kind, so several entries may share a number.
// The order here is id, number, count, while Item takes the 8 or the 5, which tells a chip from a
// prop, in second place.
std::shared_ptr<BagItemRe> Chip(int32_t id, int32_t no, int32_t count) { return peers::hero::Item(id, 8, no, count); }
std::shared_ptr<BagItemRe> Prop(int32_t id, int32_t no, int32_t count) { return peers::hero::Item(id, 5, no, count); }

// Shared ground of the tests below. The bag, the heroes, the role and the tables are singletons
// that outlive a test, so the constructor fills them and the destructor empties them. A test fills
// the bag, opens a screen through Open or OpenPopUp and then reads the panels' own fields or the
// drawn labels.
class ChipTab : public ::testing::Test {
protected:
    // The members are initialised before this body runs, so the panel world already exists when
    // the timer object is created. Hero 11 is the only hero entered, and the role answer is a
    // default one; tests that need items bring their own bag.
    ChipTab() {
        testsupport::LoadBundledScreenTables();
        timers = GameObject::Create("Timers");
        timers->AddComponent<TimerManager>();
        HeroData::Instance().GetHeroDic().Add(11, peers::hero::Detail(peers::hero::Info(11, 30000001, 1, 25, 4200)));
        RoleData::Instance().set_RoleInfoResp(std::make_shared<QueryRoleInfoResp>());
    }
    // The panels close and get one step to go while the data they show is still there; the
    // singletons and the tables are emptied after that. Clearing the data first would leave open
    // panels on emptied data. The timer object is owned by the fixture and has to be destroyed
    // here.
    ~ChipTab() override {
        world.mgr().CloseAllUI();
        world.Step();
        engine::DestroyImmediate(timers);
        HeroData::Instance().Clear();
        BagItemData::Instance().Clear();
        RoleData::Instance().set_RoleInfoResp(nullptr);
        XmlFile::Reset();
    }
    // The screen on the chip tab, filled (capacity 100).
    HerosChip* Open(std::vector<std::shared_ptr<BagItemRe>> items) {
        // The bag is filled before the screen opens, because the tab's cells are made from it; a
        // later change of the bag reaches the tab only through its refresh or its reset button.
        BagItemData::Instance().InitBagItemList(items);
        Transform* t = world.mgr().OpenUI(HeroDetailPanel::kPanelName, true);
        world.Advance(0.5f);
        // Toggle1 switches the screen to the chip tab, and the time advanced on either side lets
        // the opening and the switch finish. A failed tap gives null, as does a screen without its
        // component, so callers assert the result before using it.
        if (!world.Tap("UI Root/Camera/HeroDetailPanel/RealPanel/Info/ToggleGrid/Toggle1")) return nullptr;
        world.Advance(0.2f);
        auto* screen = t ? t->gameObject()->GetComponent<HeroDetailPanel>() : nullptr;
        return screen ? screen->herosChip.get() : nullptr;
    }
    // The item numbers in cell order with blank cells left out. A gap is therefore not seen: key,
    // blank, awakening gives the same list as key, awakening. A test that cares about the position
    // reads allItemList by index as well.
    static std::vector<int32_t> Numbers(const HerosChip& tab) {
        std::vector<int32_t> out;
        for (const auto& c : tab.allItemList)
            if (c->Id != 0) out.push_back(c->No);
        return out;
    }
    // A blank cell is an entry whose Id is 0, not a missing entry, so allItemList covers the
    // padding too.
    static int Empties(const HerosChip& tab) {
        return static_cast<int>(std::count_if(tab.allItemList.begin(), tab.allItemList.end(), [](const auto& c) { return c->Id == 0; }));
    }
    // The path of the cell's row for a tap or a label. The row's name is read from the grid, so
    // the tests don't depend on how rows are named; an index without a row gives an empty path.
    std::string Row(const HerosChip& tab, int i) {
        GameObject* row = tab.m_grid->GetSelected(i);
        return row ? std::string(kTab) + "ScrollView/Grid/" + row->name() : std::string();
    }
    UIGridItem* Cell(const HerosChip& tab, int i) {
        GameObject* row = tab.m_grid->GetSelected(i);
        return row ? row->GetComponent<UIGridItem>() : nullptr;
    }
    // Looks up the pop-up without opening it. Null means it is closed, which is how the tests
    // check that an action has closed it. OpenPopUp is the one that opens it, and gives it a step
    // before handing it out.
    CommonPropDetailPanel* PopUp() {
        Transform* t = world.mgr().GetOpenUI(CommonPropDetailPanel::kPanelName);
        return t ? t->gameObject()->GetComponent<CommonPropDetailPanel>() : nullptr;
    }
    CommonPropDetailPanel* OpenPopUp() {
        Transform* t = world.mgr().OpenUI(CommonPropDetailPanel::kPanelName, true);
        world.Step();
        return t ? t->gameObject()->GetComponent<CommonPropDetailPanel>() : nullptr;
    }
    std::string WordTip() { return world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"); }

    testing::PanelWorld world;
    testsupport::LogCapture log;
    GameObject* timers = nullptr;
};

// ---- the chip tab -------------------------------------------------------------------------------

TEST_F(ChipTab, TheGridIsPaddedToTheCapacityOrToAFullRowBeyondIt) {
    struct Case {
        int chips, empties;
    };
    // Up to 100 chips the blanks fill the grid to 100 cells: 5 + 95, 0 + 100. Beyond that only the
    // last row is completed: 102 chips get 2 blanks to reach 104, and 104 chips get none.
    for (const Case c : {Case{5, 95}, Case{102, 2}, Case{104, 0}, Case{0, 100}}) {
        SCOPED_TRACE(c.chips);
        std::vector<std::shared_ptr<BagItemRe>> chips;
        for (int i = 0; i < c.chips; ++i) chips.push_back(Chip(1000 + i, kSwordChip, 1));
        HerosChip* tab = Open(chips);
        ASSERT_TRUE(tab);
        // The tab is filled once per opening. Since each round expects 1 again, a reopened screen
        // has to start its count afresh.
        EXPECT_EQ(tab->fills, 1);
        EXPECT_EQ(Empties(*tab), c.empties);
        // The first number counts chips, not cells, and may pass the second: 102 chips read as 102
        // / 100.
        EXPECT_EQ(tab->m_numShow->text(), "[ca3601]" + std::to_string(c.chips) + "[692c00] / 100");
        world.mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(ChipTab, ComposableChipsComeFirstAwakeningChipsLastMagicItemChipsNever) {
    // Six entries go in and four come out: the magic-item chip and the plain prop are left out.
    // The key chip leads with 2 of 2 pieces in spite of its low colour. The hero chip (colour 4, 5
    // of 20) then goes before the sword chip (colour 1, 3 of 10), and the awakening chip is last
    // although its colour 5 is the highest.
    HerosChip* tab = Open({Chip(1, kSwordChip, 3), Chip(2, kAwakeningChip, 1), Chip(3, kHeroChip, 5), Chip(4, kMagicChip, 4),
                           Chip(5, kKeyChip, 2), Prop(6, 38100001, 1)});
    ASSERT_TRUE(tab);
    EXPECT_EQ(Numbers(*tab), (std::vector<int32_t>{kKeyChip, kHeroChip, kSwordChip, kAwakeningChip}))
        << "the colour-1 key chip can be composed; the rest of the equipment chips by colour";
    // Markers: ready, too few, the plain chip mark on the awakening chip; an empty cell hides it.
    struct Marker {
        int cell;
        bool shown;
        const char* sprite;
        float x;
    };
    // Cell 2 is the sword chip, cell 3 the awakening chip and cell 4 the first blank after the
    // four chips. The ready mark sits at another x than the chip mark, so both the sprite and the
    // place have to change when a cell is refilled.
    for (const Marker m : {Marker{0, true, "canCompose", -12}, Marker{2, true, "chipFlag", -19},
                           Marker{3, true, "chipFlag", -19}, Marker{4, false, "", 0}}) {
        SCOPED_TRACE(m.cell);
        UIGridItem* cell = Cell(*tab, m.cell);
        // The marker is the seventh entry of the cell's mScripts, so the size is checked before
        // index 6 is read.
        ASSERT_TRUE(cell && cell->mScripts.size() > 6);
        GameObject* marker = cell->mScripts[6].get();
        EXPECT_EQ(marker->activeSelf(), m.shown);
        // A hidden marker may keep the sprite and place of an earlier fill, so nothing more is
        // asked of it.
        if (!m.shown) continue;
        EXPECT_EQ(marker->GetComponent<widgets::UISprite>()->spriteName(), m.sprite);
        EXPECT_EQ(marker->transform()->localPosition().x, m.x);
        EXPECT_EQ(marker->transform()->localPosition().y, 28);
    }
}

TEST_F(ChipTab, SellingTheLastPieceBlanksTheCellInPlaceAndTheTidyMovesLaterChipsUp) {
    // The cells become key chip (2 of 2, ready), sword chip, awakening chip, then blanks. Cell 1
    // is thus the one sold, with a chip on either side to show whether its neighbours move.
    HerosChip* tab = Open({Chip(1, kKeyChip, 2), Chip(2, kSwordChip, 1), Chip(3, kAwakeningChip, 4)});
    ASSERT_TRUE(tab);
    ASSERT_TRUE(world.Tap(Row(*tab, 4)));  // an empty cell
    EXPECT_FALSE(tab->m_preSelectItem);
    EXPECT_FALSE(PopUp());
    ASSERT_TRUE(world.Tap(Row(*tab, 1)));  // the sword chip, held once
    ASSERT_TRUE(PopUp());
    EXPECT_TRUE(tab->CommonPropDetailPanelShow);
    EXPECT_EQ(tab->m_price->text(), "5");
    tab->OnClickSellHandler(nullptr);  // the pop-up covers the button
    world.Step();
    EXPECT_FALSE(PopUp()) << "the sale closes the pop-up";
    EXPECT_FALSE(tab->CommonPropDetailPanelShow);
    // The sale unbinds the selection for a short while. The 0.8 s advanced further down pass the
    // 0.6 s after which it is bound again.
    EXPECT_FALSE(tab->SelectionBound());
    // The bag is brought to its state after the sale before the tab is told, as the tab's count
    // and cells are compared with the bag. In RefreshChipBagItem the first argument is 1 for a
    // sale and 2 for a use, followed by the entry's id, its number, the amount and the list of
    // gained items, empty for a sale.
    BagItemData::Instance().InitBagItemList({Chip(1, kKeyChip, 2), Chip(3, kAwakeningChip, 4)});
    tab->RefreshChipBagItem(1, 2, kSwordChip, 1, "");
    EXPECT_EQ(tab->allItemList[1]->Id, 0) << "blanked in place";
    // The awakening chip keeps cell 2 until the reset button is tapped; the gap at cell 1 stays so
    // that the grid doesn't shift under the player's finger during a sale.
    EXPECT_EQ(tab->allItemList[2]->No, kAwakeningChip);
    EXPECT_FALSE(tab->m_preSelectItem);
    EXPECT_EQ(tab->m_numShow->text(), "[ca3601]2[692c00] / 100");
    EXPECT_TRUE(tab->resetBtnEnabled);
    world.Advance(0.8f);
    EXPECT_TRUE(tab->SelectionBound()) << "0.6 s later";
    ASSERT_TRUE(world.Tap(std::string(kTab) + "Sprite/BtnReset"));
    // This list would read the same with the gap still there; the check of cell 1 after it is what
    // proves the move. Two chips then leave 100 - 2 = 98 blanks.
    EXPECT_EQ(Numbers(*tab), (std::vector<int32_t>{kKeyChip, kAwakeningChip}));
    EXPECT_EQ(tab->allItemList[1]->No, kAwakeningChip);
    EXPECT_EQ(Empties(*tab), 98);
}

TEST_F(ChipTab, SellingOneOfSeveralKeepsTheSelectionAndAGainedChipUpdatesOrFillsACell) {
    HerosChip* tab = Open({Chip(1, kSwordChip, 3), Chip(2, kAwakeningChip, 1)});
    ASSERT_TRUE(tab);
    ASSERT_TRUE(world.Tap(Row(*tab, 0)));
    // Selecting the cell has opened the item pop-up, which covers the sell button. It is closed
    // here so that the button can be tapped, and the selection has to survive that.
    world.mgr().CloseUI(CommonPropDetailPanel::kPanelName);
    world.Step();
    ASSERT_TRUE(world.Tap(std::string(kTab) + "Sprite/BtnSell"));
    EXPECT_TRUE(world.mgr().GetOpenUI(OperateBagItemPanel::kPanelName)) << "three held: the amount pop-up";
    // Operate type 0 is selling; the use button of the item pop-up sets 1 for the same amount
    // pop-up.
    EXPECT_EQ(BagItemData::Instance().get_OperateType(), 0);
    // One of three pieces is sold, so entry 1 stays in the bag with 2. Its cell is updated rather
    // than blanked, and the price of the selected chip stays in view.
    BagItemData::Instance().ChangeBagItem(Chip(1, kSwordChip, 2));
    tab->RefreshChipBagItem(1, 1, kSwordChip, 1, "");
    ASSERT_TRUE(tab->m_preSelectItem);
    EXPECT_EQ(tab->m_price->text(), "5");
    EXPECT_EQ(world.LabelText(Row(*tab, 0) + "/Count"), "2");

    // Chips gained by a use: the held one's count, a new one into the first empty cell; a
    // malformed entry is skipped.
    BagItemData::Instance().ChangeBagItem(Chip(1, kSwordChip, 7));
    // Entry 9 is new to the bag. Both changes are made before the refresh, which reads the held
    // counts from here.
    BagItemData::Instance().ChangeBagItem(Chip(9, kKeyChip, 2));
    // The gained list is a flat run of triples: item number, entry id, amount. "x,1,1" is dropped
    // without losing the triples after it. The sword chip's 5 is the gain and the label shows the
    // total, 2 + 5 = 7. Entry 9 goes to cell 2, the first blank behind the sword and awakening
    // chips; though 2 of 2 pieces make it ready, the refresh does not sort it to the front.
    tab->RefreshChipBagItem(2, 50, 38300033, 1, "x,1,1," + std::to_string(kSwordChip) + ",1,5," + std::to_string(kKeyChip) + ",9,2");
    EXPECT_EQ(world.LabelText(Row(*tab, 0) + "/Count"), "7");
    EXPECT_EQ(tab->allItemList[2]->Id, 9);
    EXPECT_EQ(tab->m_numShow->text(), "[ca3601]3[692c00] / 100");
    EXPECT_TRUE(log.Contains("\"x\" is not an item number"));
}

// ---- the item pop-up: what it shows ---------------------------------------------------------------

TEST_F(ChipTab, AHeldItemsButtonsFollowItsRow) {
    // A copy of a bundled row under an unused number, with useParam 0, gives a prop whose use
    // button must stay hidden. The row lasts until the fixture resets the tables.
    PropInfo useless = *XmlFile::Instance().GetPropInfo(38300016);
    useless.no = 38990001;
    useless.useParam = 0;
    XmlFile::Instance().AddPropInfo(useless);
    BagItemData::Instance().InitBagItemList({Prop(1, 38300018, 2), Prop(2, 38300021, 3), Prop(3, 38600101, 1), Prop(4, 38990001, 1),
                                             Chip(5, kAwakeningChip, 1), Chip(6, kMagicChip, 1), Chip(7, kArmourChip, 1),
                                             Chip(8, kArmourChip, 5)});
    // The source button sits in the middle when it is alone and moves left when a second button
    // joins it. Use and compose share the right-hand place, so no row of the table shows both.
    const engine::Vector3 one = CommonPropDetailPanel::ONE_BTN, left = CommonPropDetailPanel::TWO_BTNS[0],
                          right = CommonPropDetailPanel::TWO_BTNS[1];
    struct Case {
        const char* what;
        int32_t id, no;
        bool bag;
        bool from, compose, use, detail;
        engine::Vector3 fromAt;
        bool canCompose;
    };
    const Case cases[] = {
        {"a ticket 38300016 to 38300020", 1, 38300018, true, true, false, false, false, one, false},
        {"a prop with a use", 2, 38300021, true, true, false, true, false, left, false},
        {"an awakening material", 3, 38600101, true, true, false, false, true, left, false},
        {"a prop without a use", 4, 38990001, true, true, false, false, false, one, false},
        {"an awakening chip", 5, kAwakeningChip, false, true, false, false, false, one, false},
        {"a magic-item chip", 6, kMagicChip, false, true, false, false, false, one, false},
        {"an equipment chip, one of five", 7, kArmourChip, false, true, true, false, false, left, false},
        {"an equipment chip, five of five", 8, kArmourChip, false, true, true, false, false, left, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Entries 7 and 8 hold the same chip. In the row before, entry 7 has 1 piece and must not
        // count as ready although entry 8 has 5. For the last row entry 7 is raised to 5 too, so
        // that either entry of this number gives five of five.
        if (c.id == 8) BagItemData::Instance().ChangeBagItem(Chip(7, kArmourChip, 5));
        CommonPropDetailPanel* pop = OpenPopUp();
        ASSERT_TRUE(pop);
        pop->SetBagItemInfo(BagItemInfo{c.id, c.no, {}}, c.bag);
        EXPECT_EQ(pop->m_btnFrom->activeSelf(), c.from);
        EXPECT_EQ(pop->m_btnCompose->activeSelf(), c.compose);
        EXPECT_EQ(pop->m_btnUSe->activeSelf(), c.use);
        EXPECT_EQ(pop->m_btnDetail->activeSelf(), c.detail);
        EXPECT_EQ(pop->m_btnFrom->transform()->localPosition(), c.fromAt);
        if (c.use) {
            EXPECT_EQ(pop->m_btnUSe->transform()->localPosition(), right);
        }
        if (c.compose) {
            EXPECT_EQ(pop->m_btnCompose->transform()->localPosition(), right);
            EXPECT_EQ(pop->m_canCompose, c.canCompose);
        }
        world.mgr().CloseUI(CommonPropDetailPanel::kPanelName);
        world.Step();
    }
    // No record: the pop-up closes.
    CommonPropDetailPanel* pop = OpenPopUp();
    ASSERT_TRUE(pop);
    // The number is a known chip, but no bag entry has id 99: the pop-up goes by the entry's id,
    // and a valid number alone doesn't keep it open.
    pop->SetBagItemInfo(BagItemInfo{99, kArmourChip, {}}, false);
    world.Step();
    EXPECT_FALSE(PopUp());
}

// One pop-up is refilled throughout, so each call also shows what is left over from the call
// before.
TEST_F(ChipTab, AnItemNumberIsShownByItsKindWithTheSnatchOffer) {
    CommonPropDetailPanel* pop = OpenPopUp();
    ASSERT_TRUE(pop);
    auto texts = [&] {
        return std::vector<std::string>{pop->m_propName->text(), pop->m_type->text(), pop->m_labelContent->text()};
    };
    // The icon's name, or an empty string unless there is exactly one icon. A refill that added
    // its icon beside the old one would fail here. The item number is the middle part of the name:
    // 0-36000002-2.
    auto iconName = [&] {
        return pop->m_propPic->transform()->childCount() == 1 ? pop->m_propPic->transform()->GetChild(0)->gameObject()->name() : "";
    };
    XmlFile& tables = XmlFile::Instance();
    pop->SetItemInfo(36000002, false, false, false, false);
    EXPECT_EQ(texts(), (std::vector<std::string>{tables.GetText("snatch_get"), "",
                                                 "[5c3409]" + CommonUtilsDisplay::GetEquipName(36000002, -1) + "[ca3601] x 1"}));
    EXPECT_EQ(iconName(), "0-36000002-2");
    pop->SetItemInfo(71000001, false, false, false, false);
    EXPECT_EQ(texts(), (std::vector<std::string>{"虎符", "神石", "[5c3409]增加攻击"}));
    EXPECT_EQ(iconName(), "1-71000001-3");
    pop->SetItemInfo(38500012, false, false, false, false);
    EXPECT_EQ(texts(), (std::vector<std::string>{"铁甲碎片", "碎片", "[5c3409]集齐可合成铁甲"}));
    EXPECT_EQ(pop->m_type->transform()->localPosition().x, pop->m_propName->transform()->localPosition().x + 280);
    pop->SetItemInfo(35000001, false, false, false, false);
    EXPECT_EQ(texts()[1], "武将");
    // A number without a row: the texts stay, the buttons change.
    pop->SetItemInfo(38999999, true, true, false, false);
    EXPECT_EQ(texts()[1], "武将");
    EXPECT_TRUE(pop->m_btnSnatch->activeSelf());
    EXPECT_FALSE(pop->m_btnSnatch->GetComponent<widgets::UIButton>()->isEnabled()) << "selfHave: greyed";
    EXPECT_FALSE(pop->m_btnFrom->activeSelf() || pop->m_btnCompose->activeSelf() || pop->m_btnUSe->activeSelf());
    EXPECT_EQ(pop->stoneNo, 38999999);
    pop->SetItemInfo(38500012, true, false, true, false);
    EXPECT_TRUE(pop->m_btnSnatch->GetComponent<widgets::UIButton>()->isEnabled());
    EXPECT_TRUE(pop->snatchHave);
    pop->SetItemInfo(38500012, false, false, false, false);
    EXPECT_FALSE(pop->m_btnSnatch->activeSelf());

    // The source-button forms: a material gets the detail button, other items not.
    struct Form {
        bool both;
        int32_t no;
        bool from, detail;
    };
    for (const Form f : {Form{false, 38600101, true, true}, Form{false, 38300021, true, false}, Form{true, 38600101, true, true},
                         Form{true, 38300021, false, false}}) {
        SCOPED_TRACE(std::to_string(f.no) + (f.both ? " both" : " mid"));
        // Each round starts from a plain fill, which sets the buttons again, so a form is not
        // judged by what the round before it left showing.
        pop->SetItemInfo(f.no, false, false, false, false);
        // The two forms differ for an item that is no material: ShowFromBtnMid keeps the source
        // button and centres it, ShowFromBtnAndDetailBtn hides both buttons.
        if (f.both) pop->ShowFromBtnAndDetailBtn(f.no);
        else pop->ShowFromBtnMid(f.no);
        EXPECT_EQ(pop->m_btnFrom->activeSelf(), f.from);
        EXPECT_EQ(pop->m_btnDetail->activeSelf(), f.detail);
        if (!f.both && !f.detail) {
            EXPECT_EQ(pop->m_btnFrom->transform()->localPosition(), CommonPropDetailPanel::ONE_BTN);
        }
        EXPECT_EQ(pop->m_selectItem.No, f.no);
    }
    // The campaign's hidden prize.
    pop->SetCampaignItemPreShow();
    EXPECT_EQ(texts()[0], tables.GetText("campaign_prize_title"));
    EXPECT_EQ(texts()[2], tables.GetText("campaign_prize_content"));
    EXPECT_FALSE(pop->m_type->gameObject()->activeSelf());
    EXPECT_EQ(world.SpriteName(std::string(kPop) + "Pic/" + iconName() + "/Icon"), "SpecialItem_wenhao");
}

TEST_F(ChipTab, TheIconLeadsToWhatTheChipMakesAndOverABattleResultThePopUpSitsHigher) {
    // The key and armour chips are short of their recipes, 1 of 2 and 1 of 5: the icon leads to
    // the product whether or not it can be composed yet.
    BagItemData::Instance().InitBagItemList({Chip(1, kKeyChip, 1), Chip(2, kArmourChip, 1), Chip(3, kMagicChip, 1)});
    CommonPropDetailPanel* pop = OpenPopUp();
    ASSERT_TRUE(pop);
    // Hands the icon to the pop-up's click handler directly. The handler takes the item number
    // from the icon's name, so the object passed has to be the icon itself. An ASSERT in here
    // leaves only the lambda, and the test goes on after it.
    auto tapIcon = [&] {
        ASSERT_EQ(pop->m_propPic->transform()->childCount(), 1);
        pop->OnClick(pop->m_propPic->transform()->GetChild(0)->gameObject());
        world.Step();
    };
    pop->SetBagItemInfo(BagItemInfo{1, kKeyChip, {}}, false);
    tapIcon();
    EXPECT_EQ(PopUp(), pop) << "the same pop-up";
    // The copper key is a prop, which this same pop-up can show. Equipment and magic items have
    // detail screens of their own, as the next two taps check.
    EXPECT_EQ(pop->itemNo, 38300030) << "refilled with the copper key";
    pop->SetBagItemInfo(BagItemInfo{2, kArmourChip, {}}, false);
    tapIcon();
    Transform* equip = world.mgr().GetOpenUI(EquipDetailShow::kPanelName);
    ASSERT_TRUE(equip);
    EXPECT_EQ(equip->gameObject()->GetComponent<EquipDetailShow>()->m_flag, 3);
    EXPECT_EQ(equip->gameObject()->GetComponent<EquipDetailShow>()->m_equipNo, 36000002);
    world.mgr().CloseUI(EquipDetailShow::kPanelName);
    pop->SetBagItemInfo(BagItemInfo{3, kMagicChip, {}}, false);
    tapIcon();
    Transform* magic = world.mgr().GetOpenUI(MagicDetailShow::kPanelName);
    ASSERT_TRUE(magic);
    EXPECT_EQ(magic->gameObject()->GetComponent<MagicDetailShow>()->selectedMagic->getWeaponNo(), 71000001);
    // An icon name with no number in it stops, logged.
    GameObject* odd = GameObject::Create("odd");
    pop->OnClick(odd);
    EXPECT_TRUE(log.Contains("icon name \"odd\""));
    engine::DestroyImmediate(odd);
    // The pop-up is closed so that the next OpenPopUp is a fresh opening; its height is looked at
    // after an opening with the battle result present.
    world.mgr().CloseAllUI();
    world.Step();

    GameObject* result = GameObject::Create("BRSuccessPanel");
    result->AddComponent<BRSuccessPanel>();
    pop = OpenPopUp();
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->transform()->localPosition().y, 70);
    Transform* mask = pop->transform()->Find("EarlyZ_Mask");
    EXPECT_EQ(mask->localPosition().x, 13);
    EXPECT_EQ(mask->localScale().x, 510);
    EXPECT_EQ(mask->localScale().y, 310);
    // The result object was made outside the panel manager, so CloseAllUI would not remove it, and
    // a pop-up opened later would still find it.
    engine::DestroyImmediate(result);
}

// ---- the item pop-up: its actions at the game peer ------------------------------------------------

class ChipTabAtPeer : public ChipTab {
protected:
    // The message configuration is loaded before the connection is made, and the lambda keeps the
    // world stepping while the client connects. Encryption type 0 is set so that the peer's
    // payloads can be compared byte by byte. A failed ASSERT here skips the test body.
    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 31; });
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // Runs before the destructors, while the world and the peer still exist, and also after a
    // SetUp that failed part-way.
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        testing::ResetGameConnection();
    }
    // The comparison adds 1 for each message with this id, so the result also proves that an
    // earlier tap sent nothing.
    size_t Sent(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    // The last message with this id, cut to its final size bytes so that whatever precedes the
    // fields is dropped. A shorter message comes back whole and no message gives an empty body, so
    // either fails the comparison.
    std::vector<uint8_t> Body(int32_t id, size_t size) const {
        std::vector<uint8_t> body;
        for (const auto& r : peer.received())
            if (r.id == id) body = r.payload;
        if (body.size() > size) body.erase(body.begin(), body.end() - static_cast<std::ptrdiff_t>(size));
        return body;
    }
    peers::GamePeer peer;
};

TEST_F(ChipTabAtPeer, ComposeNeedsTheChipsAndRoomThenSendsTheRecipesNumber) {
    // One piece of the five needed: the tap gives the tip and the pop-up stays open.
    HerosChip* tab = Open({Chip(1, kArmourChip, 1)});
    ASSERT_TRUE(tab);
    ASSERT_TRUE(world.Tap(Row(*tab, 0)));
    ASSERT_TRUE(world.Tap(std::string(kPop) + "ButtonCompose"));
    EXPECT_EQ(WordTip(), XmlFile::Instance().GetText("HeroDetailPanel_ChipNotEnough"));
    EXPECT_TRUE(PopUp());

    // A bag of 100 places, all taken: the full-bag tip.
    std::vector<std::shared_ptr<BagItemRe>> full{Chip(1, kArmourChip, 5)};
    for (int i = 0; i < 100; ++i) full.push_back(Prop(100 + i, 38100001, 1));
    BagItemData::Instance().InitBagItemList(full);
    // Whether the chip can be composed is worked out when the item is set, so the pop-up has to be
    // given the item again after the bag changes. Here the five pieces suffice, and only the lack
    // of room stops the request.
    PopUp()->SetBagItemInfo(BagItemInfo{1, kArmourChip, {}}, false);
    ASSERT_TRUE(world.Tap(std::string(kPop) + "ButtonCompose"));
    EXPECT_EQ(WordTip(), XmlFile::Instance().GetText("HeroDetailPanel_BagIsFullTwo"));

    BagItemData::Instance().InitBagItemList({Chip(1, kArmourChip, 5)});
    PopUp()->SetBagItemInfo(BagItemInfo{1, kArmourChip, {}}, false);
    ASSERT_TRUE(world.Tap(std::string(kPop) + "ButtonCompose"));
    // The request carries the number of the armour that is made, not that of the chip. Numbers go
    // out with the high byte first: 36000002 is 0x02255102.
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD122));
    // ComposeChipReq: the recipe's number 36000002.
    EXPECT_EQ(Body(0xD122, 4), (std::vector<uint8_t>{0x02, 0x25, 0x51, 0x02}));
    world.Step();
    EXPECT_FALSE(PopUp());
    // One request in all, so neither the tap with too few chips nor the one with a full bag sent
    // anything.
    EXPECT_EQ(Sent(0xD122), 1u);
}

TEST_F(ChipTabAtPeer, UseSendsOneAtOnceOpensTheAmountPopUpForMoreAndChecksItsCondition) {
    BagItemData::Instance().InitBagItemList({Prop(601, 38300021, 1), Prop(602, 38300021, 3), Prop(603, 38300033, 1)});
    CommonPropDetailPanel* pop = OpenPopUp();
    ASSERT_TRUE(pop);
    pop->SetBagItemInfo(BagItemInfo{601, 38300021, {}}, true);
    ASSERT_TRUE(world.Tap(std::string(kPop) + "ButtonUse"));
    // The body is three 32-bit fields, high byte first. The first, 0 0 2 0x59, is 2 * 256 + 89 =
    // 601.
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD102));
    // PropUseReq: id 601, number 38300021, amount 1.
    EXPECT_EQ(Body(0xD102, 12), (std::vector<uint8_t>{0, 0, 2, 0x59, 0x02, 0x48, 0x69, 0x75, 0, 0, 0, 1}));
    world.Step();

    pop = OpenPopUp();
    pop->SetBagItemInfo(BagItemInfo{602, 38300021, {}}, true);
    ASSERT_TRUE(world.Tap(std::string(kPop) + "ButtonUse"));
    EXPECT_TRUE(world.mgr().GetOpenUI(OperateBagItemPanel::kPanelName));
    EXPECT_EQ(BagItemData::Instance().get_OperateType(), 1) << "use mode";
    // Closed without confirming an amount, so entry 602 sends no request and the count of use
    // requests stays at 1 for the check below.
    world.mgr().CloseUI(OperateBagItemPanel::kPanelName);
    world.Step();

    // The copper chest needs the copper key, not held: a tip naming it, logged, nothing sent.
    pop = OpenPopUp();
    pop->SetBagItemInfo(BagItemInfo{603, 38300033, {}}, true);
    ASSERT_TRUE(world.Tap(std::string(kPop) + "ButtonUse"));
    // The steps give a wrongly sent request time to reach the peer before the count is read; the 1
    // is the request for entry 601.
    world.Step(3);
    EXPECT_EQ(Sent(0xD102), 1u);
    EXPECT_NE(WordTip().find("铜钥匙"), std::string::npos) << WordTip();
    EXPECT_TRUE(log.Contains("The UseCondition Prop Is Not Exist In The Bag."));

    // The source button: the item source screen for the prop, as a material.
    pop = OpenPopUp();
    pop->SetBagItemInfo(BagItemInfo{602, 38300021, {}}, true);
    ASSERT_TRUE(world.Tap(std::string(kPop) + "ButtonFrom"));
    world.Step();
    EXPECT_FALSE(PopUp());
    Transform* sources = world.mgr().GetOpenUI("HeroSoulPanel");
    ASSERT_TRUE(sources);
    auto* soul = sources->gameObject()->GetComponent<HeroSoulPanel>();
    EXPECT_EQ(soul->itemNo(), 38300021);
    EXPECT_EQ(soul->type(), HeroSoulPanel::GetType::MATERIAL);
    // The source screen is asked for its data once by this one tap.
    EXPECT_EQ(soul->refreshFbDataCount(), 1);
}

TEST_F(ChipTabAtPeer, TheSnatchButtonClosesThePopUpAndAsksTheSnatchScreenForTheRivals) {
    // The snatch screen has to be open first, as the request for the rivals goes through it.
    ASSERT_TRUE(world.mgr().OpenUI("SnatchTreasureUI", true));
    world.Step();
    CommonPropDetailPanel* pop = OpenPopUp();
    ASSERT_TRUE(pop);
    pop->SetItemInfo(38500012, true, false, false, false);
    ASSERT_TRUE(world.Tap(std::string(kPop) + "ButtonSnatch"));
    // Unlike composing, the query names the fragment itself: 38500012 is 0x024B76AC.
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xCC13));
    // The rival query: the fragment 38500012.
    EXPECT_EQ(Body(0xCC13, 4), (std::vector<uint8_t>{0x02, 0x4B, 0x76, 0xAC}));
    world.Step();
    EXPECT_FALSE(PopUp());
}

}  // namespace
}  // namespace game::hero_chip_tab_test
