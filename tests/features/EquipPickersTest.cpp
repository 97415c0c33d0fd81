// The two equipment pickers and the forge picker's info panel, opened through the panel manager
// from the bundled prefabs on the bundled tables (36000001 to 36000005: Character and quality 1
// to 5; 36000101 of the iron suit 11): the melting picker opened by the melting screen's empty
// slot, the forge picker opened as the forge's empty feed slot opens it, on a clock of 0.01 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/CommonUtils.h"
#include "features/equip/EquipBackpackUIPanel.h"
#include "features/equip/EquipBuildInfoUIPanel.h"
#include "features/equip/EquipMeltingUIPanel.h"
#include "features/equip/EquipProperyCal.h"
#include "features/equip/NewEquipBackpackUIPanel.h"
#include "features/equip/NewEquipBuildUIPanel.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "peers/HeroScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "support/LoadTables.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/XmlFile.h"
#include "ui/CommonUtilsDisplay.h"
#include "uibase/NetDelayMgr.h"

namespace game::equip_pickers_test {
namespace {

using engine::GameObject;

// Each of these paths ends in a slash, because the helpers below append the child name straight
// onto it.
constexpr const char* kMeltLeft = "UI Root/Camera/EquipMeltingUIPanel/RealPanel/MeltingLeft/";
constexpr const char* kPicker = "UI Root/Camera/EquipBackpackUIPanel/";
constexpr const char* kForgePicker = "UI Root/Camera/NewEquipBackpackUIPanel/";
constexpr const char* kInfo = "UI Root/Camera/EquipBuildInfoUIPanel/RealPanel/";

// Filled by position, so {2, 36000002, 0, 1} is piece 2 at level 0 with refine 1, and {5,
// 36000005, 2} is piece 5 at level 2. A heroId of 0 leaves the piece in the bag; another value
// means that hero wears it.
struct PieceState {
    int32_t id, no;
    int16_t level = 0;
    int32_t refine = 0;
    int32_t heroId = 0;
};

// Builds the "index,id,no" string that serves both as a row's name under the grid and as an item
// in the screens' lists: Entry(4, 5, 36000005) is "4,5,36000005". The index is a position among
// the candidates, not the piece's id.
std::string Entry(int index, int32_t id, int32_t no) {
    return std::to_string(index) + "," + std::to_string(id) + "," + std::to_string(no);
}

// Gives each test a fresh world plus the global data the panels read. Tests fill the bag first and
// open a screen after it, because the rows are built from what the bag holds at that time.
class Pickers : public ::testing::Test {
protected:
    Pickers() : world(engine::testing::World::Options{.resourcesRoot = {}, .frameTime = 0.01f}) {
        testsupport::LoadBundledScreenTables();
        // The main hero's kind picks the equipment icons.
        HeroData::Instance().GetHeroDic().Add(11, peers::hero::Detail(peers::hero::Info(11, 30000001, 1, 25, 4200)));
    }
    // The panels go first, with one frame to carry the closing through, while the data they read
    // is still there. The rest are process-wide singletons, so whatever stayed in them would reach
    // the next test. The body runs before the members are destroyed, which keeps the world usable
    // here.
    ~Pickers() override {
        world.mgr().CloseAllUI();
        world.Step();
        NetDelayMgr::Instance().CloseLoadingUI();
        HeroData::Instance().Clear();
        BagItemData::Instance().Clear();
        XmlFile::Reset();
    }
    // The fight value is 100 plus the id, so piece 7 has 107 and no two pieces of a bag share a
    // value. The order of the argument is kept in the list, which lets a test hand over an
    // unsorted bag.
    void Bag(const std::vector<PieceState>& pieces) {
        RecordList<EquipDetailRe> list;
        for (const PieceState& p : pieces) {
            auto record = peers::hero::PieceRecord({p.id, p.no, 1}, p.heroId);
            record->getEquipInfo()->setLevel(p.level);
            record->getEquipInfo()->setRefineLv(p.refine);
            record->getEquipInfo()->setFightValue(100 + p.id);
            list.push_back(record);
        }
        BagItemData::Instance().InitEquipDetailList(list);
    }
    // Returns null when the panel did not open or lacks its component, so callers assert on the
    // result before using it. The loading UI is closed here, before a test makes its first tap.
    EquipMeltingUIPanel* OpenMelting() {
        engine::Transform* t = world.mgr().OpenUI(EquipMeltingUIPanel::kPanelName);
        world.Step(2);
        NetDelayMgr::Instance().CloseLoadingUI();
        return t ? t->gameObject()->GetComponent<EquipMeltingUIPanel>() : nullptr;
    }
    // Asks the manager afresh on each call and so gives null once the picker has closed. A pointer
    // kept from before the close must not be used in its place.
    EquipBackpackUIPanel* Picker() const {
        engine::Transform* t = world.mgr().GetOpenUI(EquipBackpackUIPanel::kPanelName);
        return t ? t->gameObject()->GetComponent<EquipBackpackUIPanel>() : nullptr;
    }
    // The forge, and its picker opened as its empty feed slot opens it.
    NewEquipBuildUIPanel* OpenForge() {
        engine::Transform* t = world.mgr().OpenUI(NewEquipBuildUIPanel::kPanelName);
        world.Step();
        world.Advance(0.5f);  // its list built entry by entry
        // The piece put on the forge below has id 99, an id that no bag in these tests holds, so
        // leaving out the current piece removes no row. A test that wants that exclusion replaces
        // mCurEquipInfoRe itself.
        auto* forge = t ? t->gameObject()->GetComponent<NewEquipBuildUIPanel>() : nullptr;
        // The piece on the forge is a worn one, so every bag piece can be offered.
        if (forge) forge->mCurEquipInfoRe = peers::hero::PieceRecord({99, 36000001, 1}, 11)->getEquipInfo();
        return forge;
    }
    // Does by hand what the slot would do: passes on the forge's limit, the items already fed and
    // the piece being worked on. The picker gets a bare pointer to that piece, while the forge's
    // shared pointer goes on owning it. Needs OpenForge first, which sets the piece.
    NewEquipBackpackUIPanel* OpenForgePicker(NewEquipBuildUIPanel& forge) {
        world.mgr().OpenUI(NewEquipBackpackUIPanel::kPanelName);
        engine::Transform* t = world.mgr().GetOpenUI(NewEquipBackpackUIPanel::kPanelName);
        auto* picker = t ? t->gameObject()->GetComponent<NewEquipBackpackUIPanel>() : nullptr;
        if (!picker) return nullptr;
        picker->mAddMaxCount = forge.mAddMaxCount;
        picker->CreateEquipList(EquipMeltingType::Strengthen, forge.mAddItemList, forge.mCurEquipInfoRe.get());
        world.Step();  // its first frame places it
        return picker;
    }
    // The row names under a picker's grid, in creation order.
    std::vector<std::string> Rows(const char* picker) const {
        // A grid that is not found gives an empty list, so a closed picker reads as one with no
        // rows.
        std::vector<std::string> names;
        if (GameObject* grid = world.FindAny(std::string(picker) + "Panel/Grid"))
            for (engine::Transform* row : grid->transform()->children()) names.push_back(row->gameObject()->name());
        return names;
    }
    // The mark is the row's "TheSelected" child, switched on and off. A row that does not exist
    // also reads as unmarked, so tests tap the row or check the row list as well.
    bool Marked(const char* picker, const std::string& row) const {
        GameObject* mark = world.FindAny(std::string(picker) + "Panel/Grid/" + row + "/TheSelected");
        return mark && mark->activeSelf();
    }
    // True says nothing about the mark: taps that the picker refuses, beyond the limit or within
    // the pause, return true as well. Check Marked for the effect.
    bool TapRow(const char* picker, const std::string& row) { return world.Tap(std::string(picker) + "Panel/Grid/" + row); }
    // Slots count from 0, and an empty slot gives an empty string.
    std::string SlotIcon(int slot) const {
        return world.SpriteName(std::string(kMeltLeft) + "AddEquip/" + std::to_string(slot) + "/Icon");
    }
    // Takes the expected name from the same lookup for every screen. It depends on the main hero
    // added in the constructor, so it cannot be worked out before the fixture is set up.
    static std::string Icon(int32_t no) { return CommonUtilsDisplay::GetEquipIconSpriteName(no); }

