// The store SDK's top-ups as the player and the services meet them: the order request's forms,
// the order record's fallbacks, the card buttons, the captcha check, the order view and the two
// top-up screens opened as the pay-way list opens them, against the top-up peer and the
// payment-app and bank plug-in stand-ins.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StoreTopUpSupport.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/store/MDynamicButtonViewController.h"
#include "sdk/store/MKVCPOrderRequest.h"
#include "sdk/store/MOrderViewController.h"
#include "sdk/store/MTopUpViewController.h"
#include "support/LogCapture.h"

namespace store_top_up_test {

namespace {

using device::ViewDriver;
using nlohmann::json;
using sdk::MKVCPOrderRequest;
using sdk::MKVCPToolConstants;
using storetest::StoreWorld;
using topuptest::TopUpWorld;

MKVCPToolConstants& State() {
    return MKVCPToolConstants::getInstance();
}

const std::vector<std::string> kPosts = {"veskoComrechargesucceed", "veskoComrechargefail",
                                         "notifiy_close_order_view", MKVCPOrderRequest::kParamBack,
                                         MKVCPOrderRequest::kRequestFailed};

std::vector<std::string> Names(const kittest::Seen& seen) {
    std::vector<std::string> out;
    for (const auto& n : seen.all) out.push_back(n.name);
    return out;
}

MKVCPOrderRequest::Values SomeValues(bool captcha) {
    MKVCPOrderRequest::Values v;
    v.accessId = "116";
    v.accessType = "6";
    v.productName = "米诺币10元";
    v.cardTypeId = "510";
    v.paymentId = "pay-10";
    v.captchaValue = "7364";
    v.random = "uuid-1";
    v.imprestDestination = "9";
    v.gameId = "36";
    v.areaId = "5";
    v.passport = "hero";
    v.retypePassport = "hero2";
    v.amount = "1";
    v.extend = "x";
    v.isNeedCode = captcha;
    return v;
}

TEST(StoreTopUpOrder, EachBuilderPostsItsFieldsInOrderToItsAddress) {
    TopUpWorld w;
    State().payFrom = "1";
    State().areaID = "0";
    struct Case {
        const char* name;
        int builder;  // 0 init, 1 Ex, 2 mobile pay
        int urlType;
        bool captcha;
        std::string path;
        std::vector<std::pair<std::string, std::string>> fields;
    };
    const std::vector<std::pair<std::string, std::string>> tail = {
        {"passport", "hero"}, {"retypePassport", "hero2"}, {"amount", "1"}, {"extend", "x"}};
    auto with = [&](std::vector<std::pair<std::string, std::string>> head, bool captcha) {
        for (const auto& f : tail) head.push_back(f);
        head.push_back({"captchaValue", captcha ? "7364" : ""});
        head.push_back({"random", captcha ? "uuid-1" : ""});
        return head;
    };
    const std::vector<std::pair<std::string, std::string>> card = {
        {"productName", "米诺币10元"}, {"cardTypeId", "510"}, {"paymentId", "pay-10"}};
    auto cat = [](std::vector<std::pair<std::string, std::string>> a,
                  const std::vector<std::pair<std::string, std::string>>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The order form takes imprestDestination and areaId from the state, the others from the values.
    const std::vector<std::pair<std::string, std::string>> stateIds = {
        {"imprestDestination", "1"}, {"gameId", "36"}, {"areaId", "0"}};
    const std::vector<std::pair<std::string, std::string>> ownIds = {
        {"imprestDestination", "9"}, {"gameId", "36"}, {"areaId", "5"}};
    const std::vector<Case> cases = {
        {"order, captcha", 0, 0, true, "/app/116/6/order/create", with(cat(card, stateIds), true)},
        {"order, no captcha", 0, 0, false, "/app/116/6/order/create", with(cat(card, stateIds), false)},
        {"sms order", 1, 0, true, "/app/116/6/shenfsms/order/create", with(cat(card, ownIds), true)},
        {"prepaid card", 1, 1, false, "/app/116/6/kmcard",
         with(cat({{"cardNo", "510"}, {"cardPassword", "pay-10"}}, ownIds), false)},
        {"phone card", 2, 7, true, "/app/116/6/phonecard",
         with(cat(cat({{"cardNo", "C-1"}, {"cardPassword", "P-1"}}, card), ownIds), true)},
    };
    for (const Case& c : cases) {
        const size_t before = w.http.received().size();
        auto request = MKVCPOrderRequest::Make();
        if (c.builder == 0)
            request->httpRequestInit(SomeValues(c.captcha));
        else if (c.builder == 1)
            request->httpRequestInitEx(SomeValues(c.captcha), c.urlType);
        else
            request->httpRequestInitMobilePay(SomeValues(c.captcha), "C-1", "P-1", c.urlType);
        ASSERT_TRUE(w.Run([&] { return w.http.received().size() > before; })) << c.name;
        const auto got = w.http.received().back();
        EXPECT_EQ(got.path, c.path) << c.name;
        EXPECT_EQ(kittest::FieldsOf(got.body), c.fields) << c.name;
    }
    // Any other url type sends nothing.
    auto none = MKVCPOrderRequest::Make();
    const size_t before = w.http.received().size();
    none->httpRequestInitEx(SomeValues(true), 2);
    EXPECT_EQ(none->request(), nullptr);
    w.kit.world.Step(5);
    EXPECT_EQ(w.http.received().size(), before);
}

TEST(StoreTopUpOrder, TheReplyBecomesTheRecordOrNoneBeforeItsNotification) {
    TopUpWorld w;
    struct Case {
        const char* name;
        std::string body;
        bool record;
    };
    for (const Case& c : std::vector<Case>{{"json", R"({"msgcode": 1, "orderNo": "T1"})", true},
                                           {"not json", "<html>busy</html>", false},
                                           {"an array", "[1, 2]", false}}) {
        w.http.SetReply(w.topUps.OrderPath(), {200, c.body, "application/json"});
        State().orderModel = std::make_shared<sdk::MOrderModel>(json::object());
        kittest::Seen seen(kPosts);
        bool recordAtPost = false;
        device::NotificationCenter::defaultCenter().addObserver(
            &recordAtPost, MKVCPOrderRequest::kParamBack,
            [&](const device::Notification&) { recordAtPost = State().orderModel != nullptr; });
        MKVCPOrderRequest::Make()->httpRequestInit(SomeValues(false));
        ASSERT_TRUE(w.Run([&] { return !seen.all.empty(); })) << c.name;
        device::NotificationCenter::defaultCenter().removeObserver(&recordAtPost);
        EXPECT_EQ(Names(seen), std::vector<std::string>{MKVCPOrderRequest::kParamBack}) << c.name;
        EXPECT_EQ(recordAtPost, c.record) << c.name;
        if (c.record) {
            EXPECT_EQ(State().orderModel->getOrderNo(), "T1");
        }
    }
    // No answer: the failure notification, the record left as it was.
    sdk::SdkSettings::Set("topUpServiceAddressGame36", "http://127.0.0.1:1");
    kittest::Seen seen(kPosts);
    MKVCPOrderRequest::Make()->httpRequestInit(SomeValues(false));
    ASSERT_TRUE(w.Run([&] { return !seen.all.empty(); }));
    EXPECT_EQ(Names(seen), std::vector<std::string>{MKVCPOrderRequest::kRequestFailed});
}

TEST(StoreTopUpOrder, TheRecordReadsMissingNullAndPresentMembers) {
    struct Case {
        const char* name;
        std::string reply;
        int msgcode;
        std::string message, orderNo, payUrl, source, product, account;
        float money, price;
        bool params;
    };
    const std::vector<Case> cases = {
        {"empty", "{}", 0, "", "", "", "", "", "", 0, 0, false},
        {"nulls",
         R"({"msgcode": null, "message": null, "paymentParams": {"source": null}, "paymentPlatform": null,
                      "cardType": {"name": "卡10", "point": null, "price": null}, "passport": null})",
         0, "", "", "", "", "卡10", "", 0, 0, true},
        {"present", R"({"msgcode": "1", "message": "ok", "orderNo": "T9", "payUrl": "http://p",
                        "paymentParams": {"source": "s=1", "n": 3}, "paymentPlatform": {"name": "支付宝"},
                        "cardType": {"name": "卡10", "point": 99.9, "price": "10.5"}, "passport": {"account": "hero"}})",
         1, "ok", "T9", "http://p", "s=1", "支付宝", "hero", 99.9f, 10.5f, true},
        {"no platform", R"({"cardType": {"name": "卡10"}, "msgcode": 2.7})", 2, "", "", "", "", "", "", 0, 0,
         false},
    };
    for (const Case& c : cases) {
        sdk::MOrderModel m(json::parse(c.reply));
        EXPECT_EQ(m.getMsgCode(), c.msgcode) << c.name;
        EXPECT_EQ(m.getMessage(), c.message) << c.name;
        EXPECT_EQ(m.getOrderNo(), c.orderNo) << c.name;
        EXPECT_EQ(m.getPayUrl(), c.payUrl) << c.name;
        EXPECT_EQ(m.getPaymentParamsSource(), c.source) << c.name;
        EXPECT_EQ(m.getProduct(), c.product) << c.name;
        EXPECT_EQ(m.getAccount(), c.account) << c.name;
        EXPECT_FLOAT_EQ(m.getMoney(), c.money) << c.name;
        EXPECT_FLOAT_EQ(m.getPrice(), c.price) << c.name;
        EXPECT_EQ(m.getPaymentParamsDic().has_value(), c.params) << c.name;
    }
}

