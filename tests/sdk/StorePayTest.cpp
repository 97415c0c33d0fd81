// The store SDK's coin purchase and pay-way list as the player and the game meet them: the
// facade's veskoUniPayAsyn after a login against the store service on the HTTP peer, the
// confirmation alert played through the driver, the deduction's fields at the peer, the replies'
// toasts and notifications, and the list that "充值" opens.
#include <gtest/gtest.h>

#include <limits>

#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceHardware.h"
#include "sdk/store/AccountRecords.h"
#include "sdk/store/MOrderViewController.h"
#include "sdk/store/MPayHttpRequest.h"
#include "sdk/store/MPayWayViewController.h"
#include "sdk/store/PayRecords.h"
#include "sdk/store/StoreNotifications.h"
#include "sdk/store/StoreScreens.h"
#include "StoreSdkSupport.h"
#include "support/LogCapture.h"

namespace store_pay_test {

namespace {

using device::ViewDriver;
using peers::StoreScripts;
using storetest::StoreWorld;
namespace names = sdk::store_names;

const std::vector<std::string> kPayNames = {game::native::kComplatformMessage, names::kFloatmenuHide,
                                            names::kFloatmenuGoBack, sdk::MFloatMenoView::kShirk};

device::UIAlertView* Alert() {
    auto shown = device::UIAlertView::Shown();
    return shown.empty() ? nullptr : shown.back();
}

// The purchase's waiting view over the application window.
bool Waiting() {
    for (const auto& v : device::UIApplication::mainWindow()->subviews())
        if (v->className() == "MPendulumView") return true;
    return false;
}

std::vector<std::string> Names(const kittest::Seen& seen) {
    std::vector<std::string> out;
    for (const auto& n : seen.all) out.push_back(n.name);
    return out;
}

std::string Value(const device::Notification& n, const std::string& key) {
    for (const auto& [k, v] : n.userInfo)
        if (k == key) return v;
    return "<absent>";
}

struct PayWorld : StoreWorld {
    // Signs in as "hero" holding `coins` and starts a purchase of "ord-9001" at `price`.
    bool Buy(long long coins, const std::string& price) {
        store.SetCoins("10001", coins);
        if (!SignedIn()) return false;
        sdk->veskoUniPayAsyn("ord-9001", "gold-60", "60元宝", price, "60 gold", Game());
        return true;
    }
    bool AlertShown() {
        return Run([] { return Alert() != nullptr; });
    }
};

TEST(StorePay, EnoughCoinsBuyWithTheDeductionsFieldsInOrderAndTellTheGame) {
    PayWorld w;
    testsupport::LogCapture log;
    kittest::Seen seen(kPayNames);
    ASSERT_TRUE(w.Buy(60, "60"));
    EXPECT_TRUE(Waiting());
    ASSERT_TRUE(w.AlertShown());
    const auto balance = w.On(StoreScripts::kBalancePath);
    ASSERT_EQ(balance.size(), 1u);
    EXPECT_EQ(balance[0].method, "GET");
    EXPECT_EQ(StoreWorld::Param(balance[0], "nAppId"), "app-42");
    EXPECT_EQ(StoreWorld::Param(balance[0], "nUserId"), "10001");
    const std::string identity = w.sdk->getSessionId();
    EXPECT_EQ(StoreWorld::Param(balance[0], "cIdentity"), identity);

    device::UIAlertView* alert = Alert();
    EXPECT_EQ(alert->title, "");
    EXPECT_EQ(alert->message, "您还剩60个米诺币，是否花费60个购买");
    EXPECT_EQ(alert->tag, sdk::MPayHttpRequest::kBuyTag);
    EXPECT_EQ(alert->buttonTitleAtIndex(0), "购买");
    EXPECT_EQ(alert->buttonTitleAtIndex(1), "取消");
    EXPECT_EQ(Names(seen), std::vector<std::string>{names::kFloatmenuHide});
    ASSERT_TRUE(ViewDriver::Tap("购买"));
    ASSERT_TRUE(w.Run([&] { return seen.all.size() >= 3; }));

    const auto deduct = w.On(StoreScripts::kDeductPath);
    ASSERT_EQ(deduct.size(), 1u);
    const auto fields = kittest::FieldsOf(deduct[0].body);
    const kittest::Pairs expected = {{"nUserId", "10001"},
                                     {"cOrderNum", "ord-9001"},
                                     {"cImei", storetest::kAdvertising},
                                     {"iMerchartId", "1"},
                                     {"nAppId", "app-42"},
                                     {"sAppName", "2"},
                                     {"iGoodId", "gold-60"},
                                     {"sGoodName", "60元宝"},
                                     {"iGoodNum", "0"},
                                     {"iOriginalMoney", "0"},
                                     {"iOrderMoney", "60"},
                                     {"sOrderDesc", "60 gold"},
                                     {"cTest", "0"},
                                     {"cIdentity", identity},
                                     {"cClientVersion", device::DeviceFacts::systemVersion()},
                                     {"cOs", "0"},
                                     {"cDevice", device::UIDevice::localizedModel()}};
    EXPECT_EQ(fields, expected);
    EXPECT_EQ(w.store.Coins("10001"), 0);
    EXPECT_EQ(Names(seen), (std::vector<std::string>{names::kFloatmenuHide, game::native::kComplatformMessage,
                                                     names::kFloatmenuGoBack}));
    EXPECT_EQ(Value(seen.all[1], "code"), "0");
    EXPECT_TRUE(StoreWorld::Toast("支付成功"));
    EXPECT_FALSE(Waiting());
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("ord-9001"), std::string::npos) << line;
        EXPECT_EQ(line.find(identity), std::string::npos) << line;
    }
}

