// The store SDK's SMS top-up as the player, the top-up service and the phone meet it: the pay-way
// list's SMS screen loads the China Mobile and the China Unicom / Telecom cards and their amounts
// from the top-up peer, lays them out, picks the SIM's carrier, orders, and the order form hands
// the service's number and text to the message composer stand-in.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StoreTopUpSupport.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceHardware.h"
#include "platform/device/MessageUI.h"
#include "sdk/store/MKVCPOrderRequest.h"
#include "sdk/store/MMessagePayOrderFormViewController.h"
#include "sdk/store/MMessageViewController.h"
#include "sdk/store/MPayWayViewController.h"
#include "support/LogCapture.h"

namespace store_sms_test {

namespace {

using device::MessageComposeResult;
using device::MFMessageComposeViewController;
using device::ViewDriver;
using sdk::MKVCPToolConstants;
using sdk::MMessageViewController;
using storetest::StoreWorld;

constexpr const char* kTelecom = "中国电信";
constexpr const char* kUnicom = "中国联通";
constexpr const char* kMobile = "中国移动";

// Two China Mobile cards; China Unicom amounts 9 and 10, China Telecom amounts 21 and 22.
peers::TopUpScripts::Options SmsCards() {
    peers::TopUpScripts::Options o;
    o.gameId = "36";
    o.accessId = "116";
    o.accessType = "6";
    o.cards[202] = {{301, 10, 100, "米诺币", "移动10元", "yd-10"}, {302, 20, 200, "米诺币", "移动20元", "yd-20"}};
    o.cards[203] = {{9, 5, 50, "", "联通5元", "lt-5"},
                    {10, 10, 100, "", "联通10元", "lt-10"},
                    {21, 15, 150, "", "电信15元", "dx-15"},
                    {22, 30, 300, "", "电信30元", "dx-30"}};
    o.sms.kinds = {{9, "41X"}, {10, "41X"}, {21, "31X"}, {22, "31X"}};
    o.sms.text = "CZ36";
    o.sms.number = "10669588";
    return o;
}

bool Shown(const std::string& target) {
    return ViewDriver::Find(target) != nullptr;
}

struct SmsWorld : StoreWorld {
    peers::TopUpScripts topUps;
    std::shared_ptr<sdk::MPayWayViewController> list = std::make_shared<sdk::MPayWayViewController>();

