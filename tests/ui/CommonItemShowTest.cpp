// The item cell on its bundled prefab and the sample tables: what a cell of every kind shows
// (background, side frame, icon, hero holder, stars, count, name), the refine marks of worn and
// bag equipment, empty equipment slots with the first-charge advertisement, a missing row, and
// the taps: each kind's detail pop-up with its arguments, snatch pieces, the display-only name,
// a cell that ignores taps, and the advertisement leaving the hero screen for the first charge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/bag/CommonPropDetailPanel.h"
#include "features/equip/EquipDetailShow.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/magic/MagicDetailShow.h"
#include "login/OtherRoleCheckPanel.h"
#include "model/ActivityData.h"
#include "model/BagItemData.h"
#include "model/CommonData.h"
#include "model/HeroData.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/MagicRecords.h"
#include "protocol/activity/ActivityDataUpdates.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"

namespace game::common_item_show_test {
namespace {

// Must match the object the fixture constructor creates under the camera: holder() uses the lookup
// result without a null check, and Path() builds every cell path from this string.
constexpr const char* kHolder = "UI Root/Camera/Holder";
// Differs from an empty string on purpose: "" stands for an active sprite with no sprite name, "-"
// for an object that is switched off.
constexpr const char* kHidden = "-";  // the object is not active
constexpr int kAbovePopUps = 20000;

// A hero of every camp with three stars, beside the bundled ones.
void AddWanderer() {
    // The number and the icon differ so that a test can tell which one names the portrait: the
    // dump check expects "35000003_s", built from No, and not "hero_icon_2".
    HeroInfo hero;
    hero.No = 35000003;
    hero.Icon = "hero_icon_2";
    hero.Name = "游侠";
    hero.Race = 0;
    hero.Star = 3;
    hero.Color = 5;
    XmlFile::Instance().AddHeroInfo(hero);
}

// Sets only the number and the refine level; the other fields keep their defaults, so no test may
// rely on them.
std::shared_ptr<EquipInfoRe> Piece(int32_t no, int32_t refine) {
    auto info = std::make_shared<EquipInfoRe>();
    info->setEquipNo(no);
    info->setRefineLv(refine);
    return info;
}

// The entry id is separate from the equipment number inside the nested info, so two entries can
// share one number and still be told apart by id.
std::shared_ptr<EquipDetailRe> BagEntry(int32_t id, int32_t no, int32_t refine) {
    auto e = std::make_shared<EquipDetailRe>();
    e->setEquipId(id);
    e->setEquipNum(1);
    e->setEquipInfo(Piece(no, refine));
    return e;
}

class CommonItemShowTest : public ::testing::Test {
protected:
    CommonItemShowTest() {
        // The tables live in a singleton, so rows left by an earlier test must go before loading.
        XmlFile::Reset();
        LoadDataFormXML& load = LoadDataFormXML::Instance();
        // EXPECT and not ASSERT, because gtest's fatal assertions return from the function and
        // cannot be used in a constructor. A failed load is therefore reported, but the setup goes
        // on.
        EXPECT_TRUE(load.LoadEquipInfoConfig());
        EXPECT_TRUE(load.LoadPropInfoConfig());
        EXPECT_TRUE(load.LoadMagicConfig());
        EXPECT_TRUE(load.LoadHeroInfo());
        // Comes after LoadHeroInfo, so the extra row joins a table that is already filled.
        AddWanderer();
        BagItemData::Instance().Clear();
        ActivityData::get_Instance().Clear();
        // Equipment is named and drawn as seen on the viewed hero (a type 2 hero here).
        auto info = std::make_shared<HeroInfoRe>();
        info->setHeroNo(35000001);
        auto hero = std::make_shared<HeroDetailRe>();
        hero->setHeroInfo(info);
        CommonData::Instance().set_OtherHeroInfoRe(hero);

        engine::GameObject* holder = engine::GameObject::Create("Holder");
        holder->transform()->SetParent(world.camera(), false);
        // Above the pop-ups, so that a cell stays tappable while one is open.
        holder->AddComponent<widgets::UIPanel>()->set_depth(kAbovePopUps);
        world.Step();
    }
    // The body runs before the member world is destroyed, so the shared data is emptied while the
    // panels still exist. HeroData is cleared here because the advertisement test adds a main hero
    // to it.
    ~CommonItemShowTest() override {
        CommonData::Instance().set_OtherHeroInfoRe(nullptr);
        HeroData::Instance().Clear();
        BagItemData::Instance().Clear();
        ActivityData::get_Instance().Clear();
        XmlFile::Reset();
    }
    engine::Transform* holder() const { return world.FindAny(kHolder)->transform(); }
    // Builds a cell the way most tests need it: depth offset 10, tappable with the default
    // handler, item type 7. The name is given after creation, and some tests depend on it beyond
    // lookup, because what a tap passes to the pop-up can follow from the cell's name. Names must
    // be unique under the holder, or Path() becomes ambiguous.
    CommonItemShow* Cell(int32_t no, int32_t count = 1, int32_t id = 0, bool snatch = false,
                         bool worn = false, std::shared_ptr<EquipInfoRe> piece = nullptr,
                         const std::string& name = "Cell") {
        CommonItemShow* cell =
            CommonItemShow::Create(holder(), 10, no, count, id, true, 7, snatch, worn, piece);
        // A failed creation is passed on as null, so the caller can assert on it instead of
        // crashing here.
        if (cell) {
            cell->gameObject()->set_name(name);
            Place(cell);
        }
        world.Step();
        return cell;
    }
    // Side by side, so that a tap finds the one cell under the finger.
    void Place(CommonItemShow* cell) {
        // The counter only grows, even when cells are destroyed, so a new cell does not reuse a
        // spot until the grid wraps.
        const int k = placed_++;
        // Nine columns 120 apart and four rows 140 apart. Cell 0 sits at (-500, 220), cell 8 at
        // (460, 220), cell 9 starts the next row at (-500, 80). Cell 36 wraps back onto the spot
        // of cell 0, so a test that taps should keep fewer than 37 cells alive.
        cell->transform()->set_localPosition(
            engine::Vector3(-500.0f + (k % 9) * 120.0f, 220.0f - (k / 9 % 4) * 140.0f, 0));
    }
    // Without a child this is the path of the cell itself, with no trailing slash: Path("Cell4")
    // gives "UI Root/Camera/Holder/Cell4".
    static std::string Path(const std::string& cell, const std::string& child = {}) {
        return std::string(kHolder) + "/" + cell + (child.empty() ? "" : "/" + child);
    }
    // The sprite name of an active child, else "-".
    std::string Shown(const std::string& cell, const std::string& child) const {
        engine::GameObject* go = world.FindAny(Path(cell, child));
        // Looks at the whole parent chain, so a child that is active itself but sits under a
        // hidden parent also counts as hidden. A path that is not found gives the same "-".
        if (!go || !go->activeInHierarchy()) return kHidden;
        return world.SpriteName(Path(cell, child));
    }
    std::string Count(const std::string& cell) const {
        // Gives "-" for a hidden count, which keeps it apart from a label that is shown and reads
        // "0".
        engine::GameObject* go = world.FindAny(Path(cell, "Num"));
        return go && go->activeInHierarchy() ? world.LabelText(Path(cell, "Num")) : kHidden;
    }
    int StarsShown(const std::string& cell) const {
        int n = 0;
        // Expects the star grid to exist, even on a cell that shows no hero. With the hero holder
        // hidden no star is active in the hierarchy, so the result is 0 whatever the stars' own
        // flags say.
        for (engine::Transform* s : world.FindAny(Path(cell, "Hero/StarGrid"))->transform()->children())
            n += s->gameObject()->activeInHierarchy() ? 1 : 0;
        return n;
    }
    template <class T>
    T* OpenPopUp(const char* name) const {
        // Null means either that no panel of this name is open or that its root object lacks a T;
        // callers assert on it before reading fields.
        engine::Transform* t = world.mgr().GetOpenUI(name);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }

