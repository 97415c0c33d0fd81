// The hero list screen "NewHerosUIPanel", its hero heads "NewHeroCommonHeadShow" and the prompt
// dots, opened through the panel manager from the bundled prefabs on the bundled tables: the head
// as a table of looks, the list read as a player reads it (names, levels, marks, dots, in order)
// in every mode, presses on the test clock, paging for the detail screen, the three dot rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "features/hero/NewHeroCommonHeadShow.h"
#include "features/hero/NewHeroDetailUIlPanel.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/stages/ExpActivityData.h"
#include "model/BagItemData.h"
#include "model/CampaignData.h"
#include "model/HeroData.h"
#include "model/MineRobData.h"
#include "model/RoleData.h"
#include "net/records/BagRecords.h"
#include "net/records/CampaignRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/MineRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/HeroScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIWidget.h"
#include "platform/widgets/WidgetDump.h"
#include "support/GoldenPicture.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/LoadTables.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/UIGridBag.h"
#include "ui/UIGridItem.h"

namespace game::hero_list_test {
namespace {

using engine::GameObject;
using engine::Transform;
using peers::hero::Piece;
using peers::hero::RosterHero;

// Every path into the list starts here, and the tests append "Item" and the list index, as in
// "Item1/HeroHead". The trailing slash belongs to the prefix.
constexpr const char* kList = "UI Root/Camera/NewHerosUIPanel/RealPanel/Info/HeroPanel/ScrollView/Grid/";

// The models are singletons that outlive a test, so whatever one test or table case puts in would
// be seen by the next. The fixture calls this on both sides of a test, and the tests that loop
// over cases call it again before each case.
void ResetModels() {
    HeroData::Instance().Clear();
    BagItemData::Instance().Clear();
    CampaignData::Instance().Clear();
    MineRobData::Clear();
    RoleData::Instance().set_RoleDetail(nullptr);
    RoleData::Instance().set_RoleInfoResp(nullptr);
}

// Common ground of the tests: bundled tables and empty models on entry, then Own and Bag fill the
// models, Open shows the screen, and Read, Order and Cell look at the result. The models have to
// be filled before Open when the first fill of the cells is to show them.
class HeroList : public ::testing::Test {
protected:
    HeroList() {
        // The tables are loaded for every test, because the destructor empties XmlFile and several
        // tests add rows of their own or load only some of the tables.
        testsupport::LoadBundledScreenTables();
        ResetModels();
    }
    ~HeroList() override {
        // The screen is closed and one frame run while the models and tables still hold their
        // data. Only then are they emptied, so no open screen is left to read them in that frame.
        world.mgr().CloseAllUI();
        world.Step();
        ResetModels();
        XmlFile::Reset();
    }

    // The role owns these heroes; the role detail carries the skill points and silver.
    void Own(const std::vector<RosterHero>& heroes, int32_t tech = 3, int32_t silver = 5000) {
        // Heroes are added to those already in the dictionary, so a second call in the same test
        // extends the roster. The role detail, with the skill points and silver, is replaced by
        // each call.
        auto& dic = HeroData::Instance().GetHeroDic();
        // A RosterHero is written as hero id, hero number, level, position, quality, stars and
        // worn pieces. {12, 35000001, 40, 2, 3, 0, six} is thus hero 12 at level 40, placed at
        // position 2, of quality 3, without stars and wearing six pieces.
        for (const RosterHero& h : heroes) dic.Add(h.heroId, peers::hero::RosterHeroRecord(h));
        auto detail = peers::hero::RosterDetail(31, {}, {}, {});
        detail->setTech(tech);
        detail->getRoleInfo()->setMoney(silver);
        RoleData::Instance().set_RoleDetail(detail);
        // The role info handed over here is the very object inside the detail, so the silver set
        // above is the same whichever of the two a rule reads.
        RoleData::Instance().set_RoleInfoResp(detail->getRoleInfo());
    }
    void Bag(const std::vector<std::shared_ptr<BagItemRe>>& items) { BagItemData::Instance().InitBagItemList(items); }

    // Gives the opened screen with its list built, or nullptr when the manager opens nothing or
    // the panel lacks its component. Callers assert on the result before they use it.
    NewHerosUIPanel* Open(NewHerosUIPanel::OperateType mode = NewHerosUIPanel::OperateType::NORMAL) {
        Transform* t = world.mgr().OpenUI("NewHerosUIPanel", true, "LeftToCenter");
        auto* screen = t ? t->gameObject()->GetComponent<NewHerosUIPanel>() : nullptr;
        if (!screen) return nullptr;
        // The mode is set before Init, since the order and the marks of the list depend on it.
        screen->SetOpType(mode);
        screen->Init();
        world.Advance(1.0f);  // the opening slide from the left is over
        return screen;
    }

    // The list as the player reads it: per visible cell "name Lv:n mark dot" in cell order.
    std::vector<std::string> Read(NewHerosUIPanel* screen) {
        std::vector<std::string> lines;
        // The data source has an entry for each listed hero, but only entries that hold a cell at
        // the moment have oTrans. For a list longer than the view the result is therefore the part
        // that has cells, not the whole list.
        for (const auto& entry : screen->heroObjGrid->mDataSource) {
            if (!entry.oTrans) continue;
            Transform* cell = entry.oTrans.get();
            // A label that cannot be found reads as "?", so a renamed or missing part shows up as
            // a plain text difference in the comparison instead of a crash.
            auto label = [&](const char* path) {
                Transform* t = cell->Find(path);
                auto* l = t ? t->gameObject()->GetComponent<widgets::UILabel>() : nullptr;
                return l ? l->text() : std::string("?");
            };
            Transform* mark = cell->Find("SpriteDeploy");
            std::string line = label("LabelName") + " " + label("LabelLv");
            // The sprite's name is read only while the mark is active. A hidden mark may still
            // carry a sprite name, which the player does not see.
            if (mark && mark->gameObject()->activeSelf())
                line += " " + mark->gameObject()->GetComponent<widgets::UISprite>()->spriteName();
            // The head is the first child of the holder, and its dot is looked up by name inside
            // it. Hero 12 at level 40, placed at 2 and able to awaken, reads as "红脸将军 Lv:40
            // shangzhen_1 dot".
            Transform* holder = cell->Find("HeroHead");
            if (holder && holder->childCount() > 0)
                if (Transform* dot = holder->GetChild(0)->Find("Prompt"); dot && dot->gameObject()->activeSelf()) line += " dot";
            lines.push_back(line);
        }
        return lines;
    }
    // Takes the order from the screen's own list and not from the cells, so it also covers heroes
    // that are scrolled out of view or whose cell could not be filled.
    std::vector<int32_t> Order(const NewHerosUIPanel* screen) {
        std::vector<int32_t> heroIds;
        for (const auto& h : screen->allHeroList) heroIds.push_back(h->heroId);
        return heroIds;
    }
    // The index is the place in the list, which is also in the cell's name. The result of the
    // search is used unchecked, so call this only for an index that has a cell right now.
    Transform* Cell(int index) { return world.FindAny(std::string(kList) + "Item" + std::to_string(index))->transform(); }