    explicit SmsWorld(const char* carrier, peers::TopUpScripts::Options options = SmsCards())
        : topUps(std::move(options)) {
        topUps.Serve(http);
        for (const char* name : {"topUpServiceAddress", "topUpServiceAddressGame36", "prepaidCardServiceAddress"})
            sdk::SdkSettings::Set(name, http.Url(""));
        MKVCPToolConstants::getInstance().showPayCenter("hero", "36", "116", "6");
        if (carrier) device::DeviceHardware::set_carrierName(carrier);
        MFMessageComposeViewController::HoldAnswers(true);
        Game()->presentViewController(list, false);
    }
    // Opens the SMS screen as the list's row does; true once its loading ended.
    bool Open() {
        if (!sdk::store::OpenTopUpScreen(*list, MMessageViewController::kPlatformId)) return false;
        return Run([] { return ViewDriver::Find("#9999") == nullptr; });
    }
    MMessageViewController* Screen() const {
        return dynamic_cast<MMessageViewController*>(list->pSubPayViewController.get());
    }
    bool Hidden(int tag) const {
        device::UIView* v = Screen()->view->viewWithTag(tag);
        return !v || !ViewDriver::IsVisible(*v);
    }
    std::vector<int> ButtonTags() const {
        std::vector<int> tags;
        for (const auto& b : Screen()->amountButtons()) tags.push_back(b->tag);
        return tags;
    }
    // Taps pay and waits for the order's answer.
    bool Pay() {
        if (!ViewDriver::Tap("messagePay")) return false;
        return Run([] { return ViewDriver::Find("#9999") == nullptr; });
    }
    std::vector<peers::HttpPeer::Request> SmsOrders() const { return On(topUps.SmsOrderPath()); }
};

// The road: a China Telecom SIM; the list's SMS button opens the screen, the three list requests
// reach the service, the Telecom amounts show, pay sends the order, the form shows the service's
// number and text, send opens the composer with them, and "sent" shows "信息发送成功". Neither the
// body nor the captcha reaches a log line or a view dump.
TEST(StoreSms, ATelecomSimPaysByMessageFromThePayWayList) {
    SmsWorld w(kTelecom);
    testsupport::LogCapture log;
    ASSERT_TRUE(w.Run([] { return ViewDriver::Find("短信支付") != nullptr; }));
    ASSERT_TRUE(ViewDriver::Tap("短信支付"));
    ASSERT_NE(w.Screen(), nullptr);
    ASSERT_TRUE(w.Run([] { return ViewDriver::Find("#9999") == nullptr; }));
    std::vector<std::string> lists;
    for (const auto& r : w.http.received())
        if (r.path.find("/query/") != std::string::npos) lists.push_back(r.method + " " + r.path);
    EXPECT_EQ(lists, (std::vector<std::string>{"GET /m/ajax/cards/query/36/202", "GET /m/ajax/cards/query/36/203",
                                               "GET /app/point/query/9_10_21_22"}));
    // Segment 2 chosen and disabled; only the Telecom title and note; the higher limit.
    auto* segment = w.Screen()->uiSegment.get();
    EXPECT_EQ(segment->selectedSegmentIndex, 2);
    EXPECT_FALSE(segment->enabled);
    EXPECT_TRUE(ViewDriver::IsVisible(*segment));
    EXPECT_EQ(w.Screen()->nPayType, MMessageViewController::kDianXin);
    EXPECT_TRUE(w.Hidden(1022) && w.Hidden(1023) && !w.Hidden(1024));
    EXPECT_TRUE(w.Hidden(1019) && w.Hidden(1020) && !w.Hidden(1021));
    EXPECT_EQ(w.Screen()->uiLabelDianXin->textColor, device::UIColor("orange"));
    EXPECT_EQ(ViewDriver::Text("#1025"), MMessageViewController::kHighLimit);
    EXPECT_EQ(w.ButtonTags(), (std::vector<int>{21, 22}));
    EXPECT_TRUE(Shown("150米诺币") && Shown("300米诺币"));
    EXPECT_EQ(ViewDriver::Text("payValue"), "15.00");
    ASSERT_TRUE(ViewDriver::Tap("300米诺币"));
    EXPECT_EQ(ViewDriver::Text("payValue"), "30.00");
    EXPECT_EQ(w.Screen()->amountButtons()[1]->backgroundColor, device::UIColor("green"));
    EXPECT_EQ(w.Screen()->amountButtons()[0]->backgroundColor, w.Screen()->view->backgroundColor);

    ASSERT_TRUE(w.Pay());
    const auto orders = w.SmsOrders();
    ASSERT_EQ(orders.size(), 1u);
    const auto fields = kittest::FieldsOf(orders[0].body);
    std::vector<std::string> names;
    for (const auto& [k, v] : fields) names.push_back(k);
    EXPECT_EQ(names, (std::vector<std::string>{"productName", "cardTypeId", "paymentId", "imprestDestination", "gameId",
                                               "areaId", "passport", "retypePassport", "amount", "extend",
                                               "captchaValue", "random"}));
    EXPECT_EQ(kittest::ValueOf(fields, "productName"), "电信30元");
    EXPECT_EQ(kittest::ValueOf(fields, "cardTypeId"), "22");
    EXPECT_EQ(kittest::ValueOf(fields, "paymentId"), "dx-30");
    EXPECT_EQ(kittest::ValueOf(fields, "imprestDestination"), "1");
    EXPECT_EQ(kittest::ValueOf(fields, "gameId"), "36");
    EXPECT_EQ(kittest::ValueOf(fields, "areaId"), "0");
    EXPECT_EQ(kittest::ValueOf(fields, "passport"), "hero");
    EXPECT_EQ(kittest::ValueOf(fields, "amount"), "1");
    EXPECT_EQ(kittest::ValueOf(fields, "captchaValue"), "");
    EXPECT_EQ(kittest::ValueOf(fields, "random"), "");

    // The order form over the screen with the service's number and text.
    ASSERT_TRUE(Shown("smsSend")) << ViewDriver::Dump();
    EXPECT_EQ(ViewDriver::Text("sendToNumber"), "10669588");
    EXPECT_EQ(ViewDriver::Text("sendContent"), "CZ36SM100001");
    EXPECT_EQ(ViewDriver::Text("chargePoint"), "300米诺币(30.00元)");
    EXPECT_EQ(ViewDriver::Text("sipDescription"),
              "请确定您的本机号码运营商为中国电信，如果是非中国电信的号码会导致充值失败！");
    EXPECT_EQ(MKVCPToolConstants::getInstance().TARGETNUMBER, "10669588");
    EXPECT_EQ(MKVCPToolConstants::getInstance().SMSContent, "CZ36SM100001");
    EXPECT_EQ(w.Screen()->uiWinSendMMS->nSIP, MMessageViewController::kDianXin);

    ASSERT_TRUE(ViewDriver::Tap("smsSend"));
    ASSERT_EQ(MFMessageComposeViewController::messages().size(), 1u);
    EXPECT_EQ(MFMessageComposeViewController::messages()[0].recipients, std::vector<std::string>{"10669588"});
    EXPECT_EQ(MFMessageComposeViewController::messages()[0].body, "CZ36SM100001");
    EXPECT_NE(ViewDriver::Find("#9999"), nullptr) << "the form waits under the composer";
    const std::string dump = ViewDriver::Dump();
    EXPECT_EQ(dump.find("CZ36SM100001"), std::string::npos) << dump;
    ASSERT_TRUE(MFMessageComposeViewController::Answer(MessageComposeResult::Sent));
    EXPECT_TRUE(StoreWorld::Toast("信息发送成功"));
    EXPECT_EQ(ViewDriver::Find("#9999"), nullptr);
    EXPECT_EQ(ViewDriver::Find("composerTitle"), nullptr) << "the composer is dismissed";
    EXPECT_FALSE(log.Contains("CZ36SM100001"));
    // Back on the form, then on the screen: the list shows again.
    ASSERT_TRUE(ViewDriver::Tap("smsFormBack"));
    EXPECT_FALSE(Shown("smsSend"));
    ASSERT_TRUE(ViewDriver::Tap("#1017"));
    EXPECT_FALSE(Shown("messagePay"));
    EXPECT_TRUE(Shown("短信支付"));
}

// Laying out on a phone: the keys sorted as texts (10 before 9), three to a row, the white
// background label 60 · r + 80 + 40 · (r − 1) high, the blocks below it 10 points apart. Seven
// amounts give three rows and 340 points. A China Unicom SIM keeps the Unicom amounts with the
// switch disabled and the lower limit.
TEST(StoreSms, AmountsLayOutSortedAsTextsInRowsOfThree) {
    auto options = SmsCards();
    options.cards[203] = {};
    for (int id : {9, 10, 11, 12, 13, 14, 15}) {
        options.cards[203].push_back({id, static_cast<double>(id), id * 10.0, "", "联通", "lt"});
        options.sms.kinds[id] = "41X";
    }
    SmsWorld w(kUnicom, options);
    ASSERT_TRUE(w.Open());
    EXPECT_EQ(w.ButtonTags(), (std::vector<int>{10, 11, 12, 13, 14, 15, 9}));
    const auto& b = w.Screen()->amountButtons();
    EXPECT_EQ(b[0]->frame, (device::CGRect{60, 146, 60, 60}));
    EXPECT_EQ(b[2]->frame, (device::CGRect{260, 146, 60, 60}));
    EXPECT_EQ(b[3]->frame, (device::CGRect{60, 246, 60, 60}));
    EXPECT_EQ(b[6]->frame, (device::CGRect{60, 346, 60, 60}));
    EXPECT_EQ(b[0]->currentTitle(), "100米诺币");
    device::UIView* grid = w.Screen()->view->viewWithTag(999);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->frame, (device::CGRect{20, 106, 280, 340}));
    EXPECT_EQ(w.Screen()->view->viewWithTag(2014)->frame, (device::CGRect{0, 67, 320, 1}));
    EXPECT_EQ(w.Screen()->uiLabelUserAllNotify->frame.y, 456) << "no captcha: 10 below the label";
    EXPECT_EQ(w.Screen()->uiLabelPayInfoView->frame.y, 456 + w.Screen()->uiLabelUserAllNotify->frame.height + 10);
    EXPECT_EQ(w.Screen()->uiButtonPay->frame.y,
              w.Screen()->uiLabelPayInfoView->frame.y + w.Screen()->uiLabelPayInfoView->frame.height + 10);
    EXPECT_EQ(ViewDriver::Text("payValue"), "10.00") << "the first in that order";
    EXPECT_FALSE(w.Screen()->uiSegment->enabled);
    EXPECT_EQ(w.Screen()->uiSegment->selectedSegmentIndex, 0);
    EXPECT_TRUE(!w.Hidden(1022) && w.Hidden(1023) && w.Hidden(1024));
    EXPECT_EQ(ViewDriver::Text("#1025"), MMessageViewController::kLowLimit);
    // An amount of another carrier's map changes nothing; one of this map is chosen.
    device::UIButton stranger;
    stranger.tag = 21;
    w.Screen()->chooseVeskoCoin(stranger);
    EXPECT_EQ(w.Screen()->nCurButtonTag, 10);
    ASSERT_TRUE(ViewDriver::Tap("90米诺币"));
    EXPECT_EQ(w.Screen()->nCurButtonTag, 9);
    EXPECT_EQ(ViewDriver::Text("payValue"), "9.00");
}

// On a pad the pad's nib, the grid 560 wide centred in the view, the wider separator and
// buttons 160 wide; with a captcha the notice stands 10 below the captcha row.
TEST(StoreSms, OnAPadTheGridIsCentredAndTheBlocksFollowTheCaptcha) {
    auto options = SmsCards();
    options.captcha = true;
    SmsWorld w(kTelecom, options);
    device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Pad);
    ASSERT_TRUE(w.Open());
    const double width = device::UIApplication::interfaceSize().width;
    device::UIView* grid = w.Screen()->view->viewWithTag(999);
    ASSERT_NE(grid, nullptr);
    const double x = static_cast<int>((width - 560) * 0.5);
    EXPECT_EQ(grid->frame, (device::CGRect{x, 150, 560, 100})) << "one row: 60 + 40";
    EXPECT_EQ(w.Screen()->view->viewWithTag(2014)->frame, (device::CGRect{0, 100, 768, 1}));
    EXPECT_EQ(w.Screen()->amountButtons()[1]->frame, (device::CGRect{x + 40 + 160, 170, 160, 60}));
    EXPECT_EQ(w.Screen()->uiValidateView->frame.y, 260);
    EXPECT_EQ(w.Screen()->uiLabelUserAllNotify->frame.y, 260 + w.Screen()->uiValidateView->frame.height + 10);
    EXPECT_EQ(w.Screen()->uiSegment->frame.width, 560) << "the pad's nib";
}

