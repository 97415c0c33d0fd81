// Heads and bodies through MessageCode, against bytes written out by hand.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "net/BaseMessageHandle.h"
#include "net/GameMessageHead.h"
#include "net/MessageCode.h"
#include "net/PVPMessageHead.h"
#include "net/StateServerMessageHead.h"
#include "net/TestRecords.h"
#include "support/LogCapture.h"

namespace message_code_test {

using namespace game;
using namespace codectest;
using Bytes = std::vector<uint8_t>;

namespace {

// Keeping the fields in separate brace groups lets the wire bytes below be read field by field. An
// empty group adds nothing.
Bytes Cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Starts from a default-constructed record, so a field the codec never reaches comes back with its
// default. Decoding failures show up in the record and in the log, as the tests below check, and
// not in a return value. The default key 40962 is 0xA002, the number seen in the expected log
// lines. The reader ends with the call, so a test that checks Remaining() has to build its own.
template <class T>
T Decode(MessageCode& code, const Bytes& bytes, std::string_view key = "40962") {
    T record;
    ByteReader in(bytes);
    code.getMessageBody(in, key, record);
    return record;
}

std::shared_ptr<TestRoleRe> Role(int32_t id, std::string name) {
    auto r = std::make_shared<TestRoleRe>();
    r->setRoleId(id);
    r->setRoleName(std::move(name));
    return r;
}

}  // namespace

// A null body makes setMessageSteam write the head alone, so these arrays are complete heads: 24
// bytes for the game server, 8 for PVP and 16 for the state server.
TEST(MessageHeads, EachHeadHasItsLayout) {
    MessageCode game("GameServer"), pvp("PVPServer"), state("StateServer");
    EXPECT_EQ(game.setMessageSteam(Message(BaseMessageHandle::getMessageHead(7, 1, 0xA001, 1), nullptr)),
              (Bytes{/*Version*/ 0x00, 0x00, 0x02, 0x00, /*UserID0*/ 0x00, 0x00, 0x00, 0x07,
                     /*UserID1*/ 0x00, 0x00, 0x00, 0x01, /*UserID2*/ 0x00, 0x00, 0x00, 0x00,
                     /*UserID3*/ 0x00, 0x00, 0x00, 0x01, /*MsgType*/ 0x00, 0x00, 0xA0, 0x01}));
    // With the longer argument list, the third argument lands in UserID2 and the last one becomes
    // MsgType. In the four-argument call above, the third argument, 0xA001, was itself the MsgType
    // and UserID2 stayed 0.
    EXPECT_EQ(game.setMessageSteam(Message(BaseMessageHandle::getMessageHead(7, 1, 3, 1, 0, 0, 0, 0, 0xFFFA), nullptr)),
              (Bytes{/*Version*/ 0, 0, 2, 0, /*UserID0*/ 0, 0, 0, 7, /*UserID1*/ 0, 0, 0, 1, /*UserID2*/ 0, 0, 0, 3,
                     /*UserID3*/ 0, 0, 0, 1, /*MsgType*/ 0, 0, 0xFF, 0xFA}));
    // The PVP head puts the message type before the user id, the reverse of the game head, and the
    // two arguments of 1 do not reach the wire.
    EXPECT_EQ(pvp.setMessageSteam(Message(BaseMessageHandle::getPVPMessageHead(7, 1, 0xFC13, 1), nullptr)),
              (Bytes{/*MsgType*/ 0x00, 0x00, 0xFC, 0x13, /*UserID0*/ 0x00, 0x00, 0x00, 0x07}));
    EXPECT_EQ(state.setMessageSteam(Message(BaseMessageHandle::getStateServerMessageHead(0x0201), nullptr)),
              (Bytes{/*Version*/ 0, 0, 0, 0, /*HeadReserved*/ 0, 0, 0, 0, /*MsgType, little-endian*/ 0x01, 0x02, 0, 0,
                     /*HeadReserved2*/ 0, 0, 0, 0}));
}

TEST(MessageHeads, DecodeFromTheirLayouts) {
    MessageCode game("GameServer"), state("StateServer");
    // UserID2 carries four different bytes, so a swapped byte order or a shifted field would show.
    // The version bytes 00 00 02 00 read as 512.
    Bytes gameBytes{0, 0, 2, 0, 0, 0, 0, 7, 0, 0, 0, 1, 0x12, 0x34, 0x56, 0x78, 0, 0, 0, 1, 0, 0, 0xA0, 0x02};
    ByteReader in(gameBytes);
    GameMessageHead head;
    game.getMessageHead(in, head);
    EXPECT_EQ(head.getVersion(), 512);
    EXPECT_EQ(head.getUserID0(), 7);
    EXPECT_EQ(head.getUserID2(), 0x12345678);
    EXPECT_EQ(head.getProtocolId(), 0xA002);
    // The head must consume exactly its 24 bytes, because a body is read from where the head
    // stops.
    EXPECT_EQ(in.Remaining(), 0u);

    // These fields are little-endian: 01 00 00 00 has to read as 1, where big-endian would give
    // 0x01000000. The encoding test leaves the version and the reserved fields at zero, so their
    // byte order is checked here. FF FF FF FF reads as -1 in either order.
    Bytes stateBytes{1, 0, 0, 0, 2, 0, 0, 0, 0x02, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    ByteReader in2(stateBytes);
    StateServerMessageHead shead;
    state.getMessageHead(in2, shead);
    EXPECT_EQ(shead.getVersion(), 1);
    EXPECT_EQ(shead.getHeadReserved(), 2);
    EXPECT_EQ(shead.getMsgType(), 2);
    EXPECT_EQ(shead.getHeadReserved2(), -1);
}

// The id is passed as a 64-bit value but kept in a signed 32-bit field. 0x10000FC14 loses its top
// bit and becomes 0xFC14, while 0xFFFFFFFF keeps all its bits and reads back as -1.
TEST(MessageHeads, ProtocolIdKeepsTheLow32Bits) {
    PVPMessageHead head;
    head.setProtocolId(0x1'0000'FC14LL);
    EXPECT_EQ(head.getMsgType(), 0xFC14);
    head.setProtocolId(0xFFFF'FFFFLL);
    EXPECT_EQ(head.getProtocolId(), -1);
    head.setLength(99);  // bookkeeping only: not on the wire
    MessageCode pvp("PVPServer");
    EXPECT_EQ(pvp.setMessageSteam(Message(std::make_shared<PVPMessageHead>(head), nullptr)).size(), 8u);
}

// Both fields hold 1, so the two halves of the output differ by byte order alone: a is written
// big-endian, b little-endian.
TEST(MessageBodies, MarkersChooseTheByteOrderPerField) {
    MessageCode code("GameServer");
    MixedEndianPair pair;
    pair.setA(1);
    pair.setB(1);
    Bytes out;
    code.setMessageBody(out, "1", pair);
    EXPECT_EQ(out, (Bytes{0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x00, 0x00}));
}

// The marker decides more than byte order. In the big form a string is a two-byte length followed
// by its bytes (00 02 C3 A9); in the little form it is its bytes followed by a zero (C3 A9 00).
// That makes the bodies 31 and 30 bytes long. The first field is a single byte and looks the same
// in both.
TEST(MessageBodies, EveryPlainTypeInBothMarkers) {
    const Bytes big{0x12, 0xFF, 0xFE, 1, 2, 3, 4, 1, 2, 3, 4, 5, 6, 7, 8, 0x3F, 0xC0, 0, 0,
                    0xC0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x02, 0xC3, 0xA9};
    const Bytes little{0x12, 0xFE, 0xFF, 4, 3, 2, 1, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0xC0, 0x3F,
                       0, 0, 0, 0, 0, 0, 0, 0xC0, 0xC3, 0xA9, 0x00};
    // Generic lambdas let the two record classes share one set of values and checks. 1.5 and -2.0
    // are exact in binary, so comparing them with equality is sound. The name is one character of
    // two UTF-8 bytes, which shows that the length counts bytes and not characters.
    auto fill = [](auto& r) {
        r.setFlag(0x12);
        r.setLevel(-2);
        r.setRoleId(0x01020304);
        r.setTime(0x0102030405060708);
        r.setRate(1.5f);
        r.setScore(-2.0);
        r.setName("\xC3\xA9");
    };
    auto check = [](const auto& r) {
        EXPECT_EQ(r.getFlag(), 0x12);
        EXPECT_EQ(r.getLevel(), -2);
        EXPECT_EQ(r.getRoleId(), 0x01020304);
        EXPECT_EQ(r.getTime(), 0x0102030405060708);
        EXPECT_EQ(r.getRate(), 1.5f);
        EXPECT_EQ(r.getScore(), -2.0);
        EXPECT_EQ(r.getName(), "\xC3\xA9");
    };
    MessageCode code("GameServer");
    AllTypesBig b;
    fill(b);
    AllTypesLittle l;
    fill(l);
    Bytes outBig, outLittle;
    code.setMessageBody(outBig, "10", b);
    code.setMessageBody(outLittle, "11", l);
    // Writing and reading are each compared with the handwritten bytes. A plain round trip would
    // still pass if both directions made the same mistake.
    EXPECT_EQ(outBig, big);
    EXPECT_EQ(outLittle, little);
    check(Decode<AllTypesBig>(code, big, "10"));
    check(Decode<AllTypesLittle>(code, little, "11"));
}

// An element is just its fields in a row, with no size or type tag around it, so the reader
// depends on the count and on the element class named in the record. A wrong element length would
// shift the second role and the tail.
TEST(MessageBodies, ListOfTwoRecordsFollowsItsCount) {
    const Bytes wire = Cat({{0, 0, 0, 1},              // result
                            {0, 0, 0, 2},              // count
                            {0, 0, 0, 7, 0, 2, 'a', 'b'},  // first role
                            {0, 0, 0, 8, 0, 0},        // second role, empty name
                            {0, 1, 'z'}});             // tail
    MessageCode code("GameServer");
    TestRoleListResp resp;
    resp.setResult(1);
    resp.setCOUNT(2);
    resp.setList({Role(7, "ab"), Role(8, "")});
    resp.setTail("z");
    Bytes out;
    code.setMessageBody(out, "40962", resp);
    EXPECT_EQ(out, wire);

    TestRoleListResp back = Decode<TestRoleListResp>(code, wire);
    EXPECT_EQ(back.getResult(), 1);
    ASSERT_EQ(back.getList().size(), 2u);
    EXPECT_EQ(back.getList()[0]->getRoleId(), 7);
    EXPECT_EQ(back.getList()[0]->getRoleName(), "ab");
    EXPECT_EQ(back.getList()[1]->getRoleId(), 8);
    // The elements must be separate objects. If one record were reused for the whole list, both
    // entries would show the last role read.
    EXPECT_NE(back.getList()[0], back.getList()[1]);
    EXPECT_EQ(back.getTail(), "z");
}

// FF FF FF FF is -1 as a signed count. Reading "z" from the tail proves that the list took no
// bytes in either case.
TEST(MessageBodies, CountZeroOrNegativeGivesAnEmptyList) {
    MessageCode code("GameServer");
    for (Bytes count : {Bytes{0, 0, 0, 0}, Bytes{0xFF, 0xFF, 0xFF, 0xFF}}) {
        TestRoleListResp back = Decode<TestRoleListResp>(code, Cat({{0, 0, 0, 1}, count, {0, 1, 'z'}}));
        EXPECT_TRUE(back.getList().empty());
        EXPECT_EQ(back.getTail(), "z");
    }
}

// The holder is put into its own item list. The encoder leaves that entry out, so one role is
// written and num is set to 1 to match. The owner follows as bare fields with no presence marker:
// 0, 0, 0, 3 is its id, then comes its name.
TEST(MessageBodies, UntypedListSkipsItselfAndNestedRecordIsItsFields) {
    MessageCode code("GameServer");
    auto holder = std::make_shared<TestHolder>();
    holder->setNum(1);
    holder->setItems({holder, Role(9, "x")});
    holder->setOwner(Role(3, "o"));
    Bytes out;
    code.setMessageBody(out, "5", *holder);
    // The holder owns itself through a shared_ptr in its list, so its count would never reach zero
    // and it would leak. This has to come after the encoding, which still needs the items.
    holder->setItems({});  // break the cycle
    const Bytes wire{0x01, 0, 0, 0, 9, 0, 1, 'x', 0, 0, 0, 3, 0, 1, 'o'};
    EXPECT_EQ(out, wire);

    TestHolder back = Decode<TestHolder>(code, wire, "5");
    ASSERT_EQ(back.getItems().size(), 1u);
    auto item = RecordCast<TestRoleRe>(back.getItems()[0]);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->getRoleName(), "x");
    ASSERT_TRUE(back.getOwner());
    EXPECT_EQ(back.getOwner()->getRoleId(), 3);
}

// Missing bytes are filled in singly, so a number can be part real and part zero: the level gets
// FF from the body and 00 for its absent low byte, giving 0xFF00, or -256. A one-byte field is the
// exception and reads as 255.
TEST(MessageBodies, ShortBodyDecodesWithZerosAnd255) {
    MessageCode code("GameServer");
    AllTypesBig empty = Decode<AllTypesBig>(code, {}, "10");
    EXPECT_EQ(empty.getFlag(), 255);
    EXPECT_EQ(empty.getLevel(), 0);
    EXPECT_EQ(empty.getName(), "");
    AllTypesBig cut = Decode<AllTypesBig>(code, {0x12, 0xFF}, "10");
    EXPECT_EQ(cut.getFlag(), 0x12);
    EXPECT_EQ(cut.getLevel(), -256);  // FF then a zero byte
    EXPECT_EQ(cut.getRoleId(), 0);

    // A list element cut short still decodes with its missing bytes as zero, and the short body
    // is a warning naming the message and both sizes, in a release build too: the role id lacks
    // 1 byte, its name's length 2 and the tail's length 2.
    testsupport::LogCapture log;
    // The debug flag is global, so its old value is saved and put back. That happens before the
    // assertions, because a failing ASSERT leaves the test at once and would otherwise leave
    // release mode set for later tests.
    const bool debugBuild = engine::Debug::isDebugBuild();
    engine::Debug::set_isDebugBuild(false);
    TestRoleListResp resp = Decode<TestRoleListResp>(code, Cat({{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 1}}));
    engine::Debug::set_isDebugBuild(debugBuild);
    ASSERT_EQ(resp.getList().size(), 1u);
    // The bytes 00 00 01 plus one zero give 0x100. The record would read 4 + 4 + 4 + 2 + 2 = 16
    // bytes, and 11 are there.
    EXPECT_EQ(resp.getList()[0]->getRoleId(), 0x100);
    EXPECT_EQ(resp.getList()[0]->getRoleName(), "");
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"message 0xa002 TestRoleListResp: body of 11 bytes, its record reads 16; "
                                                    "the missing 5 read as zero (a byte as 255)"});
    EXPECT_TRUE(log.Errors().empty());

