// The store SDK's card top-ups as the player and the top-up services meet them: the phone
// recharge-card screen (181) and the prepaid-card screen (100) opened as the pay-way list opens
// them, driven through ViewDriver against the top-up peer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StoreTopUpSupport.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/engine/PixelImage.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/store/MKVCPOrderRequest.h"
#include "sdk/store/MMobileCardpayViewController.h"
#include "sdk/store/MPayWayViewController.h"
#include "sdk/store/MVeskoOneCardPayViewController.h"
#include "support/LogCapture.h"

namespace store_card_top_up_test {

namespace {

using device::ViewDriver;
using kittest::FieldsOf;
using kittest::ValueOf;
using sdk::MKVCPToolConstants;
using storetest::StoreWorld;
using topuptest::TopUpWorld;

constexpr const char* kPhoneNumber = "13579024681357902";
constexpr const char* kPhonePassword = "246801357924680";
constexpr const char* kPrepaidNumber = "VK2026000417";
constexpr const char* kPrepaidPassword = "83150927";

peers::TopUpScripts::Options CardOptions(bool captcha) {
    peers::TopUpScripts::Options o = topuptest::Cards();
    o.captcha = captcha;
    o.cards[181] = {{18110, 10, 10, "米诺币", "手机卡10元", "phone-10"},
                    {18130, 30, 30, "米诺币", "手机卡30元", "phone-30"},
                    {18150, 50, 50, "米诺币", "手机卡50元", "phone-50"},
                    {18199, 100, 100, "米诺币", "手机卡100元", "phone-100"}};
    o.phoneCards = {{kPhoneNumber, kPhonePassword, 0}};
    o.prepaidCards = {{kPrepaidNumber, kPrepaidPassword, 50}};
    return o;
}

// The top-up world with the real pay-way list (its script from the store peer) over the game.
struct CardWorld : TopUpWorld {
    sdk::MPayWayViewController* payWays = nullptr;

