// The time-limited activities window over the shipped city against the game peer: the tab
// column (order, names, closed activities, the current one closing, red dots, the tab sound,
// numbers above 255), the hero-gamble page (the featured model, its tap and drag, the draw's
// checks and request, the result cells one by one with the new-hero reveal, the draw guard) and
// the tier page (lists built once, takes and their gain panel, refreshed tiers).
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "city/CityWorld.h"
#include "features/bag/GetHeroUIPanel.h"
#include "features/shop/activities/ActivityUIPanel.h"
#include "features/shop/activities/Activity_TimeLimit_Gamble.h"
#include "features/shop/activities/Activity_TimeLimit_Other.h"
#include "features/shop/activities/AnimationPlayOnce.h"
#include "model/ActivityData.h"
#include "model/BagItemData.h"
#include "model/RedDotData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/ActivityRecords.h"
#include "net/records/BagRecords.h"
#include "net/records/ChestRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/ActivityScripts.h"
#include "peers/GamePeer.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/ScreenCheck.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UIWidget.h"
#include "protocol/activity/ActivityDataUpdates.h"
#include "protocol/activity/ActivityMsgSender.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ResourceCopy.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game::activity_window_test {
namespace {

using namespace std::chrono_literals;
using peers::activity::DrawnItem;
using peers::activity::TimeLimited;
using peers::activity::TimeLimitedReward;

// Object paths run from the scene root. kWin, kGamble and kOther end in a slash, so a child's path
// is appended straight to them; kColumn names the grid object itself and needs a "/" before a
// tab's name.
constexpr const char* kWin = "UI Root/Camera/ActivityUIPanel/RealPanel/";
constexpr const char* kTip = "UI Root/Camera/SystemInfoWordTipsPanel/Offset/LabelContent";
const std::string kColumn = std::string(kWin) + "TypeBtns/Scroll View/Grid(Clone)";
const std::string kGamble = std::string(kWin) + "Common/01_GAMBLE_HERO/";
const std::string kOther = std::string(kWin) + "Common/02_OTHERS/";
constexpr int32_t kHero = 35000001;  // its model has the clips "show" and "attack1"

// Builds a tier activity that starts open. The introduction is derived from the number, so
// activity 12 gets "说明12" and a test can tell whose text the page shows. The type is left at its
// default, which PageShown takes for a tier page as long as it isn't 3.
TimeLimited Tiers(int32_t actNo, std::string name, std::vector<TimeLimitedReward> rewards) {
    TimeLimited a;
    a.actNo = actNo;
    a.name = std::move(name);
    a.introduction = "说明" + std::to_string(actNo);
    a.open = true;
    a.rewards = std::move(rewards);
    return a;
}
// The last argument is the claim state: 0 for a tier that cannot be claimed yet, 1 for a claimable
// one; after a successful take the client's record reads 2. The number and the name make up the
// row's object name, so tier 2 is found as "2_档位2".
TimeLimitedReward Tier(uint8_t no, int32_t value, int32_t target, uint8_t state) {
    return {no, "档位" + std::to_string(no), "2:38100001", value, target, state};
}
// Starts from a tier activity without tiers and turns it into a gamble by setting type 3, the
// value PageShown branches on. Each inner vector of `draws` is the result of one draw, in the
// order the peer sends its items. A test that wants tiers on a gamble sets `rewards` afterwards.
TimeLimited Gamble(int32_t actNo, int32_t price, std::vector<std::vector<DrawnItem>> draws,
                   int32_t left = 5) {
    TimeLimited a = Tiers(actNo, "神将" + std::to_string(actNo), {});
    a.type = 3;
    a.price = price;
    a.drawsLeft = left;
    // The featured hero comes first, then two props with their counts. The page shows the hero as
    // a model, so this string yields two prize cells, not three.
    a.prizes = std::to_string(kHero) + ",38100001:2,38100002:1";
    a.draws = std::move(draws);
    return a;
}
// The id names this one drawn item, which lets a test follow it through reordering; the item
// number may repeat within a draw.
DrawnItem Prop(int32_t id, int32_t no = 38100001) {
    return {id, no, 1, 1};
}
// Differs from Prop in its item number and in the last field, 4 instead of 1. A draw holding one
// of these stops for the new-hero reveal.
DrawnItem HeroStone(int32_t id) {
    return {id, 38000001, 1, 4};
}

// The copy sits in a base class because CityWorld's constructor takes its options from it. As a
// member of ActivityWindow it would not exist yet at that point, since members are constructed
// after the bases; for the same reason this base is listed before the city.
struct CopiedResources {
    testing::ResourceCopy copy{"activitywindow_"};
};

// A test describes its activities, calls Open to serve them and bring up the window, then taps by
// object path. Results are read from three sides: the scene (Shown, Tabs, Cells), the panel's own
// state, and the requests the peer received (Bodies, Answered). Each test has its own peer, but
// the client's data singletons outlive it, hence the clearing at both ends.
class ActivityWindow : public CopiedResources, public citytest::ShippedCityWorld {
protected:
    ActivityWindow() : CityWorld(copy.Options()) {}

