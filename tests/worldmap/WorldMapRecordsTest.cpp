// The world map's records against bytes laid out by hand: each body decoded field by field where
// it matters and encoded again to the same bytes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/records/WorldMapRecords.h"
#include "support/LogCapture.h"

namespace game::world_map_records_test {
namespace {

using Bytes = std::vector<uint8_t>;

// Joins the parts in order into one body, which lets a case put its own leading fields before
// kRole. OutCityResp, for example, is a 4-byte count followed by the 42 bytes of kRole twice, 88
// bytes in all.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Writes the record's body through a codec of its own, so nothing carries over from one record to
// the next. The caller compares the result with the whole input, so an added, dropped or reordered
// field shows up as a difference.
Bytes Encode(const char* key, const MessageBody& record) {
    MessageCode code("GameServer");
    Bytes out;
    code.setMessageBody(out, key, record);
    return out;
}

// Fills the record and holds every body to two rules: no byte is left unread, and nothing is
// logged on the way. Both are non-fatal, so the caller still reaches its field checks after a
// failure.
void Decode(const char* key, const Bytes& bytes, MessageBody& record) {
    MessageCode code("GameServer");
    // Created before the read, so that it is already listening when the record is decoded.
    testsupport::LogCapture log;
    ByteReader in(bytes);
    code.getMessageBody(in, key, record);
    EXPECT_EQ(in.Remaining(), 0u) << key;
    EXPECT_TRUE(log.Lines().empty()) << key;
}

// A player: id 7, "Ann", hero 30000001 (0x01C9C381), race 2, at (1.5, -2.25), status 4, fight
// value 1234, 30 s of protection, cart 3, club "C", level 12, equipment "7,8".
const Bytes kRole = {
    0x00, 0x00, 0x00, 0x07,                          // roleId
    0x00, 0x03, 'A', 'n', 'n',                       // roleName
    0x01, 0xC9, 0xC3, 0x81,                          // mainHeroNo
    0x02,                                            // race
    0x3F, 0xC0, 0x00, 0x00,                          // pointX 1.5
    0xC0, 0x10, 0x00, 0x00,                          // pointZ -2.25
    0x04,                                            // status
    0x00, 0x00, 0x04, 0xD2,                          // fightValue
    0x00, 0x1E,                                      // protectPVPTime
    0x03,                                            // biaocheType
    0x00, 0x01, 'C',                                 // clubName
    0x00, 0x00, 0x00, 0x0C,                          // roleLv
    0x00, 0x03, '7', ',', '8',                       // equipNoStr
};

// Compares each of the thirteen fields of kRole. A null role ends this function but not its
// caller, because a fatal gtest assertion returns just from the function it stands in.
void ExpectRole(const std::shared_ptr<MapRolePointRe>& role) {
    ASSERT_NE(role, nullptr);
    EXPECT_EQ(role->getRoleId(), 7);
    EXPECT_EQ(role->getRoleName(), "Ann");
    EXPECT_EQ(role->getMainHeroNo(), 30000001);
    EXPECT_EQ(role->getRace(), 2);
    // Plain equality is enough because both coordinates have exact binary forms: 0x3FC00000 is 1.5
    // x 2^0 and 0xC0100000 is -1.125 x 2^1.
    EXPECT_EQ(role->getPointX(), 1.5f);
    EXPECT_EQ(role->getPointZ(), -2.25f);
    EXPECT_EQ(role->getStatus(), 4);
    EXPECT_EQ(role->getFightValue(), 1234);
    EXPECT_EQ(role->getProtectPVPTime(), 30);
    EXPECT_EQ(role->getBiaocheType(), 3);
    EXPECT_EQ(role->getClubName(), "C");
    EXPECT_EQ(role->getRoleLv(), 12);
    EXPECT_EQ(role->getEquipNoStr(), "7,8");
}

// One body with the record type that reads it. The bytes serve twice, as the input of the decoding
// and as the expected output of the encoding.
struct Case {
    const char* name;
    const char* key;  // the message id in decimal
    std::function<std::shared_ptr<MessageBody>()> make;
    Bytes bytes;
    // Looks at single fields after the decoding; null leaves the case with the round trip alone.
    // It receives a plain reference, so the bare role, which ExpectRole wants as a shared pointer,
    // is checked after the loop instead.
    std::function<void(MessageBody&)> check;
};

TEST(WorldMapRecordsTest, EveryMapRecordDecodesAndEncodesToTheSameBytes) {
    const Case cases[] = {
        {"MapRolePointRe (0xAC08)", "44040", [] { return std::make_shared<MapRolePointRe>(); }, kRole, nullptr},
        {"OutCityResp", "44037", [] { return std::make_shared<OutCityResp>(); },
         Cat({{0x00, 0x00, 0x00, 0x02}, kRole, kRole}),
         [](MessageBody& b) {
             auto& r = static_cast<OutCityResp&>(b);
             EXPECT_EQ(r.getMapRoleCount(), 2);
             // The count field and the list are separate members, so both are checked. The size
             // check is fatal to keep the index below inside the list.
             ASSERT_EQ(r.getRoleList().size(), 2u);
             // The second role is the telling one: it comes out right only if reading the first
             // consumed exactly its 42 bytes.
             ExpectRole(r.getRoleList()[1]);
         }},
        {"MapMoveReq", "44038", [] { return std::make_shared<MapMoveReq>(); },
         {0x3F, 0xC0, 0x00, 0x00, 0xC0, 0x10, 0x00, 0x00},
         [](MessageBody& b) {
             auto& r = static_cast<MapMoveReq&>(b);
             EXPECT_EQ(r.getPointx(), 1.5f);
             EXPECT_EQ(r.getPointz(), -2.25f);
         }},
        {"MapMoveResp", "44039", [] { return std::make_shared<MapMoveResp>(); },
         Cat({{0x00, 0x05, '1', '2', ',', '3', '4', 0x00, 0x00, 0x00, 0x01}, kRole}),
         [](MessageBody& b) {
             auto& r = static_cast<MapMoveResp&>(b);
             // The text's length takes two bytes, 0x0005, and the comma counts as one of the five
             // characters.
             EXPECT_EQ(r.getDelRoleId(), "12,34");
             EXPECT_EQ(r.getOtherRolecount(), 1);
             ASSERT_EQ(r.getOtherRoleList().size(), 1u);
             ExpectRole(r.getOtherRoleList()[0]);
         }},
        {"AreaDelResp", "44041", [] { return std::make_shared<AreaDelResp>(); }, {0x00, 0x02, '9', ','},
         [](MessageBody& b) { EXPECT_EQ(static_cast<AreaDelResp&>(b).getDelRoleId(), "9,"); }},
        {"MapMoveUpdateResp", "44042", [] { return std::make_shared<MapMoveUpdateResp>(); },
         {0x00, 0x00, 0x00, 0x28, 0x3F, 0xC0, 0x00, 0x00, 0xC0, 0x10, 0x00, 0x00, 0x05, 0x02},
         [](MessageBody& b) {
             auto& r = static_cast<MapMoveUpdateResp&>(b);
             EXPECT_EQ(r.getRoleId(), 40);
             EXPECT_EQ(r.getPointx(), 1.5f);
             EXPECT_EQ(r.getPointz(), -2.25f);
             // Status and cart are neighbouring single bytes, so they get different values, 5 and
             // 2; a swapped order would be noticed.
             EXPECT_EQ(r.getStatus(), 5);
             EXPECT_EQ(r.getBiaocheType(), 2);
         }},
        {"MapNPCPointResp", "44044", [] { return std::make_shared<MapNPCPointResp>(); }, {0x00, 0x03, '1', ',', '2'},
         [](MessageBody& b) { EXPECT_EQ(static_cast<MapNPCPointResp&>(b).getNpcArtStr(), "1,2"); }},
        {"MapPvpFightReq", "44045", [] { return std::make_shared<MapPvpFightReq>(); }, {0x00, 0x00, 0x01, 0x01, 0x02},
         [](MessageBody& b) {
             auto& r = static_cast<MapPvpFightReq&>(b);
             // The high byte comes first: 0x00000101 is 256 + 1 = 257, while the reverse order
             // would give 16842752.
             EXPECT_EQ(r.getBeRoleId(), 257);
             EXPECT_EQ(r.getFightType(), 2);
         }},
        {"MapPvpFightResp", "44046", [] { return std::make_shared<MapPvpFightResp>(); }, {0x00, 0x01, 0xF4, 0x09},
         [](MessageBody& b) { EXPECT_EQ(static_cast<MapPvpFightResp&>(b).getResult(), 128009); }},
        {"MapPvpFightNofityResp", "44048", [] { return std::make_shared<MapPvpFightNofityResp>(); },
         {0x02, 0x00, 0x03, 'B', 'o', 'b'},
         [](MessageBody& b) {
             auto& r = static_cast<MapPvpFightNofityResp&>(b);
             // The type is a single byte, and the name's two-byte length follows it directly
             // without padding.
             EXPECT_EQ(r.getType1(), 2);
             EXPECT_EQ(r.getRoleName(), "Bob");
         }},
        {"DelMapNPCResp", "44049", [] { return std::make_shared<DelMapNPCResp>(); }, {0x00, 0x00},
         [](MessageBody& b) { EXPECT_EQ(static_cast<DelMapNPCResp&>(b).getNpcArtStr(), ""); }},
        {"MapReachNPCReq", "44050", [] { return std::make_shared<MapReachNPCReq>(); }, {0x00, 0x01, 0x86, 0xA0, 0x02},
         [](MessageBody& b) {
             auto& r = static_cast<MapReachNPCReq&>(b);
             // 0x000186A0 is 100000, a number that needs three of the four bytes.
             EXPECT_EQ(r.getMapCityNPCNo(), 100000);
             EXPECT_EQ(r.getReachType(), 2);
         }},
        {"StayMapNpcReq", "44051", [] { return std::make_shared<StayMapNpcReq>(); }, {0x03, 0x00, 0x00, 0x00, 0x02},
         [](MessageBody& b) {
             auto& r = static_cast<StayMapNpcReq&>(b);
             EXPECT_EQ(r.getType1(), 3);
             EXPECT_EQ(r.getNo(), 2);
         }},
        {"StayMapNpcResp", "44052", [] { return std::make_shared<StayMapNpcResp>(); }, {0x00, 0x00, 0x00, 0x01},
         [](MessageBody& b) { EXPECT_EQ(static_cast<StayMapNpcResp&>(b).getNo(), 1); }},
        {"ScreenMoveReq", "44053", [] { return std::make_shared<ScreenMoveReq>(); },
         {0xFF, 0xFF, 0xFF, 0xFD, 0x00, 0x00, 0x00, 0x0C, 0x01},
         [](MessageBody& b) {
             auto& r = static_cast<ScreenMoveReq&>(b);
             // These coordinates are signed 32-bit integers, unlike the floats of MapMoveReq:
             // 0xFFFFFFFD is -3.
             EXPECT_EQ(r.getPointx(), -3);
             EXPECT_EQ(r.getPointz(), 12);
             EXPECT_EQ(r.getDisConnectIntoMap(), 1);
         }},
        {"ScreenMoveResp", "44054", [] { return std::make_shared<ScreenMoveResp>(); },
         Cat({{0x00, 0x00, 0x00, 0x01, 0x00, 0x01, '5', 0x00, 0x00, 0x00, 0x01}, kRole}),
         [](MessageBody& b) {
             auto& r = static_cast<ScreenMoveResp&>(b);
             EXPECT_EQ(r.getResult(), 1);
             EXPECT_EQ(r.getDelRoleId(), "5");
             // The role count comes after the text, so its position depends on the text's length:
             // 4 bytes of result, 2 + 1 of text, then the count at offset 7.
             EXPECT_EQ(r.getAddRoleCount(), 1);
             ASSERT_EQ(r.getAddRoleList().size(), 1u);
             ExpectRole(r.getAddRoleList()[0]);
         }},
        {"QueryMePointResp", "44055", [] { return std::make_shared<QueryMePointResp>(); }, kRole,
         [](MessageBody& b) { ExpectRole(static_cast<QueryMePointResp&>(b).getPointRe()); }},
        {"MapPvpIntoFightReq", "44057", [] { return std::make_shared<MapPvpIntoFightReq>(); },
         {0x00, 0x03, 'B', 'o', 'b'},
         [](MessageBody& b) { EXPECT_EQ(static_cast<MapPvpIntoFightReq&>(b).getBeRoleName(), "Bob"); }},
    };
    // Each case gets a new record, and the trace puts its name into the message of any failure
    // inside the helpers.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<MessageBody> record = c.make();
        Decode(c.key, c.bytes, *record);
        if (c.check) c.check(*record);
        // Encodes the record that was just decoded, so a field that is read but not written back
        // fails here even where the case has no check of its own.
        EXPECT_EQ(Encode(c.key, *record), c.bytes);
    }
    // The bare player record, read as the notice body.
    auto role = std::make_shared<MapRolePointRe>();
    // Decoded once more into a typed shared pointer, the form ExpectRole takes.
    Decode("44040", kRole, *role);
    ExpectRole(role);
}

}  // namespace
}  // namespace game::world_map_records_test