// A bare screen for the card builder.
struct Board : sdk::MCardButtonTarget {
    std::shared_ptr<device::UIView> root = std::make_shared<device::UIView>(device::CGRect{0, 0, 1136, 640});
    std::vector<int> chosen;
    device::UIView* cardButtonView() override { return root.get(); }
    void chooseVeskoCoin(device::UIButton& b) override { chosen.push_back(b.tag); }
};

TEST(StoreTopUpCards, TheBuilderLaysOutTitledTaggedButtonsAndChoosesTheFirst) {
    StoreWorld w;
    Board board;
    sdk::ButtonInfoMap map;
    sdk::MDynamicButtonViewController builder;
    builder.initiPhoneBackgroundLabelPosition(398, 172, 10, 280);
    builder.initiPadBackgroundLabelPosition(105, 250, 10, 10);
    const json cards =
        json::parse(R"([{"ID": 7, "PRICE": "6", "MONEY": 60.9, "CURRENCY_NAME": "币", "CARD_NAME": "a"},
        {"ID": 8, "PRICE": 12, "MONEY": 120, "CURRENCY_NAME": "币"}, {"ID": 9, "MONEY": 300, "CURRENCY_NAME": "币"},
        {"ID": 10, "PRICE": 50, "CURRENCY_NAME": "币", "PLATMENT_ID": "p"}])");
    builder.cookButtons(cards, map, board);
    std::vector<device::UIButton*> buttons;
    for (const auto& v : board.root->subviews())
        if (auto* b = dynamic_cast<device::UIButton*>(v.get())) buttons.push_back(b);
    ASSERT_EQ(buttons.size(), 4u);
    const std::vector<std::string> titles = {"60币", "120币", "300币", "0币"};
    const std::vector<device::CGPoint> at = {{398, 172}, {508, 172}, {618, 172}, {398, 242}};
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->currentTitle(), titles[i]);
        EXPECT_EQ(buttons[i]->tag, 7 + static_cast<int>(i));
        EXPECT_EQ((device::CGPoint{buttons[i]->frame.x, buttons[i]->frame.y}), at[i]) << i;
        EXPECT_EQ(buttons[i]->frame.width, 60);
    }
    EXPECT_EQ(board.chosen, std::vector<int>{7});
    EXPECT_FLOAT_EQ(builder.fPayMoney, 6.0f);
    ASSERT_EQ(map.size(), 4u);
    EXPECT_FLOAT_EQ(map["9"]->price, 0.0f) << "no PRICE reads 0";
    EXPECT_FLOAT_EQ(map["10"]->money, 0.0f) << "no MONEY reads 0";
    EXPECT_EQ(map["10"]->platId, "p");
    EXPECT_EQ(map["7"]->cardName, "a");
    buttons[1]->sendActionsForControlEvents(device::kTouchUpInside);
    EXPECT_EQ(board.chosen, (std::vector<int>{7, 8}));

    // No cards (or no list): the label and nothing chosen.
    for (const json& none : {json::array(), json::object()}) {
        Board empty;
        sdk::ButtonInfoMap nothing;
        sdk::MDynamicButtonViewController b;
        b.cookButtons(none, nothing, empty);
        ASSERT_EQ(empty.root->subviews().size(), 1u);
        EXPECT_EQ(empty.root->subviews()[0]->shownText(), "没有卡面值");
        EXPECT_TRUE(empty.chosen.empty());
        EXPECT_TRUE(nothing.empty());
    }
}

