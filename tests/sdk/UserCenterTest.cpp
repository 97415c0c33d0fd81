// The pop-up SDK's user centre and the screens it pushes (bound phone and its change by SMS,
// e-mail binding, hot-line, password and upgrade), opened as an opener would through
// showUserCenter, against the passport and account-security peers, through the view driver.
#include <gtest/gtest.h>

#include "peers/Digest.h"
#include "peers/HttpPeer.h"
#include "peers/PassportScripts.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/ScrollViews.h"
#include "platform/device/ViewDriver.h"
#include "sdk/popup/core/AccountUpgradeScreens.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/KvComPlatform.h"
#include "sdk/popup/core/PopupScreens.h"
#include "sdk/popup/service/PopCustomerServiceViewController.h"
#include "sdk/popup/service/PopMyquestionViewController.h"
#include "sdk/popup/usercenter/PopBindEmailViewController.h"
#include "sdk/popup/usercenter/PopBindMobileViewController.h"
#include "sdk/popup/usercenter/PopPhoneChangeViewControllers.h"
#include "sdk/popup/usercenter/PopUserCenterViewController.h"
#include "sdk/stats/SdkSettings.h"
#include "KitTestSupport.h"
#include "support/LogCapture.h"

namespace user_center_test {

namespace {

using device::ViewDriver;
using sdk::DataCenter;
using sdk::PopupScreens;
using sdk::PopUserCenterViewController;

constexpr const char* kNetwork = "网络异常，请稍后再试";

class UserCentre : public ::testing::Test {
protected:
    UserCentre() : state(std::make_shared<peers::passport::State>()) {
        peers::passport::Serve(http, state);
        peers::passport::ServeAccountOperations(http, state);
        peers::passport::ServeAccountSecurity(http, state, "302", "6");
        DataCenter& dc = DataCenter::getInstance();
        dc.vesko_rozidiv_web_url = http.Url("");
        dc.accountSecurityHost = http.Url("");
        dc.access_id = "302";
        dc.access_type = "6";
        dc.access_pwd = "pw";
        dc.access_seed = state->seed;
        dc.logininfo = sdk::UserLoginInfo{"ann", "secret", "0"};
        device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Phone);
        device::UIApplication::setCanOpenScheme("tel", true);
        seen = std::make_unique<kittest::Seen>(
            std::vector<std::string>{"BindSuccess", "BindEmailSuccess", "shrinktimestart", "close"});
    }
    ~UserCentre() override {
        device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Phone);
        sdk::SdkSettings::Reset();
        device::UIApplication::Reset();
        DataCenter::Recreate();
    }

    // Opens the user centre over the root view controller and waits for its requests.
    bool Open() {
        if (!sdk::KvComPlatform::showUserCenter(device::UIApplication::rootViewController())) return false;
        return Settle();
    }
    bool Settle() {
        const bool idle = w.RunUntil([] { return device::FormRequest::InFlight() == 0; });
        w.world.Step(2);
        return idle;
    }
    device::UINavigationController* Nav() {
        for (const auto& child : device::UIApplication::rootViewController()->childViewControllers())
            if (auto* nav = dynamic_cast<device::UINavigationController*>(child.get())) return nav;
        return nullptr;
    }
    PopUserCenterViewController* Centre() {
        auto* nav = Nav();
        return nav ? dynamic_cast<PopUserCenterViewController*>(nav->viewControllers().front().get()) : nullptr;
    }
    std::string Top() {
        auto* nav = Nav();
        return nav && nav->topViewController() ? nav->topViewController()->className() : "";
    }
    sdk::PopSettingTableViewCell* Row(int row) {
        return dynamic_cast<sdk::PopSettingTableViewCell*>(Centre()->mainTable->cellForRowAtIndexPath({0, row}));
    }
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (int r = 0; r < Centre()->mainTable->numberOfRowsInSection(0); ++r) titles.push_back(Row(r)->name->text);
        return titles;
    }
    std::string Detail(int row) { return Row(row)->detail->text; }
    std::vector<std::string> Paths() const { return kittest::PathsOf(http); }
    std::vector<std::string> Posted() const { return seen->Names(); }
    std::string Toast() { return kittest::ToastText(); }
    // Lets a toast go from over the screens.
    void ToastGone() { w.world.Advance(2.5f); }
    void Back() { Nav()->popViewControllerAnimated(false); }
    static std::string RedText(const device::UILabel& label, int index) {
        int n = 0;
        for (const auto& run : label.attributedText)
            if (run.color == device::UIColor("red") && n++ == index) return run.text;
        return "<none>";
    }

    kittest::KitWorld w;
    peers::HttpPeer http;
    std::shared_ptr<peers::passport::State> state;
    std::unique_ptr<kittest::Seen> seen;
    testsupport::LogCapture log;
};

