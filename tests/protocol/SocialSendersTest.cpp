// The friend, legion guild and mail requests as the game server receives them (bytes laid out by
// hand): fields in wire order whatever the argument order, head-only queries with no body byte,
// the own role put into a sent mail, and the wait panel only for reading a mail and taking its
// attachment, closed again (and the id logged) when nothing went out.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

#include "model/RoleData.h"
#include "net/Client.h"
#include "net/NetMessageConfig.h"
#include "net/records/AccountRecords.h"
#include "net/records/RoleRecords.h"
#include "peers/GamePeer.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "protocol/social/FriendMsgSender.h"
#include "protocol/social/GuildSender.h"
#include "protocol/social/MailMsgSender.h"
#include "support/LogCapture.h"
#include "support/PanelWorld.h"
#include "support/PeerLink.h"
#include "uibase/NetDelayMgr.h"

namespace game::social_senders_test {
namespace {

using namespace std::chrono_literals;
using pvetest::Bytes;
using pvetest::Wire;

// Connects the client's game socket to a local peer that keeps what it receives, while a panel
// world shows whether the wait panel is open. The world and the peer are new for each test, but
// the configuration, the role data and the socket are shared by the process, hence the work in
// SetUp and TearDown.
class SocialSendersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        NetMessageConfig::getInstance().Reset();
        // A failure here is fatal, so gtest skips the test body and still calls TearDown.
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
        Client::GameSocket().setCryptoType(0);
        Client::SetRoleIdSource(+[] { return 31; });
        auto login = std::make_shared<UserLoginResp>();
        // The role id 31 and the name Ann set below are the values the SendMail row expects
        // between the mail type and the receiver.
        login->setRoleId(31);
        RoleData::Instance().set_UserData(login);
        auto info = std::make_shared<QueryRoleInfoResp>();
        info->setRoleName("Ann");
        RoleData::Instance().set_RoleInfoResp(info);
    }
    void TearDown() override {
        // TearDown runs before the members are destroyed, so the connection is reset while the
        // peer and the world still exist.
        testing::ResetGameConnection();
        RoleData::Instance().set_UserData(nullptr);
        RoleData::Instance().set_RoleInfoResp(nullptr);
    }
    // The world is stepped through the callback while the client connects. The peer is asked only
    // after that succeeded, and must see the client within five seconds.
    bool Connect() {
        return testing::ConnectToPeer(Client::GameSocket(), peer.port(), [this] { world.Step(); }) && peer.WaitForClient(5s);
    }
    // The body of the only request `id` that came (the head checked: 24 bytes ending in the id).
    Bytes BodyOf(int32_t id) {
        EXPECT_TRUE(peer.WaitFor(1, 5s, id));
        for (const auto& r : peer.received()) {
            // The peer's list grows over the whole test and the first match is returned, so each
            // id may appear in only one row of the table below.
            if (r.id != id) continue;
            EXPECT_GE(r.payload.size(), 24u);
            // The id is sent high byte first: 0xBB03 puts 0xBB at offset 22 and 0x03 at offset 23.
            EXPECT_EQ(r.payload[22], uint8_t(id >> 8));
            EXPECT_EQ(r.payload[23], uint8_t(id));
            return Bytes(r.payload.begin() + 24, r.payload.end());
        }
        // A single odd byte equals no expected body. An empty result would let the head-only
        // queries pass although nothing had arrived.
        return {0xEE};
    }
    bool Waiting() { return world.mgr().GetOpenUI("ReconnectingPanel") != nullptr; }

    testing::PanelWorld world;
    peers::GamePeer peer;
};

