// Order numbers, channel payments and the App Store requests.
#include "BridgeFixture.h"
#include "bridge/native/NativeInterface.h"
#include "support/LogCapture.h"
#include "tables/ActivityRows.h"

namespace payment_test {

namespace {

using game::VeskoPluginsUtils;
using Opt = std::optional<std::string>;
using Payment = bridgetest::BridgeTest;

class PaymentWithSdk : public bridgetest::BridgeTest {
protected:
    PaymentWithSdk() {
        facade().AwakeInit(VeskoPluginsUtils::InitFinishedHandler(this, [](const std::string&) {}));
    }
    VeskoPluginsUtils::AnyInitSdkHandler Orders(std::vector<std::string>& into) {
        return {&into, [&into](const std::string& order) { into.push_back(order); }};
    }
    // The channel SDK's answer to the oldest order request.
    void Answer(const std::string& text) { facade().mAnySDKUtil->PaymentCreateNoOrder(text); }
};

TEST_F(PaymentWithSdk, AnOrderNumberReachesItsRequestOnce) {
    std::vector<std::string> orders;
    facade().PaymentCreateNoOrder("3", "acc", "x", Orders(orders));
    auto call = native().CallsOf("U3DCallCreateOrderNoFunction");
    ASSERT_EQ(call.size(), 1u);
    EXPECT_EQ(call[0].args[1].text, "acc");
    Answer("order=A123");
    Answer("order=A123");  // a repeat has nothing outstanding to answer
    EXPECT_EQ(orders, std::vector<std::string>{"A123"});
    // An empty order value (a failed request) reaches the callback as the empty text.
    facade().PaymentCreateNoOrder("3", "acc", "x", Orders(orders));
    Answer("order=");
    EXPECT_EQ(orders, (std::vector<std::string>{"A123", ""}));
}

TEST_F(PaymentWithSdk, AnOlderRequestsAnswerIsNotTakenForTheNewerOne) {
    std::vector<std::string> first, second;
    facade().PaymentCreateNoOrder("3", "acc", "", Orders(first));
    facade().PaymentCreateNoOrder("3", "acc", "", Orders(second));
    testsupport::LogCapture log;
    Answer("order=FIRST");
    Answer("order=SECOND");
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<std::string>{"SECOND"});
    EXPECT_EQ(log.Count("older request"), 1u);
    EXPECT_FALSE(log.Contains("FIRST"));  // logged by kind, not by text
}

TEST_F(PaymentWithSdk, AnUnansweredRequestLapsesAndCannotSwallowTheNext) {
    std::vector<std::string> lost, next;
    facade().PaymentCreateNoOrder("3", "acc", "", Orders(lost));
    world.Advance(31.0f);
    testsupport::LogCapture log;
    facade().PaymentCreateNoOrder("3", "acc", "", Orders(next));
    EXPECT_EQ(log.Count("lapsed"), 1u);
    Answer("order=B7");
    EXPECT_EQ(next, std::vector<std::string>{"B7"});
    EXPECT_TRUE(lost.empty());
}

TEST_F(PaymentWithSdk, OrderAnswersWithoutACallbackOrPair) {
    testsupport::LogCapture log;
    facade().PaymentCreateNoOrder("3", "acc", "", nullptr);
    Answer("order=1");
    EXPECT_EQ(log.Count("anySDKUtilPaymentCreate : null"), 1u);
    std::vector<std::string> orders;
    facade().PaymentCreateNoOrder("3", "acc", "", Orders(orders));
    Answer("no-pair");  // a format error while a callback waits
    EXPECT_TRUE(orders.empty());
    EXPECT_EQ(log.Count("single-pair reader"), 1u);
}

TEST_F(Payment, WithoutTheChannelComponentAnOrderRequestOnlyStores) {
    std::vector<std::string> orders;
    facade().PaymentCreateNoOrder("3", "acc", "",
                                  {&orders, [&](const std::string& o) { orders.push_back(o); }});
    EXPECT_TRUE(native().Calls().empty());
    EXPECT_TRUE(facade().anySDKUtilPaymentCreate.IsAlive());
}

TEST_F(PaymentWithSdk, APaymentPassesItsValuesAndBothAnswersReachTheCallback) {
    std::vector<std::pair<Opt, Opt>> results;
    facade().AnySdkPay("acc", "srv", "serial", "prod", 6, 600, "Gems", "60 gems", "uid", "http://f",
                       "http://b", "tok", "co", "sig",
                       {&results, [&](const Opt& r, const Opt& m) { results.emplace_back(r, m); }});
    auto pay = native().CallsOf("U3DCallPayFunction");
    ASSERT_EQ(pay.size(), 1u);
    const auto& a = pay[0].args;
    EXPECT_EQ(a[0].text, " ");
    EXPECT_EQ(a[1].text, " ");
    EXPECT_EQ(a[2].text, "serial");
    EXPECT_EQ(a[4], game::native::NativeValue::Int(6));
    EXPECT_EQ(a[5].text, "600");
    EXPECT_EQ(a[8].text, "http://b");
    EXPECT_EQ(a[9].text, "http://f");
    EXPECT_EQ(a[10].text, " ");
    facade().mAnySDKUtil->payHandler("ret=0");
    facade().mAnySDKUtil->payHandler("ret=1");
    EXPECT_EQ(results, (std::vector<std::pair<Opt, Opt>>{{"0", ""}, {"1", ""}}));
    facade().onPayCallback("5", "m");
    EXPECT_EQ(results.back(), (std::pair<Opt, Opt>{"5", "m"}));
}

TEST_F(Payment, APaymentAnswerWithoutCallbackLogsItsTextFirst) {
    testsupport::LogCapture log;
    facade().AnySdkPayHandler(std::string("ret=0"));
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "args = ret=0");
    EXPECT_EQ(lines[1], "AnySdkPayHandler : null");
}