TEST(UserCentreMasking, NumbersAndAddressesAsTheRowsShowThem) {
    struct Case {
        const char* bound;
        bool mobile;
        const char* shown;
    };
    for (const Case& c : {Case{"13812345678", true, "138*****678"}, Case{"1234567", true, "123*****"},
                          Case{"123456", true, "123456"}, Case{"123", true, "123"},
                          Case{"abcdefg@mail.cn", false, "abc***@mail.cn"}, Case{"abc@mail.cn", false, "abc@mail.cn"},
                          Case{"abcdefg", false, "abcdefg"}, Case{"abcd@x@y.cn", false, "abc***@x@y.cn"}}) {
        EXPECT_EQ(c.mobile ? PopupScreens::MaskedMobile(c.bound) : PopupScreens::MaskedEmail(c.bound), c.shown) << c.bound;
    }
}

// The road a player takes: the masked number and no e-mail, an e-mail bound with the mailed
// code, the phone changed through both instructions, the hot-line dialled.
TEST_F(UserCentre, APassportPlayerBindsAnEmailChangesThePhoneAndDialsTheHotline) {
    state->mobile = "13812345678";
    ASSERT_TRUE(Open());
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/passport/generalLogin.do", "/passport/login/getValidateInfo.do"}));
    // The details are signed in upper-case digits over the session fields.
    const kittest::Pairs details = kittest::FieldsOf(http.received()[1].body);
    std::string text;
    for (const auto& [k, v] : details)
        if (k != "sVerifyStr") text += v;
    std::string upper = peers::Md5Hex(text + state->seed);
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(kittest::ValueOf(details, "sVerifyStr"), upper);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"手机", "邮箱", "修改密码", "在线提问", "联系客服"}));
    EXPECT_EQ(Detail(0), "138*****678");
    EXPECT_EQ(Detail(1), "未绑定");
    for (int r = 0; r < 5; ++r) {
        EXPECT_NE(Row(r)->myimage->image, nullptr) << r;
        if (r >= 2) {
            EXPECT_EQ(Detail(r), "") << r;
        }
    }

    // E-mail: the code mailed, typed, bound; the centre refreshed before the screen went.
    std::string topAtBindSuccess;
    device::NotificationCenter::defaultCenter().addObserver(this, "BindSuccess",
                                                            [&](const device::Notification&) { topAtBindSuccess = Top(); });
    ASSERT_TRUE(ViewDriver::Tap("邮箱"));
    ASSERT_EQ(Top(), "PopBindEmailViewController");
    EXPECT_EQ(ViewDriver::Find("bind"), nullptr) << "the bind button waits for a code";
    ASSERT_TRUE(ViewDriver::Type("emailField", "annlee@mail.cn"));
    ASSERT_TRUE(ViewDriver::Tap("获取验证码"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(state->emailCodesSent, 1);
    EXPECT_EQ(Toast(), "获取验证码成功");
    ToastGone();
    ASSERT_TRUE(ViewDriver::Type("codeField", state->emailCode));
    ASSERT_TRUE(ViewDriver::Tap("确定绑定"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Posted(), (std::vector<std::string>{"BindSuccess", "BindEmailSuccess"}));
    EXPECT_EQ(topAtBindSuccess, "PopBindEmailViewController");
    EXPECT_EQ(Toast(), "邮箱绑定成功");
    EXPECT_EQ(Top(), "PopUserCenterViewController");
    EXPECT_EQ(Detail(1), "ann***@mail.cn");
    device::NotificationCenter::defaultCenter().removeObserver(this);
    ToastGone();

    // The phone: the bound number, the first instruction, a check the service refuses, then
    // the second instruction and back to the centre, which shows the new number.
    ASSERT_TRUE(ViewDriver::Tap("手机"));
    ASSERT_EQ(Top(), "PopMyBindPhoneViewController");
    EXPECT_EQ(ViewDriver::Text("boundNumber"), "138*****678");
    ASSERT_TRUE(ViewDriver::Tap("更换手机"));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Top(), "PopChangeBindMobilePhoneViewController");
    auto* first = dynamic_cast<device::UILabel*>(ViewDriver::Find("instruction"));
    ASSERT_NE(first, nullptr);
    const std::string firstText =
        "    请使用手机号：138*****678编辑短信内容CHG8842发送至1069012345进行验证。验证密码30分钟内有效。";
    EXPECT_EQ(first->text, firstText);
    EXPECT_EQ(RedText(*first, 0), "CHG8842");
    EXPECT_EQ(RedText(*first, 1), "1069012345");
    EXPECT_EQ(RedText(*first, 2), "<none>");
    EXPECT_EQ(first->font, device::UIFont::fontWithName("STHeitiSC-Medium", 15));
    // Envelope B: by account name alone, signed with the seed.
    const auto got = http.received();
    EXPECT_EQ(got.back().path, "/api/302/6/getyzsmscontent");
    const kittest::Pairs fields = kittest::FieldsOf(got.back().body);
    EXPECT_EQ(kittest::KeysOf(fields), (std::vector<std::string>{"accessId", "accessType", "account", "sign"}));
    EXPECT_EQ(kittest::ValueOf(fields, "account"), "ann");
    EXPECT_EQ(kittest::ValueOf(fields, "sign"), peers::Md5Hex("accountann" + state->seed));
    // Not yet arrived: "code" 0, silent, the first instruction stays; a second tap asks again.
    ASSERT_TRUE(ViewDriver::Tap("下一步"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Top(), "PopChangeBindMobilePhoneViewController");
    EXPECT_EQ(first->text, firstText);
    EXPECT_EQ(Toast(), "");
    state->firstSmsArrived = true;
    state->newMobile = "13900001111";
    ASSERT_TRUE(ViewDriver::Tap("下一步"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(state->smsChecks, 2);
    ASSERT_EQ(Top(), "PopChangeMobilePhoneViewController");
    auto* second = dynamic_cast<device::UILabel*>(ViewDriver::Find("instruction"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text, "    请使用需绑定手机编辑短信内容NEW5531发送至1069054321进行验证。验证密码30分钟内有效。");
    EXPECT_EQ(RedText(*second, 0), "NEW5531");
    EXPECT_EQ(RedText(*second, 1), "1069054321");
    const size_t before = http.received().size();
    seen->all.clear();
    ASSERT_TRUE(ViewDriver::Tap("我已发送"));
    EXPECT_EQ(Posted(), std::vector<std::string>{"BindSuccess"});
    EXPECT_EQ(Top(), "PopUserCenterViewController");
    ASSERT_TRUE(Settle());
    ASSERT_EQ(http.received().size(), before + 1) << "only the centre's refresh";
    EXPECT_EQ(http.received().back().path, "/passport/login/getValidateInfo.do");
    EXPECT_EQ(Detail(0), "139*****111");

    // The hot-line dials the service number's digits.
    ASSERT_TRUE(ViewDriver::Tap("联系客服"));
    ASSERT_EQ(Top(), "PopCustomerServiceViewController");
    ASSERT_TRUE(ViewDriver::Tap("客服热线(7X24)"));
    EXPECT_EQ(ViewDriver::OpenedURLs().back(), "tel://4006661234");

    // Neither the SMS texts nor the numbers nor the secrets reached the log.
    for (const std::string& secret : {std::string("CHG8842"), std::string("NEW5531"), std::string("1069012345"),
                                      std::string("1069054321"), std::string("13812345678"), std::string("13900001111"),
                                      std::string("annlee"), state->emailCode, state->seed})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST_F(UserCentre, EachRowOpensItsScreenAndTheNoticeLeadsToThePassword) {
    ASSERT_TRUE(Open());
    EXPECT_EQ(Detail(0), "未绑定");
    // No number: the phone binding of the SDK, not the game's.
    ASSERT_TRUE(ViewDriver::Tap("手机"));
    ASSERT_EQ(Top(), "PopBindMobileViewController");
    EXPECT_FALSE(dynamic_cast<sdk::PopBindMobileViewController*>(Nav()->topViewController())->isGame());
    ASSERT_TRUE(ViewDriver::Tap("back"));
    // Neither bound: the password row shows the notice, whose button opens the password screen.
    ASSERT_TRUE(ViewDriver::Tap("修改密码"));
    ASSERT_EQ(device::UIAlertView::Shown().size(), 1u);
    EXPECT_EQ(device::UIAlertView::Shown()[0]->message, PopUserCenterViewController::kPasswordNotice);
    EXPECT_EQ(Top(), "PopUserCenterViewController");
    ASSERT_TRUE(ViewDriver::Tap("确定"));
    ASSERT_EQ(Top(), "PopModifyPasswordViewController");
    ASSERT_TRUE(ViewDriver::Tap("back"));
    ASSERT_TRUE(ViewDriver::Tap("在线提问"));
    EXPECT_EQ(Top(), "PopMyquestionViewController");
    Back();
    ASSERT_TRUE(Settle());
    // A bound e-mail: the alert, no screen; with a binding the password screen opens at once.
    state->email = "ann@mail.cn";
    device::NotificationCenter::defaultCenter().post("BindSuccess", "");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Detail(1), "ann@mail.cn");
    ASSERT_TRUE(ViewDriver::Tap("邮箱"));
    ASSERT_EQ(device::UIAlertView::Shown().size(), 1u);
    EXPECT_EQ(device::UIAlertView::Shown()[0]->message, "该账号已绑定邮箱");
    EXPECT_EQ(Top(), "PopUserCenterViewController");
    ASSERT_TRUE(ViewDriver::Tap("确定"));
    EXPECT_EQ(Top(), "PopUserCenterViewController");
    ASSERT_TRUE(ViewDriver::Tap("修改密码"));
    EXPECT_TRUE(device::UIAlertView::Shown().empty());
    EXPECT_EQ(Top(), "PopModifyPasswordViewController");
    // The password screen's close takes the whole stack and posts nothing.
    ASSERT_TRUE(ViewDriver::Tap("close"));
    EXPECT_EQ(Nav(), nullptr);
    EXPECT_EQ(Posted(), std::vector<std::string>{"BindSuccess"});
}

TEST_F(UserCentre, OnlyTheCentresCloseButtonPostsAndShowsTheFloatingButton) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ViewDriver::Tap("联系客服"));
    ASSERT_TRUE(ViewDriver::Tap("close"));
    EXPECT_EQ(Nav(), nullptr);
    EXPECT_TRUE(seen->all.empty());
    auto floating = std::make_shared<device::UIView>();
    floating->hidden = true;
    DataCenter::getInstance().foatview = floating;
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ViewDriver::Tap("close"));
    EXPECT_EQ(Nav(), nullptr);
    EXPECT_EQ(Posted(), (std::vector<std::string>{"shrinktimestart", "close"}));
    EXPECT_FALSE(floating->hidden);
    // Without a login record nothing opens.
    DataCenter::getInstance().logininfo.reset();
    EXPECT_FALSE(sdk::KvComPlatform::showUserCenter(device::UIApplication::rootViewController()));
    EXPECT_EQ(Nav(), nullptr);
}

TEST_F(UserCentre, AQuickAccountHasThreeRowsAndItsUpgradeGivesFive) {
    DataCenter::getInstance().logininfo = sdk::UserLoginInfo{"guest77", "pw", "1"};
    ASSERT_TRUE(Open());
    EXPECT_EQ(Titles(), (std::vector<std::string>{"升级为维柯通行证", "在线提问", "联系客服"}));
    EXPECT_NE(Row(0)->myimage->image, nullptr);
    ASSERT_TRUE(ViewDriver::Tap("升级为维柯通行证"));
    ASSERT_EQ(Top(), "UpdateToVeskoPassportViewController");
    auto* upgrade = dynamic_cast<sdk::UpdateToVeskoPassportViewController*>(Nav()->topViewController());
    EXPECT_EQ(upgrade->way, "usercenter");
    // Its close only pops it.
    ASSERT_TRUE(ViewDriver::Tap("close"));
    EXPECT_EQ(Top(), "PopUserCenterViewController");
    ASSERT_TRUE(ViewDriver::Tap("升级为维柯通行证"));
    upgrade = dynamic_cast<sdk::UpdateToVeskoPassportViewController*>(Nav()->topViewController());
    ASSERT_NE(upgrade, nullptr);
    upgrade->upgradeSucceeded("annpass", "secret1");
    EXPECT_EQ(Posted(), std::vector<std::string>{"BindSuccess"});
    EXPECT_EQ(Top(), "PopUserCenterViewController");
    EXPECT_EQ(DataCenter::getInstance().logininfo->username, "annpass");
    EXPECT_EQ(DataCenter::getInstance().logininfo->isfast, "0");
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Titles().size(), 5u);
    EXPECT_EQ(Detail(0), "未绑定");
}

TEST_F(UserCentre, LoginFailuresLeaveTheTableDisabledAndTapsWaitForTheDetails) {
    // Before the details have come the table takes no taps.
    http.DelayReply("/passport/login/getValidateInfo.do", std::chrono::milliseconds(400));
    ASSERT_TRUE(sdk::KvComPlatform::showUserCenter(device::UIApplication::rootViewController()));
    ASSERT_TRUE(w.RunUntil([&] { return http.received().size() == 1 && device::FormRequest::InFlight() == 1; }));
    ViewDriver::Tap("联系客服");
    ViewDriver::Tap("手机");
    EXPECT_EQ(Top(), "PopUserCenterViewController");
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Centre()->state);
    ASSERT_TRUE(ViewDriver::Tap("close"));
    struct Case {
        const char* reply;
        int status;
        const char* toast;
    };
    for (const Case& c : {Case{R"({"msgcode":1,"sessionId":"","aid":"1"})", 200, "用户名或密码错误"},
                          Case{R"({"msgcode":3,"message":"账号已冻结"})", 200, "账号已冻结"},
                          Case{R"({"msgcode":3})", 200, ""}, Case{"<html>", 200, ""},
                          Case{"{}", 500, kNetwork}}) {
        SCOPED_TRACE(c.reply);
        http.SetReply("/passport/generalLogin.do", {c.status, c.reply, "application/json"});
        ASSERT_TRUE(Open());
        EXPECT_NE(ViewDriver::Find("toast"), nullptr);
        EXPECT_EQ(Toast(), c.toast) << "a refusal shows the reply's message, even none";
        EXPECT_FALSE(Centre()->mainTable->userInteractionEnabled);
        EXPECT_EQ(ViewDriver::Find("#9999"), nullptr) << "the spinner went";
        ViewDriver::Tap("联系客服");
        EXPECT_EQ(Top(), "PopUserCenterViewController");
        ASSERT_TRUE(ViewDriver::Tap("close"));
        ToastGone();
    }
    // A details request that gets no reply: the table takes taps again, the binding rows ignore them.
    peers::passport::Serve(http, state);
    http.TruncateBody("/passport/login/getValidateInfo.do", 3);
    ASSERT_TRUE(Open());
    EXPECT_EQ(Toast(), kNetwork);
    EXPECT_FALSE(Centre()->state);
    EXPECT_TRUE(Centre()->mainTable->userInteractionEnabled);
    ASSERT_TRUE(ViewDriver::Tap("手机"));
    ASSERT_TRUE(ViewDriver::Tap("邮箱"));
    EXPECT_EQ(Top(), "PopUserCenterViewController");
    EXPECT_TRUE(device::UIAlertView::Shown().empty());
    ASSERT_TRUE(ViewDriver::Tap("联系客服"));
    EXPECT_EQ(Top(), "PopCustomerServiceViewController");
}