    explicit CardWorld(bool captcha = false) : TopUpWorld(CardOptions(captcha)) {}
    bool ListUp() {
        if (!sdk::PresentPayWayList(list.get())) return false;
        ViewDriver::FinishAnimations();
        payWays = dynamic_cast<sdk::MPayWayViewController*>(list->presentedViewController());
        return payWays && Run([] { return ViewDriver::Find("米诺币充值卡") != nullptr; });
    }
    // The phone-card screen as the list opens it for its 181 row; true once the card list came.
    bool OpenPhoneCard() {
        if (!payWays && !ListUp()) return false;
        MKVCPToolConstants& s = MKVCPToolConstants::getInstance();
        s.currPlateId = 181;
        s.plateName = "手机充值卡";
        if (!sdk::store::OpenTopUpScreen(*payWays, 181)) return false;
        return Run([] { return ViewDriver::Find("#9999") == nullptr; });
    }
    sdk::MMobileCardpayViewController* Phone() const {
        return payWays
                   ? dynamic_cast<sdk::MMobileCardpayViewController*>(payWays->pSubPayViewController.get())
                   : nullptr;
    }
    // The prepaid-card screen from the list's "米诺币充值卡" row (extra "2"); true once its
    // captcha check has been answered.
    bool OpenPrepaidFromTheList() {
        if (!payWays && !ListUp()) return false;
        if (!ViewDriver::Tap("米诺币充值卡")) return false;
        ViewDriver::FinishAnimations();
        return Run([] { return ViewDriver::Find("#9999") == nullptr; });
    }
    sdk::MVeskoOneCardPayViewController* Prepaid() const {
        return payWays
                   ? dynamic_cast<sdk::MVeskoOneCardPayViewController*>(payWays->pSubPayViewController.get())
                   : nullptr;
    }
    // Types into a field by its layout id (its old text replaced).
    static void Fill(const char* id, const std::string& text) {
        if (auto* f = dynamic_cast<device::UITextField*>(ViewDriver::Find(id))) f->text.clear();
        if (!text.empty()) {
            ASSERT_TRUE(ViewDriver::Type(id, text)) << id;
        }
    }
    // Taps pay; true once an answer (or the failure) took the overlay away.
    bool PayAndWait(const std::string& path) {
        const size_t before = On(path).size();
        if (!ViewDriver::Tap("pay")) return false;
        return Run([&] { return On(path).size() > before && ViewDriver::Find("#9999") == nullptr; });
    }
    std::string LastUuid() const {
        const auto asked = http.received();
        for (auto it = asked.rbegin(); it != asked.rend(); ++it)
            if (it->path.ends_with(peers::TopUpScripts::kCaptchaPath))
                return StoreWorld::Param(*it, "accountid");
        return {};
    }
};

// ---- both screens ----

// The three checks in order, on both screens: the first missing input's toast alone, nothing sent.
TEST(StoreCardTopUp, PayChecksNumberThenPasswordThenCaptchaAndSendsNothing) {
    struct Case {
        const char* name;
        bool phone, captcha;
        std::string number, password, code;
        const char* toast;
        std::vector<const char*> notShown;
    };
    const std::vector<Case> cases = {
        {"phone, all empty", true, true, "", "", "", "请填写充值卡号!", {"请填写密码!", "请填写验证码!"}},
        {"phone, no password",
         true,
         true,
         "1234",
         "",
         "",
         "请填写密码!",
         {"请填写充值卡号!", "请填写验证码!"}},
        {"phone, no captcha",
         true,
         true,
         "1234",
         "5678",
         "",
         "请填写验证码!",
         {"请填写充值卡号!", "请填写密码!"}},
        {"prepaid, all empty", false, true, "", "", "", "请填写充值卡号!", {"请填写密码!", "请填写验证码!"}},
        {"prepaid, no password", false, false, "1234", "", "", "请填写密码!", {"请填写充值卡号!"}},
        {"prepaid, no captcha",
         false,
         true,
         "1234",
         "5678",
         "",
         "请填写验证码!",
         {"请填写充值卡号!", "请填写密码!"}},
    };
    for (const Case& c : cases) {
        CardWorld w(c.captcha);
        ASSERT_TRUE(c.phone ? w.OpenPhoneCard() : w.OpenPrepaidFromTheList()) << c.name;
        CardWorld::Fill("cardId", c.number);
        CardWorld::Fill("cardPassword", c.password);
        CardWorld::Fill("captcha", c.code);
        const size_t before = w.http.received().size();
        ASSERT_TRUE(ViewDriver::Tap("pay")) << c.name;
        w.kit.world.Step(5);
        EXPECT_EQ(w.http.received().size(), before) << c.name;
        EXPECT_TRUE(StoreWorld::Toast(c.toast)) << c.name;
        for (const char* other : c.notShown)
            EXPECT_FALSE(StoreWorld::Toast(other)) << c.name << ": " << other;
        EXPECT_FALSE(TopUpWorld::Shown("#9999")) << c.name;
    }
}

// ---- the phone recharge card ----

TEST(StoreCardPhone, AChosenValuePaidWithAPhoneCardWithoutCaptcha) {
    CardWorld w(false);
    testsupport::LogCapture log;
    ASSERT_TRUE(w.OpenPhoneCard());
    sdk::MMobileCardpayViewController* screen = w.Phone();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(w.On(w.topUps.CardsPath(181)).size(), 1u);
    // The sections show once the list came; the captcha row stays hidden without a captcha.
    for (const char* section : {"commonInfo", "rmbView", "idPasswordView", "cardId", "cardPassword"})
        EXPECT_TRUE(TopUpWorld::Shown(section)) << section;
    EXPECT_FALSE(TopUpWorld::Shown("captcha"));
    EXPECT_EQ(TopUpWorld::Text("#1028"), "hero");
    for (const char* value : {"10米诺币", "30米诺币", "50米诺币", "100米诺币"})
        EXPECT_TRUE(TopUpWorld::Shown(value)) << value;
    EXPECT_EQ(TopUpWorld::Text("payValue"), "10.00");
    EXPECT_TRUE(screen->uiBtnPay->enabled);
    // The sections stand 40 points below the card area, then half that, then flush.
    const device::CGRect area = ViewDriver::Find("#999")->frame;
    const device::CGRect price = ViewDriver::Find("#2015")->frame, fields = ViewDriver::Find("#2016")->frame;
    EXPECT_EQ(price.y, area.y + area.height + 40);
    EXPECT_EQ(fields.y, price.y + price.height + 20);
    EXPECT_EQ(ViewDriver::Find("#2017")->frame.y, fields.y + fields.height);
    ASSERT_TRUE(ViewDriver::Tap("50米诺币"));
    EXPECT_EQ(TopUpWorld::Text("payValue"), "50.00");
    EXPECT_EQ(ViewDriver::Find("50米诺币")->backgroundColor, device::UIColor("green"));
    EXPECT_EQ(ViewDriver::Find("10米诺币")->backgroundColor, screen->view->backgroundColor);

    CardWorld::Fill("cardId", kPhoneNumber);
    CardWorld::Fill("cardPassword", kPhonePassword);
    ASSERT_TRUE(w.PayAndWait(w.topUps.PhoneCardPath()));
    const auto orders = w.On(w.topUps.PhoneCardPath());
    ASSERT_EQ(orders.size(), 1u);
    const std::vector<std::pair<std::string, std::string>> sent = {{"cardNo", kPhoneNumber},
                                                                   {"cardPassword", kPhonePassword},
                                                                   {"productName", "手机卡50元"},
                                                                   {"cardTypeId", "18150"},
                                                                   {"paymentId", "phone-50"},
                                                                   {"imprestDestination", "1"},
                                                                   {"gameId", "36"},
                                                                   {"areaId", "0"},
                                                                   {"passport", "hero"},
                                                                   {"retypePassport", "hero"},
                                                                   {"amount", "1"},
                                                                   {"extend", ""},
                                                                   {"captchaValue", ""},
                                                                   {"random", ""}};
    EXPECT_EQ(FieldsOf(orders[0].body), sent);
    EXPECT_TRUE(StoreWorld::Toast("充值卡已提交，充值成功"));
    EXPECT_EQ(w.topUps.ToppedUp("hero"), 50);
    EXPECT_TRUE(TopUpWorld::Shown("pay")) << "the screen stays open";
    // Neither the card's number nor its password reaches the log or the view dump.
    const std::string dump = ViewDriver::Dump();
    for (const char* secret : {kPhoneNumber, kPhonePassword}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
        EXPECT_EQ(dump.find(secret), std::string::npos) << secret;
    }

    // The back button removes the screen's view; a late answer changes nothing.
    ASSERT_TRUE(ViewDriver::Tap("#1013"));
    EXPECT_FALSE(TopUpWorld::Shown("cardId"));
    EXPECT_TRUE(TopUpWorld::Shown("米诺币充值卡")) << "the list under it";
    device::NotificationCenter::defaultCenter().post(sdk::MKVCPOrderRequest::kRequestFailed, std::string());
    EXPECT_FALSE(StoreWorld::Toast("网络连接错误!"));
}

// The order answer's rule, each answer with captchas on followed by a fresh captcha image.
TEST(StoreCardPhone, TheAnswerShowsTheMessageOrTheCardPaymentsCodeAndRenewsTheCaptcha) {
    CardWorld w(true);
    testsupport::LogCapture log;
    ASSERT_TRUE(w.OpenPhoneCard());
    ASSERT_TRUE(TopUpWorld::Shown("captcha"));
    ASSERT_EQ(w.On(peers::TopUpScripts::kCaptchaPath).size(), 2u) << "the check, then the image";
    ASSERT_NE(w.Phone()->uiButtonValidate->currentBackgroundImage(), nullptr);
    struct Case {
        const char* name;
        std::string reply;  // empty: no answer at all
        std::string toast;
    };
    const std::vector<Case> cases = {
        {"paid", R"({"msgcode": 1, "message": "充值成功", "paymentParams": {"msgcode": 200}})", "充值成功"},
        {"card refused", R"({"msgcode": 1, "message": "x", "paymentParams": {"msgcode": "300"}})",
         "发生错误，错误号:300"},
        {"no payment params", R"({"msgcode": 1, "message": "x"})", "发生错误，错误号:-1"},
        {"params no object", R"({"msgcode": 1, "message": "x", "paymentParams": "200"})",
         "发生错误，错误号:-1"},
        {"params without a code", R"({"msgcode": 1, "message": "x", "paymentParams": {}})",
         "发生错误，错误号:0"},
        {"order refused", R"({"msgcode": 0, "message": "卡号格式错误", "paymentParams": {"msgcode": 500}})",
         "卡号格式错误"},
        {"no json", "<html>busy</html>", "订单生成失败!"},
        {"no answer", "", "网络连接错误!"},
    };
    for (const Case& c : cases) {
        if (c.reply.empty())
            sdk::SdkSettings::Set("topUpServiceAddressGame36", "http://127.0.0.1:1");
        else
            w.http.SetReply(w.topUps.PhoneCardPath(), {200, c.reply, "application/json"});
        const std::string shown = w.LastUuid();
        CardWorld::Fill("cardId", kPhoneNumber);
        CardWorld::Fill("cardPassword", kPhonePassword);
        CardWorld::Fill("captcha", "7364");
        const size_t captchas = w.On(peers::TopUpScripts::kCaptchaPath).size();
        ASSERT_TRUE(ViewDriver::Tap("pay")) << c.name;
        ASSERT_TRUE(w.Run([] { return ViewDriver::Find("#9999") == nullptr; })) << c.name;
        EXPECT_TRUE(StoreWorld::Toast(c.toast)) << c.name << ": " << kittest::ToastText();
        if (c.reply.empty()) {
            sdk::SdkSettings::Set("topUpServiceAddressGame36", w.http.Url(""));
            // The failed order's captcha is asked of the unreachable host: no new image here.
            continue;
        }
        const auto orders = w.On(w.topUps.PhoneCardPath());
        ASSERT_FALSE(orders.empty()) << c.name;
        EXPECT_EQ(ValueOf(FieldsOf(orders.back().body), "random"), shown) << c.name;
        EXPECT_EQ(ValueOf(FieldsOf(orders.back().body), "captchaValue"), "7364") << c.name;
        ASSERT_EQ(w.On(peers::TopUpScripts::kCaptchaPath).size(), captchas + 1) << c.name;
        EXPECT_NE(w.LastUuid(), shown) << c.name << ": a fresh captcha";
        EXPECT_EQ(w.Phone()->nssUUID, w.LastUuid()) << c.name;
    }
    for (const char* secret : {kPhoneNumber, kPhonePassword, "7364"}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
        EXPECT_EQ(ViewDriver::Dump().find(secret), std::string::npos) << secret;
    }
}

TEST(StoreCardPhone, NoValuesDisablePay) {
    struct Case {
        const char* name;
        std::string reply;  // empty: no answer
        const char* toast;
    };
    const std::vector<Case> cases = {
        {"no cards", R"({"code": 1, "cards": []})", nullptr},
        {"cards no list", R"({"code": 1, "cards": {"ID": 3}})", nullptr},
        {"list refused", R"({"code": 0, "message": "暂停充值"})", "暂停充值"},
        {"no answer", "", "网络连接超时!"},
    };
    for (const Case& c : cases) {
        CardWorld w(false);
        if (c.reply.empty())
            sdk::SdkSettings::Set("topUpServiceAddressGame36", "http://127.0.0.1:1");
        else
            w.http.SetReply(w.topUps.CardsPath(181), {200, c.reply, "application/json"});
        ASSERT_TRUE(w.OpenPhoneCard()) << c.name;
        if (c.toast) {
            EXPECT_TRUE(StoreWorld::Toast(c.toast)) << c.name;
        }
        if (c.reply.empty()) {
            EXPECT_FALSE(TopUpWorld::Shown("cardId")) << c.name << ": the sections stay hidden";
            continue;
        }
        if (!c.toast) {
            EXPECT_TRUE(TopUpWorld::Shown("没有卡面值")) << c.name;
        }
        EXPECT_FALSE(w.Phone()->uiBtnPay->enabled) << c.name;
        CardWorld::Fill("cardId", kPhoneNumber);
        CardWorld::Fill("cardPassword", kPhonePassword);
        const size_t before = w.http.received().size();
        ASSERT_TRUE(ViewDriver::Tap("pay")) << c.name;
        w.kit.world.Step(5);
        EXPECT_EQ(w.http.received().size(), before) << c.name << ": nothing ordered";
    }
}

TEST(StoreCardPhone, APadLoadsItsOwnLayoutAndPlacement) {
    {
        CardWorld w(false);
        device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Pad);
        ASSERT_TRUE(w.OpenPhoneCard());
        EXPECT_EQ(w.Phone()->view->identifier, "cardPayRoot");
        EXPECT_EQ(w.Phone()->view->frame.width, 1024);
        const device::UIView* first = ViewDriver::Find("10米诺币");
        ASSERT_NE(first, nullptr);
        EXPECT_EQ((device::CGPoint{first->frame.x, first->frame.y}), (device::CGPoint{105, 270}));
        const device::CGRect area = ViewDriver::Find("#999")->frame, price = ViewDriver::Find("#2015")->frame;
        EXPECT_EQ(price.y, area.y + area.height + 20);
        EXPECT_EQ(ViewDriver::Find("#2016")->frame.y, price.y + price.height + 10);
    }
    device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Phone);
}