    // Members are built in this order and destroyed in reverse after the fixture's destructor body
    // has run. The world is therefore still usable for the closing steps there.
    testing::PanelWorld world;
    testsupport::LogCapture log;
};

// ---- the hero head ------------------------------------------------------------------------

struct HeadCase {
    const char* name;
    // The colour picks the background, while the frame colour picks the sprite of the marks and
    // the frame count how many of them are active.
    uint8_t colour, frameColour, frameCount;
    uint8_t stars;
    // The cases expect the office mark for 1 and 2 and none for 0 and 3.
    uint8_t office;
    const char* background;
    int marks;  // shown, each "zuanshi_<frameColour>"
    int starsShown;
    bool officeShown;
};

// Each case adds a HeroUpCost row of its own and builds a head on it, so the expected look follows
// from the numbers in the case and not from the bundled rows. Colour 3 with two marks of colour 2
// must give "sbBg_3" and two active "zuanshi_2" sprites.
TEST_F(HeroList, TheHeadShowsQualityStarsAndOfficeAsItsRowsSay) {
    const HeadCase cases[] = {
        {"colour 1 without marks", 1, 0, 0, 0, 0, "grid_bg", 0, 0, false},
        {"colour 3, two marks of colour 2", 3, 2, 2, 2, 1, "sbBg_3", 2, 2, true},
        {"more stars than star objects", 5, 3, 9, 9, 2, "sbBg_5", 5, 5, true},
        {"office 3 hides the mark", 4, 1, 1, 1, 3, "sbBg_4", 1, 1, false},
    };
    GameObject* parent = GameObject::Create("Parent");
    // Raised before each use, so the four cases get rows 101 to 104 and none of them reads the row
    // of another.
    uint8_t level = 100;
    for (const HeadCase& c : cases) {
        HeroUpCostInfo row;
        row.Level = ++level;
        row.Colour = c.colour;
        row.FrameColour = c.frameColour;
        row.FrameCount = c.frameCount;
        // The row has to be in the table before Create, which fills the head at once.
        XmlFile::Instance().AddHeroUpCostInfo(row);
        NewHeroCommonHeadShow* head =
            NewHeroCommonHeadShow::Create(parent->transform(), 0, 12, 35000001, level, c.stars, c.office, false, false, false);
        ASSERT_NE(head, nullptr) << c.name;
        EXPECT_EQ(head->gameObject()->name(), "NewHeroCommonHeadShow");
        EXPECT_EQ(head->bgSprite->spriteName(), c.background) << c.name;
        // Active sprites are counted, since the head holds a fixed set of marks and stars and
        // switches them on or off. With nine stars asked for, five is the expected count because
        // there are no more star objects.
        int marks = 0, stars = 0;
        for (const auto& m : head->colorSpriteList)
            if (m->gameObject()->activeSelf()) {
                ++marks;
                EXPECT_EQ(m->spriteName(), "zuanshi_" + std::to_string(c.frameColour)) << c.name;
            }
        for (const auto& s : head->starSpriteList)
            if (s->gameObject()->activeSelf()) {
                ++stars;
                EXPECT_EQ(s->spriteName(), "star_1");
            }
        EXPECT_EQ(marks, c.marks) << c.name;
        EXPECT_EQ(stars, c.starsShown) << c.name;
        // The grid around the stars stays active even with no star to show; only the single
        // sprites are switched off.
        EXPECT_TRUE(head->starGrid->gameObject()->activeSelf()) << c.name;
        EXPECT_EQ(head->OfficeObj->activeSelf(), c.officeShown) << c.name;
        EXPECT_EQ(head->heroId, 12);
        EXPECT_EQ(head->iconTexture->mainTexture(), "hero_icon_1_s") << c.name;
    }
    // The heads were made under this parent and not inside a panel, so the test removes them
    // itself.
    engine::DestroyImmediate(parent);
}

// Builds two empty heads that differ only in their depth argument, 0 and 5, and compares them
// widget by widget. Every depth in the second has to be five above its counterpart.
TEST_F(HeroList, CreatingAHeadRaisesEveryWidgetAlsoTheInactiveOnes) {
    GameObject* parent = GameObject::Create("Parent");
    NewHeroCommonHeadShow* plain = NewHeroCommonHeadShow::CreateEmpty(parent->transform(), 0, 0, false, false);
    NewHeroCommonHeadShow* raised = NewHeroCommonHeadShow::CreateEmpty(parent->transform(), 5, 0, false, false);
    // The argument true makes the search include inactive objects. Without it a hidden star or
    // mark left at its old depth would go unnoticed.
    auto widgets = [](NewHeroCommonHeadShow* h) { return h->gameObject()->GetComponentsInChildren<widgets::UIWidget>(true); };
    const auto a = widgets(plain), b = widgets(raised);
    ASSERT_EQ(a.size(), b.size());
    // Guards the loop below, which would pass without checking anything if the head had no
    // widgets.
    ASSERT_GT(a.size(), 10u);
    // Shows that the loop really met an inactive widget; otherwise the test would say nothing
    // about them.
    bool sawInactive = false;
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(b[i]->depth(), a[i]->depth() + 5) << b[i]->gameObject()->name();
        sawInactive = sawInactive || !b[i]->gameObject()->activeInHierarchy();
    }
    EXPECT_TRUE(sawInactive);
    // The empty head: no texture, "grid_bg", no stars, no level.
    EXPECT_EQ(raised->heroId, 0);
    EXPECT_FALSE(raised->iconTexture->gameObject()->activeSelf());
    EXPECT_EQ(raised->bgSprite->spriteName(), "grid_bg");
    EXPECT_FALSE(raised->heroLvLabel->gameObject()->activeSelf());
    engine::DestroyImmediate(parent);
}

// First fills a head from rows that exist, then fills the same head with numbers that have none.
// What the first fill set must survive, and the marks must go dark.
TEST_F(HeroList, AHeadWithoutItsRowsKeepsItsTextureAndBackgroundAndAnUnknownHeroShowsLevelOne) {
    GameObject* parent = GameObject::Create("Parent");
    NewHeroCommonHeadShow* head =
        NewHeroCommonHeadShow::Create(parent->transform(), 0, 12, 35000002, 2, 1, 0, true, true, false);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->iconTexture->mainTexture(), "hero_icon_2_s");
    EXPECT_EQ(head->bgSprite->spriteName(), "sbBg_3");
    head->Init(12, 99999999, 250, 0, 0, false, false, false);  // no Hero row, no HeroUpCost row
    EXPECT_EQ(head->iconTexture->mainTexture(), "hero_icon_2_s");
    EXPECT_EQ(head->bgSprite->spriteName(), "sbBg_3");
    for (const auto& m : head->colorSpriteList) EXPECT_FALSE(m->gameObject()->activeSelf());
    EXPECT_FALSE(head->spriteBedFrame->activeSelf());
    // The hero id changes but the missing number stays the same, so the count of log lines has to
    // remain at one.
    head->Init(13, 99999999, 250, 0, 0, false, false, false);
    EXPECT_EQ(log.Count("no Hero row 99999999"), 1u) << "logged once per number";

    // No hero with id 4711 is owned, so the level falls back to 1. The same holds for id 0 further
    // down, while the owned hero 21 gives its real level 37. The head writes "Lv." where the list
    // cells write "Lv:".
    head->SetHeroLv(4711);
    EXPECT_EQ(head->heroLvLabel->text(), "Lv.1");
    Own({{21, 35000001, 37, 0, 1, 0, {}}});
    head->SetHeroLv(21);
    EXPECT_EQ(head->heroLvLabel->text(), "Lv.37");
    head->SetHeroLv(0);
    EXPECT_EQ(head->heroLvLabel->text(), "Lv.1");

