// The hero detail screen "NewHeroDetailUIlPanel" and the awakening result "AwakeningResultUIPanel",
// opened through the panel manager from the bundled prefabs on the bundled tables: the card as a
// player reads it (owned and preview), the quality colours, the tabs by name, the attribute
// overlay's lines and values, paging, the awakening slots' looks and the awaken button as tables,
// the slot taps, and the awaken reply's result panel with its closing redraw.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/hero/AwakenComposeUIPanel.h"
#include "features/hero/AwakeningResultUIPanel.h"
#include "features/hero/HeroBreakUIPanel.h"
#include "features/hero/HeroScreenLog.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/shop/activities/AnimationPlayOnce.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/RoleData.h"
#include "net/records/BagRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/HeroScripts.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "protocol/hero/HeroMsgReceiver.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/LoadTables.h"
#include "tables/CommonProperty.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"

namespace game::hero_detail_test {
namespace {

using engine::GameObject;
using engine::Transform;
using peers::hero::Piece;
using peers::hero::RosterHero;

// The models are singletons shared by the whole test program, so whatever one test stores would
// still be there for the next. The fixture calls this on both sides of a test. Tests that loop
// over a table of cases call it again before Own, because Own adds heroes without removing the
// earlier ones.
void ResetModels() {
    HeroData::Instance().Clear();
    BagItemData::Instance().Clear();
    RoleData::Instance().set_RoleDetail(nullptr);
    RoleData::Instance().set_RoleInfoResp(nullptr);
    AwakenComposeUIPanel::Close();
}

// Piece k is built from 800 + k, 36000000 + k and slot k, so slot 1 wears 801 and slot 6 wears
// 806. The first number is the id a cell reports through get_Id, which lets tests tell a worn
// piece (801 to 806) from an empty slot (0).
std::vector<Piece> SixPieces() {
    std::vector<Piece> worn;
    for (uint8_t k = 1; k <= 6; ++k) worn.push_back({800 + k, 36000000 + k, k});
    return worn;
}

// The main hero (level 25) and hero 13: 35000001 at level 40, quality 3, six pieces, 1300.
constexpr int32_t kHero = 13;
// By the way the case tables below fill them, the values are hero id, hero number, level, a fourth
// value, quality, stars and worn pieces. With six pieces and level 40 at quality 3 this hero just
// meets the awakening conditions, so a test can break one condition at a time.
RosterHero Awakenable() { return {kHero, 35000001, 40, 2, 3, 2, SixPieces()}; }
// The level is a parameter because the main hero's level gates other things: the closeness tab
// opens at 20, and another hero cannot be levelled past it. The default of 25 leaves the tab open
// and heroes below 25 free to level.
RosterHero MainHero(int16_t level = 25) { return {11, 30000001, level, 1, 1, 0, {}}; }

// Fixture that gives each test its own panel world, log capture and freshly loaded tables. The two
// members are built before the constructor body and destroyed after the destructor body, so
// loading, opening and closing all happen while both exist. The usual order in a test is Own, then
// the bag if it matters, then Open, since the screen is drawn from the models when Init runs.
class HeroDetail : public ::testing::Test {
protected:
    HeroDetail() {
        game::herolog::Forget();  // each test sees the faults it makes logged
        // Loaded anew for each test because some tests edit the tables in place: one adds quality
        // rows, one removes a bonus, one adds a hero's skill row. The Reset in the destructor is
        // the other half of this.
        testsupport::LoadBundledScreenTables();
        ResetModels();
    }
    ~HeroDetail() override {
        // Teardown runs from the screens down to the data: panels are closed and the world stepped
        // once, then the models are emptied, and the tables go last. The other way round, a panel
        // still open could be working on models and tables already cleared.
        world.mgr().CloseAllUI();
        world.Step();
        ResetModels();
        XmlFile::Reset();
    }

    // Puts the given heroes into the roster under their hero ids, all with the same fight value,
    // the main hero included. The default of 1300 is the figure the awaken reply test measures its
    // gain from.
    void Own(const std::vector<RosterHero>& heroes, int32_t fightValue = 1300) {
        auto& dic = HeroData::Instance().GetHeroDic();
        for (const RosterHero& h : heroes) {
            auto record = peers::hero::RosterHeroRecord(h);
            record->getHeroInfo()->setFightValue(fightValue);
            dic.Add(h.heroId, record);
        }
        // The role info response is taken from the same detail record that becomes the role
        // detail, so the two places the screens may read the role from agree with each other.
        auto detail = peers::hero::RosterDetail(31, {}, {}, {});
        RoleData::Instance().set_RoleDetail(detail);
        RoleData::Instance().set_RoleInfoResp(detail->getRoleInfo());
    }

    // Opens the screen through the panel manager, fills it with Init and then runs one frame, so a
    // test sees the state after that frame. A missing panel or component gives nullptr instead of
    // a crash, which is why callers assert on the result before using it.
    NewHeroDetailUIlPanel* Open(int32_t heroNo, const std::string& tab = "") {
        Transform* t = world.mgr().OpenUI("NewHeroDetailUIlPanel", true);
        auto* screen = t ? t->gameObject()->GetComponent<NewHeroDetailUIlPanel>() : nullptr;
        if (screen) screen->Init(heroNo, tab);
        world.Step();
        return screen;
    }

    // A missing label reads as "?", a text no test expects, so a broken prefab path shows up as a
    // failed comparison and not as a null access. Label below does the same for a path that is not
    // found.
    static std::string Text(widgets::UILabel* l) { return l ? l->text() : "?"; }
    static std::string Label(GameObject* go, const char* path) {
        Transform* t = go ? go->transform()->Find(path) : nullptr;
        auto* l = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
        return l ? l->text() : "?";
    }
    static bool Active(engine::Transform* t) { return t && t->gameObject()->activeSelf(); }
    // Whether a button or cell takes taps is read from its BoxCollider and not from its active
    // state, since these buttons stay visible while switched off. An object without a collider
    // counts as off.
    static bool Enabled(GameObject* go) {
        auto* c = go ? go->GetComponent<engine::BoxCollider>() : nullptr;
        return c && c->enabled();
    }
    // Gives the item cell in a slot's holder, or nullptr while the holder is empty. The index
    // counts from 0 while pieces, tables and the compose panel number slots from 1, so Cell(s, 4)
    // is slot 5.
    static CommonItemShow* Cell(NewHeroDetailUIlPanel* s, size_t slot) {
        GameObject* holder = s->awakenMaterialList[slot].get();
        return holder && holder->transform()->childCount() > 0
                   ? holder->transform()->GetChild(0)->gameObject()->GetComponent<CommonItemShow>()
                   : nullptr;
    }
    // A slot's mark as a player reads it: "-" hidden, else its sprite and text.
    static std::string Mark(NewHeroDetailUIlPanel* s, size_t slot) {
        GameObject* mark = s->awkenMaterialStatusList[slot].get();
        if (!mark || !mark->activeSelf()) return "-";
        Transform* sprite = mark->transform()->Find("Sprite");
        return sprite->gameObject()->GetComponent<widgets::UISprite>()->spriteName() + " " + Label(mark, "Label");
    }
    static std::vector<std::string> Marks(NewHeroDetailUIlPanel* s) {
        // The length comes from the screen's own list, so comparing the result with a vector of
        // six also checks that the card has exactly six marks.
        std::vector<std::string> out;
        for (size_t k = 0; k < s->awkenMaterialStatusList.size(); ++k) out.push_back(Mark(s, k));
        return out;
    }

