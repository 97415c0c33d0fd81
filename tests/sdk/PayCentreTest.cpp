// The pop-up SDK's payment centre: the pay ways a document enables, the signed order, the
// hand-off to each platform and the pages that end a payment, against the payment peer and the
// fake payment SDKs, through the view driver as a player would use them.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "peers/Digest.h"
#include "peers/HttpPeer.h"
#include "peers/PayCentreScripts.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/ScrollViews.h"
#include "platform/device/ViewDriver.h"
#include "platform/device/WebView.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/KvComPlatform.h"
#include "sdk/popup/pay/ComfirmPayViewController.h"
#include "sdk/popup/pay/PayModels.h"
#include "sdk/popup/pay/PayPages.h"
#include "sdk/popup/pay/PopPayWayViewController.h"
#include "sdk/stats/SdkSettings.h"
#include "KitTestSupport.h"
#include "support/FakePaySdks.h"
#include "support/LogCapture.h"

namespace pay_centre_test {

namespace {

using device::ViewDriver;
using sdk::DataCenter;
using Json = nlohmann::ordered_json;

std::string Md5Upper(const std::string& text) {
    return peers::Md5Hex(text, true);
}

std::string Value(const sdk::PassportFields& fields, const std::string& key) {
    for (const auto& [k, v] : fields)
        if (k == key) return v;
    return "<absent>";
}

struct PayWorld : kittest::KitWorld {
    PayWorld() {
        DataCenter::Recreate();
        sdk::KVCPToolConstants::Recreate();
    }
    ~PayWorld() {
        device::UIApplication::Reset();  // the pages left open go while the notification centre exists
        DataCenter::Recreate();
        device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Phone);
    }
};

TEST(PayWays, TheDocumentEnablesRowsByExactIdInDocumentOrder) {
    PayWorld w;
    struct Case {
        const char* what;
        std::string document;
        std::vector<std::string> rows;  // "plateId name icon"
        bool listed;
    };
    const std::string platforms =
        R"("platforms":{"603":{"platformId":603,"name":"银联"},"600":{"platformId":"600","name":"支付宝"},)"
        R"("601":{"platformId":603,"name":7},"700":{"name":"无编号"},"9":{"platformId":9,"name":"其他"}})";
    const std::vector<Case> cases = {
        {"spaces are not trimmed", R"({"game":{"g":"600, 601"},)" + platforms + "}", {"600 支付宝 SDK横版切图_66_01.png"}, true},
        {"document order; the row's id comes from platformId; a numeric name",
         R"({"game":{"g":"601,603,600,9"},)" + platforms + "}",
         {"603 银联 SDK横版切图_66_05.png", "600 支付宝 SDK横版切图_66_01.png", "603 7 SDK横版切图_66_05.png", "9 其他 "},
         true},
        {"a member without platformId is skipped", R"({"game":{"g":"700,600"},)" + platforms + "}",
         {"600 支付宝 SDK横版切图_66_01.png"}, true},
        {"an empty list", R"({"game":{"g":""},)" + platforms + "}", {}, true},
        {"no entry for the game", R"({"game":{"other":"600"},)" + platforms + "}", {}, false},
        {"game is no object", R"({"game":"600",)" + platforms + "}", {}, false},
    };
    for (const Case& c : cases) {
        std::optional<sdk::PayWayRows> got = sdk::BuildPayWays(c.document, "g");
        ASSERT_TRUE(got.has_value()) << c.what;
        std::vector<std::string> rows;
        for (const auto& r : got->rows) rows.push_back(r.plateId + " " + r.name + " " + r.imageName);
        EXPECT_EQ(rows, c.rows) << c.what;
        EXPECT_EQ(got->gameListed, c.listed) << c.what;
    }
    EXPECT_FALSE(sdk::BuildPayWays("var x = {};", "g").has_value());
    EXPECT_FALSE(sdk::BuildPayWays("[1]", "g").has_value());
}

TEST(PayOrder, TheOrderIsSignedOverItsSortedRawFields) {
    PayWorld w;
    DataCenter& dc = DataCenter::getInstance();
    dc.access_id = "302";
    dc.access_type = "6";
    dc.access_seed = "SEED";
    dc.orderid = "NO1";
    dc.gameId = "1001";
    dc.logininfo = sdk::UserLoginInfo{"ann", "pw", "0"};
    dc.payway = std::make_shared<sdk::PayWayModel>();
    dc.payway->plateId = "601";
    dc.money = "6";
    dc.myip = "1.2.3.4";
    dc.productName = "60 元宝 礼包";
    dc.backurl = "http://b/";
    dc.ext = "x1";
    // Written out by hand: name then value, names in order, the seed last; "ext" not signed.
    const std::string noFront =
        "accessid302accesstype6accountannbackendurlhttp://b/clientip1.2.3.4gameid1001imprestmode1money6orderno"
        "NO1platformid601productname60 元宝 礼包SEED";
    sdk::PassportFields fields = sdk::PayOrderFields();
    std::vector<std::string> names;
    for (const auto& f : fields) names.push_back(f.first);
    EXPECT_EQ(names, (std::vector<std::string>{"accessid", "accesstype", "orderno", "gameid", "account", "platformid",
                                               "imprestmode", "money", "clientip", "productname", "backendurl", "ext",
                                               "sign"}));
    EXPECT_EQ(Value(fields, "sign"), Md5Upper(noFront));
    EXPECT_EQ(Value(fields, "ext"), "x1");

    dc.fonturl = "http://f/";
    fields = sdk::PayOrderFields();
    EXPECT_EQ(Value(fields, "sign"),
              Md5Upper("accessid302accesstype6accountannbackendurlhttp://b/clientip1.2.3.4fontendurlhttp://f/gameid1001"
                       "imprestmode1money6ordernoNO1platformid601productname60 元宝 礼包SEED"));
    // Without a back-end URL neither the field nor its name is signed.
    dc.backurl.clear();
    dc.fonturl.clear();
    fields = sdk::PayOrderFields();
    EXPECT_EQ(Value(fields, "backendurl"), "<absent>");
    EXPECT_EQ(Value(fields, "sign"),
              Md5Upper("accessid302accesstype6accountannclientip1.2.3.4gameid1001imprestmode1money6orderno"
                       "NO1platformid601productname60 元宝 礼包SEED"));
}

TEST(PayOrder, TheWebPageAddressEscapesValuesOnly) {
    PayWorld w;
    const Json params = Json::parse(R"({"z name":"a b/c","a":"中","n":5,"s":":/?#[]@!$ &'()*+,;=\"<>%{}|\\^~`-._"})");
    EXPECT_EQ(sdk::OrderPaymentUrl("http://pay/p", params),
              "http://pay/p?z name=a%20b%2Fc&a=%E4%B8%AD&n=5&s=%3A%2F%3F%23%5B%5D%40%21%24%20%26%27%28%29%2A%2B%2C%3B"
              "%3D%22%3C%3E%25%7B%7D%7C%5C%5E%7E%60-._");
    EXPECT_EQ(sdk::OrderPaymentUrl("http://pay/p", Json::object()), "http://pay/p?");
}

TEST(PayPages, TheReturnPageIsTheFrontEndAddressOrBelowIt) {
    struct Case {
        const char* url;
        const char* front;
        bool back;
    };
    const std::vector<Case> cases = {
        {"http://a.com", "http://a.com", true},       {"http://a.com?paid=1", "http://a.com", true},
        {"http://a.com/done", "http://a.com", true},  {"http://a.com#x", "http://a.com", true},
        {"http://a.comx/", "http://a.com", false},    {"http://p/?back=http://a.com", "http://a.com", false},
        {"http://a.com/x", "http://a.com/", true},    {"http://a.com", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(sdk::IsReturnPage(c.url, c.front), c.back) << c.url << " / " << c.front;
}

class PayCentre : public ::testing::Test {
protected:
    PayCentre() : state(std::make_shared<peers::paycentre::State>()) {
        peers::paycentre::Serve(http, state);
        DataCenter& dc = DataCenter::getInstance();
        dc.vesko_platform = http.Url("");
        dc.vesko_onecard_sandbox = http.Url("");
        dc.access_id = "302";
        dc.access_type = "6";
        dc.access_seed = state->seed;
        dc.gameId = "1001";
        dc.logininfo = sdk::UserLoginInfo{"ann", "secret", "0"};
        device::DeviceFacts::set_bundleIdentifier("com.example.game");
        sdk::SdkSettings::Set("popupAddressLookup", http.Url("/popup/myip"));
        seen = std::make_unique<kittest::Seen>(
            std::vector<std::string>{"PaySuccess", "PayFailure", "close", "ENFORECE_TO_GAMESHOP"});
    }
    bool Open(const std::string& order = "NO1", const std::string& front = "http://shop.test/back") {
        return sdk::KvComPlatform::popgamePayCenter("60 元宝", order, "6", "http://shop.test/notify", front, "e",
                                                    device::UIApplication::rootViewController());
    }
    device::UITableView* Table() { return dynamic_cast<device::UITableView*>(ViewDriver::Find("payWayTable")); }
    bool WaitIdle() {
        return w.RunUntil([] { return device::FormRequest::InFlight() == 0; });
    }
    std::vector<std::string> Names() const { return seen->Names(); }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        if (device::UITableView* t = Table())
            for (device::UITableViewCell* c : t->visibleCells())
                if (auto* cell = dynamic_cast<sdk::PopPayWayCell*>(c))
                    rows.push_back(cell->name->text + (cell->paywayimg->image ? "+icon" : ""));
        return rows;
    }
    // Opens the centre, chooses the row and confirms; true once the order went out and came back.
    bool Pay(const std::string& row) {
        if (!Open() || !WaitIdle() || !ViewDriver::Tap(row)) return false;
        if (ViewDriver::Find("comfirmbtn") == nullptr && ViewDriver::Find("confirm") == nullptr) return false;
        return ViewDriver::Tap("确认支付") && WaitIdle() && w.RunUntil([] { return true; });
    }
    std::string Toast() { return kittest::ToastText(); }
    sdk::PopPayWebViewController* WebPage() {
        for (const auto& child : device::UIApplication::rootViewController()->childViewControllers())
            if (auto* page = dynamic_cast<sdk::PopPayWebViewController*>(child.get())) return page;
        return nullptr;
    }
    bool SuccessShown() { return ViewDriver::Find("successpanel") != nullptr; }

    PayWorld w;
    peers::HttpPeer http;
    std::shared_ptr<peers::paycentre::State> state;
    std::unique_ptr<kittest::Seen> seen;
    testsupport::FakePaySdks fakes;
    testsupport::LogCapture log;
};

TEST_F(PayCentre, AWebPaymentIsSignedFollowedToItsReturnPageAndShowsTheSuccessBox) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Rows(), (std::vector<std::string>{"支付宝+icon", "网页支付+icon", "银联卡支付+icon"}));
    // A row is highlighted while a touch rests on it; lifting the touch chooses it.
    auto* row = dynamic_cast<sdk::PopPayWayCell*>(ViewDriver::Find("网页支付")->superview());
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(ViewDriver::TouchDown(ViewDriver::CenterOf(*row)));
    EXPECT_TRUE(row->highlighted());
    EXPECT_EQ(row->contentView->backgroundColor, device::UIColor::colorWithRGBA(248 / 255.0, 239 / 255.0, 210 / 255.0));
    ViewDriver::TouchUp(ViewDriver::CenterOf(*row));
    EXPECT_FALSE(row->highlighted());
    EXPECT_EQ(ViewDriver::Text("nameLine"), "购买内容 ： 60 元宝");
    EXPECT_EQ(ViewDriver::Text("accountLine"), "购买账号 ：ann");
    EXPECT_EQ(ViewDriver::Text("paywayLine"), "支付方式 ：网页支付");
    EXPECT_EQ(ViewDriver::Text("moneyLine"), "支付金额 ：6元");
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    ASSERT_TRUE(WaitIdle());
    ASSERT_TRUE(w.RunUntil([&] { return WebPage() != nullptr; }));
    // The peer checked the signature; the order went with its fields.
    ASSERT_EQ(state->orders.size(), 1u);
    EXPECT_EQ(state->refused, 0);
    EXPECT_EQ(kittest::ValueOf(state->orders[0], "platformid"), "601");
    EXPECT_EQ(kittest::ValueOf(state->orders[0], "fontendurl"), "http://shop.test/back");
    EXPECT_EQ(kittest::ValueOf(state->orders[0], "ext"), "e");
    EXPECT_EQ(DataCenter::getInstance().orderid, "");
    // The centre closed; the page loads the order's address, names plain, values escaped.
    EXPECT_EQ(ViewDriver::Find("payWayTable"), nullptr);
    EXPECT_EQ(Names(), (std::vector<std::string>{"close"}));
    const std::string address = http.Url("/pay/page") + "?orderno=NO1&money=6&note=a%20b%2Fc";
    EXPECT_EQ(DataCenter::getInstance().payurl, address);
    ASSERT_NE(WebPage(), nullptr);
    EXPECT_EQ(WebPage()->mainwebview->loadingURL(), address);
    EXPECT_TRUE(WebPage()->payaccessbtn->hidden);
    // A look-alike host is not the return page; the front-end address with a query is.
    ASSERT_TRUE(ViewDriver::RedirectWebLoad("http://shop.test/backx?paid=1"));
    w.world.Step(2);
    EXPECT_NE(WebPage(), nullptr);
    ASSERT_TRUE(ViewDriver::RedirectWebLoad("http://shop.test/back?paid=1"));
    ASSERT_TRUE(w.RunUntil([&] { return WebPage() == nullptr; }));
    EXPECT_EQ(Names(), (std::vector<std::string>{"close", "PaySuccess"}));
    ASSERT_TRUE(SuccessShown());
    const device::UIView* box = ViewDriver::Find("successpanel")->superview();
    ASSERT_NE(box, nullptr);
    EXPECT_GE(box->frame.width, box->frame.height);
    ASSERT_TRUE(ViewDriver::Tap("确定"));
    EXPECT_FALSE(SuccessShown());
    // No secret or payment datum reached the log.
    for (const std::string& secret : {state->seed, std::string("secret"), std::string("a b/c"), std::string("a%20b")})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST_F(PayCentre, TheWebPageClosedEarlyFailsAndAnOrderAddressUnderTheFrontEndPaysAtOnce) {
    ASSERT_TRUE(Pay("网页支付"));
    ASSERT_NE(WebPage(), nullptr);
    // The spinner holds touches while the page loads.
    ViewDriver::Tap("payclose");
    EXPECT_NE(WebPage(), nullptr);
    ASSERT_TRUE(ViewDriver::FinishWebLoad());
    ASSERT_TRUE(ViewDriver::Tap("payclose"));
    EXPECT_EQ(WebPage(), nullptr);
    EXPECT_EQ(Names(), (std::vector<std::string>{"close", "PayFailure"}));
    EXPECT_FALSE(SuccessShown());
    // An order address that begins with the front-end address closes the page at its first load.
    seen->all.clear();
    state->reply = R"({"data":{"payUrl":"http://shop.test/back/pay","paymentParams":{"a":"1"}}})";
    ASSERT_TRUE(Pay("网页支付"));
    ASSERT_TRUE(w.RunUntil([&] { return SuccessShown(); }));
    EXPECT_EQ(WebPage(), nullptr);
    EXPECT_EQ(Names(), (std::vector<std::string>{"close", "PaySuccess"}));
}

TEST_F(PayCentre, TheBankCardPlugInRunsPortraitAndItsResultDecides) {
    device::UIApplication::setStatusBarOrientation(device::UIInterfaceOrientation::LandscapeRight);
    ASSERT_TRUE(Pay("银联卡支付"));
    ASSERT_EQ(fakes.plugin->calls.size(), 1u);
    EXPECT_EQ(fakes.plugin->calls[0].mode, 0);
    EXPECT_EQ(fakes.plugin->calls[0].order, "<order><no>NO1</no></order>");
    EXPECT_EQ(device::UIApplication::statusBarOrientation(), device::UIInterfaceOrientation::Portrait);
    auto* presented = device::UIApplication::rootViewController()->presentedViewController();
    ASSERT_NE(dynamic_cast<sdk::PayNavigationViewController*>(presented), nullptr);
    ASSERT_TRUE(fakes.plugin->Answer("<upomp><respCode>0001</respCode><respDesc>成功</respDesc></upomp>"));
    w.world.Step(2);
    EXPECT_EQ(device::UIApplication::rootViewController()->presentedViewController(), nullptr);
    EXPECT_EQ(device::UIApplication::statusBarOrientation(), device::UIInterfaceOrientation::LandscapeRight);
    EXPECT_EQ(Names(), (std::vector<std::string>{"close", "PayFailure"}));
    EXPECT_FALSE(log.Contains("<no>NO1</no>"));
    // The sandbox starts the plug-in in mode 1; "0000" pays.
    seen->all.clear();
    DataCenter::getInstance().isDebug = true;
    ASSERT_TRUE(Pay("银联卡支付"));
    ASSERT_EQ(fakes.plugin->calls.size(), 2u);
    EXPECT_EQ(fakes.plugin->calls[1].mode, 1);
    ASSERT_TRUE(fakes.plugin->Answer("<upomp><respCode>0000</respCode></upomp>"));
    w.world.Step(2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"close", "PaySuccess"}));
    EXPECT_TRUE(SuccessShown());
}

