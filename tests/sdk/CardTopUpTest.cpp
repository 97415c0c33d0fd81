// The pop-up SDK's top-up order client, its order screen and the three card top-up screens,
// against the top-up peer, opened as an opener would (the top-up family loaded, the paying
// account set) and used through the view driver.
#include <gtest/gtest.h>

#include "core/Gcc12Restrict.h"
#include "peers/CardTopUpScripts.h"
#include "peers/Digest.h"
#include "peers/HttpPeer.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/RunLoop.h"
#include "platform/device/ViewDriver.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/pay/CardTopUp.h"
#include "sdk/popup/pay/KVCPOrderRequest.h"
#include "sdk/popup/pay/PayModels.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "sdk/stats/SdkSettings.h"
#include "KitTestSupport.h"
#include "support/LogCapture.h"

namespace card_top_up_test {

namespace {

using device::CGRect;
using device::ViewDriver;
using sdk::KVCPToolConstants;
using Json = nlohmann::ordered_json;
using kittest::KeysOf;
using kittest::ValueOf;
using Keys = std::vector<std::string>;

struct TopUp : ::testing::Test {
    TopUp() : state(std::make_shared<peers::cardtopup::State>()) {
        sdk::DataCenter::Recreate();
        KVCPToolConstants::Recreate();
        peers::cardtopup::Serve(http, state);
        http.OnRequest("/api/payment/json", [this](const peers::HttpPeer::Request& r) {
            payOrders.push_back(r.body);
            peers::HttpPeer::Reply reply;
            reply.body = payReply;
            return reply;
        });
        sdk::SdkSettings::Set("popupCaptchaHost", http.Url(""));
        sdk::SdkSettings::Set("popupCardBase36", http.Url("/card36"));
        sdk::SdkSettings::Set("popupCardBase", http.Url("/card"));
        sdk::SdkSettings::Set("popupTopUpHost", http.Url(""));
        KVCPToolConstants& k = KVCPToolConstants::getInstance();
        k.loadTopUpFamily(false);
        k.payGameId = "1001";
        k.payAccount = "ann";
        k.payFrom = "2";
        k.areaID = "7";
        k.currPlateId = 181;
        seen = std::make_unique<kittest::Seen>(Keys{sdk::kOrderParamBack, sdk::kPayOrderParamBack,
                                                    sdk::kOrderRequestFailed});
    }
    ~TopUp() override {
        seen.reset();
        device::UIApplication::Reset();
        device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Phone);
        KVCPToolConstants::Recreate();
        sdk::DataCenter::Recreate();
    }
    bool WaitIdle() {
        // One turn at least: delayed calls of the next turn run.
        w.world.Step(2);
        return w.RunUntil([] { return device::FormRequest::InFlight() == 0; }) && (w.world.Step(2), true);
    }
    std::vector<std::string> Names() const { return seen->Names(); }
    std::string Toast() { return kittest::ToastText(); }
    // Adds the screen to the host as a child (the phone-card screens) and lets it settle.
    template <class T>
    std::shared_ptr<T> Open(std::shared_ptr<T> screen) {
        if (!screen) return nullptr;
        device::UIViewController* host = device::UIApplication::rootViewController();
        host->view->addSubview(screen->view);
        host->addChildViewController(screen);
        WaitIdle();
        return screen;
    }
    std::shared_ptr<sdk::MobileCardpayViewController> OpenCards() {
        return Open(sdk::MobileCardpayViewController::Create());
    }
    std::shared_ptr<sdk::VeskoOneCardPayViewController> OpenOneCard() {
        auto screen = sdk::VeskoOneCardPayViewController::Create();
        if (!screen) return nullptr;
        device::UIApplication::rootViewController()->presentViewController(screen, false, [] {});
        return screen;
    }
    bool Overlay(const device::UIViewController& screen) const {
        return screen.view->viewWithTag(sdk::PopBoxUtil::kLoadingTag) != nullptr;
    }
    peers::cardtopup::Order LastOrder() {
        std::lock_guard<std::mutex> hold(state->lock);
        return state->orders.empty() ? peers::cardtopup::Order{} : state->orders.back();
    }
    size_t OrderCount() {
        std::lock_guard<std::mutex> hold(state->lock);
        return state->orders.size();
    }
    size_t CaptchaCount() {
        std::lock_guard<std::mutex> hold(state->lock);
        return state->captchas.size();
    }
    // Places a prepared order with the builder and waits for its notification.
    bool Send(const std::function<void(sdk::KVCPOrderRequest&)>& build) {
        auto request = sdk::KVCPOrderRequest::Make();
        build(*request);
        return WaitIdle();
    }