    testing::PanelWorld world;
    testsupport::LogCapture log;
};

// ---- the melting picker -------------------------------------------------------------------

TEST_F(Pickers, MeltingRowsAppearByCandidateIndexAndRecastingOffersOnlyWorkedPieces) {
    // Sorted by Character: 1 (level 1), 2 (refine 1), 3 and 4 untouched, 5 (level 2).
    Bag({{5, 36000005, 2}, {3, 36000003}, {1, 36000001, 1}, {4, 36000004}, {2, 36000002, 0, 1}});
    // Sorting gives the pieces candidate indexes 0 to 4. Recasting keeps those with a level or a
    // refine, that is pieces 1, 2 and 5 at indexes 0, 1 and 4.
    EquipMeltingUIPanel* melting = OpenMelting();
    ASSERT_TRUE(melting);
    ASSERT_TRUE(world.Tap(std::string(kMeltLeft) + "Choose/Recasting"));
    world.mgr().OpenUI(EquipBackpackUIPanel::kPanelName);
    ASSERT_TRUE(Picker());
    Picker()->CreateEquipList(EquipMeltingType::Recasting, {}, nullptr);
    // One frame is enough for the row at index 0, which has no delay. Each other row is due at its
    // index times 0.05 s: index 1 at 0.05 s and index 4 at 0.2 s. The advances below stop at about
    // 0.045, 0.075, 0.175 and 0.225 s, just before and just after those two times.
    world.Step();
    EXPECT_EQ(Rows(kPicker), std::vector<std::string>{Entry(0, 1, 36000001)});
    world.Advance(0.035f);
    EXPECT_EQ(Rows(kPicker).size(), 1u) << "the second row waits 0.05 s";
    world.Advance(0.03f);
    EXPECT_EQ(Rows(kPicker).size(), 2u);
    world.Advance(0.1f);
    EXPECT_EQ(Rows(kPicker).size(), 2u) << "the third offered row keeps candidate index 4: 0.2 s";
    world.Advance(0.05f);
    EXPECT_EQ(Rows(kPicker), (std::vector<std::string>{Entry(0, 1, 36000001), Entry(1, 2, 36000002), Entry(4, 5, 36000005)}));
    // The picker is closed so that the one found after the slot is tapped was opened by the
    // melting screen, with the limit and list that screen hands over.
    world.mgr().CloseUI(EquipBackpackUIPanel::kPanelName);
    world.Step();

    // Melting: the empty slot opens the picker with every piece.
    ASSERT_TRUE(world.Tap(std::string(kMeltLeft) + "Choose/Melting"));
    ASSERT_TRUE(world.Tap(std::string(kMeltLeft) + "AddEquip/0"));
    ASSERT_TRUE(Picker());
    EXPECT_EQ(Picker()->mAddMaxCount, 5);
    // The fifth row is due at 4 * 0.05 = 0.2 s, so 0.3 s covers them all.
    world.Advance(0.3f);
    EXPECT_EQ(Rows(kPicker).size(), 5u);
}

// Runs the same steps with four slots filled and with none. The bag holds six pieces, one more
// than the limit of five, so in both cases exactly one offered row is left that cannot be marked.
TEST_F(Pickers, MeltingLimitCountsTheSlottedPiecesAndATapOnAMarkedRowUnmarksIt) {
    const std::vector<PieceState> bag{{1, 36000001}, {2, 36000002}, {3, 36000003},
                                      {4, 36000004}, {5, 36000005}, {6, 36000006}};
    // The two numbers add up to the limit of five: 4 slotted leave 1 to mark, 0 slotted leave 5.
    struct Case {
        size_t slotted;
        size_t markable;
    };
    for (const Case& c : {Case{4, 1}, Case{0, 5}}) {
        SCOPED_TRACE(c.slotted);
        Bag(bag);
        EquipMeltingUIPanel* melting = OpenMelting();
        ASSERT_TRUE(melting);
        std::vector<std::string> slotted;
        for (size_t k = 0; k < c.slotted; ++k)
            slotted.push_back(Entry(static_cast<int>(k), bag[k].id, bag[k].no));
        melting->ShowAddItem(slotted, false);
        // The slots are filled from 0, so the number of slotted pieces is also the index of the
        // first empty slot: slot 4 in the first case, slot 0 in the second.
        ASSERT_TRUE(world.Tap(std::string(kMeltLeft) + "AddEquip/" + std::to_string(c.slotted)));
        world.Advance(0.4f);
        const std::vector<std::string> rows = Rows(kPicker);
        ASSERT_EQ(rows.size(), bag.size() - c.slotted) << "slotted pieces are not offered";
        // Every row is tapped in order, so the taps that count are the earliest and the last row
        // is the one refused. With four slotted there are two rows, with none there are six.
        for (const std::string& row : rows) ASSERT_TRUE(TapRow(kPicker, row));
        size_t marked = 0;
        for (const std::string& row : rows) marked += Marked(kPicker, row) ? 1 : 0;
        EXPECT_EQ(marked, c.markable);
        // The picker's list starts with the slotted pieces, so it is full at five in both cases: 4
        // + 1 or 0 + 5. Adding 0u makes the limit unsigned for the comparison with size().
        EXPECT_EQ(Picker()->mAddEquipList.size(), melting->mAddMaxCount + 0u);
        EXPECT_FALSE(Marked(kPicker, rows.back())) << "a tap beyond the limit changes nothing";
        // Unmarking frees a place for the last row.
        ASSERT_TRUE(TapRow(kPicker, rows.front()));
        EXPECT_FALSE(Marked(kPicker, rows.front()));
        ASSERT_TRUE(TapRow(kPicker, rows.back()));
        EXPECT_TRUE(Marked(kPicker, rows.back()));
        ASSERT_TRUE(world.Tap(std::string(kPicker) + "SureButton"));
        EXPECT_FALSE(world.mgr().GetOpenUI(EquipBackpackUIPanel::kPanelName));
        // Piece 6 ends in slot 4 either way. With four slotted, pieces 1 to 4 stay and 6 replaces
        // the unmarked 5; with none, unmarking piece 1 leaves 2 to 5 and 6 comes after them.
        EXPECT_EQ(melting->mAddItemList.size(), 5u);
        EXPECT_EQ(SlotIcon(4), Icon(36000006));
        // The next case has to open its own screen, with no slots filled by this one.
        world.mgr().CloseAllUI();
        world.Step();
    }
}

// One piece lies on each side of the badge's threshold: refine 3 leaves the sprite as the prefab
// has it, refine 5 gives "jinglian-5".
TEST_F(Pickers, MeltingRowsShowQualityIconAndARefineBadgeFromLevelFour) {
    Bag({{1, 36000003, 0, 3}, {2, 36000004, 0, 5}});
    ASSERT_TRUE(OpenMelting());
    ASSERT_TRUE(world.Tap(std::string(kMeltLeft) + "AddEquip/0"));
    world.Advance(0.2f);
    // Read from the picker's own EquipItem, the template, to learn which sprite an untouched row
    // carries without writing its name into the test.
    const std::string kept = world.SpriteName(std::string(kPicker) + "EquipItem/Color");
    const std::string three = std::string(kPicker) + "Panel/Grid/" + Entry(0, 1, 36000003) + "/";
    const std::string five = std::string(kPicker) + "Panel/Grid/" + Entry(1, 2, 36000004) + "/";
    EXPECT_EQ(world.SpriteName(three + "Color"), kept);
    EXPECT_EQ(world.SpriteName(three + "GridBg"), "gridBg_3");
    EXPECT_EQ(world.SpriteName(three + "Icon"), Icon(36000003));
    EXPECT_EQ(world.SpriteName(five + "Color"), "jinglian-5");
    EXPECT_EQ(world.SpriteName(five + "GridBg"), "gridBg_4");
    // A row without an Equip row shows the empty forms.
    GameObject* row = world.FindAny(std::string(kPicker) + "Panel/Grid/" + Entry(0, 1, 36000003));
    ASSERT_TRUE(row);
    // Run on a row that is already filled in, so the call has to overwrite the old values. With no
    // number to append, the frame and badge names end at their underscore.
    EquipBackpackUIPanel::SetEquipInfo(nullptr, nullptr, row->transform());
    EXPECT_EQ(world.SpriteName(three + "GridBg"), "gridBg_");
    EXPECT_EQ(world.SpriteName(three + "Color"), "Color_");
    EXPECT_EQ(world.SpriteName(three + "Icon"), "");
}

TEST_F(Pickers, MeltingCloseLeavesTheSlotsAndAnEmptyConfirmLaysThemOutFromSlotZero) {
    Bag({{1, 36000001}, {2, 36000002}, {3, 36000003}});
    EquipMeltingUIPanel* melting = OpenMelting();
    ASSERT_TRUE(melting);
    // Were the icon name empty, a filled slot could not be told from an empty one and the
    // comparisons below would prove nothing.
    ASSERT_NE(Icon(36000001), "");
    // Two marked and confirmed fill slots 0 and 1.
    ASSERT_TRUE(world.Tap(std::string(kMeltLeft) + "AddEquip/0"));
    ASSERT_TRUE(world.RunUntil([&] { return Rows(kPicker).size() == 3; }, 1.0f));
    // The second row is tapped before the first, which shows that the order of the taps, not of
    // the rows, decides the slots: piece 2 goes to slot 0 and piece 1 to slot 1.
    ASSERT_TRUE(TapRow(kPicker, Entry(1, 2, 36000002)));
    ASSERT_TRUE(TapRow(kPicker, Entry(0, 1, 36000001)));
    ASSERT_TRUE(world.Tap(std::string(kPicker) + "SureButton"));
    EXPECT_EQ(melting->mAddItemList, (std::vector<std::string>{Entry(1, 2, 36000002), Entry(0, 1, 36000001)}));
    EXPECT_EQ(SlotIcon(0), Icon(36000002));
    EXPECT_EQ(SlotIcon(1), Icon(36000001));
    // Emptying slot 0 leaves slot 1; the picker closed by its close button changes nothing.
    ASSERT_TRUE(world.Tap(std::string(kMeltLeft) + "AddEquip/0"));
    EXPECT_EQ(SlotIcon(0), "");
    // The same tap now does something else: on the filled slot it took the piece out, on the empty
    // one it opens the picker.
    ASSERT_TRUE(world.Tap(std::string(kMeltLeft) + "AddEquip/0"));
    ASSERT_TRUE(world.RunUntil([&] { return Rows(kPicker).size() == 2; }, 1.0f)) << "the slotted piece is not offered";
    ASSERT_TRUE(TapRow(kPicker, Rows(kPicker).front()));
    ASSERT_TRUE(world.Tap(std::string(kPicker) + "CloseButton"));
    EXPECT_FALSE(world.mgr().GetOpenUI(EquipBackpackUIPanel::kPanelName));
    EXPECT_EQ(SlotIcon(0), "");
    EXPECT_EQ(SlotIcon(1), Icon(36000001));
    // Confirming with nothing new lays the slotted piece out again from slot 0.
    ASSERT_TRUE(world.Tap(std::string(kMeltLeft) + "AddEquip/0"));
    // Confirmed without a mark, so the list handed back holds just piece 1, which moves from slot
    // 1 to slot 0.
    ASSERT_TRUE(world.Tap(std::string(kPicker) + "SureButton"));
    EXPECT_EQ(SlotIcon(0), Icon(36000001));
    EXPECT_EQ(SlotIcon(1), "");
}

// With three pieces, the rows at indexes 1 and 2 are due 0.05 and 0.1 s after opening. The picker
// is closed at once and the clock then runs past both times; the empty error log shows that the
// pending rows did not trip over the closed panel.
TEST_F(Pickers, ARowDueAfterThePickerClosedIsNotMade) {
    Bag({{1, 36000001}, {2, 36000002}, {3, 36000003}});
    ASSERT_TRUE(OpenMelting());
    ASSERT_TRUE(world.Tap(std::string(kMeltLeft) + "AddEquip/0"));
    ASSERT_TRUE(world.Tap(std::string(kPicker) + "CloseButton"));
    world.Advance(0.3f);
    EXPECT_FALSE(world.mgr().GetOpenUI(EquipBackpackUIPanel::kPanelName));
    EXPECT_TRUE(log.Errors().empty());
}

// ---- the forge picker ---------------------------------------------------------------------

TEST_F(Pickers, ForgePickerOffersByCharacterWithoutTheFedOrTheCurrentPiece) {
    // The sorted order is 8, 9, 7, 10, 11. Piece 10 is fed and piece 11 is the current one, which
    // leaves three rows numbered 0 to 2. The 11 is a piece id here and has nothing to do with hero
    // 11.
    Bag({{7, 36000003}, {8, 36000001}, {9, 36000002}, {10, 36000004}, {11, 36000005}});
    NewEquipBuildUIPanel* forge = OpenForge();
    ASSERT_TRUE(forge);
    forge->mAddItemList = {Entry(3, 10, 36000004)};
    // Replaces the worn piece that OpenForge put there with one from the bag. It has to happen
    // before the picker opens, because the list is built from the forge's current piece at that
    // moment.
    forge->mCurEquipInfoRe = BagItemData::Instance().GetEquipDetailById(11)->getEquipInfo();
    forge->SetStrEquipInfo(forge->mCurEquipInfoRe);
    NewEquipBackpackUIPanel* picker = OpenForgePicker(*forge);
    ASSERT_TRUE(picker);
    world.Advance(0.3f);
    EXPECT_EQ(picker->transform()->localPosition().x, -258.0f) << "beside the info panel";
    EXPECT_EQ(Rows(kForgePicker), (std::vector<std::string>{Entry(0, 8, 36000001), Entry(1, 9, 36000002), Entry(2, 7, 36000003)}));
}

TEST_F(Pickers, ForgePickerMarksTenPausesAfterEachTapAndDrawsTheTappedPiece) {
    std::vector<PieceState> bag;
    // Eleven pieces, one more than the limit of ten. They share one number, so their ids alone
    // tell the rows apart.
    for (int32_t k = 0; k < 11; ++k) bag.push_back({20 + k, 36000001});
    Bag(bag);
    NewEquipBuildUIPanel* forge = OpenForge();
    ASSERT_TRUE(forge);
    NewEquipBackpackUIPanel* picker = OpenForgePicker(*forge);
    ASSERT_TRUE(picker);
    world.Advance(0.7f);
    const std::vector<std::string> rows = Rows(kForgePicker);
    ASSERT_EQ(rows.size(), 11u);

    // The first tap opens the info panel on the piece; a second within 0.2 s is ignored.
    ASSERT_TRUE(TapRow(kForgePicker, rows[0]));
    EXPECT_TRUE(Marked(kForgePicker, rows[0]));
    ASSERT_TRUE(world.mgr().GetOpenUI(NewEquipBackpackUIPanel::kInfoPanelName));
    EXPECT_EQ(world.LabelText(std::string(kInfo) + "UIRight/EquipInfo/EquipName"), CommonUtilsDisplay::GetEquipName(36000001, -1));
    EXPECT_TRUE(world.FindAny(std::string(kInfo) + "UIRight/equipPropertyPanel/UIGrid/0"));
    // The tap itself succeeds; that it was ignored shows only in the missing mark.
    ASSERT_TRUE(TapRow(kForgePicker, rows[1]));
    EXPECT_FALSE(Marked(kForgePicker, rows[1])) << "within the pause";
    world.Advance(0.2f);

    // A later tap clears the lines at once and draws them 0.1 s later.
    ASSERT_TRUE(TapRow(kForgePicker, rows[1]));
    EXPECT_TRUE(Marked(kForgePicker, rows[1]));
    // The whole equipPropertyPanel is gone until the delayed drawing makes a new one, so code that
    // runs in between must not expect its lines.
    EXPECT_FALSE(world.FindAny(std::string(kInfo) + "UIRight/equipPropertyPanel"));
    world.Advance(0.12f);
    EXPECT_TRUE(world.FindAny(std::string(kInfo) + "UIRight/equipPropertyPanel/UIGrid/0"));

    // Waiting comes before the tap, so the pause of the tap before has run out each time. Rows 2
    // to 9 bring the marks from two to ten, and row 10 is the one refused.
    for (size_t k = 2; k < rows.size(); ++k) {
        world.Advance(0.2f);
        ASSERT_TRUE(TapRow(kForgePicker, rows[k]));
    }
    EXPECT_EQ(picker->mBackEquipList.size(), 10u);
    EXPECT_FALSE(Marked(kForgePicker, rows[10])) << "an eleventh mark is refused";
    // The flag is true while taps are accepted. As the refused tap left it so, the next tap
    // follows without a wait, whereas the unmarking tap starts a pause and needs one.
    EXPECT_TRUE(picker->mIsChooseClick) << "a refused tap starts no pause";
    // Unmarking frees a place.
    ASSERT_TRUE(TapRow(kForgePicker, rows[0]));
    EXPECT_FALSE(Marked(kForgePicker, rows[0]));
    world.Advance(0.2f);
    ASSERT_TRUE(TapRow(kForgePicker, rows[10]));
    EXPECT_TRUE(Marked(kForgePicker, rows[10]));
}

TEST_F(Pickers, ForgeConfirmAppendsTheMarksAfterTheFedItemsAndClosesBothPanels) {
    Bag({{1, 36000001}, {2, 36000002}, {3, 36000003}});
    NewEquipBuildUIPanel* forge = OpenForge();
    ASSERT_TRUE(forge);
    // Piece 1 is already fed, so the picker offers only 2 and 3 and numbers them 0 and 1. That is
    // why piece 3 appears below as "1,3,36000003".
    forge->ShowAddItem({Entry(0, 1, 36000001)}, true);
    ASSERT_TRUE(OpenForgePicker(*forge));
    world.Advance(0.2f);
    ASSERT_EQ(Rows(kForgePicker).size(), 2u);
    ASSERT_TRUE(TapRow(kForgePicker, Entry(1, 3, 36000003)));
    ASSERT_TRUE(world.Tap(std::string(kForgePicker) + "SureButton"));
    EXPECT_EQ(forge->mAddItemList, (std::vector<std::string>{Entry(0, 1, 36000001), Entry(1, 3, 36000003)}));
    EXPECT_FALSE(world.mgr().GetOpenUI(NewEquipBackpackUIPanel::kPanelName));
    // This panel was opened by the tap on the row, not by the test, and confirming has to take it
    // down together with the picker.
    EXPECT_FALSE(world.mgr().GetOpenUI(NewEquipBackpackUIPanel::kInfoPanelName));
    // Nothing marked: nothing handed over.
    ASSERT_TRUE(OpenForgePicker(*forge));
    ASSERT_TRUE(world.Tap(std::string(kForgePicker) + "SureButton"));
    EXPECT_EQ(forge->mAddItemList.size(), 2u);
    EXPECT_FALSE(world.mgr().GetOpenUI(NewEquipBackpackUIPanel::kPanelName));
}

// Seven marks fit the forge's limit of ten but exceed the five of the melting screen, so a choice
// that reached the wrong screen would show in its list or its slots.
TEST_F(Pickers, WithBothScreensOpenAChoiceFillsOnlyItsOpenerAndMeltingHoldsFiveAtMost) {
    std::vector<PieceState> bag;
    // The ids run from 40 to 47, while the numbers repeat after five: k = 5 gives 36000001 again.
    for (int32_t k = 0; k < 8; ++k) bag.push_back({40 + k, 36000001 + (k % 5)});
    Bag(bag);
    EquipMeltingUIPanel* melting = OpenMelting();
    NewEquipBuildUIPanel* forge = OpenForge();
    ASSERT_TRUE(melting && forge);

    // The forge picker's seven marks go to the forge alone.
    NewEquipBackpackUIPanel* picker = OpenForgePicker(*forge);
    ASSERT_TRUE(picker);
    world.Advance(0.5f);
    const std::vector<std::string> rows = Rows(kForgePicker);
    ASSERT_EQ(rows.size(), 8u);
    for (size_t k = 0; k < 7; ++k) {
        ASSERT_TRUE(TapRow(kForgePicker, rows[k]));
        world.Advance(0.2f);
    }
    ASSERT_TRUE(world.Tap(std::string(kForgePicker) + "SureButton"));
    EXPECT_EQ(forge->mAddItemList.size(), 7u);
    EXPECT_TRUE(melting->mAddItemList.empty());
    EXPECT_EQ(SlotIcon(0), "");

    // The melting picker's choice goes to the melting screen alone.
    world.mgr().OpenUI(EquipBackpackUIPanel::kPanelName);
    ASSERT_TRUE(Picker());
    Picker()->mAddMaxCount = melting->mAddMaxCount;
    // The picker gets the melting screen's list and limit, and no current piece, since only the
    // forge has one to leave out.
    Picker()->CreateEquipList(EquipMeltingType::Melting, melting->mAddItemList, nullptr);
    world.Advance(0.5f);
    ASSERT_TRUE(TapRow(kPicker, Rows(kPicker).front()));
    ASSERT_TRUE(world.Tap(std::string(kPicker) + "SureButton"));
    EXPECT_EQ(melting->mAddItemList.size(), 1u);
    EXPECT_EQ(forge->mAddItemList.size(), 7u);

    // However many it is handed, the melting screen keeps five.
    std::vector<std::string> many;
    // The entries are made by hand and passed straight to the screen, so this checks the screen's
    // own limit without the picker's in front of it.
    for (int k = 0; k < 8; ++k) many.push_back(Entry(k, bag[k].id, bag[k].no));
    melting->ShowAddItem(many, false);
    EXPECT_EQ(melting->mAddItemList.size(), 5u);
    EXPECT_TRUE(log.Contains("the slots are full"));
}

// ---- the info panel -----------------------------------------------------------------------

class InfoPanel : public Pickers {
protected:
    // Runs no frame after opening; the tests fill the panel by calling SetRightEquipInfo on the
    // result, which is null if the panel did not open.
    EquipBuildInfoUIPanel* Open() {
        engine::Transform* t = world.mgr().OpenUI(EquipBuildInfoUIPanel::kPanelName);
        return t ? t->gameObject()->GetComponent<EquipBuildInfoUIPanel>() : nullptr;
    }
    // The record is free-standing and never enters the bag. The fight value 345 has three
    // different digits, so the digit sprites can be told apart. A heroId of 0 makes it a bag
    // piece, 11 one worn by the fixture's hero.
    static std::shared_ptr<EquipInfoRe> Piece(int32_t no, int16_t level, int32_t refine, int32_t heroId) {
        auto piece = std::make_shared<EquipInfoRe>();
        piece->setEquipId(9);
        piece->setEquipNo(no);
        piece->setLevel(level);
        piece->setRefineLv(refine);
        piece->setHeroId(heroId);
        piece->setFightValue(345);
        return piece;
    }
    // The index i is the same in the grid as in GetEquipPropertyList, so a drawn line can be
    // compared with its text.
    std::string Line(int i, const char* child) const {
        return world.LabelText(std::string(kInfo) + "UIRight/equipPropertyPanel/UIGrid/" + std::to_string(i) + "/" + child);
    }
    // False for a child that is hidden and also for one that does not exist.
    bool LineShows(int i, const char* child) const {
        GameObject* go = world.FindAny(std::string(kInfo) + "UIRight/equipPropertyPanel/UIGrid/" + std::to_string(i) + "/" + child);
        return go && go->activeSelf();
    }
};

// The list runs in blocks, each opened by a heading: the attributes at 0, the level at
// mEquipProLabelCount, the refine at mShowRefLabel and the suit at mEquipSuitLabel. These fields
// are indexes into the list, so they have to agree with it for the headings to be drawn as
// headings.
TEST_F(InfoPanel, APieceInTheBagHasNoSuitAndAWornOneTheCalculatorsSuitLines) {
    EquipBuildInfoUIPanel* info = Open();
    ASSERT_TRUE(info);
    const XmlFile& tables = XmlFile::Instance();
    info->SetRightEquipInfo(Piece(36000101, 2, 1, 0));
    const std::optional<std::vector<std::string>> bagLines = info->GetEquipPropertyList();
    ASSERT_TRUE(bagLines);
    const int32_t count = static_cast<int32_t>(bagLines->size());
    // An index equal to the size matches no line, which is how the panel stands when there is no
    // suit heading to draw.
    EXPECT_EQ(info->mEquipSuitLabel, count) << "past the last line";
    EXPECT_EQ(std::count(bagLines->begin(), bagLines->end(), tables.GetText("EquipSuitEffect")), 0);
    EXPECT_EQ((*bagLines)[0], tables.GetText("EquipType_34"));
    EXPECT_EQ((*bagLines)[info->mEquipProLabelCount], tables.GetText("StrengLevel") + "2");
    EXPECT_EQ((*bagLines)[info->mShowRefLabel], tables.GetText("RefininfLevel") + "1");
    // Laid out: the headings on "Enhancedlevel" with their bar, the lines on "PropertyOLabel".
    EXPECT_EQ(Line(info->mEquipProLabelCount, "Enhancedlevel"), tables.GetText("StrengLevel") + "2");
    EXPECT_TRUE(LineShows(info->mEquipProLabelCount, "Bg00"));
    EXPECT_FALSE(LineShows(1, "Bg00"));
    EXPECT_EQ(Line(1, "PropertyOLabel"), (*bagLines)[1]);
    // Row count - 1 exists and row count does not, so the grid has one row for each line and
    // nothing left over.
    EXPECT_TRUE(world.FindAny(std::string(kInfo) + "UIRight/equipPropertyPanel/UIGrid/" + std::to_string(count - 1)));
    EXPECT_FALSE(world.FindAny(std::string(kInfo) + "UIRight/equipPropertyPanel/UIGrid/" + std::to_string(count)));
    GameObject* shown = world.FindAny(std::string(kInfo) + "UIRight/equipPropertyPanel");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->transform()->localPosition().x, 20.0f);
    EXPECT_EQ(shown->transform()->Find("UIGrid")->localPosition(), engine::Vector3(-4.0f, 42.0f, 0.0f));