TEST(StorePay, TheAlertOffersBuyingFromAnEqualBalanceAndTopUpOneCoinShortAndCancelAsksNothing) {
    struct Case {
        long long coins;
        const char* price;
        const char* first;
        int tag;
    };
    for (const Case& c : {Case{60, "60", "购买", 11}, Case{59, "60", "充值", 12}, Case{7, "x", "购买", 11},
                          Case{100, "120abc", "充值", 12}}) {
        SCOPED_TRACE(std::to_string(c.coins) + " / " + c.price);
        PayWorld w;
        kittest::Seen seen(kPayNames);
        ASSERT_TRUE(w.Buy(c.coins, c.price));
        ASSERT_TRUE(w.AlertShown());
        EXPECT_EQ(Alert()->buttonTitleAtIndex(0), c.first);
        EXPECT_EQ(Alert()->tag, c.tag);
        const size_t requests = w.http.received().size();
        ASSERT_TRUE(ViewDriver::Tap("取消"));
        w.kit.world.Step(10);
        EXPECT_EQ(Alert(), nullptr);
        EXPECT_EQ(Names(seen), (std::vector<std::string>{names::kFloatmenuHide, names::kFloatmenuGoBack}));
        EXPECT_EQ(w.http.received().size(), requests) << "no request after cancel";
        EXPECT_EQ(StoreWorld::Game()->presentedViewController(), nullptr);
    }
}

