// The store's lookups for skills, NPCs, shops, stages, battle modes, unlocks and the interface,
// on rows registered through the store's own operations.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/LogCapture.h"
#include "tables/XmlFile.h"

namespace game::gift_lookups_test {
namespace {

// Gives each test an empty XmlFile store and a log capture. Tests build rows in code, register
// them with the store's Add operations and then check what the lookups return. Since the store is
// one shared instance, the reset before and after each test keeps rows from leaking into the next
// one. Lookups that report a miss are checked twice, by their result and by the text found in
// log_.
class GiftLookups : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        XmlFile::Reset();
    }
    void TearDown() override { XmlFile::Reset(); }
    // Fetches the instance on each call instead of keeping a reference, so a test may call Reset()
    // halfway and go on using store().
    XmlFile& store() { return XmlFile::Instance(); }
    testsupport::LogCapture log_;
};

TEST_F(GiftLookups, SkillExplainAtALevel) {
    // initial and perLevel are parallel lists: the entries at index n together supply the value
    // for the placeholder {@n}.
    struct Case {
        std::string explain;
        std::vector<std::string> initial, perLevel;
        int level;
        std::string expected;
    };
    // The value is initial + perLevel x (level - 1). At level 3 the first row gives 10 + 2.5 x 2 =
    // 15, and the fourth gives 20 + 0.5 x 1 = 20.5. A placeholder without a usable pair of numbers
    // stays in the text as written.
    const Case cases[] = {
        {"造成{@0}点伤害", {"10"}, {"2.5"}, 3, "造成15点伤害"},
        {"造成{@0}点伤害", {"10"}, {"2.5"}, 1, "造成10点伤害"},        // level 1: the initial value
        {"{@0}+{@0}", {"1.5"}, {"0"}, 4, "1.5+1.5"},                   // every occurrence
        {"{@0}% 持续{@1}秒", {"20"}, {"0.5"}, 2, "20.5% 持续{@1}秒"},  // no pair for {@1}
        {"{@0}", {"0.1"}, {"0.2"}, 2, "0.3"},                          // float text, 7 digits
        {"{@0}", {"abc"}, {"1"}, 2, "{@0}"},                           // not a number: kept
    };
    for (const Case& c : cases) {
        CSVSkillInfo skill;
        skill.explain = c.explain;
        skill.explainInitial = c.initial;
        skill.explainLevel = c.perLevel;
        EXPECT_EQ(skill.getExplain(c.level), c.expected) << c.explain << " at " << c.level;
    }
}

TEST_F(GiftLookups, NpcByArtAndScaledByItsPower) {
    NewNpcInfo npc;
    npc.No = 20001;
    // Registered before the "501" row on purpose: a lookup that compared numbers would stop here
    // and return 20001.
    npc.Art = "0501";  // a leading zero: not the text of 501
    store().AddNpcInfo(npc);
    npc.No = 20002;
    npc.Art = "501";
    // The first row was added with PowerNo untouched, so only 20002 points to a power row. That
    // difference drives the unscaled case at the end.
    npc.PowerNo = 3;
    npc.Hp = 100;
    npc.Attack = 20;
    npc.SoldierHp = 50;
    npc.BreakSoldierDef = 2;
    npc.ModelRadius = 1.5f;
    // One element is enough to show that the scaled result also carries the lists of the row, not
    // just its numbers.
    npc.bossSkillInfoList.resize(1);
    store().AddNpcInfo(npc);
    // Each power field is a multiplier for the NPC field of the same name: Hp 100 x 3 = 300,
    // Attack 20 x 2 = 40, SoldierHp 50 x 1.5 = 75, BreakSoldierDef 2 x 0.5 = 1.
    PowerInfo power;
    power.No = 3;
    power.Hp = 3;
    power.Attack = 2;
    power.SoldierHp = 1.5f;
    power.BreakSoldierDef = 0.5f;
    store().AddPowerInfo(power);

    ASSERT_NE(store().GetNewNpcInfoByArt(501), nullptr);
    EXPECT_EQ(store().GetNewNpcInfoByArt(501)->No, 20002);
    // The art must match in full: 5010 merely begins with 501 and finds nothing.
    EXPECT_EQ(store().GetNewNpcInfoByArt(5010), nullptr);

    NewNpcInfo real = store().GetNpcRealProperty(20002);
    EXPECT_FLOAT_EQ(real.Hp, 300);
    EXPECT_FLOAT_EQ(real.Attack, 40);
    EXPECT_FLOAT_EQ(real.SoldierHp, 75);
    EXPECT_FLOAT_EQ(real.BreakSoldierDef, 1);
    EXPECT_FLOAT_EQ(real.Ad, 0);  // 0 x 0
    // The radius has no multiplier here and comes through unchanged.
    EXPECT_FLOAT_EQ(real.ModelRadius, 1.5f);
    EXPECT_EQ(real.bossSkillInfoList.size(), 1u);
    // Scaling has to work on a copy. If it changed the row itself, a second call would scale 300
    // again and return 900.
    EXPECT_FLOAT_EQ(store().GetNewNpcInfo(20002).Hp, 100) << "the table row is not changed";

    // No power row: the unscaled copy, and the power lookup's log line.
    NewNpcInfo unscaled = store().GetNpcRealProperty(20001);
    EXPECT_EQ(unscaled.No, 20001);
    // The 0 is the PowerNo that the first row never set.
    EXPECT_TRUE(log_.Contains("no powerNo in power.xml, powerNo: 0"));
}

