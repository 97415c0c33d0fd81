// The mine records against bodies laid out by hand from their field lists: each decoded, checked
// where nesting and order matter, and encoded again to the same bytes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/records/MineRecords.h"
#include "protocol/PveWire.h"
#include "support/LogCapture.h"

namespace game::mine_records_test {
namespace {

using pvetest::Bytes;
using pvetest::Cat;
using pvetest::Wire;

// A helper: helpPos 2, role 40 "Cai", level 12, hero 30000002, fight value 900, joined at 5000.
const Bytes kHelper = Wire().u8(2).i32(40).str("Cai").i32(12).i32(30000002).i32(900).i64(5000).b;
// An occupation: point 3 by 31 "Ann", level 10, hero 30000001, fight value 1000, from 1000 to
// 0x1_0000_0000 (past 32 bits), one helper.
const Bytes kOccupation =
    Cat({Wire().i32(3).i32(31).str("Ann").i32(10).i32(30000001).i32(1000).i64(1000).i64(0x100000000LL).i32(1).b, kHelper});
// Mine 5 at spot 6, row 1, up since 1000, two heroes (slot 1: 11, slot 2: 12), the occupation.
const Bytes kMine = Cat({Wire().i32(5).i32(6).i32(1).i64(1000).i32(2).u8(1).i32(11).u8(2).i32(12).b, kOccupation});
// The short form of a mine as the map gets it. The first four fields match kMine, but a bare
// number of occupiers, 2, stands where the heroes and the occupation would follow.
const Bytes kSceneMine = Wire().i32(5).i32(6).i32(1).i64(1000).i32(2).b;
// One line of the defence log with two roles in it. The second, "Fen", is the attacker; near the
// end come the result as a single byte and the time as 64 bits.
const Bytes kLog = Wire().i32(6).i32(1).i32(31).str("Ann").i32(30000001).i32(10).i32(0).i32(50).str("Fen")
                       .i32(30000002).i32(12).i32(7).u8(2).i64(9000).b;
// The prize number travels as text, which lets a key such as "money" use the same field as a prop
// number.
const Bytes kPrize = Wire().str("38100001").i32(2).u8(0).u8(0).b;
// Nine bytes: role 31, hero 11 and one byte for the place.
const Bytes kPos = Wire().i32(31).i32(11).u8(1).b;

// One record type with its hand-laid body. The factory gives a new record for the case, so no
// field can keep a value from an earlier one.
struct Case {
    const char* name;
    const char* key;  // the message id in decimal
    std::function<std::shared_ptr<MessageBody>()> make;
    Bytes bytes;
    // May be null where the round trip is enough. It is meant for nesting and for neighbouring
    // fields of one type: if two of them were swapped in both reading and writing, the bytes would
    // still match.
    std::function<void(MessageBody&)> check;
};

TEST(MineRecordsTest, EveryMineRecordDecodesAndEncodesToTheSameBytes) {
    // The bodies start after the message head. The keys are the decimal form of the ids used on
    // the wire, for example 45570 for 0xB202 and 45601 for 0xB221. In these bodies a list is
    // preceded by its count as a 32-bit number.
    const Case cases[] = {
        {"QueryMineResp", "45570", [] { return std::make_shared<QueryMineResp>(); },
         Cat({Wire().i32(1).i32(2).i32(5).i32(1).str("5,,7,").i32(1).b, kMine, Wire().i32(1).b, kMine, Wire().i32(1).b, kLog}),
         [](MessageBody& b) {
             // The cast holds because the factory of the same row made the record. A failed ASSERT
             // in a check returns from the lambda alone, and the loop still goes on to the
             // encoding.
             auto& r = static_cast<QueryMineResp&>(b);
             EXPECT_EQ(r.getMineNum(), 2);
             EXPECT_EQ(r.getMineLimit(), 5);
             // The id list is kept as it came, empty fields included; splitting it is not the
             // record's work, and the encoding needs the same text back.
             EXPECT_EQ(r.getIdStr(), "5,,7,");
             ASSERT_EQ(r.getList().size(), 1u);
             const auto& mine = r.getList()[0];
             ASSERT_EQ(mine->getHeros().size(), 2u);
             EXPECT_EQ(mine->getHeros()[1]->getHeroId(), 12);
             ASSERT_NE(mine->getZlDetail(), nullptr);
             // Cut to 32 bits this end time would read as 0, so the value shows that all eight
             // bytes are used.
             EXPECT_EQ(mine->getZlDetail()->getEndTime(), 0x100000000LL);
             ASSERT_EQ(mine->getZlDetail()->getHelpRoles().size(), 1u);
             EXPECT_EQ(mine->getZlDetail()->getHelpRoles()[0]->getRoleName(), "Cai");
             ASSERT_EQ(r.getDefendList().size(), 1u);
             EXPECT_EQ(r.getDefendList()[0]->getAttackRoleName(), "Fen");
             EXPECT_EQ(r.getDefendList()[0]->getFightResult(), 2);
             EXPECT_EQ(r.getDefendList()[0]->getTime(), 9000);
         }},
        {"QuerySceneMineResp", "45572", [] { return std::make_shared<QuerySceneMineResp>(); },
         Cat({Wire().i32(1).str("").i32(1).b, kSceneMine}),
         [](MessageBody& b) { EXPECT_EQ(static_cast<QuerySceneMineResp&>(b).getList()[0]->getZlNum(), 2); }},
        {"CollectMineResp", "45576", [] { return std::make_shared<CollectMineResp>(); }, Cat({Wire().i32(1).i32(1).b, kSceneMine}),
         nullptr},
        {"LootMineResp", "45584", [] { return std::make_shared<LootMineResp>(); }, Cat({Wire().i32(1).i32(1).b, kMine}), nullptr},
        {"QueryMineDetailReq", "45573", [] { return std::make_shared<QueryMineDetailReq>(); }, Wire().i32(5).b, nullptr},
        {"QueryMineDetailResp", "45574", [] { return std::make_shared<QueryMineDetailResp>(); },
         Cat({Wire().i32(1).i32(1).b, kOccupation}),
         [](MessageBody& b) { EXPECT_EQ(static_cast<QueryMineDetailResp&>(b).getList()[0]->getMinePointId(), 3); }},
        {"MineGetPrizeReq", "45585", [] { return std::make_shared<MineGetPrizeReq>(); }, Wire().i32(5).i32(3).b, nullptr},
        {"MineGetPrizeResp", "45586", [] { return std::make_shared<MineGetPrizeResp>(); },
         Cat({Wire().i32(1).i32(5).i32(3).i32(1).b, kPrize}),
         [](MessageBody& b) { EXPECT_EQ(static_cast<MineGetPrizeResp&>(b).getList()[0]->getNo(), "38100001"); }},
        {"QueryMineHeroReq", "45587", [] { return std::make_shared<QueryMineHeroReq>(); }, Wire().i32(5).i32(9).i32(40).b,
         nullptr},
        {"DropMineReq", "45589", [] { return std::make_shared<DropMineReq>(); }, Wire().i32(5).i32(31).b, nullptr},
        {"DropMineResp", "45590", [] { return std::make_shared<DropMineResp>(); }, Wire().i32(1).b, nullptr},
        {"InviteMineHelpReq", "45605", [] { return std::make_shared<InviteMineHelpReq>(); }, Wire().i32(5).i32(0).b, nullptr},
        {"InviteMineHelpResp", "45606", [] { return std::make_shared<InviteMineHelpResp>(); }, Wire().i32(1).i32(5).i32(40).b,
         nullptr},
        {"MineHelpReq", "45601", [] { return std::make_shared<MineHelpReq>(); }, Cat({Wire().i32(1).i32(5).i32(9).i32(1).b, kPos}),
         [](MessageBody& b) { EXPECT_EQ(static_cast<MineHelpReq&>(b).getChgPosInfos()[0]->getDeployPos(), 1); }},
        {"MineHelpResp", "45602", [] { return std::make_shared<MineHelpResp>(); },
         Cat({Wire().i32(1).i32(0).i32(1).b, kMine, kMine}),
         [](MessageBody& b) {
             // Two mines stand one after the other in this body: the first is counted by the list,
             // the second follows without a count. A wrong list length would shift the second and
             // spoil its occupier's id.
             auto& r = static_cast<MineHelpResp&>(b);
             ASSERT_NE(r.getMineInfo(), nullptr);
             EXPECT_EQ(r.getMineInfo()->getZlDetail()->getRoleId(), 31);
         }},
        {"MineDeployReq", "45603", [] { return std::make_shared<MineDeployReq>(); }, Cat({Wire().i32(5).i32(31).i32(1).b, kPos}),
         nullptr},
        {"MineDeployResp", "45604", [] { return std::make_shared<MineDeployResp>(); }, Cat({Wire().i32(1).b, kMine}), nullptr},
        {"BuyMineNumResp", "45608", [] { return std::make_shared<BuyMineNumResp>(); },
         Wire().i32(1).i32(5).i32(6).i32(1).u8(2).i32(-20).b,
         [](MessageBody& b) { EXPECT_EQ(static_cast<BuyMineNumResp&>(b).getSourceChange(), -20); }},
    };
    for (const Case& c : cases) {
        // Names the record in a failure message, as all cases share the assertions below.
        SCOPED_TRACE(c.name);
        std::shared_ptr<MessageBody> record = c.make();
        MessageCode code("GameServer");
        {
            // The capture lives in this block alone, so it judges the decoding and not the check
            // or the encoding after it.
            testsupport::LogCapture log;
            ByteReader in(c.bytes);
            code.getMessageBody(in, c.key, *record);
            // A record that reads too few fields leaves bytes behind. The silent log beside it
            // shows that the decoder had nothing to report on the way.
            EXPECT_EQ(in.Remaining(), 0u);
            EXPECT_TRUE(log.Lines().empty());
        }
        if (c.check) c.check(*record);
        Bytes out;
        // Encodes the decoded record, not one filled by hand, so a field that is read but dropped,
        // or written in another width, shows up as a difference in the bytes.
        code.setMessageBody(out, c.key, *record);
        EXPECT_EQ(out, c.bytes);
    }
}

}  // namespace
}  // namespace game::mine_records_test
