// The fight and stage records decoded from bytes laid out by hand field by field, the values
// the battle builders and result screens read from them, and every other record of the fight
// protocol read and written back to the same bytes.
#include <gtest/gtest.h>

#include <string>

#include "net/ByteReader.h"
#include "net/ClassMapping.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "platform/engine/Resources.h"
#include "net/records/PveFightRecords.h"
#include "protocol/PveWire.h"
#include "support/LogCapture.h"

namespace pve_fight_records_test {

using namespace game;
using namespace pvetest;

namespace {

// Decodes `bytes` as message `id` into `r`; returns the bytes left over.
size_t Decode(const Bytes& bytes, int32_t id, MessageBody& r) {
    // The name only labels this coder. The layout of the bytes comes from the record passed in,
    // which is why the tests below can decode with arbitrary ids.
    MessageCode code("GameServer");
    ByteReader in(bytes);
    // The id goes in as decimal text, so 0xAA07 becomes "43527". A parse failure does not come
    // back to the caller as an exception: it is logged and the fields read so far stay in `r`. A
    // caller that cares must therefore look at the log as well as at the leftover count.
    code.getMessageBody(in, std::to_string(id), r);
    // Zero means the record consumed the whole body. A positive count means the record is shorter
    // than the bytes laid out for it.
    return in.Remaining();
}

// The counterpart of Decode: it appends to an empty buffer, so the result can be compared directly
// with a body laid out by hand.
Bytes Encode(int32_t id, const MessageBody& r) {
    MessageCode code("GameServer");
    Bytes out;
    code.setMessageBody(out, std::to_string(id), r);
    return out;
}

}  // namespace

// The values of the hand-made body are checked getter by getter first, and only then is the record
// written back. The round trip alone would miss two fields of equal width swapped in both
// directions.
TEST(PveFightReplies, TheIntoFightReplyGivesTheBattleBuilderBothSidesAndTheDropBags) {
    // The capture has to exist before the decode, because a parse complaint shows up only in the
    // log.
    testsupport::LogCapture log;
    IntoFightResp r;
    EXPECT_EQ(Decode(IntoFightBody(), 0xAA07, r), 0u);
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());

    EXPECT_EQ(r.getResult(), 1);
    // 9000000001 does not fit in 32 bits, so a reader that took only four bytes for the id would
    // fail here.
    EXPECT_EQ(r.getId(), 9000000001LL);
    EXPECT_EQ(r.getMapType(), "map1");
    EXPECT_EQ(r.getFightType(), 1);
    EXPECT_EQ(r.getDefendStr(), "1,1,10101");
    EXPECT_EQ(r.getSizeNum(), 2);
    // ASSERT rather than EXPECT, since the elements are dereferenced next: a wrong size must end
    // the test instead of indexing past the list.
    ASSERT_EQ(r.getSizeList().size(), 2u);

    const FightSideData& blue = *r.getSizeList()[0];
    EXPECT_EQ(blue.getSideId(), 0);
    EXPECT_EQ(blue.getSideRoleId(), 880001);
    EXPECT_EQ(blue.getSideName(), "Hero");
    // These four floats differ from each other, so a swap shows, and they are exact in binary
    // (1.25, 0.5, 2.0, 0.75), so plain equality is enough.
    EXPECT_EQ(blue.getDaoKeGong(), 1.25f);
    EXPECT_EQ(blue.getGongKeqiang(), 0.5f);
    EXPECT_EQ(blue.getQiangKeQi(), 2.0f);
    EXPECT_EQ(blue.getQiKeDao(), 0.75f);
    EXPECT_EQ(blue.getFightArmyNum(), 1);
    EXPECT_EQ(blue.getFightAddArmyNum(), 0);
    EXPECT_TRUE(blue.getAddArmyInfos().empty());
    ASSERT_EQ(blue.getArmyInfos().size(), 1u);