TEST_F(GiftLookups, HeroSkillsAndModels) {
    HeroSkillInfo skills;
    skills.No = 35000001;
    // The skill numbers come back in the order the skills were added, not sorted or hashed.
    for (int32_t no : {31, 5, 1000, 2}) skills.skillMap.Add(no, HeroSkillInfo::SkillInfo{no, 1, 1, 0});
    store().AddHeroSkillInfo(skills);
    EXPECT_EQ(store().GetHeroSkillNoList(35000001), (std::vector<int32_t>{31, 5, 1000, 2}));
    // An unknown hero gives an empty list, so callers can loop over the result without a check.
    // The single-skill lookup below returns null instead.
    EXPECT_TRUE(store().GetHeroSkillNoList(35000009).empty());
    EXPECT_NE(store().getHeroSkillInfo(35000001, 5), nullptr);
    EXPECT_EQ(store().getHeroSkillInfo(35000001, 6), nullptr);
    // A hero with skills need not have a model: the tables are separate, and the miss is logged
    // with the hero number.
    EXPECT_EQ(store().GetBaseHeroModelByHeroNo(35000001), nullptr);
    EXPECT_TRUE(log_.Contains("The HeroNo --->35000001 Is Not Exist!"));
    EXPECT_EQ(store().GetSkillCrossWhenEnterFightXmlInfo("35000001"), nullptr);
    MonsterInfo monster;
    monster.No = "1001";
    MonsterDetailInfo detail;
    // index and No differ so that the lookup shows which one it uses. Despite its name,
    // GetMonsterDetailInfoByNo matches 2 against index and returns the detail whose No is 7.
    detail.index = 2;
    detail.No = 7;
    monster.detailInfoList = {detail};
    store().AddMonsterInfo(monster);
    // Monster numbers are text keys, so a leading zero makes a different key.
    EXPECT_EQ(store().GetMonsterInfo("01001"), nullptr);
    ASSERT_NE(store().GetMonsterInfo("1001"), nullptr);
    EXPECT_EQ(XmlFile::GetMonsterDetailInfoByNo(store().GetMonsterInfo("1001"), 2)->No, 7);
    // A null monster is accepted and gives null, so the result of GetMonsterInfo can be passed
    // straight in.
    EXPECT_EQ(XmlFile::GetMonsterDetailInfoByNo(nullptr, 2), nullptr);
}

TEST_F(GiftLookups, ShopRefreshCost) {
    auto shop = [](int32_t no, std::vector<ShopBuyInfo::Refresh> refresh) {
        ShopBuyInfo s;
        s.No = no;
        s.RefreshList = std::move(refresh);
        return s;
    };
    // Each pair holds a refresh number and its price. Shop 2 is registered with no prices, to tell
    // an empty list from an unknown shop, although both give an empty cost.
    store().AddShopBuyInfo(shop(1, {{1, "gold-10"}, {2, "gold-20"}, {3, "gold-50"}}));
    store().AddShopBuyInfo(shop(2, {}));
    // A num beyond the list is lowered to its length: shop 1 has three prices, so 4 and 99 both
    // read the third, "gold-50". A num of 0 is not raised to 1 and gives an empty text.
    struct Case {
        int32_t shop, num;
        std::string cost;
    } cases[] = {
        {1, 1, "gold-10"},  {1, 3, "gold-50"}, {1, 4, "gold-50"},
        {1, 99, "gold-50"},                                 // the last price repeats
        {1, 0, ""},         {2, 1, ""},        {9, 1, ""},  // empty list, unknown shop
    };
    for (const Case& c : cases)
        EXPECT_EQ(store().GetRefreshCost(c.shop, c.num), c.cost) << c.shop << "/" << c.num;
    // A later row of the same shop replaces the result.
    store().AddShopBuyInfo(shop(1, {{1, "gold-5"}}));
    // The replacement list has one price, so num 3, which gave "gold-50" before, is now lowered to
    // 1 and gives "gold-5".
    EXPECT_EQ(store().GetRefreshCost(1, 1), "gold-5");
    EXPECT_EQ(store().GetRefreshCost(1, 3), "gold-5") << "lowered to the later list's length";
}