// A China Mobile SIM lists the China Mobile amounts and pay refuses; a segment other than the
// SIM's changes nothing.
TEST(StoreSms, AChinaMobileSimListsItsAmountsAndCannotPay) {
    SmsWorld w(kMobile);
    ASSERT_TRUE(w.Open());
    EXPECT_EQ(w.Screen()->uiSegment->selectedSegmentIndex, 1);
    EXPECT_EQ(w.Screen()->nPayType, MMessageViewController::kYiDong);
    EXPECT_EQ(w.ButtonTags(), (std::vector<int>{301, 302}));
    EXPECT_TRUE(w.Hidden(1022) && !w.Hidden(1023) && w.Hidden(1024));
    EXPECT_TRUE(!w.Hidden(1020) && w.Hidden(1019));
    EXPECT_EQ(ViewDriver::Text("#1025"), MMessageViewController::kHighLimit);
    ASSERT_TRUE(ViewDriver::Tap("messagePay"));
    EXPECT_TRUE(StoreWorld::Toast("尚不支持您的运营商的短信支付！"));
    EXPECT_EQ(ViewDriver::Find("#9999"), nullptr);
    for (int other : {0, 2}) {
        w.Screen()->uiSegment->selectedSegmentIndex = other;
        w.Screen()->uiSegment->sendActionsForControlEvents(device::kValueChanged);
        EXPECT_EQ(w.Screen()->nPayType, MMessageViewController::kYiDong) << other;
        EXPECT_EQ(w.ButtonTags(), (std::vector<int>{301, 302})) << other;
    }
    w.Run([] { return false; }, 0.2f);
    EXPECT_TRUE(w.SmsOrders().empty());
    // Another screen's order answer is not this screen's; the list closing takes the screen along.
    device::NotificationCenter::defaultCenter().post(sdk::MKVCPOrderRequest::kParamBack, std::string());
    EXPECT_FALSE(StoreWorld::Toast("验证码错误!"));
    device::NotificationCenter::defaultCenter().post("notifiy_close_order_view", std::string());
    ViewDriver::FinishAnimations();
    EXPECT_EQ(w.list->pSubPayViewController, nullptr);
    EXPECT_FALSE(Shown("messageRoot"));
    EXPECT_EQ(StoreWorld::Game()->presentedViewController(), nullptr);
}

