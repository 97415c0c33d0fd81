// Each loader against its bundled sample table, read from the built resources folder.
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace game::testing::sample_tables_test {
namespace {

class SampleTables : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        UseResourceRoot(CLIENT_RUN_RESOURCES);
        XmlFile::Reset();
    }
    void TearDown() override { XmlFile::Reset(); }

    bool Load(LoadDataFormXML::Loader loader) { return (LoadDataFormXML::Instance().*loader)(); }
    XmlFile& store() { return XmlFile::Instance(); }
    testsupport::LogCapture log_;
};

TEST_F(SampleTables, TextsAndServerErrors) {
    ASSERT_TRUE(Load(&LoadDataFormXML::LoadTextConfig));
    EXPECT_EQ(store().GetText("function_not_over"), "该功能暂未开放，敬请期待");
    EXPECT_EQ(store().GetText("login_1"), "请输入账号和密码");
    EXPECT_EQ(store().GetText("get_item", {"银币", "100"}), "获得银币 x100");

    ASSERT_TRUE(Load(&LoadDataFormXML::LoadFixedTextConfig));
    EXPECT_GE(store().get_FixedTextDic().size(), 64u);  // 4 general rows, 12 of the settings screen, 17 of the battle panel, 25 of the stage screens, 5 chat channels, 1 story
    EXPECT_EQ(*store().get_FixedTextDic().Find("SettingsPanel_42"), "请输入兑换码");
    EXPECT_EQ(*store().get_FixedTextDic().Find("ServiceTel"), "400-000-0000");

    ASSERT_TRUE(Load(&LoadDataFormXML::LoadErrorConfig));
    ASSERT_NE(store().get_ErrorMap(), nullptr);
    EXPECT_EQ(store().get_ErrorMap()->size(), 12u);  // two of them the stage start's refusals, one the full bag of a chest draw
    EXPECT_EQ(store().GetServerErrorText(120194), "背包已满，请先整理背包");
    EXPECT_EQ(store().GetServerErrorText(110006), "渠道登录已失效，请重新登录");
    EXPECT_EQ(store().GetServerErrorText(10999), "");  // a row whose text is empty
    EXPECT_EQ(store().GetServerErrorText(20029), "您的账号已在别处登录");
    EXPECT_EQ(store().GetServerErrorText(-7), "-7");
}

TEST_F(SampleTables, BaseNumbersNamesAndSounds) {
    ASSERT_TRUE(Load(&LoadDataFormXML::LoadBaseInfoConfig));
    EXPECT_GE(store().get_BaseInfoList().size(), 16u);  // other features add rows: check the ones read here
    ASSERT_NE(store().GetBaseInfo("Condition105"), nullptr);
    ASSERT_NE(store().GetBaseInfo("Condition380"), nullptr);  // the low-memory threshold in MB
    EXPECT_EQ(store().GetBaseInfo("Condition380")->Amount, "150");
    EXPECT_EQ(store().GetBaseInfo("Condition105")->Amount, "300");
    EXPECT_EQ(store().GetBaseInfo("Condition035")->Amount, "500");
    EXPECT_EQ(store().GetBaseInfo("Condition35"), nullptr);

    ASSERT_TRUE(Load(&LoadDataFormXML::LoadRandomNameConfig));
    ASSERT_EQ(store().get_RandomNameInfoList().size(), 7u);
    EXPECT_EQ(store().get_RandomNameInfoList()[2].Type, "2");
    EXPECT_EQ(store().get_RandomNameInfoList()[2].Text, "孔明");

    ASSERT_TRUE(Load(&LoadDataFormXML::LoadSoundConfig));
    ASSERT_GE(store().get_SoundInfoList().size(), 147u);  // with the HUD's tool bar, task, level-up and pick-up sounds and two slow-death sounds
    const SoundInfo* confirm = store().GetSoundInfoObjectByNo("200068");  // " 200068 " trimmed
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->priority, 128);
    const SoundInfo* login = store().GetSoundInfoObjectByResources("Login");
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->isLoop, 1);
    EXPECT_FLOAT_EQ(login->frontTime, 0.5f);
    EXPECT_FLOAT_EQ(login->vol, 0.8f);
    EXPECT_EQ(login->pitch, 0);
}