// ---- the prepaid card ----

TEST(StoreCardPrepaid, TheBrandedRowOpensTheScreenWithItsTextsAndChecksTheCaptchaOneTurnLater) {
    CardWorld w(false);
    ASSERT_TRUE(w.ListUp());
    ASSERT_TRUE(ViewDriver::Tap("米诺币充值卡"));
    EXPECT_EQ(MKVCPToolConstants::getInstance().currPlateId, 100);
    sdk::MVeskoOneCardPayViewController* screen = w.Prepaid();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(w.payWays->presentedViewController(), screen);
    EXPECT_EQ(screen->uiTxtCardId->placeholder, "请输入米诺币充值卡卡号");
    EXPECT_EQ(screen->uiTxtPassword->placeholder, "请输入米诺币充值卡密码");
    EXPECT_EQ(screen->titleNameLabel->text, "米诺币充值卡");
    EXPECT_EQ(screen->view->viewWithTag(1028)->shownText(), "hero");
    // The overlay stands and nothing is asked until the main loop turns.
    EXPECT_NE(screen->view->viewWithTag(sdk::MVeskoUtil::kLoadingTag), nullptr);
    EXPECT_TRUE(w.On(peers::TopUpScripts::kCaptchaPath).empty());
    ASSERT_TRUE(w.Run([] { return ViewDriver::Find("#9999") == nullptr; }));
    EXPECT_EQ(w.On(peers::TopUpScripts::kCaptchaPath).size(), 1u);
    EXPECT_FALSE(screen->bNeedValidateImage);
    EXPECT_TRUE(screen->uiValidateView->hidden);
    // The back button dismisses it; the list stays.
    ASSERT_TRUE(ViewDriver::Tap("#1013"));
    ViewDriver::FinishAnimations();
    EXPECT_EQ(w.payWays->presentedViewController(), nullptr);
    EXPECT_TRUE(TopUpWorld::Shown("米诺币充值卡"));

    // Another extra value keeps the layout's own texts.
    ASSERT_TRUE(sdk::store::OpenTopUpScreen(*w.payWays, 100, "1"));
    ViewDriver::FinishAnimations();
    ASSERT_NE(w.Prepaid(), nullptr);
    EXPECT_EQ(w.Prepaid()->uiTxtCardId->placeholder, "请输入充值卡卡号");
    EXPECT_EQ(w.Prepaid()->titleNameLabel->text, "一卡通充值");
}