// The order's "code" decides: 1 as the number or the text opens the form; anything else (or a
// reply that is no JSON) shows "验证码错误!". With captchas on, every answer and every failure
// brings a fresh captcha image; a failed order shows "网络连接错误!".
TEST(StoreSms, TheOrdersCodeOpensTheFormOrAsksForTheCaptchaAgain) {
    struct Case {
        const char* name;
        std::string reply;  // "" : the connection is reset
        bool form;
    };
    const std::vector<Case> cases = {
        {"the number 1", R"({"code": 1, "message": "CZ1,1066"})", true},
        {"the text 1", R"({"code": "1", "message": "CZ1,1066"})", true},
        {"msgcode only", R"({"msgcode": 1, "message": "CZ1,1066"})", false},
        {"code 3", R"({"code": 3, "message": "验证码错误"})", false},
        {"no JSON", "<html>", false},
        {"no answer", "", false},
    };
    for (const Case& c : cases) {
        auto options = SmsCards();
        options.captcha = true;
        SmsWorld w(kTelecom, options);
        testsupport::LogCapture log;
        if (c.reply.empty()) w.http.ResetConnection(w.topUps.SmsOrderPath());
        else w.http.SetReply(w.topUps.SmsOrderPath(), {200, c.reply, "application/json"});
        ASSERT_TRUE(w.Open()) << c.name;
        ASSERT_TRUE(Shown("validate")) << c.name << ViewDriver::Dump();
        const auto shown = w.On(peers::TopUpScripts::kCaptchaPath);
        ASSERT_EQ(shown.size(), 2u) << c.name << ": the check, then the row's image";
        std::string why;
        ASSERT_TRUE(ViewDriver::Type("validate", "7364", true, &why)) << c.name << why << ViewDriver::Dump();
        ASSERT_TRUE(w.Pay()) << c.name;
        ASSERT_EQ(w.SmsOrders().size(), 1u) << c.name;
        const auto fields = kittest::FieldsOf(w.SmsOrders()[0].body);
        EXPECT_EQ(kittest::ValueOf(fields, "captchaValue"), "7364") << c.name;
        EXPECT_EQ(kittest::ValueOf(fields, "random"), StoreWorld::Param(shown[1], "accountid")) << c.name;
        EXPECT_EQ(Shown("smsSend"), c.form) << c.name;
        if (!c.form) {
            EXPECT_TRUE(StoreWorld::Toast(c.reply.empty() ? "网络连接错误!" : "验证码错误!")) << c.name;
        }
        const auto again = w.On(peers::TopUpScripts::kCaptchaPath);
        ASSERT_EQ(again.size(), 3u) << c.name;
        EXPECT_NE(StoreWorld::Param(again[2], "accountid"), StoreWorld::Param(shown[1], "accountid")) << c.name;
        EXPECT_EQ(w.Screen()->nssUUID, StoreWorld::Param(again[2], "accountid")) << c.name;
        EXPECT_FALSE(log.Contains("7364")) << c.name << ": the captcha is never logged";
        EXPECT_EQ(ViewDriver::Dump().find("7364"), std::string::npos) << c.name;
    }
}