    kittest::KitWorld w;
    peers::HttpPeer http;
    std::shared_ptr<peers::cardtopup::State> state;
    std::vector<std::string> payOrders;
    std::string payReply = R"({"message":"ok","data":{"payUrl":"http://pay/p"}})";
    std::unique_ptr<kittest::Seen> seen;
    testsupport::LogCapture log;
};

sdk::OrderArgs Args() {
    sdk::OrderArgs a;
    a.accessId = "302";
    a.accessType = "6";
    a.productName = "P";
    a.cardTypeId = "CT";
    a.paymentId = "PI";
    a.captchaValue = "CV";
    a.random = "RD";
    a.imprestDestination = "1";
    a.gameId = "1001";
    a.areaId = "9";
    a.passport = "ann";
    a.retypePassport = "ann2";
    a.amount = "1";
    a.isNeedCode = true;
    a.cardNo = "CN";
    a.cardPassword = "CP";
    return a;
}

// ---------------------------------------------------------------- order client

TEST_F(TopUp, EachBuilderPostsItsAddressAndFieldsInOrder) {
    const Keys tail = {"passport", "retypePassport", "amount", "extend", "captchaValue", "random"};
    auto with = [&](Keys head) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    struct Case {
        const char* what;
        std::function<void(sdk::KVCPOrderRequest&)> build;
        std::string path;
        Keys keys;
        std::vector<std::pair<std::string, std::string>> values;
    };
    const std::vector<Case> cases = {
        {"order/create: payFrom as destination, rule A by the argument",
         [](sdk::KVCPOrderRequest& r) { r.httpRequestInit(Args()); }, "/app/302/6/order/create",
         with({"productName", "cardTypeId", "paymentId", "imprestDestination", "gameId", "areaId"}),
         {{"imprestDestination", "2"}, {"areaId", "0"}, {"extend", ""}, {"captchaValue", "CV"}, {"random", "RD"}}},
        {"kmcard with destination \"2\": the area goes",
         [](sdk::KVCPOrderRequest& r) {
             sdk::OrderArgs a = Args();
             // gcc 12 misreads assigning a literal here as an overlapping copy (core/Gcc12Restrict.h).
             GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
             a.imprestDestination = "2";
             a.extend = "EX";
             GCC12_RESTRICT_FALSE_POSITIVE_END
             r.httpRequestInitEx(a, 1);
         },
         "/app/302/6/kmcard", with({"cardNo", "cardPassword", "imprestDestination", "gameId", "areaId"}),
         {{"cardNo", "CT"}, {"cardPassword", "PI"}, {"imprestDestination", "2"}, {"areaId", "9"}, {"extend", "EX"}}},
        {"kmcard with destination \"1\": area 0",
         [](sdk::KVCPOrderRequest& r) { r.httpRequestInitEx(Args(), 1); }, "/app/302/6/kmcard",
         with({"cardNo", "cardPassword", "imprestDestination", "gameId", "areaId"}), {{"areaId", "0"}}},
        {"SMS order below the card base",
         [](sdk::KVCPOrderRequest& r) { r.httpRequestInitEx(Args(), 0); }, "/card/app/302/6/shenfsms/order/create",
         with({"productName", "cardTypeId", "paymentId", "imprestDestination", "gameId", "areaId"}),
         {{"productName", "P"}, {"areaId", "0"}}},
        {"phone card: the area unchanged; rule B off empties captcha and random",
         [](sdk::KVCPOrderRequest& r) {
             sdk::OrderArgs a = Args();
             a.isNeedCode = false;
             r.httpRequestInitMobilePay(a, 7);
         },
         "/card/app/302/6/phonecard",
         with({"cardNo", "cardPassword", "productName", "cardTypeId", "paymentId", "imprestDestination", "gameId",
               "areaId"}),
         {{"cardNo", "CN"}, {"cardPassword", "CP"}, {"imprestDestination", "1"}, {"areaId", "9"},
          {"captchaValue", ""}, {"random", ""}}},
    };
    for (const Case& c : cases) {
        const size_t before = OrderCount();
        ASSERT_TRUE(Send(c.build)) << c.what;
        ASSERT_EQ(OrderCount(), before + 1) << c.what;
        const peers::cardtopup::Order order = LastOrder();
        EXPECT_EQ(order.path, c.path) << c.what;
        EXPECT_EQ(KeysOf(order.fields), c.keys) << c.what;
        for (const auto& [k, v] : c.values) EXPECT_EQ(ValueOf(order.fields, k), v) << c.what << " " << k;
    }
    // The card number and password never reach the log.
    EXPECT_FALSE(log.Contains("CN"));
    EXPECT_FALSE(log.Contains("CP"));
    // urlType 3 sends nothing and posts nothing.
    const size_t notified = seen->all.size();
    ASSERT_TRUE(Send([](sdk::KVCPOrderRequest& r) { r.httpRequestInitEx(Args(), 3); }));
    EXPECT_EQ(OrderCount(), cases.size());
    EXPECT_EQ(seen->all.size(), notified);
    EXPECT_TRUE(log.Contains("ERROR!!!Pay Http reqeust type error"));
}

TEST_F(TopUp, TheCardBaseFollowsThePaymentGameIdReadAsALeadingInteger) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"36", "/card36"}, {"036", "/card36"}, {"36abc", "/card36"}, {"37", "/card"}, {"x36", "/card"}, {"", "/card"}};
    for (const auto& [game, base] : cases)
        EXPECT_EQ(sdk::KVCPOrderRequest::CardBase(game), http.Url(base)) << game;
}

