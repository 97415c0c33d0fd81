// The product list parser: fields by attribute, absent integers 0, the first of a repeated
// number kept, and any bad value failing the whole file with nothing stored.
#include <gtest/gtest.h>

#include "startup/GameConfigUpdater.h"
#include "tables/XmlFile.h"

namespace game::testing::product_list_parser_test {
namespace {

// Feeds short XML texts to ParserProductInfo and reads the outcome back from XmlFile, the shared
// store where the parser puts its products. That store outlives a single test, so the fixture
// resets it before and after each one, and the counts checked here start from zero. One test
// follows a good file into the store, the other checks that a fault leaves the store empty.
class ProductListParserTest : public ::testing::Test {
protected:
    ProductListParserTest() { XmlFile::Reset(); }
    ~ProductListParserTest() override { XmlFile::Reset(); }
    GameConfigUpdater updater_;
};

TEST_F(ProductListParserTest, ReadsEachPropertyOfTheFirstProductInfo) {
    ASSERT_TRUE(updater_.ParserProductInfo(
        "<?xml version='1.0'?><ProductInfo>"
        "<Property No='2' Type='3' Tag1='255' ID='gold.6' Cash='6.5' Amount='60' Name='Gold' />"
        "<Property No='2' ID='dup' Cash='1' />"
        "<Property No='5' Sequence='4' Cash='0' />"
        "</ProductInfo><ProductInfo><Property No='9' Cash='1' /></ProductInfo>"));
    XmlFile& store = XmlFile::Instance();
    // Products 2 and 5 only: the second No 2 and the product in the second ProductInfo element add
    // nothing.
    ASSERT_EQ(store.GetPaymentConfigCount(), 2);
    const PaymentConfigData* p = store.GetPaymentConfigData(2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->pay_ProductId, "gold.6");
    EXPECT_EQ(p->Type, 3);
    EXPECT_EQ(p->Tag1, 255);
    EXPECT_FLOAT_EQ(p->pay_Cash, 6.5f);
    EXPECT_EQ(p->pay_Amount, 60);
    EXPECT_EQ(p->pay_ProductName, "Gold");
    EXPECT_EQ(p->Sequence, 0);  // absent
    EXPECT_EQ(store.GetPaymentConfigData(5)->Sequence, 4);
    EXPECT_EQ(store.GetPaymentConfigData(9), nullptr);
}

TEST_F(ProductListParserTest, ABadValueFailsTheFileAndStoresNothing) {
    const char* bad[] = {
        "<ProductInfo><Property No='1' /></ProductInfo>",                     // no Cash
        "<ProductInfo><Property No='1' Cash='-1' /></ProductInfo>",           // negative
        "<ProductInfo><Property No='1' Cash='nan' /></ProductInfo>",          // not finite
        "<ProductInfo><Property No='1' Cash='1' Tag1='256' /></ProductInfo>",  // byte width
        "<ProductInfo><Property No='x' Cash='1' /></ProductInfo>",            // not decimal
        "<ProductInfo><Property No='4294967296' Cash='1' /></ProductInfo>",   // int width
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        // Skips the 13 characters of "<ProductInfo>" and puts a new opening tag with a valid
        // product 7 in front, so every bad product comes second in its file.
        std::string good = std::string("<ProductInfo><Property No='7' Cash='1' />") + (text + 13);
        EXPECT_FALSE(updater_.ParserProductInfo(good));
        // Products are counted from 0 in the message, so "product 1" is the bad one after product
        // 7.
        EXPECT_NE(updater_.lastParseError().find("product 1"), std::string::npos);
        // Product 7 was valid and came first, yet it must not be stored either.
        EXPECT_EQ(XmlFile::Instance().GetPaymentConfigCount(), 0);
    }
}

}  // namespace
}  // namespace game::testing::product_list_parser_test