    // A fatal failure here skips the test body, so a world that did not boot or a message config
    // that did not load ends the test before anything is tapped. TearDown still runs in that case.
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The unary plus turns the captureless lambda into a plain function pointer. The id is the
        // same one Purse puts in the role record.
        Client::SetRoleIdSource(+[] { return citytest::kOwnId; });
        // A fixed seed makes the engine's random choices repeat from run to run.
        engine::Random::InitState(7);
        ActivityData::get_Instance().Clear();
        BagItemData::Instance().Clear();
        // Enough gold for the draws priced 50 and 80 here; the gold check is tested by lowering it
        // later.
        Purse(500);
    }
    void TearDown() override {
        // UIMgr may be absent if SetUp stopped early. Panels are closed first and given a frame to
        // go, so they are no longer up when the connection and the data they read are reset below.
        if (UIMgr::Instance()) world.mgr().CloseAllUI();
        world.Step();
        NetDelayMgr::Instance().CloseLoadingUI();
        testing::ResetGameConnection();
        NetMessageConfig::getInstance().Reset();
        ActivityData::get_Instance().Clear();
        BagItemData::Instance().Clear();
    }
    // Installs a fresh role record holding just the id and the gold, without asking the peer.
    // Calling it again in mid-test changes what the next draw can afford.
    void Purse(int32_t coin) {
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleId(citytest::kOwnId);
        info->setCoin(coin);
        RoleData::Instance().set_RoleInfoResp(info);
    }
    // Serves `activities` from the peer, enters the city, opens the window and waits for the
    // first open activity's page.
    ActivityUIPanel* Open(std::vector<TimeLimited> activities, const std::function<void()>& inTheCity = {}) {
        // The state and the script are in place before the connection is made, because the city
        // asks for the activities as soon as it starts.
        state->timeLimited = std::move(activities);
        peers::activity::Script(peer, state);
        // The steps run in order and the first failure ends the chain: connect while stepping
        // frames, wait for the peer to see the client, enter the city. Callers get null and must
        // check it before using the panel.
        if (!testing::ConnectToPeer(
                Client::GameSocket(), peer.port(), [this] { world.Step(); }, 10.0f) ||
            !peer.WaitForClient(5s) || !EnterCity({})) {
            ADD_FAILURE() << "no city";
            return nullptr;
        }
        // The city's start asks for the activities and their details.
        EXPECT_TRUE(RunUntil([&] { return EveryDetailHere(); }));
        NetDelayMgr::Instance().CloseLoadingUI();
        // The hook runs after the city is loaded and before the window exists, the one moment when
        // a test can change what the window will find on opening.
        if (inTheCity) inTheCity();
        engine::Transform* t = world.mgr().OpenUI(ActivityUIPanel::kPanelName, true, "RightToCenter");
        if (!t) return nullptr;
        auto* panel = t->gameObject()->GetComponent<ActivityUIPanel>();
        // m_CurTypeNo is 0 until the window has picked an activity. The page is awaited as well,
        // since it depends on that activity's details. A timeout is recorded as a failure but the
        // panel is still returned.
        EXPECT_TRUE(RunUntil([&] { return panel->m_CurTypeNo != 0 && PageShown(panel->m_CurTypeNo); }));
        // Checked again now that the window is open, so that a test starts with the details of the
        // other tabs in place too, not just those of the shown page.
        EXPECT_TRUE(RunUntil([&] { return EveryDetailHere(); }));
        world.Advance(1.0f);  // the opening slide ends
        return panel;
    }
    // The details of every open activity of the peer have arrived.
    bool EveryDetailHere() const {
        // Closed activities are skipped, as no details are expected for them, and a null entry
        // counts as not arrived. The lookup uses find, so polling this from RunUntil leaves the
        // dictionary as it is. With no open activity the answer is true at once.
        const auto& info = ActivityData::get_Instance().m_Dict_TimeLimitActivityInfo;
        for (const TimeLimited& a : state->timeLimited) {
            if (!a.open) continue;
            auto it = info.find(a.actNo);
            if (it == info.end() || !it->second) return false;
        }
        return true;
    }
    // Steps the world until the predicate holds; returns false if `seconds` pass first, so the
    // result has to be asserted.
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        return testing::RunFramesUntil(
            predicate, [this] { world.Step(); }, seconds);
    }
    // Looks at the whole parent chain: an object that is itself active under a hidden page is not
    // shown. A missing object also gives false, so a negative check does not tell "hidden" from
    // "not there".
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(path);
        return go && go->activeInHierarchy();
    }
    // A tab that looks chosen: its chosen look drawn and its released back put away.
    bool LooksChosen(const std::string& tab) const {
        engine::GameObject* down = world.FindAny(kColumn + "/" + tab + "/BtnDown");
        auto* look = down ? down->GetComponent<widgets::UIWidget>() : nullptr;
        // An active BtnDown is not proof enough, because the chosen look can be present but faded
        // out; its alpha must be above one half as well, and the released back must be hidden.
        return look && down->activeInHierarchy() && look->alpha() > 0.5f && !Shown(kColumn + "/" + tab + "/Bg");
    }
    // Whether the page of activity `no` is up (the gamble page bound to it, or its tier list).
    bool PageShown(int32_t no) const {
        const auto& info = ActivityData::get_Instance().m_Dict_TimeLimitActivityInfo;
        auto it = info.find(no);
        if (it == info.end() || !it->second) return false;
        // The gamble page is shared, and its draw button carries the bound activity's number, so
        // "Top/5" being shown means the page is up for activity 5. Tier activities have a list
        // each, named with the plain number: "300_大", whereas its tab is "00300_大".
        if (it->second->getActType() == 3) return Shown(kGamble + "Top/" + std::to_string(no));
        return Shown(kOther + std::to_string(no) + "_" + it->second->getActName());
    }
    std::vector<std::string> Tabs() const {
        std::vector<std::string> out;
        engine::GameObject* column = world.FindAny(kColumn);
        if (!column) return out;
        // Keeps the column's child order, which the tests compare, and leaves out switched-off
        // children so that hidden ones do not count as tabs.
        for (engine::Transform* child : column->transform()->children())
            if (child->gameObject()->activeSelf()) out.push_back(child->gameObject()->name());
        return out;
    }
    bool TapTab(const std::string& name) { return world.Tap(kColumn + "/" + name); }
    // The payloads of the requests with this id, in the order received, without their 24-byte
    // head. Requests since the start of the test are included, not just the latest.
    std::vector<std::vector<uint8_t>> Bodies(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    // The body of 0xB129: the activity (int32) and the reward number (byte).
    static std::vector<uint8_t> Take(int32_t act, uint8_t reward) {
        // High byte first. Activity 300 is 0x012C, so Take(300, 1) is 00 00 01 2C 01. A draw uses
        // the same message with reward number 0.
        return {static_cast<uint8_t>(act >> 24), static_cast<uint8_t>(act >> 16),
                static_cast<uint8_t>(act >> 8), static_cast<uint8_t>(act), reward};
    }
    size_t Sent(int32_t id) const { return Bodies(id).size(); }
    // Waits until the peer has answered `n` requests of `id` and the client has read them.
    bool Answered(int32_t id, size_t n) {
        // `n` counts from the start of the test, so a second draw waits for 2. The three extra
        // frames run once both waits have succeeded, and the comma operator then makes the result
        // true.
        return peer.WaitFor(n, 5s, id) && RunUntil([&] { return Sent(id) >= n; }) && (world.Step(3), true);
    }
    // The names under "ResultItem" (a single item) or "ResultItemGrid" (several). Inactive
    // children are included, unlike in Tabs, and a missing holder gives an empty list.
    std::vector<std::string> Cells(const std::string& holder) const {
        std::vector<std::string> out;
        engine::GameObject* h = world.FindAny(kGamble + "Top/Result/" + holder);
        if (!h) return out;
        for (engine::Transform* child : h->transform()->children())
            out.push_back(child->gameObject()->name());
        return out;
    }
    bool RevealOpen() const { return world.mgr().GetOpenUI(GetHeroUIPanel::kPanelName) != nullptr; }
    void CloseReveal() {
        // The assertion leaves this helper but not the calling test, which carries on with a
        // failure recorded.
        ASSERT_NE(GetHeroUIPanel::Instance(), nullptr);
        // Closes through the panel's own handler, with no clicked object; the frame that follows
        // lets the closing take effect before the caller goes on.
        GetHeroUIPanel::Instance()->Close(nullptr);
        world.Step();
    }

    // Shared with the peer's script, so a test can change an activity after the window is open.
    // The client learns of it with the next reply, which is why such changes are followed by a
    // query or a tap.
    std::shared_ptr<peers::activity::State> state = std::make_shared<peers::activity::State>();
    peers::GamePeer peer;
};