TEST_F(GiftLookups, PurchaseStepsAndPropBags) {
    GoldBuyInfo buy;
    buy.no = 1;
    buy.propertyList.resize(2);
    buy.propertyList[0].no = 1;
    buy.propertyList[0].gold = 20;
    buy.propertyList[1].no = 2;
    buy.propertyList[1].gold = 40;
    store().AddGoldBuyInfo(buy);
    // The first argument picks the row by its no, the second the step inside it by the step's own
    // no.
    ASSERT_NE(store().GetBuyTimesInfo(1, 2), nullptr);
    EXPECT_EQ(store().GetBuyTimesInfo(1, 2)->gold, 40);
    // A step past the last one is null. Unlike the shop refresh cost above, the last price does
    // not repeat here.
    EXPECT_EQ(store().GetBuyTimesInfo(1, 3), nullptr);
    EXPECT_EQ(store().GetBuyTimesInfo(2, 1), nullptr);
    PropBagInfo bag;
    bag.TypeName = "银币袋";
    bag.ItemList.resize(2);
    store().AddPropBagInfo(bag);
    ASSERT_NE(store().GetPropBagItemList("银币袋"), nullptr);
    EXPECT_EQ(store().GetPropBagItemList("银币袋")->size(), 2u);
    // Only the case differs from the key looked up below: type names are compared exactly.
    bag.TypeName = "Bag";
    store().AddPropBagInfo(bag);
    EXPECT_EQ(store().GetPropBagItemList("bag"), nullptr);
}

// Builds a band of places with both ends included. A max of 0 leaves the band open upwards.
ArenaPrizeInfo Band(int32_t no, int32_t min, int32_t max) {
    ArenaPrizeInfo band;
    band.No = no;
    band.MinPlace = min;
    band.MaxPlace = max;
    return band;
}

TEST_F(GiftLookups, ArenaPrizeBands) {
    // Place 10 still belongs to band 1 and 11 starts band 2. Place 5000 is past both closed bands
    // and falls to band 3, open from 51. Places 0 and -3 lie below the lowest MinPlace and get no
    // band.
    store().AddAreanPrizeInfo(Band(1, 1, 10));
    store().AddAreanPrizeInfo(Band(2, 11, 50));
    store().AddAreanPrizeInfo(Band(3, 51, 0));
    struct Case {
        int32_t place, band;  // band 0: none
    } cases[] = {{7, 1}, {10, 1}, {11, 2}, {50, 2}, {51, 3}, {5000, 3}, {0, 0}, {-3, 0}};
    for (const Case& c : cases) {
        const ArenaPrizeInfo* band = store().GetArenaPrizeInfo(c.place);
        // Turns a null result into 0 so that the case table can state "none" as a number. No band
        // here may therefore use 0 as its No.
        EXPECT_EQ(band ? band->No : 0, c.band) << "place " << c.place;
    }
    // Two open bands, the one from 101 listed first: the last open band at or below wins.
    XmlFile::Reset();
    store().AddAreanPrizeInfo(Band(1, 1, 50));
    store().AddAreanPrizeInfo(Band(4, 101, 0));
    store().AddAreanPrizeInfo(Band(5, 51, 0));
    // Place 200 is above the start of both open bands, 101 and 51, and band 5 wins because it is
    // listed later, not because its start is nearer. Place 60 reaches only band 5, and 30 sits in
    // the closed band.
    EXPECT_EQ(store().GetArenaPrizeInfo(200)->No, 5);
    EXPECT_EQ(store().GetArenaPrizeInfo(60)->No, 5);
    EXPECT_EQ(store().GetArenaPrizeInfo(30)->No, 1);
}

