// The activity queries as the game server receives them: a city start's make-sure asks every
// family once without the wait panel, an on/off list asks the details of each open activity,
// and after a log-out clear the next make-sure asks again with the handlers still registered.
#include <gtest/gtest.h>

#include <memory>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "uibase/NetDelayMgr.h"
#include "model/ActivityData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "platform/engine/Resources.h"
#include "net/records/ActivityRecords.h"
#include "protocol/activity/ActivityDataUpdates.h"
#include "support/PeerLink.h"
#include "support/PanelWorld.h"

namespace game::activity_msg_sender_test {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

// Fixture that lets the activity queries travel over a real connection to a game peer. Each frame
// steps the panel world, and a test steps frames until the peer has recorded enough requests, then
// compares their ids and bodies. The activity model is a singleton, so it is cleared both before
// and after a test; otherwise families made valid by one test would not be asked again in the
// next.
class ActivityMsgSenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 7; });
        ActivityData::get_Instance().Clear();
    }
    void TearDown() override {
        ActivityData::get_Instance().Clear();
        testing::ResetGameConnection();
    }
    void Frame() {
        world.Step();
    }
    // The predicate is polled between frames, so requests still on their way have time to arrive
    // before the limit in seconds runs out.
    bool RunUntil(const std::function<bool()>& predicate, float seconds) {
        return testing::RunFramesUntil(predicate, [this] { Frame(); }, seconds);
    }
    bool Connect(peers::GamePeer& peer) {
        return testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { Frame(); }) && peer.WaitForClient(5s);
    }
    // Keeps only ids 0xB101 to 0xB131, in the order the peer received them, so other traffic on
    // the connection cannot shift the indices the test relies on.
    std::vector<std::pair<int32_t, Bytes>> Activity(const peers::GamePeer& peer) {
        std::vector<std::pair<int32_t, Bytes>> out;
        for (const auto& r : peer.received()) {
            if (r.id < 0xB101 || r.id > 0xB131) continue;
            // The 24-byte head ends with the message type; the body follows.
            EXPECT_GE(r.payload.size(), 24u);
            // EXPECT_GE records a failure but does not leave the function, so a short payload must
            // be skipped here before bytes 22 and 23 are read.
            if (r.payload.size() < 24) continue;
            // The type is stored high byte first: for 0xB127 byte 22 is 0xB1 and byte 23 is 0x27.
            EXPECT_EQ(r.payload[22], uint8_t(r.id >> 8));
            EXPECT_EQ(r.payload[23], uint8_t(r.id));
            out.emplace_back(r.id, Bytes(r.payload.begin() + 24, r.payload.end()));
        }
        return out;
    }
    bool WaitPanelOpen() { return world.mgr().GetOpenUI("ReconnectingPanel") != nullptr; }

    testing::PanelWorld world;
};

// State 1 is what the on/off update below takes as open, so every entry built here leads to a
// detail request.
std::shared_ptr<TimeActionTypeRe> Open(int32_t no) {
    auto r = std::make_shared<TimeActionTypeRe>();
    r->setActNo(no);
    r->setActState(1);
    return r;
}

TEST_F(ActivityMsgSenderTest, MakeSureAsksEachInvalidFamilyAndTheOnOffListAsksEachOpenActivity) {
    peers::GamePeer peer;
    ASSERT_TRUE(Connect(peer));
    ActivityData& model = ActivityData::get_Instance();
    int states = 0;
    ActivityData::FirstChargeStateUpdate::Handler h{this, [&](uint8_t) { ++states; }};
    model.m_StateUpdate_FirstCharge += h;

    // The order counts as well as the content. 0xB101 goes out twice, told apart by its one-byte
    // body, and the other three requests have no body.
    const std::vector<std::pair<int32_t, Bytes>> expected = {
        {0xB101, {1}}, {0xB101, {2}}, {0xB117, {}}, {0xB121, {}}, {0xB125, {}}};
    ActivityDataUpdates::MakeSureDataIsValid(model);
    ASSERT_TRUE(RunUntil([&] { return Activity(peer).size() >= 5; }, 5.0f));
    EXPECT_EQ(Activity(peer), expected);
    EXPECT_FALSE(WaitPanelOpen());

    ActivityDataUpdates::Update_FirstCharge(model, 2);
    EXPECT_EQ(states, 1);
    // The numbers are deliberately not sorted: 12 before 3 shows that the details are asked in
    // list order. They follow the five earlier requests, so they land at indices 5 and 6.
    ActivityDataUpdates::Update_TimeLimitOnOffState(model, {Open(12), Open(3)});
    ASSERT_TRUE(RunUntil([&] { return Activity(peer).size() >= 7; }, 5.0f));
    auto sent = Activity(peer);
    EXPECT_EQ(sent[5], (std::pair<int32_t, Bytes>{0xB127, {0, 0, 0, 12}}));
    EXPECT_EQ(sent[6], (std::pair<int32_t, Bytes>{0xB127, {0, 0, 0, 3}}));

    // A log-out clear keeps the handler; the next make-sure asks every family again.
    model.Clear();
    EXPECT_EQ(model.m_StateUpdate_FirstCharge.Count(), 1u);
    ActivityDataUpdates::MakeSureDataIsValid(model);
    // The peer's record is never emptied, so the count is the running total: 5 first queries, 2
    // details and 5 repeated queries make 12.
    ASSERT_TRUE(RunUntil([&] { return Activity(peer).size() >= 12; }, 5.0f));
    sent = Activity(peer);
    const std::vector<std::pair<int32_t, Bytes>> again(sent.begin() + 7, sent.end());
    EXPECT_EQ(again, expected);
    // The model outlives this test while the handler holds a reference to the local counter, so it
    // has to be taken off before the counter goes out of scope.
    model.m_StateUpdate_FirstCharge -= h;
}

}  // namespace
}  // namespace game::activity_msg_sender_test
