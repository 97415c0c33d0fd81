// The payment products: registration keeps the first product, the store's answer prices the
// first product with the id, and the list is handed over in map order with no gaps.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "startup/GiftTablesStorePrices.h"
#include "startup/GlobalData.h"

namespace game::testing::payment_products_test {
namespace {

// Takes the id by value and moves it into the product, so a literal or a temporary string is not
// copied a second time.
PaymentConfigData Product(int32_t no, std::string pid, float cash) {
    PaymentConfigData p;
    p.No = no;
    p.pay_ProductId = std::move(pid);
    p.pay_Cash = cash;
    return p;
}

// The "shop list received" flag sits in a singleton that outlives each test. Clearing it before
// and after stops a test that raises it from spoiling a later one that expects it to be down.
class PaymentProductsTest : public TableFixture {
protected:
    PaymentProductsTest() { GlobalData::get_Instance().Is_GetShopList = false; }
    ~PaymentProductsTest() override { GlobalData::get_Instance().Is_GetShopList = false; }
};

TEST_F(PaymentProductsTest, RegistrationKeepsTheFirstAndAbsentIndexGivesNull) {
    store().AddPaymentConfigData(1, Product(1, "gold.6", 6));
    // Same index, different id and price: finding "gold.6" and a count of 1 afterwards shows that
    // the second call neither replaced the product nor added one.
    store().AddPaymentConfigData(1, Product(1, "other", 99));
    ASSERT_NE(store().GetPaymentConfigData(1), nullptr);
    EXPECT_EQ(store().GetPaymentConfigData(1)->pay_ProductId, "gold.6");
    EXPECT_EQ(store().GetPaymentConfigData(2), nullptr);
    EXPECT_EQ(store().GetPaymentConfigCount(), 1);
}

TEST_F(PaymentProductsTest, ListHoldsEveryProductInMapOrderWithoutGaps) {
    // Products 1, 2 and 5: walking indices 1..count would hand over a null and drop 5.
    store().AddPaymentConfigData(1, Product(1, "a", 1));
    store().AddPaymentConfigData(2, Product(2, "b", 2));
    store().AddPaymentConfigData(5, Product(5, "c", 5));
    auto list = store().GetPaymentConfigList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].No, 1);
    EXPECT_EQ(list[1].No, 2);
    EXPECT_EQ(list[2].No, 5);
}

TEST_F(PaymentProductsTest, StorePriceGoesToTheFirstProductWithTheId) {
    // Index 3 is registered before index 1 on purpose. The price must land on 3, so "first" means
    // first registered, not lowest index; a map sorted by key would price product 1 instead.
    store().AddPaymentConfigData(3, Product(3, "shared", 1));
    store().AddPaymentConfigData(1, Product(1, "shared", 1));
    GiftTablesStorePrices::ChangePaymentConfigList(store(), {IAPProductInfo("shared", "4.99")});
    EXPECT_FLOAT_EQ(store().GetPaymentConfigData(3)->pay_Cash, 4.99f);
    EXPECT_FLOAT_EQ(store().GetPaymentConfigData(1)->pay_Cash, 1.0f);
    EXPECT_TRUE(GlobalData::get_Instance().Is_GetShopList);
}

TEST_F(PaymentProductsTest, UnknownIdOrUnreadablePriceChangesNothing) {
    store().AddPaymentConfigData(1, Product(1, "a", 6));
    // "nobody" has a readable price but no product, and is passed over without a log line. The
    // other rows name a real product with a price that is refused and logged: "1.5x" fails for its
    // trailing letter, and "inf" and "nan" fail although many float parsers accept them.
    struct Case {
        const char* pid;
        const char* price;
        bool logged;
    } cases[] = {{"nobody", "1.5", false}, {"a", "six", true}, {"a", "", true},
                 {"a", "1.5x", true},      {"a", "inf", true}, {"a", "nan", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pid) + " " + c.price);
        // Without this, the message logged for one case would still be there for the next and hide
        // a missing one.
        log_.Clear();
        GiftTablesStorePrices::SetPaymentConfigCount(store(), c.pid, c.price);
        EXPECT_FLOAT_EQ(store().GetPaymentConfigData(1)->pay_Cash, 6.0f);
        EXPECT_FALSE(GlobalData::get_Instance().Is_GetShopList);
        EXPECT_EQ(log_.Contains("store price of a"), c.logged);
    }
}

}  // namespace
}  // namespace game::testing::payment_products_test
