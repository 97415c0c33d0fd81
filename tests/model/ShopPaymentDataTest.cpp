// The recharge list as the recharge screen sees it: card packages by card type and extra flag,
// table packages losing their tags only when listed between commas, server boxes with their
// rewards, the order by sequence; the VIP standing and its dot; the purchase-check guard ended
// by the answer, by Clear and by a lost game connection.
#include <gtest/gtest.h>

#include "city/MainUIPanel.h"
#include "model/RedDotData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/records/RechargeRecords.h"
#include "protocol/shop/ShopPaymentDataRequests.h"
#include "support/LogCapture.h"
#include "support/World.h"
#include "tables/XmlFile.h"

namespace game::shop_payment_data_test {
namespace {

// Builds the recharge list from payment rows and server boxes and checks its content, order and
// tags, then the VIP standing and the purchase-check guard. The payment table, the model and the
// VIP level are shared, so SetUp and TearDown reset them around each test.
// PaymentPackage_UpdateCacheData refills the model's list from a card type, an extra flag, the
// sale text and optional boxes, and raises the update event with that list. The guard is released
// by the answer, by Clear or by a connection error.
std::shared_ptr<ChargeBoxRe> Box(int32_t no, const char* items) {
    auto r = std::make_shared<ChargeBoxRe>();
    r->setChargeBoxNo(no);
    r->setSellItemStr(items);
    return r;
}

// Keeps the list order, so comparing the result checks sorting as well as membership.
std::vector<int32_t> Numbers(const ShopPaymentData::PackageList& list) {
    std::vector<int32_t> out;
    for (const auto& p : list) out.push_back(p->m_ConfigData.No);
    return out;
}

class ShopPaymentDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        XmlFile::Reset();
        auto add = [](int32_t no, uint8_t type, int32_t sequence, uint8_t tag1 = 0, uint8_t tag2 = 0) {
            PaymentConfigData row;
            row.No = no;
            row.Type = type;
            row.Sequence = sequence;
            row.Tag1 = tag1;
            row.Tag2 = tag2;
            XmlFile::Instance().AddPaymentConfigData(no, row);
        };
        for (int32_t no = 1; no <= 7; ++no) add(no, 1, no * 10);
        add(20, 8, 100, 2, 3);  // a table package, last by sequence
        add(30, 9, 5);          // a box product, first by sequence
        model.Clear();
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
    }
    void TearDown() override {
        model.Clear();
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        XmlFile::Reset();
    }
    ShopPaymentData& model = ShopPaymentData::Instance();
};

TEST_F(ShopPaymentDataTest, CardPackagesFollowTheCardTypeAndTheListIsSortedBySequence) {
    struct Case {
        uint8_t cardType, extra;
        std::vector<int32_t> expected;
    };
    // Sequences decide the order: box 30 has 5, the cards follow with ten times their number and
    // package 20 closes with 100. With the flags given here, card type 0 picks cards 1, 2, 3 and
    // 7, type 1 picks 4, 5 and 7, type 2 picks 6 and type 3 picks none. Type 9 gives the same list
    // as 0.
    const Case cases[] = {
        {0, 0, {30, 1, 2, 3, 7, 20}}, {1, 0, {30, 4, 5, 7, 20}}, {2, 1, {30, 6, 20}},
        {3, 1, {30, 20}},             {9, 0, {30, 1, 2, 3, 7, 20}},
    };
    RecordList<ChargeBoxRe> boxes{Box(30, "")};
    ShopPaymentData::PackageList* seen = nullptr;
    ShopPaymentData::PaymentPackage_UpdateData::Handler h{this, [&](auto& list) { seen = &list; }};
    model.PaymentPackage_UpdateDataEvent += h;
    for (const Case& c : cases) {
        model.PaymentPackage_UpdateCacheData(c.cardType, c.extra, "", &boxes);
        EXPECT_TRUE(model.PaymentPackage_IsDataValid);
        EXPECT_EQ(model.PaymentPackage_CardType, c.cardType);
        EXPECT_EQ(model.PaymentPackage_ExtraCardType, c.extra);
        EXPECT_EQ(Numbers(model.PaymentPackage_DataList), c.expected) << int(c.cardType) << "/" << int(c.extra);
        EXPECT_EQ(seen, &model.PaymentPackage_DataList);  // the model's own list, refilled in place
    }
    model.PaymentPackage_UpdateDataEvent -= h;
}

