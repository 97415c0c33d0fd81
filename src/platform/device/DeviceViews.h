#pragma once
// The phone's views, headless: views with tags, frames and hidden flags under the root view
// controller; a one-line text field; the notification centre; and the system keyboard, which
// shows when the engine's on-screen keyboard opens or a field becomes first responder.
//
// The keyboard posts its notifications as the phone does: "will show" at once, "did show"
// when its animation (animationDuration seconds of the engine's unscaled clock) has run, the
// same for hiding. Every notification carries the duration and the keyboard's end frame.
//
// Views draw through ViewPicture, take touches through ViewDriver (hit testing), and animate
// through RunLoop (animations set their final values at once).
//
// Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace device {

struct CGPoint {
    double x = 0, y = 0;
    friend bool operator==(const CGPoint&, const CGPoint&) = default;
};

struct CGSize {
    double width = 0, height = 0;
    friend bool operator==(const CGSize&, const CGSize&) = default;
};

struct CGRect {
    double x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const CGRect&, const CGRect&) = default;
    bool Contains(CGPoint p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
};

class UIImage;

// A colour: a name the system knows ("clear", "white", "lightGray", ...; an unknown name is
// clear), "#RRGGBB" / "#RRGGBBAA", channels, or a pattern image (tiled by the picture).
struct UIColor {
    double r = 0, g = 0, b = 0, a = 0;
    std::string name = "clear";  // the name it was made from ("" for channels)
    std::shared_ptr<UIImage> patternImage;  // null for none

    UIColor() = default;
    UIColor(const char* text);  // NOLINT: colours are written as their names
    UIColor(const std::string& text);  // NOLINT
    static UIColor colorWithRGBA(double r, double g, double b, double a = 1.0);
    static UIColor colorWithPatternImage(std::shared_ptr<UIImage> image);
    static bool Known(const std::string& text);  // a name or "#..." form that parses
    uint32_t Rgba32() const;                     // 0xRRGGBBAA
    bool operator==(const UIColor& o) const { return Rgba32() == o.Rgba32() && patternImage == o.patternImage; }
};

// A layer's looks: corners, border, a vertical gradient (top colour to bottom colour).
struct CALayer {
    double cornerRadius = 0;
    double borderWidth = 0;
    UIColor borderColor = "black";
    std::vector<UIColor> gradientColors;  // empty: none; else two or more, top to bottom
    bool masksToBounds = false;
};

class UIViewController;
class UIGestureRecognizer;
class ViewCanvas;

// The root of what a layout connects: views, controllers and any owner a layout names.
class NSObject {
public:
    virtual ~NSObject() = default;
};

class UIView : public NSObject, public std::enable_shared_from_this<UIView> {
public:
    explicit UIView(CGRect frame = {});
    virtual ~UIView();
    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    // The name a layout gives the view ("" for views made in code); ViewDriver finds it.
    std::string identifier;
    int tag = 0;
    CGRect frame;
    bool hidden = false;
    double alpha = 1.0;
    UIColor backgroundColor;
    bool userInteractionEnabled = true;
    bool clipsToBounds = false;
    double rotation = 0;  // radians, about the centre
    CALayer layer;

    CGRect bounds() const { return {0, 0, frame.width, frame.height}; }
    // Where the subviews' coordinates start in this view: a scroll view's content offset
    // ((0, 0) for other views). Subview frames, hit testing and pictures are shifted by it.
    virtual CGPoint boundsOrigin() const { return {}; }
    CGPoint center() const { return {frame.x + frame.width / 2, frame.y + frame.height / 2}; }
    virtual std::string className() const { return "UIView"; }

    void addSubview(std::shared_ptr<UIView> view);
    void insertSubviewAtIndex(std::shared_ptr<UIView> view, size_t index);
    void bringSubviewToFront(UIView* view);
    void sendSubviewToBack(UIView* view);
    void removeFromSuperview();
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    UIView* superview() const { return superview_; }
    // The window the view is in (null when it is in none).
    class UIWindow* window() const;
    // This view when it has the tag, else the first descendant with it (depth first); null
    // when none has it.
    UIView* viewWithTag(int tag);
    // Frame and tag, never the content: safe in a log line.
    virtual std::string description() const;