TEST(StoreTopUpCaptcha, TheShowHeaderDecidesAndTheImageIsKept) {
    for (bool captcha : {false, true}) {
        auto options = topuptest::Cards();
        options.captcha = captcha;
        TopUpWorld w(options);
        EXPECT_EQ(sdk::MVeskoUtil::isShowCode(), captcha);
        const auto asked = w.On(peers::TopUpScripts::kCaptchaPath);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(StoreWorld::Param(asked[0], "asid"), "116");
        EXPECT_EQ(StoreWorld::Param(asked[0], "asty"), "6");
        EXPECT_EQ(StoreWorld::Param(asked[0], "accountid").size(), 36u);
        EXPECT_FALSE(State().codeImage.empty());
        EXPECT_EQ(sdk::MVeskoUtil::isVeskoOneCardPayShowCode(), captcha);
        // The other game ids ask the other top-up address.
        State().payGameId = "12";
        sdk::SdkSettings::Set("topUpServiceAddress", "http://127.0.0.1:1");
        EXPECT_FALSE(sdk::MVeskoUtil::isShowCode()) << "a failed check asks no captcha";
    }
}

TEST(StoreTopUpOrderView, TheLabelsReadTheRecordAndPayPostsByPlatform) {
    StoreWorld w;
    struct Case {
        const char* name;
        std::string reply;
        std::string product, coins, money;
    };
    for (const Case& c : std::vector<Case>{
             {"no card type", R"({"orderNo": "T1", "paymentPlatform": {"name": "支付宝"}})", "支付宝",
              "0 米诺币", "0.00 元"},
             {"null platform",
              R"({"paymentPlatform": null, "cardType": {"name": "卡30", "point": 99.9, "price": 9.999}})",
              "卡30", "99 米诺币", "10.00 元"}}) {
        State().orderModel = std::make_shared<sdk::MOrderModel>(json::parse(c.reply));
        State().plateName = "支付宝客户端";
        auto order = sdk::MOrderViewController::initWithNibName();
        order->loadViewIfNeeded();
        ASSERT_NE(order->view, nullptr) << c.name;
        EXPECT_EQ(order->titleLabel->text, "支付宝客户端");
        EXPECT_EQ(order->product->text, c.product) << c.name;
        EXPECT_EQ(order->payMoney->text, c.coins) << c.name;
        EXPECT_EQ(order->needPayMoney->text, c.money) << c.name;
    }
    auto order = sdk::MOrderViewController::initWithNibName();
    order->loadViewIfNeeded();
    for (auto [id, name] : std::vector<std::pair<int, std::string>>{{200, "MESSAGE_LOAD_ALIPAYCLIENT_VIEW"},
                                                                    {198, "MESSAGE_LOAD_YINLIAN_VIEW"},
                                                                    {181, "MESSAGE_LOAD_SIMCARD_VIEW"},
                                                                    {199, ""},
                                                                    {201, ""}}) {
        kittest::Seen seen({"MESSAGE_LOAD_ALIPAYCLIENT_VIEW", "MESSAGE_LOAD_YINLIAN_VIEW",
                            "MESSAGE_LOAD_SIMCARD_VIEW", "MESSAGE_LOAD_ALIWEB_VIEW",
                            "MESSAGE_LOAD_CAIFUTONG_VIEW", "MESSAGE_LOAD_CREDITCARD_VIEW",
                            "MESSAGE_LOAD_SFDDPAY_VIEW"});
        State().currPlateId = id;
        order->payBtn->sendActionsForControlEvents(device::kTouchUpInside);
        EXPECT_EQ(Names(seen), name.empty() ? std::vector<std::string>{} : std::vector<std::string>{name})
            << id;
    }
}