TEST_F(ShopPaymentDataTest, SaleNumbersAreMatchedBetweenCommasAndMissingProductsAreLeftOut) {
    // The fixture's rows would join the lists below, so the table starts empty here and gets just
    // two table packages.
    XmlFile::Reset();
    for (int32_t no : {1, 12}) {
        PaymentConfigData row;
        row.No = no;
        row.Type = 8;
        row.Sequence = no;
        row.Tag1 = 4;
        row.Tag2 = 5;
        XmlFile::Instance().AddPaymentConfigData(no, row);
    }
    testsupport::LogCapture log;
    RecordList<ChargeBoxRe> boxes{Box(99, "1:gold")};  // no product 99
    model.PaymentPackage_UpdateCacheData(3, 1, "12,15", &boxes);
    // The text gets a comma at each end, so the first and last numbers match like those in the
    // middle: ,12, is found in ,12,15, while ,1, is not.
    EXPECT_EQ(model.PaymentPackage_OnSaleString, ",12,15,");
    ASSERT_EQ(Numbers(model.PaymentPackage_DataList), (std::vector<int32_t>{1, 12}));
    EXPECT_EQ(model.PaymentPackage_DataList[0]->m_Tag1, 4);  // "1" is in "12" but not between commas
    EXPECT_EQ(model.PaymentPackage_DataList[0]->m_Tag2, 5);
    EXPECT_EQ(model.PaymentPackage_DataList[1]->m_Tag1, 0);
    EXPECT_EQ(model.PaymentPackage_DataList[1]->m_Tag2, 0);
    EXPECT_TRUE(log.Contains("12,15--->,12,15,"));
    EXPECT_TRUE(log.Contains("99"));

    // Only the table packages stay after the protection rebuild; the sale text is kept.
    model.PaymentPackage_UpdateCacheData(0, 0, "12,15", nullptr);  // cards 1..7 have no rows but 1
    model.ProtectMethod_OnlyShowBoxAndGold();
    EXPECT_EQ(Numbers(model.PaymentPackage_DataList), (std::vector<int32_t>{1, 12}));
    EXPECT_EQ(model.PaymentPackage_OnSaleString, ",12,15,");
    // The kept sale text still applies in the rebuild, so number 12 loses its tags again.
    EXPECT_EQ(model.PaymentPackage_DataList[1]->m_Tag1, 0);
}

TEST_F(ShopPaymentDataTest, RewardTextKeepsOnlyTwoPartEntriesWithADecimalAmount) {
    testsupport::LogCapture log;
    PaymentPackageItemInfo info;
    // An entry is an amount and a name. 100:gold and 2:38000001 pass, with the amount used as both
    // minimum and maximum; the empty entry, the three parts of 1:2:3 and the single 5 are dropped,
    // and x:money is dropped with a log because x is no number.
    info.UpdateRewardList("100:gold;;2:38000001;1:2:3;x:money;5");
    ASSERT_EQ(info.m_RewardList.size(), 2u);
    EXPECT_EQ(info.m_RewardList[0].ItemName, "gold");
    EXPECT_EQ(info.m_RewardList[0].minNum, 100);
    EXPECT_EQ(info.m_RewardList[0].maxNum, 100);
    EXPECT_EQ(info.m_RewardList[1].ItemName, "38000001");
    EXPECT_EQ(info.m_RewardList[1].minNum, 2);
    EXPECT_TRUE(log.Contains("x:money"));
    // A second call replaces the list instead of adding to it, so an empty text empties it.
    info.UpdateRewardList("");
    EXPECT_TRUE(info.m_RewardList.empty());

    RecordList<ChargeBoxRe> boxes{Box(30, "3:gold;1:2:3")};
    model.PaymentPackage_UpdateCacheData(3, 1, "", &boxes);
    ASSERT_EQ(model.PaymentPackage_DataList.size(), 2u);
    ASSERT_EQ(model.PaymentPackage_DataList[0]->m_RewardList.size(), 1u);
    EXPECT_EQ(model.PaymentPackage_DataList[0]->m_RewardList[0].minNum, 3);
}