TEST(StorePay, RefusalsFailuresAndNonJsonRepliesEndThePurchaseWithTheirToasts) {
    struct Case {
        const char* name;
        std::function<void(PayWorld&)> beforeBalance, beforeBuy;
        const char* toast;
        const char* code;  // of "veskoComplatformMessage"; null: none posted
        bool alert;        // the alert showed
    };
    auto dead = [](PayWorld&) { sdk::SdkSettings::Set("storeServiceAddress", "http://127.0.0.1:1"); };
    auto html = [](const char* path) {
        return [path](PayWorld& w) { w.http.SetReply(path, {200, "<html>busy</html>", "text/html"}); };
    };
    const std::vector<Case> cases = {
        {"deduction refused: fewer coins at the service than the balance said", nullptr,
         [](PayWorld& w) { w.store.SetCoins("10001", 10); }, "米诺币余额不足", "2", true},
        {"balance fails", dead, nullptr, "网络连接超时!code=1", nullptr, false},
        {"deduction fails", nullptr, dead, "网络连接超时!code=2", nullptr, true},
        {"balance no JSON", html(StoreScripts::kBalancePath), nullptr, "网络连接超时!code=1", nullptr, false},
        {"deduction no JSON", nullptr, html(StoreScripts::kDeductPath), "网络连接超时!code=2", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PayWorld w;
        kittest::Seen seen(kPayNames);
        w.store.SetCoins("10001", 60);
        ASSERT_TRUE(w.SignedIn());
        if (c.beforeBalance) c.beforeBalance(w);
        w.sdk->veskoUniPayAsyn("ord-1", "gold-60", "60元宝", "60", "", StoreWorld::Game());
        if (c.alert) {
            ASSERT_TRUE(w.AlertShown());
            if (c.beforeBuy) c.beforeBuy(w);
            ASSERT_TRUE(ViewDriver::Tap("购买"));
        }
        ASSERT_TRUE(w.Run([&] { return !seen.all.empty() && seen.all.back().name == names::kFloatmenuGoBack; }));
        EXPECT_TRUE(StoreWorld::Toast(c.toast)) << ViewDriver::Dump();
        EXPECT_EQ(Alert(), nullptr);
        std::vector<std::string> message;
        for (const auto& n : seen.all)
            if (n.name == game::native::kComplatformMessage) message.push_back(Value(n, "code"));
        EXPECT_EQ(message, c.code ? std::vector<std::string>{c.code} : std::vector<std::string>{});
        EXPECT_FALSE(Waiting());
    }
}

TEST(StorePay, AStoreHostThatCannotBeAskedFailsTheBalanceWithoutLoggingTheIdentity) {
    PayWorld w;
    testsupport::LogCapture log;
    kittest::Seen seen(kPayNames);
    ASSERT_TRUE(w.SignedIn());
    const std::string identity = w.sdk->getSessionId();
    sdk::SdkSettings::Set("storeServiceAddress", "ftp://store.invalid");
    w.sdk->veskoUniPayAsyn("ord-1", "gold-60", "60元宝", "60", "", StoreWorld::Game());
    ASSERT_TRUE(w.Run([] { return StoreWorld::Toast("网络连接超时!code=1"); }));
    EXPECT_TRUE(log.Contains("/store/platform/sdk/user/balance"));
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find(identity), std::string::npos) << line;
}

TEST(StorePay, ABalanceRefusalShowsTheServicesMessageAndNothingElse) {
    PayWorld w;
    kittest::Seen seen(kPayNames);
    ASSERT_TRUE(w.SignedIn());
    w.http.SetReply(StoreScripts::kBalancePath, {200, R"({"code": 1, "msg": "会话已失效"})", "application/json"});
    w.sdk->veskoUniPayAsyn("ord-1", "gold-60", "60元宝", "60", "", StoreWorld::Game());
    ASSERT_TRUE(w.Run([] { return StoreWorld::Toast("会话已失效"); }));
    w.kit.world.Step(5);
    EXPECT_TRUE(seen.all.empty());
    EXPECT_EQ(Alert(), nullptr);
}

