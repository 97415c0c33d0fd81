/*
 * Plays the phone's view system in memory: colours and fonts parsed from text, a tree of views,
 * controllers that show them, windows, notifications and the keyboard. Parents own their children
 * through shared pointers, while the pointers back up, the window list and the keyboard's focus
 * are raw, so removals and destructors clear them. A touch on a text field passes its delegate and
 * reaches SystemKeyboard, which posts its "will" notices at once and its "did" notices from a
 * frame hook. Orientation, windows and counters sit in one AppState, which UIApplication::Reset
 * restores along with the other services.
 */
#include "platform/device/DeviceViews.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "platform/device/AppLifecycle.h"
#include "platform/device/DeviceHardware.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/RunLoop.h"
#include "platform/device/WebView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace device {

// ---- colours ----

namespace {

struct Named {
    const char* name;
    double r, g, b, a;
};
constexpr Named kNamedColors[] = {
    {"clear", 0, 0, 0, 0},          {"black", 0, 0, 0, 1},        {"white", 1, 1, 1, 1},
    {"lightGray", 2 / 3.0, 2 / 3.0, 2 / 3.0, 1}, {"gray", 0.5, 0.5, 0.5, 1}, {"darkGray", 1 / 3.0, 1 / 3.0, 1 / 3.0, 1},
    {"red", 1, 0, 0, 1},            {"green", 0, 1, 0, 1},        {"blue", 0, 0, 1, 1},
    {"yellow", 1, 1, 0, 1},         {"orange", 1, 0.5, 0, 1},     {"cyan", 0, 1, 1, 1},
    {"magenta", 1, 0, 1, 1},        {"purple", 0.5, 0, 0.5, 1},   {"brown", 0.6, 0.4, 0.2, 1},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Tries the names first, matched exactly and with case, then "#RRGGBB" or "#RRGGBBAA". The output
// is written only on success, so a failed parse leaves it as it was.
bool ParseColor(const std::string& text, UIColor& out) {
    for (const Named& n : kNamedColors) {
        if (text == n.name) {
            out.r = n.r, out.g = n.g, out.b = n.b, out.a = n.a;
            out.name = text;
            return true;
        }
    }
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    int channels[4] = {0, 0, 0, 255};
    for (size_t i = 1; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // i runs 1, 3, 5, 7 and fills channels 0 to 3. "#FF8000" gives 255, 128, 0, and alpha
        // keeps its preset 255, so six digits mean an opaque colour.
        channels[(i - 1) / 2] = hi * 16 + lo;
    }
    out.r = channels[0] / 255.0, out.g = channels[1] / 255.0, out.b = channels[2] / 255.0, out.a = channels[3] / 255.0;
    out.name = text;
    return true;
}

// Rounds to the nearest step: 0.5 gives lround(127.5) = 128. The clamp has to come before the
// cast, as 1.2 gives 306, which would wrap to 50 in a byte.
uint8_t Channel(double v) {
    return static_cast<uint8_t>(std::clamp(std::lround(v * 255.0), 0L, 255L));
}

}  // namespace

UIColor::UIColor(const char* text) : UIColor(std::string(text ? text : "")) {}

// Text that cannot be parsed, the empty string included, becomes fully transparent and is named
// "clear". Known tells such text apart from a real "clear".
UIColor::UIColor(const std::string& text) {
    if (!ParseColor(text, *this)) {
        r = g = b = a = 0;
        name = "clear";
    }
}

UIColor UIColor::colorWithRGBA(double r, double g, double b, double a) {
    UIColor c;
    c.r = r, c.g = g, c.b = b, c.a = a;
    // A colour made from numbers has no text it was parsed from, so its name is empty.
    c.name.clear();
    return c;
}

UIColor UIColor::colorWithPatternImage(std::shared_ptr<UIImage> image) {
    UIColor c = colorWithRGBA(1, 1, 1, 1);
    c.patternImage = std::move(image);
    return c;
}

bool UIColor::Known(const std::string& text) {
    UIColor c;
    return ParseColor(text, c);
}

// Red goes in the top byte and alpha in the lowest: "orange" (1, 0.5, 0, 1) packs to 0xFF8000FF.
uint32_t UIColor::Rgba32() const {
    return (uint32_t{Channel(r)} << 24) | (uint32_t{Channel(g)} << 16) | (uint32_t{Channel(b)} << 8) | Channel(a);
}

// ---- fonts ----

UIFont UIFont::fontWithName(std::string name, double size) {
    const bool bold = name.find("-Bold") != std::string::npos || name.find("Bold") == name.size() - 4;
    return {std::move(name), size, bold};
}

// Takes "<size>" or "<face> <size>", split at white space: "14" is the system font, "bold 14" the
// bold system font, and another first word is used as the font name. A name with a space in it
// makes three words and is refused.
std::optional<UIFont> UIFont::Parse(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    if (words.empty() || words.size() > 2) return std::nullopt;
    double size = 0;
    const std::string& last = words.back();
    auto [end, ec] = std::from_chars(last.data(), last.data() + last.size(), size);
    // The number must use up the whole word, so "14pt" fails. Written as !(size > 0), the test
    // also refuses NaN, which from_chars can produce and which would pass a plain size <= 0 check.
    if (ec != std::errc() || end != last.data() + last.size() || !(size > 0) || size > 512) return std::nullopt;
    if (words.size() == 1) return systemFontOfSize(size);
    if (words[0] == "bold") return boldSystemFontOfSize(size);
    if (words[0] == "system") return systemFontOfSize(size);
    return fontWithName(words[0], size);
}

// ---- views ----

UIView::UIView(CGRect f) : frame(f) {}

// A child can outlive its parent when someone else holds a reference, so its raw pointer up is
// cleared here.
UIView::~UIView() {
    for (auto& child : subviews_) child->superview_ = nullptr;
}

void UIView::addSubview(std::shared_ptr<UIView> view) {
    insertSubviewAtIndex(std::move(view), subviews_.size());
}

void UIView::insertSubviewAtIndex(std::shared_ptr<UIView> view, size_t index) {
    if (!view || view.get() == this) return;
    // A view that already has a parent moves: it is in one place only.
    std::shared_ptr<UIView> keep = view;
    if (view->superview_ != nullptr) view->removeFromSuperview();
    view->superview_ = this;
    // The index is clamped after the removal, because the view may have come out of this same
    // list. With three children, adding the first one again asks for index 3, but only two are
    // left, so it goes in at 2, the end.
    index = std::min(index, subviews_.size());
    subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
}

// The end of the list is the front, since hitTest searches from there. The reorder skips
// removeFromSuperview on purpose: superview_ stays set, and a focused field inside the view does
// not end its editing.
void UIView::bringSubviewToFront(UIView* view) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& v) { return v.get() == view; });
    if (it == subviews_.end()) return;
    std::shared_ptr<UIView> keep = *it;
    subviews_.erase(it);
    subviews_.push_back(std::move(keep));
}