TEST_F(UserCentre, OddDetailsShowUnboundAndADroppedSessionLogsInOnce) {
    struct Case {
        const char* reply;
        bool tapsTaken;
        const char* session = "AB";  // DataCenter's after the reply
    };
    for (const Case& c :
         {Case{R"({"msgcode":1,"sessionId":"AB"})", true},
          Case{R"({"msgcode":1,"sessionId":"AB","info":"x"})", true},
          Case{R"({"msgcode":1,"sessionId":"AB","info":{"mobile":13812345678,"isMobileAuthed":1,"email":{},"isEmailAuthed":1}})",
               true},
          Case{R"({"msgcode":1,"sessionId":"AB","info":{"mobile":"13812345678","isMobileAuthed":0,"email":"a@b.cn","isEmailAuthed":null}})",
               true},
          Case{R"({"msgcode":1,"info":{"isMobileAuthed":0,"isEmailAuthed":0}})", true, ""},
          Case{R"({"msgcode":2,"sessionId":"AB"})", false}}) {
        SCOPED_TRACE(c.reply);
        http.SetReply("/passport/login/getValidateInfo.do", {200, c.reply, "application/json"});
        ASSERT_TRUE(Open());
        EXPECT_EQ(Detail(0), "未绑定");
        EXPECT_EQ(Detail(1), "未绑定");
        EXPECT_EQ(Centre()->state, c.tapsTaken);
        EXPECT_EQ(Centre()->mainTable->userInteractionEnabled, c.tapsTaken);
        if (c.tapsTaken) {
            EXPECT_EQ(DataCenter::getInstance().sessionId, c.session);
        }
        ASSERT_TRUE(ViewDriver::Tap("close"));
    }
    EXPECT_TRUE(log.Contains("no text"));
    // A dropped session: one re-login, one repeated request, then nothing more.
    http.SetReply("/passport/login/getValidateInfo.do", {200, R"({"msgcode":1,"sessionId":""})", "application/json"});
    const size_t before = http.received().size();
    ASSERT_TRUE(Open());
    std::vector<std::string> paths = Paths();
    paths.erase(paths.begin(), paths.begin() + static_cast<long>(before));
    EXPECT_EQ(paths, (std::vector<std::string>{"/passport/generalLogin.do", "/passport/login/getValidateInfo.do",
                                               "/passport/generalLogin.do", "/passport/login/getValidateInfo.do"}));
    EXPECT_FALSE(Centre()->state);
    EXPECT_TRUE(log.Contains("dropped again"));
}