// ---- the window --------------------------------------------------------------------------------

TEST_F(ActivityWindow, TabsFollowTheActivityNumbersAndTheShownTabsClickDoesNothing) {
    // Served as 3, 12, 7, so the order of arrival cannot pass for the order of the numbers. Tab
    // names pad the number to five digits, while the label shows the name alone.
    ActivityUIPanel* panel = Open({Tiers(3, "甲", {Tier(1, 0, 5, 0)}), Tiers(12, "乙", {Tier(1, 0, 5, 0)}),
                                   Tiers(7, "丙", {Tier(1, 0, 5, 0)})});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"00003_甲", "00007_丙", "00012_乙"}));
    EXPECT_EQ(world.LabelText(kColumn + "/00007_丙/BtnUp/Label"), "丙");
    EXPECT_EQ(panel->m_CurTypeNo, 3);
    EXPECT_TRUE(LooksChosen("00003_甲"));
    EXPECT_FALSE(LooksChosen("00007_丙"));
    ASSERT_NE(panel->other(), nullptr);
    // Lists are built when their page is first shown: three activities, but one list so far.
    EXPECT_EQ(panel->other()->builtLists(), 1);

    ASSERT_TRUE(TapTab("00003_甲"));
    world.Step(2);
    EXPECT_EQ(panel->m_CurTypeNo, 3);
    EXPECT_EQ(panel->other()->builtLists(), 1) << "the shown tab changes nothing";

    ASSERT_TRUE(TapTab("00012_乙"));
    world.Step(2);
    EXPECT_EQ(panel->m_CurTypeNo, 12);
    EXPECT_TRUE(LooksChosen("00012_乙"));
    EXPECT_FALSE(LooksChosen("00003_甲"));
    EXPECT_FALSE(LooksChosen("00007_丙"));
    // The tab that was left must get its released back again; LooksChosen being false would not
    // prove that by itself.
    EXPECT_TRUE(Shown(kColumn + "/00003_甲/Bg"));
    EXPECT_TRUE(PageShown(12));
    EXPECT_FALSE(PageShown(3));
    EXPECT_EQ(world.LabelText(kOther + "Top/TitleLabel"), "乙");
    EXPECT_EQ(world.LabelText(kOther + "Top/RankDescLabel"), "说明12");
}

TEST_F(ActivityWindow, TheSecondTabChangePlaysTheTabSound) {
    ActivityUIPanel* panel = Open({Tiers(3, "甲", {}), Tiers(7, "丙", {})});
    ASSERT_NE(panel, nullptr);
    // A playing sound is looked up as an object named after its clip under the UI audio node, so
    // finding it shows that the sound was started.
    const std::string sound = "AudioManager/UIAudio:" + AudioTypeName(200005);
    // Opening the window may already have counted some toggle changes, so the test compares
    // against the count just before the tap.
    const int before = panel->tabCountFilter;
    ASSERT_TRUE(TapTab("00007_丙"));
    world.Step();
    // One click turns one toggle off and another on: two notifications, the second sounding.
    EXPECT_EQ(panel->tabCountFilter, before + 2);
    EXPECT_NE(world.FindAny(sound), nullptr);
}