// ---- the app-payment screen ----

TEST(StoreTopUpAppPayment, ACardOrderedPaidInTheAppClosesScreenAndList) {
    TopUpWorld w;
    ASSERT_TRUE(w.Open(200, "支付宝客户端"));
    // The unit card (MONEY 1) is kept apart; the other three are buttons, the first chosen.
    const auto list = w.On(w.topUps.CardsPath(200));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_TRUE(TopUpWorld::Shown("10米诺币") && TopUpWorld::Shown("30米诺币") &&
                TopUpWorld::Shown("50米诺币"));
    EXPECT_FALSE(TopUpWorld::Shown("1米诺币"));
    EXPECT_EQ(TopUpWorld::Text("payValue"), "10.00");
    EXPECT_EQ(TopUpWorld::Text("#1028"), "hero");
    EXPECT_FALSE(TopUpWorld::Shown("#10081")) << "the service asks no captcha";
    ASSERT_TRUE(ViewDriver::Tap("30米诺币"));
    EXPECT_EQ(TopUpWorld::Text("payValue"), "30.00");

    kittest::Seen seen(kPosts);
    ASSERT_TRUE(w.Pay());
    const auto orders = w.Orders();
    ASSERT_EQ(orders.size(), 1u);
    const auto fields = kittest::FieldsOf(orders[0].body);
    EXPECT_EQ(kittest::ValueOf(fields, "productName"), "米诺币30元");
    EXPECT_EQ(kittest::ValueOf(fields, "cardTypeId"), "530");
    EXPECT_EQ(kittest::ValueOf(fields, "paymentId"), "pay-30");
    EXPECT_EQ(kittest::ValueOf(fields, "amount"), "1");
    EXPECT_EQ(kittest::ValueOf(fields, "passport"), "hero");
    EXPECT_EQ(kittest::ValueOf(fields, "captchaValue"), "");
    // The order view over the screen.
    ASSERT_TRUE(TopUpWorld::Shown("orderPay"));
    EXPECT_EQ(TopUpWorld::Text("orderPlatform"), "支付宝客户端");
    EXPECT_EQ(TopUpWorld::Text("orderProduct"), "支付宝客户端");
    EXPECT_EQ(TopUpWorld::Text("orderCoins"), "30 米诺币");
    EXPECT_EQ(TopUpWorld::Text("orderMoney"), "30.00 元");
    EXPECT_EQ(TopUpWorld::Text("orderAccount"), "hero");

    ASSERT_TRUE(ViewDriver::Tap("orderPay"));
    auto& app = device::AlipaySDK::defaultService();
    ASSERT_EQ(app.orders().size(), 1u);
    EXPECT_EQ(app.orders()[0].order, State().orderModel->getPaymentParamsSource());
    EXPECT_EQ(app.orders()[0].scheme, "AlipayVeskoFGPayapp-42");
    ASSERT_TRUE(app.Answer("9000"));
    EXPECT_TRUE(StoreWorld::Toast("支付成功"));
    ViewDriver::FinishAnimations();
    EXPECT_EQ(Names(seen), (std::vector<std::string>{MKVCPOrderRequest::kParamBack, "veskoComrechargesucceed",
                                                     "notifiy_close_order_view"}));
    EXPECT_TRUE(w.list->closed);
    EXPECT_EQ(StoreWorld::Game()->presentedViewController(), nullptr) << "screen and list closed";
    EXPECT_FALSE(TopUpWorld::Shown("orderPay"));
    EXPECT_EQ(w.topUps.ToppedUp("hero"), 30);
}

