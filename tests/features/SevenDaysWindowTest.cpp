// The seven-day carnival over the shipped city against the game peer, opened from the HUD's
// entry: locked days and the first state's day 1, later states keeping the player's day and tab,
// the login cells (four at most, an empty entry skipped), the half-price package's prices and its
// gold rule, the count-down, a claim's bytes and its reply, another day's award changing only its
// dots, the hero glow under another panel, and records outside the week.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/REZIRurizoDivev.h"
#include "platform/engine/Collider.h"
#include "features/shop/activities/SevenDaysUIPanel.h"
#include "net/records/RoleRecords.h"
#include "model/RoleData.h"
#include "platform/widgets/ScreenCheck.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "support/LogCapture.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"
#include "ActivityPeerWorld.h"
#include "protocol/activity/ActivityDataUpdates.h"

namespace game::seven_days_window_test {
namespace {

using activitytest::ActivityPeerWorld;
using peers::activity::SevenDayReward;

// Runs the seven-day window inside a booted game world connected to a scripted peer. The fixture
// puts the day, the seconds left and the reward records into the peer's shared state, enters the
// game, waits until ActivityData marks them valid and then taps the HUD icon, so the state has to
// be filled before entering. Tests then tap objects by scene path, step frames and read labels,
// active flags and received bytes back. Some call ActivityDataUpdates or invoke the model's
// count-down event directly to feed the window a change without a new reply from the peer.
constexpr const char* kWin = "UI Root/Camera/SevenDaysUIPanel/RealPanel/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
// Types 1 and 2 sit under one parent, Type_12, so they appear and vanish together on content tab
// 1. Type 3 has its own root and appears on content tab 2.
const std::string kLogin = std::string(kWin) + "Common/Type_12/Type_1/";
const std::string kCharge = std::string(kWin) + "Common/Type_12/Type_2/";
const std::string kPackage = std::string(kWin) + "Common/Type_3/";

// The day's tab; the dot checked throughout is its child "/Prompt". Content tabs carry a child of
// the same name.
std::string Day(int day) { return std::string(kWin) + "TypeBtns_1/Grid/Day_" + std::to_string(day); }
std::string ContentTab(int tab) { return std::string(kWin) + "TypeBtns_2/Tab_" + std::to_string(tab); }
std::string Fixed(const char* key) { return XmlFile::Instance().GetFixedText(key); }

// Every (day, type) of the week in state 0 except the listed claimable ones.
std::vector<SevenDayReward> Week(std::vector<std::pair<int, int>> claimable = {}) {
    // Gives 21 records, seven days by three types. A pair in the list sets state 1 on its own
    // record: {2, 2} makes only day 2's type 2 claimable.
    std::vector<SevenDayReward> out;
    for (int day = 1; day <= 7; ++day)
        for (int type = 1; type <= 3; ++type) {
            SevenDayReward r;
            r.day = static_cast<uint8_t>(day);
            r.no = type;
            for (const auto& [d, t] : claimable)
                if (d == day && t == type) r.state = 1;
            out.push_back(r);
        }
    return out;
}

class Carnival : public ActivityPeerWorld {
protected:
    // Returns null at the first step that fails, so callers assert on the result before touching
    // the window.
    SevenDaysUIPanel* Open(uint8_t currentDay, int32_t secondsLeft, std::vector<SevenDayReward> rewards) {
        state->sevenDaysDay = currentDay;
        state->sevenDaysSecondsLeft = secondsLeft;
        state->sevenDays = std::move(rewards);
        if (!EnterWithPeer()) return nullptr;
        // The icon is tapped only once the client holds the peer's records; earlier the window
        // would open on data not yet marked valid.
        if (!RunUntil([] { return ActivityData::get_Instance().m_IsValidData_SevenDays; })) return nullptr;
        world.Step(2);
        if (!world.Tap("UI Root/Camera/MainUIPanel/TopRight/ActivityRoot/Grid/Icon_5003")) return nullptr;
        if (!RunUntil([&] { return world.mgr().GetOpenUI(SevenDaysUIPanel::kPanelName) != nullptr; })) return nullptr;
        world.Advance(1.0f);  // the window slides in from the right
        // Looked up again after the slide, because the pointer seen by the wait above is not kept
        // and the window could have closed meanwhile.
        engine::Transform* t = world.mgr().GetOpenUI(SevenDaysUIPanel::kPanelName);
        return t ? t->gameObject()->GetComponent<SevenDaysUIPanel>() : nullptr;
    }
    // Reads the toggle's enabled flag, not which day is chosen. A missing object or toggle counts
    // as disabled.
    bool TabEnabled(int day) const {
        engine::GameObject* go = world.FindAny(Day(day));
        auto* toggle = go ? go->GetComponent<widgets::UIToggle>() : nullptr;
        return toggle && toggle->enabled();
    }
    static void Gold(int32_t gold) {
        // A role record is created only when there is none; an existing one keeps its other fields
        // and just gets the new gold.
        if (!RoleData::Instance().get_RoleInfoResp()) RoleData::Instance().set_RoleInfoResp(std::make_shared<QueryRoleInfoResp>());
        RoleData::Instance().get_RoleInfoResp()->setCoin(gold);
    }
    static void Restate() { ActivityDataUpdates::RequestRefreshData_SevenDays(ActivityData::get_Instance()); }
    // The claimable and not claimable captions share one text and differ only in the colour tag,
    // so comparing whole strings also checks the colour. The claimed caption has the grey tag with
    // another text.
    static std::string Claim() { return "[6E3E20]" + Fixed("Activity_2"); }
    static std::string NoClaim() { return "[484848]" + Fixed("Activity_2"); }
    static std::string Claimed() { return "[484848]" + Fixed("Activity_3"); }
};

TEST_F(Carnival, OnDayThreeTheLaterDaysAreLockedAndLaterStatesKeepTheChosenDayAndTab) {
    // Day 3 is current and only day 2's type 2 is claimable, so day 2 alone needs a dot while the
    // window starts on day 1, which has nothing to claim.
    SevenDaysUIPanel* panel = Open(3, 1000, Week({{2, 2}}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->selectedDay(), 1);
    EXPECT_TRUE(Shown(std::string(kWin) + "Common/Type_12"));
    EXPECT_FALSE(Shown(kPackage));
    for (int day = 1; day <= 7; ++day) EXPECT_EQ(TabEnabled(day), day <= 3) << "day " << day;
    EXPECT_EQ(Children(kLogin + "IconGrid"), (std::vector<std::string>{"00", "01", "02", "03"})) << "six items, four shown";
    EXPECT_EQ(world.LabelText(kLogin + "GetBtn/Label"), NoClaim());
    EXPECT_FALSE(Enabled(kLogin + "GetBtn"));
    EXPECT_EQ(world.LabelText(kLogin + "Sprite/TitleLabel"), Fixed("Activity_15"));
    EXPECT_EQ(world.LabelText(kCharge + "Sprite/TitleLabel"), XmlFile::Instance().GetFixedText("Activity_16", {"60"}));
    EXPECT_TRUE(Shown(Day(2) + "/Prompt"));
    EXPECT_FALSE(Shown(Day(1) + "/Prompt"));

    // A locked day still reacts to a tap: it raises the tip with its own number, 5, and the
    // selection stays on day 1.
    ASSERT_TRUE(world.Tap(Day(5)));
    world.Step(2);
    EXPECT_EQ(world.LabelText(kTip), XmlFile::Instance().GetFixedText("SevenDays_1", {"5"}));
    EXPECT_EQ(panel->selectedDay(), 1);

    ASSERT_TRUE(world.Tap(Day(2)));
    world.Step();
    EXPECT_EQ(panel->selectedDay(), 2);
    EXPECT_EQ(world.LabelText(kCharge + "GetBtn/Label"), Claim());
    // The claimable type 2 belongs to content tab 1, so that tab has the dot and the package's tab
    // has none.
    EXPECT_TRUE(Shown(ContentTab(1) + "/Prompt"));
    EXPECT_FALSE(Shown(ContentTab(2) + "/Prompt"));
    ASSERT_TRUE(world.Tap(ContentTab(2)));
    world.Step();
    EXPECT_TRUE(Shown(kPackage));
    EXPECT_FALSE(Shown(std::string(kWin) + "Common/Type_12"));

    // Feeding the state again while day 2 and the package tab are chosen must not send the player
    // back to the opening choice.
    Restate();
    world.Step();
    EXPECT_EQ(panel->selectedDay(), 2);
    EXPECT_TRUE(Shown(kPackage)) << "only the first state chooses day 1 and the rewards tab";
}

TEST_F(Carnival, ThePackageShowsItsDoubledNormalPriceAndItsButtonAndDotNeedTheGold) {
    ASSERT_NE(Open(1, 1000, Week({{1, 3}})), nullptr);
    EXPECT_EQ(world.LabelText(kPackage + "Price/CurrentPrice"), "250");
    EXPECT_EQ(world.LabelText(kPackage + "Price/NormalPrice"), "500");
    struct Case {
        int32_t gold;
        bool usable;
    };
    // The price is 250, so 249 and 250 test both sides of the limit: exactly the price is enough.
    // The caption keeps its claimable colour in both cases; only the button and the two dots
    // follow the gold.
    for (const Case& c : {Case{249, false}, Case{250, true}}) {
        SCOPED_TRACE(c.gold);
        Gold(c.gold);
        Restate();
        world.Step();
        EXPECT_EQ(world.LabelText(kPackage + "OKButton/Label"), "[6E3E20]" + Fixed("Activity_11"));
        EXPECT_EQ(Enabled(kPackage + "OKButton"), c.usable);
        EXPECT_EQ(Shown(Day(1) + "/Prompt"), c.usable);
        EXPECT_EQ(world.FindAny(ContentTab(2) + "/Prompt")->activeSelf(), c.usable);
    }
    // The package's pane is hidden while content tab 1 is chosen, so its tab is tapped before the
    // button inside it.
    ASSERT_TRUE(world.Tap(ContentTab(2)));
    world.Step();
    ASSERT_TRUE(world.Tap(kPackage + "PackageButton"));
    world.Step(2);
    EXPECT_NE(world.mgr().GetOpenUI("PackageDetailPanel"), nullptr);
}

TEST_F(Carnival, TheCountDownSplitsTheSecondsByWholeDaysHoursAndMinutes) {
    // 90061 is 86400 + 3600 + 60 + 1, one of each unit, so a unit left out or swapped for a wrong
    // divisor shows in the text.
    ASSERT_NE(Open(2, 90061, Week()), nullptr);
    const std::string label = std::string(kWin) + "Common/CountDownLabel";
    auto shown = [](int d, int h, int m, int s) {
        return XmlFile::Instance().GetFixedText(
            "Activity_14", {std::to_string(d), std::to_string(h), std::to_string(m), std::to_string(s)});
    };
    // One second may already have passed while the window opened, so 90061 and 90060 are both
    // accepted.
    EXPECT_TRUE(world.LabelText(label) == shown(1, 1, 1, 1) || world.LabelText(label) == shown(1, 1, 1, 0))
        << world.LabelText(label);
    // 90059 seconds is the first value that borrows from the minutes: 1 day, 1 hour, 0 minutes, 59
    // seconds.
    EXPECT_TRUE(RunUntil([&] { return world.LabelText(label) == shown(1, 1, 0, 59); }, 5.0f)) << "the model's ticks";
    for (const auto& [seconds, text] : {std::pair{59, shown(0, 0, 0, 59)}, std::pair{0, shown(0, 0, 0, 0)}}) {
        // The event is invoked by hand and the label read with no frame between, so the handler
        // has to write the text at once. Zero still shows four zeros.
        ActivityData::get_Instance().m_LeftTimeCountDownEvent_SevenDays.Invoke(seconds);
        EXPECT_EQ(world.LabelText(label), text) << seconds;
    }
}

TEST_F(Carnival, AClaimSendsItsDayAndTypeAndTheReplyShowsTheClaimedCaptionAndTheGain) {
    ASSERT_NE(Open(2, 1000, Week({{1, 1}})), nullptr);
    EXPECT_EQ(world.LabelText(kLogin + "GetBtn/Label"), Claim());
    EXPECT_TRUE(Shown(Day(1) + "/Prompt"));
    ASSERT_TRUE(world.Tap(kLogin + "GetBtn"));
    ASSERT_TRUE(Answered(0xB119, 1));
    // The body is five bytes: the day in one, then the type as a four-byte number with the high
    // byte first.
    EXPECT_EQ(Bodies(0xB119)[0], (std::vector<uint8_t>{/*day*/ 1, /*no*/ 0, 0, 0, 1}));
    // The gain window marks the reply as handled; the caption, button and dot are read only after
    // it is open.
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("PackageGainPanel") != nullptr; }));
    EXPECT_EQ(world.LabelText(kLogin + "GetBtn/Label"), Claimed());
    EXPECT_FALSE(Enabled(kLogin + "GetBtn"));
    EXPECT_FALSE(Shown(Day(1) + "/Prompt"));