TEST_F(ActivityWindow, AClosedActivityGetsNoButtonAndTheColumnIsRebuiltOnEveryRefresh) {
    ActivityUIPanel* panel = Open({Tiers(3, "甲", {}), Tiers(7, "丙", {})});
    ASSERT_NE(panel, nullptr);
    ActivityData& data = ActivityData::get_Instance();
    engine::GameObject* column = world.FindAny(kColumn);
    // Raises the refresh locally with unchanged data; no query goes out, so nothing but the
    // refresh itself could replace the column.
    ActivityDataUpdates::RequestRefreshData_TimeLimitActivityOnOffState(data);
    world.Step();
    EXPECT_EQ(world.FindAny(kColumn), column) << "as many buttons as activities: kept";

    // A closed record held in the list.
    auto closed = std::make_shared<TimeActionTypeRe>();
    closed->setActNo(9);
    closed->setActName("丁");
    // State 2 marks the activity as closed.
    closed->setActState(2);
    // Put straight into the client's list, which now has three records for two buttons. That
    // mismatch survives a rebuild, so the second pass of the loop must build the column anew as
    // well.
    data.m_Dict_TimeLimitOnOffState[9] = closed;
    for (int refresh = 0; refresh < 2; ++refresh) {
        engine::GameObject* old = world.FindAny(kColumn);
        ActivityDataUpdates::RequestRefreshData_TimeLimitActivityOnOffState(data);
        world.Step();
        EXPECT_NE(world.FindAny(kColumn), old) << "refresh " << refresh;
        EXPECT_EQ(Tabs(), (std::vector<std::string>{"00003_甲", "00007_丙"}));
    }
    // The panel's own list of buttons must be renewed along with the column, not added to: two
    // entries remain after the rebuilds.
    EXPECT_EQ(panel->typeBtns().size(), 2u);
}

TEST_F(ActivityWindow, TheCurrentActivityClosingSelectsTheFirstOpenOne) {
    ActivityUIPanel* panel = Open({Tiers(3, "甲", {Tier(1, 0, 5, 0)}), Tiers(7, "丙", {Tier(1, 0, 5, 0)}),
                                   Tiers(12, "乙", {Tier(1, 0, 5, 0)})});
    ASSERT_NE(panel, nullptr);
    // Moves off activity 3 first. It is the one selected on opening, so falling back to it would
    // otherwise prove nothing.
    ASSERT_TRUE(TapTab("00012_乙"));
    world.Step(2);
    ASSERT_EQ(panel->m_CurTypeNo, 12);
    // The index is the position in the list given to Open, here activity 12. The window notices
    // nothing until the query below brings the new state.
    state->timeLimited[2].open = false;
    ActivityMsgSender::Query_OnOff_State_Request(false);
    ASSERT_TRUE(RunUntil([&] { return panel->m_CurTypeNo == 3; }));
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"00003_甲", "00007_丙"}));
    auto* toggle = world.FindAny(kColumn + "/00003_甲")->GetComponent<widgets::UIToggle>();
    ASSERT_NE(toggle, nullptr);
    // The selection has to reach the toggle widget as well as m_CurTypeNo, or the column would
    // show no chosen tab.
    EXPECT_TRUE(toggle->value());
    ASSERT_TRUE(RunUntil([&] { return PageShown(3); })) << "the new current's details open its page";
}

TEST_F(ActivityWindow, AGamblesClaimableTierLightsOnlyTheWindowDot) {
    // Gamble() leaves the tiers empty, so the claimable one (5 of 5, state 1) is added afterwards.
    TimeLimited gamble = Gamble(5, 50, {{Prop(1)}});
    gamble.rewards = {Tier(1, 5, 5, 1)};
    ASSERT_NE(Open({Tiers(3, "甲", {Tier(1, 0, 5, 0)}), gamble}), nullptr);
    // The dots depend on the activity's details, so the negative checks below mean something only
    // once these have arrived.
    ASSERT_TRUE(
        RunUntil([&] { return ActivityData::get_Instance().m_Dict_TimeLimitActivityInfo[5] != nullptr; }));
    world.Step(2);
    EXPECT_FALSE(Shown(kColumn + "/00005_神将5/Prompt"));
    EXPECT_FALSE(Shown(kColumn + "/00003_甲/Prompt"));
    // The claimable tier still counts for the window's own red dot, though neither tab is lit.
    EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::ACTIVITY_TIMELIMIT), 1);
}

TEST_F(ActivityWindow, ATierActivitysClaimableTierLightsItsTab) {
    // Activity 3 mixes a tier that is not reached with a claimable one: a single claimable tier is
    // enough to light the tab.
    ASSERT_NE(
        Open({Tiers(3, "甲", {Tier(1, 0, 5, 0), Tier(2, 5, 5, 1)}), Tiers(7, "丙", {Tier(1, 0, 5, 0)})}),
        nullptr);
    // Waits for the unlit tab's details, so that its dot is dark because of its tiers and not
    // because they are still on the way.
    ASSERT_TRUE(
        RunUntil([&] { return ActivityData::get_Instance().m_Dict_TimeLimitActivityInfo[7] != nullptr; }));
    world.Step(2);
    EXPECT_TRUE(Shown(kColumn + "/00003_甲/Prompt"));
    EXPECT_FALSE(Shown(kColumn + "/00007_丙/Prompt"));
}

TEST_F(ActivityWindow, AnActivityNumberAboveAByteOpensItsOwnPage) {
    // The numbers are chosen to collide in one byte: 300 - 256 = 44. If the number were cut to a
    // byte anywhere on the way, tapping 300 would open or claim from activity 44.
    ActivityUIPanel* panel =
        Open({Tiers(44, "小", {Tier(1, 0, 5, 0)}), Tiers(300, "大", {Tier(1, 0, 5, 1)})});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Tabs(), (std::vector<std::string>{"00044_小", "00300_大"}));
    ASSERT_TRUE(TapTab("00300_大"));
    world.Step(2);
    EXPECT_EQ(panel->m_CurTypeNo, 300);
    EXPECT_TRUE(PageShown(300));
    EXPECT_FALSE(PageShown(44));
    // A claim button is named after the activity and the reward, each padded to three digits:
    // "300_001" here, "003_001" for activity 3. The click handler reads both numbers back from
    // that name.
    ASSERT_TRUE(world.Tap(kOther + "300_大/ItemGrid/1_档位1/300_001"));
    ASSERT_TRUE(Answered(0xB129, 1));
    EXPECT_EQ(Bodies(0xB129).front(), Take(300, 1));
}