TEST_F(Payment, AppStoreRequestsNeedAnInitialisedComponent) {
    facade().U3DPurchasedTransaction("gems60");
    facade().InitAppStoreUserInfo("{}");
    facade().RemoveVerifyReceipt("o1");
    EXPECT_TRUE(native().Calls().empty());
    testsupport::LogCapture log;
    std::vector<game::PaymentConfigData> empty;
    facade().InitAppStorePay(&empty);
    facade().InitAppStorePay(nullptr);
    EXPECT_EQ(log.Count("Load ======> Payment.xml =======> Error"), 2u);
    EXPECT_FALSE(facade().mIAPBehaviour);
    std::vector<game::PaymentConfigData> rows(2);
    rows[0].pay_ProductId = "gems60";
    rows[1].pay_ProductId = "gems300";
    facade().InitAppStorePay(&rows);
    facade().InitAppStorePay(&rows);
    EXPECT_EQ(facade().get_goMessage()->GetComponents<game::IAPBehaviour>().size(), 1u);
    auto products = native().CallsOf("U3D_getProductsInfo");
    ASSERT_EQ(products.size(), 2u);
    EXPECT_EQ(products[0].args[0].text, "gems60;gems300");
    EXPECT_EQ(native().CallsOf("U3DAppStorePayInit").at(0).args.at(0).text, "MessageName");
    // An id list has no empty form: none asks the store nothing.
    game::IAPBehaviour::GetProductsInfo({});
    game::IAPBehaviour::GetProductsInfo({"gems60"});
    products = native().CallsOf("U3D_getProductsInfo");
    ASSERT_EQ(products.size(), 3u);
    EXPECT_EQ(products[2].args[0].text, "gems60");
    facade().U3DPurchasedTransaction("gems60");
    facade().RemoveVerifyReceipt("o1");
    EXPECT_EQ(native().CountOf("U3D_PurchasedTransaction"), 1u);
    EXPECT_EQ(native().CountOf("U3D_RemoveVerifyReceipt"), 1u);
}

TEST_F(Payment, PurchaseReportsGoToTheStatisticsPlugin) {
    facade().U3DPostIAPinfo("a", "r", "g", "s", "o", "p", "6", "1", "sig", "addr");
    auto call = native().CallsOf("U3DPostIAPinfo");
    ASSERT_EQ(call.size(), 1u);
    EXPECT_EQ(call[0].args.size(), 10u);
    EXPECT_EQ(call[0].args[9].text, "addr");
}

}  // namespace

}  // namespace payment_test
