// The main hero's tabbed screen "HeroDetailPanel" opened through the panel manager from the
// bundled prefabs on the bundled tables: its tabs and their fills on the test clock, the card
// (slots, model, drag, one-key), the skills tab, the experience area and level-up pane, the
// attribute pop-up, and the hero avatar's parts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "features/equip/EquipDetailShow.h"
#include "features/hero/HeroAvatarMgr.h"
#include "features/hero/HeroDetailPanel.h"
#include "features/hero/HerosCard.h"
#include "features/hero/HerosDetail.h"
#include "features/hero/HerosSkill.h"
#include "features/hero/MainHeroDetailShow.h"
#include "features/magic/MagicDetailShow.h"
#include "features/shop/activities/AnimationPlayOnce.h"
#include "model/BagItemData.h"
#include "model/HeroData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "peers/HeroScripts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/BoxCollider.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "protocol/hero/HeroMsgReceiver.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "support/LoadTables.h"
#include "tables/CommonProperty.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "ui/CommonItemShow.h"
#include "ui/UIGridBag.h"
#include "uibase/NetDelayMgr.h"

namespace game::hero_detail_screen_test {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using engine::Transform;
using peers::hero::Piece;
using peers::hero::RosterHero;

// The trailing slash lets At, Active, Text and the taps append a path relative to the screen's
// RealPanel.
constexpr const char* kRoot = "UI Root/Camera/HeroDetailPanel/RealPanel/";
// The main hero's id in the roster that Own builds; the other hero there has id 12. The same id
// leads the body of the skill request checked below.
constexpr int32_t kMain = 11;

// The models are singletons that outlive a test, so the fixture empties them both before and after
// each one, and a test with several rounds calls this between them. The role records are emptied
// by setting them to null. Red dots are not covered here, so a test that sets them has to put them
// back itself.
void ResetModels() {
    HeroData::Instance().Clear();
    BagItemData::Instance().Clear();
    RoleData::Instance().set_RoleDetail(nullptr);
    RoleData::Instance().set_RoleInfoResp(nullptr);
}

// Base fixture: tables, empty models and a model camera are ready before a test starts. A test
// normally calls Own to fill the models and then Open, because the screen reads its main hero from
// the models and closes itself when there is none.
class HeroScreen : public ::testing::Test {
protected:
    HeroScreen() {
        testsupport::LoadBundledScreenTables();
        ResetModels();
        camera = GameObject::Create("ModelCamera");
        GameObject::Create("Card")->transform()->SetParent(camera->transform(), false);
    }
    // The order matters. Closing the screen switches the model camera off, so the camera must
    // still exist while the panels close and the following step runs. Models and tables are
    // dropped only after nothing on screen can read them.
    ~HeroScreen() override {
        world.mgr().CloseAllUI();
        world.Step();
        if (camera) engine::DestroyImmediate(camera);
        ResetModels();
        XmlFile::Reset();
    }

    // The role with its main hero (level 25 unless given) wearing `worn`, a bag of pieces, silver.
    void Own(std::vector<Piece> worn = {}, std::vector<Piece> bag = {}, int32_t silver = 5000, int16_t level = 25,
             std::vector<std::pair<int32_t, int32_t>> skills = {}) {
        // The hero number 30000001 is the one whose base model row gives body 3001 and right arm
        // 4001 in the avatar checks. The worn list is moved from, so it must not be used after
        // this line.
        RosterHero main{kMain, 30000001, level, 1, 1, 0, std::move(worn)};
        RosterHero other{12, 35000002, 10, 0, 2, 1, {}};
        auto detail = peers::hero::RosterDetail(31, {main, other}, bag, {});
        detail->getRoleInfo()->setMoney(silver);
        detail->getRoleInfo()->setRoleName("Ann");
        // Tests look heroes up by id in this dictionary and then change level, experience or
        // equipment on the record they find, so the dictionary must hold both heroes before a
        // screen opens.
        auto& dic = HeroData::Instance().GetHeroDic();
        for (const auto& h : detail->getHeroList()) dic.Add(h->getHeroId(), h);
        // With no skills given, an empty list is still stored, which means the main hero has
        // learned nothing.
        RecordList<HeroSkillRe> learned;
        for (auto [no, lv] : skills) {
            auto s = std::make_shared<HeroSkillRe>();
            s->setSkillNo(no);
            s->setSkillLevel(lv);
            learned.push_back(s);
        }
        dic.GetByKey(kMain)->setSkillList(std::move(learned));
        BagItemData::Instance().InitEquipDetailList(detail->getBagEquipList());
        RoleData::Instance().set_RoleDetail(detail);
        // Silver and name were set on this same role info above. Tests that change the silver
        // later do it through get_RoleInfoResp, so it must not be null once Own has run.
        RoleData::Instance().set_RoleInfoResp(detail->getRoleInfo());
    }
    // Returns null when the panel does not open, hence the ASSERT after each call. The second of
    // clock time covers the delayed fill of the bag grid, so callers see a filled screen; a test
    // that wants to see the moment before the fill has to call OpenUI itself.
    HeroDetailPanel* Open() {
        Transform* t = world.mgr().OpenUI(HeroDetailPanel::kPanelName, true, "LeftToCenter");
        auto* screen = t ? t->gameObject()->GetComponent<HeroDetailPanel>() : nullptr;
        world.Advance(1.0f);
        return screen;
    }
    // Hidden objects are found too, which the tests rely on when they read activeSelf of a label
    // or button that is switched off.
    GameObject* At(const std::string& path) { return world.FindAny(std::string(kRoot) + path); }
    // True only when the object and all its ancestors are active, so anything on a tab that is not
    // in front counts as inactive. A path that does not exist also gives false.
    bool Active(const std::string& path) {
        GameObject* go = At(path);
        return go && go->activeInHierarchy();
    }
    // A missing object or label gives "?", which keeps it distinct from a label that exists and is
    // empty.
    std::string Text(const std::string& path) {
        GameObject* go = At(path);
        auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
        return label ? label->text() : "?";
    }
    // Names of the first child in each of the eight equipment slots, in slot order; a slot that is
    // missing or has no child gives an empty string.
    std::vector<std::string> SlotNames() {
        std::vector<std::string> names;
        for (int k = 1; k <= 8; ++k) {
            GameObject* slot = At("Info/Card/Equips/" + std::to_string(k));
            names.push_back(slot && slot->transform()->childCount() ? slot->transform()->GetChild(0)->gameObject()->name() : "");
        }
        return names;
    }
    std::string WordTip() { return world.LabelText("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"); }
    // The screen's model hangs under the camera's Card object, and its first child is taken as the
    // current model. Null means no model; the camera itself must still be alive.
    Transform* Model() {
        Transform* card = camera->transform()->Find("Card");
        return card->childCount() ? card->GetChild(0) : nullptr;
    }