// ---- the gamble page -------------------------------------------------------------------------

TEST_F(ActivityWindow, TheGamblePageShowsTheFeaturedHeroPricesAndPrizes) {
    // Four draws left instead of the helper's default 5, so the text checked below must come from
    // the served state.
    ActivityUIPanel* panel = Open({Gamble(5, 50, {{Prop(1)}}, 4)});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(world.LabelText(kGamble + "Top/5/Label"), "50");
    EXPECT_EQ(world.LabelText(kGamble + "Top/Result/CostLabel"), "50");
    EXPECT_EQ(world.LabelText(kGamble + "Bottom/Label"),
              XmlFile::Instance().GetFixedText("Activity_28", {"4"}));
    EXPECT_EQ(world.LabelText(kGamble + "Top/HeroName"), XmlFile::Instance().GetHeroInfo(kHero)->Name);
    engine::GameObject* prizes = world.FindAny(kGamble + "Bottom/Warriors/Grid");
    ASSERT_NE(prizes, nullptr);
    EXPECT_EQ(prizes->transform()->childCount(), 2) << "the hero is the model, the two props are cells";
    ASSERT_NE(panel->gamble()->card(), nullptr);
    // The card must hold exactly one model, named after the hero's number, so a leftover from an
    // earlier binding would show up here.
    ASSERT_EQ(panel->gamble()->card()->transform()->childCount(), 1);
    EXPECT_EQ(panel->gamble()->card()->transform()->GetChild(0)->gameObject()->name(), std::to_string(kHero));
    EXPECT_FALSE(Shown(kGamble + "Top/Result"));
}

TEST_F(ActivityWindow, TheModelPlaysOneActionClipPerTapAndTurnsWithADrag) {
    ActivityUIPanel* panel = Open({Gamble(5, 50, {{Prop(1)}})});
    ASSERT_NE(panel, nullptr);
    engine::GameObject* model = panel->gamble()->card()->transform()->GetChild(0)->gameObject();
    auto* animation = model->GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    ASSERT_TRUE(world.Tap(kGamble + "Top/Info/Texture"));
    world.Step();
    auto* once = model->GetComponent<AnimationPlayOnce>();
    ASSERT_NE(once, nullptr);
    EXPECT_TRUE(once->isPlaying);
    // The tap may pick either clip. Which one it was is remembered, both to see that a second tap
    // does not switch it and to know how long to wait.
    const bool show = animation->IsPlaying("show");
    EXPECT_TRUE(show || animation->IsPlaying("attack1"));
    // A tap during the clip changes nothing.
    ASSERT_TRUE(world.Tap(kGamble + "Top/Info/Texture"));
    world.Step();
    EXPECT_EQ(animation->IsPlaying("show"), show);
    // The wait follows the clip: 2.1 seconds for "show", 1.6 for "attack1". After it the model
    // must be back in "idle" and ready for another tap.
    world.Advance(show ? 2.1f : 1.6f);
    EXPECT_FALSE(once->isPlaying);
    EXPECT_TRUE(animation->IsPlaying("idle"));

    const float yaw = model->transform()->eulerAngles().y;
    ASSERT_TRUE(world.Drag(kGamble + "Top/Info/Texture", engine::Vector2(200, 0)));
    world.Step();
    // Compares for a difference alone, so the turning speed and direction can change without
    // breaking the test.
    EXPECT_NE(model->transform()->eulerAngles().y, yaw);
}

TEST_F(ActivityWindow, WithoutTheModelCamerasCardTheModelIsLeftOutAndDrawsStillWork) {
    testsupport::LogCapture log;
    ActivityUIPanel* panel = Open({Gamble(5, 50, {{Prop(1)}})}, [] {
        // The city's model camera without its "Card-X".
        engine::GameObject* camera = SceneMain::Instance()->newModelCamera.get();
        // DestroyImmediate takes the card away at once instead of at the end of the frame, so it
        // is already gone when the window opens and looks for it.
        if (engine::Transform* card = camera ? camera->transform()->Find("Card-X") : nullptr)
            engine::DestroyImmediate(card->gameObject());
    });
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->gamble()->card(), nullptr);
    EXPECT_TRUE(log.Contains("Card-X"));
    // A complete draw, from request to result cell, shows that the page does not depend on the
    // model being there.
    ASSERT_TRUE(world.Tap(kGamble + "Top/5"));
    ASSERT_TRUE(Answered(0xB129, 1));
    ASSERT_TRUE(RunUntil([&] { return Cells("ResultItem").size() == 1; }));
}

TEST_F(ActivityWindow, AHeroWithoutAUiHeroScaleRowPlaysNothing) {
    testsupport::LogCapture log;
    engine::GameObject* model = engine::GameObject::Create("35000021");
    auto* once = model->AddComponent<AnimationPlayOnce>();
    // Without a row for the hero the call logs the number and returns with isPlaying still false;
    // a flag left set would block later taps.
    once->PlayOnce(35000021);
    EXPECT_FALSE(once->isPlaying);
    EXPECT_TRUE(log.Contains("35000021 has no UiHeroScale row"));
    // No panel owns this hand-made model, so the test removes it itself.
    engine::DestroyImmediate(model);
}