    testing::PanelWorld world;
    int placed_ = 0;
};

TEST_F(CommonItemShowTest, ACellOfEveryKindShowsItsPicturesCountAndName) {
    // One row per cell. An expected "-" in side, atlas, countText or name means that the part is
    // hidden or, for name, that ShowItemName is not called at all.
    struct Case {
        int32_t no;
        int32_t count;
        // Matters for a count of 0: the two key rows differ only here, and the snatch one shows
        // "0" while the other hides its count.
        bool snatch;
        const char* bg;
        const char* side;   // "-": not shown
        const char* atlas;  // "-": icon not shown
        const char* icon;
        bool holder;
        // Compared only when holder is true.
        int stars;
        const char* countText;
        const char* name;  // "-": no name label
    };
    // The position of a row becomes its cell name, Cell0 to Cell9, and the checks after the loop
    // address Cell1, Cell3, Cell4, Cell6, Cell7 and Cell9 by it. Add new rows at the end, or those
    // checks will look at other items.
    const std::vector<Case> cases = {
        {0, 0, false, "grid_bg", kHidden, kHidden, "", false, 0, kHidden, kHidden},
        {36000001, 1, false, "gridBg_1", "", "EquipAtlas", "equip_sword_2", false, 0, "1", "青铜剑"},
        {71000003, 2, false, "sbBg_4", kHidden, "MagicAtlas", "71000003", false, 0, "2", "玉玺"},
        {35000003, 1, false, "gridBg_1", kHidden, kHidden, "", true, 3, "1", "游侠"},
        {38300030, 0, true, "gridBg_2", kHidden, "ExpendAtlas", "38300030", false, 0, "0", "铜钥匙"},
        {38300030, 0, false, "gridBg_2", kHidden, "ExpendAtlas", "38300030", false, 0, kHidden, "铜钥匙"},
        {38700001, 5, false, "gridBg_4", kHidden, kHidden, "", true, 0, "5", "红脸将军将魂"},
        {38500011, 3, false, "grid_bg", kHidden, "EquipAtlas", "38500011", false, 0, "3", "青铜剑"},
        {38500012, 3, false, "sbBg_3", kHidden, "EquipAtlas", "38500012", false, 0, "3", "铁甲"},
        {38800001, 1, false, "gridBg_5", kHidden, "SpecialItemAtlas", "SpecialItem_horn", false, 0, "1",
         "号角"},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.no);
        const std::string name = "Cell" + std::to_string(k++);
        CommonItemShow* cell = Cell(c.no, c.count, 0, c.snatch, false, nullptr, name);
        ASSERT_NE(cell, nullptr);
        // The name label is filled by a separate call and not by creation, so each row with a name
        // asks for it before the step.
        if (std::string(c.name) != kHidden) cell->ShowItemName(c.no);
        world.Step();
        EXPECT_EQ(cell->get_ItemNo(), c.no);
        EXPECT_EQ(cell->get_ItemType(), 7);
        EXPECT_EQ(Shown(name, "Bg"), c.bg);
        EXPECT_EQ(Shown(name, "EquipSide"), c.side);
        if (std::string(c.atlas) == kHidden) {
            EXPECT_FALSE(cell->icon->gameObject()->activeSelf());
        } else {
            // Stops the test on a missing atlas, since the next line reads its name through the
            // pointer.
            ASSERT_NE(cell->icon->atlas(), nullptr);
            EXPECT_EQ(cell->icon->atlas()->name(), c.atlas);
            EXPECT_EQ(Shown(name, "Icon"), c.icon);
        }
        EXPECT_EQ(world.FindAny(Path(name, "Hero"))->activeSelf(), c.holder);
        if (c.holder) {
            EXPECT_EQ(StarsShown(name), c.stars);
        }
        EXPECT_EQ(Count(name), c.countText);
        if (std::string(c.name) != kHidden) {
            EXPECT_EQ(world.LabelText(Path(name, "name")), c.name);
        }
        EXPECT_FALSE(world.FindAny(Path(name, "Selected"))->activeSelf());
    }
    // The hero stone shows its mark on the portrait, the hero does not; chips show theirs.
    EXPECT_TRUE(world.FindAny(Path("Cell6", "Hero/Stone"))->activeSelf());
    // The holder is active in both cells, so this tells the hero from its stone by the mark alone.
    EXPECT_FALSE(world.FindAny(Path("Cell3", "Hero/Stone"))->activeSelf());
    EXPECT_TRUE(world.FindAny(Path("Cell7", "ChipFlag"))->activeSelf());
    EXPECT_FALSE(world.FindAny(Path("Cell1", "ChipFlag"))->activeSelf());
    // The special item takes its sprite's own size.
    EXPECT_EQ(world.FindAny(Path("Cell9", "Icon"))->GetComponent<widgets::UISprite>()->height(), 90);