TEST_F(SampleTables, PropsBagsAndAttributes) {
    ASSERT_TRUE(Load(&LoadDataFormXML::LoadTextConfig));
    ASSERT_TRUE(Load(&LoadDataFormXML::LoadPropInfoConfig));
    // among them four guild icons (type 2), five hero chips, awakening materials and their
    // recipe parts, three closeness items (type 6, sub-type 8), three of the melting screen
    ASSERT_GE(store().GetAllPropInfo().size(), 34u);
    const PropInfo* exp = store().GetPropInfo(38100001);
    ASSERT_NE(exp, nullptr);
    EXPECT_EQ(exp->type, PropInfo::PropType::Expend);
    EXPECT_EQ(exp->subType, PropInfo::PropSubType::ExpBag);
    EXPECT_EQ(exp->sellPrice, 10);
    ASSERT_EQ(exp->fbItemList.size(), 2u);
    EXPECT_EQ(exp->fbItemList[0].Gate, 2);
    EXPECT_EQ(exp->fbItemList[1].DropDesc, "商店购买");
    EXPECT_TRUE(store().GetPropInfo(38100002)->fbItemList.empty());
    EXPECT_EQ(store().GetPropInfo(38200001)->getPropTypeName(), "宝石");

    ASSERT_TRUE(Load(&LoadDataFormXML::LoadPropBagConfig));
    ASSERT_EQ(store().get_PropBagInfoList().size(), 43u);  // with the arena prizes' two bags and the real-time places' eight, the lane entries' three, the campaign chests' two, the first-charge, phone and standing rewards' four, the task window's hero bag, the VIP levels' five, the carnival's seven login days and the seven-day login's bag
    ASSERT_NE(store().GetPropBagItemList("初战掉落"), nullptr);
    EXPECT_EQ(store().GetPropBagItemList("初战掉落")->size(), 2u);
    const PropBagInfo& bag = store().get_PropBagInfoList()[0];
    ASSERT_EQ(bag.ItemList.size(), 2u);
    EXPECT_EQ(bag.ItemList[0].GetPropNo(), 38900003);  // "gold"
    EXPECT_EQ(bag.ItemList[1].GetPropNo(), 38100001);
    EXPECT_EQ(store().get_PropBagInfoList()[1].ItemList[0].maxNum, 5000);
    // The arena's first place: gold, courage and money.
    const auto* first = store().GetPropBagItemList("ArenaPrize_1");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->size(), 3u);
    EXPECT_EQ((*first)[1].ItemName, "courage");

    ASSERT_TRUE(Load(&LoadDataFormXML::LoadPropAttributeConfig));
    ASSERT_EQ(store().get_PropAttriInfoList().size(), 6u);
    EXPECT_EQ(store().get_PropAttriInfoList()[0].type, PropAttributeInfo::PropAttributeType::Hp);
    EXPECT_EQ(store().get_PropAttriInfoList()[2].type, PropAttributeInfo::PropAttributeType::MagicDef);
    EXPECT_EQ(store().get_PropAttriInfoList()[1].num, 40);

    ASSERT_TRUE(Load(&LoadDataFormXML::LoadGemComposeConfig));
    // Three kinds at level 1 (one taken out for nothing) and each made of three at level 2.
    ASSERT_EQ(store().get_GemComposeInfoList().size(), 6u);
    EXPECT_EQ(store().get_GemComposeInfoList()[0].removeCost, 0);
    EXPECT_EQ(store().get_GemComposeInfoList()[4].materialNo, 38200002);
    EXPECT_EQ(store().get_GemComposeInfoList()[4].removeCost, 20);
}

