#include "ui/NativeKeyboardInput.h"

#include "bridge/BridgeComponents.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UILabel.h"

namespace game {

using widgets::TouchScreenKeyboard;
using widgets::UIInput;

namespace {

const bool g_installed = [] {
    UIInput::InstallKeyboardStrategy(&NativeKeyboardInput::Instance());
    return true;
}();

bool OnPhone() {
    return engine::Application::isMobilePlatform();
}

}  // namespace

NativeKeyboardInput& NativeKeyboardInput::Instance() {
    static NativeKeyboardInput instance;
    (void)g_installed;
    return instance;
}

void NativeKeyboardInput::OnSelectEvent(UIInput& input) {
    if (!OnPhone()) {
        input.KitSelectStart(false);
        input.UpdateLabel();
        return;
    }
    input.KitSelectStart(true);
    const bool password = input.inputType == UIInput::InputType::Password;
    // The bar starts from the value itself: an empty field's label shows its hint, which is no
    // text of the player's (typed after, it would become part of the value, and a bare return
    // would submit the hint); a password field's label shows only its mask.
    const std::string shown = input.value();
    IOSKeyBoard::isPassword = password;
    IOSKeyBoard::mKeyIn = shown;
    IOSKeyBoard::mKeyOut = shown;
    IOSKeyBoard::mKeyboard = UIInput::mKeyboard;
    lastOut_ = shown;
    TouchScreenKeyboard::hideInput = true;
    input.UpdateLabel();
}

void NativeKeyboardInput::OnDeselectEvent(UIInput& input) {
    if (OnPhone() && UIInput::mKeyboard && UIInput::selection == &input) {
        widgets::UILabel* l = input.label.get();
        if (l != nullptr && input.enabled() && input.gameObject()->activeInHierarchy()) {
            IOSKeyBoard::mKeyboard.reset();
            IOSKeyBoard::U3DtouchToHideKeyBoard();
        }
    }
    input.KitDeselectEvent();
}

void NativeKeyboardInput::OnValueValidated(UIInput& input, const std::string& validated) {
    if (OnPhone() && input.isSelected() && UIInput::mKeyboard && validated != input.cachedText())
        IOSKeyBoard::mKeyIn = validated;
}

void NativeKeyboardInput::Update(UIInput& input) {
    if (!OnPhone()) {
        input.KitUpdate();
        return;
    }
    if (!UIInput::mKeyboard || !input.isSelected()) return;
    std::shared_ptr<TouchScreenKeyboard> keyboard = UIInput::mKeyboard;
    if (IOSKeyBoard::BarShown()) {
        // Only a text the bar sent: the starting text handed to it is not a new value.
        if (IOSKeyBoard::mKeyOut != lastOut_) {
            lastOut_ = IOSKeyBoard::mKeyOut;
            if (lastOut_ != input.cachedText()) {
                input.set_cachedText(lastOut_);
                input.set_value(lastOut_);
            }
        }
    } else if (keyboard->text != input.cachedText()) {
        input.set_cachedText(keyboard->text);
        input.set_value(keyboard->text);
    }
    bool submitted = false;
    if (keyboard->done) {
        if (!keyboard->wasCanceled) {
            input.Submit();
            submitted = true;
        }
        UIInput::mKeyboard.reset();
        IOSKeyBoard::mKeyboard.reset();
        input.RemoveFocus();
        input.set_cachedText({});
    }
    if (IOSKeyBoard::done) {
        if (!submitted) input.Submit();
        UIInput::mKeyboard.reset();
        IOSKeyBoard::mKeyboard.reset();
        input.RemoveFocus();
        input.set_cachedText({});
        IOSKeyBoard::done = false;
    }
}

}  // namespace game
