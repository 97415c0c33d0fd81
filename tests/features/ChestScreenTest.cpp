// The chest screen on the shipped first scene (its chest clock on "MessageReceiver"), the bundled
// prefab and tables, the test clock as the server clock and the game peer answering the draws:
// the clock text, the three clock lines and their dots, the day change of the silver chest, the
// prices turning free, the draw taps and their gates, the refused draw, the carousel's places
// and fades at times, the detail page of each side and the entry hook.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <string_view>
#include <string>
#include <vector>

#include "features/bag/ChestManager.h"
#include "features/bag/GetHeroUIPanel.h"
#include "features/bag/NewChestUIPanel.h"
#include "model/ShopPaymentData.h"
#include "features/stages/UG_Main.h"
#include "features/stages/UserGuide.h"
#include "core/CommonUtils.h"
#include "core/REZIRurizoDivev.h"
#include "platform/engine/Animation.h"
#include "model/AdvancedEquipTipData.h"
#include "model/BagItemData.h"
#include "model/RedDotData.h"
#include "model/CommonData.h"
#include "model/CommonUtilsEquipRules.h"
#include "net/records/EquipRecords.h"
#include "platform/widgets/UIWidget.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/BagRecords.h"
#include "net/records/ChestRecords.h"
#include "net/records/RoleRecords.h"
#include "ui/CommonUtilsDisplay.h"
#include "peers/ChestScripts.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Random.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIToggle.h"
#include "startup/GlobalData.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"