    // Then the gift packages window, for a main hero below the sign-in's opening level.
    world.mgr().CloseUI("PackageGainPanel");
    world.Step(2);
    ASSERT_TRUE(world.Tap(std::string(kWin) + "Window/BtnClose"));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI(SevenDaysUIPanel::kPanelName) == nullptr; }));
    // One level below the opening level, so the sign-in page is still closed and the window has to
    // show its other page.
    MainHeroLevel(static_cast<int16_t>(XmlFile::Instance().GetFunctionOpenLv(14) - 1));
    ASSERT_TRUE(world.Tap("UI Root/Camera/MainUIPanel/TopRight/ActivityRoot/Cimelia"));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("GiftPackagesUIPanel") != nullptr; }));
    world.Advance(1.0f);
    EXPECT_TRUE(Shown("UI Root/Camera/GiftPackagesUIPanel/RealPanel/Common/1_KaiFu"));
    EXPECT_FALSE(Shown("UI Root/Camera/GiftPackagesUIPanel/RealPanel/Common/0_QianDao"));
}

// A window whose prefab lacks its elements logs the first missing path and still opens.
TEST_F(Carnival, AWindowWithoutItsElementsLogsTheFirstMissingPathAndStillTakesTheState) {
    testsupport::LogCapture log;
    ASSERT_TRUE(EnterWithPeer());
    // A bare object with only the component stands in for the prefab, so the first lookup already
    // fails.
    engine::GameObject* bare = engine::GameObject::Create("SevenDaysUIPanel");
    bare->AddComponent<SevenDaysUIPanel>();
    world.Step(2);
    EXPECT_TRUE(log.Contains("SevenDaysUIPanel: missing \"RealPanel/TypeBtns_1/Grid\""));
    EXPECT_FALSE(log.Contains("missing \"RealPanel/TypeBtns_2\"")) << "the lookups stop at the first";
    // The state arrives while the window has none of its elements, so its handlers must cope with
    // the missing ones.
    Restate();
    world.Step();
    // Destroyed immediately, so that the next refresh runs with the component already gone; a
    // handler still registered would be called on a dead object.
    engine::DestroyImmediate(bare);
    Restate();  // the window's handlers went with it
}