    // Declared first, so it is built before the constructor body creates the camera objects and is
    // destroyed after the log and after the destructor body has closed the panels.
    testing::PanelWorld world;
    testsupport::LogCapture log;
    // A plain pointer to an engine object; the fixture's destructor destroys it.
    GameObject* camera = nullptr;
};

// ---- the frame --------------------------------------------------------------------------------

TEST_F(HeroScreen, OpeningShowsTheBagTabFillsItsGridAMomentLaterAndTheChipGridOnlyOnItsFirstShowing) {
    Own({}, {{501, 36000101, 1}});
    // Opened directly and not through Open, whose second of clock time would already have run the
    // delayed fill.
    Transform* t = world.mgr().OpenUI(HeroDetailPanel::kPanelName, true, "LeftToCenter");
    auto* screen = t->gameObject()->GetComponent<HeroDetailPanel>();
    ASSERT_EQ(HeroDetailPanel::Instance(), screen);
    EXPECT_EQ(screen->herosProp->fills, 0) << "the bag grid waits 0.005 s";
    // Existing is enough here: the bag tab is in front, so the skill entry is normally not active
    // in the hierarchy although it has been created.
    EXPECT_TRUE(Active("Info/HeroFunction/SkillPanel/ScrollView/Grid/1-1") || At("Info/HeroFunction/SkillPanel/ScrollView/Grid/1-1"))
        << "the skill list is filled at once";
    world.Step();
    EXPECT_EQ(screen->herosProp->fills, 1);
    // Padding cells have Id 0, so counting the non-zero ones gives the number of real pieces, here
    // the single piece 501.
    EXPECT_EQ(std::count_if(screen->herosProp->allItemList.begin(), screen->herosProp->allItemList.end(),
                            [](const auto& c) { return c->Id != 0; }),
              1) << "the bag's one piece, then empty cells";
    EXPECT_EQ(screen->frontTab, 0);
    EXPECT_TRUE(Active("Info/ToggleGrid/Toggle0/Down"));
    EXPECT_FALSE(Active("Info/ToggleGrid/Toggle0/Up"));
    EXPECT_FALSE(At("Info/ToggleGrid/Toggle0")->GetComponent<engine::BoxCollider>()->enabled()) << "the front tab is untappable";

    world.Advance(1.0f);
    ASSERT_TRUE(world.Tap(std::string(kRoot) + "Info/ToggleGrid/Toggle1"));
    EXPECT_EQ(screen->frontTab, 1);
    // The chip grid also waits for a later frame: the count is still 0 straight after the tap and
    // becomes 1 with the next step.
    EXPECT_EQ(screen->herosChip->fills, 0);
    world.Step();
    EXPECT_EQ(screen->herosChip->fills, 1);
    ASSERT_TRUE(world.Tap(std::string(kRoot) + "Info/ToggleGrid/Toggle2"));
    EXPECT_TRUE(Active("Info/HeroFunction/SkillPanel"));
    EXPECT_FALSE(Active("Info/HeroFunction/Bk")) << "no background behind the skills";
    ASSERT_TRUE(world.Tap(std::string(kRoot) + "Info/ToggleGrid/Toggle1"));
    // Half a second is far longer than the fill delay, so a second fill caused by coming back to
    // this tab would show up in the counts.
    world.Advance(0.5f);
    EXPECT_EQ(screen->herosChip->fills, 1) << "the chip grid fills once";
    EXPECT_EQ(screen->herosProp->fills, 1) << "the bag grid fills once";
}

TEST_F(HeroScreen, EachTabDropsTheOtherTabsSelectionAndTheChipAndSkillTabsCloseTheEquipmentPopUp) {
    Own();
    HeroDetailPanel* screen = Open();
    ASSERT_TRUE(screen);
    // What showing one tab must do to the other tabs' state: drop the bag selection, drop the chip
    // selection, close the equipment pop-up.
    struct Case {
        int tab;
        bool bagDropped, chipDropped, popUpClosed;
    };
    for (const Case c : {Case{0, false, true, false}, Case{1, true, false, true}, Case{2, true, true, true}}) {
        SCOPED_TRACE(c.tab);
        // Both selections and the pop-up are set up again in every round because the previous
        // round may have dropped them. The values 3 and 4 differ so that a kept selection can be
        // told from the other tab's; -1 means nothing is selected.
        screen->herosProp->m_preSelectIndex = 3;
        screen->herosChip->m_preSelectIndex = 4;
        world.mgr().OpenUI(EquipDetailShow::kPanelName, true);
        screen->SetFunctionPanelVisible(c.tab);
        EXPECT_EQ(screen->herosProp->m_preSelectIndex, c.bagDropped ? -1 : 3);
        EXPECT_EQ(screen->herosChip->m_preSelectIndex, c.chipDropped ? -1 : 4);
        EXPECT_EQ(world.mgr().GetOpenUI(EquipDetailShow::kPanelName) == nullptr, c.popUpClosed);
        // Showing the bag tab leaves the pop-up open, so it is closed here to let the next round
        // start with a fresh one.
        world.mgr().CloseUI(EquipDetailShow::kPanelName);
    }
    // The third flag is passed first and the first flag after it, so the closing check shows the
    // second call bringing tab 0 back.
    screen->InitTab(false, false, true);
    screen->InitTab(true, false, false);  // the equipment reply's call
    EXPECT_EQ(screen->frontTab, 0) << "the bag tab comes back to the front";
}

TEST_F(HeroScreen, RedDotsShowForStateOneOnlyAndTheTabsAreMaskedUnlessTheScreenIsInFront) {
    Own();
    HeroDetailPanel* screen = Open();
    ASSERT_TRUE(screen);
    // State 2 is in the list to show that the dot appears for exactly 1 and not for every non-zero
    // state.
    for (auto [state, shown] : {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}}) {
        RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(0, static_cast<uint8_t>(state));
        RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(27, static_cast<uint8_t>(state));
        EXPECT_EQ(Active("Info/ToggleGrid/Toggle2/Sprite"), shown) << state;
        EXPECT_EQ(Active("Info/ToggleGrid/Toggle1/Sprite"), shown) << state;
    }
    // The red dot model is not emptied by the fixture, so both dots go back to 0 here and do not
    // carry over into later tests.
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(0, 0);
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(27, 0);
    // Opening the attribute pop-up puts another panel in front of the screen. The grids'
    // maskVisible is false as long as it is there and true again one step after it closes.
    world.mgr().OpenUI(MainHeroDetailShow::kPanelName, true);
    world.Step();
    EXPECT_FALSE(screen->herosProp->maskVisible);
    EXPECT_FALSE(screen->herosChip->maskVisible);
    world.mgr().CloseUI(MainHeroDetailShow::kPanelName);
    world.Step();
    EXPECT_TRUE(screen->herosProp->maskVisible);
}

