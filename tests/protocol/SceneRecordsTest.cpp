// City scene records against bytes laid out by hand: the three requests, the join reply with
// its role list, the arrival with its nested role, the departure and the two notices.
#include <gtest/gtest.h>

#include <vector>

#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/records/SceneRecords.h"
#include "support/LogCapture.h"

namespace game::scene_records_test {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes Encode(const char* key, const MessageBody& record) {
    MessageCode code("GameServer");
    Bytes out;
    code.setMessageBody(out, key, record);
    return out;
}

// T appears only as the return type, so callers must name it. Nothing is written back here, unlike
// a round trip, so a reply's field order is proved only by the getter checks that follow each
// call.
template <class T>
T Decode(const char* key, const Bytes& bytes) {
    MessageCode code("GameServer");
    // The capture has to exist before the body is read, or lines logged during decoding would be
    // missed.
    testsupport::LogCapture log;
    T record;
    ByteReader in(bytes);
    code.getMessageBody(in, key, record);
    EXPECT_EQ(in.Remaining(), 0u) << key;
    EXPECT_TRUE(log.Lines().empty()) << key;
    return record;
}

TEST(SceneRecordsTest, RequestsCarryTheirFieldsInWireOrder) {
    RoleJoinSceneReq join;
    join.setSceneNo(1001);
    join.setDisConnectIntoScene(1);
    // Integers go high byte first: 1001 is 3 * 256 + 233, hence 03 E9 in the last two of four
    // bytes. The flag after it takes a single byte, giving five in all.
    EXPECT_EQ(Encode("43780", join), (Bytes{0x00, 0x00, 0x03, 0xE9, /*disConnectIntoScene*/ 0x01}));

    UpdatePointReq move;
    move.setCurPointX(1.5f);
    move.setCurPointY(0.0f);
    move.setCurPointZ(-2.25f);
    // Floats are sent as their IEEE 754 bits, high byte first: 1.5 is 3FC00000 and -2.25 is
    // C0100000, the top bit being the sign.
    EXPECT_EQ(Encode("43776", move),
              (Bytes{0x3F, 0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0, 0x10, 0x00, 0x00}));

    QueryOtherAIReq check;
    // Four different bytes make any change of byte order visible.
    check.setOtherRoleId(0x01020304);
    check.setArenaId(9);
    EXPECT_EQ(Encode("43783", check), (Bytes{0x01, 0x02, 0x03, 0x04, 0x00, 0x00, 0x00, 0x09}));
}

// One role record: id 0x0000000100000002 (past 32 bits), "Ann", hero 30000001 (0x01C9C381),
// at (1.5, 0, -2.25), equipment "7,8", club "C".
const Bytes kRole = {
    0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x02,  // roleId
    0x00, 0x03, 'A', 'n', 'n',                       // roleName
    0x01, 0xC9, 0xC3, 0x81,                          // heroNo
    0x3F, 0xC0, 0x00, 0x00,                          // pointX
    0x00, 0x00, 0x00, 0x00,                          // pointY
    0xC0, 0x10, 0x00, 0x00,                          // pointZ
    0x00, 0x03, '7', ',', '8',                       // equipNoStr
    0x00, 0x01, 'C',                                 // clubName
};

// Exact comparison of the floats is sound because 1.5, 0 and -2.25 have exact binary forms. An id
// cut to 32 bits would come back as 2 and fail the first check.
void ExpectRole(const SceneRolePointInfo& role) {
    EXPECT_EQ(role.getRoleId(), 0x0000000100000002LL);
    EXPECT_EQ(role.getRoleName(), "Ann");
    EXPECT_EQ(role.getHeroNo(), 30000001);
    EXPECT_EQ(role.getPointX(), 1.5f);
    EXPECT_EQ(role.getPointY(), 0.0f);
    EXPECT_EQ(role.getPointZ(), -2.25f);
    EXPECT_EQ(role.getEquipNoStr(), "7,8");
    EXPECT_EQ(role.getClubName(), "C");
}

TEST(SceneRecordsTest, JoinReplyDecodesEveryRoleOfTheCity) {
    Bytes bytes = {
        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x05,  // roleId (not read by the client)
        0x00, 0x00, 0x03, 0xE9,                          // sceneNo 1001
        0x00, 0x00, 0x00, 0x11,                          // sceneId
        0x00, 0x00, 0x00, 0x02,                          // roleNum
    };
    // The roles must follow the count directly and number exactly two; a surplus one would leave
    // bytes unread and fail in Decode.
    bytes.insert(bytes.end(), kRole.begin(), kRole.end());
    // The hero number ends in 82, one above the first role's. Of the sixteen zeros after it,
    // twelve are the three coordinates and the last four are two empty strings, each just a
    // two-byte length of 0.
    const Bytes second = {0, 0, 0, 0, 0, 0, 0, 7, 0, 1, 'B', 0x01, 0xC9, 0xC3, 0x82,
                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    bytes.insert(bytes.end(), second.begin(), second.end());
    auto resp = Decode<RoleJoinSceneResp>("43781", bytes);
    EXPECT_EQ(resp.getSceneNo(), 1001);
    EXPECT_EQ(resp.getSceneId(), 0x11);
    ASSERT_EQ(resp.getRolePointList().size(), 2u);
    ExpectRole(*resp.getRolePointList()[0]);
    EXPECT_EQ(resp.getRolePointList()[1]->getRoleId(), 7);
    EXPECT_EQ(resp.getRolePointList()[1]->getHeroNo(), 30000002);
    EXPECT_EQ(resp.getRolePointList()[1]->getClubName(), "");
}

TEST(SceneRecordsTest, NoticesDecode) {
    // The nested role has no count or marker before it, so the bare role bytes are the whole body.
    auto added = Decode<OtherAddPointResp>("43778", kRole);
    // A null role must end the test here, since the next line dereferences it.
    ASSERT_NE(added.getAddRolePoint(), nullptr);
    ExpectRole(*added.getAddRolePoint());

    // The type takes four bytes and the id eight, so the id's high half is 1 and its low half 2.
    auto left = Decode<DelPointResp>("43779", Bytes{0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 2});
    EXPECT_EQ(left.getAIType(), 1);
    EXPECT_EQ(left.getChangeAIId(), 0x0000000100000002LL);

    // The role id is four bytes wide in this notice, against eight in the departure and equipment
    // notices. The closing two zeros are the length of an empty club name.
    auto renamed = Decode<NotifyUpdateNameResp>("44056", Bytes{0, 0, 0, 9, 0, 2, 'N', 'o', 0, 0});
    EXPECT_EQ(renamed.getRoleId(), 9);
    EXPECT_EQ(renamed.getRoleName(), "No");
    EXPECT_EQ(renamed.getClubName(), "");

    // An eight-byte id and a four-byte hero number come first, then the length 8 and the eight
    // digits of the equipment text.
    auto dressed = Decode<NotifyUpdateEquipResp>(
        "44076", Bytes{0, 0, 0, 0, 0, 0, 0, 9, 0x01, 0xC9, 0xC3, 0x81, 0, 8, '3', '6', '0', '0', '0', '1', '0', '1'});
    EXPECT_EQ(dressed.getRoleId(), 9);
    EXPECT_EQ(dressed.getHeroNo(), 30000001);
    EXPECT_EQ(dressed.getEquipNoStr(), "36000101");
}

}  // namespace
}  // namespace game::scene_records_test