TEST(StoreTopUpAppPayment, TypedAmountsOrderWithTheUnitCardOrNone) {
    struct Case {
        const char* name;
        std::vector<peers::TopUpScripts::Card> cards;
        std::string typed;  // "" types nothing
        bool sent;
        std::string cardTypeId, productName, amount;
    };
    const peers::TopUpScripts::Card unit{501, 1, 1, "米诺币", "米诺币1元", "pay-1"};
    const peers::TopUpScripts::Card ten{510, 10, 10, "米诺币", "米诺币10元", "pay-10"};
    const std::vector<Case> cases = {
        {"only the unit card", {unit}, "30", true, "501", "享购铺", "30"},
        {"no unit card", {ten, unit}, "30", true, "0", "享购铺", "30"},
        {"zero typed", {unit, ten}, "0", false, "", "", ""},
        {"nothing typed", {unit, ten}, "", true, "510", "米诺币10元", "1"},
    };
    for (const Case& c : cases) {
        auto options = topuptest::Cards();
        options.cards[200] = c.cards;
        TopUpWorld w(options);
        ASSERT_TRUE(w.Open(200, "支付宝客户端")) << c.name;
        if (c.cards.size() == 1) {
            EXPECT_TRUE(TopUpWorld::Shown("没有卡面值")) << c.name;
            EXPECT_FALSE(TopUpWorld::Shown("1米诺币")) << c.name;
        }
        if (!c.typed.empty()) {
            ASSERT_TRUE(ViewDriver::Type("amount", c.typed)) << c.name << "\n" << ViewDriver::Dump();
        }
        ASSERT_TRUE(w.Pay()) << c.name;
        const auto orders = w.Orders();
        if (!c.sent) {
            EXPECT_TRUE(orders.empty()) << c.name;
            EXPECT_TRUE(StoreWorld::Toast("请输入充值金额!")) << c.name;
            continue;
        }
        ASSERT_EQ(orders.size(), 1u) << c.name;
        const auto fields = kittest::FieldsOf(orders[0].body);
        EXPECT_EQ(kittest::ValueOf(fields, "cardTypeId"), c.cardTypeId) << c.name;
        EXPECT_EQ(kittest::ValueOf(fields, "productName"), c.productName) << c.name;
        EXPECT_EQ(kittest::ValueOf(fields, "amount"), c.amount) << c.name;
        if (c.typed == "30" && c.cardTypeId == "501") {
            // The order view shows the typed amount.
            ASSERT_TRUE(TopUpWorld::Shown("orderPay")) << ViewDriver::Dump();
            EXPECT_EQ(TopUpWorld::Text("orderProduct"), "享购铺30元");
            EXPECT_EQ(TopUpWorld::Text("orderCoins"), "30 米诺币");
            EXPECT_EQ(TopUpWorld::Text("orderMoney"), "30.00 元");
        }
    }
}