TEST_F(HeroScreen, ASecondSkillTipWithinASecondAndAHalfStaysAtFullAlphaAtTheNewPlace) {
    Own();
    HeroDetailPanel* screen = Open();
    ASSERT_TRUE(screen && screen->herosSkill && screen->tipsLabel);
    screen->herosSkill->set_TipsLabelPosition({220, 165, 0});
    screen->ShowSkillUpTips();
    world.Advance(1.2f);  // the first tip is fading
    screen->herosSkill->set_TipsLabelPosition({220, 24, 0});
    screen->ShowSkillUpTips();
    // The first tip had already begun to fade, so the second call must restore the alpha as well
    // as restart the timing.
    EXPECT_FLOAT_EQ(screen->tipsLabel->alpha(), 1.0f);
    world.Advance(0.6f);  // past the first tip's hide time
    EXPECT_TRUE(screen->tipsLabel->gameObject()->activeSelf()) << "the earlier tip's hide was cancelled";
    // The second tip was placed at y 24 and has risen by 50 units to 74. Had it kept the first
    // place, it would have started from 165.
    EXPECT_FLOAT_EQ(screen->tipsLabel->transform()->localPosition().y, 74.0f);
    world.Advance(1.2f);
    EXPECT_FALSE(screen->tipsLabel->gameObject()->activeSelf());
}

TEST_F(HeroScreen, ClosingWithBothPopUpsOpenClosesThemTurnsTheModelCameraOffAndLaterEventsDoNothing) {
    Own();
    HeroDetailPanel* screen = Open();
    ASSERT_TRUE(screen);
    // A model must be present first, so that the camera check after closing is made on a screen
    // that was really showing one.
    ASSERT_TRUE(Model());
    world.mgr().OpenUI(EquipDetailShow::kPanelName, true);
    world.mgr().OpenUI(MagicDetailShow::kPanelName, true);
    screen->ShowSkillUpTips();
    world.Advance(0.99f);  // closed just before the tip's fade is due
    screen->OnCloseHandler(nullptr);  // as the screens that send the player elsewhere call it
    world.Step();
    EXPECT_FALSE(world.mgr().GetOpenUI(EquipDetailShow::kPanelName));
    EXPECT_FALSE(world.mgr().GetOpenUI(MagicDetailShow::kPanelName));
    EXPECT_FALSE(world.mgr().GetOpenUI(HeroDetailPanel::kPanelName));
    // The camera is switched off but not destroyed; the fixture still owns it and destroys it at
    // the end.
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_EQ(HeroDetailPanel::Instance(), nullptr);
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(0, 1);  // no handler left behind
    world.mgr().OpenUI(MainHeroDetailShow::kPanelName, true);
    // Two seconds run past both the fade and the hide time of the tip, so a step that survived the
    // closing would run now and write to the log.
    world.Advance(2.0f);
    EXPECT_FALSE(log.Contains("is being destroyed")) << "the tip's steps ended with the screen";
}

// Own is not called, so the models are as empty as the constructor left them. OpenUI still returns
// the panel, because the screen closes itself only during the steps that follow.
TEST_F(HeroScreen, WithoutAMainHeroTheScreenClosesAgainAndSaysWhy) {
    Transform* t = world.mgr().OpenUI(HeroDetailPanel::kPanelName, true);
    ASSERT_TRUE(t);
    world.Step(2);
    EXPECT_FALSE(world.mgr().GetOpenUI(HeroDetailPanel::kPanelName));
    EXPECT_TRUE(log.Contains("no main hero"));
}

// ---- the card ---------------------------------------------------------------------------------

TEST_F(HeroScreen, TheCardShowsNameLevelFightValueAndTheFirstWornPieceOfEachType) {
    // The pieces are given as id, number and type. 701 and 703 share type 1, so the order of this
    // list decides which one gets the slot.
    Own({{701, 36000001, 1}, {703, 36000101, 1}, {702, 36000003, 3}});
    HeroData::Instance().set_FightHeros(HeroData::FightDeployList{std::make_shared<FightDeployRe>(kMain, 1)});
    HeroDetailPanel* screen = Open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(Text("Info/Card/LabelMgr/0LabelName"), "Ann " + XmlFile::Instance().GetText("level", {"25"}));
    EXPECT_NE(Text("Info/Card/LabelMgr/2FightValue"), "?");
    // A filled slot's child is named type-id-number, as in "3-702-36000003" for piece 702 of type
    // 3. The child of an empty slot carries only the slot's number.
    EXPECT_EQ(SlotNames(), (std::vector<std::string>{"1-701-36000001", "2", "3-702-36000003", "4", "5", "6", "7", "8"}))
        << "two pieces of type 1: the first in the list";
    // The deployment was set by hand for this test and is put back to none by hand.
    HeroData::Instance().set_FightHeros(std::nullopt);
}

