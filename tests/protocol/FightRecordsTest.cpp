// The real-time fight and team battle records decoded from bytes laid out by hand field by
// field, every record read and written back to its own bytes, the codec's guard on their
// counts, and the bundled configuration's mapping of their ids.
#include <gtest/gtest.h>

#include <string>

#include "net/ByteReader.h"
#include "net/ClassMapping.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "platform/engine/Resources.h"
#include "protocol/FightWire.h"
#include "net/records/FightActionRecords.h"
#include "net/records/FightServerRecords.h"
#include "net/records/TeamBattleRecords.h"
#include "support/LogCapture.h"

namespace fight_records_test {

using namespace game;
using pvetest::Bytes;
using pvetest::Wire;

namespace {

// Returns the number of bytes left unread, so a result of 0 means the record's fields covered the
// body exactly. The caller supplies the record, and the id does not choose the layout: the tests
// below decode many different records under one id. The id is passed as decimal text, so 0xFC12
// goes in as "64530", although the codec's log prints it in hex. Fight ids use the default server
// name, while the tests pass "GameServer" for the 0xC0xx ones.
size_t Decode(const Bytes& bytes, int32_t id, MessageBody& r, const char* server = "PVPServer") {
    MessageCode code(server);
    ByteReader in(bytes);
    code.getMessageBody(in, std::to_string(id), r);
    return in.Remaining();
}

// The inverse of Decode, starting from an empty buffer, so the result can be compared with a
// hand-laid body as a whole. Pass the same id and server as for the matching Decode to keep the
// two directions under the same conditions.
Bytes Encode(int32_t id, const MessageBody& r, const char* server = "PVPServer") {
    MessageCode code(server);
    Bytes out;
    code.setMessageBody(out, std::to_string(id), r);
    return out;
}

}  // namespace

// Three ids share one layout, so one body and one set of expectations serve all of them. The
// record and the log capture are created anew on each pass, because a field left over from the
// previous id could otherwise hide one that was not read.
TEST(FightSetUp, TheSameSetUpBytesDecodeUnderTheStartTheReLoginAndTheReconnectIds) {
    for (int32_t id : {0xFC12, 0xFC41, 0xFC43}) {
        SCOPED_TRACE(id);
        testsupport::LogCapture log;
        CreateBattleDataResp r;
        EXPECT_EQ(Decode(fighttest::CreateBattleBody(), id, r), 0u);
        // An empty log is checked as well as the byte count, because the codec reports a parse
        // failure by logging it and returning normally. The return value alone would not tell a
        // clean parse from a reported one.
        EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
        fighttest::ExpectTheSetUp(r);
        // Writing the decoded record back must give the input bytes again, which also covers
        // fields that have no getter check of their own.
        EXPECT_EQ(Encode(id, r), fighttest::CreateBattleBody());
    }
}

// Covers two kinds of bad input that end differently. A count far beyond the data is refused by
// the guard with a log line, while a body that merely ends early still fills the record, with
// default values for what is missing. In neither case does an exception reach the caller.
TEST(FightSetUp, AHostileCountStopsInTheGuardAndAShortSetUpKeepsWhatItRead) {
    {
        SCOPED_TRACE("2^31-1 participants");
        // The valid head is a type byte, two ints and a string. Then comes the participant count,
        // 0x7FFFFFFF, which is 2147483647, the largest signed 32-bit value. It is positive, so a
        // check for negative counts alone would let it through. The bytes after it hold only the
        // start of one participant.
        Bytes body = Wire().u8(1).i32(10).i32(0).str("").i32(0x7FFFFFFF).i32(501).str("Hero").b;
        testsupport::LogCapture log;
        CreateBattleDataResp r;
        Decode(body, 0xFC12, r);
        // Decoding writes straight into the record, so the fields read before the refused count
        // keep their values: type 1 and time 10. Callers therefore get a partly filled record
        // after a failure, not an untouched one.
        EXPECT_EQ(r.getBattleType(), 1);
        EXPECT_EQ(r.getGameTime(), 10);
        // The list stays empty even though bytes of a first participant follow the count, so the
        // guard acts before an element is added.
        EXPECT_TRUE(r.getRoleInfoList().empty());
        EXPECT_TRUE(log.Contains("Exception throw when parse:0xfc12 MessageBodyCreateBattleDataResp"));
        EXPECT_TRUE(log.Contains("list roleInfoList claims 2147483647 elements"))
            << ::testing::PrintToString(log.Lines());
    }
    // Each row names a record, the list field expected in the log line, and a body that is valid
    // up to that list's count. The list name has to match the codec's spelling exactly, since it
    // becomes part of the searched text.
    struct Hostile {
        const char* record;
        const char* list;
        Bytes body;
    };
    // Every row must lay out exactly the fields that precede its list. With one field too many or
    // too few, the huge number would be read as part of some other field and the guard would never
    // see it. RoleInfoVo, for example, needs an int, a string, a byte, an int and two bytes before
    // its count.
    Hostile hostile[] = {
        {"RoleInfoVo", "warriorDataList",
         Wire().i32(1).str("a").u8(0).i32(0).u8(0).u8(0).i32(0x7FFFFFFF).i32(1).b},
        {"WarriorDataVo", "warriorSkillList",
         [] {
             // WarriorDataVo has 26 fields ahead of its skill count: these 6, then 7 ints, 3
             // floats, 2 ints and 8 floats. The loops need statements, so the row is built by a
             // lambda that is called on the spot. A field added to the record before the skill
             // list has to be added here too.
             Wire w;
             w.i32(1).u8(0).u8(0).i32(0).u8(0).u8(0);
             for (int i = 0; i < 7; ++i) w.i32(0);
             for (int i = 0; i < 3; ++i) w.f32(0);
             w.i32(0).i32(0);
             for (int i = 0; i < 8; ++i) w.f32(0);
             w.i32(0x7FFFFFFF).i32(1);
             return w.b;
         }()},
        {"AttackDamageResp", "damageVoList", Wire().i32(0x7FFFFFFF).u8(1).b},
        {"BuffResp", "buffList", Wire().i32(0x7FFFFFFF).i32(1).b},
        {"RefreshSceneNpcResp", "npcList", Wire().i32(0x7FFFFFFF).i32(1).b},
        {"MutualJoinTeamResp", "list", Wire().i32(1).i32(0x7FFFFFFF).i32(1).b},
        {"NetworkObjectTransformChangeResp", "transformList", Wire().i32(0x7FFFFFFF).i32(1).b},
    };
    for (const Hostile& h : hostile) {
        SCOPED_TRACE(h.record);
        // The record is created from its class name, which lets one loop drive unrelated types
        // through the MessageBody base. The pointer is asserted before use because it is
        // dereferenced below, and a failed ASSERT ends the whole test, including the remaining
        // rows.
        std::shared_ptr<MessageBody> r = RecordRegistry::CreateBody(h.record);
        ASSERT_TRUE(r);
        testsupport::LogCapture log;
        // One id serves every record here. It only labels the parse, so the rows need no ids of
        // their own.
        Decode(h.body, 0xFC49, *r);
        EXPECT_TRUE(log.Contains(std::string("list ") + h.list + " claims 2147483647 elements"))
            << ::testing::PrintToString(log.Lines());
    }
    {
        SCOPED_TRACE("a push cut inside its second hit");
        // The count says 2, but only the first hit is complete. The second stops after its source
        // byte and attach int, with ten of its twelve fields missing. Unlike the huge counts
        // above, this small count passes the guard, so both elements are created.
        Wire w;
        w.i32(2);
        w.u8(1).i32(2).i32(1001).i32(2001).u8(2).u8(3).i32(150).i32(40).u8(2).f32(1.5f).f32(0.6f).f32(0.8f);
        w.u8(2).i32(50011);
        AttackDamageResp r;
        Decode(w.b, 0xFC49, r);
        EXPECT_EQ(r.getCount(), 2);
        // The rest reads as the codec reads missing bytes: numbers 0, a byte 255.
        ASSERT_EQ(r.getDamageVoList().size(), 2u);
        // The first hit must be unharmed by the cut that follows it, and the second must keep the
        // two values that did arrive, 2 and 50011, before the defaults begin.
        EXPECT_EQ(r.getDamageVoList()[0]->getHeroDamage(), 150);
        EXPECT_EQ(r.getDamageVoList()[1]->getSource(), 2);
        EXPECT_EQ(r.getDamageVoList()[1]->getAttach(), 50011);
        EXPECT_EQ(r.getDamageVoList()[1]->getAttackerId(), 0);
        EXPECT_EQ(r.getDamageVoList()[1]->getDamageWay(), 255);
        EXPECT_EQ(r.getDamageVoList()[1]->getRZ(), 0.0f);
    }
    {
        SCOPED_TRACE("a short push: missing ints read zero, a missing byte 255");
        // Four bytes are given to a record of two ints and two bytes. A missing byte comes out as
        // 255 and not 0, so code that reads a kill count from a short push sees 255, the same
        // value a full push can carry.
        PlayerKillResp r;
        Decode(Wire().i32(1001).b, 0xFC57, r);
        EXPECT_EQ(r.getAObjId(), 1001);
        EXPECT_EQ(r.getVObjId(), 0);
        EXPECT_EQ(r.getLastKillCount(), 255);
    }
}

// Checks replies getter by getter. The values within each body are mostly different from one
// another, so two fields read in the wrong order show up as a wrong value, which a plain round
// trip through the same field order could not reveal.
TEST(FightReplies, FightReadyGameOverEndFightAndTheStanding) {
    for (int32_t id : {0xC006, 0xC018}) {
        SCOPED_TRACE(id);
        FightReadyResp r;
        // Field order is the result as an int, the fight type as a single byte, then two strings.
        // Both ids must accept this one body, because both map to this record.
        Bytes body = Wire().i32(1).u8(9).str("127.0.0.1:9301").str("tk-77").b;
        EXPECT_EQ(Decode(body, id, r, "GameServer"), 0u);
        EXPECT_EQ(r.getResult(), 1);
        EXPECT_EQ(r.getFightType(), 9);
        EXPECT_EQ(r.getServer(), "127.0.0.1:9301");
        EXPECT_EQ(r.getUuid(), "tk-77");
    }
    {
        SCOPED_TRACE("game over with two entries");
        GameOverResp r;
        // After the result and the count, each entry takes an int id, a winner byte, and ints for
        // points and money. The second entry has -12 points, which checks that the value is read
        // as signed; read as unsigned it would come out as 4294967284.
        Bytes body = Wire().i32(1).i32(2).i32(501).u8(1).i32(25).i32(300).i32(502).u8(0).i32(-12).i32(0).b;
        EXPECT_EQ(Decode(body, 0xFC30, r), 0u);
        EXPECT_EQ(r.getResult(), 1);
        ASSERT_EQ(r.getGameOverInfos().size(), 2u);
        EXPECT_EQ(r.getGameOverInfos()[0]->getTemRoleId(), 501);
        EXPECT_EQ(r.getGameOverInfos()[0]->getWinner(), 1);
        EXPECT_EQ(r.getGameOverInfos()[0]->getPoint(), 25);
        EXPECT_EQ(r.getGameOverInfos()[0]->getMoney(), 300);
        EXPECT_EQ(r.getGameOverInfos()[1]->getTemRoleId(), 502);
        EXPECT_EQ(r.getGameOverInfos()[1]->getWinner(), 0);
        EXPECT_EQ(r.getGameOverInfos()[1]->getPoint(), -12);
    }
    {
        SCOPED_TRACE("the arena standing after a fight");
        EndFightResp r;
        // The six values between the first int and the level are single bytes, not ints. After the
        // name comes a prize count of 1 and one prize: a string, an int and two bytes. Those last
        // two bytes have no getter check here, but the zero remainder below proves that they were
        // consumed.
        Bytes body = Wire()
                         .i32(1520)
                         .u8(3)
                         .u8(2)
                         .u8(1)
                         .u8(4)
                         .u8(1)
                         .u8(5)
                         .i32(33)
                         .str("Rival")
                         .i32(1)
                         .str("money")
                         .i32(800)
                         .u8(1)
                         .u8(0)
                         .b;
        EXPECT_EQ(Decode(body, 0xC008, r, "GameServer"), 0u);
        EXPECT_EQ(r.getCompetitionValue(), 1520);
        EXPECT_EQ(r.getCompetitionStage(), 3);
        EXPECT_EQ(r.getStageWinTimes(), 2);
        EXPECT_EQ(r.getStageLoseTimes(), 1);
        EXPECT_EQ(r.getStageState(), 4);
        EXPECT_EQ(r.getIsWin(), 1);
        EXPECT_EQ(r.getTargetRank(), 5);
        EXPECT_EQ(r.getTargetLevel(), 33);
        EXPECT_EQ(r.getTargetRoleName(), "Rival");
        ASSERT_EQ(r.getFpPrize().size(), 1u);
        EXPECT_EQ(r.getFpPrize()[0]->getNo(), "money");
        EXPECT_EQ(r.getFpPrize()[0]->getNum(), 800);
    }
    // The award text is tried both empty and filled. It is handed over as it came, "3,5" staying
    // one string, so splitting it is left to the caller. The byte after it reads as 6 only if the
    // string used up exactly its own bytes in both cases.
    for (const char* award : {"", "3,5"}) {
        SCOPED_TRACE(award);
        QueryInfoResp r;
        Bytes body =
            Wire().i32(1).i32(40).i32(22).i32(1520).u8(3).u8(2).u8(1).u8(0).i32(17).str(award).u8(6).b;
        EXPECT_EQ(Decode(body, 0xC010, r, "GameServer"), 0u);
        EXPECT_EQ(r.getWinTimes(), 40);
        EXPECT_EQ(r.getLoseTimes(), 22);
        EXPECT_EQ(r.getCompetitionValue(), 1520);
        EXPECT_EQ(r.getCompetitionStage(), 3);
        EXPECT_EQ(r.getStageWinTimes(), 2);
        EXPECT_EQ(r.getStageLoseTimes(), 1);
        EXPECT_EQ(r.getStageState(), 0);
        EXPECT_EQ(r.getRankNum(), 17);
        EXPECT_EQ(r.getCompetitionAward(), award);
        EXPECT_EQ(r.getStageAward(), 6);
    }
}

// Covers pushes whose elements are long runs of mixed bytes, ints and floats, where one wrong
// width would shift everything after it. Float results are compared exactly, which works because
// each expected literal is the same float that was written and no arithmetic happens in between.
TEST(FightPushes, HitsSummonsAndActions) {
    {
        AttackDamageResp r;
        Wire w;
        w.i32(2);
        // source, attach, attackerId, targetObjId, damageWay, hitPos, heroDamage, soldierDamage,
        // attachAct, distance, rX, rZ
        w.u8(1).i32(2).i32(1001).i32(2001).u8(2).u8(3).i32(150).i32(40).u8(2).f32(1.5f).f32(0.6f).f32(0.8f);
        // The second hit differs from the first in nearly every field, so an element filled from
        // the wrong position in the body would not match. Its final float is negative to check
        // that the sign survives.
        w.u8(2).i32(50011).i32(2001).i32(1001).u8(0).u8(0).i32(0).i32(75).u8(0).f32(0).f32(0).f32(-1.0f);
        EXPECT_EQ(Decode(w.b, 0xFC49, r), 0u);
        ASSERT_EQ(r.getDamageVoList().size(), 2u);
        // This is a reference to an element held by the record's list, so it is valid only while r
        // lives and the list is unchanged.
        const AttackDamageVo& h = *r.getDamageVoList()[0];
        EXPECT_EQ(h.getSource(), 1);
        EXPECT_EQ(h.getAttach(), 2);
        EXPECT_EQ(h.getAttackerId(), 1001);
        EXPECT_EQ(h.getTargetObjId(), 2001);
        EXPECT_EQ(h.getDamageWay(), 2);
        EXPECT_EQ(h.getHitPos(), 3);
        EXPECT_EQ(h.getHeroDamage(), 150);
        EXPECT_EQ(h.getSoldierDamage(), 40);
        EXPECT_EQ(h.getAttachAct(), 2);
        EXPECT_EQ(h.getDistance(), 1.5f);
        EXPECT_EQ(h.getRX(), 0.6f);
        EXPECT_EQ(h.getRZ(), 0.8f);
        const AttackDamageVo& s = *r.getDamageVoList()[1];
        EXPECT_EQ(s.getSource(), 2);
        EXPECT_EQ(s.getAttach(), 50011);
        EXPECT_EQ(s.getAttackerId(), 2001);
        EXPECT_EQ(s.getSoldierDamage(), 75);
        EXPECT_EQ(s.getRZ(), -1.0f);
    }
    {
        SummonCopyWarriorResp r;
        Wire w;
        // The owner's id comes first, then the number of summoned units. Each unit carries a
        // nested skill list with a count of its own, so a unit has no fixed size and the second
        // can be found only by reading the first correctly.
        w.i32(1001).i32(2);
        // objId, summonType, isMain, no, moveSpeed, heroHp, soldierHp, attackRange, attack, ad,
        // lookRange, attackSpeed, bulletSpeed, sX, sZ, emilitLevel, skillCount, skills, equipNoStr
        w.i32(1101)
            .u8(1)
            .u8(0)
            .i32(10004)
            .f32(4.5f)
            .i32(800)
            .i32(300)
            .f32(2.5f)
            .i32(120)
            .i32(60)
            .f32(12.0f)
            .f32(1.25f)
            .f32(9.0f)
            .f32(3.5f)
            .f32(-6.5f)
            .i32(7)
            .i32(1)
            .i32(1101)
            .i32(50011)
            .i32(2)
            .u8(0)
            .str("3600101");
        // This unit has a skill count of 0, so its equipment string follows the count directly. It
        // is the last unit, and a reader that still expected a skill would run past the end of the
        // body.
        w.i32(1102)
            .u8(2)
            .u8(1)
            .i32(30001)
            .f32(0)
            .i32(900)
            .i32(0)
            .f32(0)
            .i32(0)
            .i32(0)
            .f32(0)
            .f32(0)
            .f32(0)
            .f32(4.0f)
            .f32(-7.0f)
            .i32(0)
            .i32(0)
            .str("");
        EXPECT_EQ(Decode(w.b, 0xFC37, r), 0u);
        EXPECT_EQ(r.getOwerObjId(), 1001);
        EXPECT_EQ(r.getWarroirCount(), 2);
        ASSERT_EQ(r.getCopyWarroirList().size(), 2u);
        const SummonWarroirVo& c = *r.getCopyWarroirList()[0];
        EXPECT_EQ(c.getObjId(), 1101);
        EXPECT_EQ(c.getSummonType(), 1);
        EXPECT_EQ(c.getIsMain(), 0);
        EXPECT_EQ(c.getNo(), 10004);
        EXPECT_EQ(c.getMoveSpeed(), 4.5f);
        EXPECT_EQ(c.getHeroHp(), 800);
        EXPECT_EQ(c.getSoldierHp(), 300);
        EXPECT_EQ(c.getAttackRange(), 2.5f);
        EXPECT_EQ(c.getAttack(), 120);
        EXPECT_EQ(c.getAd(), 60);
        EXPECT_EQ(c.getLookRange(), 12.0f);
        EXPECT_EQ(c.getAttackSpeed(), 1.25f);
        EXPECT_EQ(c.getBulletSpeed(), 9.0f);
        EXPECT_EQ(c.getSX(), 3.5f);
        EXPECT_EQ(c.getSZ(), -6.5f);
        EXPECT_EQ(c.getEmilitLevel(), 7);
        // The single nested skill consists of three ints and a byte: 1101, 50011, 2 and 0. The
        // number checked here is the second int. The size is asserted first because indexing an
        // empty list would be undefined.
        ASSERT_EQ(c.getSkillList().size(), 1u);
        EXPECT_EQ(c.getSkillList()[0]->getSkillNo(), 50011);
        EXPECT_EQ(c.getEquipNoStr(), "3600101");
        const SummonWarroirVo& m = *r.getCopyWarroirList()[1];
        EXPECT_EQ(m.getSummonType(), 2);
        EXPECT_EQ(m.getNo(), 30001);
        EXPECT_EQ(m.getHeroHp(), 900);
        EXPECT_EQ(m.getSX(), 4.0f);
        EXPECT_TRUE(m.getSkillList().empty());
    }
    for (uint8_t actType : {1, 2, 7}) {
        SCOPED_TRACE(actType);  // a value outside the known ones decodes unchanged
        ShowActResp r;
        // The order is an action byte, three ints, two flag bytes and two floats. The action type
        // is passed through without a range check, so code that switches on it must handle unknown
        // values such as 7 itself.
        Bytes body = Wire().u8(actType).i32(1001).i32(2001).i32(3).u8(1).u8(1).f32(5.5f).f32(-2.5f).b;
        EXPECT_EQ(Decode(body, 0xFC48, r), 0u);
        EXPECT_EQ(r.getActType(), actType);
        EXPECT_EQ(r.getObjId(), 1001);
        EXPECT_EQ(r.getTargetObjId(), 2001);
        EXPECT_EQ(r.getActNo(), 3);
        EXPECT_EQ(r.getPowerMark(), 1);
        EXPECT_EQ(r.getNeedAnimMove(), 1);
        EXPECT_EQ(r.getMoveToX(), 5.5f);
        EXPECT_EQ(r.getMoveToZ(), -2.5f);
    }
}

TEST(TeamReplies, MembersChangesKillsAndPrizes) {
    {
        MutualJoinTeamResp r;
        Wire w;
        // A result and a member count come first, then for each member an id, name, hero, level, a
        // hero text and a fight value. The hero text sits before the last int, so a misread string
        // would spoil the fight value and every member after it.
        w.i32(1).i32(3);
        w.i32(880001).str("Lead").i32(10004).i32(40).str("").i32(12000);
        w.i32(880002).str("Mid").i32(10007).i32(35).str("10012:4,10013:5").i32(9000);
        w.i32(880003).str("Me").i32(10001).i32(30).str("10020:3").i32(8000);
        EXPECT_EQ(Decode(w.b, 0xC038, r, "GameServer"), 0u);
        ASSERT_EQ(r.getList().size(), 3u);
        const MutualRefershResp& lead = *r.getList()[0];
        EXPECT_EQ(lead.getRoleId(), 880001);
        EXPECT_EQ(lead.getName(), "Lead");
        EXPECT_EQ(lead.getHeroId(), 10004);
        EXPECT_EQ(lead.getLevel(), 40);
        EXPECT_EQ(lead.getTempHeroId(), "");
        EXPECT_EQ(lead.getFightValue(), 12000);
        // The "id:number" pairs arrive as one unsplit string, and the decoder neither parses nor
        // validates them.
        EXPECT_EQ(r.getList()[1]->getTempHeroId(), "10012:4,10013:5");
        EXPECT_EQ(r.getList()[2]->getRoleId(), 880003);
        EXPECT_EQ(r.getList()[2]->getName(), "Me");
        EXPECT_EQ(r.getList()[2]->getFightValue(), 8000);
    }
    for (uint8_t change : {1, 3, 9}) {
        SCOPED_TRACE(change);  // a byte, then ints; 9 decodes unchanged
        MutualLeftRefreshResp r;
        Bytes body = Wire().u8(change).i32(880001).i32(880002).b;
        // 1 + 4 + 4 = 9 bytes, which fixes the change type as one byte. Written as an int it would
        // make the body 12 bytes. The assertion checks the hand-made input itself before the
        // decoder is judged by it.
        ASSERT_EQ(body.size(), 9u);
        EXPECT_EQ(Decode(body, 0xC048, r, "GameServer"), 0u);
        EXPECT_EQ(r.getChangeType(), change);
        EXPECT_EQ(r.getLeaderRoleId(), 880001);
        EXPECT_EQ(r.getRoleId(), 880002);
    }
    {
        PlayerKillResp r;
        // Kill counts are unsigned bytes, so 255 must come back as 255 and not as -1. Here it is a
        // value really present in the body, unlike the default for a missing byte.
        EXPECT_EQ(Decode(Wire().i32(1001).i32(2001).u8(3).u8(255).b, 0xFC57, r), 0u);
        EXPECT_EQ(r.getAObjId(), 1001);
        EXPECT_EQ(r.getVObjId(), 2001);
        EXPECT_EQ(r.getLastKillCount(), 3);
        EXPECT_EQ(r.getTotalKillCount(), 255);
    }
    {
        MutualPrizeResp r;
        Wire w;
        // Two lists with elements of the same shape follow each other, each with its own count.
        // Using 1 entry in the first and 2 in the second makes a mix-up of the lists visible in
        // their sizes. Each prize is a string, an int and two bytes.
        w.u8(2).i32(1).str("3800101").i32(1).u8(1).u8(0);
        w.i32(2).str("money").i32(500).u8(1).u8(0).str("exp").i32(90).u8(1).u8(0);
        EXPECT_EQ(Decode(w.b, 0xC056, r, "GameServer"), 0u);
        EXPECT_EQ(r.getFightResult(), 2);
        ASSERT_EQ(r.getFpPrize().size(), 1u);
        EXPECT_EQ(r.getFpPrize()[0]->getNo(), "3800101");
        ASSERT_EQ(r.getList().size(), 2u);
        EXPECT_EQ(r.getList()[0]->getNo(), "money");
        EXPECT_EQ(r.getList()[0]->getNum(), 500);
        EXPECT_EQ(r.getList()[1]->getNo(), "exp");
        EXPECT_EQ(r.getList()[1]->getNum(), 90);
    }
}

// Every list of these records with count 0: an empty list, nothing after the count.
TEST(FightRecords, EveryListWithCountZeroIsEmpty) {
    // The name selects the class to create, and the body holds the fields before and between the
    // lists with every list count set to 0.
    struct Case {
        const char* record;
        Bytes body;
    };
    // A record with several lists needs one zero for each, since an empty list still writes its
    // count. PlayerRecDataSycResp, for instance, has two plain ints followed by four counts, so
    // its body is six ints. Leaving out a count shortens the body, and the write-back would no
    // longer match.
    Case cases[] = {
        {"CreateBattleDataResp", Wire().u8(1).i32(0).i32(0).str("").i32(0).i32(0).i32(0).i32(0).b},
        {"RoleInfoVo", Wire().i32(1).str("").u8(0).i32(0).u8(0).u8(0).i32(0).b},
        {"GameOverResp", Wire().i32(1).i32(0).b},
        {"EndFightResp", Wire().i32(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).i32(0).str("").i32(0).b},
        {"QueryRankResp", Wire().i32(0).b},
        {"FightHistoryResp", Wire().i32(0).b},
        {"PlayerRecDataSycResp", Wire().i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).b},
        {"ReleaseSpecialSkillReq", Wire().i32(1001).i32(53100060).i32(0).b},
        {"NetworkObjectTransformUpdateReq", Wire().i32(0).b},
        {"AttackDamageResp", Wire().i32(0).b},
        {"BuffResp", Wire().i32(0).b},
        {"PlayerHPHighChangeResp", Wire().u8(0).i32(50).i32(0).b},
        {"SummonCopyWarriorResp", Wire().i32(1001).i32(0).b},
        {"NetworkObjectTransformChangeResp", Wire().i32(0).b},
        {"SkillHurtVo", Wire().i32(1).u8(0).u8(0).i32(0).i32(0).i32(0).u8(0).i32(0).b},
        {"MutualJoinTeamResp", Wire().i32(1).i32(0).b},
        {"MutualPrizeResp", Wire().u8(1).i32(0).i32(0).b},
        {"RefreshSceneItemResp", Wire().i32(0).b},
        {"RefreshSceneNpcResp", Wire().i32(0).b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        std::shared_ptr<MessageBody> r = RecordRegistry::CreateBody(c.record);
        ASSERT_TRUE(r);
        testsupport::LogCapture log;
        EXPECT_EQ(Decode(c.body, 1, *r), 0u);
        // Zero is a legal count, so neither the guard nor the reader may complain about it.
        EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
        // The empty list must be written as a count of 0 and not left out, because the reader
        // expects the count at that place.
        EXPECT_EQ(Encode(1, *r), c.body);
    }
}

// Every record of the real-time fight and team battle vocabulary, the unused ones included:
// one body each, laid out by hand, read to its end without a complaint and written back to the
// same bytes.
TEST(FightRecords, EveryRecordReadsAndWritesItsOwnBytes) {
    // The longer bodies are built up front, because the army and sync layouts are shared. The same
    // army is used alone as a WarriorDataVo body and again inside a RoleInfoVo, after that
    // record's list count of 1.
    Wire army;
    fighttest::PlayerArmy(army);
    Wire role;
    role.i32(501).str("Hero").u8(4).i32(1200).u8(0).u8(1).i32(1);
    fighttest::PlayerArmy(role);
    // Two ints are followed by four lists of one element each: an army, a building, a scene figure
    // and a scene item. The leading 1 on each part is that list's count, and the element bytes
    // have the same layouts as BattleBuildingVo, SceneNpcVo and SceneItemVo in the table below.
    Wire sync;
    sync.i32(120).i32(40).i32(1);
    fighttest::RivalArmy(sync);
    sync.i32(1).i32(9001).i32(100).i32(90).str("40001").u8(0).i32(1);
    sync.i32(1).i32(7001).u8(2).i32(30001).f32(1).f32(2).f32(3).i32(10).i32(9);
    sync.i32(1).i32(8001).u8(0).i32(61001).str("b").f32(1).f32(2).f32(3);
    // Holds one summoned unit without a count, so it can be the whole body of SummonWarroirVo and,
    // with an owner id and a count of 1 put in front, the body of SummonCopyWarriorResp.
    Wire summon;
    summon.i32(1101)
        .u8(1)
        .u8(0)
        .i32(10004)
        .f32(4.5f)
        .i32(800)
        .i32(300)
        .f32(2.5f)
        .i32(120)
        .i32(60)
        .f32(12.0f)
        .f32(1.25f)
        .f32(9.0f)
        .f32(3.5f)
        .f32(-6.5f)
        .i32(7)
        .i32(1)
        .i32(1101)
        .i32(50011)
        .i32(2)
        .u8(0)
        .str("3600101");
    struct Case {
        const char* record;
        Bytes body;
    };
    // A new record gets a row here with its fields in wire order and their exact widths. Lists
    // hold at least one element in nearly all rows, so that element code runs too. The time fields
    // are 64-bit: 1700000000123 does not fit in 32 bits, so a narrower read would both lose the
    // value and shift every later field.
    Case cases[] = {
        // set-up, end and standing
        {"FightReadyResp", Wire().i32(2).u8(1).str("h:1").str("u").b},
        {"LoginFightServerReq", Wire().i32(9).str("ab").u8(1).b},
        {"LoginFightServerResp", Wire().i32(1).i32(501).b},
        {"CreateBattleDataResp", fighttest::CreateBattleBody()},
        {"RoleInfoVo", role.b},
        {"WarriorDataVo", army.b},
        {"SkillInfoVo", Wire().i32(1001).i32(50011).i32(3).u8(2).b},
        {"BattleBuildingVo", Wire().i32(9001).i32(20000).i32(15000).str("40001").u8(1).i32(2).b},
        {"BeginCountDownResp", Wire().u8(3).i32(180).b},
        {"GameOverResp", Wire().i32(4).i32(1).i32(501).u8(1).i32(25).i32(300).b},
        {"GameOverInfo", Wire().i32(502).u8(0).i32(-12).i32(7).b},
        {"EndFightResp", Wire()
                             .i32(1520)
                             .u8(3)
                             .u8(2)
                             .u8(1)
                             .u8(4)
                             .u8(0)
                             .u8(5)
                             .i32(33)
                             .str("R")
                             .i32(1)
                             .str("exp")
                             .i32(9)
                             .u8(1)
                             .u8(0)
                             .b},
        {"PlayerQuitGameResp", Wire().i32(1).b},
        {"ReCityFightResp", Wire().i32(1).b},
        {"SubmitFightResp", Wire().i32(1).b},
        {"CancelFightResp", Wire().i32(3).b},
        {"QueryInfoResp",
         Wire().i32(1).i32(4).i32(2).i32(900).u8(1).u8(1).u8(0).u8(2).i32(8).str("1").u8(0).b},
        {"QueryRankReq", Wire().i32(20).b},
        {"QueryRankResp", Wire().i32(1).i32(1).u8(7).str("Top").i32(60).i32(880009).i32(10004).b},
        {"QueryRankRes", Wire().i32(2).u8(6).str("Next").i32(58).i32(880010).i32(10007).b},
        {"FightHistoryResp", Wire().i32(1).u8(1).i32(30).u8(2).str("Foe").b},
        {"FightHistoryRes", Wire().u8(0).i32(31).u8(3).str("Other").b},
        {"GetAwardReq", Wire().u8(5).b},
        {"GetAwardResp", Wire().i32(1).u8(5).b},
        {"TestConnectReq", Wire().i32(9).str("ab").b},
        {"TestConnectResp", Wire().i32(501).b},
        {"JionBattleResp", Wire().i32(1).i32(1001).b},
        {"PlayerRecDataSycResp", sync.b},
        {"WarriorDataSycVo", Wire().i32(1001).i32(500).i32(200).f32(1.5f).f32(-2.5f).f32(45.0f).b},
        {"StringVo", Wire().str("text").b},
        // in-fight
        {"ReleaseSkillReq", Wire().i32(1001).i32(0).i32(53100052).f32(3.5f).f32(-1.25f).b},
        {"ReleaseSpecialSkillReq", Wire().i32(1001).i32(53100060).i32(1).f32(1).f32(2).b},
        {"Vector2Vo", Wire().f32(1.5f).f32(-2.5f).b},
        {"CommonAttackedReq", Wire().i32(1001).i32(2001).b},
        {"HeroSprintReq", Wire().i32(1001).f32(4).f32(5).b},
        {"AttackBackPosSyncReq", Wire().i32(1001).u8(2).f32(1).f32(0).f32(3).b},
        {"NetworkObjectTransformUpdateReq", Wire().i32(1).i32(1001).f32(1).f32(0).f32(2).f32(90).b},
        {"NetworkTransformChangeInfo", Wire().i32(1002).f32(3).f32(0.5f).f32(4).f32(180).b},
        {"ShowActResp", Wire().u8(2).i32(1001).i32(0).i32(50011).u8(0).u8(0).f32(0).f32(0).b},
        {"AttackDamageResp", Wire()
                                 .i32(1)
                                 .u8(1)
                                 .i32(1)
                                 .i32(1001)
                                 .i32(2001)
                                 .u8(0)
                                 .u8(1)
                                 .i32(10)
                                 .i32(5)
                                 .u8(3)
                                 .f32(0)
                                 .f32(1)
                                 .f32(0)
                                 .b},
        {"AttackDamageVo",
         Wire().u8(2).i32(50011).i32(2001).i32(1001).u8(1).u8(0).i32(0).i32(0).u8(1).f32(0).f32(0).f32(1).b},
        {"BuffResp", Wire().i32(1).i32(1001).i32(2001).u8(1).i32(70001).i32(2).b},
        {"BuffVo", Wire().i32(1001).i32(2001).u8(0).i32(70001).i32(1).b},
        {"BuffHurtResp", Wire().i32(1001).i32(2001).u8(2).i32(35).b},
        {"HPBackResp", Wire().i32(1001).i32(12).b},
        {"PlayerHPHighChangeResp", Wire().u8(1).i32(60).i32(1).i32(2001).i32(6000).i32(1500).b},
        {"PlayerHPHighChangeVo", Wire().i32(1001).i32(5500).i32(1200).b},
        {"SummonCopyWarriorResp", pvetest::Cat({Wire().i32(1001).i32(1).b, summon.b})},
        {"SummonWarroirVo", summon.b},
        {"WarriorDeathResp", Wire().i32(2001).b},
        {"SkillBreakResp", Wire().i32(2001).i32(50012).b},
        {"HeroSprintResp", Wire().i32(2001).f32(-3).f32(8).b},
        {"SwitchSkillGroupResp", Wire().i32(1).u8(2).b},
        {"NetworkObjectTransformChangeResp",
         Wire().i32(1).i32(2001).i64(1700000000123LL).f32(1).f32(0).f32(2).f32(270).b},
        {"NetworkTransformChangeVo", Wire().i32(1001).i64(42).f32(5).f32(0).f32(6).f32(0).b},
        {"ResurrectionCountDownResp", Wire().i32(1001).i32(10).b},
        {"ResurrectPlayerResp", Wire().i32(1001).f32(1).f32(2).f32(3).b},
        {"AttackReq", Wire()
                          .i64(9)
                          .i32(1)
                          .i64(1001)
                          .i32(0)
                          .i64(2001)
                          .i32(1)
                          .f32(35.5f)
                          .f32(100)
                          .i32(50011)
                          .i64(1700000000000LL)
                          .str("2002,2003")
                          .b},
        {"CopyWarriorDataVo", Wire()
                                  .i32(1101)
                                  .u8(0)
                                  .i32(10004)
                                  .f32(4.5f)
                                  .i32(800)
                                  .f32(2.5f)
                                  .i32(120)
                                  .i32(60)
                                  .f32(12)
                                  .f32(1.25f)
                                  .f32(9)
                                  .f32(3.5f)
                                  .f32(-6.5f)
                                  .i32(7)
                                  .b},
        {"SkillHurtVo",
         Wire().i32(2001).u8(1).u8(2).i32(100).i32(50).i32(5).u8(1).i32(2).i32(70001).i32(70002).b},
        {"IntegerVo", Wire().i32(-7).b},
        // team battle
        {"OpenMatchResp",
         Wire().i32(1).i32(880001).str("Lead").i32(10004).i32(40).str("10012:4").i32(12000).b},
        {"CloseMatchResp", Wire().i32(1).b},
        {"MutualJoinTeamReq", Wire().i32(880001).b},
        {"MutualJoinTeamResp",
         Wire().i32(1).i32(1).i32(880001).str("Lead").i32(10004).i32(40).str("").i32(1).b},
        {"MakeLeaveReq", Wire().i32(880002).b},
        {"MakeLeaveResp", Wire().i32(1).i32(880002).b},
        {"MutualInviteReq", Wire().i32(880003).b},
        {"MutualInviteResultResp", Wire().i32(120045).b},
        {"MutualInviteResp", Wire().i32(880001).str("Lead").b},
        {"MutualRefershResp",
         Wire().i32(880002).str("Mid").i32(10007).i32(35).str("10012:4,10013:5").i32(9000).b},
        {"MutualLeftRefreshResp", Wire().u8(2).i32(880001).i32(880002).b},
        {"MutualMatchReq", Wire().i32(2).b},
        {"MutualMatchResp", Wire().i32(1).b},
        {"MutualCancelResp", Wire().i32(1).b},
        {"MutualPrizeResp", Wire().u8(1).i32(0).i32(1).str("money").i32(5).u8(1).u8(0).b},
        {"MutualFightCountResp", Wire().i32(3).b},
        {"SceneItemVo", Wire().i32(8001).u8(0).i32(61001).str("buff_atk").f32(1.5f).f32(0.25f).f32(-2.75f).b},
        {"RefreshSceneItemResp", Wire().i32(1).i32(8002).u8(1).i32(0).str("x").f32(0).f32(0).f32(0).b},
        {"PickupSceneItemReq", Wire().i32(1001).i32(8001).b},
        {"DestroySceneItemResp", Wire().i32(8001).b},
        {"SceneNpcVo",
         Wire().i32(7001).u8(2).i32(30001).f32(10.5f).f32(-4.25f).f32(90).i32(3000).i32(2500).b},
        {"RefreshSceneNpcResp",
         Wire().i32(1).i32(7002).u8(0).i32(30002).f32(1).f32(2).f32(3).i32(4).i32(5).b},
        {"MonsterMoveResp", Wire().i32(7001).f32(12).f32(-3).f32(2.5f).i32(800).b},
        {"PlayerKillResp", Wire().i32(1001).i32(2001).u8(0).u8(1).b},
        {"GameFinishResp", Wire().u8(1).b},
    };
    // Gives each record its own number for both directions. The values are plain counters and not
    // real message ids, which works because the record object, and not the id, decides the layout.
    int32_t key = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        std::shared_ptr<MessageBody> r = RecordRegistry::CreateBody(c.record);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->GetRecordClass().Name(), c.record);  // the name is the wire contract
        testsupport::LogCapture log;
        // The three checks complete one another. The remainder catches fields that were not read,
        // the empty log catches a parse the codec complained about, and the write-back catches a
        // value lost or written with another width.
        EXPECT_EQ(Decode(c.body, key, *r), 0u);
        EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
        EXPECT_EQ(Encode(key, *r), c.body);
        ++key;
    }
}