TEST_F(UserCentre, APhoneChangeRefusalOrNetworkFailureKeepsTheScreen) {
    state->mobile = "13812345678";
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ViewDriver::Tap("手机"));
    // A wrong signature is refused ("code" 0): silent, the layout's text stays.
    DataCenter::getInstance().access_seed = "other";
    ASSERT_TRUE(ViewDriver::Tap("更换手机"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Top(), "PopChangeBindMobilePhoneViewController");
    EXPECT_EQ(ViewDriver::Text("instruction"), "正在获取验证短信……");
    EXPECT_EQ(Toast(), "");
    // A reply without its values shows the text with empty values; on a pad at 30 points.
    Back();
    DataCenter::getInstance().access_seed = state->seed;
    device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Pad);
    http.SetReply("/api/302/6/getyzsmscontent", {200, R"({"code":1})", "application/json"});
    auto next = sdk::PopChangeBindMobilePhoneViewController::Create();
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(PopupScreens::Push(*Nav()->topViewController(), next));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(next->msg->text, "    请使用手机号：138*****678编辑短信内容发送至进行验证。验证密码30分钟内有效。");
    EXPECT_EQ(RedText(*next->msg, 0), "<none>");
    EXPECT_EQ(next->msg->font.pointSize, 30);
    // A status other than 200: the network text, the layout's text stays.
    Back();
    device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Phone);
    http.FailWithStatus("/api/302/6/getyzsmscontent", 500);
    ASSERT_TRUE(ViewDriver::Tap("更换手机"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Toast(), kNetwork);
    EXPECT_EQ(ViewDriver::Text("instruction"), "正在获取验证短信……");
}