TEST_F(Carnival, AnAwardOfAnotherDayChangesItsDotsAndLeavesTheShownDaysButtons) {
    // Day 2's type 2 and day 5's type 1 are claimable, which puts the award and the shown day on
    // different days and types.
    SevenDaysUIPanel* panel = Open(5, 1000, Week({{2, 2}, {5, 1}}));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Tap(Day(5)));
    world.Step();
    ASSERT_EQ(world.LabelText(kLogin + "GetBtn/Label"), Claim());
    ASSERT_TRUE(Shown(Day(2) + "/Prompt"));
    ActivityDataUpdates::ShowGetReward_SevenDays(ActivityData::get_Instance(), 2, 2);
    world.Step();
    EXPECT_FALSE(world.FindAny(Day(2) + "/Prompt")->activeSelf());
    EXPECT_TRUE(world.FindAny(Day(5) + "/Prompt")->activeSelf());
    EXPECT_EQ(panel->selectedDay(), 5);
    EXPECT_EQ(world.LabelText(kLogin + "GetBtn/Label"), Claim());
    // Day 5's own type 2 was never claimable. Had the award been applied by type alone, this
    // button would now show the claimed caption.
    EXPECT_EQ(world.LabelText(kCharge + "GetBtn/Label"), NoClaim());
}

