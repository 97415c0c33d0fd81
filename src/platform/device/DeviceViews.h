#pragma once
// The phone's views, headless: views with tags, frames and hidden flags under the root view
// controller; a one-line text field; the notification centre; and the system keyboard, which
// shows when the engine's on-screen keyboard opens or a field becomes first responder.
//
// The keyboard posts its notifications as the phone does: "will show" at once, "did show"
// when its animation (animationDuration seconds of the engine's unscaled clock) has run, the
// same for hiding. Every notification carries the duration and the keyboard's end frame.
//
// Main thread.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace device {

struct CGRect {
    double x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const CGRect&, const CGRect&) = default;
};

class UIView {
public:
    explicit UIView(CGRect frame = {});
    virtual ~UIView();
    UIView(const UIView&) = delete;
    UIView& operator=(const UIView&) = delete;

    int tag = 0;
    CGRect frame;
    bool hidden = false;
    std::string backgroundColor = "clear";  // a colour name ("lightGray", "white")

    void addSubview(std::shared_ptr<UIView> view);
    const std::vector<std::shared_ptr<UIView>>& subviews() const { return subviews_; }
    UIView* superview() const { return superview_; }
    // This view when it has the tag, else the first descendant with it (depth first); null
    // when none has it.
    UIView* viewWithTag(int tag);
    // Frame and tag, never the content: safe in a log line.
    virtual std::string description() const;

    // Runs the changes as an animation of `duration` seconds; headless, they apply at once.
    static void animate(double duration, const std::function<void()>& changes);

private:
    std::vector<std::shared_ptr<UIView>> subviews_;
    UIView* superview_ = nullptr;
};

class UITextField;

class UITextFieldDelegate {
public:
    virtual ~UITextFieldDelegate() = default;
    // The return key; true lets the field take it.
    virtual bool textFieldShouldReturn(UITextField& field) = 0;
};

class UITextField : public UIView {
public:
    enum class BorderStyle { None, Line, Bezel, RoundedRect };
    enum class ViewMode { Never, WhileEditing, UnlessEditing, Always };
    enum class ReturnKey { Default, Go, Search, Send, Done };

    explicit UITextField(CGRect frame = {});
    ~UITextField() override;

    std::string text;
    bool secureTextEntry = false;
    BorderStyle borderStyle = BorderStyle::None;
    ViewMode clearButtonMode = ViewMode::Never;
    ReturnKey returnKeyType = ReturnKey::Default;
    UITextFieldDelegate* delegate = nullptr;

    // Takes the keyboard's typing (and shows the system keyboard); false when hidden.
    bool becomeFirstResponder();
    // Gives the keyboard up (the system keyboard hides); true.
    bool resignFirstResponder();
    bool isFirstResponder() const;
};

class UIViewController {
public:
    UIViewController();
    std::shared_ptr<UIView> view;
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
    // A fresh root view controller, no badge, the status bar shown, the keyboard hidden, no observers
    // (tests, a new run).
    static void Reset();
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
    UITextField* focusedField() const { return focused_; }

    // The engine's on-screen keyboard opened / closed (a field with focus keeps it shown).
    void EngineKeyboardOpened();
    void EngineKeyboardClosed();
    // Types into the focused field; false when none has focus.
    bool Type(const std::string& text);
    // The return key on the focused field: asks its delegate; false when none has focus.
    bool PressReturn();

    // Posts the "did" notifications whose animation has run (a frame hook).
    void Pump();
    void Reset();

    // Used by UITextField.
    void Focus(UITextField* field);
    void Unfocus(UITextField* field);

private:
    SystemKeyboard();
    void Show();
    void Hide();
    Notification Make(const char* name) const;

    bool visible_ = false;
    UITextField* focused_ = nullptr;
    struct Pending {
        const char* name;
        double at;
    };
    std::vector<Pending> pending_;
};

}  // namespace device
