// The store SDK's login as the player and the game meet it: the facade's initialisation, the
// login screen through the driver against the store and passport services, the saved session,
// the getters and the log-out.
#include <gtest/gtest.h>

#include "platform/device/DeviceFacts.h"
#include "platform/device/KeyedArchive.h"
#include "platform/device/UserDefaults.h"
#include "platform/engine/AtomicFile.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/store/AccountRecords.h"
#include "sdk/store/MLoginViewController.h"
#include "sdk/store/StoreScreens.h"
#include "StoreSdkSupport.h"
#include "support/LogCapture.h"
#include "ui/StringUtils.h"

namespace store_login_test {

namespace {

using device::ViewDriver;
using peers::StoreScripts;
using storetest::StoreWorld;
namespace native = game::native;

const std::vector<std::string> kLoginNames = {native::kVmcLoginSucceed, native::kVmcLoginFail, native::kVmcGobackFail,
                                              native::kVmcInitFail};

sdk::MLoginViewController* Screen() {
    auto* presented = StoreWorld::Game()->presentedViewController();
    return dynamic_cast<sdk::MLoginViewController*>(presented);
}

TEST(StoreLogin, TheScreenSignsInAtBothServicesAndASecondRunUsesTheSavedSession) {
    StoreWorld w;
    testsupport::LogCapture log;
    ASSERT_TRUE(w.Init());
    const auto check = w.On(StoreScripts::kAppKeyPath);
    ASSERT_EQ(check.size(), 1u);
    EXPECT_EQ(StoreWorld::Param(check[0], "appKey"), "key-7");
    const std::string agent = device::NSUserDefaults::standardUserDefaults().stringForKey("UserAgent");
    const std::string tail = " JoyMartIOSSDK " + device::DeviceFacts::shortVersion();
    EXPECT_TRUE(agent.size() > tail.size() && agent.substr(agent.size() - tail.size()) == tail) << agent;
    EXPECT_TRUE(w.Run([&] { return !w.On("/actionimp.json").empty(); })) << "the app-run event";
    EXPECT_EQ(StoreWorld::Param(w.On("/actionimp.json")[0], "act_id"), "32");

    kittest::Seen seen(kLoginNames);
    w.sdk->veskoLogin(StoreWorld::Game());
    ASSERT_TRUE(StoreWorld::ScreenShown());
    EXPECT_TRUE(ViewDriver::Find("dropdown") == nullptr) << "no saved accounts: no drop-down button";
    StoreWorld::SignIn("hero", "s3cret");
    EXPECT_NE(ViewDriver::Find("#9999"), nullptr) << "the overlay covers the screen";
    ASSERT_TRUE(w.Run([&] { return !seen.all.empty(); }));
    ASSERT_EQ(seen.all[0].name, native::kVmcLoginSucceed) << seen.all[0].name;

    // The passport login: the device key as hex, the password digest, the signature.
    const auto passport = w.On(StoreScripts::kPassportPath);
    ASSERT_EQ(passport.size(), 1u);
    const std::string hexId = sdk::CMVeskoUtil::enCode(storetest::kAdvertising);
    EXPECT_EQ(StoreWorld::Param(passport[0], "uuid"), hexId);
    EXPECT_EQ(StoreWorld::Param(passport[0], "account"), "6865726F");
    const std::string pwd = game::StringUtils::MD5("s3cret");
    EXPECT_EQ(StoreWorld::Param(passport[0], "pwd"), pwd);
    EXPECT_EQ(StoreWorld::Param(passport[0], "sVerifyStr"),
              game::StringUtils::MD5(std::string("116") + storetest::kAccessPassword + "6" + "6865726F" + pwd + hexId + "36" +
                               "json" + storetest::kAccessSeed));
    EXPECT_EQ(kittest::KeysOf(kittest::FieldsOf(passport[0].body)),
              (std::vector<std::string>{"accessId", "accessPasswd", "accessType", "returnType", "extendValue",
                                        "account", "pwd", "uuid", "gameId", "sVerifyStr"}));
    // The store login: the plain identifier, the passport session.
    const auto storeLogin = w.On(StoreScripts::kLoginPath);
    ASSERT_EQ(storeLogin.size(), 1u);
    EXPECT_EQ(StoreWorld::Param(storeLogin[0], "cImei"), storetest::kAdvertising);
    EXPECT_EQ(StoreWorld::Param(storeLogin[0], "uuid"), storetest::kAdvertising);
    EXPECT_EQ(StoreWorld::Param(storeLogin[0], "nAppId"), "app-42");
    EXPECT_EQ(StoreWorld::Param(storeLogin[0], "cAppChannel"), "chan-3");
    EXPECT_EQ(StoreWorld::Param(storeLogin[0], "nUserId"), "10001");

    // Completed: screen gone, both files, the getters, the floating button over the game.
    ViewDriver::FinishAnimations();
    EXPECT_FALSE(StoreWorld::ScreenShown());
    EXPECT_EQ(w.sdk->getLoginUin(), "10001");
    const std::string identity = w.sdk->getSessionId();
    EXPECT_TRUE(w.store.SessionLive(identity)) << identity;
    EXPECT_TRUE(sdk::CMVeskoUtil::fileISExist("info.vesko"));
    ASSERT_EQ(sdk::SavedAccounts::Read().size(), 1u);
    auto& state = sdk::MKVCPToolConstants::getInstance();
    ASSERT_NE(state.mfloatview, nullptr);
    EXPECT_EQ(state.mfloatview->superview(), StoreWorld::Game()->view.get());
    EXPECT_EQ(state.mfloatview->frame.x, StoreWorld::Game()->view->frame.width - 50);
    EXPECT_EQ(state.mfloatview->frame.y, 30);
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;
    EXPECT_EQ(ViewDriver::Dump().find("s3cret"), std::string::npos);

    // A second run on the same data folder: the saved session is checked online, no screen.
    sdk::MKVCPToolConstants::Recreate();
    w.sdk = std::make_shared<sdk::RedovComPlatform>();
    ASSERT_TRUE(w.Init());
    seen.all.clear();
    w.sdk->veskoLogin(StoreWorld::Game());
    EXPECT_FALSE(StoreWorld::ScreenShown());
    ASSERT_TRUE(w.Run([&] { return !seen.all.empty(); }));
    EXPECT_EQ(seen.all[0].name, native::kVmcLoginSucceed);
    const auto online = w.On(StoreScripts::kOnlinePath);
    ASSERT_EQ(online.size(), 1u);
    EXPECT_EQ(StoreWorld::Param(online[0], "cSessionId"), identity);
    EXPECT_EQ(StoreWorld::Param(online[0], "nAppId"), "app-42");
    EXPECT_EQ(w.sdk->getSessionId(), identity);
    EXPECT_EQ(w.On(StoreScripts::kPassportPath).size(), 1u) << "no second passport login";

    // Log-out: the record goes, the service is told, the button leaves; a second one sends nothing.
    w.sdk->veskoLogOut();
    EXPECT_FALSE(sdk::CMVeskoUtil::fileISExist("info.vesko"));
    EXPECT_EQ(state.mfloatview, nullptr);
    ASSERT_TRUE(w.Run([&] { return !w.store.SessionLive(identity); }));
    const auto logout = w.On(StoreScripts::kLogoutPath);
    ASSERT_EQ(logout.size(), 1u);
    EXPECT_EQ(StoreWorld::Param(logout[0], "cIdentity"), identity);
    w.sdk->veskoLogOut();
    w.kit.world.Step(5);
    EXPECT_EQ(w.On(StoreScripts::kLogoutPath).size(), 1u);
    EXPECT_EQ(w.sdk->getSessionId(), "") << "no record: the live identity is none";
    EXPECT_EQ(w.sdk->getLoginUin(), "");
}

TEST(StoreLogin, RefusalsAndFailuresKeepTheScreenWithTheirToasts) {
    StoreWorld w;
    ASSERT_TRUE(w.Init());
    kittest::Seen seen(kLoginNames);
    w.sdk->veskoLogin(StoreWorld::Game());
    ASSERT_TRUE(StoreWorld::ScreenShown());
    auto json = [](const char* body) { return peers::HttpPeer::Reply{200, body, "application/json"}; };
    struct Case {
        const char* name;
        const char* passportReply;  // null: the service's own
        const char* storeReply;     // null: the service's own
        bool resetStore;
        const char* toast;          // "": the empty message
        bool failNotified;
        size_t storeLogins;         // store logins this attempt
    };
    const Case cases[] = {
        {"wrong password", nullptr, nullptr, false, "密码错误", false, 0},
        {"no session id", R"({"msgcode":1,"sessionId":"","aid":"1"})", nullptr, false, "此账号无法登陆", false, 0},
        {"passport reply no JSON", "<html>busy</html>", nullptr, false, "", false, 0},
        {"store refusal", nullptr, R"({"code":5,"msg":"账号已冻结"})", false, "账号已冻结", true, 1},
        {"no cIdentity", nullptr, R"({"code":0,"item":{"nUserId":"10001"}})", false, "登录失败", true, 1},
        {"store reply no JSON", nullptr, "oops", false, "登录失败", true, 1},
        {"store request fails", nullptr, nullptr, true, "网络连接超时!", true, 1},
    };
    for (const Case& c : cases) {
        w.http.ClearFaults();
        w.store.Serve(w.http);
        if (c.passportReply) w.http.SetReply(StoreScripts::kPassportPath, json(c.passportReply));
        if (c.storeReply) w.http.SetReply(StoreScripts::kLoginPath, json(c.storeReply));
        if (c.resetStore) w.http.ResetConnection(StoreScripts::kLoginPath);
        seen.all.clear();
        const size_t passportsBefore = w.On(StoreScripts::kPassportPath).size();
        const size_t storesBefore = w.On(StoreScripts::kLoginPath).size();
        StoreWorld::SignIn("hero", std::string(c.name) == "wrong password" ? "wrong" : "s3cret");
        ASSERT_TRUE(w.Run([&] { return ViewDriver::Find("#9999") == nullptr; })) << c.name;
        EXPECT_EQ(w.On(StoreScripts::kPassportPath).size(), passportsBefore + 1) << c.name;
        EXPECT_EQ(w.On(StoreScripts::kLoginPath).size(), storesBefore + c.storeLogins) << c.name;
        if (*c.toast) {
            EXPECT_TRUE(StoreWorld::Toast(c.toast)) << c.name << "\n" << ViewDriver::Dump();
        }
        EXPECT_EQ(seen.all.size(), c.failNotified ? 1u : 0u) << c.name;
        if (c.failNotified && !seen.all.empty()) {
            EXPECT_EQ(seen.all[0].name, native::kVmcLoginFail) << c.name;
        }
        EXPECT_TRUE(StoreWorld::ScreenShown()) << c.name;
        EXPECT_EQ(ViewDriver::Text("account"), "hero") << c.name;
        EXPECT_FALSE(sdk::CMVeskoUtil::fileISExist("info.vesko")) << c.name;
        EXPECT_FALSE(sdk::CMVeskoUtil::fileISExist("datalist.txt")) << c.name;
        w.kit.world.Advance(3.0f);  // the toast fades
    }
    // Empty fields: the toast and nothing sent.
    const size_t before = w.http.received().size();
    ASSERT_NE(Screen(), nullptr);
    Screen()->userNameTextf->text.clear();
    ASSERT_TRUE(ViewDriver::Tap("start"));
    EXPECT_TRUE(StoreWorld::Toast("请输入账号和密码"));
    w.kit.world.Step(3);
    EXPECT_EQ(w.http.received().size(), before);
    // The back button ends the login as cancelled.
    seen.all.clear();
    ASSERT_TRUE(ViewDriver::Tap("close"));
    ASSERT_EQ(seen.all.size(), 1u);
    EXPECT_EQ(seen.all[0].name, native::kVmcGobackFail);
    ViewDriver::FinishAnimations();
    EXPECT_FALSE(StoreWorld::ScreenShown());
}

TEST(StoreLogin, TheDropDownChoosesAndDeletesSavedAccountsAndTheFieldsTakeFocus) {
    StoreWorld w;
    ASSERT_TRUE(w.Init());
    sdk::SavedAccounts::Save(std::string("0"), std::string("0"), std::string("mage"), std::string("m4gic"), std::string("36"));
    sdk::SavedAccounts::Save(std::string("0"), std::string("0"), std::string("hero"), std::string("s3cret"), std::string("36"));
    w.sdk->veskoLogin(StoreWorld::Game());
    ASSERT_TRUE(StoreWorld::ScreenShown());
    ViewDriver::FinishAnimations();  // the screen has appeared (in landscape: moved up)
    sdk::MLoginViewController* s = Screen();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->userNameTextf->text, "hero");
    EXPECT_EQ(s->passwordTextF->text, "s3cret");
    const double startY = s->startButton->frame.y;
    const double d = static_cast<int>(s->dropDownView->frame.height - 40);