TEST_F(TopUp, ThePaymentOrderIsSignedOverItsPairsWithoutBackcdAndExt) {
    KVCPToolConstants::getInstance().access_seed = "SEED";
    sdk::PayOrderArgs a;
    a.accessId = "302";
    a.accessType = "6";
    a.orderNo = "NO1";
    a.gameId = "1001";
    a.passport = "ann";
    a.paymentId = "601";
    a.imprestmode = "1";
    a.money = "6";
    a.clientIp = "1.2.3.4";
    a.backcd = "BC";
    a.productName = "gem";
    a.backendurl = "http://b/";
    a.ext = "E";
    a.sign = "ignored";
    ASSERT_TRUE(Send([&](sdk::KVCPOrderRequest& r) {
        r.httpRequestInitV2Pay(a);
        EXPECT_EQ(r.httpFlag, 501);
    }));
    ASSERT_EQ(payOrders.size(), 1u);
    kittest::Pairs fields = kittest::FieldsOf(payOrders[0]);
    EXPECT_EQ(KeysOf(fields), (Keys{"accessid", "accesstype", "orderno", "gameid", "account", "platformid", "imprestmode",
                                    "money", "clientip", "backcd", "productname", "backendurl", "ext", "sign"}));
    EXPECT_EQ(ValueOf(fields, "sign"),
              peers::Md5Hex("accessid302accesstype6accountannbackendurlhttp://b/clientip1.2.3.4gameid1001imprestmode1"
                            "money6ordernoNO1platformid601productnamegemSEED",
                            true));
    // With a front-end address its pair is signed; without back-end address, backcd and ext neither goes.
    a.fontendurl = "http://f/";
    a.backendurl.reset();
    a.backcd.reset();
    a.ext.reset();
    ASSERT_TRUE(Send([&](sdk::KVCPOrderRequest& r) { r.httpRequestInitV2Pay(a); }));
    ASSERT_EQ(payOrders.size(), 2u);
    fields = kittest::FieldsOf(payOrders[1]);
    EXPECT_EQ(KeysOf(fields), (Keys{"accessid", "accesstype", "orderno", "gameid", "account", "platformid", "imprestmode",
                                    "money", "clientip", "productname", "fontendurl", "sign"}));
    EXPECT_EQ(ValueOf(fields, "sign"),
              peers::Md5Hex("accessid302accesstype6accountannclientip1.2.3.4fontendurlhttp://f/gameid1001imprestmode1"
                            "money6ordernoNO1platformid601productnamegemSEED",
                            true));
    ASSERT_TRUE(KVCPToolConstants::getInstance().payOrderModel);
    EXPECT_EQ(KVCPToolConstants::getInstance().payOrderModel->getMessage(), "ok");
    EXPECT_EQ(Names(), (Keys{sdk::kPayOrderParamBack, sdk::kPayOrderParamBack}));
}

TEST_F(TopUp, RepliesReplaceTheRecordEvenWhenNoJsonAndFailuresLeaveIt) {
    KVCPToolConstants& k = KVCPToolConstants::getInstance();
    ASSERT_TRUE(Send([](sdk::KVCPOrderRequest& r) { r.httpRequestInit(Args()); }));
    ASSERT_TRUE(k.orderModel);
    EXPECT_EQ(k.orderModel->getOrderNo(), "T1");
    // A reply that is no JSON, on an error status: no record, still announced.
    state->orderReply = "<html>busy</html>";
    http.FailWithStatus("/app/302/6/order/create", 502);
    ASSERT_TRUE(Send([](sdk::KVCPOrderRequest& r) { r.httpRequestInit(Args()); }));
    EXPECT_FALSE(k.orderModel);
    payReply = "not json";
    ASSERT_TRUE(Send([](sdk::KVCPOrderRequest& r) { r.httpRequestInitV2Pay(sdk::PayOrderArgs{}); }));
    EXPECT_FALSE(k.payOrderModel);
    // No answer: the failure is announced, the records stay.
    http.ClearFaults();
    state->orderReply.clear();
    ASSERT_TRUE(Send([](sdk::KVCPOrderRequest& r) { r.httpRequestInit(Args()); }));
    auto kept = k.orderModel;
    http.ResetConnection("/app/302/6/order/create");
    ASSERT_TRUE(Send([](sdk::KVCPOrderRequest& r) { r.httpRequestInit(Args()); }));
    EXPECT_EQ(k.orderModel, kept);
    EXPECT_EQ(Names(), (Keys{sdk::kOrderParamBack, sdk::kOrderParamBack, sdk::kPayOrderParamBack, sdk::kOrderParamBack,
                             sdk::kOrderRequestFailed}));
    EXPECT_TRUE(log.Contains("==OrderRequest requestFailed==" + http.Url("/app/302/6/order/create")));
}

// ---------------------------------------------------------------- order record and screen