// The prepaid-card service is a host of its own: the captcha and the order go there; each
// answer brings a fresh captcha under a new id.
TEST(StoreCardPrepaid, ACardIsToppedUpOnceAtThePrepaidHostWithAFreshCaptchaEachTime) {
    CardWorld w(true);
    w.topUps.ServePrepaid(w.http, "/prepaid");
    sdk::SdkSettings::Set("prepaidCardServiceAddress", w.http.Url("/prepaid"));
    testsupport::LogCapture log;
    ASSERT_TRUE(w.OpenPrepaidFromTheList());
    EXPECT_TRUE(w.On(peers::TopUpScripts::kCaptchaPath).empty()) << "nothing asked of the top-up host";
    ASSERT_EQ(w.On("/prepaid/Captcha.jpg").size(), 2u) << "the check, then the image";
    ASSERT_TRUE(TopUpWorld::Shown("captcha"));
    std::shared_ptr<device::UIImage> captcha = w.Prepaid()->uiButtonValidate->currentBackgroundImage();
    ASSERT_NE(captcha, nullptr);
    {
        // The image shows the code the service checks: as many separate dark figures, side by
        // side, as the code has digits.
        const engine::PixelImage& image = captcha->pixels();
        int figures = 0;
        bool inFigure = false;
        for (int x = 0; x < image.width(); ++x) {
            bool dark = false;
            for (int y = 0; y < image.height() && !dark; ++y) dark = (image.At(x, y) >> 24) < 0x80;
            figures += dark && !inFigure;
            inFigure = dark;
        }
        EXPECT_EQ(figures, 4) << image.width() << " x " << image.height();
    }
    const std::string path = "/prepaid" + w.topUps.PrepaidCardPath();
    std::string uuid = w.LastUuid();
    EXPECT_EQ(w.Prepaid()->nssUUID, uuid);
    for (const char* toast : {"充值成功，获得50米诺币", "该卡已使用"}) {
        CardWorld::Fill("cardId", kPrepaidNumber);
        CardWorld::Fill("cardPassword", kPrepaidPassword);
        CardWorld::Fill("captcha", "7364");
        ASSERT_TRUE(w.PayAndWait(path)) << toast;
        const auto sent = FieldsOf(w.On(path).back().body);
        const std::vector<std::pair<std::string, std::string>> expected = {{"cardNo", kPrepaidNumber},
                                                                           {"cardPassword", kPrepaidPassword},
                                                                           {"imprestDestination", "1"},
                                                                           {"gameId", "36"},
                                                                           {"areaId", "0"},
                                                                           {"passport", "hero"},
                                                                           {"retypePassport", "hero"},
                                                                           {"amount", "1"},
                                                                           {"extend", ""},
                                                                           {"captchaValue", "7364"},
                                                                           {"random", uuid}};
        EXPECT_EQ(sent, expected) << toast;
        EXPECT_TRUE(StoreWorld::Toast(toast)) << toast << ": " << kittest::ToastText();
        EXPECT_NE(w.LastUuid(), uuid) << toast << ": a fresh captcha";
        uuid = w.LastUuid();
        EXPECT_EQ(w.Prepaid()->nssUUID, uuid);
    }
    EXPECT_EQ(w.topUps.ToppedUp("hero"), 50) << "the card counts once";
    // A failure: the toast and a fresh captcha as well.
    w.http.SetReply(path, {500, "", "text/plain"});
    sdk::SdkSettings::Set("prepaidCardServiceAddress", "http://127.0.0.1:1");
    ASSERT_TRUE(ViewDriver::Tap("pay"));
    ASSERT_TRUE(w.Run([] { return ViewDriver::Find("#9999") == nullptr; }));
    EXPECT_TRUE(StoreWorld::Toast("网络连接错误!"));
    EXPECT_NE(w.Prepaid()->nssUUID, uuid);
    for (const char* secret : {kPrepaidNumber, kPrepaidPassword, "7364"}) {
        EXPECT_FALSE(log.Contains(secret)) << secret;
        EXPECT_EQ(ViewDriver::Dump().find(secret), std::string::npos) << secret;
    }
}