TEST(StoreTopUpAppPayment, ARefusedOrderShowsItsMessageAndAFreshCaptcha) {
    auto options = topuptest::Cards();
    options.captcha = true;
    TopUpWorld w(options);
    testsupport::LogCapture log;
    ASSERT_TRUE(w.Open(200, "支付宝客户端"));
    ASSERT_TRUE(TopUpWorld::Shown("#10081")) << ViewDriver::Dump();
    const auto first = w.On(peers::TopUpScripts::kCaptchaPath);
    ASSERT_EQ(first.size(), 2u) << "the check, then the row's image";
    const std::string uuid = StoreWorld::Param(first[1], "accountid");
    ASSERT_TRUE(ViewDriver::Type("#10081", "0000"));
    ASSERT_TRUE(w.Pay());
    const auto orders = w.Orders();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(kittest::ValueOf(kittest::FieldsOf(orders[0].body), "random"), uuid);
    EXPECT_EQ(kittest::ValueOf(kittest::FieldsOf(orders[0].body), "captchaValue"), "0000");
    EXPECT_TRUE(StoreWorld::Toast("验证码错误"));
    EXPECT_FALSE(TopUpWorld::Shown("orderPay"));
    const auto again = w.On(peers::TopUpScripts::kCaptchaPath);
    ASSERT_EQ(again.size(), 3u);
    const std::string fresh = StoreWorld::Param(again[2], "accountid");
    EXPECT_NE(fresh, uuid);
    // The right captcha under the new id is taken.
    ASSERT_TRUE(ViewDriver::Type("#10081", "7364"));
    ASSERT_TRUE(w.Pay());
    ASSERT_EQ(w.Orders().size(), 2u);
    EXPECT_EQ(kittest::ValueOf(kittest::FieldsOf(w.Orders()[1].body), "random"), fresh);
    EXPECT_TRUE(TopUpWorld::Shown("orderPay"));
    // Neither the captcha texts nor the order's payment text reach the log.
    ASSERT_TRUE(ViewDriver::Tap("orderPay"));
    ASSERT_EQ(device::AlipaySDK::defaultService().orders().size(), 1u);
    for (const std::string& secret :
         {std::string("7364"), std::string("0000"), State().orderModel->getPaymentParamsSource()})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

// Editing and turning: the captcha field lifts the view while it edits, the amount field shows
// no card chosen while it edits and its amount once done, and a turn to landscape sizes the
// order view and the content again.
TEST(StoreTopUpAppPayment, EditingMovesTheViewAndTurningSizesTheOrderView) {
    auto options = topuptest::Cards();
    options.captcha = true;
    TopUpWorld w(options);
    ASSERT_TRUE(w.Open(200, "支付宝客户端"));
    auto* nav = dynamic_cast<sdk::RedovNavViewController*>(w.list->presentedViewController());
    ASSERT_NE(nav, nullptr);
    auto* screen = dynamic_cast<sdk::MAliPayClientViewController*>(nav->topViewController());
    ASSERT_NE(screen, nullptr);
    auto* captcha = dynamic_cast<device::UITextField*>(ViewDriver::Find("#10081"));
    ASSERT_NE(captcha, nullptr);
    ASSERT_TRUE(captcha->becomeFirstResponder());
    EXPECT_EQ(screen->view->frame.y, -130);
    captcha->resignFirstResponder();
    EXPECT_EQ(screen->view->frame.y, 0);

    auto* chosen = dynamic_cast<device::UIButton*>(ViewDriver::Find("10米诺币"));
    ASSERT_NE(chosen, nullptr);
    const auto selected = chosen->currentBackgroundImage();
    ASSERT_NE(selected, nullptr);
    ASSERT_TRUE(screen->pmoneyTextfile->becomeFirstResponder());
    EXPECT_NE(chosen->currentBackgroundImage(), selected) << "no card shows chosen while typing";
    ASSERT_TRUE(device::SystemKeyboard::Instance().Type("25"));
    screen->pmoneyTextfile->resignFirstResponder();
    EXPECT_EQ(TopUpWorld::Text("payValue"), "25.00");
    screen->pmoneyTextfile->text.clear();
    ASSERT_TRUE(screen->pmoneyTextfile->becomeFirstResponder());
    screen->pmoneyTextfile->resignFirstResponder();
    EXPECT_EQ(TopUpWorld::Text("payValue"), "0.00");

    ASSERT_TRUE(ViewDriver::Tap("10米诺币"));
    ASSERT_TRUE(ViewDriver::Type("#10081", "7364"));
    ASSERT_TRUE(w.Pay());
    ASSERT_NE(screen->orderView, nullptr);
    device::UIApplication::setStatusBarOrientation(device::UIInterfaceOrientation::Portrait);
    device::UIApplication::setStatusBarOrientation(device::UIInterfaceOrientation::LandscapeLeft);
    EXPECT_EQ(screen->orderView->view->frame, (device::CGRect{0, 0, screen->view->frame.width, 568}));
    auto* scroll = dynamic_cast<device::UIScrollView*>(screen->view.get());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->contentSize, (device::CGSize{scroll->frame.width, 568}));
}