void UIView::sendSubviewToBack(UIView* view) {
    auto it = std::find_if(subviews_.begin(), subviews_.end(), [&](const auto& v) { return v.get() == view; });
    if (it == subviews_.end()) return;
    std::shared_ptr<UIView> keep = *it;
    subviews_.erase(it);
    subviews_.insert(subviews_.begin(), std::move(keep));
}

void UIView::removeFromSuperview() {
    UIView* parent = superview_;
    if (parent == nullptr) return;
    // Ends the editing of a focused field in this subtree while the view is still attached, so its
    // delegate can still reach the window.
    endEditing(true);
    superview_ = nullptr;
    // The parent's reference may be the last one: this view can die in the erase.
    std::shared_ptr<UIView> keep;
    auto& list = parent->subviews_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& v) { return v.get() == this; });
    if (it != list.end()) {
        keep = std::move(*it);
        list.erase(it);
    }
}

// Climbs to the top of the tree; the result is null when that top view is not a window, as for a
// detached subtree.
UIWindow* UIView::window() const {
    const UIView* v = this;
    while (v->superview_ != nullptr) v = v->superview_;
    return const_cast<UIWindow*>(dynamic_cast<const UIWindow*>(v));
}

// Depth first, starting with this view itself, so with duplicate tags the view or its earliest
// branch wins.
UIView* UIView::viewWithTag(int wanted) {
    if (tag == wanted) return this;
    for (auto& child : subviews_)
        if (UIView* found = child->viewWithTag(wanted)) return found;
    return nullptr;
}

std::string UIView::description() const {
    char buffer[200];
    // snprintf cuts the text at 199 characters and still ends it, so a long class name loses the
    // tail but cannot overrun the buffer.
    std::snprintf(buffer, sizeof buffer, "<%s frame = (%g %g; %g %g); tag = %d%s>", className().c_str(), frame.x,
                  frame.y, frame.width, frame.height, tag, hidden ? "; hidden = YES" : "");
    return buffer;
}

// The point is measured from this view's top left corner. Each step up adds the frame's origin and
// takes off the parent's scroll offset: (5, 5) in a view at (10, 20), whose parent is scrolled by
// (0, 50) and sits at (0, 100) in an unscrolled window, becomes (15, -25) and then (15, 75). The
// top view's own frame is not added.
CGPoint UIView::convertPointToWindow(CGPoint p) const {
    for (const UIView* v = this; v != nullptr && v->superview_ != nullptr; v = v->superview_) {
        const CGPoint shift = v->superview_->boundsOrigin();
        p.x += v->frame.x - shift.x;
        p.y += v->frame.y - shift.y;
    }
    return p;
}

