// The standing-activity window over the shipped city against the game peer: its three pages
// rebuilt on each list event (an empty list, the claim button's look against the page's value,
// one row taken, the icons' hidden names and their pop-up), the investment page's VIP gate on
// buying and claiming, buying the plan, a VIP level reached with the window open and a plan row
// whose package holds no items; claims send the entry's number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/shop/activities/ActivityPanel.h"
#include "features/shop/activities/Activity_ChongZhi.h"
#include "features/shop/activities/PersistentActivityUIPanel.h"
#include "model/RedDotData.h"
#include "net/records/ActivityRecords.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIWidget.h"
#include "support/LogCapture.h"
#include "tables/XmlFile.h"
#include "ActivityPeerWorld.h"
#include "protocol/activity/ActivityDataUpdates.h"

namespace game::standing_activity_test {
namespace {

using activitytest::ActivityPeerWorld;
using peers::activity::StandingRow;

// The page names carry the tab's number (0, 1, 2), the same index that panel->page() takes. The
// three std::string paths can be built from kWin during static initialisation because kWin is a
// constant expression.
constexpr const char* kWin = "UI Root/Camera/PersistentActivityUIPanel/RealPanel/";
const std::string kPlan = std::string(kWin) + "Common/0_TouZi/";
const std::string kCharge = std::string(kWin) + "Common/1_ChongZhi/";
const std::string kSpend = std::string(kWin) + "Common/2_XiaoFei/";

// The bundled Wonder rows: 1 and 3 recharge (goals 600 and 1000), 2 spending (300), 11 to 13
// the plan (levels 10, 20, 30).
StandingRow Row(int32_t no, uint8_t state) {
    // Numbers above 10 count as plan rows, but just 11 to 13 get a goal here. A test with its own
    // plan number must set the goal itself: Row(98, 1) comes back with plan true and goal 0.
    StandingRow r;
    r.no = no;
    r.state = state;
    r.plan = no > 10;
    r.goal = no == 11 ? 10 : no == 12 ? 20 : no == 13 ? 30 : 0;
    return r;
}

// The tests work on two sides at once: `state` is what the peer knows and answers from, while
// ActivityData, ShopPaymentData and the widgets are the client's view. A test usually sets the
// peer's side first, calls Open, then changes client values and reads the labels back by path.
class StandingWindow : public ActivityPeerWorld {
protected:
    // Enters the game with the given list and opens the window, then moves to another tab if
    // asked: 1 is recharge, another non-zero value is spending. Returns null when entering or
    // opening fails, so callers assert on the result before reading labels.
    PersistentActivityUIPanel* Open(std::vector<StandingRow> rows, int page = 0) {
        // The peer's state is filled before entering, so its answers during the entry already
        // carry these rows. The VIP level is not set here: a test that needs state->vipLevel has
        // to give it before or after this call itself.
        state->standing = std::move(rows);
        state->mainHeroLevel = [] { return 25; };
        state->planVipLevel = 2;
        if (!EnterWithPeer()) return nullptr;
        engine::Transform* t = OpenPanel(PersistentActivityUIPanel::kPanelName);
        auto* panel = t ? t->gameObject()->GetComponent<PersistentActivityUIPanel>() : nullptr;
        if (panel && page != 0) {
            world.Tap(std::string(kWin) + "TypeBtns/Grid/" + (page == 1 ? "1_ChongZhi" : "2_XiaoFei"));
            // The tab change needs frames to run before a test reads the new page.
            world.Step(2);
        }
        return panel;
    }
    // Caption and enabled state of a row's claim button.
    std::string Caption(const std::string& page, const char* row) const {
        return world.LabelText(page + "Scroll View/ItemGrid/" + row + "/GetBtn/Label");
    }
    // Caption and enabled state are read separately because a button that cannot be used may still
    // show the take caption, in another colour.
    bool RowEnabled(const std::string& page, const char* row) const {
        return Enabled(page + "Scroll View/ItemGrid/" + row + "/GetBtn");
    }
    std::string Progress(const std::string& page, const char* row) const {
        return world.LabelText(page + "Scroll View/ItemGrid/" + row + "/GetBtn/ProgressLabel");
    }
    // A tab that looks chosen: its chosen look drawn and its released back put away.
    bool LooksChosen(const char* tab) const {
        const std::string path = std::string(kWin) + "TypeBtns/Grid/" + tab + "/";
        engine::GameObject* active = world.FindAny(path + "Active");
        engine::GameObject* back = world.FindAny(path + "Bg");
        auto* look = active ? active->GetComponent<widgets::UIWidget>() : nullptr;
        // Being active is not enough for the chosen look, since a widget can be active and yet
        // faded out; hence the alpha test. A tab whose Active widget or Bg object is not found
        // counts as not chosen.
        return look && active->activeInHierarchy() && look->alpha() > 0.5f && back && !back->activeInHierarchy();
    }
    static std::string Fixed(const char* key) { return XmlFile::Instance().GetFixedText(key); }
    // Take and NoTake share one text and differ just in the colour code in front, so comparing the
    // whole string checks the colour too.
    static std::string Take() { return "[6E3E20]" + Fixed("Activity_2"); }
    static std::string NoTake() { return "[484848]" + Fixed("Activity_2"); }
    static std::string Taken() { return "[484848]" + Fixed("Activity_3"); }
};

TEST_F(StandingWindow, AnEmptyListShowsNoRowsOnAnyPage) {
    PersistentActivityUIPanel* panel = Open({});
    ASSERT_NE(panel, nullptr);
    // Page 0, the plan, is entered without a tap.
    EXPECT_EQ(panel->currentActivity(), panel->page(0));
    EXPECT_TRUE(Shown(kPlan));
    EXPECT_FALSE(Shown(kCharge));
    // The two hidden pages are checked as well, so a row left over from a template would be
    // noticed there too.
    for (const std::string& page : {kPlan, kCharge, kSpend}) EXPECT_TRUE(Children(page + "Scroll View/ItemGrid").empty()) << page;
    EXPECT_EQ(world.LabelText(kPlan + "Top/TitleLabel"), Fixed("Activity_20"));
    EXPECT_EQ(world.LabelText(kPlan + "Top/Content_1"), XmlFile::Instance().GetFixedText("Activity_23", {"5"}));
    EXPECT_EQ(world.LabelText(kPlan + "Top/Content_2"), XmlFile::Instance().GetFixedText("Activity_24", {"2"}));
    EXPECT_EQ(world.LabelText(kPlan + "Top/CostLabel"), "1000");
}

// One window is kept open through four states of the same entry, so each pass also proves that a
// refresh replaces the old look and leaves nothing of the pass before.
TEST_F(StandingWindow, TheRechargeRowsLookFollowsItsStateAndTheChargedTotal) {
    struct Case {
        const char* name;
        uint8_t state;
        int32_t charged;
        std::string caption;
        bool enabled;
        const char* colour;
    };
    // 600 and 599 sit on both sides of the goal. The third case has 900 charged, well past 600,
    // yet keeps the unmet colour because the entry's state is 0; the fourth has the same 900 but
    // state 2, which gives the reached colour with a disabled button.
    const Case cases[] = {
        {"claimable and reached", 1, 600, Take(), true, "[0078c4]"},
        {"claimable below the goal", 1, 599, NoTake(), false, "[a83502]"},
        {"not earned", 0, 900, NoTake(), false, "[a83502]"},
        {"taken", 2, 900, Taken(), false, "[0078c4]"},
    };
    ASSERT_NE(Open({Row(1, 1)}, 1), nullptr);
    auto* page = world.FindAny(kCharge)->GetComponent<Activity_ChongZhi>();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both inputs are changed in the client's data directly, without the peer. The refresh
        // event has to come after them, as the page reads them while it rebuilds.
        ShopPaymentData::set_CHARGE_NUM(c.charged);
        ActivityData::get_Instance().m_DataList_ChongZhi[0]->ServerData->setIsGet(c.state);
        ActivityDataUpdates::RequestRefreshData_PersistentActivity(ActivityData::get_Instance());
        world.Step();
        // Still exactly one row after each refresh: a rebuild that added to the old rows would
        // give a second name here.
        EXPECT_EQ(Children(kCharge + "Scroll View/ItemGrid"), (std::vector<std::string>{"00"}));
        EXPECT_EQ(Caption(kCharge, "00"), c.caption);
        EXPECT_EQ(RowEnabled(kCharge, "00"), c.enabled);
        // The charged total is not cut off at the goal: the third case reads "[a83502]900/600[-]".
        EXPECT_EQ(Progress(kCharge, "00"), c.colour + std::to_string(c.charged) + "/600[-]");
        EXPECT_EQ(world.LabelText(kCharge + "Scroll View/ItemGrid/00/Sprite/TitleLabel"), "累计充值600");
    }
    // The icons: every item of the package, names hidden, the cells' own tips off.
    EXPECT_EQ(Children(kCharge + "Scroll View/ItemGrid/00/IconGrid"),
              (std::vector<std::string>{"RewardIcon_00_38100001", "RewardIcon_01_38900002"}));
    // The icon's name carries data in three parts joined by underscores: a prefix, the position in
    // the package (00, 01) and the item's number. The click handler depends on this form.
    const std::string icon = kCharge + "Scroll View/ItemGrid/00/IconGrid/RewardIcon_00_38100001";
    EXPECT_FALSE(Shown(icon + "/NameSprite/Label"));
    EXPECT_FALSE(world.FindAny(icon + "/CommonItemShow")->GetComponent<engine::Collider>()->enabled());
    ASSERT_TRUE(world.Tap(icon));
    world.Step(3);
    EXPECT_NE(world.mgr().GetOpenUI("CommonPropDetailPanel"), nullptr) << "the icon opens the item pop-up";
    // The pop-up must be closed first, or the null check at the end could not tell whether the odd
    // name opened one.
    world.mgr().CloseUI("CommonPropDetailPanel");
    world.Step();
    // A name not of three parts opens nothing.
    engine::GameObject* odd = world.FindAny(icon);
    odd->set_name("RewardIcon_00");
    // The handler is called directly, so the outcome depends on the name alone and not on whether
    // a tap reaches the icon.
    page->OnIconClick(odd);
    world.Step(3);
    EXPECT_EQ(world.mgr().GetOpenUI("CommonPropDetailPanel"), nullptr);
}

// Two claimable entries are needed to show that the answer to one claim changes one row. No
// refresh event is fired after the tap, so the new caption comes from handling the claim itself.
TEST_F(StandingWindow, ATakeSendsTheEntrysNumberAndSwitchesOnlyItsRow) {
    ASSERT_NE(Open({Row(1, 1), Row(3, 1)}, 1), nullptr);
    // 1000 reaches both goals, 600 for entry 1 and 1000 for entry 3, so both rows start with the
    // live take caption.
    ShopPaymentData::set_CHARGE_NUM(1000);
    ActivityDataUpdates::RequestRefreshData_PersistentActivity(ActivityData::get_Instance());
    world.Step();
    ASSERT_EQ(Caption(kCharge, "01"), Take());
    ASSERT_TRUE(world.Tap(kCharge + "Scroll View/ItemGrid/01/GetBtn"));
    ASSERT_TRUE(Answered(0xB123, 1));
    // Row names count positions while the message carries the entry's number: row "01" is entry 3,
    // sent as four bytes with the highest first.
    EXPECT_EQ(Bodies(0xB123)[0], (std::vector<uint8_t>{/*no*/ 0, 0, 0, 3}));
    // The gain pop-up is the sign that the client has handled the answer; the row is compared
    // after that.
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("PackageGainPanel") != nullptr; }));
    EXPECT_EQ(Caption(kCharge, "01"), Taken());
    EXPECT_FALSE(RowEnabled(kCharge, "01"));
    EXPECT_EQ(Caption(kCharge, "00"), Take()) << "the other row is untouched";
    EXPECT_EQ(Progress(kCharge, "01"), "[0078c4]1000/1000[-]") << "the progress keeps its text";
    EXPECT_EQ(state->standing[1].state, 2) << "the server took it";
}