TEST(PayPages, TheLastBankCardRecordDecidesTheOutcome) {
    PayWorld w;
    struct Case {
        const char* result;
        const char* outcome;
    };
    const std::vector<Case> cases = {
        {"<upomp><respCode>0000</respCode><respDesc>失败</respDesc></upomp>", "PaySuccess"},
        {"<result><respCode>0000</respCode></result>", "PayFailure"},
        {"<r><upomp><respCode>0000</respCode></upomp><upomp><respCode>0001</respCode></upomp></r>", "PayFailure"},
        {"<r><upomp><respCode>0001</respCode></upomp><upomp><respCode>0000</respCode></upomp></r>", "PaySuccess"},
        {"<upomp><respCode> 0000</respCode></upomp>", "PayFailure"},
        {"not xml <", "PayFailure"},
        {"", "PayFailure"},
    };
    for (const Case& c : cases) {
        kittest::Seen seen({"PaySuccess", "PayFailure"});
        auto host = std::make_shared<sdk::PopYLViewController>();
        host->praseXML(c.result);
        ASSERT_EQ(seen.all.size(), 1u) << c.result;
        EXPECT_EQ(seen.all[0].name, c.outcome) << c.result;
    }
}

TEST_F(PayCentre, ThePaymentAppGetsTheOrderStringAndOnlyNineThousandPays) {
    struct Case {
        sdk::AlipaySDK::Result result;
        std::vector<std::string> names;
        bool box;
    };
    const std::vector<Case> cases = {
        {std::map<std::string, std::string>{{"resultStatus", "9000"}}, {"PaySuccess", "close"}, true},
        {std::map<std::string, std::string>{{"resultStatus", "6001"}}, {"PayFailure", "close"}, false},
        {std::nullopt, {"close"}, false},
    };
    for (const Case& c : cases) {
        seen->all.clear();
        fakes.app->result = c.result;
        ASSERT_TRUE(Pay("支付宝"));
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(SuccessShown(), c.box);
        if (ViewDriver::Find("successclose") != nullptr) ViewDriver::Tap("successclose");
    }
    ASSERT_EQ(fakes.app->calls.size(), 3u);
    EXPECT_EQ(fakes.app->calls[0].scheme, "com.example.game");
    EXPECT_EQ(fakes.app->calls[0].order, "partner=\"local\"&out_trade_no=\"NO1\"");
}