CGPoint UIView::convertPointFromWindow(CGPoint p) const {
    // The conversion up is a pure shift, with no scale or rotation, so mapping the corner once and
    // subtracting it undoes it.
    const CGPoint origin = convertPointToWindow({0, 0});
    return {p.x - origin.x, p.y - origin.y};
}

CGRect UIView::frameInWindow() const {
    const CGPoint origin = convertPointToWindow({0, 0});
    return {origin.x, origin.y, frame.width, frame.height};
}

bool UIView::pointInside(CGPoint p) const {
    return bounds().Contains(p);
}

// Finds the deepest view under the point, which is given from this view's top left corner. A
// hidden, almost transparent or disabled view takes its whole subtree out of the search, and a
// child is not reached where it sticks out of its parent.
UIView* UIView::hitTest(CGPoint p) {
    if (hidden || alpha <= 0.01 || !userInteractionEnabled) return nullptr;
    if (!pointInside(p)) return nullptr;
    const CGPoint shift = boundsOrigin();
    // Back to front through the list, so the sibling added last wins where two overlap. The point
    // moves into the child's coordinates: y = 10 with a scroll offset of 50 and a child at 55
    // gives 5.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
        UIView* child = it->get();
        if (UIView* hit = child->hitTest({p.x + shift.x - child->frame.x, p.y + shift.y - child->frame.y})) return hit;
    }
    return this;
}

// Climbs from the focused view, so it acts when that view is this one or lies anywhere below it.
// The argument is not used, and the answer is false when nothing in the subtree has the focus.
bool UIView::endEditing(bool) {
    UIView* focused = SystemKeyboard::Instance().focusedView();
    for (const UIView* v = focused; v != nullptr; v = v->superview_) {
        if (v != this) continue;
        if (auto* field = dynamic_cast<UITextField*>(focused)) return field->resignFirstResponder();
        if (auto* textView = dynamic_cast<UITextView*>(focused)) return textView->resignFirstResponder();
        return false;
    }
    return false;
}

void UIView::touchesBegan(CGPoint) {}
void UIView::touchesMoved(CGPoint) {}
void UIView::touchesEnded(CGPoint) {}
void UIView::touchesCancelled() {}

void UIView::drawContent(ViewCanvas&) const {}

// ---- windows ----

UIWindow::UIWindow(CGRect f) : UIView(f) {
    // An empty frame means the whole interface in its current orientation.
    if (f.width <= 0 || f.height <= 0) {
        const CGSize size = UIApplication::interfaceSize();
        frame = {0, 0, size.width, size.height};
    }
}

UIWindow::~UIWindow() {
    // The application lists windows by raw pointer, so a window has to leave the list, and give up
    // being key, before its memory goes.
    UIApplication::HideWindow(this);
}

void UIWindow::makeKeyAndVisible() {
    // The root view is added only when it is not in this window yet, so a second call does not
    // move it in front of views added since.
    if (rootViewController && rootViewController->view && rootViewController->view->superview() != this) {
        rootViewController->loadViewIfNeeded();
        addSubview(rootViewController->view);
    }
    UIApplication::ShowWindow(this, true);
}

void UIWindow::makeVisible() {
    UIApplication::ShowWindow(this, false);
}

void UIWindow::resignVisible() {
    UIApplication::HideWindow(this);
}

bool UIWindow::isKeyWindow() const {
    return UIApplication::keyWindow() == this;
}

// ---- text fields ----

UITextField::UITextField(CGRect f) : UIView(f) {}

UITextField::~UITextField() {
    // The keyboard holds the focused view by raw pointer; without this it would type into a
    // destroyed field.
    SystemKeyboard::Instance().Unfocus(this);
}

// The delegate may refuse before anything changes. Focus then ends the editing of the previous
// field and shows the keyboard, and only after that does this field's delegate hear that editing
// began. A field that already has the focus answers true without telling the delegate again.
bool UITextField::becomeFirstResponder() {
    if (hidden || !enabled) return false;
    if (isFirstResponder()) return true;
    if (delegate && !delegate->textFieldShouldBeginEditing(*this)) return false;
    SystemKeyboard::Instance().Focus(this);
    if (delegate) delegate->textFieldDidBeginEditing(*this);
    return true;
}

bool UITextField::resignFirstResponder() {
    // Read before Unfocus, which clears the focus. It keeps a field that was not being edited from
    // reporting an end.
    const bool was = isFirstResponder();
    SystemKeyboard::Instance().Unfocus(this);
    if (was && delegate) delegate->textFieldDidEndEditing(*this);
    return true;
}

bool UITextField::isFirstResponder() const {
    return SystemKeyboard::Instance().focusedField() == this;
}

