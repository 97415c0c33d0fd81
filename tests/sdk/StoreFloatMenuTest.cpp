// The store SDK's floating button, its detail menus and the screens they open, as the player
// meets them after a login against the store service on the HTTP peer: placing, dragging and
// snapping the button, the menus beside it and their 5-second count, the hide alert, the
// passport screen (balance, log-out, password change) and the customer-service screen.
#include <gtest/gtest.h>

#include "bridge/native/StoreSdk.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/UserDefaults.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/store/AccountRecords.h"
#include "sdk/store/FloatMenus.h"
#include "sdk/store/MPayWayViewController.h"
#include "sdk/store/PassPortScreens.h"
#include "sdk/store/StoreNotifications.h"
#include "sdk/store/StoreScreens.h"
#include "StoreSdkSupport.h"
#include "support/LogCapture.h"

namespace store_float_menu_test {

namespace {

using device::CGRect;
using device::ViewDriver;
using peers::StoreScripts;
using storetest::StoreWorld;

// Returns the shared instance by reference, so a pointer such as mfloatview is read afresh at each
// call and reads null once the button has been removed.
sdk::MKVCPToolConstants& State() {
    return sdk::MKVCPToolConstants::getInstance();
}

// The detail menu in the game's view, if one is open.
sdk::MDetailMenoView* Menu() {
    // The cast to the base type finds the left menu as well as the right one. Only direct subviews
    // are searched, and the pointer is borrowed from the view, so call Menu() again after a step
    // that may close the menu instead of keeping an old result.
    for (const auto& v : StoreWorld::Game()->view->subviews())
        if (auto* m = dynamic_cast<sdk::MDetailMenoView*>(v.get())) return m;
    return nullptr;
}

// A child that is not found gives subviews().size(), one past the last valid index, so a missing
// menu cannot pass for one lying directly below the button.
size_t IndexIn(const device::UIView& parent, const device::UIView* child) {
    for (size_t i = 0; i < parent.subviews().size(); ++i)
        if (parent.subviews()[i].get() == child) return i;
    return parent.subviews().size();
}

struct MenuWorld : StoreWorld {
    // The login runs in the constructor, so anything that must be set before it needs a plain
    // StoreWorld. A fatal ASSERT_ cannot be used in a constructor, hence EXPECT_TRUE.
    MenuWorld() { EXPECT_TRUE(SignedIn()); }
    // Dereferences the shared pointer without a check: call it only while the button exists, not
    // after a confirmed hide or a log-out.
    sdk::MFloatMenoView& Button() { return *State().mfloatview; }
    void Advance(float seconds) { kit.world.Advance(seconds); }
};

// Writes the same key and the same text form that a drag stores. Coordinates are text, which lets
// a test store one that is no number. A button already on screen takes the new place at reset().
void StorePlace(const std::string& x, const std::string& y) {
    device::DefaultsValue place;
    place.kind = device::DefaultsValue::Kind::Dictionary;
    place.dictionary["x"] = device::DefaultsValue::Text(x);
    place.dictionary["y"] = device::DefaultsValue::Text(y);
    device::NSUserDefaults::standardUserDefaults().setObject("floatpostion", place);
}

TEST(StoreFloatMenu, TheButtonRestsAtItsStoredPlaceOrTheDefaultWhenTheStoredOneDoesNotRead) {
    testsupport::LogCapture log;
    MenuWorld w;
    ASSERT_NE(State().mfloatview, nullptr);
    // The default place touches the right edge: 1136 - 50 = 1086.
    EXPECT_EQ(w.Button().frame, (CGRect{1086, 30, 50, 50}));
    StorePlace("12.500000", "100.000000");
    w.Button().reset();
    // A stored place is used as it stands, without snapping: x stays 12.5 although that is not at
    // an edge.
    EXPECT_EQ(w.Button().frame, (CGRect{12.5, 100, 50, 50}));
    // Only x is unreadable here, yet y falls back too, to 30 and not the stored 100: the place is
    // taken whole or not at all.
    StorePlace("abc", "100.000000");
    w.Button().reset();
    EXPECT_EQ(w.Button().frame, (CGRect{1086, 30, 50, 50}));
    EXPECT_TRUE(log.Contains("stored place does not read"));
}

TEST(StoreFloatMenu, ADragSnapsToAnEdgeAndIsStored) {
    // The side and the height are settled separately. For the side the centre counts: 543 + 25 =
    // 568 is half of 1136 and goes right, 542 + 25 = 567 goes left. For the height, 566 + 25 = 591
    // lies past 640 - 50 = 590, so y becomes 590, while 560 + 25 = 585 does not and y stays 560.
    struct Case {
        CGRect from;
        CGRect to;
    };
    // The game view is 1136 x 640, the button 50 x 50.
    for (const Case& c : {Case{{543, 300, 50, 50}, {1086, 300, 50, 50}},   // centre exactly at half: right
                          Case{{542, 300, 50, 50}, {0, 300, 50, 50}},      // just left of half
                          Case{{100, -10, 50, 50}, {0, 0, 50, 50}},        // partly above the top
                          Case{{900, 566, 50, 50}, {1086, 590, 50, 50}},   // centre within one height of the bottom
                          Case{{900, 560, 50, 50}, {1086, 560, 50, 50}}})  // centre just outside it
        EXPECT_EQ(sdk::MFloatMenoView::SnapFrame(c.from, 1136, 640), c.to) << c.from.x << "," << c.from.y;

    MenuWorld w;
    // From the default place this ends at x 486, y 230. The centre, 511, is left of 568, so the
    // button settles at x 0 and keeps its height.
    ASSERT_TRUE(ViewDriver::Drag("floatButton", {-600, 200}));
    ViewDriver::FinishAnimations();
    EXPECT_EQ(w.Button().frame, (CGRect{0, 230, 50, 50}));
    auto stored = device::NSUserDefaults::standardUserDefaults().objectForKey("floatpostion");
    ASSERT_TRUE(stored.has_value());
    // What is stored is the snapped place, not the 486 where the finger let go, as text with six
    // decimals.
    EXPECT_EQ(stored->dictionary["x"].text, "0.000000");
    EXPECT_EQ(stored->dictionary["y"].text, "230.000000");

    // With the menu open a drag does nothing.
    ASSERT_TRUE(ViewDriver::Tap("floatButton"));
    ASSERT_NE(Menu(), nullptr);
    // The height is what proves the drag was ignored: a drag to x 300 would snap back to 0 anyway,
    // but y would have become 330.
    ASSERT_TRUE(ViewDriver::Drag("floatButton", {300, 100}));
    ViewDriver::FinishAnimations();
    EXPECT_EQ(w.Button().frame, (CGRect{0, 230, 50, 50}));
}

TEST(StoreFloatMenu, TheMenuOpensBesideTheButtonBelowItAndClosesAfterFiveSeconds) {
    MenuWorld w;
    device::UIView& game = *StoreWorld::Game()->view;
    // Right half: the left menu, at the button's left.
    ASSERT_TRUE(ViewDriver::Tap("floatButton"));
    sdk::MDetailMenoView* menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->className(), "MLeftDetailMenoView");
    // The menu is 200 wide, so its right edge meets the button's left edge at 1086.
    EXPECT_EQ(menu->frame, (CGRect{1086 - 200, 30, 200, 50}));
    EXPECT_EQ(IndexIn(game, menu) + 1, IndexIn(game, &w.Button())) << "directly below the button";
    EXPECT_TRUE(w.Button().isShow);
    EXPECT_TRUE(w.Button().floatImage->highlighted);
    // A second tap closes it.
    ASSERT_TRUE(ViewDriver::Tap("floatButton"));
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_FALSE(w.Button().isShow);