    // Passing false hides the texture and the stars and puts the plain background back, which is
    // the look of an empty head.
    head->HideHeroTexture(false);
    EXPECT_FALSE(head->iconTexture->gameObject()->activeSelf());
    EXPECT_FALSE(head->starGrid->gameObject()->activeSelf());
    EXPECT_EQ(head->bgSprite->spriteName(), "grid_bg");
    head->SetTips(true);
    EXPECT_TRUE(head->tipsSprite->gameObject()->activeSelf());
    engine::DestroyImmediate(parent);
}

// ---- the list ------------------------------------------------------------------------------

TEST_F(HeroList, OnlyTheMainHeroGivesAnEmptyListAndOneMoreHeroIsListedAlone) {
    // Hero 11 is the main hero, who is owned but not listed. With nobody else the list is empty,
    // the tab has no dot and there is no first hero to give.
    Own({{11, 30000001, 25, 1, 1, 0, {}}});
    NewHerosUIPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->allHeroList.empty());
    EXPECT_FALSE(world.IsVisible("UI Root/Camera/NewHerosUIPanel/RealPanel/Info/ToggleV/HeroButton/Prompt"));
    EXPECT_EQ(screen->GetFirstHeroInLeftHeroList(), nullptr);

    // Adds hero 12 beside hero 11 while the screen is already open.
    Own({{12, 35000021, 20, 0, 3, 0, {}}});
    // The open screen does not have to be opened again: this call rebuilds its list from the
    // models, and the step after it lets the cells settle before they are read.
    screen->InitHeroData(true);
    world.Step();
    EXPECT_EQ(Order(screen), (std::vector<int32_t>{12}));
    EXPECT_EQ(Read(screen), (std::vector<std::string>{"白马银枪 Lv:20"}));
}

struct OrderCase {
    const char* name;
    NewHerosUIPanel::OperateType mode;
    std::vector<RosterHero> heroes;
    // Campaign records to store under their hero ids before the screen opens; empty for the cases
    // in normal mode.
    std::vector<std::shared_ptr<CampaignHeroRe>> campaign;
    std::vector<int32_t> order;
};

// Opens the screen once per case and compares hero ids only, so a failure points at the sorting
// and not at how a cell is drawn.
TEST_F(HeroList, TheListOrderPutsPlacedHeroesFirstThenQualityThenLevelAndTheCampaignsFallenLast) {
    using Mode = NewHerosUIPanel::OperateType;
    // Part of every case, and absent from every expected order, because the main hero is not
    // listed.
    const RosterHero main{11, 30000001, 25, 1, 1, 0, {}};
    // In the third case the qualities are 2, 2 and 4, so 14 leads, and level 30 puts 13 before 12
    // at level 10. In the campaign case 12 has the highest quality, 5, but its record marks it as
    // fallen, so it ends behind 14 of quality 3 and 13 of quality 1.
    const OrderCase cases[] = {
        {"two placed in ascending position",
         Mode::NORMAL,
         {main, {12, 35000001, 10, 6, 1, 0, {}}, {13, 35000002, 10, 3, 1, 0, {}}},
         {},
         {13, 12}},
        {"placed before an unplaced hero of higher quality",
         Mode::NORMAL,
         {main, {12, 35000001, 10, 0, 5, 0, {}}, {13, 35000002, 10, 7, 1, 0, {}}},
         {},
         {13, 12}},
        {"unplaced: higher quality, then higher level",
         Mode::NORMAL,
         {main, {12, 35000001, 10, 0, 2, 0, {}}, {13, 35000002, 30, 0, 2, 0, {}}, {14, 35000021, 5, 0, 4, 0, {}}},
         {},
         {14, 13, 12}},
        {"campaign: the fallen after those without a record",
         Mode::CAMPAIGN,
         {main, {12, 35000001, 30, 0, 5, 0, {}}, {13, 35000002, 10, 0, 1, 0, {}}, {14, 35000021, 20, 0, 3, 0, {}}},
         {std::make_shared<CampaignHeroRe>(12, 0, 0, 900)},
         {14, 13, 12}},
    };
    for (const OrderCase& c : cases) {
        // Own only adds, so without this the heroes and campaign records of the last case would
        // still be in the list.
        ResetModels();
        Own(c.heroes);
        for (const auto& r : c.campaign) CampaignData::Instance().campHeroDic[r->getHeroId()] = r;
        NewHerosUIPanel* screen = Open(c.mode);
        ASSERT_NE(screen, nullptr) << c.name;
        EXPECT_EQ(Order(screen), c.order) << c.name;
        // The screen is closed and a frame run, so that the next case gets a screen opened anew
        // and not the one already showing.
        world.mgr().CloseUI("NewHerosUIPanel");
        world.Step();
    }
}