    // A whole body, or one with bytes to spare, says nothing.
    log.Clear();
    // The role id and its empty name are complete and the tail has length 0, which leaves EE as
    // the spare byte.
    Decode<TestRoleListResp>(code, Cat({{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 1, 0, 0, 0}, {0, 0, 0xEE}}));
    EXPECT_TRUE(log.Lines().empty());
}

// Here b is 00 00 00 06 read little-endian, hence 0x06000000. The two spare bytes stay in the
// reader and cause no failure.
TEST(MessageBodies, ExtraBytesAfterTheLastFieldAreIgnored) {
    MessageCode code("GameServer");
    Bytes wire{0, 0, 0, 5, 0, 0, 0, 6, 0xEE, 0xEE};
    ByteReader in(wire);
    MixedEndianPair pair;
    code.getMessageBody(in, "1", pair);
    EXPECT_EQ(pair.getA(), 5);
    EXPECT_EQ(pair.getB(), 0x06000000);
    EXPECT_EQ(in.Remaining(), 2u);
}

// The name's length 80 00 is 32768, one more than a signed 16-bit value can hold. Decoding ends
// there without throwing to the caller: result and COUNT keep what was read, while the tail stays
// empty although its bytes are present.
TEST(MessageBodies, BadStringLengthStopsAtThatFieldAndIsLogged) {
    testsupport::LogCapture log;
    MessageCode code("GameServer");
    TestRoleListResp resp = Decode<TestRoleListResp>(
        code, Cat({{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 4, 0x80, 0x00, 'a'}, {0, 1, 'z'}}), "40962");
    EXPECT_EQ(resp.getResult(), 1);
    EXPECT_EQ(resp.getCOUNT(), 1);
    EXPECT_TRUE(resp.getList().empty());  // the list is only stored once complete
    EXPECT_EQ(resp.getTail(), "");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0],
              "Exception throw when parse:0xa002 MessageBodyTestRoleListResp Exception:string length 32768 is out of range");
    EXPECT_TRUE(log.Errors().empty());  // an information line
}