    // Left half: the right menu, 50 points right of the button's origin.
    w.Button().frame.x = 100;
    // Setting the frame directly skips the snap, so the button really stands at x 100 and the menu
    // starts at its right edge, 100 + 50 = 150.
    ASSERT_TRUE(ViewDriver::Tap("floatButton"));
    ASSERT_NE(Menu(), nullptr);
    EXPECT_EQ(Menu()->className(), "MRightDetailMenoView");
    EXPECT_EQ(Menu()->frame.x, 150);
    // The two steps bracket the limit: still open at 4.8 s, gone at 5.2 s.
    w.Advance(4.8f);
    EXPECT_NE(Menu(), nullptr);
    w.Advance(0.4f);
    EXPECT_EQ(Menu(), nullptr) << "5 s without use";
    EXPECT_FALSE(w.Button().isShow);
    EXPECT_FALSE(w.Button().floatImage->highlighted);
}

TEST(StoreFloatMenu, ThePassportScreenStopsTheCountAndItsBackButtonStartsItAgain) {
    MenuWorld w;
    // The balance is set before the screen opens, because the screen asks for it on opening.
    w.store.SetCoins("10001", 75);
    ASSERT_TRUE(ViewDriver::Tap("floatButton"));
    // Uses up part of the count first. With the 6 s spent on the screen that makes 9 s, so a count
    // still running would have closed the menu.
    w.Advance(3);
    ASSERT_TRUE(ViewDriver::Tap("用户中心"));
    auto* screen = dynamic_cast<sdk::PassPortViewController*>(StoreWorld::Game()->presentedViewController());
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(w.Run([&] { return screen->moneyLabel->text == "75 米诺币"; }));
    EXPECT_EQ(screen->passportLabel->text, "hero");
    w.Advance(6);
    ViewDriver::FinishAnimations();
    EXPECT_NE(Menu(), nullptr) << "the screen stopped the count";
    ASSERT_TRUE(ViewDriver::Tap("passportBack"));
    ViewDriver::FinishAnimations();
    EXPECT_EQ(StoreWorld::Game()->presentedViewController(), nullptr);
    // The count starts from zero and does not resume: with 3 s already used, a resumed one would
    // have ended after 2 s more. The menu is still there at 4.5 s and gone at 5.2 s.
    w.Advance(4.5f);
    EXPECT_NE(Menu(), nullptr);
    w.Advance(0.7f);
    EXPECT_EQ(Menu(), nullptr);
}

TEST(StoreFloatMenu, TheHideAlertKeepsBothOnCancelAndRemovesBothOnConfirm) {
    MenuWorld w;
    ASSERT_TRUE(ViewDriver::Tap("floatButton"));
    ASSERT_TRUE(ViewDriver::Tap("隐藏"));
    auto shown = device::UIAlertView::Shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->title, "提示");
    EXPECT_EQ(shown[0]->message, "菜单在下一次登录游戏前不在显示");
    EXPECT_EQ(shown[0]->tag, 11);
    ASSERT_TRUE(ViewDriver::Tap("取消"));
    EXPECT_NE(Menu(), nullptr);
    // Cancel must leave the menu usable, since the next tap on its hide entry is made without
    // opening it again.
    ASSERT_NE(State().mfloatview, nullptr);
    ASSERT_TRUE(ViewDriver::Tap("隐藏"));
    ASSERT_TRUE(ViewDriver::Tap("确定"));
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_EQ(State().mfloatview, nullptr);
    // Checked apart from the shared pointer: the view itself must be gone from the screen, not
    // just the reference to it.
    EXPECT_EQ(ViewDriver::Find("floatButton"), nullptr);
}