// Hero 12 has the record of a fallen hero, 13 has no record, and 14 has a record but a hero number
// without a Hero row. Together they cover an empty bar, a full bar and a cell that cannot be
// filled.
TEST_F(HeroList, TheCampaignShowsTheFallenDeadWithAnEmptyBarAndHeroesWithoutARecordAtFullHealth) {
    Own({{11, 30000001, 25, 1, 1, 0, {}}, {12, 35000001, 30, 0, 3, 0, {}}, {13, 35000002, 10, 0, 1, 0, {}},
         {14, 99999999, 10, 0, 1, 0, {}}});
    CampaignData::Instance().campHeroDic[12] = std::make_shared<CampaignHeroRe>(12, 0, 0, 900);
    CampaignData::Instance().campHeroDic[14] = std::make_shared<CampaignHeroRe>(14, 3, 1, 50);
    NewHerosUIPanel* screen = Open(NewHerosUIPanel::OperateType::CAMPAIGN);
    ASSERT_NE(screen, nullptr);
    // 13 and 14 are equal in quality and level; 14, the one with a record, is expected first. 12
    // comes last although its quality and level are the highest.
    EXPECT_EQ(Order(screen), (std::vector<int32_t>{14, 13, 12}));
    // 14 has no Hero row: its cell stays as the template left it, logged once.
    EXPECT_TRUE(log.Contains("hero 99999999 has no Hero row"));
    // The indexes follow the order above: cell 0 is hero 14 and is left alone, cell 1 is hero 13
    // without a record, and cell 2 is the fallen hero 12.
    auto bar = [&](int i) { return Cell(i)->Find("HpBar")->gameObject(); };
    EXPECT_TRUE(bar(1)->activeSelf());
    EXPECT_FLOAT_EQ(bar(1)->GetComponent<widgets::UIProgressBar>()->value(), 1.0f);
    EXPECT_FALSE(Cell(1)->Find("SpriteDead")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(bar(2)->GetComponent<widgets::UIProgressBar>()->value(), 0.0f);
    EXPECT_TRUE(Cell(2)->Find("SpriteDead")->gameObject()->activeSelf());
    EXPECT_FALSE(Cell(2)->Find("SpriteDeploy")->gameObject()->activeSelf());
}

// One roster that shows each cell part both present and absent: a placed hero with a dot, a placed
// one without, an unplaced one with a dot and an unplaced one without either.
TEST_F(HeroList, CellsShowNameLevelArmLineUpMarkAndDotAndOutsideTheCampaignNoBar) {
    std::vector<Piece> six;
    // Six worn pieces with ids 801 to 806 and numbers 36000001 to 36000006, one for each of the
    // six slots.
    for (uint8_t t = 1; t <= 6; ++t) six.push_back({800 + t, 36000000 + t, t});
    Own({{11, 30000001, 25, 1, 1, 0, {}}, {12, 35000001, 40, 2, 3, 2, six}, {13, 35000002, 30, 6, 2, 1, {}},
         {14, 35000021, 20, 0, 3, 0, {}}, {15, 35000022, 22, 0, 2, 1, {}}});
    // An item is written as id, kind, number and count. The 12 stones are enough for hero 14,
    // whose first star costs 10, and the 5 chips cover the 3 that hero 12 needs to awaken at level
    // 40 with six pieces.
    Bag({peers::hero::Item(701, 3, 38500021, 12), peers::hero::Item(702, 8, 38500001, 5)});
    NewHerosUIPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Position 2 gives the mark "shangzhen_1" and position 6 gives "shangzhen_2". The two unplaced
    // heroes follow by quality, 3 before 2, although hero 15 has the higher level.
    EXPECT_EQ(Read(screen), (std::vector<std::string>{"红脸将军 Lv:40 shangzhen_1 dot", "羽扇军师 Lv:30 shangzhen_2",
                                                       "白马银枪 Lv:20 dot", "长弓射手 Lv:22"}));
    // The tab above the list carries a dot of its own, lit here because listed heroes have one.
    EXPECT_TRUE(world.IsVisible("UI Root/Camera/NewHerosUIPanel/RealPanel/Info/ToggleV/HeroButton/Prompt"));
    EXPECT_EQ(Cell(0)->Find("SpriteArm")->gameObject()->GetComponent<widgets::UISprite>()->spriteName(), "bingzhong_2");
    EXPECT_EQ(Cell(2)->Find("SpriteArm")->gameObject()->GetComponent<widgets::UISprite>()->spriteName(), "bingzhong_1");
    EXPECT_FALSE(Cell(0)->Find("HpBar")->gameObject()->activeSelf());
    EXPECT_NE(Cell(0)->Find("HeroHead/35000001"), nullptr) << "the head is named by the hero number";
    // The worn pieces show in the awakening marks, the empty slots of the others with no mark.
    EXPECT_NE(Cell(0)->Find("GridEquip/1/Equip/1"), nullptr);
    EXPECT_FALSE(Cell(0)->Find("GridEquip/1/SpriteStatus")->gameObject()->activeSelf());
    const std::string dump = widgets::DumpWidgetTree(world.FindAny("UI Root/Camera/NewHerosUIPanel"));
    EXPECT_NE(dump.find("\"红脸将军\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Lv:40\""), std::string::npos) << dump;
}

// The list as the picture of a run shows it: the road's roster, the placed heroes first with
// their marks, the dots of 35000001 (awaken) and 35000021 (a star), the tabs and the line-up.
TEST_F(HeroList, TheListMatchesItsPicture) {
    // Roster and bag are in place before the screen opens, since the dots are worked out while the
    // cells are filled.
    Own(peers::hero::SampleRoster());
    Bag(peers::hero::SampleBag());
    ASSERT_NE(Open(), nullptr);
    world.Step(60);
    auto picture = world.Render();
    // A missing picture has to end the test here, because the next line dereferences it.
    ASSERT_TRUE(picture);
    EXPECT_TRUE(testsupport::MatchesGolden(*picture, "features/golden/NewHerosUIPanel.png"));
}

// Hero 12 stands at position 2 in the role's own line-up, but in the mine that place must not
// count: it gets no mark and is sorted as unplaced.
TEST_F(HeroList, TheMineAndTrainingModesMarkTheirOwnLineUps) {
    Own({{11, 30000001, 25, 1, 1, 0, {}}, {12, 35000001, 40, 2, 3, 0, {}}, {13, 35000002, 30, 0, 2, 0, {}}});
    auto placed = std::make_shared<MineHeroRe>();
    placed->setHeroId(13);
    placed->setPosition(7);
    // The mine reads its places from this temporary list, so the record goes in before the screen
    // opens. Its place 7 puts hero 13 first, although its quality is 2 against the 3 of hero 12.
    MineRobData::Instance().GetTempDeployList().push_back(placed);
    NewHerosUIPanel* screen = Open(NewHerosUIPanel::OperateType::MINE);
    ASSERT_NE(screen, nullptr);
    // In the mine line-up 13 stands at 7 and 12 is not placed.
    EXPECT_EQ(Read(screen), (std::vector<std::string>{"羽扇军师 Lv:30 shangzhen_2", "红脸将军 Lv:40"}));
    EXPECT_FALSE(screen->isMutualPvpOpen) << "only on the world map";
}

TEST_F(HeroList, ScrollingReusesTheCellsAndAddsNoListener) {
    std::vector<RosterHero> heroes{{11, 30000001, 25, 1, 1, 0, {}}};
    const int32_t numbers[] = {35000001, 35000002, 35000021, 35000022, 35000023, 35000024, 35000025};
    // Ids run from 100 to 129 and levels fall from 60 to 31 at equal quality, so the list keeps
    // the order in which the heroes are made here. The seven hero numbers are used in turn.
    for (int32_t i = 0; i < 30; ++i) heroes.push_back({100 + i, numbers[i % 7], static_cast<int16_t>(60 - i), 0, 1, 0, {}});
    Own(heroes);
    NewHerosUIPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->allHeroList.size(), 30u);
    Transform* grid = screen->heroObjGrid->transform();
    const int cells = grid->childCount();
    // The premise of the test: the grid holds fewer cells than heroes, so scrolling has to fill
    // the same cells with other heroes.
    ASSERT_LT(cells, 30);
    // The listeners are remembered by child index before any scrolling and compared by pointer
    // afterwards. A different pointer would mean that a refill put a new listener on the cell.
    std::vector<widgets::UIEventListener*> listeners;
    for (int k = 0; k < cells; ++k)
        listeners.push_back(grid->GetChild(k)->Find("HeroHead")->gameObject()->GetComponent<widgets::UIEventListener>());
    // The front cell changes as the list moves, so the path is built anew on each pass from the
    // index now in front. The drag starts on a head, which has to pass the movement on to the
    // scroll view.
    for (int step = 0; step < 6; ++step) {
        ASSERT_TRUE(world.Drag(std::string(kList) + "Item" + std::to_string(screen->heroObjGrid->FrontQueue()->iIndex) + "/HeroHead",
                               engine::Vector2(0, 400)));
        world.Advance(0.5f);
    }
    EXPECT_GT(screen->heroObjGrid->FrontQueue()->iIndex, 3) << "the list scrolled";
    EXPECT_EQ(grid->childCount(), cells);
    for (int k = 0; k < cells; ++k) {
        GameObject* holder = grid->GetChild(k)->Find("HeroHead")->gameObject();
        EXPECT_EQ(holder->GetComponent<widgets::UIEventListener>(), listeners[static_cast<size_t>(k)]);
        // One handler exactly: a refill that added another without removing the last would answer
        // one tap several times.
        EXPECT_EQ(holder->GetComponent<widgets::UIEventListener>()->onClick.Count(), 1u);
        EXPECT_EQ(holder->transform()->childCount(), 1) << "one head per cell";
    }
}