// The form shows and keeps the message only when it holds exactly the text and the number; send
// opens the composer, whose three results and a phone that cannot send each have their toast.
TEST(StoreSms, TheOrderFormShowsTwoPartsAndToastsEachComposerResult) {
    struct Message {
        std::string message;
        bool shown;
    };
    for (const Message& m : {Message{"CZ9,1066", true}, Message{"CZ9", false}, Message{"CZ9,1066,x", false},
                             Message{"", false}}) {
        SmsWorld w(kUnicom);
        nlohmann::json reply{{"code", 1}, {"message", m.message}};
        w.http.SetReply(w.topUps.SmsOrderPath(), {200, reply.dump(), "application/json"});
        ASSERT_TRUE(w.Open());
        ASSERT_TRUE(w.Pay());
        ASSERT_TRUE(Shown("smsSend")) << m.message;
        EXPECT_EQ(ViewDriver::Text("sendContent"), m.shown ? "CZ9" : "") << m.message;
        EXPECT_EQ(ViewDriver::Text("sendToNumber"), m.shown ? "1066" : "") << m.message;
        EXPECT_EQ(MKVCPToolConstants::getInstance().SMSContent.has_value(), m.shown) << m.message;
        EXPECT_EQ(ViewDriver::Text("sipDescription"),
                  "请确定您的本机号码运营商为中国联通，如果是非中国联通的号码会导致充值失败！");
    }
    struct Result {
        MessageComposeResult result;
        const char* toast;
    };
    for (const Result& r : {Result{MessageComposeResult::Sent, "信息发送成功"},
                            Result{MessageComposeResult::Cancelled, "信息发送取消"},
                            Result{MessageComposeResult::Failed, "信息发送失败"}}) {
        SmsWorld w(kTelecom);
        ASSERT_TRUE(w.Open());
        ASSERT_TRUE(w.Pay());
        ASSERT_TRUE(ViewDriver::Tap("smsSend"));
        ASSERT_TRUE(Shown("composerTitle"));
        ASSERT_TRUE(MFMessageComposeViewController::Answer(r.result));
        EXPECT_TRUE(StoreWorld::Toast(r.toast)) << r.toast;
        EXPECT_FALSE(Shown("composerTitle"));
        EXPECT_TRUE(Shown("smsSend")) << "the form stays";
    }
    SmsWorld w(kTelecom);
    MFMessageComposeViewController::set_canSendText(false);
    ASSERT_TRUE(w.Open());
    ASSERT_TRUE(w.Pay());
    ASSERT_TRUE(ViewDriver::Tap("smsSend"));
    EXPECT_TRUE(StoreWorld::Toast("此设备不支持短信发送"));
    EXPECT_TRUE(MFMessageComposeViewController::messages().empty());
    EXPECT_EQ(ViewDriver::Find("#9999"), nullptr);
}