namespace game::chest_screen_test {
namespace {

using namespace std::chrono_literals;
using engine::Vector3;

// Ends in a slash so that Label, Active and At can take paths relative to the screen. The world's
// own calls, such as Tap and FindAny, need the whole path, so callers there put kPanel in front
// themselves.
constexpr const char* kPanel = "UI Root/Camera/NewChestUIPanel/RealPanel/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
// 2026-03-10 12:00 as the server clock.
int64_t gClockMs = 0;
// A plain function because SetLocalClock is given a function pointer. It returns gClockMs, which
// only SetServerTime changes, so running frames never moves the server time.
int64_t TestClock() { return gClockMs; }

// Expected texts are read from the loaded tables, so the checks follow the table's wording. They
// can only be built once SetUp has loaded the tables.
std::string T(const char* key) { return XmlFile::Instance().GetText(key); }
std::string T(const char* key, const std::string& arg) { return XmlFile::Instance().GetText(key, {arg}); }

// Both functions are static and work on plain numbers, so this needs neither the world nor the
// fixture.
TEST(ChestClockText, HoursMinutesAndSecondsEachOfTwoDigitsAtLeast) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Hours are never turned into days and may outgrow two digits: 90000 s is 25 full hours, and
    // 360000 s gives a third digit. 59 and 3599 sit one second below the roll-over to minutes and
    // to hours.
    for (const Case& c : {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{3599, "00:59:59"}, Case{90000, "25:00:00"},
                          Case{360000, "100:00:00"}})
        EXPECT_EQ(NewChestUIPanel::CalculateTime(c.seconds), c.text) << c.seconds;
    // The remaining time in 64 bits, divided toward zero: 1 ms left is 0 s.
    EXPECT_EQ(NewChestUIPanel::Remain(4'000'000'000'000LL, 255 * 3600, 4'000'000'000'000LL), 918'000'000LL);
    // The end of the cool-down is 1000 + 0 s and now is 999, which leaves 1 ms; the whole-second
    // division makes that 0.
    EXPECT_EQ(NewChestUIPanel::Remain(1000, 0, 999) / 1000, 0);
}

// Each test gets its own world, game peer and server state, but the role data, bag, tables and
// message config are singletons that outlive it. SetUp therefore fills them anew and TearDown
// empties most of them, and a test that adds further global state has to do the same.
class ChestScreen : public ::testing::Test {
protected:
    // The frame time has to be known when the world boots, so the options come from a static
    // function that can run before the fixture's members exist.
    ChestScreen() : world(Options()) {}
    static engine::testing::World::Options Options() {
        engine::testing::World::Options o;
        // 1/64 has an exact binary form, so adding frames up gathers no rounding error.
        o.frameTime = 1.0f / 64.0f;  // exact steps: 0.1 s is 6.4 frames
        return o;
    }
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can rely on a
        // booted world and a live connection.
        ASSERT_TRUE(world.booted());
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        // Tables are cleared before loading because a test may have replaced rows in the
        // singleton, as the one about a missing ChestKind row does.
        XmlFile::Reset();
        for (const auto& table : LoadDataFormXML::FirstTables()) LoadDataFormXML::Instance().Run(table);
        for (const auto& table : LoadDataFormXML::GiftTables()) LoadDataFormXML::Instance().Run(table);
        for (const auto& table : LoadDataFormXML::HeroStageTables()) LoadDataFormXML::Instance().Run(table);
        // The clock must be set before a test calls Times, which counts back from Now.
        SetServerTime(0);
        auto info = std::make_shared<QueryRoleInfoResp>();
        // Coin is the gold and Money the silver in the draw gates. 1000 gold covers a ten draw at
        // 900, and 50000 silver covers a single draw at 10000 but not a ten draw at 90000.
        info->setCoin(1000);
        info->setMoney(50000);
        RoleData::Instance().set_RoleInfoResp(info);
        BagItemData::Instance().Clear();
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The unary plus turns the captureless lambda into a plain function pointer.
        Client::SetRoleIdSource(+[] { return 7; });
        // The connection needs frames to make progress, so the waiting helper is handed a callback
        // that steps the world. The second half waits until the peer has seen the client too, so
        // no test sends before both ends are up.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
        // The default reply goes out without a delay. Tests that must look at the screen while a
        // draw is running install a 300 ms reply for the same message instead. The lambda reads
        // the server state at the time of the request, so a test may fill it after SetUp.
        peer.OnRequest<ChestItemReq>(0xD114, 0xD115, [this](const ChestItemReq& req) -> std::shared_ptr<MessageBody> {
            std::lock_guard lock(mutex);
            return peers::chest::DrawReply(server, req);
        });
    }
    void TearDown() override {
        // The screen is closed first, while the role data, tables and clock it reads are still in
        // place; the connection and the singletons follow.
        if (world.mgr().GetOpenUI("NewChestUIPanel")) world.mgr().CloseUI("NewChestUIPanel");
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::CancelReSendMessage();
        testing::ResetGameConnection();
        // Takes the test clock out again, so that later tests in the same process don't read a
        // frozen time.
        GlobalData::SetLocalClock(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
        BagItemData::Instance().Clear();
        XmlFile::Reset();
    }
    // The server clock at 2026-03-10 12:00 plus `ms`.
    static void SetServerTime(int64_t ms) {
        // The client's own date for 0 ms serves as the starting point, so the clock value converts
        // back to exactly 12:00 by the client's own rule, whatever that starting point is.
        const DateTime epoch = GlobalData::GetDateTime(0);
        // Ticks are finer than milliseconds, so the tick difference is divided down before the
        // offset is added. An offset of 13 hours, for instance, gives 01:00 on the following day.
        gClockMs = (DateTime::FromParts(2026, 3, 10, 12, 0).Ticks() - epoch.Ticks()) / DateTime::TicksPerMillisecond + ms;
        GlobalData::SetLocalClock(&TestClock);
        // With no difference between server and client, the server time the screen reads is the
        // test clock itself.
        GlobalData::get_Instance().set_DetaTimeBetweenServeAndClient(0);
    }
    static int64_t Now() { return GlobalData::get_Instance().GetSystemTime(); }
    // Free-draw state: the silver chest 2 of 5 used and 10 minutes, the gold 48 h, the hero 72 h,
    // each last draw `ago` ms before now (cool-downs in seconds, as the handlers pass them).
    static ChestFreeTimes Times(int64_t silverAgo, int64_t goldAgo, int64_t heroAgo, uint8_t used = 2) {
        // An age equal to the cool-down means a chest that has just become free, and 0 means one
        // drawn at this moment. With used at 5 of 5 the silver chest has no free draw left
        // whatever its clock says. The closing 3 and 7 come back as the numbers in the gold and
        // hero hint lines.
        return ChestFreeTimes{5, used, Now() - silverAgo, Now() - goldAgo, Now() - heroAgo, 600, 48 * 3600, 72 * 3600, 3, 7};
    }
    // Returns null when the panel doesn't open or lacks its component. One frame runs before the
    // return, so the caller finds a screen that has already started.
    NewChestUIPanel* Open() {
        engine::Transform* t = world.mgr().OpenUI("NewChestUIPanel");
        auto* screen = t ? t->gameObject()->GetComponent<NewChestUIPanel>() : nullptr;
        world.Step();
        return screen;
    }
    // Rounds to whole frames, so the time that passes can differ slightly from the argument: 0.35
    // s is 22.4 frames and runs as 22, or 0.344 s. Only frame time passes here; the server clock
    // needs SetServerTime.
    void Seconds(float s) { world.Step(static_cast<int>(std::lround(s * 64.0f))); }
    std::string Label(const std::string& path) const { return world.LabelText(kPanel + path); }
    // False covers both a hidden object and one that isn't there at all, and a hidden parent
    // counts as hidden.
    bool Active(const std::string& path) const {
        engine::GameObject* go = world.FindAny(kPanel + path);
        return go && go->activeInHierarchy();
    }
    // The object must exist, since the lookup isn't checked. The position is local to its parent,
    // which is the form the carousel's places are written in.
    Vector3 At(const std::string& path) const { return world.FindAny(kPanel + path)->transform()->localPosition(); }
    // Opens a chest of page 1 and lets its opening end.
    void OpenChest(const char* chest) {
        // A failed assertion here leaves only this helper, not the calling test. Page 1 has to be
        // showing and no other page open, or the tap opens nothing.
        ASSERT_TRUE(world.Tap(std::string(kPanel) + "Page1/" + chest));
        Seconds(0.6f);
    }
    // Counts the draw requests received since the peer started. The count never goes back, so
    // tests with several draws note it first and wait for one more.
    size_t Draws() const {
        size_t n = 0;
        // The comparison yields 0 or 1, which is added to the count.
        for (const auto& r : peer.received()) n += r.id == 0xD114;
        return n;
    }
    // The kind is the last byte of the request's payload. Each later request overwrites the
    // earlier value, so the newest one wins, and 0 means that no draw was sent.
    uint8_t LastKind() const {
        uint8_t kind = 0;
        for (const auto& r : peer.received())
            if (r.id == 0xD114) kind = r.payload.back();
        return kind;
    }

    // Declared first so that it exists before the peer and is destroyed after it.
    testing::ShippedWorld world;
    peers::GamePeer peer;
    // Held by the reply handlers while DrawReply works on the server state.
    std::mutex mutex;
    peers::chest::State server;
};

// ---- clocks ----------------------------------------------------------------------------------

TEST_F(ChestScreen, ClockLinesCountOnTheServerClockAndLightTheDotsWhenFree) {
    NewChestUIPanel* screen = nullptr;
    struct Case {
        // The three texts are the expected clock lines and the three flags the expected dots on
        // page 1.
        const char* name;
        ChestFreeTimes times;
        std::string silver, gold, hero;
        bool silverDot, goldDot, heroDot;
    };
    // The same cool-downs that Times passes in seconds, here in milliseconds because its ages are
    // in milliseconds.
    const int64_t silverCool = 600'000, goldCool = 48 * 3'600'000LL, heroCool = 72 * 3'600'000LL;
    // The ages are taken from the clock once, which works because the clock stands still while the
    // cases run. In the first case the shown time is already 00:00:00 but the draw isn't free: the
    // decision uses milliseconds, not the printed seconds. In the last, the gold age of
    // 172,800,000 - 90,000,000 ms leaves 90,000 s, shown as 25:00:00.
    const std::vector<Case> cases = {
        {"1 ms left on each", Times(silverCool - 1, goldCool - 1, heroCool - 1), T("chest_2", "00:00:00"),
         T("chest_2", "00:00:00"), T("chest_2", "00:00:00"), false, false, false},
        {"each run out now: silver 3 of 5 left", Times(silverCool, goldCool, heroCool), T("chest_1") + "（3/5）",
         T("chest_1"), T("chest_1"), true, true, true},
        {"25 h and 100 h ahead", Times(0, goldCool - 90'000'000, heroCool - 360'000'000), T("chest_2", "00:10:00"),
         T("chest_2", "25:00:00"), T("chest_2", "100:00:00"), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a screen that starts anew, because the state under test is the one it
        // picks up from the ChestManager on opening.
        world.mgr().CloseUI("NewChestUIPanel");
        world.Step();
        // The screen starts with the chest clock's state.
        ChestManager::Instance()->InitFreeTimes(c.times);
        screen = Open();
        ASSERT_NE(screen, nullptr);
        // Page 2 is still closed here, yet its clock lines are already written. Its object is
        // found as Page2 until a chest is opened, and then as Silver, Gold or Hero.
        EXPECT_EQ(Label("Page2/Down/TimeLabelLeft"), c.silver);
        EXPECT_EQ(Label("Page2/Down/TimeLabelRight"), c.gold);
        EXPECT_EQ(Label("Page2/Down/TimeLabelCenter"), c.hero);
        // The dots sit on the chests of page 1, while the clock texts belong to page 2, so one
        // state has to reach both pages.
        EXPECT_EQ(Active("Page1/EmptyLeft/Prompt"), c.silverDot);
        EXPECT_EQ(Active("Page1/EmptyRight/Prompt"), c.goldDot);
        EXPECT_EQ(Active("Page1/EmptyCenter/Prompt"), c.heroDot);
    }
}

TEST_F(ChestScreen, UsedUpSilverStaysUsedUpUntilTheDayChangesNotAtTheFirstTick) {
    ChestManager* holder = ChestManager::Instance();
    ASSERT_NE(holder, nullptr) << "the first scene carries the chest clock";
    // All five silver draws are used. The gold and hero chests were drawn at this moment, so they
    // can't become free while the test runs.
    const ChestFreeTimes usedUp = Times(0, 0, 0, 5);
    NewChestUIPanel* screen = Open();
    // The screen and the ChestManager each keep their own count and watch the day on their own, so
    // both are given the state and both are checked.
    screen->InitFreeTimes(usedUp);
    holder->InitFreeTimes(usedUp);
    EXPECT_EQ(Label("Page2/Down/TimeLabelLeft"), T("chest_3"));
    EXPECT_FALSE(Active("Page1/EmptyLeft/Prompt"));
    // Two seconds of frames let the ticks run while the date stays the same. A tick that took its
    // very first look for a new day would clear the count here.
    Seconds(2.0f);
    EXPECT_EQ(Label("Page2/Down/TimeLabelLeft"), T("chest_3")) << "the same day";
    EXPECT_EQ(holder->freeTimes.chestMoneyNum, 5);

    SetServerTime(13 * 3'600'000LL);  // the next day, 01:00
    // One second of frames is enough for the next tick to see the new date. The count falls to 0,
    // so all 5 draws are left. The dot lights as well, because the 10-minute silver clock ran out
    // during the 13 hours.
    Seconds(1.0f);
    EXPECT_EQ(Label("Page2/Down/TimeLabelLeft"), T("chest_1") + "（5/5）");
    EXPECT_TRUE(Active("Page1/EmptyLeft/Prompt"));
    EXPECT_EQ(holder->freeTimes.chestMoneyNum, 0) << "the holder saw the day change too";
    EXPECT_EQ(screen->usedFreeTimes, 0);

    // A holder whose first tick already falls on another day than the reply's only records it.
    holder->lastNow = DateTime();
    // The state was made on the day before the present date, yet the count stays 5. With lastNow
    // empty there is no earlier day to compare with, so nothing is cleared.
    holder->InitFreeTimes(usedUp);
    EXPECT_EQ(holder->freeTimes.chestMoneyNum, 5);
}

// A tick rewrites the price only when the clock ran out within the last second, so it acts once at
// the change and then leaves the label alone.
TEST_F(ChestScreen, APriceTurnsFreeWithinASecondOfItsClockRunningOutNotForOneRunOutLongBefore) {
    NewChestUIPanel* screen = Open();
    const int64_t goldCool = 48 * 3'600'000LL;
    // The gold clock has 500 ms left.
    screen->InitFreeTimes(Times(0, goldCool - 500, 0));
    OpenChest("EmptyRight");
    EXPECT_EQ(Label("Gold/Down/CostLabelLeft"), "100") << Label("Gold/Down/TimeLabelRight");
    // The server clock moves on by 1 s, so the cool-down ended 500 ms ago, inside the tick's
    // one-second window. The frames that follow give the tick its chance to run.
    SetServerTime(1000);
    Seconds(1.0f);
    EXPECT_EQ(Label("Gold/Down/CostLabelLeft"), T("chest_4"));
    // Only the single draw can become free; the ten draw keeps its price.
    EXPECT_EQ(Label("Gold/Down/CostLabelRight"), "900");

    // The hero clock ran out an hour ago: a tick leaves a price it finds alone ...
    screen->InitFreeTimes(Times(0, 0, 72 * 3'600'000LL + 3'600'000));
    // The hero page can only be opened from page 1, so the gold page has to be closed and its
    // movement finished first.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Gold/TopRight/CloseBtn"));
    Seconds(0.6f);
    OpenChest("EmptyCenter");
    // ... but the page's own setup reads the clock line.
    EXPECT_EQ(Label("Hero/Down/CostLabelLeft"), T("chest_4"));
    // The marker stands in for a price that a tick might overwrite. mLeftCost2 is the same label
    // that is read by path as Hero/Down/CostLabelLeft, and the hero clock ran out an hour ago, far
    // outside the window, so the 50 must survive.
    screen->mLeftCost2->set_text("50");
    Seconds(1.0f);
    EXPECT_EQ(Label("Hero/Down/CostLabelLeft"), "50");
}

TEST_F(ChestScreen, TheEntryHookRunsAtEveryFirstStateNotAtADrawsState) {
    UG_Main* guide = UG_Main::Instance();
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(UserGuide::get_Instance(), nullptr);
    // The guide check is switched on by hand so that the hook has something to run.
    UserGuide::get_Instance()->needCheckFunctionGuide = true;
    NewChestUIPanel* screen = Open();
    // Counts how often trigger 15 appears in the guide's record of checked triggers.
    auto hooks = [guide] {
        size_t n = 0;
        for (int32_t no : guide->checkedTriggers()) n += no == 15;
        return n;
    };
    // Taken after the opening, so that a check made by the opening itself doesn't enter the sum.
    const size_t before = hooks();
    screen->InitFreeTimes(Times(0, 0, 0));
    screen->InitFreeTimes(Times(0, 0, 0));
    screen->ResetFreeTimes(Times(0, 0, 0));
    // The two InitFreeTimes calls add one check each. ResetFreeTimes, the way the state arrives
    // after a draw, adds none.
    EXPECT_EQ(hooks(), before + 2);
}

// ---- draws -----------------------------------------------------------------------------------

TEST_F(ChestScreen, TheSixDrawButtonsSendTheirKinds) {
    // Each row is a kind, its price and its items. Odd kinds are single draws and even ones ten
    // draws: 1 and 2 silver, 3 and 4 gold, 7 and 8 hero.
    server.draws = {{1, 10000, {}}, {2, 90000, {}}, {3, 100, {}}, {4, 900, {}}, {7, 50, {}}, {8, 450, {}}};
    server.gold = server.silver = 1;  // every draw refused (no clock run out): the page stays open
    server.clocks = {0, 0, 0, 0, 0, 10, 48, 72, 0, 0};
    // The client must believe it can pay even the dearest draw, 90000 silver, or its own gate
    // would stop the request before it was sent. The refusal then comes from the server, whose
    // balance of 1 is below the lowest price.
    RoleData::Instance().get_RoleInfoResp()->setCoin(100000);
    RoleData::Instance().get_RoleInfoResp()->setMoney(1000000);
    NewChestUIPanel* screen = Open();
    screen->InitFreeTimes(Times(0, 0, 0));
    struct Case {
        const char* chest;
        const char* page;
        uint8_t single, ten;
    };
    for (const Case& c : {Case{"EmptyLeft", "Silver", 1, 2}, Case{"EmptyRight", "Gold", 3, 4}, Case{"EmptyCenter", "Hero", 7, 8}}) {
        SCOPED_TRACE(c.page);
        OpenChest(c.chest);
        // The left button of page 2 is the single draw and the right one the ten draw, on each of
        // the three sides.
        for (auto [button, kind] : {std::pair{"EmptyLeft2", c.single}, std::pair{"EmptyRight2", c.ten}}) {
            const size_t before = Draws();
            ASSERT_TRUE(world.Tap(std::string(kPanel) + c.page + "/Down/" + button));
            ASSERT_TRUE(peer.WaitFor(before + 1, 5s, 0xD114));
            EXPECT_EQ(LastKind(), kind);
            // canChest is false from the tap until the answer has been handled. Tapping the next
            // button earlier would be ignored and no further request would arrive.
            ASSERT_TRUE(testing::RunFramesUntil([&] { return screen->canChest; }, [this] { world.Step(); }, 5.0f));
            NetDelayMgr::Instance().CloseLoadingUI();
            // Gives page 2 time to slide back after the refusal, so that the next button is in its
            // place.
            Seconds(0.4f);
        }
        // Back to page 1, where the next chest is tapped.
        ASSERT_TRUE(world.Tap(std::string(kPanel) + c.page + "/TopRight/CloseBtn"));
        Seconds(0.6f);
    }
}

TEST_F(ChestScreen, TheGatesSpareARequestAndReopen) {
    server.draws = {{1, 10000, {}}, {3, 100, {}}, {4, 900, {}}};
    server.gold = 5000;
    server.silver = 50000;
    NewChestUIPanel* screen = Open();
    const int64_t goldCool = 48 * 3'600'000LL;
    auto info = RoleData::Instance().get_RoleInfoResp();
    struct Case {
        const char* name;
        int32_t gold, silver, bagItems;
        // Holds the name of the chest to tap, such as EmptyRight; the name of the page it opens is
        // worked out from it in the loop.
        const char* page;
        const char* button;
        bool sent;
        std::string tip;  // the word tip shown, or "" for the silver dialog
    };
    // The price check lets an equal amount through: 900 gold pays for a draw at 900 and 899
    // doesn't. With 5000 gold and 100 items it is the bag alone that refuses. Silver at 9999 is
    // one short of 10000 and leads to a dialog instead of a word tip.
    const std::vector<Case> cases = {
        {"gold equal to the ten draw's price", 900, 0, 0, "EmptyRight", "EmptyRight2", true, ""},
        {"one gold short", 899, 0, 0, "EmptyRight", "EmptyRight2", false, T("gold_not_enough")},
        {"the bag at its allowance", 5000, 0, 100, "EmptyRight", "EmptyRight2", false,
         XmlFile::Instance().GetServerErrorText(120194)},
        {"silver short", 0, 9999, 0, "EmptyLeft", "EmptyLeft2", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        info->setCoin(c.gold);
        info->setMoney(c.silver);
        BagItemData::Instance().Clear();
        for (int i = 0; i < c.bagItems; ++i) {
            auto item = std::make_shared<BagItemRe>();
            // Different item ids keep the entries apart, so the bag really holds as many as the
            // case asks for.
            item->setItemId(100 + i);
            item->setItemNo(38100001);
            item->setItemType(5);
            item->setItemNum(1);
            BagItemData::Instance().AddBagItem(item);
        }
        // The gold clock still has an hour to run and the other two have just restarted. A free
        // draw would skip the price check, so none may be free here.
        screen->InitFreeTimes(Times(0, goldCool - 3'600'000, 0));  // nothing free
        // A tip or dialog left by the case before could otherwise be taken for this one's answer.
        world.mgr().CloseUI("SystemInfoWordTipsPanel");
        world.mgr().CloseUI("SystemInfoPanel");
        OpenChest(c.page);
        // Page 2 is found under the name of the side that was opened, not under the chest's name.
        const std::string page = std::string(c.page) == "EmptyLeft" ? "Silver" : "Gold";
        const size_t before = Draws();
        ASSERT_TRUE(world.Tap(std::string(kPanel) + page + "/Down/" + c.button));
        if (c.sent) {
            ASSERT_TRUE(peer.WaitFor(before + 1, 5s, 0xD114));
            EXPECT_FALSE(Active("Page1")) << "page 1 goes while the draw runs";
            ASSERT_TRUE(testing::RunFramesUntil([&] { return screen->showResultCalls > 0; }, [this] { world.Step(); }, 5.0f));
            // CloseResult does nothing while canChest is false, so the gate is opened by hand
            // before the result is closed.
            screen->canChest = true;  // the result page is not built here
            screen->CloseResult(nullptr);
        } else {
            world.Step(3);
            // A refusal by the client must leave no request behind, and the gate and the check box
            // must stay as they were, so the player can try again at once.
            EXPECT_EQ(Draws(), before);
            EXPECT_TRUE(screen->canChest);
            EXPECT_TRUE(screen->mCheckBox->enabled());
            if (c.tip.empty()) EXPECT_TRUE(world.mgr().GetOpenUI("SystemInfoPanel")) << "the offer to buy silver";
            else EXPECT_EQ(world.LabelText(kTip), c.tip);
        }
        NetDelayMgr::Instance().CloseLoadingUI();
        Seconds(0.4f);
        ASSERT_TRUE(world.Tap(std::string(kPanel) + page + "/TopRight/CloseBtn"));
        Seconds(0.6f);
    }
}

TEST_F(ChestScreen, AFreeSingleDrawGoesUncheckedAndASecondTapOrBackDuringItDoNothing) {
    server.draws = {{3, 100, {{901, 38100001, 1, 1}}}};
    server.clocks.goldHours = 48;
    // The server judges the free draw by the same clock as the client, so both agree that the 48
    // hours are over.
    server.now = [] { return Now(); };
    // With no gold at all, the draw can only go out if the price check is skipped for the free
    // text.
    RoleData::Instance().get_RoleInfoResp()->setCoin(0);
    // Replaces the handler from SetUp. The first lambda makes an empty request for the payload to
    // be read into, and the second builds the answer, sent 300 ms later so that the second tap and
    // Back fall inside the draw.
    peer.OnRequestReplies(0xD114, [] { return std::make_shared<ChestItemReq>(); },
                          [this](const MessageBody* req) {
                              std::lock_guard lock(mutex);
                              return std::vector<peers::GamePeer::Outgoing>{
                                  {0xD115, peers::chest::DrawReply(server, static_cast<const ChestItemReq&>(*req)), 300ms}};
                          });
    NewChestUIPanel* screen = Open();
    // Exactly 48 hours since the last gold draw leaves 0 ms, which already counts as free.
    screen->InitFreeTimes(Times(0, 48 * 3'600'000LL, 0));
    OpenChest("EmptyRight");
    ASSERT_EQ(Label("Gold/Down/CostLabelLeft"), T("chest_4"));
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Gold/Down/EmptyLeft2"));
    EXPECT_FALSE(screen->canChest);
    EXPECT_FALSE(screen->mCheckBox->enabled());
    // The tap itself lands, so Tap reports success; that the screen ignored it is shown by the
    // request count, which is still 1 at the end.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Gold/Down/EmptyLeft2"));
    // Called directly because the page's close button is hidden while a draw runs.
    screen->Back(nullptr);
    EXPECT_TRUE(screen->showDetail) << "back refused during the draw";
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD114));
    ASSERT_TRUE(testing::RunFramesUntil([&] { return screen->showResultCalls == 1; }, [this] { world.Step(); }, 5.0f));
    EXPECT_EQ(Draws(), 1u);
    EXPECT_EQ(LastKind(), 3);
    EXPECT_EQ(screen->lastChestKindId, 3);
    ASSERT_EQ(screen->lastChestItemList.size(), 1u);
    EXPECT_EQ(screen->lastChestGoldTime, server.clocks.lastGold) << "the free draw restarted the gold clock";
    // The whole 48 hours are back on the line, since the server clock hasn't moved since the draw.
    EXPECT_EQ(Label("Gold/Down/TimeLabelRight"), T("chest_2", "48:00:00"));
}

TEST_F(ChestScreen, ARefusedDrawShowsItsTextAndBringsPageOneAndPageTwosButtonsBack) {
    // The client holds 1000 gold from SetUp, enough for 900, so its own gate lets the request go
    // and the refusal has to come from the server.
    server.draws = {{4, 900, {}}};
    server.gold = 10;  // the server knows better than the client's 1000
    // The refusal comes 300 ms after the request, so the page is read while the draw runs.
    peer.OnRequestReplies(0xD114, [] { return std::make_shared<ChestItemReq>(); },
                          [this](const MessageBody* req) {
                              std::lock_guard lock(mutex);
                              return std::vector<peers::GamePeer::Outgoing>{
                                  {0xD115, peers::chest::DrawReply(server, static_cast<const ChestItemReq&>(*req)), 300ms}};
                          });
    NewChestUIPanel* screen = Open();
    screen->InitFreeTimes(Times(0, 0, 0));
    OpenChest("EmptyRight");
    Seconds(0.2f);
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Gold/Down/EmptyRight2"));
    // Both go off at the tap itself, before any answer: page 1 behind the page, and the button
    // that would lead back to it.
    EXPECT_FALSE(Active("Page1"));
    EXPECT_FALSE(Active("Gold/TopRight/CloseBtn"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD114));
    // The gate opens only once the refusal has been handled, so the checks on the restored page
    // wait for it.
    ASSERT_TRUE(testing::RunFramesUntil([&] { return screen->canChest; }, [this] { world.Step(); }, 5.0f));
    EXPECT_EQ(world.LabelText(kTip), XmlFile::Instance().GetServerErrorText(peers::chest::kGoldShort));
    EXPECT_TRUE(screen->mCheckBox->enabled());
    EXPECT_TRUE(Active("Page1"));
    EXPECT_TRUE(Active("Gold/TopRight/CloseBtn"));
    EXPECT_TRUE(Active("Gold/Label")) << "the gold page's hint line";
    // The buttons come back in a short movement, so their place and the picture's fade are read
    // after it has ended.
    Seconds(0.4f);
    // 0 is the resting height of the button row; it goes down to -270 for a draw.
    EXPECT_FLOAT_EQ(At("Gold/Down").y, 0.0f);
    EXPECT_FLOAT_EQ(screen->mPCenter->color().a, 1.0f);
    // Back works again and brings all three chests home.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Gold/TopRight/CloseBtn"));
    Seconds(0.6f);
    EXPECT_FALSE(Active("Gold"));
    // The three resting places on page 1, which the other carousel checks use too.
    EXPECT_EQ(At("Page1/EmptyLeft"), Vector3(-314, -33, 0));
    EXPECT_EQ(At("Page1/EmptyCenter"), Vector3(-3, -33, 0));
    EXPECT_EQ(At("Page1/EmptyRight"), Vector3(308, -33, 0));
}

TEST_F(ChestScreen, AMissingKindRowOrAPriceThatIsNoNumberRefusesTheDraw) {
    server.draws = {{3, 100, {}}};
    NewChestUIPanel* screen = Open();
    screen->InitFreeTimes(Times(0, 0, 0));
    OpenChest("EmptyRight");
    // Created only here, so that it gathers just the log lines of the two refusals.
    testsupport::LogCapture capture;
    // The gate reads the price from the label's text. This is neither the free text nor a number,
    // so the draw must stop before the gate closes or page 1 is hidden.
    screen->mLeftCost2->set_text("abc");
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Gold/Down/EmptyLeft2"));
    EXPECT_TRUE(capture.Contains("neither free nor a number"));
    EXPECT_TRUE(screen->canChest);
    EXPECT_TRUE(Active("Page1"));

    // Only three ChestKind rows: kinds 4 to 8 lose theirs.
    XmlFile::Reset();
    // The tables are loaded again without ChestKind, so that the rows added by hand are the only
    // ones. Kind 4, the gold page's ten draw, then has no row.
    for (const auto& list : {LoadDataFormXML::FirstTables(), LoadDataFormXML::GiftTables(), LoadDataFormXML::HeroStageTables()})
        for (const auto& table : list)
            if (table.table != "ChestKind") LoadDataFormXML::Instance().Run(table);
    for (int32_t no : {1, 2, 3}) XmlFile::Instance().AddChestKindInfo(ChestKindInfo{no, "", ConditionInfo{0, 100}, "1"});
    // Two taps, because the refusal must happen each time while its log line appears only once.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(world.Tap(std::string(kPanel) + "Gold/Down/EmptyRight2"));
        EXPECT_TRUE(screen->canChest);
    }
    world.Step(3);
    EXPECT_EQ(Draws(), 0u);
    EXPECT_EQ(capture.Count("no ChestKind row for kind 4"), 1u) << "logged once";
}