    testing::PanelWorld world;
    testsupport::LogCapture log;
};

// ---- the card -------------------------------------------------------------------------------

TEST_F(HeroDetail, TheCardOfAnOwnedHeroAndOfAPreview) {
    Own({MainHero(), Awakenable()});
    NewHeroDetailUIlPanel* s = Open(35000001);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(NewHeroDetailUIlPanel::Instance(), s);
    EXPECT_EQ(Text(s->nameLabel.get()), "红脸将军");
    EXPECT_EQ(Text(s->levelLabel.get()), "Lv:40");
    EXPECT_EQ(Text(s->fightValueLabel.get()), "1300");
    EXPECT_EQ(Text(s->colorLabel.get()), "[931477]紫色[-]") << "quality 3 has Colour 4";
    EXPECT_EQ(s->colorSprite->spriteName(), "juexing_4");
    EXPECT_EQ(s->soldierSprite->spriteName(), "soldier_2");
    EXPECT_TRUE(s->labelAwkaenTips->gameObject()->activeSelf());
    EXPECT_EQ(Text(s->labelAwkaenTips.get()), "40级可觉醒") << "the next quality's level limit";
    ASSERT_EQ(s->awakenMaterialList.size(), 6u);
    for (size_t k = 0; k < 6; ++k) {
        ASSERT_NE(Cell(s, k), nullptr) << k;
        // The ids run from 801 for index 0 to 806 for index 5, which shows each piece landed in
        // its own slot. The cell's object name is the slot number counted from 1, so index 0 is
        // named "1".
        EXPECT_EQ(Cell(s, k)->get_Id(), static_cast<int32_t>(801 + k)) << "the worn piece";
        EXPECT_EQ(Cell(s, k)->gameObject()->name(), std::to_string(k + 1));
    }
    EXPECT_EQ(Marks(s), std::vector<std::string>(6, "-"));
    EXPECT_TRUE(log.Contains("no model camera")) << "the panel world has no city: the card shows no model";

    // A preview: the hero 35000002 is not the role's.
    s->Init(35000002, "");
    // Init ran a second time on the same open screen, so these checks also show that nothing of
    // the owned hero is left behind: level 40 becomes 1, fight value 1300 becomes 0 and the cells'
    // ids drop from 801 and up to 0. A hero id of 0 is how the record tells a preview from an
    // owned hero.
    EXPECT_EQ(s->heroInfoRe->getHeroId(), 0);
    EXPECT_EQ(Text(s->levelLabel.get()), "Lv:1");
    EXPECT_EQ(Text(s->fightValueLabel.get()), "0");
    EXPECT_EQ(s->heroInfoRe->getQuality(), 3) << "the Hero row's Colour";
    EXPECT_EQ(s->heroInfoRe->getHeroStar(), 1);
    EXPECT_FALSE(Enabled(s->awakenBtn->gameObject()));
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_FALSE(Enabled(Cell(s, k)->gameObject())) << "a preview's slots take no taps";
        EXPECT_EQ(Cell(s, k)->get_Id(), 0);
    }
    EXPECT_EQ(Marks(s), std::vector<std::string>(6, "wuzhuangbei_1 未获得")) << "all missing";
}

// One open screen is redrawn for all cases by changing the quality on its record and calling
// InitCardData. The cases therefore depend on their order: where a quality has no colour or no row
// of its own, the expected label or sprite is what the case before it left.
TEST_F(HeroDetail, QualityColoursAndTheNextQualityTip) {
    XmlFile& tables = XmlFile::Instance();
    HeroUpCostInfo white;
    // Quality 7 is added without a quality 6, which makes two edge cases. A hero at 6 has no row
    // to take its colour from but does have a next one, whose limit of 70 gives the tip "70级可觉醒".
    // A hero at 5 has no next row at all, so its tip is hidden.
    white.Level = 7, white.Name = "白", white.Colour = 1, white.LevelLimit = 70;
    HeroUpCostInfo odd;
    // Colour 9 has no label text of its own, yet the sprite name is still built from the number.
    // So quality 9 shows "juexing_9" beside the white label drawn for quality 7 just before it.
    odd.Level = 9, odd.Name = "怪", odd.Colour = 9;
    tables.AddHeroUpCostInfo(white);
    tables.AddHeroUpCostInfo(odd);
    struct Case {
        uint8_t quality;
        const char* label;
        const char* sprite;
        const char* tip;  // nullptr: hidden
    };
    // In this order: rows 1 to 5, the white row 7, the row 9 of another Colour (label kept), and
    // quality 6 without a row (both kept) whose next row 7 gives the tip.
    const Case cases[] = {
        {1, "[197217]绿色[-]", "juexing_2", "20级可觉醒"}, {2, "[0066A0]蓝色[-]", "juexing_3", "30级可觉醒"},
        {3, "[931477]紫色[-]", "juexing_4", "40级可觉醒"}, {4, "[C85A00]橙色[-]", "juexing_5", "50级可觉醒"},
        {5, "[C85A00]红色[-]", "juexing_5", nullptr},      {7, "[FFFFFF]白[-]", "juexing_1", nullptr},
        {9, "[FFFFFF]白[-]", "juexing_9", nullptr},        {6, "[FFFFFF]白[-]", "juexing_9", "70级可觉醒"},
    };
    Own({MainHero(), {kHero, 35000001, 40, 2, 1, 0, {}}});
    NewHeroDetailUIlPanel* s = Open(35000001);
    ASSERT_NE(s, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.quality));
        // The record the screen holds is changed directly, with no server reply, and the next line
        // draws the card from it.
        s->heroInfoRe->setQuality(c.quality);
        s->InitCardData();
        EXPECT_EQ(Text(s->colorLabel.get()), c.label);
        EXPECT_EQ(s->colorSprite->spriteName(), c.sprite);
        EXPECT_EQ(s->labelAwkaenTips->gameObject()->activeSelf(), c.tip != nullptr);
        // The text is compared only while the tip is shown; a hidden label may still hold the text
        // of an earlier case.
        if (c.tip) {
            EXPECT_EQ(Text(s->labelAwkaenTips.get()), c.tip);
        }
    }
}

