// The gift, activity, VIP, shop and guild loaders on small fixture tables: the edge cases of
// each table and its repeated-key policy.
#include <gtest/gtest.h>

#include "TableFixture.h"

namespace game::testing::gift_table_loaders_test {
namespace {

using GiftTables = TableFixture;
using L = LoadDataFormXML;

// Loads two days and checks that a sub-row lands in the slot given by its Type, not by its No. Row
// 11 fills slot 1, rows 12 and 13 compete for slot 2, and row 14 asks for a slot 4 that does not
// exist, which leaves slot 3 absent.
TEST_F(GiftTables, SevenDaysPlacesSubRowsByType) {
    WriteTable("SevenDays", R"(<SevenDays>
      <Property No="1" Day="1">
        <Sub No="11" Type="1" PropBag="30000001" Gold="0"/>
        <Sub No="12" Type="2" PropBag="30000002" Gold="60"/>
        <Sub No="13" Type="2" PropBag="30000003" Gold="98"/>
        <Sub No="14" Type="4" PropBag="30000004" Gold="1"/>
      </Property>
      <Property No="2" Day="2"/>
    </SevenDays>)");
    // The table has to be written before the loader runs. ASSERT ends the test on a failed load,
    // as the lookups below would have no rows to find.
    ASSERT_TRUE(Run("SevenDays", &L::LoadSevenDaysConfig));
    const SevenDaysInfo* day = store().GetSevenDaysInfoByNo(1);
    ASSERT_NE(day, nullptr);
    ASSERT_NE(day->GetActivityInfoByNo(1), nullptr);
    // The argument is the slot, that is the sub-row's Type, while No in the result is the row's
    // own number, 11.
    EXPECT_EQ(day->GetActivityInfoByNo(1)->No, 11);
    ASSERT_NE(day->GetActivityInfoByNo(2), nullptr);
    EXPECT_EQ(day->GetActivityInfoByNo(2)->No, 13);  // the later type 2 replaces the earlier
    EXPECT_EQ(day->GetActivityInfoByNo(2)->NeedGold, 98);
    EXPECT_EQ(day->GetActivityInfoByNo(2)->PropBag, "30000003");
    EXPECT_EQ(day->GetActivityInfoByNo(3), nullptr);  // type 4 dropped, no type 3
    EXPECT_EQ(day->GetActivityInfoByNo(4), nullptr);
    // A day without sub-rows is registered with all three slots absent.
    const SevenDaysInfo* empty = store().GetSevenDaysInfoByNo(2);
    ASSERT_NE(empty, nullptr);
    // The day itself is found, so callers must check each slot for null even when they hold a
    // valid day.
    for (int no = 1; no <= 3; ++no) EXPECT_EQ(empty->GetActivityInfoByNo(no), nullptr);
}

// Loads two tables that describe the same levels separately, and checks that level 0 is an
// ordinary key and that allowances keep their table order.
TEST_F(GiftTables, VipLevelsWithAllowancesAndPrivileges) {
    WriteTable("VIP", R"(<VIP>
      <Property Lv="0" NeedVipMoney="0" PrizeNo="0"/>
      <Property Lv="1" NeedVipMoney="60" PrizeNo="30000002">
        <Type No="7" Effect="120"/><Type No="1" Effect="2"/>
      </Property>
    </VIP>)");
    WriteTable("VIPPower",
               R"(<VIPPower><Property VIPLevel="1" Info="背包上限120" PrizeNo="30000002"/></VIPPower>)");
    ASSERT_TRUE(Run("VIP", &L::LoadVIPInfoConfig));
    ASSERT_TRUE(Run("VIPPower", &L::LoadVIPPowerConfig));

    const VIPInfo* vip0 = store().GetVIPInfo(0);
    ASSERT_NE(vip0, nullptr);
    // A level without Type children has an empty allowance map, not a missing row.
    EXPECT_TRUE(vip0->m_VipFuncNum.empty());
    const VIPInfo* vip1 = store().GetVIPInfo(1);
    ASSERT_NE(vip1, nullptr);
    EXPECT_EQ(vip1->m_VipNeedGold, 60);
    EXPECT_EQ(vip1->m_VipPrizeNo, "30000002");
    ASSERT_EQ(vip1->m_VipFuncNum.size(), 2u);
    // Type 7 is written before type 1 in the table, so a map sorted by key would put 1 first and
    // fail here.
    EXPECT_EQ(vip1->m_VipFuncNum.begin()->first, 7);  // table order
    // Find returns a pointer, and this reads through it: the allowance of type 1 is its Effect, 2.
    EXPECT_EQ(*vip1->m_VipFuncNum.Find(1), 2);
    // The two tables name their level differently ("Lv", "VIPLevel").
    const VIPPower* power = store().GetVIPPower(1);
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->m_VipLevel, 1);
    EXPECT_EQ(power->m_VipInfo, "背包上限120");
    EXPECT_EQ(power->m_VipBagNo, "30000002");
    // Level 0 exists in VIP but has no row in VIPPower. Neither loader fills gaps from the other
    // table.
    EXPECT_EQ(store().GetVIPPower(0), nullptr);
}

TEST_F(GiftTables, VipShopAndPriceRules) {
    // The spaces around Name and Explain are deliberate: the loader must trim both texts.
    WriteTable("Itemshop", R"(<Object>
      <Property Name="  体力药水 " ConfigID="38100001" BuyRulePackage="1" IsRecommend="1" Explain=" 恢复体力 "/>
    </Object>)");
    // The rules are listed as 5, then 3, so that a lookup by position instead of by No would fail.
    WriteTable("Itembuyrule", R"(<ItemBuyRule>
      <Property No="5" Name="体力药水" ItemId="38100001" PriceRule="10,20,50" VipRule="1,2"/>
      <Property No="3" Name="空" ItemId="0" PriceRule="7" VipRule="0"/>
    </ItemBuyRule>)");
    ASSERT_TRUE(Run("Itemshop", &L::LoadVipItemBuyConfig));
    ASSERT_TRUE(Run("Itembuyrule", &L::LoadVipItemBuyRuleConfig));
    ASSERT_EQ(store().GetVipBuyList().size(), 1u);
    const VIPItemBuy& item = store().GetVipBuyList().front();
    EXPECT_EQ(item.mName, "体力药水");
    EXPECT_EQ(item.mExplain, "恢复体力");
    EXPECT_EQ(item.mItemId, 38100001);
    // The item names rule 1, while the rule table holds only 5 and 3, and yet both loads succeed.
    // The link is not checked on loading, so whoever follows it must handle a null rule.
    EXPECT_EQ(item.mBuyRuleId, 1);
    EXPECT_EQ(item.mIsRecommend, 1);
    const VIPItemBuyRule* rule = store().GetVipBuyRule(5);
    ASSERT_NE(rule, nullptr);
    // The comma-separated text becomes a list of numbers in the same order. A text without a
    // comma, such as "7" in rule 3, becomes a list of one.
    EXPECT_EQ(rule->mPriceList, (std::vector<int32_t>{10, 20, 50}));
    EXPECT_EQ(rule->mVipList, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(rule->mItemId, 38100001);
    ASSERT_NE(store().GetVipBuyRule(3), nullptr);
    EXPECT_EQ(store().GetVipBuyRule(3)->mPriceList, (std::vector<int32_t>{7}));
}

TEST_F(GiftTables, ShareTextsKeyedByType) {
    // Type 2 comes before type 1, so the checks below can pass only if rows are keyed by Type and
    // not by their position.
    WriteTable("ShareInfo", R"(<ShareInfo>
      <Property Type="2" Title="新英雄" Content="b"/><Property Type="1" Title="邀请" Content="a"/>
    </ShareInfo>)");
    ASSERT_TRUE(Run("ShareInfo", &L::LoadShareInfoConfig));
    EXPECT_EQ(store().get_WechatShareInfoDic().size(), 2u);
    ASSERT_NE(store().GetWeChatShareInfo(1), nullptr);
    EXPECT_EQ(store().GetWeChatShareInfo(1)->m_Title, "邀请");
    EXPECT_EQ(store().GetWeChatShareInfo(2)->m_Content, "b");
}

// Runs one small table through each of seven loaders, then checks the fields whose names or types
// change between the XML and the store.
TEST_F(GiftTables, GiftsActivitiesAndGuildRows) {
    WriteTable("LevelGift", R"(<LevelGift><Property No="1" NeedLv="10" PrizeNo="30000002"/></LevelGift>)");
    WriteTable("TimeGift",
               R"(<TimeGift><Property No="1" Name="五分钟" NeedTime="5" PrizeNo="30000003"/></TimeGift>)");
    WriteTable("Wonder",
               R"(<Wonder><Property No="4" Name="充值" Type="1" Goal="600" PrizeNo="30000001"/></Wonder>)");
    // Entries and their items are both Property elements and differ only in depth: the outer No is
    // the entry, the inner one the item.
    WriteTable("ActivityEntry", R"(<ActivityEntry>
      <Property No="1">
        <Property No="1" Name="SignIn" CNName="签到" SpriteName="icon" FuncOpenNo="5" Cost="3"/>
        <Property No="1" Name="Again" CNName="再签" SpriteName="icon2" FuncOpenNo="6" Cost="4"/>
      </Property>
      <Property No="2"/>
    </ActivityEntry>)");
    // The rows of this table are Item elements, where the other tables in this test use Property.
    WriteTable("GuildShop", R"(<GuildShop><Item No="1" Name="药水" GuildLv="2"/></GuildShop>)");
    WriteTable("GuildUpgrade", R"(<GuildUpgrade>
      <Property No="2" Name="二级" ConstructionPoint="5000" Members="25" VicePresident="2" Offical="3"/>
    </GuildUpgrade>)");
    WriteTable("GuildConstruction", R"(<GuildConstruction>
      <Property No="1" Name="建设" ConstructionPoint="10" CostType="1" CostNo="10000" ClubContribution="11" VipLv="2"/>
    </GuildConstruction>)");
    // The first pair spells out its type, and the braced pairs after it take the same one. EXPECT
    // is used so that one failing loader does not keep the rest from running.
    for (auto [table, loader] : {std::pair{"LevelGift", &L::LoadLevelGiftConfig},
                                 {"TimeGift", &L::LoadTimeGiftConfig},
                                 {"Wonder", &L::LoadWonderConfig},
                                 {"ActivityEntry", &L::LoadActivityEntryConfig},
                                 {"GuildShop", &L::LoadGuildShopConfig},
                                 {"GuildUpgrade", &L::LoadGuildUpgradeConfig},
                                 {"GuildConstruction", &L::LoadGuildConstructionConfig}})
        EXPECT_TRUE(Run(table, loader)) << table;

    ASSERT_NE(store().GetLevelGiftInfoByNo(1), nullptr);
    EXPECT_EQ(store().GetLevelGiftInfoByNo(1)->level, 10);
    EXPECT_EQ(store().GetLevelGiftInfoByNo(1)->propBagType, "30000002");
    ASSERT_NE(store().GetOnlinePackageInfoByNo(1), nullptr);
    // NeedTime is taken over as minutes without conversion, 5 in the table and 5 in the store.
    EXPECT_EQ(store().GetOnlinePackageInfoByNo(1)->NeedMinutes, 5);
    EXPECT_EQ(store().GetOnlinePackageInfoByNo(1)->PropBag, "30000003");
    ASSERT_NE(store().GetPersistentActivityConfigDataByNo(4), nullptr);
    EXPECT_EQ(store().GetPersistentActivityConfigDataByNo(4)->Goal, 600);
    const ActivityEntry* entry = store().GetActivityEntryConfigByNo(1);
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->itemList.size(), 2u);
    // FuncOpenNo stays text, while Cost is read as a number.
    EXPECT_EQ(entry->itemList[0].FuncOpenNo, "5");
    EXPECT_EQ(entry->itemList[0].Cost, 3);
    // Two items of one number: the later one is found.
    ASSERT_NE(store().GetActivityEntryConfigItem(1, 1), nullptr);
    EXPECT_EQ(store().GetActivityEntryConfigItem(1, 1)->Name, "Again");
    // An unknown item in a known entry and an unknown entry both give null, so the result does not
    // say which number was wrong.
    EXPECT_EQ(store().GetActivityEntryConfigItem(1, 9), nullptr);
    EXPECT_EQ(store().GetActivityEntryConfigItem(7, 1), nullptr);
    ASSERT_NE(store().GetActivityEntryConfigByNo(2), nullptr);
    // An entry without items is still registered. Its list is empty, and the lookup of the entry
    // itself is not null.
    EXPECT_TRUE(store().GetActivityEntryConfigByNo(2)->itemList.empty());
    ASSERT_NE(store().GetGSItem(1), nullptr);
    EXPECT_EQ(store().GetGSItem(1)->GuildLv, 2);
    ASSERT_NE(store().GetGUItem(2), nullptr);
    EXPECT_EQ(store().GetGUItem(2)->Offical, 3);
    EXPECT_EQ(store().GetGUItem(1), nullptr);
    // Construction rows are read here through the whole list, not by number.
    ASSERT_EQ(store().get_GcInfoList().size(), 1u);
    EXPECT_EQ(store().get_GcInfoList()[0].ClubContribution, 11);
    EXPECT_EQ(store().get_GcInfoList()[0].VipLv, 2);
}

// Each keyed table with a repeated key: the error policy stops the loader after the first
// row; the first-logged policy keeps the first row and names the key.
TEST_F(GiftTables, RepeatedKeysFollowEachTablesPolicy) {
    struct Case {
        const char* table;
        L::Loader loader;
        const char* xml;
        // True when the repeat is an error, which makes Run return false. False when the loader
        // logs the repeat, skips it and still succeeds.
        bool stops;
        const char* logged;  // the repeat's log text for the first-logged policy
    };
    // The second VIP case repeats a key one step deeper, among the Type children of a single
    // level: the allowance map follows the same error policy as the level rows. In the last case
    // the repeated entry also has an item, so the repeat is not an identical row.
    const Case cases[] = {
        {"VIP", &L::LoadVIPInfoConfig, R"(<VIP><Property Lv="1"/><Property Lv="1"/></VIP>)", true, ""},
        {"VIP", &L::LoadVIPInfoConfig,
         R"(<VIP><Property Lv="1"><Type No="7" Effect="1"/><Type No="7" Effect="2"/></Property></VIP>)", true,
         ""},
        {"VIPPower", &L::LoadVIPPowerConfig,
         R"(<VIPPower><Property VIPLevel="2"/><Property VIPLevel="2"/></VIPPower>)", true, ""},
        {"Itembuyrule", &L::LoadVipItemBuyRuleConfig,
         R"(<ItemBuyRule><Property No="1" PriceRule="1" VipRule="1"/><Property No="1" PriceRule="2" VipRule="2"/></ItemBuyRule>)",
         true, ""},
        {"ShareInfo", &L::LoadShareInfoConfig,
         R"(<ShareInfo><Property Type="1" Title="a"/><Property Type="1" Title="b"/></ShareInfo>)", true, ""},
        {"LevelGift", &L::LoadLevelGiftConfig,
         R"(<LevelGift><Property No="3" NeedLv="1"/><Property No="3" NeedLv="2"/></LevelGift>)", false,
         "Duplicate key 3 in LevelGift.xml"},
        {"TimeGift", &L::LoadTimeGiftConfig,
         R"(<TimeGift><Property No="3" NeedTime="1"/><Property No="3" NeedTime="2"/></TimeGift>)", false,
         "Duplicate key 3 in TimeGift.xml"},
        {"SevenDays", &L::LoadSevenDaysConfig,
         R"(<SevenDays><Property No="3" Day="1"/><Property No="3" Day="2"/></SevenDays>)", false,
         "Duplicate key 3 in SevenDays.xml"},
        {"Wonder", &L::LoadWonderConfig,
         R"(<Wonder><Property No="3" Goal="1"/><Property No="3" Goal="2"/></Wonder>)", false,
         "Duplicate key 3 in Wonder.xml"},
        {"ActivityEntry", &L::LoadActivityEntryConfig,
         R"(<ActivityEntry><Property No="3"/><Property No="3"><Property No="1"/></Property></ActivityEntry>)",
         false, "Duplicate key 3 in ActivityEntry.xml"},
    };
    for (const Case& c : cases) {
        // Adds the table and its XML to any failure message, since all cases share the same
        // assertions.
        SCOPED_TRACE(std::string(c.table) + " " + c.xml);
        // Both resets are needed in each round. VIP comes up twice, and a level 1 left in the
        // store would be a repeat by itself; a message left in the log could satisfy the check of
        // a later case.
        XmlFile::Reset();
        log_.Clear();
        WriteTable(c.table, c.xml);
        EXPECT_EQ(Run(c.table, c.loader), !c.stops);
        if (c.stops) {
            EXPECT_TRUE(log_.Contains("duplicate key")) << "the error names the key";
        } else {
            // One repeat must give exactly one line, which also shows that the first row was not
            // reported.
            EXPECT_EQ(log_.Count(c.logged), 1u);
        }
    }
    // The first row stays in every case; spot-check both policies.
    XmlFile::Reset();
    WriteTable("LevelGift",
               R"(<LevelGift><Property No="3" NeedLv="1"/><Property No="3" NeedLv="2"/></LevelGift>)");
    ASSERT_TRUE(Run("LevelGift", &L::LoadLevelGiftConfig));
    // NeedLv 1 belongs to the first row; the skipped repeat would have given 2.
    EXPECT_EQ(store().GetLevelGiftInfoByNo(3)->level, 1);
    WriteTable("VIPPower",
               R"(<VIPPower><Property VIPLevel="2" Info="a"/><Property VIPLevel="2" Info="b"/></VIPPower>)");
    // The load fails as a whole, but the rows registered before the repeat are not taken back, so
    // level 2 still holds the first text.
    EXPECT_FALSE(Run("VIPPower", &L::LoadVIPPowerConfig));
    EXPECT_EQ(store().GetVIPPower(2)->m_VipInfo, "a");
}

// Puts a bad number in the second row of a price table. The loader stops there and reports
// failure, and the log names the table and the row.
TEST_F(GiftTables, MalformedPriceRuleStopsTheTable) {
    WriteTable("Itembuyrule", R"(<ItemBuyRule>
      <Property No="1" PriceRule="10,20" VipRule="1"/>
      <Property No="2" PriceRule="10,x" VipRule="1"/>
    </ItemBuyRule>)");
    EXPECT_FALSE(Run("Itembuyrule", &L::LoadVipItemBuyRuleConfig));
    // Row 1 was registered before the fault was reached and stays. Row 2 must not appear
    // half-filled, for instance with just the 10 that could still be read.
    EXPECT_NE(store().GetVipBuyRule(1), nullptr);
    EXPECT_EQ(store().GetVipBuyRule(2), nullptr);
    EXPECT_TRUE(log_.Contains("Itembuyrule: row 2"));
}

}  // namespace
}  // namespace game::testing::gift_table_loaders_test