TEST_F(GiftLookups, CrossServerBandsAndAwards) {
    KuafuPrizeInfo prize;
    prize.no = 1;
    prize.minPlace = 1;
    prize.maxPlace = 100;
    store().AddKuafuPrizeInfo(prize);
    // The upper end of a rank band is included; one rank further is a miss.
    EXPECT_EQ(store().GetKuafuPrizeInfoByRank(100)->no, 1);
    EXPECT_EQ(store().GetKuafuPrizeInfoByRank(101), nullptr);
    // Exactly one line: the hit on rank 100 must not log, and the miss must not log twice.
    EXPECT_EQ(log_.Count("rank is not in KuafuPrize.xml range, rank: 101"), 1u);
    KuafuLevelInfo level;
    level.no = 2;
    store().AddKuafuLevelInfo(level);
    level.no = 3;
    // Only this one award field is set, and that is enough for HasAward. Level 2 was added before
    // it and has none.
    level.propAwardNo2 = 38100001;
    store().AddKuafuLevelInfo(level);
    EXPECT_FALSE(store().HasAward(2));
    EXPECT_TRUE(store().HasAward(3));
    // False has two meanings: level 2 exists without an award, while level 4 has no row. Only the
    // log line tells them apart.
    EXPECT_FALSE(store().HasAward(4));
    EXPECT_TRUE(log_.Contains("KuafuLevel.xml has not this No, No:4"));
}

TEST_F(GiftLookups, ChaptersAndPasses) {
    // Builds a chapter whose passes carry nothing but their number. emplace_back returns the new
    // element, so No can be set in the same statement.
    auto chapter = [](int32_t no, std::vector<int32_t> passes) {
        NewChapterInfo c;
        c.No = no;
        for (int32_t p : passes) c.passInfoList.emplace_back().No = p;
        return c;
    };
    ChallengeInfo common;
    common.No = 1;
    common.newChapterInfoList = {chapter(0, {10001}), chapter(1, {10101, 10102}), chapter(2, {10201})};
    ChallengeInfo elite;
    elite.No = 2;
    elite.newChapterInfoList = {chapter(0, {20001}), chapter(1, {20101})};
    store().AddChallengeInfo(common);
    store().AddChallengeInfo(elite);
    using T = ChallengeInfo::ChallengeType;

    // The common challenge drops chapter 0 from its main chapters, so three registered chapters
    // give two, starting with No 1. The elite challenge has two and returns both.
    std::vector<const NewChapterInfo*> main = store().GetMainChapterInfo(T::Common_Challenge);
    ASSERT_EQ(main.size(), 2u);
    EXPECT_EQ(main[0]->No, 1);
    EXPECT_EQ(store().GetMainChapterInfo(T::Elite_Challenge).size(), 2u) << "elite keeps chapter 0";
    // No challenge 3 is registered, which gives an empty list rather than an error.
    EXPECT_TRUE(store().GetMainChapterInfo(static_cast<T>(3)).empty());
    // With several arguments the lookup walks down by challenge, chapter and pass. The
    // one-argument forms below take only a pass number and search for its owner.
    EXPECT_EQ(store().GetChapterInfo(uint8_t{1}, 2)->passInfoList[0].No, 10201);
    EXPECT_EQ(store().GetChapterInfo(uint8_t{1}, 5), nullptr);
    EXPECT_EQ(store().GetPassInfo(uint8_t{1}, 1, 10102)->No, 10102);
    // Pass 10102 exists, but under challenge 1. The search stays inside the challenge and chapter
    // it was given.
    EXPECT_EQ(store().GetPassInfo(uint8_t{2}, 1, 10102), nullptr);
    // Pass 20101 leads up to its challenge, No 2; in the same way 10102 leads to chapter 1. Pass
    // 20001 shows that chapter 0 is searched as well.
    EXPECT_EQ(store().GetChallengeInfo(20101)->No, 2);
    EXPECT_EQ(store().GetChapterInfo(int32_t{10102})->No, 1);
    EXPECT_EQ(store().GetPassInfo(int32_t{20001})->No, 20001);
    EXPECT_EQ(store().GetPassInfo(int32_t{99}), nullptr);
}

