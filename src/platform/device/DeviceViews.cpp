#include "platform/device/DeviceViews.h"

#include <algorithm>
#include <cstdio>

#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace device {

// ---- views ----

UIView::UIView(CGRect f) : frame(f) {}

UIView::~UIView() {
    for (auto& child : subviews_) child->superview_ = nullptr;
}

void UIView::addSubview(std::shared_ptr<UIView> view) {
    if (!view || view.get() == this) return;
    view->superview_ = this;
    subviews_.push_back(std::move(view));
}

UIView* UIView::viewWithTag(int wanted) {
    if (tag == wanted) return this;
    for (auto& child : subviews_)
        if (UIView* found = child->viewWithTag(wanted)) return found;
    return nullptr;
}

std::string UIView::description() const {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "<UIView frame = (%g %g; %g %g); tag = %d%s>", frame.x, frame.y,
                  frame.width, frame.height, tag, hidden ? "; hidden = YES" : "");
    return buffer;
}

void UIView::animate(double, const std::function<void()>& changes) {
    if (changes) changes();
}

UITextField::UITextField(CGRect f) : UIView(f) {}

UITextField::~UITextField() {
    SystemKeyboard::Instance().Unfocus(this);
}

bool UITextField::becomeFirstResponder() {
    if (hidden) return false;
    SystemKeyboard::Instance().Focus(this);
    return true;
}

bool UITextField::resignFirstResponder() {
    SystemKeyboard::Instance().Unfocus(this);
    return true;
}

bool UITextField::isFirstResponder() const {
    return SystemKeyboard::Instance().focusedField() == this;
}

UIViewController::UIViewController()
    : view(std::make_shared<UIView>(CGRect{0, 0, static_cast<double>(engine::Screen::width()),
                                           static_cast<double>(engine::Screen::height())})) {}

namespace {
std::unique_ptr<UIViewController>& Root() {
    static std::unique_ptr<UIViewController> root;
    return root;
}
}  // namespace

UIViewController* UIApplication::rootViewController() {
    if (!Root()) Root() = std::make_unique<UIViewController>();
    return Root().get();
}

namespace {
int& BadgeNumber() {
    static int badge = 0;
    return badge;
}
bool& StatusBarHidden() {
    static bool hidden = false;
    return hidden;
}
}  // namespace

int UIApplication::applicationIconBadgeNumber() {
    return BadgeNumber();
}

void UIApplication::setApplicationIconBadgeNumber(int number) {
    BadgeNumber() = number;
}

bool UIApplication::statusBarHidden() {
    return StatusBarHidden();
}

void UIApplication::setStatusBarHidden(bool hidden) {
    StatusBarHidden() = hidden;
}

void UIApplication::Reset() {
    StatusBarHidden() = false;
    BadgeNumber() = 0;
    SystemKeyboard::Instance().Reset();
    NotificationCenter::defaultCenter().Reset();
    Root().reset();
}

// ---- the notification centre ----

NotificationCenter& NotificationCenter::defaultCenter() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(const void* observer, std::string name, Handler handler, const void* sender) {
    if (!handler) return;
    entries_.push_back({observer, std::move(name), sender, std::move(handler), nextId_++});
}

void NotificationCenter::removeObserver(const void* observer) {
    std::erase_if(entries_, [&](const Entry& e) { return e.observer == observer; });
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.observer == observer && e.name == name; });
}

bool NotificationCenter::isObserving(const void* observer, const std::string& name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.observer == observer && e.name == name; });
}

void NotificationCenter::post(const Notification& n) {
    // Over the ids present now: a handler may add or remove observations.
    std::vector<int> ids;
    for (const Entry& e : entries_)
        if (e.name == n.name && (e.sender == nullptr || e.sender == n.sender)) ids.push_back(e.id);
    for (int id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) continue;
        Handler handler = it->handler;
        handler(n);
    }
}

void NotificationCenter::post(std::string name, std::string object, const void* sender) {
    Notification n;
    n.name = std::move(name);
    n.object = std::move(object);
    n.sender = sender;
    post(n);
}

void NotificationCenter::post(std::string name, std::vector<std::pair<std::string, std::string>> userInfo,
                              const void* sender) {
    Notification n;
    n.name = std::move(name);
    n.userInfo = std::move(userInfo);
    n.sender = sender;
    post(n);
}

void NotificationCenter::Reset() {
    entries_.clear();
}

// ---- the system keyboard ----

SystemKeyboard& SystemKeyboard::Instance() {
    static SystemKeyboard keyboard;
    return keyboard;
}

SystemKeyboard::SystemKeyboard() {
    engine::Runtime::Instance().AddFrameHook([this] { Pump(); });
}

Notification SystemKeyboard::Make(const char* name) const {
    Notification n;
    n.name = name;
    n.sender = this;
    n.animationDuration = animationDuration;
    n.keyboardEndFrame = endFrame;
    return n;
}

void SystemKeyboard::Show() {
    if (visible_) return;
    visible_ = true;
    std::erase_if(pending_, [](const Pending& p) { return p.name == kKeyboardDidHide; });
    pending_.push_back({kKeyboardDidShow, engine::Time::unscaledTimeAsDouble() + animationDuration});
    NotificationCenter::defaultCenter().post(Make(kKeyboardWillChangeFrame));
    NotificationCenter::defaultCenter().post(Make(kKeyboardWillShow));
}

void SystemKeyboard::Hide() {
    if (!visible_) return;
    visible_ = false;
    std::erase_if(pending_, [](const Pending& p) { return p.name == kKeyboardDidShow; });
    pending_.push_back({kKeyboardDidHide, engine::Time::unscaledTimeAsDouble() + animationDuration});
    NotificationCenter::defaultCenter().post(Make(kKeyboardWillChangeFrame));
    NotificationCenter::defaultCenter().post(Make(kKeyboardWillHide));
}

void SystemKeyboard::EngineKeyboardOpened() {
    Show();
}

void SystemKeyboard::EngineKeyboardClosed() {
    if (focused_ == nullptr) Hide();
}

void SystemKeyboard::Focus(UITextField* field) {
    focused_ = field;
    Show();
}

void SystemKeyboard::Unfocus(UITextField* field) {
    if (focused_ != field || field == nullptr) return;
    focused_ = nullptr;
    Hide();
}

bool SystemKeyboard::Type(const std::string& text) {
    if (focused_ == nullptr) return false;
    focused_->text += text;
    return true;
}

bool SystemKeyboard::PressReturn() {
    UITextField* field = focused_;
    if (field == nullptr) return false;
    if (field->delegate) field->delegate->textFieldShouldReturn(*field);
    return true;
}

void SystemKeyboard::Pump() {
    const double now = engine::Time::unscaledTimeAsDouble();
    std::vector<Pending> due;
    for (const Pending& p : pending_)
        if (p.at <= now) due.push_back(p);
    std::erase_if(pending_, [&](const Pending& p) { return p.at <= now; });
    for (const Pending& p : due) NotificationCenter::defaultCenter().post(Make(p.name));
}

void SystemKeyboard::Reset() {
    visible_ = false;
    focused_ = nullptr;
    pending_.clear();
    animationDuration = 0.25;
    endFrame = CGRect{0, 378, 1136, 262};
}

}  // namespace device