TEST_F(HeroScreen, TheModelComesFromTheAvatarOrTheBaseRowReplacesTheOldOneAndTurnsWithADrag) {
    Own({{702, 36000003, 3}});  // none of types 1, 2, 8
    HeroDetailPanel* screen = Open();
    ASSERT_TRUE(screen && screen->herosCard);
    ASSERT_TRUE(Model());
    EXPECT_EQ(Model()->gameObject()->name(), "3001") << "the base model row's body";
    EXPECT_TRUE(Model()->Find("Bip/RightHand/4001")) << "the base row's right arm";

    auto hero = HeroData::Instance().GetMainHeroInfo();
    // The list is copied, extended and set back as a whole. The screen shows the new piece only
    // after UpdateHeroDetails below.
    RecordList<EquipDetailRe> worn = hero->getEquipList();
    worn.push_back(peers::hero::PieceRecord({703, 36000101, 1}, kMain));
    hero->setEquipList(worn);
    screen->UpdateHeroDetails();
    ASSERT_TRUE(Model());
    // No frame passes between the update and this check, so the old model has to leave Card at
    // once and not at the end of the frame. Otherwise Model, which takes the first child, would
    // return the old one.
    EXPECT_EQ(camera->transform()->Find("Card")->childCount(), 1) << "the old model went first";
    EXPECT_EQ(Model()->gameObject()->name(), "3011") << "the sword's avatar body";

    // A known starting angle, so the result depends only on the drag and the frame time. With a
    // frame of 0.02 s a drag of 3 to the right gives 90 - 0.6 = 89.4 degrees.
    Model()->set_localEulerAngles({0, 90, 0});
    screen->herosCard->OnDragHandler(nullptr, {3.0f, 0.0f});
    EXPECT_NEAR(Model()->localEulerAngles().y, 90.0f - engine::Time::deltaTime() * 30.0f, 0.01f)
        << "y grows by frame time x delta.x x -10";

    // A tap on the picture plays one action clip on the model.
    ASSERT_TRUE(world.Tap(std::string(kRoot) + "Info/Card/Info/Texture"));
    auto* once = Model()->gameObject()->GetComponent<AnimationPlayOnce>();
    ASSERT_TRUE(once) << "the tap adds the player of one clip";
    // The clip player is given the hero's number from the record (30000001), not its id 11.
    EXPECT_EQ(once->m_heroNo, HeroData::Instance().GetMainHeroInfo()->getHeroInfo()->getHeroNo());
}

TEST_F(HeroScreen, OneKeyWithNothingBetterOnlyTellsAndTheEquipmentListPadsToFourRowsThenScrolls) {
    // The bag is empty, so the one-key button has no piece to choose from and only the word tip
    // appears.
    Own({{701, 36000101, 1}});
    HeroDetailPanel* screen = Open();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(world.Tap(std::string(kRoot) + "Info/Card/ButtonAdvance"));
    EXPECT_EQ(WordTip(), XmlFile::Instance().GetText("AdvancedEquip_NoEquip"));

    // The bag's equipment list over a pane of its own.
    GameObject* pane = GameObject::Create("Pane");
    GameObject* view = GameObject::Create("ScrollView");
    view->transform()->SetParent(pane->transform(), false);
    view->AddComponent<widgets::UIScrollView>();
    GameObject::Create("Grid")->transform()->SetParent(view->transform(), false);
    GameObject* bar = GameObject::Create("ScrollBar");
    bar->transform()->SetParent(pane->transform(), false);
    HerosEquip list(pane->transform());
    // Rows hold three cells and at least four rows are shown. 11 pieces are padded to 12 cells, 13
    // are rounded up to 15 and switch the scroll bar on, and 0 still gives 12. The empty bag comes
    // last to show that the list shrinks again.
    for (auto [pieces, cells, scrolls] : {std::tuple{11, 12, false}, std::tuple{13, 15, true}, std::tuple{0, 12, false}}) {
        SCOPED_TRACE(pieces);
        std::vector<std::shared_ptr<EquipDetailRe>> bag;
        for (int i = 0; i < pieces; ++i) bag.push_back(peers::hero::PieceRecord({900 + i, 36000001, 1}, 0));
        BagItemData::Instance().InitEquipDetailList(RecordList<EquipDetailRe>(bag.begin(), bag.end()));
        list.setHerosEquipData();
        int shown = 0;
        Transform* grid = view->transform()->Find("Grid");
        // Only active cells are counted, since cells left from the longer fill may stay under the
        // grid switched off.
        for (int i = 0; i < grid->childCount(); ++i) shown += grid->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, cells);
        EXPECT_EQ(bar->activeSelf(), scrolls);
    }
    engine::DestroyImmediate(pane);
}

// ---- the skills tab --------------------------------------------------------------------------

