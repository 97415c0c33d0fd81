#pragma once
// The phone's controls, headless: labels (attributed runs, fonts, alignment, lines, wrapping,
// shrink to fit), controls and their events, buttons (per state), images (PNG from bytes or a
// resource bundle) and image views (highlighted, stretchable caps, tiling), activity
// indicators, alerts (in a window of the alert level, buttons found by title), tap and pan
// gesture recognisers, and text measuring from the bundled font.
//
// Main thread.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/DeviceViews.h"

namespace engine {
class PixelImage;
}

namespace device {

enum class NSLineBreakMode { WordWrap, CharWrap, Clip, TruncateTail };

// Text measuring from the bundled font ("UI/Font/wqy-microhei.ttc" under the resources; a font
// point is a pixel at scale 1, bold adds a twelfth of the size to each character's advance).
// Lines break at words (WordWrap) or characters (CharWrap); the size is cut to the caps.
class TextMeasure {
public:
    static CGSize sizeWithFont(const std::string& text, const UIFont& font, CGSize maxSize,
                               NSLineBreakMode mode = NSLineBreakMode::WordWrap);
    // The text's lines within a width (no height cap).
    static std::vector<std::string> Lines(const std::string& text, const UIFont& font, double width,
                                          NSLineBreakMode mode);
    static double LineHeight(const UIFont& font);
    static double Advance(uint32_t codePoint, const UIFont& font);
    // The code points of UTF-8 text (a bad byte is U+FFFD).
    static std::vector<uint32_t> CodePoints(const std::string& text);
};

struct AttributedRun {
    std::string text;
    UIColor color = "black";
    UIFont font = UIFont::systemFontOfSize(17);
};

class UILabel : public UIView {
public:
    explicit UILabel(CGRect frame = {}) : UIView(frame) {}
    std::string className() const override { return "UILabel"; }
    std::string text;
    // When set, drawn in place of text: on one line, or (numberOfLines other than 1) broken at
    // characters from the top.
    std::vector<AttributedRun> attributedText;
    UIFont font = UIFont::systemFontOfSize(17);
    UIColor textColor = "black";
    NSTextAlignment textAlignment = NSTextAlignment::Left;
    int numberOfLines = 1;  // 0: as many as fit
    NSLineBreakMode lineBreakMode = NSLineBreakMode::TruncateTail;
    bool adjustsFontSizeToFitWidth = false;
    double minimumScaleFactor = 0;  // shrink to fit: never below this share of the font size
    // A text no view dump may show (a message body): masked there as a secure field's text is;
    // the picture and the driver's own reading still show it.
    bool secureText = false;

    std::string shownText() const override;
    // The font drawn: shrunk to fit the width when asked.
    UIFont fittedFont() const;
    // The label's text size within its width (sizeToFit sets the frame to it).
    CGSize textSize() const;
    void sizeToFit();
    void drawContent(ViewCanvas& canvas) const override;
};

class UIImage {
public:
    // The PNG at a path below the resources root ("kvBundle.bundle/close.png"; ".png" may be
    // left out); null, logged once per name, when it is missing or does not decode.
    static std::shared_ptr<UIImage> imageNamed(const std::string& path);
    // A PNG's or a JPEG's bytes (a captcha); null, logged once per name, when they do not decode.
    static std::shared_ptr<UIImage> imageWithData(const std::vector<uint8_t>& bytes,
                                                  const std::string& name = "data");
    // A PNG file; null, logged once per path, when it is missing or does not decode.
    static std::shared_ptr<UIImage> imageWithContentsOfFile(const std::filesystem::path& file);
    // How the bitmap is shown: turned (down 180 degrees, left 90 counter-clockwise, right 90
    // clockwise) and mirrored forms.
    enum class Orientation { Up, Down, Left, Right, UpMirrored, DownMirrored, LeftMirrored, RightMirrored };
    // An image of these RGBA pixels at a scale (pixels per point) and orientation; null for no pixels.
    static std::shared_ptr<UIImage> imageWithPixels(engine::PixelImage pixels, double scale = 1.0,
                                                    Orientation orientation = Orientation::Up);
    // The same bitmap at another scale and orientation.
    static std::shared_ptr<UIImage> imageWithImage(const UIImage& image, double scale, Orientation orientation);
    std::string name;
    double scale = 1.0;
    Orientation imageOrientation = Orientation::Up;
    // In points: the bitmap's size over the scale, width and height swapped when turned a quarter.
    CGSize size() const;
    bool hasPixels() const { return pixels_ != nullptr; }
    const engine::PixelImage& pixels() const { return *pixels_; }
    // Stretchable: the caps keep their size, the middle stretches.
    struct CapInsets {
        double top = 0, left = 0, bottom = 0, right = 0;
    };
    std::shared_ptr<UIImage> resizableImageWithCapInsets(CapInsets caps) const;
    std::optional<CapInsets> capInsets;
    // Forgets the names already logged (tests).
    static void ResetLog();

private:
    std::shared_ptr<const engine::PixelImage> pixels_;
};

class UIImageView : public UIView {
public:
    explicit UIImageView(std::shared_ptr<UIImage> image = nullptr);
    std::string className() const override { return "UIImageView"; }
    std::shared_ptr<UIImage> image;
    std::shared_ptr<UIImage> highlightedImage;
    bool highlighted = false;
    bool tiled = false;  // repeat the image in place of scaling it
    void drawContent(ViewCanvas& canvas) const override;
};

// Control events.
enum UIControlEvents : unsigned {
    kTouchDown = 1u << 0,
    kTouchUpInside = 1u << 6,
    kTouchUpOutside = 1u << 7,
    kTouchCancel = 1u << 8,
    kValueChanged = 1u << 12,
    kAllEvents = 0xFFFFFFFFu,
};

enum UIControlState : unsigned { kStateNormal = 0, kStateHighlighted = 1, kStateDisabled = 2, kStateSelected = 4 };

class UIControl : public UIView {
public:
    using Action = std::function<void(UIControl& sender)>;
    explicit UIControl(CGRect frame = {}) : UIView(frame) {}
    std::string className() const override { return "UIControl"; }
    bool enabled = true;
    bool selected = false;
    bool highlighted = false;
    unsigned state() const;

