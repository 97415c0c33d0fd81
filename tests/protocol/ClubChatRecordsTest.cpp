// The club records and the chat requests against bodies laid out by hand from the wire
// description: each decodes using every byte and encodes back to the same bytes; the lists read
// after their counts.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/RecordClass.h"
#include "net/records/ChatRecords.h"
#include "net/records/ClubRecords.h"
#include "protocol/PveWire.h"
#include "support/LogCapture.h"

namespace game::club_chat_records_test {
namespace {

using pvetest::Bytes;
using pvetest::Wire;

// ClubRoleInfoRe: roleId, heroNo, roleName, level, contribution, flag, loginStatus, time.
Wire& Member(Wire& w, int32_t id) { return w.i32(id).i32(30000001).str("Cai").i32(18).i32(90).i32(1).i32(0).i64(1700000000000); }
// ClubEveInfoRe: id, roleId, roleName, level, heroNo, eve, time, flag.
Wire& Event(Wire& w) { return w.i32(3).i32(40).str("Cai").i32(18).i32(30000002).i32(1).i64(1700000000000).i32(0); }
// ClubRequestInfoRe: roleId, roleName, fightValue, heroNo, level.
Wire& Request(Wire& w) { return w.i32(42).str("Eri").i32(5000).i32(30000004).i32(15); }
// ClubInfoRe: clubId, clubName, level, imageId, declaration, memberNum, memberNumLimit, createTime,
// build, levelLimit, isReq, isApprove.
Wire& Club(Wire& w) { return w.i32(7).str("Oak").i32(2).i32(3).str("Hi").i32(12).i32(25).i64(1700000000000).i32(40).i32(10).i32(1).i32(0); }

TEST(ClubChatRecordsTest, EveryRecordDecodesItsHandLaidBodyAndEncodesTheSameBytes) {
    Wire info, search, events, requests, members, event, eventNoId, member, request, club;
    // Read this from the inside out. The helpers append to the wire they are given and return it,
    // so everything ends up in info. The head closes with level 2 and a member count of 1, then
    // come the member, an event count of 1, the event, a request count of 1 and the request. Each
    // count has to stand directly before its rows.
    Request(Event(Member(info.i32(1).i32(7).str("Oak").i32(3).str("Decl").str("Notice").i32(2).i32(25).i32(1).i32(40).i32(10).i32(1)
                             .i32(2).i32(1), 40).i32(1)).i32(1));
    Club(search.i32(1).i32(1));
    Event(events.i32(1).i32(1));
    Request(requests.i32(2).i32(1));
    // The only list with two rows. Ids 40 and 41 follow a count of 2, so reading a second row from
    // the right offset is tested as well.
    Member(Member(members.i32(1).i32(2), 40), 41);
    Event(event);
    // Same layout as an event row but without the leading id, so it begins with the role id. Its
    // eve and flag values also differ from those of the event above.
    eventNoId.i32(40).str("Cai").i32(18).i32(30000002).i32(2).i64(1700000000000).i32(1);
    Member(member, 40);
    Request(request);
    Club(club);
    // One record to test: the class name the registry creates it by, the key its layout is looked
    // up with, and the body. Row records use their own name as the key, messages their decimal id;
    // 47910 is 0xBB26, for example.
    struct Case {
        const char* record;
        const char* key;
        Bytes body;
        // Left empty where the round trip is enough. A check reads values through the getters,
        // which catches what the round trip cannot: two fields of equal width swapped in both
        // decoding and encoding still give back the same bytes.
        std::function<void(const MessageBody&)> check = nullptr;
    };
    const std::vector<Case> cases = {
        {"ClubInfoRe", "ClubInfoRe", club.b},
        {"ClubRoleInfoRe", "ClubRoleInfoRe", member.b},
        {"ClubEveInfoRe", "ClubEveInfoRe", event.b},
        {"ClubEventInfoRe", "ClubEventInfoRe", eventNoId.b},
        {"ClubRequestInfoRe", "ClubRequestInfoRe", request.b},
        {"CreateClubReq", "47909", Wire().str("Oak").i32(3).b},
        {"CreateClubResp", "47910", Wire().i32(2).i32(0).u8(2).i32(-100).i64(3600000).b,
         [](const MessageBody& b) { EXPECT_EQ(static_cast<const CreateClubResp&>(b).getTime(), 3600000); }},
        {"GetClubInfoResp", "47912", info.b,
         [](const MessageBody& b) {
             // The cast relies on the record name in the same case, since that name decides which
             // class the registry creates.
             auto& r = static_cast<const GetClubInfoResp&>(b);
             EXPECT_EQ(r.getLevel(), 2);
             ASSERT_EQ(r.getList().size(), 1u);
             EXPECT_EQ(r.getList()[0]->getTime(), 1700000000000);
             ASSERT_EQ(r.getEveList().size(), 1u);
             ASSERT_EQ(r.getRequestList().size(), 1u);
             EXPECT_EQ(r.getRequestList()[0]->getLevel(), 15);
         }},
        {"JoinClubReq", "47913", Wire().i32(7).i32(1).b},
        {"JoinClubResp", "47920", Wire().i32(1).i32(0).i32(1).i64(0).i32(7).b},
        {"OperationClubReq", "47921", Wire().i32(7).i32(0).i32(3).b},
        {"OperationClubResp", "47922", Wire().i32(1).i32(7).i32(41).i32(2).b},
        {"SearchClubReq", "47923", Wire().i32(1).str("Oa").b},
        {"SearchClubResp", "47924", search.b},
        {"UpdateClubInfoReq", "47925", Wire().i32(7).str("D").str("N").i32(2).i32(1).i32(10).b},
        {"UpdateClubInfoResp", "47926", Wire().i32(1).i32(7).str("D").str("N").i32(2).i32(1).i32(10).b},
        {"ClubInfoMsgProcessorReq", "47927", Wire().i32(3).i32(7).b},
        {"ClubEveInfoMsgResp", "47928", events.b},
        {"ClubJoinRequestInfoMsgResp", "47936", requests.b},
        {"ClubRoleMemberInfoMsgResp", "47938", members.b},
        {"ClubAppointReq", "47939", Wire().i32(41).i32(3).b},
        {"ClubAppointResp", "47940", Wire().i32(1).i32(41).i32(3).b},
        {"ClubBuildReq", "47941", Wire().i32(1).b},
        {"ClubBuildResp", "47942", Wire().i32(1).i32(50).u8(2).i32(-20).i32(60).b,
         [](const MessageBody& b) { EXPECT_EQ(static_cast<const ClubBuildResp&>(b).getClubContribution(), 60); }},
        {"ClubUpgradeResp", "47944", Wire().i32(1).b},
        {"ChatReq", "53249", Wire().i32(1).i64(0).str("").str("hi").b},
        {"PersonalChatReq", "53251", Wire().i64(41).str("Dov").str("hi").b},
        {"SendGmccMsgReq", "65310", Wire().u8(2).str("hello").str("hello").b},
    };
    MessageCode code("GameServer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        std::shared_ptr<MessageBody> record = RecordRegistry::CreateBody(c.record);
        ASSERT_NE(record, nullptr) << "registered";
        // The capture starts before decoding and is new for each case, so a logged complaint is
        // reported under the record that caused it.
        testsupport::LogCapture log;
        ByteReader in(c.body);
        code.getMessageBody(in, c.key, *record);
        // Bytes left over would mean that the record reads fewer fields than the body holds.
        EXPECT_EQ(in.Remaining(), 0u);
        EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
        Bytes out;
        code.setMessageBody(out, c.key, *record);
        // Encoding starts from the decoded record and not from the body, so a field lost or cut
        // short while reading shows up here as a difference.
        EXPECT_EQ(out, c.body);
        // Calling an empty std::function throws, so cases without a check have to be passed over.
        if (c.check) c.check(*record);
    }
}

}  // namespace
}  // namespace game::club_chat_records_test