// The count comes from the peer, so it must not drive the loop or an allocation unchecked.
// Decoding gives up when the bytes left cannot cover the elements still claimed.
TEST(MessageBodies, HostileCountStopsOnceTheBodyCannotHoldTheElements) {
    testsupport::LogCapture log;
    MessageCode code("GameServer");
    // Two billion roles claimed, one and a half present.
    TestRoleListResp resp = Decode<TestRoleListResp>(
        code, Cat({{0, 0, 0, 1}, {0x7F, 0xFF, 0xFF, 0xFF}, {0, 0, 0, 7, 0, 1, 'a'}, {0, 0}}), "40962");
    EXPECT_EQ(resp.getResult(), 1);
    EXPECT_EQ(resp.getCOUNT(), 0x7FFFFFFF);
    EXPECT_TRUE(resp.getList().empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    // rfind from position 0 compares the start of the line, so the numbers that follow "claims"
    // are left open here.
    EXPECT_EQ(log.Lines()[0].rfind("Exception throw when parse:0xa002 MessageBodyTestRoleListResp Exception:list list claims", 0), 0u)
        << log.Lines()[0];

    // One byte left for the one element still claimed is a merely short body (its warning
    // only); none is not.
    log.Clear();
    // The 13 bytes are 1 for num, 4 + 2 for the item and 4 + 2 for the owner. Two are present, so
    // 11 are missing.
    TestHolder holder = Decode<TestHolder>(code, {1, 0x00}, "5");
    ASSERT_EQ(holder.getItems().size(), 1u);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"message 0x5 TestHolder: body of 2 bytes, its record reads 13; "
                                                    "the missing 11 read as zero (a byte as 255)"});
    // The first role uses up the body: its id is 1 and its name length is half there. One element
    // is still claimed with nothing left, so the list fails, and the role already read is
    // discarded with it.
    TestHolder two = Decode<TestHolder>(code, {2, 0x00, 0x00, 0x00, 0x01, 0x00}, "5");
    EXPECT_TRUE(two.getItems().empty());
    EXPECT_TRUE(log.Contains("list items claims 2 elements but the body has 0 bytes left for the last 1"));
}

