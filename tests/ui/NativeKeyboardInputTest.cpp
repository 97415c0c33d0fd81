// Typing through the native input bar: the input field, the keyboard component on
// "MessageName", the bar over the device's views and the engine message back, on the test
// world's clock.
#include <gtest/gtest.h>

#include "bridge/BridgeComponents.h"
#include "bridge/VeskoPluginsUtils.h"
#include "bridge/native/NativeKeyboard.h"
#include "bridge/native/NativeSide.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceViews.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/PrefabDescription.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "support/LogCapture.h"
#include "support/UIWorld.h"

namespace native_keyboard_input_test {

namespace {

using engine::GameObject;
using game::IOSKeyBoard;
using game::native::VeskoKeyDone;
using widgets::UIInput;

// A log-in form: an account field (limit 8) with its default text, and a password field.
constexpr const char* kFormPrefab = R"({
 "name": "LoginForm",
 "components": [{"type": "UIPanel", "depth": 0}],
 "children": [
  {"name": "Account", "position": [0, 60, 0],
   "components": [{"type": "BoxCollider", "size": [300, 48, 0]},
                  {"type": "UIInput", "label": "@Account/Label", "defaultText": "Enter account",
                   "characterLimit": 8}],
   "children": [{"name": "Label", "components": [{"type": "UILabel", "text": "Enter account",
                  "width": 280, "height": 30, "depth": 3}]}]},
  {"name": "Password", "position": [0, -60, 0],
   "components": [{"type": "BoxCollider", "size": [300, 48, 0]},
                  {"type": "UIInput", "label": "@Password/Label", "inputType": "Password"}],
   "children": [{"name": "Label", "components": [{"type": "UILabel", "text": "",
                  "width": 280, "height": 30, "depth": 3}]}]}
 ]
})";

// These singletons and static members are process-wide and outlive a fixture, so state left by one
// test would show in the next. The platform is reset to the phone as well, so a test may switch to
// another one without restoring it.
void ResetAll() {
    game::native::NativeSide::Instance().Reset();
    game::VeskoPluginsUtils::Reset();
    device::UIApplication::Reset();
    device::DeviceFacts::Reset();
    IOSKeyBoard::ResetState();
    UIInput::ResetKeyboard();
    engine::Application::set_platform(engine::RuntimePlatform::IPhonePlayer);
}

class NativeKeyboardChain : public ::testing::Test {
protected:
    // The world member is already built when this body runs, and it is still alive when the
    // destructor's body runs, so both resets happen while the test world exists.
    NativeKeyboardChain() { ResetAll(); }
    ~NativeKeyboardChain() override { ResetAll(); }

    // The form is built here and not in the constructor because ASSERT_TRUE returns from the
    // enclosing function, which a constructor does not allow. If an assertion fails here, gtest
    // skips the test body, so the tests can use both inputs without checking them.
    void SetUp() override {
        root = world.CreateUIRoot();
        auto desc = engine::PrefabParser::ParsePrefab(kFormPrefab, "LoginForm.prefab.json");
        ASSERT_TRUE(desc);
        engine::Prefab::Build(*desc, root->transform());
        account = world.FindAny("UI Root/LoginForm/Account")->GetComponent<UIInput>();
        password = world.FindAny("UI Root/LoginForm/Password")->GetComponent<UIInput>();
        ASSERT_TRUE(account && password);
        for (UIInput* input : {account, password}) {
            // The callbacks read UIInput::current when they run, so the same lambda serves both
            // inputs. The object's name in the entry tells them apart, as in "change Account
            // playeron".
            widgets::EventDelegate::Add(input->onChange, widgets::EventDelegate::Callback(&events, [this] {
                events.push_back("change " + UIInput::current->gameObject()->name() + " " + UIInput::current->value());
            }));
            widgets::EventDelegate::Add(input->onSubmit, widgets::EventDelegate::Callback(&events, [this] {
                events.push_back("submit " + UIInput::current->gameObject()->name() + " " + UIInput::current->value());
            }));
        }
        world.Step();
    }