TEST(StoreFloatMenu, NoButtonShowsAfterALoginWithTheSwitchOff) {
    StoreWorld w;
    // The switch has to be off before the login, which is why this test signs in by itself and
    // does not use MenuWorld.
    sdk::RedovComPlatform::isShowFloatmenu(false);
    ASSERT_TRUE(w.SignedIn());
    EXPECT_EQ(State().mfloatview, nullptr);
    EXPECT_EQ(ViewDriver::Find("floatButton"), nullptr);
}

TEST(StoreFloatMenu, TheTopUpEntryOpensTheListOnlyForAPassport) {
    MenuWorld w;
    ASSERT_TRUE(ViewDriver::Tap("floatButton"));
    // Changed while the menu is open: the entry looks at the passport when it is tapped, not when
    // the menu was built. The refused tap leaves the menu open for the second one.
    State().userInfo->passport = std::string();
    ASSERT_TRUE(ViewDriver::Tap("充值"));
    EXPECT_EQ(StoreWorld::Game()->presentedViewController(), nullptr);
    State().userInfo->passport = "hero";
    ASSERT_TRUE(ViewDriver::Tap("充值"));
    EXPECT_NE(dynamic_cast<sdk::MPayWayViewController*>(StoreWorld::Game()->presentedViewController()), nullptr);
    EXPECT_EQ(State().payAccessId, "300");
}

