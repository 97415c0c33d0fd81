// The friend, legion guild and mail records against bodies laid out by hand from the wire
// description: each decodes using every byte, and encodes back to the same bytes; a few fields
// are read back where the name or type could go wrong (the "mailtype" and "Result" declarations,
// nested and listed records).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/RecordClass.h"
#include "net/records/FriendRecords.h"
#include "net/records/GuildRecords.h"
#include "net/records/MailRecords.h"
#include "protocol/PveWire.h"
#include "support/LogCapture.h"

namespace game::social_records_test {
namespace {

using pvetest::Bytes;
using pvetest::Wire;

// A FriendDetailRe: roleId, roleName, level, fightValue, status, applyTime, heroNo, egId, canGive.
Wire& FriendEntry(Wire& w, int32_t roleId, const char* name) {
    // The same Wire comes back, so the call can stand inside a longer chain:
    // FriendEntry(FriendEntry(w, 40, "Cai").i32(1), 44, "Gus") writes one entry, a number, then
    // the next entry. Only the id and the name vary; the fixed apply time and the egId 77 are what
    // the FriendDetailResp check expects to read back.
    return w.i32(roleId).str(name).i32(12).i32(3400).i32(1).i64(1700000000123).i32(30000002).i32(77).i32(0);
}
// A GuildRe: result, guildId, guildName, guildNotice, guildIcon, guildType, minValue, hyPoint,
// race, memberNum.
Wire& GuildEntry(Wire& w, int64_t id) {
    // Only the id varies, and it is 64 bits wide. The closing 7 is the member count that the
    // QueryGuildResp check reads from the nested guild.
    return w.i32(1).i64(id).str("Iron").str("Hi").i32(3).i32(2).i32(15).i32(600).i32(1).i32(7);
}
// A GuildMemberRe: roleId, roleName, roleSex, roleLevel, memberLv, hyPoint, visitNum, visitlimit,
// visitMoney, allotNum, lastloginTime, weekhyPoint, weekFightNum.
Wire& MemberEntry(Wire& w, int64_t id) {
    // The role id takes 64 bits here, while the one in a friend entry takes 32. The closing 4 is
    // the weekFightNum read back through QueryGuildResp, so it comes out right only if the fields
    // before it were read at their proper widths.
    return w.i64(id).str("Cai").i32(1).i32(20).i32(0).i32(5).i32(1).i32(3).i32(100).i32(2).i64(1700000000000).i32(9).i32(4);
}

// One row of the table: the record is created by name, the key goes to both the decoder and the
// encoder, and the body serves as the input and as the expected output.
struct Case {
    const char* record;
    const char* key;  // the message id in decimal, or the class for a record no message carries
    Bytes body;
    // Optional, and run after the byte comparison. It receives the base type, so each lambda casts
    // to the class named in the same row; the two must be changed together.
    std::function<void(const MessageBody&)> check = nullptr;
};

// The bodies are laid out first, then listed in a table, and one loop at the end puts every row
// through the same steps. A new record needs a body and a row, plus a check where equal bytes
// would not prove that the fields have the right names.
TEST(SocialRecordsTest, EveryRecordDecodesItsHandLaidBodyAndEncodesTheSameBytes) {
    Wire push, friends, added, applies, dispose, disposed, search, found, befriend, candidates, gifts, present, presented,
        receive, received;
    // The 8 is the push type and the 1 after it is the list count, followed by that one entry.
    FriendEntry(push.i32(1).i32(8).i32(1), 43, "Fay");
    // Two counted lists follow each other: count 1 with Cai, then count 1 with Gus. The inner call
    // runs first, so Cai is written before the second count.
    FriendEntry(FriendEntry(friends.i32(1).i32(1), 40, "Cai").i32(1), 44, "Gus");
    added.i32(1).i32(0).i32(9);
    FriendEntry(applies.i32(1).i32(1), 43, "Fay");
    dispose.i32(2).i32(44);
    disposed.i32(1).i32(2).i32(44);
    search.str("Ca");
    FriendEntry(found.i32(1).i32(1), 40, "Cai");
    befriend.i32(1);
    FriendEntry(candidates.i32(1).i32(1), 42, "Eri").i32(1);
    // The 3 after the list differs from the two 1s in front of it, so getTimes() cannot pass by
    // picking up one of those.
    FriendEntry(gifts.i32(1).i32(1), 40, "Cai").i32(3);
    present.i32(40);
    presented.i32(1).i32(40);
    receive.i32(77);
    received.i32(1).i32(77).i32(40);

    Wire apply, state, members, log, searchGuild, guildApplies, create, operate, searchReq, notice, setting, manageApply,
        manageMember, visit, guildInfo, ids;
    apply.i64(9001).i64(45).str("Hal").i32(0).i32(11).i64(1700000001000);
    // The guild sits inside the message without a count of its own, then comes the member count 1
    // and the member. The bytes therefore run 1, the whole guild beginning with its own 1, 1,
    // member 40.
    MemberEntry(GuildEntry(state.i32(1), 9001).i32(1), 40);
    MemberEntry(members.i32(1).str("40,45").i32(1), 40);
    log.i32(1).i32(1).i64(9001).i32(262).i64(41).str("Dov").i64(0).str("").i32(0).i64(1700000600000);
    // The count is 2 and the guilds 9001 and 9002 stand back to back, so decoding must begin the
    // second entry exactly where the first one ended.
    GuildEntry(GuildEntry(searchGuild.i32(1).str("").i32(2), 9001), 9002);
    guildApplies.i32(1).i32(1).i64(9001).i64(45).str("Hal").i32(1).i32(11).i64(1700000001000);
    create.str("New").i32(4);
    operate.i64(9001).i32(1);
    searchReq.str("9001");
    notice.str("Visit daily");
    setting.i32(2).i32(1).i32(10);
    manageApply.i32(1).i64(45);
    manageMember.i32(3).i64(41);
    visit.i64(40).i32(2);
    // The same guild layout as the one nested in QueryGuildResp, here as a whole message body
    // under its own id.
    GuildEntry(guildInfo, 9001);

    Wire list, readReq, read, attachReq, attach, remind, send, sent, del, deleted, sendInfo;
    // One mail lies between the count and the trailing 0. Its two flags are written with u8 while
    // the numbers around them use i32 or i64, so reading a flag at another width would shift
    // everything after it.
    list.i32(1).i32(1).i32(1)
        .i64(7).u8(1).i32(40).str("Cai").str("Hello").str("Two stones.").i64(1700000000000).u8(0).str("38100001,2").str("")
        .i32(0);
    readReq.i64(7);
    read.i32(1).i64(7);
    attachReq.i64(7);
    attach.i32(1).i64(7);
    remind.i32(1).i32(0);
    send.i32(2).i32(31).str("Ann").str("Cai").str("Hi").str("Text").str("").str("");
    sent.i32(1);
    del.str("7,8").i32(1);
    deleted.i32(1).i32(1).str("7,8");
    sendInfo.i64(7).i32(2).i32(31).str("Ann").i32(40).str("Cai").str("Hi").i64(1700000000000).str("");

    // Rows with a decimal key are found by message id, the others by the class name repeated as
    // key. An empty body stands for a request without fields, which must read nothing and write
    // nothing.
    const std::vector<Case> cases = {
        {"FriendDetailResp", "47872", push.b,
         [](const MessageBody& b) {
             // The ASSERT on the size keeps the index below from reaching into an empty list.
             // Inside a lambda it leaves only that lambda, so the loop goes on with the next row.
             auto& r = static_cast<const FriendDetailResp&>(b);
             EXPECT_EQ(r.getPushType(), 8);
             ASSERT_EQ(r.getList().size(), 1u);
             EXPECT_EQ(r.getList()[0]->getApplyTime(), 1700000000123);
             EXPECT_EQ(r.getList()[0]->getEgId(), 77);
         }},
        {"GetFriendListResp", "47874", friends.b,
         [](const MessageBody& b) {
             // Cai is in the first list and Gus in the second, so the name shows that the black
             // list was filled from the second one.
             auto& r = static_cast<const GetFriendListResp&>(b);
             ASSERT_EQ(r.getBlackList().size(), 1u);
             EXPECT_EQ(r.getBlackList()[0]->getRoleName(), "Gus");
         }},
        {"AddOrDelFriendResp", "47876", added.b},
        {"GetAddRequestResp", "47878", applies.b},
        {"DisposeReq", "47879", dispose.b},
        {"DisposeResp", "47880", disposed.b},
        {"SearchRoleInfoReq", "47881", search.b},
        {"SearchRoleInfoResp", "47888", found.b},
        {"BeFriendReq", "47889", befriend.b},
        {"BeFriendResp", "47890", candidates.b,
         [](const MessageBody& b) { EXPECT_EQ(static_cast<const BeFriendResp&>(b).getAction(), 1) << "after the list"; }},
        {"GetPresentEnergyListResp", "47894", gifts.b,
         [](const MessageBody& b) { EXPECT_EQ(static_cast<const GetPresentEnergyListResp&>(b).getTimes(), 3); }},
        {"PresentEnergyReq", "47895", present.b},
        {"PresentEnergyResp", "47896", presented.b},
        {"ReceiveEgReq", "47897", receive.b},
        {"ReceiveEgResp", "47904", received.b},
        {"GetFriendListReq", "GetFriendListReq", {}},
        {"GetAddRequestReq", "GetAddRequestReq", {}},
        {"GetPresentEnergyListReq", "GetPresentEnergyListReq", {}},
        {"GuildApplyRe", "GuildApplyRe", apply.b},
        {"QueryGuildResp", "42836", state.b,
         [](const MessageBody& b) {
             auto& r = static_cast<const QueryGuildResp&>(b);
             ASSERT_NE(r.getGuildInfo(), nullptr);
             EXPECT_EQ(r.getGuildInfo()->getMemberNum(), 7);
             ASSERT_EQ(r.getList().size(), 1u);
             EXPECT_EQ(r.getList()[0]->getWeekFightNum(), 4);
         }},
        {"GuildRe", "42838", guildInfo.b},
        {"GuildMemberResp", "42840", members.b,
         [](const MessageBody& b) { EXPECT_EQ(static_cast<const GuildMemberResp&>(b).getIdStr(), "40,45"); }},
        {"QueryGuildLogResp", "42848", log.b},
        {"SearchGuildResp", "42850", searchGuild.b},
        {"QueryGuildApplyResp", "42864", guildApplies.b},
        {"ManageGuildApplyResp", "42866", Wire().i32(1).b},
        {"VisitGuildPrizeResp", "42882", Wire().i32(1).b},
        {"CreateGuildReq", "42853", create.b},
        {"OperateGuildReq", "42851", operate.b},
        {"SearchGuildReq", "42849", searchReq.b},
        {"EditGuildNoticeReq", "42869", notice.b},
        {"EditGuildSettingReq", "42871", setting.b},
        {"ManageGuildApplyReq", "42865", manageApply.b},
        {"ManageGuildMemberReq", "42867", manageMember.b},
        {"VisitGuildReq", "42873", visit.b},
        {"CreateGuildResp", "CreateGuildResp", Wire().i32(1).i64(9003).b},
        {"DestroyGuildResp", "DestroyGuildResp", Wire().i32(1).i64(9003).b},
        {"OperateGuildResp", "OperateGuildResp", Wire().i32(1).b},
        {"EditGuildNoticeResp", "EditGuildNoticeResp", Wire().i32(1).b},
        {"EditGuildSettingResp", "EditGuildSettingResp", Wire().i32(1).b},
        {"ManageGuildMemberResp", "ManageGuildMemberResp", Wire().i32(1).b},
        {"VisitGuildResp", "VisitGuildResp", Wire().i32(1).b},
        {"ListResp", "53267", list.b,
         [](const MessageBody& b) {
             auto& r = static_cast<const ListResp&>(b);
             ASSERT_EQ(r.getReceiveInfoList().size(), 1u);
             EXPECT_EQ(r.getReceiveInfoList()[0]->getAttachment(), "38100001,2");
         }},
        {"ReadMailReq", "53256", readReq.b},
        {"ReadMailResp", "53257", read.b},
        {"GetAttachmentReq", "53280", attachReq.b},
        {"GetAttachmentResp", "53281", attach.b},
        {"MailRemindResp", "53270", remind.b},
        {"SendReq", "53254", send.b,
         [](const MessageBody& b) { EXPECT_EQ(static_cast<const SendReq&>(b).getMailType(), 2) << "declared \"mailtype\""; }},
        {"SendResp", "53255", sent.b},
        {"DeleteReq", "53264", del.b},
        {"DeleteResp", "53265", deleted.b,
         [](const MessageBody& b) { EXPECT_EQ(static_cast<const DeleteResp&>(b).getResult(), 1) << "declared \"Result\""; }},
        {"SendMailInfo", "SendMailInfo", sendInfo.b},
    };
    MessageCode code("GameServer");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        std::shared_ptr<MessageBody> record = RecordRegistry::CreateBody(c.record);
        // A name that cannot be created ends the whole test here, because the lines below
        // dereference the record; later rows are then not run.
        ASSERT_NE(record, nullptr) << "registered";
        // A new capture for each row, so a line logged for one record is not counted against the
        // next.
        testsupport::LogCapture log;
        ByteReader in(c.body);
        code.getMessageBody(in, c.key, *record);
        // Leftover bytes mean that the record lacks a field or reads one too narrowly.
        EXPECT_EQ(in.Remaining(), 0u);
        EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
        Bytes out;
        code.setMessageBody(out, c.key, *record);
        // Equal bytes prove widths and order but not names: if two neighbouring i32 fields were
        // swapped in both directions, the output would still match. In the FriendDetailResp body
        // such a swap would make getPushType() return 1 instead of 8, which only the check below
        // notices.
        EXPECT_EQ(out, c.body);
        if (c.check) c.check(*record);
    }
}

}  // namespace
}  // namespace game::social_records_test
