// The world boss screen against the game peer, on the shipped first scene and the test clock:
// its query and its own handlers, the figures and the HP bar, the buttons by the next challenge
// time with the count-down and the reset, the challenge's bytes, the pages, the rank button,
// and nothing reaching the screen after a battle start closed every panel.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/TimerManager.h"
#include "features/pve/WorldBossUIPanel.h"
#include "features/rank/RankUIPanel.h"
#include "model/RankData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/BossScripts.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIWidget.h"
#include "protocol/PveWire.h"
#include "startup/GlobalData.h"
#include "support/LogCapture.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"
#include "model/RoleData.h"
#include "net/records/RoleRecords.h"

namespace game::world_boss_screen_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using peers::boss::Standing;

// Runs the world boss screen against a scripted peer over a real client connection, with
// world.Step moving the client on frame by frame. Each test describes the boss in a Standing; Open
// installs it as the peer's answer to the state query, opens the panel and waits until the reply's
// figures are in the screen's fields. The tests then tap buttons by object path and judge the
// outcome by labels, visibility, the named timer and the messages the peer recorded. A reply has
// to be scripted before the tap or opening that asks for it.
constexpr const char* kPanel = "UI Root/Camera/WorldBossUIPanel/RealPanel/";
constexpr int32_t kCity = 601, kModel = 40000010;

// gtest builds a new fixture for each test, so the peer's record and the world start fresh. The
// singletons behind Instance() outlive it, which is why SetUp resets or reloads them and TearDown
// puts shared state back.
class WorldBossScreen : public ::testing::Test {
protected:
    // The resource root is set before any table is run, and the message config is loaded before
    // the connection opens. A failed ASSERT here makes gtest skip the test body, but TearDown
    // still runs.
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        for (const auto& table : LoadDataFormXML::FirstTables()) LoadDataFormXML::Instance().Run(table);
        for (const auto& table : LoadDataFormXML::BattleTables()) LoadDataFormXML::Instance().Run(table);
        for (const auto& table : LoadDataFormXML::HeroStageTables()) LoadDataFormXML::Instance().Run(table);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The unary plus turns the captureless lambda into a plain function pointer.
        Client::SetRoleIdSource(+[] { return 7; });
        // The callback keeps client frames running while the connection is made; the wait for the
        // peer's side starts only once that has succeeded.
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();  // a challenge's wait: no fight answers it here
        // Done before the connection is reset, so that no pending resend of this test's requests
        // carries over into the next one.
        Client::CancelReSendMessage();
        testing::ResetGameConnection();
        RankData::Instance().set_OpenTagIndex(0);
        XmlFile::Reset();
    }
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    // Counts since the peer started, not since the last opening, so a test that opens the screen
    // repeatedly has to compare against an earlier count.
    size_t Count(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id ? 1 : 0;
        return n;
    }
    // Drops the first 24 payload bytes, the message head, so each payload must be at least that
    // long. A head-only message gives an empty entry: {{}} means one message without a body, while
    // {} would mean no message.
    std::vector<Bytes> Bodies(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    // Milliseconds on the client's own clock; nextTime is set relative to it, so Now() + 1500 is a
    // second and a half ahead.
    static int64_t Now() { return GlobalData::get_Instance().GetSystemTime(); }
    // Opens the screen for the bundled boss with the peer answering `s`; the first reply shown.
    WorldBossUIPanel* Open(const Standing& s) {
        // Scripted before the panel opens, so that the first query already gets these figures.
        peer.OnMessage(0xD124, 0xD125, peers::boss::Query(s));
        engine::Transform* t = world.mgr().OpenUI("WorldBossUIPanel");
        auto* screen = t ? t->gameObject()->GetComponent<WorldBossUIPanel>() : nullptr;
        if (!screen) return nullptr;
        screen->SetWorldBossId(kModel, kCity);
        const size_t before = Count(0xD124);
        // The count shows only that a new query reached the peer; the field comparisons show that
        // its reply was applied. The level matters when allHp is 0, because a maximum of 0 could
        // match before any reply.
        if (!RunUntil([&] { return Count(0xD124) > before && screen->m_BossMaxHp == s.allHp && screen->m_BossLevel == s.bossLv; }))
            return nullptr;
        world.Step();
        return screen;
    }
    // False covers a missing object as well as one hidden by itself or by a parent.
    bool Shown(const std::string& path) const {
        engine::GameObject* go = world.FindAny(kPanel + path);
        return go && go->activeInHierarchy();
    }
    std::string Text(const std::string& path) const { return world.LabelText(kPanel + path); }
    // Returns -1 when there is no slider, a value that cannot be mistaken for an empty bar's 0.
    float Bar(const std::string& path) const {
        engine::GameObject* go = world.FindAny(kPanel + path);
        auto* bar = go ? go->GetComponent<widgets::UISlider>() : nullptr;
        return bar ? bar->value() : -1.0f;
    }
    // The share of its width that the bar's fill sprite draws (-1 without the sprite).
    float Fill(const std::string& path) const {
        engine::GameObject* go = world.FindAny(kPanel + path + "/Foreground");
        auto* fill = go ? go->GetComponent<widgets::UIWidget>() : nullptr;
        // The third component of the draw region is its right edge, which equals the drawn share
        // while the left edge is at 0.
        return fill ? fill->drawRegion().z : -1.0f;
    }
    // Taps the challenge button and lets any request cross.
    void TapChallenge() {
        // A failed ASSERT returns from this helper only; the calling test goes on with the failure
        // recorded.
        ASSERT_TRUE(world.Tap(std::string(kPanel) + "Info/ChallengeButton/Button"));
        for (int i = 0; i < 5; ++i) world.Step();
    }
    // Looks the timer up by the screen's own timer name; a missing timer manager also counts as
    // not running.
    static bool Counting() {
        engine::Ref<TimerManager> timers = TimerManager::Instance();
        return timers && timers->IsRunning(WorldBossUIPanel::kTimerName);
    }

    // Declared before the world and therefore destroyed after it, so the peer still exists while
    // the world is taken down.
    peers::GamePeer peer;
    testing::ShippedWorld world;
};