    // What a player sees of the hero cell and the equipment cell, read from the dump.
    const std::string dump = world.Dump(kHolder);
    EXPECT_NE(dump.find("\"gridBg_1\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"equip_sword_2\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"35000003_s\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"游侠\""), std::string::npos) << dump;

    // A prop cell tapped opens the prop detail through the panel manager with its number.
    ASSERT_TRUE(world.Tap(Path("Cell4")));
    auto* detail = OpenPopUp<CommonPropDetailPanel>(CommonPropDetailPanel::kPanelName);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->itemNo, 38300030);
    EXPECT_FALSE(detail->snatch);
    EXPECT_EQ(detail->buttons, CommonPropDetailPanel::ButtonRow::FromMid);
}

TEST_F(CommonItemShowTest, AChipLosesTheLastTwoCharactersOfItsNameOnlyWhileItsMarkShows) {
    // The full name is "青铜剑碎片", five characters, and three remain. The cut counts characters and
    // not bytes: in UTF-8 each of these takes three bytes, so 15 bytes become 9.
    CommonItemShow* cell = Cell(38500011);
    cell->ShowItemName(38500011);
    EXPECT_EQ(world.LabelText(Path("Cell", "name")), "青铜剑");
    // Only the mark changes, the item stays the same, so the full name below proves that
    // ShowItemName looks at the mark's current state on every call.
    cell->chipFlag->SetActive(false);
    cell->ShowItemName(38500011);
    EXPECT_EQ(world.LabelText(Path("Cell", "name")), "青铜剑碎片");
    // No name for nothing, nor for a prop without a row.
    cell->ShowItemName(0);
    EXPECT_FALSE(world.FindAny(Path("Cell", "name"))->activeSelf());
    // The label is already hidden by the call with 0, so this checks that an unknown number does
    // not bring it back.
    cell->ShowItemName(38999999);
    EXPECT_FALSE(world.FindAny(Path("Cell", "name"))->activeSelf());
}