void UITextField::clearButtonTapped() {
    if (clearButtonMode == ViewMode::Never) return;
    // To the delegate, clearing is a replacement of the whole text by nothing, so the same rule
    // that filters typing can refuse it.
    if (delegate && !delegate->shouldChangeCharactersInRange(*this, 0, text.size(), "")) return;
    text.clear();
}

void UITextField::touchesEnded(CGPoint p) {
    if (!pointInside(p)) return;
    // The clear button sits at the right end: the last 20 points while it shows.
    const bool clearShows = clearButtonMode == ViewMode::Always ||
                            (clearButtonMode == ViewMode::WhileEditing && isFirstResponder() && !text.empty());
    // In a field 200 points wide, a touch lifted at x = 180 or beyond clears the text and leaves
    // the focus as it was.
    if (clearShows && p.x >= frame.width - 20) {
        clearButtonTapped();
        return;
    }
    becomeFirstResponder();
}

// ---- controllers ----

namespace {
// One slot for the whole process: setting an observer replaces the last one, and an empty function
// turns the reports off.
std::function<void(UIViewController&)>& AppearanceObserver() {
    static std::function<void(UIViewController&)> observer;
    return observer;
}
}  // namespace

// The controller starts with a plain view of full interface size, so view can be used before
// loadViewIfNeeded has run.
UIViewController::UIViewController() {
    const CGSize size = UIApplication::interfaceSize();
    view = std::make_shared<UIView>(CGRect{0, 0, size.width, size.height});
}

// Children and the presented controller may be held elsewhere and live on, so their raw pointers
// to this one are cleared.
UIViewController::~UIViewController() {
    for (auto& child : children_) child->parent_ = nullptr;
    if (presented_) presented_->presenting_ = nullptr;
}

void UIViewController::SetAppearanceObserver(std::function<void(UIViewController&)> observer) {
    AppearanceObserver() = std::move(observer);
}

void UIViewController::loadViewIfNeeded() {
    if (loaded_) return;
    // Set before the hooks run, so a loadView or viewDidLoad that leads back here does not load a
    // second time.
    loaded_ = true;
    loadView();
    viewDidLoad();
}

// Runs the whole appearance in one go, loading first if needed. The observer comes last and so
// sees a controller whose own hooks are done.
void UIViewController::Appear(bool animated) {
    loadViewIfNeeded();
    viewWillAppear(animated);
    viewDidAppear(animated);
    if (AppearanceObserver()) AppearanceObserver()(*this);
}

void UIViewController::Disappear(bool animated) {
    viewWillDisappear(animated);
    viewDidDisappear(animated);
}

void UIViewController::addChildViewController(std::shared_ptr<UIViewController> child) {
    if (!child || child.get() == this) return;
    // A controller has one parent at a time. The new parent is set before loading, so viewDidLoad
    // can already reach it.
    if (child->parent_ != nullptr) child->removeFromParentViewController();
    child->parent_ = this;
    child->loadViewIfNeeded();
    children_.push_back(std::move(child));
}

void UIViewController::removeFromParentViewController() {
    UIViewController* parent = parent_;
    if (parent == nullptr) return;
    parent_ = nullptr;
    std::shared_ptr<UIViewController> keep;  // may be the last reference
    auto it = std::find_if(parent->children_.begin(), parent->children_.end(),
                           [&](const auto& c) { return c.get() == this; });
    if (it != parent->children_.end()) {
        keep = std::move(*it);
        parent->children_.erase(it);
    }
}

UINavigationController* UIViewController::navigationController() const {
    // Climbs by parent, or by presenter where there is no parent, so a controller inside a sheet
    // still finds the navigation below it. The c != this test keeps a navigation controller from
    // answering with itself.
    for (const UIViewController* c = this; c != nullptr; c = c->parent_ ? c->parent_ : c->presenting_) {
        if (c->navigation_ != nullptr) return c->navigation_;
        if (auto* nav = dynamic_cast<const UINavigationController*>(c); nav && c != this)
            return const_cast<UINavigationController*>(nav);
    }
    return nullptr;
}

namespace {
bool Supports(unsigned mask, UIInterfaceOrientation o) {
    return (mask & OrientationMask(o)) != 0;
}
// The order of the list is the order of preference. When the mask allows none of the four, the
// current orientation stays.
UIInterfaceOrientation FirstSupported(unsigned mask) {
    for (auto o : {UIInterfaceOrientation::Portrait, UIInterfaceOrientation::LandscapeRight,
                   UIInterfaceOrientation::LandscapeLeft, UIInterfaceOrientation::PortraitUpsideDown})
        if (Supports(mask, o)) return o;
    return UIApplication::statusBarOrientation();
}
constexpr double kPresentationSeconds = 0.3;
}  // namespace

