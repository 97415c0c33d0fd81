// The gift package panels on their bundled prefabs: the cells of a fill (names, counts, keep
// markers), the captions and the disabled button, confirm and close with their callbacks and
// sounds, the second list of the plus panel, a panel missing an element, and the gain panel's
// better-equipment offer at its close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "features/gift/PackageItems.h"
#include "model/ActivityData.h"
#include "model/AdvancedEquipTipData.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UILabel.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "net/records/ActivityRecords.h"
#include "protocol/activity/ActivityDataUpdates.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"
#include "ui/PackagePanels.h"

namespace game::package_panels_test {
namespace {

using Item = PropBagInfo::Item;

// Numbers and counts both rise with the index, so a cell in the wrong place can be noticed:
// Items(3) gives 36000100, 36000101 and 36000102 with 10, 11 and 12 in the last field.
std::vector<Item> Items(int n) {
    std::vector<Item> items;
    for (int i = 0; i < n; ++i) items.push_back(Item{std::to_string(36000100 + i), 1, 10 + i});
    return items;
}

class PackagePanelsTest : public ::testing::Test {
protected:
    PackagePanelsTest() {
        // The tables and the clip cache are emptied before the sound config is loaded, and the
        // audio manager is created after it, so the panels' sounds can be found by name.
        XmlFile::Reset();
        engine::AudioClip::ClearCache();
        // A non-fatal check is used because gtest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(LoadDataFormXML::Instance().LoadSoundConfig());
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        world.Step();
        // Clearing the log after the manager's first frame means StartCount counts the sounds
        // started by the test itself.
        engine::AudioMixer::ClearLog();
        AdvancedEquipTipData::get_TypeList().clear();
    }
    ~PackagePanelsTest() override {
        // The two flags and the list are static and outlive the fixture. A flag left on would make
        // the closing of a gain panel in a later test trigger an equipment offer.
        AdvancedEquipTipData::set_GetEquipFromGiftPackage(false);
        AdvancedEquipTipData::set_GetEquipFromChipCompose(false);
        AdvancedEquipTipData::get_TypeList().clear();
        XmlFile::Reset();
        engine::AudioClip::ClearCache();
    }
    template <class T>
    T* Open(const char* name) {
        // The result is null when the panel does not open and also when its object has no T, so
        // the name and the type must belong together.
        engine::Transform* t = world.mgr().OpenUI(name, false, "", false, 0);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    static std::string Path(const char* panel, const std::string& rest) {
        // For example, Path("PackageGainPanel", "Title") gives "UI
        // Root/Camera/PackageGainPanel/RealPanel/RoleDetail/Title".
        return std::string("UI Root/Camera/") + panel + "/RealPanel/RoleDetail/" + rest;
    }
    // Names of the live cells of a grid, in child order.
    std::vector<std::string> Cells(const std::string& gridPath) const {
        std::vector<std::string> names;
        engine::GameObject* grid = world.FindAny(gridPath);
        // A missing grid gives the same empty list as a grid without cells. Tests that expect
        // names would notice the difference.
        if (!grid) return names;
        // A destroyed cell can remain a child until its destruction is carried out, so cells of an
        // earlier fill are passed over here.
        for (engine::Transform* child : grid->transform()->children())
            if (!child->gameObject()->IsPendingDestroy()) names.push_back(child->gameObject()->name());
        return names;
    }

    testing::PanelWorld world;
};

TEST_F(PackagePanelsTest, TheGainPanelShowsItsItemsAndConfirmPassesThePackageNumberOnceThenCloses) {
    auto* panel = Open<PackageGainPanel>("PackageGainPanel");
    ASSERT_NE(panel, nullptr);
    std::vector<int32_t> confirmed;
    // The package number 7 is not shown anywhere in this test. It is kept by the panel and handed
    // back to the callback on confirm.
    panel->Init(7, Items(3), "You got", "OK", true,
                PackageGainPanel::OnConfirmBtnClick(this, [&](int32_t no) { confirmed.push_back(no); }));
    world.Step();
    const std::string grid = Path("PackageGainPanel", "Scroll View/ItemGrid");
    EXPECT_EQ(Cells(grid), (std::vector<std::string>{"00", "01", "02"}));
    auto* cell = world.FindAny(grid + "/01")->GetComponent<PackageGainItem>();
    ASSERT_NE(cell, nullptr);
    // Cell names count from zero, so "01" is the second item: 36000100 + 1.
    EXPECT_EQ(cell->itemNo(), 36000101);
    ASSERT_NE(world.FindAny(grid + "/01/CommonItemShow"), nullptr) << "the item's cell";
    EXPECT_EQ(cell->GetComponentInChildren<widgets::UIDragScrollView>(true), nullptr) << "the gain list does not drag";
    // An item of no known kind is named in white on the cell's light plate: outlined to read there.
    auto* name = world.FindAny(grid + "/01/Label")->GetComponent<widgets::UILabel>();
    EXPECT_EQ(name->effectStyle, widgets::UILabel::Effect::Outline);
    EXPECT_EQ(world.LabelText(Path("PackageGainPanel", "Title")), "You got");
    EXPECT_EQ(world.LabelText(Path("PackageGainPanel", "BtnConfirm/Label")), "OK");  // no colour on the gain panel

    ASSERT_TRUE(world.Tap(Path("PackageGainPanel", "BtnConfirm")));
    // Comparing the whole list checks both the number passed and that the callback ran exactly
    // once.
    EXPECT_EQ(confirmed, (std::vector<int32_t>{7}));
    EXPECT_EQ(world.mgr().GetOpenUI("PackageGainPanel"), nullptr);
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_confirm"), 1);
}

TEST_F(PackagePanelsTest, ADetailPanelGreysADisabledButtonThatATapDoesNotPressAndCloseCallsNothing) {
    auto* panel = Open<PackageDetailPanel>("PackageDetailPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_package_open"), 1);
    int calls = 0;
    // The same counter goes into both fills below, so it covers the disabled and the enabled
    // button.
    PackageDetailPanel::OnConfirmBtnClick count(this, [&](int32_t) { ++calls; });
    panel->Init(3, Items(2), "Pack", "Buy", false, count);
    world.Step();
    // The caption is wrapped in a colour tag that depends on the enabled flag: 484848 when
    // disabled, 6E3E20 when enabled.
    EXPECT_EQ(world.LabelText(Path("PackageDetailPanel", "BtnConfirm/Label")), "[484848]Buy[-]");
    // The result of the tap is not checked, as a disabled button need not take it. What counts is
    // that the callback stays silent and the panel stays open.
    world.Tap(Path("PackageDetailPanel", "BtnConfirm"));
    EXPECT_EQ(calls, 0);
    EXPECT_NE(world.mgr().GetOpenUI("PackageDetailPanel"), nullptr);
    auto* cell = world.FindAny(Path("PackageDetailPanel", "Scroll View/ItemGrid/00"))->GetComponent<PackageDetailItem>();
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->GetComponentInChildren<widgets::UIDragScrollView>(true), nullptr) << "the detail list drags";