// A cell keeps the parts its fill reaches between fills; what was destroyed in between is made
// again by the next fill, never drawn through (the sanitizer build would catch a stale part).
TEST_F(HeroList, ARefilledCellMakesAgainTheHeadAndSlotCellDestroyedSinceItsLastFill) {
    // The heroes sort as 12, then 13, so the front entry used below is hero 12 with number
    // 35000001.
    Own({{11, 30000001, 25, 1, 1, 0, {}}, {12, 35000001, 40, 2, 3, 0, {}}, {13, 35000002, 30, 0, 2, 0, {}}});
    NewHerosUIPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    const std::vector<std::string> shown = Read(screen);
    // The entry supplies both the cell to damage and the data to fill it with again, so both fills
    // below use unchanged data and must give the same text.
    const auto& entry = screen->heroObjGrid->mDataSource.front();
    ASSERT_TRUE(entry.oTrans);
    Transform* cell = entry.oTrans.get();
    Transform* holder = cell->Find("HeroHead");
    ASSERT_EQ(holder->childCount(), 1);
    ASSERT_NE(cell->Find("GridEquip/1/Equip/1"), nullptr);
    const int oldHead = holder->GetChild(0)->gameObject()->GetInstanceID();
    // The second round destroys the parts that the first round made, so a refill has to notice a
    // loss more than once and not only for the original parts.
    for (int round = 0; round < 2; ++round) {
        engine::DestroyImmediate(holder->GetChild(0)->gameObject());
        engine::DestroyImmediate(cell->Find("GridEquip/1/Equip/1")->gameObject());
        // Fills the cell again from the same data without opening or rebuilding the screen.
        screen->heroObjGrid->UpdateCustomData(entry.oData);
        world.Step();
        ASSERT_EQ(holder->childCount(), 1) << "round " << round;
        EXPECT_NE(holder->GetChild(0)->gameObject()->GetInstanceID(), oldHead);
        EXPECT_EQ(holder->GetChild(0)->gameObject()->name(), "35000001");
        EXPECT_NE(cell->Find("GridEquip/1/Equip/1"), nullptr) << "round " << round;
        EXPECT_EQ(Read(screen), shown);
    }
}

// Closes the screen, lets a frame pass and opens it again. The same cells and heads must come
// back, now bound to the new screen in their text, their click handler and their drag target.
TEST_F(HeroList, ReopeningBindsTheKeptCellsWhoseHeadsAnswerTheNewScreen) {
    Own({{11, 30000001, 25, 1, 1, 0, {}}, {12, 35000001, 40, 2, 3, 0, {}}, {13, 35000002, 30, 0, 2, 0, {}}});
    NewHerosUIPanel* first = Open();
    ASSERT_NE(first, nullptr);
    const std::vector<std::string> shown = Read(first);
    // Instance ids and not pointers, because the comparison comes after a close and memory may
    // have been used again by then.
    std::vector<int> cellIds, headIds;
    for (int k = 0; k < first->heroObjGrid->transform()->childCount(); ++k) {
        Transform* cell = first->heroObjGrid->transform()->GetChild(k);
        cellIds.push_back(cell->gameObject()->GetInstanceID());
        headIds.push_back(cell->Find("HeroHead")->GetChild(0)->gameObject()->GetInstanceID());
    }
    ASSERT_EQ(cellIds.size(), 2u);
    const int firstScreen = first->gameObject()->GetInstanceID();
    world.mgr().CloseUI("NewHerosUIPanel");
    world.Step();
    EXPECT_EQ(world.FindAny(std::string(kList) + "Item0"), nullptr) << "the kept cells are in no panel";

    NewHerosUIPanel* second = Open();
    ASSERT_NE(second, nullptr);
    // By instance: the new screen may take the closed one's memory.
    ASSERT_NE(second->gameObject()->GetInstanceID(), firstScreen);
    EXPECT_EQ(Read(second), shown);
    Transform* grid = second->heroObjGrid->transform();
    ASSERT_EQ(grid->childCount(), 2);
    auto* view = grid->parent()->gameObject()->GetComponent<widgets::UIScrollView>();
    for (int k = 0; k < grid->childCount(); ++k) {
        Transform* holder = grid->GetChild(k)->Find("HeroHead");
        // Looked up anywhere in the old ids, since a kept cell may come back at a different place
        // in the grid.
        EXPECT_NE(std::find(cellIds.begin(), cellIds.end(), grid->GetChild(k)->gameObject()->GetInstanceID()), cellIds.end());
        ASSERT_EQ(holder->childCount(), 1) << "one head per cell";
        EXPECT_NE(std::find(headIds.begin(), headIds.end(), holder->GetChild(0)->gameObject()->GetInstanceID()), headIds.end());
        EXPECT_EQ(holder->gameObject()->GetComponent<widgets::UIEventListener>()->onClick.Count(), 1u);
        // A kept head was wired to the closed screen's scroll view, so it must be pointed at the
        // new one or dragging it would move nothing the player sees.
        EXPECT_EQ(holder->gameObject()->GetComponent<widgets::UIDragScrollView>()->scrollView.get(), view);
    }

    // A tap on a kept head reaches the open screen.
    const std::string head = std::string(kList) + "Item1/HeroHead";
    // Item1 is hero 13, the unplaced one, so the detail screen has to open with number 35000002.
    ASSERT_TRUE(world.Press(head));
    ASSERT_TRUE(world.Release(head));
    world.Step();
    Transform* detail = world.mgr().GetOpenUI("NewHeroDetailUIlPanel");
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->gameObject()->GetComponent<NewHeroDetailUIlPanel>()->heroNo(), 35000002);
}

// The harder order of events: the new screen takes the cells over while the closed one still
// exists, so a search or a cached pointer could still find the old scroll view.
TEST_F(HeroList, ReopeningInTheClosingFrameDragsTheNewScrollViewNotTheClosingOne) {
    Own({{11, 30000001, 25, 1, 1, 0, {}}, {12, 35000001, 40, 2, 3, 0, {}}, {13, 35000002, 30, 0, 2, 0, {}}});
    NewHerosUIPanel* first = Open();
    ASSERT_NE(first, nullptr);
    auto* closing = first->heroObjGrid->transform()->parent()->gameObject()->GetComponent<widgets::UIScrollView>();
    ASSERT_NE(closing, nullptr);
    world.mgr().CloseUI("NewHerosUIPanel");
    // No frame between: the closed screen and its scroll view still exist as the cells come back.
    Transform* t = world.mgr().OpenUI("NewHerosUIPanel", true, "LeftToCenter");
    // Open is not used here because it advances the clock, and the check has to come before any
    // frame has passed. Init alone builds the list.
    auto* second = t ? t->gameObject()->GetComponent<NewHerosUIPanel>() : nullptr;
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    second->Init();
    Transform* grid = second->heroObjGrid->transform();
    auto* view = grid->parent()->gameObject()->GetComponent<widgets::UIScrollView>();
    ASSERT_NE(view, closing);
    ASSERT_EQ(grid->childCount(), 2);
    for (int k = 0; k < grid->childCount(); ++k)
        EXPECT_EQ(grid->GetChild(k)->Find("HeroHead")->gameObject()->GetComponent<widgets::UIDragScrollView>()->scrollView.get(),
                  view);
    // Runs the frame held back so far, so the closed screen is gone before the fixture cleans up.
    world.Step();
}