TEST_F(CommonItemShowTest, EquipmentShowsTheRefineMarkOfTheWornPieceOrOfItsBagEntry) {
    // Both entries carry the same number, and their order matters: a lookup by number alone must
    // meet entry 11 at refine 3 first, which shows no mark.
    BagItemData::Instance().InitEquipDetailList({BagEntry(11, 36000001, 3), BagEntry(12, 36000001, 5)});
    struct Case {
        const char* what;
        // Selects the bag entry when the piece is not worn: a positive id names one entry, 0 takes
        // the first with the number, -1 takes none.
        int32_t id;
        bool worn;
        // Used only for worn rows, where it goes into the piece handed to the cell. The other rows
        // take their level from the bag, so 0 here is no expectation.
        int32_t refine;
        const char* side;
    };
    // For a worn piece the mark begins between refine 3 and 4: 3 gives the plain "frame_1", 4
    // gives "jinglian-4". Below the mark a bag piece differs from a worn one, as its side sprite
    // has an empty name instead of "frame_1".
    const std::vector<Case> cases = {
        {"worn at refine 3", 0, true, 3, "frame_1"},
        {"worn at refine 4", 0, true, 4, "jinglian-4"},
        {"bag entry 11 at refine 3", 11, false, 0, ""},
        {"bag entry 12 at refine 5", 12, false, 0, "jinglian-5"},
        {"id 0: the first bag entry of the number", 0, false, 0, ""},
        {"id -1: no bag entry", -1, false, 0, ""},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "Equip" + std::to_string(k++);
        CommonItemShow* cell =
            Cell(36000001, 1, c.id, false, c.worn, c.worn ? Piece(36000001, c.refine) : nullptr, name);
        // The side frame stays active even when its sprite name is empty, so a missing mark shows
        // in the name and not in the active flag.
        EXPECT_TRUE(cell->equipSideSp->gameObject()->activeSelf());
        EXPECT_EQ(cell->equipSideSp->spriteName(), c.side);
        EXPECT_EQ(cell->get_IsEquiped(), c.worn);
    }
    // The first entry of the number decides for id 0: with it at refine 6 the mark shows.
    BagItemData::Instance().InitEquipDetailList({BagEntry(13, 36000001, 6)});
    EXPECT_EQ(Cell(36000001, 1, 0, false, false, nullptr, "First")->equipSideSp->spriteName(), "jinglian-6");
}