    // Worn: the suit heading after the refine lines, then the calculator's suit lines.
    const auto worn = Piece(36000101, 2, 1, 11);
    // Only the hero differs from the bag piece, so the lines before the suit stay the same and the
    // heading lands at the index that was just past the end.
    info->SetRightEquipInfo(worn);
    const std::optional<std::vector<std::string>> wornLines = info->GetEquipPropertyList();
    ASSERT_TRUE(wornLines);
    ASSERT_EQ(info->mEquipSuitLabel, count);
    EXPECT_EQ((*wornLines)[count], tables.GetText("EquipSuitEffect"));
    // The expected lines come from the calculator itself. The 11 here is the suit's number in the
    // tables and only happens to equal the hero's id.
    const std::vector<std::string> suit = EquipProperyCal().SetEffectInfo(worn.get(), *tables.GetEquipSuitInfo(11));
    // Without a line to compare, the check below would hold for nothing and suit[0] would read
    // past the end.
    ASSERT_FALSE(suit.empty());
    EXPECT_EQ(std::vector<std::string>(wornLines->begin() + count + 1, wornLines->end()), suit);
    EXPECT_TRUE(LineShows(count, "Bg00"));
    EXPECT_EQ(Line(count, "Enhancedlevel"), tables.GetText("EquipSuitEffect"));
    EXPECT_EQ(Line(count + 1, "PropertyOLabel"), suit[0]);
}

TEST_F(InfoPanel, TheHeadShowsBadgeFrameNameCharacterDigitsAndSlotAndNullClearsIt) {
    EquipBuildInfoUIPanel* info = Open();
    ASSERT_TRUE(info);
    const XmlFile& tables = XmlFile::Instance();
    const std::string head = std::string(kInfo) + "UIRight/EquipInfo/";
    // Refine 3 comes first so that the badge is seen empty before refine 4 fills it.
    info->SetRightEquipInfo(Piece(36000003, 0, 3, 0));
    EXPECT_EQ(world.SpriteName(head + "EquipQuality"), "");
    info->SetRightEquipInfo(Piece(36000003, 0, 4, 0));
    EXPECT_EQ(world.SpriteName(head + "EquipQuality"), "jinglian-4");
    EXPECT_EQ(world.SpriteName(head + "EquipColor"), "gridBg_3");
    EXPECT_EQ(world.SpriteName(head + "EquipIcon"), Icon(36000003));
    EXPECT_EQ(world.LabelText(head + "EquipName"), CommonUtilsDisplay::GetEquipName(36000003, -1));
    EXPECT_EQ(world.LabelText(head + "EquipProperty"), tables.GetText("Character") + "3");
    EXPECT_EQ(world.LabelText(head + "EquipPosition"), tables.GetText("EquipHelmet"));
    // 345 is spread over the digit places from the left, so place 1 shows 3 and place 3 shows 5,
    // and the unused place 4 is switched off.
    EXPECT_EQ(world.SpriteName(head + "FightValue/1"), "zhandouli_3");
    EXPECT_EQ(world.SpriteName(head + "FightValue/3"), "zhandouli_5");
    EXPECT_FALSE(world.FindAny(head + "FightValue/4")->activeSelf());

    const char* keys[] = {"EquipWeapon", "EquipArmor", "EquipHelmet", "EquipWrist", "EquipCloak", "EquipBoots"};
    // Types start at 1 and the array at 0, hence type - 1: type 3 is the helmet, the slot that
    // 36000003 showed above. Values outside 1 to 6 give an empty string.
    for (int type = 1; type <= 6; ++type) EXPECT_EQ(EquipBuildInfoUIPanel::SetEquipType(type), tables.GetText(keys[type - 1]));
    for (int type : {0, 7, 8}) EXPECT_EQ(EquipBuildInfoUIPanel::SetEquipType(type), "") << type;

    // Null comes after a filled head on purpose, so the empty values have to be written by this
    // call. The fight value falls back to a single 0 in the first place, and the property list has
    // no value at all, which differs from an empty list.
    info->SetRightEquipInfo(nullptr);
    for (const char* sprite : {"EquipQuality", "EquipColor", "EquipIcon"}) EXPECT_EQ(world.SpriteName(head + sprite), "") << sprite;
    for (const char* label : {"EquipName", "EquipProperty", "EquipPosition"}) EXPECT_EQ(world.LabelText(head + label), "") << label;
    EXPECT_EQ(world.SpriteName(head + "FightValue/1"), "zhandouli_0");
    EXPECT_FALSE(world.FindAny(head + "FightValue/2")->activeSelf());
    EXPECT_FALSE(info->GetEquipPropertyList());
    EXPECT_FALSE(world.FindAny(std::string(kInfo) + "UIRight/equipPropertyPanel"));
    // Its close button closes it.
    ASSERT_TRUE(world.Tap(std::string(kInfo) + "Public/CloseButton"));
    EXPECT_FALSE(world.mgr().GetOpenUI(EquipBuildInfoUIPanel::kPanelName));
}

}  // namespace
}  // namespace game::equip_pickers_test