// No China Unicom or Telecom card: the toast and the label, the switch hidden, no amount query,
// for either SIM. A list that fails shows the time-out and stays without amounts.
TEST(StoreSms, NoCardsOrNoAnswerLeaveTheScreenWithoutAmounts) {
    for (const char* carrier : {kUnicom, kTelecom}) {
        auto options = SmsCards();
        options.cards[203] = {};
        SmsWorld w(carrier, options);
        ASSERT_TRUE(w.Open());
        EXPECT_TRUE(StoreWorld::Toast("没有卡面值!")) << carrier;
        EXPECT_TRUE(Shown("没有卡面值")) << carrier;
        EXPECT_TRUE(w.Screen()->uiSegment->hidden) << carrier;
        EXPECT_TRUE(w.ButtonTags().empty()) << carrier;
        for (const auto& r : w.http.received())
            EXPECT_EQ(r.path.find("/app/point/query"), std::string::npos) << carrier;
        EXPECT_FALSE(Shown("messagePay")) << carrier;
    }
    SmsWorld w(kTelecom);
    w.http.ResetConnection("/m/ajax/cards/query/36/202");
    ASSERT_TRUE(w.Open());
    EXPECT_TRUE(StoreWorld::Toast("网络连接超时!"));
    EXPECT_TRUE(w.On("/m/ajax/cards/query/36/203").empty());
    EXPECT_FALSE(Shown("messagePay"));
}