// ---- the carousel and the detail page ----------------------------------------------------------

TEST_F(ChestScreen, TheCarouselPlacesAndFadesByTheClock) {
    NewChestUIPanel* screen = Open();
    screen->InitFreeTimes(Times(0, 0, 0));
    // Fades of the chests are read from the panel on each chest object, not from its pictures.
    auto alpha = [&](const char* chest) {
        return world.FindAny(std::string(kPanel) + "Page1/" + chest)->GetComponent<widgets::UIPanel>()->alpha();
    };
    auto scale = [&](const char* chest) {
        return world.FindAny(std::string(kPanel) + "Page1/" + chest)->transform()->localScale().x;
    };
    // Opening the left chest.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Page1/EmptyLeft"));
    // Runs as 22 frames, or 0.344 s, which falls in the middle of the opening.
    Seconds(0.35f);
    EXPECT_TRUE(Active("Silver"));
    // Half the time gone at 0.35 s (give or take the tap's frames), the way nearly all gone: the
    // value tweens take the kit's own curve, which eases out (an even pace would be half way).
    EXPECT_GT(At("Silver/Down").y, -60.0f);
    // Strictly below 0, so the row is still moving; together with the lower bound this fixes the
    // shape of the curve and not just its end.
    EXPECT_LT(At("Silver/Down").y, 0.0f);
    EXPECT_GT(screen->mBgCenter->color().a, 0.8f);
    EXPECT_LT(screen->mBgCenter->color().a, 1.0f);
    EXPECT_GT(screen->mPCenter->color().a, 0.8f);
    Seconds(0.40f);
    // On opening the left chest, the other two slide out to the right. The opened one keeps its
    // place but grows to 1.2 and fades to nothing, so it ends invisible and not moved away.
    EXPECT_EQ(At("Page1/EmptyCenter"), Vector3(1000, -33, 0));
    EXPECT_EQ(At("Page1/EmptyRight"), Vector3(1310, -33, 0));
    EXPECT_EQ(At("Page1/EmptyLeft"), Vector3(-314, -33, 0));
    EXPECT_FLOAT_EQ(scale("EmptyLeft"), 1.2f);
    EXPECT_FLOAT_EQ(alpha("EmptyLeft"), 0.0f);
    EXPECT_FALSE(Active("Silver/Label")) << "no hint line for the silver chest";
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Silver/TopRight/CloseBtn"));
    Seconds(0.6f);

    // Closing after the centre chest: it comes back from below.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Page1/EmptyCenter"));
    Seconds(0.6f);
    EXPECT_TRUE(Active("Hero/Label")) << "the hero page's hint line";
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Hero/TopRight/CloseBtn"));
    // The hint line goes off at the tap, without waiting for the closing movement.
    EXPECT_FALSE(Active("Hero/Label"));
    // 17 frames, or 0.266 s. By then the centre chest has its full size and opacity back, but it
    // has covered less than 200 of the 717 units from -750 up to -33. Scale and fade therefore
    // finish well before the move.
    Seconds(0.26f);
    EXPECT_FLOAT_EQ(scale("EmptyCenter"), 1.0f);
    EXPECT_FLOAT_EQ(alpha("EmptyCenter"), 1.0f);
    EXPECT_LT(At("Page1/EmptyCenter").y, -550.0f) << "rising from (-3, -750, 0)";
    EXPECT_GT(At("Page1/EmptyRight").x, 1000.0f) << "sliding back from 1310";
    // With these 19 frames the closing has run 36 frames, or 0.56 s, and all moves have ended.
    Seconds(0.3f);
    EXPECT_EQ(At("Page1/EmptyCenter"), Vector3(-3, -33, 0));
    EXPECT_EQ(At("Page1/EmptyLeft"), Vector3(-314, -33, 0));
    EXPECT_FALSE(Active("Hero"));

    // Back 0.2 s into an opening: the newer moves win, every chest ends home.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Page1/EmptyRight"));
    // Only 14 frames in, so the opening is still moving the chests when the close begins. Leftover
    // opening moves would pull them away from home again during the second that follows.
    Seconds(0.22f);
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Gold/TopRight/CloseBtn"));
    Seconds(1.0f);
    EXPECT_EQ(At("Page1/EmptyLeft"), Vector3(-314, -33, 0));
    EXPECT_EQ(At("Page1/EmptyCenter"), Vector3(-3, -33, 0));
    EXPECT_EQ(At("Page1/EmptyRight"), Vector3(308, -33, 0));
    EXPECT_FALSE(screen->showDetail);
}