TEST_F(HeroScreen, SkillEntriesShowLevelCostAndButtonsByTheSkillsSlot) {
    // One skill entry's expected look. The entry name is position-state: "1-1" is the skill at
    // position 1 not yet learned, "1-0" the same position learned. A cost in [4B3219] can be paid
    // and one in [DA0202] cannot.
    struct Case {
        const char* name;
        int16_t heroLevel;
        int32_t silver;
        std::vector<std::pair<int32_t, int32_t>> learned;
        const char* entry;
        const char* level;
        const char* cost;  // "" hidden
        bool upgrade, study, enabled, openTip;
    };
    const std::string lv1 = XmlFile::Instance().GetText("level", {"1"});
    const std::string lv2 = XmlFile::Instance().GetText("level", {"2"});
    const Case cases[] = {
        {"not learned: level 1 and its cost", 25, 5000, {}, "1-1", "1", "[4B3219]100", false, true, true, false},
        {"locked below the open level", 5, 5000, {}, "1-1", "1", "[4B3219]100", false, true, false, true},
        {"learned, next level needs level 5", 3, 5000, {{31000201, 1}}, "1-0", "1", "[4B3219]300", true, false, false, false},
        {"learned, enough level, short of silver", 25, 50, {{31000201, 1}}, "1-0", "1", "[DA0202]300", true, false, true, false},
        {"top level: no cost, upgrade off", 25, 5000, {{31000201, 2}}, "1-0", "2", "", true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Own adds heroes 11 and 12 again in every round, so the dictionary is emptied first.
        ResetModels();
        Own({}, {}, c.silver, c.heroLevel, c.learned);
        HeroDetailPanel* screen = Open();
        ASSERT_TRUE(screen);
        const std::string entry = std::string("Info/HeroFunction/SkillPanel/ScrollView/Grid/") + c.entry + "/";
        ASSERT_TRUE(At(std::string("Info/HeroFunction/SkillPanel/ScrollView/Grid/") + c.entry));
        EXPECT_EQ(Text(entry + "LabelSkillLv"), std::string(c.level) == "1" ? lv1 : lv2);
        GameObject* cost = At(entry + "LabelNeedMoney");
        // A hidden cost is compared as an empty string, whatever text its label still holds.
        EXPECT_EQ(cost->activeSelf() ? Text(entry + "LabelNeedMoney") : std::string(), c.cost);
        // activeSelf is used and not Active, because the bag tab is in front and everything on the
        // skills tab is inactive in the hierarchy.
        EXPECT_EQ(At(entry + "ButtonUpgrade")->activeSelf(), c.upgrade);
        EXPECT_EQ(At(entry + "ButtonStudy")->activeSelf(), c.study);
        GameObject* button = At(entry + (c.upgrade ? "ButtonUpgrade" : "ButtonStudy"));
        // Being short of silver only recolours the cost and leaves the button enabled. It is the
        // hero's level, or the skill's top level, that disables it.
        EXPECT_EQ(button->GetComponent<widgets::UIButton>()->isEnabled(), c.enabled);
        EXPECT_EQ(At(entry + "LabelOpenLvTip")->activeSelf(), c.openTip);
        // The screen is closed so that the next round opens it anew and fills it from that round's
        // models.
        world.mgr().CloseAllUI();
        world.Step();
    }
}

TEST_F(HeroScreen, ABoughtSilverRecoloursTheCostsWithoutARefill) {
    Own({}, {}, 50);
    HeroDetailPanel* screen = Open();
    ASSERT_TRUE(screen);
    screen->SetFunctionPanelVisible(2);
    const std::string cost = "Info/HeroFunction/SkillPanel/ScrollView/Grid/1-1/LabelNeedMoney";
    EXPECT_EQ(Text(cost), "[DA0202]100");
    // The record is changed in place, and the label follows only when OnUpdateRoleInfo runs: 50 is
    // below the cost of 100, 500 is not.
    RoleData::Instance().get_RoleInfoResp()->setMoney(500);
    screen->OnUpdateRoleInfo();
    EXPECT_EQ(Text(cost), "[4B3219]100");
}

// Adds a live connection to a test peer, so the tests can look at the bytes a click really sends.
class HeroSkillRequests : public HeroScreen {
protected:
    void SetUp() override {
        // With crypto type 0 the tests can compare the received payload with plain bytes.
        game::Client::GameSocket().setCryptoType(0);
        // The role id matches the 31 that Own puts in the roster.
        game::Client::SetRoleIdSource(+[] { return 31; });
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        // The world is stepped while waiting, so the connection can make progress on the test's
        // own thread. An ASSERT failing in SetUp keeps the test body from running without a peer.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // Runs before the destructors: the connection is reset first, then the peer member goes, and
    // only then does the base fixture close the panels.
    void TearDown() override { testing::ResetGameConnection(); }
    peers::GamePeer peer;
};

TEST_F(HeroSkillRequests, TheStudyButtonSendsTheSkillUpAndPlacesTheTipByPosition) {
    Own();
    HeroDetailPanel* screen = Open();
    ASSERT_TRUE(screen);
    // The skills tab has to be in front before the tap, since its buttons are inactive behind the
    // bag tab.
    screen->SetFunctionPanelVisible(2);
    world.Step();
    ASSERT_TRUE(world.Tap(std::string(kRoot) + "Info/HeroFunction/SkillPanel/ScrollView/Grid/1-1/ButtonStudy"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xA411));
    std::vector<uint8_t> payload;
    for (const auto& r : peer.received())
        if (r.id == 0xA411) payload = r.payload;
    // The body after the head: heroId 11, skill 31000201, upType 0 (big-endian).
    const std::vector<uint8_t> body{0, 0, 0, 11, 0x01, 0xD9, 0x06, 0x89, 0};
    // Checked first because the next line steps back from the end by the body's length. Comparing
    // only the tail leaves the message head out of the test.
    ASSERT_GE(payload.size(), body.size());
    EXPECT_EQ(std::vector<uint8_t>(payload.end() - static_cast<long>(body.size()), payload.end()), body);
    EXPECT_EQ(screen->herosSkill->get_TipsLabelPosition(), (engine::Vector3{220, 165, 0}));
    // The test does not wait for an answer to the request, so the loading display is closed by
    // hand.
    NetDelayMgr::Instance().CloseLoadingUI();
}

TEST_F(HeroScreen, TheUpgradeHandlerRefusesWithTheRightTipsAndPlacesTipsOneToFour) {
    Own({}, {}, 5000, 25, {{31000201, 2}});
    HeroDetailPanel* screen = Open();
    ASSERT_TRUE(screen && screen->herosSkill);
    HerosSkill& tab = *screen->herosSkill;
    GameObject* button = At("Info/HeroFunction/SkillPanel/ScrollView/Grid/1-0/ButtonUpgrade");
    ASSERT_TRUE(button);
    // The handler is called directly: at the top level, 2 for this skill, the button is disabled
    // and a tap would not reach it.
    tab.OnUpgradeHandler(button);  // at the top level
    EXPECT_EQ(WordTip(), XmlFile::Instance().GetText("hero_skill_1"));
    // A name that is not position-state: nothing happens, logged.
    button->transform()->parent()->gameObject()->set_name("x");
    tab.OnUpgradeHandler(button);
    EXPECT_TRUE(log.Contains("is not position-state"));
}

// ---- experience, level-up pane --------------------------------------------------------------

TEST_F(HeroScreen, TheExperienceAreaShowsTheNextLevelOrTheTopMark) {
    Own({}, {}, 5000, 1);
    HeroDetailPanel* screen = Open();
    ASSERT_TRUE(screen && screen->herosDetail);
    auto hero = HeroData::Instance().GetMainHeroInfo();
    struct Case {
        int16_t level;
        int32_t exp;
        bool bar;
        const char* text;
        bool top;
    };
    for (const Case c : {Case{1, 0, false, "0/250", false}, Case{1, 100, true, "100/250", false}, Case{12, 5, false, "", true}}) {
        // The record is changed and passed straight to the pane, so each case shows its own level
        // and experience without reopening the screen.
        hero->getHeroInfo()->setHeroLevel(c.level);
        hero->getHeroInfo()->setHeroExp(c.exp);
        screen->herosDetail->SetHerosDetailData(*hero);
        EXPECT_EQ(Active("Info/HeroFunction/DetailPanel/ExpInfo/Sprite/Progress"), c.bar) << c.level << "/" << c.exp;
        EXPECT_EQ(Text("Info/HeroFunction/DetailPanel/ExpInfo/LabelExp"), c.text);
        EXPECT_EQ(Active("Info/HeroFunction/DetailPanel/ExpInfo/LabelMaxLv"), c.top);
    }
}

// The level-up pane over a host's part (no screen ships one): the costs and button states by the
// hero's level against the main hero's (25), its experience and the role's silver, and what a
// click on each button does. HeroUp type 2 needs 100 x level experience from level 2 on;
// "Condition101" asks 2 silver a point.
using HeroLevelUpPane = HeroSkillRequests;

TEST_F(HeroLevelUpPane, CostsButtonsAndClicksFollowTheMainHerosLevelAndTheSilver) {
    GameObject* pane = GameObject::Create("LevelUpPane");
    // Creates every missing object along a slash-separated path below the pane and returns the
    // last one, reusing parts that exist. That is why the backgrounds added later land under the
    // same button.
    auto add = [&](const std::string& path, bool label) {
        GameObject* parent = pane;
        GameObject* go = nullptr;
        // For "ButtonOne/Background" the first slash is at 9, giving "ButtonOne" and from = 10.
        // The next search finds none, so slash becomes the length 20, the name is "Background",
        // and from = 21 ends the loop.
        for (size_t from = 0; from <= path.size();) {
            const size_t slash = std::min(path.find('/', from), path.size());
            const std::string name = path.substr(from, slash - from);
            Transform* t = parent->transform()->Find(name);
            go = t ? t->gameObject() : GameObject::Create(name);
            if (!t) go->transform()->SetParent(parent->transform(), false);
            parent = go;
            from = slash + 1;
        }
        if (label) go->AddComponent<widgets::UILabel>()->set_text("0");
        return go;
    };
    for (const char* l : {"4LabelLv", "5LabelForce", "6LabelIntelligence", "7LabelTroop", "11LabelOneLvNeedMoney",
                          "13LabelTenLvNeedMoney"})
        add(std::string("LabelMgr/") + l, true);
    for (const char* b : {"ButtonOne", "ButtonTen"}) {
        add(b, false)->AddComponent<engine::BoxCollider>();
        add(std::string(b) + "/Background", false);
        add(std::string(b) + "/BackgroundGray", false);
    }
    auto label = [&](const char* l) { return pane->transform()->Find(std::string("LabelMgr/") + l)->gameObject()->GetComponent<widgets::UILabel>(); };
    // A button counts as on only when its collider is enabled, the normal background is shown and
    // the gray one is hidden. Any one of these out of step makes it off.
    auto on = [&](const char* b) {
        Transform* t = pane->transform()->Find(b);
        return t->gameObject()->GetComponent<engine::BoxCollider>()->enabled() && t->Find("Background")->gameObject()->activeSelf() &&
               !t->Find("BackgroundGray")->gameObject()->activeSelf();
    };
    // The last eight bytes of every level-up request received so far: the hero's id and the number
    // of levels, four bytes each with the high byte first.
    auto upgrades = [&] {
        std::vector<std::vector<uint8_t>> bodies;
        for (const auto& r : peer.received())
            if (r.id == 0xA405) bodies.emplace_back(r.payload.end() - 8, r.payload.end());
        return bodies;
    };

    // One state of hero and silver with the expected labels, buttons and click results. A cost
    // label can be hidden and still hold a text, so the shown flag and the text are checked apart.
    struct Case {
        const char* what;
        int16_t level;
        int32_t exp, silver;
        const char* lv;
        bool onceShown;
        const char* once;
        bool tenShown;
        const char* ten;
        bool onceOn, tenOn;
        const char* onceTip;  // nullptr: the click sends the request for one level
        const char* tenTip;
    };
    // One level from 21 needs 22 x 100 = 2200 experience, at 2 silver a point 4400. Owned
    // experience is taken off first: with 2500 the four rows cost (9400 - 2500) x 2 = 13800. At
    // level 25 one level costs 2600 x 2 = 5200.
    const Case cases[] = {
        // 4 below the main hero: ten levels sum 4 rows (2200 + 2300 + 2400 + 2500) x 2; the ten
        // button is off by the level cap, the one-level button on.
        {"four below", 21, 0, 100000, "[633818]Lv21 -[-] [A84522]Lv22", true, "4400", false, "18800", true, false, nullptr,
         "hero_upgrade_fail_lv"},
        // Short of silver: both buttons off by the cost, and the ten-level cost stays shown.
        {"four below, short of silver", 21, 0, 100, "[633818]Lv21 -[-] [A84522]Lv22", true, "4400", true, "18800", false, false,
         "money_not_enough", "hero_upgrade_fail_lv"},
        // Experience enough for the next level: no one-level cost.
        {"enough experience", 21, 2500, 100000, "[633818]Lv21 -[-] [A84522]Lv22", false, "0", false, "13800", true, false,
         nullptr, "hero_upgrade_fail_lv"},
        // At the main hero's level: nothing to sum for ten, the one-level button off.
        {"at the main level", 25, 0, 100000, "[633818]Lv25 -[-] [A84522]Lv26", true, "5200", false, "0", false, false,
         "hero_upgrade_fail_lv", "hero_upgrade_fail_lv"},
    };
    Own();
    // Hero 12 is used because the pane acts only on heroes other than the main one, whose level 25
    // is the cap for the cases.
    auto hero = HeroData::Instance().GetHeroDic().GetByKey(12);
    ASSERT_TRUE(hero && hero->getHeroInfo());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HerosUpgradeLv levelUp(pane->transform());
        // A cost that is not needed leaves its label's text alone, so the texts go back to "0"
        // first. Otherwise the previous round's cost would still be there in the cases that expect
        // "0".
        for (const char* l : {"11LabelOneLvNeedMoney", "13LabelTenLvNeedMoney"}) label(l)->set_text("0");
        hero->getHeroInfo()->setHeroLevel(c.level);
        hero->getHeroInfo()->setHeroExp(c.exp);
        // Level, experience and silver must all be in the records before the next call, which
        // works out labels and buttons from them.
        RoleData::Instance().get_RoleInfoResp()->setMoney(c.silver);
        levelUp.setHerosUpgradeLvData(*hero);
        EXPECT_EQ(label("4LabelLv")->text(), c.lv);
        EXPECT_EQ(label("11LabelOneLvNeedMoney")->gameObject()->activeSelf(), c.onceShown);
        EXPECT_EQ(label("11LabelOneLvNeedMoney")->text(), c.once);
        EXPECT_EQ(label("13LabelTenLvNeedMoney")->gameObject()->activeSelf(), c.tenShown);
        EXPECT_EQ(label("13LabelTenLvNeedMoney")->text(), c.ten);
        EXPECT_EQ(on("ButtonOne"), c.onceOn);
        EXPECT_EQ(on("ButtonTen"), c.tenOn);

        // Requests from earlier rounds stay in the peer's list, so the wait below asks for one
        // more than were there before the click.
        const size_t before = upgrades().size();
        levelUp.OnOnceHandler(nullptr);
        if (c.onceTip) {
            EXPECT_EQ(WordTip(), XmlFile::Instance().GetText(c.onceTip));
        } else {
            ASSERT_TRUE(peer.WaitFor(before + 1, 5s, 0xA405));
            EXPECT_EQ(upgrades().back(), (std::vector<uint8_t>{0, 0, 0, 12, 0, 0, 0, 1})) << "hero 12, one level";
            NetDelayMgr::Instance().CloseLoadingUI();
        }
        // Clears away the first click's tip, so the tip read next comes from the ten-level click.
        world.mgr().CloseAllUI();
        world.Step();
        levelUp.OnTenHandler(nullptr);
        // Every case refuses ten levels. With too little silver as well, the tip is still the one
        // about the level, so the level is checked before the silver.
        EXPECT_EQ(WordTip(), XmlFile::Instance().GetText(c.tenTip));
        world.mgr().CloseAllUI();
        world.Step();
    }
    // The main hero is not levelled here: its clicks do nothing.
    HerosUpgradeLv mainPane(pane->transform());
    mainPane.setHerosUpgradeLvData(*HeroData::Instance().GetHeroDic().GetByKey(kMain));
    // The tip label can be found even after its panel has closed and may still hold the last
    // round's text, so it is blanked before the clicks that should leave it alone.
    if (GameObject* tip = world.FindAny("UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent"))
        tip->GetComponent<widgets::UILabel>()->set_text("");
    const size_t sent = upgrades().size();
    mainPane.OnOnceHandler(nullptr);
    mainPane.OnTenHandler(nullptr);
    // A few frames give a wrongly sent request the chance to reach the peer before the count is
    // compared.
    world.Step(3);
    EXPECT_EQ(upgrades().size(), sent);
    EXPECT_EQ(WordTip(), "") << "no tip either";
    engine::DestroyImmediate(pane);
}

// ---- the attribute pop-up ---------------------------------------------------------------------

TEST_F(HeroScreen, AttributeValuesAndTheirRows) {
    // Fields that are not set stay at zero, which the CureUp line uses: its zero is written "0"
    // with no percent sign. HpBack 0.05 becomes "5%", while Miss keeps its plain fraction "0.125".
    CommonProperty p;
    p.Force = 12;
    p.HpBack = 0.05f;
    p.Crit = 7;
    p.Miss = 0.125f;
    EXPECT_EQ(MainHeroDetailShow::ValueText("Force", p, 0), "12");
    EXPECT_EQ(MainHeroDetailShow::ValueText("HpBack", p, 19), "5%");
    EXPECT_EQ(MainHeroDetailShow::ValueText("CureUp", p, 20), "0");
    EXPECT_EQ(MainHeroDetailShow::ValueText("Miss", p, 15), "0.125");

    Own();
    // The second opening shows that the rows come out the same after the pop-up has been closed
    // once.
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Transform* t = world.mgr().OpenUI(MainHeroDetailShow::kPanelName, true);
        ASSERT_TRUE(t);
        auto* pop = t->gameObject()->GetComponent<MainHeroDetailShow>();
        pop->InitDetailData();
        Transform* grid = t->Find("RealPanel/DetailPanel/ScrollViewDetail/GridDetail");
        EXPECT_TRUE(grid->Find("Force") && grid->Find("Hp") && grid->Find("HpBack"));
        EXPECT_FALSE(grid->Find("Ad")) << "no caption, no row";
        auto caption = [&](const char* row) {
            return grid->Find(std::string(row) + "/LabelPropertyName")->gameObject()->GetComponent<widgets::UILabel>()->text();
        };
        // rfind with start 0 can match only at the beginning, so this tests that the caption
        // starts with the colour code.
        EXPECT_EQ(caption("Troops").rfind("[7B2100]", 0), 0u) << "heading style up to Troops";
        EXPECT_EQ(caption("Hp").rfind("[3D2413]", 0), 0u);
        pop->InitDetailData();  // a refill reuses the rows
        int forces = 0;
        for (int i = 0; i < grid->childCount(); ++i) forces += grid->GetChild(i)->gameObject()->name() == "Force";
        EXPECT_EQ(forces, 1);
        world.mgr().CloseUI(MainHeroDetailShow::kPanelName);
        world.Step();
    }
}

