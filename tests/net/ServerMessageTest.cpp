// The message ids are part of the wire contract: a sample of every group, the replies that
// lie below their requests, the ids the transport handles, and uniqueness.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "net/ServerMessage.h"

namespace server_message_test {

using game::ServerMessage;

// Compares named message ids with literal numbers, then walks the whole table from Entries() to
// check properties that spot checks can't cover. The two halves support each other: the literals
// pin absolute values, while the walks catch a clash or a misplaced reply among ids that no
// literal mentions. The tests share no state and can run in any order. Renumbering an id can
// therefore fail a literal comparison, the uniqueness walk or the request and reply pairing.
TEST(ServerMessage, SampleOfEveryGroup) {
    struct Case {
        int32_t id;
        int32_t value;
    };
    const Case cases[] = {
        {ServerMessage::STATE_SERVER_LIST_REQ, 0x0001}, {ServerMessage::STATE_SERVER_LIST_RESP, 0x0002},
        {ServerMessage::SERVER_ROLE_CHANGE_REQ, 0xA02A}, {ServerMessage::NOTIFY_REF_TECH_RESP, 0xA039},
        {ServerMessage::CHARGE_SIGNREQ_RESP, 0xA046}, {ServerMessage::SERVER_BUY_SHOP_RESP, 0xA110},
        {ServerMessage::SERVER_HERO_STAR_UP_RESP, 0xA410}, {ServerMessage::HELO_PROP_USE_REQ, 0xA417},
        {ServerMessage::SERVER_EQUIP_ONEKEYSTRENGTH_RESP, 0xA464}, {ServerMessage::SERVER_PLUNDER_QUERY_RESP, 0xA522},
        {ServerMessage::SERVER_SET_NPCTALK_REQ, 0xA555}, {ServerMessage::SERVER_GETUSERGUIDE_RESP, 0xA574},
        {ServerMessage::SERVER_VIP_POWER_BAG_BUY_RESP, 0xA594}, {ServerMessage::BUY_FIGHT_DEPLOY_RESP, 0xA608},
        {ServerMessage::SERVER_RESET_ARENACD_RESP, 0xA708}, {ServerMessage::SERVER_STONE_ACTIVITY_PRIZE_RESP, 0xA740},
        {ServerMessage::VISIT_PRIZE_GUILD_MEMBER_RESP, 0xA782}, {ServerMessage::SERVER_CAMPAIGN_HEROS_QUERY_RESP, 0xA860},
        {ServerMessage::SERVER_INTOFIGHT_RESP, 0xAA07}, {ServerMessage::SERVER_CHECK_OTHER_ROEL_RESP, 0xAB08},
        {ServerMessage::SERVER_GEM_COMPOSE_RESP, 0xAC03}, {ServerMessage::SERVER_WORLDMAP_OTHER_MOVE_RESP, 0xAC0A},
        {ServerMessage::SERVER_WORLDMAP_INTO_FIGHT_REQ, 0xAC19}, {ServerMessage::SERVER_ESCORT_BUY_RESP, 0xAC2E},
        {ServerMessage::SERVER_ROLE_EQUIPCHANGED_NOTIFY, 0xAC2C},
        {ServerMessage::SERVER_ACTIVITY_PERSISTENT_PLAN_BUY_RESP, 0xB132}, {ServerMessage::SERVER_LOOK_MINE_LOG_REQ, 0xB229},
        {ServerMessage::SERVER_PUSH_SET_RESP, 0xB304}, {ServerMessage::SERVER_FRIENDS_RECEIVESP_RESP, 0xBB20},
        {ServerMessage::JOIN_CLUB_RESQ, 0xBB30}, {ServerMessage::CLUB_UPGRADE_RESP, 0xBB48},
        {ServerMessage::SRVER_MUTUAL_REFRESH_RESP, 0xC046}, {ServerMessage::SERVER_MUTUAL_TEMPHERO_REFRESH_RESP, 0xC062},
        {ServerMessage::SERVER_REWARD_SEVENDAYLOGIN_RESP, 0xCC08}, {ServerMessage::SERVER_SNATCH_MIX_RESP, 0xCC1A},
        {ServerMessage::SERVER_GET_LEVELGIFT_RESP, 0xCC34}, {ServerMessage::SERVER_MAIL_GET_ATTACHMENT_RESP, 0xD021},
        {ServerMessage::SERVER_BAG_Equip_CHANGE_RESP, 0xD107}, {ServerMessage::SERVER_WORLD_BOSS_RESET_CHANLLENGE_RESP, 0xD127},
        {ServerMessage::SERVER_QUERY_RANK_RESP, 0xD131}, {ServerMessage::SERVER_DEFEND_QUERY_RESP, 0xE006},
        {ServerMessage::SERVER_MAGIC_GET_RESP, 0xE312}, {ServerMessage::SERVER_JION_TO_PVP, 0xFC25},
        {ServerMessage::SERVER_HERO_SPRINT_RESP, 0xFC67}, {ServerMessage::SERVER_GMCC_RESP, 0xFF1F},
    };
    // The name in the failure text is looked up from the expected number, so it shows which entry
    // holds that number now, which may differ from the constant under test.
    for (const Case& c : cases) EXPECT_EQ(c.id, c.value) << ServerMessage::NameOf(c.value);
}

// These pairs are the same three that the pairing test below exempts by name, so their exact
// values are pinned here instead.
TEST(ServerMessage, ThreeRepliesLieBelowTheirRequests) {
    EXPECT_EQ(ServerMessage::SERVER_LOGIN_REQ, 0xA007);
    EXPECT_EQ(ServerMessage::SERVER_LOGIN_RESP, 0xA006);
    EXPECT_EQ(ServerMessage::SERVER_FIGHT_END_REQ, 0xAA09);
    EXPECT_EQ(ServerMessage::SERVER_FIGHT_END_RESP, 0xAA06);
    EXPECT_EQ(ServerMessage::SERVER_SUMMON_REQ, 0xFC38);
    EXPECT_EQ(ServerMessage::SERVER_SUMMON_RESP, 0xFC37);
}

TEST(ServerMessage, TransportIdsAndFightServerRange) {
    EXPECT_EQ(ServerMessage::SERVER_ACTIVE_REQ, 0xFFFF);
    EXPECT_EQ(ServerMessage::SERVER_RECONNECT_REQ_RESP, 0xFFFA);
    EXPECT_EQ(ServerMessage::SERVER_LOGIN_VERIFY_RESP, 0xA002);
    // Both ends of the range are inclusive: 0xFC01 and 0xFC99 belong to it, and their direct
    // neighbours 0xFC00 and 0xFC9A do not.
    EXPECT_TRUE(ServerMessage::IsFightServerId(0xFC01));
    EXPECT_TRUE(ServerMessage::IsFightServerId(0xFC99));
    EXPECT_FALSE(ServerMessage::IsFightServerId(0xFC00));
    EXPECT_FALSE(ServerMessage::IsFightServerId(0xFC9A));
    EXPECT_TRUE(ServerMessage::IsFightServerId(ServerMessage::SERVER_TIME_SYNC_REQ));
}

TEST(ServerMessage, NoTwoNamesShareAValue) {
    auto entries = ServerMessage::Entries();
    // The count is exact, so adding or removing an id means changing this number too.
    EXPECT_EQ(entries.size(), 515u);
    std::set<int32_t> values;
    std::set<std::string_view> names;
    for (const auto& e : entries) {
        // insert() reports false in second when the value is already present, so the name printed
        // is the later of the two that clash.
        EXPECT_TRUE(values.insert(e.value).second) << e.name;
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        EXPECT_GE(e.value, 0x0001);
        EXPECT_LE(e.value, 0xFFFF);
    }
    EXPECT_EQ(ServerMessage::NameOf(0xAC0D), "SERVER_WORLDMAP_FIGHT_REQ");
    EXPECT_EQ(ServerMessage::NameOf(0xFC00), "");
}

TEST(ServerMessage, EveryReplyFollowsItsRequestInItsFeaturesCounting) {
    // Most features count the low digits in decimal written with hexadecimal digits (0xA409 ->
    // 0xA410), some in hexadecimal (0xAC0D -> 0xAC0E).
    auto decimalNext = [](int32_t v) {
        // The carry starts at 1 and is itself the increment. For 0xA409 the lowest digit 9 becomes
        // 10, is written as 0 and carries; the next digit 0 becomes 1, and 4 and A pass unchanged,
        // giving 0xA410.
        int32_t out = 0, shift = 0, carry = 1;
        while (v || carry) {
            int32_t digit = (v & 0xF) + carry;
            // A digit of 10 wraps only if a carry was just added to it. Without that condition the
            // leading A of 0xA409 would also count as an overflow, and the result would be
            // 0x10410.
            carry = carry && digit == 10 ? 1 : 0;
            if (carry) digit = 0;
            out |= digit << shift;
            v >>= 4;
            shift += 4;
        }
        return out;
    };
    // The keys are views and copy no characters, so the names must outlive this map. A repeated
    // name would silently overwrite the earlier value here; the uniqueness test is what catches
    // that.
    std::map<std::string_view, int32_t> byName;
    for (const auto& e : ServerMessage::Entries()) byName[e.name] = e.value;
    const std::set<std::string_view> below = {"SERVER_LOGIN_REQ", "SERVER_FIGHT_END_REQ", "SERVER_SUMMON_REQ"};
    int pairs = 0;
    for (const auto& [name, value] : byName) {
        if (!name.ends_with("_REQ") || below.count(name)) continue;
        std::string stem(name.substr(0, name.size() - 4));
        auto reply = byName.find(stem + "_RESP");
        // Some replies are spelled with _RESQ, such as JOIN_CLUB_RESQ, so that ending is tried
        // when _RESP finds nothing.
        if (reply == byName.end()) reply = byName.find(stem + "_RESQ");
        // A request without a reply is legal and is left out of the count.
        if (reply == byName.end()) continue;
        ++pairs;
        // Either successor is accepted for each pair: after 0xA409 both 0xA40A and 0xA410 pass.
        // For a last digit of 0 to 8 the two are the same number.
        EXPECT_TRUE(reply->second == value + 1 || reply->second == decimalNext(value)) << name;
    }
    // Guards against an empty pass: if the suffix matching stopped finding replies, the loop would
    // compare nothing and still succeed.
    EXPECT_GT(pairs, 150);
}

}  // namespace server_message_test