    // What the channel's first login result does: the keyboard component on "MessageName".
    IOSKeyBoard* AddKeyboard() {
        // A test that wants the native bar calls this before it taps an input. Without the
        // component a tap still opens the engine keyboard, but no text is sent to the native side.
        auto* kb = game::VeskoPluginsUtils::get_getInstance().get_goMessage()->AddComponent<IOSKeyBoard>();
        kb->InitCallBack("MessageName");
        world.Step();
        return kb;
    }
    // The field and the bar are looked up at each call and not kept, so a test sees the current
    // objects. Either may be null, hence the assertions before the first use.
    device::UITextField* Field() { return VeskoKeyDone::getInstance().Field(); }
    device::UIView* Bar() { return VeskoKeyDone::getInstance().Bar(); }
    // Taps the input, lets the engine keyboard become active and the system keyboard show.
    void Open(const char* path) {
        // A failed assertion returns from this helper and not from the test, so after a missed tap
        // the calling test carries on with its next line.
        ASSERT_TRUE(world.Tap(path));
        world.Advance(0.5f);
    }
    void TypeInBarAndReturn(const std::string& text) {
        // Typing appends to what the field already holds: "old" followed by "S3cret!" gives
        // "oldS3cret!". A test that wants to replace the text has to change Field()->text first.
        ASSERT_TRUE(device::SystemKeyboard::Instance().Type(text));
        ASSERT_TRUE(device::SystemKeyboard::Instance().PressReturn());
        world.Step();  // the engine message arrives and the field takes it
    }

    widgets::testing::UIWorld world;
    // These pointers refer to objects living in the world. The fixture does not own them and must
    // not delete them.
    GameObject* root = nullptr;
    UIInput* account = nullptr;
    UIInput* password = nullptr;
    // Changes and submits of both inputs go into one list, so comparing it checks their order and
    // number as well as their text.
    std::vector<std::string> events;
};

TEST_F(NativeKeyboardChain, APlayerTypesTheAccountInTheBarAndItIsSubmittedOnce) {
    AddKeyboard();
    Open("UI Root/LoginForm/Account");
    EXPECT_FALSE(IOSKeyBoard::isPassword);
    // The empty field's label shows its default text; the bar starts empty, not with that hint.
    EXPECT_EQ(IOSKeyBoard::mKeyIn, "");
    EXPECT_TRUE(widgets::TouchScreenKeyboard::hideInput);
    ASSERT_TRUE(Field() && Bar());
    EXPECT_FALSE(Bar()->hidden);
    EXPECT_TRUE(Field()->isFirstResponder());
    EXPECT_FALSE(Field()->secureTextEntry);
    EXPECT_EQ(Field()->text, "");
    EXPECT_TRUE(account->value().empty());

    // The text has 11 characters and the limit is 8, so "playeron" stays and "e99" is dropped.
    TypeInBarAndReturn("playerone99");
    EXPECT_EQ(account->value(), "playeron");  // cut to the limit
    // There is a single change entry although many characters were typed, because the input takes
    // the bar's text as a whole on return.
    EXPECT_EQ(events, (std::vector<std::string>{"change Account playeron", "submit Account playeron"}));
    EXPECT_FALSE(account->isSelected());
    // The flag and the keyboard must both be cleared once the text is taken. Left set, they could
    // make a later frame submit the same text again, which the one-second wait below would reveal.
    EXPECT_FALSE(IOSKeyBoard::done);
    EXPECT_FALSE(IOSKeyBoard::mKeyboard);
    EXPECT_TRUE(Bar()->hidden);
    world.Advance(1.0f);
    EXPECT_EQ(events.size(), 2u);  // nothing submits again
}

TEST_F(NativeKeyboardChain, APasswordFieldShowsItsValueSecurelyAndTakesTheClearText) {
    AddKeyboard();
    password->set_value("old");
    // The capture starts before the input is opened, so it covers the opening, the typing and the
    // submit.
    testsupport::LogCapture log;
    Open("UI Root/LoginForm/Password");
    EXPECT_TRUE(IOSKeyBoard::isPassword);
    EXPECT_EQ(IOSKeyBoard::mKeyIn, "old");  // the value, not the mask the label shows
    ASSERT_TRUE(Field());
    EXPECT_TRUE(Field()->secureTextEntry);
    EXPECT_EQ(Field()->text, "old");
    TypeInBarAndReturn("S3cret!");
    EXPECT_EQ(password->value(), "oldS3cret!");
    // Just the last entry is compared, since setting the value and taking the text can put change
    // entries before it.
    EXPECT_EQ(events.back(), "submit Password oldS3cret!");
    // Neither the typed part nor the earlier value of a password may reach the log.
    EXPECT_FALSE(log.Contains("S3cret"));
    EXPECT_FALSE(log.Contains("old"));
}

TEST_F(NativeKeyboardChain, AValueSetWhileEditingIsWhatTheBarShowsNext) {
    AddKeyboard();
    Open("UI Root/LoginForm/Account");
    account->set_value("fromcode");
    // No frame runs between the two lines, so set_value itself has to pass the new text on.
    EXPECT_EQ(IOSKeyBoard::mKeyIn, "fromcode");
}