TEST(StorePay, TopUpOpensThePayWayListWithThePeersPayWaysAndTheStoredPayValues) {
    PayWorld w;
    testsupport::LogCapture log;
    kittest::Seen seen(kPayNames);
    ASSERT_TRUE(w.Buy(59, "60"));
    ASSERT_TRUE(w.AlertShown());
    ASSERT_TRUE(ViewDriver::Tap("充值"));
    auto* list = dynamic_cast<sdk::MPayWayViewController*>(StoreWorld::Game()->presentedViewController());
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(w.Run([&] { return list->payways.size() == 3; }));
    ViewDriver::FinishAnimations();
    auto& s = sdk::MKVCPToolConstants::getInstance();
    EXPECT_EQ(s.payAccount, "hero");
    EXPECT_EQ(s.payGameId, "36");
    EXPECT_EQ(s.payAccessId, "300");
    EXPECT_EQ(s.payAccessType, "9");
    EXPECT_EQ(s.payFrom, "1");
    EXPECT_EQ(s.areaID, "0");
    EXPECT_EQ(Names(seen), (std::vector<std::string>{names::kFloatmenuHide, names::kFloatmenuHide}));
    for (const char* shown : {"支付宝", "银联", "米诺币充值卡", "充值卡支付"}) EXPECT_NE(ViewDriver::Find(shown), nullptr) << shown;
    for (const char* hidden : {"手机充值卡", "未知"}) EXPECT_EQ(ViewDriver::Find(hidden), nullptr) << hidden;
    EXPECT_EQ(list->payways[2].extra, "2");
    EXPECT_EQ(w.On(StoreScripts::kPayPlatformPath).size(), 1u);

    ASSERT_TRUE(ViewDriver::Tap("银联"));
    EXPECT_EQ(s.currPlateId, 198);
    EXPECT_EQ(s.plateName, "银联");
    // The bank-card top-up screen opens over the list; its back button returns to the list.
    ASSERT_NE(dynamic_cast<sdk::RedovNavViewController*>(list->presentedViewController()), nullptr);
    ViewDriver::FinishAnimations();
    ASSERT_TRUE(w.Run([] { return ViewDriver::Find("#9999") == nullptr; })) << "the card list's overlay goes";
    ASSERT_TRUE(ViewDriver::Tap("#1013"));
    ViewDriver::FinishAnimations();
    EXPECT_EQ(list->presentedViewController(), nullptr);

    // The back button (and the close-order notification) close the list and restart the menu's count.
    seen.all.clear();
    ASSERT_TRUE(ViewDriver::Tap("payWayBack"));
    ViewDriver::FinishAnimations();
    EXPECT_EQ(StoreWorld::Game()->presentedViewController(), nullptr);
    EXPECT_EQ(Names(seen), std::vector<std::string>{sdk::MFloatMenoView::kShirk});
}

TEST(StorePay, ThePayWayListReadsOnlyItsPlatformsAndClosesOnABadScript) {
    const auto ways = sdk::MPayWayViewController::ListedPayWays(
        R"({"payStates": [{"platformId": "200", "name": "A", "description": "a", "imageName": "ia"},)"
        R"({"name": "no id"}, 5, {"platformId": 171, "name": "web"}, {"platformId": 100, "name": "C", "extra": "2"},)"
        R"({"platformId": 198, "name": "B"}]})");
    ASSERT_TRUE(ways.has_value());
    ASSERT_EQ(ways->size(), 3u);
    EXPECT_EQ((*ways)[0].imageName, "ia");
    EXPECT_EQ((*ways)[0].desc, "a");
    EXPECT_EQ((*ways)[1].plateId, "100");
    EXPECT_EQ((*ways)[2].name, "B");
    EXPECT_FALSE(sdk::MPayWayViewController::ListedPayWays("var x = 1;").has_value());

    PayWorld w;
    kittest::Seen seen(kPayNames);
    ASSERT_TRUE(w.SignedIn());
    w.http.SetReply(StoreScripts::kPayPlatformPath, {200, "not json", "text/plain"});
    sdk::MKVCPToolConstants::getInstance().gameWindow = StoreWorld::Game();
    ASSERT_TRUE(sdk::PresentPayWayList(StoreWorld::Game()));
    ASSERT_TRUE(w.Run([] { return StoreWorld::Toast("获取支付方式失败"); }));
    ViewDriver::FinishAnimations();
    EXPECT_EQ(StoreWorld::Game()->presentedViewController(), nullptr);
}

TEST(StorePay, IntegerValuesReadTheLeadingDigits) {
    struct Case {
        const char* text;
        long long value;
    };
    for (const Case& c : {Case{"60", 60}, Case{" -3", -3}, Case{"12.9", 12}, Case{"abc", 0}, Case{"", 0},
                          Case{"99999999999999999999", std::numeric_limits<long long>::max()}})
        EXPECT_EQ(sdk::IntegerValueOf(c.text), c.value) << c.text;
}

}  // namespace

}  // namespace store_pay_test