TEST_F(ActivityWindow, ADrawOfOneItemShowsItCentred) {
    ActivityUIPanel* panel = Open({Gamble(5, 50, {{Prop(1)}})});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Tap(kGamble + "Top/5"));
    ASSERT_TRUE(Answered(0xB129, 1));
    // A draw is sent as a take with reward number 0.
    EXPECT_EQ(Bodies(0xB129).front(), Take(5, 0));
    ASSERT_TRUE(RunUntil([&] { return Cells("ResultItem").size() == 1; }));
    // Lets the cell finish flying in; position and scale are compared exactly below and would
    // differ during the flight.
    world.Advance(0.5f);
    EXPECT_TRUE(Shown(kGamble + "Top/Result"));
    // Cells are named by a two-digit index from zero. A lone item goes to its own centred holder
    // and the grid stays empty.
    EXPECT_EQ(Cells("ResultItem"), (std::vector<std::string>{"00Activity"}));
    EXPECT_TRUE(Cells("ResultItemGrid").empty());
    engine::GameObject* cell = world.FindAny(kGamble + "Top/Result/ResultItem/00Activity");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->transform()->localPosition(), engine::Vector3::zero);
    EXPECT_EQ(cell->transform()->localScale(), engine::Vector3::one);
    // The count fell from the default 5 to 4 with the reply.
    EXPECT_EQ(world.LabelText(kGamble + "Bottom/Label"),
              XmlFile::Instance().GetFixedText("Activity_28", {"4"}));
    EXPECT_TRUE(panel->gamble()->canChest);
}

// The result names take the quality palette made for parchment; on the result panel's dark ground
// a coloured name reads by its outline, a white one by itself.
TEST_F(ActivityWindow, AColouredResultNameReadsByItsOutlineAndAWhiteOneKeepsNone) {
    // Two items, so the cells land in the grid: the first has a coloured name, the second the
    // default prop's white one.
    ActivityUIPanel* panel = Open({Gamble(5, 50, {{Prop(1, 38300023), Prop(2)}})});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Tap(kGamble + "Top/5"));
    ASSERT_TRUE(Answered(0xB129, 1));
    ASSERT_TRUE(RunUntil([&] { return Cells("ResultItemGrid").size() == 2; }));
    world.Advance(0.5f);
    // Gives null for a missing cell as well as for a missing label; both results are asserted
    // before use.
    auto name = [&](const char* cell) {
        engine::GameObject* go = world.FindAny(kGamble + "Top/Result/ResultItemGrid/" + cell + "/name");
        return go ? go->GetComponent<widgets::UILabel>() : nullptr;
    };
    widgets::UILabel* blue = name("00Activity");
    widgets::UILabel* white = name("01Activity");
    ASSERT_NE(blue, nullptr);
    ASSERT_NE(white, nullptr);
    EXPECT_EQ(blue->text(), "大体力丹");
    EXPECT_EQ(blue->effectStyle, widgets::UILabel::Effect::Outline);
    // Contrast is measured between the letters and their own outline, not the panel behind them.
    EXPECT_GE(widgets::ScreenCheck::ContrastRatio(blue->color(), blue->effectColor),
              widgets::ScreenCheck::kMinContrast);
    EXPECT_EQ(white->color(), engine::Color::white);
    EXPECT_EQ(white->effectStyle, widgets::UILabel::Effect::None);
}

TEST_F(ActivityWindow, SevenItemsFlyInFiveARowPausingForTheHerosReveal) {
    // The hero stone is third, so two cells come before the reveal and four items follow it; seven
    // items also spill into a second row.
    ActivityUIPanel* panel =
        Open({Gamble(5, 50, {{Prop(1), Prop(2), HeroStone(3), Prop(4), Prop(5), Prop(6), Prop(7)}})});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Tap(kGamble + "Top/5"));
    ASSERT_TRUE(Answered(0xB129, 1));
    EXPECT_FALSE(panel->gamble()->canChest);
    // A click while the cells fly in is ignored.
    ASSERT_TRUE(world.Tap(kGamble + "Top/5"));
    world.Step();
    ASSERT_TRUE(RunUntil([&] { return RevealOpen(); }));
    // The hero's own cell is not there yet: it appears after the reveal is closed.
    EXPECT_EQ(Cells("ResultItemGrid"), (std::vector<std::string>{"00Activity", "01Activity"}));
    EXPECT_TRUE(panel->gamble()->canChest) << "released while the reveal shows";
    CloseReveal();
    // Time for the remaining five cells to arrive and settle, since positions are compared next.
    world.Advance(1.2f);
    const std::vector<std::string> all = {"00Activity", "01Activity", "02Activity", "03Activity",
                                          "04Activity", "05Activity", "06Activity"};
    EXPECT_EQ(Cells("ResultItemGrid"), all);
    engine::GameObject* sixth = world.FindAny(kGamble + "Top/Result/ResultItemGrid/05Activity");
    ASSERT_NE(sixth, nullptr);
    // The cell with index 5 starts row 1: column 0 gives x = 0 and one row down gives y = -120.
    // Index 3 lies in row 0 at x = 3 * 140 = 420.
    EXPECT_EQ(sixth->transform()->localPosition(), engine::Vector3(0, -120, 0)) << "the second row";
    EXPECT_EQ(world.FindAny(kGamble + "Top/Result/ResultItemGrid/03Activity")->transform()->localPosition(),
              engine::Vector3(420, 0, 0));
    // Still a single request, so the click made while the cells were flying in sent nothing.
    EXPECT_EQ(Sent(0xB129), 1u);
    EXPECT_TRUE(panel->gamble()->canChest);
}

