// The real-time arena's matching wait and military-rank awards against the game peer, on the
// shipped first scene: the wait's two times as they count and double, the cancel by kind of
// matching, the award rows (ready ranks first, then the ranks ahead with an award), their cells
// and the taking of an award with the list rebuilt from the reply.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "features/pvp/MatchingPanel.h"
#include "features/pvp/MilitaryAwardPanel.h"
#include "model/SyncPvpData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/FightServerRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UISprite.h"
#include "protocol/PveWire.h"
#include "support/LoadTables.h"
#include "support/PeerLink.h"
#include "support/ShippedWorld.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"

namespace game::real_time_arena_panels_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;

// Both prefixes end in a slash, so a test appends a child's path directly; Rows cuts the slash off
// kAwards to reach the grid itself.
constexpr const char* kMatching = "UI Root/Camera/MatchingPanel/RealPanel/";
constexpr const char* kAwards = "UI Root/Camera/MilitaryAwardPanel/RealPanel/Scroll View/Grid/";

class RealTimeArenaPanels : public ::testing::Test {
protected:
    // A failed ASSERT here makes the test framework skip the test body but still run TearDown.
    // Tables and message configuration are loaded before the connection is made, and the last
    // check needs both ends: the client connected while frames run, and the peer having seen it
    // within 5 s.
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        testsupport::LoadBundledScreenTables();
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 7; });
        ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                    peer.WaitForClient(5s));
    }
    // The singletons and the static connection outlive the fixture, so what a test leaves in them
    // is cleared here; otherwise the next test would start with this one's cached ranks or socket.
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        Client::CancelReSendMessage();
        testing::ResetGameConnection();
        SyncPvpData::Instance().baseData.reset();
        XmlFile::Reset();
    }
    // Frames keep running during the wait, so the game can handle a reply that arrives meanwhile;
    // a plain sleep would run none.
    bool RunUntil(const std::function<bool()>& predicate) {
        return testing::RunFramesUntil(predicate, [this] { world.Step(); });
    }
    // For checks that nothing was sent, where there is no event to wait for. The first frames let
    // the game send, the 50 ms of wall time let bytes cross the socket, and the last frames let
    // the game handle an answer.
    void SettleOverTheSocket() {
        world.Step(6);
        std::this_thread::sleep_for(50ms);
        world.Step(6);
    }
    // Counts from the start of the test, as each test has its own peer. Later steps must therefore
    // expect totals, not new messages only.
    size_t Sent(int32_t id) const {
        size_t n = 0;
        for (const auto& r : peer.received()) n += r.id == id;
        return n;
    }
    // Gives null when the window did not open, so callers assert on the result before using it.
    template <class T>
    T* Open(const char* name) {
        engine::Transform* t = world.mgr().OpenUI(name);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    // Lists the active rows in child order as name@depth, the depth being the negated local y cut
    // to an integer: row 5 at y -140 reads "5@140". One comparison thus checks names, order and
    // layout. A missing grid gives an empty list.
    std::vector<std::string> Rows() const {
        std::vector<std::string> names;
        std::string path(kAwards);
        engine::GameObject* grid = world.FindAny(path.substr(0, path.size() - 1));
        for (int i = 0; grid && i < grid->transform()->childCount(); ++i) {
            engine::GameObject* row = grid->transform()->GetChild(i)->gameObject();
            if (!row->activeSelf()) continue;
            names.push_back(row->name() + "@" + std::to_string(static_cast<int>(-row->transform()->localPosition().y)));
        }
        return names;
    }

    // Members are destroyed in reverse order, so the world goes first while the peer still exists.
    peers::GamePeer peer;
    testing::ShippedWorld world;
};