TEST_F(TopUp, TheOrderScreenShowsTheRecordAndAsksForThePlatformScreen) {
    struct Case {
        const char* what;
        const char* reply;
        std::string product, account, money, price;
    };
    const std::vector<Case> cases = {
        {"amounts truncated and to two places; the platform's name",
         R"({"orderNo":"A1","paymentPlatform":{"name":"手机卡"},"cardType":{"name":"卡","point":99.9,"price":9.9},)"
         R"("passport":{"account":"ann"}})",
         "手机卡", "ann", "99 岚币", "9.90 元"},
        {"a null platform names the card; a null passport no account",
         R"({"paymentPlatform":null,"cardType":{"name":"移动卡"},"passport":null})", "移动卡", "", "0 岚币", "0.00 元"},
        {"no platform: no product though the card has a name", R"({"cardType":{"name":"移动卡","point":5}})", "", "",
         "5 岚币", "0.00 元"},
    };
    KVCPToolConstants& k = KVCPToolConstants::getInstance();
    k.plateName = "手机充值卡";
    for (const Case& c : cases) {
        k.orderModel = sdk::OrderModel::initOrderData(Json::parse(c.reply));
        auto screen = sdk::OrderViewController::Create();
        ASSERT_TRUE(screen) << c.what;
        screen->loadViewIfNeeded();
        EXPECT_EQ(screen->titleLabel->text, "手机充值卡") << c.what;
        EXPECT_EQ(screen->product->text, c.product) << c.what;
        EXPECT_EQ(screen->productAccount->text, c.account) << c.what;
        EXPECT_EQ(screen->payMoney->text, c.money) << c.what;
        EXPECT_EQ(screen->needPayMoney->text, c.price) << c.what;
    }
    EXPECT_TRUE(log.Contains("product 为nil"));
    EXPECT_EQ(sdk::OrderModel(Json::parse(R"({"msgcode":"1","message":null})")).getMsgCode(), 1);

    // The pay button posts by the chosen platform; an unknown one posts nothing; the screen stays.
    kittest::Seen asked({"MESSAGE_LOAD_SIMCARD_VIEW", "MESSAGE_LOAD_ALIWEB_VIEW"});
    auto screen = Open(sdk::OrderViewController::Create());
    ASSERT_TRUE(screen);
    for (int id : {181, 100, 199, 171}) {
        k.currPlateId = id;
        ASSERT_TRUE(ViewDriver::Tap("去支付"));
    }
    std::vector<std::string> names;
    for (const auto& n : asked.all) names.push_back(n.name);
    EXPECT_EQ(names, (Keys{"MESSAGE_LOAD_SIMCARD_VIEW", "MESSAGE_LOAD_SIMCARD_VIEW", "MESSAGE_LOAD_ALIWEB_VIEW"}));
    EXPECT_NE(screen->view->superview(), nullptr);
    ASSERT_TRUE(ViewDriver::Tap("返回"));
    EXPECT_EQ(screen->view->superview(), nullptr);
}

// ---------------------------------------------------------------- captcha check

TEST_F(TopUp, TheCaptchaCheckReadsTheShowHeader) {
    struct Case {
        std::string header;
        bool need;
    };
    for (const Case& c : std::vector<Case>{{"", true}, {"1", false}, {"0", true}, {"x", true}, {" 1", false}}) {
        state->showHeader = c.header;
        EXPECT_EQ(sdk::VeskoUtil::isShowCode(), c.need) << "'" << c.header << "'";
        EXPECT_EQ(sdk::VeskoUtil::isVeskoOneCardPayShowCode(), c.need) << "'" << c.header << "'";
    }
    EXPECT_FALSE(KVCPToolConstants::getInstance().codeImage.empty());
    {
        std::lock_guard<std::mutex> hold(state->lock);
        EXPECT_NE(state->captchas.back().find("&asid=302&asty=6"), std::string::npos);
    }
    // A host without its scheme goes over http.
    const std::string url = http.Url("");
    sdk::SdkSettings::Set("popupCaptchaHost", url.substr(url.find("//") + 2));
    state->showHeader = "1";
    EXPECT_FALSE(sdk::VeskoUtil::isShowCode());
    EXPECT_EQ(CaptchaCount(), 11u);
    // No answer: no captcha.
    http.ResetConnection("/Captcha.jpg");
    EXPECT_FALSE(sdk::VeskoUtil::isShowCode());
    sdk::SdkSettings::Set("popupCaptchaHost", "");
    EXPECT_FALSE(sdk::VeskoUtil::isVeskoOneCardPayShowCode());
}

TEST_F(TopUp, TheTopUpFamilyHasItsAccessValuesPerMode) {
    KVCPToolConstants& k = KVCPToolConstants::getInstance();
    sdk::SdkSettings::Set("popupTopUpSandboxHost", "sandbox.example");
    k.loadTopUpFamily(true);
    EXPECT_EQ(k.payAccessId + "/" + k.payAccessType + "/" + k.veskoImprest, "31/5/sandbox.example");
    EXPECT_TRUE(k.veskoDebug);
    k.loadTopUpFamily(false);
    EXPECT_EQ(k.payAccessId + "/" + k.payAccessType + "/" + k.veskoImprest, "302/6/" + http.Url(""));
}