    // `owner` names who added it, for removeTarget.
    void addTarget(const void* owner, Action action, unsigned events);
    void removeTarget(const void* owner, unsigned events = kAllEvents);
    void sendActionsForControlEvents(unsigned events);

    UIView* hitTest(CGPoint p) override;
    void touchesBegan(CGPoint p) override;
    void touchesMoved(CGPoint p) override;
    void touchesEnded(CGPoint p) override;
    void touchesCancelled() override;

private:
    struct Target {
        const void* owner;
        Action action;
        unsigned events;
    };
    std::vector<Target> targets_;
    bool tracking_ = false;
};

class UIButton : public UIControl {
public:
    explicit UIButton(CGRect frame = {}) : UIControl(frame) {}
    std::string className() const override { return "UIButton"; }
    void setTitle(std::string title, unsigned state = kStateNormal);
    void setTitleColor(UIColor color, unsigned state = kStateNormal);
    void setImage(std::shared_ptr<UIImage> image, unsigned state = kStateNormal);
    void setBackgroundImage(std::shared_ptr<UIImage> image, unsigned state = kStateNormal);
    // What shows in the current state (the normal state's when the state sets none).
    std::string currentTitle() const;
    UIColor currentTitleColor() const;
    std::shared_ptr<UIImage> currentImage() const;
    std::shared_ptr<UIImage> currentBackgroundImage() const;
    std::string titleForState(unsigned state) const;
    UIFont titleFont = UIFont::systemFontOfSize(15);
    // Shrink to fit: the title's font shrinks until the title fits the button's width, never
    // below titleMinimumFontSize points (0: a twentieth of titleFont's size).
    bool titleAdjustsFontSizeToFitWidth = false;
    double titleMinimumFontSize = 0;
    // The font the title is drawn in: titleFont, shrunk to fit the width when asked.
    UIFont fittedTitleFont() const;