    // The point (in this view's coordinates) in the window's coordinates, and back.
    CGPoint convertPointToWindow(CGPoint p) const;
    CGPoint convertPointFromWindow(CGPoint p) const;
    CGRect frameInWindow() const;
    // Whether the point (own coordinates) is inside the bounds.
    virtual bool pointInside(CGPoint p) const;
    // The top-most view under the point (own coordinates) that takes touches: visible (not
    // hidden, alpha above 0.01), touch on, later subviews before earlier ones; a point outside
    // a view reaches none of its subviews. Null when none takes it.
    virtual UIView* hitTest(CGPoint p);
    // Ends editing in this view's tree: the first responder among them resigns. True when one did.
    bool endEditing(bool force);

    // Touches, in this view's coordinates (ViewDriver delivers them to the hit view).
    virtual void touchesBegan(CGPoint p);
    virtual void touchesMoved(CGPoint p);
    virtual void touchesEnded(CGPoint p);
    virtual void touchesCancelled();
    void addGestureRecognizer(std::shared_ptr<UIGestureRecognizer> recognizer);
    void removeGestureRecognizer(UIGestureRecognizer* recognizer);
    const std::vector<std::shared_ptr<UIGestureRecognizer>>& gestureRecognizers() const { return gestures_; }

    // The text a player reads on the view ("" when it shows none); a secure field's is masked
    // in Dump but kept here for the driver's own reading.
    virtual std::string shownText() const { return {}; }
    // Called by the layout loader once every connection of the layout is made.
    virtual void awakeFromNib() {}
    // Draws the view's own content (its background, border and gradient are drawn for it).
    virtual void drawContent(ViewCanvas& canvas) const;

    // Where an animation shows the view now (its frame and alpha are the final values at once).
    CGRect presentationFrame() const;
    double presentationAlpha() const;

    // Runs the changes as an animation of `duration` seconds of real time: the final values
    // apply at once, pictures draw the frames and alphas in between, `completion` runs (with
    // true) once the duration has passed, or at once when the driver finishes the animations.
    static void animate(double duration, const std::function<void()>& changes,
                        std::function<void(bool)> completion = nullptr);
    static void animate(double duration, double delay, const std::function<void()>& changes,
                        std::function<void(bool)> completion);

private:
    std::vector<std::shared_ptr<UIView>> subviews_;
    std::vector<std::shared_ptr<UIGestureRecognizer>> gestures_;
    UIView* superview_ = nullptr;
};

// A window: a screen-sized view at a level. Windows are drawn and hit in level order (the
// later of two at one level on top). The key window holds the root view controller.
class UIWindow : public UIView {
public:
    static constexpr double kLevelNormal = 0, kLevelStatusBar = 1000, kLevelAlert = 2000;
    explicit UIWindow(CGRect frame = {});
    ~UIWindow() override;
    std::string className() const override { return "UIWindow"; }
    double windowLevel = kLevelNormal;
    std::shared_ptr<UIViewController> rootViewController;
    // Shows the window (its root controller's view in it) and makes it the key window.
    void makeKeyAndVisible();
    // Shows the window without making it key.
    void makeVisible();
    // Takes the window off the screen (it stays alive while someone holds it).
    void resignVisible();
    bool isKeyWindow() const;
};

class UITextField;

class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;
    // The return key; true lets the field take it.
    virtual bool textFieldShouldReturn(UITextField& field) = 0;
    virtual bool textFieldShouldBeginEditing(UITextField&) { return true; }
    virtual void textFieldDidBeginEditing(UITextField&) {}
    virtual void textFieldDidEndEditing(UITextField&) {}
    // Typed text about to replace [location, location + length) of the text; false refuses it.
    virtual bool shouldChangeCharactersInRange(UITextField&, size_t /*location*/, size_t /*length*/,
                                               const std::string& /*replacement*/) {
        return true;
    }
};