    ASSERT_TRUE(ViewDriver::Tap("dropdown"));
    EXPECT_FALSE(s->dropDownView->hidden);
    EXPECT_EQ(s->startButton->frame.y, startY + d);
    EXPECT_EQ(s->dropDownTableView->rectForRowAtIndexPath({0, 1}).height, 34);
    ASSERT_TRUE(ViewDriver::Tap("mage"));
    EXPECT_EQ(s->userNameTextf->text, "mage");
    EXPECT_EQ(s->passwordTextF->text, "m4gic");
    EXPECT_TRUE(s->dropDownView->hidden);
    EXPECT_EQ(s->startButton->frame.y, startY);

    ASSERT_TRUE(ViewDriver::Tap("dropdown"));
    ASSERT_TRUE(ViewDriver::SwipeDelete("hero"));
    ASSERT_TRUE(ViewDriver::SwipeDelete("mage"));
    EXPECT_TRUE(sdk::SavedAccounts::Read().empty());
    EXPECT_TRUE(sdk::CMVeskoUtil::fileISExist("datalist.txt"));
    EXPECT_FALSE(s->dropDownButton->hidden) << "the drop-down button stays";
    ASSERT_TRUE(ViewDriver::Tap("dropdown"));  // closes the open panel
    EXPECT_TRUE(s->dropDownView->hidden);