TEST_F(StandingWindow, TheSpendingPageMeasuresTheSpentTotal) {
    // The spent total belongs to the peer's state and is set before Open, so the client receives
    // it on entering. With 120 of 300 spent, the row looks unclaimable although its state is 1.
    state->totalCost = 120;
    ASSERT_NE(Open({Row(2, 1)}, 2), nullptr);
    EXPECT_EQ(world.LabelText(kSpend + "Top/TitleLabel"), Fixed("Activity_22"));
    EXPECT_EQ(Caption(kSpend, "00"), NoTake());
    EXPECT_EQ(Progress(kSpend, "00"), "[a83502]120/300[-]");
}

// The client's VIP level is left unset here. The three rows cover states 1, 2 and 0, and the VIP
// gate comes before all of them: even the taken row 12 shows the disabled take caption instead of
// the taken one.
TEST_F(StandingWindow, BelowThePlansVipLevelEveryPlanRowShowsTheDisabledTakeCaption) {
    MainHeroLevel(25);
    ASSERT_NE(Open({Row(11, 1), Row(12, 2), Row(13, 0)}), nullptr);
    EXPECT_EQ(Children(kPlan + "Scroll View/ItemGrid"), (std::vector<std::string>{"00", "01", "02"}));
    for (const char* row : {"00", "01", "02"}) {
        EXPECT_EQ(Caption(kPlan, row), NoTake()) << row;
        EXPECT_FALSE(RowEnabled(kPlan, row)) << row;
    }
    EXPECT_FALSE(Enabled(kPlan + "Top/GetBtn"));
    world.Tap(kPlan + "Top/GetBtn");
    // The extra frames give a wrongly sent purchase time to arrive, so that an empty list means
    // something.
    world.Step(5);
    EXPECT_TRUE(Bodies(0xB131).empty());
    // One icon a row, its goal in its second text.
    EXPECT_EQ(Children(kPlan + "Scroll View/ItemGrid/01/ItemGrid"), (std::vector<std::string>{"RewardIcon_00_38900003"}));
    EXPECT_EQ(world.LabelText(kPlan + "Scroll View/ItemGrid/01/ContentLabel_1"), "等级达到20");
    EXPECT_EQ(world.LabelText(kPlan + "Scroll View/ItemGrid/01/ContentLabel_2"),
              XmlFile::Instance().GetFixedText("Activity_25", {"20"}));
}

