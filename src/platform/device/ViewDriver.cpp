/*
 * Finds device views by a target text and plays finger gestures on them. A lookup flattens the
 * visible trees into a list, reverses it so the top-most view comes first, and matches tags, ids
 * or texts against it. Gestures are built from TouchDown, TouchMove and TouchUp, which share one
 * static touch record: the down picks the receiver, moves and the up follow that choice, and the
 * up clears it. Tap, Type, Drag and SwipeDelete run these steps at a view's centre, and the last
 * two of Type's and SwipeDelete's stages depend on what the touch changed.
 */
#include "platform/device/ViewDriver.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/device/Controls.h"
#include "platform/device/RunLoop.h"
#include "platform/device/ScrollViews.h"
#include "platform/device/WebView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UICamera.h"

namespace device {

namespace {

// Views in drawing order (bottom first) of every shown window, with their visibility.
void Walk(UIView& view, bool visible, std::vector<UIView*>& out) {
    // Alpha is tested view by view, not multiplied down: a 0.05 child in a 0.1 parent still counts
    // as visible. IsVisible and DumpTree use the same 0.01 limit; change them together or they
    // will disagree.
    const bool shown = visible && !view.hidden && view.alpha > 0.01;
    if (!shown) return;
    out.push_back(&view);
    for (const auto& child : view.subviews()) Walk(*child, shown, out);
}

// The pointers are borrowed from the view trees, so use the list before anything can remove a
// view.
std::vector<UIView*> VisibleViews() {
    std::vector<UIView*> all;
    for (UIWindow* w : UIApplication::windows()) Walk(*w, true, all);
    return all;
}

// `text` between double quotes, as the error texts name a target.
std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted.append("\"").append(text).append("\"");
    return quoted;
}

// "#12" gives 12 and "#-3" gives -3. "#12a" leaves characters unread and a number too large for
// int sets an error; both give nullopt, and FindAll then tries the target as an id or a text.
std::optional<int> TagOf(std::string_view target) {
    if (target.size() < 2 || target[0] != '#') return std::nullopt;
    int tag = 0;
    auto [end, ec] = std::from_chars(target.data() + 1, target.data() + target.size(), tag);
    if (ec != std::errc() || end != target.data() + target.size()) return std::nullopt;
    return tag;
}

// The touch in progress: the view that took it, or none (the game has it).
struct Touch {
    // Weak, because a handler may destroy the view in mid-touch; later moves and the up then find
    // nothing and stop.
    std::weak_ptr<UIView> view;
    bool game = false;
    bool active = false;
    CGPoint start;
};
// One record for the whole process, so there is one finger at a time; the game receives it as
// pointer 0.
Touch& Current() {
    static Touch touch;
    return touch;
}

// On a screen 640 high, a device y of 100 becomes 540.
engine::Vector2 GamePoint(CGPoint p) {
    // The game's screen points run up from the bottom.
    return {static_cast<float>(p.x), static_cast<float>(engine::Screen::height() - p.y)};
}

std::vector<UIView*> Chain(UIView* v) {
    std::vector<UIView*> chain;
    for (; v != nullptr; v = v->superview()) chain.push_back(v);
    return chain;
}

// The recognisers a touch on the view reaches: its own and its ancestors'.
std::vector<std::shared_ptr<UIGestureRecognizer>> Recognizers(UIView* v) {
    // Shared pointers keep each recogniser alive while the handlers of others run. The order is
    // the view's own first, then outward through its ancestors.
    std::vector<std::shared_ptr<UIGestureRecognizer>> list;
    for (UIView* at : Chain(v))
        for (const auto& g : at->gestureRecognizers())
            if (g->enabled) list.push_back(g);
    return list;
}

// The mask has one star per byte of the text. An empty secure field has nothing to hide and falls
// through to shownText().
std::string Masked(const UIView& v) {
    if (auto* field = dynamic_cast<const UITextField*>(&v); field && field->secureTextEntry && !field->text.empty())
        return std::string(field->text.size(), '*');
    if (auto* label = dynamic_cast<const UILabel*>(&v); label && label->secureText && !label->shownText().empty())
        return std::string(label->shownText().size(), '*');
    return v.shownText();
}

// A child one level down might print as `  UILabel id=title #7 (10 20; 100 30) alpha 0.5 "Hi"`.
// The visibility check starts at the given view, so one under a hidden parent is still printed
// when it is dumped directly.
void DumpTree(const UIView& v, int depth, std::string& out) {
    if (v.hidden || v.alpha <= 0.01) return;
    char frame[120];
    const CGRect f = v.frame;
    std::snprintf(frame, sizeof frame, " (%g %g; %g %g)", f.x, f.y, f.width, f.height);
    out += std::string(static_cast<size_t>(depth) * 2, ' ') + v.className();
    if (auto* w = dynamic_cast<const UIWindow*>(&v)) {
        char level[40];
        std::snprintf(level, sizeof level, " level %g", w->windowLevel);
        out += level;
    }
    if (!v.identifier.empty()) out += " id=" + v.identifier;
    if (v.tag != 0) out += " #" + std::to_string(v.tag);
    out += frame;
    if (v.alpha < 1) {
        char a[24];
        std::snprintf(a, sizeof a, " alpha %.2g", v.alpha);
        out += a;
    }
    const std::string text = Masked(v);
    if (!text.empty()) out += " \"" + text + "\"";
    out += "\n";
    for (const auto& child : v.subviews()) DumpTree(*child, depth + 1, out);
}

}  // namespace