// Odd replies: a card id that is no number is skipped, an amount pair missing its unit is
// skipped, a carrier kind other than "41X" and "31X" is dropped; an error reply to the amount
// query shows its message and still picks the carrier.
TEST(StoreSms, OddListsAndAmountsAreSkipped) {
    {
    SmsWorld w(kUnicom);
    w.http.SetReply("/m/ajax/cards/query/36/203",
                    {200,
                     R"({"code": 1, "cards": [{"ID": 9, "CARD_NAME": "联通5元", "PLATMENT_ID": "lt-5"},)"
                     R"({"ID": "x7", "CARD_NAME": "坏"}, {"ID": "10", "CARD_NAME": "联通10元", "PLATMENT_ID": "lt-10"},)"
                     R"({"ID": 11}, {"ID": 21}]})",
                     "application/json"});
    w.http.SetReply("/app/point/query/9_10_11_21",
                    {200,
                     R"({"result": 1, "card": [[{"id": 9, "price": 5, "point": 50, "properties": "41X"}, {"unitName": "币"}],)"
                     R"([{"id": 10, "price": 10, "point": 100, "properties": "41X"}],)"
                     R"([{"id": 11, "price": 1, "point": 10, "properties": "51X"}, {"unitName": "币"}],)"
                     R"([{"id": 21, "price": 15, "point": 150, "properties": "31X"}, {"unitName": "币"}]]})",
                     "application/json"});
    ASSERT_TRUE(w.Open());
    EXPECT_EQ(w.ButtonTags(), std::vector<int>{9});
    EXPECT_EQ(w.Screen()->pAllLianTongButtonInfoMap.at("9")->cardName, "联通5元");
    EXPECT_EQ(w.Screen()->pAllDianXinButtonInfoMap.size(), 1u);
    EXPECT_TRUE(Shown("50币"));
    }
    SmsWorld e(kTelecom);
    e.http.SetReply(e.topUps.PointsPath(), {200, R"({"result": 0, "message": "系统维护"})", "application/json"});
    ASSERT_TRUE(e.Open());
    EXPECT_TRUE(StoreWorld::Toast("系统维护"));
    EXPECT_EQ(e.Screen()->uiSegment->selectedSegmentIndex, 2);
    EXPECT_TRUE(e.ButtonTags().empty());
}

}  // namespace

}  // namespace store_sms_test