// The element class is looked up by name when an element is read. With count 0 the bad name goes
// unnoticed and the field after the list reads 9. With count 1 decoding stops at the list, so that
// field keeps 0.
TEST(MessageBodies, UnknownElementClassFailsOnlyWhenAnElementIsRead) {
    testsupport::LogCapture log;
    MessageCode code("GameServer");
    BrokenElementClass none;
    Bytes zero{0, 0, 0, 0, 0, 0, 0, 9};
    ByteReader in(zero);
    code.getMessageBody(in, "77", none);
    EXPECT_EQ(none.getAfter(), 9);
    EXPECT_TRUE(log.Lines().empty());

    BrokenElementClass one;
    Bytes wire{0, 0, 0, 1, 0, 0, 0, 9};
    ByteReader in2(wire);
    code.getMessageBody(in2, "77", one);
    EXPECT_EQ(one.getAfter(), 0);
    EXPECT_TRUE(log.Contains("parse:0x4d MessageBodyBrokenElementClass Exception:no record class named NoSuchRecord"));
}

// The two directions fail differently. Decoding logs the problem and returns, keeping the fields
// set before it; encoding throws CodecError, so its caller must be ready for that.
TEST(MessageBodies, MissingAccessorFailsDecodingAndEncoding) {
    testsupport::LogCapture log;
    MessageCode code("GameServer");
    BrokenMissingAccessor r;
    Bytes wire{0, 0, 0, 3, 0, 0, 0, 4};
    ByteReader in(wire);
    code.getMessageBody(in, "1", r);
    EXPECT_EQ(r.getResult(), 3);
    EXPECT_TRUE(log.Contains("MessageBodyBrokenMissingAccessor Exception:"));
    Bytes out;
    EXPECT_THROW(code.setMessageBody(out, "1", r), CodecError);
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"GETMISSING  : 4"}));
}