// Without a captcha the order goes with empty captcha fields; only a reply of exactly two entries
// shows its message.
TEST(StoreCardPrepaid, OnlyATwoEntryReplyShowsItsMessage) {
    CardWorld w(false);
    ASSERT_TRUE(w.OpenPrepaidFromTheList());
    EXPECT_FALSE(TopUpWorld::Shown("captcha"));
    struct Case {
        const char* name;
        std::string reply;
        const char* toast;  // null: no toast
    };
    const std::vector<Case> cases = {
        {"two entries", R"({"msgcode": 2, "message": "卡号或密码错误"})", "卡号或密码错误"},
        {"three entries", R"({"msgcode": 1, "message": "三项", "orderNo": "K1"})", nullptr},
        {"two without message", R"({"msgcode": 1, "orderNo": "K2"})", nullptr},
        {"one entry", R"({"message": "一项"})", nullptr},
        {"no json", "busy", nullptr},
    };
    const std::string path = w.topUps.PrepaidCardPath();
    for (const Case& c : cases) {
        w.http.SetReply(path, {200, c.reply, "application/json"});
        CardWorld::Fill("cardId", kPrepaidNumber);
        CardWorld::Fill("cardPassword", kPrepaidPassword);
        const std::string before = kittest::ToastText();
        ASSERT_TRUE(w.PayAndWait(path)) << c.name;
        const auto sent = FieldsOf(w.On(path).back().body);
        EXPECT_EQ(ValueOf(sent, "captchaValue"), "") << c.name;
        EXPECT_EQ(ValueOf(sent, "random"), "") << c.name;
        if (c.toast) {
            EXPECT_TRUE(StoreWorld::Toast(c.toast)) << c.name;
        } else {
            EXPECT_EQ(kittest::ToastText(), before) << c.name << ": nothing new shown";
        }
        EXPECT_TRUE(TopUpWorld::Shown("pay")) << c.name << ": the screen stays";
    }
    EXPECT_TRUE(w.On(peers::TopUpScripts::kCaptchaPath).size() == 1u) << "no captcha, no new images";
}