TEST_F(SampleTables, ChestsAndSnatch) {
    ASSERT_TRUE(Load(&LoadDataFormXML::LoadChestConfig));
    // Rows 1 to 3: the silver, hero and gold chests, each item with its section.
    ASSERT_EQ(store().get_RdItemInfoList().size(), 3u);
    EXPECT_EQ(store().get_RdItemInfoList()[0].ItemList[1].No, 38100002);
    EXPECT_EQ(store().get_RdItemInfoList()[2].ItemList[1].Num, 3);

    ASSERT_TRUE(Load(&LoadDataFormXML::LoadChestKindInfoConfig));
    // One row per chest kind 1 to 8, kind k at index k - 1.
    ASSERT_EQ(store().GetChestKindInfoList().size(), 8u);
    EXPECT_EQ(store().GetChestKindInfoList()[0].condition->ConditionMoney, 10000);
    EXPECT_EQ(store().GetChestKindInfoList()[3].condition->ConditionGold, 900);
    EXPECT_EQ(store().GetChestKindInfoList()[3].condition->ConditionVipLv, 1);
    EXPECT_EQ(store().GetChestKindInfoList()[3].discount, "0.9");
    EXPECT_FALSE(store().GetChestKindInfoList()[4].condition.has_value());
    EXPECT_EQ(store().GetChestKindInfoList()[6].condition->ConditionGold, 50);

    ASSERT_TRUE(Load(&LoadDataFormXML::LoadSnatchConfig));
    // Five categories; items of three, four and five fragments; category 2 with eleven items.
    ASSERT_EQ(store().get_SnatchItemInfoList().size(), 5u);
    const SnatchInfo& first = store().get_SnatchItemInfoList()[0];
    EXPECT_EQ(first.No, 1);
    ASSERT_EQ(first.ItemList.size(), 3u);
    const SnatchInfo::Item& item = first.ItemList.at(0);
    EXPECT_EQ(item.No, 1);
    EXPECT_EQ(item.Prop, "71000001");
    ASSERT_EQ(item.PatchList.size(), 3u);
    EXPECT_EQ(item.PatchList[1].Prop, "38610102");
    EXPECT_EQ(first.ItemList[1].PatchList.size(), 4u);
    EXPECT_EQ(first.ItemList[2].PatchList.size(), 5u);
    EXPECT_EQ(store().get_SnatchItemInfoList()[1].ItemList.size(), 11u);
}