// The same reuse by way of CloseAllUI, with one of the two cells changed beforehand. Only the
// unchanged cell may return; the other must be replaced by a new one that reads the same.
TEST_F(HeroList, ClosingAllPanelsAlsoKeepsTheCellsAndADraggedCopyGoesWithTheScreen) {
    Own({{11, 30000001, 25, 1, 1, 0, {}}, {12, 35000001, 40, 2, 3, 0, {}}, {13, 35000002, 30, 0, 2, 0, {}}});
    NewHerosUIPanel* first = Open();
    ASSERT_NE(first, nullptr);
    Transform* grid = first->heroObjGrid->transform();
    ASSERT_EQ(grid->childCount(), 2);
    const std::vector<std::string> shown = Read(first);
    // A copy beside a head (as a drag leaves one) changes the cell's shape: that cell is not kept.
    Transform* changed = grid->GetChild(0);
    const int changedId = changed->gameObject()->GetInstanceID();
    const int keptId = grid->GetChild(1)->gameObject()->GetInstanceID();
    // The copy becomes a child of the cell itself, next to HeroHead and not inside it.
    GameObject::Create("copy")->transform()->SetParent(changed, false);
    world.mgr().CloseAllUI();
    world.Step();

    NewHerosUIPanel* second = Open();
    ASSERT_NE(second, nullptr);
    grid = second->heroObjGrid->transform();
    ASSERT_EQ(grid->childCount(), 2);
    // Both ids are collected because the order of a kept and a new cell in the grid is not fixed
    // by this test. The kept id must be among them and the changed one must not.
    std::vector<int> ids{grid->GetChild(0)->gameObject()->GetInstanceID(), grid->GetChild(1)->gameObject()->GetInstanceID()};
    EXPECT_NE(std::find(ids.begin(), ids.end(), keptId), ids.end());
    EXPECT_EQ(std::find(ids.begin(), ids.end(), changedId), ids.end());
    EXPECT_EQ(Read(second), shown);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(grid->GetChild(k)->Find("HeroHead")->childCount(), 1);
}

// ---- presses ------------------------------------------------------------------------------

class HeroListPresses : public HeroList {
protected:
    // Runs before each press test, after the fixture's constructor. Item0 is the placed hero 12
    // and Item1 is hero 13. A failed assertion here keeps the test body from running, so the tests
    // use the screen without checking it.
    void SetUp() override {
        Own({{11, 30000001, 25, 1, 1, 0, {}}, {12, 35000001, 40, 2, 3, 0, {}}, {13, 35000002, 30, 0, 2, 0, {}}});
        screen = Open();
        ASSERT_NE(screen, nullptr);
    }
    std::string Head(int i) { return std::string(kList) + "Item" + std::to_string(i) + "/HeroHead"; }
    // Gives nullptr while the detail screen is not open, which is how the tests tell that a press
    // opened nothing.
    NewHeroDetailUIlPanel* Detail() {
        Transform* t = world.mgr().GetOpenUI("NewHeroDetailUIlPanel");
        return t ? t->gameObject()->GetComponent<NewHeroDetailUIlPanel>() : nullptr;
    }
    NewHerosUIPanel* screen = nullptr;
};

// Press and release are separate steps so that the states between them can be checked: the head
// shrinks to 0.9 while held and is back at full size after the release.
TEST_F(HeroListPresses, AQuickTapAsksForTheDetailScreenOfThatHero) {
    ASSERT_TRUE(world.Press(Head(1)));
    EXPECT_FLOAT_EQ(world.FindAny(Head(1))->transform()->localScale().x, 0.9f);
    world.Advance(0.1f);
    EXPECT_FALSE(screen->wasShowFetter) << "no tick before 0.2 s";
    ASSERT_TRUE(world.Release(Head(1)));
    world.Step();
    EXPECT_FLOAT_EQ(world.FindAny(Head(1))->transform()->localScale().x, 1.0f);
    ASSERT_NE(Detail(), nullptr);
    EXPECT_EQ(Detail()->heroNo(), 35000002);
    EXPECT_EQ(Detail()->panelName(), "");
    // The flag is expected to be true here after the tap, and the tick test expects it true in the
    // middle of a hold, so it does not tell whether a finger is down.
    EXPECT_TRUE(screen->isPress);
}

TEST_F(HeroListPresses, AHoldPastTheLongPressOpensNothingAndTheNextTapWorksAgain) {
    // Held past 0.6 of ticks: the tap that follows the release is ignored and ends the press.
    ASSERT_TRUE(world.LongPress(Head(0), 0.85f));
    world.Step();
    EXPECT_EQ(Detail(), nullptr);
    EXPECT_TRUE(screen->isPress);
    // The repeating tick has to stop with the release, or it would go on counting for a press that
    // is over.
    EXPECT_FALSE(screen->IsInvoking(&NewHerosUIPanel::CallOnPressTime));
    // Held past the toolkit's own long press no tap follows at all; the next tap still counts.
    ASSERT_TRUE(world.LongPress(Head(0), 1.5f));
    world.Step();
    EXPECT_EQ(Detail(), nullptr);
    // Uses the same head as the two holds, so anything they left behind that blocks a tap would
    // show here.
    ASSERT_TRUE(world.Tap(Head(0)));
    world.Step();
    ASSERT_NE(Detail(), nullptr);
    EXPECT_EQ(Detail()->heroNo(), 35000001);
}

// Looks at a hold from the inside: it is cancelled while the finger is still down, and the tick,
// the head's scale and the counters all have to return to their resting values.
TEST_F(HeroListPresses, TheTickAddsTenTimesTheFrameTimeAndCancellingGoesBackToIdle) {
    ASSERT_TRUE(world.Press(Head(0)));
    // Just past the 0.2 seconds at which ticking starts, so the flag is set and some time counted,
    // but the hold is still short.
    world.Advance(0.25f);
    EXPECT_TRUE(screen->wasShowFetter);
    EXPECT_GT(screen->pressTime, 0.0f);
    EXPECT_TRUE(screen->isPress);
    screen->CancelPressInvoke();
    EXPECT_FALSE(screen->IsInvoking(&NewHerosUIPanel::CallOnPressTime));
    EXPECT_FLOAT_EQ(world.FindAny(Head(0))->transform()->localScale().x, 1.0f);
    EXPECT_EQ(screen->pressTime, 0.0f);
    EXPECT_FALSE(screen->wasShowFetter);
    // The pointer is let go so that the test does not end with a press still open.
    ASSERT_TRUE(world.Release(Head(0)));
}

// ---- paging -------------------------------------------------------------------------------

TEST_F(HeroList, PagingWrapsBothWaysAndAnUnlistedNumberGivesNothing) {
    // All three listed heroes have quality 3, so the levels 30, 20 and 10 fix the order as
    // 35000001, 35000002, 35000021.
    Own({{11, 30000001, 25, 1, 1, 0, {}}, {12, 35000001, 30, 0, 3, 0, {}}, {13, 35000002, 20, 0, 3, 0, {}},
         {14, 35000021, 10, 0, 3, 0, {}}});
    NewHerosUIPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    const int32_t a = 35000001, b = 35000002, c = 35000021;
    struct Page {
        int32_t from;
        uint8_t type;
        int32_t to;
    };
    // Type 0 goes back and type 1 goes on. Back from the first gives the last, on from the last
    // gives the first, and the main hero, who is owned but not listed, gives 0.
    for (const Page& p : {Page{a, 0, c}, Page{a, 1, b}, Page{b, 0, a}, Page{c, 1, a}, Page{c, 0, b}, Page{30000001, 1, 0}})
        EXPECT_EQ(screen->GetNextOrPreHeroNo(p.from, p.type), p.to) << p.from << " " << int{p.type};

    world.mgr().CloseUI("NewHerosUIPanel");
    world.Step();
    // Own adds to what is there, so the old heroes have to go first for the list to shrink to one.
    ResetModels();
    Own({{11, 30000001, 25, 1, 1, 0, {}}, {12, 35000001, 30, 0, 3, 0, {}}});
    screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->allHeroList.size(), 1u);
    // With a single hero, wrapping in either direction lands on the hero itself.
    EXPECT_EQ(screen->GetNextOrPreHeroNo(a, 0), a);
    EXPECT_EQ(screen->GetNextOrPreHeroNo(a, 1), a);
}