TEST(StoreTopUpAppPayment, OtherStatusesCancelOrLeaveTheScreenOpen) {
    struct Case {
        const char* name;
        std::string status, memo;
        bool closes;
        std::vector<std::string> toasts;
        std::vector<std::string> posts;
    };
    const std::vector<Case> cases = {
        {"cancelled",
         "6001",
         "用户中途取消",
         true,
         {"用户中途取消", "订单取消,请重新支付"},
         {"veskoComrechargefail"}},
        {"failed with memo", "4000", "系统繁忙", false, {"系统繁忙"}, {}},
        {"failed without memo", "4000", "", false, {}, {}},
    };
    for (const Case& c : cases) {
        TopUpWorld w;
        ASSERT_TRUE(w.Open(200, "支付宝客户端"));
        ASSERT_TRUE(w.Pay());
        ASSERT_TRUE(ViewDriver::Tap("orderPay")) << c.name;
        kittest::Seen seen(kPosts);
        ASSERT_TRUE(device::AlipaySDK::defaultService().Answer(c.status, c.memo));
        for (const std::string& t : c.toasts) EXPECT_TRUE(StoreWorld::Toast(t)) << c.name << " " << t;
        if (const device::UIView* memo = c.memo.empty() ? nullptr : StoreWorld::ToastView(c.memo)) {
            const device::CGRect box = memo->frame;
            EXPECT_DOUBLE_EQ(box.y + box.height / 2, device::UIApplication::keyWindow()->center().y)
                << c.name << ": the memo shows in the middle";
        }
        ViewDriver::FinishAnimations();
        EXPECT_EQ(Names(seen), c.posts) << c.name;
        EXPECT_EQ(TopUpWorld::Shown("orderPay"), !c.closes) << c.name;
        EXPECT_EQ(TopUpWorld::Shown("pay"), !c.closes) << c.name;
        EXPECT_TRUE(w.ListShown()) << c.name << ": the list stays";
    }
    // A status after the screen closed by its back button changes nothing.
    TopUpWorld w;
    ASSERT_TRUE(w.Open(200, "支付宝客户端"));
    ASSERT_TRUE(w.Pay());
    ASSERT_TRUE(ViewDriver::Tap("orderPay"));
    ASSERT_TRUE(ViewDriver::Tap("orderBack"));
    EXPECT_FALSE(TopUpWorld::Shown("orderPay")) << "the order view's back button removes it";
    ASSERT_TRUE(ViewDriver::Tap("#1013"));
    ViewDriver::FinishAnimations();
    EXPECT_FALSE(TopUpWorld::Shown("pay"));
    kittest::Seen seen(kPosts);
    ASSERT_TRUE(device::AlipaySDK::defaultService().Answer("9000"));
    EXPECT_TRUE(seen.all.empty());
    EXPECT_FALSE(StoreWorld::Toast("支付成功"));
    // An order reply while no screen listens changes only the record.
    MKVCPOrderRequest::Make()->httpRequestInit(SomeValues(false));
    ASSERT_TRUE(w.Run([&] { return !seen.all.empty(); }));
    EXPECT_NE(State().orderModel, nullptr);
    EXPECT_TRUE(w.ListShown());
}

TEST(StoreTopUpAppPayment, ACardListThatIsNoArrayShowsNoCards) {
    TopUpWorld w;
    testsupport::LogCapture log;
    w.http.SetReply(w.topUps.CardsPath(200), {200, R"({"code": 1, "cards": {"ID": 3}})", "application/json"});
    ASSERT_TRUE(w.Open(200, "支付宝客户端"));
    EXPECT_TRUE(TopUpWorld::Shown("没有卡面值"));
    EXPECT_EQ(TopUpWorld::Text("payValue"), "0.00");
    EXPECT_TRUE(log.Contains("no array"));
    ASSERT_TRUE(ViewDriver::Tap("#1013"));
    ViewDriver::FinishAnimations();
    w.http.SetReply(w.topUps.CardsPath(200),
                    {200, R"({"code": 0, "message": "维护中"})", "application/json"});
    ASSERT_TRUE(w.Open(200, "支付宝客户端"));
    EXPECT_TRUE(StoreWorld::Toast("维护中"));
}

// ---- the bank-card screen ----

TEST(StoreTopUpBankCard, ThePlugInsResultClosesOrTellsWhy) {
    struct Case {
        const char* name;
        std::string xml;
        bool closes;
        std::string toast;
    };
    const std::vector<Case> cases = {
        {"paid", "<upomp><respCode>0000</respCode><respDesc>交易成功</respDesc></upomp>", true, ""},
        {"refused", "<upomp><respCode>1002</respCode><respDesc>余额不足</respDesc></upomp>", false,
         "余额不足"},
        {"no record", "<other><respCode>0000</respCode></other>", false, "支付取消"},
        {"not xml", "<upomp><respCode>0000", false, "支付取消"},
    };
    for (const Case& c : cases) {
        TopUpWorld w;
        ASSERT_TRUE(w.Open(198, "银联卡支付"));
        EXPECT_TRUE(TopUpWorld::Shown("10米诺币") && TopUpWorld::Shown("20米诺币"))
            << "no unit card: both buttons";
        ASSERT_TRUE(w.Pay());
        ASSERT_TRUE(ViewDriver::Tap("orderPay")) << c.name;
        ASSERT_EQ(device::LTInterface::orders().size(), 1u);
        EXPECT_EQ(device::LTInterface::orders()[0],
                  State().orderModel->getPaymentParamsDic()->at("unionMobilePayImprestSubmit"));
        EXPECT_TRUE(TopUpWorld::Shown("bankPluginTitle")) << "the plug-in is pushed";
        kittest::Seen seen(kPosts);
        ASSERT_TRUE(device::LTInterface::Answer(c.xml));
        ViewDriver::FinishAnimations();
        if (!c.toast.empty()) {
            EXPECT_TRUE(StoreWorld::Toast(c.toast)) << c.name;
        }
        const std::vector<std::string> paid = {"notifiy_close_order_view", "veskoComrechargesucceed"};
        EXPECT_EQ(Names(seen), c.closes ? paid : std::vector<std::string>()) << c.name;
        EXPECT_EQ(w.list->closed, c.closes) << c.name;
        EXPECT_EQ(TopUpWorld::Shown("orderPay"), !c.closes) << c.name;
        EXPECT_FALSE(TopUpWorld::Shown("bankPluginTitle")) << c.name;
    }
}