TEST_F(SampleTables, TasksAndActivities) {
    ASSERT_TRUE(Load(&LoadDataFormXML::LoadTaskConfig));
    ASSERT_EQ(store().get_TaskInfoList().size(), 16u);  // with the task window's ten of every type and the daily "bljd"
    const TaskInfo& first = store().get_TaskInfoList()[0];
    EXPECT_EQ(first.No, 1001);
    EXPECT_EQ(first.FinishCondition, "pass-1-1");
    EXPECT_EQ(first.PrizeNo, "30000003");
    EXPECT_EQ(first.NPCNo, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(first.NPCStoryNo, 11);
    EXPECT_EQ(first.StoryId, "");
    EXPECT_EQ(store().get_TaskInfoList()[1].NPCNo, (std::vector<int32_t>{3}));
    EXPECT_EQ(store().get_TaskInfoList()[2].NPCNo, (std::vector<int32_t>{0, 0, 0}));

    ASSERT_TRUE(Load(&LoadDataFormXML::LoadActiveConfig));
    ASSERT_EQ(store().get_ActiveInfoList().size(), 2u);
    EXPECT_EQ(store().get_ActiveInfoList()[1].Name, "七日登录");
}

TEST_F(SampleTables, ShopsAndPurchases) {
    ASSERT_TRUE(Load(&LoadDataFormXML::LoadShopBuyConfig));
    ASSERT_EQ(store().get_ShopBuyInfoList().size(), 4u);
    EXPECT_EQ(store().get_ShopBuyInfoList()[0].AutoRefreshTime, "9,12,18,21");
    ASSERT_EQ(store().get_ShopBuyInfoList()[0].RefreshList.size(), 2u);
    EXPECT_EQ(store().get_ShopBuyInfoList()[0].RefreshList[1].Condition, "gold-20");
    EXPECT_EQ(store().GetRefreshCost(5, 3), "gold-30") << "the real-time arena store's third refresh";
    EXPECT_EQ(store().GetRefreshCost(4, 3), "gold-50") << "the general store's third refresh";

    ASSERT_TRUE(Load(&LoadDataFormXML::LoadGoldBuy));
    ASSERT_EQ(store().get_GoldBuyInfoList().size(), 5u);
    const GoldBuyInfo* robberies = store().GetGoldBuyInfo(5);  // the mine robberies: two purchases
    ASSERT_NE(robberies, nullptr);
    ASSERT_EQ(robberies->propertyList.size(), 2u);
    EXPECT_EQ(robberies->propertyList[1].condition, "vipLv-1");
    const GoldBuyInfo* energy = store().GetGoldBuyInfo(4);
    ASSERT_NE(energy, nullptr);
    ASSERT_EQ(energy->propertyList.size(), 3u);
    EXPECT_EQ(energy->propertyList[2].no, 3);
    EXPECT_EQ(energy->propertyList[2].gold, 200);
    const GoldBuyInfo* silver = store().GetGoldBuyInfo(1);
    ASSERT_NE(silver, nullptr);
    ASSERT_EQ(silver->propertyList.size(), 2u);
    EXPECT_EQ(silver->propertyList[1].gold, 100);
    EXPECT_EQ(silver->propertyList[1].condition, "vipLv-1");
    EXPECT_EQ(silver->propertyList[0].mulRandNo, 3);
    const GoldBuyInfo* sp = store().GetGoldBuyInfo(2);  // the stamina purchase
    ASSERT_NE(sp, nullptr);
    ASSERT_EQ(sp->propertyList.size(), 3u);
    EXPECT_EQ(sp->propertyList[2].gain, 120);
    const GoldBuyInfo* points = store().GetGoldBuyInfo(3);  // the skill points
    ASSERT_NE(points, nullptr);
    ASSERT_EQ(points->propertyList.size(), 3u);
    EXPECT_EQ(points->propertyList[2].gold, 100);
    EXPECT_EQ(points->propertyList[2].gain, 10);

    ASSERT_TRUE(Load(&LoadDataFormXML::LoadPvpTimesBuyConfig));
    ASSERT_EQ(store().get_PvpTimesBuyInfoList().size(), 2u);
    EXPECT_EQ(store().get_PvpTimesBuyInfoList()[1].condition->ConditionGold, 40);
    EXPECT_EQ(store().get_PvpTimesBuyInfoList()[1].condition->ConditionVipLv, 3);
    EXPECT_EQ(store().get_PvpTimesBuyInfoList()[1].buyTimes, 5);
}

TEST_F(SampleTables, StartUpTexts) {
    EXPECT_EQ(store().GetAwakeText("Retry"), "重试");
    EXPECT_EQ(store().GetAwakeText("ConnectServerError"), "连接服务器失败，请检查网络后重试");
}

// The main road: every sample table through the load order's runner, then the lookups the
// first screens make.
TEST_F(SampleTables, EveryTableLoadsIntoTheStore) {
    for (const auto& table : LoadDataFormXML::FirstTables())
        EXPECT_TRUE(LoadDataFormXML::Instance().Run(table)) << table.table;
    EXPECT_TRUE(log_.Errors().empty()) << log_.Errors().front();
    EXPECT_EQ(store().GetText("function_not_over"), "该功能暂未开放，敬请期待");
    const BaseInfo* stamina = store().GetBaseInfo("Condition105");
    ASSERT_NE(stamina, nullptr);
    EXPECT_EQ(std::stoi(stamina->Amount), 300);
    const PropInfo* prop = store().GetPropInfo(38500001);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->name, "关羽碎片");
    EXPECT_EQ(store().GetServerErrorText(3), "元宝不足");
}

}  // namespace
}  // namespace game::testing::sample_tables_test