TEST_F(ActivityWindow, AHeroFirstOpensTheRevealAtOnceAndTheCellsStartFromTheHero) {
    // With the hero in first place there is no cell to show beforehand, so the reveal opens over
    // an empty grid.
    ASSERT_NE(Open({Gamble(5, 50, {{HeroStone(1), Prop(2)}})}), nullptr);
    ASSERT_TRUE(world.Tap(kGamble + "Top/5"));
    ASSERT_TRUE(Answered(0xB129, 1));
    ASSERT_TRUE(RunUntil([&] { return RevealOpen(); }));
    EXPECT_TRUE(Cells("ResultItemGrid").empty());
    CloseReveal();
    world.Advance(0.6f);
    EXPECT_EQ(Cells("ResultItemGrid"), (std::vector<std::string>{"00Activity", "01Activity"}));
}

TEST_F(ActivityWindow, TheLastMatchOfTheFeaturedHeroIsShownFirst) {
    // The featured hero is drawn twice, as ids 2 and 4, between ordinary props. Distinct ids make
    // the two copies tell apart.
    ActivityUIPanel* panel = Open({Gamble(5, 50, {{Prop(1), {2, kHero, 1, 1}, Prop(3), {4, kHero, 1, 1}}})});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Tap(kGamble + "Top/5"));
    ASSERT_TRUE(Answered(0xB129, 1));
    ASSERT_TRUE(RunUntil([&] { return panel->gamble()->lastChestItems().size() == 4; }));
    const auto& items = panel->gamble()->lastChestItems();
    ASSERT_EQ(items.size(), 4u);
    std::vector<int32_t> ids;
    for (const auto& item : items) ids.push_back(item->getId());
    // The expected order is what results when each match in turn changes places with the first
    // item: 1 2 3 4 becomes 2 1 3 4 at id 2, then 4 1 3 2 at id 4. Moving just the last match to
    // the front would give 4 1 2 3 instead.
    EXPECT_EQ(ids, (std::vector<int32_t>{4, 1, 3, 2}));
}

TEST_F(ActivityWindow, AFullBagOrTooLittleGoldSendsNoDraw) {
    ActivityUIPanel* panel = Open({Gamble(5, 50, {{Prop(1)}})});
    ASSERT_NE(panel, nullptr);
    // A hundred separate items of the same kind; the ids differ so that each takes its own place
    // in the bag.
    for (int i = 0; i < 100; ++i) {
        auto re = std::make_shared<BagItemRe>();
        re->setItemId(5000 + i);
        re->setItemNo(38100001);
        re->setItemNum(1);
        BagItemData::Instance().AddBagItem(re);
    }
    ASSERT_TRUE(world.Tap(kGamble + "Top/5"));
    world.Step(3);
    EXPECT_EQ(world.LabelText(kTip), XmlFile::Instance().GetServerErrorText(120194));
    EXPECT_TRUE(panel->gamble()->canChest);

    // The bag is emptied so that the gold is the one thing in the way, at 49 for a price of 50.
    BagItemData::Instance().Clear();
    Purse(49);
    ASSERT_TRUE(world.Tap(kGamble + "Top/5"));
    world.Step(3);
    EXPECT_NE(world.mgr().GetOpenUI("SystemInfoPanel"), nullptr) << "the gold dialog";
    EXPECT_TRUE(panel->gamble()->canChest);
    // A few more frames before counting, to let a request that was sent show up at the peer. The
    // count of zero covers both attempts.
    world.Step(5);
    EXPECT_EQ(Sent(0xB129), 0u);
}

TEST_F(ActivityWindow, ASecondGambleActivityDrawsForItself) {
    // Different prices and different items let the checks below tell which activity the shared
    // page is bound to.
    ActivityUIPanel* panel = Open({Gamble(5, 50, {{Prop(1)}}), Gamble(6, 80, {{Prop(2)}})});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(
        RunUntil([&] { return ActivityData::get_Instance().m_Dict_TimeLimitActivityInfo[6] != nullptr; }));
    ASSERT_TRUE(TapTab("00006_神将6"));
    world.Step(2);
    EXPECT_EQ(panel->gamble()->boundActNo(), 6);
    EXPECT_EQ(world.LabelText(kGamble + "Top/6/Label"), "80");
    // The draw button is renamed on rebinding, not added, so the path for activity 5 must be gone.
    EXPECT_EQ(world.FindAny(kGamble + "Top/5"), nullptr);
    ASSERT_TRUE(world.Tap(kGamble + "Top/6"));
    ASSERT_TRUE(Answered(0xB129, 1));
    EXPECT_EQ(Bodies(0xB129).front(), Take(6, 0));
}

TEST_F(ActivityWindow, ARefusedDrawAndLeavingThePageReleaseTheGuard) {
    // No draws left makes the peer refuse the first request. Six items make a later draw long
    // enough to leave the page while its cells are still flying in.
    ActivityUIPanel* panel = Open({Gamble(5, 50, {{Prop(1), Prop(2), Prop(3), Prop(4), Prop(5), Prop(6)}}, 0),
                                   Tiers(7, "丙", {Tier(1, 0, 5, 0)})});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(world.Tap(kGamble + "Top/5"));
    ASSERT_TRUE(Answered(0xB129, 1));
    ASSERT_TRUE(RunUntil([&] { return panel->gamble()->canChest; })) << "the refusal allows the next draw";

    // Changed on the peer alone; the client still sends the request and the next reply now carries
    // items.
    state->timeLimited[0].drawsLeft = 3;
    ASSERT_TRUE(world.Tap(kGamble + "Top/5"));
    ASSERT_TRUE(Answered(0xB129, 2));
    ASSERT_TRUE(RunUntil([&] { return !Cells("ResultItemGrid").empty(); }));
    EXPECT_FALSE(panel->gamble()->canChest);
    // Leaves in the middle of the fly-in, with the guard still held. Without a release on leaving,
    // the page would come back unable to draw.
    ASSERT_TRUE(TapTab("00007_丙"));
    world.Step(2);
    // Waits until activity 5's details are there before going back, since its page is bound from
    // them.
    ASSERT_TRUE(
        RunUntil([&] { return ActivityData::get_Instance().m_Dict_TimeLimitActivityInfo[5] != nullptr; }));
    ASSERT_TRUE(TapTab("00005_神将5"));
    world.Step(2);
    EXPECT_TRUE(panel->gamble()->canChest);
    ASSERT_TRUE(world.Tap(kGamble + "Top/Result/5")) << "drawn again from the result panel";
    // The third request of the test: the refused draw counts as well, as the peer did receive and
    // answer it.
    ASSERT_TRUE(Answered(0xB129, 3));
}

