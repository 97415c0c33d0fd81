// The pop-up SDK's core, its signed passport requests and the phone binding screen, against
// the passport peer, through the view driver as a player would use them.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include "peers/Digest.h"
#include "peers/HttpPeer.h"
#include "peers/PassportScripts.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/ScrollViews.h"
#include "platform/device/ViewDriver.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/popup/core/KvComPlatform.h"
#include "sdk/popup/core/PopBoxUtil.h"
#include "sdk/popup/usercenter/PassportRequest.h"
#include "sdk/popup/usercenter/PopBindMobileViewController.h"
#include "sdk/stats/SdkSettings.h"
#include "KitTestSupport.h"
#include "support/LogCapture.h"

namespace popup_sdk_test {

namespace {

using device::ViewDriver;
using sdk::DataCenter;
using sdk::PassportFields;
using sdk::PopBoxUtil;

std::string Md5(const std::string& text) {
    return peers::Md5Hex(text);
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

struct PopupWorld : kittest::KitWorld {
    PopupWorld() {
        DataCenter::Recreate();
        sdk::KVCPToolConstants::Recreate();
    }
    // The screens a test left open go now, while the notification centre they leave still
    // exists (the device layer's state outlives it at exit).
    ~PopupWorld() {
        device::UIApplication::Reset();
        DataCenter::Recreate();
    }
    void Profile(const std::string& host) {
        DataCenter& dc = DataCenter::getInstance();
        dc.vesko_rozidiv_web_url = host;
        dc.access_id = "302";
        dc.access_pwd = "pw";
        dc.access_seed = "seed";
    }
};

TEST(PopupSigning, EnvelopesPostAndSignTheirFieldsInOrder) {
    PopupWorld w;
    w.Profile("h");
    DataCenter& dc = DataCenter::getInstance();
    dc.sessionId = "AB";
    dc.sourceUUID = "u1";
    dc.aid = "77";
    dc.gameId = "9";
    const sdk::PassportProfile p = sdk::PassportProfile::FromDataCenter();
    // The binding screen's code request: lower-case digits.
    PassportFields a = sdk::EnvelopeA(p, {{"type", "1"}, {"mobile", "13800000000"}}, sdk::SignDigits::Lower);
    EXPECT_EQ(kittest::KeysOf(a), (std::vector<std::string>{"accessId", "accessPasswd", "accessType", "sessionId",
                                                             "uuid", "aid", "gameId", "type", "mobile", "returnType",
                                                             "sVerifyStr"}));
    EXPECT_EQ(kittest::ValueOf(a, "sessionId"), "4142");
    EXPECT_EQ(kittest::ValueOf(a, "uuid"), "7531");
    EXPECT_EQ(kittest::ValueOf(a, "sVerifyStr"), Md5("302pw641427531779113800000000jsonseed"));
    // The bind adds its code after the number; the binding information has no own fields and upper digits.
    a = sdk::EnvelopeA(p, {{"type", "2"}, {"mobile", "13800000000"}, {"validateCode", "246810"}}, sdk::SignDigits::Lower);
    EXPECT_EQ(kittest::ValueOf(a, "sVerifyStr"), Md5("302pw641427531779213800000000246810jsonseed"));
    dc.sessionId.clear();
    dc.aid.clear();
    a = sdk::EnvelopeA(p, {}, sdk::SignDigits::Upper);
    EXPECT_EQ(kittest::ValueOf(a, "sessionId"), "");
    EXPECT_EQ(kittest::ValueOf(a, "aid"), "");
    EXPECT_EQ(kittest::ValueOf(a, "sVerifyStr"), Upper(Md5("302pw675319jsonseed")));
    // The login posts "extendValue" and "version" but does not sign them.
    a = sdk::LoginFields(p, "ann", "secret", "u1", "9");
    EXPECT_EQ(kittest::KeysOf(a), (std::vector<std::string>{"accessId", "accessPasswd", "accessType", "returnType",
                                                             "account", "pwd", "uuid", "extendValue", "version",
                                                             "gameId", "sVerifyStr"}));
    EXPECT_EQ(kittest::ValueOf(a, "account"), "616E6E");
    EXPECT_EQ(kittest::ValueOf(a, "pwd"), Md5("secret"));
    EXPECT_EQ(kittest::ValueOf(a, "sVerifyStr"), Upper(Md5("302pw6616E6E" + Md5("secret") + "75319jsonseed")));
    // B and C.
    a = sdk::EnvelopeB(p, "ann");
    EXPECT_EQ(kittest::KeysOf(a), (std::vector<std::string>{"accessId", "accessType", "account", "sign"}));
    EXPECT_EQ(kittest::ValueOf(a, "sign"), Md5("accountannseed"));
    EXPECT_EQ(sdk::EnvelopeBUrl("sec", "302", "6", "getyzsmscontent"), "http://sec/api/302/6/getyzsmscontent");
    a = sdk::EnvelopeC({{"orderno", "7"}, {"accessid", "302"}, {"money", "6"}}, {"orderno", "accessid"}, "seed");
    EXPECT_EQ(kittest::ValueOf(a, "sign"), Upper(Md5("accessid302orderno7seed")));
    EXPECT_EQ(sdk::PopupUrl("https://x:1/", "/p"), "https://x:1/p");
    EXPECT_EQ(sdk::PopupUrl("", "/p"), "");
}

TEST(PopupSigning, RepliesReadAsTheScreensReadThem) {
    struct Case {
        int status;
        const char* body;
        bool ok, dropped, hasSession;
        int msgcode;
    };
    const Case cases[] = {
        {500, R"({"msgcode":1,"sessionId":"S"})", false, false, true, 1},
        {200, "not json", false, false, false, 0},
        {200, "[1,2]", false, false, false, 0},
        {200, R"({"msgcode":1,"sessionId":""})", true, true, true, 1},
        {200, R"({"msgcode":1})", true, false, false, 1},
        {200, R"({"msgcode":"1","sessionId":"S"})", true, false, true, 1},
        {200, R"({"msgcode":0,"sessionId":"S"})", false, false, true, 0},
        {200, R"({"msgcode":null,"sessionId":{}})", false, false, false, 0},
    };
    for (const Case& c : cases) {
        const sdk::PassportReply r = sdk::ReadPassportReply(c.status, c.body);
        EXPECT_EQ(r.ok(), c.ok) << c.body;
        EXPECT_EQ(r.sessionDropped(), c.dropped) << c.body;
        EXPECT_EQ(r.hasSession, c.hasSession) << c.body;
        EXPECT_EQ(r.msgcode, c.msgcode) << c.body;
    }
}

TEST(PopupUtilities, NumbersAddressesAndDates) {
    for (const char* good : {"13812345678", "15012345678", "18912345678", "17012345678", "17812345678"})
        EXPECT_TRUE(PopBoxUtil::validateMobile(good)) << good;
    for (const char* bad : {"12812345678", "15412345678", "17112345678", "1381234567", "138123456789", "1,812345678", ""})
        EXPECT_FALSE(PopBoxUtil::validateMobile(bad)) << bad;
    for (const char* good : {"a@b.cn", "x.y+z@mail.example.info"}) EXPECT_TRUE(PopBoxUtil::validateEmailAddress(good)) << good;
    for (const char* bad : {"a@b.c", "a@b.abcde", "ab.cn", "a@b.cn "}) EXPECT_FALSE(PopBoxUtil::validateEmailAddress(bad)) << bad;
    // 2024-01-31 20:30:00 UTC is 2024-02-01 04:30:00 in China whatever the host's zone.
    const long long t = 1706733000;
    EXPECT_EQ(PopBoxUtil::getDateAt(t, 0, 0, 0), "2024-02-01 04:30:00");
    EXPECT_EQ(PopBoxUtil::getDateAt(t, 0, 0, -1), "2024-01-31 04:30:00");
    EXPECT_EQ(PopBoxUtil::getDateAt(t, 0, -3, 0), "2023-11-01 04:30:00");
    // A month end moved by a month keeps within the month reached.
    const long long endOfJanuary = 1706630400;  // 2024-01-31 00:00:00 in China
    EXPECT_EQ(PopBoxUtil::getDateAt(endOfJanuary, 0, 1, 0), "2024-02-29 00:00:00");
    EXPECT_EQ(PopBoxUtil::getDateAt(endOfJanuary, 1, 1, 0), "2025-02-28 00:00:00");
    PopupWorld w;
    EXPECT_EQ(PopBoxUtil::getQuestionTime(), 0);
    PopBoxUtil::saveQuestionTime();
    EXPECT_GE(PopBoxUtil::getQuestionTime(), 0);
    EXPECT_LT(PopBoxUtil::getQuestionTime(), 5);
}

class PhoneBinding : public ::testing::Test {
protected:
    PhoneBinding() : state(std::make_shared<peers::passport::State>()) {
        peers::passport::Serve(http, state);
        w.Profile(http.Url(""));
        DataCenter::getInstance().access_seed = state->seed;
        DataCenter::getInstance().logininfo = sdk::UserLoginInfo{"ann", "secret", "0"};
    }
    void Open() {
        seen = std::make_unique<kittest::Seen>(
            std::vector<std::string>{"MobileIsBind", "BindSuccess", "BindMobileSuccess", "BindMobileFail"});
        sdk::KvComPlatform platform;
        platform.bindMobile(device::UIApplication::rootViewController());
    }
    bool Shown() { return ViewDriver::Find("bindview") != nullptr; }
    std::vector<std::string> Posted() const { return seen->Names(); }
    std::vector<std::string> Paths() const { return kittest::PathsOf(http); }
    // The newest toast's text.
    std::string Toast() { return kittest::ToastText(); }
    bool WaitIdle() {
        return w.RunUntil([] { return device::FormRequest::InFlight() == 0; });
    }

    PopupWorld w;
    peers::HttpPeer http;
    std::shared_ptr<peers::passport::State> state;
    std::unique_ptr<kittest::Seen> seen;
    testsupport::LogCapture log;
};

TEST_F(PhoneBinding, ABindFromTheGameRoadSignsEachStepAndClosesTheScreen) {
    Open();
    ASSERT_TRUE(w.RunUntil([&] { return Shown(); }));
    EXPECT_EQ(Paths(), (std::vector<std::string>{"/passport/generalLogin.do", "/passport/login/getValidateInfo.do"}));
    // The code frame and the confirm button wait for a code.
    EXPECT_EQ(ViewDriver::Find("confirm"), nullptr);
    // A wrong number is refused before anything is sent.
    ASSERT_TRUE(ViewDriver::Type("mobileField", "12812345678"));
    ASSERT_TRUE(ViewDriver::Tap("获取验证码"));
    EXPECT_EQ(Toast(), "手机号码错误，请重新输入");
    EXPECT_EQ(http.received().size(), 2u);
    device::UITextField* number = dynamic_cast<device::UITextField*>(ViewDriver::Find("mobileField"));
    ASSERT_NE(number, nullptr);
    number->text.clear();
    ASSERT_TRUE(ViewDriver::Type("mobileField", "13812345678"));
    ASSERT_TRUE(ViewDriver::Tap("获取验证码"));
    ASSERT_TRUE(WaitIdle());
    w.world.Step(2);
    EXPECT_EQ(state->codesSent, 1);
    EXPECT_FALSE(number->enabled);
    auto* getCode = dynamic_cast<device::UIButton*>(ViewDriver::Find("getcode"));
    ASSERT_NE(getCode, nullptr);
    EXPECT_FALSE(getCode->enabled);
    // The count-down: 119 after a second, 0 after 120, enabled again at 121.
    w.world.Advance(1.0f);
    EXPECT_EQ(getCode->currentTitle(), "119秒");
    w.world.Advance(1.5f);  // the toast has gone from over the form
    ASSERT_TRUE(ViewDriver::Type("codeField", "246810"));
    ASSERT_TRUE(ViewDriver::Tap("确定绑定"));
    ASSERT_TRUE(w.RunUntil([&] { return !Shown(); }));
    EXPECT_EQ(Posted(), (std::vector<std::string>{"BindSuccess", "BindMobileSuccess"}));
    EXPECT_EQ(state->mobile, "13812345678");
    // Each request was signed as the peer checks it (it refuses a bad signature), lower case on the screen.
    const auto got = http.received();
    ASSERT_EQ(got.size(), 4u);
    const kittest::Pairs bind = kittest::FieldsOf(got[3].body);
    EXPECT_EQ(kittest::ValueOf(bind, "validateCode"), "246810");
    std::string text;
    for (const auto& [k, v] : bind)
        if (k != "sVerifyStr") text += v;
    EXPECT_EQ(kittest::ValueOf(bind, "sVerifyStr"), Md5(text + state->seed));
    EXPECT_EQ(kittest::ValueOf(bind, "sessionId"), "4142");
    // No secret reached the log.
    for (const std::string& secret : {std::string("secret"), state->seed, std::string("246810"), std::string("13812345678")})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

TEST_F(PhoneBinding, TheCountDownGivesTheButtonBackAfter121Seconds) {
    Open();
    ASSERT_TRUE(w.RunUntil([&] { return Shown(); }));
    ASSERT_TRUE(ViewDriver::Type("mobileField", "13812345678"));
    ASSERT_TRUE(ViewDriver::Tap("获取验证码"));
    ASSERT_TRUE(WaitIdle());
    w.world.Step(2);
    auto* getCode = dynamic_cast<device::UIButton*>(ViewDriver::Find("getcode"));
    ASSERT_NE(getCode, nullptr);
    w.world.Advance(120.2f);
    EXPECT_EQ(getCode->titleForState(device::kStateDisabled), "0秒");
    EXPECT_FALSE(getCode->enabled);
    w.world.Advance(1.0f);
    EXPECT_TRUE(getCode->enabled);
    // A new code for the locked number.
    ASSERT_TRUE(ViewDriver::Tap("获取验证码"));
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(state->codesSent, 2);
}

TEST_F(PhoneBinding, ABoundAccountOpensNothingAndAFailedQueryStillOpensTheScreen) {
    state->mobile = "13900000000";
    Open();
    ASSERT_TRUE(w.RunUntil([&] { return !seen->all.empty(); }));
    EXPECT_EQ(Posted(), std::vector<std::string>{"MobileIsBind"});
    EXPECT_FALSE(Shown());
    // No login record: the re-login fails at once and the screen opens all the same.
    DataCenter::getInstance().logininfo.reset();
    Open();
    ASSERT_TRUE(w.RunUntil([&] { return Shown(); }));
    // Closing it unbound posts "BindMobileFail" once.
    ASSERT_TRUE(ViewDriver::Tap("关闭"));
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Posted(), std::vector<std::string>{"BindMobileFail"});
}

TEST_F(PhoneBinding, ADroppedSessionLogsInAgainAndRepeatsTheBindOnce) {
    Open();
    ASSERT_TRUE(w.RunUntil([&] { return Shown(); }));
    ASSERT_TRUE(ViewDriver::Type("mobileField", "13812345678"));
    ASSERT_TRUE(ViewDriver::Tap("获取验证码"));
    ASSERT_TRUE(WaitIdle());
    w.world.Step(2);
    state->dropSessions = 1;
    w.world.Advance(2.5f);
    ASSERT_TRUE(ViewDriver::Type("codeField", "246810"));
    ASSERT_TRUE(ViewDriver::Tap("确定绑定"));
    ASSERT_TRUE(w.RunUntil([&] { return !Shown(); }));
    std::vector<std::string> paths = Paths();
    ASSERT_EQ(paths.size(), 6u);
    EXPECT_EQ(paths[4], "/passport/generalLogin.do");
    const kittest::Pairs first = kittest::FieldsOf(http.received()[3].body);
    const kittest::Pairs again = kittest::FieldsOf(http.received()[5].body);
    EXPECT_EQ(kittest::ValueOf(again, "mobile"), kittest::ValueOf(first, "mobile"));
    EXPECT_EQ(kittest::ValueOf(again, "validateCode"), "246810");
    EXPECT_EQ(Posted(), (std::vector<std::string>{"BindSuccess", "BindMobileSuccess"}));

    // Dropped twice in a row: the second ends the action silently, the screen stays.
    state->mobile.clear();
    seen->all.clear();
    Open();
    ASSERT_TRUE(w.RunUntil([&] { return Shown(); }));
    ASSERT_TRUE(ViewDriver::Type("mobileField", "13812345678"));
    state->dropSessions = 2;
    ASSERT_TRUE(ViewDriver::Tap("获取验证码"));
    ASSERT_TRUE(w.RunUntil([&] { return log.Contains("dropped again"); }));
    EXPECT_EQ(Paths().size(), 11u);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(state->codesSent, 1) << "only the first screen's code";
}

TEST_F(PhoneBinding, RefusalsShowTheScreensOwnTexts) {
    Open();
    ASSERT_TRUE(w.RunUntil([&] { return Shown(); }));
    ASSERT_TRUE(ViewDriver::Type("mobileField", "13812345678"));
    ASSERT_TRUE(ViewDriver::Tap("获取验证码"));
    ASSERT_TRUE(WaitIdle());
    w.world.Step(2);
    ASSERT_TRUE(ViewDriver::Tap("确定绑定"));
    EXPECT_EQ(Toast(), "请输入验证码");
    w.world.Advance(2.5f);  // the toasts have gone from over the form
    ASSERT_TRUE(ViewDriver::Type("codeField", "000000"));
    ASSERT_TRUE(ViewDriver::Tap("确定绑定"));
    ASSERT_TRUE(WaitIdle());
    w.world.Step(2);
    EXPECT_EQ(Toast(), "验证码错误，请重新输入");
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(seen->all.empty());
    // A status other than 200: the network text.
    http.FailWithStatus("/passport/login/mobileAuth.do", 500);
    ASSERT_TRUE(ViewDriver::Tap("确定绑定"));
    ASSERT_TRUE(WaitIdle());
    w.world.Step(2);
    EXPECT_EQ(Toast(), "网络异常，请稍后再试");
}

TEST(PopupSettings, TheBundledProfileLoadsAndAnOverrideWins) {
    PopupWorld w;
    const std::vector<std::string> args{"--sdk-setting=popupProduction.passportHost=passport.test"};
    ASSERT_TRUE(sdk::SdkSettings::Load(w.world.dataPath(), args));
    DataCenter::Recreate();
    EXPECT_EQ(DataCenter::getInstance().vesko_rozidiv_web_url, "passport.test");
    EXPECT_EQ(DataCenter::getInstance().access_id, "302");
    DataCenter::getInstance().setIsDebug(true);
    EXPECT_EQ(DataCenter::getInstance().access_id, "33");
    EXPECT_FALSE(sdk::SdkSettings::Load(w.world.dataPath(), std::vector<std::string>{"--sdk-setting=popupNoSuch=1"}));
}

}  // namespace

}  // namespace popup_sdk_test