    std::string shownText() const override { return currentTitle(); }
    void drawContent(ViewCanvas& canvas) const override;

private:
    template <class T>
    struct PerState {
        std::vector<std::pair<unsigned, T>> values;
        void Set(unsigned state, T value);
        const T* Get(unsigned state) const;
    };
    PerState<std::string> titles_;
    PerState<UIColor> titleColors_;
    PerState<std::shared_ptr<UIImage>> images_;
    PerState<std::shared_ptr<UIImage>> backgrounds_;
};

class UIActivityIndicatorView : public UIView {
public:
    explicit UIActivityIndicatorView(CGRect frame = {0, 0, 37, 37}) : UIView(frame) {}
    std::string className() const override { return "UIActivityIndicatorView"; }
    bool hidesWhenStopped = true;
    UIColor color = "white";
    void startAnimating();
    void stopAnimating();
    bool isAnimating() const { return animating_; }
    void drawContent(ViewCanvas& canvas) const override;

private:
    bool animating_ = false;
};

// ---- gesture recognisers ----
class UIGestureRecognizer;

class UIGestureRecognizerDelegate {
public:
    virtual ~UIGestureRecognizerDelegate() = default;
    virtual bool gestureRecognizerShouldBegin(UIGestureRecognizer&) { return true; }
};

class UIGestureRecognizer {
public:
    enum class State { Possible, Began, Changed, Ended, Cancelled, Failed, Recognized = Ended };
    using Action = std::function<void(UIGestureRecognizer&)>;
    explicit UIGestureRecognizer(Action action) : action_(std::move(action)) {}
    virtual ~UIGestureRecognizer() = default;
    virtual std::string className() const = 0;
    State state = State::Possible;
    bool enabled = true;
    UIGestureRecognizerDelegate* delegate = nullptr;
    UIView* view = nullptr;  // set when added through UIView::addGestureRecognizer's caller (ViewDriver sets it)
    // The view the current touch began on (the hit view; the driver sets it at touch-down), so a
    // delegate can tell a tap on one of its controls from a tap beside them even when the tap
    // itself moved the layout.
    std::weak_ptr<UIView> touchView;
    // Where the touch is, in the view's coordinates.
    CGPoint locationInView() const { return location_; }
    virtual void reset() { state = State::Possible; }

    // Touches as the driver delivers them (view coordinates); a recognised one fires the action.
    virtual void Began(CGPoint p) = 0;
    virtual void Moved(CGPoint p) = 0;
    virtual void Ended(CGPoint p) = 0;

protected:
    void Send() {
        if (action_) action_(*this);
    }
    CGPoint location_;

private:
    Action action_;
};

class UITapGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    std::string className() const override { return "UITapGestureRecognizer"; }
    void Began(CGPoint p) override;
    void Moved(CGPoint p) override;
    void Ended(CGPoint p) override;

private:
    CGPoint start_;
};

class UIPanGestureRecognizer : public UIGestureRecognizer {
public:
    using UIGestureRecognizer::UIGestureRecognizer;
    std::string className() const override { return "UIPanGestureRecognizer"; }
    CGPoint translationInView() const { return {location_.x - start_.x, location_.y - start_.y}; }
    void setTranslation(CGPoint t) { start_ = {location_.x - t.x, location_.y - t.y}; }
    void Began(CGPoint p) override;
    void Moved(CGPoint p) override;
    void Ended(CGPoint p) override;

private:
    CGPoint start_;
};

// ---- alerts ----
class UIAlertView;

class UIAlertViewDelegate {
public:
    virtual ~UIAlertViewDelegate() = default;
    virtual void alertViewClickedButtonAtIndex(UIAlertView& alert, int buttonIndex) = 0;
};

// An alert: a title, a message, buttons (cancel first), optional text fields. Shown in its own
// window at the alert level; a button tap tells the delegate (or the handler) and dismisses it.
class UIAlertView : public std::enable_shared_from_this<UIAlertView> {
public:
    enum class Style { Default, SecureTextInput, PlainTextInput, LoginAndPasswordInput };
    UIAlertView(std::string title, std::string message, UIAlertViewDelegate* delegate,
                std::string cancelButtonTitle, std::vector<std::string> otherButtonTitles = {});
    ~UIAlertView();
    std::string title, message;
    int tag = 0;
    Style alertViewStyle = Style::Default;
    UIAlertViewDelegate* delegate = nullptr;
    std::function<void(UIAlertView&, int)> handler;  // in place of a delegate
    int addButtonWithTitle(std::string title);
    int numberOfButtons() const { return static_cast<int>(buttons_.size()); }
    std::string buttonTitleAtIndex(int index) const;
    int cancelButtonIndex() const { return hasCancel_ ? 0 : -1; }
    // The text field at index (0, or 1 for the password), null when the style has none.
    UITextField* textFieldAtIndex(int index) const;
    void show();
    void dismissWithClickedButtonIndex(int index, bool animated);
    bool visible() const { return window_ != nullptr; }
    // The alerts shown now, bottom to top.
    static std::vector<UIAlertView*> Shown();

private:
    void Build();
    std::vector<std::string> buttons_;
    bool hasCancel_ = false;
    std::shared_ptr<UIWindow> window_;
    std::vector<std::shared_ptr<UITextField>> fields_;
};

}  // namespace device
