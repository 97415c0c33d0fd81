// The hero screen's line-up ("NewHerosUIPanel", its "FetterPanel"), opened through the panel
// manager from the bundled prefab on the bundled tables: which slots open, heroes dragged through
// the UI camera onto, between and off the slots in the four modes (the game peer receiving the
// standing formation's requests), the relation counts, marks and detail, and the purchase of the
// two bought slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "features/hero/HeroScreenLog.h"
#include "features/hero/NewHeroCommonHeadShow.h"
#include "features/hero/NewHeroDragDropItem.h"
#include "features/hero/NewHerosUIPanel.h"
#include "features/stages/ExpActivityData.h"
#include "features/stages/UserGuide.h"
#include "model/BagItemData.h"
#include "model/CampaignData.h"
#include "model/HeroData.h"
#include "model/MineRobData.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/CampaignRecords.h"
#include "net/records/FormationRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/MineRecords.h"
#include "net/records/AccountRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/HeroScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "protocol/formation/FormationMsgReceiver.h"
#include "protocol/hero/HeroMsgReceiver.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/LoadTables.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/UIGridBag.h"
#include "uibase/NetDelayMgr.h"

namespace game::hero_line_up_test {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::Transform;
using peers::hero::RosterHero;
using Mode = NewHerosUIPanel::OperateType;

// Both paths are written from the UI root down, with names as they stand in the prefab. If an
// object in the prefab is renamed or moved, the lookups built on them find nothing.
constexpr const char* kScreen = "UI Root/Camera/NewHerosUIPanel/RealPanel/Info/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";

// Cells count from 0, so an index into the screen's allHeroList, as ListIndexOf gives it, names
// the cell of that hero.
std::string List(int item) { return std::string(kScreen) + "HeroPanel/ScrollView/Grid/Item" + std::to_string(item) + "/HeroHead"; }
// Slot names and deploy positions differ by one, because position 1 is the main hero's. Camp slots
// 1 to 4 are positions 2 to 5, so a hero at position 3 is expected at Camp(2). The comma lists of
// Condition176 count from 0 instead: Camp(3) reads entry 2.
std::string Camp(int slot) { return std::string(kScreen) + "FetterPanel/Camp/" + std::to_string(slot); }
// Relation slots continue the numbering of the camp slots: names 5 to 12 are positions 6 to 13.
// Condition175 starts again at 0 for them, so Relation(11) is position 12 and reads entry 6.
std::string Relation(int slot) { return std::string(kScreen) + "FetterPanel/GridFetter/" + std::to_string(slot) + "/Head"; }

// Overrides one row of the loaded tables for the running test. The change stays until it is set
// again or the fixture's destructor resets XmlFile, so loops over cases must set back what a case
// altered.
void SetBase(const char* key, const std::string& amount) {
    if (const BaseInfo* row = XmlFile::Instance().GetBaseInfo(key)) {
        // The table hands out const rows. The cast edits the loaded row in place, so code that
        // looks the key up afterwards reads the new amount.
        const_cast<BaseInfo*>(row)->Amount = amount;
        return;
    }
    // Reached when the tables have no such key; the row is then added with the key in its first
    // two fields.
    XmlFile::Instance().AddBaseInfo({key, key, amount});
}

// Puts the captured lines into one string, used as the message of a failing log expectation so
// that the output shows what was logged instead.
std::string Joined(const testsupport::LogCapture& log) {
    std::string out;
    for (const std::string& line : log.Lines()) out += line + "\n";
    return out;
}

// These models are singletons that outlive a test. The fixture empties them before and after each
// one, so that a line-up, VIP level or role left by one test cannot decide the result of the next.
void ResetModels() {
    HeroData::Instance().Clear();
    BagItemData::Instance().Clear();
    CampaignData::Instance().Clear();
    MineRobData::Clear();
    RoleData::Instance().set_RoleDetail(nullptr);
    RoleData::Instance().set_RoleInfoResp(nullptr);
    RoleData::Instance().set_UserData(nullptr);
    ExpActivityData::Reset();
    ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
}

// The role: the main hero (level 25) at 1, 35000001 at 2, 35000021 at 6, and three not placed
// (listed third to fifth: 12, 15, 16; the list shows five cells whole).
std::vector<RosterHero> Roster() {
    // The first four fields are hero id, hero number, level and position, with 0 for not placed.
    // Tests change entries by index: heroes[0] must stay the main hero, whose level opens slots,
    // and heroes[1] must stay hero 12 (35000002), the partner of 35000001.
    return {{11, 30000001, 25, 1, 1, 0, {}},  {12, 35000002, 30, 0, 2, 1, {}}, {13, 35000001, 40, 2, 3, 2, {}},
            {14, 35000021, 20, 6, 3, 0, {}},  {15, 35000022, 22, 0, 2, 1, {}}, {16, 35000025, 18, 0, 2, 0, {}}};
}

class LineUp : public ::testing::Test {
public:
    // The members world and log are constructed before this body runs, so log already captures
    // what loading the tables and filling the models writes.
    LineUp() {
        game::herolog::Forget();  // each test sees the faults it makes logged
        testsupport::LoadBundledScreenTables();
        ResetModels();
        Own(Roster());
    }
    // The body runs before the members are destroyed, so the screen is closed while the world
    // still exists. The models are emptied after that, when no open panel draws from them any
    // more.
    ~LineUp() override {
        world.mgr().CloseAllUI();
        world.Step();
        ResetModels();
        XmlFile::Reset();
    }
    // Replaces the roster and the role together. The bought string has one flag for each of the
    // last two relation slots: "1,0" means slot 11 is bought and slot 12 is not. Campaign, mine
    // and training line-ups are left alone, so a case may call this without losing them.
    void Own(const std::vector<RosterHero>& heroes, const std::string& bought = "0,0", uint8_t vip = 0) {
        HeroData::Instance().Clear();
        auto& dic = HeroData::Instance().GetHeroDic();
        for (const RosterHero& h : heroes) dic.Add(h.heroId, peers::hero::RosterHeroRecord(h));
        auto detail = peers::hero::RosterDetail(31, {}, {}, {});
        detail->setDeployPosOpenStr(bought);
        ShopPaymentData::set_CURRENT_VIP_LEVEL(vip);
        RoleData::Instance().set_RoleDetail(detail);
        // The role info is taken from the same detail record, so the two views of the role cannot
        // disagree.
        RoleData::Instance().set_RoleInfoResp(detail->getRoleInfo());
    }
    // Opens the screen the way the game does, through the panel manager, and returns null if the
    // panel or its component is not there. Tests therefore assert the result before they use
    // screen.
    NewHerosUIPanel* Open(Mode mode = Mode::NORMAL) {
        Transform* t = world.mgr().OpenUI("NewHerosUIPanel");
        screen = t ? t->gameObject()->GetComponent<NewHerosUIPanel>() : nullptr;
        if (!screen) return nullptr;
        // The mode goes in before Init, so that Init already works with the line-up of that mode.
        // The steps after it give the screen frames to finish drawing.
        screen->SetOpType(mode);
        screen->Init();
        world.Step(3);
        return screen;
    }
    // The hero a slot's head shows (0 empty, -1 no head).
    int32_t SlotHero(const std::string& holderPath) {
        GameObject* holder = world.FindAny(holderPath);
        if (!holder || holder->transform()->childCount() == 0) return -1;
        auto* head = holder->transform()->GetChild(0)->gameObject()->GetComponent<NewHeroCommonHeadShow>();
        return head ? head->heroId : -1;
    }
    int32_t CampHero(int slot) { return SlotHero(Camp(slot) + "/Content/Head"); }
    int32_t RelationHero(int slot) { return SlotHero(Relation(slot)); }
    // The listed hero of cell n.
    int32_t ListHero(int item) { return SlotHero(List(item)); }
    // Looked up afresh for each drag, since the cell of a hero depends on how the screen ordered
    // the list. A hero not listed gives -1, which names no cell, and the drag built on it then
    // fails its assertion.
    int ListIndexOf(int32_t heroId) {
        for (size_t i = 0; i < screen->allHeroList.size(); ++i)
            if (screen->allHeroList[i]->heroId == heroId) return static_cast<int>(i);
        return -1;
    }
    // Returns an empty string while the tip panel is hidden, so comparing with an empty string
    // checks that no tip was shown.
    std::string Tip() { return world.IsVisible(kTip) ? world.LabelText(kTip) : std::string(); }
    std::string Text(const char* key) { return XmlFile::Instance().GetText(key); }