// The start request's body of a world boss challenge: type 15, isFight 1, an empty mode text, one
// line (role 0 and hero 0: no role detail here) at position 1.
const Bytes kChallengeBody = {15, 1, /*defendStr*/ 0, 0, /*size*/ 0, 0, 0, 1,
                              /*roleId*/ 0, 0, 0, 0, /*heroId*/ 0, 0, 0, 0, /*deployPos*/ 1};

TEST_F(WorldBossScreen, TheQueryIsAHeadAndZeroFiguresShowTheirTexts) {
    Standing s;
    s.nextTime = Now() - 1000;
    WorldBossUIPanel* screen = Open(s);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Bodies(0xD124), (std::vector<Bytes>{{}})) << "head only";
    XmlFile& xml = XmlFile::Instance();
    EXPECT_EQ(Text("Info/Rank/RankInfoLabel/RankNumberLabel"), xml.GetText("WorldbSoss_Jiripaihang"));
    EXPECT_EQ(Text("Info/Rank/HistoryDamageLabel/HistoryDamageValueLabel"), xml.GetText("WorldbSoss_HistoryMaxHurt"));
    EXPECT_EQ(Text("Info/Rank/TodayDamageLabel/TodayDamageValueLabel"), xml.GetText("WorldbSoss_TotalHurt"));
    EXPECT_EQ(Text("Info/BossModel/BossNameLabel"), "世界首领 Lv.30");
    EXPECT_EQ(Text("Info/BossModel/BossHPLabel"), "500000/5000000");
    // The default standing has 500000 of 5000000 HP, which gives 0.1. Slider value and drawn
    // sprite are checked separately, since one can be right without the other.
    EXPECT_FLOAT_EQ(Bar("Info/BossModel/BossHP"), 0.1f);
    EXPECT_FLOAT_EQ(Fill("Info/BossModel/BossHP"), 0.1f) << "the bar draws the tenth of HP left, not a full bar";
    EXPECT_EQ(screen->m_CurBossId, 40000010);
    // The row's two recommended heroes, named after their numbers.
    EXPECT_NE(world.FindAny(std::string(kPanel) + "Info/General/Scroll View/RecommendGeneral/35000001"), nullptr);
    EXPECT_NE(world.FindAny(std::string(kPanel) + "Info/General/Scroll View/RecommendGeneral/35000002"), nullptr);

    // Figures above 0 show themselves.
    s.rank = 4;
    s.bestAttHp = 12000;
    s.todayAttHp = 3000;
    // Replaces the scripted answer, so the query sent next brings the new figures to the screen
    // that is already open.
    peer.OnMessage(0xD124, 0xD125, peers::boss::Query(s));
    Client::SendMessageOnlyHead(0xD124);
    // One reply carries all three figures, so waiting for the rank is enough before reading the
    // other two.
    ASSERT_TRUE(RunUntil([&] { return Text("Info/Rank/RankInfoLabel/RankNumberLabel") == "4"; }));
    EXPECT_EQ(Text("Info/Rank/HistoryDamageLabel/HistoryDamageValueLabel"), "12000");
    EXPECT_EQ(Text("Info/Rank/TodayDamageLabel/TodayDamageValueLabel"), "3000");
}