TEST(StorePassport, TheBalanceTextARefusalAndAFailure) {
    struct Case {
        const char* name;
        // Runs after the login and before the screen opens, so the login meets a working service
        // and just the balance request is affected.
        std::function<void(MenuWorld&)> set;
        const char* label;
        const char* toast;  // null: none
    };
    // The refusal arrives with HTTP status 200, so it is the code in the body that decides, and
    // its msg becomes the toast. In both failing cases the label stays empty, which tells them
    // apart from a real balance of 0.
    const std::vector<Case> cases = {
        {"no coins", [](MenuWorld&) {}, "0 米诺币", nullptr},
        {"refused",
         [](MenuWorld& w) {
             w.http.SetReply(StoreScripts::kBalancePath, {200, R"({"code": 3, "msg": "查询失败"})", "application/json"});
         },
         "", "查询失败"},
        {"no answer", [](MenuWorld&) { sdk::SdkSettings::Set("storeServiceAddress", "http://127.0.0.1:1"); }, "",
         "网络连接超时!code=1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuWorld w;
        c.set(w);
        ASSERT_TRUE(sdk::PresentPassPort());
        auto* screen = dynamic_cast<sdk::PassPortViewController*>(StoreWorld::Game()->presentedViewController());
        ASSERT_NE(screen, nullptr);
        // Cases with a toast pass at once and wait for the toast below instead; a request sent to
        // the unreachable address never shows up in the peer's record.
        ASSERT_TRUE(w.Run([&] { return w.On(StoreScripts::kBalancePath).size() == 1 || c.toast; }));
        if (c.toast) {
            ASSERT_TRUE(w.Run([&] { return StoreWorld::Toast(c.toast); }));
        } else {
            ASSERT_TRUE(w.Run([&] { return !screen->moneyLabel->text.empty(); }));
        }
        EXPECT_EQ(screen->moneyLabel->text, c.label);
    }
}

TEST(StorePassport, TheLogOutAlertCancelsOrLogsOutWithOrWithoutTheSavedRecord) {
    for (bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "with info.vesko" : "without info.vesko");
        MenuWorld w;
        // Created after the login, so it holds only what the alert's buttons cause.
        kittest::Seen seen({game::native::kFloatMenuLogout, sdk::MFloatMenoView::kRemove});
        // Copied before the log-out, to compare with the identity the request carries.
        const std::string identity = w.sdk->getSessionId();
        ASSERT_TRUE(sdk::PresentPassPort());
        ViewDriver::FinishAnimations();
        ASSERT_TRUE(ViewDriver::Tap("logout"));
        auto shown = device::UIAlertView::Shown();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->message, "是否确定注销此账号");
        EXPECT_EQ(shown[0]->buttonTitleAtIndex(0), "确定");
        ASSERT_TRUE(ViewDriver::Tap("取消"));
        EXPECT_TRUE(seen.all.empty());
        EXPECT_NE(StoreWorld::Game()->presentedViewController(), nullptr);
        EXPECT_TRUE(sdk::CMVeskoUtil::fileISExist("info.vesko"));

        // The file goes while the screen is already open, so the log-out must look for it at the
        // moment of confirming.
        if (!saved) sdk::CMVeskoUtil::deleteFile("info.vesko");
        ASSERT_TRUE(ViewDriver::Tap("logout"));
        ASSERT_TRUE(ViewDriver::Tap("确定"));
        ViewDriver::FinishAnimations();
        EXPECT_EQ(StoreWorld::Game()->presentedViewController(), nullptr);
        std::vector<std::string> names;
        for (const auto& n : seen.all) names.push_back(n.name);
        if (saved) {
            // The order matters: the button is told to go before the game hears of the log-out.
            EXPECT_EQ(names, (std::vector<std::string>{"REMOVE", game::native::kFloatMenuLogout}));
            EXPECT_EQ(State().mfloatview, nullptr);
            EXPECT_EQ(State().userInfo->token, "");
            EXPECT_FALSE(sdk::CMVeskoUtil::fileISExist("info.vesko"));
            // The request arrives some time after the tap, so wait for it before reading element
            // 0.
            ASSERT_TRUE(w.Run([&] { return !w.On(StoreScripts::kLogoutPath).empty(); }));
            EXPECT_EQ(StoreWorld::Param(w.On(StoreScripts::kLogoutPath)[0], "cIdentity"), identity);
        } else {
            // Without the saved record the screen still closes and the game is still told, but no
            // REMOVE is posted and the service is not called.
            EXPECT_EQ(names, std::vector<std::string>{game::native::kFloatMenuLogout});
            // Lets the world run on first, so that a late request would be caught by the check
            // below.
            w.kit.world.Step(5);
            EXPECT_TRUE(w.On(StoreScripts::kLogoutPath).empty());
        }
    }
}