struct UIFont {
    std::string fontName = "System";  // "System" or a bundled font's name
    double pointSize = 17;
    bool bold = false;
    static UIFont systemFontOfSize(double size) { return {"System", size, false}; }
    static UIFont boldSystemFontOfSize(double size) { return {"System", size, true}; }
    static UIFont fontWithName(std::string name, double size);  // "...-Bold" names are bold
    // "bold 14", "14", "Helvetica 12": a layout's font text; nullopt when it does not read.
    static std::optional<UIFont> Parse(const std::string& text);
    friend bool operator==(const UIFont&, const UIFont&) = default;
};

enum class NSTextAlignment { Left, Center, Right };

class UITextField : public UIView {
public:
    enum class BorderStyle { None, Line, Bezel, RoundedRect };
    enum class ViewMode { Never, WhileEditing, UnlessEditing, Always };
    enum class ReturnKey { Default, Go, Search, Send, Done };

    explicit UITextField(CGRect frame = {});
    ~UITextField() override;
    std::string className() const override { return "UITextField"; }

    std::string text;
    std::string placeholder;
    bool enabled = true;
    bool secureTextEntry = false;
    UIFont font = UIFont::systemFontOfSize(14);
    UIColor textColor = "black";
    NSTextAlignment textAlignment = NSTextAlignment::Left;
    BorderStyle borderStyle = BorderStyle::None;
    ViewMode clearButtonMode = ViewMode::Never;
    ReturnKey returnKeyType = ReturnKey::Default;
    std::shared_ptr<UIView> rightView;
    ViewMode rightViewMode = ViewMode::Never;
    UITextFieldDelegate* delegate = nullptr;

    // Takes the keyboard's typing (and shows the system keyboard); false when hidden, disabled
    // or refused by the delegate.
    bool becomeFirstResponder();
    // Gives the keyboard up (the system keyboard hides); true.
    bool resignFirstResponder();
    bool isFirstResponder() const;
    // The clear button empties the field (when the mode shows it).
    void clearButtonTapped();

    std::string shownText() const override { return text.empty() ? placeholder : text; }
    void touchesEnded(CGPoint p) override;
    void drawContent(ViewCanvas& canvas) const override;
};

// Interface orientations and their masks.
enum class UIInterfaceOrientation { Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 4, LandscapeRight = 3 };
inline constexpr bool IsLandscape(UIInterfaceOrientation o) {
    return o == UIInterfaceOrientation::LandscapeLeft || o == UIInterfaceOrientation::LandscapeRight;
}
inline constexpr unsigned OrientationMask(UIInterfaceOrientation o) { return 1u << static_cast<unsigned>(o); }
inline constexpr unsigned kOrientationMaskPortrait = OrientationMask(UIInterfaceOrientation::Portrait);
inline constexpr unsigned kOrientationMaskLandscape =
    OrientationMask(UIInterfaceOrientation::LandscapeLeft) | OrientationMask(UIInterfaceOrientation::LandscapeRight);
inline constexpr unsigned kOrientationMaskAll =
    kOrientationMaskPortrait | kOrientationMaskLandscape | OrientationMask(UIInterfaceOrientation::PortraitUpsideDown);
inline constexpr const char* kStatusBarOrientationDidChange = "UIApplicationDidChangeStatusBarOrientationNotification";

class UINavigationController;

// A screen's controller. Its view is made in code (the constructor's screen-sized view, or
// loadView) or from a layout (LoadViewFromNib). A controller lives while someone holds it:
// its presenter, its navigation controller, its parent, a window; one left without owner is
// destroyed at once.
class UIViewController : public NSObject, public std::enable_shared_from_this<UIViewController> {
public:
    UIViewController();
    virtual ~UIViewController();
    UIViewController(const UIViewController&) = delete;
    UIViewController& operator=(const UIViewController&) = delete;
    virtual std::string className() const { return "UIViewController"; }

    std::shared_ptr<UIView> view;
    std::string title;