    const FightArmyDataInfo& a = *blue.getArmyInfos()[0];
    EXPECT_EQ(a.getId(), 101);
    EXPECT_EQ(a.getSide(), 0);
    EXPECT_EQ(a.getRace(), 3);
    EXPECT_EQ(a.getHeroNo(), 1001);
    EXPECT_EQ(a.getDeployStatus(), 1);
    EXPECT_EQ(a.getGroup(), 2);
    EXPECT_EQ(a.getHeroLv(), 30);
    EXPECT_EQ(a.getStarNum(), 4);
    EXPECT_EQ(a.getEMiliType(), 5);
    // 0x0102 is 258. With its two low bytes swapped it would read 513, so this value also checks
    // the byte order.
    EXPECT_EQ(a.getNAdvLevel(), 0x0102);
    // From here most values carry their position on the wire: the 11th field holds 1011, the 17th
    // 17.5. A field skipped or read twice shifts the numbers after it, and the first failing line
    // tells where. Health is the exception, with 5000 and 4200 as fields 14 and 15.
    EXPECT_EQ(a.getForce(), 1011);
    EXPECT_EQ(a.getWit(), 1012);
    EXPECT_EQ(a.getTroops(), 1013);
    EXPECT_EQ(a.getHp(), 5000);
    EXPECT_EQ(a.getCurrHp(), 4200);
    EXPECT_EQ(a.getAttack(), 1016);
    EXPECT_EQ(a.getAttackAvo(), 17.5f);
    EXPECT_EQ(a.getMagicAttack(), 1018);
    EXPECT_EQ(a.getMagicAvo(), 19.5f);
    EXPECT_EQ(a.getCrit(), 20.5f);
    EXPECT_EQ(a.getCritAvo(), 21.5f);
    EXPECT_EQ(a.getSkillCrit(), 22.5f);
    EXPECT_EQ(a.getSkillCritAvo(), 23.5f);
    EXPECT_EQ(a.getIgnorAttackAvo(), 1024);
    EXPECT_EQ(a.getIgnorMagicAvo(), 1025);
    EXPECT_EQ(a.getMiss(), 26.5f);
    EXPECT_EQ(a.getHit(), 27.5f);
    EXPECT_EQ(a.getMoveSpeed(), 28.5f);
    EXPECT_EQ(a.getCutCD(), 29.5f);
    EXPECT_EQ(a.getHpBack(), 30.5f);
    EXPECT_EQ(a.getCureUp(), 31.5f);
    EXPECT_EQ(a.getAttackSpeed(), 32.5f);
    EXPECT_EQ(a.getAttackDef(), 1033);
    EXPECT_EQ(a.getMagicDef(), 1034);
    EXPECT_EQ(a.getAttackRange(), 1035);
    EXPECT_EQ(a.getMinRadius(), 1036);
    EXPECT_EQ(a.getMaxRadius(), 1037);
    EXPECT_EQ(a.getLookRange(), 38.5f);
    EXPECT_EQ(a.getBulletSpeed(), 1039);
    // Fields 40 to 50 as the wire orders them, not as the class declares them.
    EXPECT_EQ(a.getAd(), 1040);
    EXPECT_EQ(a.getCritMore(), 1041);
    EXPECT_EQ(a.getCritLess(), 1042);
    EXPECT_EQ(a.getSoldierHp(), 1043);
    EXPECT_EQ(a.getBreakSoldierDef(), 44.5f);
    EXPECT_EQ(a.getReduceDamage(), 1045);
    EXPECT_EQ(a.getImmunityDamage(), 46.5f);
    // The 47th field holds 147 rather than 1047, so it breaks the numbering used around it.
    EXPECT_EQ(a.getSoldierLevel(), 147);
    EXPECT_EQ(a.getSkillNum(), 2);
    ASSERT_EQ(a.getHeroSkills().size(), 2u);
    // This string comes after the skill list on the wire, so it reads correctly only if both
    // skills consumed exactly their own bytes.
    EXPECT_EQ(a.getEquipNoStr(), "3600101,3600202");
    const HeroSkillDataInfo& s1 = *a.getHeroSkills()[0];
    EXPECT_EQ(s1.getIndex(), 1);
    EXPECT_EQ(s1.getHeroId(), 101);
    EXPECT_EQ(s1.getSkillNo(), 50011);
    EXPECT_EQ(s1.getSkillLv(), 3);
    EXPECT_EQ(s1.getAI(), 601);
    EXPECT_EQ(s1.getAIOrder(), 2);
    EXPECT_EQ(a.getHeroSkills()[1]->getSkillNo(), 50012);
    // The list keeps the order of the wire: the first skill has AI order 2 and the second 1, so
    // nothing sorts them while decoding.
    EXPECT_EQ(a.getHeroSkills()[1]->getAIOrder(), 1);

