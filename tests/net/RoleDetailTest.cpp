// The full role after log-in, decoded from bytes laid out by hand field by field, and the
// values the screens read from it.
#include <gtest/gtest.h>

#include "net/ByteReader.h"
#include "net/MessageCode.h"
#include "net/records/RoleRecords.h"
#include "support/LogCapture.h"

namespace role_detail_test {

using namespace game;
using Bytes = std::vector<uint8_t>;

namespace {

// Big-endian field writers for the hand-made bytes.
struct Wire {
    Bytes b;
    // Each writer returns the object itself, so a record can be written as one chain in field
    // order.
    Wire& u8(uint8_t v) {
        b.push_back(v);
        return *this;
    }
    Wire& i16(int16_t v) {
        // The value goes through the unsigned type before shifting, so a negative number would be
        // written as its two's complement bytes. 30 becomes 00 1E.
        auto u = static_cast<uint16_t>(v);
        return u8(uint8_t(u >> 8)).u8(uint8_t(u));
    }
    Wire& i32(int32_t v) {
        auto u = static_cast<uint32_t>(v);
        return u8(uint8_t(u >> 24)).u8(uint8_t(u >> 16)).u8(uint8_t(u >> 8)).u8(uint8_t(u));
    }
    Wire& i64(int64_t v) {
        auto u = static_cast<uint64_t>(v);
        // High half first, then low half: 880001 becomes 00 00 00 00 00 0D 6D 81. The timestamps
        // used below are larger than 32 bits, so they put data in both halves.
        return i32(int32_t(uint32_t(u >> 32))).i32(int32_t(uint32_t(u)));
    }
    Wire& str(std::string_view s) {
        // A two-byte length in front and no terminator: "Hero" is 00 04 and four characters, an
        // empty string just 00 00. The text has to be shorter than 65536 bytes for the length to
        // hold it.
        i16(static_cast<int16_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
};

// QueryRoleInfoResp: 12 numbers and a name, 15 one-byte counters, two ints and a short.
void RoleInfo(Wire& w) {
    // The values read back later are role id 880001, the name, maximum fight value 23456, money
    // 150000 and coin 320; they differ from one another, so swapped fields would be noticed.
    w.i32(1).i64(880001).str("Hero").i32(1).i32(23456).i32(7).i32(150000).i32(320);
    w.i32(0).i32(0).i32(0).i32(0);
    for (int i = 0; i < 15; ++i) w.u8(0);
    w.i32(0).i32(0).i16(0);
}

// EquipInfoRe with its gems ({seat, stoneNo} pairs).
void EquipInfo(Wire& w, int32_t equipId, int32_t heroId, int32_t equipNo,
               std::initializer_list<std::pair<uint8_t, int32_t>> stones) {
    // After the three ids come type 2, level 10, an int, fight value 800, another int and the gem
    // count. The count is taken from the list, so it cannot disagree with the pairs that follow.
    w.i32(equipId).i32(heroId).i32(equipNo).u8(2).i16(10).i32(50).i32(800).i32(1).i32(int32_t(stones.size()));
    for (auto [seat, no] : stones) w.u8(seat).i32(no);
}

// Fields 11 to 30, from newBattle on, with distinct values.
void Tail(Wire& w, bool withChapterAndSoldier) {
    w.str("10204");                                        // 11 newBattle
    // A count and its entries go together: with the flag off a zero is written and the entry is
    // left out entirely, so the next field follows at once. The soldiers below work the same way.
    w.i32(withChapterAndSoldier ? 1 : 0);                  // 12 prizeCount
    if (withChapterAndSoldier) w.u8(1).i16(2).str("1,2");  // ChapterDetailRe
    w.u8(44);                                              // 14 guideNo
    w.i32(88);                                             // 15 sp
    w.i64(1700000000000LL);                                // 16 lastRecoverSpTime
    w.i32(20);                                             // 17 energy
    w.i64(1700000001000LL);                                // 18 lastRecoverEnergyTime
    w.str("1,2,3");                                        // 19 curFuncOpenStr
    w.i32(withChapterAndSoldier ? 1 : 0);                  // 20 soldierCount
    if (withChapterAndSoldier) w.u8(3).i32(7);             // QuerySoldierInfoRe
    w.str("1,2");                                          // 22 deployPosOpenStr
    w.i32(9).i64(1700000002000LL);                         // 23 tech, 24 lastRecoverTechTime
    w.i32(555).i32(3).i32(12);                             // 25-27 accountId, issuerID, serverId
    // The empty string between two filled ones shows that its two length bytes are consumed;
    // otherwise "tok" would be misread.
    w.str("mac").str("").str("tok");                       // 28-30
}

// These fields come last on the wire, so they are right just when everything in front was read at
// its exact width. Both layouts, with and without list entries, have to end in the same values.
void ExpectTail(const RoleDetailResp& r) {
    EXPECT_EQ(r.getNewBattle(), "10204");
    EXPECT_EQ(r.getGuideNo(), 44);
    EXPECT_EQ(r.getSp(), 88);
    EXPECT_EQ(r.getLastRecoverSpTime(), 1700000000000LL);
    EXPECT_EQ(r.getEnergy(), 20);
    EXPECT_EQ(r.getLastRecoverEnergyTime(), 1700000001000LL);
    EXPECT_EQ(r.getCurFuncOpenStr(), "1,2,3");
    EXPECT_EQ(r.getDeployPosOpenStr(), "1,2");
    EXPECT_EQ(r.getTech(), 9);
    EXPECT_EQ(r.getLastRecoverTechTime(), 1700000002000LL);
    EXPECT_EQ(r.getAccountId(), 555);
    EXPECT_EQ(r.getIssuerID(), 3);
    EXPECT_EQ(r.getServerId(), 12);
    EXPECT_EQ(r.getHmacStr(), "mac");
    EXPECT_EQ(r.getQihooUserId(), "");
    EXPECT_EQ(r.getQihooToken(), "tok");
}

RoleDetailResp Decode(const Bytes& bytes, size_t& left) {
    MessageCode code("GameServer");
    RoleDetailResp r;
    ByteReader in(bytes);
    // The key is the message id in decimal; 40984 is 0xa018, the form that appears in the log when
    // parsing fails.
    code.getMessageBody(in, "40984", r);
    // Bytes not consumed. Zero together with an empty log means that the record's layout and the
    // hand-made bytes have the same length.
    left = in.Remaining();
    return r;
}

}  // namespace

TEST(RoleDetail, NoHeroesStillDecodesEveryLaterField) {
    Wire w;
    w.i32(1);
    RoleInfo(w);
    // A zero count has no entries after it, so the bag equipment count follows directly. A decoder
    // that expected at least one hero would misread all that comes later.
    w.i32(0);                   // heroCount
    // The bag entry carries the equipment id and an amount, and then the full EquipInfoRe, which
    // repeats the id 7002.
    w.i32(1).i32(7002).i16(1);  // bagEquipCount, one entry
    EquipInfo(w, 7002, 0, 3600202, {});
    w.i32(0);  // roleBagCount
    w.i32(0);  // battleCount
    Tail(w, false);
    testsupport::LogCapture log;
    // A value Decode() has to overwrite, so the zero expected below cannot be left over from here.
    size_t left = 99;
    RoleDetailResp r = Decode(w.b, left);
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(left, 0u);
    EXPECT_TRUE(r.getHeroList().empty());
    EXPECT_EQ(r.getBagEquipCount(), 1);
    ASSERT_EQ(r.getBagEquipList().size(), 1u);
    EXPECT_EQ(r.getBagEquipList()[0]->getEquipInfo()->getEquipNo(), 3600202);
    EXPECT_TRUE(r.getRoleBagList().empty());
    EXPECT_TRUE(r.getBattleList().empty());
    EXPECT_TRUE(r.getChapterList().empty());
    EXPECT_TRUE(r.getSoldierList().empty());
    ASSERT_TRUE(r.getRoleInfo());
    EXPECT_EQ(r.getRoleInfo()->getRoleName(), "Hero");
    ExpectTail(r);
}

TEST(RoleDetail, AFullRoleShowsWhatTheScreensRead) {
    Wire w;
    w.i32(1);
    RoleInfo(w);
    w.i32(1);    // heroCount
    // The hero id is on the wire twice: once in HeroDetailRe and again as the first field of the
    // nested HeroInfoRe.
    w.i32(101);  // HeroDetailRe.heroId
    // In order after the id: hero number 1001, deploy status 1, level 30, experience 500, intimacy
    // level 2 and value 40, quality 3, star 4, fight value 12345.
    w.i32(101).i32(1001).i16(1).i16(30).i32(500).i16(2).i32(40).u8(3).u8(4).i32(12345);  // HeroInfoRe
    // The count 2, then number and level for each skill: 5001 at level 3 and 5002 at level 1.
    w.i32(2).i32(5001).i32(3).i32(5002).i32(1);                                          // two skills
    w.i32(1).i32(7001).i16(1);                         // one worn EquipDetailRe
    // The gem list is nested four levels deep: hero, worn equipment, its info, gem. A wrong width
    // in there would shift the bag, the stages and the tail as well.
    EquipInfo(w, 7001, 101, 3600101, {{1, 4100101}});  // with one gem
    w.i32(1).i32(7002).i16(1);                         // bag equipment
    EquipInfo(w, 7002, 0, 3600202, {});
    w.i32(1).i32(9001).u8(5).i32(3800101).i32(12).u8(2).u8(1);           // one bag item
    // One stage: chapter type 1, chapter 2, stage 10203, 3 stars, story flag 1, 5 fights left, an
    // eight-byte fight time of 123 and gold count 1.
    w.i32(1).u8(1).i16(2).i32(10203).u8(3).u8(1).i32(5).i64(123).u8(1);  // one stage
    Tail(w, true);

    testsupport::LogCapture log;
    size_t left = 99;
    RoleDetailResp r = Decode(w.b, left);
    EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
    EXPECT_EQ(left, 0u);

    ASSERT_TRUE(r.getRoleInfo());
    EXPECT_EQ(r.getRoleInfo()->getRoleId(), 880001);
    EXPECT_EQ(r.getRoleInfo()->getMaxFightValue(), 23456);
    EXPECT_EQ(r.getRoleInfo()->getMoney(), 150000);
    EXPECT_EQ(r.getRoleInfo()->getCoin(), 320);

    // The list sizes are asserted before indexing, so a short list ends the test instead of
    // reading past its end.
    ASSERT_EQ(r.getHeroList().size(), 1u);
    const HeroDetailRe& hero = *r.getHeroList()[0];
    EXPECT_EQ(hero.getHeroId(), 101);
    ASSERT_TRUE(hero.getHeroInfo());
    const HeroInfoRe& info = *hero.getHeroInfo();
    EXPECT_EQ(info.getHeroNo(), 1001);
    EXPECT_EQ(info.getDeployStatus(), 1);  // the main hero
    EXPECT_EQ(info.getHeroLevel(), 30);
    EXPECT_EQ(info.getHeroExp(), 500);
    EXPECT_EQ(info.getIntimacyLevel(), 2);
    EXPECT_EQ(info.getIntimacyValue(), 40);
    EXPECT_EQ(info.getQuality(), 3);
    EXPECT_EQ(info.getHeroStar(), 4);
    EXPECT_EQ(info.getFightValue(), 12345);
    ASSERT_EQ(hero.getSkillList().size(), 2u);
    // Takes the number from the second skill and the level from the first, so the entries must
    // keep their wire order and be separate objects.
    EXPECT_EQ(hero.getSkillList()[1]->getSkillNo(), 5002);
    EXPECT_EQ(hero.getSkillList()[0]->getSkillLevel(), 3);
    ASSERT_EQ(hero.getEquipList().size(), 1u);
    const EquipInfoRe& worn = *hero.getEquipList()[0]->getEquipInfo();
    // Worn equipment names its hero, 101 here; the same field is 0 for the piece in the bag, which
    // is how the two can be told apart.
    EXPECT_EQ(worn.getHeroId(), 101);
    EXPECT_EQ(worn.getEquipNo(), 3600101);
    EXPECT_EQ(worn.getEquipType(), 2);
    EXPECT_EQ(worn.getLevel(), 10);
    EXPECT_EQ(worn.getFightValue(), 800);
    ASSERT_EQ(worn.getStoneList().size(), 1u);
    EXPECT_EQ(worn.getStoneList()[0]->getSeat(), 1);
    EXPECT_EQ(worn.getStoneList()[0]->getStoneNo(), 4100101);

    ASSERT_EQ(r.getBagEquipList().size(), 1u);
    EXPECT_EQ(r.getBagEquipList()[0]->getEquipNum(), 1);
    EXPECT_EQ(r.getBagEquipList()[0]->getEquipInfo()->getHeroId(), 0);
    ASSERT_EQ(r.getRoleBagList().size(), 1u);
    const BagItemRe& item = *r.getRoleBagList()[0];
    EXPECT_EQ(item.getItemId(), 9001);
    EXPECT_EQ(item.getItemType(), 5);
    EXPECT_EQ(item.getItemNo(), 3800101);
    EXPECT_EQ(item.getItemNum(), 12);
    EXPECT_EQ(item.getColour(), 2);
    EXPECT_EQ(item.getLevel(), 1);

    ASSERT_EQ(r.getBattleList().size(), 1u);
    const BattleDetailRe& stage = *r.getBattleList()[0];
    EXPECT_EQ(stage.getChapterType(), 1);
    EXPECT_EQ(stage.getChapterNo(), 2);
    EXPECT_EQ(stage.getBattleNo(), 10203);
    EXPECT_EQ(stage.getStarNum(), 3);
    EXPECT_EQ(stage.getShowStory(), 1);
    EXPECT_EQ(stage.getCanFightNum(), 5);
    EXPECT_EQ(stage.getFightTime(), 123);
    EXPECT_EQ(stage.getGoldNum(), 1);
    ASSERT_EQ(r.getChapterList().size(), 1u);
    EXPECT_EQ(r.getChapterList()[0]->getChapterNo(), 2);
    EXPECT_EQ(r.getChapterList()[0]->getReserve(), "1,2");
    ASSERT_EQ(r.getSoldierList().size(), 1u);
    EXPECT_EQ(r.getSoldierList()[0]->getSoldierType(), 3);
    EXPECT_EQ(r.getSoldierList()[0]->getLevel(), 7);
    ExpectTail(r);
}

// The getters have to give usable empty lists on a record that was never decoded, so callers can
// loop over them without checking first.
TEST(RoleDetail, AFreshRecordHasEveryListEmpty) {
    RoleDetailResp r;
    EXPECT_TRUE(r.getHeroList().empty());
    EXPECT_TRUE(r.getBagEquipList().empty());
    EXPECT_TRUE(r.getRoleBagList().empty());
    EXPECT_TRUE(r.getBattleList().empty());
    EXPECT_TRUE(r.getChapterList().empty());
    EXPECT_TRUE(r.getSoldierList().empty());
    HeroDetailRe hero;
    EXPECT_TRUE(hero.getSkillList().empty());
    EXPECT_TRUE(hero.getEquipList().empty());
}

TEST(RoleDetail, ATruncatedDetailKeepsTheFieldsBeforeTheCut) {
    Wire w;
    w.i32(1);
    RoleInfo(w);
    // Just the id of the first hero is present, so decoding stops inside the first list entry.
    w.i32(3).i32(101);  // claims three heroes, then the bytes end
    testsupport::LogCapture log;
    size_t left = 0;
    RoleDetailResp r = Decode(w.b, left);
    ASSERT_TRUE(r.getRoleInfo());
    EXPECT_EQ(r.getRoleInfo()->getRoleName(), "Hero");
    // The count was read before the cut and keeps its 3 while the list stays empty. After a failed
    // decode the two disagree, so code should loop over the list and not up to the count.
    EXPECT_EQ(r.getHeroCount(), 3);
    EXPECT_TRUE(r.getHeroList().empty());  // a list is stored only once complete
    // Fields after the cut keep their defaults; the failure reaches the caller through the log and
    // not as an exception.
    EXPECT_EQ(r.getSp(), 0);
    EXPECT_TRUE(log.Contains("Exception throw when parse:0xa018 MessageBodyRoleDetailResp"));
}

}  // namespace role_detail_test