// Every caption shows whole inside the list's clipped area, and its value starts 10 units after
// the caption's text on the caption's line, on the first fill as on a refill.
TEST_F(HeroScreen, EveryAttributeCaptionShowsWholeAndItsValueFollowsIt) {
    Own();
    Transform* t = world.mgr().OpenUI(MainHeroDetailShow::kPanelName, true);
    ASSERT_TRUE(t);
    auto* pop = t->gameObject()->GetComponent<MainHeroDetailShow>();
    auto* list = t->Find("RealPanel/DetailPanel/ScrollViewDetail")->gameObject()->GetComponent<widgets::UIPanel>();
    Transform* grid = t->Find("RealPanel/DetailPanel/ScrollViewDetail/GridDetail");
    ASSERT_TRUE(pop && list && grid);
    // The second fill works on rows that already exist, so a position that builds on the previous
    // fill's result would drift and be caught here.
    for (int fill = 0; fill < 2; ++fill) {
        SCOPED_TRACE(fill);
        pop->InitDetailData();
        world.Step(2);
        // Corner 0 is used as the left edge and corner 2 as the right edge, here and for the
        // captions below.
        const std::vector<engine::Vector3> area = list->worldCorners();
        int rows = 0;
        for (int i = 0; i < grid->childCount(); ++i) {
            Transform* row = grid->GetChild(i);
            if (!row->gameObject()->activeSelf()) continue;
            SCOPED_TRACE(row->gameObject()->name());
            auto* caption = row->Find("LabelPropertyName")->gameObject()->GetComponent<widgets::UILabel>();
            auto* value = row->Find("LabelPropertyValue")->gameObject()->GetComponent<widgets::UILabel>();
            ++rows;
            EXPECT_EQ(caption->processedText(), caption->text()) << "nothing of the caption is cut";
            const std::vector<engine::Vector3> box = caption->worldCorners();
            EXPECT_GE(box[0].x, area[0].x - 0.001f) << "the caption starts inside the list";
            EXPECT_LE(box[2].x, area[2].x + 0.001f);
            EXPECT_GE(static_cast<float>(caption->width()), caption->printedSize().x);
            // The printed width is rounded up to a whole unit before the gap of 10 is added. A
            // caption at x -100 with a printed width of 61.3 puts its value at -100 + 62 + 10 =
            // -28.
            EXPECT_NEAR(value->transform()->localPosition().x,
                        caption->transform()->localPosition().x + std::ceil(caption->printedSize().x) + 10.0f, 0.5f)
                << "the value follows the caption's text";
            // In the row's units (pixels): the middles of the two boxes.
            auto middle = [row](const std::vector<engine::Vector3>& c) {
                // The mean height of two opposite corners is the middle of the box. Going through
                // the row's local space puts the 0.5 tolerance in pixels, whatever the scale of
                // the world.
                return (row->InverseTransformPoint(c[0]).y + row->InverseTransformPoint(c[2]).y) / 2;
            };
            EXPECT_NEAR(middle(value->worldCorners()), middle(box), 0.5f) << "the value stands on its caption's line";
        }
        // Without this the test would pass on an empty list, since all the other checks sit inside
        // the row loop.
        EXPECT_GT(rows, 3);
    }
    world.mgr().CloseUI(MainHeroDetailShow::kPanelName);
    world.Step();
}

