// The bundled gift, VIP, shop, guild, screen, tutorial and formation tables, read from the
// built resources folder through the load order, answering as the screens ask.
#include <gtest/gtest.h>

#include "core/CommonUtils.h"
#include "model/BagItemData.h"
#include "model/ItemTablesCompose.h"
#include "support/LogCapture.h"
#include "tables/CSVFormation.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace game::bundled_gift_tables_test {
namespace {

class BundledGiftTables : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        TableResources::SetRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
        BagItemData::Instance().Clear();
        CSVFormation::ResetTables();
        LoadDataFormXML& loader = LoadDataFormXML::Instance();
        for (const auto& table : LoadDataFormXML::FirstTables())
            ASSERT_TRUE(loader.Run(table)) << table.table;
        for (const auto& table : LoadDataFormXML::GiftTables()) ASSERT_TRUE(loader.Run(table)) << table.table;
    }
    void TearDown() override {
        XmlFile::Reset();
        BagItemData::Instance().Clear();
        CSVFormation::ResetTables();
    }
    XmlFile& store() { return XmlFile::Instance(); }
    testsupport::LogCapture log_;
};

TEST_F(BundledGiftTables, EveryTableLoadsCleanly) {
    EXPECT_EQ(LoadDataFormXML::GiftTables().size(), 27u);
    EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
    EXPECT_EQ(store().get_VipInfoDic().size(), 5u);
    EXPECT_EQ(store().GetMaxVipLevel(), 4);
    EXPECT_EQ(store().GetNumEmoticons(), 8 + 68) << "the sample faces and the chat picker's 68";
    EXPECT_EQ(store().GetLoadingTipsText().size(), 2u);
    EXPECT_EQ(store().GetFightSceneName().size(), 2u);
    EXPECT_EQ(store().GetSongList().size(), 2u);
    EXPECT_NE(store().GetDeviceResolutionXmlInfo("iPhone8,1"), nullptr);
    EXPECT_EQ(store().GetWeChatShareInfo(1)->m_Title, "一起来玩");
    EXPECT_EQ(store().GetUserGuideTipsInfo(1)->Text, "点击这里开始战斗");
    EXPECT_EQ(store().GetNotifyInfoDic().Find(1)->title, "体力已满");
    EXPECT_EQ(store().GetUGStateOperationDataDict().Find(1)->mStartOps->size(), 2u);
    EXPECT_EQ(store().GetUGCheckPointsDataDict().Find(1)->stateList[0].checkList.size(), 2u);
    EXPECT_FLOAT_EQ(store().GetUIHeroScaleXMLInfo(35000001)->heroAngles.y, 30);
    EXPECT_FLOAT_EQ(store().GetUISmallPortrait(35000001)->Pos.y, -2);
}

TEST_F(BundledGiftTables, AnswersAsTheScreensAsk) {
    // VIP screen: the bag allowance (function 7) of VIP 2, and its privileges text.
    const VIPInfo* vip = store().GetVIPInfo(2);
    ASSERT_NE(vip, nullptr);
    for (int32_t function : {1, 2, 3, 7, 8, 9})
        EXPECT_NE(vip->m_VipFuncNum.Find(function), nullptr) << function;
    EXPECT_EQ(*vip->m_VipFuncNum.Find(7), 140);
    // Every level caps stamina (8) and energy (9) above 0, never below the level under it.
    int32_t lastSp = 1, lastEnergy = 1;
    for (int level = 0; level <= store().GetMaxVipLevel(); ++level) {
        const VIPInfo* row = store().GetVIPInfo(level);
        ASSERT_NE(row, nullptr) << level;
        const auto* sp = row->m_VipFuncNum.Find(8);
        const auto* energy = row->m_VipFuncNum.Find(9);
        ASSERT_TRUE(sp && energy) << level;
        EXPECT_GE(*sp, lastSp) << level;
        EXPECT_GE(*energy, lastEnergy) << level;
        lastSp = *sp, lastEnergy = *energy;
    }
    EXPECT_EQ(store().GetVIPPower(2)->m_VipInfo, "每日可购买体力3次[-]背包上限140");
    EXPECT_EQ(store().GetVipBuyRule(1)->mPriceList, (std::vector<int32_t>{10, 20, 30, 40, 50}));
    EXPECT_EQ(store().GetVipBuyList().front().mName, "体力药水");

    // Gift screens: the level gift of number 2 and its reward bag.
    const LevelGiftInfo* gift = store().GetLevelGiftInfoByNo(2);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->level, 20);
    EXPECT_NE(store().GetPropBagItemList("任务奖励"), nullptr);
    EXPECT_EQ(store().GetOnlinePackageInfoByNo(2)->NeedMinutes, 15);
    // Every level and online gift names a reward list the PropBag table has.
    for (int32_t no = 1; const LevelGiftInfo* row = store().GetLevelGiftInfoByNo(no); ++no)
        EXPECT_NE(store().GetPropBagItemList(row->propBagType), nullptr) << "level gift " << no;
    for (int32_t no = 1; const OnlinePackageInfo* row = store().GetOnlinePackageInfoByNo(no); ++no)
        EXPECT_NE(store().GetPropBagItemList(row->PropBag), nullptr) << "online gift " << no;
    EXPECT_EQ(store().GetSevenDaysInfoByNo(1)->GetActivityInfoByNo(2)->NeedGold, 60);
    // Every carnival day holds its three offers, each naming a reward list the PropBag table has.
    for (int32_t day = 1; day <= 7; ++day)
        for (int32_t type = 1; type <= 3; ++type) {
            const SevenDaysInfo* row = store().GetSevenDaysInfoByNo(day);
            ASSERT_NE(row, nullptr) << "day " << day;
            const SevenDaysActivityInfo* offer = row->GetActivityInfoByNo(type);
            ASSERT_NE(offer, nullptr) << "day " << day << " type " << type;
            EXPECT_NE(store().GetPropBagItemList(offer->PropBag), nullptr) << "day " << day << " type " << type;
        }
    EXPECT_EQ(store().GetPersistentActivityConfigDataByNo(2)->Goal, 300);  // the spending row
    EXPECT_EQ(store().GetActivityEntryConfigItem(1, 2)->CNName, "攻城掠地");

    // Unlocks: the arena at 18, the guild at 22 (its first row has no level condition).
    EXPECT_EQ(store().GetFunctionOpenLv(1), 18);
    EXPECT_EQ(store().GetFunctionOpenLv(2), 22);
    EXPECT_EQ(store().GetFunctionOpenLv(3), 0);

    // Shop screen: the third refresh of the general store costs as the second, the last price.
    EXPECT_EQ(store().GetRefreshCost(1, 1), "gold-10");
    EXPECT_EQ(store().GetRefreshCost(1, 3), "gold-20");

    // Guild screens.
    EXPECT_EQ(store().GetGSItem(2)->GuildLv, 2);
    EXPECT_EQ(store().GetGUItem(2)->Members, 25);

    // City: the player's route and one NPC's.
    const ScenePatrolInfo& city = store().get_ScenePatrolInfoList().front();
    EXPECT_EQ(city.selfPointInfo.pointList.size(), 2u);
    ASSERT_EQ(city.npcPointInfoList.size(), 1u);
    EXPECT_EQ(city.npcPointInfoList[0].npcNo, 10001);
}

