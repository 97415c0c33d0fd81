// The arena, campaign, snatch, gem, world boss and training records against bytes laid out by
// hand from their field tables: the snatch request in wire order, the world-boss replies field
// by field, prize lists of count 0, the ids the configuration maps to them, and every record
// read and written back to the same bytes.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/NetMessageConfig.h"
#include "platform/engine/Resources.h"
#include "protocol/PveWire.h"
#include "protocol/RecordBytes.h"
#include "net/records/ArenaRecords.h"
#include "net/records/CampaignRecords.h"
#include "net/records/GemRecords.h"
#include "net/records/SnatchRecords.h"
#include "net/records/TrainingRecords.h"
#include "net/records/WorldBossRecords.h"
#include "support/LogCapture.h"

namespace game::mode_records_test {
namespace {

using pvetest::Bytes;
using pvetest::Wire;
using recordtest::Decode;
using recordtest::Encode;

// One deployed hero of another player: heroNo, deployPos, heroLevel, intimacyLevel, star,
// quality, fightValue.
Wire& DetailHero(Wire& w, int32_t heroNo, uint8_t pos, int32_t level, int32_t fightValue) {
    // Intimacy, star and quality are fixed at 2, 3 and 4, so neighbouring fields differ. The same
    // Wire is returned, which lets a caller pass the finished bytes straight to add.
    return w.i32(heroNo).u8(pos).i32(level).i32(2).i32(3).i32(4).i32(fightValue);
}

// One arena entry with two heroes: arenaId, roleId, roleName, maxPlace, place, size, heros.
Wire& Entry(Wire& w, int32_t arenaId, const char* name, int32_t place) {
    // The role id is derived from the arena id, so arena 5 gives role 1005, and one place value
    // fills both maxPlace and place. The closing 2 is the hero count and must match the number of
    // DetailHero calls below it, or the reader would take the following bytes for the wrong
    // fields.
    w.i32(arenaId).i32(arenaId + 1000).str(name).i32(place).i32(place).i32(2);
    DetailHero(w, 1001, 1, 30, 500);
    return DetailHero(w, 1002, 2, 31, 600);
}

// A campaign gate with one defender: battleNo, isGetPrize, defendRoleName, size, then heroNo,
// deployPos, heroLevel, star, quality, fightValue, hp, currHp.
Wire& Gate(Wire& w, int32_t battleNo, uint8_t taken) {
    // The 1 after the name "D" is the defender count. The single defender behind it has hp 5000
    // and currHp 4000, so a mix-up between full and current health shows in the values.
    return w.i32(battleNo).u8(taken).str("D").i32(1).i32(2001).u8(1).i32(20).i32(3).i32(4).i32(900).i32(5000).i32(
        4000);
}

// The item number is text on the wire, so a word such as "money" and a numeric id such as
// "3600101" take the same form. Callers write the list count themselves before the first Prize,
// because this adds only one element.
Wire& Prize(Wire& w, const char* no, int32_t num) {
    return w.str(no).i32(num).u8(1).u8(0);  // no, num, itemType, sweep
}

// DeployHero: id, heroId, heroNo, heroLv, star, quality, fightValue, deploPos,
// inFormationPos, totalHp, hp, mp.
Wire& OldHero(Wire& w) {
    // The two 64-bit ids come first and the three health and mana values are floats. The fractions
    // .5 and .25 are exact in binary and would be lost if a field were handled as an integer.
    return w.i64(7).i64(8).i32(1001).i32(30).i32(3).i32(4).i32(700).i32(1).i32(2).f32(100.5f).f32(80.25f).f32(
        10.0f);
}

// Two groups of the same shape, then two 64-bit values 60000 apart. The result is returned by
// value because the Wire is a local that ends with the function.
Wire AttLog() {
    Wire w;
    w.i64(1).str("A").i32(1).i32(30).i32(9).i32(5).i32(1);
    w.i64(2).str("B").i32(0).i32(31).i32(5).i32(9).i32(0);
    return w.i64(1700000000000).i64(1700000060000);
}

// Each case pairs a record name with its expected bytes. A round trip alone cannot notice two
// fields of equal width swapped in both reading and writing, which is why the tests further down
// spell out bytes and check individual getters.
TEST(ModeRecordsTest, EveryRecordReadsAndWritesBackTheSameBytes) {
    std::vector<std::pair<const char*, Wire>> cases;
    // The Wire is taken by value, so each case keeps its own copy of the bytes after the block's
    // local w is gone. Names are stored as bare pointers, which works because they are string
    // literals.
    auto add = [&](const char* name, Wire w) { cases.emplace_back(name, std::move(w)); };
    {
        Wire w;
        DetailHero(w, 1001, 1, 30, 500);
        add("FightDeployDetailRe", w);
    }
    {
        Wire w;
        add("ArenaRe", Entry(w, 5, "R", 12));
    }
    {
        Wire w;
        w.i32(1).i32(77).i32(3).i32(9).i64(1700000000000).i32(1);
        add("QueryArenaResp", Entry(w, 5, "R", 12));
    }
    {
        Wire w;
        // The second number is the entry count, so exactly two Entry calls follow. The first is
        // called only for its appended bytes, the second also hands w to add.
        w.i32(1).i32(2);
        Entry(w, 5, "A", 12);
        add("MatchArenaResp", Entry(w, 6, "B", 13));
    }
    add("RankArenaReq", Wire().i16(3));
    {
        Wire w;
        w.i32(1).i32(1);
        add("RankArenaResp", Entry(w, 5, "A", 1));
    }
    // A negative change must keep its sign: -50 travels as FF FF FF CE.
    add("ResetArenaResp", Wire().i32(1).i64(1700000000000).u8(1).i32(-50));
    add("ArenaFightReq", Wire().i64(1).i64(2));
    add("ArenaFightResp", Wire().i32(1));
    add("AttArenaReq", Wire().i64(3).i64(4));
    add("AttArenaResp", Wire().i32(1).i64(5).i64(6));
    add("BuyArenaTimesReq", Wire().i32(2));
    add("BuyArenaTimesResp", Wire().i32(1).i32(2).i32(3).i32(5).i32(1).i64(1700000000000).i32(0));
    {
        Wire w;
        w.i32(1).i32(1);
        add("MatchArenaRivalResp", Entry(w, 5, "A", 1));
    }
    {
        Wire w;
        add("DeployHero", OldHero(w));
    }
    {
        Wire w;
        w.i64(5).i64(6).str("R").i32(1).i32(30).i32(2).i32(3).i32(1);
        add("RivalInfo", OldHero(w));
    }
    {
        Wire w;
        // Behind the leading result and a list count of 1, the bytes repeat the RivalInfo case
        // above.
        w.i32(1).i32(1).i64(5).i64(6).str("R").i32(1).i32(30).i32(2).i32(3).i32(1);
        add("ArenaRankInfoResp", OldHero(w));
    }
    add("ArenaAttLog", AttLog());
    {
        Wire w;
        w.i32(1).i64(77).i32(3).i32(9).i32(2).i32(5).i32(1).i64(1700000000000).i32(0).i32(1);
        Entry(w, 5, "A", 1);
        // The bytes are copied into a named variable so that begin and end below belong to one
        // container; two separate AttLog() calls would give iterators into different temporaries.
        const Bytes log = AttLog().b;
        w.i32(1).raw({});
        w.b.insert(w.b.end(), log.begin(), log.end());
        w.i32(5).i32(1);
        add("QueryArenaDataResp", OldHero(w));
    }
    {
        Wire w;
        w.i32(9).str("F").i32(4).i32(3).i32(1).i64(1700000000000).i32(1);
        add("ArenaLog", DetailHero(w, 1001, 1, 30, 500));
    }
    add("CampaignHeroRe", Wire().i32(101).u8(1).u8(1).i32(250));
    add("CampaignDeployRe", Wire().i32(2001).u8(1).i32(20).i32(3).i32(4).i32(900).i32(5000).i32(4000));
    {
        Wire w;
        add("CampaignBattleRe", Gate(w, 3, 1));
    }
    {
        Wire w;
        // The hero list has a count of 1 and one element (101, 1, 1, 0), and the last 2 counts the
        // gates. The two gates differ in isGetPrize, one taken and one not.
        w.i32(1).i32(1).i32(2).i32(1).i32(101).u8(1).u8(1).i32(0).i32(2);
        Gate(w, 1, 1);
        add("QueryCampaignResp", Gate(w, 2, 0));
    }
    add("GetCampaignPrizeReq", Wire().i32(2));
    {
        Wire w;
        w.i32(1).i32(2).u8(1).i32(2);
        Prize(w, "money", 100);
        add("GetCampaignPrizeResp", Prize(w, "3600101", 1));
    }
    {
        Wire w;
        w.i32(1).str("101,102").i32(1).i32(101).u8(1).u8(0).i32(300);
        // The gate here is a single nested record, so no count stands before it, unlike the gate
        // list in QueryCampaignResp.
        add("QueryCampaignHeroResp", Gate(w, 2, 0));
    }
    add("BuyCampaignResp", Wire().i32(1).i32(3).i32(1));
    add("StartChallengeBattleReq", Wire().i32(1).i32(2).i32(3));
    add("StartChallengeBattleResp", Wire().i32(1));
    add("GuideReq", Wire().i32(1).i32(2));
    add("GuideResp", Wire().i32(1).i32(1).i32(2).i32(7));
    add("BattleRe", Wire().i32(1).i32(1).i32(2).i32(3).i32(3).i32(5).i64(1700000000000));
    add("PrizeRe", Wire().i32(1).i32(1).i32(2).i32(4));
    // After the result come two lists, each with its own count of 1. Their elements are the same
    // bytes as the BattleRe and PrizeRe cases just above.
    add("QueryChallengeDetailResp", Wire()
                                        .i32(1)
                                        .i32(1)
                                        .i32(1).i32(1).i32(2).i32(3).i32(3).i32(5).i64(1700000000000)
                                        .i32(1)
                                        .i32(1).i32(1).i32(2).i32(4));
    add("SafeModeReq", Wire().u8(1));
    add("SafeModeResp", Wire().i32(1).i64(3600000).i64(880));
    add("QuerySnatchInfoResp", Wire().i32(1).i64(5000));
    add("GetRivalListReq", Wire().i32(7));
    add("RivalListRe", Wire().str("R").i32(30).u8(2).i32(1001).u8(1));
    add("GetRivalListResp", Wire().i32(1).i32(1).str("R").i32(30).u8(2).i32(1001).u8(0));
    add("LootReq", Wire().str("a").u8(0).i32(7).i32(5));
    {
        Wire w;
        w.u8(1).i32(1);
        // There are two prize lists in a row, each with its own count; the trailing 1 opens the
        // second.
        Prize(w, "money", 10).i32(1);
        add("LootPrizeRe", Prize(w, "7", 1));
    }
    {
        Wire w;
        w.i32(1).u8(1).i32(1).i32(1).u8(1).i32(1);
        // The nested loot prize has one item in its first list and a count of 0 for its second, so
        // the record ends right after that count.
        Prize(w, "exp", 5).i32(0);
        add("LootResp", w);
    }
    add("SnatchMixReq", Wire().i32(7).u8(1));
    add("SnatchMixResp", Wire().i32(1).i32(3));
    add("QueryGemResp", Wire().i32(1).i32(2).i32(1).i32(3).i32(0).i32(4).i32(1).i32(6).str("1,2"));
    add("ResetGemResp", Wire().i32(1).i32(0).i32(2));
    {
        Wire w;
        w.i32(1).i32(4).i32(1).i32(1);
        add("SweepGemResp", Prize(w, "money", 10));
    }
    add("GetGemPrizeReq", Wire().i32(4));
    {
        Wire w;
        w.i32(1).str("1,2,4").i32(1);
        add("GetGemPrizeResp", Prize(w, "7", 2));
    }
    add("QueryWorldBossResp", Wire().i32(1).i32(3).i64(500).i64(200).i64(1700000000000).i64(100000).i64(
                                  40000).i32(8));
    add("refreshTimeResp", Wire().i32(1).u8(1).i32(-20));
    // 9000000001 does not fit in 32 bits, so cutting this field to an int would change the written
    // bytes.
    add("UpBossHpReq", Wire().i32(1).i32(300).i64(9000000001).i32(2));
    add("UpBossHpResp", Wire().i32(1).i32(1).i32(39700).u8(0));
    add("BossDeathBrocastResp", Wire().i32(1).i32(77).str("K").i32(5).i32(1200));
    add("BossUpHurtResp", Wire().i32(1).i32(5).i32(300));
    add("AttackAnotherMatchReq", Wire().i32(2));
    {
        Wire w;
        w.i32(1).u8(3).i32(88).str("S").i32(40).i32(12000).i32(1);
        add("AttackAnotherMatchResp", DetailHero(w, 1001, 1, 40, 3000));
    }
    add("QueryDefendResp", Wire().i32(1).u8(2));
    add("ExpActivityReq", Wire().u8(3));
    add("ExpActivityResp", Wire().i32(1).u8(3));
    add("MoneyActivityReq", Wire().u8(2));
    add("MoneyActivityResp", Wire().i32(1).u8(2));

    // Capturing starts before the first decode so that the check after the loop covers every case.
    testsupport::LogCapture log;
    for (const auto& [name, wire] : cases) {
        SCOPED_TRACE(name);
        // Records are created by name through the registry, so a name missing there fails here.
        // The assertion must stop the test because the pointer is dereferenced next.
        auto record = RecordRegistry::CreateBody(name);
        ASSERT_TRUE(record);
        EXPECT_EQ(Decode(wire.b, *record), 0u);
        EXPECT_EQ(Encode(*record), wire.b);
    }
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
}

TEST(ModeRecordsTest, TheSnatchRequestGoesOutInWireOrderNotArgumentOrder) {
    LootReq req;
    req.setLootRoleName("a");
    req.setStoneNo(7);
    req.setLootTimes(5);
    req.setIsNPC(0);
    // The setters above run in a different order from the wire. Strings carry a two-byte length,
    // high byte first, so "a" is 0, 1, 'a', and the whole request is 3 + 1 + 4 + 4 = 12 bytes.
    EXPECT_EQ(Encode(req), (Bytes{/*lootRoleName*/ 0, 1, 'a', /*isNPC*/ 0, /*stoneNo*/ 0, 0, 0, 7,
                                  /*lootTimes*/ 0, 0, 0, 5}));
    RankArenaReq rank;
    rank.setArenaPage(1);
    // The page is a 16-bit field, so page 1 takes two bytes, not four.
    EXPECT_EQ(Encode(rank), (Bytes{/*arenaPage*/ 0, 1}));
}

TEST(ModeRecordsTest, WorldBossRepliesDecodeFieldByField) {
    QueryWorldBossResp info;
    // Numbers are big-endian and every field holds a different value, so a swapped pair cannot
    // pass: 01 F4 is 500, C8 is 200, 01 86 A0 is 100000 and 9C 40 is 40000.
    ASSERT_EQ(Decode(Bytes{/*result*/ 0, 0, 0, 1, /*rank*/ 0, 0, 0, 3,
                           /*bestAttHp*/ 0, 0, 0, 0, 0, 0, 0x01, 0xF4,
                           /*todayAttHp*/ 0, 0, 0, 0, 0, 0, 0, 0xC8,
                           /*nextTime*/ 0, 0, 0x01, 0x8B, 0xCF, 0xE5, 0x68, 0x00,
                           /*allHp*/ 0, 0, 0, 0, 0, 0x01, 0x86, 0xA0,
                           /*nowHp*/ 0, 0, 0, 0, 0, 0, 0x9C, 0x40, /*bossLv*/ 0, 0, 0, 8},
                     info),
              0u);
    EXPECT_EQ(info.getResult(), 1);
    EXPECT_EQ(info.getRank(), 3);
    EXPECT_EQ(info.getBestAttHp(), 500);
    EXPECT_EQ(info.getTodayAttHp(), 200);
    EXPECT_EQ(info.getNextTime(), 1700000000000);
    EXPECT_EQ(info.getAllHp(), 100000);
    EXPECT_EQ(info.getNowHp(), 40000);
    EXPECT_EQ(info.getBossLv(), 8);

    refreshTimeResp reset;
    // FF FF FF EC is -20 in two's complement, so the change has to be read as signed.
    ASSERT_EQ(Decode(Bytes{/*result*/ 0, 0, 0, 1, /*sourceType*/ 1, /*sourceChange*/ 0xFF, 0xFF, 0xFF, 0xEC}, reset),
              0u);
    EXPECT_EQ(reset.getResult(), 1);
    EXPECT_EQ(reset.getSourceType(), 1);
    EXPECT_EQ(reset.getSourceChange(), -20);
}

TEST(ModeRecordsTest, PrizeListsOfCountZeroDecodeEmpty) {
    SweepGemResp sweep;
    // With prizeNum 0 the message ends at the count, and the reader must not expect a prize after
    // it.
    EXPECT_EQ(Decode(Bytes{/*result*/ 0, 0, 0, 1, /*lastFightBattleNo*/ 0, 0, 0, 4, /*lastFightResult*/ 0, 0, 0, 1,
                           /*prizeNum*/ 0, 0, 0, 0},
                     sweep),
              0u);
    EXPECT_TRUE(sweep.getPrize().empty());
    GetGemPrizeResp prize;
    EXPECT_EQ(Decode(Bytes{/*result*/ 0, 0, 0, 1, /*prizeBattleNos*/ 0, 1, '4', /*prizeNum*/ 0, 0, 0, 0}, prize), 0u);
    EXPECT_EQ(prize.getPrizeBattleNos(), "4");
    EXPECT_TRUE(prize.getPrize().empty());
    // Records that hold lists start with them empty.
    EXPECT_TRUE(QueryArenaResp().getList().empty());
    EXPECT_TRUE(ArenaRe().getHeros().empty());
    EXPECT_TRUE(QueryArenaDataResp().getLogList().empty());
}

TEST(ModeRecordsTest, TheConfigurationMapsEachReplyToItsRecord) {
    // The resource root has to be set before loadConfig runs below.
    engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
    NetMessageConfig& config = NetMessageConfig::getInstance();
    // The configuration is a shared instance, so it is cleared here and again at the end to keep
    // mappings from passing between tests.
    config.Reset();
    ASSERT_TRUE(config.loadConfig());
    // Two different ids, 0xA852 and 0xA854, share the record QueryCampaignResp, so the mapping is
    // not one to one.
    const std::pair<int32_t, const char*> mappings[] = {
        {0xA702, "QueryArenaResp"},      {0xA704, "RankArenaResp"},        {0xA706, "MatchArenaResp"},
        {0xA708, "ResetArenaResp"},      {0xA852, "QueryCampaignResp"},    {0xA854, "QueryCampaignResp"},
        {0xA858, "GetCampaignPrizeResp"}, {0xA860, "QueryCampaignHeroResp"}, {0xCC12, "SafeModeResp"},
        {0xCC14, "GetRivalListResp"},    {0xCC16, "LootResp"},             {0xCC18, "QuerySnatchInfoResp"},
        {0xCC1A, "SnatchMixResp"},       {0xA732, "QueryGemResp"},         {0xA734, "ResetGemResp"},
        {0xA738, "SweepGemResp"},        {0xA740, "GetGemPrizeResp"},      {0xD125, "QueryWorldBossResp"},
        {0xD127, "refreshTimeResp"},     {0xD12B, "UpBossHpResp"},         {0xE002, "AttackAnotherMatchResp"},
        {0xE006, "QueryDefendResp"},
    };
    for (const auto& [id, body] : mappings) {
        SCOPED_TRACE(id);
        // The lookup key is the id as decimal text: 0xA702 is looked up as "42754".
        auto processor = config.getProcessorName(std::to_string(id));
        ASSERT_TRUE(processor);
        EXPECT_EQ(processor->get_MessageBody(), body);
        // The name in the configuration must also be registered as a body record, since a mapping
        // to an unknown name could not be turned into a record.
        EXPECT_NE(RecordRegistry::Find(body, RecordClass::Kind::Body), nullptr);
    }
    // No record is fixed for these two; their handlers read nothing.
    EXPECT_FALSE(config.getProcessorName(std::to_string(0xA736)));
    EXPECT_FALSE(config.getProcessorName(std::to_string(0xD12A)));
    config.Reset();
}

}  // namespace
}  // namespace game::mode_records_test