void UIViewController::presentViewController(std::shared_ptr<UIViewController> controller, bool animated,
                                             std::function<void()> completion) {
    // A controller that is already presented is refused, since it has room for only one presenter.
    if (!controller || controller.get() == this || controller->presenting_ != nullptr) return;
    if (presented_) {
        // One presentation at a time: the top-most presenter takes it.
        presented_->presentViewController(std::move(controller), animated, std::move(completion));
        return;
    }
    UIWindow* window = view ? view->window() : nullptr;
    if (window == nullptr) window = UIApplication::keyWindow();
    controller->presenting_ = this;
    presented_ = controller;
    const unsigned mask = controller->supportedInterfaceOrientations();
    if (!Supports(mask, UIApplication::statusBarOrientation())) {
        // Remembered only when the screen really has to turn, so the dismissal knows whether to
        // turn it back, and to what.
        controller->turnedFrom_ = UIApplication::statusBarOrientation();
        UIApplication::setStatusBarOrientation(FirstSupported(mask));
    }
    controller->loadViewIfNeeded();
    // Read after the turn, because it follows the orientation: on a 1136 by 640 screen, a
    // portrait-only controller presented over landscape gets 640 by 1136.
    const CGSize size = UIApplication::interfaceSize();
    if (controller->view) {
        controller->view->frame = {0, 0, size.width, size.height};
        if (window) window->addSubview(controller->view);
    }
    // A weak reference, so the pending animation does not keep the controller alive. If it is gone
    // by the end of the slide, its appearance is skipped, but the completion still runs.
    std::weak_ptr<UIViewController> weak = controller;
    auto appeared = [weak, animated, completion = std::move(completion)](bool) {
        if (auto c = weak.lock()) c->Appear(animated);
        if (completion) completion();
    };
    if (animated && controller->view) {
        // Starts just below the screen and slides up to y = 0; Appear waits for the end of the
        // slide. Without animation it runs before this call returns.
        controller->view->frame.y = size.height;
        std::shared_ptr<UIView> v = controller->view;
        UIView::animate(kPresentationSeconds, [v] { v->frame.y = 0; }, appeared);
    } else {
        appeared(true);
    }
}

void UIViewController::dismissViewControllerAnimated(bool animated, std::function<void()> completion) {
    DismissPresented(animated, std::move(completion), true);
}

// Dismisses what this controller presents, with everything stacked on it. If A presents B and B
// presents C, a dismissal on A takes C away first with reappear false, so B shows no appearance on
// its way out, then B, and then A appears again.
void UIViewController::DismissPresented(bool animated, std::function<void()> completion, bool reappear) {
    if (!presented_) {
        // With nothing presented here, the request goes to the presenter, which lets a sheet
        // dismiss itself. That call may destroy this object, so nothing of it is touched
        // afterwards.
        if (presenting_ != nullptr) presenting_->DismissPresented(animated, std::move(completion), reappear);
        else if (completion) completion();
        return;
    }
    // What the presented one presented goes first; the presented one, going too, does not show again.
    if (presented_->presented_) presented_->DismissPresented(false, nullptr, false);
    // Moved out before the hooks run, so code called from them already finds nothing presented
    // here.
    std::shared_ptr<UIViewController> gone = std::move(presented_);
    presented_.reset();
    gone->presenting_ = nullptr;
    gone->Disappear(animated);
    if (gone->view) gone->view->removeFromSuperview();
    // Only a controller that turned the screen turns it back, and does so before the presenter's
    // appearance hooks run.
    if (gone->turnedFrom_) {
        UIApplication::setStatusBarOrientation(*gone->turnedFrom_);
        gone->turnedFrom_.reset();
    }
    gone.reset();  // nobody else holds it: it is destroyed here
    // The presenter shows again, as after a full-screen presentation.
    if (reappear) {
        // Calls the two hooks directly rather than Appear, so the appearance observer is not told
        // about a return.
        viewWillAppear(animated);
        viewDidAppear(animated);
    }
    if (!completion) return;
    // The empty animation serves as a timer: the completion comes when a 0.3 second transition
    // would have ended.
    if (animated) UIView::animate(kPresentationSeconds, [] {}, [completion](bool) { completion(); });
    else completion();
}

// ---- navigation ----

UINavigationController::UINavigationController(std::shared_ptr<UIViewController> root) {
    if (root) {
        // Set before Show, which loads the root, so its viewDidLoad can already ask for
        // navigationController. The root gets no appearance hooks here.
        root->navigation_ = this;
        stack_.push_back(std::move(root));
        Show(stack_.back().get());
    }
}

// Puts the controller's view in the navigation view at full size; the appearance hooks are left to
// the callers.
void UINavigationController::Show(UIViewController* top) {
    if (top == nullptr || !view) return;
    top->loadViewIfNeeded();
    if (!top->view) return;
    top->view->frame = view->bounds();
    view->addSubview(top->view);
}