    testing::PanelWorld world;
    testsupport::LogCapture log;
    NewHerosUIPanel* screen = nullptr;
};

// ---- opening ------------------------------------------------------------------------------

TEST_F(LineUp, SlotsOpenByTheMainHerosLevelOrByPurchaseAndShortOrBadListsAsTheySay) {
    // The index counts from 0 within its kind of slot, and type 1 asks for a camp slot, type 2 for
    // a relation slot. In "0,0,30,40" index 2 reads 30, so a main hero of level 29 finds the slot
    // closed and one of level 30 finds it open.
    struct Case {
        const char* name;
        std::string camp, relation, bought;
        int16_t mainLevel;
        int index;
        uint8_t type;
        bool open;
    };
    // An entry of -1 sends the question to the bought flags: entry 6 reads the first flag and
    // entry 7 the second. With "1,0" index 6 is open and index 7 closed; with "1" index 7 has no
    // flag and is closed. A level list that is too short does the opposite and opens its slots, up
    // to the last real index, 3 for camp and 7 for relation.
    const std::vector<Case> cases = {
        {"level 0 is always open", "0,0,30,40", "0,0,0,0,0,0,-1,-1", "0,0", 1, 0, 1, true},
        {"29 against 30", "0,0,30,40", "", "0,0", 29, 2, 1, false},
        {"30 against 30", "0,0,30,40", "", "0,0", 30, 2, 1, true},
        {"-1 not bought", "", "0,0,0,0,0,0,-1,-1", "0,0", 60, 6, 2, false},
        {"-1 bought", "", "0,0,0,0,0,0,-1,-1", "1,0", 60, 6, 2, true},
        {"-1, the second flag", "", "0,0,0,0,0,0,-1,-1", "1,0", 60, 7, 2, false},
        {"-1 with a flags list too short", "", "0,0,0,0,0,0,-1,-1", "1", 60, 7, 2, false},
        {"a camp list shorter than its slots opens them all", "50,50", "", "0,0", 1, 3, 1, true},
        {"a relation list shorter than its slots opens them all", "", "50,50", "0,0", 1, 7, 2, true},
        {"but no slot past the last", "50,50", "", "0,0", 1, 4, 1, false},
        {"an entry that is no number is closed", "0,x,0,0", "", "0,0", 60, 1, 1, false},
        {"a negative index is closed", "0,0,0,0", "", "0,0", 60, -1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetBase("Condition176", c.camp);
        SetBase("Condition175", c.relation);
        // Each case starts from a fresh roster, so the level set by the case before does not carry
        // over.
        std::vector<RosterHero> heroes = Roster();
        heroes[0].level = c.mainLevel;
        Own(heroes, c.bought);
        // A bare panel with no prefab behind it is enough, because the answer comes from the
        // tables and the role's data and needs no widget.
        NewHerosUIPanel panel;
        EXPECT_EQ(panel.CampPositionIsOpen(c.index, c.type), c.open);
    }
    // Checked after the loop because the capture spans all the cases. Closed slots alone would not
    // show that the bad entry and the missing flag were also reported.
    EXPECT_TRUE(log.Contains("\"x\" is not a number")) << Joined(log);
    EXPECT_TRUE(log.Contains("bought positions list has no entry for relation slot 7")) << Joined(log);
}

TEST_F(LineUp, TheDrawingShowsTheClosedSlotsLevelInTwoLinesAndTheBuyLabelUntilBought) {
    std::vector<RosterHero> heroes = Roster();
    // One level below the 30 that the third camp entry asks for, so Camp(3) is closed by a single
    // level. The flags "0,1" leave relation slot 11 for sale and mark slot 12 as bought.
    heroes[0].level = 29;
    Own(heroes, "0,1");
    SetBase("Condition176", "0,0,30,0");
    SetBase("Condition175", "0,0,0,0,0,0,-1,-1");
    // One price for each bought slot in order, so slot 11 must show 100. A label reading 200 would
    // mean that the prices are matched to the wrong slot.
    SetBase("Condition252", "100,200");
    ASSERT_NE(Open(), nullptr);
    const std::string tip = Camp(3) + "/Content/OpenTipsLabel";
    ASSERT_TRUE(world.IsVisible(tip));
    // The level text and the second text are separate entries joined by a line break.
    EXPECT_EQ(world.LabelText(tip), XmlFile::Instance().GetText("NewHero_Up_Camp_Level_1", {"30"}) + "\n" +
                                        Text("NewHero_Up_Camp_Level_3"));
    // The expected string above is built with the same GetText call, so both sides would still
    // agree if the level were never filled in. This line checks the number itself.
    EXPECT_NE(world.LabelText(tip).find("30"), std::string::npos);
    EXPECT_FALSE(world.IsVisible(Camp(2) + "/Content/OpenTipsLabel")) << "level 0: open, no tip";
    // Relation slot 11 (position 12) is not bought: its price; slot 12 is: no buy label.
    const std::string slot11 = std::string(kScreen) + "FetterPanel/GridFetter/11/";
    const std::string slot12 = std::string(kScreen) + "FetterPanel/GridFetter/12/";
    EXPECT_TRUE(world.IsVisible(slot11 + "BuyLabel"));
    EXPECT_EQ(world.LabelText(slot11 + "BuyLabel"), "100");
    EXPECT_TRUE(world.IsVisible(slot11 + "BuyLabel/Sprite"));
    EXPECT_FALSE(world.IsVisible(slot12 + "BuyLabel"));
    EXPECT_FALSE(world.IsVisible(slot12 + "OpenTipsLabel"));
}

// ---- drawing and relations ----------------------------------------------------------------

TEST_F(LineUp, EachModeDrawsItsOwnLineUpAndTheRelationCounts) {
    // NORMAL: 35000001 at 2 with its partner 35000002 not placed: no relation yet.
    ASSERT_NE(Open(), nullptr);
    // Hero 13 stands at position 2, which is camp slot 1. Position 3 is free in the roster, so
    // Camp(2) has an empty head.
    EXPECT_EQ(CampHero(1), 13);
    EXPECT_EQ(CampHero(2), 0);
    EXPECT_EQ(RelationHero(5), 14) << "position 6";
    // The partner, hero 12, has position 0 here. The count on the label is therefore 0, and the
    // effect belonging to this slot stays off.
    EXPECT_EQ(world.LabelText(Camp(1) + "/Content/LabelFetter"), XmlFile::Instance().GetText("NewHero_JiBan_Num", {"0"}));
    EXPECT_FALSE(world.IsVisible(std::string(kScreen) + "FetterPanel/Effect/1"));
    EXPECT_TRUE(world.IsVisible(std::string(kScreen) + "FetterPanel/LabelFetterTitle"));
    EXPECT_FALSE(world.IsVisible(std::string(kScreen) + "FetterPanel/ButtonStartFight"));
    world.mgr().CloseAllUI();
    world.Step();

    // CAMPAIGN: 12 alive at 3 and 15 fallen at 4; 16 fallen at 7 is still drawn there.
    CampaignData& campaign = CampaignData::Instance();
    // The record takes hero id, position and then 1 for alive or 0 for fallen. Positions 3, 4 and
    // 7 lead to Camp(2), Camp(3) and Relation(6), which puts one fallen hero in each kind of slot.
    campaign.campHeroDic[12] = std::make_shared<CampaignHeroRe>(12, 3, 1, 0);
    campaign.campHeroDic[15] = std::make_shared<CampaignHeroRe>(15, 4, 0, 0);
    campaign.campHeroDic[16] = std::make_shared<CampaignHeroRe>(16, 7, 0, 0);
    ASSERT_NE(Open(Mode::CAMPAIGN), nullptr);
    EXPECT_EQ(CampHero(1), 0) << "the standing formation is not the campaign's";
    EXPECT_EQ(CampHero(2), 12);
    EXPECT_EQ(CampHero(3), 0) << "fallen: out of its camp slot";
    EXPECT_EQ(RelationHero(6), 16) << "fallen: still in its relation slot";
    EXPECT_TRUE(world.IsVisible(std::string(kScreen) + "FetterPanel/ButtonStartFight"));
    Transform* relationSlot = world.FindAny(std::string(kScreen) + "FetterPanel/GridFetter/5")->transform();
    // The campaign draws its relation slots smaller, and the scale is read from the slot itself
    // and not from the head in it.
    EXPECT_FLOAT_EQ(relationSlot->localScale().x, 0.85f);
    world.mgr().CloseAllUI();
    world.Step();

    // MINE: the pending line-up; with 35000001 at 2 and 35000002 at 5 the first relation is on.
    MineRobData::Instance().UpdateTempDeployPos(13, 2);
    MineRobData::Instance().UpdateTempDeployPos(12, 5);
    ASSERT_NE(Open(Mode::MINE), nullptr);
    EXPECT_EQ(CampHero(1), 13);
    EXPECT_EQ(CampHero(4), 12);
    // The same hero showed 0 in normal mode. Hero 12 still has position 0 in the roster, so a
    // count of 1 can only come from the pending mine line-up.
    EXPECT_EQ(world.LabelText(Camp(1) + "/Content/LabelFetter"), XmlFile::Instance().GetText("NewHero_JiBan_Num", {"1"}));
}

TEST_F(LineUp, ReopeningPutsTheKeptHeadsBackInTheirOwnKindOfSlotWithNoMarkLeftLit) {
    std::vector<RosterHero> heroes = Roster();
    heroes[1].position = 7;  // 35000002 at 7: its partner 35000001 at 2 lights on a long press
    Own(heroes);
    // What is compared between two openings: the identity of the head object, its drawing depth
    // and the hero it shows. An id of 0 stands for a slot that does not hold exactly one usable
    // head.
    struct Drawn {
        int id;
        int depth;
        int32_t hero;
    };
    auto drawn = [&](const std::string& holderPath) -> Drawn {
        GameObject* holder = world.FindAny(holderPath);
        // Two children count as a failure just like none, so a head put back on top of one already
        // there is noticed.
        if (!holder || holder->transform()->childCount() != 1) return {0, 0, -1};
        auto* head = holder->transform()->GetChild(0)->gameObject()->GetComponent<NewHeroCommonHeadShow>();
        if (!head || !head->bgSprite) return {0, 0, -1};
        return {head->gameObject()->GetInstanceID(), head->bgSprite->depth(), head->heroId};
    };
    std::vector<std::string> camps, relations;
    for (int k = 1; k <= 4; ++k) camps.push_back(Camp(k) + "/Content/Head");
    for (int k = 5; k <= 12; ++k) relations.push_back(Relation(k));
    auto drawAll = [&](const std::vector<std::string>& paths) {
        std::vector<Drawn> out;
        for (const std::string& p : paths) out.push_back(drawn(p));
        return out;
    };
    // Sorted, because the kept heads may return to other slots than before. What matters is that
    // the camp slots share the same set of heads as before and the relation slots theirs, with
    // none crossing over.
    auto ids = [](const std::vector<Drawn>& list) {
        std::vector<int> out;
        for (const Drawn& d : list) out.push_back(d.id);
        std::sort(out.begin(), out.end());
        return out;
    };

    ASSERT_NE(Open(), nullptr);
    const std::vector<Drawn> firstCamps = drawAll(camps), firstRelations = drawAll(relations);
    // Without this check, two openings that both lack heads would compare as equal and pass.
    for (const Drawn& d : firstCamps) ASSERT_NE(d.id, 0);
    for (const Drawn& d : firstRelations) ASSERT_NE(d.id, 0);
    // Closed while a long press has the partner's mark lit.
    const std::string mark = Camp(1) + "/Content/Head/35000001/SpriteFetter";
    // The press is never released. The screen closes with the mark lit, so the release that
    // normally puts it out does not come and reopening has to clear it.
    ASSERT_TRUE(world.Press(Relation(6)));
    world.Advance(0.3f);
    ASSERT_TRUE(world.IsVisible(mark));
    world.mgr().CloseAllUI();
    world.Step();

    ASSERT_NE(Open(), nullptr);
    const std::vector<Drawn> camps2 = drawAll(camps), relations2 = drawAll(relations);
    EXPECT_EQ(ids(camps2), ids(firstCamps)) << "the camp slots hold the first screen's camp heads";
    EXPECT_EQ(ids(relations2), ids(firstRelations)) << "and the relation slots its relation heads";
    for (size_t k = 0; k < camps.size(); ++k) {
        SCOPED_TRACE(camps[k]);
        // Whichever kept head lands in a slot, it must show the slot's hero at the slot's depth.
        // If the depth were raised again on every opening, the second value would be higher than
        // the first.
        EXPECT_EQ(camps2[k].hero, firstCamps[k].hero);
        EXPECT_EQ(camps2[k].depth, firstCamps[k].depth) << "depths are raised once";
    }
    for (size_t k = 0; k < relations.size(); ++k) {
        SCOPED_TRACE(relations[k]);
        EXPECT_EQ(relations2[k].hero, firstRelations[k].hero);
        EXPECT_EQ(relations2[k].depth, firstRelations[k].depth);
    }
    EXPECT_EQ(CampHero(1), 13);
    EXPECT_EQ(RelationHero(6), 12);
    EXPECT_FALSE(world.IsVisible(mark)) << "the mark of the closed press is off";
    EXPECT_TRUE(world.IsVisible(Camp(1) + "/Content/Head/35000001/TextureIcon"));

    // The campaign hides the placed heads' textures; the normal screen after it shows them again.
    world.mgr().CloseAllUI();
    world.Step();
    // Hero 13 gets the same position 2 as in the roster, so the campaign uses Camp(1) too and the
    // normal screen afterwards has to undo what the campaign did to the head there.
    CampaignData::Instance().campHeroDic[13] = std::make_shared<CampaignHeroRe>(13, 2, 1, 0);
    ASSERT_NE(Open(Mode::CAMPAIGN), nullptr);
    EXPECT_EQ(CampHero(1), 13);
    world.mgr().CloseAllUI();
    world.Step();
    CampaignData::Instance().Clear();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(CampHero(1), 13);
    EXPECT_TRUE(world.IsVisible(Camp(1) + "/Content/Head/35000001/TextureIcon"));
    EXPECT_TRUE(world.IsVisible(Camp(1) + "/Content/Head/35000001/StarGrid"));
}

TEST_F(LineUp, TheRelationCountTakesPartnersElsewhereInTheLineUpAndTheMainHero) {
    // One hero under test with its own position, plus others given by number and position.
    // Position 0 keeps a hero in the roster but out of the line-up, which is how the first two
    // cases differ.
    struct Case {
        const char* name;
        int32_t heroNo;
        int16_t own;
        std::vector<std::pair<int32_t, int16_t>> others;  // number, position
        int count;
    };
    const std::vector<Case> cases = {
        {"the partner not placed", 35000001, 2, {{35000002, 0}}, 0},
        {"the partner placed", 35000001, 2, {{35000002, 7}}, 1},
        {"the hero itself need not stand", 35000001, 0, {{35000002, 7}}, 1},
        {"a relation naming the hero itself never counts", 35000025, 3, {}, 0},
        {"no partners: nothing to count", 35000024, 3, {}, 0},
        {"no RelationShip row", 30000003, 3, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The main hero always stands at position 1 and the hero under test has id 20; the others
        // are numbered from 30, so no ids clash. In the second case 35000002 at position 7 makes
        // the count 1, and with position 0 it stays 0.
        std::vector<RosterHero> heroes{{11, 30000001, 25, 1, 1, 0, {}}, {20, c.heroNo, 10, c.own, 1, 0, {}}};
        int32_t id = 30;
        for (auto [no, position] : c.others) heroes.push_back({id++, no, 10, position, 1, 0, {}});
        Own(heroes);
        EXPECT_EQ(NewHerosUIPanel::CalHeroRelationNum(HeroData::Instance().GetHeroInfoRe(20).get()), c.count);
    }
    // A null hero is a valid question and counts no relations.
    EXPECT_EQ(NewHerosUIPanel::CalHeroRelationNum(nullptr), 0);
}

TEST_F(LineUp, TheDetailPanelColoursActiveAndInactiveRelationsAndStacksTheLines) {
    std::vector<RosterHero> heroes = Roster();
    heroes[1].position = 7;  // 35000002 in the line-up: the first relation of 35000001 is active
    Own(heroes);
    ASSERT_NE(Open(), nullptr);
    // A tap, unlike a drag or a long press, opens the detail of the hero in the slot; Camp(1)
    // holds hero 13.
    ASSERT_TRUE(world.Tap(Camp(1)));
    EXPECT_EQ(screen->showFetterHeroId, 13);
    const std::string grid = std::string(kScreen) + "FetterDetailPanel/GridFetterDetail/";
    ASSERT_TRUE(world.IsVisible(grid + "1"));
    EXPECT_EQ(world.LabelText(grid + "1"), "[009088]桃园结义：[-]");
    // Finding the text at offset 0 is a test for the prefix: the colour code has to open the line,
    // while the wording after it may be anything.
    EXPECT_EQ(world.LabelText(grid + "1/LabelDesc").rfind("[452916]", 0), 0u);
    EXPECT_EQ(world.LabelText(grid + "2").rfind("[474747]五虎上将", 0), 0u) << "35000003 is not placed";
    const float y1 = world.FindAny(grid + "1")->transform()->localPosition().y;
    const float y2 = world.FindAny(grid + "2")->transform()->localPosition().y;
    // Local y grows upwards, so the second line sits below the first by the sum, 32 units.
    EXPECT_FLOAT_EQ(y1 - y2, 22.0f + 10.0f);
    ASSERT_TRUE(world.Tap(std::string(kScreen) + "FetterDetailPanel/ButtonClose"));
    // Closing must also forget the hero, since the id tells the screen whose relations are on
    // show.
    EXPECT_EQ(screen->showFetterHeroId, 0);
    EXPECT_FALSE(world.IsVisible(std::string(kScreen) + "FetterDetailPanel"));
}

TEST_F(LineUp, MarksLightAfterALongPressAndTheFirstOfTwoDropsHidesBoth) {
    std::vector<RosterHero> heroes = Roster();
    heroes[1].position = 7;
    Own(heroes);
    ASSERT_NE(Open(), nullptr);
    const std::string mark = Camp(1) + "/Content/Head/35000001/SpriteFetter";
    // A long press on the head of 35000002 (relation slot 6) lights it and its partner.
    ASSERT_TRUE(world.Press(Relation(6)));
    // The mark appears after the press has been held for a while, not at the moment of pressing,
    // so time has to pass before it is checked.
    world.Advance(0.3f);
    EXPECT_TRUE(world.IsVisible(mark));
    ASSERT_TRUE(world.Release(Relation(6)));
    EXPECT_FALSE(world.IsVisible(mark));
    // Two relation tips 1 s apart: the first one's time-out hides the marks of both.
    screen->RefreshCampaignFetterTip(13);
    world.Advance(1.0f);
    screen->RefreshCampaignFetterTip(12);
    EXPECT_TRUE(world.IsVisible(mark));
    // Now the first tip is 2.6 s old and the second 1.6 s. The marks are already gone, which shows
    // that the earlier time-out clears the whole list and not just its own entries.
    world.Advance(1.6f);
    EXPECT_FALSE(world.IsVisible(mark));
    EXPECT_TRUE(screen->spriteFetterObjList.empty());
}

// ---- drags in the modes with their own line-up ----------------------------------------------

TEST_F(LineUp, DragsEditTheModesOwnLineUpOrRefuseWithTheirTip) {
    // One drag and its expected result. The functions run at different times: setUp before the
    // screen opens, so that the first drawing includes it; from after it has opened, because the
    // cell of a hero is known only then; check after the drop has been handled.
    struct Case {
        const char* name;
        Mode mode;
        int32_t trainingType;
        std::function<void()> setUp;
        std::function<std::string(LineUp&)> from;  // the dragged object
        std::string to;                            // "" over nothing
        const char* tip;                           // the word tip's key, or null
        std::function<void(LineUp&)> check;
    };
    // Reads the pending mine line-up and not the roster; 0 means the hero has no position there.
    auto mineAt = [](int32_t id) { return MineRobData::Instance().GetDeployPos(id); };
    const std::vector<Case> cases = {
        {"normal: the slot shows the hero at once, the line-up waits for the server", Mode::NORMAL, 0, [] {},
         [](LineUp& t) { return List(t.ListIndexOf(15)); }, Camp(2), nullptr,
         [&](LineUp& t) {
             // The drop draws hero 15 at once, while the hero's own record keeps its old status,
             // since that is changed by the server's answer.
             EXPECT_EQ(t.CampHero(2), 15);
             EXPECT_EQ(HeroData::Instance().GetHeroInfoRe(15)->getDeployStatus(), 0);
         }},
        {"mine: a list hero onto an empty open slot", Mode::MINE, 0, [] {},
         [](LineUp& t) { return List(t.ListIndexOf(12)); }, Camp(2), nullptr,
         [&](LineUp& t) {
             EXPECT_EQ(mineAt(12), 3);
             EXPECT_EQ(t.CampHero(2), 12);
         }},
        {"mine: onto an occupied slot, the hero there leaves", Mode::MINE, 0, [] { MineRobData::Instance().UpdateTempDeployPos(15, 3); },
         [](LineUp& t) { return List(t.ListIndexOf(12)); }, Camp(2), nullptr,
         [&](LineUp&) {
             EXPECT_EQ(mineAt(12), 3);
             EXPECT_EQ(mineAt(15), 0) << "placed nowhere";
         }},
        {"mine: a placed list hero", Mode::MINE, 0, [] { MineRobData::Instance().UpdateTempDeployPos(12, 3); },
         [](LineUp& t) { return List(t.ListIndexOf(12)); }, Camp(3), "NewHero_Camp_Up",
         [&](LineUp&) { EXPECT_EQ(mineAt(12), 3); }},
        {"mine: a closed slot", Mode::MINE, 0, [] { SetBase("Condition176", "0,0,99,99"); },
         [](LineUp& t) { return List(t.ListIndexOf(12)); }, Camp(3), "NewHero_Camp_Open_Error_01",
         [&](LineUp&) { EXPECT_EQ(mineAt(12), 0) << "placed nowhere"; }},
        {"mine: a slot head onto another open slot swaps", Mode::MINE, 0,
         [] {
             // Position 3 is Camp(2) and position 7 is Relation(6), the two ends of the drag.
             // Afterwards hero 12 must be at 7 and hero 15 at 3, so a swap also works between the
             // two kinds of slot.
             MineRobData::Instance().UpdateTempDeployPos(12, 3);
             MineRobData::Instance().UpdateTempDeployPos(15, 7);
         },
         [](LineUp&) { return Camp(2); }, Relation(6), nullptr,
         [&](LineUp&) {
             EXPECT_EQ(mineAt(12), 7);
             EXPECT_EQ(mineAt(15), 3);
         }},
        {"mine: a slot head onto its own slot", Mode::MINE, 0, [] { MineRobData::Instance().UpdateTempDeployPos(12, 3); },
         [](LineUp&) { return Camp(2); }, Camp(2), nullptr, [&](LineUp&) { EXPECT_EQ(mineAt(12), 3); }},
        {"mine: a slot head onto a closed slot", Mode::MINE, 0,
         [] {
             // The main hero has level 25, so an entry of 99 closes Camp(3) and Camp(4). The first
             // two entries stay 0, which keeps Camp(2), where the drag begins, open.
             SetBase("Condition176", "0,0,99,99");
             MineRobData::Instance().UpdateTempDeployPos(12, 3);
         },
         [](LineUp&) { return Camp(2); }, Camp(3), "NewHero_Camp_Open_Error_01",
         [&](LineUp&) { EXPECT_EQ(mineAt(12), 3); }},
        {"mine: a slot head over the list background is taken out", Mode::MINE, 0,
         [] { MineRobData::Instance().UpdateTempDeployPos(12, 3); }, [](LineUp&) { return Camp(2); },
         std::string("UI Root/Camera/NewHerosUIPanel/RealPanel/Bk/SpriteHeroBg"), nullptr,
         [&](LineUp& t) {
             EXPECT_EQ(mineAt(12), 0) << "placed nowhere";
             EXPECT_EQ(t.CampHero(2), 0);
         }},
        {"mine: a slot head onto a list head changes nothing", Mode::MINE, 0,
         [] { MineRobData::Instance().UpdateTempDeployPos(12, 3); }, [](LineUp&) { return Camp(2); }, List(2), nullptr,
         [&](LineUp&) { EXPECT_EQ(mineAt(12), 3); }},
        {"an empty slot ends its drag at once", Mode::MINE, 0, [] {}, [](LineUp&) { return Camp(2); }, Camp(1), nullptr,
         [&](LineUp& t) {
             EXPECT_EQ(t.CampHero(2), 0);
             EXPECT_FALSE(t.screen->isDragItem);
         }},
        {"campaign: a list hero is placed in the campaign state", Mode::CAMPAIGN, 0, [] {},
         [](LineUp& t) { return List(t.ListIndexOf(12)); }, Camp(2), nullptr,
         [&](LineUp& t) {
             const auto& dic = CampaignData::Instance().campHeroDic;
             // The campaign state was cleared before the case, so finding hero 12 shows that the
             // drop created the record. A failed assertion leaves just this lambda, so the loop
             // still closes the screen.
             ASSERT_TRUE(dic.count(12));
             EXPECT_EQ(dic.at(12)->getDeployPos(), 3);
             EXPECT_EQ(t.CampHero(2), 12);
         }},
        {"campaign: a fallen list hero", Mode::CAMPAIGN, 0,
         [this] {
             // Two heroes only: the fallen one is listed last, in view.
             Own({{11, 30000001, 25, 1, 1, 0, {}}, {13, 35000001, 40, 2, 3, 2, {}}, {12, 35000002, 30, 0, 2, 1, {}}});
             // Position 0 and the fallen mark: the hero is listed but may not be placed. The
             // record survives the Own call before it, which replaces the roster and the role but
             // not the campaign.
             CampaignData::Instance().campHeroDic[12] = std::make_shared<CampaignHeroRe>(12, 0, 0, 0);
         },
         [](LineUp& t) { return List(t.ListIndexOf(12)); }, Camp(2), "NewHero_Camp_Up_Error",
         [&](LineUp&) { EXPECT_EQ(CampaignData::Instance().campHeroDic.at(12)->getDeployPos(), 0); }},
        {"campaign: a slot head over nothing is taken out", Mode::CAMPAIGN, 0,
         [] { CampaignData::Instance().campHeroDic[12] = std::make_shared<CampaignHeroRe>(12, 3, 1, 0); },
         [](LineUp&) { return Camp(2); }, "",  nullptr,
         [&](LineUp&) { EXPECT_EQ(CampaignData::Instance().campHeroDic.at(12)->getDeployPos(), 0); }},
        {"training type 3: a Type 2 hero on a camp slot", Mode::TRAINING, 3, [] {},
         [](LineUp& t) { return List(t.ListIndexOf(13)); }, Camp(2), "NewHero_Train_Up", [&](LineUp&) {}},
        {"training type 3: a Type 2 hero on a relation slot", Mode::TRAINING, 3, [] {},
         [](LineUp& t) { return List(t.ListIndexOf(13)); }, Relation(5), nullptr,
         [&](LineUp&) {
             // Relation(5) is position 6. The same hero is refused on a camp slot in the case
             // before, so the rule of training type 3 concerns the kind of slot and not the hero
             // as such.
             auto placed = ExpActivityData::Instance().GetCampaignHeroReInFormationById(13);
             ASSERT_TRUE(placed);
             EXPECT_EQ(placed->getDeployPos(), 6);
         }},
        {"training type 6: every hero on a camp slot", Mode::TRAINING, 6, [] {},
         [](LineUp& t) { return List(t.ListIndexOf(13)); }, Camp(2), nullptr,
         [&](LineUp&) {
             auto placed = ExpActivityData::Instance().GetCampaignHeroReInFormationById(13);
             ASSERT_TRUE(placed);
             EXPECT_EQ(placed->getDeployPos(), 3);
         }},
    };
    // The line-ups and table rows edited by one case live in singletons, so everything is put back
    // at the start of each round and no case depends on the order of the list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Own(Roster());
        CampaignData::Instance().Clear();
        MineRobData::Clear();
        // All camp slots are opened again, which undoes the 99 entries of earlier cases. This has
        // to come before setUp, which may close some for its own case.
        SetBase("Condition176", "0,0,0,0");
        SetBase("Condition175", "0,0,0,0,0,0,-1,-1");
        // The training field keeps its formation in the preferences of this role.
        ExpActivityData::Reset();
        engine::PlayerPrefs::SetString("LastSetverID", "7");
        auto user = std::make_shared<UserLoginResp>();
        user->setRoleId(1234);
        RoleData::Instance().set_UserData(user);
        c.setUp();
        ExpActivityData::Instance().set_m_CurTrainingType(c.trainingType);
        ASSERT_NE(Open(c.mode), nullptr);
        const std::string from = c.from(*this);
        if (c.to.empty()) {
            // A point far away from the slots and the list, so the drop hits nothing.
            ASSERT_TRUE(world.Drag(from, engine::Vector2(0, 2000)));
        } else {
            ASSERT_TRUE(world.Drag(from, c.to));
        }
        world.Step(2);
        // Also compared when no tip is expected: a refused drag that showed an unexpected tip
        // would fail here.
        EXPECT_EQ(Tip(), c.tip ? Text(c.tip) : std::string());
        // The flag must be down after a refused drop as well; while it is up, the screen does not
        // start another drag.
        EXPECT_FALSE(screen->isDragItem);
        c.check(*this);
        world.mgr().CloseAllUI();
        world.Step(3);
    }
}

// During the tutorial a campaign slot head dropped over nothing or onto the list's background is
// taken out and fails the tutorial step; a hero whose campaign record went meanwhile (its slot
// still shows it) ends the drop there: nothing taken out, no failure.
TEST_F(LineUp, DuringTheTutorialATakeOutFailsTheStepAndAHeroWithoutCampaignRecordEndsTheDrop) {
    GameObject* tutorial = GameObject::Create("UserGuide");
    tutorial->AddComponent<UserGuide>()->SetProgress(45, {});  // step 44 not done
    SetBase("Condition176", "0,0,0,0");
    const std::string background = "UI Root/Camera/NewHerosUIPanel/RealPanel/Bk/SpriteHeroBg";
    struct Case {
        const char* name;
        bool record;
        std::string to;  // "" over nothing
    };
    // Two places to drop, each with and without the campaign record, so that the early end is
    // checked on both paths.
    for (const Case& c : {Case{"over nothing", true, ""}, Case{"onto the background", true, background},
                          Case{"over nothing without a record", false, ""},
                          Case{"onto the background without a record", false, background}}) {
        SCOPED_TRACE(c.name);
        CampaignData::Instance().Clear();
        CampaignData::Instance().campHeroDic[12] = std::make_shared<CampaignHeroRe>(12, 3, 1, 0);
        ASSERT_NE(Open(Mode::CAMPAIGN), nullptr);
        ASSERT_EQ(CampHero(2), 12);
        int failed = 0;
        // The second trigger is the one for a failed step. Its callback writes to the local
        // counter by reference, so the triggers are cleared at the end of the round, before the
        // counter goes out of scope.
        screen->SetDragTriggers(nullptr, NewHerosUIPanel::OnDragOperationEvent(this, [&failed] { ++failed; }), nullptr);
        // Erased after the screen was drawn. Camp(2) therefore still shows hero 12 and can be
        // dragged, although the state behind it has gone.
        if (!c.record) CampaignData::Instance().campHeroDic.erase(12);
        if (c.to.empty()) {
            ASSERT_TRUE(world.Drag(Camp(2), engine::Vector2(0, 2000)));
        } else {
            ASSERT_TRUE(world.Drag(Camp(2), c.to));
        }
        world.Step(2);
        EXPECT_FALSE(screen->isDragItem);
        EXPECT_EQ(failed, c.record ? 1 : 0);
        // With a record the slot is emptied. Without one the drop stops before any change, so the
        // head goes on showing hero 12.
        EXPECT_EQ(CampHero(2), c.record ? 0 : 12);
        if (c.record) {
            EXPECT_EQ(CampaignData::Instance().campHeroDic.at(12)->getDeployPos(), 0);
        }
        // The drop must not bring an erased record back, so the count stays 0 in those rounds.
        EXPECT_EQ(CampaignData::Instance().campHeroDic.count(12), c.record ? 1u : 0u);
        screen->ClearDragTriggers();
        world.mgr().CloseAllUI();
        world.Step(3);
    }
    // The test created this object itself, outside the panel manager, so closing the panels does
    // not remove it.
    engine::DestroyImmediate(tutorial);
}

TEST_F(LineUp, ASecondDragWhileOneRunsLeavesCellsAndSlotsInPlace) {
    MineRobData::Instance().UpdateTempDeployPos(12, 3);
    ASSERT_NE(Open(Mode::MINE), nullptr);
    const int cells = screen->heroObjGrid->transform()->childCount();
    // Raised by hand to stand for a drag in progress. The two drags that follow, one from a slot
    // and one from the list, must both be ignored.
    screen->isDragItem = true;  // a drag runs
    ASSERT_TRUE(world.Drag(Camp(2), Camp(3)));
    ASSERT_TRUE(world.Drag(List(0), Camp(4)));
    world.Step(2);
    // A cell lifted out of the list and not put back would make this count smaller.
    EXPECT_EQ(screen->heroObjGrid->transform()->childCount(), cells);
    EXPECT_EQ(CampHero(2), 12);
    EXPECT_EQ(MineRobData::Instance().GetDeployPos(12), 3);
    EXPECT_TRUE(world.FindAny(Camp(2) + "/Content")) << "the slot keeps its content";
}

// The start button in mine mode ends the pending deployment: with nobody dragged in only the
// tip; two heroes dragged onto the slots are the deployment it sends (the request itself:
// tests/worldmap/MineDeployPeerTest.cpp, tests/battle/flow/MineRoadPeerTest.cpp).
TEST_F(LineUp, TheMineStartTipsWithNobodyPlacedAndSendsTheDraggedHeroes) {
    MineRobData::Instance().SetTempOpType(MineRobData::OperateType::MINE);
    // Starts an empty pending deployment for mine 57. The id is checked again at the end, since
    // placing heroes must not change which mine the line-up is for.
    MineRobData::Instance().ResetDeployList(57, 0);
    ASSERT_NE(Open(Mode::MINE), nullptr);
    const std::string start = std::string(kScreen) + "FetterPanel/ButtonStartFight";
    ASSERT_TRUE(world.Tap(start));
    world.Step();
    EXPECT_EQ(Tip(), Text("mine_deploy_limit"));
    ASSERT_TRUE(world.Drag(List(ListIndexOf(12)), Camp(2)));
    world.Advance(1.0f);
    // Looked up again after the first placement and guarded, since -1 would name a cell that does
    // not exist.
    ASSERT_GE(ListIndexOf(13), 0);
    ASSERT_TRUE(world.Drag(List(ListIndexOf(13)), Camp(1)));
    world.Advance(1.0f);
    std::vector<std::pair<int32_t, int>> placed;
    for (const auto& p : MineRobData::Instance().GetTempDeployList()) placed.emplace_back(p->getHeroId(), p->getPosition());
    // The pairs are hero and position in the order of placing: Camp(2) gives 3 and Camp(1) gives
    // 2. If a drag was refused, the tip printed with the failure says why.
    EXPECT_EQ(placed, (std::vector<std::pair<int32_t, int>>{{12, 3}, {13, 2}})) << Tip();
    EXPECT_EQ(MineRobData::Instance().tempDeployMineId, 57);
}

// ---- the purchase's guards (the requests themselves: tests/city/LineUpRoadTest.cpp) ----------

TEST_F(LineUp, BuyingAsksTheVipAllowanceAndAParameterThatIsNoByteSendsNothing) {
    // Entry 6 is -1 and the default flags are "0,0", so relation slot 11 is for sale and a tap on
    // it starts the purchase.
    SetBase("Condition175", "0,0,0,0,0,0,-1,-1");
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(world.Tap(Relation(11)));
    EXPECT_EQ(Tip(), Text("NewHero_VIP_Not_Enough")) << "VIP 0 has no allowance for position 12";
    // A text, a number above 255, one below 0 and an empty value: each has to be turned down with
    // its own log line, hence the count of 4.
    for (std::any bad : {std::any(std::string("12")), std::any(300), std::any(-1), std::any()}) screen->DoBuyCamp(bad);
    EXPECT_EQ(log.Count("no integer of a byte"), 4u) << Joined(log);
    // The refusal has to come before the request, so the log may not mention this message number
    // at all.
    EXPECT_FALSE(log.Contains("0xA607")) << Joined(log);
}

}  // namespace
}  // namespace game::hero_line_up_test