TEST_F(RealTimeArenaPanels, TheWaitCountsAndDoublesItsEstimate) {
    MatchingPanel* panel = Open<MatchingPanel>("MatchingPanel");
    ASSERT_NE(panel, nullptr);
    panel->initMatch(MatchingType::SyncPvp);
    const std::string reckon = std::string(kMatching) + "Reckon/time", actual = std::string(kMatching) + "Actual/time";
    EXPECT_EQ(world.LabelText(reckon), "02:00");
    EXPECT_EQ(world.LabelText(actual), "00:00");
    // The estimate doubles when the wait reaches it. 118 becomes 119, below 120, and 02:00 stays;
    // 119 becomes 120 and the estimate 240 s, 04:00. 1919 becomes 1920 and the estimate 3840 s,
    // which is 1 h 4 min and shows only 04:00.
    struct Case {
        int32_t waited, estimate;  // before one more second
        const char* actualText;
        const char* reckonText;
    } cases[] = {
        {118, 120, "01:59", "02:00"},
        {119, 120, "02:00", "04:00"},
        {1919, 1920, "32:00", "04:00"},  // 3840 s without its hour
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waited);
        // The counters are set directly, so that no case has to wait through its minutes. useTime
        // is the moment of the last count and must be set to now, or the second would be measured
        // from an older count.
        panel->actualTime = c.waited;
        panel->reckonTime = c.estimate;
        panel->useTime = engine::Time::time();
        world.Advance(0.9f);
        EXPECT_EQ(panel->actualTime, c.waited) << "0.9 s after a count: none";
        world.Advance(0.2f);
        EXPECT_EQ(panel->actualTime, c.waited + 1);
        EXPECT_EQ(world.LabelText(actual), c.actualText);
        EXPECT_EQ(world.LabelText(reckon), c.reckonText);
    }
}

// A frame that follows a long stall counts one second, not the stall: the next count comes a
// second after that frame.
TEST_F(RealTimeArenaPanels, TheWaitCountsAtMostOneSecondPerFrame) {
    MatchingPanel* panel = Open<MatchingPanel>("MatchingPanel");
    ASSERT_NE(panel, nullptr);
    panel->initMatch(MatchingType::SyncPvp);
    // The cap is global to the engine clock, so it is saved and put back. No ASSERT may stand
    // between the two calls: a fatal failure would return with the cap still at 10 s.
    const float cap = engine::Time::maximumDeltaTime();
    engine::Time::set_maximumDeltaTime(10.0f);  // the stall reaches the game clock whole
    panel->actualTime = 10;
    panel->useTime = engine::Time::time();
    world.AdvanceRealTime(4.5f);
    world.Step();
    engine::Time::set_maximumDeltaTime(cap);
    EXPECT_EQ(panel->actualTime, 11) << "4.5 s in one frame";
    EXPECT_EQ(world.LabelText(std::string(kMatching) + "Actual/time"), "00:11");
    // The stall left 3.5 s uncounted. Were they carried over, these frames would count at once;
    // staying at 11 shows that the second starts anew at the stalled frame.
    world.Advance(0.9f);
    EXPECT_EQ(panel->actualTime, 11);
    world.Advance(0.2f);
    EXPECT_EQ(panel->actualTime, 12);
}

TEST_F(RealTimeArenaPanels, TheCancelFollowsTheKindOfMatching) {
    struct Case {
        MatchingType type;
        int32_t cancel;
    } cases[] = {{MatchingType::SyncPvp, 0xC003}, {MatchingType::AttackMutualPvp, 0xC043}};
    // The two kinds have different message ids, so each case can wait for a count of exactly one
    // although the peer's list is never cleared.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cancel);
        MatchingPanel* panel = Open<MatchingPanel>("MatchingPanel");
        ASSERT_NE(panel, nullptr);
        panel->initMatch(c.type);
        ASSERT_TRUE(world.Tap(std::string(kMatching) + "CloseButton"));
        ASSERT_TRUE(RunUntil([&] { return Sent(c.cancel) == 1; }));
        EXPECT_NE(world.mgr().GetOpenUI("MatchingPanel"), nullptr) << "open until a caller closes it";
        NetDelayMgr::Instance().CloseLoadingUI();
        world.mgr().CloseUI("MatchingPanel");
        world.Step(3);
    }
    // Checked again after the second case: its cancel must not also have sent the first kind's
    // message.
    EXPECT_EQ(Sent(0xC003), 1u);
}