// A controller already on a stack, this one or another, is refused. Only the top controller's view
// stays in the tree, so the one below disappears and its view is taken out first.
void UINavigationController::pushViewController(std::shared_ptr<UIViewController> controller, bool animated) {
    if (!controller || controller->navigation_ != nullptr) return;
    UIViewController* below = topViewController();
    if (below) below->Disappear(animated);
    if (below && below->view) below->view->removeFromSuperview();
    controller->navigation_ = this;
    stack_.push_back(std::move(controller));
    Show(stack_.back().get());
    stack_.back()->Appear(animated);
}

std::shared_ptr<UIViewController> UINavigationController::popViewControllerAnimated(bool animated) {
    // The root cannot be popped: with one controller left the answer is null and nothing changes.
    if (stack_.size() < 2) return nullptr;
    std::shared_ptr<UIViewController> top = std::move(stack_.back());
    stack_.pop_back();
    top->Disappear(animated);
    if (top->view) top->view->removeFromSuperview();
    // Cleared after Disappear, so the disappearance hooks can still reach the navigation
    // controller. The caller gets the reference, and dropping it may destroy the controller.
    top->navigation_ = nullptr;
    Show(stack_.back().get());
    stack_.back()->Appear(animated);
    return top;
}

void UINavigationController::popToRootViewControllerAnimated(bool animated) {
    if (stack_.size() < 2) return;
    std::shared_ptr<UIViewController> top = std::move(stack_.back());
    stack_.pop_back();
    top->Disappear(animated);
    if (top->view) top->view->removeFromSuperview();
    top->navigation_ = nullptr;
    top.reset();  // nobody else holds it: it is destroyed here
    // The ones between are dropped without hooks, as they disappeared when they were covered. With
    // root, A, B and C on the stack, C gets Disappear, B and A just go, and the root appears.
    while (stack_.size() > 1) {
        stack_.back()->navigation_ = nullptr;
        stack_.pop_back();
    }
    Show(stack_.back().get());
    stack_.back()->Appear(animated);
}

UIViewController* UINavigationController::topViewController() const {
    return stack_.empty() ? nullptr : stack_.back().get();
}

// ---- the application ----

namespace {
struct AppState {
    // Not owned: ShowWindow adds a window here, and HideWindow, also called by the window's
    // destructor, takes it out.
    std::vector<UIWindow*> windows;  // shown, in the order shown
    UIWindow* key = nullptr;
    UIInterfaceOrientation orientation = UIInterfaceOrientation::LandscapeRight;
    // Keyed by scheme in lower case, the form SchemeOf returns.
    std::map<std::string, bool> canOpen;
    int badge = 0;
    bool statusBarHidden = false;
    int suspended = 0;
    std::shared_ptr<UIWindow> mainWindow;  // last: it goes first, while the list above still stands
};
AppState& App() {
    static AppState state;
    return state;
}

std::string SchemeOf(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string scheme = url.substr(0, colon);
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}
}  // namespace

UIWindow* UIApplication::mainWindow() {
    AppState& app = App();
    // Made on first use, and again on the first use after a Reset. The window is stored before its
    // controller is built, so a call that comes back here meanwhile finds it.
    if (!app.mainWindow) {
        app.mainWindow = std::make_shared<UIWindow>();
        UIWindow* main = app.mainWindow.get();
        main->rootViewController = std::make_shared<UIViewController>();
        main->rootViewController->loadViewIfNeeded();
        main->addSubview(main->rootViewController->view);
        // The main window is the bottom one, and key unless another was made key before it.
        app.windows.insert(app.windows.begin(), main);
        if (app.key == nullptr) app.key = main;
    }
    return app.mainWindow.get();
}

UIViewController* UIApplication::rootViewController() {
    return mainWindow()->rootViewController.get();
}

std::vector<UIWindow*> UIApplication::windows() {
    // Called for its effect: the main window must exist before the list is copied. The stable sort
    // then keeps windows of the same level in the order they were shown.
    mainWindow();
    std::vector<UIWindow*> list = App().windows;
    std::stable_sort(list.begin(), list.end(),
                     [](const UIWindow* a, const UIWindow* b) { return a->windowLevel < b->windowLevel; });
    return list;
}

UIWindow* UIApplication::keyWindow() {
    UIWindow* main = mainWindow();
    return App().key != nullptr ? App().key : main;
}

void UIApplication::ShowWindow(UIWindow* window, bool key) {
    AppState& app = App();
    // Showing a window that is already listed keeps its place; it can still become key.
    if (std::find(app.windows.begin(), app.windows.end(), window) == app.windows.end()) app.windows.push_back(window);
    if (key) app.key = window;
}

void UIApplication::HideWindow(UIWindow* window) {
    AppState& app = App();
    std::erase(app.windows, window);
    // The key role falls back to the main window, unless that is the one leaving; then there is
    // none until keyWindow is asked again.
    if (app.key == window) app.key = app.mainWindow && app.mainWindow.get() != window ? app.mainWindow.get() : nullptr;
}

