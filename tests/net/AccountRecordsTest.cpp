// The account, role, clock and state-server records against bytes written out by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include "net/records/AccountRecords.h"
#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/records/RoleRecords.h"
#include "net/records/StateServerRecords.h"
#include "net/records/SystemRecords.h"
#include "net/records/EquipRecords.h"
#include "support/LogCapture.h"
#include "tables/XmlFile.h"

namespace account_records_test {

using namespace game;
using Bytes = std::vector<uint8_t>;

namespace {

// Writes one body under the message's decimal code. The server name given to the MessageCode
// settles the wire format: the GameServer bytes here are big-endian with length-prefixed strings,
// the StateServer ones little-endian with zero-ended strings.
Bytes Encode(MessageCode& code, const MessageBody& body, std::string_view key) {
    Bytes out;
    code.setMessageBody(out, key, body);
    return out;
}

template <class T>
T Decode(MessageCode& code, const Bytes& bytes, std::string_view key, size_t* left = nullptr) {
    T record;
    ByteReader in(bytes);
    code.getMessageBody(in, key, record);
    // Reports the unread bytes. Zero means the record's declaration accounts for the whole
    // message; a missing last field would leave some over.
    if (left) *left = in.Remaining();
    return record;
}

}  // namespace

TEST(AccountRecords, RequestsEncodeAsTheServersRead) {
    MessageCode game("GameServer"), state("StateServer");

    UserLogoutReq logout;
    logout.setRoleId(9);
    // The role id goes out as four bytes, highest first.
    EXPECT_EQ(Encode(game, logout, "40981"), (Bytes{0x00, 0x00, 0x00, 0x09}));

    QueryServerListReq list;  // the state server reads little-endian
    list.setQueryGameID(40);
    list.setIssuerID(1);
    // 40 is 0x28 and comes first, the lowest byte leading. The game server codec would put it
    // fourth.
    EXPECT_EQ(Encode(state, list, "1"), (Bytes{0x28, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}));

    CheckNameReq check;
    check.setAccount("ab");
    check.setRoleName("\xE5\x90\x8D");  // one three-byte character
    // A string is a two-byte length followed by its bytes. The length counts bytes, not
    // characters, so the single character of the role name is written with length 3.
    EXPECT_EQ(Encode(game, check, "40963"), (Bytes{0x00, 0x02, 'a', 'b', 0x00, 0x03, 0xE5, 0x90, 0x8D}));

    UserLoginReq login;  // fields not set go out as 0 and the empty string
    login.setAccount("a");
    login.setClientType(2);
    login.setRoleId(0x01020304);
    // Unset fields still take their place on the wire. Leaving one out would shift the client type
    // 2 and the closing role id 01 02 03 04, and the server would read the wrong fields.
    EXPECT_EQ(Encode(game, login, "40967"), (Bytes{0, 0, 0, 0,    0x00, 0x01, 'a',  0x00, 0x00, 0x00, 0x00, 0,
                                                   0, 0, 2, 0x00, 0x00, 0x00, 0x00, 1,    2,    3,    4}));

    HitPushInfoReq push;
    push.setNo(3);
    push.setState(1);
    // The number takes four bytes and the state one, five in all. A state written as an int would
    // make eight.
    EXPECT_EQ(Encode(game, push, "45827"), (Bytes{0, 0, 0, 3, 1}));

    GmCmdResp gm;  // accessors getCMD/setCMD for the field cmd
    gm.setResult(1);
    gm.setCMD("go");
    EXPECT_EQ(gm.getCMD(), "go");
    EXPECT_EQ(Encode(game, gm, "65281"), (Bytes{0, 0, 0, 1, 0x00, 0x02, 'g', 'o'}));
}

TEST(AccountRecords, VerificationReplyWithoutRolesHasAnEmptyList) {
    MessageCode game("GameServer");
    // Result 1, then length 3 and "acc", then a count of 0 after which no role follows.
    Bytes bytes{0, 0, 0, 1, 0x00, 0x03, 'a', 'c', 'c', 0, 0, 0, 0};
    // Starts at a value the decode cannot leave by chance, so the 0 checked below must have been
    // written by Decode.
    size_t left = 99;
    auto reply = Decode<UserVerifyResp>(game, bytes, "40962", &left);
    EXPECT_EQ(reply.getResult(), 1);
    EXPECT_EQ(reply.getAccount(), "acc");
    EXPECT_EQ(reply.getCount(), 0);
    EXPECT_TRUE(reply.getList().empty());
    // A record that was never decoded has an empty list too, so callers can loop over it without a
    // check.
    EXPECT_TRUE(UserVerifyResp().getList().empty());
    EXPECT_EQ(left, 0u);
}

TEST(AccountRecords, VerificationReplyReadsTwoRolesBackToBack) {
    MessageCode game("GameServer");
    // The count says how many roles to read, and they follow with no separator. A wrong width in
    // the first role would therefore misplace every field of the second, which is why the two
    // carry different values.
    Bytes bytes{
        0,    0,    0,   1,                                                  // result
        0x00, 0x01, 'u',                                                     // account
        0,    0,    0,   2,                                                  // count
        0,    0,    0,   7, 0x00, 0x02, 'A',  'l',                           // role 7 "Al"
        0,    0,    0,   1, 0,    0,    0,    35,   0,    0,    0x03, 0xE9,  // race 1, level 35, hero 1001
        0,    0,    0,   0, 0,    0,    0x01, 0x8B, 0xCF, 0xE5, 0x68, 0x00,  // status 0, time 1700000000000
        0,    0,    0,   3, 0x00, 0x00,                                      // role 3, no name
        0,    0,    0,   2, 0,    0,    0,    1,    0,    0,    0x03, 0xEA,  // race 2, level 1, hero 1002
        0,    0,    0,   5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // status 5, time -1
    };
    size_t left = 99;
    auto reply = Decode<UserVerifyResp>(game, bytes, "40962", &left);
    // An assertion that stops the test, because the next two lines dereference both entries.
    ASSERT_EQ(reply.getList().size(), 2u);
    const UserRoleRe& a = *reply.getList()[0];
    const UserRoleRe& b = *reply.getList()[1];
    EXPECT_EQ(a.getRoleId(), 7);
    EXPECT_EQ(a.getRoleName(), "Al");
    EXPECT_EQ(a.getRoleRace(), 1);
    EXPECT_EQ(a.getRoleLevel(), 35);
    EXPECT_EQ(a.getHeroNo(), 1001);
    // The bytes 01 8B CF E5 68 00 make 1700000000000, more than 32 bits can hold, so a time cut to
    // an int would fail here.
    EXPECT_EQ(a.getRoleStatusTime(), 1700000000000LL);
    EXPECT_EQ(b.getRoleId(), 3);
    EXPECT_EQ(b.getRoleName(), "");
    EXPECT_EQ(b.getHeroNo(), 1002);
    EXPECT_EQ(b.getRoleStatus(), 5);
    // Eight bytes of FF read as -1: the time is a signed 64-bit value.
    EXPECT_EQ(b.getRoleStatusTime(), -1);
    EXPECT_EQ(left, 0u);
}

TEST(AccountRecords, RolesSortByAscendingRoleId) {
    RecordList<UserRoleRe> roles;
    for (int id : {7, 3, 5}) {
        auto r = std::make_shared<UserRoleRe>();
        r->setRoleId(id);
        roles.push_back(r);
    }
    // std::sort needs a strict order, so the test is "less than 0". Accepting 0 would call equal
    // roles smaller than each other and break the sort's precondition.
    std::sort(roles.begin(), roles.end(), [](const auto& x, const auto& y) { return x->CompareTo(*y) < 0; });
    std::vector<int> ids;
    for (const auto& r : roles) ids.push_back(r->getRoleId());
    EXPECT_EQ(ids, (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(roles[0]->CompareTo(*roles[0]), 0);
    // Role 7 against role 3 gives exactly 1, the sign of the comparison and not the difference 4.
    EXPECT_EQ(roles[2]->CompareTo(*roles[0]), 1);
}

TEST(AccountRecords, LoginReplyMixesByteShortAndLongFields) {
    MessageCode game("GameServer");
    // Fields of one, two, four and eight bytes follow each other without padding. The role id is
    // 00 00 30 39, which is 12345.
    Bytes bytes{0,    0,    0, 1, 0, 0, 0x30, 0x39, 0x00, 0x01, 'u', 0x00, 0x01, 'R',
                2,                                 // roleRace
                0x00, 0x0C,                        // gateServerId 12
                1,                                 // punishStatus
                0,    0,    0, 0, 0, 0, 0,    60,  // punishTime
                0xFF, 0xFE,                        // guildId -2
                9};                                // vipLevel
    auto reply = Decode<UserLoginResp>(game, bytes, "40966");
    EXPECT_EQ(reply.getRoleId(), 12345);
    EXPECT_EQ(reply.getRoleName(), "R");
    EXPECT_EQ(reply.getRoleRace(), 2);
    EXPECT_EQ(reply.getGateServerId(), 12);
    EXPECT_EQ(reply.getPunishStatus(), 1);
    EXPECT_EQ(reply.getPunishTime(), 60);
    // FF FE is -2 as a signed 16-bit value; read unsigned it would be 65534.
    EXPECT_EQ(reply.getGuildId(), -2);
    EXPECT_EQ(reply.getVipLevel(), 9);
}

TEST(AccountRecords, ServerListOfTwoZeroEndedServers) {
    MessageCode state("StateServer");
    // The count 2 with its low byte first, in the state server's order.
    Bytes bytes{0x02, 0x00, 0x00, 0x00};
    for (std::string s : {"1/One/10.0.0.1/9001/1/0/0/new", "2/Two/10.0.0.2/9002/2/1/0/"}) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        // The insert copies the characters without a terminator, and on this server the zero byte
        // is what ends a string. Without it the two entries would run together.
        bytes.push_back(0x00);
    }
    size_t left = 99;
    auto reply = Decode<QueryServerListResp>(state, bytes, "2", &left);
    EXPECT_EQ(reply.getCount(), 2);
    ASSERT_EQ(reply.getServerList().size(), 2u);
    EXPECT_EQ(reply.getServerList()[0]->getServer(), "1/One/10.0.0.1/9001/1/0/0/new");
    // The entry arrives as one unsplit string, so its last slash with nothing behind it has to
    // survive.
    EXPECT_EQ(reply.getServerList()[1]->getServer(), "2/Two/10.0.0.2/9002/2/1/0/");
    // Also shows that the zero byte ending the second string was consumed.
    EXPECT_EQ(left, 0u);
}

TEST(AccountRecords, RoleInfoPurchaseCountersFollowTheWireOrder) {
    MessageCode game("GameServer");
    // Neighbouring counters have the same width, so swapping two of them would still decode
    // without an error. From buySpTime on, the fields hold different values, and a swap between
    // checked ones shows up as a wrong number.
    Bytes bytes{
        0,    0,    0,    1,                         // 1 result
        0,    0,    0,    0,    0,  0,  0x01, 0x00,  // 2 roleId 256
        0x00, 0x02, 'N',  'a',                       // 3 roleName
        0,    0,    0,    2,                         // 4 roleRace
        0,    0,    0x27, 0x10,                      // 5 maxFightValue 10000
        0,    0,    0,    6,                         // 6 fightValueLv
        0,    0,    0x03, 0xE8,                      // 7 money 1000
        0,    0,    0,    50,                        // 8 coin
        0,    0,    0,    8,                         // 9 kuafuMoney
        0,    0,    0,    9,                         // 10 exploit
        0,    0,    0,    10,                        // 11 courage
        0,    0,    0,    11,                        // 12 justice
        13,   14,   15,                              // 13 buySpTime, 14 buyMoneyTime, 15 buyEnergyTime
        7,                                           // 16 roleCompetitionState
        21,   22,   23,   24,   25, 26,              // 17-22 expLeftTimes1..6
        27,   28,   29,   30,   31,                  // 23 money, 24 mutual, 25 attack, 26 escort, 27 renames
        0,    0,    0,    32,                        // 28 clubContribution
        0,    0,    0,    33,                        // 29 pvp3Money
        0x00, 34,                                    // 30 buySkillPointTime
    };
    size_t left = 99;
    auto info = Decode<QueryRoleInfoResp>(game, bytes, "40992", &left);
    // The role id takes eight bytes in this reply, against four in the login reply.
    EXPECT_EQ(info.getRoleId(), 256);
    EXPECT_EQ(info.getRoleName(), "Na");
    EXPECT_EQ(info.getMaxFightValue(), 10000);
    EXPECT_EQ(info.getMoney(), 1000);
    EXPECT_EQ(info.getCoin(), 50);
    EXPECT_EQ(info.getJustice(), 11);
    EXPECT_EQ(info.getBuySpTime(), 13);
    EXPECT_EQ(info.getBuyMoneyTime(), 14);
    EXPECT_EQ(info.getBuyEnergyTime(), 15);
    EXPECT_EQ(info.getRoleCompetitionState(), 7);
    EXPECT_EQ(info.getExpLeftTimes1(), 21);
    EXPECT_EQ(info.getExpLeftTimes6(), 26);
    EXPECT_EQ(info.getMoneyLeftTimes(), 27);
    // The 26th field, marked escort in the bytes above, is read through this accessor.
    EXPECT_EQ(info.getBiaoCheTimes(), 30);
    EXPECT_EQ(info.getChangeRoleNameTimes(), 31);
    EXPECT_EQ(info.getClubContribution(), 32);
    EXPECT_EQ(info.getPvp3Money(), 33);
    // The last field is two bytes wide, unlike the one-byte purchase counters before it.
    EXPECT_EQ(info.getBuySkillPointTime(), 34);
    EXPECT_EQ(left, 0u);
    // And the record writes the same bytes back.
    EXPECT_EQ(Encode(game, info, "40992"), bytes);
}

TEST(AccountRecords, PushesAndClockReplies) {
    MessageCode game("GameServer"), pvp("PVPServer");
    // Four bytes of sp, eight of time and one of flag: 0x37 is 55 and 0x1000 is 4096.
    auto sp = Decode<NotifyRefSpResp>(game, {0, 0, 0, 55, 0, 0, 0, 0, 0, 0, 0x10, 0x00, 0}, "41004");
    EXPECT_EQ(sp.getSp(), 55);
    EXPECT_EQ(sp.getLastRefSpTime(), 4096);
    EXPECT_EQ(sp.getRefFlag(), 0);
    auto time = Decode<SysTimeResp>(game, {0, 0, 0, 1, 0, 0, 0x01, 0x8B, 0xCF, 0xE5, 0x68, 0x00}, "65283");
    EXPECT_EQ(time.getCurrTime(), 1700000000000LL);
    // This reply has no result field in front, unlike the SysTimeResp above: the eight bytes are
    // the time itself, 0x0102 = 258. They also show that the PVPServer codec is big-endian.
    auto sync = Decode<TimeSyncResp>(pvp, {0, 0, 0, 0, 0, 0, 0x01, 0x02}, "64532");
    EXPECT_EQ(sync.getServerTime(), 258);
    // 0x4E5D is 20061. The phase is a single byte, so the account's length starts right after the
    // 2.
    auto kick = Decode<DisconnectReq>(game, {0, 0, 0x4E, 0x5D, 0, 0, 0, 4, 2, 0x00, 0x01, 'k'}, "40976");
    EXPECT_EQ(kick.getResult(), 20061);
    EXPECT_EQ(kick.getRoleId(), 4);
    EXPECT_EQ(kick.getDisconnectPhase(), 2);
    EXPECT_EQ(kick.getAccount(), "k");
}

TEST(AccountRecords, EveryRecordIsRegisteredForTheDeclarationCheck) {
    // RecordRegistry.EveryRegisteredClassIsDeclaredCorrectly checks whatever is registered;
    // this makes sure none of these records escapes it.
    for (const char* name : {"UserVerifyReq",
                             "UserVerifyResp",
                             "UserRoleRe",
                             "LoginQueueReq",
                             "LoginQueueResp",
                             "CheckNameReq",
                             "CheckNameResp",
                             "CreateRoleReq",
                             "CreateRoleResp",
                             "UserLoginReq",
                             "UserLoginResp",
                             "UserLogoutReq",
                             "UserLogoutResp",
                             "DisconnectReq",
                             "DisconnectResp",
                             "LoginReq",
                             "LoginResp",
                             "RoleDetailResp",
                             "QueryRoleInfoResp",
                             "WatchRoleReq",
                             "WatchRoleResp",
                             "NotifyRefSpResp",
                             "NotifyRefEgResp",
                             "ChangeNameReq",
                             "ChangeNameResp",
                             "ActiveCodeReq",
                             "ActiveCodeResp",
                             "QueryGuideInfoResp",
                             "UpdateStepReq",
                             "UpdateStepResp",
                             "HitPushInfoReq",
                             "HitPushInfoResp",
                             "QueryPushInfoResp",
                             "RoleLevyRe",
                             "NotifyFuncOpenResp",
                             "ReconnectServerResp",
                             "SysTimeResp",
                             "TimeSyncReq",
                             "TimeSyncResp",
                             "GmReq",
                             "GmResp",
                             "GmCmdResp",
                             "QueryServerListReq",
                             "QueryServerListResp",
                             "QueryServerResp",
                             "HeroInfoRe",
                             "HeroDetailRe",
                             "HeroSkillRe",
                             "BagItemRe",
                             "PopRedPointResp",
                             "EquipInfoRe",
                             "EquipDetailRe",
                             "EquipStoneRe",
                             "QuerySoldierInfoRe",
                             "BattleDetailRe",
                             "ChapterDetailRe"}) {
        // Find gives null for a name that is not registered as a body. The loop carries on after a
        // failure, and the printed name tells which record it was; a new record needs its name
        // added to this list.
        EXPECT_NE(RecordRegistry::Find(name, RecordClass::Kind::Body), nullptr) << name;
    }
}

TEST(AccountRecords, EquipmentSortsByTheCharacterOfItsRow) {
    // CompareTo takes the Character from the shared table, so rows left by another test could
    // change the results.
    XmlFile::Reset();
    for (auto [no, character] : {std::pair{3600101, 5}, std::pair{3600102, 9}, std::pair{3600103, 5}}) {
        EquipInfo row;
        row.No = no;
        row.Character = character;
        XmlFile::Instance().AddEquipInfo(row);
    }
    // Sets the number alone; the Character reaches the comparison through the table row.
    auto piece = [](int32_t no) {
        EquipInfoRe e;
        e.setEquipNo(no);
        return e;
    };
    // Character 9 goes before 5, so the result is -1, the reverse of ascending order.
    EXPECT_EQ(piece(3600102).CompareTo(piece(3600101)), -1);  // the higher Character first
    EXPECT_EQ(piece(3600101).CompareTo(piece(3600102)), 1);
    // Different numbers with the same Character 5 compare equal, so a plain std::sort may leave
    // such pieces in either order.
    EXPECT_EQ(piece(3600101).CompareTo(piece(3600103)), 0);
    EXPECT_EQ(piece(3600101).CompareTo(piece(1)), -1);  // a piece without a row goes last
    EXPECT_EQ(piece(1).CompareTo(piece(3600101)), 1);
    // Two pieces without a row must tie. If each went behind the other, the order would contradict
    // itself and could not be used for sorting.
    EXPECT_EQ(piece(1).CompareTo(piece(2)), 0);
    XmlFile::Reset();
}

}  // namespace account_records_test