// ---- tabs -----------------------------------------------------------------------------------

TEST_F(HeroDetail, TabsByNameAndTheClosenessOpeningLevel) {
    struct Case {
        const char* name;
        int16_t mainLevel;
        const char* shown;   // the panel shown
        const char* active;  // activityPanel's name, "" unset
        const char* tip;
    };
    // The two odd rows are the last ones. At main level 10 the closeness tab is refused: the tip
    // names level 20, and the awakening panel stays visible although activityPanel is not set.
    // "DetailPanel" names the overlay and not a tab, so the overlay shows alone and again no tab
    // is recorded.
    const Case cases[] = {
        {"", 25, "AwakeningPanel", "AwakeningPanel", nullptr},
        {"Nonsense", 25, "AwakeningPanel", "AwakeningPanel", nullptr},
        {"AwakeningPanel", 25, "AwakeningPanel", "AwakeningPanel", nullptr},
        {"SkillPanel", 25, "SkillPanel", "SkillPanel", nullptr},
        {"FetterPanel", 25, "FetterPanel", "FetterPanel", nullptr},
        {"CloselyPanel", 25, "CloselyPanel", "CloselyPanel", nullptr},
        {"CloselyPanel", 10, "AwakeningPanel", "", "主角20级开放"},
        {"DetailPanel", 25, "DetailPanel", "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.mainLevel));
        // The main hero's level changes from row to row, so the roster is emptied first and built
        // again by Own.
        ResetModels();
        Own({MainHero(c.mainLevel), Awakenable()});
        NewHeroDetailUIlPanel* s = Open(35000001, c.name);
        ASSERT_NE(s, nullptr);
        std::vector<std::string> shown;
        // All visible panels are collected and compared with a list of one. This catches a tab
        // that was not hidden as well as one that was not shown.
        for (Transform* p : {s->awkaeningPanel.get(), s->skillPanel.get(), s->fetterPanel.get(), s->closelyPanel.get(),
                             s->detailPanel.get()})
            if (Active(p)) shown.push_back(p->gameObject()->name());
        EXPECT_EQ(shown, std::vector<std::string>{c.shown});
        EXPECT_EQ(s->activityPanel ? s->activityPanel->gameObject()->name() : "", c.active);
        if (c.tip) {
            EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"), c.tip);
        }
        EXPECT_EQ(s->GetIsSkillPanelInit(), std::string(c.active) == "SkillPanel") << "built on its first show";
        if (std::string(c.name) == "DetailPanel") {
            // Closing the overlay goes back to the tab held in activityPanel. This row never
            // selected one, so after the close neither the overlay nor the awakening panel is
            // visible.
            s->OnCloseDetailPanelHandle(nullptr);
            EXPECT_FALSE(Active(s->detailPanel.get()));
            EXPECT_FALSE(Active(s->awkaeningPanel.get())) << "no tab was selected";
        }
        // The screen is closed and a frame run so that the next row opens it afresh. The rows
        // after "SkillPanel" expect its built flag to be false again, which would fail on a screen
        // kept from that row.
        world.mgr().CloseAllUI();
        world.Step();
    }
}

// ---- the attribute overlay ------------------------------------------------------------------

TEST_F(HeroDetail, OverlayLinesAndValues) {
    Own({MainHero(), Awakenable()});
    NewHeroDetailUIlPanel* s = Open(35000001);
    ASSERT_NE(s, nullptr);
    // The first opening of the overlay builds its lines, one object per attribute, named after the
    // attribute's field. That is why they can be found as "Force" or "Hp". A field whose name has
    // no text in the language table gets no object at all.
    s->OnDetailHandle(nullptr);
    EXPECT_TRUE(s->GetIsDetailPanleInit());
    Transform* grid = s->propertyObjGrid->transform();
    ASSERT_NE(grid->Find("Force"), nullptr);
    EXPECT_EQ(Label(grid->Find("Force")->gameObject(), "LabelPropertyName"), "[7B2100]武力：");
    EXPECT_EQ(Label(grid->Find("Hp")->gameObject(), "LabelPropertyName"), "[3D2413]生命：");
    EXPECT_EQ(grid->Find("Ad"), nullptr) << "no text key, no line";
    EXPECT_EQ(grid->Find("PForce"), nullptr);
    // The overlay hides the tab but leaves activityPanel pointing at it, so the screen knows which
    // tab to bring back.
    EXPECT_FALSE(Active(s->awkaeningPanel.get()));
    EXPECT_EQ(s->activityPanel->gameObject()->name(), "AwakeningPanel");

    struct Case {
        const char* field;
        double value;
        bool isFloat;
        const char* text;
    };
    // Whether a value is shown as a percentage depends on the field and not on its size: 0.5 of
    // Miss stays "0.5", while 0.05 of HpBack becomes "5%". Fractions are rounded to two decimals
    // (12.345 gives "12.35") and lose trailing zeros (3.0 gives "3"). A zero is written "0"
    // without a percent sign.
    const Case values[] = {{"Force", 120, false, "120"},  {"Miss", 12.345, true, "12.35"}, {"Miss", 0.5, true, "0.5"},
                           {"HpBack", 0.05, true, "5%"},  {"HpBack", 0, true, "0"},        {"CureUp", 0.125, true, "12.5%"},
                           {"Speed", 3.0, true, "3"}};
    for (const Case& c : values)
        EXPECT_EQ(NewHeroDetailUIlPanel::DetailValueText(c.field, c.value, c.isFloat), c.text) << c.field << " " << c.value;

    // Force is set but negative, so it is passed over and Crit with 12 is returned. The result
    // holds the field's name, its value as text, and the second argument handed back unchanged.
    CommonProperty p;
    p.Force = -5;
    p.Crit = 12;
    auto t = NewHeroDetailUIlPanel::GetEquipActivePropertyNameValue(p, "36000001");
    // The entries are optionals, so value_or turns a missing one into the word "null". The
    // comparison then fails with a readable text, where dereferencing an empty optional would be
    // undefined behaviour.
    EXPECT_EQ(t[0].value_or("null"), "Crit");
    EXPECT_EQ(t[1].value_or("null"), "12");
    EXPECT_EQ(t[2].value_or("null"), "36000001");
    // With no attribute set, the name and the value are empty optionals, but the third entry is
    // still present. A caller has to test the first two before reading them.
    t = NewHeroDetailUIlPanel::GetEquipActivePropertyNameValue(CommonProperty{}, "");
    EXPECT_FALSE(t[0]);
    EXPECT_FALSE(t[1]);
    EXPECT_EQ(t[2].value_or("null"), "");
}

// A tap on the model gives the model its clip player (once) and plays one idle clip of the hero.
TEST_F(HeroDetail, ATapOnTheModelPlaysAnIdleClipOfTheShownHero) {
    Own({MainHero(), Awakenable()});
    NewHeroDetailUIlPanel* s = Open(35000001);
    ASSERT_NE(s, nullptr);
    s->OnHeroClickHandler(nullptr);  // the panel world has no model camera: nothing to play on
    // A card and a model are built by hand because the panel world draws none. The clip player is
    // expected on the child object named after the hero and not on the card that holds it.
    GameObject* card = GameObject::Create("Card");
    GameObject* model = GameObject::Create("35000001");
    model->transform()->SetParent(card->transform(), false);
    s->cardObj = card;
    s->OnHeroClickHandler(nullptr);
    auto* once = model->GetComponent<AnimationPlayOnce>();
    ASSERT_NE(once, nullptr);
    EXPECT_EQ(once->m_heroNo, 35000001);
    s->OnHeroClickHandler(nullptr);
    EXPECT_EQ(model->GetComponent<AnimationPlayOnce>(), once) << "the player is added once";
    // The screen's reference is cleared before the card is destroyed, so the screen is not left
    // holding a destroyed object when the fixture closes it.
    s->cardObj = nullptr;
    engine::DestroyImmediate(card);
}

// ---- paging ---------------------------------------------------------------------------------

TEST_F(HeroDetail, PagingRebuildsTheShownTabForTheNextHero) {
    // Three heroes are owned, but from 35000001 the next is 35000002 and the one after is 35000001
    // again. So paging wraps around at the end, and the main hero 30000001 is not met on the way.
    Own({MainHero(), Awakenable(), {12, 35000002, 10, 0, 2, 1, {}}});
    Transform* t = world.mgr().OpenUI("NewHerosUIPanel");
    ASSERT_NE(t, nullptr);
    t->gameObject()->GetComponent<NewHerosUIPanel>()->Init();
    NewHeroDetailUIlPanel* s = Open(35000001, "FetterPanel");
    ASSERT_NE(s, nullptr);
    // The overlay is opened before paging so that two things have to survive the change of hero:
    // the selected tab and the open overlay.
    s->OnDetailHandle(nullptr);
    s->OnNextHeroHandle(nullptr);
    EXPECT_EQ(s->heroNo(), 35000002);
    EXPECT_EQ(Text(s->levelLabel.get()), "Lv:10");
    EXPECT_EQ(s->activityPanel->gameObject()->name(), "FetterPanel") << "the tab last selected";
    EXPECT_TRUE(Active(s->detailPanel.get())) << "the overlay reopened";
    // Both built flags are set once more after the change of hero, which means the tab and the
    // overlay have been drawn for hero 35000002 and can be shown without another build.
    EXPECT_TRUE(s->GetIsFetterPanleInit());
    EXPECT_TRUE(s->GetIsDetailPanleInit());
    s->OnNextHeroHandle(nullptr);
    EXPECT_EQ(s->heroNo(), 35000001);
}

// ---- the awakening tab ----------------------------------------------------------------------

TEST_F(HeroDetail, SlotLooksByWhatTheBagHolds) {
    // Hero 12 (35000002, awaken type 2) at quality 2 needs 38600003, 38200001 x2, 36000003..6.
    Own({MainHero(), {12, 35000002, 10, 0, 2, 1, {{901, 36000005, 5}}}});
    // Traced slot by slot: 1 has a stack of one 38600003 and can be worn; 2 needs 38200001 and the
    // bag has none; 3 is met by equipment piece 501; 4 has only a stack of 0, which counts as
    // missing; 5 is already worn, so its mark is hidden; 6 is not in the bag.
    auto bag = peers::hero::RosterDetail(31, {}, {{501, 36000003, 3}}, {peers::hero::Item(611, 5, 38600003, 1),
                                                                       peers::hero::Item(612, 5, 36000004, 0)});
    // Stacked items and single equipment pieces are loaded into the bag model by separate calls.
    // Both are needed here, since slot 1 is met from the first list and slot 3 from the second.
    BagItemData::Instance().InitBagItemList(bag->getRoleBagList());
    BagItemData::Instance().InitEquipDetailList(bag->getBagEquipList());
    NewHeroDetailUIlPanel* s = Open(35000002);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(Marks(s), (std::vector<std::string>{"wuzhuangbei_2 可装备", "wuzhuangbei_1 未获得", "wuzhuangbei_2 可装备",
                                                  "wuzhuangbei_1 未获得", "-", "wuzhuangbei_1 未获得"}))
        << "a stack of one and a piece can be worn; a stack of 0 cannot";
    EXPECT_EQ(Cell(s, 4)->get_Id(), 901);
    // An owned hero's empty slots take taps even when the piece is missing, unlike a preview's, so
    // that the tap can open the compose panel. Index 4 is left out because its piece is worn.
    for (size_t k : {0u, 1u, 2u, 3u, 5u}) EXPECT_TRUE(Enabled(Cell(s, k)->gameObject())) << k;

    // Slot taps ask for the compose panel: an empty slot 0, a worn one 2, a preview piece 1.
    struct Tap {
        void (NewHeroDetailUIlPanel::*handler)(GameObject*);
        GameObject* cell;
        uint8_t type;
        int32_t flag;
    };
    // This fills the preview of the next quality's pieces. It has to run before the taps are
    // listed, because the third tap uses a cell that exists only inside the preview.
    s->OnNextAwakenHandle(nullptr);
    ASSERT_FALSE(s->nextAwakenObjList.empty());
    Transform* head = s->nextAwakenObjList[0]->transform()->Find("Head");
    ASSERT_GT(head->childCount(), 0);
    EXPECT_FALSE(Active(s->cardPanel.get())) << "the preview replaces the card";
    EXPECT_EQ(Label(s->nextAwakenObjList[0].get(), "LabelProperty"), "生命+120") << "the first piece's bonus at quality 3";
    {
        // A table without the next quality's bonus leaves the line as it was.
        auto& colours = const_cast<HeroUpColorInfor&>(*XmlFile::Instance().GetHeroUpColorEvo(35000002));
        // Only the quality 3 entry is removed, so the hero's row is still found but the bonus for
        // the next quality is not. The edit is made in the loaded tables themselves and lasts
        // until the fixture resets them.
        std::erase_if(colours.upgradesList, [](const HeroUpColorInfor::Upgrade& u) { return u.Level == 3; });
        auto* line = s->nextAwakenObjList[0]->transform()->Find("LabelProperty")->gameObject()->GetComponent<widgets::UILabel>();
        // The marker text shows that the second call did not write to the line. The same label is
        // read before and after, which relies on the preview reusing its line objects instead of
        // building new ones.
        line->set_text("kept");
        s->OnNextAwakenHandle(nullptr);
        EXPECT_EQ(Text(line), "kept");
    }
    // The expected slot types count from 1: index 1 gives type 2, index 4 gives type 5, and the
    // first preview piece gives type 1. The list is built after the second preview call, so the
    // head's first child is the cell currently shown.
    const Tap taps[] = {{&NewHeroDetailUIlPanel::OnItemClickHandle, Cell(s, 1)->gameObject(), 2, 0},
                        {&NewHeroDetailUIlPanel::OnItemClickNoBtnHandle, Cell(s, 4)->gameObject(), 5, 2},
                        {&NewHeroDetailUIlPanel::OnNextItemClickHandle, head->GetChild(0)->gameObject(), 1, 1}};
    for (const Tap& tap : taps) {
        // The compose panel is closed before each tap, so the type and flag read below come from
        // this tap and not from the one before.
        AwakenComposeUIPanel::Close();
        (s->*tap.handler)(tap.cell);
        AwakenComposeUIPanel* compose = AwakenComposeUIPanel::Instance();
        ASSERT_NE(compose, nullptr);
        EXPECT_EQ(compose->GetEquipType(), tap.type);
        EXPECT_EQ(compose->GetNextFlag(), tap.flag);
        // The compose panel works on the very record the detail screen holds, so a change made
        // through one is seen by the other.
        EXPECT_EQ(compose->GetHeroInfoRe(), s->heroInfoRe);
        world.mgr().CloseUI("AwakenComposeUIPanel");
    }
    s->OnCloseNextAwakenAddPanelHandle(nullptr);
    EXPECT_TRUE(Active(s->cardPanel.get()));
}

// Both conditions are tried one step short: five pieces at the right level, then six pieces at
// level 39 where quality 4 asks for 40. At quality 5 there is no next row, so the button is off
// whatever the level and the pieces, and its text changes to the full one.
TEST_F(HeroDetail, TheAwakenButtonNeedsSixPiecesAndTheNextLevelLimit) {
    struct Case {
        const char* name;
        int16_t level;
        uint8_t quality;
        size_t pieces;
        bool enabled;
        const char* label;
    };
    const Case cases[] = {
        {"five worn", 40, 3, 5, false, "[484848]觉醒[-]"},
        {"six one level short", 39, 3, 6, false, "[484848]觉醒[-]"},
        {"six at the limit", 40, 3, 6, true, "[6E3E20]觉醒[-]"},
        {"top quality", 60, 5, 6, false, "[484848]已满阶[-]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        std::vector<Piece> worn = SixPieces();
        // Shortening the list drops the highest slots first, so the row with five pieces is
        // missing slot 6.
        worn.resize(c.pieces);
        Own({MainHero(), {kHero, 35000001, c.level, 2, c.quality, 2, worn}});
        NewHeroDetailUIlPanel* s = Open(35000001);
        ASSERT_NE(s, nullptr);
        GameObject* button = s->awakenBtn->gameObject();
        EXPECT_EQ(Enabled(button), c.enabled);
        EXPECT_EQ(Label(button, "Label"), c.label);
        EXPECT_EQ(button->transform()->Find("Effect")->gameObject()->activeSelf(), c.enabled);
        // The preview button depends on the quality alone. It stays on in the two rows where
        // awakening itself is refused for want of a piece or a level.
        EXPECT_EQ(Enabled(s->nextAwkenBtn->gameObject()), c.quality < 5) << "the preview needs a next quality";
        world.mgr().CloseAllUI();
        world.Step();
    }
}

// First reads the lines of one known hero, then sweeps the tables for rows the screens would find
// missing. The sweep uses the screen's own helpers to pick attributes, so a field they cannot name
// fails here as it would on screen. Each trace gives the hero and quality being checked.
TEST_F(HeroDetail, TheBundledTablesFillEveryAwakeningLineStarAndBreakGainTheScreensDraw) {
    // Hero 35000022 at quality 2, as the bundled worlds hold it: six lines, each a name and a bonus.
    Own({MainHero(), {15, 35000022, 22, 0, 2, 1, {}}});
    NewHeroDetailUIlPanel* s = Open(35000022);
    ASSERT_NE(s, nullptr);
    std::vector<std::string> lines;
    for (const auto& line : s->acvtivityPropertyList)
        lines.push_back(Label(line.get(), "LabelPropertyName") + " " + Label(line.get(), "LabelValue"));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[474747]生命[-] [474747]+80[-]", "[474747]物攻[-] [474747]+20[-]",
                         "[474747]物防[-] [474747]+16[-]", "[474747]法防[-] [474747]+16[-]",
                         "[474747]暴击[-] [474747]+8[-]", "[474747]法攻[-] [474747]+20[-]"}));
    // The number of star sprites on the card sets how far the star sweep goes, so a card with more
    // stars would ask more of the table without a change here.
    const int32_t cardStars = static_cast<int32_t>(s->heroStarList.size());
    EXPECT_EQ(cardStars, 5);

    // Every hero at every quality of the cost table: a piece and a named bonus for each slot;
    // a star row with a growth for each star the card can show; each break level some gains to
    // list.
    const XmlFile& tables = XmlFile::Instance();
    // GetText answers with the words "Language Not Find" in place of a missing text, so a field
    // counts as named only when the result is neither empty nor those words.
    auto named = [&](const std::string& field) {
        const std::string name = tables.GetText("NewHero_" + field);
        return !name.empty() && name != "Language Not Find";
    };
    for (const HeroInfo& hero : tables.GetHeroInfoList()) {
        for (const HeroUpCostInfo& cost : tables.get_HeroUpCostList()) {
            SCOPED_TRACE(std::to_string(hero.No) + " quality " + std::to_string(cost.Level));
            const auto* pieces = tables.GetHeroUpCostMaterialListByHeroNo(cost.Level, hero.No);
            const HeroUpColorInfor::Upgrade* bonus = tables.GetHeroUpColorEvo(hero.No, cost.Level);
            // A missing row stops the whole test at once because the checks below read through
            // both pointers. The checks on single slots only record a failure and go on, so one
            // run lists all bad slots of a row.
            ASSERT_NE(pieces, nullptr);
            ASSERT_NE(bonus, nullptr);
            for (int32_t slot = 1; slot <= 6; ++slot) {
                EXPECT_TRUE(std::any_of(pieces->begin(), pieces->end(), [&](const auto& p) { return p.Type == slot; }))
                    << slot;
                const auto t = NewHeroDetailUIlPanel::GetEquipActivePropertyNameValue(
                    bonus->GetEquipTypeActivityProperty(slot), "");
                EXPECT_TRUE(t[0] && named(*t[0])) << slot;
            }
        }
        for (int32_t star = 1; star <= cardStars; ++star) {
            // The star-up result compares force, intelligence and troops: a star raises one.
            const HeroStarInfo::StarInfo* row = tables.GetHeroStarInfo(hero.No, star);
            ASSERT_NE(row, nullptr) << hero.No << " star " << star;
            const CommonAddProperty& add = row->AddProperty;
            EXPECT_GT(add.Force + add.Intelligence + add.Troops, 0) << hero.No << " star " << star;
        }
    }
    for (const auto& level : tables.GetHeroUpInfo(2)->UpgradeList) {
        // Only levels that ask for at least one break item are break levels; the others have no
        // gains to list and are skipped. Each break level then needs at least one attribute that
        // is not zero and has a name.
        if (level.Prop < 1) continue;
        const auto fields = NewHeroDetailUIlPanel::PropertyFields(level.property);
        EXPECT_TRUE(std::any_of(fields.begin(), fields.end(),
                                [&](const auto& f) { return std::get<1>(f) != 0 && named(std::get<0>(f)); }))
            << "level " << level.Level;
    }
}