TEST_F(ChestScreen, PageTwoGoesForADrawAndComesBackWithTheHintLineOnlyForGoldAndHeroKinds) {
    NewChestUIPanel* screen = Open();
    OpenChest("EmptyRight");
    // Called directly, without a draw, to watch the page's leaving on its own.
    screen->ShowResultDongHua(3);
    EXPECT_FALSE(Active("Gold/Label"));
    EXPECT_FALSE(Active("Gold/TopRight/CloseBtn"));
    Seconds(0.35f);
    // The button row's place while page 2 is away; the picture has faded out with it.
    EXPECT_FLOAT_EQ(At("Gold/Down").y, -270.0f);
    EXPECT_FLOAT_EQ(screen->mPCenter->color().a, 0.0f);
    // The gold page stays open for all three kinds, so the kind passed in, and not the open page,
    // decides whether the hint line returns: not for the silver kinds 1 and 2, but for 3.
    for (auto [kind, hint] : {std::pair{uint8_t{1}, false}, std::pair{uint8_t{2}, false}, std::pair{uint8_t{3}, true}}) {
        SCOPED_TRACE(static_cast<int>(kind));
        screen->ShowResultDongHua(kind);
        Seconds(0.35f);
        // The hint line and the close button are set at the start of the return, so they are
        // checked before the movement has run.
        screen->ShowResultDongHuaBack(kind);
        EXPECT_EQ(Active("Gold/Label"), hint);
        EXPECT_TRUE(Active("Gold/TopRight/CloseBtn"));
        Seconds(0.35f);
        EXPECT_FLOAT_EQ(At("Gold/Down").y, 0.0f);
        EXPECT_FLOAT_EQ(screen->mPCenter->color().a, 1.0f);
    }
}

TEST_F(ChestScreen, TheOpeningEndsWithOneOfTheSidesTwoSoundsByARandomDraw) {
    struct Case {
        char side;
        float draw;
        const char* row;
    };
    // A draw of 0 or less picks the side's first row and anything above 0 its second: for the left
    // side 0.0 gives 34300150 and 0.01 already 34300151.
    for (const Case& c : {Case{'L', -1.0f, "34300150"}, Case{'L', 0.0f, "34300150"}, Case{'L', 0.01f, "34300151"},
                          Case{'R', 0.0f, "34300154"}, Case{'R', 1.0f, "34300155"}, Case{'C', -0.5f, "34300152"},
                          Case{'C', 0.5f, "34300153"}})
        EXPECT_STREQ(NewChestUIPanel::ChestSoundRow(c.side, c.draw), c.row) << c.side << " " << c.draw;
    // Seeded, the opening of the hero chest plays one of its two rows.
    engine::Random::InitState(7);
    Open();
    OpenChest("EmptyCenter");
    const bool first = world.FindAny("AudioManager/UIAudio:[chest]-34300152") != nullptr;
    const bool second = world.FindAny("AudioManager/UIAudio:[chest]-34300153") != nullptr;
    // Comparing the two flags with != holds when one sound exists and the other doesn't, whichever
    // the draw picked. The test doesn't depend on what the seed yields.
    EXPECT_TRUE(first != second) << "exactly one of the hero chest's sounds";
}