TEST_F(ShopPaymentDataTest, VipDotCountsTheTakenPartsAndALowerLevelIsIgnored) {
    struct Case {
        uint8_t level;
        const char* taken;
        uint8_t dot;
    };
    // At level 3 the text 0,1,2,3 has four parts, one for each level from 0 to 3, and the dot is
    // off; 0,1,2 leaves one open and the dot is on. An empty text gives no dot at level 0 but one
    // at level 1.
    for (Case c : {Case{3, "0,1,2,3", 0}, Case{3, "0,1,2", 1}, Case{0, "", 0}, Case{1, "", 1}}) {
        // VIP_Update does not lower the level, so without this reset the level 0 case would still
        // run at level 3.
        ShopPaymentData::set_CURRENT_VIP_LEVEL(0);
        ShopPaymentDataRequests::VIP_Update(c.level, 10, c.taken);
        EXPECT_EQ(RedDotData::Instance().GetRedDotDataByType(RedDotType::SHOP_VIP_PACKAGE), c.dot) << c.taken;
    }

    engine::testing::World world;
    // With a panel alive, VIP_Update has to refresh the level it shows; the cases above create
    // none.
    auto* hud = engine::GameObject::Create("MainUIPanel")->AddComponent<MainUIPanel>();
    ShopPaymentData::set_CURRENT_VIP_LEVEL(2);
    ShopPaymentDataRequests::VIP_Update(5, 900, "0,1");
    EXPECT_EQ(ShopPaymentData::get_CURRENT_VIP_LEVEL(), 5);
    EXPECT_EQ(hud->get_ShownVipLevel(), 5);
    ShopPaymentDataRequests::VIP_Update(4, 1200, "0,1,2");
    EXPECT_EQ(ShopPaymentData::get_CURRENT_VIP_LEVEL(), 5);  // never lowered
    EXPECT_EQ(hud->get_ShownVipLevel(), 5);
    EXPECT_EQ(ShopPaymentData::get_CHARGE_NUM(), 1200);      // but the amount and list are replaced
    EXPECT_EQ(ShopPaymentData::get_VIP_PACKAGE_ISGET(), "0,1,2");
}

TEST_F(ShopPaymentDataTest, ThePurchaseCheckEndsWithItsAnswerClearOrALostConnection) {
    std::vector<int32_t> answers;
    ShopPaymentData::PaymentPackage_BuyCheck::Handler h{this, [&](int32_t id) { answers.push_back(id); }};
    model.PaymentPackage_BuyCheckEvent += h;
    model.set_PaymentPackage_IsInProgress(true);
    model.PaymentPackage_BuyCheckUpdate(-1);
    EXPECT_FALSE(model.get_PaymentPackage_IsInProgress());
    EXPECT_EQ(answers, (std::vector<int32_t>{-1}));

    // Clear ends it, keeping the sale text, the tabs and the VIP values.
    model.PaymentPackage_UpdateCacheData(1, 0, "20", nullptr);
    model.set_OpenShopUIPanelTabIndex(2);
    model.set_OpenGuildUIPanelTabIndex(3);
    ShopPaymentData::set_CURRENT_VIP_LEVEL(4);
    model.set_PaymentPackage_IsInProgress(true);
    // Clear drops the package list and ends the check but leaves subscribers in place.
    model.Clear();
    EXPECT_FALSE(model.get_PaymentPackage_IsInProgress());
    EXPECT_FALSE(model.PaymentPackage_IsDataValid);
    EXPECT_EQ(model.PaymentPackage_CardType, 0);
    EXPECT_TRUE(model.PaymentPackage_DataList.empty());
    EXPECT_EQ(model.PaymentPackage_OnSaleString, ",20,");
    EXPECT_EQ(model.get_OpenShopUIPanelTabIndex(), 2);
    EXPECT_EQ(model.get_OpenGuildUIPanelTabIndex(), 3);
    EXPECT_EQ(ShopPaymentData::get_CURRENT_VIP_LEVEL(), 4);
    EXPECT_EQ(model.PaymentPackage_BuyCheckEvent.Count(), 1u);

    // The game connection's error: no answer can come any more.
    model.set_PaymentPackage_IsInProgress(true);
    testsupport::LogCapture log;
    // Called directly, the error handler releases the guard without a real connection or an
    // answer.
    Client::GameSocket().OnError("connection lost");
    EXPECT_FALSE(model.get_PaymentPackage_IsInProgress());
    // The model outlives this test and h does not, so the handler must be removed before it goes
    // out of scope.
    model.PaymentPackage_BuyCheckEvent -= h;
}

}  // namespace
}  // namespace game::shop_payment_data_test
