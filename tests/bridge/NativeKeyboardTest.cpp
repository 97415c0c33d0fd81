// The native input bar over the device's views: its frame beside the system keyboard, the
// return key's text to the remembered object, and its observers.
#include <gtest/gtest.h>

#include <memory>

#include "BridgeFixture.h"
#include "bridge/BridgeComponents.h"
#include "bridge/native/NativeInterface.h"
#include "bridge/native/NativeKeyboard.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceViews.h"
#include "platform/widgets/UIInput.h"
#include "support/LogCapture.h"

namespace native_keyboard_test {

namespace {

using device::CGRect;
using device::DeviceFacts;
using game::IOSKeyBoard;
using game::native::VeskoKeyDone;

class NativeKeyboard : public bridgetest::BridgeTest {
protected:
    NativeKeyboard() { Clean(); }
    ~NativeKeyboard() override { Clean(); }
    static void Clean() {
        device::UIApplication::Reset();
        DeviceFacts::Reset();
        IOSKeyBoard::ResetState();
    }
    VeskoKeyDone& bar() { return VeskoKeyDone::getInstance(); }
    // The keyboard comes up and its show animation runs.
    void ShowKeyboard(CGRect end) {
        device::SystemKeyboard::Instance().endFrame = end;
        device::SystemKeyboard::Instance().EngineKeyboardOpened();
        world.Advance(0.5f);
    }
    IOSKeyBoard* Receiver() { return facade().get_goMessage()->AddComponent<IOSKeyBoard>(); }
};

TEST_F(NativeKeyboard, TheBarSitsAboveTheKeyboardByIdiomAndSystemVersion) {
    // The root view is 1136 x 640 (vw x vh).
    struct Case {
        DeviceFacts::Idiom idiom;
        const char* version;
        CGRect keyboard;
        CGRect bar;
    };
    using I = DeviceFacts::Idiom;
    const Case cases[] = {
        {I::Phone, "8.0", {0, 378, 1136, 262}, {0, 328, 1136, 50}},  // keyboard y - 50, view width
        {I::Phone, "7.1", {250, 0, 262, 1136}, {0, 200, 640, 50}},   // keyboard x - 50, view height
        {I::Phone, "6.1", {300, 0, 262, 1136}, {0, 786, 640, 50}},   // vw - keyboard x - 50
        {I::Pad, "9.0", {0, 300, 1136, 340}, {0, 250, 1136, 50}},    // keyboard y - 50
        {I::Pad, "7.0", {0, 0, 400, 1136}, {0, 686, 640, 50}},       // vw - keyboard width - 50
    };
    for (const Case& c : cases) {
        device::UIApplication::Reset();
        DeviceFacts::set_idiom(c.idiom);
        DeviceFacts::set_systemVersion(c.version);
        ::U3DKeyBoardCallBack("MessageName");
        ::U3DKeyBoard();
        ASSERT_TRUE(bar().Bar() && bar().Field()) << c.version;
        const double width = c.version[0] < '8' && c.version[1] == '.' ? 640 : 1136;
        EXPECT_EQ(bar().Bar()->frame, (CGRect{0, 1000, width, 50})) << c.version;  // prepared off screen
        EXPECT_EQ(bar().Field()->frame, (CGRect{10, 7, width - 20, 36})) << c.version;
        EXPECT_TRUE(bar().Bar()->hidden);
        ShowKeyboard(c.keyboard);
        EXPECT_EQ(bar().Bar()->frame, c.bar) << c.version;
        EXPECT_FALSE(bar().Bar()->hidden) << c.version;
        EXPECT_TRUE(bar().Field()->isFirstResponder()) << c.version;
    }
}

TEST_F(NativeKeyboard, ReturnInAPasswordFieldSendsTheClearTextAndLogsNone) {
    Receiver()->InitCallBack("MessageName");
    testsupport::LogCapture log;
    ::U3DSetText("secret", true);
    ShowKeyboard({0, 378, 1136, 262});
    device::UITextField* field = bar().Field();
    ASSERT_TRUE(field);
    EXPECT_EQ(field->borderStyle, device::UITextField::BorderStyle::RoundedRect);
    EXPECT_EQ(field->clearButtonMode, device::UITextField::ViewMode::Always);
    EXPECT_EQ(field->returnKeyType, device::UITextField::ReturnKey::Done);
    EXPECT_TRUE(field->secureTextEntry);
    ASSERT_TRUE(device::SystemKeyboard::Instance().Type(" & more=1"));
    ASSERT_TRUE(device::SystemKeyboard::Instance().PressReturn());
    EXPECT_TRUE(bar().Bar()->hidden);  // the keyboard goes and takes the bar with it
    EXPECT_FALSE(device::SystemKeyboard::Instance().visible());
    world.Step();
    EXPECT_EQ(IOSKeyBoard::mKeyOut, "secret & more=1");  // raw, unchanged
    EXPECT_TRUE(IOSKeyBoard::done);
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    EXPECT_TRUE(log.Contains("tview frame log:"));
}

TEST_F(NativeKeyboard, WithoutARememberedTargetTheTextGoesNowhere) {
    Receiver();
    ::U3DKeyBoard();
    ShowKeyboard({0, 378, 1136, 262});
    testsupport::LogCapture log;
    ASSERT_TRUE(device::SystemKeyboard::Instance().Type("lost"));
    ASSERT_TRUE(device::SystemKeyboard::Instance().PressReturn());
    world.Step();
    EXPECT_FALSE(IOSKeyBoard::done);
    EXPECT_FALSE(log.Contains("SendMessage"));
    // Without a prepared bar the entries find no field and do nothing.
    device::UIApplication::Reset();
    native().Reset();
    ::U3DSetText("x", false);
    ::U3DtouchToHideKeyBoard();
    EXPECT_EQ(bar().Field(), nullptr);
}

TEST_F(NativeKeyboard, RemovingTheObserversStopsTheBarFollowingTheKeyboard) {
    ::U3DKeyBoardCallBack("MessageName");
    ::U3DKeyBoard();
    ::U3DremoveKBObserve();
    ShowKeyboard({0, 378, 1136, 262});
    EXPECT_TRUE(bar().Bar()->hidden);
    EXPECT_EQ(bar().Bar()->frame.y, 1000);
    // Preparing again follows it again.
    device::SystemKeyboard::Instance().EngineKeyboardClosed();
    world.Advance(0.5f);
    ::U3DKeyBoard();
    ShowKeyboard({0, 378, 1136, 262});
    EXPECT_FALSE(bar().Bar()->hidden);
}

TEST_F(NativeKeyboard, PreparingAgainReusesTheBarAndObservesOnce) {
    ::U3DKeyBoardCallBack("MessageName");
    ::U3DKeyBoard();
    device::UIView* first = bar().Bar();
    ::U3DKeyBoard();
    ::U3DKeyBoard();
    EXPECT_EQ(bar().Bar(), first);
    EXPECT_EQ(device::UIApplication::rootViewController()->view->subviews().size(), 1u);
    testsupport::LogCapture log;
    ShowKeyboard({0, 378, 1136, 262});
    EXPECT_EQ(log.Count("=====键盘显示====="), 1u);  // one handler per notification
}

TEST_F(NativeKeyboard, TheBarShowsOncePerKeyboardActivation) {
    IOSKeyBoard* kb = Receiver();
    kb->InitCallBack("MessageName");
    IOSKeyBoard::mKeyIn = "start";
    IOSKeyBoard::isPassword = false;
    IOSKeyBoard::done = true;
    IOSKeyBoard::mKeyboard = widgets::TouchScreenKeyboard::Open("start");
    native().ClearCalls();
    world.Step(3);
    EXPECT_EQ(native().CountOf("U3DSetText"), 1u);
    EXPECT_TRUE(kb->isShow);
    EXPECT_FALSE(IOSKeyBoard::done);
    EXPECT_EQ(bar().Field()->text, "start");
    IOSKeyBoard::mKeyboard->active = false;
    world.Step();
    EXPECT_FALSE(kb->isShow);
    IOSKeyBoard::mKeyboard->active = true;
    world.Step();
    EXPECT_EQ(native().CountOf("U3DSetText"), 2u);
    kb->CloseKeyBoard();
    EXPECT_FALSE(kb->isShow);
    EXPECT_EQ(native().CountOf("U3DremoveKBObserve"), 1u);
}

// At exit the main window goes with its root controller first and then its views: the bar's
// field, still holding the keyboard, gives it back and the bar hears the keyboard hide after the
// controller it was prepared in is gone.
TEST_F(NativeKeyboard, TheBarsFieldGoingAfterItsControllerHidesTheKeyboardWithoutTouchingIt) {
    auto window = std::make_shared<device::UIWindow>();
    window->rootViewController = std::make_shared<device::UIViewController>();
    window->rootViewController->loadViewIfNeeded();
    window->addSubview(window->rootViewController->view);
    ::U3DKeyBoardCallBack("MessageName");
    bar().showTheKeyBoard(window->rootViewController.get());
    ShowKeyboard({0, 378, 1136, 262});
    ASSERT_TRUE(bar().Field() && bar().Field()->isFirstResponder());
    testsupport::LogCapture log;
    window.reset();
    EXPECT_FALSE(device::SystemKeyboard::Instance().visible());
    EXPECT_EQ(device::SystemKeyboard::Instance().focusedView(), nullptr);
    EXPECT_TRUE(log.Contains("=====键盘关闭====="));
    EXPECT_EQ(bar().Bar(), nullptr);
}

}  // namespace

}  // namespace native_keyboard_test