    const FightSideData& red = *r.getSizeList()[1];
    EXPECT_EQ(red.getSideId(), 1);
    EXPECT_EQ(red.getFightArmyNum(), 0);
    // A side without armies gives empty lists, so a caller can loop over them without a special
    // case.
    EXPECT_TRUE(red.getArmyInfos().empty());
    EXPECT_TRUE(red.getAddArmyInfos().empty());

    EXPECT_EQ(r.getDropCount(), 2);
    ASSERT_EQ(r.getDropList().size(), 2u);
    const DropBagInfo& bag = *r.getDropList()[0];
    EXPECT_EQ(bag.getNo(), 3);
    EXPECT_EQ(bag.getDropNum(), 2);
    ASSERT_EQ(bag.getDrop().size(), 2u);
    // Item numbers are strings because named goods such as "money" and numeric ones such as
    // "3800101" share the field.
    EXPECT_EQ(bag.getDrop()[0]->getItemNo(), "money");
    EXPECT_EQ(bag.getDrop()[0]->getItemNum(), 500);
    EXPECT_EQ(bag.getDrop()[1]->getItemNo(), "3800101");
    EXPECT_EQ(bag.getDrop()[1]->getItemType(), 1);
    ASSERT_EQ(r.getDropList()[1]->getDrop().size(), 1u);
    EXPECT_EQ(r.getDropList()[1]->getDrop()[0]->getItemNo(), "exp");

    // Written back, the record gives the server's bytes again.
    EXPECT_EQ(Encode(0xAA07, r), IntoFightBody());
}

TEST(PveFightReplies, TheFightResultGivesTheVictoryPanelItsStarsAndPrizes) {
    FightEndResp r;
    EXPECT_EQ(Decode(FightEndBody(), 0xAA06, r), 0u);
    EXPECT_EQ(r.getResult(), 1);
    EXPECT_EQ(r.getFightType(), 1);
    EXPECT_EQ(r.getParam(), "");
    // The star results and the star numbers are two parallel comma lists, here with three entries
    // each.
    EXPECT_EQ(r.getStarStr(), "1,1,1");
    EXPECT_EQ(r.getStarNo(), "101,102,103");
    EXPECT_EQ(r.getPrizeNum(), 2);
    ASSERT_EQ(r.getPrize().size(), 2u);
    EXPECT_EQ(r.getPrize()[0]->getNo(), "money");
    EXPECT_EQ(r.getPrize()[0]->getNum(), 800);
    EXPECT_EQ(r.getPrize()[1]->getNo(), "3800101");
    EXPECT_EQ(r.getPrize()[1]->getNum(), 2);
    // The second prize list has its own count, 1 against 2 for the first, so mixing up the two
    // counts or lists would show.
    EXPECT_EQ(r.getFpPrizeNum(), 1);
    ASSERT_EQ(r.getFpPrize().size(), 1u);
    EXPECT_EQ(r.getFpPrize()[0]->getNo(), "exp");
    EXPECT_EQ(r.getFpPrize()[0]->getNum(), 120);
    EXPECT_EQ(r.getRefreshShop(), 1);
}