// ---------------------------------------------------------------- phone card with the card list

TEST_F(TopUp, ThePhoneCardScreenListsTheCardsAndPaysWithTheChosenOne) {
    auto screen = OpenCards();
    ASSERT_TRUE(screen);
    EXPECT_FALSE(Overlay(*screen));
    // Seven cards in three rows; the first chosen.
    auto* label = dynamic_cast<device::UILabel*>(screen->view->viewWithTag(999));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->frame, (CGRect{20, 172, 280, 130}));
    EXPECT_EQ(screen->view->viewWithTag(2014)->frame, (CGRect{0, 67, 320, 1}));
    EXPECT_EQ(screen->view->viewWithTag(11)->frame, (CGRect{30, 182, 80, 30}));
    EXPECT_EQ(screen->view->viewWithTag(13)->frame, (CGRect{210, 182, 80, 30}));
    EXPECT_EQ(screen->view->viewWithTag(14)->frame, (CGRect{30, 222, 80, 30}));
    EXPECT_EQ(screen->view->viewWithTag(17)->frame, (CGRect{30, 262, 80, 30}));
    // The blocks below: 172 + 130 + 10; then + its height + 5; then below that.
    EXPECT_EQ(screen->view->viewWithTag(2015)->frame.y, 312);
    EXPECT_EQ(screen->view->viewWithTag(2016)->frame.y, 347);
    EXPECT_EQ(screen->view->viewWithTag(2017)->frame.y, 437);
    EXPECT_EQ(ViewDriver::Text("payValue"), "10.00");
    EXPECT_EQ(screen->view->viewWithTag(11)->backgroundColor, device::UIColor("green"));
    EXPECT_EQ(ViewDriver::Text("#1028"), "ann");
    // A tap chooses another card and turns the previous one back.
    ASSERT_TRUE(ViewDriver::Tap("500岚币"));
    EXPECT_EQ(ViewDriver::Text("payValue"), "50.00");
    EXPECT_EQ(screen->view->viewWithTag(11)->backgroundColor, screen->view->backgroundColor);
    EXPECT_EQ(screen->view->viewWithTag(14)->backgroundColor, device::UIColor("green"));
    // The captcha is asked for (no header): the image came under the device id.
    EXPECT_TRUE(screen->bNeedValidateImage);
    EXPECT_TRUE(ViewDriver::Find("captcha") != nullptr);
    ASSERT_TRUE(screen->uiButtonValidate->currentBackgroundImage());
    const std::string device = sdk::MobileVeskoKit::getDeviceId();
    ASSERT_FALSE(device.empty());
    EXPECT_EQ(screen->nssUUID, device);
    // The player types and pays; the order carries the card and the device id.
    ASSERT_TRUE(ViewDriver::Type("cardId", "13800001111"));
    ASSERT_TRUE(ViewDriver::Type("cardPassword", "pw123"));
    ASSERT_TRUE(ViewDriver::Type("captcha", "x7k2", false));
    // A touch beside the fields ends the editing.
    EXPECT_TRUE(screen->uitxtValidate->isFirstResponder());
    const device::CGPoint beside = screen->view->convertPointToWindow({300, 555});
    ASSERT_TRUE(ViewDriver::TouchDown(beside));
    ViewDriver::TouchUp(beside);
    EXPECT_FALSE(screen->uitxtValidate->isFirstResponder());
    const size_t captchas = CaptchaCount();
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    EXPECT_TRUE(Overlay(*screen));
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(OrderCount(), 1u);
    const peers::cardtopup::Order order = LastOrder();
    EXPECT_EQ(order.path, "/card/app/302/6/phonecard");
    const std::vector<std::pair<std::string, std::string>> want = {
        {"cardNo", "13800001111"}, {"cardPassword", "pw123"}, {"productName", "移动充值卡50元"}, {"cardTypeId", "14"},
        {"paymentId", "181"}, {"imprestDestination", "1"}, {"gameId", "1001"}, {"areaId", "0"}, {"passport", "ann"},
        {"retypePassport", "ann"}, {"amount", "1"}, {"extend", ""}, {"captchaValue", "x7k2"}, {"random", device}};
    EXPECT_EQ(order.fields, want);
    EXPECT_FALSE(Overlay(*screen));
    EXPECT_EQ(Toast(), "充值卡已提交，请稍候查收");
    EXPECT_EQ(CaptchaCount(), captchas + 1);  // a new captcha after the reply
    EXPECT_NE(screen->view->superview(), nullptr);
    ASSERT_TRUE(ViewDriver::Tap("#1013"));
    EXPECT_EQ(screen->view->superview(), nullptr);
}

TEST_F(TopUp, OnAPadTheCardsAreLaidOutWiderAndCentred) {
    device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Pad);
    auto screen = OpenCards();
    ASSERT_TRUE(screen);
    const double width = screen->view->frame.width;
    const double x = static_cast<int>((width - 560) / 2);
    EXPECT_EQ(screen->view->viewWithTag(999)->frame, (CGRect{x, 270, 560, 260}));
    EXPECT_EQ(screen->view->viewWithTag(2014)->frame, (CGRect{0, 100, 768, 1}));
    EXPECT_EQ(screen->view->viewWithTag(11)->frame, (CGRect{x + 20, 290, 160, 60}));
    EXPECT_EQ(screen->view->viewWithTag(15)->frame, (CGRect{x + 200, 370, 160, 60}));
    EXPECT_EQ(screen->view->viewWithTag(2015)->frame.y, 550);
}