TEST(MessageBodies, PlanIsPreparedOncePerKeyWithItsPlanTexts) {
    MessageCode code("GameServer");
    const Bytes wire = Cat({{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 7, 0, 0}, {0, 0}});
    Decode<TestRoleListResp>(code, wire);
    size_t built = code.PlansBuilt();
    EXPECT_EQ(built, 2u);  // the reply and its element
    Decode<TestRoleListResp>(code, wire);
    EXPECT_EQ(code.PlansBuilt(), built);

    // A field gives two plan entries in declaration order, one to get and one to set. A list entry
    // also names its element class and the field that holds its count. The endian markers run
    // parallel to the entries, so four fields give eight of each.
    const FieldPlan& plan = code.getMessageBodySeq("40962", TestRoleListResp());
    EXPECT_EQ(plan.entries, (std::vector<std::string>{"GETRESULT", "SETRESULT", "GETCOUNT", "SETCOUNT",
                                                      "GETLIST-TestRoleRe-COUNT", "SETLIST-TestRoleRe-COUNT",
                                                      "GETTAIL", "SETTAIL"}));
    EXPECT_EQ(plan.endians, std::vector<std::string>(8, "0"));
    // The element's plan lives under the path key.
    code.getMessageBodySeq("40962-SETLIST-TestRoleRe-COUNT", TestRoleRe());
    EXPECT_EQ(code.PlansBuilt(), built);
    // The same class under another key gets a plan of its own. The count rises by 1 and not 2,
    // because asking for the reply's plan does not prepare the element's.
    code.getMessageBodySeq("40963", TestRoleListResp());
    EXPECT_EQ(code.PlansBuilt(), built + 1);
}