TEST_F(CommonItemShowTest, EmptySlotsShowTheirPictureAndTheFirstChargeAdvertisementUntilTheRewardIsTaken) {
    auto none = CommonItemShow::VoidDelegate();
    // The fifth argument comes back from get_IsEquiped, true for bare and false for worn. The last
    // one picks the picture for slot 3: 0 gives "3", 1 gives "baowu_3".
    CommonItemShow* bare = CommonItemShow::CreateEmptyEquip(holder(), 0, 3, none, true, 0);
    CommonItemShow* worn = CommonItemShow::CreateEmptyEquip(holder(), 0, 3, none, false, 1);
    world.Step();
    for (CommonItemShow* slot : {bare, worn}) {
        EXPECT_EQ(slot->bg->spriteName(), "equipBg");
        EXPECT_TRUE(slot->equipSideSp->gameObject()->activeSelf());
        EXPECT_EQ(slot->equipSideSp->spriteName(), "frame_1");
        EXPECT_TRUE(slot->emptyEquipIcon->gameObject()->activeSelf());
        // Slot 3 never shows the advertisement here; the loop below uses slot 8, which does.
        EXPECT_FALSE(slot->zhanqi->gameObject()->activeSelf());
        EXPECT_FALSE(slot->countLabel->gameObject()->activeSelf());
        EXPECT_EQ(slot->get_Id(), -1);
        EXPECT_EQ(slot->get_ItemType(), -1);
    }
    EXPECT_EQ(bare->emptyEquipIcon->spriteName(), "3");
    EXPECT_EQ(worn->emptyEquipIcon->spriteName(), "baowu_3");
    EXPECT_TRUE(bare->get_IsEquiped());
    EXPECT_FALSE(worn->get_IsEquiped());

    // States 0 and 1 show the advertisement, 2 hides it. The state is set before the slot is
    // created, so a fresh slot is built for each value.
    for (uint8_t state : {0, 1, 2}) {
        // Cast to int because a uint8_t would be printed as a character in the trace.
        SCOPED_TRACE(static_cast<int>(state));
        ActivityDataUpdates::Update_FirstCharge(ActivityData::get_Instance(), state);
        CommonItemShow* slot = CommonItemShow::CreateEmptyEquip(holder(), 0, 8, none, false, 1);
        EXPECT_EQ(slot->zhanqi->gameObject()->activeSelf(), state != 2);
        EXPECT_EQ(slot->emptyEquipIcon->spriteName(), "baowu_8");
    }
}

TEST_F(CommonItemShowTest, AMissingRowIsLoggedAndLeavesTheCellAsItWas) {
    // Must exist before the first cell, so that what is logged while the cell is built is
    // captured.
    testsupport::LogCapture log;
    CommonItemShow* cell = Cell(38999999);
    EXPECT_TRUE(log.Contains("Prop_38999999 is not exsit"));
    EXPECT_EQ(cell->bg->spriteName(), "grid_bg");  // the prefab's, unchanged
    EXPECT_TRUE(cell->icon->gameObject()->activeSelf());
    CommonItemShow* equip = Cell(36999999, 1, 0, false, false, nullptr, "Equip");
    EXPECT_EQ(log.Count("Equip_36999999 is not exsit"), 1u);
    // Here the cell is not wholly as the visible equipment cells are: without a row the side frame
    // stays off, whereas known equipment turns it on even with no mark.
    EXPECT_FALSE(equip->equipSideSp->gameObject()->activeSelf());
    Cell(71999999, 1, 0, false, false, nullptr, "Magic");
    EXPECT_EQ(log.Count("Magic_71999999 is not exsit"), 1u);
    // A hero without a row still shows the portrait holder, without stars.
    CommonItemShow* hero = Cell(35999999, 1, 0, false, false, nullptr, "Hero");
    EXPECT_EQ(hero->bg->spriteName(), "gridBg_1");
    EXPECT_EQ(StarsShown("Hero"), 0);
}

TEST_F(CommonItemShowTest, IsNullHoldsForEmptyCellsHeroesAndHeroStonesOnly) {
    // The true rows are those whose icon is hidden in the first test: nothing, a hero and a hero
    // stone, which draw a portrait instead.
    const std::vector<std::pair<int32_t, bool>> cases = {
        {0, true},         {35000003, true},  {38700001, true},  {36000001, false},
        {71000003, false}, {38300030, false}, {38500011, false}, {38800001, false},
    };
    // One cell is used for all numbers, so each Init must also undo what the previous item left
    // behind, as when equipment follows a hero stone.
    CommonItemShow* cell = Cell(0);
    for (auto [no, empty] : cases) {
        SCOPED_TRACE(no);
        cell->Init(no, "");
        EXPECT_EQ(cell->IsNull(), empty);
    }
    // The last Init left the cell at a special item with IsNull false, so the true below comes
    // from this call.
    cell->SetEmptyEquipType(2, 0);
    EXPECT_TRUE(cell->IsNull());
}