// Follows the whole purchase: buy button, request, answer, rebuilt rows, then a claim on one of
// them. The rows start in state 0, so their claimable look can come just from the purchase.
TEST_F(StandingWindow, BuyingThePlanRebuildsThePageWithTheRowsUpToTheMainHerosLevelClaimable) {
    MainHeroLevel(25);
    // The VIP level is set on both sides. The client's value opens the buy button, and the peer
    // keeps its own in state->vipLevel.
    ShopPaymentData::set_CURRENT_VIP_LEVEL(2);
    state->vipLevel = 2;
    ASSERT_NE(Open({Row(11, 0), Row(12, 0), Row(13, 0)}), nullptr);
    EXPECT_EQ(world.LabelText(kPlan + "Top/GetBtn/Label"), "[6E3E20]" + Fixed("Activity_11"));
    ASSERT_TRUE(Enabled(kPlan + "Top/GetBtn"));
    ASSERT_TRUE(world.Tap(kPlan + "Top/GetBtn"));
    ASSERT_TRUE(Answered(0xB131, 1));
    EXPECT_TRUE(Bodies(0xB131)[0].empty()) << "head only";
    // State 2 is the bought plan: the button then gets its other caption and is disabled. Waiting
    // on the data first and stepping afterwards lets the page rebuild before the labels are read.
    ASSERT_TRUE(RunUntil([&] { return ActivityData::get_Instance().get_TouZiBtnState() == 2; }));
    world.Step(2);
    EXPECT_EQ(world.LabelText(kPlan + "Top/GetBtn/Label"), "[484848]" + Fixed("Activity_17"));
    EXPECT_FALSE(Enabled(kPlan + "Top/GetBtn"));
    // With the main hero at level 25, the goals 10 and 20 are reached and 30 is not.
    EXPECT_EQ(Caption(kPlan, "00"), Take());
    EXPECT_EQ(Caption(kPlan, "01"), Take());
    EXPECT_EQ(Caption(kPlan, "02"), NoTake()) << "level 30 is not reached";
    EXPECT_FALSE(RowEnabled(kPlan, "02"));

    // A claim sends the entry's number; the server agrees, as it made the row claimable.
    ASSERT_TRUE(world.Tap(kPlan + "Scroll View/ItemGrid/01/GetBtn"));
    ASSERT_TRUE(Answered(0xB123, 1));
    EXPECT_EQ(Bodies(0xB123)[0], (std::vector<uint8_t>{0, 0, 0, 12}));
    // The request reaching the peer does not mean that its answer is already drawn, so the caption
    // is waited for.
    ASSERT_TRUE(RunUntil([&] { return Caption(kPlan, "01") == Taken(); }));
}