// Checks the table from message id to record name, not the bytes. It needs the real configuration,
// so the order matters: point the resources at the bundled files, clear the shared configuration,
// load it, and only then look ids up.
TEST(FightRecords, TheBundledConfigurationBuildsEveryFightAndTeamReply) {
    engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
    NetMessageConfig::getInstance().Reset();
    // Loading is asserted because every lookup below depends on it. Without a table each reply
    // would fail, and the final check for absent requests would succeed for the wrong reason.
    ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
    struct Case {
        int32_t id;
        const char* record;
    };
    // Several ids may share a record, as 0xC046 and 0xC062 do, but each id has one record. The
    // last two digits of these ids never use A to F, so 0xC008 is followed by 0xC010, which is 8
    // higher; take an id from the protocol and do not compute it by adding to another.
    const Case cases[] = {
        {0xC002, "SubmitFightResp"},
        {0xC004, "CancelFightResp"},
        {0xC006, "FightReadyResp"},
        {0xC018, "FightReadyResp"},
        {0xC008, "EndFightResp"},
        {0xC010, "QueryInfoResp"},
        {0xC012, "QueryRankResp"},
        {0xC014, "FightHistoryResp"},
        {0xC016, "GetAwardResp"},
        {0xC022, "ReCityFightResp"},
        {0xC034, "OpenMatchResp"},
        {0xC036, "CloseMatchResp"},
        {0xC038, "MutualJoinTeamResp"},
        {0xC040, "MakeLeaveResp"},
        {0xC042, "MutualMatchResp"},
        {0xC044, "MutualCancelResp"},
        {0xC046, "MutualRefershResp"},
        {0xC062, "MutualRefershResp"},
        {0xC048, "MutualLeftRefreshResp"},
        {0xC052, "MutualInviteResp"},
        {0xC054, "MutualInviteResultResp"},
        {0xC056, "MutualPrizeResp"},
        {0xC058, "MutualFightCountResp"},
        {0xFC02, "LoginFightServerResp"},
        {0xFC12, "CreateBattleDataResp"},
        {0xFC41, "CreateBattleDataResp"},
        {0xFC43, "CreateBattleDataResp"},
        {0xFC25, "JionBattleResp"},
        {0xFC30, "GameOverResp"},
        {0xFC34, "BeginCountDownResp"},
        {0xFC40, "PlayerQuitGameResp"},
        {0xFC16, "NetworkObjectTransformChangeResp"},
        {0xFC26, "SkillBreakResp"},
        {0xFC28, "WarriorDeathResp"},
        {0xFC35, "BuffHurtResp"},
        {0xFC36, "HPBackResp"},
        {0xFC37, "SummonCopyWarriorResp"},
        {0xFC46, "SwitchSkillGroupResp"},
        {0xFC48, "ShowActResp"},
        {0xFC49, "AttackDamageResp"},
        {0xFC50, "BuffResp"},
        {0xFC55, "ResurrectionCountDownResp"},
        {0xFC59, "ResurrectPlayerResp"},
        {0xFC61, "PlayerHPHighChangeResp"},
        {0xFC67, "HeroSprintResp"},
        {0xFC51, "RefreshSceneItemResp"},
        {0xFC53, "DestroySceneItemResp"},
        {0xFC57, "PlayerKillResp"},
        {0xFC63, "RefreshSceneNpcResp"},
        {0xFC64, "MonsterMoveResp"},
        {0xFC65, "GameFinishResp"},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.record);
        // Lookups use the decimal text of the id, so 0xC002 is searched as "49154". A key in hex
        // would find nothing. The failure message switches to hex so that the id can be matched
        // with the table above.
        std::shared_ptr<MessageBody> body = ClassMapping::buildBody(std::to_string(c.id));
        ASSERT_TRUE(body) << std::hex << c.id;
        EXPECT_EQ(body->GetRecordClass().Name(), c.record);
    }
    // Requests are decoded by the servers only: no mapping.
    for (int32_t id : {0xC001, 0xC011, 0xC015, 0xC037, 0xC041, 0xC051, 0xFC01, 0xFC15, 0xFC21, 0xFC31, 0xFC38,
                       0xFC44, 0xFC52, 0xFC66}) {
        // These ids use the same decimal form as the replies above, so a missing name here means
        // there is no entry and not a key in the wrong format. If the client ever has to decode
        // one of them, it needs a mapping and must leave this list.
        EXPECT_FALSE(NetMessageConfig::getInstance().getProcessorName(std::to_string(id))) << std::hex << id;
    }
    // The configuration is a single shared instance, so the loaded table is cleared to keep it
    // from affecting tests that run later in the same process.
    NetMessageConfig::getInstance().Reset();
}

}  // namespace fight_records_test
