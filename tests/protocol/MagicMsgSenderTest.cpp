// The magic item requests as the game server receives them (bytes laid out by hand): the query's
// head, an equip, an unequip and the level-up's ids joined by "," with none after the last; an
// empty level-up list sends nothing and opens no wait panel; with the connection down the wait
// panel closes again.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <vector>

#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "protocol/magic/MagicMsgSender.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "uibase/NetDelayMgr.h"

namespace game::magic_msg_sender_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Cat;
using pvetest::ClientHead;
using pvetest::Wire;

// Put into the head of the requests through the role id source set in SetUp, and expected there
// again when the payloads are compared.
constexpr int32_t kRoleId = 7;

class MagicSenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        // The unary plus turns the lambda into a plain function pointer, which is possible because
        // it captures nothing.
        Client::SetRoleIdSource(+[] { return kRoleId; });
    }
    void TearDown() override {
        NetDelayMgr::Instance().CloseLoadingUI();
        testing::ResetGameConnection();
    }
    bool WaitPanelOpen() { return world.mgr().GetOpenUI("ReconnectingPanel") != nullptr; }

    testing::PanelWorld world;
};

struct Request {
    const char* name;
    std::function<void()> send;
    int32_t id;
    Bytes body;
};

// Both fixture tests run through this table. In the bodies 0x03FD is item 1021, and the level-up's
// text starts with a two-byte length: "12" is 0, 2, '1', '2'.
const std::vector<Request>& Requests() {
    static const std::vector<Request> requests = {
        {"query: head only", [] { MagicMsgSender::QueryMagicInfo(); }, 0xE303, {}},
        {"equip 1021 at position 3", [] { MagicMsgSender::EquipMagic(1021, 3); }, 0xE305,
         Wire().raw({0, 0, 0x03, 0xFD, 0, 0, 0, 3}).b},
        {"unequip 1021", [] { MagicMsgSender::EquipMagic(1021, 0); }, 0xE305, Wire().raw({0, 0, 0x03, 0xFD, 0, 0, 0, 0}).b},
        {"level-up eating 12", [] { MagicMsgSender::UpMagic(1021, {12}); }, 0xE307,
         Wire().raw({0, 0, 0x03, 0xFD, 0, 2, '1', '2'}).b},
        {"level-up eating 3, 4 and 5", [] { MagicMsgSender::UpMagic(1021, {3, 4, 5}); }, 0xE307,
         Wire().raw({0, 0, 0x03, 0xFD, 0, 5, '3', ',', '4', ',', '5'}).b},
    };
    return requests;
}

TEST_F(MagicSenderTest, EveryRequestReachesTheServerAsLaidDownBehindTheWaitPanel) {
    peers::GamePeer peer;
    ASSERT_TRUE(testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) &&
                peer.WaitForClient(5s));
    // Counts the requests sent per id, because two equips share 0xE305 and two level-ups share
    // 0xE307. Waiting for the count after the increment waits for this very request, not for an
    // earlier one with the same id.
    std::map<int32_t, size_t> sent;
    for (const Request& r : Requests()) {
        SCOPED_TRACE(r.name);
        ASSERT_FALSE(WaitPanelOpen());
        r.send();
        EXPECT_TRUE(WaitPanelOpen());
        ASSERT_TRUE(peer.WaitFor(++sent[r.id], 5s, r.id));
        // The loop overwrites this on each match, so it ends up holding the newest payload with
        // that id.
        Bytes last;
        for (const auto& got : peer.received())
            if (got.id == r.id) last = got.payload;
        EXPECT_EQ(last, Cat({ClientHead(kRoleId, r.id), r.body}));
        // The peer sends no reply that could close the panel, so it is closed by hand. Otherwise
        // the next round's check that it starts closed would fail.
        NetDelayMgr::Instance().CloseLoadingUI();
    }
    // An empty list: no request, no wait panel.
    MagicMsgSender::UpMagic(1021, {});
    EXPECT_FALSE(WaitPanelOpen());
    MagicMsgSender::EquipMagic(1022, 1);  // a request after it, so that the peer has read everything before
    // Two equips were sent from the table, so this waits for the third 0xE305.
    ASSERT_TRUE(peer.WaitFor(sent[0xE305] + 1, 5s, 0xE305));
    size_t ups = 0;
    for (const auto& got : peer.received()) ups += got.id == 0xE307;
    // Still the two level-ups from the table; a request sent for the empty list would make it
    // three.
    EXPECT_EQ(ups, sent[0xE307]);
}

TEST_F(MagicSenderTest, WithTheConnectionDownTheWaitPanelClosesAgainAndTheIdIsLogged) {
    testsupport::LogCapture log;
    for (const Request& r : Requests()) {
        SCOPED_TRACE(r.name);
        r.send();
        // There is no peer in this test. The panel has to be closed by the time the send returns,
        // since no frame is run in between.
        EXPECT_FALSE(WaitPanelOpen());
        if (r.id != 0xE303) {
            // The id is logged in decimal, so 0xE305 shows up as 58117. The query 0xE303 is left
            // out of this check.
            EXPECT_TRUE(log.Contains("request " + std::to_string(r.id) + " not sent"));
        }
    }
}

TEST(MagicSenderIds, TheLevelUpTextJoinsTheIdsWithNoSeparatorAfterTheLast) {
    EXPECT_EQ(MagicMsgSender::JoinIds({12}), "12");
    EXPECT_EQ(MagicMsgSender::JoinIds({3, 4, 5}), "3,4,5");
    EXPECT_EQ(MagicMsgSender::JoinIds({}), "");
}

}  // namespace
}  // namespace game::magic_msg_sender_test