TEST_F(ChestScreen, TheDetailPageOfEachSide) {
    NewChestUIPanel* screen = Open();
    const int64_t goldCool = 48 * 3'600'000LL;
    // Free silver (its clock ran out), the gold and hero clocks running.
    screen->InitFreeTimes(Times(600'000, goldCool - 60'000, 60'000));
    const XmlFile& xml = XmlFile::Instance();
    // Named after the draw kinds: odd goes into the tips beside the single draws 3 and 7, even
    // into those beside the ten draws 4 and 8.
    const std::string odd = xml.GetBaseInfo("Condition428")->Amount, even = xml.GetBaseInfo("Condition429")->Amount;
    struct Case {
        const char* chest;
        const char* page;
        std::string single, ten;
        bool silverIcon;
        std::string hint, hintLabel;
        const char* clock;
        const char* bg;
        const char* picture;
        int width, height;
        std::string tip1, tip2, tip3, tip4;
        const char* caption1;
        const char* caption10;
    };
    // The silver page has no hint line and empty tips, and its ten draw keeps its price even while
    // the single draw is free. The hero page has its own captions on the buttons, where silver and
    // gold share theirs.
    const std::vector<Case> cases = {
        {"EmptyLeft", "Silver", T("chest_4"), "90000", true, "", "", "TimeLabelLeft", "leftBg", "left", 677, 658, "", "", "",
         "", "goumai1ci", "goumai10ci"},
        {"EmptyRight", "Gold", "100", "900", false, T("chest_14", "3"), T("chest_15"), "TimeLabelRight", "rightBg", "right",
         820, 679, T("chest_29", odd), T("chest_33"), T("chest_30", even), T("chest_34"), "goumai1ci", "goumai10ci"},
        {"EmptyCenter", "Hero", "50", "450", false, T("chest_16", "7"), T("chest_17"), "TimeLabelCenter", "centerBg",
         "center", 469, 655, T("chest_31", odd), T("chest_35"), T("chest_32", even), T("chest_36"), "qingke1ci",
         "qingke10ci"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        OpenChest(c.chest);
        const std::string p = std::string(c.page) + "/";
        EXPECT_EQ(Label(p + "Down/CostLabelLeft"), c.single);
        EXPECT_EQ(Label(p + "Down/CostLabelRight"), c.ten);
        // The two currency icons share a place in the layout's logic: exactly one of them shows,
        // silver on the silver page and gold on the other two.
        EXPECT_EQ(Active(p + "Down/SilverIcon"), c.silverIcon);
        EXPECT_EQ(Active(p + "Down/GoldIcon"), !c.silverIcon);
        if (!c.hint.empty()) {
            EXPECT_EQ(Label(p + "Label"), c.hint);
            EXPECT_EQ(Label(p + "Label/Label"), c.hintLabel);
        }
        // All three clock lines live on the same page object, so opening a side has to show its
        // own and hide the other two.
        for (const char* clock : {"TimeLabelLeft", "TimeLabelRight", "TimeLabelCenter"})
            EXPECT_EQ(Active(p + "Down/" + clock), std::string(clock) == c.clock) << clock;
        // Only a part of the texture's name is compared, since the name may carry more around it.
        EXPECT_NE(screen->mBgCenter->mainTexture().find(c.bg), std::string::npos) << screen->mBgCenter->mainTexture();
        EXPECT_NE(screen->mPCenter->mainTexture().find(c.picture), std::string::npos);
        // The three pictures differ in size, so the widget has to be resized with each one; a size
        // left from the page before would stretch it.
        EXPECT_EQ(screen->mPCenter->width(), c.width);
        EXPECT_EQ(screen->mPCenter->height(), c.height);
        EXPECT_EQ(Label(p + "Down/TishiLeft1"), c.tip1);
        EXPECT_EQ(Label(p + "Down/TishiLeft2"), c.tip2);
        EXPECT_EQ(Label(p + "Down/TishiRight1"), c.tip3);
        EXPECT_EQ(Label(p + "Down/TishiRight2"), c.tip4);
        EXPECT_EQ(world.SpriteName(kPanel + p + "Down/EmptyLeft2/Zi"), c.caption1);
        EXPECT_EQ(world.SpriteName(kPanel + p + "Down/EmptyRight2/Zi"), c.caption10);
        ASSERT_TRUE(world.Tap(std::string(kPanel) + p + "TopRight/CloseBtn"));
        Seconds(0.6f);
    }
    // A second chest tap while a page is open does nothing.
    OpenChest("EmptyLeft");
    // Called directly because the other chests have slid away and can't be tapped. The page must
    // keep its name and content.
    screen->ShowDetail(world.FindAny(std::string(kPanel) + "Page1/EmptyRight"));
    EXPECT_TRUE(Active("Silver"));
}

TEST_F(ChestScreen, PressingAChestShrinksItAndReleasingRestoresIt) {
    Open();
    const std::string chest = std::string(kPanel) + "Page1/EmptyCenter";
    ASSERT_TRUE(world.Press(chest));
    // The size is set at the press itself and not eased, so no frames are run before the check.
    EXPECT_FLOAT_EQ(world.FindAny(chest)->transform()->localScale().x, 0.9f);
    ASSERT_TRUE(world.Release(chest));
    EXPECT_FLOAT_EQ(world.FindAny(chest)->transform()->localScale().x, 1.0f);
}

}  // namespace
}  // namespace game::chest_screen_test

namespace game::chest_screen_test {
namespace {

// Builds one drawn item in the order id, item number, count and type. The id must differ between
// items that are to stay separate in the bag.
std::shared_ptr<ChestItemRe> Item(int32_t id, int32_t no, uint8_t num, uint8_t type) {
    auto re = std::make_shared<ChestItemRe>();
    re->setId(id);
    re->setItemNo(no);
    re->setItemNum(num);
    re->setItemType(type);
    return re;
}

// ---- draw results ------------------------------------------------------------------------------

TEST(ChestResultLayout, TenCellsInTwoRowsOfFive) {
    struct Case {
        int j;
        Vector3 at;
    };
    // The column is j % 5 and the row j / 5. Cell 9 is column 4 of row 1, which puts it at x 560
    // and y -130.
    for (const Case& c : {Case{0, {0, 0, 0}}, Case{4, {560, 0, 0}}, Case{5, {0, -130, 0}}, Case{9, {560, -130, 0}}})
        EXPECT_EQ(NewChestUIPanel::CellPosition(c.j), c.at) << c.j;
    struct Flash {
        int index;
        bool single;
        Vector3 at;
    };
    // In a ten draw the flash follows the cell grid: index 7 is column 2 of row 1, so it lies 280
    // to the right of index 0 and 130 below it, from (-290, 105) to (-10, -25). A single draw has
    // a place of its own and no grid.
    for (const Flash& f : {Flash{0, true, {3, 35, 0}}, Flash{7, false, {-10, -25, 0}}, Flash{0, false, {-290, 105, 0}}})
        EXPECT_EQ(GetHeroUIPanel::FlashPosition(f.index, f.single), f.at) << f.index;
}

TEST_F(ChestScreen, ATenDrawFillsItsCellsPausesForEachHeroAndFinishesAfterTheLast) {
    NewChestUIPanel* screen = Open();
    // The reveals are switched by this global setting, so it is set explicitly; a value left by
    // another test would change the course of the result.
    CommonData::Instance().set_m_DontPlayGetHeroAni(false);
    std::vector<std::shared_ptr<ChestItemRe>> items;
    for (int i = 0; i < 8; ++i) items.push_back(Item(700 + i, 38100001, 1, 1));
    // Inserted among the eight props, so the hero is at index 3. With the stones added last there
    // are ten items, and the second reveal falls on index 9.
    items.insert(items.begin() + 3, Item(800, 35000001, 1, 4));  // a hero
    items.push_back(Item(801, 38000002, 5, 4));                  // stones: revealed as 35000002, the last item
    // ShowResult is called without a draw, so the state that a tap would have left, the kind and
    // the closed gate, is set by hand.
    screen->chestKindId = 8;
    screen->canChest = false;
    screen->ShowResult(8, items);
    const std::string grid = std::string(kPanel) + "Result/ResultItemGrid/";
    EXPECT_TRUE(Active("Result"));
    EXPECT_EQ(world.FindAny(grid + "ChestItem00")->transform()->localPosition(), Vector3(210, 210, 0)) << "flies in";
    ASSERT_TRUE(testing::RunFramesUntil([] { return GetHeroUIPanel::Instance() != nullptr; }, [this] { world.Step(); }, 5.0f));
    EXPECT_EQ(screen->lastChestPauseIndex, 3);
    EXPECT_EQ(GetHeroUIPanel::Instance()->mHeroNo, 35000001);
    EXPECT_FALSE(GetHeroUIPanel::Instance()->mStar);
    // The cells are made one after another and the filling stops at the hero, so nothing after
    // index 3 may exist while the reveal is open.
    EXPECT_FALSE(world.FindAny(grid + "ChestItem04")) << "paused";
    EXPECT_FALSE(screen->canChest);
    // A close before effectTime does nothing; after it the continue button resumes.
    const std::string reveal = "UI Root/Camera/GetHeroUIPanel/";
    // This tap comes too early and must leave the reveal open.
    ASSERT_TRUE(world.Tap(reveal + "ContinueBtn"));
    EXPECT_TRUE(GetHeroUIPanel::Instance());
    Seconds(4.1f);
    ASSERT_TRUE(world.Tap(reveal + "ContinueBtn"));
    // Lets the first reveal go away, so that the wait that follows finds the second one and not
    // the old instance.
    world.Step(2);
    ASSERT_TRUE(testing::RunFramesUntil([] { return GetHeroUIPanel::Instance() != nullptr; }, [this] { world.Step(); }, 5.0f));
    EXPECT_EQ(screen->lastChestPauseIndex, 9);
    EXPECT_EQ(GetHeroUIPanel::Instance()->mHeroNo, 35000002) << "\"38\" revealed as \"35\"";
    EXPECT_TRUE(GetHeroUIPanel::Instance()->mStar);
    EXPECT_FALSE(screen->canChest) << "no finish before the last reveal closes";
    Seconds(4.1f);
    // The 5 is the number of stones in the item, passed to the title with the hero's name.
    EXPECT_EQ(world.LabelText(reveal + "Title"), XmlFile::Instance().GetText("chest_6", {"羽扇军师", "5"}));
    for (int i = 1; i <= 5; ++i)
        EXPECT_EQ(world.FindAny(reveal + "Right/Info/Star/" + std::to_string(i))->activeInHierarchy(), i <= 1)
            << "the hero's one star, star " << i;
    // The close button resumes the result just as the continue button did. After the last item
    // this lets the draw finish and the gate open.
    ASSERT_TRUE(world.Tap(reveal + "CloseBtn"));
    ASSERT_TRUE(testing::RunFramesUntil([&] { return screen->canChest; }, [this] { world.Step(); }, 5.0f));
    EXPECT_TRUE(screen->mCheckBox->enabled());
    EXPECT_EQ(world.FindAny(grid + "ChestItem05")->transform()->localPosition(), Vector3(0, -130, 0));
    EXPECT_EQ(world.FindAny(grid + "ChestItem09")->transform()->localPosition(), Vector3(560, -130, 0));
    EXPECT_EQ(world.LabelText(grid + "ChestItem03/ResultItemLabel(Clone)"), "红脸将军");
    {
        // Names on the light result plate: the parchment palette, a white grade outlined dark;
        // a hero's name keeps its grade colour and takes the shadow.
        auto* white = world.FindAny(grid + "ChestItem00/ResultItemLabel(Clone)")->GetComponent<widgets::UILabel>();
        auto* hero = world.FindAny(grid + "ChestItem03/ResultItemLabel(Clone)")->GetComponent<widgets::UILabel>();
        EXPECT_EQ(white->effectStyle, widgets::UILabel::Effect::Outline) << "小经验丹, grade 1";
        EXPECT_EQ(hero->effectStyle, widgets::UILabel::Effect::Shadow);
        EXPECT_EQ(hero->color(), CommonUtilsDisplay::GenerateColor(147, 20, 119, 255)) << "grade 4, parchment palette";
    }
    // The cost under the result is the price of the same kind again, 450 for the hero ten draw.
    EXPECT_EQ(Label("Result/CostLabel"), "450");
    EXPECT_EQ(Label("Result/Bg/Label"), XmlFile::Instance().GetText("chest_19", {XmlFile::Instance().GetBaseInfo("Condition429")->Amount}));
    // The bag has the props and the stones at once; the hero is no bag item.
    const auto* bag = BagItemData::Instance().GetBagItemList();
    ASSERT_NE(bag, nullptr);
    size_t props = 0;
    // The eight props have ids of their own, 700 to 707, so they count as eight entries even
    // though they share one item number.
    for (const auto& re : *bag) props += re->getItemNo() == 38100001;
    EXPECT_EQ(props, 8u);
}

TEST_F(ChestScreen, WithTheToggleOnHeroesStayInTheirCellsAndTheSingleCellFadesInAtTheCentre) {
    NewChestUIPanel* screen = Open();
    // With this set, a hero is treated like any other item and the filling doesn't stop.
    CommonData::Instance().set_m_DontPlayGetHeroAni(true);
    screen->chestKindId = 7;
    screen->canChest = false;
    screen->ShowResult(7, {Item(800, 35000001, 1, 4)});
    // A single draw uses its own parent, ResultItem, and not the grid of the ten draw, so its cell
    // sits at that parent's origin.
    const std::string cell = std::string(kPanel) + "Result/ResultItem/ChestItem00";
    ASSERT_NE(world.FindAny(cell), nullptr);
    EXPECT_EQ(world.FindAny(cell)->transform()->localPosition(), Vector3(0, 0, 0));
    // 10 frames, or 0.156 s. The wide bounds allow for the easing and for the rounding to whole
    // frames.
    Seconds(0.15f);
    const float grown = world.FindAny(cell)->transform()->localScale().x;
    EXPECT_GT(grown, 0.2f) << "half way through its 0.3-s growth";
    EXPECT_LT(grown, 0.8f);
    ASSERT_TRUE(testing::RunFramesUntil([&] { return screen->canChest; }, [this] { world.Step(); }, 5.0f));
    EXPECT_EQ(GetHeroUIPanel::Instance(), nullptr) << "never paused";
    EXPECT_FALSE(Active("Page1/EmptyCenter/Prompt")) << "the drawn single draw's dot goes off";
}

TEST_F(ChestScreen, KindZeroAndAHeroWithoutARowLeaveTheGateOpen) {
    NewChestUIPanel* screen = Open();
    CommonData::Instance().set_m_DontPlayGetHeroAni(false);
    testsupport::LogCapture capture;
    // The gate is closed first, so that finding it open afterwards shows that the refused result
    // opened it again. A gate left closed would block all further draws.
    screen->canChest = false;
    screen->ShowResult(0, {Item(1, 38100001, 1, 1)});
    EXPECT_TRUE(capture.Contains("chestKindId=0"));
    EXPECT_TRUE(screen->canChest);
    EXPECT_TRUE(Active("Page1"));

    screen->canChest = false;
    // A hero number without a table row can't be revealed. The result logs it and carries on to
    // the end instead of waiting for a reveal that never closes.
    screen->ShowResult(8, {Item(1, 38100001, 1, 1), Item(2, 35999999, 1, 4)});
    ASSERT_TRUE(testing::RunFramesUntil([&] { return screen->canChest; }, [this] { world.Step(); }, 5.0f));
    EXPECT_TRUE(capture.Contains("35999999 hero is not exsit"));
    EXPECT_EQ(GetHeroUIPanel::Instance(), nullptr);
}

TEST_F(ChestScreen, TheBagTakesPropsEquipmentAndMagicItemsButNoHeroes) {
    BagItemData::Instance().Clear();
    // Gives the bag a magic list that exists but is empty, so that the drawn item has somewhere to
    // go.
    BagItemData::Instance().InitMagicDetailList({});  // the city's magic query
    // One item of each sort: a prop, stones that come with type 4 like a hero, a piece of
    // equipment, a magic item and a real hero. Type 4 alone doesn't tell a hero; the number has to
    // be a hero's as well.
    NewChestUIPanel::UpdateBagItemData({Item(11, 38100001, 2, 1), Item(12, 38500001, 5, 4), Item(13, 36000001, 1, 2),
                                        Item(14, 71000001, 1, 7), Item(15, 35000001, 1, 4)});
    const BagItemData& bag = BagItemData::Instance();
    ASSERT_NE(bag.GetBagItemList(), nullptr);
    bool prop = false, stones = false;
    for (const auto& re : *bag.GetBagItemList())
        if (re->getItemId() == 11) prop = re->getItemNum() == 2 && re->getItemType() == 5;
    // Both lists are searched, since the test only asks that the stones arrive with type 8 and not
    // in which list they end up.
    for (const auto* list : {bag.GetChipList(), bag.GetBagItemList()})
        if (list)
            for (const auto& re : *list) stones = stones || (re->getItemId() == 12 && re->getItemType() == 8);
    EXPECT_TRUE(prop) << "type and colour from the Prop row";
    EXPECT_TRUE(stones) << "an item of type 4 that is no hero number is a prop";
    bool equip = false;
    for (const auto& e : bag.GetEquipDetailList())
        equip = equip || (e->getEquipId() == 13 && e->getEquipInfo()->getFightValue() == CommonUtilsEquipRules::CalcEquipFightValue(36000001));
    EXPECT_TRUE(equip);
    ASSERT_NE(bag.GetMagicDetailList(), nullptr);
    EXPECT_TRUE(bag.GetMagicById(14));
    // A list without magic items leaves the magic items as they were.
    NewChestUIPanel::UpdateBagItemData({Item(16, 38100001, 1, 1)});
    EXPECT_EQ(bag.GetMagicDetailList()->size(), 1u);
}

TEST_F(ChestScreen, TheAgainDrawChecksTheBagAndTheSilverAndSendsTheLastKind) {
    server.draws = {{1, 10000, {{1, 38100001, 1, 1}}}, {4, 900, {}}};
    // With no gold on the server, the later gold draw is refused, although the client still holds
    // its 1000.
    server.gold = 0;
    NewChestUIPanel* screen = Open();
    // No chest was opened, so the kind is set by hand. The again button draws this kind once more.
    screen->chestKindId = 1;
    screen->canChest = false;
    screen->ShowResult(1, {Item(1, 38100001, 1, 1)});
    ASSERT_TRUE(testing::RunFramesUntil([&] { return screen->canChest; }, [this] { world.Step(); }, 5.0f));
    // One below the 10000 that the again draw costs.
    RoleData::Instance().get_RoleInfoResp()->setMoney(9999);
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Result/ButtonAgain"));
    EXPECT_TRUE(world.mgr().GetOpenUI("SystemInfoPanel")) << "the offer to buy silver";
    EXPECT_TRUE(screen->canChest);
    world.mgr().CloseUI("SystemInfoPanel");
    world.Step(2);
    // The again gate reads the price from the result's cost label, as page 2's gate reads its own.
    // With the free text there, the 9999 silver no longer matters.
    screen->mResultCost->set_text(XmlFile::Instance().GetText("chest_4"));
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Result/ButtonAgain"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD114));
    EXPECT_EQ(LastKind(), 1) << "the free text goes unchecked";
    // A refused gold again-draw reopens the gate and keeps the old result.
    ASSERT_TRUE(testing::RunFramesUntil([&] { return screen->canChest; }, [this] { world.Step(); }, 5.0f));
    // A gold result is put on the screen first, so that the refusal that follows has an old result
    // to keep.
    screen->chestKindId = 4;
    screen->canChest = false;
    screen->ShowResult(4, {Item(2, 38100001, 1, 1)});
    ASSERT_TRUE(testing::RunFramesUntil([&] { return screen->canChest; }, [this] { world.Step(); }, 5.0f));
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Result/ButtonAgain"));
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xD114));
    ASSERT_TRUE(testing::RunFramesUntil([&] { return screen->canChest; }, [this] { world.Step(); }, 5.0f));
    // The refusal carries no items, and the record of the last draw must still be the one shown:
    // kind 4 with the single item of id 2.
    EXPECT_EQ(screen->lastChestKindId, 4);
    ASSERT_EQ(screen->lastChestItemList.size(), 1u);
    EXPECT_EQ(screen->lastChestItemList[0]->getId(), 2);
    // The bag at its allowance.
    for (int i = 0; i < 100; ++i) BagItemData::Instance().AddBagItem([i] {
        // The items are made without a type; only their number matters, with separate ids so that
        // they fill 100 places.
        auto re = std::make_shared<BagItemRe>();
        re->setItemId(5000 + i);
        re->setItemNo(38100001);
        re->setItemNum(1);
        return re;
    }());
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Result/ButtonAgain"));
    world.Step(3);
    EXPECT_EQ(world.LabelText(kTip), XmlFile::Instance().GetServerErrorText(120194));
    // Still the two requests from before, so the full bag stopped the third on the client.
    EXPECT_EQ(Draws(), 2u);
}

TEST_F(ChestScreen, TheRevealCallsItsCloseHandlerOnceAndANullHandlerKeepsIt) {
    world.mgr().OpenUI("GetHeroUIPanel");
    GetHeroUIPanel* reveal = GetHeroUIPanel::Instance();
    ASSERT_NE(reveal, nullptr);
    int calls = 0;
    // Passing null doesn't clear the handler set before it, so the counter must still go up at the
    // close.
    reveal->SetCloseEvent([&calls] { ++calls; });
    reveal->SetCloseEvent(nullptr);
    reveal->Init(35000001, false, 4, 0);
    // The close buttons are bound only after the reveal's effect time; closeBound shows that this
    // has happened.
    Seconds(4.1f);
    EXPECT_TRUE(reveal->closeBound);
    ASSERT_TRUE(world.Tap("UI Root/Camera/GetHeroUIPanel/CloseBtn"));
    world.Step(2);
    // Exactly once: a handler that stayed bound after the close could resume the result twice.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(world.mgr().GetOpenUI("GetHeroUIPanel"));
}

}  // namespace
}  // namespace game::chest_screen_test