// ---- the tier page -----------------------------------------------------------------------------

TEST_F(ActivityWindow, EachTierListIsBuiltOnceAndATakeShowsTheGainAndTheTakenRow) {
    ActivityUIPanel* panel =
        Open({Tiers(3, "甲", {Tier(1, 5, 5, 1), Tier(2, 5, 9, 0)}), Tiers(7, "丙", {Tier(1, 0, 5, 0)})});
    ASSERT_NE(panel, nullptr);
    // Holds on to the list object itself, so that coming back to the tab can be checked by
    // identity and not just by equal contents.
    engine::GameObject* listA = panel->other()->GridOf(3);
    ASSERT_NE(listA, nullptr);
    ASSERT_TRUE(TapTab("00007_丙"));
    world.Step(2);
    ASSERT_TRUE(TapTab("00003_甲"));
    world.Step(2);
    EXPECT_EQ(panel->other()->GridOf(3), listA) << "kept, not rebuilt";
    // One list for activity 3 on opening and one for activity 7 on its first visit; the return to
    // 3 adds none.
    EXPECT_EQ(panel->other()->builtLists(), 2);
    EXPECT_TRUE(Shown(kOther + "3_甲"));
    EXPECT_FALSE(Shown(kOther + "7_丙"));
    EXPECT_TRUE(Shown(kOther + "Sprite_bg"));

    // A take button whose name does not parse sends nothing.
    for (const char* name : {"abc_001", "003", "003_xyz"}) {
        engine::GameObject* fake = engine::GameObject::Create(name);
        // Handed straight to the click handler. The names cover a bad activity number, a missing
        // reward part and a bad reward number.
        panel->other()->OnClickRewardEvent(fake);
        engine::DestroyImmediate(fake);
    }
    ASSERT_TRUE(world.Tap(kOther + "3_甲/ItemGrid/1_档位1/003_001"));
    ASSERT_TRUE(Answered(0xB129, 1));
    // One request in total, the real tap's, which also proves that none of the three fake names
    // sent anything.
    EXPECT_EQ(Sent(0xB129), 1u);
    EXPECT_EQ(Bodies(0xB129).front(), Take(3, 1));
    ASSERT_TRUE(RunUntil([&] { return world.mgr().GetOpenUI("PackageGainPanel") != nullptr; }));
    EXPECT_EQ(world.LabelText(kOther + "3_甲/ItemGrid/1_档位1/003_001/Label"),
              "[484848]" + XmlFile::Instance().GetFixedText("Gift_Complete_Button"));
    // The tier's state went from 1 to 2 in the client's data too, so rows drawn from it later stay
    // taken.
    EXPECT_EQ(ActivityData::get_Instance().m_Dict_TimeLimitActivityInfo[3]->getRewards()[0]->getIsGet(), 2);
}

TEST_F(ActivityWindow, AnEmptyTierListGetsTheBackgroundAndNoRows) {
    ActivityUIPanel* panel = Open({Tiers(3, "甲", {})});
    ASSERT_NE(panel, nullptr);
    engine::GameObject* grid = world.FindAny(kOther + "3_甲/ItemGrid");
    // The list object and its grid exist even without tiers.
    ASSERT_NE(grid, nullptr);
    int rows = 0;
    // Counts active children, so a switched-off one in the grid does not pass for a row.
    for (engine::Transform* child : grid->transform()->children())
        rows += child->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(Shown(kOther + "Sprite_bg"));
    EXPECT_EQ(world.LabelText(kOther + "Top/TitleLabel"), "甲");
}

TEST_F(ActivityWindow, RefreshedTiersReachTheirRowsByNumberInAnyOrder) {
    ASSERT_NE(Open({Tiers(3, "甲", {Tier(1, 0, 5, 0), Tier(2, 0, 9, 0)})}), nullptr);
    ASSERT_TRUE(Shown(kOther + "3_甲/ItemGrid/2_档位2"));
    // The same tiers come back in reverse order with new progress. Matching by position would
    // write 9/9 into tier 1's row.
    state->timeLimited[0].rewards = {Tier(2, 9, 9, 1), Tier(1, 3, 5, 0)};
    ActivityMsgSender::Query_Package_Request(3, false);
    // The claim button "003_002" shows up when tier 2 becomes claimable, so waiting for it means
    // the reply has reached the rows.
    ASSERT_TRUE(RunUntil([&] { return Shown(kOther + "3_甲/ItemGrid/2_档位2/003_002"); }));
    // Tier 1 is still short of its target and keeps its "GetBtn"; the progress text has one colour
    // while short (3/5) and another when reached (9/9).
    EXPECT_EQ(world.LabelText(kOther + "3_甲/ItemGrid/1_档位1/GetBtn/ProgressLabel"), "[a83502]3/5");
    EXPECT_EQ(world.LabelText(kOther + "3_甲/ItemGrid/2_档位2/003_002/ProgressLabel"), "[0078c4]9/9");
}

}  // namespace
}  // namespace game::activity_window_test