TEST_F(PayCentre, WithoutTheOutsideSdksNothingIsReportedPaid) {
    sdk::AlipaySDK::SetDefaultService(nullptr);
    sdk::LTInterface::SetPlugin(nullptr);
    ASSERT_TRUE(Pay("支付宝"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"close"}));
    seen->all.clear();
    ASSERT_TRUE(Pay("银联卡支付"));
    ASSERT_TRUE(w.RunUntil([&] { return seen->all.size() >= 2; }));
    w.world.Step(2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"close", "PayFailure"}));
    EXPECT_EQ(device::UIApplication::rootViewController()->presentedViewController(), nullptr);
    EXPECT_FALSE(SuccessShown());
}

TEST_F(PayCentre, RepliesWithoutPaymentDataAndPlatformsWithoutAHandOff) {
    // No data: the message shows, the confirmation stays, the order number is kept.
    state->reply = R"({"message":"订单已过期"})";
    ASSERT_TRUE(Pay("网页支付"));
    EXPECT_EQ(Toast(), "订单已过期");
    EXPECT_NE(ViewDriver::Find("confirm"), nullptr);
    EXPECT_EQ(DataCenter::getInstance().orderid, "NO1");
    EXPECT_EQ(WebPage(), nullptr);
    // Null parameters for the bank card: the fallback text.
    state->reply = R"({"data":{"paymentParams":null}})";
    w.world.Advance(2.5f);  // the toast has gone
    ASSERT_TRUE(ViewDriver::Tap("返回"));
    ASSERT_TRUE(ViewDriver::Tap("银联卡支付"));
    ASSERT_TRUE(ViewDriver::Tap("确认支付"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Toast(), "支付失败");
    EXPECT_TRUE(fakes.plugin->calls.empty());
    EXPECT_TRUE(Names().empty());
    ASSERT_TRUE(ViewDriver::Tap("关闭"));
    EXPECT_EQ(Names(), (std::vector<std::string>{"close"}));
    // A platform without a hand-off closes the centre after the order, with nothing more.
    seen->all.clear();
    state->reply.clear();
    state->document = R"({"game":{"1001":"602"},"platforms":{"602":{"platformId":602,"name":"点卡"}}})";
    ASSERT_TRUE(Pay("点卡"));
    EXPECT_EQ(state->orders.back().size(), 14u);
    EXPECT_EQ(Names(), (std::vector<std::string>{"close"}));
    EXPECT_EQ(DataCenter::getInstance().orderid, "");
    EXPECT_TRUE(fakes.app->calls.empty());
}

TEST_F(PayCentre, TheListsFailuresAndLayoutsByIdiom) {
    // Not JSON, no entry for the game, a transport failure: no rows, the toasts as written.
    state->document = "var platforms = {};";
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Toast(), "请求支付方式失败");
    EXPECT_TRUE(Rows().empty());
    ASSERT_TRUE(ViewDriver::Tap("关闭"));
    w.world.Advance(2.5f);
    state->document = R"({"game":{"9":"600"},"platforms":{"600":{"platformId":600,"name":"支付宝"}}})";
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Toast(), "该游戏未开通支付");
    EXPECT_TRUE(Rows().empty());
    ASSERT_TRUE(ViewDriver::Tap("关闭"));
    w.world.Advance(2.5f);
    http.ResetConnection("/imprest/mobile3/payment-platform-ios-1.0.js");
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Toast(), "");
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(ViewDriver::Find("payWayTable")->superview()->superview()->userInteractionEnabled);
    ASSERT_TRUE(ViewDriver::Tap("关闭"));
    http.ClearFaults();
    // Rows are 44 points on a phone and 80 on a pad, with the pad's layouts.
    state->document.clear();
    for (auto [idiom, height] : {std::pair{device::DeviceFacts::Idiom::Phone, 44.0}, std::pair{device::DeviceFacts::Idiom::Pad, 80.0}}) {
        device::DeviceFacts::set_idiom(idiom);
        ASSERT_TRUE(Open());
        ASSERT_TRUE(WaitIdle());
        ASSERT_NE(Table(), nullptr);
        EXPECT_EQ(Table()->rectForRowAtIndexPath({0, 1}).height, height);
        EXPECT_EQ(ViewDriver::Find("payname")->frame.height, height);
        ASSERT_TRUE(ViewDriver::Tap("关闭"));
    }
    // An empty order number: the alert and nothing else.
    const size_t asked = http.received().size();
    DataCenter::getInstance().orderid = "kept";
    EXPECT_FALSE(Open(""));
    ASSERT_EQ(device::UIAlertView::Shown().size(), 1u);
    EXPECT_EQ(device::UIAlertView::Shown()[0]->title, "温馨提示");
    EXPECT_EQ(device::UIAlertView::Shown()[0]->message, "订单号不能为空");
    EXPECT_EQ(device::UIAlertView::Shown()[0]->buttonTitleAtIndex(0), "确定");
    EXPECT_EQ(DataCenter::getInstance().orderid, "kept");
    EXPECT_EQ(http.received().size(), asked);
    EXPECT_EQ(Table(), nullptr);
    device::UIAlertView::Shown()[0]->dismissWithClickedButtonIndex(0, false);
}