namespace game::chest_screen_test {
namespace {

TEST_F(ChestScreen, ThePreviewFillsItsThreeListsOnceBySectionAndKeepsItselfAndPageTwoApart) {
    struct Cell {
        int n;
        Vector3 at;
    };
    // Seven cells to a row: n 6 is the last of the first row at x 732, and n 7 starts the next one
    // 165 lower.
    for (const Cell& c : {Cell{0, {0, 0, 0}}, Cell{6, {732, 0, 0}}, Cell{7, {0, -165, 0}}})
        EXPECT_EQ(NewChestUIPanel::PreviewCellPosition(c.n), c.at) << c.n;
    NewChestUIPanel* screen = Open();
    const std::string preview = std::string(kPanel) + "ChestPreview/";
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Page1/BtnPreview"));
    EXPECT_TRUE(screen->showPreview);
    EXPECT_FALSE(screen->mClosePreviewBtn->GetComponent<widgets::UIButton>()->isEnabled()) << "off while filling";
    EXPECT_FALSE(Active("Page1")) << "the overlay takes page 1's place";
    // A chest tap while the preview is open does nothing.
    screen->ShowDetail(world.FindAny(std::string(kPanel) + "Page1/EmptyRight"));
    EXPECT_FALSE(screen->showDetail);
    // The lists are filled over several frames; the close button works again once they are
    // complete.
    Seconds(0.3f);
    EXPECT_TRUE(screen->mClosePreviewBtn->GetComponent<widgets::UIButton>()->isEnabled());
    // Gold (RecruitDepot row 3): the item of section 3 in the third section, empty sections hidden.
    EXPECT_TRUE(world.FindAny(preview + "GoldScrollView/Table/Section3/Grid/ChestItem01"));
    // This cell is ChestItem00 and the only cell of Section3 is ChestItem01, so the numbers run on
    // through a list's sections and don't start again in each one.
    EXPECT_EQ(world.LabelText(preview + "GoldScrollView/Table/Section2/Grid/ChestItem00/Name"), "关羽碎片");
    EXPECT_FALSE(Active("ChestPreview/GoldScrollView/Table/Section1")) << "no item in section 1";
    EXPECT_TRUE(Active("ChestPreview/GoldScrollView/Table/Section2"));
    EXPECT_EQ(world.LabelText(preview + "HeroScrollView/Table/Section1/Grid/ChestItem00/Name"), "红脸将军");
    EXPECT_TRUE(world.FindAny(preview + "SilverScrollView/Table/Section5/Grid/ChestItem02"));
    ASSERT_TRUE(world.Tap(preview + "CloseBtn"));
    EXPECT_FALSE(screen->showPreview);
    EXPECT_FALSE(Active("ChestPreview"));
    EXPECT_TRUE(Active("Page1"));
    // A second opening adds nothing.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Page1/BtnPreview"));
    Seconds(0.3f);
    // Still one child after the second opening, so the lists are kept and not filled again.
    EXPECT_EQ(world.FindAny(preview + "GoldScrollView/Table/Section3/Grid")->transform()->childCount(), 1);
    ASSERT_TRUE(world.Tap(preview + "CloseBtn"));
    // The preview button while page 2 is open does nothing.
    OpenChest("EmptyLeft");
    // Page 2 and the preview exclude each other in both directions, so this call has to be
    // ignored.
    screen->ShowChestPreview(nullptr);
    EXPECT_FALSE(screen->showPreview);
}

}  // namespace
}  // namespace game::chest_screen_test