std::vector<UIView*> ViewDriver::FindAll(std::string_view target) {
    std::vector<UIView*> views = VisibleViews();
    std::reverse(views.begin(), views.end());  // top-most first
    std::vector<UIView*> found;
    // A well-formed tag settles the search even with no match: "#5" is not tried as an id or a
    // text afterwards.
    if (auto tag = TagOf(target)) {
        for (UIView* v : views)
            if (v->tag == *tag) found.push_back(v);
        return found;
    }
    for (UIView* v : views)
        if (!v->identifier.empty() && v->identifier == target) found.push_back(v);
    // An id match hides text matches, so a label reading "ok" is not reported while some visible
    // view has the id "ok".
    if (!found.empty()) return found;
    for (UIView* v : views)
        if (!v->shownText().empty() && v->shownText() == target) found.push_back(v);
    return found;
}

UIView* ViewDriver::Find(std::string_view target) {
    std::vector<UIView*> all = FindAll(target);
    if (all.empty()) return nullptr;
    if (all.size() > 1)
        engine::Debug::Log("device: \"" + std::string(target) + "\" matches " + std::to_string(all.size()) +
                           " views; the top-most is taken");
    return all.front();
}

// Climbs to the root of the view's tree, checking each step. The root must then be one of the
// shown windows, which rules out a view that was removed from its window or never added to one.
bool ViewDriver::IsVisible(const UIView& view) {
    const UIView* top = &view;
    for (const UIView* v = &view; v != nullptr; v = v->superview()) {
        if (v->hidden || v->alpha <= 0.01) return false;
        top = v;
    }
    const auto windows = UIApplication::windows();
    return std::find(windows.begin(), windows.end(), top) != windows.end();
}

CGPoint ViewDriver::CenterOf(const UIView& view) {
    const CGRect f = view.frameInWindow();
    return {f.x + f.width / 2, f.y + f.height / 2};
}

// Windows are asked from the last to the first and the first hit ends the search, so a window in
// front hides those behind it. A hit on the main window or its root view is turned into nullptr,
// which callers read as "the game's".
UIView* ViewDriver::ViewAt(CGPoint p) {
    UIView* hit = nullptr;
    const std::vector<UIWindow*> windows = UIApplication::windows();
    for (auto it = windows.rbegin(); it != windows.rend() && hit == nullptr; ++it)
        hit = (*it)->hitTest((*it)->convertPointFromWindow(p));
    UIWindow* main = UIApplication::mainWindow();
    const UIViewController* root = main->rootViewController.get();
    if (hit == nullptr || hit == main || (root && hit == root->view.get())) return nullptr;
    return hit;
}

bool ViewDriver::TouchDown(CGPoint p) {
    Touch& t = Current();
    // Start from an empty record, so neither the view nor the game flag of an earlier touch
    // carries over.
    t = Touch{};
    t.active = true;
    t.start = p;
    UIView* hit = ViewAt(p);
    if (hit == nullptr) {
        t.game = true;
        widgets::UICamera::InjectPointerDown(0, GamePoint(p));
        return false;
    }
    t.view = hit->weak_from_this();
    // Holds the view through the calls below: a recogniser's handler may remove it from the screen
    // before touchesBegan runs.
    std::shared_ptr<UIView> keep = t.view.lock();
    for (const auto& g : Recognizers(hit)) {
        g->touchView = t.view;
        // Each recogniser gets the point in the coordinates of the view it sits on, which may be
        // an ancestor of the touched one; without a view it gets the window point.
        g->Began(g->view ? g->view->convertPointFromWindow(p) : p);
    }
    hit->touchesBegan(hit->convertPointFromWindow(p));
    return true;
}