UIInterfaceOrientation UIApplication::statusBarOrientation() {
    return App().orientation;
}

void UIApplication::setStatusBarOrientation(UIInterfaceOrientation orientation) {
    if (App().orientation == orientation) return;
    // Stored before interfaceSize is read, as the size depends on it. Shown windows are resized
    // before the notice goes out, so observers find the new frames; a window that is not shown
    // keeps its old one.
    App().orientation = orientation;
    const CGSize size = interfaceSize();
    for (UIWindow* w : App().windows) w->frame = {0, 0, size.width, size.height};
    NotificationCenter::defaultCenter().post(kStatusBarOrientationDidChange, std::string());
}

CGSize UIApplication::interfaceSize() {
    const double w = engine::Screen::width(), h = engine::Screen::height();
    // Sorting the sides makes the result independent of how the screen reports itself: 640 by 1136
    // and 1136 by 640 both give 1136 by 640 in landscape.
    const double longSide = std::max(w, h), shortSide = std::min(w, h);
    const auto o = App().orientation;
    const bool portrait = o == UIInterfaceOrientation::Portrait || o == UIInterfaceOrientation::PortraitUpsideDown;
    return portrait ? CGSize{shortSide, longSide} : CGSize{longSide, shortSide};
}

// Web addresses can always be opened; another scheme needs setCanOpenScheme with true first.
// Looking it up with find keeps a mere question from adding an entry.
bool UIApplication::canOpenURL(const std::string& url) {
    const std::string scheme = SchemeOf(url);
    if (scheme.empty()) return false;
    if (scheme == "http" || scheme == "https") return true;
    auto it = App().canOpen.find(scheme);
    return it != App().canOpen.end() && it->second;
}

void UIApplication::setCanOpenScheme(const std::string& scheme, bool can) {
    std::string lower = scheme;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    App().canOpen[lower] = can;
}

bool UIApplication::openURL(const std::string& url) {
    if (!canOpenURL(url)) return false;
    engine::Application::OpenURL(url);
    return true;
}

// The process keeps running: the request is logged and counted, and suspendCount reports it.
void UIApplication::suspend() {
    engine::Debug::Log("device: the application was asked to suspend");
    ++App().suspended;
}

int UIApplication::suspendCount() {
    return App().suspended;
}

int UIApplication::applicationIconBadgeNumber() {
    return App().badge;
}

void UIApplication::setApplicationIconBadgeNumber(int number) {
    App().badge = number;
}

bool UIApplication::statusBarHidden() {
    return App().statusBarHidden;
}

void UIApplication::setStatusBarHidden(bool hidden) {
    App().statusBarHidden = hidden;
}

void AlertsReset();  // Controls.cpp

void UIApplication::Reset() {
    AppState& app = App();
    AlertsReset();
    DeviceHardware::Reset();
    UIDevice::Reset();
    SystemKeyboard::Instance().Reset();
    // Observers go before the windows, so nothing registered earlier hears of the teardown below.
    NotificationCenter::defaultCenter().Reset();
    RunLoop::Reset();
    LocalNotifications::cancelAll();
    ResetDeviceServices();
    // Taken out of the state and destroyed last, so the destructors of its views and controllers
    // find an application already back at its defaults. Other windows are only forgotten here, as
    // their owners hold them.
    std::shared_ptr<UIWindow> old = std::move(app.mainWindow);
    app.mainWindow.reset();
    app.windows.clear();
    app.key = nullptr;
    app.orientation = UIInterfaceOrientation::LandscapeRight;
    app.canOpen.clear();
    app.badge = 0;
    app.statusBarHidden = false;
    app.suspended = 0;
    old.reset();
}

// ---- the notification centre ----

NotificationCenter& NotificationCenter::defaultCenter() {
    // Never destroyed: an observer still alive when the process exits (a timer's target, the
    // windows' statics) stops observing in its destructor, which may be after this one's turn.
    static NotificationCenter* center = new NotificationCenter;
    return *center;
}

// A null sender hears every sender. Registering twice makes two entries and so two calls per post;
// an empty handler is ignored.
void NotificationCenter::addObserver(const void* observer, std::string name, Handler handler, const void* sender) {
    if (!handler) return;
    entries_.push_back({observer, std::move(name), sender, std::move(handler), nextId_++});
}

// The removed handlers are destroyed once the list is whole again: one may hold the last
// reference to an object whose destructor removes its own observations.
template <class Pred>
void NotificationCenter::Remove(Pred gone) {
    std::vector<Entry> kept, removed;
    for (Entry& e : entries_) (gone(e) ? removed : kept).push_back(std::move(e));
    entries_.swap(kept);
}

