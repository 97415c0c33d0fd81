// The PVE mode tables: each loader on small tables that show its rules.
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace game::testing::pve_tables_test {
namespace {

using PveTables = TableFixture;
using L = LoadDataFormXML;

TEST_F(PveTables, ExperienceLevelsFiledByActivityType) {
    // Lv packs two numbers: the activity type is Lv / 10000 and the required level is the
    // remainder. So 10001 is type 1 at level 1, 20035 is type 2 at level 35, and 10000 is type 1
    // at level 0. 9999 gives type 0 and 70000 gives type 7, both outside the types that are kept.
    WriteTable("Exp", R"(<Exp>
        <Property No="1" Lv="10001" SpawnPoint="0,0,1"><Point No="1" NPC="40000001"/><Point No="2" NPC="40000002"/></Property>
        <Property No="2" Lv="9999" SpawnPoint="0,0,1"/>
        <Property No="3" Lv="70000" SpawnPoint="0,0,1"/>
        <Property No="4" Lv="20035" Show="38100001" GW="g" SpawnPoint="1.5,2,3,9"/>
        <Property No="5" Lv="10000" SpawnPoint="0,0,1"/>
    </Exp>)");
    ASSERT_TRUE(Run("Exp", &L::LoadExpActivityInfo));
    const auto* one = store().GetExpActivityList(1);
    ASSERT_NE(one, nullptr);
    ASSERT_EQ(one->size(), 2u);
    // Row 5 comes last in the table but has the lower Lv, 10000 against 10001, so it moves ahead
    // of row 1.
    EXPECT_EQ((*one)[0].No, 5);  // sorted by Lv
    EXPECT_EQ((*one)[0].RequireLevel, 0);
    const ExpActivityXMLInfo& first = (*one)[1];
    EXPECT_EQ(first.ActivityType, 1);
    EXPECT_EQ(first.RequireLevel, 1);
    ASSERT_EQ(first.npcList.size(), 2u);
    EXPECT_EQ(first.npcList[1].NPCNo, "40000002");
    const auto* two = store().GetExpActivityList(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ((*two)[0].RequireLevel, 35);
    EXPECT_EQ((*two)[0].CanDropItemString, "38100001");
    // The text holds four numbers, "1.5,2,3,9"; the first three make the vector and the fourth is
    // ignored.
    EXPECT_EQ((*two)[0].SpawnPoint, engine::Vector3(1.5f, 2, 3));
    // A row with no Point children is still filed, with an empty list.
    EXPECT_TRUE((*two)[0].npcList.empty());
    // A type that no row uses gives null, not an empty list, so callers have to test the pointer
    // before they read it.
    for (int t = 3; t <= 6; ++t) EXPECT_EQ(store().GetExpActivityList(t), nullptr) << t;  // 0 and 7 dropped
}

TEST_F(PveTables, MoneyLevelsKeyedByLv) {
    // The key is Lv, not No: rows 1 and 2 have different numbers but share Lv 20, so the second is
    // a duplicate. That stops the loader, which is why the Lv 30 row after it never arrives and
    // the dictionary ends with one entry.
    WriteTable("Money", R"(<Money>
        <Property Lv="20" Bag="12" No="1" Name="m" SpawnPoint="0,0,-10" SpawRotation="180" OpenObs="Obs1,,Obs2" GuidePower="7" GuildId="3">
            <Points><Point No="1" NPC="n1" Number="10" OpenObs="" CloseObs="c" DieOpenObs="d" DieCloseObs="e" NextGW="2" GuidePoint="4"/></Points>
        </Property>
        <Property Lv="20" No="2" SpawnPoint="0,0,0"/>
        <Property Lv="30" No="3" SpawnPoint="0,0,0"/>
    </Money>)");
    EXPECT_FALSE(Run("Money", &L::LoadMoneyActivityInfo));
    EXPECT_TRUE(log_.Contains("duplicate key 20"));
    ASSERT_EQ(store().GetMoneyActivityInfoDict().size(), 1u);
    const MoneyActivityXMLInfo* money = store().GetMoneyActivityInfoDict().Find(20);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->No, 1);
    EXPECT_EQ(money->Level, 20);
    // The one Bag attribute fills two fields, Bag as a number and bag as the text it was written
    // as.
    EXPECT_EQ(money->Bag, 12);
    EXPECT_EQ(money->bag, "12");
    // Field and attribute names cross here: guildPower is read from GuidePower (7) and guideId
    // from GuildId (3). The different values 7 and 3 would show a swap.
    EXPECT_EQ(money->guildPower, 7);
    EXPECT_EQ(money->guideId, 3);
    EXPECT_EQ(money->spawnRotationY, 180.0f);
    // Splitting keeps empty pieces, so the two commas in "Obs1,,Obs2" give three entries with an
    // empty one in the middle.
    EXPECT_EQ(money->openObs, (std::vector<std::string>{"Obs1", "", "Obs2"}));
    ASSERT_EQ(money->passMonsterInfo.size(), 1u);
    EXPECT_EQ(money->passMonsterInfo[0].NPC, "n1");
    EXPECT_EQ(money->passMonsterInfo[0].storyPoint, 4);
    // An attribute that is present but empty splits into a list with one empty string. Code that
    // walks the list must expect that, as its size is 1 and not 0.
    EXPECT_EQ(money->passMonsterInfo[0].openObs, (std::vector<std::string>{""}));
    // A money wave's closing and falling obstacles are not read: they keep their defaults.
    EXPECT_TRUE(money->passMonsterInfo[0].closeObs.empty());
    EXPECT_TRUE(money->passMonsterInfo[0].dieOpenObs.empty());
    EXPECT_TRUE(money->passMonsterInfo[0].dieCloseObs.empty());
}

TEST_F(PveTables, CampaignGatesTakeTheirLastPoint) {
    WriteTable("Campaign", R"(<Campaign>
        <Property No="1" Name="c" ResetTimes="2" openTime="8">
            <Battle No="1" Icon="258" SpawnPoint="0,0,1" SpawRotation="0,180,0" Ave="2.5">
                <Points><Point X="1" Y="2" Z="3"/><Point X="4" Y="5" Z="6"/></Points>
            </Battle>
            <Battle No="2" SpawnPoint="0,0,1" SpawRotation="0,0,0"/>
        </Property>
        <Property No="2"/>
    </Campaign>)");
    ASSERT_TRUE(Run("Campaign", &L::LoadCampaignConfig));
    const CampaignXMLInfo* campaign = store().get_CampaignDic().Find(1);
    ASSERT_NE(campaign, nullptr);
    EXPECT_EQ(campaign->RestTimes, 2);
    EXPECT_EQ(campaign->OpenTime, 8);
    ASSERT_EQ(campaign->gateList.size(), 2u);
    // Each Point overwrites the one before, so (1, 2, 3) is lost and (4, 5, 6) stays as the enemy
    // position.
    EXPECT_EQ(campaign->gateList[0].enemyPos, engine::Vector3(4, 5, 6));
    // The table says 258 and the gate holds 2, which is 258 modulo 256. An icon number above 255
    // does not come through whole.
    EXPECT_EQ(campaign->gateList[0].Icon, 2);
    EXPECT_EQ(campaign->gateList[0].SpawnRotate, engine::Vector3(0, 180, 0));
    EXPECT_EQ(campaign->gateList[0].Ave, 2.5f);
    // With no Points element the position stays at zero, and the gate still loads.
    EXPECT_EQ(campaign->gateList[1].enemyPos, engine::Vector3(0, 0, 0));
    // Campaign 2 has no Battle children, yet it is entered under its number with no gates.
    EXPECT_TRUE(store().get_CampaignDic().Find(2)->gateList.empty());
}

TEST_F(PveTables, AGateWithoutItsSpawnPointIsABrokenTable) {
    // A Battle that cannot be read takes its whole campaign with it: the dictionary stays empty,
    // with no entry left behind that lacks a gate.
    WriteTable("Campaign",
               R"(<Campaign><Property No="1"><Battle No="1" SpawnPoint="1,2"/></Property></Campaign>)");
    EXPECT_FALSE(Run("Campaign", &L::LoadCampaignConfig));
    EXPECT_TRUE(store().get_CampaignDic().empty());
}

TEST_F(PveTables, WorldBossVectorsAreLenient) {
    // Both rows carry No 9 and differ in MapCityNpcNo, which is the key. Keyed by No, the second
    // row would be a duplicate and the load would not succeed.
    WriteTable("WorldBoss", R"(<WorldBoss>
        <Property No="9" Npc="40000010" MapCityNpcNo="601" ActivityTime="1,3,5" SpawnPoint="1,2" SpawRotation="" NpcPoint="0,0,10" CloseObs=""/>
        <Property No="9" MapCityNpcNo="602" ActivityTime="2" SpawnPoint="1,2,3" CloseObs="a,b">
            <General RecommendHero="35000001"/><General RecommendHero="35000002"/>
        </Property>
    </WorldBoss>)");
    ASSERT_TRUE(Run("WorldBoss", &L::LoadWorldBossConfig));
    const WorldBossInfo* first = store().get_WorldBossInfoDic().Find(601);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_BossNo, 9);
    EXPECT_EQ(first->m_BossId, 40000010);
    // "1,2" is one number short and gives the zero vector as a whole, not (1, 2, 0). The empty
    // rotation below ends the same way, and neither stops the table.
    EXPECT_EQ(first->m_PlayerSpawnPoint, engine::Vector3(0, 0, 0));
    EXPECT_EQ(first->m_PlayerSpawnRotation, engine::Vector3(0, 0, 0));
    EXPECT_EQ(first->m_BossPoint, engine::Vector3(0, 0, 10));
    EXPECT_EQ(first->m_ActiveDayList, (std::vector<int32_t>{1, 3, 5}));
    // As with the money table's obstacles, empty text gives one empty name.
    EXPECT_EQ(first->m_CloseObs, (std::vector<std::string>{""}));
    EXPECT_TRUE(first->m_RecommondGeneralIds.empty());
    const WorldBossInfo* second = store().get_WorldBossInfoDic().Find(602);  // same No, other city
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_PlayerSpawnPoint, engine::Vector3(1, 2, 3));
    EXPECT_EQ(second->m_CloseObs, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(second->m_RecommondGeneralIds, (std::vector<int32_t>{35000001, 35000002}));

    // Both halves use city 601, so the store must be emptied first; otherwise the first row below
    // would already count as a repeat. The pointers taken above are not used after this.
    XmlFile::Reset();
    WriteTable(
        "WorldBoss",
        R"(<WorldBoss><Property MapCityNpcNo="601" ActivityTime="1"/><Property MapCityNpcNo="601" ActivityTime="1"/></WorldBoss>)");
    EXPECT_FALSE(Run("WorldBoss", &L::LoadWorldBossConfig));
    // The first of the two equal rows was stored before the repeat stopped the loader, and it
    // stays there after the failure.
    EXPECT_EQ(store().get_WorldBossInfoDic().size(), 1u);
}

TEST_F(PveTables, PlaysWithGatesAndPoints) {
    // The repeated No 1 stands last, so plays 1 and 2 are both stored by the time the loader
    // stops. The repeat has no gates, so finding two gates on play 1 afterwards shows that it did
    // not replace the first row.
    WriteTable("Play", R"(<Play>
        <Property No="1" ResetTimes="1" ChallengeTimes="3" Date="2" CD="600" openTime="12">
            <Battle No="1" Name="g1" Bag="30000002" SpawnPoint="0,0,-10">
                <Points><Point No="1" NPC="40000001"/><Point No="2" NPC="40000002"/></Points>
            </Battle>
            <Battle No="2" SpawnPoint="0,0,-10"/>
        </Property>
        <Property No="2"/>
        <Property No="1"/>
    </Play>)");
    EXPECT_FALSE(Run("Play", &L::LoadPlayConfig));  // the repeated No stops it
    ASSERT_EQ(store().get_PlayDic().size(), 2u);
    const PlayXMLInfo* play = store().get_PlayDic().Find(1);
    EXPECT_EQ(play->RestTimes, 1);
    EXPECT_EQ(play->OpenTime, 12);
    ASSERT_EQ(play->gateList.size(), 2u);
    // Unlike a campaign gate, which keeps just its last point, a play gate keeps every point in
    // table order.
    ASSERT_EQ(play->gateList[0].npcList.size(), 2u);
    EXPECT_EQ(play->gateList[0].npcList[1].No, 2);
    EXPECT_EQ(play->gateList[0].npcList[1].NPCNo, "40000002");
    EXPECT_TRUE(play->gateList[1].npcList.empty());
    EXPECT_TRUE(store().get_PlayDic().Find(2)->gateList.empty());
}

TEST_F(PveTables, ResetsStarsPrizesCartsAndMines) {
    // Rows and their children are both called Property here, under a top element named GoldBuy.
    // The count of two rows below shows that the nested elements are read as purchases of row 1
    // and not as rows of their own.
    WriteTable("ChallengeReset", R"(<GoldBuy>
        <Property No="1"><Property No="1" Gold="20"/><Property No="2" Gold="50"/></Property>
        <Property No="2"/>
    </GoldBuy>)");
    ASSERT_TRUE(Run("ChallengeReset", &L::LoadChallengeResetConfig));
    ASSERT_EQ(store().get_ChallengeResetInfoList().size(), 2u);
    ASSERT_EQ(store().get_ChallengeResetInfoList()[0].buyfightNumInfoList.size(), 2u);
    EXPECT_EQ(store().get_ChallengeResetInfoList()[0].buyfightNumInfoList[1].gold, 50);
    EXPECT_TRUE(store().get_ChallengeResetInfoList()[1].buyfightNumInfoList.empty());

    WriteTable(
        "InstanceStar",
        R"(<InstanceStar><Property No="1" Value="90" Content="first"/><Property No="1" Content="second"/></InstanceStar>)");
    // A repeated No is no failure in this table: the loader succeeds, "first" stays and "second"
    // is dropped.
    ASSERT_TRUE(Run("InstanceStar", &L::LoadInstanceStarConfig));
    EXPECT_EQ(store().get_InstanceStarDic().Find(1)->Content, "first");
    // Nothing clears the log in this test, so this also covers the challenge reset load above. The
    // dropped row must leave no error behind.
    EXPECT_TRUE(log_.Errors().empty());

    WriteTable("WorldBossPrize",
               R"(<WorldBossPrize><Property Name="first" PlaceDropNo="30000003"/></WorldBossPrize>)");
    ASSERT_TRUE(Run("WorldBossPrize", &L::LoadWorldBossPrizeConfig));
    // The prize number is kept as text and comes from PlaceDropNo. Using at(0) makes an empty list
    // throw instead of reading past its end.
    EXPECT_EQ(store().GetWorldBossPrizeInfo().at(0).m_PrizeNo, "30000003");

    WriteTable(
        "YaBiaoPrize",
        R"(<YaBiaoPrize><Property No="2" Route="101,104,103" Speed="1.5" BaseMoney="30000" AddMoney="300"/></YaBiaoPrize>)");
    ASSERT_TRUE(Run("YaBiaoPrize", &L::LoadEscortConfig));
    const EscortInfo& cart = store().get_EscortInfoList().at(0);
    EXPECT_EQ(cart.type, 2);
    // The route is a path, so its stops keep the order of the text: 104 stays ahead of 103.
    EXPECT_EQ(cart.path, (std::vector<int32_t>{101, 104, 103}));
    EXPECT_EQ(cart.speed, 1.5f);

    WriteTable("Mine", R"(<Mine><Property No="1" Name="m" MineTime="7200" GuardNo="40000001"/></Mine>)");
    ASSERT_TRUE(Run("Mine", &L::LoadMineConfig));
    EXPECT_EQ(store().get_MineInfoList().at(0).existTime, 7200);
    EXPECT_EQ(store().get_MineInfoList().at(0).guardNo, 40000001);
}

}  // namespace
}  // namespace game::testing::pve_tables_test
