// The club and chat requests as the game server receives them (bytes laid out by hand): chat in
// wire order without the wait panel, the customer-service texts each after its count, every club
// request behind the wait panel (0xBB27 and 0xBB47 heads alone), and a request that cannot go
// out closing the panel again and logging its id; a line too long for the wire is not sent.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "peers/GamePeer.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "protocol/social/ChatMsgSender.h"
#include "protocol/social/ClubMsgSender.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "uibase/NetDelayMgr.h"

namespace game::club_chat_senders_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Wire;

// Runs the chat and club senders against a peer on a real connection and compares what arrives,
// byte for byte, with bodies written out in the test. The fixture resets the message configuration
// and connection settings before each test, since these are reached through statics that outlive
// it. One test connects and walks a table of sends, checking after each one the newest body under
// that id and whether the wait panel is up. The other never connects, so its sends must fail,
// leave no panel behind and log the id.
class ClubChatSendersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        NetMessageConfig::getInstance().Reset();
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 31; });
    }
    void TearDown() override { testing::ResetGameConnection(); }
    bool Connect() {
        // The first call steps the world while the socket connects; the second waits until the
        // peer has seen the client too. If the first fails, the second is not tried.
        return testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) && peer.WaitForClient(5s);
    }
    // The bodies of the requests `id` that came, in order.
    std::vector<Bytes> Bodies(int32_t id, size_t count) {
        // The count is the total for this id since the peer started, not the number of new
        // requests. On a timeout the bodies that did come are still returned, so callers must
        // check the size.
        EXPECT_TRUE(peer.WaitFor(count, 5s, id));
        std::vector<Bytes> out;
        // The first 24 bytes of a payload are the head, so a request that is a head alone gives an
        // empty body.
        for (const auto& r : peer.received())
            if (r.id == id) out.emplace_back(r.payload.begin() + 24, r.payload.end());
        return out;
    }
    bool Waiting() { return world.mgr().GetOpenUI("ReconnectingPanel") != nullptr; }

    testing::PanelWorld world;
    peers::GamePeer peer;
};

TEST_F(ClubChatSendersTest, ChatGoesInWireOrderWithoutWaitingAndClubRequestsWait) {
    ASSERT_TRUE(Connect());
    const Bytes hello = Wire().str("hello").b;
    struct Case {
        const char* what;
        std::function<bool()> send;
        int32_t id;
        Bytes body;
        bool waits;
    };
    // Arguments and wire order differ on purpose in the chat rows: ChatSend takes line, id, name
    // but must send channel, id as eight bytes, name, line. The empty customer-service row is five
    // bytes, one for the first argument and two for each zero text count.
    const Case cases[] = {
        {"SendMessageToGM(2, hello, hello)", [] { return ChatMsgSender::SendMessageToGM(2, "hello", "hello"); }, 0xFF1E,
         pvetest::Cat({{2}, hello, hello}), false},
        {"SendMessageToGM(0, \"\", \"\")", [] { return ChatMsgSender::SendMessageToGM(0, "", ""); }, 0xFF1E, Bytes{0, 0, 0, 0, 0},
         false},
        {"ChatSend: channel, partner id, partner name, line", [] { return ChatMsgSender::ChatSend(2, "hi", 41, "Dov"); }, 0xD001,
         Wire().i32(2).i64(41).str("Dov").str("hi").b, false},
        {"PersonalChatSend", [] { return ChatMsgSender::PersonalChatSend("Dov", "hi", 41); }, 0xD003,
         Wire().i64(41).str("Dov").str("hi").b, false},
        {"CreateClub", [] { return ClubMsgSender::CreateClub("Oak", 3); }, 0xBB25, Wire().str("Oak").i32(3).b, true},
        {"GetClubInfo", [] { return ClubMsgSender::GetClubInfo(); }, 0xBB27, {}, true},
        {"JoinClub", [] { return ClubMsgSender::JoinClub(7, 0); }, 0xBB29, Wire().i32(7).i32(0).b, true},
        {"OperationClub", [] { return ClubMsgSender::OperationClub(7, 41, 2); }, 0xBB31, Wire().i32(7).i32(41).i32(2).b, true},
        {"SearchClub", [] { return ClubMsgSender::SearchClub(1, "Oa"); }, 0xBB33, Wire().i32(1).str("Oa").b, true},
        {"UpdateClubInfo", [] { return ClubMsgSender::UpdateClubInfo(7, "D", "N", 2, 1, 10); }, 0xBB35,
         Wire().i32(7).str("D").str("N").i32(2).i32(1).i32(10).b, true},
        {"GetClubListInfo", [] { return ClubMsgSender::GetClubListInfo(3, 7); }, 0xBB37, Wire().i32(3).i32(7).b, true},
        {"ClubAppoint", [] { return ClubMsgSender::ClubAppoint(41, 3); }, 0xBB43, Wire().i32(41).i32(3).b, true},
        {"ClubBuild", [] { return ClubMsgSender::ClubBuild(1); }, 0xBB45, Wire().i32(1).b, true},
        {"ClubUpgrade: the head alone", [] { return ClubMsgSender::ClubUpgrade(); }, 0xBB47, {}, true},
    };
    // The customer-service id is used by two rows, so the second must wait for two requests and
    // look at the last.
    std::map<int32_t, size_t> seen;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A panel left by the previous row would make a row that expects none fail.
        NetDelayMgr::Instance().CloseLoadingUI();
        world.Step();
        ASSERT_TRUE(c.send());
        world.Step();
        const auto bodies = Bodies(c.id, ++seen[c.id]);
        ASSERT_EQ(bodies.size(), seen[c.id]);
        EXPECT_EQ(bodies.back(), c.body);
        EXPECT_EQ(Waiting(), c.waits);
    }
    // A line too long for its 16-bit count is not sent.
    testsupport::LogCapture log;
    // The connection is still up here, so the refusal comes from the length: 70000 is above 65535,
    // the most a 16-bit count can hold.
    EXPECT_FALSE(ChatMsgSender::ChatSend(1, std::string(70000, 'a'), 0, ""));
    EXPECT_TRUE(log.Contains("too long for the wire"));
}

TEST_F(ClubChatSendersTest, AClubRequestThatCannotGoOutClosesTheWaitAgainAndLogsItsId) {
    // Only the first element spells out the pair type; the second is a bare braced list and takes
    // its type from it.
    for (auto [send, id] : {std::pair<std::function<bool()>, const char*>{[] { return ClubMsgSender::GetClubInfo(); }, "0xBB27"},
                            {[] { return ClubMsgSender::ClubBuild(0); }, "0xBB45"}}) {
        SCOPED_TRACE(id);
        testsupport::LogCapture log;
        EXPECT_FALSE(send());
        world.Step();
        EXPECT_FALSE(Waiting());
        EXPECT_TRUE(log.Contains(std::string("ClubMsgSender: request ") + id)) << ::testing::PrintToString(log.Lines());
    }
}

}  // namespace
}  // namespace game::club_chat_senders_test