TEST_F(TopUp, CardListsWithoutCardsWithDuplicatesOrRefusedShowWhatTheyHave) {
    {
        state->cardList = R"({"code":1,"cards":[]})";
        auto screen = OpenCards();
        ASSERT_TRUE(screen);
        EXPECT_EQ(ViewDriver::Text("#999"), "没有卡面值");
        EXPECT_EQ(screen->view->viewWithTag(999)->frame.height, 50);
        EXPECT_FALSE(screen->uiBtnPay->enabled);
        EXPECT_EQ(ViewDriver::Text("payValue"), "0.00");
        screen->view->removeFromSuperview();
        screen->removeFromParentViewController();
    }
    {
        // Not the cheapest first; two cards of one id; elements without id or price are skipped.
        state->cardList = R"({"code":1,"cards":[{"ID":5,"PRICE":30,"MONEY":300,"CURRENCY_NAME":"币","CARD_NAME":"a"},)"
                          R"({"ID":6,"PRICE":"10","MONEY":100,"CURRENCY_NAME":"币","CARD_NAME":"b"},)"
                          R"({"PRICE":1,"MONEY":1},{"ID":8,"PRICE":"x","MONEY":2},)"
                          R"({"ID":6,"PRICE":20,"MONEY":200.7,"CURRENCY_NAME":"币","CARD_NAME":"c"}]})";
        auto screen = OpenCards();
        ASSERT_TRUE(screen);
        EXPECT_EQ(ViewDriver::Text("payValue"), "30.00");
        EXPECT_EQ(screen->pAllButtonInfoMap.size(), 2u);
        EXPECT_EQ(ViewDriver::FindAll("#6").size(), 2u);
        ASSERT_TRUE(ViewDriver::Tap("100币"));
        EXPECT_EQ(ViewDriver::Text("payValue"), "20.00");
        EXPECT_EQ(screen->curChooseButton->cardName, "c");
        EXPECT_NE(ViewDriver::Find("200币"), nullptr);
        EXPECT_TRUE(log.Contains("without a numeric \"ID\""));
        EXPECT_TRUE(log.Contains("no number"));
        screen->view->removeFromSuperview();
        screen->removeFromParentViewController();
    }
    {
        // A title too long for its button shrinks until it fits; a short one keeps the font.
        state->cardList = R"({"code":1,"cards":[{"ID":5,"PRICE":30,"MONEY":300,"CURRENCY_NAME":"币","CARD_NAME":"a"},)"
                          R"({"ID":6,"PRICE":100,"MONEY":1000000,"CURRENCY_NAME":"岚币（全服通用）","CARD_NAME":"b"}]})";
        auto screen = OpenCards();
        ASSERT_TRUE(screen);
        auto* shortOne = dynamic_cast<device::UIButton*>(screen->view->viewWithTag(5));
        auto* longOne = dynamic_cast<device::UIButton*>(screen->view->viewWithTag(6));
        ASSERT_NE(shortOne, nullptr);
        ASSERT_NE(longOne, nullptr);
        EXPECT_EQ(longOne->currentTitle(), "1000000岚币（全服通用）");
        EXPECT_EQ(shortOne->fittedTitleFont(), shortOne->titleFont);
        const device::UIFont fitted = longOne->fittedTitleFont();
        EXPECT_LT(fitted.pointSize, longOne->titleFont.pointSize);
        EXPECT_LE(device::TextMeasure::sizeWithFont(longOne->currentTitle(), fitted, {0, 0}, device::NSLineBreakMode::Clip)
                      .width,
                  longOne->frame.width);
        screen->view->removeFromSuperview();
        screen->removeFromParentViewController();
    }
    {
        state->cardList = R"({"code":0,"message":"维护中"})";
        auto screen = OpenCards();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->view->viewWithTag(999), nullptr);
        EXPECT_FALSE(screen->uiShowRMBView->hidden);
        EXPECT_EQ(Toast(), "");
        screen->view->removeFromSuperview();
        screen->removeFromParentViewController();
    }
    {
        http.ResetConnection("/card/m/ajax/cards/query/1001/181");
        auto screen = OpenCards();
        ASSERT_TRUE(screen);
        EXPECT_FALSE(Overlay(*screen));
        EXPECT_EQ(Toast(), "网络连接超时!");
        EXPECT_TRUE(screen->uiShowRMBView->hidden);
    }
}