// The peer has level 2 from the start while the client's own value is not set, which keeps the
// button disabled: the gate follows ShopPaymentData, not what the peer holds.
TEST_F(StandingWindow, AVipLevelReachedWithTheWindowOpenMakesTheBuyButtonUsable) {
    MainHeroLevel(25);
    state->vipLevel = 2;
    ASSERT_NE(Open({Row(11, 0)}), nullptr);
    ASSERT_FALSE(Enabled(kPlan + "Top/GetBtn"));

    EXPECT_TRUE(LooksChosen("0_TouZi"));
    EXPECT_FALSE(LooksChosen("1_ChongZhi"));

    // The button is checked after the tab has been left and entered again, which gives the page
    // the chance to draw itself with the new level.
    ShopPaymentData::set_CURRENT_VIP_LEVEL(2);
    // Back to the plan's tab: the page asks for its lists again.
    ASSERT_TRUE(world.Tap(std::string(kWin) + "TypeBtns/Grid/1_ChongZhi"));
    world.Step(2);
    EXPECT_TRUE(LooksChosen("1_ChongZhi"));
    EXPECT_FALSE(LooksChosen("0_TouZi"));
    EXPECT_FALSE(LooksChosen("2_XiaoFei"));
    ASSERT_TRUE(world.Tap(std::string(kWin) + "TypeBtns/Grid/0_TouZi"));
    world.Step(2);
    EXPECT_TRUE(LooksChosen("0_TouZi"));
    ASSERT_TRUE(Enabled(kPlan + "Top/GetBtn"));
    ASSERT_TRUE(world.Tap(kPlan + "Top/GetBtn"));
    ASSERT_TRUE(Answered(0xB131, 1));
}