namespace game::chest_screen_test {
namespace {

TEST_F(ChestScreen, ANewResultWhileCellsStillFillReplacesThemWhole) {
    NewChestUIPanel* screen = Open();
    std::vector<std::shared_ptr<ChestItemRe>> ten;
    for (int i = 0; i < 10; ++i) ten.push_back(Item(900 + i, 38100001, 1, 1));
    // The gate is closed by hand, so that its opening marks the end of the second result.
    screen->canChest = false;
    screen->ShowResult(2, ten);
    Seconds(0.1f);  // the first cell still flying in
    // A single result takes over while the ten cells are still being made. It must stop the old
    // filling as well as remove the old cells, or late ones would still appear.
    screen->ShowResult(1, {Item(1, 38100002, 1, 1)});
    ASSERT_TRUE(testing::RunFramesUntil([&] { return screen->canChest; }, [this] { world.Step(); }, 5.0f));
    // Extra time in which a leftover filling would show itself, before the grid is checked to be
    // empty.
    Seconds(0.5f);
    EXPECT_EQ(world.FindAny(std::string(kPanel) + "Result/ResultItemGrid")->transform()->childCount(), 0);
    EXPECT_EQ(world.LabelText(std::string(kPanel) + "Result/ResultItem/ChestItem00/ResultItemLabel(Clone)"), "银币袋");
}

// The draw reveal's model: created 1.6 s in under "Hero" with its horse hidden, its entry clip
// played, then the idle loop once the entry ended; the hero's voice; the effects drawn above.
TEST_F(ChestScreen, TheDrawRevealShowsTheModelsEntryThenIdleItsVoiceAndEffectsAboveTheWidgets) {
    // The reveal is opened on its own, without the chest screen behind it.
    world.mgr().OpenUI("GetHeroUIPanel");
    GetHeroUIPanel* reveal = GetHeroUIPanel::Instance();
    ASSERT_NE(reveal, nullptr);
    const std::string root = "UI Root/Camera/GetHeroUIPanel/";
    auto* nameBg = world.FindAny(root + "Left/Info/NameBg")->GetComponent<widgets::UITexture>();
    ASSERT_TRUE(nameBg);
    // A value that no hero could set, so that the later check shows the reveal wrote the
    // background itself.
    nameBg->set_mainTexture("unset");
    // The 7 is the cell's index in a ten draw; it puts the flash at (-10, -25), the place
    // FlashPosition gives for it.
    reveal->InitHero(35000001, false, 1, 7, false);
    world.Step();
    engine::GameObject* flash = world.FindAny(root + "Effects/effect_ui_shilianchoushan1");
    ASSERT_TRUE(flash);
    EXPECT_EQ(flash->transform()->localPosition(), Vector3(-10, -25, 0));
    // Without a child the loop would check nothing and pass.
    ASSERT_GT(flash->transform()->childCount(), 0);
    for (engine::Transform* child : flash->transform()->children()) {
        auto* queue = child->gameObject()->GetComponent<REZIRurizoDivev>();
        ASSERT_TRUE(queue) << child->gameObject()->name();
        // The number places the effect in the draw order above the panel's widgets; each child
        // draws on its own and needs it.
        EXPECT_EQ(queue->renderQueue, 9000);
    }
    // With the one frame before, this makes 97 frames or 1.52 s, just short of the 1.6 s at which
    // the model appears.
    Seconds(1.5f);
    // The left board's name background follows the hero's race, over its alpha-channel material.
    const std::string race = std::to_string(XmlFile::Instance().GetHeroInfo(35000001)->Race);
    EXPECT_NE(nameBg->mainTexture().find("name_bg" + race), std::string::npos) << nameBg->mainTexture();
    ASSERT_TRUE(nameBg->materialObject());
    EXPECT_EQ(nameBg->materialObject()->shader()->name(), "Unlit/Transparent Colored AlphaChannel");
    EXPECT_FALSE(world.FindAny(root + "Hero/35000001")) << "no model before 1.6 s";
    // 13 more frames bring the time to 1.72 s, just after the model is made, while the entry clip
    // is still playing.
    Seconds(0.2f);
    engine::GameObject* model = world.FindAny(root + "Hero/35000001");
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->transform()->Find("Horse")->gameObject()->activeSelf()) << "HideHorse";
    auto* ani = model->GetComponent<engine::Animation>();
    ASSERT_TRUE(ani);
    EXPECT_TRUE(ani->IsPlaying("attack1")) << "the entry clip";
    EXPECT_TRUE(world.FindAny("AudioManager/UIAudio:[hero speaking]-35000001")) << "the hero's voice";
    Seconds(1.6f);
    EXPECT_TRUE(ani->IsPlaying("idle")) << "the idle loop after the entry";
    EXPECT_TRUE(world.FindAny(root + "Left/Info/effect_ui_shilianchou_dovran"));
}

TEST_F(ChestScreen, AHeroWithoutALayoutRowShowsItsModelWithoutClipsLoggedOnce) {
    testsupport::LogCapture log;
    // Shown twice, because the missing row may be logged only the first time.
    for (int i = 0; i < 2; ++i) {
        world.mgr().OpenUI("GetHeroUIPanel");
        GetHeroUIPanel* reveal = GetHeroUIPanel::Instance();
        ASSERT_NE(reveal, nullptr);
        reveal->InitHero(35000021, false, 1, 0, true);  // model 35000001, no UiHeroScale row
        Seconds(1.7f);
        // The object is named after the model's number, not after the hero's.
        engine::GameObject* model = world.FindAny("UI Root/Camera/GetHeroUIPanel/Hero/35000001");
        ASSERT_TRUE(model);
        EXPECT_EQ(model->transform()->localPosition(), Vector3(0, 0, 0));
        // Without the row the reveal keeps no animation, so there is nothing for it to play or to
        // switch to idle.
        EXPECT_FALSE(reveal->ani);
        world.mgr().CloseUI("GetHeroUIPanel");
        world.Step(2);
    }
    EXPECT_EQ(log.Count("35000021 has no UiHeroScale row"), 1u);
}

// The card reveal: the card effect drawn above the widgets (the particle holder passing it to
// its particle system), its picture scaling out, the card under "card" shown after the delay,
// and a tap on the card closing the reveal at any time.
TEST_F(ChestScreen, TheCardRevealShowsTheCardInItsEffectAndATapOnTheCardClosesIt) {
    world.mgr().OpenUI("GetHeroUIPanel");
    GetHeroUIPanel* reveal = GetHeroUIPanel::Instance();
    ASSERT_NE(reveal, nullptr);
    // Set before Init, which starts the delay.
    reveal->showCardDelay = 0.5f;
    reveal->Init(35000001, true, 4, 0);
    const std::string fx = "UI Root/Camera/GetHeroUIPanel/Effects/effect_kapaihuode_v3/";
    engine::GameObject* card = world.FindAny(fx + "card/CommonCardShow");
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->activeSelf()) << "hidden until showCardDelay";
    EXPECT_EQ(card->transform()->localPosition(), Vector3(15, -15, 0));
    struct Part {
        const char* path;
        // Whether this part must carry the draw-order component itself.
        bool queued;
    };
    // Objects that draw something get the component. The plain holders, card and card/particle_T,
    // have none, and the holder's child Particle System has its own.
    for (const Part& p : {Part{"Texture", true}, Part{"Glow", true}, Part{"card/Frame", true}, Part{"card/particle_T", false},
                          Part{"card/particle_T/Particle System", true}, Part{"card", false}}) {
        engine::GameObject* go = world.FindAny(fx + p.path);
        ASSERT_TRUE(go) << p.path;
        auto* queue = go->GetComponent<REZIRurizoDivev>();
        EXPECT_EQ(queue != nullptr, p.queued) << p.path;
        if (queue) {
            EXPECT_EQ(queue->renderQueue, 9000) << p.path;
        }
    }
    // 38 frames, or 0.594 s, is past the delay of 0.5 s but far from the effect time that the
    // buttons wait for.
    Seconds(0.6f);
    EXPECT_TRUE(card->activeSelf());
    // The minus on x is the mirrored picture; the growth must keep it and change only the size.
    EXPECT_EQ(world.FindAny(fx + "Texture")->transform()->localScale(), Vector3(-275, 275, 1));
    EXPECT_FALSE(reveal->closeBound) << "the buttons wait for effectTime";
    ASSERT_TRUE(world.Tap(fx + "card/CommonCardShow"));
    world.Step(2);
    EXPECT_FALSE(world.mgr().GetOpenUI("GetHeroUIPanel"));
}

}  // namespace
}  // namespace game::chest_screen_test