    // Filling the open panel again is enough to enable the button. The new caption is read without
    // a frame in between, so Init has to set it directly.
    panel->Init(3, Items(2), "Pack", "Buy", true, count);
    EXPECT_EQ(world.LabelText(Path("PackageDetailPanel", "BtnConfirm/Label")), "[6E3E20]Buy[-]");
    ASSERT_TRUE(world.Tap(Path("PackageDetailPanel", "BtnClose")));
    // The button is enabled by now, so the zero shows that closing does not count as confirming.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(world.mgr().GetOpenUI("PackageDetailPanel"), nullptr);
    EXPECT_EQ(engine::AudioMixer::StartCount("ui_close"), 1);
}

TEST_F(PackagePanelsTest, ARefillKeepsMarkedChildrenAndNamesCellsInAtLeastTwoDigits) {
    auto* panel = Open<PackageGainPanel>("PackageGainPanel");
    ASSERT_NE(panel, nullptr);
    const std::string grid = Path("PackageGainPanel", "Scroll View/ItemGrid");
    // The marker is the "OOXX" in the name. The child is added before the first fill, so it stands
    // ahead of the cells in child order.
    engine::GameObject* kept = engine::GameObject::Create("effect OOXX");
    kept->transform()->SetParent(world.FindAny(grid)->transform(), false);
    // It takes 101 items to reach a three-digit name: the indexes run from 0 to 100, so the names
    // go from "00" to "99" and then "100". With the marked child, the grid has 102 children.
    panel->Init(1, Items(101), "", "", true, {});
    world.Step();
    std::vector<std::string> cells = Cells(grid);
    ASSERT_EQ(cells.size(), 102u);
    EXPECT_EQ(cells[0], "effect OOXX");
    EXPECT_EQ(cells[1], "00");
    // The marked child shifts the cells by one, so position 100 holds the cell of index 99.
    EXPECT_EQ(cells[100], "99");
    EXPECT_EQ(cells[101], "100");
    // A second fill replaces the cells, an empty one leaves only the marked child.
    panel->Init(1, {}, "", "", true, {});
    world.Step();
    EXPECT_EQ(Cells(grid), (std::vector<std::string>{"effect OOXX"}));
}

TEST_F(PackagePanelsTest, ThePlusPanelFillsBothListsAndEachButtonRunsItsOwnCallback) {
    auto* panel = Open<PackageDetailPlusPanel>("PackageDetailPlusPanel");
    ASSERT_NE(panel, nullptr);
    std::vector<std::string> calls;
    // The second list is passed by pointer, so that null can mean "no list", which differs from an
    // empty one.
    const std::vector<Item> vip = Items(1);
    // The main button is enabled and the plus button is not, which shows that the two flags are
    // handled separately.
    panel->Init(9, Items(2), "Day 3", "Sign", true,
                PackageDetailPlusPanel::OnConfirmBtnClick(this, [&](int32_t no) { calls.push_back("main " + std::to_string(no)); }),
                &vip, "VIP", false,
                PackageDetailPlusPanel::OnConfirmBtnClick(this, [&](int32_t no) { calls.push_back("plus " + std::to_string(no)); }));
    world.Step();
    EXPECT_EQ(Cells(Path("PackageDetailPlusPanel", "Scroll View/ItemGrid")).size(), 2u);
    EXPECT_EQ(Cells(Path("PackageDetailPlusPanel", "Scroll View Plus/ItemGrid")), (std::vector<std::string>{"00"}));
    EXPECT_EQ(world.LabelText(Path("PackageDetailPlusPanel", "BtnConfirmPlus/Label")), "[484848]VIP[-]");
    world.Tap(Path("PackageDetailPlusPanel", "BtnConfirmPlus"));  // disabled
    EXPECT_TRUE(calls.empty());

    // Without a plus list the second grid keeps what it had.
    panel->Init(9, Items(1), "Day 3", "Sign", true,
                PackageDetailPlusPanel::OnConfirmBtnClick(this, [&](int32_t no) { calls.push_back("main " + std::to_string(no)); }),
                nullptr, "VIP", true,
                PackageDetailPlusPanel::OnConfirmBtnClick(this, [&](int32_t no) { calls.push_back("plus " + std::to_string(no)); }));
    world.Step();
    // The single cell comes from the first fill. A null list leaves the grid alone, where an empty
    // list on the main grid would clear it.
    EXPECT_EQ(Cells(Path("PackageDetailPlusPanel", "Scroll View Plus/ItemGrid")), (std::vector<std::string>{"00"}));
    // The caption, the flag and the callback of the plus button are still taken when its list is
    // null, so the button now works.
    ASSERT_TRUE(world.Tap(Path("PackageDetailPlusPanel", "BtnConfirmPlus")));
    // Both buttons receive the same package number, 9. The prefix shows which callback ran, and
    // the earlier tap on the disabled button left no entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"plus 9"}));
    EXPECT_EQ(world.mgr().GetOpenUI("PackageDetailPlusPanel"), nullptr);
}

TEST_F(PackagePanelsTest, APanelMissingAnElementLogsItsLineAndStaysEmpty) {
    // The panel is put together by hand with an empty RealPanel instead of being opened from its
    // prefab, so the search for its elements fails.
    engine::GameObject* root = engine::GameObject::Create("Broken");
    engine::GameObject::Create("RealPanel")->transform()->SetParent(root->transform(), false);
    auto* panel = root->AddComponent<PackageGainPanel>();
    // The capture begins after the component is added, so the counted line comes from Init.
    testsupport::LogCapture log;
    int calls = 0;
    panel->Init(1, Items(2), "t", "b", true, PackageGainPanel::OnConfirmBtnClick(this, [&](int32_t) { ++calls; }));
    EXPECT_EQ(log.Count("[PackageGainPanel]-Lost UI elements in this panel."), 1u);
    // The number stays 0 although Init was given 1, and the two items are not kept: Init gives up
    // before it stores anything.
    EXPECT_EQ(panel->m_No, 0);
    EXPECT_TRUE(panel->m_ItemDataList.empty());
}

TEST_F(PackagePanelsTest, ClosingTheGainPanelMakesAPendingBetterEquipmentOfferOnce) {
    // An emptied type list is the trace that the offer was made, so listCleared says whether
    // closing should make it.
    struct Case {
        const char* name;
        bool gift, chip;
        bool listCleared;
    };
    // Either flag alone is enough for the offer. With neither set, the list must keep its "1" and
    // "3".
    for (Case c : {Case{"gift package", true, false, true}, {"chip compose", false, true, true}, {"neither", false, false, false}}) {
        // The list and both flags are set again in each round, before the panel opens, so no round
        // depends on what the previous one left.
        AdvancedEquipTipData::get_TypeList() = {"1", "3"};
        AdvancedEquipTipData::set_GetEquipFromGiftPackage(c.gift);
        AdvancedEquipTipData::set_GetEquipFromChipCompose(c.chip);
        auto* panel = Open<PackageGainPanel>("PackageGainPanel");
        ASSERT_NE(panel, nullptr) << c.name;
        panel->Init(1, Items(1), "", "", true, {});
        ASSERT_TRUE(world.Tap(Path("PackageGainPanel", "BtnClose"))) << c.name;
        EXPECT_EQ(AdvancedEquipTipData::get_TypeList().empty(), c.listCleared) << c.name;
        // Closing must leave both flags off. A flag still on would repeat the offer at the next
        // close.
        EXPECT_FALSE(AdvancedEquipTipData::get_GetEquipFromGiftPackage()) << c.name;
        EXPECT_FALSE(AdvancedEquipTipData::get_GetEquipFromChipCompose()) << c.name;
        // The frame lets the closed panel finish going away before the next round opens a panel of
        // the same name.
        world.Step();
    }
}

TEST_F(PackagePanelsTest, AnActivityRewardOpensTheGainPanelWithItsItemsAndTexts) {
    XmlFile::Instance().AddFixedText("Activity_19", "Reward");
    XmlFile::Instance().AddFixedText("Activity_5", "Fine");
    ActivityData& model = ActivityData::get_Instance();
    // The model is one shared instance, so it is cleared before use and again at the end of the
    // test.
    model.Clear();
    auto open = std::make_shared<TimeActionTypeRe>();
    open->setActNo(5);
    open->setActState(1);
    // The order matters: the activity is switched on first, then its rewards arrive, and last the
    // award. The award reply carries just the numbers 5 and 2, so the items shown have to come
    // from the reward row stored before.
    ActivityDataUpdates::Update_TimeLimitOnOffState(model, {open});
    auto details = std::make_shared<QueryTimeActionSingleResp>();
    details->setActNo(5);
    auto row = std::make_shared<TimeActionRewardRe>();
    row->setRewardNo(2);
    // The semicolon separates two entries, which become the cells "00" and "01" checked below.
    row->setRewardItems("10:36000150;3:36000151");
    row->setIsGet(1);
    details->setRewards({row});
    ActivityDataUpdates::Update_TimeLimitActivityInfo(model, details);
    auto award = std::make_shared<GetTimeActionAwardResp>();
    award->setActNo(5);
    award->setRewardNo(2);
    ActivityDataUpdates::Update_TimeLimitActivityAwardState(model, award);
    world.Step();

    // The test never opens the panel itself. The award update has to lead to it.
    ASSERT_NE(world.mgr().GetOpenUI("PackageGainPanel"), nullptr);
    EXPECT_EQ(world.LabelText(Path("PackageGainPanel", "Title")), "Reward");
    EXPECT_EQ(world.LabelText(Path("PackageGainPanel", "BtnConfirm/Label")), "Fine");
    const std::string grid = Path("PackageGainPanel", "Scroll View/ItemGrid");
    EXPECT_EQ(Cells(grid), (std::vector<std::string>{"00", "01"}));
    EXPECT_NE(world.FindAny(grid + "/00/CommonItemShow"), nullptr);
    ASSERT_TRUE(world.Tap(Path("PackageGainPanel", "BtnConfirm")));  // no callback: it only closes
    EXPECT_EQ(world.mgr().GetOpenUI("PackageGainPanel"), nullptr);
    model.Clear();
}

}  // namespace
}  // namespace game::package_panels_test