TEST(PveFightReplies, TheStageRepliesCarryWhatTheStageScreensUpdate) {
    {
        SCOPED_TRACE("a chapter box with nothing in it still names its chapter");
        GetPrizeResp r;
        // A fresh record already returns an empty list, before anything is decoded.
        EXPECT_TRUE(r.getList().empty());
        // Result 1, prize count 0, then the chapter: type 1 in one byte, number 2 in two bytes and
        // the text "1,2". An empty list adds nothing after its count, so the chapter follows at
        // once.
        Bytes body = Wire().i32(1).i32(0).u8(1).i16(2).str("1,2").b;
        EXPECT_EQ(Decode(body, 0xA506, r), 0u);
        EXPECT_EQ(r.getNum(), 0);
        EXPECT_TRUE(r.getList().empty());
        // The chapter detail is held through a pointer, so it is checked before the lines below
        // dereference it.
        ASSERT_TRUE(r.getChapterDetailRe());
        EXPECT_EQ(r.getChapterDetailRe()->getChapterType(), 1);
        EXPECT_EQ(r.getChapterDetailRe()->getChapterNo(), 2);
        EXPECT_EQ(r.getChapterDetailRe()->getReserve(), "1,2");
        EXPECT_EQ(Encode(0xA506, r), body);
    }
    {
        SCOPED_TRACE("a refresh with no stages");
        RefreshBattlesResp r;
        // The closing string is on the wire even when the count is 0. Leaving it out would cut the
        // message short.
        Bytes body = Wire().i32(1).i32(0).str("").b;
        EXPECT_EQ(Decode(body, 0xA517, r), 0u);
        EXPECT_EQ(r.getCount(), 0);
        EXPECT_TRUE(r.getList().empty());
        EXPECT_EQ(r.getNewBattle(), "");
    }
    {
        SCOPED_TRACE("a refresh with two stages");
        RefreshBattlesResp r;
        Wire w;
        w.i32(1).i32(2);
        // Each stage takes 22 bytes: 1 + 2 + 4 + 1 + 1 + 4 + 8 + 1. The neighbouring star and
        // story bytes are 3 and 0 here and 0 and 1 in the next stage, so swapping them would be
        // noticed.
        w.u8(1).i16(1).i32(10101).u8(3).u8(0).i32(5).i64(1700000000000LL).u8(0);
        w.u8(1).i16(1).i32(10102).u8(0).u8(1).i32(3).i64(0).u8(2);
        w.str("10102");
        EXPECT_EQ(Decode(w.b, 0xA517, r), 0u);
        ASSERT_EQ(r.getList().size(), 2u);
        EXPECT_EQ(r.getList()[0]->getBattleNo(), 10101);
        EXPECT_EQ(r.getList()[0]->getStarNum(), 3);
        EXPECT_EQ(r.getList()[0]->getCanFightNum(), 5);
        EXPECT_EQ(r.getList()[1]->getBattleNo(), 10102);
        EXPECT_EQ(r.getList()[1]->getShowStory(), 1);
        EXPECT_EQ(r.getList()[1]->getGoldNum(), 2);
        EXPECT_EQ(r.getNewBattle(), "10102");
    }
    {
        SCOPED_TRACE("five sweeps");
        SweepResp r;
        Wire w;
        // The prize count is independent of the number of sweeps: two prizes for five sweeps. The
        // last byte of each prize names the sweep it belongs to, here 1 and 5.
        w.i32(1).i32(2).str("money").i32(300).u8(1).u8(1).str("exp").i32(50).u8(1).u8(5);
        // The chapter number takes four bytes in this reply, while the stage and chapter records
        // above use two. The widths cannot be carried over from one record to another.
        w.u8(1).i32(1).i32(10101).i32(2).i32(5).i32(1);
        EXPECT_EQ(Decode(w.b, 0xA512, r), 0u);
        ASSERT_EQ(r.getPrize().size(), 2u);
        EXPECT_EQ(r.getPrize()[0]->getSweep(), 1);
        EXPECT_EQ(r.getPrize()[1]->getSweep(), 5);
        EXPECT_EQ(r.getChapterType(), 1);
        EXPECT_EQ(r.getChapterNo(), 1);
        EXPECT_EQ(r.getBattleNo(), 10101);
        EXPECT_EQ(r.getCanFightNum(), 2);
        EXPECT_EQ(r.getSweep(), 5);
        EXPECT_EQ(r.getRefreshShop(), 1);
    }
    {
        SCOPED_TRACE("an attempt reset bought");
        FightNumResp r;
        // The change is signed: -50 must survive as a negative four-byte number, not turn into a
        // large positive one.
        Bytes body = Wire().i32(1).u8(2).u8(3).i32(-50).b;
        EXPECT_EQ(Decode(body, 0xD121, r), 0u);
        EXPECT_EQ(r.getGoldNum(), 2);
        EXPECT_EQ(r.getSourceType(), 3);
        EXPECT_EQ(r.getSourceChange(), -50);
    }
    {
        SCOPED_TRACE("the side query");
        QueryFightSideResp r;
        Wire w;
        w.i32(1).str("gw7").i32(2).i32(2);
        // Four numbers head each side, the last being its army count. An army then takes 28 bytes:
        // two eight-byte ids and three four-byte numbers.
        w.i32(0).i32(1).i32(3).i32(2);  // first side: two armies
        w.i64(880001).i64(101).i32(1001).i32(1).i32(1);
        w.i64(880001).i64(102).i32(1002).i32(2).i32(3);
        w.i32(1).i32(0).i32(0).i32(0);  // second side: none
        EXPECT_EQ(Decode(w.b, 0xAA04, r), 0u);
        EXPECT_EQ(r.getGwNo(), "gw7");
        EXPECT_EQ(r.getRoleSideNums(), 2);
        ASSERT_EQ(r.getSizeList().size(), 2u);
        const QueryFightSideInfo& first = *r.getSizeList()[0];
        EXPECT_EQ(first.getIsRole(), 1);
        EXPECT_EQ(first.getFormationNo(), 3);
        // The second army is the one examined below, because its two positions differ (2 and 3).
        // In the first both are 1, which would hide a swap.
        ASSERT_EQ(first.getArmyInfos().size(), 2u);
        EXPECT_EQ(first.getArmyInfos()[1]->getRoleId(), 880001);
        EXPECT_EQ(first.getArmyInfos()[1]->getId(), 102);
        EXPECT_EQ(first.getArmyInfos()[1]->getHeroNo(), 1002);
        EXPECT_EQ(first.getArmyInfos()[1]->getPos(), 2);
        EXPECT_EQ(first.getArmyInfos()[1]->getDeployPos(), 3);
        EXPECT_TRUE(r.getSizeList()[1]->getArmyInfos().empty());
    }
}