// The recipe and arena tables come with loaders of their own; until then their rows are
// registered here, against the bundled props and a bag as the role reply fills it.
TEST_F(BundledGiftTables, ComposeCheckAndArenaBand) {
    ASSERT_NE(store().GetPropInfo(38500001), nullptr);
    ASSERT_NE(store().GetPropInfo(38200001), nullptr);
    // Equipment from its chips (the chip grid's check) and an awakening material from props.
    ChipComposeInfo sword;
    sword.No = 36000001;
    sword.ComposeItemList = std::vector<ChipComposeInfo::ComposeItemInfo>{{38500001, 10}};
    store().AddChipComposeMapInfo(sword);
    ChipComposeInfo material;
    material.No = 38200001;
    material.ComposeItemList = std::vector<ChipComposeInfo::ComposeItemInfo>{{38100001, 2}};
    store().AddChipComposeMapInfo(material);
    auto record = [](int32_t id, uint8_t type, int32_t no, int32_t num) {
        auto r = std::make_shared<BagItemRe>();
        r->setItemId(id);
        r->setItemType(type);
        r->setItemNo(no);
        r->setItemNum(num);
        return r;
    };
    BagItemData::Instance().InitBagItemList({record(1, 8, 38500001, 12), record(2, 1, 38100001, 3)});
    EXPECT_EQ(ItemTablesCompose::CheckIsCanComposeByChipNo(store(), 38500001), 1);
    EXPECT_EQ(ItemTablesCompose::CheckIsCanCompose(store(), 38200001, 1, 0), 1);
    EXPECT_EQ(ItemTablesCompose::CheckIsCanCompose(store(), 38200001, 2, 0), 0);

    for (auto [min, max] : {std::pair{1, 10}, {11, 50}, {51, 0}}) {
        ArenaPrizeInfo band;
        band.No = min;
        band.MinPlace = min;
        band.MaxPlace = max;
        store().AddAreanPrizeInfo(band);
    }
    EXPECT_EQ(store().GetArenaPrizeInfo(7)->No, 1);
    EXPECT_EQ(store().GetArenaPrizeInfo(5000)->No, 51);
}

TEST_F(BundledGiftTables, FormationSlots) {
    const CSVFormation* cavalry = CSVFormation::GetFormation(1, false);
    ASSERT_NE(cavalry, nullptr);
    ASSERT_EQ(cavalry->m_kItems.size(), 5u);
    const CSVFormation::Item* slot = cavalry->m_kItems.Find(2);
    ASSERT_NE(slot, nullptr);
    EXPECT_FLOAT_EQ(slot->fX, -1.5f);
    EXPECT_FLOAT_EQ(slot->fZ, -1);
    const CSVFormation* tower = CSVFormation::GetFormation(14, true);
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->m_kItems.size(), 3u);
    EXPECT_FLOAT_EQ(tower->m_kItems.Find(1)->fY, 2.5f);
    for (int32_t arm : {2, 3, 4, 5})
        for (bool moving : {false, true})
            EXPECT_FALSE(CSVFormation::GetFormation(arm, moving)->m_kItems.empty());
    EXPECT_TRUE(log_.Errors().empty());
}

}  // namespace
}  // namespace game::bundled_gift_tables_test