// Replies of two classes in turn under one key: each is read by its own class's plan, though
// the codec tries the plan it used last first.
TEST(MessageBodies, RepliesOfTwoClassesUnderOneKeyTakeTheirOwnPlans) {
    // Eight bytes fit both classes: as a role they are id 9 and the name "ab", as a pair two
    // integers. The second round switches back to the first class, which would go wrong if the
    // last plan were reused on the key alone. The count staying at 2 shows that switching rebuilds
    // nothing.
    MessageCode code("GameServer");
    const Bytes wire = {0, 0, 0, 9, 0, 2, 'a', 'b'};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const auto role = Decode<TestRoleRe>(code, wire);
        EXPECT_EQ(role.getRoleId(), 9);
        EXPECT_EQ(role.getRoleName(), "ab");
        const auto pair = Decode<MixedEndianPair>(code, wire);
        EXPECT_EQ(pair.getA(), 9);
        EXPECT_EQ(pair.getB(), 0x62610200);  // the same four bytes little-endian
    }
    EXPECT_EQ(code.PlansBuilt(), 2u);
}

// The plan holds a get and a set entry per field, and a direction must follow just its own half.
// The ten bytes are result 2, count 0 and a zero tail length; an empty list adds none.
TEST(MessageBodies, EachFieldIsWrittenOnceAndReadOnce) {
    MessageCode code("GameServer");
    TestRoleListResp resp;
    resp.setResult(2);
    Bytes out;
    code.setMessageBody(out, "40962", resp);
    EXPECT_EQ(out, (Bytes{0, 0, 0, 2, 0, 0, 0, 0, 0, 0}));
    ByteReader in(out);
    TestRoleListResp back;
    code.getMessageBody(in, "40962", back);
    EXPECT_EQ(in.Remaining(), 0u);
    EXPECT_EQ(back.getResult(), 2);
}