TEST_F(StandingWindow, APlanRowWhosePackageHoldsNoItemsGetsNoTextsAndNoClaimLook) {
    // The bag exists in the table but has no items, unlike a bag name that is not found at all,
    // which the next test covers.
    PropBagInfo bag;
    bag.TypeName = "EmptyPlanBag";
    XmlFile::Instance().AddPropBagInfo(bag);
    PersistentActivityConfigData row;
    // 98 is none of the bundled numbers, so the added row does not collide with one. Type 3 puts
    // it on the plan page.
    row.No = 98;
    row.Name = "空礼包";
    row.Type = 3;
    row.Goal = 10;
    row.PropBag = bag.TypeName;
    XmlFile::Instance().AddPersistentActivityConfigData(row);
    MainHeroLevel(25);
    ShopPaymentData::set_CURRENT_VIP_LEVEL(2);
    state->vipLevel = 2;
    StandingRow empty = Row(98, 1);
    // Row() gives 98 no goal, so it is set to match the table row. Entries 11 and 98 then agree in
    // state and goal, and the missing items are the one thing left to explain their different
    // looks.
    empty.goal = 10;
    // Both claimable and reached: only the row with an item gets its texts and a live button.
    ASSERT_NE(Open({Row(11, 1), empty}), nullptr);
    EXPECT_EQ(Caption(kPlan, "00"), Take());
    const std::string bare = kPlan + "Scroll View/ItemGrid/01/";
    EXPECT_TRUE(Children(bare + "ItemGrid").empty());
    EXPECT_EQ(world.LabelText(bare + "ContentLabel_1"), "");
    EXPECT_EQ(world.LabelText(bare + "ContentLabel_2"), "");
    EXPECT_EQ(Caption(kPlan, "01"), "") << "the template's caption";
    world.Tap(bare + "GetBtn");
    world.Step(5);
    EXPECT_TRUE(Bodies(0xB123).empty()) << "the button has no claim handler";
}

// On the recharge page a package that cannot be found costs the row its icons but not its claim:
// title, caption and button are still set, in contrast to the plan row with an empty bag.
TEST_F(StandingWindow, ARowWhosePackageIsMissingKeepsItsCaptionAndButton) {
    PersistentActivityConfigData row;
    row.No = 99;
    row.Name = "无礼包";
    row.Type = 1;
    row.Goal = 10;
    row.PropBag = "NoSuchBag";
    XmlFile::Instance().AddPersistentActivityConfigData(row);
    // The capture starts before the window is opened, so messages from the first build of the rows
    // are caught as well.
    testsupport::LogCapture log;
    ASSERT_NE(Open({Row(99, 1)}, 1), nullptr);
    // 10 charged meets the goal of 10 exactly, which makes the row claimable after the refresh.
    ShopPaymentData::set_CHARGE_NUM(10);
    ActivityDataUpdates::RequestRefreshData_PersistentActivity(ActivityData::get_Instance());
    world.Step();
    EXPECT_TRUE(Children(kCharge + "Scroll View/ItemGrid/00/IconGrid").empty());
    EXPECT_TRUE(log.Contains("no PropBag list \"NoSuchBag\""));
    EXPECT_EQ(world.LabelText(kCharge + "Scroll View/ItemGrid/00/Sprite/TitleLabel"), "无礼包");
    EXPECT_EQ(Caption(kCharge, "00"), Take());
    EXPECT_TRUE(RowEnabled(kCharge, "00"));
}