// No new hit test is made: the receiver chosen at the down keeps the touch even when the finger
// slides off it.
void ViewDriver::TouchMove(CGPoint p) {
    Touch& t = Current();
    if (!t.active) return;
    if (t.game) {
        widgets::UICamera::InjectPointerMove(0, GamePoint(p));
        return;
    }
    std::shared_ptr<UIView> v = t.view.lock();
    if (!v) return;
    for (const auto& g : Recognizers(v.get())) g->Moved(g->view ? g->view->convertPointFromWindow(p) : p);
    v->touchesMoved(v->convertPointFromWindow(p));
}

void ViewDriver::TouchUp(CGPoint p) {
    // Copied and cleared before any handler runs, so an action that starts a touch of its own
    // finds a free record, and this call still has its data. An up without a down does nothing.
    Touch t = Current();
    Current() = Touch{};
    if (!t.active) return;
    if (t.game) {
        widgets::UICamera::InjectPointerUp(0, GamePoint(p));
        return;
    }
    std::shared_ptr<UIView> v = t.view.lock();
    if (!v) return;
    // Collected before touchesEnded, since the view's action may detach it, and the walk up its
    // ancestors would then miss their recognisers.
    const auto recognizers = Recognizers(v.get());
    // The views the recognisers sit on stay alive until they have had the touch: the view's own
    // action may close the screen they belong to.
    std::vector<std::shared_ptr<UIView>> holders;
    for (const auto& g : recognizers)
        if (g->view)
            if (auto held = g->view->weak_from_this().lock()) holders.push_back(std::move(held));
    // On the up the view is told first and the recognisers after it, the reverse of the down and
    // the moves.
    v->touchesEnded(v->convertPointFromWindow(p));
    for (const auto& g : recognizers) g->Ended(g->view ? g->view->convertPointFromWindow(p) : p);
}

// True means that a view matched and a tap was made at its centre, not that this view received it:
// an overlay may have taken the touch.
bool ViewDriver::Tap(std::string_view target, std::string* error) {
    UIView* v = Find(target);
    if (v == nullptr) {
        if (error) *error = "no view matches \"" + std::string(target) + "\"";
        return false;
    }
    const CGPoint c = CenterOf(*v);
    const bool device = TouchDown(c);
    TouchUp(c);
    (void)device;  // a tap the device views let through went to the game
    return true;
}

namespace {

// "view:<target> <class>" and the shown text of a view a target names; "" for one nothing names.
std::string ListingLine(const UIView& v) {
    // A tagged field holding "Bob" gives `view:#1325 UITextField "Bob"`. A button known only by
    // its title gives `"view:Log in" UIButton`, with the text left out because it equals the name.
    const std::string name = ViewDriver::NameOf(v);
    if (name.empty()) return {};
    // As a step writes it: quoted when it holds a space.
    std::string line = name.find(' ') == std::string::npos ? std::string("view:").append(name)
                                                           : std::string("\"view:").append(name).append("\"");
    line.append(" ").append(v.className());
    const std::string text = Masked(v);
    if (!text.empty() && text != name) line += " \"" + text + "\"";
    return line;
}

// The text fields (and text views) on screen, for a type step that found none to type into.
std::string ShownTextFields() {
    std::string fields;
    for (UIView* v : ViewDriver::FindAllVisible()) {
        if (!dynamic_cast<UITextField*>(v) && !dynamic_cast<UITextView*>(v)) continue;
        const std::string line = ListingLine(*v);
        fields += (fields.empty() ? "" : ", ") + (line.empty() ? v->className() + " (named by nothing)" : line);
    }
    return fields.empty() ? "no text field is shown" : "text fields shown: " + fields;
}

}  // namespace

// Follows the same order as FindAll, so the name can be used as a target; if several views share
// it, Find may return another one, further in front.
std::string ViewDriver::NameOf(const UIView& view) {
    if (view.tag != 0) return std::string("#").append(std::to_string(view.tag));
    if (!view.identifier.empty()) return view.identifier;
    return view.shownText();
}

std::vector<ViewDriver::Listed> ViewDriver::Listing() {
    std::vector<Listed> lines;
    UIWindow* main = UIApplication::mainWindow();
    const UIViewController* root = main ? main->rootViewController.get() : nullptr;
    for (UIView* v : FindAllVisible()) {
        if (v == main || (root && v == root->view.get())) continue;
        if (std::string line = ListingLine(*v); !line.empty()) lines.push_back({v, std::move(line)});
    }
    return lines;
}