TEST_F(TopUp, ThePhoneCardOrderChecksItsInputsAndReadsTheReplyCodes) {
    auto screen = OpenCards();
    ASSERT_TRUE(screen);
    // The checks, in order; nothing goes out.
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    EXPECT_EQ(Toast(), "请填写充值卡号!");
    ASSERT_TRUE(ViewDriver::Type("cardId", "1"));
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    EXPECT_EQ(Toast(), "请填写密码!");
    ASSERT_TRUE(ViewDriver::Type("cardPassword", "2"));
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    EXPECT_EQ(Toast(), "请填写验证码!");
    EXPECT_EQ(OrderCount(), 0u);
    ASSERT_TRUE(ViewDriver::Type("captcha", "c"));
    struct Case {
        std::string reply;
        std::string toast;
    };
    const std::vector<Case> cases = {
        {R"({"msgcode":1,"message":"m"})", "发生错误，错误号:-1"},
        {R"({"msgcode":1,"message":"m","paymentParams":{"msgcode":500}})", "发生错误，错误号:500"},
        {R"({"msgcode":0,"message":"卡号错误"})", "卡号错误"},
    };
    for (const Case& c : cases) {
        state->orderReply = c.reply;
        const size_t captchas = CaptchaCount();
        ASSERT_TRUE(ViewDriver::Tap("确认支付"));
        ASSERT_TRUE(WaitIdle());
        EXPECT_EQ(Toast(), c.toast) << c.reply;
        EXPECT_EQ(CaptchaCount(), captchas + 1) << c.reply;
        ViewDriver::FinishAnimations();
        w.world.Step(200);
    }
    // A failed order: the overlay goes, a new captcha comes.
    http.ResetConnection("/card/app/302/6/phonecard");
    const size_t captchas = CaptchaCount();
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(Overlay(*screen));
    EXPECT_EQ(Toast(), "网络连接错误!");
    EXPECT_EQ(CaptchaCount(), captchas + 1);
}

TEST_F(TopUp, WithoutACaptchaEveryScreenSendsEmptyCaptchaFields) {
    state->showHeader = "1";
    auto cards = OpenCards();
    ASSERT_TRUE(cards);
    EXPECT_FALSE(cards->bNeedValidateImage);
    EXPECT_EQ(ViewDriver::Find("captcha"), nullptr);  // its block stays hidden
    ASSERT_TRUE(ViewDriver::Type("cardId", "1"));
    ASSERT_TRUE(ViewDriver::Type("cardPassword", "2"));
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(OrderCount(), 1u);
    EXPECT_EQ(ValueOf(LastOrder().fields, "captchaValue"), "");
    EXPECT_EQ(ValueOf(LastOrder().fields, "random"), "");
    cards->view->removeFromSuperview();
    cards->removeFromParentViewController();

    auto chosen = sdk::NewMobilePayViewController::Create();
    ASSERT_TRUE(chosen);
    chosen->dic = {{"gameMoney", "14"}, {"productName", "50 元卡"}};
    chosen->moneyText = "50元";
    Open(chosen);
    EXPECT_TRUE(chosen->view->viewWithTag(3116)->hidden);
    EXPECT_EQ(ViewDriver::Text("moneyLabel"), "50元");
    ASSERT_TRUE(ViewDriver::Type("cardNo", "1"));
    ASSERT_TRUE(ViewDriver::Type("cardPassword", "2"));
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(OrderCount(), 2u);
    EXPECT_EQ(ValueOf(LastOrder().fields, "productName"), "50 元卡");
    EXPECT_EQ(ValueOf(LastOrder().fields, "cardTypeId"), "14");
    EXPECT_EQ(ValueOf(LastOrder().fields, "paymentId"), "181");
    EXPECT_EQ(ValueOf(LastOrder().fields, "captchaValue"), "");
    chosen->view->removeFromSuperview();
    chosen->removeFromParentViewController();

    auto one = OpenOneCard();
    ASSERT_TRUE(one);
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(one->bNeedValidateImage);
    ASSERT_TRUE(ViewDriver::Type("cardId", "K1"));
    ASSERT_TRUE(ViewDriver::Type("cardPassword", "K2"));
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(OrderCount(), 3u);
    EXPECT_EQ(ValueOf(LastOrder().fields, "captchaValue"), "");
    EXPECT_EQ(ValueOf(LastOrder().fields, "random"), "");
}

// ---------------------------------------------------------------- phone card for a chosen amount