TEST_F(WorldBossScreen, AFullHpOfZeroIsAnEmptyBarAndABossWithoutHpCannotBeChallenged) {
    Standing s;
    s.nextTime = Now() - 1000;
    s.allHp = 0;
    s.nowHp = 0;
    WorldBossUIPanel* screen = Open(s);
    ASSERT_NE(screen, nullptr);
    // Dividing 0 by 0 in floating point gives NaN, and a missing slider gives -1; an exact 0 rules
    // out both.
    const float bar = Bar("Info/BossModel/BossHP");
    EXPECT_FALSE(std::isnan(bar));
    EXPECT_EQ(bar, 0.0f);
    EXPECT_EQ(Text("Info/BossModel/BossHPLabel"), "0/0");
    ASSERT_TRUE(Shown("Info/ChallengeButton/Button"));
    TapChallenge();
    // Extra frames give a request time to cross, so that the zero count below means something.
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_EQ(Count(0xAA01), 0u) << "nowHp 0: the challenge does nothing";
}

TEST_F(WorldBossScreen, TheNextTimeDecidesTheButtonsAndTheCountDown) {
    // The count-down works in whole seconds: 1500 ms holds one, so a timer runs, while 500 ms
    // holds none, so the screen waits without a timer.
    struct Case {
        const char* what;
        int64_t ahead;  // ms from now
        bool waiting, counting;
    } cases[] = {
        {"past", -5000, false, false},
        {"1.5 s ahead", 1500, true, true},
        {"0.5 s ahead", 500, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Standing s;
        s.nextTime = Now() + c.ahead;
        // The peer keeps its record across the passes. The first pass goes from 0 to 1; the second
        // starts at 1, stays there while blocked and reaches 2 after the count-down; the third
        // starts at 2 and stays there.
        const size_t sent = Count(0xAA01);
        ASSERT_NE(Open(s), nullptr);
        EXPECT_EQ(Shown("Info/ResetButton"), c.waiting);
        EXPECT_EQ(Shown("Info/ResetCost"), c.waiting);
        EXPECT_EQ(Shown("Info/ChallengeTime"), c.waiting);
        EXPECT_TRUE(Shown("Info/ChallengeButton/Button"));
        EXPECT_EQ(Counting(), c.counting);
        TapChallenge();
        if (!c.waiting) {
            EXPECT_TRUE(peer.WaitFor(sent + 1, 5s, 0xAA01));
        }
        EXPECT_EQ(Count(0xAA01) - sent, c.waiting ? 0u : 1u) << "the challenge runs only when allowed";
        if (c.counting) {
            // The first tick shows the whole second, then the challenge is allowed.
            ASSERT_TRUE(RunUntil([&] { return !Counting(); }));
            // The label keeps its last text after its parent is hidden, so the single tick can
            // still be read once the timer has stopped.
            EXPECT_EQ(Text("Info/ChallengeTime/ChallengeTimeNumber"), "00:01");
            EXPECT_FALSE(Shown("Info/ChallengeTime"));
            EXPECT_FALSE(Shown("Info/ResetButton"));
            TapChallenge();
            EXPECT_TRUE(peer.WaitFor(sent + 1, 5s, 0xAA01));
            EXPECT_EQ(Count(0xAA01) - sent, 1u);
        }
        NetDelayMgr::Instance().CloseLoadingUI();  // no fight answers the start here
        // The next pass needs a new screen: every pass uses the same HP and level, so an old
        // screen's fields would match already.
        world.mgr().CloseAllUI();
        for (int i = 0; i < 3; ++i) world.Step();
    }
}

TEST_F(WorldBossScreen, AResetDuringTheCountDownAllowsOneChallengeAtOnce) {
    Standing s;
    // Thirty seconds leaves the count-down far from its own end, so its stopping below comes from
    // the reset.
    s.nextTime = Now() + 30000;
    peer.OnMessage(0xD126, 0xD127, peers::boss::Reset(1, 2, -20));
    WorldBossUIPanel* screen = Open(s);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Counting());
    const std::shared_ptr<QueryRoleInfoResp> kept = RoleData::Instance().get_RoleInfoResp();
    auto info = std::make_shared<QueryRoleInfoResp>();
    info->setCoin(500);
    // The reset reply changes the coins of the current role record, so one with a known amount is
    // put in place: 500 - 20 = 480.
    RoleData::Instance().set_RoleInfoResp(info);
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Info/ResetButton"));
    ASSERT_TRUE(RunUntil([&] { return !Counting(); }));
    EXPECT_EQ(info->getCoin(), 480) << "the reset's 20 gold paid";
    // Restored before the challenge is tapped, because the expected challenge body belongs to a
    // state without this role detail.
    RoleData::Instance().set_RoleInfoResp(kept);
    EXPECT_EQ(Bodies(0xD126), (std::vector<Bytes>{{}})) << "head only";
    EXPECT_FALSE(Shown("Info/ResetButton"));
    EXPECT_FALSE(Shown("Info/ChallengeTime"));
    TapChallenge();
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xAA01));
    EXPECT_EQ(Bodies(0xAA01), (std::vector<Bytes>{kChallengeBody}));
}