    // Focus frames and the keyboard room on a phone.
    const double moveY = s->moveView->frame.y, logoY = s->LogoImageView->frame.y;
    ASSERT_TRUE(ViewDriver::Tap("account"));
    EXPECT_EQ(s->PassportBackgroundImage->frame, (device::CGRect{9, 230, 302, 41}));
    EXPECT_EQ(s->moveView->frame.y, moveY - 66);
    EXPECT_EQ(s->LogoImageView->frame.y, logoY - 44);
    const double passwordWidth = s->passwordTextF->frame.width;
    ASSERT_TRUE(ViewDriver::Tap("password"));
    EXPECT_EQ(s->PassportBackgroundImage->frame, (device::CGRect{15, 231, 291, 40}));
    EXPECT_EQ(s->passwordTextF->frame.width, passwordWidth + 23);
    EXPECT_EQ(s->passwordBackgroundImage->frame, (device::CGRect{15 - 6, 278 - 1, 291 + 11, 40 + 1}));
    EXPECT_EQ(s->moveView->frame.y, moveY - 66);
    s->hideKey();
    EXPECT_EQ(s->passwordBackgroundImage->frame, (device::CGRect{15, 278, 291, 40}));
    EXPECT_EQ(s->moveView->frame.y, moveY);
    // Turned to portrait the controls come down, and the waiting overlay takes the turned window.
    sdk::MVeskoUtil::startLoading(s->view.get());
    device::UIApplication::setStatusBarOrientation(device::UIInterfaceOrientation::Portrait);
    EXPECT_EQ(s->moveView->frame.y, moveY + 95);
    EXPECT_EQ(s->LogoImageView->frame.y, logoY + 72);
    const device::CGRect window = device::UIApplication::mainWindow()->frame;
    ASSERT_NE(ViewDriver::Find("#9999"), nullptr);
    EXPECT_EQ(ViewDriver::Find("#9999")->frame, (device::CGRect{window.x, window.y, window.height, window.width}));
    device::UIApplication::setStatusBarOrientation(device::UIInterfaceOrientation::LandscapeRight);
    EXPECT_EQ(s->moveView->frame.y, moveY);
    sdk::MVeskoUtil::stopLoading(s->view.get());
    // On a pad the screen makes no keyboard room.
    device::DeviceFacts::set_idiom(device::DeviceFacts::Idiom::Pad);
    ASSERT_TRUE(ViewDriver::Tap("account"));
    EXPECT_EQ(s->moveView->frame.y, moveY);
    s->hideKey();
}

TEST(StoreLogin, TheFacadeAnswersTheAppKeyCheckAndSavedSessionsBothWays) {
    {
        StoreWorld w;
        kittest::Seen seen(kLoginNames);
        w.sdk->veskoLogin(StoreWorld::Game());
        ASSERT_EQ(seen.all.size(), 1u) << "a login before the initialisation";
        EXPECT_EQ(seen.all[0].name, native::kVmcInitFail);
        EXPECT_FALSE(StoreWorld::ScreenShown());
        EXPECT_FALSE(w.Init("another-key")) << "another value than \"1\"";
        EXPECT_EQ(sdk::MKVCPToolConstants::getInstance().userInfo->appid, "");
        w.http.ResetConnection(StoreScripts::kAppKeyPath);
        EXPECT_FALSE(w.Init());
        EXPECT_TRUE(StoreWorld::Toast("网络连接超时!"));
    }
    // A saved session the service no longer knows: the screen with the saved texts.
    StoreWorld w;
    sdk::MKVCPUserInfo saved("tok", "", "HEX", "plain", "10001", "old-app", "id-gone", "", "", "hero", "s3cret", "",
                             "chan-3", std::nullopt, std::nullopt);
    ASSERT_TRUE(saved.ArchiveTo());
    ASSERT_TRUE(w.Init());
    kittest::Seen seen(kLoginNames);
    w.sdk->veskoLogin(StoreWorld::Game());
    ASSERT_TRUE(w.Run([] { return StoreWorld::ScreenShown(); }));
    EXPECT_EQ(StoreScripts::kOnlinePath, w.On(StoreScripts::kOnlinePath).at(0).path);
    EXPECT_EQ(StoreWorld::Param(w.On(StoreScripts::kOnlinePath)[0], "nAppId"), "app-42") << "the running app id";
    EXPECT_EQ(ViewDriver::Text("account"), "hero");
    EXPECT_EQ(Screen()->passwordTextF->text, "s3cret");
    EXPECT_TRUE(seen.all.empty());

    // The small screens hand back into the fields; closing one cancels the login.
    ASSERT_TRUE(ViewDriver::Tap("register"));
    auto* reg = dynamic_cast<sdk::MKVCPGRegisterViewController*>(Screen()->presentedViewController());
    ASSERT_NE(reg, nullptr);
    reg->registrationEnded("newbie", "n3w");
    ViewDriver::FinishAnimations();
    EXPECT_EQ(Screen()->userNameTextf->text, "newbie");
    EXPECT_EQ(Screen()->passwordTextF->text, "n3w");
    ASSERT_TRUE(ViewDriver::Tap("findPassword"));
    ASSERT_TRUE(ViewDriver::Type("findAccount", "hero", false));
    dynamic_cast<sdk::MFindPWDViewController*>(Screen()->presentedViewController())->recoveryEnded("r3set");
    ViewDriver::FinishAnimations();
    EXPECT_EQ(Screen()->userNameTextf->text, "hero");
    EXPECT_EQ(Screen()->passwordTextF->text, "r3set");
    ASSERT_TRUE(ViewDriver::Tap("findPassword"));
    ASSERT_TRUE(ViewDriver::Tap("findClose"));
    ASSERT_EQ(seen.all.size(), 1u);
    EXPECT_EQ(seen.all[0].name, native::kVmcGobackFail);
    ViewDriver::FinishAnimations();
    EXPECT_EQ(Screen(), nullptr);

    // An incomplete record is deleted and the screen shows; no float button without the switch.
    sdk::MKVCPUserInfo partial;
    partial.identity = "x";
    ASSERT_TRUE(partial.ArchiveTo());
    sdk::RedovComPlatform::isShowFloatmenu(false);
    w.sdk->veskoLogin(StoreWorld::Game());
    EXPECT_FALSE(sdk::CMVeskoUtil::fileISExist("info.vesko"));
    ASSERT_TRUE(StoreWorld::ScreenShown());
    seen.all.clear();
    StoreWorld::SignIn("mage", "m4gic");
    ASSERT_TRUE(w.Run([&] { return !seen.all.empty(); }));
    EXPECT_EQ(seen.all[0].name, native::kVmcLoginSucceed);
    EXPECT_EQ(sdk::MKVCPToolConstants::getInstance().mfloatview, nullptr);
    EXPECT_EQ(w.sdk->getLoginUin(), "10002");
}

}  // namespace

}  // namespace store_login_test