TEST_F(Carnival, TheHeroOfDaySevenGlowsOnItsCellAndHidesUnderAnotherPanel) {
    SevenDaysUIPanel* panel = Open(7, 1000, Week());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->sevenDayHeroNo(), 35000001);
    engine::GameObject* head = world.FindAny(Day(7) + "/BtnUp/Sprite/CommonHeadShow");
    ASSERT_NE(head, nullptr);
    // An enabled collider on the head could take the tap meant for the day's tab below it. A head
    // without a collider is fine too.
    if (auto* collider = head->GetComponent<engine::Collider>()) {
        EXPECT_FALSE(collider->enabled());
    }
    EXPECT_EQ(world.LabelText(Day(7) + "/BtnUp/HeroName"), XmlFile::Instance().GetHeroInfo(35000001)->Name);

    ASSERT_TRUE(world.Tap(Day(7)));
    world.Step();
    EXPECT_EQ(Children(kLogin + "IconGrid"), (std::vector<std::string>{"00", "01"}));
    // Day 7 has two cells but one effect: only the hero's cell, "00", glows.
    ASSERT_EQ(panel->effects().size(), 1u);
    engine::GameObject* glow = panel->effects()[0].get();
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->transform()->parent()->gameObject()->name(), "00");
    EXPECT_EQ(glow->transform()->localPosition(), engine::Vector3(-47, 47, 0));
    for (engine::Transform* child : glow->transform()->children()) {
        auto* queue = child->gameObject()->GetComponent<REZIRurizoDivev>();
        ASSERT_NE(queue, nullptr);
        EXPECT_EQ(queue->renderQueue, 9000);
    }
    EXPECT_TRUE(glow->activeInHierarchy());
    OpenPanel("PackageDetailPanel");
    // activeSelf, unlike activeInHierarchy, shows that the glow object itself is switched off
    // rather than hidden through a parent. It has to come back once the other panel closes.
    EXPECT_FALSE(glow->activeSelf());
    world.mgr().CloseUI("PackageDetailPanel");
    world.Step(2);
    EXPECT_TRUE(glow->activeSelf());
}