TEST_F(UserCentre, EmailAddressesAreCheckedAndTheCountDownGivesTheButtonBackAt61Seconds) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ViewDriver::Tap("邮箱"));
    auto* screen = dynamic_cast<sdk::PopBindEmailViewController*>(Nav()->topViewController());
    ASSERT_NE(screen, nullptr);
    struct Case {
        const char* address;
        bool passes;
    };
    for (const Case& c : {Case{"a@b.cn", true}, Case{"a@b.com", true}, Case{"a@b.info", true}, Case{"a@b.c", false},
                          Case{"a@b.abcde", false}, Case{"ab.com", false}}) {
        SCOPED_TRACE(c.address);
        screen->email->text = c.address;
        screen->code->text = "1";
        EXPECT_EQ(screen->checkInput(), c.passes);
        if (!c.passes) {
            EXPECT_EQ(Toast(), "邮箱格式错误，请重新输入");
            ASSERT_TRUE(ViewDriver::Tap("获取验证码"));
            EXPECT_EQ(Toast(), "请输入正确的邮箱地址");
            ToastGone();
        }
    }
    EXPECT_EQ(state->emailCodesSent, 0);
    screen->email->text.clear();
    screen->code->text.clear();
    ASSERT_TRUE(ViewDriver::Type("emailField", "ann@mail.cn"));
    ASSERT_TRUE(ViewDriver::Tap("获取验证码"));
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(screen->email->enabled);
    EXPECT_FALSE(screen->getcodebtn->enabled);
    w.world.Advance(1.0f);
    EXPECT_EQ(screen->getcodebtn->titleForState(device::kStateDisabled), "59秒");
    w.world.Advance(59.2f);
    EXPECT_EQ(screen->getcodebtn->titleForState(device::kStateDisabled), "0秒");
    EXPECT_FALSE(screen->getcodebtn->enabled);
    w.world.Advance(1.0f);
    EXPECT_TRUE(screen->getcodebtn->enabled);
    // A second code request with a code typed still posts and signs an empty "validateCode".
    ASSERT_TRUE(ViewDriver::Type("codeField", "999"));
    ASSERT_TRUE(ViewDriver::Tap("获取验证码"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(state->emailCodesSent, 2);
    const kittest::Pairs fields = kittest::FieldsOf(http.received().back().body);
    std::vector<std::string> keys = kittest::KeysOf(fields);
    keys.erase(keys.begin(), keys.begin() + 7);  // the envelope's access and session fields
    EXPECT_EQ(keys, (std::vector<std::string>{"type", "email", "loginName", "validateCode", "returnType", "sVerifyStr"}));
    EXPECT_EQ(kittest::ValueOf(fields, "validateCode"), "");
    EXPECT_EQ(kittest::ValueOf(fields, "loginName"), "ann");
    std::string text;
    for (const auto& [k, v] : fields)
        if (k != "sVerifyStr") text += v;
    EXPECT_EQ(kittest::ValueOf(fields, "sVerifyStr"), peers::Md5Hex(text + state->seed));
    // A refused bind shows exactly the reply's message and stays.
    ToastGone();
    ASSERT_TRUE(ViewDriver::Tap("确定绑定"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Toast(), "邮箱验证码错误");
    EXPECT_EQ(DataCenter::getInstance().sessionId, "") << "the refusal had no session";
    EXPECT_EQ(Top(), "PopBindEmailViewController");
    EXPECT_TRUE(seen->all.empty());
    // A dropped session: one re-login and the same bind again, then it stops.
    ToastGone();
    http.SetReply("/passport/login/emailAuth.do", {200, R"({"msgcode":1,"sessionId":""})", "application/json"});
    const size_t before = http.received().size();
    ASSERT_TRUE(ViewDriver::Tap("确定绑定"));
    ASSERT_TRUE(Settle());
    std::vector<std::string> paths = Paths();
    paths.erase(paths.begin(), paths.begin() + static_cast<long>(before));
    EXPECT_EQ(paths, (std::vector<std::string>{"/passport/login/emailAuth.do", "/passport/generalLogin.do",
                                               "/passport/login/emailAuth.do"}));
    EXPECT_EQ(kittest::ValueOf(kittest::FieldsOf(http.received().back().body), "validateCode"), "999");
    EXPECT_TRUE(log.Contains("the e-mail binding stops"));
    EXPECT_TRUE(seen->all.empty());
    // A status other than 200: the network text.
    http.FailWithStatus("/passport/login/emailAuth.do", 500);
    ASSERT_TRUE(ViewDriver::Tap("确定绑定"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Toast(), kNetwork);
    // Replies without a session leave none; a refusal without a message shows it as it is.
    http.ClearFaults();
    ToastGone();
    w.world.Advance(61.0f);  // the code button is back
    struct Reply {
        const char* button;
        const char* reply;
        const char* toast;
    };
    for (const Reply& r : {Reply{"确定绑定", R"({"msgcode":0})", ""}, Reply{"获取验证码", R"({"msgcode":1})", "获取验证码成功"}}) {
        SCOPED_TRACE(r.reply);
        DataCenter::getInstance().sessionId = "S1";
        http.SetReply("/passport/login/emailAuth.do", {200, r.reply, "application/json"});
        ASSERT_TRUE(ViewDriver::Tap(r.button));
        ASSERT_TRUE(Settle());
        EXPECT_NE(ViewDriver::Find("toast"), nullptr);
        EXPECT_EQ(Toast(), r.toast);
        EXPECT_EQ(DataCenter::getInstance().sessionId, "");
        ToastGone();
    }
}

TEST_F(UserCentre, TheHotLineRowsByIdiomShowTheComplaintNumberInRedAndDialTheirDigits) {
    sdk::SdkSettings::Set("popupComplaintLineDial", "400-666-5678");
    for (bool pad : {false, true}) {
        SCOPED_TRACE(pad);
        device::DeviceFacts::set_idiom(pad ? device::DeviceFacts::Idiom::Pad : device::DeviceFacts::Idiom::Phone);
        ASSERT_TRUE(Open());
        ASSERT_TRUE(ViewDriver::Tap("联系客服"));
        auto* screen = dynamic_cast<sdk::PopCustomerServiceViewController*>(Nav()->topViewController());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->maintable->numberOfRowsInSection(0), 2);
        EXPECT_EQ(screen->maintable->rectForRowAtIndexPath({0, 1}).height, pad ? 80 : 40);
        auto* complaint = dynamic_cast<sdk::PopServiceTableViewCell*>(screen->maintable->cellForRowAtIndexPath({0, 1}));
        auto* service = dynamic_cast<sdk::PopServiceTableViewCell*>(screen->maintable->cellForRowAtIndexPath({0, 0}));
        ASSERT_NE(complaint, nullptr);
        ASSERT_NE(service, nullptr);
        EXPECT_EQ(complaint->phone->text, sdk::SdkSettings::Get("popupComplaintLine"));
        EXPECT_EQ(complaint->phone->textColor, device::UIColor("red"));
        EXPECT_NE(service->phone->textColor, device::UIColor("red"));
        EXPECT_EQ(complaint->name->text, "投诉热线(7X24)");
        EXPECT_NE(complaint->myimage->image, nullptr);
        ASSERT_TRUE(ViewDriver::Tap("投诉热线(7X24)"));
        EXPECT_EQ(ViewDriver::OpenedURLs().back(), "tel://4006665678");
        ASSERT_TRUE(ViewDriver::Tap("客服热线(7X24)"));
        EXPECT_EQ(ViewDriver::OpenedURLs().back(), "tel://4006661234");
        EXPECT_EQ(Top(), "PopCustomerServiceViewController");
        ASSERT_TRUE(ViewDriver::Tap("back"));
        EXPECT_EQ(Top(), "PopUserCenterViewController");
        EXPECT_EQ(Centre()->mainTable->rectForRowAtIndexPath({0, 0}).height, pad ? 70 : 35);
        ASSERT_TRUE(ViewDriver::Tap("close"));
    }
}

}  // namespace

}  // namespace user_center_test
