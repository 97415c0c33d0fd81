#pragma once
// The native keyboard: an input bar of our own (a grey strip holding one text field) that sits
// right above the system keyboard while the player types and hands the finished text to the
// game when the return key is pressed.
//
//   VeskoKeyDone      owns the bar (tag 1324, its field tag 1325), follows the system keyboard
//                     and posts "VESKOGAME_INPUT_CONTENT" with the field's text on return.
//   VeskoInputPlugin  remembers the object that receives the text and sends it as the engine
//                     message "InputKeyBoard", unchanged (a raw payload).
//
// The field's text (a password, too) is never written to the log.
//
// A repeated showTheKeyBoard reuses the bar already in the view and registers the keyboard
// observers once, so every activation has exactly one bar and one set of handlers.
//
// Main thread; the one-time creation of each instance is thread-safe.
#include <memory>
#include <string>

#include "platform/device/DeviceViews.h"

namespace game::native {

class VeskoKeyDone : public device::UITextFieldDelegate {
public:
    static constexpr int kBarTag = 1324;
    static constexpr int kFieldTag = 1325;
    static constexpr double kBarHeight = 50;

    static VeskoKeyDone& getInstance();

    void showTheKeyBoard(device::UIViewController* controller);
    void setTextFValue(const std::string& text, bool secure);
    void touchToHideKeyBoard();
    void removeKBObserve();

    // The bar and its field in the remembered view controller's view; null when not prepared.
    device::UIView* Bar() const;
    device::UITextField* Field() const;

    bool textFieldShouldReturn(device::UITextField& field) override;

    // Forgets the view controller and the observations (tests, a new run).
    void Reset();

private:
    VeskoKeyDone() = default;
    void addKeyBoardNotification();
    void setUILogic();
    void keyboardShow(const device::Notification& n);
    void keyboardWillHide(const device::Notification& n);

    // Held weakly: the controller is the main window's and goes with it at exit, when the bar's
    // field, if it has the keyboard, still hands it back and this hears the keyboard hide.
    std::weak_ptr<device::UIViewController> controller_;
};

class VeskoInputPlugin {
public:
    static constexpr const char* kInputContent = "VESKOGAME_INPUT_CONTENT";

    static VeskoInputPlugin& getInstance();

    // Remembers a copy of the name and observes the bar's texts.
    void initWithGameObjectName(const std::string& name);
    void addPlatformObservers();
    void removePlatformObservers();
    // The bar's text to the remembered object; nothing without one.
    void InputKeyBoard(const device::Notification& n);

    const std::string& gameObjectName() const { return gameObjectName_; }
    void Reset();

private:
    VeskoInputPlugin() = default;
    std::string gameObjectName_;
};

}  // namespace game::native
