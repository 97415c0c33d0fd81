#pragma once
// Web views, segmented controls and text views.
//
// UIWebView, headless: a load asks the delegate whether it should start, then reports its start;
// the page itself is not fetched here: the view driver (or a test) finishes it, fails it or
// redirects it (which asks the delegate again). Finished loads form the history (back and
// forward, a new load after going back drops what was ahead). The last finished page's title
// is its shown text.
// UISegmentedControl: titled segments of equal width; a touch selects the segment under it
// and sends "value changed" when the selection changes.
// UITextView: a text in a font within its width; its content height is the measured text's.
// Main thread.
#include <string>
#include <vector>

#include "platform/device/Controls.h"

namespace device {

class UIWebView;

class UIWebViewDelegate {
public:
    enum class NavigationType { LinkClicked, FormSubmitted, BackForward, Reload, Other };
    virtual ~UIWebViewDelegate() = default;
    virtual bool shouldStartLoadWithRequest(UIWebView&, const std::string& /*url*/, NavigationType) { return true; }
    virtual void webViewDidStartLoad(UIWebView&) {}
    virtual void webViewDidFinishLoad(UIWebView&) {}
    virtual void didFailLoadWithError(UIWebView&, const std::string& /*error*/) {}
};

class UIWebView : public UIView {
public:
    using NavigationType = UIWebViewDelegate::NavigationType;
    explicit UIWebView(CGRect frame = {}) : UIView(frame) {}
    ~UIWebView() override;
    std::string className() const override { return "UIWebView"; }
    UIWebViewDelegate* delegate = nullptr;

    // False when the delegate refuses it (nothing starts) or the address is empty.
    bool loadRequest(const std::string& url, NavigationType type = NavigationType::Other);
    bool isLoading() const { return !loading_.empty(); }
    const std::string& loadingURL() const { return loading_; }
    // The page shown (the last finished load), "" before any.
    std::string currentURL() const;
    std::string pageTitle() const;
    bool canGoBack() const { return index_ > 0; }
    bool canGoForward() const { return index_ + 1 < history_.size(); }
    void goBack();
    void goForward();
    void reload();
    void stopLoading();
    const std::vector<std::string>& history() const { return history_; }

    // The page's side (the driver's): the load in progress finishes, fails or is redirected.
    bool FinishLoad(const std::string& title = {});
    bool FailLoad(const std::string& error);
    bool Redirect(const std::string& url);
    // The web views shown now that are loading, top-most first.
    static std::vector<UIWebView*> Loading();

    std::string shownText() const override { return pageTitle(); }
    void drawContent(ViewCanvas& canvas) const override;

private:
    struct Page {
        std::string url, title;
    };
    std::string loading_;
    NavigationType loadingType_ = NavigationType::Other;
    int goingTo_ = -1;  // a back / forward load: the history index it goes to
    std::vector<std::string> history_;
    std::vector<std::string> titles_;
    size_t index_ = 0;
};

class UISegmentedControl : public UIControl {
public:
    explicit UISegmentedControl(std::vector<std::string> titles = {}, CGRect frame = {});
    std::string className() const override { return "UISegmentedControl"; }
    std::vector<std::string> titles;
    int selectedSegmentIndex = -1;  // none
    UIColor tintColor = UIColor::colorWithRGBA(0, 0.48, 1, 1);
    void touchesEnded(CGPoint p) override;
    std::string shownText() const override;
    void drawContent(ViewCanvas& canvas) const override;
};

class UITextView;

class UITextViewDelegate {
public:
    virtual ~UITextViewDelegate() = default;
    virtual void textViewDidChange(UITextView&) {}
    // Typed text about to replace [location, location + length) of the text, in UTF-16 units;
    // false refuses it.
    virtual bool shouldChangeTextInRange(UITextView&, size_t /*location*/, size_t /*length*/,
                                         const std::string& /*replacement*/) {
        return true;
    }
};

class UITextView : public UIView {
public:
    explicit UITextView(CGRect frame = {}) : UIView(frame) {}
    ~UITextView() override;  // gives the keyboard back
    std::string className() const override { return "UITextView"; }
    std::string text;
    UIFont font = UIFont::systemFontOfSize(12);
    UIColor textColor = "black";
    bool editable = true;
    UITextViewDelegate* delegate = nullptr;
    // Replaces the text as typing does (the delegate hears it).
    void setTextTyped(std::string value);
    // Typing: replaces [location, location + length) (UTF-16 units) when the delegate lets it;
    // false when refused or not editable. TypeText types at the end, one character at a time.
    bool replaceTyped(size_t location, size_t length, const std::string& replacement);
    void TypeText(const std::string& typed);
    // Takes the system keyboard's typing (the keyboard shows); false when hidden or not editable.
    bool becomeFirstResponder();
    // Gives the keyboard up (the system keyboard hides); true.
    bool resignFirstResponder();
    bool isFirstResponder() const;
    // A tap inside takes the keyboard.
    void touchesEnded(CGPoint p) override;
    // The measured height of the text within the width (8 points of inset above and below).
    double contentHeight() const;
    std::string shownText() const override { return text; }
    void drawContent(ViewCanvas& canvas) const override;
};

}  // namespace device