TEST(PveFightReplies, ACutIntoFightReplyKeepsWhatWasReadAndAHostileCountAllocatesNothing) {
    {
        SCOPED_TRACE("cut inside the first side");
        Bytes body = IntoFightBody();
        // Forty bytes reach past the side count, which is still read as 2, but end within the
        // first side.
        body.resize(40);
        testsupport::LogCapture log;
        IntoFightResp r;
        Decode(body, 0xAA07, r);
        EXPECT_EQ(r.getResult(), 1);
        EXPECT_EQ(r.getId(), 9000000001LL);
        EXPECT_EQ(r.getDefendStr(), "1,1,10101");
        EXPECT_EQ(r.getSizeNum(), 2);
        EXPECT_TRUE(r.getSizeList().empty());  // a list is stored only once complete
        // Fields behind the cut keep their defaults, so a partly read reply looks like one without
        // drops. Only the log tells the two apart.
        EXPECT_EQ(r.getDropCount(), 0);
        EXPECT_TRUE(r.getDropList().empty());
        EXPECT_TRUE(log.Contains("Exception throw when parse:0xaa07 MessageBodyIntoFightResp"));
    }
    {
        SCOPED_TRACE("a side claiming 2^31-1 armies");
        Wire w;
        w.i32(1).i64(5).str("").i32(1).str("1,1,10101").i32(1);
        // The side announces 2147483647 armies, yet only eight bytes follow, enough for one army
        // id. The count has to be checked before any room is reserved for it.
        w.i32(0).i64(0).str("").f32(0).f32(0).f32(0).f32(0).i32(0x7FFFFFFF).i64(101);
        testsupport::LogCapture log;
        IntoFightResp r;
        Decode(w.b, 0xAA07, r);
        // The failure inside the army list also discards the side that holds it, so the outer list
        // stays empty although its own count of 1 was valid.
        EXPECT_TRUE(r.getSizeList().empty());
        EXPECT_TRUE(log.Contains("list armyInfos claims 2147483647 elements")) << ::testing::PrintToString(log.Lines());
    }
}

