// The bundled message configuration maps every account and role reply to its record, so the
// role receiver and the peers decode by configuration.
#include <gtest/gtest.h>

#include "net/ByteReader.h"
#include "net/ClassMapping.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "net/ServerMessage.h"
#include "net/records/StateServerRecords.h"
#include "platform/engine/Resources.h"
#include "net/records/RedPointRecords.h"

namespace role_config_test {

namespace {

using namespace game;

// Loads the bundled configuration for each test. Both the message configuration and the class
// mapping are process-wide, so they are reset before and after; a mapping left by another test
// could otherwise hide a missing entry, or entries from here could reach later tests.
class BundledRoleMappings : public ::testing::Test {
protected:
    void SetUp() override {
        NetMessageConfig::getInstance().Reset();
        ClassMapping::Reset();
        // Has to precede loadConfig(), which is expected to find the bundled files under this
        // root.
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        // If this fails, googletest skips the test body but still calls TearDown(), so the reset
        // happens anyway.
        ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
    }
    void TearDown() override {
        NetMessageConfig::getInstance().Reset();
        ClassMapping::Reset();
    }
};

TEST_F(BundledRoleMappings, EveryReplyIdBuildsItsRecord) {
    struct Case {
        int32_t id;
        const char* record;
    };
    // The mapping from id to record is not one to one: the two guide-step replies share
    // UpdateStepResp, so a record's name does not identify the message it came from.
    const Case cases[] = {
        {ServerMessage::SERVER_LOGIN_VERIFY_RESP, "UserVerifyResp"},
        {ServerMessage::SERVER_ROLE_CHECK_NAME_RESP, "CheckNameResp"},
        {ServerMessage::SERVER_LOGIN_RESP, "UserLoginResp"},
        {ServerMessage::SERVER_PASSIVITY_LOGOUT_RESP, "DisconnectReq"},
        {ServerMessage::SERVER_QUERY_QUEUE_RESP, "LoginQueueResp"},
        {ServerMessage::SERVER_LOGOUT_RESP, "UserLogoutResp"},
        {ServerMessage::SERVER_ROLE_DETAIL_RESP, "RoleDetailResp"},
        {ServerMessage::SERVER_ROLE_INFO_RESP, "QueryRoleInfoResp"},
        {ServerMessage::SERVER_WATCH_ROLE_RESP, "WatchRoleResp"},
        {ServerMessage::SERVER_UPDATE_NEW_GUIDE_STEP_RESP, "UpdateStepResp"},
        {ServerMessage::SERVER_ROLE_CHANGE_RESP, "ChangeNameResp"},
        {ServerMessage::SERVER_UPDATE_SP_RESP, "NotifyRefSpResp"},
        {ServerMessage::SERVER_EXCHANGE_CODE_RESP, "ActiveCodeResp"},
        {ServerMessage::SERVER_POPREDPOINT_RESP, "PopRedPointResp"},
        {ServerMessage::SERVER_UPDATE_EG_RESP, "NotifyRefEgResp"},
        {ServerMessage::SERVER_SETUSERGUIDE_RESP, "UpdateStepResp"},
        {ServerMessage::SERVER_GETUSERGUIDE_RESP, "QueryGuideInfoResp"},
        {ServerMessage::SERVER_PUSH_INFO_RESP, "QueryPushInfoResp"},
        {ServerMessage::SERVER_TIME_SYNC_RESP, "TimeSyncResp"},
        {ServerMessage::SERVER_GM_CMD_RESP, "GmResp"},
        {ServerMessage::SERVER_GET_SYS_TIME_RESP, "SysTimeResp"},
        {ServerMessage::STATE_SERVER_LIST_RESP, "QueryServerListResp"},
    };
    for (const Case& c : cases) {
        // The mapping is keyed by the id written as decimal text, not by the number.
        std::shared_ptr<MessageBody> body = ClassMapping::buildBody(std::to_string(c.id));
        // Stops at the first id without a record, since the next line dereferences the body.
        ASSERT_TRUE(body) << c.record;
        EXPECT_EQ(body->GetRecordClass().Name(), c.record);
    }
    // Requests and head-only messages have no body mapping.
    EXPECT_FALSE(NetMessageConfig::getInstance().getProcessorName(
        std::to_string(ServerMessage::SERVER_LOGIN_VERIFY_REQ)));
    // The name ends in RESP like the mapped replies, yet no processor is configured: a reply
    // without a body is not an error in the configuration.
    EXPECT_FALSE(NetMessageConfig::getInstance().getProcessorName(
        std::to_string(ServerMessage::SERVER_FUNGUIDE_RESP)));
}

TEST_F(BundledRoleMappings, RepliesDecodeIntoTheConfiguredRecord) {
    // The server name selects the wire format. The same four-byte number is read high byte first
    // for "GameServer" and low byte first for "StateServer".
    MessageCode game("GameServer"), state("StateServer");
    std::string redKey = std::to_string(ServerMessage::SERVER_POPREDPOINT_RESP);
    std::shared_ptr<MessageBody> body = ClassMapping::buildBody(redKey);
    // Result 00 00 00 01 is 1, and 02 00 00 01 is 0x02000001, that is (1 << 25) + 1. The pattern
    // is not symmetric, so reading it in the wrong byte order would set other bits.
    std::vector<uint8_t> red{0, 0, 0, 1, 0x02, 0x00, 0x00, 0x01};  // bits 25 and 0
    ByteReader in(red);
    game.getMessageBody(in, redKey, *body);
    auto pop = RecordCast<PopRedPointResp>(body);
    ASSERT_TRUE(pop);
    EXPECT_EQ(pop->getResult(), 1);
    EXPECT_EQ(pop->getRedPoint(), (1 << 25) | 1);

    std::string listKey = std::to_string(ServerMessage::STATE_SERVER_LIST_RESP);
    body = ClassMapping::buildBody(listKey);
    // The count 01 00 00 00 is 1 here; read high byte first it would be 16777216. The text after
    // it has no length in front and ends at the zero byte.
    std::vector<uint8_t> list{0x01, 0, 0, 0, 'a', '/', 'b', 0x00};
    ByteReader listIn(list);
    state.getMessageBody(listIn, listKey, *body);
    auto servers = RecordCast<QueryServerListResp>(body);
    ASSERT_TRUE(servers);
    // Checked with ASSERT because the next line indexes the list.
    ASSERT_EQ(servers->getServerList().size(), 1u);
    EXPECT_EQ(servers->getServerList()[0]->getServer(), "a/b");
}

}  // namespace
}  // namespace role_config_test