// Only the main hero is owned, so the list is empty and the answers come from the names of the
// children in the star grid.
TEST_F(HeroList, PagingOnTheStonePageSkipsNamesThatDoNotSplitInTwo) {
    Own({{11, 30000001, 25, 1, 1, 0, {}}});
    NewHerosUIPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    Transform* grid = screen->heroStarObjGrid->transform();
    // Five children in this order. A name counts for the search only if it splits into exactly two
    // parts at the dash, so 35000023 is found at the third child, not at the second.
    for (const char* name : {"1-35000022", "1-2-35000023", "0-35000023", "bad", "0-35000024"}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent(grid, false);
    }
    EXPECT_EQ(screen->GetNextOrPreHeroNo(35000023, 1), 0) << "the next child \"bad\" has no number";
    // "1-2-35000023" does not count; the neighbour is taken among all children and its second
    // part read.
    EXPECT_EQ(screen->GetNextOrPreHeroNo(35000023, 0), 2);
    // The last child's next is the first one and the first one's previous is the last, so this
    // grid wraps as the list does.
    EXPECT_EQ(screen->GetNextOrPreHeroNo(35000024, 1), 35000022);
    EXPECT_EQ(screen->GetNextOrPreHeroNo(35000022, 0), 35000024);
    // A number that no child carries gives 0.
    EXPECT_EQ(screen->GetNextOrPreHeroNo(35000009, 0), 0);
}

// ---- the dots -----------------------------------------------------------------------------

struct DotCase {
    const char* name;
    RosterHero hero;
    std::vector<std::shared_ptr<BagItemRe>> bag;
    // Skill points and silver, both handed to Own. They matter to the skill rule only, so the
    // awakening and star cases leave them at 0.
    int32_t tech, silver;
    // The three rules are expected one by one. The dot on the head is lit when at least one of
    // them holds.
    bool awaken, skill, star;
};