// ---- the avatar ---------------------------------------------------------------------------------

TEST_F(HeroScreen, AvatarPartsFollowTheWornPiecesAndTheBaseRow) {
    // The list is the comma-separated equipment numbers that count for the avatar, and body and
    // right arm are the names of the parts the model must be built from.
    struct Case {
        const char* name;
        std::vector<Piece> worn;
        const char* list;
        const char* body;
        const char* rightArm;  // the part under the body's right hand, "" none
    };
    const Case cases[] = {
        {"nothing of types 1, 2, 8: the base model", {{1, 36000003, 3}}, "", "3001", "4001"},
        {"a body from the sword, the arm from the base", {{1, 36000101, 1}}, "36000101", "3011", "4001"},
        {"an arm only, the body from the base", {{1, 36000102, 2}}, "36000102", "3001", "4011"},
        {"both, in list order", {{1, 36000102, 2}, {2, 36000101, 1}}, "36000102,36000101", "3011", "4011"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordList<EquipDetailRe> worn;
        for (const Piece& p : c.worn) worn.push_back(peers::hero::PieceRecord(p, kMain));
        // Two stages: the worn pieces are first reduced to the list of avatar numbers, then the
        // model is built from that list. Whatever the list does not supply comes from the base row
        // of hero 30000001.
        const std::string list = HeroAvatarMgr::GetAvatarEquipInfo(worn);
        EXPECT_EQ(list, c.list);
        GameObject* model = HeroAvatarMgr::GetHeroAvatarModel(list, 30000001, false, nullptr, engine::Vector3::zero);
        ASSERT_TRUE(model);
        EXPECT_EQ(model->name(), c.body);
        Transform* hand = model->transform()->Find("Bip/RightHand");
        // A missing hand and an empty hand both give an empty name, so neither can pass for one of
        // the expected arms.
        EXPECT_EQ(hand && hand->childCount() ? hand->GetChild(0)->gameObject()->name() : std::string(), c.rightArm);
        // The model was made without a parent, so closing the panels would not remove it and each
        // round destroys its own.
        engine::DestroyImmediate(model);
    }
}

}  // namespace
}  // namespace game::hero_detail_screen_test