TEST_F(TopUp, TheChosenAmountScreenShowsFailuresAndFetchesANewCaptcha) {
    auto screen = sdk::NewMobilePayViewController::Create();
    ASSERT_TRUE(screen);
    screen->dic = {{"gameMoney", "14"}, {"productName", "p"}};
    Open(screen);
    EXPECT_TRUE(screen->need);
    EXPECT_FALSE(screen->view->viewWithTag(3116)->hidden);
    EXPECT_TRUE(screen->yzImgBtn->currentImage());
    ASSERT_TRUE(ViewDriver::Type("cardNo", "1"));
    ASSERT_TRUE(ViewDriver::Type("cardPassword", "2"));
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    EXPECT_EQ(Toast(), "请填写验证码!");
    ASSERT_TRUE(ViewDriver::Type("captcha", "c"));
    // A reply that is no JSON leaves no record.
    state->orderReply = "oops";
    size_t captchas = CaptchaCount();
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Toast(), "订单生成失败!");
    EXPECT_EQ(CaptchaCount(), captchas + 1);
    EXPECT_EQ(ValueOf(LastOrder().fields, "random"), sdk::MobileVeskoKit::getDeviceId());
    // A failed order: overlay removed, the message, a new captcha.
    http.ResetConnection("/card/app/302/6/phonecard");
    captchas = CaptchaCount();
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(Overlay(*screen));
    EXPECT_EQ(Toast(), "网络连接错误!");
    EXPECT_EQ(CaptchaCount(), captchas + 1);
    // A captcha body that is no image leaves the button without one.
    state->captchaBody = "not an image";
    ASSERT_TRUE(ViewDriver::Tap("captchaImage"));
    EXPECT_FALSE(screen->yzImgBtn->currentImage());
    // Without a captcha to show, a reply that leaves no record still fetches a new image.
    http.ClearFaults();
    screen->need = false;
    captchas = CaptchaCount();
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Toast(), "订单生成失败!");
    EXPECT_EQ(CaptchaCount(), captchas + 1);
}

// ---------------------------------------------------------------- prepaid one-card

TEST_F(TopUp, APrepaidCardOrderShowsItsMessageAndClosesWhenAccepted) {
    auto screen = OpenOneCard();
    ASSERT_TRUE(screen);
    // The check waits one turn of the loop, under the overlay.
    EXPECT_EQ(CaptchaCount(), 0u);
    EXPECT_TRUE(Overlay(*screen));
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(Overlay(*screen));
    EXPECT_TRUE(screen->bNeedValidateImage);
    EXPECT_FALSE(screen->uiValidateView->hidden);
    EXPECT_TRUE(screen->uiButtonValidate->currentBackgroundImage());
    EXPECT_EQ(ViewDriver::Text("#1028"), "ann");
    ASSERT_TRUE(ViewDriver::Type("cardId", "K1"));
    ASSERT_TRUE(ViewDriver::Type("cardPassword", "K2"));
    ASSERT_TRUE(ViewDriver::Type("captcha", "c"));
    // Refused with two members: the message, the screen stays.
    state->orderReply = R"({"msgcode":0,"message":"卡密错误"})";
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Toast(), "卡密错误");
    EXPECT_NE(screen->view->superview(), nullptr);
    const peers::cardtopup::Order order = LastOrder();
    EXPECT_EQ(order.path, "/app/302/6/kmcard");
    EXPECT_EQ(ValueOf(order.fields, "cardNo"), "K1");
    EXPECT_EQ(ValueOf(order.fields, "cardPassword"), "K2");
    EXPECT_EQ(ValueOf(order.fields, "imprestDestination"), "2");
    EXPECT_EQ(ValueOf(order.fields, "areaId"), "7");
    EXPECT_EQ(ValueOf(order.fields, "random"), sdk::MobileVeskoKit::getDeviceId());
    EXPECT_EQ(ValueOf(order.fields, "productName"), "<absent>");
    // More members: only logged.
    state->orderReply = R"({"msgcode":0,"message":"x","extra":1})";
    ViewDriver::FinishAnimations();
    w.world.Step(200);
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Toast(), "");
    EXPECT_TRUE(log.Contains("VeskoOneCardPayViewController"));
    // A failure: the message, the screen stays.
    http.ResetConnection("/app/302/6/kmcard");
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Toast(), "网络连接错误!");
    EXPECT_FALSE(Overlay(*screen));
    // Accepted: the screen closes with the message.
    http.ClearFaults();
    state->orderReply = R"({"msgcode":1,"message":"充值成功"})";
    ViewDriver::FinishAnimations();
    w.world.Step(200);
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Toast(), "充值成功");
    EXPECT_EQ(screen->view->superview(), nullptr);
}

TEST_F(TopUp, TheKeyboardSlidesMoveTheScreens) {
    auto cards = OpenCards();
    ASSERT_TRUE(cards);
    const double y = cards->view->frame.y;
    cards->slideFrameUp(*cards->view);
    EXPECT_EQ(cards->view->frame.y, y - 150);
    cards->slideFrameDown(*cards->view);
    EXPECT_EQ(cards->view->frame.y, y);
    ASSERT_TRUE(ViewDriver::Tap("#1013"));
    EXPECT_EQ(cards->view->superview(), nullptr);
    auto one = OpenOneCard();
    ASSERT_TRUE(one);
    ASSERT_TRUE(WaitIdle());
    const double y1 = one->view->frame.y;
    one->slideFrameUp(*one->view);
    EXPECT_EQ(one->view->frame.y, y1 - 70);
    one->slideFrameDown(*one->view);
    EXPECT_EQ(one->view->frame.y, y1);
    // The back action dismisses the presented screen.
    ASSERT_TRUE(ViewDriver::Tap("#1013"));
    ViewDriver::FinishAnimations();
    w.world.Step(2);
    EXPECT_EQ(device::UIApplication::rootViewController()->presentedViewController(), nullptr);
}

}  // namespace

}  // namespace card_top_up_test
