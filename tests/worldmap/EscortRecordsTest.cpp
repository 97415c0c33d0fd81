// The escort's records against bodies laid out by hand from their field lists: each decoded,
// checked where the order matters, and encoded again to the same bytes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/records/EscortRecords.h"
#include "protocol/PveWire.h"
#include "support/LogCapture.h"

namespace game::escort_records_test {
namespace {

using pvetest::Bytes;
using pvetest::Wire;

// One row per record. The same bytes are the decoder's input and the encoder's expected output, so
// a row has to list a body complete to its last byte.
struct Case {
    const char* name;
    const char* key;  // the message id in decimal
    std::function<std::shared_ptr<MessageBody>()> make;
    Bytes bytes;
    // Runs on the decoded record before it is encoded again. A row with nullptr here relies on the
    // byte comparison alone.
    std::function<void(MessageBody&)> check;
};

// The byte comparison can't show two fields of the same width read in the wrong order: written
// back in that same wrong order they give the same bytes. The getter checks catch that, so a new
// record with neighbouring fields of one width needs a check with different values in them.
TEST(EscortRecordsTest, EveryEscortRecordDecodesAndEncodesToTheSameBytes) {
    const Case cases[] = {
        {"BiaocheQueryResp", "44070", [] { return std::make_shared<BiaocheQueryResp>(); },
         {0x00, 0x00, 0x00, 0x01, 0x02, 0x01, 0x03, 0x04, 0x05},
         [](MessageBody& b) {
             // The cast is unchecked and holds only because make in the same row builds this very
             // type. Change both together when copying a row.
             auto& r = static_cast<BiaocheQueryResp&>(b);
             // After the four-byte 1 come 2, 1, 3, 4, 5, all different, so any two of these
             // one-byte fields swapped would fail here.
             EXPECT_EQ(r.getBiaocheRefNum(), 2);
             EXPECT_EQ(r.getBiaocheFreeRefNum(), 1);
             EXPECT_EQ(r.getBiaocheType(), 3);
             EXPECT_EQ(r.getLeftYabiaoNum(), 4);
             EXPECT_EQ(r.getLeftJiebiaoNum(), 5);
         }},
        {"BiaocheRefResp", "44059", [] { return std::make_shared<BiaocheRefResp>(); },
         {0x00, 0x00, 0x00, 0x01, 0x04, 0x02, 0xFF, 0xFF, 0xFF, 0xF6, 0x03, 0x00},
         [](MessageBody& b) {
             auto& r = static_cast<BiaocheRefResp&>(b);
             EXPECT_EQ(r.getBiaocheType(), 4);
             EXPECT_EQ(r.getSourceType(), 2);
             // The four bytes FF FF FF F6 are big-endian two's complement for -10. Read as
             // unsigned they would give 4294967286.
             EXPECT_EQ(r.getSourceChange(), -10);
             EXPECT_EQ(r.getBiaocheRefNum(), 3);
             EXPECT_EQ(r.getBiaocheFreeRefNum(), 0);
         }},
        {"BiaocheVipBuyResp", "44078", [] { return std::make_shared<BiaocheVipBuyResp>(); },
         {0x00, 0x00, 0x00, 0x01, 0x02, 0xFF, 0xFF, 0xFF, 0x9C}, nullptr},
        {"BiaocheStartResp", "44068", [] { return std::make_shared<BiaocheStartResp>(); }, {0x00, 0x00, 0x00, 0x01, 0x05},
         nullptr},
        {"BiaocheEndReq", "44064", [] { return std::make_shared<BiaocheEndReq>(); }, {0x00, 0x00, 0x00, 0x01}, nullptr},
        {"BiaocheEndResp", "44065", [] { return std::make_shared<BiaocheEndResp>(); },
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x03, 'A', 'n', 'n', 0x00, 0x00, 0x03, 0x20},
         [](MessageBody& b) { EXPECT_EQ(static_cast<BiaocheEndResp&>(b).getSilverNum(), 800); }},
        {"BiaocheHelpReq", "44060", [] { return std::make_shared<BiaocheHelpReq>(); }, {0x00, 0x00, 0x00, 0x07}, nullptr},
        {"BiaocheHelpNotifyResp", "44074", [] { return std::make_shared<BiaocheHelpNotifyResp>(); },
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x09, 0x00, 0x03, 'B', 'o', 'b', 0x00, 0x00, 0x01, 0x2C},
         [](MessageBody& b) {
             // The name travels as a two-byte length, here 3, followed by its characters. The
             // silver after it is 0x0000012C, that is 256 + 44 = 300, and comes out right only if
             // the name took exactly five bytes.
             auto& r = static_cast<BiaocheHelpNotifyResp&>(b);
             EXPECT_EQ(r.getFriendRoleId(), 9);
             EXPECT_EQ(r.getFriendRoleName(), "Bob");
             EXPECT_EQ(r.getGetSilver(), 300);
         }},
        {"BiaocheHelpExecReq", "44062", [] { return std::make_shared<BiaocheHelpExecReq>(); },
         {0x00, 0x00, 0x00, 0x09, 0x02}, nullptr},
        {"BiaocheHelpExecResp", "44063", [] { return std::make_shared<BiaocheHelpExecResp>(); },
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x09}, nullptr},
        {"BiaocheHelpResp", "44061", [] { return std::make_shared<BiaocheHelpResp>(); },
         {0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x09, 0x00, 0x03, 'B', 'o', 'b', 0x01, 0x00, 0x00, 0x01, 0x2C},
         [](MessageBody& b) {
             // The one-byte help type stands between the name and the four-byte silver.
             auto& r = static_cast<BiaocheHelpResp&>(b);
             EXPECT_EQ(r.getHelpType(), 1);
             EXPECT_EQ(r.getGetSilver(), 300);
         }},
        {"BiaocheQueryOtherReq", "44072", [] { return std::make_shared<BiaocheQueryOtherReq>(); }, {0x00, 0x00, 0x00, 0x32},
         nullptr},
        {"BiaocheQueryOtherResp", "44073", [] { return std::make_shared<BiaocheQueryOtherResp>(); },
         Wire().i32(1).i32(50).str("Fen").i32(12000).u8(3).u8(0).i16(12).i32(30000002).i32(900).i32(0).str("").i32(0).i16(0).b,
         [](MessageBody& b) {
             auto& r = static_cast<BiaocheQueryOtherResp&>(b);
             EXPECT_EQ(r.getOtherRoleBiaocheType(), 3);
             EXPECT_EQ(r.getOtherRoleLeftJiebiaoNum(), 0);
             // Reading four bytes here would swallow the first half of the hero number and shift
             // every field behind it.
             EXPECT_EQ(r.getOtherHeroLv(), 12) << "a short";
             EXPECT_EQ(r.getOtherRoleHeroNo(), 30000002);
             EXPECT_EQ(r.getGetSilver(), 900);
         }},
        {"BiaocheLanjieNotifyResp", "44071", [] { return std::make_shared<BiaocheLanjieNotifyResp>(); },
         Wire().u8(1).str("Cid").str("Bob").b, nullptr},
        {"BiaocheFightEndResp", "44075", [] { return std::make_shared<BiaocheFightEndResp>(); },
         Wire().i32(1).u8(3).u8(2).str("Cid").str("").i32(70).b,
         [](MessageBody& b) {
             auto& r = static_cast<BiaocheFightEndResp&>(b);
             EXPECT_EQ(r.getType1(), 3) << "type1 before fightResult";
             EXPECT_EQ(r.getFightResult(), 2);
             EXPECT_EQ(r.getSilverNum(), 70);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<MessageBody> record = c.make();
        MessageCode code("GameServer");
        {
            // The inner block ends the capture before the encoding, so the empty-log check speaks
            // for the decoding alone.
            testsupport::LogCapture log;
            ByteReader in(c.bytes);
            code.getMessageBody(in, c.key, *record);
            // Nothing may be left over: a field missing from the decoder would show here as unread
            // bytes.
            EXPECT_EQ(in.Remaining(), 0u);
            EXPECT_TRUE(log.Lines().empty());
        }
        // An empty std::function throws std::bad_function_call when called, hence the test first.
        if (c.check) c.check(*record);
        Bytes out;
        code.setMessageBody(out, c.key, *record);
        EXPECT_EQ(out, c.bytes);
    }
}

}  // namespace
}  // namespace game::escort_records_test