    // Replaces the view with the layout's (this controller its owner; the layout must connect
    // the outlet "view"); false, logged with the layout and the reason, when it does not load.
    bool LoadViewFromNib(const std::string& bundle, const std::string& nibName);
    // Calls viewDidLoad once (presentation, push and adding as a child call it).
    void loadViewIfNeeded();
    bool isViewLoaded() const { return loaded_; }

    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}
    virtual unsigned supportedInterfaceOrientations() const { return kOrientationMaskAll; }
    virtual bool prefersStatusBarHidden() const { return false; }

    // Child controllers (their views are the parent's business).
    void addChildViewController(std::shared_ptr<UIViewController> child);
    void removeFromParentViewController();
    const std::vector<std::shared_ptr<UIViewController>>& childViewControllers() const { return children_; }
    UIViewController* parentViewController() const { return parent_; }

    // Presents over this controller's window (the key window when this one is in none);
    // animated slides up over 0.3 s. A presentation whose orientations exclude the current one
    // turns the interface to its first supported one until it is dismissed (notified by
    // kStatusBarOrientationDidChange). The completion runs once it has appeared.
    void presentViewController(std::shared_ptr<UIViewController> controller, bool animated,
                               std::function<void()> completion = nullptr);
    // Dismisses what this controller presented, or this controller when it was presented; the
    // presenter then hears viewWillAppear and viewDidAppear again.
    void dismissViewControllerAnimated(bool animated, std::function<void()> completion = nullptr);
    UIViewController* presentedViewController() const { return presented_.get(); }
    UIViewController* presentingViewController() const { return presenting_; }
    UINavigationController* navigationController() const;

    // Called after any controller's view appeared (the client's pictures and dumps); one at a time.
    static void SetAppearanceObserver(std::function<void(UIViewController&)> observer);

protected:
    // Makes the view when no layout gives one; the default is a screen-sized plain view.
    virtual void loadView() {}

private:
    friend class UINavigationController;
    friend class UIApplication;
    void Appear(bool animated);
    void Disappear(bool animated);
    void DismissPresented(bool animated, std::function<void()> completion, bool reappear);

    bool loaded_ = false;
    std::vector<std::shared_ptr<UIViewController>> children_;
    UIViewController* parent_ = nullptr;
    std::shared_ptr<UIViewController> presented_;
    UIViewController* presenting_ = nullptr;
    std::optional<UIInterfaceOrientation> turnedFrom_;  // the orientation before a turning presentation
    UINavigationController* navigation_ = nullptr;
};

class UINavigationController : public UIViewController {
public:
    explicit UINavigationController(std::shared_ptr<UIViewController> root);
    std::string className() const override { return "UINavigationController"; }
    void pushViewController(std::shared_ptr<UIViewController> controller, bool animated);
    // The controller popped (null at the root).
    std::shared_ptr<UIViewController> popViewControllerAnimated(bool animated);
    void popToRootViewControllerAnimated(bool animated);
    UIViewController* topViewController() const;
    const std::vector<std::shared_ptr<UIViewController>>& viewControllers() const { return stack_; }
    bool navigationBarHidden = false;
    void setNavigationBarHidden(bool hidden, bool /*animated*/) { navigationBarHidden = hidden; }

private:
    void Show(UIViewController* top);
    std::vector<std::shared_ptr<UIViewController>> stack_;
};

class UIApplication {
public:
    // The engine's root view controller, its view filling the screen (engine::Screen).
    static UIViewController* rootViewController();
    // The icon's badge number (0 unless set).
    static int applicationIconBadgeNumber();
    static void setApplicationIconBadgeNumber(int number);
    // The status bar over the engine's view (shown until hidden).
    static bool statusBarHidden();
    static void setStatusBarHidden(bool hidden);
    // The windows on screen, bottom to top (level order), and the key one (the main window,
    // which holds the root view controller, unless another was made key).
    static std::vector<UIWindow*> windows();
    static UIWindow* keyWindow();
    static UIWindow* mainWindow();
    // The interface orientation (landscape right unless turned) and the interface's size in it.
    static UIInterfaceOrientation statusBarOrientation();
    static void setStatusBarOrientation(UIInterfaceOrientation orientation);  // notified when it changes
    static CGSize interfaceSize();
    // Opens a URL through the engine (engine::Application::OpenURL records it); false, and not
    // opened, when canOpenURL says no.
    static bool openURL(const std::string& url);
    // Whether a URL's scheme has an application ("http", "https" always; others as tests set).
    static bool canOpenURL(const std::string& url);
    static void setCanOpenScheme(const std::string& scheme, bool can);
    // The "suspend" message, which sends the application to the background on a phone; here it
    // is counted (tests and the local run read it).
    static void suspend();
    static int suspendCount();
    // A fresh root view controller, no badge, the status bar shown, the keyboard hidden, no observers,
    // no other window, timers or animations, landscape (tests, a new run).
    static void Reset();

