/*
 * Runs the load and history state of web views, the choice of a segment by touch, and typing into
 * text views, and draws all three through ViewCanvas. A web load goes from loadRequest to a
 * pending address, and only FinishLoad moves that address into the history; FailLoad and
 * stopLoading drop it. Text edits count positions in UTF-16 units while the text is stored as
 * UTF-8, so replaceTyped converts them to byte offsets first. The last block registers the three
 * classes and their text properties with the nib loader during static initialization.
 */
#include "platform/device/WebView.h"

#include <algorithm>

#include "platform/device/Nib.h"
#include "platform/device/ViewDriver.h"
#include "platform/device/ViewPicture.h"

namespace device {

UIWebView::~UIWebView() = default;

// The delegate is asked before any member changes, so a refused request leaves a load already in
// progress as it was.
bool UIWebView::loadRequest(const std::string& url, NavigationType type) {
    if (url.empty()) return false;
    if (delegate && !delegate->shouldStartLoadWithRequest(*this, url, type)) return false;
    loading_ = url;
    loadingType_ = type;
    // goBack, goForward and reload set goingTo_ just before they call this, so it must survive for
    // their type. For other types it is cleared, or a new page started during a pending "back"
    // would overwrite an old history entry.
    if (type != NavigationType::BackForward) goingTo_ = -1;
    if (delegate) delegate->webViewDidStartLoad(*this);
    return true;
}

std::string UIWebView::currentURL() const {
    return history_.empty() ? std::string() : history_[index_];
}

std::string UIWebView::pageTitle() const {
    return titles_.empty() ? std::string() : titles_[index_];
}

// The index itself moves only in FinishLoad, so currentURL keeps giving the old page while the
// load is pending. A refused load takes the target back.
void UIWebView::goBack() {
    if (!canGoBack()) return;
    goingTo_ = static_cast<int>(index_) - 1;
    if (!loadRequest(history_[index_ - 1], NavigationType::BackForward)) goingTo_ = -1;
}

void UIWebView::goForward() {
    if (!canGoForward()) return;
    goingTo_ = static_cast<int>(index_) + 1;
    if (!loadRequest(history_[index_ + 1], NavigationType::BackForward)) goingTo_ = -1;
}

// A reload targets the current index, so finishing it replaces that entry and keeps the pages
// ahead.
void UIWebView::reload() {
    if (!history_.empty()) {
        goingTo_ = static_cast<int>(index_);
        if (!loadRequest(history_[index_], NavigationType::BackForward)) goingTo_ = -1;
    }
}

void UIWebView::stopLoading() {
    loading_.clear();
    goingTo_ = -1;
}

// With history A, B, C at index 2, goBack sets goingTo_ to 1; finishing writes entry 1 again, and
// C stays ahead. If D is then loaded, the lists are cut to A, B and D is added, leaving index 2.
// history_ and titles_ must change together, since index_ reads both.
bool UIWebView::FinishLoad(const std::string& title) {
    if (loading_.empty()) return false;
    if (goingTo_ >= 0 && static_cast<size_t>(goingTo_) < history_.size()) {
        index_ = static_cast<size_t>(goingTo_);
        history_[index_] = loading_;
        titles_[index_] = title;
    } else {
        // A new page drops whatever was ahead of the current one.
        if (!history_.empty()) {
            history_.resize(index_ + 1);
            titles_.resize(index_ + 1);
        }
        history_.push_back(loading_);
        titles_.push_back(title);
        index_ = history_.size() - 1;
    }
    // The load state is cleared before the delegate hears of the finish, so isLoading is already
    // false there and the delegate can start another load without it being wiped.
    loading_.clear();
    goingTo_ = -1;
    if (delegate) delegate->webViewDidFinishLoad(*this);
    return true;
}

bool UIWebView::FailLoad(const std::string& error) {
    if (loading_.empty()) return false;
    // The history is untouched, so the page shown before the failed load stays the current one.
    loading_.clear();
    goingTo_ = -1;
    if (delegate) delegate->didFailLoadWithError(*this, error);
    return true;
}

bool UIWebView::Redirect(const std::string& url) {
    if (loading_.empty() || url.empty()) return false;
    // A refusal ends the load without a finish or failure event. The result is still true, because
    // there was a load to act on; false means nothing was loading or the address was empty.
    if (delegate && !delegate->shouldStartLoadWithRequest(*this, url, NavigationType::Other)) {
        loading_.clear();
        goingTo_ = -1;
        return true;  // the delegate stopped it there
    }
    // goingTo_ is kept, so a redirected "back" load still lands on the history entry it was going
    // to, under the new address.
    loading_ = url;
    return true;
}

std::vector<UIWebView*> UIWebView::Loading() {
    std::vector<UIWebView*> out;
    // Top-most first: by the driver's order of visible views.
    for (UIView* v : ViewDriver::FindAllVisible())
        if (auto* web = dynamic_cast<UIWebView*>(v); web && web->isLoading()) out.push_back(web);
    return out;
}

void UIWebView::drawContent(ViewCanvas& canvas) const {
    const CGRect b = bounds();
    canvas.Fill(b, "white");
    const std::string title = isLoading() ? "Loading " + loading_ : pageTitle();
    if (!title.empty()) canvas.Text({title}, UIFont::systemFontOfSize(14), "darkGray", {8, 8, b.width - 16, 20},
                                    NSTextAlignment::Left, true);
}

UISegmentedControl::UISegmentedControl(std::vector<std::string> t, CGRect frame)
    : UIControl(frame), titles(std::move(t)) {}

void UISegmentedControl::touchesEnded(CGPoint p) {
    // Read before the base class handles the touch, so whatever its handling sets off cannot
    // change the answer.
    const bool inside = pointInside(p) && enabled;
    UIControl::touchesEnded(p);
    if (!inside || titles.empty()) return;
    // In a control 300 wide with three titles, a segment is 100 wide: x = 150 gives 1.5, so
    // segment 1. The clamp keeps x = 300, which gives 3, on the last segment, 2.
    const int segment = std::clamp(static_cast<int>(p.x / (frame.width / static_cast<double>(titles.size()))), 0,
                                   static_cast<int>(titles.size()) - 1);
    // Touching the segment already selected sends no event.
    if (segment == selectedSegmentIndex) return;
    selectedSegmentIndex = segment;
    sendActionsForControlEvents(kValueChanged);
}

std::string UISegmentedControl::shownText() const {
    // The index can be -1 or, after titles were replaced, past the end; both give empty text.
    return selectedSegmentIndex >= 0 && static_cast<size_t>(selectedSegmentIndex) < titles.size()
               ? titles[static_cast<size_t>(selectedSegmentIndex)]
               : std::string();
}

void UISegmentedControl::drawContent(ViewCanvas& canvas) const {
    if (titles.empty()) return;
    const CGRect b = bounds();
    const double w = b.width / static_cast<double>(titles.size());
    for (size_t i = 0; i < titles.size(); ++i) {
        const CGRect seg{w * static_cast<double>(i), 0, w, b.height};
        const bool on = static_cast<int>(i) == selectedSegmentIndex;
        if (on) canvas.Fill(seg, tintColor);
        canvas.Frame(seg, tintColor, 1);
        canvas.Text({titles[i]}, UIFont::systemFontOfSize(13), on ? UIColor("white") : tintColor, seg,
                    NSTextAlignment::Center, true);
    }
}

UITextView::~UITextView() {
    // Without this the keyboard could go on holding a pointer to a destroyed view as its focused
    // view.
    SystemKeyboard::Instance().Unfocus(this);
}

bool UITextView::becomeFirstResponder() {
    if (hidden || !editable) return false;
    SystemKeyboard::Instance().Focus(this);
    return true;
}

bool UITextView::resignFirstResponder() {
    SystemKeyboard::Instance().Unfocus(this);
    return true;
}

bool UITextView::isFirstResponder() const {
    return SystemKeyboard::Instance().focusedView() == this;
}

void UITextView::touchesEnded(CGPoint p) {
    if (pointInside(p)) becomeFirstResponder();
}

void UITextView::setTextTyped(std::string value) {
    // Only typing goes through here; assigning text directly reaches neither the editable check
    // nor the delegate.
    if (!editable) return;
    text = std::move(value);
    if (delegate) delegate->textViewDidChange(*this);
}

namespace {

// The length of a UTF-8 sequence from its first byte: 0xC3 gives 2, 0xE2 gives 3, 0xF0 gives 4. A
// stray continuation byte or a lead of 0xF8 and above counts as 1, so the loops below move on
// whatever the bytes are.
size_t SequenceBytes(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The byte offset of a UTF-16 position (the end when past it).
size_t ByteOffset(const std::string& text, size_t units) {
    size_t i = 0;
    for (size_t u = 0; i < text.size() && u < units;) {
        // The minimum keeps a sequence cut short at the end of the text from running past it.
        const size_t n = std::min(SequenceBytes(static_cast<unsigned char>(text[i])), text.size() - i);
        // A four-byte character takes two UTF-16 units (a surrogate pair). For "a", an emoji and
        // "b", position 3 gives byte 5; position 2, inside the pair, also gives 5, so a character
        // is not split.
        u += n == 4 ? 2 : 1;
        i += n;
    }
    return i;
}

// Counts by the same steps as ByteOffset, so Units(text) used as a location gives the end of the
// text.
size_t Units(const std::string& text) {
    size_t u = 0;
    for (size_t i = 0; i < text.size();) {
        const size_t n = std::min(SequenceBytes(static_cast<unsigned char>(text[i])), text.size() - i);
        u += n == 4 ? 2 : 1;
        i += n;
    }
    return u;
}

}  // namespace

bool UITextView::replaceTyped(size_t location, size_t length, const std::string& replacement) {
    if (!editable) return false;
    if (delegate && !delegate->shouldChangeTextInRange(*this, location, length, replacement)) return false;
    // Converted after the delegate was asked, since it may have changed the text. In "héllo",
    // location 1 and length 1 give bytes 1 to 3, so both bytes of "é" are replaced.
    const size_t from = ByteOffset(text, location);
    const size_t to = ByteOffset(text, location + length);
    text = text.substr(0, from) + replacement + text.substr(to);
    if (delegate) delegate->textViewDidChange(*this);
    return true;
}

void UITextView::TypeText(const std::string& typed) {
    for (size_t i = 0; i < typed.size();) {
        const size_t n = std::min(SequenceBytes(static_cast<unsigned char>(typed[i])), typed.size() - i);
        // The end is measured again for each character because the delegate may refuse one or
        // rewrite the text in between. A refused character is skipped and the next is still tried.
        replaceTyped(Units(text), 0, typed.substr(i, n));
        i += n;
    }
}

double UITextView::contentHeight() const {
    // The 10 and 16 match the insets in drawContent (5 at each side, 8 above and below) and must
    // change with them, or the measured height no longer fits the drawn lines. The width is held
    // to at least 1 for very narrow views.
    const CGSize s = TextMeasure::sizeWithFont(text, font, {std::max(1.0, frame.width - 10), 0}, NSLineBreakMode::WordWrap);
    return s.height + 16;
}

void UITextView::drawContent(ViewCanvas& canvas) const {
    const CGRect b = bounds();
    const auto lines = TextMeasure::Lines(text, font, std::max(1.0, b.width - 10), NSLineBreakMode::WordWrap);
    canvas.Text(lines, font, textColor, {5, 8, b.width - 10, b.height - 16}, NSTextAlignment::Left, false);
}

namespace {
// The constant exists only so that its initializer runs the registrations. A setter's result tells
// whether the text was accepted.
[[maybe_unused]] const bool kClasses = [] {
    NibClass<UIWebView>("UIWebView", "UIView");
    NibClass<UISegmentedControl>("UISegmentedControl", "UIControl")
        .property("titles", [](UISegmentedControl& c, const std::string& t) {
            // "A|B|C"
            c.titles.clear();
            size_t start = 0;
            // The part after the last bar is added before the loop ends, so "A||B" gives three
            // titles with an empty one in the middle.
            for (;;) {
                const size_t bar = t.find('|', start);
                c.titles.push_back(t.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
                if (bar == std::string::npos) break;
                start = bar + 1;
            }
            return !t.empty();
        })
        .property("selectedSegmentIndex", [](UISegmentedControl& c, const std::string& t) {
            // std::stoi throws on text that is not a number and on one out of int's range; both
            // become false, and the index keeps its value.
            try {
                c.selectedSegmentIndex = std::stoi(t);
            } catch (...) {
                return false;
            }
            return true;
        });
    NibClass<UITextView>("UITextView", "UIView")
        .property("text", [](UITextView& v, const std::string& t) { v.text = t; return true; })
        .property("font", [](UITextView& v, const std::string& t) {
            auto f = UIFont::Parse(t);
            if (f) v.font = *f;
            return f.has_value();
        })
        .property("editable", [](UITextView& v, const std::string& t) {
            if (t != "true" && t != "false") return false;
            v.editable = t == "true";
            return true;
        });
    return true;
}();
}  // namespace

}  // namespace device