// Every other record of the fight protocol: one body each, laid out by hand, read to its end
// without a complaint and written back to the same bytes.
TEST(PveFightRecords, EveryOtherRecordReadsAndWritesItsOwnBytes) {
    // Writes one army in the field order of the ArmyFightingInfo case below; only the id, side and
    // first float vary.
    auto army = [](Wire& w, int64_t id, uint8_t side, float hp) {
        w.i64(id).str("").u8(0).u8(side).f32(hp).f32(0).f32(0);
    };
    auto bag = [](Wire& w) { w.i32(3).i32(1).str("money").i32(500).u8(1); };
    struct Case {
        const char* record;
        Bytes body;
    };
    Wire fightEnd;
    fightEnd.i32(2);
    army(fightEnd, 101, 0, 0.75f);
    army(fightEnd, 5, 1, 0.0f);
    // The closing 1 is the count for the single drop bag appended next. The -1 checks that the
    // two-byte field keeps its sign.
    fightEnd.i64(77).i32(1).u8(1).u8(0).str("2,3").i16(-1).i32(0).i32(0).i16(42).i32(1);
    bag(fightEnd);
    Wire serverFightEnd;
    serverFightEnd.i32(1);
    army(serverFightEnd, 101, 0, 1.0f);
    // Close to the FightEndReq body but not the same: the two four-byte numbers between the
    // two-byte ones are absent here, so the layouts are not interchangeable.
    serverFightEnd.i64(77).i32(1).u8(1).u8(1).str("").i16(7).i16(30).i32(1);
    bag(serverFightEnd);
    Wire side;
    side.i32(1).i64(42).str("Rival").f32(1).f32(1).f32(1).f32(1).i32(1);
    MainArmy(side);
    // A second count and list follow the main armies: the added ones. The reply tested at the top
    // has none, so this is where an added army is read and written.
    side.i32(1);
    MainArmy(side);
    Wire army1;
    MainArmy(army1);
    Wire fightResp;
    fightResp.i32(1).i64(9).str("map").i32(3).i32(10101).i32(2).str("a,b").i32(3).i32(1).i32(2).f32(0.5f);
    fightResp.i32(1).i32(60).i32(1).i32(1);
    // A side with no armies still has its full head, and both of its army counts are written as 0.
    fightResp.i32(0).i64(0).str("").f32(0).f32(0).f32(0).f32(0).i32(0).i32(0);
    Wire addArmy;
    addArmy.i32(1).i64(9).i32(2).i32(1).i32(3).i32(4).f32(1.5f).i32(1).str("map").i32(60).i32(2).i32(1);
    addArmy.i32(1).i64(0).str("").f32(0).f32(0).f32(0).f32(0).i32(0).i32(0);

    Case cases[] = {
        {"StartFightReq", Wire().u8(1).u8(1).str("1,1,10101").i32(1).i32(9).i32(7).u8(1).b},
        {"StartFightPosInfo", Wire().i32(9).i32(7).u8(1).b},
        {"StartFightResp", Wire().i32(120001).b},
        {"DropInfo", Wire().str("3800101").i32(2).u8(2).b},
        {"DropBagInfo", Wire().i32(3).i32(2).str("money").i32(5).u8(1).str("exp").i32(6).u8(1).b},
        {"ArmyFightingInfo", Wire().i64(101).str("2001").u8(4).u8(1).f32(0.5f).f32(30).f32(0).b},
        {"FightEndReq", fightEnd.b},
        {"BattlePrize", Wire().str("money").i32(800).u8(1).u8(2).b},
        {"FightTimeResp", Wire().i32(1).i32(90).b},
        {"FightOutResp", Wire().i32(1).b},
        {"SweepReq", Wire().u8(1).i32(1).i32(10101).u8(5).b},
        {"GetPrizeReq", Wire().u8(1).i32(2).u8(3).b},
        {"FightNumReq", Wire().u8(2).i32(3).i32(20301).b},
        {"QueryBattleDetailReq", Wire().u8(1).i16(2).i32(10201).b},
        {"QueryBattleDetailResp", Wire().i32(1).i32(1).u8(1).i16(2).i32(10201).u8(2).u8(0).i32(3).i64(9).u8(1).i32(0).b},
        {"ServerFightEndReq", serverFightEnd.b},
        {"BattleDetailRe", Wire().u8(1).i16(2).i32(10201).u8(2).u8(1).i32(3).i64(9).u8(1).b},
        {"ChapterDetailRe", Wire().u8(1).i16(2).str("1,2,3").b},
        {"HeroSkillDataInfo", Wire().i32(1).i64(101).i32(50011).i16(3).i32(601).u8(2).b},
        {"FightArmyDataInfo", army1.b},
        {"FightSideData", side.b},
        {"QueryFightSideReq", Wire().i32(4).b},
        {"QueryFightArmyDataInfo", Wire().i64(880001).i64(101).i32(1001).i32(1).i32(2).b},
        {"QueryFightSideInfo", Wire().i32(0).i32(1).i32(3).i32(1).i64(1).i64(2).i32(3).i32(4).i32(5).b},
        {"FightResp", fightResp.b},
        {"FightAddArmyReq", Wire().i64(9).i32(2).i32(1).i32(3).i64(1700000000000LL).b},
        {"FightAddArmyResp", addArmy.b},
        {"FightArmyProperty", Wire().i32(1).i32(20).i32(30).i32(40).b},
        {"ChgDeployPosReq", Wire().i32(1).i32(2).i32(1).i64(880001).i64(101).i32(1).i32(4).b},
        {"ChgDeployPosInfo", Wire().i64(880001).i64(101).i32(1).i32(4).b},
        {"ChgDeployPosResp", Wire().i32(1).i32(0).str("101,102").b},
    };
    // A running number serves as the id, since the record is created by name and no configured
    // mapping is involved.
    int32_t key = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        std::shared_ptr<MessageBody> r = RecordRegistry::CreateBody(c.record);
        ASSERT_TRUE(r);
        // A new capture for each record keeps a complaint about one from being counted against the
        // next.
        testsupport::LogCapture log;
        EXPECT_EQ(Decode(c.body, key, *r), 0u);
        EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
        // This proves that reading and writing agree on widths and order. It does not show which
        // getter returns which value.
        EXPECT_EQ(Encode(key, *r), c.body);
        ++key;
    }
}