TEST_F(GiftLookups, ModesAndExperienceActivities) {
    OppositeFightInfo band;
    band.no = 1;
    band.minLv = 10;
    band.maxLv = 19;
    store().AddOppositeFightInfo(band);
    // Both ends of a level band count: 19 is inside 10 to 19, and 20 is outside.
    EXPECT_EQ(store().GetOppositeFightInfoByLevel(19)->no, 1);
    EXPECT_EQ(store().GetOppositeFightInfoByLevel(20), nullptr);
    MoraleInfo morale;
    morale.fight = MoraleInfo::FightType::Defence;
    morale.type = 4;
    morale.no = 1;
    store().AddMoraleInfo(morale);
    morale.no = 2;
    store().AddMoraleInfo(morale);
    EXPECT_EQ(store().GetMoraleInfo(MoraleInfo::FightType::Defence, 4)->no, 2) << "the later row";
    // Fight type and type form the key together, so the same type 4 under another fight type is a
    // miss.
    EXPECT_EQ(store().GetMoraleInfo(MoraleInfo::FightType::AttackMutual, 4), nullptr);

    // Added out of order, so that finding level 10 at the front below proves the store sorts the
    // list by level.
    for (int32_t level : {30, 10, 20}) {
        ExpActivityXMLInfo row;
        row.ActivityType = 2;
        row.Level = level;
        store().AddExpActivityInfo(row);
    }
    // The store's own list: the same one on every call, so an edit through one is seen by the
    // next caller, mutable or not.
    std::vector<ExpActivityXMLInfo>* list = store().GetExpActivityDataListByType(2);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[0].Level, 10);
    // Reverses the store's own list to 30, 20, 10, after which the middle level becomes 21. The
    // next fetch must show both changes, so it may neither sort again nor hand out a copy.
    std::sort(list->begin(), list->end(), [](const auto& x, const auto& y) { return x.Level > y.Level; });
    (*list)[1].Level = 21;
    std::vector<ExpActivityXMLInfo>* again = store().GetExpActivityDataListByType(2);
    EXPECT_EQ(again, list);
    EXPECT_EQ(again->front().Level, 30);
    EXPECT_EQ((*again)[1].Level, 21);
    // A const reference selects the read-only overload, which must return the same address as the
    // mutable one.
    const XmlFile& reader = store();
    EXPECT_EQ(reader.GetExpActivityDataListByType(2), list);
    EXPECT_EQ(reader.GetExpActivityDataListByType(2), reader.GetExpActivityList(2));
    (*list)[1].Level = 20;
    for (int32_t type : {0, 1, 7, -1}) {
        EXPECT_EQ(store().GetExpActivityDataListByType(type), nullptr) << type;  // no slot or no rows
        EXPECT_EQ(reader.GetExpActivityDataListByType(type), nullptr) << type;
    }
    // Level 20 can be asked for because the edit to 21 was undone above. The level must match
    // exactly: 25 does not fall back to 20.
    EXPECT_EQ(store().GetExpActivityInfo(20)->Level, 20);
    EXPECT_EQ(store().GetExpActivityInfo(25), nullptr);
    // The extreme levels rule out comparing by subtraction: the lowest minus the highest int32_t
    // does not fit, and wrapped to 32 bits it would be 1, the wrong sign.
    ExpActivityXMLInfo a, b;
    a.Level = std::numeric_limits<int32_t>::min();
    b.Level = std::numeric_limits<int32_t>::max();
    EXPECT_LT(XmlFile::CompareExpActivityInfo(a, b), 0);
    EXPECT_GT(XmlFile::CompareExpActivityInfo(b, a), 0);
    EXPECT_EQ(XmlFile::CompareExpActivityInfo(a, a), 0);
}