// ---- the awaken reply and the result panel --------------------------------------------------

TEST_F(HeroDetail, TheAwakenReplyOpensTheResultAndItsCloseRedrawsTheCard) {
    struct Case {
        const char* name;
        int32_t after;      // fight value after
        const char* gain;
    };
    // The gain is the new fight value less the 1300 set by Own: 1650 gives "350", 1300 gives "0"
    // and 1250 gives "-50". A fall keeps its minus sign, and a rise gets no plus sign.
    const Case cases[] = {{"a rise", 1650, "350"}, {"no rise", 1300, "0"}, {"a fall", 1250, "-50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        Own({MainHero(), Awakenable()});
        NewHeroDetailUIlPanel* s = Open(35000001);
        ASSERT_NE(s, nullptr);
        // The record in the reply stands for the hero after awakening: quality 4, two stars and no
        // worn pieces. It is handed straight to the receiver, so no connection is needed.
        auto info = peers::hero::Info(kHero, 35000001, 2, 40, c.after);
        info->setQuality(4);
        info->setHeroStar(2);
        HeroMsgReceiver::OnRespHeroRouse(0xA408, nullptr, peers::hero::Awaken(info));
        world.Step();
        AwakeningResultUIPanel* result = AwakeningResultUIPanel::get_Instance();
        ASSERT_NE(result, nullptr);
        // The roster already holds the new state here, while the detail screen still draws the old
        // one. The checks on the colour label and on cell 801 below depend on that gap.
        EXPECT_TRUE(HeroData::Instance().GetDetailHeroInfo(kHero)->getEquipList().empty()) << "the pieces are used up";
        EXPECT_EQ(Text(result->labelFightValue.get()), std::to_string(c.after));
        EXPECT_EQ(Text(result->labelFightAddValue.get()), c.gain);
        // One child each means that the heads for before and after were added once, and their
        // names tell the two apart.
        ASSERT_EQ(result->preHeadObj->transform()->childCount(), 1);
        EXPECT_EQ(result->preHeadObj->transform()->GetChild(0)->gameObject()->name(), "pre");
        EXPECT_EQ(result->nextHeadObj->transform()->GetChild(0)->gameObject()->name(), "next");
        EXPECT_TRUE(Active(result->labelProperty->transform()->parent()));
        EXPECT_EQ(Text(result->labelProperty.get()), "物攻+600") << "quality 4's bonus";
        EXPECT_FALSE(Active(result->skillName->transform()->parent()->parent())) << "no skill opens at quality 4";
        // The detail screen waits for the close.
        EXPECT_EQ(Text(s->colorLabel.get()), "[931477]紫色[-]");
        EXPECT_EQ(Cell(s, 0)->get_Id(), 801);
        // Closing the result panel is what makes the detail screen redraw. After it the colour is
        // that of quality 4, the six cells report id 0 and the awaken button goes off.
        result->OnCloseAwakenUpPanel(nullptr);
        world.Step();
        EXPECT_EQ(AwakeningResultUIPanel::get_Instance(), nullptr);
        EXPECT_EQ(Text(s->colorLabel.get()), "[C85A00]橙色[-]");
        for (size_t k = 0; k < 6; ++k) EXPECT_EQ(Cell(s, k)->get_Id(), 0) << "six empty slots";
        EXPECT_EQ(Mark(s, 0), "wuzhuangbei_1 未获得");
        EXPECT_FALSE(Enabled(s->awakenBtn->gameObject())) << "no pieces for quality 5";
        world.mgr().CloseAllUI();
        world.Step();
    }
}

// A refused reply must leave everything alone: no result panel, all six pieces still worn, the
// colour unchanged. The second half uses accepted replies to check which skill the result panel
// names.
TEST_F(HeroDetail, ARefusedAwakeningRedrawsNothingAndTheSkillBlockShowsTheOpenedSkill) {
    Own({MainHero(), Awakenable()});
    NewHeroDetailUIlPanel* s = Open(35000001);
    ASSERT_NE(s, nullptr);
    HeroMsgReceiver::OnRespHeroRouse(0xA408, nullptr, peers::hero::AwakenRefused(0));
    world.Step();
    EXPECT_EQ(AwakeningResultUIPanel::get_Instance(), nullptr);
    EXPECT_EQ(HeroData::Instance().GetDetailHeroInfo(kHero)->getEquipList().size(), 6u);
    EXPECT_EQ(Text(s->colorLabel.get()), "[931477]紫色[-]");

    // A hero reaching quality 3 opens its skill of slot type 2 (SkillUp 2 opens at 3): 31000103.
    auto info = peers::hero::Info(kHero, 35000001, 2, 40, 1500);
    info->setQuality(3);
    HeroMsgReceiver::OnRespHeroRouse(0xA408, nullptr, peers::hero::Awaken(info));
    world.Step();
    AwakeningResultUIPanel* result = AwakeningResultUIPanel::get_Instance();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(Active(result->skillName->transform()->parent()->parent()));
    const CSVSkillInfo* skill = XmlFile::Instance().GetCSVSkillInfo(31000103);
    if (skill) {
        EXPECT_EQ(Text(result->skillName.get()), skill->name);
    }

    // Two skills opening at the same quality: the first in the row's order is shown, whatever
    // their Order fields say.
    const HeroSkillInfo* bundled = XmlFile::Instance().GetHeroSkillInfo(35000001);
    ASSERT_NE(bundled, nullptr);
    // Looks for a second skill of the same hero whose name differs from the first one's, or the
    // final comparison could not tell them apart. The value stays 0 when the first skill's row is
    // missing too, so the assertion after the loop also guards the use of skill at the end.
    int32_t other = 0;
    for (const auto& [no, entry] : bundled->skillMap) {
        const CSVSkillInfo* csv = XmlFile::Instance().GetCSVSkillInfo(entry.SkillNo);
        if (!other && skill && csv && csv->name != skill->name) other = entry.SkillNo;
    }
    ASSERT_NE(other, 0) << "two skills of different names";
    HeroSkillInfo twins;
    twins.No = 35999999;
    // Both entries have slot type 2 and so open at the same quality. The first one added has Order
    // 5 and the second Order 1, so picking by lowest Order would show the other name and fail the
    // test.
    twins.skillMap.Add(31000103, {31000103, 2, 5, 0});
    twins.skillMap.Add(other, {other, 2, 1, 0});
    XmlFile::Instance().AddHeroSkillInfo(twins);
    // This record is built on the spot and never enters the roster. The call needs only the hero
    // number, which leads to the added row, and the quality that opens the slot.
    HeroInfoRe twin;
    twin.setHeroNo(35999999);
    twin.setQuality(3);
    result->SetNewOpenSkill(twin);
    EXPECT_EQ(Text(result->skillName.get()), skill->name) << "the first of the row, not the lowest Order";
}

// ---- level-up and star-up -------------------------------------------------------------------

TEST_F(HeroDetail, TheLevelUpRowByLevelMainHeroAndBreakItems) {
    struct Case {
        const char* name;
        int16_t level;
        int32_t items;  // break items 38300021 in the bag
        bool owned;
        const char* cost;  // nullptr: hidden
        const char* button;
        bool enabled;
        bool breakSprite;
    };
    // The cost shown is that of the next level: 2300 at level 22 and 2600 at 25. At 25 it is still
    // shown, but the button is off because the hero would pass the main hero. Level 23 leads to a
    // break, so the label turns into the count held against the two needed, and only the count
    // decides whether the button is on.
    const Case cases[] = {
        {"the top level", 60, 0, true, nullptr, "已满级", false, false},
        {"plain below the main hero", 22, 0, true, "2300", "升级", true, false},
        {"plain at the main hero's level", 25, 0, true, "2600", "升级", false, false},
        {"a break with enough items", 23, 2, true, "[E4D3B1]2[-] [E4D3B1]/ 2[-]", "突破", true, true},
        {"a break with too few", 23, 1, true, "[E4D3B1]1[-] [E4D3B1]/ 2[-]", "突破", false, true},
        {"a preview", 1, 0, false, "200", "升级", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        // For the preview row only the main hero is owned, so the same screen opens for a hero the
        // role does not have.
        if (c.owned) Own({MainHero(), {15, 35000022, c.level, 0, 2, 1, {}}});
        else Own({MainHero()});
        if (c.items > 0) BagItemData::Instance().InitBagItemList({peers::hero::Item(611, 5, 38300021, c.items)});
        NewHeroDetailUIlPanel* s = Open(35000022);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->upLevelOrBreakLable->gameObject()->activeSelf(), c.cost != nullptr);
        if (c.cost) {
            EXPECT_EQ(Text(s->upLevelOrBreakLable.get()), c.cost);
        }
        EXPECT_EQ(Label(s->upLevelBtn->gameObject(), "Label"), c.button);
        EXPECT_EQ(Enabled(s->upLevelBtn->gameObject()), c.enabled);
        // The break sprite and the second break button appear whenever the next level is a break,
        // also with too few items. They tell the kind of step and not whether it can be paid.
        EXPECT_EQ(s->upBreakSprite->gameObject()->activeSelf(), c.breakSprite);
        EXPECT_EQ(s->breakFromBtn->gameObject()->activeSelf(), c.breakSprite);
        world.mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(HeroDetail, TheSuccessTipOnTheTestClockAndARestartDuringItsFade) {
    Own({MainHero(), {15, 35000022, 22, 0, 2, 1, {}}});
    NewHeroDetailUIlPanel* s = Open(35000022);
    ASSERT_NE(s, nullptr);
    GameObject* tip = s->tipsLabel->gameObject();
    s->ShowUpTips();
    EXPECT_TRUE(tip->activeSelf());
    world.Advance(0.3f);
    EXPECT_NEAR(tip->transform()->localPosition().y, 20.0f, 0.01f) << "up 20 in 0.2 s";
    world.Advance(0.8f);  // 1.1 s: fading
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_LT(s->tipsLabel->alpha(), 1.0f);
    world.Advance(0.5f);  // 1.6 s
    EXPECT_FALSE(tip->activeSelf()) << "hidden after the fade";

    // Restarted 1.3 s after the first (during its fade): shown a full second later.
    s->ShowUpTips();
    world.Advance(1.3f);
    s->ShowUpTips();
    // The restart has to set the alpha back to full, or the new tip would begin half faded. At 2.2
    // s the first tip would be long gone, but the second is only 0.9 s old and still shown; at 1.7
    // s of its own it is hidden.
    EXPECT_FLOAT_EQ(s->tipsLabel->alpha(), 1.0f);
    world.Advance(0.9f);  // 2.2 s after the first
    EXPECT_TRUE(tip->activeSelf()) << "the first tip's close no longer hides the second";
    world.Advance(0.8f);
    EXPECT_FALSE(tip->activeSelf());
}

TEST_F(HeroDetail, TheStarRowByStonesAndTheStarUpChecks) {
    struct Case {
        const char* name;
        uint8_t stars;
        int32_t stones;
        float value;
        const char* count;  // nullptr: hidden
        const char* button;
        bool enabled;
    };
    // The needed stones grow with the stars: 20 at one star and 40 at two. So 24 stones fill the
    // bar in the second row but only 0.6 of it in the third. At five stars there is no next row,
    // so the bar is full and the count hidden.
    const Case cases[] = {
        {"14 of 20", 1, 14, 0.7f, "14/20", "升星", false},
        {"24 of 20", 1, 24, 1.0f, "24/20", "升星", true},
        {"two of the card's five stars", 2, 24, 0.6f, "24/40", "升星", false},
        {"the top star", 5, 24, 1.0f, nullptr, "已满星", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetModels();
        Own({MainHero(), {15, 35000022, 22, 0, 2, c.stars, {}}});
        BagItemData::Instance().InitBagItemList({peers::hero::Item(621, 3, 38500022, c.stones)});
        NewHeroDetailUIlPanel* s = Open(35000022);
        ASSERT_NE(s, nullptr);
        // The bar's value is capped at 1 for the comparison, so 24 of 20 passes whether the widget
        // stores 1.2 or 1.
        EXPECT_NEAR(std::min(s->upStarSlider->value(), 1.0f), c.value, 0.001f);
        GameObject* count = s->upStarSlider->transform()->Find("Label")->gameObject();
        EXPECT_EQ(count->activeSelf(), c.count != nullptr);
        if (c.count) {
            EXPECT_EQ(Label(s->upStarSlider->gameObject(), "Label"), c.count);
        }
        EXPECT_EQ(Label(s->upStarBtn->gameObject(), "Label"), c.button);
        EXPECT_EQ(Enabled(s->upStarBtn->gameObject()), c.enabled);
        EXPECT_EQ(s->upStarBtn->transform()->Find("Effect")->gameObject()->activeSelf(), c.enabled);
        // The card draws all five sprites at any star count: "star_1" for a star the hero has and
        // "star_2" for one still to come.
        if (c.stars == 1) {
            std::vector<std::string> stars;
            for (const auto& star : s->heroStarList) stars.push_back(star->spriteName());
            EXPECT_EQ(stars, (std::vector<std::string>{"star_1", "star_2", "star_2", "star_2", "star_2"}));
        }
        // The click: a dialog with the silver, and the OK's stone check.
        s->OnUpStarHandle(nullptr);
        world.Step();
        const std::string tip = world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent");
        if (c.stars == 5) {
            EXPECT_EQ(tip, "武将已达最高星级");
        } else {
            EXPECT_NE(world.mgr().GetOpenUI("SystemInfoPanel"), nullptr) << "the two-button dialog";
            if (!c.enabled) {
                world.mgr().CloseUI("SystemInfoPanel");
                // This takes the place of a tap on OK. It is called only in the rows with too few
                // stones, where it has to stop at the tip "将魂不足".
                s->DoUpStar({});
                world.Step();
                EXPECT_EQ(world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"), "将魂不足");
            }
        }
        world.mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(HeroDetail, TheBreakPanelOpensAtABreakLevelWithItsItemsAndKeepsTheNeededCount) {
    constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
    // Level 23: level 24 needs two 38300021. With one, the click gives the word tip.
    Own({MainHero(), {15, 35000022, 23, 0, 2, 1, {}}});
    BagItemData::Instance().InitBagItemList({peers::hero::Item(611, 5, 38300021, 1)});
    NewHeroDetailUIlPanel* s = Open(35000022);
    ASSERT_NE(s, nullptr);
    // The handler makes its own check of the items, whatever the state of the button, and refuses
    // with the tip instead of opening the panel.
    s->OnUPgradeLvHandle(nullptr);
    world.Step();
    EXPECT_EQ(world.LabelText(kTip), "突破材料不足");
    EXPECT_EQ(HeroBreakUIPanel::Intance(), nullptr);

    // With two the panel opens with the item, "2/2", the hero's head and the break button live.
    BagItemData::Instance().InitBagItemList({peers::hero::Item(611, 5, 38300021, 2)});
    // The new bag holds the same item 611 with a count of 2, and the panel reads "2/2", so loading
    // the bag again sets the stack and does not add to it.
    s->OnUPgradeLvHandle(nullptr);
    world.Step();
    HeroBreakUIPanel* panel = HeroBreakUIPanel::Intance();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->heroInfo, s->heroInfoRe);
    EXPECT_EQ(Text(panel->propProgressLabel.get()), "2/2");
    EXPECT_EQ(panel->propHeadObj->transform()->childCount(), 1);
    EXPECT_EQ(panel->heroHeadObj->transform()->childCount(), 1);
    EXPECT_TRUE(Enabled(panel->breakBtn->gameObject()));
    EXPECT_TRUE(Enabled(s->upLevelBtn->gameObject())) << "the detail screen's button is live again";
    // Its middle lists the gains of level 24 in the attribute order, one line each.
    std::vector<std::string> gains;
    Transform* grid = panel->propertyObjGrid->transform();
    // The lines are named "1", "2" and so on, and the walk ends at the first name not found. A gap
    // in the numbering would therefore show up as a list that is too short.
    for (int k = 1; grid->Find(std::to_string(k)); ++k)
        gains.push_back(Text(grid->Find(std::to_string(k))->gameObject()->GetComponent<widgets::UILabel>()));
    EXPECT_EQ(gains, (std::vector<std::string>{"生命+150", "物攻+25", "法攻+25", "物防+15", "法防+15"}));

    // A bag change keeps the needed count after the first "/"; a label without one takes the row's.
    panel->propProgressLabel->set_text("2/7");
    // The table needs 2, so a result of "1/7" can only have kept its 7 from the label. With "none"
    // there is no slash to read from, and the 2 comes from the table row again.
    BagItemData::Instance().InitBagItemList({peers::hero::Item(611, 5, 38300021, 1)});
    panel->RefreshItemNum();
    EXPECT_EQ(Text(panel->propProgressLabel.get()), "1/7");
    panel->propProgressLabel->set_text("none");
    panel->RefreshItemNum();
    EXPECT_EQ(Text(panel->propProgressLabel.get()), "1/2");
    panel->OnBreakHandle(nullptr);
    world.Step();
    EXPECT_EQ(world.LabelText(kTip), "突破材料不足");

    // Closing after a level-up reply redraws the detail screen's tab and card.
    panel->isUpLevel = true;
    // The flag a level-up reply would leave is set by hand above. The screen's list of calls is
    // emptied here so that it records only what the close causes, and the last check compares
    // those calls in their order.
    s->calls.clear();
    panel->OnCloseHandle(nullptr);
    world.Step();
    EXPECT_EQ(HeroBreakUIPanel::Intance(), nullptr);
    EXPECT_EQ(s->calls, (std::vector<std::string>{"InitAwakeData()", "ResetSkillPanelTips()", "InitCardData()"}));
}

}  // namespace
}  // namespace game::hero_detail_test