TEST_F(StandingWindow, ARedDotChangeShowsItsTabsDotAtOnceAndTheEnteredPageIsLeftWhenTheWindowGoes) {
    PersistentActivityUIPanel* panel = Open({Row(1, 0), Row(2, 0)}, 1);
    ASSERT_NE(panel, nullptr);
    const std::string dot = std::string(kWin) + "TypeBtns/Grid/2_XiaoFei/Prompt";
    // On and then off, each checked without a frame between: the handler has to run inside the
    // event call itself. The pass with 0 also leaves the dot hidden for the check after the window
    // is gone.
    for (uint8_t on : {1, 0}) {
        RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(RedDotType::ACTIVITY_PERSISITENT_XIAOFEI), on);
        EXPECT_EQ(world.FindAny(dot)->activeSelf(), on == 1);
    }
    ASSERT_EQ(panel->currentActivity(), panel->page(1));
    EXPECT_FALSE(Shown(kPlan));
    // Shows that the entered page is subscribed; without this, finding the event empty later would
    // prove nothing.
    ASSERT_FALSE(ActivityData::get_Instance().m_PersistentActivityAwardStateUpdateEvent.Empty());

    // The window's component goes while its pages stay: the entered page is left.
    engine::Destroy(panel);
    world.Step();
    EXPECT_FALSE(Shown(kCharge));
    EXPECT_TRUE(ActivityData::get_Instance().m_PersistentActivityAwardStateUpdateEvent.Empty());
    RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(RedDotType::ACTIVITY_PERSISITENT_XIAOFEI), 1);
    EXPECT_FALSE(world.FindAny(dot)->activeSelf()) << "the dot handler went with the window";
    // The red-dot data is a shared instance, so the value is put back to 0 for the tests that
    // follow.
    RedDotData::Instance().UpdateRedDotData(static_cast<uint8_t>(RedDotType::ACTIVITY_PERSISITENT_XIAOFEI), 0);
}

// ---- the four-tab window ----------------------------------------------------------------------

TEST_F(StandingWindow, TheFourTabWindowIgnoresItsSelectedTabAndShowsOnlyThePageOfAnother) {
    // This window needs none of the standing rows, so the test enters directly instead of going
    // through Open.
    ASSERT_TRUE(EnterWithPeer());
    engine::Transform* t = OpenPanel(ActivityPanel::kPanelName);
    ASSERT_NE(t, nullptr);
    auto* panel = t->gameObject()->GetComponent<ActivityPanel>();
    ASSERT_NE(panel, nullptr);
    const std::string win = "UI Root/Camera/ActivityPanel/RealPanel/";
    // Gives the visibility of four objects as a list, so one comparison proves both that the right
    // one is shown and that the other three are not. A kind starting with 'P' reads the pages,
    // another one the tabs' check marks.
    auto shown = [&](const char* kind) {
        std::vector<bool> out;
        for (int i = 0; i < 4; ++i)
            out.push_back(Shown(win + (kind[0] == 'P' ? "Pages/Panel" + std::to_string(i)
                                                       : "Grid/Toggle" + std::to_string(i) + "/CheckBackground")));
        return out;
    };
    EXPECT_EQ(shown("Pages"), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(shown("Checks"), (std::vector<bool>{true, false, false, false}));
    // Tapping the tab already selected must not hide its page or move the selection.
    ASSERT_TRUE(world.Tap(win + "Grid/Toggle0"));
    world.Step();
    EXPECT_EQ(panel->selectedTab(), 0);
    EXPECT_EQ(shown("Pages"), (std::vector<bool>{true, false, false, false}));
    ASSERT_TRUE(world.Tap(win + "Grid/Toggle3"));
    world.Step();
    EXPECT_EQ(panel->selectedTab(), 3);
    EXPECT_EQ(shown("Pages"), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(shown("Checks"), (std::vector<bool>{false, false, false, true}));
    ASSERT_TRUE(world.Tap(win + "BtnClose"));
    world.Step(2);
    EXPECT_EQ(world.mgr().GetOpenUI(ActivityPanel::kPanelName), nullptr);
}

}  // namespace
}  // namespace game::standing_activity_test