// Turning with the overlay up frames it to the window (sides exchanged for portrait on 8 and
// later, the default system) and centres its indicator.
TEST(StoreCardPrepaid, TurningReframesTheOverlay) {
    CardWorld w(false);
    ASSERT_TRUE(w.ListUp());
    ASSERT_TRUE(ViewDriver::Tap("米诺币充值卡"));
    sdk::MVeskoOneCardPayViewController* screen = w.Prepaid();
    ASSERT_NE(screen, nullptr);
    device::UIView* cover = screen->view->viewWithTag(sdk::MVeskoUtil::kLoadingTag);
    ASSERT_NE(cover, nullptr);
    const device::UIInterfaceOrientation was = device::UIApplication::statusBarOrientation();
    device::UIApplication::setStatusBarOrientation(device::UIInterfaceOrientation::Portrait);
    const device::CGRect upright = device::UIApplication::mainWindow()->frame;
    EXPECT_EQ(cover->frame, (device::CGRect{upright.x, upright.y, upright.height, upright.width}));
    const device::UIView* spin = cover->viewWithTag(sdk::MVeskoUtil::kIndicatorTag);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->frame.x, static_cast<int>((cover->frame.width - spin->frame.width) / 2));
    EXPECT_EQ(spin->frame.y, static_cast<int>((cover->frame.height - spin->frame.height) / 2));
    device::UIApplication::setStatusBarOrientation(was);
    EXPECT_EQ(cover->frame, device::UIApplication::mainWindow()->frame);
    auto* scroll = dynamic_cast<device::UIScrollView*>(screen->view.get());
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->contentSize, (device::CGSize{scroll->frame.width, 568}));
    ASSERT_TRUE(w.Run([] { return ViewDriver::Find("#9999") == nullptr; }));
}

}  // namespace

}  // namespace store_card_top_up_test