    // Used by UIWindow.
    static void ShowWindow(UIWindow* window, bool key);
    static void HideWindow(UIWindow* window);
};

// ---- the notification centre ----
struct Notification {
    std::string name;
    std::string object;            // the text object posted with it
    // A dictionary of texts posted with it (the SDKs' replies), key order kept.
    std::vector<std::pair<std::string, std::string>> userInfo;
    const void* sender = nullptr;  // who posted it
    // The keyboard notifications' user information.
    double animationDuration = 0;
    CGRect keyboardEndFrame;
};

class NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;
    static NotificationCenter& defaultCenter();

    // The handler runs for each post of `name` (by `sender`, or by anyone when null).
    void addObserver(const void* observer, std::string name, Handler handler, const void* sender = nullptr);
    void removeObserver(const void* observer);  // all its observations
    void removeObserver(const void* observer, const std::string& name);
    bool isObserving(const void* observer, const std::string& name) const;
    void post(const Notification& notification);
    void post(std::string name, std::string object, const void* sender = nullptr);
    void post(std::string name, std::vector<std::pair<std::string, std::string>> userInfo,
              const void* sender = nullptr);
    void Reset();

private:
    struct Entry {
        const void* observer;
        std::string name;
        const void* sender;
        Handler handler;
        int id;
    };
    template <class Pred>
    void Remove(Pred gone);
    std::vector<Entry> entries_;
    int nextId_ = 1;
};

// The system's keyboard notification names.
inline constexpr const char* kKeyboardWillShow = "UIKeyboardWillShowNotification";
inline constexpr const char* kKeyboardDidShow = "UIKeyboardDidShowNotification";
inline constexpr const char* kKeyboardWillHide = "UIKeyboardWillHideNotification";
inline constexpr const char* kKeyboardDidHide = "UIKeyboardDidHideNotification";
inline constexpr const char* kKeyboardWillChangeFrame = "UIKeyboardWillChangeFrameNotification";

class SystemKeyboard {
public:
    static SystemKeyboard& Instance();

    double animationDuration = 0.25;
    CGRect endFrame{0, 378, 1136, 262};  // where the keyboard ends, in screen coordinates

    bool visible() const { return visible_; }
    // Still coming in or going out: a "did" notification is still to be posted.
    bool moving() const { return !pending_.empty(); }
    // The text field that has the keyboard, or null (also while a text view has it).
    UITextField* focusedField() const;
    // The text field or text view that has the keyboard, or null.
    UIView* focusedView() const { return focused_; }

    // The engine's on-screen keyboard opened / closed (a field with focus keeps it shown).
    void EngineKeyboardOpened();
    void EngineKeyboardClosed();
    // Types into the focused field or text view; false when none has focus.
    bool Type(const std::string& text);
    // The return key: a field asks its delegate, a text view is offered a line break; false
    // when none has focus.
    bool PressReturn();

    // Posts the "did" notifications whose animation has run (a frame hook).
    void Pump();
    void Reset();

    // Used by UITextField and UITextView.
    void Focus(UIView* input);
    void Unfocus(UIView* input);

private:
    SystemKeyboard();
    void Show();
    void Hide();
    Notification Make(const char* name) const;

    bool visible_ = false;
    UIView* focused_ = nullptr;
    struct Pending {
        const char* name;
        double at;
    };
    std::vector<Pending> pending_;
};

}  // namespace device