TEST_F(RealTimeArenaPanels, AwardsListReadyRanksThenTheRanksAhead) {
    auto base = std::make_shared<SyncPvpBaseData>();
    // Ranks 3 and 5 are ready, so they lead the list. The ranks past 5 follow, without 7: 6 and 8,
    // four rows at steps of 140.
    base->militartAwardDic = {{3, true}, {5, true}};
    base->stageAward = 5;
    SyncPvpData::Instance().baseData = base;
    MilitaryAwardPanel* panel = Open<MilitaryAwardPanel>("MilitaryAwardPanel");
    ASSERT_NE(panel, nullptr);
    panel->ShowAwardPanel();
    world.Step(2);
    // Rank 7 has no award.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"3@0", "5@140", "6@280", "8@420"}));
    struct Row {
        const char* rank;
        const char* normal;  // the button's normal sprite
        std::vector<std::string> cells;
    } rows[] = {
        {"3", "miniBtn_up", {"Icon", "Icon", "38700001"}},
        {"5", "miniBtn_up", {"Icon", "Icon", "38300060", "38100001"}},
        {"6", "miniBtn_gray", {"Icon", "Icon", "38200002"}},
        {"8", "miniBtn_gray", {"Icon", "Icon", "38700001", "38200003"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rank);
        const std::string row = std::string(kAwards) + r.rank + "/";
        engine::GameObject* button = world.FindAny(row + r.rank);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetComponent<widgets::UIButton>()->normalSprite(), r.normal);
        engine::Transform* award = world.FindAny(row + "Award")->transform();
        ASSERT_EQ(award->childCount(), static_cast<int>(r.cells.size()));
        // The first two cells count towards childCount but their names are not compared, so the
        // "Icon" entries in the table are placeholders. Rank 5 has four children, and the loop
        // compares the last two.
        for (size_t k = 2; k < r.cells.size(); ++k)
            EXPECT_EQ(award->GetChild(static_cast<int>(k))->gameObject()->name(), r.cells[k]);
    }
    const std::string rank5 = std::string(kAwards) + "5/Award/";
    EXPECT_EQ(world.LabelText(rank5 + "CommonItemShow(Clone)/Num"), "500") << "money first";
    EXPECT_EQ(world.LabelText(rank5 + "38100001/Num"), "3");
    // The hero stone shows the hero, the scroll sits up-left on its own background.
    EXPECT_TRUE(world.FindAny(std::string(kAwards) + "3/Award/38700001/Hero")->activeSelf());
    EXPECT_FALSE(world.FindAny(std::string(kAwards) + "3/Award/38700001/Icon")->activeSelf());
    EXPECT_EQ(world.FindAny(rank5 + "38300060/Bg")->GetComponent<widgets::UISprite>()->spriteName(), "juanzhoudi");
    EXPECT_FLOAT_EQ(world.FindAny(rank5 + "38300060/Icon")->transform()->localScale().x, 0.5f);
    EXPECT_EQ(world.FindAny(rank5 + "38300060/Color")->GetComponent<widgets::UISprite>()->spriteName(), "Color_3");

    // A grey row takes nothing; a ready one asks for its rank, and the reply rebuilds the list.
    world.Tap(std::string(kAwards) + "6/6");
    SettleOverTheSocket();
    EXPECT_EQ(Sent(0xC015), 0u);
    // The answer is registered with the peer before the tap that asks for it. Stage 3 names the
    // rank taken, which is the row that must go.
    auto taken = std::make_shared<GetAwardResp>();
    taken->setResult(1);
    taken->setStage(3);
    peer.OnMessage(0xC015, 0xC016, taken);
    ASSERT_TRUE(world.Tap(std::string(kAwards) + "3/3"));
    ASSERT_TRUE(RunUntil([&] { return Rows().size() == 3; }));
    // Relies on the award request being the last message the peer received; a later message from
    // the panel would take its place here.
    EXPECT_EQ(peer.received().back().payload.back(), 3) << "the rank as one byte";
    // The remaining rows close the gap: 5 moves from 140 to 0, 6 to 140 and 8 to 280.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"5@0", "6@140", "8@280"}));
}

}  // namespace
}  // namespace game::real_time_arena_panels_test