TEST_F(CommonItemShowTest, CurrenciesShowTheirIconFromTheCommonAtlasAndOtherNamesKeepTheSprite) {
    CommonItemShow* cell = Cell(0);
    // With item number 0 the second argument decides the picture, where an empty string gives an
    // empty cell.
    cell->Init(0, "gold");
    EXPECT_EQ(cell->bg->spriteName(), "grid_bg");
    ASSERT_NE(cell->icon->atlas(), nullptr);
    EXPECT_EQ(cell->icon->atlas()->name(), "Common");
    EXPECT_EQ(cell->icon->spriteName(), "gold");
    EXPECT_EQ(cell->icon->width(), 60);
    cell->Init(0, "money");
    EXPECT_EQ(cell->icon->spriteName(), "money");
    // Has to follow "money": the unknown name leaves the sprite untouched, so the expected value
    // is the one set just before.
    cell->Init(0, "ticket");
    EXPECT_EQ(cell->icon->spriteName(), "money");
    EXPECT_TRUE(cell->icon->gameObject()->activeSelf());
    // The number is still 0, so IsNull cannot be judged from the number alone; a currency with its
    // icon shown is not empty.
    EXPECT_FALSE(cell->IsNull());
}

TEST_F(CommonItemShowTest, DepthsOfEveryWidgetRiseByTheOffsetInactiveOnesIncluded) {
    // Calls Create directly because Cell() would rename and move the object, while the checks
    // below need the clone's default name and its untouched position.
    CommonItemShow* cell = CommonItemShow::Create(holder(), 100, 0, 0, 0, false, 0, false, false, nullptr);
    ASSERT_NE(cell, nullptr);
    // The offset is added to the prefab's own depth: 100 + 3 here, 100 + 2 for the side frame and
    // 100 + 8 for the fifth star. Adding the same amount to all keeps their order.
    EXPECT_EQ(cell->bg->depth(), 103);
    EXPECT_EQ(cell->equipSideSp->depth(), 102);  // inactive
    // The side frame lies under the background and the icon it frames, so they stay in view.
    EXPECT_LT(cell->equipSideSp->depth(), cell->bg->depth());
    EXPECT_LT(cell->bg->depth(), cell->icon->depth());
    EXPECT_LT(cell->bg->depth(), cell->emptyEquipIcon->depth());
    EXPECT_EQ(world.FindAny(Path("CommonItemShow(Clone)", "Hero/StarGrid/5"))
                  ->GetComponent<widgets::UISprite>()
                  ->depth(),
              108);
    EXPECT_EQ(cell->transform()->localPosition(), engine::Vector3::zero);
    EXPECT_EQ(cell->transform()->parent(), holder());
}