TEST_F(Carnival, RecordsOutsideTheWeekOrItsThreeOffersShowNoDotAndAreLoggedOnce) {
    std::vector<SevenDayReward> rewards = Week();
    // Each extra record is day, type, state, and all three are claimable, so one that slipped past
    // the range check could light a dot. Day 8 comes first and is the one logged; type 4 of day 1
    // follows without a log line.
    rewards.push_back({8, 1, 1});
    rewards.push_back({1, 4, 1});
    rewards.push_back({0, 1, 1});
    // Capturing starts before Open, since the records are received and checked while the window is
    // being opened.
    testsupport::LogCapture log;
    ASSERT_NE(Open(2, 1000, rewards), nullptr);
    EXPECT_TRUE(log.Contains("offer of day 8 type 1 is outside days 1 to 7 and types 1 to 3"));
    EXPECT_FALSE(log.Contains("offer of day 1 type 4"));
    for (int day = 1; day <= 7; ++day) EXPECT_FALSE(world.FindAny(Day(day) + "/Prompt")->activeSelf()) << day;
}

// The bundled tables again, after the rows a test put first (the first row of a key wins).
void ReloadTables() {
    for (auto list : {LoadDataFormXML::FirstTables(), LoadDataFormXML::GiftTables(), LoadDataFormXML::BattleTables(),
                      LoadDataFormXML::HeroStageTables()})
        for (const auto& table : list) LoadDataFormXML::Instance().Run(table);
}