void NotificationCenter::removeObserver(const void* observer) {
    Remove([&](const Entry& e) { return e.observer == observer; });
}

void NotificationCenter::removeObserver(const void* observer, const std::string& name) {
    Remove([&](const Entry& e) { return e.observer == observer && e.name == name; });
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
    // If handler 1 removes 2 and adds 4 while 1, 2 and 3 are due, 3 still runs and 4 waits for the
    // next post.
    for (int id : ids) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
        if (it == entries_.end()) continue;
        // Called through a copy, since a handler that removes its own observation would otherwise
        // destroy the function it is running in.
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

// The handlers are destroyed after the list is empty, as in Remove. The id counter goes on, so a
// post still in progress cannot take a new entry for an old one.
void NotificationCenter::Reset() {
    std::vector<Entry> old;
    old.swap(entries_);
}

// ---- the system keyboard ----

SystemKeyboard& SystemKeyboard::Instance() {
    // Never destroyed: a text field held by another static (a root controller's input bar)
    // unfocuses itself when it goes at exit, which may be after this one's turn.
    static SystemKeyboard* keyboard = new SystemKeyboard;
    return *keyboard;
}

SystemKeyboard::SystemKeyboard() {
    // Capturing this is possible because the keyboard is never destroyed; the hook stays for the
    // process, through every Reset.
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

// Posts the two "will" notices now and leaves "did show" to Pump: with 0.25 seconds, a keyboard
// shown at 10.0 reports on the first frame at or after 10.25. A "did hide" still waiting is
// dropped, so a quick hide and show does not end with a late hide. The state changes before the
// posts, so handlers see the new one.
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
    // While a view here has the focus, the keyboard stays up even though the engine has closed its
    // own.
    if (focused_ == nullptr) Hide();
}

// Null when nothing has the focus, and also when a text view has it.
UITextField* SystemKeyboard::focusedField() const {
    return dynamic_cast<UITextField*>(focused_);
}

void SystemKeyboard::Focus(UIView* input) {
    // The field that had the keyboard ends its editing, as on the phone (the keyboard stays).
    UIView* previous = focused_;
    // Changed before the old field's delegate is told, so that field no longer counts as first
    // responder in the callback. Show does nothing when the keyboard is already up, so moving
    // between fields posts no notices.
    focused_ = input;
    if (auto* field = dynamic_cast<UITextField*>(previous); field && previous != input && field->delegate)
        field->delegate->textFieldDidEndEditing(*field);
    Show();
}

void SystemKeyboard::Unfocus(UIView* input) {
    // Only the view that has the focus can give it up, so a dying field does not close the
    // keyboard of another. The null test keeps a call without a view from hiding a keyboard the
    // engine opened.
    if (focused_ != input || input == nullptr) return;
    focused_ = nullptr;
    Hide();
}

// True means the keys had somewhere to go, not that the text changed. For a text field the
// delegate is asked once for the whole text, as an insertion at the end.
bool SystemKeyboard::Type(const std::string& text) {
    if (focused_ == nullptr) return false;
    if (auto* textView = dynamic_cast<UITextView*>(focused_)) {
        textView->TypeText(text);  // the delegate hears each character
        return true;
    }
    UITextField* field = focusedField();
    if (field == nullptr) return false;
    if (field->delegate && !field->delegate->shouldChangeCharactersInRange(*field, field->text.size(), 0, text))
        return true;  // the delegate refused the keys; they were typed all the same
    field->text += text;
    return true;
}

bool SystemKeyboard::PressReturn() {
    if (auto* textView = dynamic_cast<UITextView*>(focused_)) {
        textView->TypeText("\n");
        return true;
    }
    UITextField* field = focusedField();
    if (field == nullptr) return false;
    // The answer is not used: return changes neither the text nor the focus unless the delegate
    // does so itself.
    if (field->delegate) field->delegate->textFieldShouldReturn(*field);
    return true;
}

void SystemKeyboard::Pump() {
    const double now = engine::Time::unscaledTimeAsDouble();
    std::vector<Pending> due;
    for (const Pending& p : pending_)
        if (p.at <= now) due.push_back(p);
    // The due notices leave the list before any is posted, because a handler may show or hide the
    // keyboard and so change the list. Both passes compare with the same time, so what is removed
    // is exactly what was collected.
    std::erase_if(pending_, [&](const Pending& p) { return p.at <= now; });
    for (const Pending& p : due) NotificationCenter::defaultCenter().post(Make(p.name));
}

// Drops focus and waiting notices silently: no hide is posted, and no delegate hears that its
// editing ended.
void SystemKeyboard::Reset() {
    visible_ = false;
    focused_ = nullptr;
    pending_.clear();
    animationDuration = 0.25;
    endFrame = CGRect{0, 378, 1136, 262};
}

}  // namespace device