TEST_F(WorldBossScreen, ThePrizePageIsBuiltOnceAndTheRankButtonOpensTheBossTab) {
    Standing s;
    s.nextTime = Now() - 1000;
    ASSERT_NE(Open(s), nullptr);
    const std::string grid = std::string(kPanel) + "Rank/RankInfo/Scroll View/Grid";
    // The second round is the real check: rows added again on reopening would make 8 instead of 4.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(world.Tap(std::string(kPanel) + "Info/QuestionButton"));
        world.Step();
        ASSERT_TRUE(Shown("Rank"));
        engine::GameObject* list = world.FindAny(grid);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->transform()->childCount(), 4) << "one row per band, built once";
        engine::Transform* band = list->transform()->GetChild(3)->Find("Item/Index");
        ASSERT_NE(band, nullptr);
        EXPECT_EQ(band->gameObject()->GetComponent<widgets::UILabel>()->text(), "鼓励奖");
        EXPECT_EQ(list->transform()->GetChild(3)->Find("Item/PrizeItem")->childCount(), 0) << "a band without a bag";
        ASSERT_TRUE(world.Tap(std::string(kPanel) + "Rank/CloseButton"));
        world.Step();
        EXPECT_FALSE(Shown("Rank"));
    }
    // The skills page: the boss's two skills.
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Info/BossModel/BossSkillButton"));
    world.Step();
    EXPECT_TRUE(Shown("BossSkill"));
    EXPECT_EQ(world.FindAny(std::string(kPanel) + "BossSkill/Scroll View/BossSkills")->transform()->childCount(), 2);
    EXPECT_EQ(Text("BossSkill/BossNameLabel"), "吕布");
    EXPECT_FLOAT_EQ(Fill("BossSkill/BossHP"), 0.1f) << "the skills page's bar shows the same HP";
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "BossSkill/CloseButton"));
    world.Step();
    EXPECT_FALSE(Shown("BossSkill"));

    peer.OnMessage(0xD130, 0xD131, peers::boss::RankList(3, 2, 1, 500, 200));
    ASSERT_TRUE(world.Tap(std::string(kPanel) + "Info/ShowRankButton"));
    ASSERT_TRUE(peer.WaitFor(1, 5s, 0xD130));
    RankUIPanel* ranks = RankUIPanel::get_Instance();
    ASSERT_NE(ranks, nullptr);
    // The boss tab is showing, yet the index is back at 0, so this choice of tab is not left for
    // the next opening.
    EXPECT_EQ(RankData::Instance().get_OpenTagIndex(), 0);
    // bossHurtRank is tested first because it may still be null in the early frames.
    ASSERT_TRUE(RunUntil([&] { return ranks->bossHurtRank && ranks->bossHurtRank->lists == 1; }));
    EXPECT_EQ(Bodies(0xD130), (std::vector<Bytes>{{3, 0, 1}})) << "type 3, page 1";
    EXPECT_TRUE(world.FindAny("UI Root/Camera/RankUIPanel/RealPanel/Info/Boss")->activeSelf());
    EXPECT_FALSE(world.FindAny("UI Root/Camera/RankUIPanel/RealPanel/Info/Level")->activeSelf());
}

TEST_F(WorldBossScreen, ABattleStartClosingEveryPanelLeavesNothingThatReachesTheScreen) {
    Standing s;
    s.nextTime = Now() + 30000;
    ASSERT_NE(Open(s), nullptr);
    ASSERT_TRUE(Counting());
    // Only the closing of the panels is exercised here; no battle is started.
    world.mgr().CloseAllUI();
    for (int i = 0; i < 3; ++i) world.Step();
    EXPECT_EQ(WorldBossUIPanel::get_Instance(), nullptr);
    EXPECT_FALSE(Counting()) << "the count-down went with the screen";
    // A late state reply reaches no handler of the dead screen.
    testsupport::LogCapture log;
    Client::SendMessageOnlyHead(0xD124);
    // Open's query was the first one recorded, so this is the second. Its arrival says nothing yet
    // about the reply, which the frames below give time to come in and be dispatched.
    ASSERT_TRUE(peer.WaitFor(2, 5s, 0xD124));
    for (int i = 0; i < 40; ++i) world.Step();
    EXPECT_EQ(log.Count("NullReference"), 0u);
    EXPECT_EQ(WorldBossUIPanel::get_Instance(), nullptr);
}

}  // namespace
}  // namespace game::world_boss_screen_test
