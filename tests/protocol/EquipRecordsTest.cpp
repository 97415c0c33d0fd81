// The forge, gem and soldier records against bodies laid out by hand from their field lists:
// the gem compose count as two bytes, an inlay reply with no gem and with two, a soldier reply,
// and every other record read and written back to the same bytes; the ids the configuration
// maps to them; a truncated reply keeping the fields read.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "net/records/EquipRecords.h"
#include "net/records/SoldierRecords.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "protocol/RecordBytes.h"

namespace game::equip_records_test {
namespace {

using pvetest::Bytes;
using pvetest::Wire;
using recordtest::Decode;
using recordtest::Encode;
using recordtest::Make;

// Pins the byte layout of the forge, gem and soldier records. Each table row pairs an empty record
// with a body written by hand; the test decodes the body, looks at fields through the getters and
// encodes the record again, expecting the same bytes. Separate tests cover a request whose text
// was never set, a reply cut short, and the configuration's link from reply ids to record classes.
struct Case {
    const char* name;
    std::function<std::shared_ptr<MessageBody>()> make;
    Bytes body;
    // May be null. Such a row relies on the byte count and the round trip alone.
    std::function<void(const MessageBody&)> check;
};

template <class T>
std::function<void(const MessageBody&)> As(std::function<void(const T&)> f) {
    // The cast is unchecked, so the type given to As must be the one given to Make in the same
    // row. The function is captured by copy because the result outlives this call.
    return [f](const MessageBody& b) { f(static_cast<const T&>(b)); };
}

// A piece: equipId, heroId, equipNo, equipType, level, exp, fightValue, refineLv, stoneNum, stones.
Wire& PieceBytes(Wire& w, int32_t stones) {
    // The level takes two bytes and the type one; the other numbers take four. The stone count
    // goes right before the stones, and the reader depends on it to know how many follow.
    w.i32(1001).i32(7).i32(36000001).u8(2).i16(5).i32(40).i32(350).i32(3).i32(stones);
    // Seats count from 1: two stones give seat 1 with 38300011 and seat 2 with 38300012. With zero
    // the body ends at the count.
    for (int32_t k = 0; k < stones; ++k) w.u8(static_cast<uint8_t>(k + 1)).i32(38300011 + k);
    return w;
}

TEST(EquipRecords, EveryRecordReadsItsHandLaidBodyAndWritesTheSameBytes) {
    // Neighbouring fields mostly hold different values so that a swapped pair shows up. The long
    // hero id, 0x0100000007, does not fit in 32 bits: cut to four bytes it would read as 7.
    const std::vector<Case> cases = {
        {"EquipUpReq with pieces", Make<EquipUpReq>(), Wire().i32(7).i32(1001).str("12:15:").i32(0).b,
         As<EquipUpReq>([](const EquipUpReq& r) {
             EXPECT_EQ(r.getHeroId(), 7);
             EXPECT_EQ(r.getEquipId(), 1001);
             // A colon follows each id, the last one included, and the text is carried as it
             // stands.
             EXPECT_EQ(r.getResolveEquipIds(), "12:15:");
             EXPECT_EQ(r.getItemNum(), 0);
         })},
        {"EquipUpResp", Make<EquipUpResp>(),
         Wire().i32(1).i32(7).i32(5200).i32(1001).i16(6).i32(360).u8(1).i32(-200).i32(15).b,
         As<EquipUpResp>([](const EquipUpResp& r) {
             EXPECT_EQ(r.getFightValue(), 5200);
             EXPECT_EQ(r.getEquipLevel(), 6);
             EXPECT_EQ(r.getEquipFightValue(), 360);
             EXPECT_EQ(r.getSourceType(), 1);
             // Costs travel as negative numbers, so the field must be read as signed.
             EXPECT_EQ(r.getSourceChange(), -200);
             EXPECT_EQ(r.getExp(), 15);
         })},
        {"EquipOneKeyStrengthReq", Make<EquipOneKeyStrengthReq>(), Wire().i32(7).i32(1001).b, nullptr},
        {"EquipOneKeyStrengthResp", Make<EquipOneKeyStrengthResp>(),
         Wire().i32(1).i32(7).i32(5300).i32(1001).i16(9).i32(400).i32(3).i32(12).u8(1).i32(-900).b,
         As<EquipOneKeyStrengthResp>([](const EquipOneKeyStrengthResp& r) {
             EXPECT_EQ(r.getEquipLevel(), 9);
             EXPECT_EQ(r.getExp(), 3);
             EXPECT_EQ(r.getItemSurplusNum(), 12);
             EXPECT_EQ(r.getSourceChange(), -900);
         })},
        {"EquipRefineReq", Make<EquipRefineReq>(), Wire().i32(1001).i32(7).b,
         As<EquipRefineReq>([](const EquipRefineReq& r) {
             // The piece comes before the hero here, the reverse of the strengthen request.
             EXPECT_EQ(r.getId(), 1001);
             EXPECT_EQ(r.getHeroId(), 7);
         })},
        {"EquipRefineResp", Make<EquipRefineResp>(), Wire().i32(1).i32(4).i32(7).i32(1001).i32(380).i32(5250).u8(1).i32(-500).b,
         As<EquipRefineResp>([](const EquipRefineResp& r) {
             EXPECT_EQ(r.getRefineLevel(), 4);
             EXPECT_EQ(r.getHeroId(), 7);
             // The piece's fight value comes before the hero's in this reply; in the strengthen
             // reply the hero's comes first.
             EXPECT_EQ(r.getEquipFightValue(), 380);
             EXPECT_EQ(r.getFightValue(), 5250);
         })},
        {"EquipResolveReq", Make<EquipResolveReq>(), Wire().str("3:4:").i32(1).b,
         As<EquipResolveReq>([](const EquipResolveReq& r) {
             EXPECT_EQ(r.getEquipIds(), "3:4:");
             // Ties the number on the wire to the enum: 1 is a recast.
             EXPECT_EQ(r.getResolveType(), static_cast<int32_t>(EquipMeltingType::Recasting));
         })},
        {"EquipResolveResp", Make<EquipResolveResp>(),
         Wire().i32(1).i32(0).i32(2).u8(1).i32(300).i32(300).str("38402001,5").str("").b,
         As<EquipResolveResp>([](const EquipResolveResp& r) {
             // The count is a field of its own and is not worked out from the item text, which
             // holds a single entry here.
             EXPECT_EQ(r.getReturnItemNum(), 2);
             EXPECT_EQ(r.getEquipMoney(), 300);
             EXPECT_EQ(r.getResolveItems(), "38402001,5");
             EXPECT_EQ(r.getResetEquipInfo(), "");
         })},
        {"MergeEquipReq", Make<MergeEquipReq>(), Wire().i32(7).i32(1001).b, nullptr},
        {"MergeEquipResp", Make<MergeEquipResp>(), Wire().i32(1).i32(7).i32(5400).i32(1001).i32(36000002).i32(420).u8(1).i32(0).b,
         As<MergeEquipResp>([](const MergeEquipResp& r) { EXPECT_EQ(r.getEquipNo(), 36000002); })},
        {"EquipReq (long hero id)", Make<EquipReq>(), Wire().i64(0x0100000007).i32(36000001).i32(3).b,
         As<EquipReq>([](const EquipReq& r) { EXPECT_EQ(r.getHeroId(), 0x0100000007LL); })},
        {"EquipResp", Make<EquipResp>(), Wire().i32(1).i64(7).b, nullptr},
        {"CompStoneReq (count as two bytes)", Make<CompStoneReq>(), Wire().i32(38300011).i32(38300012).raw({0x01, 0x02}).b,
         As<CompStoneReq>([](const CompStoneReq& r) {
             EXPECT_EQ(r.getStoneNo1(), 38300011);
             EXPECT_EQ(r.getStoneNo2(), 38300012);
             // Two bytes, high byte first: 0x01, 0x02 is 258. Read the other way round it would be
             // 513, and as a single byte 1.
             EXPECT_EQ(r.getCompCount(), 0x0102);
         })},
        {"CompStoneResp", Make<CompStoneResp>(), Wire().i32(1).u8(1).i32(-1000).b, nullptr},
        {"InlayStoneReq", Make<InlayStoneReq>(), Wire().i32(7).i32(1001).u8(1).i32(38300011).u8(5).b,
         As<InlayStoneReq>([](const InlayStoneReq& r) {
             EXPECT_EQ(r.getFlag(), 1);
             EXPECT_EQ(r.getSeat(), 5);
         })},
        {"InlayStoneResp, no gem", Make<InlayStoneResp>(),
         [] {
             // Built inside a lambda because PieceBytes takes a reference to a named Wire and
             // cannot be given a temporary.
             Wire w;
             w.i32(1).i32(7).i32(1001).i32(5200);
             PieceBytes(w, 0);
             return w.u8(1).i32(-50).b;
         }(),
         As<InlayStoneResp>([](const InlayStoneResp& r) {
             ASSERT_TRUE(r.getEquipInfo());
             EXPECT_EQ(r.getEquipInfo()->getStoneNum(), 0);
             EXPECT_TRUE(r.getEquipInfo()->getStoneList().empty());
             // This field lies after the nested piece, so reading -50 shows that the piece took
             // exactly its own bytes.
             EXPECT_EQ(r.getSourceChange(), -50);
         })},
        {"InlayStoneResp, two gems", Make<InlayStoneResp>(),
         [] {
             Wire w;
             w.i32(1).i32(7).i32(1001).i32(5260);
             PieceBytes(w, 2);
             return w.u8(1).i32(0).b;
         }(),
         As<InlayStoneResp>([](const InlayStoneResp& r) {
             ASSERT_TRUE(r.getEquipInfo());
             const auto& stones = r.getEquipInfo()->getStoneList();
             // Stops the check before the second stone is indexed in a list that came out shorter.
             ASSERT_EQ(stones.size(), 2u);
             EXPECT_EQ(stones[1]->getSeat(), 2);
             EXPECT_EQ(stones[1]->getStoneNo(), 38300012);
             EXPECT_EQ(r.getEquipInfo()->getRefineLv(), 3);
         })},
        {"UpgradeSoldierReq", Make<UpgradeSoldierReq>(), Wire().u8(3).i32(20).b, nullptr},
        {"UpgradeSoldierResp, level unchanged", Make<UpgradeSoldierResp>(), Wire().i32(1).u8(2).i32(4).u8(1).i32(-3000).i32(20).b,
         As<UpgradeSoldierResp>([](const UpgradeSoldierResp& r) {
             EXPECT_EQ(r.getResult(), 1);
             EXPECT_EQ(r.getSoldierType(), 2);
             EXPECT_EQ(r.getLevel(), 4);
             EXPECT_EQ(r.getSoruceNum(), -3000);
             EXPECT_EQ(r.getCostCoin(), 20);
         })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<MessageBody> record = c.make();
        // Decode returns the number of bytes left over. Anything but zero means the record reads
        // fewer fields, or narrower ones, than the body holds.
        EXPECT_EQ(Decode(c.body, *record), 0u) << "every byte read";
        if (c.check) c.check(*record);
        // Catches a field that is read but not written back, or written in another width, also in
        // rows without a check.
        EXPECT_EQ(Encode(*record), c.body);
    }
}

TEST(EquipRecords, TheDebrisStrengthenSendsAnEmptyTextAndTheCount) {
    EquipUpReq req;
    req.setHeroId(7);
    req.setEquipId(1001);
    req.setItemNum(40);
    // The piece text is never set, yet it still takes its two-byte zero count. Without it the 40
    // would start two bytes early and be read as part of the text.
    EXPECT_EQ(Encode(req), Wire().i32(7).i32(1001).raw({0, 0}).i32(40).b);
}

TEST(EquipRecords, ATruncatedReplyKeepsTheFieldsReadAndTheRestAsTheCodecFillsThem) {
    EquipUpResp r;
    // The body stops after the level, at 18 of the 31 bytes of a full reply, and decoding must
    // neither fail nor throw away what it has read.
    Decode(Wire().i32(1).i32(7).i32(5200).i32(1001).i16(6).b, r);
    EXPECT_EQ(r.getResult(), 1);
    EXPECT_EQ(r.getEquipId(), 1001);
    EXPECT_EQ(r.getEquipLevel(), 6);
    EXPECT_EQ(r.getEquipFightValue(), 0) << "missing number bytes read as zero";
    EXPECT_EQ(r.getSourceType(), 255) << "a missing byte reads as 255, no resource of that type";
    EXPECT_EQ(r.getSourceChange(), 0);
}

TEST(EquipRecords, TheConfigurationMapsEachReplyIdToItsRecord) {
    engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
    NetMessageConfig& config = NetMessageConfig::getInstance();
    // The configuration is a singleton that another test may have loaded, so it is reset before
    // loading and again at the end.
    config.Reset();
    ASSERT_TRUE(config.loadConfig());
    const std::vector<std::pair<int32_t, std::string>> ids = {
        {0xA456, "EquipUpResp"},    {0xA458, "MergeEquipResp"}, {0xA460, "EquipResolveResp"},
        {0xA462, "EquipRefineResp"}, {0xA464, "EquipOneKeyStrengthResp"}, {0xAC01, "InlayStoneResp"},
        {0xAC03, "CompStoneResp"},  {0xA414, "UpgradeSoldierResp"},
    };
    for (const auto& [id, cls] : ids) {
        SCOPED_TRACE(id);
        // Entries are looked up by the id as decimal text, so 0xA456 is asked for as "42070".
        auto processor = config.getProcessorName(std::to_string(id));
        ASSERT_TRUE(processor);
        EXPECT_EQ(processor->get_MessageBody(), cls);
        // The class name in the configuration is only text; it must also be registered as a body
        // record, or no record could be made for the reply.
        EXPECT_NE(RecordRegistry::Find(cls, RecordClass::Kind::Body), nullptr);
    }
    // These are the partners of the reply ids above. A reply id is not always the request id plus
    // one: 0xA459 is answered by 0xA460, not 0xA45A.
    for (int32_t request : {0xA455, 0xA457, 0xA459, 0xA461, 0xA463, 0xAC00, 0xAC02, 0xA413})
        EXPECT_FALSE(config.getProcessorName(std::to_string(request))) << "requests get no entry: " << request;
    config.Reset();
}

}  // namespace
}  // namespace game::equip_records_test