TEST_F(CommonItemShowTest, TapsOpenTheDetailPopUpOfEachKindWithItsArguments) {
    Cell(36000001, 1, 0, false, false, nullptr, "Equip");
    ASSERT_TRUE(world.Tap(Path("Equip")));
    auto* equip = OpenPopUp<EquipDetailShow>(EquipDetailShow::kPanelName);
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->m_equipId, 0);
    EXPECT_EQ(equip->m_equipNo, 36000001);
    EXPECT_EQ(equip->m_flag, 3);
    // Each pop-up is closed before the next tap. The hero and the key use the same panel name, so
    // an old one left open could satisfy the later lookup.
    world.mgr().CloseUI(EquipDetailShow::kPanelName);
    world.Step();

    Cell(71000003, 1, 0, false, false, nullptr, "Magic");
    ASSERT_TRUE(world.Tap(Path("Magic")));
    auto* magic = OpenPopUp<MagicDetailShow>(MagicDetailShow::kPanelName);
    ASSERT_NE(magic, nullptr);
    ASSERT_NE(magic->selectedMagic, nullptr);
    // The tapped cell has only an item number, so the pop-up receives a record made for display:
    // weapon id 0, level 1, position 0.
    EXPECT_EQ(magic->selectedMagic->getWeaponId(), 0);
    EXPECT_EQ(magic->selectedMagic->getExp(), 300);
    EXPECT_EQ(magic->selectedMagic->getLevel(), 1);
    EXPECT_EQ(magic->selectedMagic->getPosition(), 0);
    EXPECT_EQ(magic->selectedMagic->getWeaponNo(), 71000003);
    // Asserted first because reading an empty optional is undefined behaviour.
    ASSERT_TRUE(magic->selectedMagic->magicInfo.has_value());
    EXPECT_EQ(magic->selectedMagic->magicInfo->no, 71000003);
    EXPECT_EQ(magic->type, 5);
    EXPECT_FALSE(magic->inBag);
    world.mgr().CloseUI(MagicDetailShow::kPanelName);
    world.Step();

    Cell(35000003, 1, 0, false, false, nullptr, "Hero");
    ASSERT_TRUE(world.Tap(Path("Hero")));
    auto* hero = OpenPopUp<CommonPropDetailPanel>(CommonPropDetailPanel::kPanelName);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->itemNo, 35000003);
    EXPECT_EQ(hero->buttons, CommonPropDetailPanel::ButtonRow::None);
    world.mgr().CloseUI(CommonPropDetailPanel::kPanelName);
    world.Step();

    // The ending of the name is the point: the same item number opens with the FromMid row in the
    // first test, but with FromAndDetail under this name.
    Cell(38300030, 1, 0, false, false, nullptr, "Key_OnlyDisplayItem");
    ASSERT_TRUE(world.Tap(Path("Key_OnlyDisplayItem")));
    auto* shown = OpenPopUp<CommonPropDetailPanel>(CommonPropDetailPanel::kPanelName);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->buttons, CommonPropDetailPanel::ButtonRow::FromAndDetail);
    world.mgr().CloseUI(CommonPropDetailPanel::kPanelName);
    world.Step();

    // An empty cell opens nothing.
    Cell(0, 0, 0, false, false, nullptr, "Empty");
    // Compared before and after instead of with zero, so panels already open do not matter. The
    // tap itself still has to hit the cell, and only its effect is missing.
    const int open = world.mgr().GetAllOpenedUICount();
    ASSERT_TRUE(world.Tap(Path("Empty")));
    EXPECT_EQ(world.mgr().GetAllOpenedUICount(), open);
}

TEST_F(CommonItemShowTest, ASnatchPieceTellsWhetherThePlayerOwnsItAndWhetherAnyPieceOfTheSet) {
    // The number after the last underscore in a name tells whether that piece is owned.
    // "SnatchPatch_1_0" beside "SnatchPatch_2_1" gives selfHave false but have true, because the
    // sibling is owned.
    struct Case {
        const char* tapped;
        const char* sibling;
        bool selfHave;
        bool have;
    };
    const std::vector<Case> cases = {
        {"SnatchPatch_1_0", "SnatchPatch_2_1", false, true},
        {"SnatchPatch_1_0", "SnatchPatch_2_0", false, false},
        {"SnatchPatch_1_1", "SnatchPatch_2_0", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tapped) + " beside " + c.sibling);
        Cell(38500011, 1, 0, true, false, nullptr, c.tapped);
        Cell(38500012, 1, 0, true, false, nullptr, c.sibling);
        ASSERT_TRUE(world.Tap(Path(c.tapped)));
        auto* detail = OpenPopUp<CommonPropDetailPanel>(CommonPropDetailPanel::kPanelName);
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->itemNo, 38500011);
        EXPECT_TRUE(detail->snatch);
        EXPECT_EQ(detail->selfHave, c.selfHave);
        EXPECT_EQ(detail->have, c.have);
        EXPECT_EQ(detail->buttons, CommonPropDetailPanel::ButtonRow::None);
        world.mgr().CloseUI(CommonPropDetailPanel::kPanelName);
        // The cells must go before the next row. A leftover "SnatchPatch_2_1" from the first row
        // would turn the second row's have to true, and repeated names would make the tap path
        // ambiguous.
        for (engine::Transform* t : holder()->children()) engine::DestroyImmediate(t->gameObject());
        world.Step();
    }
}