bool ViewDriver::Type(std::string_view target, const std::string& text, bool pressReturn, std::string* error) {
    UIView* v = Find(target);
    // The cast of a null pointer is null too, so the branch below covers both a missing view and
    // one of the wrong class, and `v` tells them apart.
    auto* field = dynamic_cast<UITextField*>(v);
    if (field == nullptr) {
        if (error)
            *error = (v ? Quoted(target) + " is no text field (a " + v->className() + ")"
                        : "no view matches \"" + std::string(target) + "\"") +
                     "; " + ShownTextFields();
        return false;
    }
    // Keeps the field alive through the tap, because its focus is read afterwards.
    std::shared_ptr<UIView> keep = field->weak_from_this().lock();
    const CGPoint c = CenterOf(*field);
    TouchDown(c);
    TouchUp(c);
    // The keyboard call takes no target, so the focus must be confirmed first, or the text could
    // go to another field.
    if (!field->isFirstResponder()) {
        if (error) *error = Quoted(target) + " took no focus (covered, hidden or disabled)";
        return false;
    }
    SystemKeyboard::Instance().Type(text);
    if (pressReturn) SystemKeyboard::Instance().PressReturn();
    return true;
}

bool ViewDriver::Drag(std::string_view target, CGPoint delta, int steps, std::string* error) {
    UIView* v = Find(target);
    if (v == nullptr) {
        if (error) *error = "no view matches \"" + std::string(target) + "\"";
        return false;
    }
    // At least one move is made, and the division below cannot be by zero. With a delta of 100 and
    // 8 steps the finger stops at 12.5, 25 and so on up to 100.
    steps = std::max(1, steps);
    const CGPoint c = CenterOf(*v);
    TouchDown(c);
    for (int i = 1; i <= steps; ++i) TouchMove({c.x + delta.x * i / steps, c.y + delta.y * i / steps});
    TouchUp({c.x + delta.x, c.y + delta.y});
    return true;
}

bool ViewDriver::SwipeDelete(std::string_view target, std::string* error) {
    UIView* v = Find(target);
    if (v == nullptr) {
        if (error) *error = "no view matches \"" + std::string(target) + "\"";
        return false;
    }
    UITableViewCell* cell = nullptr;
    UITableView* table = nullptr;
    // Climbs from the target to the nearest cell, then on to the first table above that cell. A
    // target that is the table itself has no cell and fails.
    for (UIView* at = v; at != nullptr && table == nullptr; at = at->superview()) {
        if (!cell) cell = dynamic_cast<UITableViewCell*>(at);
        if (cell && at != cell) table = dynamic_cast<UITableView*>(at);
    }
    if (table == nullptr) {
        if (error) *error = Quoted(target) + " is in no table row";
        return false;
    }
    const CGPoint c = CenterOf(*cell);
    TouchDown(c);
    // Eight moves of 12 points end 96 points to the left, where the finger is then lifted.
    for (int i = 1; i <= 8; ++i) TouchMove({c.x - 12.0 * i, c.y});
    TouchUp({c.x - 96, c.y});
    NSIndexPath path;
    UIButton* button = nullptr;
    // Only the answer matters here, the path is not read. Of several buttons directly in the cell
    // the last is taken, the one drawn on top.
    if (table->indexPathForDeleteConfirmation(&path))
        for (const auto& sub : cell->subviews())
            if (auto* b = dynamic_cast<UIButton*>(sub.get())) button = b;
    if (button == nullptr) {
        if (error) *error = "no delete button showed on \"" + std::string(target) + "\"";
        return false;
    }
    const CGPoint at = CenterOf(*button);
    TouchDown(at);
    TouchUp(at);
    return true;
}

std::string ViewDriver::Text(std::string_view target) {
    UIView* v = Find(target);
    return v ? v->shownText() : std::string();
}

// Windows and views appear bottom first, the opposite of Listing.
std::string ViewDriver::Dump() {
    std::string out;
    for (UIWindow* w : UIApplication::windows()) DumpTree(*w, 0, out);
    return out;
}

std::string ViewDriver::Dump(const UIView& view) {
    std::string out;
    DumpTree(view, 0, out);
    return out;
}

std::vector<std::string> ViewDriver::OpenedURLs() {
    return engine::Application::openedURLs();
}

void ViewDriver::FinishAnimations() {
    RunLoop::FinishAnimations();
}

std::vector<UIView*> ViewDriver::FindAllVisible() {
    std::vector<UIView*> views = VisibleViews();
    std::reverse(views.begin(), views.end());
    return views;
}

// Also false when the page itself turns the call down; the other two web calls work the same way.
bool ViewDriver::FinishWebLoad(const std::string& title) {
    auto loading = UIWebView::Loading();
    return !loading.empty() && loading.front()->FinishLoad(title);
}

bool ViewDriver::FailWebLoad(const std::string& error) {
    auto loading = UIWebView::Loading();
    return !loading.empty() && loading.front()->FailLoad(error);
}

bool ViewDriver::RedirectWebLoad(const std::string& url) {
    auto loading = UIWebView::Loading();
    return !loading.empty() && loading.front()->Redirect(url);
}

}  // namespace device