TEST(StoreTopUpScreens, OnlyTheTwoPayWaysOpenAScreen) {
    TopUpWorld w;
    for (int id : {171, 0}) EXPECT_FALSE(sdk::store::OpenTopUpScreen(*w.list, id)) << id;
    EXPECT_EQ(w.list->presentedViewController(), nullptr);
    ASSERT_TRUE(w.Open(198, "银联卡支付"));
    auto* nav = dynamic_cast<sdk::RedovNavViewController*>(w.list->presentedViewController());
    ASSERT_NE(nav, nullptr);
    EXPECT_TRUE(nav->navigationBarHidden);
    EXPECT_NE(dynamic_cast<sdk::MYinLianPayViewController*>(nav->topViewController()), nullptr);
    // The back button dismisses the screen; the list stays.
    ASSERT_TRUE(ViewDriver::Tap("#1013"));
    ViewDriver::FinishAnimations();
    EXPECT_EQ(w.list->presentedViewController(), nullptr);
    EXPECT_TRUE(w.ListShown());
}

}  // namespace

// ---- from the coin purchase ----

// Too few coins: the purchase's "充值" opens the pay-way list from the peer's script, its
// app-payment row the top-up screen with the peer's cards; a card ordered at the peer, the order
// view, "pay" hands the order to the payment app, whose "9000" closes screen and list.
TEST(StoreTopUpRoad, TheCoinPurchasesTopUpPaysInTheAppAndClosesScreenAndList) {
    auto options = topuptest::Cards();
    options.accessId = "300";
    options.accessType = "9";
    StoreWorld w;
    peers::TopUpScripts topUps(options);
    topUps.Serve(w.http);
    for (const char* name : {"topUpServiceAddress", "topUpServiceAddressGame36", "prepaidCardServiceAddress"})
        sdk::SdkSettings::Set(name, w.http.Url(""));
    auto& app = device::AlipaySDK::defaultService();
    app.HoldAnswers(true);
    w.store.SetCoins("10001", 0);
    ASSERT_TRUE(w.SignedIn());
    w.sdk->veskoUniPayAsyn("ord-1", "gold-60", "60元宝", "60", "60 gold", StoreWorld::Game());
    ASSERT_TRUE(w.Run([] { return ViewDriver::Find("充值") != nullptr; }));
    ASSERT_TRUE(ViewDriver::Tap("充值"));
    ASSERT_TRUE(w.Run([] { return ViewDriver::Find("支付宝") != nullptr; }));
    ViewDriver::FinishAnimations();
    ASSERT_TRUE(ViewDriver::Tap("支付宝"));
    ViewDriver::FinishAnimations();
    ASSERT_TRUE(w.Run(
        [] { return ViewDriver::Find("#9999") == nullptr && ViewDriver::Find("30米诺币") != nullptr; }));
    EXPECT_EQ(w.On(topUps.CardsPath(200)).size(), 1u);
    ASSERT_TRUE(ViewDriver::Tap("30米诺币"));
    kittest::Seen seen(kPosts);
    ASSERT_TRUE(ViewDriver::Tap("pay"));
    ASSERT_TRUE(w.Run([] { return ViewDriver::Find("orderPay") != nullptr; }));
    const auto orders = w.On(topUps.OrderPath());
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(kittest::ValueOf(kittest::FieldsOf(orders[0].body), "passport"), "hero");
    EXPECT_EQ(kittest::ValueOf(kittest::FieldsOf(orders[0].body), "cardTypeId"), "530");
    EXPECT_EQ(TopUpWorld::Text("orderPlatform"), "支付宝");
    EXPECT_EQ(TopUpWorld::Text("orderCoins"), "30 米诺币");
    EXPECT_EQ(TopUpWorld::Text("orderMoney"), "30.00 元");
    ASSERT_TRUE(ViewDriver::Tap("orderPay"));
    ASSERT_EQ(app.orders().size(), 1u);
    EXPECT_EQ(app.orders()[0].order, State().orderModel->getPaymentParamsSource());
    ASSERT_TRUE(app.Answer("9000"));
    EXPECT_TRUE(StoreWorld::Toast("支付成功"));
    ViewDriver::FinishAnimations();
    EXPECT_EQ(StoreWorld::Game()->presentedViewController(), nullptr) << "screen and list closed";
    EXPECT_EQ(Names(seen), (std::vector<std::string>{MKVCPOrderRequest::kParamBack, "veskoComrechargesucceed",
                                                     "notifiy_close_order_view"}));
}

}  // namespace store_top_up_test