TEST(PveFightRecords, TheBundledConfigurationBuildsEveryFightReply) {
    // The resource root has to be set before the configuration is loaded, and the shared instance
    // is reset so that no mapping from an earlier test can satisfy the checks.
    engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
    NetMessageConfig::getInstance().Reset();
    ASSERT_TRUE(NetMessageConfig::getInstance().loadConfig());
    struct Case {
        int32_t id;
        const char* record;
    };
    for (Case c : {Case{0xAA02, "StartFightResp"}, Case{0xAA07, "IntoFightResp"}, Case{0xAA06, "FightEndResp"},
                   Case{0xD117, "FightTimeResp"}, Case{0xD119, "FightOutResp"}, Case{0xA512, "SweepResp"},
                   Case{0xA506, "GetPrizeResp"}, Case{0xD121, "FightNumResp"}, Case{0xA517, "RefreshBattlesResp"},
                   Case{0xAA04, "QueryFightSideResp"}}) {
        SCOPED_TRACE(c.record);
        // Here the record is found from the id alone, which tests the configured mapping; the test
        // above names its records directly.
        std::shared_ptr<MessageBody> body = ClassMapping::buildBody(std::to_string(c.id));
        ASSERT_TRUE(body);
        EXPECT_EQ(body->GetRecordClass().Name(), c.record);
    }
    // Requests are decoded by the server only: no mapping.
    for (int32_t id : {0xAA01, 0xAA09, 0xD116, 0xD118, 0xA505, 0xA511, 0xD120, 0xAA03}) {
        // On failure the id is printed in decimal, so 0xAA01 appears as 43521.
        EXPECT_FALSE(NetMessageConfig::getInstance().getProcessorName(std::to_string(id))) << id;
    }
    // The configuration is shared by the whole process, so it is cleared again for the tests that
    // run afterwards.
    NetMessageConfig::getInstance().Reset();
}

}  // namespace pve_fight_records_test