TEST_F(GiftLookups, DefenceCampaignAndBoss) {
    DefendActivityInfo defend;
    defend.no = 1;
    defend.defendNpcInfoList.resize(1);
    defend.defendNpcInfoList[0].no = 3;
    store().AddDefendActivityInfo(defend);
    // A second row with the same difficulty number but another NPC. Both rows stay in the list.
    defend.defendNpcInfoList[0].no = 4;
    store().AddDefendActivityInfo(defend);
    EXPECT_NE(store().GetDefendActivityInfo(1), nullptr);
    EXPECT_EQ(store().GetDefendActivityInfo(2), nullptr);
    EXPECT_TRUE(log_.Contains("no difficultNo in Defend.xml, difficultNo: 2"));
    // NPC 4 is only in the second row of difficulty 1, so the lookup must go on past the first
    // match. Comparing addresses shows that it returns the element in the store's list.
    EXPECT_EQ(store().GetDefendActivityNpcInfo(1, 4),
              &store().get_DefendActivityInfoList()[1].defendNpcInfoList[0]);
    EXPECT_EQ(store().GetDefendActivityNpcInfo(1, 5), nullptr);
    EXPECT_TRUE(log_.Contains("no difficultNo and levelNo in Defend.xml, difficultNo: 1,levelNo: 5"));

    CampaignXMLInfo campaign;
    campaign.No = 1;
    // Gates are 10, 20 and so on up to 100, so a gate value cannot be mistaken for its index.
    for (int32_t gate = 1; gate <= 10; ++gate) campaign.gateList.emplace_back().Gate = gate * 10;
    store().AddCampaignXMLInfo(campaign);
    EXPECT_EQ(store().GetCampaignGateXMLInfo(1, 30)->Gate, 30);
    EXPECT_EQ(store().GetCampaignGateXMLInfo(1, 31), nullptr);
    // An index past the end is lowered to the last gate, so 99 gives gate 100. A negative index is
    // not raised to 0 and gives null.
    EXPECT_EQ(store().GetCampaignGateXMLInfoByIndex(1, 99)->Gate, 100);
    EXPECT_EQ(store().GetCampaignGateXMLInfoByIndex(1, 0)->Gate, 10);
    EXPECT_EQ(store().GetCampaignGateXMLInfoByIndex(1, -1), nullptr);
    EXPECT_EQ(store().GetCampaignGateXMLInfoByIndex(2, 0), nullptr);

    WorldBossInfo boss;
    // The row is registered under 7 but carries boss id 20005. The two lookups use different keys
    // and must reach the same row, while 7 is no boss id.
    boss.m_BossId = 20005;
    store().AddWorldBossInfo(7, boss);
    EXPECT_EQ(store().GetWorldBossInfoById(20005), store().GetWorldBossInfo(7));
    EXPECT_EQ(store().GetWorldBossInfoById(7), nullptr);
}

TEST_F(GiftLookups, FunctionUnlockLevels) {
    auto row = [](int32_t no, std::string condition) {
        FunctionOpenInfo f;
        f.no = no;
        f.condition = std::move(condition);
        return f;
    };
    // Only a condition of the form "rolelv-N" yields a level. A pass condition, a missing number,
    // other letter case and an absent row all give 0. Function 3 has two rows, and its level 22 is
    // found although a pass condition comes first.
    store().AddFunctionOpenInfo(row(1, "rolelv-18"));
    store().AddFunctionOpenInfo(row(2, "pass-10105"));
    store().AddFunctionOpenInfo(row(3, "pass-10105"));
    store().AddFunctionOpenInfo(row(3, "rolelv-22"));
    store().AddFunctionOpenInfo(row(4, "rolelv"));
    store().AddFunctionOpenInfo(row(5, "RoleLv-9"));
    // 200 fits the unsigned 8-bit argument of the lookup, but read as a signed byte it would be
    // -56 and miss the row.
    store().AddFunctionOpenInfo(row(200, "rolelv-40"));
    struct Case {
        uint8_t no;
        int32_t level;
    } cases[] = {{1, 18}, {2, 0}, {3, 22}, {4, 0}, {5, 0}, {6, 0}, {200, 40}};
    // The cast makes a failure print the number; a uint8_t would be streamed as a character.
    for (const Case& c : cases) EXPECT_EQ(store().GetFunctionOpenLv(c.no), c.level) << int(c.no);
}

TEST_F(GiftLookups, SoundsTasksAndBaseKeys) {
    SoundInfo sound;
    sound.no = "200068";
    sound.resources = "Login";
    sound.isLoop = 1;
    store().AddSoundInfo(sound);
    // Sounds are found by resource name here, not by no. A name that differs in case counts as
    // unknown and reports 0, the same as not looping.
    EXPECT_EQ(store().GetSoundLoopFlag("Login"), 1);
    EXPECT_EQ(store().GetSoundLoopFlag("login"), 0);
    EXPECT_EQ(store().GetSoundInfoObject("Login"), store().GetSoundInfoObjectByResources("Login"));
    BaseInfo base;
    // Ids are matched as whole text, so neither the leading zero nor the capital letter may be
    // dropped.
    base.id = "Condition035";
    base.Amount = "5";
    store().AddBaseInfo(base);
    base.id = "Condition105";
    store().AddBaseInfo(base);
    EXPECT_NE(store().GetBaseInfo("Condition035"), nullptr);
    EXPECT_EQ(store().GetBaseInfo("Condition35"), nullptr);
    EXPECT_EQ(store().GetBaseInfo("condition105"), nullptr);
    TaskInfo task;
    task.No = 7;
    store().AddTaskInfo(task);
    EXPECT_NE(store().GetTaskInfo(7), nullptr);
    EXPECT_EQ(store().GetTaskInfo(8), nullptr);
}

}  // namespace
}  // namespace game::gift_lookups_test