// gcc 12 at -O3 takes the cases' hero pieces for uninitialized on the path that unwinds a
// half-built table: a false -Wmaybe-uninitialized, every element is built before it is read.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// Calls the rules directly, without opening the screen. Each case names one hero, what is in the
// bag and what the role has, and each failing case spoils a single condition.
TEST_F(HeroList, TheDotRulesAwakeningSkillAndStar) {
    std::vector<Piece> six, five;
    for (uint8_t t = 1; t <= 6; ++t) six.push_back({800 + t, 36000000 + t, t});
    // Slots 1 to 5 filled and the sixth left empty.
    five.assign(six.begin(), six.begin() + 5);
    using peers::hero::Item;
    // The cases sit on both sides of each limit: level 40 against 39, 3 chips against 2, silver 50
    // against 49. The split stones add up to 12 and would pay for the star at 10, but the first
    // entry has only 6, so no dot is due.
    const DotCase cases[] = {
        // Awakening: six pieces, the next quality's level limit (row 4: 40) and its chips (3).
        {"awakens", {12, 35000001, 40, 0, 3, 0, six}, {Item(1, 8, 38500001, 3)}, 0, 0, true, false, false},
        {"a level short", {12, 35000001, 39, 0, 3, 0, six}, {Item(1, 8, 38500001, 3)}, 0, 0, false, false, false},
        {"five pieces", {12, 35000001, 40, 0, 3, 0, five}, {Item(1, 8, 38500001, 3)}, 0, 0, false, false, false},
        {"too few chips", {12, 35000001, 40, 0, 3, 0, six}, {Item(1, 8, 38500001, 2)}, 0, 0, false, false, false},
        {"top quality", {12, 35000001, 60, 0, 5, 0, six}, {Item(1, 8, 38500001, 9)}, 0, 0, false, false, false},
        // Skill: placed at 2 to 5, an open slot, a level below the hero's, points and silver.
        {"raises a skill", {12, 35000001, 10, 3, 2, 0, {}}, {}, 1, 50, false, true, false},
        {"not in the camp", {12, 35000001, 10, 6, 2, 0, {}}, {}, 1, 50, false, false, false},
        {"no points", {12, 35000001, 10, 3, 2, 0, {}}, {}, 0, 50, false, false, false},
        {"too little silver", {12, 35000001, 10, 3, 2, 0, {}}, {}, 1, 49, false, false, false},
        {"slot closed below quality 2", {12, 35000001, 10, 3, 1, 0, {}}, {}, 1, 5000, false, false, false},
        // Star: the first stone entry against the next star's Num (35000021 star 1: 10).
        {"gains a star", {12, 35000021, 10, 0, 1, 0, {}}, {Item(1, 3, 38500021, 10)}, 0, 0, false, false, true},
        {"stones split: only the first counts",
         {12, 35000021, 10, 0, 1, 0, {}},
         {Item(1, 3, 38500021, 6), Item(2, 3, 38500021, 6)},
         0, 0, false, false, false},
        {"at the top star", {12, 35000021, 10, 0, 1, 5, {}}, {Item(1, 3, 38500021, 99)}, 0, 0, false, false, false},
    };
    for (const DotCase& c : cases) {
        // All cases but the star ones reuse hero id 12 with the same number, and all reuse bag
        // ids, so nothing of the last case may remain.
        ResetModels();
        Own({c.hero}, c.tech, c.silver);
        if (!c.bag.empty()) Bag(c.bag);
        // The shared pointer stays alive through the checks, because the rules take a plain
        // pointer.
        auto hero = HeroData::Instance().GetHeroInfoRe(c.hero.heroId);
        EXPECT_EQ(NewHerosUIPanel::IsCanAwaken(hero.get()), c.awaken) << c.name;
        EXPECT_EQ(NewHerosUIPanel::IsCanUpSkill(hero.get()), c.skill) << c.name;
        EXPECT_EQ(NewHerosUIPanel::IsCanUpStar(hero.get()), c.star) << c.name;
        // The combined rule must agree with the three single ones in every case, so a condition
        // added to one of them cannot be missed here.
        EXPECT_EQ(NewHerosUIPanel::IsHeroPrompt(hero.get()), c.awaken || c.skill || c.star) << c.name;
    }
    EXPECT_FALSE(NewHerosUIPanel::IsHeroPrompt(nullptr));
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// The skill rule prices through the slot row's type: a slot whose type row has no price for
// the next level counts as not raisable, whatever the slot's own row says.
TEST_F(HeroList, TheSkillDotTakesThePriceThroughTheSlotRowsType) {
    // The slot's own row does have a price for level 1. A rule that read it there and ignored the
    // type would light the dot and fail the first check.
    SkillUpInfo slot1;
    slot1.no = 1;
    slot1.type = 7;  // priced by row 7, which has no level 1
    slot1.otherColorOpen = 1;
    slot1.upgradeDic[1] = {1, 1, 0, 10};
    SkillUpInfo row7;
    row7.no = 7;
    row7.upgradeDic[2] = {2, 1, 0, 10};
    // Empties all tables and loads back only those for heroes and skills. The SkillUp table then
    // holds nothing but the two rows added below.
    XmlFile::Reset();
    ASSERT_TRUE(LoadDataFormXML::Instance().LoadHeroInfo());
    ASSERT_TRUE(LoadDataFormXML::Instance().LoadHeroSkillInfo());
    ASSERT_TRUE(LoadDataFormXML::Instance().LoadCSVSkillInfo());
    XmlFile::Instance().AddSkillUpInfo(slot1);
    XmlFile::Instance().AddSkillUpInfo(row7);
    // Everything else the rule asks for is met: position 3, quality 2 for a slot that opens at 1,
    // a skill point and plenty of silver. Only the price can decide the answer.
    Own({{12, 35000002, 10, 3, 2, 0, {}}}, 1, 5000);
    auto hero = HeroData::Instance().GetHeroInfoRe(12);
    EXPECT_FALSE(NewHerosUIPanel::IsCanUpSkill(hero.get()));
    // The one difference between the two checks: row 7 now has a price for level 1. The tables are
    // built again from empty so that the changed row is the one in use.
    row7.upgradeDic[1] = {1, 1, 0, 10};
    XmlFile::Reset();
    ASSERT_TRUE(LoadDataFormXML::Instance().LoadHeroInfo());
    ASSERT_TRUE(LoadDataFormXML::Instance().LoadHeroSkillInfo());
    ASSERT_TRUE(LoadDataFormXML::Instance().LoadCSVSkillInfo());
    XmlFile::Instance().AddSkillUpInfo(slot1);
    XmlFile::Instance().AddSkillUpInfo(row7);
    EXPECT_TRUE(NewHerosUIPanel::IsCanUpSkill(hero.get()));
}

// The skill rule walks the row's skills in their table order, a skill's place in it picking its
// SkillUp row, whatever the skills' Order fields say: here the first skill (Order 2) is open and
// raisable on slot 1, the second (Order 1, at the hero's level) would take slot 1 if sorted.
TEST_F(HeroList, TheSkillDotWalksTheSkillsInTableOrder) {
    XmlFile::Reset();
    ASSERT_TRUE(LoadDataFormXML::Instance().LoadHeroSkillInfo());
    ASSERT_TRUE(LoadDataFormXML::Instance().LoadCSVSkillInfo());
    std::vector<int32_t> nos;  // two skills of the bundled tables that have CSVSkill rows
    // Collects the first two different skill numbers that have a CSVSkill row. They must differ
    // because the row built below uses the skill number as its key.
    for (const auto& [heroNo, bundled] : XmlFile::Instance().get_HeroSkillDic())
        for (const auto& [no, skill] : bundled.skillMap)
            if (nos.size() < 2 && XmlFile::Instance().GetCSVSkillInfo(skill.SkillNo) &&
                std::find(nos.begin(), nos.end(), skill.SkillNo) == nos.end())
                nos.push_back(skill.SkillNo);
    ASSERT_EQ(nos.size(), 2u);
    HeroSkillInfo row;
    row.No = 35000002;
    // Insertion order and the Order field disagree on purpose: nos[0] goes in first with Order 2,
    // nos[1] second with Order 1.
    row.skillMap.Add(nos[0], {nos[0], 1, 2, 0});
    row.skillMap.Add(nos[1], {nos[1], 2, 1, 0});
    SkillUpInfo slot1;
    slot1.no = 1;
    slot1.type = 1;
    slot1.otherColorOpen = 1;
    slot1.upgradeDic[1] = {1, 1, 0, 10};
    SkillUpInfo slot2;
    slot2.no = 2;
    slot2.type = 2;
    slot2.otherColorOpen = 9;  // closed at quality 2
    slot2.upgradeDic[1] = {1, 1, 0, 10};
    // The numbers in nos are plain copies and survive this. The HeroSkill table is not loaded
    // again, so the row added below is the only one there.
    XmlFile::Reset();
    ASSERT_TRUE(LoadDataFormXML::Instance().LoadHeroInfo());
    ASSERT_TRUE(LoadDataFormXML::Instance().LoadCSVSkillInfo());
    ASSERT_TRUE(XmlFile::Instance().GetCSVSkillInfo(nos[0]) && XmlFile::Instance().GetCSVSkillInfo(nos[1]));
    XmlFile::Instance().AddHeroSkillInfo(row);
    XmlFile::Instance().AddSkillUpInfo(slot1);
    XmlFile::Instance().AddSkillUpInfo(slot2);
    Own({{12, 35000002, 10, 3, 2, 0, {}}}, 1, 5000);
    // Gives the second skill level 10, equal to the hero's level, so it cannot be raised whichever
    // slot it takes. The first skill gets no record.
    auto second = std::make_shared<HeroSkillRe>();
    second->setSkillNo(nos[1]);
    second->setSkillLevel(10);
    HeroData::Instance().GetDetailHeroInfo(12)->setSkillList({second});
    auto hero = HeroData::Instance().GetHeroInfoRe(12);
    // In table order nos[0] takes slot 1, which is open at quality 2, and can be raised. Sorted by
    // Order, nos[1] would take slot 1 at its highest level and nos[0] the closed slot 2, and the
    // answer would be false.
    EXPECT_TRUE(NewHerosUIPanel::IsCanUpSkill(hero.get()));
}

// Changes the bag under an open screen and redraws one hero's dot, without a refill of the list.
TEST_F(HeroList, ResetHeroTipsRedrawsTheDotOfThatHerosHead) {
    Own({{11, 30000001, 25, 1, 1, 0, {}}, {12, 35000021, 10, 0, 1, 0, {}}, {13, 35000002, 10, 0, 1, 0, {}}});
    NewHerosUIPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The pointer is kept over the redraw, so the dot must be switched on the existing head and
    // not on a new one.
    Transform* dot = Cell(0)->Find("HeroHead/35000021/Prompt");
    ASSERT_NE(dot, nullptr);
    EXPECT_FALSE(dot->gameObject()->activeSelf());
    // Ten stones are just what the first star of 35000021 costs. The dot stays off until the
    // screen is told to look again.
    Bag({peers::hero::Item(1, 3, 38500021, 10)});
    screen->ResetHeroTips(HeroData::Instance().GetHeroInfoRe(12).get());
    EXPECT_TRUE(dot->gameObject()->activeSelf());
    screen->ResetHeroTips(nullptr);  // nothing happens
    // The other hero's dot stays off.
    EXPECT_FALSE(Cell(1)->Find("HeroHead/35000002/Prompt")->gameObject()->activeSelf());
}

// ---- closing and modes --------------------------------------------------------------------

TEST_F(HeroList, ReopeningKeepsTheModeAndCellDataThatIsNotAListedHeroIsSkipped) {
    Own({{11, 30000001, 25, 1, 1, 0, {}}, {12, 35000001, 40, 2, 3, 0, {}}, {13, 35000002, 30, 0, 2, 0, {}}});
    NewHerosUIPanel* screen = Open(NewHerosUIPanel::OperateType::TRAINING);
    ASSERT_NE(screen, nullptr);
    Transform* again = world.mgr().OpenUI("NewHerosUIPanel", true, "LeftToCenter");
    ASSERT_EQ(again->gameObject()->GetComponent<NewHerosUIPanel>(), screen);
    // SetOpType is not called this time, so the mode seen below can only be the one from the first
    // opening.
    screen->Init();
    EXPECT_EQ(screen->getOPType(), NewHerosUIPanel::OperateType::TRAINING);

    UIGridItem* cell = Cell(0)->gameObject()->GetComponent<UIGridItem>();
    const std::string before = cell->mScripts[2]->GetComponent<widgets::UILabel>()->text();
    // The number 7 stands for data of a wrong type. The row callback is then called by hand, as
    // the grid would do it, and must leave the label alone and log the case.
    cell->oData = std::make_shared<int>(7);
    screen->heroObjGrid->mfnOnChangeRow(cell);
    EXPECT_EQ(cell->mScripts[2]->GetComponent<widgets::UILabel>()->text(), before);
    EXPECT_TRUE(log.Contains("a cell holds data that is not a listed hero"));
}

}  // namespace
}  // namespace game::hero_list_test