TEST_F(CommonItemShowTest, ACellWithoutAHandlerIgnoresTapsAndAGivenHandlerReplacesTheDefault) {
    int taps = 0;
    engine::GameObject* tapped = nullptr;
    // This overload takes the handler itself in place of the id and the click flag, and an empty
    // delegate means no handler, not the default one.
    CommonItemShow::Create(holder(), 0, 38300030, 1, CommonItemShow::VoidDelegate(), 0, 0, false, nullptr)
        ->gameObject()
        ->set_name("Mute");
    // Cells made without Cell() all start at the same position, so they are placed by hand;
    // otherwise a tap could land on a neighbour.
    Place(world.FindAny(Path("Mute"))->GetComponent<CommonItemShow>());
    CommonItemShow::Create(
        holder(), 0, 38300030, 1,
        CommonItemShow::VoidDelegate(this, [&](engine::GameObject* go) { ++taps, tapped = go; }), 0, 0, false,
        nullptr)
        ->gameObject()
        ->set_name("Own");
    Place(world.FindAny(Path("Own"))->GetComponent<CommonItemShow>());
    // The other way to get a silent cell: the overload with the default handler, with its click
    // flag set to false.
    CommonItemShow::Create(holder(), 0, 38300030, 1, 0, false, 0, false, false, nullptr)
        ->gameObject()
        ->set_name("NoClick");
    Place(world.FindAny(Path("NoClick"))->GetComponent<CommonItemShow>());
    world.Step();
    // Both silent cells are tapped before "Own", so the null check after them covers both. Tap
    // returns true because a cell was hit, even though nothing reacts.
    ASSERT_TRUE(world.Tap(Path("Mute")));
    ASSERT_TRUE(world.Tap(Path("NoClick")));
    EXPECT_EQ(world.mgr().GetOpenUI(CommonPropDetailPanel::kPanelName), nullptr);
    ASSERT_TRUE(world.Tap(Path("Own")));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(tapped, world.FindAny(Path("Own")));
    EXPECT_EQ(world.mgr().GetOpenUI(CommonPropDetailPanel::kPanelName), nullptr);
}

TEST_F(CommonItemShowTest, TheAdvertisementClosesTheHeroScreensAndOpensTheFirstCharge) {
    // The hero screen shows the main hero; without one it would close by itself.
    auto mainHero = std::make_shared<HeroInfoRe>();
    // The id has to agree in the info, the record and the dictionary key.
    mainHero->setHeroId(11);
    mainHero->setHeroNo(30000001);
    mainHero->setDeployStatus(1);
    mainHero->setHeroLevel(20);
    auto mainRecord = std::make_shared<HeroDetailRe>();
    mainRecord->setHeroId(11);
    mainRecord->setHeroInfo(mainHero);
    HeroData::Instance().GetHeroDic().Add(11, mainRecord);
    ASSERT_NE(world.mgr().OpenUI(HeroDetailPanel::kPanelName, false, "", false, 0), nullptr);
    ASSERT_NE(world.mgr().OpenUI(OtherRoleCheckPanel::kPanelName, false, "", false, 0), nullptr);
    ASSERT_NE(world.mgr().OpenUI(EquipDetailShow::kPanelName, false, "", false, 0), nullptr);
    world.Step();
    ASSERT_NE(OtherRoleCheckPanel::Instance(), nullptr);
    // Confirms that the hero screen survived the step; otherwise the null check after the tap
    // would pass without the tap having closed anything.
    ASSERT_NE(world.mgr().GetOpenUI(HeroDetailPanel::kPanelName), nullptr);
    // Slot 8 with last argument 1 is the combination that shows the advertisement. No first-charge
    // state is set here, so the cleared ActivityData must leave it visible.
    CommonItemShow* slot =
        CommonItemShow::CreateEmptyEquip(holder(), 0, 8, CommonItemShow::VoidDelegate(), false, 1);
    slot->gameObject()->set_name("Slot");
    Place(slot);
    world.Step();
    // Taps the advertisement child and not the slot, whose own handler is empty.
    ASSERT_TRUE(world.Tap(Path("Slot", "ZhanQi")));
    EXPECT_EQ(world.mgr().GetOpenUI(HeroDetailPanel::kPanelName), nullptr);
    EXPECT_EQ(world.mgr().GetOpenUI(EquipDetailShow::kPanelName), nullptr);
    EXPECT_EQ(world.mgr().GetOpenUI(OtherRoleCheckPanel::kPanelName), nullptr);
    // The fixture constructor set this hero, so null here shows that the tap cleared it.
    EXPECT_EQ(CommonData::Instance().get_OtherHeroInfoRe(), nullptr);
    EXPECT_NE(world.mgr().GetOpenUI("FirstChargeUIPanel"), nullptr);
    // The click handler is gone after one use, so a second tap on the advertisement cannot run it
    // again.
    EXPECT_FALSE(static_cast<bool>(widgets::UIEventListener::Get(slot->zhanqi->gameObject())->onClick));
}

}  // namespace
}  // namespace game::common_item_show_test