TEST(StorePassport, ThePasswordChangeOpensTheRecoveryScreenFilledIn) {
    MenuWorld w;
    ASSERT_TRUE(sdk::PresentPassPort());
    ViewDriver::FinishAnimations();
    ASSERT_TRUE(ViewDriver::Tap("changePassword"));
    auto* passport = StoreWorld::Game()->presentedViewController();
    // The recovery screen is presented on top of the passport screen, so it is found there and not
    // on the game's controller.
    auto* find = dynamic_cast<sdk::MFindPWDViewController*>(passport->presentedViewController());
    ASSERT_NE(find, nullptr);
    EXPECT_TRUE(find->closeVCButton->hidden);
    EXPECT_EQ(find->passportTF->text, "hero");
    EXPECT_EQ(find->titleLable->text, "修改密码");
}

TEST(StoreCustomService, TheButtonsArePlacedByOrientationAndSystemAndDialTheHotline) {
    // In landscape the pair is centred across 1136 points with a gap of 60: 363 + 175 + 60 + 175 +
    // 363. In portrait the buttons stand one above the other, centred across 640: 232.5 + 175 +
    // 232.5. Both system versions must give the same frames.
    struct Case {
        const char* system;
        device::UIInterfaceOrientation orientation;
        CGRect one, two;
    };
    using O = device::UIInterfaceOrientation;
    for (const Case& c : {Case{"7.1", O::LandscapeRight, {363, 88, 175, 175}, {598, 88, 175, 175}},
                          Case{"8.0", O::LandscapeLeft, {363, 88, 175, 175}, {598, 88, 175, 175}},
                          Case{"7.1", O::Portrait, {232.5, 83, 175, 175}, {232.5, 319, 175, 175}},
                          Case{"8.0", O::Portrait, {232.5, 83, 175, 175}, {232.5, 319, 175, 175}}}) {
        SCOPED_TRACE(std::string(c.system) + " " + std::to_string(static_cast<int>(c.orientation)));
        MenuWorld w;
        device::DeviceFacts::set_systemVersion(c.system);
        kittest::Seen seen({sdk::store_names::kFloatmenuRotate, sdk::MFloatMenoView::kShirk});
        ASSERT_TRUE(sdk::PresentCustomServer());
        ViewDriver::FinishAnimations();
        auto* screen = dynamic_cast<sdk::CustomServerViewController*>(StoreWorld::Game()->presentedViewController());
        ASSERT_NE(screen, nullptr);
        // The test plays the system's part in a rotation: it sets the status bar, then calls the
        // controller's hook directly.
        device::UIApplication::setStatusBarOrientation(c.orientation);
        screen->willAnimateRotationToInterfaceOrientation(c.orientation);
        EXPECT_EQ(screen->number1Button->frame, c.one);
        EXPECT_EQ(screen->number2Button->frame, c.two);
        EXPECT_FALSE(seen.all.empty());
        // Only the last notification is compared, as opening the screen may have posted others
        // before it.
        EXPECT_EQ(seen.all.back().name, sdk::store_names::kFloatmenuRotate);
        device::UIApplication::setCanOpenScheme("tel", true);
        ASSERT_TRUE(ViewDriver::Tap("number2"));
        ASSERT_FALSE(ViewDriver::OpenedURLs().empty());
        EXPECT_EQ(ViewDriver::OpenedURLs().back(), "tel:4006000000");
        // Cleared so that the count of one below covers the back button alone.
        seen.all.clear();
        ASSERT_TRUE(ViewDriver::Tap("serviceBack"));
        ViewDriver::FinishAnimations();
        ASSERT_EQ(seen.all.size(), 1u);
        EXPECT_EQ(seen.all[0].name, sdk::MFloatMenoView::kShirk);
        // The orientation is set by a static call and not through w, so it is put back to
        // landscape before the next pass.
        device::UIApplication::setStatusBarOrientation(O::LandscapeRight);
    }
}

}  // namespace

}  // namespace store_float_menu_test
