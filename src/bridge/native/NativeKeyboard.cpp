/*
 * Shows a text bar above the system keyboard and passes the typed text to the game.
 * showTheKeyBoard prepares a hidden bar in the view and observes the keyboard; the keyboard's
 * notifications then place, show and hide that bar. On return the field's text is posted as a
 * notification, which VeskoInputPlugin receives and sends to its game object. The two classes
 * share nothing but that notification, and the bar is looked up by tag each time instead of being
 * kept as a pointer.
 */
#include "bridge/native/NativeKeyboard.h"

#include <memory>
#include <mutex>

#include "bridge/native/NativeInterface.h"
#include "bridge/native/NativeSide.h"
#include "platform/device/DeviceFacts.h"
#include "platform/engine/Debug.h"

namespace game::native {

using device::CGRect;
using device::NotificationCenter;

// ---- VeskoKeyDone ----

VeskoKeyDone& VeskoKeyDone::getInstance() {
    static std::once_flag once;
    static VeskoKeyDone* instance = nullptr;
    // Created once and not deleted, so the address given to the notification center and to the
    // field as delegate stays valid until the process ends.
    std::call_once(once, [] { instance = new VeskoKeyDone(); });
    return *instance;
}

void VeskoKeyDone::showTheKeyBoard(device::UIViewController* controller) {
    engine::Debug::Log("=====初始化=====");
    // A null controller leaves the weak pointer empty; Bar and Field then return null and the
    // other steps do nothing.
    controller_ = controller ? controller->weak_from_this() : std::weak_ptr<device::UIViewController>();
    addKeyBoardNotification();
    setUILogic();
}

void VeskoKeyDone::addKeyBoardNotification() {
    NotificationCenter& center = NotificationCenter::defaultCenter();
    // Once: a second registration would run every handler twice.
    if (center.isObserving(this, device::kKeyboardDidShow)) return;
    // The five observers are added together and dropped together by removeKBObserve, so the one
    // test above stands for them all.
    center.addObserver(this, device::kKeyboardWillShow, [](const device::Notification&) {});
    center.addObserver(this, device::kKeyboardDidShow, [this](const device::Notification& n) { keyboardShow(n); });
    center.addObserver(this, device::kKeyboardWillHide,
                       [this](const device::Notification& n) { keyboardWillHide(n); });
    center.addObserver(this, device::kKeyboardDidHide, [](const device::Notification&) {});
    center.addObserver(this, device::kKeyboardWillChangeFrame, [](const device::Notification&) {});
}

void VeskoKeyDone::setUILogic() {
    engine::Debug::Log("++++++++setUILogic++++++");
    const std::shared_ptr<device::UIViewController> controller = controller_.lock();
    if (!controller || !controller->view) return;
    // The bar already in the view is reused: lookups by tag find the first one only.
    if (Bar() != nullptr) {
        Bar()->hidden = true;
        return;
    }
    const CGRect v = controller->view->frame;
    // Below system version 8 the frame's height is taken as the bar's width: a 320 by 480 view
    // gives a bar 480 wide.
    const double w = device::DeviceFacts::systemVersionNumber() < 8 ? v.height : v.width;
    // The y of 1000 is a placeholder; keyboardShow sets the real frame before it unhides the bar.
    auto bar = std::make_shared<device::UIView>(CGRect{0, 1000, w, kBarHeight});
    bar->tag = kBarTag;
    bar->backgroundColor = "lightGray";
    auto field = std::make_shared<device::UITextField>(CGRect{10, 7, w - 20, 36});
    field->tag = kFieldTag;
    field->borderStyle = device::UITextField::BorderStyle::RoundedRect;
    field->backgroundColor = "white";
    field->clearButtonMode = device::UITextField::ViewMode::Always;
    field->returnKeyType = device::UITextField::ReturnKey::Done;
    field->delegate = this;
    bar->addSubview(field);
    bar->hidden = true;
    // From here the view keeps the bar alive, and later calls reach it through Bar().
    controller->view->addSubview(std::move(bar));
}

// Searches afresh on each call, so a view that has gone gives null instead of a stale pointer.
device::UIView* VeskoKeyDone::Bar() const {
    const std::shared_ptr<device::UIViewController> controller = controller_.lock();
    if (!controller || !controller->view) return nullptr;
    for (const auto& child : controller->view->subviews())
        if (device::UIView* found = child->viewWithTag(kBarTag)) return found;
    return nullptr;
}

device::UITextField* VeskoKeyDone::Field() const {
    device::UIView* bar = Bar();
    if (bar == nullptr) return nullptr;
    for (const auto& child : bar->subviews())
        if (device::UIView* found = child->viewWithTag(kFieldTag)) return dynamic_cast<device::UITextField*>(found);
    return nullptr;
}

void VeskoKeyDone::setTextFValue(const std::string& text, bool secure) {
    engine::Debug::Log("=====赋值=====");
    device::UITextField* field = Field();
    if (field == nullptr) return;
    field->secureTextEntry = secure;
    field->text = text;
}

void VeskoKeyDone::keyboardShow(const device::Notification& n) {
    engine::Debug::Log("=====键盘显示=====");
    const std::shared_ptr<device::UIViewController> controller = controller_.lock();
    device::UIView* bar = Bar();
    device::UITextField* field = Field();
    if (!controller || bar == nullptr || field == nullptr) return;
    const CGRect k = n.keyboardEndFrame;
    // The block captures locals by reference, so it has to run before this method returns.
    device::UIView::animate(n.animationDuration, [&] {
        const CGRect v = controller->view->frame;
        const bool tablet = device::DeviceFacts::idiom() == device::DeviceFacts::Idiom::Pad;
        const double version = device::DeviceFacts::systemVersionNumber();
        // The plain case: a keyboard whose top is at y 500 puts the 50-high bar at 450, across the
        // view's width.
        double y = k.y - kBarHeight;
        double width = v.width;
        if (tablet && version < 8) {
            // Here the position is measured along the view's width: with a view 768 wide and a
            // keyboard frame 352 wide, y is 768 - 352 - 50 = 366.
            y = v.width - k.width - kBarHeight;
            width = v.height;
        } else if (!tablet && version < 7) {
            // With a view 320 wide and k.x at 100, y is 320 - 100 - 50 = 170.
            y = v.width - k.x - kBarHeight;
            width = v.height;
        } else if (!tablet && version < 8) {
            y = k.x - kBarHeight;
            width = v.height;
        }
        bar->frame = CGRect{0, y, width, kBarHeight};
        engine::Debug::Log("tview frame log:" + bar->description());
        field->becomeFirstResponder();
    });
    bar->hidden = false;
}

void VeskoKeyDone::keyboardWillHide(const device::Notification&) {
    // The bar stays in the view, hidden, so the next showTheKeyBoard can reuse it.
    if (device::UIView* bar = Bar()) bar->hidden = true;
    engine::Debug::Log("=====键盘关闭=====");
}

bool VeskoKeyDone::textFieldShouldReturn(device::UITextField& field) {
    if (field.tag == kFieldTag) {
        // Posted before the field gives up the keyboard; the field keeps its text until
        // setTextFValue replaces it or the player edits it.
        NotificationCenter::defaultCenter().post(VeskoInputPlugin::kInputContent, field.text, this);
        field.resignFirstResponder();
    }
    return true;
}

void VeskoKeyDone::touchToHideKeyBoard() {
    if (device::UITextField* field = Field()) field->resignFirstResponder();
}

void VeskoKeyDone::removeKBObserve() {
    NotificationCenter::defaultCenter().removeObserver(this);
}

void VeskoKeyDone::Reset() {
    removeKBObserve();
    controller_.reset();
}

// ---- VeskoInputPlugin ----

VeskoInputPlugin& VeskoInputPlugin::getInstance() {
    static VeskoInputPlugin instance;
    return instance;
}

void VeskoInputPlugin::initWithGameObjectName(const std::string& name) {
    // A repeated call replaces the name, while the observer is still registered once.
    gameObjectName_ = name;
    addPlatformObservers();
}

void VeskoInputPlugin::addPlatformObservers() {
    NotificationCenter& center = NotificationCenter::defaultCenter();
    if (center.isObserving(this, kInputContent)) return;
    center.addObserver(this, kInputContent, [this](const device::Notification& n) { InputKeyBoard(n); });
}

void VeskoInputPlugin::removePlatformObservers() {
    NotificationCenter::defaultCenter().removeObserver(this, kInputContent);
}

void VeskoInputPlugin::InputKeyBoard(const device::Notification& n) {
    // Text that arrives before a name is set is dropped.
    if (gameObjectName_.empty()) return;
    ::UnitySendMessage(gameObjectName_.c_str(), "InputKeyBoard", BuildRawPayload(n.object).c_str());
}

void VeskoInputPlugin::Reset() {
    removePlatformObservers();
    gameObjectName_.clear();
}

}  // namespace game::native