// The 24-byte head comes first and the 8-byte body follows directly, with b still at its default
// 0.
TEST(MessageBodies, HeadAndBodyTogether) {
    MessageCode code("GameServer");
    auto body = std::make_shared<MixedEndianPair>();
    body->setA(2);
    Bytes out = code.setMessageSteam(Message(BaseMessageHandle::getMessageHead(1, 1, 0xA001, 1), body));
    ASSERT_EQ(out.size(), 32u);
    EXPECT_EQ(Bytes(out.begin() + 24, out.end()), (Bytes{0, 0, 0, 2, 0, 0, 0, 0}));
    // The body is prepared under the head's id in decimal.
    size_t built = code.PlansBuilt();
    code.getMessageBodySeq("40961", *body);
    EXPECT_EQ(code.PlansBuilt(), built);
    // A message may lack its body, as the head tests show, but not its head.
    EXPECT_THROW(code.setMessageSteam(Message(nullptr, body)), CodecError);
}

TEST(MessageBodies, ThreadsShareOneCodecWhilePlansAreAdded) {
    // The sending and receiving threads of a connection prepare plans at the same time; the
    // table grows several times meanwhile.
    MessageCode code("GameServer");
    const Bytes wire = Cat({{0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 7, 0, 1, 'a'}, {0, 1, 'z'}});
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            // 7 and 300 share no factor, so a thread visits all 300 keys once, in a scattered
            // order. The offset t starts the threads at different keys, so they meet on the same
            // keys at different moments, some finding a plan and others having to build it.
            for (int id = 0; id < 300; ++id) {
                TestRoleListResp r = Decode<TestRoleListResp>(code, wire, std::to_string((id * 7 + t) % 300));
                // The size is tested first, so an empty list is counted as wrong without touching
                // element 0.
                if (r.getList().size() != 1 || r.getList()[0]->getRoleId() != 7 || r.getTail() != "z") ++wrong;
            }
        });
    }
    // The threads use the codec, the wire bytes and the counter by reference, so they must end
    // before the results are read and those locals go away.
    for (auto& t : threads) t.join();
    EXPECT_EQ(wrong.load(), 0);
    // 300 keys with 2 plans apiece make 600. A higher count would mean that two threads had both
    // built the plan of one key.
    EXPECT_EQ(code.PlansBuilt(), 600u);  // each key's reply and element plan, once
}

}  // namespace message_code_test