TEST_F(SocialSendersTest, RequestsGoInWireOrderAndOnlyReadingAndTakingMailWait) {
    ASSERT_TRUE(Connect());
    // The body leaves out the 24 head bytes, and waits tells whether the panel must be open once
    // the request has arrived.
    struct Case {
        const char* what;
        std::function<bool()> send;
        int32_t id;
        Bytes body;
        bool waits;
    };
    // The ids are in hex here and in decimal in the records test: 0xBB07 is 47879, the DisposeReq
    // with the same two numbers.
    const Case cases[] = {
        {"AddOrDelFriend(0, 9): the role, then the flag", [] { return FriendMsgSender::AddOrDelFriend(0, 9); }, 0xBB03,
         Wire().i32(9).i32(0).b, false},
        {"QueryApplyList", [] { return FriendMsgSender::QueryApplyList(); }, 0xBB05, {}, false},
        {"QueryReceiveList", [] { return FriendMsgSender::QueryReceiveList(); }, 0xBB15, {}, false},
        {"Dispose(2, 44)", [] { return FriendMsgSender::Dispose(2, 44); }, 0xBB07, Wire().i32(2).i32(44).b, false},
        {"SearchRoleInfo", [] { return FriendMsgSender::SearchRoleInfo("Ca"); }, 0xBB09, Wire().str("Ca").b, false},
        {"QueryBeFriendList(1)", [] { return FriendMsgSender::QueryBeFriendList(1); }, 0xBB11, Wire().i32(1).b, false},
        {"GiveEg(40)", [] { return FriendMsgSender::GiveEg(40); }, 0xBB17, Wire().i32(40).b, false},
        {"ReceiveEg(501)", [] { return FriendMsgSender::ReceiveEg(501); }, 0xBB19, Wire().i32(501).b, false},
        {"ReqQueryGuildLog", [] { return GuildSender::ReqQueryGuildLog(); }, 0xA759, {}, false},
        {"ReqVisitGuildMember(40, 2)", [] { return GuildSender::ReqVisitGuildMember(40, 2); }, 0xA779,
         Wire().i64(40).i32(2).b, false},
        {"OnSettingReq(3, 2, 15)", [] { return GuildSender::OnSettingReq(3, 2, 15); }, 0xA777, Wire().i32(3).i32(2).i32(15).b,
         false},
        {"ReqCreateGuild", [] { return GuildSender::ReqCreateGuild("New", 4); }, 0xA765, Wire().str("New").i32(4).b, false},
        {"OnApplyManagerReq(2, 45)", [] { return GuildSender::OnApplyManagerReq(2, 45); }, 0xA771, Wire().i32(2).i64(45).b,
         false},
        {"SendMail: the own id and name between the type and the receiver",
         [] { return MailMsgSender::SendMail(2, "Cai", "Hi", "Text", "", "r"); }, 0xD006,
         Wire().i32(2).i32(31).str("Ann").str("Cai").str("Hi").str("Text").str("").str("r").b, false},
        {"DeleteMail", [] { return MailMsgSender::DeleteMail("7,8", 1); }, 0xD010, Wire().str("7,8").i32(1).b, false},
        {"ReadMail(7)", [] { return MailMsgSender::ReadMail(7); }, 0xD008, Wire().i64(7).b, true},
        {"GetAttachment(7)", [] { return MailMsgSender::GetAttachment(7); }, 0xD020, Wire().i64(7).b, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Closes what the row before may have left open. ReadMail leaves the panel up, and without
        // this GetAttachment would pass on that panel even if it opened none itself.
        NetDelayMgr::Instance().CloseLoadingUI();
        world.Step();
        ASSERT_TRUE(c.send());
        world.Step();
        EXPECT_EQ(BodyOf(c.id), c.body);
        EXPECT_EQ(Waiting(), c.waits);
    }
}

// Connect is left out on purpose here, so every send has to fail.
TEST_F(SocialSendersTest, AMailRequestThatCannotGoOutClosesTheWaitAgainAndLogsItsId) {
    // Both functions take a mail id and return bool, so one loop serves them. The message id is
    // text because it is searched for in the log line.
    for (auto [send, id] : {std::pair<bool (*)(int64_t), const char*>{&MailMsgSender::ReadMail, "0xD008"},
                            {&MailMsgSender::GetAttachment, "0xD020"}}) {
        SCOPED_TRACE(id);
        // Created anew in each pass, so the line logged for ReadMail cannot satisfy the search for
        // GetAttachment.
        testsupport::LogCapture log;
        EXPECT_FALSE(send(7));  // not connected
        world.Step();
        EXPECT_FALSE(Waiting());
        EXPECT_TRUE(log.Contains(std::string("MailMsgSender: request ") + id)) << ::testing::PrintToString(log.Lines());
    }
    // The friend and guild queries must also report the missing connection through their return
    // value.
    EXPECT_FALSE(FriendMsgSender::QueryRefreshList());
    EXPECT_FALSE(GuildSender::ReqQueryGuild());
}

}  // namespace
}  // namespace game::social_senders_test