// A login list with an empty entry at index 1 and five in all: the cells of the entries 0, 2 and
// 3, the loop ending at index 4.
TEST_F(Carnival, AnEmptyEntryOfTheLoginListIsSkippedAndItsNumberStaysUnused) {
    // The order matters: clear the tables, add the test's rows, then load the bundled ones. As the
    // first row of a key wins, loading first would leave the shipped day 1 in place.
    XmlFile::Reset();
    SevenDaysInfo day;
    day.No = day.Day = 1;
    // The name ties the login offer to the item list added below under the same TypeName.
    day.Activity_Login = SevenDaysActivityInfo{11, 1, 0, "HoleAtOne"};
    XmlFile::Instance().AddSevenDaysInfo(day);
    PropBagInfo bag;
    bag.TypeName = "HoleAtOne";
    for (const char* item : {"38100001", "", "38100002", "38300021", "gold"}) bag.ItemList.push_back({item, 1, 1});
    XmlFile::Instance().AddPropBagInfo(bag);
    ReloadTables();
    // The tables are shared by the whole process, so the destructor restores them even when an
    // assertion leaves the test early.
    struct Restore {
        ~Restore() {
            XmlFile::Reset();
            ReloadTables();
        }
    } restore;
    ASSERT_NE(Open(1, 1000, Week()), nullptr);
    // Cells are named by the entry's index, not by how many were made. The limit of four also
    // counts entries: "gold" at index 4 stays out although only three cells exist.
    EXPECT_EQ(Children(kLogin + "IconGrid"), (std::vector<std::string>{"00", "02", "03"}));
    // The window is closed before Restore clears the tables it was built from; the fixture's own
    // teardown would come later than that.
    world.mgr().CloseAllUI();
    world.Step();
}

// The cells' names take the quality palette made for parchment; on the window's dark ground a
// coloured name reads by its outline, a white one by itself.
TEST_F(Carnival, AColouredItemNameReadsByItsOutlineOnTheDarkWindow) {
    ASSERT_NE(Open(1, 1000, Week()), nullptr);
    int coloured = 0;
    for (const std::string& grid : {kLogin + "IconGrid", kCharge + "IconGrid"})
        for (const std::string& cell : Children(grid)) {
            engine::GameObject* go = world.FindAny(grid + "/" + cell + "/Label");
            auto* label = go ? go->GetComponent<widgets::UILabel>() : nullptr;
            ASSERT_NE(label, nullptr) << cell;
            const engine::Color c = label->color();
            // White names are skipped, with a small tolerance for rounding in the channels.
            if (c.r > 0.99f && c.g > 0.99f && c.b > 0.99f) continue;
            ++coloured;
            EXPECT_EQ(label->effectStyle, widgets::UILabel::Effect::Outline) << label->text();
            // Contrast is measured between the text and its outline, not against the window
            // behind.
            EXPECT_GE(widgets::ScreenCheck::ContrastRatio(c, label->effectColor), widgets::ScreenCheck::kMinContrast)
                << label->text();
        }
    // Without this count the test would pass even if all the names were white and none had been
    // checked.
    EXPECT_GT(coloured, 0) << "day 1 gives coloured items";
    world.mgr().CloseAllUI();
    world.Step();
}

}  // namespace
}  // namespace game::seven_days_window_test