TEST_F(NativeKeyboardChain, DeselectingHidesTheBarAndSendsNothing) {
    AddKeyboard();
    account->set_value("kept");
    // Drops whatever set_value recorded, so the list holds just what happens from the opening on.
    events.clear();
    Open("UI Root/LoginForm/Account");
    // The field now holds "kepttyped", but return is not pressed, so this text must be discarded.
    Field()->text += "typed";
    account->RemoveFocus();
    // These checks come before any further frame: losing the focus has to close the keyboard and
    // hide the bar within the call.
    EXPECT_FALSE(IOSKeyBoard::mKeyboard);
    EXPECT_FALSE(Field()->isFirstResponder());
    EXPECT_TRUE(Bar()->hidden);
    // The wait gives a late engine message time to arrive, so the empty list also proves that none
    // is on its way.
    world.Advance(1.0f);
    EXPECT_EQ(account->value(), "kept");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(world.LabelText("UI Root/LoginForm/Account/Label"), "kept");
}

TEST_F(NativeKeyboardChain, AnEmptyBarSubmitsAnEmptyValue) {
    AddKeyboard();
    account->set_value("was");
    events.clear();
    Open("UI Root/LoginForm/Account");
    // The bar opens with "was", and typing appends, so the field must be emptied first. Typing ""
    // then adds nothing, and return sends an empty text.
    Field()->text.clear();
    TypeInBarAndReturn("");
    EXPECT_EQ(account->value(), "");
    // Each entry ends with a space because the value after the name is empty. Emptying a field
    // counts as a change and is submitted like other text.
    EXPECT_EQ(events, (std::vector<std::string>{"change Account ", "submit Account "}));
}

TEST_F(NativeKeyboardChain, TwoInputsInTurnEachShowTheBarWithTheirOwnText) {
    AddKeyboard();
    account->set_value("acc");
    password->set_value("pw");
    Open("UI Root/LoginForm/Account");
    EXPECT_EQ(Field()->text, "acc");
    EXPECT_FALSE(Field()->secureTextEntry);
    // The account is neither submitted nor deselected first, so the focus moves straight across.
    // Hiding the bar for the account must not undo showing it for the password.
    Open("UI Root/LoginForm/Password");
    ASSERT_TRUE(password->isSelected());
    EXPECT_EQ(Field()->text, "pw");
    EXPECT_TRUE(Field()->secureTextEntry);
    EXPECT_FALSE(Bar()->hidden);
    EXPECT_TRUE(Field()->isFirstResponder());
    TypeInBarAndReturn("2");
    // The new text goes to the selected input alone: "pw" plus "2" gives "pw2", while the account
    // keeps "acc".
    EXPECT_EQ(password->value(), "pw2");
    EXPECT_EQ(account->value(), "acc");
}

TEST_F(NativeKeyboardChain, TypingBeforeTheKeyboardComponentExistsIsTaken) {
    // The login screen before the first channel-login result: the engine keyboard only.
    ASSERT_TRUE(world.Type("UI Root/LoginForm/Account", "early", true));
    EXPECT_EQ(account->value(), "early");
    EXPECT_EQ(events, (std::vector<std::string>{"change Account early", "submit Account early"}));
    // With no keyboard component, the text came through the engine keyboard and the native side
    // was never asked to show any.
    EXPECT_EQ(game::native::NativeSide::Instance().CountOf("U3DSetText"), 0u);
}

TEST_F(NativeKeyboardChain, BothKeyboardsDoneInOneFrameSubmitOnce) {
    AddKeyboard();
    Open("UI Root/LoginForm/Account");
    Field()->text = "both";
    ASSERT_TRUE(device::SystemKeyboard::Instance().PressReturn());
    // The return press is still waiting for the next frame when the engine keyboard is marked done
    // by hand, so one step meets both endings. Handling each of them would add a second "submit
    // Account both".
    UIInput::mKeyboard->done = true;
    world.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"change Account both", "submit Account both"}));
    EXPECT_FALSE(account->isSelected());
    EXPECT_FALSE(IOSKeyBoard::done);
    EXPECT_FALSE(IOSKeyBoard::mKeyboard);
}

TEST_F(NativeKeyboardChain, OtherPlatformsOpenNoKeyboard) {
    AddKeyboard();
    // The platform must change before the tap, because the choice to open a keyboard is made when
    // the input is selected.
    engine::Application::set_platform(engine::RuntimePlatform::OSXEditor);
    ASSERT_TRUE(world.Tap("UI Root/LoginForm/Account"));
    world.Advance(0.5f);
    // Selection itself does not depend on the platform. What is missing here is both keyboards and
    // the message to the native side.
    EXPECT_TRUE(account->isSelected());
    EXPECT_FALSE(UIInput::mKeyboard);
    EXPECT_FALSE(IOSKeyBoard::mKeyboard);
    EXPECT_FALSE(device::SystemKeyboard::Instance().visible());
    EXPECT_EQ(game::native::NativeSide::Instance().CountOf("U3DSetText"), 0u);
}

}  // namespace

}  // namespace native_keyboard_input_test
