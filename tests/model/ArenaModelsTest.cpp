// The ranking tab and the real-time arena: the tab opened once, records emptied on log-out
// with the standing kept, and the rank-fight threshold read from the Base table.
#include <gtest/gtest.h>

#include "model/RankData.h"
#include "model/SyncPvpData.h"
#include "net/records/StoreRecords.h"
#include "support/LogCapture.h"
#include "tables/XmlFile.h"

namespace game::arena_models_test {
namespace {

// What the ranking screen does when it starts: the tab to open, then back to 0.
int32_t OpenRankingScreen() {
    int32_t tab = RankData::Instance().get_OpenTagIndex();
    if (tab != 0) RankData::Instance().set_OpenTagIndex(0);
    return tab;
}

TEST(RankDataTest, TheWorldBossScreenOpensItsTabOnce) {
    RankData::Instance().set_OpenTagIndex(2);  // the world boss screen, before opening the ranking
    EXPECT_EQ(OpenRankingScreen(), 2);
    EXPECT_EQ(OpenRankingScreen(), 0);  // opened again from the city
}

class SyncPvpDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        XmlFile::Reset();
        SyncPvpData::Reset();
    }
    void TearDown() override {
        XmlFile::Reset();
        SyncPvpData::Reset();
    }
    static void Condition059(std::string amount) {
        BaseInfo row;
        row.id = "Condition059";
        row.Amount = std::move(amount);
        XmlFile::Instance().AddBaseInfo(row);
    }
};

TEST_F(SyncPvpDataTest, ClearEmptiesTheRecordsOnly) {
    SyncPvpData& pvp = SyncPvpData::Instance();
    EXPECT_EQ(pvp.baseData, nullptr);
    EXPECT_TRUE(pvp.recordDataList.empty());

    pvp.baseData = std::make_shared<SyncPvpBaseData>();
    pvp.baseData->point = 1500;
    pvp.recordDataList.push_back(std::make_shared<SyncPvpFightRecordData>());
    pvp.syncPvpShopData = std::make_shared<QueryStoreResp>();
    pvp.lastLoginIp = "127.0.0.1";
    pvp.lastLoginPort = "9100";
    pvp.rankPageNum = 3;
    pvp.lastMilitaryRank = 4;

    pvp.Clear();
    EXPECT_TRUE(pvp.recordDataList.empty());
    ASSERT_NE(pvp.baseData, nullptr);
    EXPECT_EQ(pvp.baseData->point, 1500);
    EXPECT_NE(pvp.syncPvpShopData, nullptr);
    EXPECT_EQ(pvp.lastLoginIp, "127.0.0.1");
    EXPECT_EQ(pvp.lastLoginPort, "9100");
    EXPECT_EQ(pvp.rankPageNum, 3);
    EXPECT_EQ(pvp.lastMilitaryRank, 4);
}

TEST_F(SyncPvpDataTest, TheRankFightThresholdIsTheBaseRowReadAsAByte) {
    struct Case {
        const char* amount;  // nullptr: no row
        int32_t expected;
        bool logged;
    } cases[] = {{"10", 10, false}, {"255", 255, false}, {"0", 0, false},   {"300", 0, true},
                 {"-1", 0, true},   {"ten", 0, true},    {"", 0, true},     {nullptr, 0, true}};
    for (const Case& c : cases) {
        XmlFile::Reset();
        if (c.amount) Condition059(c.amount);
        testsupport::LogCapture log;
        SyncPvpBaseData base;
        const char* shown = c.amount ? c.amount : "(none)";
        EXPECT_EQ(base.openRankMatchNo, c.expected) << shown;
        EXPECT_EQ(log.Contains("Condition059"), c.logged) << shown;
        EXPECT_TRUE(base.militartAwardDic.empty());
        EXPECT_EQ(base.militaryRank, 0);
        EXPECT_FALSE(base.isMilitaryFight);
    }
}

}  // namespace
}  // namespace game::arena_models_test