TEST_F(PayCentre, TheClientAddressIsLookedUpOnce) {
    EXPECT_EQ(DataCenter::getInstance().getMyip(), "0.0.0.0");
    EXPECT_EQ(DataCenter::getInstance().getMyip(), "0.0.0.0");
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(DataCenter::getInstance().getMyip(), "203.0.113.7");
    ASSERT_TRUE(Pay("网页支付"));
    EXPECT_EQ(kittest::ValueOf(state->orders.back(), "clientip"), "203.0.113.7");
    size_t lookups = 0;
    for (const auto& r : http.received()) lookups += r.path == "/popup/myip";
    EXPECT_EQ(lookups, 1u);
}

TEST_F(PayCentre, APlainWebPageTellsTheShopOnlyForAPayment) {
    for (bool pay : {true, false}) {
        seen->all.clear();
        auto page = sdk::KvWebViewController::Create();
        ASSERT_NE(page, nullptr);
        page->m_title = "充值说明";
        page->m_url = "http://shop.test/help";
        page->isPay = pay;
        device::UIApplication::rootViewController()->presentViewController(page, false);
        EXPECT_EQ(ViewDriver::Text("webtitle"), "充值说明");
        EXPECT_EQ(page->webView->loadingURL(), "http://shop.test/help");
        EXPECT_EQ(page->webView->frame.y, page->headView->frame.height);
        ASSERT_TRUE(ViewDriver::FailWebLoad("offline"));
        EXPECT_EQ(Toast(), "页面加载失败");
        ASSERT_TRUE(ViewDriver::Tap("webback"));
        ViewDriver::FinishAnimations();
        w.world.Step(2);
        EXPECT_EQ(Names(), pay ? std::vector<std::string>{"ENFORECE_TO_GAMESHOP"} : std::vector<std::string>{});
        w.world.Advance(2.5f);
    }
}

}  // namespace

}  // namespace pay_centre_test