// ---- closing ---------------------------------------------------------------------------------

namespace game::chest_screen_test {
namespace {

TEST_F(ChestScreen, ClosingASilverResultRewritesItsPricesByTheFreeDrawButNotDuringADraw) {
    // The first two rows are the silver single and ten draws, read from the table so that the
    // expected prices follow it.
    const auto& kinds = XmlFile::Instance().GetChestKindInfoList();
    ASSERT_GE(kinds.size(), 2u);
    const std::string single = std::to_string(kinds[0].condition->ConditionMoney);
    const std::string ten = std::to_string(kinds[1].condition->ConditionMoney);
    for (const bool free : {true, false}) {
        SCOPED_TRACE(free ? "a free silver draw" : "the silver clock running");
        NewChestUIPanel* screen = Open();
        ASSERT_NE(screen, nullptr);
        // An age of 600,000 ms is the whole silver cool-down, so the single draw is free; with 0
        // the clock has only just started.
        screen->InitFreeTimes(Times(free ? 600'000 : 0, 0, 0));
        OpenChest("EmptyLeft");
        // Sets up by hand what a finished silver draw leaves behind: page 1 hidden, the result
        // showing and the last kind 1.
        screen->mPage1->SetActive(false);
        screen->mResult->SetActive(true);
        screen->lastChestKindId = 1;
        // A marker that neither price can equal, so that a rewrite can be told from a label left
        // alone.
        screen->mLeftCost2->set_text("?");
        screen->canChest = false;  // a draw still running
        screen->CloseResult(nullptr);
        // The early call must change nothing: the result stays open and the marker stays in the
        // label.
        EXPECT_TRUE(screen->mResult->activeSelf());
        EXPECT_EQ(Label("Silver/Down/CostLabelLeft"), "?");
        screen->canChest = true;
        screen->CloseResult(nullptr);
        EXPECT_FALSE(screen->mResult->activeSelf());
        EXPECT_TRUE(screen->mPage1->activeSelf());
        EXPECT_TRUE(screen->mPage2->activeSelf());
        // The single draw's label depends on the clock, free text or price; the ten draw shows its
        // price in both passes.
        EXPECT_EQ(Label("Silver/Down/CostLabelLeft"), free ? T("chest_4") : single);
        EXPECT_EQ(Label("Silver/Down/CostLabelRight"), ten);
        world.mgr().CloseUI("NewChestUIPanel");
        world.Step();
    }
}

TEST_F(ChestScreen, ClosingTheScreenSwitchesTheDotOffOnlyWithoutAFreeDrawAndOffersEquipmentOnce) {
    ASSERT_TRUE(world.mgr().OpenUI("MainUIPanel"));
    world.Step();
    struct Case {
        const char* name;
        int64_t goldAgo;
        uint8_t dot;
    };
    // The whole 48 hours make the gold draw free; an age of 0 leaves its clock running.
    const Case cases[] = {{"only the gold chest free", 48 * 3'600'000LL, 1}, {"no chest free", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The dot is lit before each case, so that a 0 afterwards can only come from the close.
        RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(static_cast<uint8_t>(RedDotType::BOX_FREE), 1);
        NewChestUIPanel* screen = Open();
        ASSERT_NE(screen, nullptr);
        // All silver draws are used and the hero clock has just started, so the gold chest alone
        // decides the case.
        screen->InitFreeTimes(Times(0, c.goldAgo, 0, 5));
        world.Step();
        screen->Close(nullptr);
        world.Step();
        EXPECT_FALSE(world.mgr().GetOpenUI("NewChestUIPanel"));
        EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::BOX_FREE), c.dot);
    }
    // A draw that gained equipment: the offer runs at this close, and the record is cleared.
    AdvancedEquipTipData::set_GetEquipFormChest(true);
    // The getter gives a reference to the shared list, so this writes the record itself.
    AdvancedEquipTipData::get_TypeList() = {"1"};
    Open()->Close(nullptr);
    world.Step();
    EXPECT_FALSE(AdvancedEquipTipData::get_GetEquipFormChest());
    EXPECT_TRUE(AdvancedEquipTipData::get_TypeList().empty());
    // TearDown closes only the chest screen, so the main panel and whatever the offer opened are
    // closed here.
    world.mgr().CloseAllUI();
    world.Step();
}

TEST_F(ChestScreen, RemovingTheHandlersLeavesOnlyTheCheckBoxsAndTheTeardownDropsTheInstance) {
    NewChestUIPanel* screen = Open();
    ASSERT_NE(screen, nullptr);
    screen->ShowChestPreview(nullptr);  // binds the preview's close button
    // 20 frames, or 0.31 s, let the preview finish filling, so that its close button has its
    // handler when the removal is checked.
    world.Step(20);
    std::vector<engine::GameObject*> buttons = {screen->mCloseBtn,    screen->mEmptyLeft,      screen->mEmptyRight,
                                                screen->mEmptyCenter, screen->mBtnPreview,     screen->mBackBtn,
                                                screen->mEmptyLeft2,  screen->mEmptyRight2,    screen->mResultCloseBtn,
                                                screen->mBtnAgain,    screen->mClosePreviewBtn};
    for (engine::GameObject* b : buttons) ASSERT_NE(b, nullptr);
    screen->RemoveClickEvent();
    for (engine::GameObject* b : buttons) {
        auto* listener = widgets::UIEventListener::Get(b);
        // Both kinds of handler are checked on each button, since the chests also react to being
        // pressed and not only to taps.
        EXPECT_FALSE(static_cast<bool>(listener->onClick)) << b->name();
        EXPECT_FALSE(static_cast<bool>(listener->onPress)) << b->name();
    }
    // The check box keeps its one handler, because the removal covers the buttons only.
    EXPECT_EQ(screen->mCheckBox->onChange.size(), 1u);
    // Quitting: the teardown leaves everything; otherwise the instance goes.
    GlobalData::Instance().set_ApplicationIsQuit(true);
    // Called directly, so that the quitting branch can be seen while the screen still exists.
    screen->OnDestroy();
    EXPECT_EQ(NewChestUIPanel::Instance(), screen);
    // Put back before the real close, which would otherwise take the quitting branch too and keep
    // the instance; the flag is global and would reach later tests as well.
    GlobalData::Instance().set_ApplicationIsQuit(false);
    world.mgr().CloseUI("NewChestUIPanel");
    world.Step();
    EXPECT_EQ(NewChestUIPanel::Instance(), nullptr);
}

}  // namespace
}  // namespace game::chest_screen_test
