/*
 * Measures and wraps text, and builds labels, images, buttons, gestures and alerts on top of that.
 * Text is decoded to code points, given an advance per code point and cut into lines; labels,
 * buttons and alert boxes take their sizes and line breaks from these same functions, so measuring
 * and drawing agree. Touches enter a control through its touches methods, change its tracking and
 * highlight, and leave as events to the registered targets. Alerts use the same path: their
 * buttons are ordinary controls whose action dismisses the alert. The measuring font, the image
 * cache, the logged image names and the lists of alerts are shared by the whole process.
 */
#include "platform/device/Controls.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/device/ViewPicture.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GlyphRasterizer.h"
#include "platform/engine/PixelImage.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Utf8.h"

namespace device {

// ---- text measuring ----

namespace {

constexpr const char* kFontPath = "UI/Font/wqy-microhei.ttc";

// The result is remembered per resource root, a failure included: without `tried`, a missing font
// would be looked up and logged again for each character measured. When the root changes, the old
// font is dropped and the lookup runs once more.
engine::GlyphRasterizer* MeasureFont() {
    static std::unique_ptr<engine::GlyphRasterizer> font;
    static std::filesystem::path loadedFrom;
    static bool tried = false;
    const std::filesystem::path root = engine::Resources::Root();
    if (tried && loadedFrom == root) return font && font->valid() ? font.get() : nullptr;
    tried = true;
    loadedFrom = root;
    font.reset();
    if (auto file = engine::Resources::Find(kFontPath)) font = std::make_unique<engine::GlyphRasterizer>(*file);
    if (!font || !font->valid()) engine::Debug::LogWarning(std::string("device: no font at ") + kFontPath +
                                                            " (text measured at half its size per character)");
    return font && font->valid() ? font.get() : nullptr;
}

// A newline is not counted here because Lines has already split the text at newlines before it
// looks for breaks.
bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t';
}

// Wide characters (CJK and the like) may break anywhere, as on the phone.
bool BreaksAnywhere(uint32_t cp) {
    return cp >= 0x2E80;
}

// Encodes the half-open range [from, to), so equal bounds give an empty string.
std::string Encode(const std::vector<uint32_t>& cps, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) engine::AppendUtf8(out, cps[i]);
    return out;
}

}  // namespace

// Decodes UTF-8 without ever failing: a byte that starts no complete sequence becomes U+FFFD and
// decoding resumes at the very next byte.
std::vector<uint32_t> TextMeasure::CodePoints(const std::string& text) {
    std::vector<uint32_t> out;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        const unsigned char c = s[i];
        // The top bits of the first byte give the length, 0 standing for a byte that cannot start
        // a sequence. E4 BD A0 has 14 in its top four bits, so three bytes are read and 4, 3D, 20
        // join to U+4F60.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // The length check comes before the continuation bytes are read, so a sequence cut off at
        // the end of the text does not read past it.
        if (len == 0 || i + len > n) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(len);
    }
    return out;
}

// Rounded up to whole points: 17 points give 20.4 and thus 21, 13 points give 15.6 and thus 16.
double TextMeasure::LineHeight(const UIFont& font) {
    return std::ceil(font.pointSize * 1.2);
}

// The glyph is looked up at the point size rounded to a whole number, at least 1. Without a font
// or glyph, half that size is used, so a 17-point character counts 8.5. Bold adds a twelfth of the
// point size, 1 point at size 12.
double TextMeasure::Advance(uint32_t cp, const UIFont& font) {
    const int size = std::max(1, static_cast<int>(std::lround(font.pointSize)));
    double advance = size * 0.5;
    if (engine::GlyphRasterizer* raster = MeasureFont())
        if (const engine::GlyphBitmap* g = raster->Get(cp, size)) advance = g->advance;
    if (font.bold) advance += font.pointSize / 12.0;
    return advance;
}

// Splits at newlines first, then fills lines greedily within each paragraph. An empty paragraph
// yields an empty line, so "a\n" gives two lines and an empty text gives one.
std::vector<std::string> TextMeasure::Lines(const std::string& text, const UIFont& font, double width,
                                            NSLineBreakMode mode) {
    std::vector<std::string> lines;
    const std::vector<uint32_t> cps = CodePoints(text);
    size_t start = 0;
    while (start <= cps.size()) {
        // One paragraph at a time.
        size_t end = start;
        while (end < cps.size() && cps[end] != '\n') ++end;
        size_t lineStart = start;
        if (lineStart == end) lines.emplace_back();
        while (lineStart < end) {
            // With advances of 5 and a width of 20, "ab cd" stops at the d (i = 4) with lastBreak
            // = 3. The cut falls at 3, the trailing space is trimmed, and the lines are "ab" and
            // "cd".
            double w = 0;
            size_t i = lineStart, lastBreak = std::string::npos;
            for (; i < end; ++i) {
                const double a = Advance(cps[i], font);
                // A line takes at least one character even when that is wider than the line;
                // otherwise lineStart would not advance and the loop would not end. The tiny
                // tolerance keeps rounding in the sum from breaking a text that fits exactly.
                if (w + a > width + 1e-9 && i > lineStart) break;
                w += a;
                if (IsSpace(cps[i])) lastBreak = i + 1;
                else if (BreaksAnywhere(cps[i]) && i + 1 < end) lastBreak = i + 1;
            }
            // If the rest of the paragraph fits, i equals end and the cut stays there; a
            // remembered break matters just when the line overflowed. A word longer than the line
            // has no break and is cut at the character.
            size_t cut = i;
            if (i < end && mode == NSLineBreakMode::WordWrap && lastBreak != std::string::npos && lastBreak > lineStart)
                cut = lastBreak;
            if (mode == NSLineBreakMode::Clip || mode == NSLineBreakMode::TruncateTail) {
                // One line per paragraph; the rest is cut.
                lines.push_back(Encode(cps, lineStart, i));
                break;
            }
            // Spaces at the end of a line are dropped from its text, but the next line starts from
            // `cut`, not from `trimmed`.
            size_t trimmed = cut;
            while (trimmed > lineStart && IsSpace(cps[trimmed - 1])) --trimmed;
            lines.push_back(Encode(cps, lineStart, trimmed));
            lineStart = cut;
            while (lineStart < end && IsSpace(cps[lineStart]) && mode == NSLineBreakMode::WordWrap) ++lineStart;
        }
        if (end >= cps.size()) break;
        start = end + 1;
    }
    return lines;
}

// A width or height of 0 or less in maxSize means no limit in that direction. The text is wrapped
// with the same Lines that drawing uses, and the widest line gives the width.
CGSize TextMeasure::sizeWithFont(const std::string& text, const UIFont& font, CGSize maxSize, NSLineBreakMode mode) {
    if (text.empty()) return {0, 0};
    const double lineHeight = LineHeight(font);
    const std::vector<std::string> lines = Lines(text, font, maxSize.width > 0 ? maxSize.width : 1e9, mode);
    double width = 0;
    for (const std::string& line : lines) {
        double w = 0;
        for (uint32_t cp : CodePoints(line)) w += Advance(cp, font);
        width = std::max(width, w);
    }
    double height = lineHeight * static_cast<double>(lines.size());
    // Too tall a text is cut to whole lines, with one line as the minimum: five lines of 16 are 80
    // high, and a limit of 40 leaves floor(2.5) x 16 = 32.
    if (maxSize.height > 0 && height > maxSize.height)
        height = std::max(lineHeight, std::floor(maxSize.height / lineHeight) * lineHeight);
    if (maxSize.width > 0) width = std::min(width, maxSize.width);
    return {std::ceil(width), std::ceil(height)};
}

// ---- labels ----

std::string UILabel::shownText() const {
    // Attributed runs take precedence over `text`; measuring sees their joined text in the label's
    // own font.
    if (attributedText.empty()) return text;
    std::string all;
    for (const AttributedRun& run : attributedText) all += run.text;
    return all;
}

namespace {
// `font` shrunk by half points until `text` fits `width` on one line, never below `floor` points.
UIFont ShrinkToFit(const std::string& text, UIFont font, double width, double floor) {
    // Clip and an unlimited width measure the text unwrapped, so with newlines the widest
    // paragraph decides. The max lands exactly on the floor, which ends the loop: from 17 with a
    // floor of 16.2 the sizes are 17, 16.5 and 16.2. The floor is returned even if the text is
    // still too wide.
    while (font.pointSize > floor) {
        const CGSize s = TextMeasure::sizeWithFont(text, font, {0, 0}, NSLineBreakMode::Clip);
        if (s.width <= width) break;
        font.pointSize = std::max(floor, font.pointSize - 0.5);
    }
    return font;
}
}  // namespace

UIFont UILabel::fittedFont() const {
    // A label without a width has nothing to fit into and keeps its font. The scale is held at
    // 0.05 or more so that an unset factor cannot shrink the font to nothing; 20 points stop at 1.
    if (!adjustsFontSizeToFitWidth || frame.width <= 0) return font;
    return ShrinkToFit(shownText(), font, frame.width, font.pointSize * std::max(minimumScaleFactor, 0.05));
}

CGSize UILabel::textSize() const {
    const UIFont f = fittedFont();
    // A one-line label is measured clipped whatever its lineBreakMode says. numberOfLines 0 leaves
    // the height cap at 0, which sizeWithFont takes as unlimited.
    const NSLineBreakMode mode = numberOfLines == 1 ? NSLineBreakMode::Clip : lineBreakMode;
    const double cap = numberOfLines > 0 ? TextMeasure::LineHeight(f) * numberOfLines : 0;
    return TextMeasure::sizeWithFont(shownText(), f, {frame.width > 0 ? frame.width : 0, cap}, mode);
}

void UILabel::sizeToFit() {
    // Measures unwrapped at the full font size, not the fitted one, and changes the width and
    // height while x and y stay.
    const CGSize s = TextMeasure::sizeWithFont(shownText(), font, {0, 0}, NSLineBreakMode::Clip);
    frame.width = s.width;
    frame.height = s.height;
}

void UILabel::drawContent(ViewCanvas& canvas) const {
    const CGRect local = bounds();
    if (!attributedText.empty()) {
        if (numberOfLines == 1) {
            canvas.Runs(attributedText, local, textAlignment);
            return;
        }
        // Several lines: the runs break at characters, from the top, as many lines as fit.
        std::vector<std::vector<AttributedRun>> lines(1);
        double penX = 0, lineHeight = 0;
        for (const AttributedRun& run : attributedText) {
            // The tallest font among the runs sets the height of every line, so the lines are
            // evenly spaced even when the sizes differ.
            lineHeight = std::max(lineHeight, TextMeasure::LineHeight(run.font));
            // Opens an empty piece for the run on the current line; characters are added to the
            // last piece, which therefore has to carry this run's colour and font. penX is kept,
            // so the run continues where the previous one ended.
            lines.back().push_back({std::string(), run.color, run.font});
            for (uint32_t cp : TextMeasure::CodePoints(run.text)) {
                const double advance = TextMeasure::Advance(cp, run.font);
                // The penX > 0 test lets a character wider than the label stay on an empty line
                // instead of opening new lines without end.
                if (penX + advance > local.width && penX > 0) {
                    lines.push_back({{std::string(), run.color, run.font}});
                    penX = 0;
                }
                engine::AppendUtf8(lines.back().back().text, cp);
                penX += advance;
            }
        }
        if (lineHeight <= 0) return;
        size_t keep = static_cast<size_t>(std::max(1.0, std::floor(local.height / lineHeight)));
        if (numberOfLines > 0) keep = std::min(keep, static_cast<size_t>(numberOfLines));
        for (size_t i = 0; i < lines.size() && i < keep; ++i)
            canvas.Runs(lines[i], {local.x, local.y + static_cast<double>(i) * lineHeight, local.width, lineHeight},
                        textAlignment);
        return;
    }
    if (text.empty()) return;
    const UIFont f = fittedFont();
    NSLineBreakMode mode = numberOfLines == 1 ? NSLineBreakMode::Clip : lineBreakMode;
    // Clip and TruncateTail would give one line per paragraph in Lines, so a label with several
    // lines wraps by words instead and surplus lines are dropped below.
    if (mode == NSLineBreakMode::TruncateTail || mode == NSLineBreakMode::Clip) mode = numberOfLines == 1 ? NSLineBreakMode::Clip : NSLineBreakMode::WordWrap;
    std::vector<std::string> lines = TextMeasure::Lines(text, f, local.width, mode);
    // Whole lines that fit the frame, at least one: a height of 50 with 21 per line gives 2.
    // numberOfLines can lower this number but not raise it.
    const size_t fit = static_cast<size_t>(std::max(1.0, std::floor(local.height / TextMeasure::LineHeight(f))));
    size_t keep = numberOfLines > 0 ? static_cast<size_t>(numberOfLines) : fit;
    keep = std::min(keep, fit);
    if (lines.size() > keep) lines.resize(keep);
    canvas.Text(lines, f, textColor, local, textAlignment, true);
}

// ---- images ----

namespace {
std::set<std::string>& LoggedImages() {
    static std::set<std::string> names;
    return names;
}
void LogImageOnce(const std::string& name, const std::string& why) {
    // insert reports whether the name is new, so an image is logged once, with the first reason
    // found, until ResetLog.
    if (LoggedImages().insert(name).second) engine::Debug::LogWarning("device: image \"" + name + "\" " + why);
}
}  // namespace

void UIImage::ResetLog() {
    LoggedImages().clear();
}

// Returns null when the bytes do not decode. `name` serves for the log and for the image's own
// name; nothing is loaded by it.
std::shared_ptr<UIImage> UIImage::imageWithData(const std::vector<uint8_t>& bytes, const std::string& name) {
    std::string error;
    auto decoded = engine::PixelImage::Decode(bytes, &error);
    if (!decoded) {
        LogImageOnce(name, "does not decode: " + error);
        return nullptr;
    }
    auto image = std::make_shared<UIImage>();
    image->name = name;
    image->pixels_ = std::make_shared<engine::PixelImage>(std::move(*decoded));
    return image;
}

std::shared_ptr<UIImage> UIImage::imageNamed(const std::string& path) {
    if (path.empty()) return nullptr;
    if (!engine::Resources::IsSafePath(path)) {
        LogImageOnce(path, "is not a path below the resources");
        return nullptr;
    }
    // The cache holds weak references: an image lives as long as somebody uses it, and a later
    // request decodes it again. While it lives, callers asking for the same path share one object,
    // so a change to it shows everywhere.
    static std::map<std::string, std::weak_ptr<UIImage>> cache;
    if (auto it = cache.find(path); it != cache.end())
        if (auto hit = it->second.lock()) return hit;
    // The path is tried as written first, and ".png" is added when that finds nothing: "a/b" leads
    // to "a/b.png", while a missing "a/b.png" is not tried with a second suffix. Paths under four
    // characters cannot end in ".png" and get their own test.
    std::optional<std::vector<uint8_t>> bytes = engine::Resources::LoadBytes(path);
    if (!bytes && path.size() < 4) bytes = engine::Resources::LoadBytes(path + ".png");
    if (!bytes && path.substr(path.size() >= 4 ? path.size() - 4 : 0) != ".png")
        bytes = engine::Resources::LoadBytes(path + ".png");
    if (!bytes) {
        LogImageOnce(path, "is not in the resources");
        return nullptr;
    }
    auto image = imageWithData(*bytes, path);
    if (image) cache[path] = image;
    return image;
}

std::shared_ptr<UIImage> UIImage::imageWithContentsOfFile(const std::filesystem::path& file) {
    std::string error;
    auto text = engine::AtomicFile::Read(file, &error);
    if (!text) {
        LogImageOnce(file.string(), "cannot be read");
        return nullptr;
    }
    // Named by the file name without its directory, and not put into the cache of imageNamed, so
    // each call reads and decodes the file anew.
    return imageWithData(std::vector<uint8_t>(text->begin(), text->end()), file.filename().string());
}

std::shared_ptr<UIImage> UIImage::imageWithPixels(engine::PixelImage pixels, double scale, Orientation orientation) {
    if (pixels.empty()) return nullptr;
    auto image = std::make_shared<UIImage>();
    image->name = "pixels";
    image->pixels_ = std::make_shared<engine::PixelImage>(std::move(pixels));
    // size() divides by the scale, so zero or a negative value is replaced by 1.
    image->scale = scale > 0 ? scale : 1.0;
    image->imageOrientation = orientation;
    return image;
}

std::shared_ptr<UIImage> UIImage::imageWithImage(const UIImage& image, double scale, Orientation orientation) {
    // Copies the image object but shares the decoded pixels, so changing scale or orientation is
    // cheap and leaves the source as it was.
    auto copy = std::make_shared<UIImage>(image);
    copy->scale = scale > 0 ? scale : 1.0;
    copy->imageOrientation = orientation;
    return copy;
}

// The size in points after turning: 200 x 100 pixels at scale 2 are 100 x 50, and 50 x 100 for the
// four sideways orientations. An image without pixels has size zero.
CGSize UIImage::size() const {
    if (!pixels_) return {};
    const double w = pixels_->width() / scale, h = pixels_->height() / scale;
    switch (imageOrientation) {
        case Orientation::Left:
        case Orientation::Right:
        case Orientation::LeftMirrored:
        case Orientation::RightMirrored: return {h, w};
        default: return {w, h};
    }
}

std::shared_ptr<UIImage> UIImage::resizableImageWithCapInsets(CapInsets caps) const {
    // A copy, because the source may be the shared object from the cache, whose other users must
    // not get these insets.
    auto copy = std::make_shared<UIImage>(*this);
    copy->capInsets = caps;
    return copy;
}

UIImageView::UIImageView(std::shared_ptr<UIImage> img) : image(std::move(img)) {
    userInteractionEnabled = false;
    if (image) {
        const CGSize s = image->size();
        frame = {0, 0, s.width, s.height};
    }
}

void UIImageView::drawContent(ViewCanvas& canvas) const {
    // The highlighted state falls back on the normal image when no highlighted one is set.
    const std::shared_ptr<UIImage>& shown = highlighted && highlightedImage ? highlightedImage : image;
    if (shown) canvas.Image(*shown, bounds(), tiled);
}

// ---- controls ----

unsigned UIControl::state() const {
    unsigned s = kStateNormal;
    if (highlighted) s |= kStateHighlighted;
    if (!enabled) s |= kStateDisabled;
    if (selected) s |= kStateSelected;
    return s;
}

void UIControl::addTarget(const void* owner, Action action, unsigned events) {
    // An empty action is ignored, as calling it later would throw. `owner` is just a key for
    // removeTarget and is not dereferenced.
    if (action) targets_.push_back({owner, std::move(action), events});
}

void UIControl::removeTarget(const void* owner, unsigned events) {
    // Clears the given events from the owner's entries; an entry goes when no event is left. One
    // registered for touch down and touch up inside thus survives the removal of either.
    for (Target& t : targets_)
        if (t.owner == owner) t.events &= ~events;
    std::erase_if(targets_, [](const Target& t) { return t.events == 0; });
}

void UIControl::sendActionsForControlEvents(unsigned events) {
    // Over a copy: an action may add or remove targets, or drop the control.
    std::shared_ptr<UIView> keep = weak_from_this().lock();
    // Because of the copy, a target removed by an earlier action still runs in this round, and one
    // added now waits for the next event.
    std::vector<Target> now = targets_;
    for (const Target& t : now)
        if ((t.events & events) != 0) t.action(*this);
}

UIView* UIControl::hitTest(CGPoint p) {
    // A disabled control takes the touch and does nothing with it, as on the phone.
    return UIView::hitTest(p);
}

void UIControl::touchesBegan(CGPoint) {
    // `enabled` is tested at the start of a touch; the later touch methods look at tracking_
    // alone, so a touch that began on a disabled control sends nothing.
    if (!enabled) return;
    tracking_ = true;
    highlighted = true;
    sendActionsForControlEvents(kTouchDown);
}

void UIControl::touchesMoved(CGPoint p) {
    // The highlight follows the finger out of the control and back in, while tracking goes on
    // until the touch ends or is cancelled.
    if (tracking_) highlighted = pointInside(p);
}

void UIControl::touchesEnded(CGPoint p) {
    if (!tracking_) return;
    // Tracking and highlight are cleared before the event goes out, so an action that reads
    // state() finds the control released.
    tracking_ = false;
    highlighted = false;
    sendActionsForControlEvents(pointInside(p) ? kTouchUpInside : kTouchUpOutside);
}

void UIControl::touchesCancelled() {
    if (!tracking_) return;
    tracking_ = false;
    highlighted = false;
    sendActionsForControlEvents(kTouchCancel);
}

// ---- buttons ----

template <class T>
void UIButton::PerState<T>::Set(unsigned state, T value) {
    // Replaces the value of a state already present, so a state occurs at most once in the list.
    for (auto& [s, v] : values)
        if (s == state) {
            v = std::move(value);
            return;
        }
    values.emplace_back(state, std::move(value));
}

template <class T>
const T* UIButton::PerState<T>::Get(unsigned state) const {
    // The exact state, then the highlighted / disabled / selected part alone, then normal.
    for (unsigned want : {state, state & kStateDisabled, state & kStateHighlighted, state & kStateSelected, 0u})
        for (const auto& [s, v] : values)
            if (s == want && (want != 0 || state == 0 || s == 0)) return &v;
    // Null tells the callers to use their default: an empty title, white, or no image. A found
    // value is returned as a pointer into the list, which a later Set may invalidate, so the
    // callers copy it at once.
    return nullptr;
}

void UIButton::setTitle(std::string title, unsigned state) {
    titles_.Set(state, std::move(title));
}
void UIButton::setTitleColor(UIColor color, unsigned state) {
    titleColors_.Set(state, std::move(color));
}
void UIButton::setImage(std::shared_ptr<UIImage> image, unsigned state) {
    images_.Set(state, std::move(image));
}
void UIButton::setBackgroundImage(std::shared_ptr<UIImage> image, unsigned state) {
    backgrounds_.Set(state, std::move(image));
}

std::string UIButton::titleForState(unsigned s) const {
    const std::string* t = titles_.Get(s);
    return t ? *t : std::string();
}

std::string UIButton::currentTitle() const {
    return titleForState(state());
}

UIColor UIButton::currentTitleColor() const {
    const UIColor* c = titleColors_.Get(state());
    return c ? *c : UIColor("white");
}

std::shared_ptr<UIImage> UIButton::currentImage() const {
    const auto* i = images_.Get(state());
    return i ? *i : nullptr;
}

std::shared_ptr<UIImage> UIButton::currentBackgroundImage() const {
    const auto* i = backgrounds_.Get(state());
    return i ? *i : nullptr;
}

UIFont UIButton::fittedTitleFont() const {
    if (!titleAdjustsFontSizeToFitWidth || frame.width <= 0) return titleFont;
    // The minimum is capped at the font's own size: a minimum of 20 with a 17-point title gives a
    // floor of 17 and no shrinking. Without a minimum the floor is a twentieth of the size.
    const double floor = titleMinimumFontSize > 0 ? std::min(titleMinimumFontSize, titleFont.pointSize)
                                                  : titleFont.pointSize * 0.05;
    return ShrinkToFit(currentTitle(), titleFont, frame.width, floor);
}

void UIButton::drawContent(ViewCanvas& canvas) const {
    const CGRect local = bounds();
    // Drawn from back to front: the background stretched over the bounds, the image centred at its
    // own size, then the title.
    if (auto bg = currentBackgroundImage()) canvas.Image(*bg, local);
    if (auto img = currentImage()) {
        const CGSize s = img->size();
        canvas.Image(*img, {(local.width - s.width) / 2, (local.height - s.height) / 2, s.width, s.height});
    }
    const std::string title = currentTitle();
    if (!title.empty()) {
        UIColor color = currentTitleColor();
        if (!enabled) color.a *= 0.5;
        canvas.Text({title}, fittedTitleFont(), color, local, NSTextAlignment::Center, true);
    }
}

// ---- indicators ----

void UIActivityIndicatorView::startAnimating() {
    // With hidesWhenStopped, starting and stopping also write `hidden`, replacing whatever the
    // owner had set.
    animating_ = true;
    if (hidesWhenStopped) hidden = false;
}

void UIActivityIndicatorView::stopAnimating() {
    animating_ = false;
    if (hidesWhenStopped) hidden = true;
}

void UIActivityIndicatorView::drawContent(ViewCanvas& canvas) const {
    if (!animating_ && hidesWhenStopped) return;
    // Twelve spokes round the centre, as a still picture.
    const CGRect b = bounds();
    const double cx = b.width / 2, cy = b.height / 2, r = std::min(b.width, b.height) / 2;
    for (int i = 0; i < 12; ++i) {
        // Steps of 30 degrees, with the opacity rising from 0.3 at the first spoke to 1 at the
        // last. A spoke is a row of 2 x 2 squares from 45 to 95 percent of the radius.
        const double angle = i * 3.14159265358979 / 6;
        UIColor c = color;
        c.a *= 0.3 + 0.7 * (i / 11.0);
        for (double d = r * 0.45; d < r * 0.95; d += 1.0)
            canvas.Fill({cx + std::cos(angle) * d - 1, cy + std::sin(angle) * d - 1, 2, 2}, c);
    }
}

// ---- gestures ----

void UIView::addGestureRecognizer(std::shared_ptr<UIGestureRecognizer> recognizer) {
    if (!recognizer) return;
    // The recognizer gets a plain pointer back to the view, while the view shares ownership of the
    // recognizer.
    recognizer->view = this;
    gestures_.push_back(std::move(recognizer));
}

void UIView::removeGestureRecognizer(UIGestureRecognizer* recognizer) {
    std::erase_if(gestures_, [&](const auto& g) { return g.get() == recognizer; });
}

void UITapGestureRecognizer::Began(CGPoint p) {
    start_ = p;
    location_ = p;
    state = State::Possible;
}

void UITapGestureRecognizer::Moved(CGPoint p) {
    location_ = p;
    // More than 10 points from the start fails the tap, and moving back does not revive it. An
    // offset of (6, 8) is exactly 10 and still a tap; (8, 8) is about 11.3 and is not.
    if (std::hypot(p.x - start_.x, p.y - start_.y) > 10) state = State::Failed;
}

void UITapGestureRecognizer::Ended(CGPoint p) {
    location_ = p;
    if (state == State::Failed || !enabled) {
        reset();
        return;
    }
    // The delegate is asked at the end of the touch, once the tap is otherwise certain, and can
    // still refuse it.
    if (delegate && !delegate->gestureRecognizerShouldBegin(*this)) {
        reset();
        return;
    }
    state = State::Recognized;
    // Sent while the state is Recognized, so the receiver can read it; reset comes after.
    Send();
    reset();
}

void UIPanGestureRecognizer::Began(CGPoint p) {
    start_ = p;
    location_ = p;
    state = State::Possible;
}

void UIPanGestureRecognizer::Moved(CGPoint p) {
    if (!enabled) return;
    location_ = p;
    if (state == State::Possible) {
        // The pan starts once the finger is 10 points from where it went down; smaller moves send
        // nothing.
        if (std::hypot(p.x - start_.x, p.y - start_.y) < 10) return;
        if (delegate && !delegate->gestureRecognizerShouldBegin(*this)) {
            // A refusal holds for the rest of this touch: Failed matches neither branch of later
            // moves, and Began sets Possible again.
            state = State::Failed;
            return;
        }
        state = State::Began;
        Send();
        return;
    }
    if (state == State::Began || state == State::Changed) {
        state = State::Changed;
        Send();
    }
}

void UIPanGestureRecognizer::Ended(CGPoint p) {
    location_ = p;
    // Ended is sent just for a pan that had begun, so a receiver that saw Began also gets the end,
    // and a short touch stays silent.
    if (state == State::Began || state == State::Changed) {
        state = State::Ended;
        Send();
    }
    reset();
}

// ---- alerts ----

namespace {
// Plain pointers in the order shown, without ownership; the destructor removes the alert so that
// none is left dangling.
std::vector<UIAlertView*>& ShownAlerts() {
    static std::vector<UIAlertView*> shown;
    return shown;
}
// A shown alert stays alive until it is dismissed, as on the phone.
std::vector<std::shared_ptr<UIAlertView>>& KeptAlerts() {
    static std::vector<std::shared_ptr<UIAlertView>> kept;
    return kept;
}
}  // namespace

UIAlertView::UIAlertView(std::string t, std::string m, UIAlertViewDelegate* d, std::string cancel,
                         std::vector<std::string> others)
    : title(std::move(t)), message(std::move(m)), delegate(d) {
    // A cancel title takes index 0 and moves the others up by one; without it the first of the
    // others is index 0. The index passed on dismissal counts the same way.
    if (!cancel.empty()) {
        buttons_.push_back(std::move(cancel));
        hasCancel_ = true;
    }
    for (auto& o : others) buttons_.push_back(std::move(o));
}

UIAlertView::~UIAlertView() {
    std::erase(ShownAlerts(), this);
}

int UIAlertView::addButtonWithTitle(std::string t) {
    // Buttons are laid out when the alert is shown, so one added while it is on screen gets an
    // index but no place in the box.
    buttons_.push_back(std::move(t));
    return static_cast<int>(buttons_.size()) - 1;
}

std::string UIAlertView::buttonTitleAtIndex(int index) const {
    return index >= 0 && index < numberOfButtons() ? buttons_[static_cast<size_t>(index)] : std::string();
}

UITextField* UIAlertView::textFieldAtIndex(int index) const {
    // The fields are created by show, so this is null before then. They outlast the dismissal,
    // which lets the delegate or handler still read what was typed.
    return index >= 0 && static_cast<size_t>(index) < fields_.size() ? fields_[static_cast<size_t>(index)].get()
                                                                      : nullptr;
}

std::vector<UIAlertView*> UIAlertView::Shown() {
    return ShownAlerts();
}

void UIAlertView::Build() {
    window_ = std::make_shared<UIWindow>();
    window_->windowLevel = UIWindow::kLevelAlert;
    window_->backgroundColor = UIColor::colorWithRGBA(0, 0, 0, 0.4);
    const CGRect screen = window_->frame;
    const double width = 270;
    const UIFont titleFont = UIFont::boldSystemFontOfSize(17), messageFont = UIFont::systemFontOfSize(13);
    // Title and message are wrapped to the box width less 16 points on either side, the same width
    // their labels get below.
    const double titleH = title.empty() ? 0 : TextMeasure::sizeWithFont(title, titleFont, {width - 32, 0}).height;
    const double messageH =
        message.empty() ? 0 : TextMeasure::sizeWithFont(message, messageFont, {width - 32, 0}).height;
    fields_.clear();
    const int fieldCount = alertViewStyle == Style::Default                 ? 0
                           : alertViewStyle == Style::LoginAndPasswordInput ? 2
                                                                            : 1;
    const double buttonH = 44;
    const bool sideBySide = buttons_.size() == 2;
    const double buttonsH = sideBySide ? buttonH : buttonH * static_cast<double>(buttons_.size());
    // The sum has to match the steps of y below. With a one-line title (21), a one-line message
    // (16) and two buttons it is 20 + 21 + 6 + 16 + 14 + 44 = 121, and the buttons start at y =
    // 77.
    const double height = 20 + titleH + 6 + messageH + 14 + fieldCount * 30.0 + buttonsH;
    auto box = std::make_shared<UIView>(
        CGRect{(screen.width - width) / 2, (screen.height - height) / 2, width, height});
    box->identifier = "alert";
    box->backgroundColor = UIColor::colorWithRGBA(0.97, 0.97, 0.97, 1);
    box->layer.cornerRadius = 7;
    double y = 20;
    if (!title.empty()) {
        auto label = std::make_shared<UILabel>(CGRect{16, y, width - 32, titleH});
        label->text = title;
        label->font = titleFont;
        label->numberOfLines = 0;
        label->textAlignment = NSTextAlignment::Center;
        box->addSubview(label);
        y += titleH;
    }
    y += 6;
    if (!message.empty()) {
        auto label = std::make_shared<UILabel>(CGRect{16, y, width - 32, messageH});
        label->text = message;
        label->font = messageFont;
        label->numberOfLines = 0;
        label->textAlignment = NSTextAlignment::Center;
        box->addSubview(label);
        y += messageH;
    }
    y += 14;
    for (int i = 0; i < fieldCount; ++i) {
        auto field = std::make_shared<UITextField>(CGRect{16, y, width - 32, 26});
        field->backgroundColor = "white";
        field->layer.borderWidth = 1;
        field->layer.borderColor = "lightGray";
        // Hides the input of the sole field in the secure style and of the second field, the
        // password, in the login style.
        field->secureTextEntry = alertViewStyle == Style::SecureTextInput || i == 1;
        field->identifier = i == 0 ? "alertField" : "alertPassword";
        box->addSubview(field);
        fields_.push_back(field);
        y += 30;
    }
    // The alert owns the window, which owns the buttons and their actions; a strong pointer in the
    // action would close that ring and keep the alert alive. The alert must itself be owned by a
    // shared_ptr, or the lock fails and a click does nothing.
    std::weak_ptr<UIAlertView> weak = weak_from_this();
    for (size_t i = 0; i < buttons_.size(); ++i) {
        // Two buttons share one row as halves of 135 points; any other number is stacked at full
        // width, 44 points apiece.
        CGRect f = sideBySide ? CGRect{i * width / 2, y, width / 2, buttonH} : CGRect{0, y + i * buttonH, width, buttonH};
        auto button = std::make_shared<UIButton>(f);
        button->setTitle(buttons_[i]);
        button->setTitleColor(UIColor::colorWithRGBA(0, 0.48, 1, 1));
        button->titleFont = i == 0 && hasCancel_ ? UIFont::boldSystemFontOfSize(17) : UIFont::systemFontOfSize(17);
        button->layer.borderWidth = 0.5;
        button->layer.borderColor = "lightGray";
        const int index = static_cast<int>(i);
        button->addTarget(this, [weak, index](UIControl&) {
            if (auto alert = weak.lock()) alert->dismissWithClickedButtonIndex(index, true);
        }, kTouchUpInside);
        box->addSubview(button);
    }
    window_->addSubview(box);
}

void UIAlertView::show() {
    // A window exists exactly while the alert is shown, so a second call does nothing and
    // dismissing an alert that is not shown returns early too.
    if (window_) return;
    Build();
    window_->makeVisible();
    ShownAlerts().push_back(this);
    if (auto self = weak_from_this().lock()) KeptAlerts().push_back(std::move(self));
}

void UIAlertView::dismissWithClickedButtonIndex(int index, bool) {
    if (!window_) return;
    // The alert may be dropped by its delegate: keep it to the end of this call.
    std::shared_ptr<UIAlertView> keep = weak_from_this().lock();
    window_->endEditing(true);
    window_->resignVisible();
    // The click that leads here comes from a button inside this window, so the window is held to
    // the end of the call. window_ is empty before the delegate runs, so the delegate may show the
    // same alert again.
    std::shared_ptr<UIWindow> gone = std::move(window_);
    window_.reset();
    std::erase(ShownAlerts(), this);
    std::erase_if(KeptAlerts(), [&](const auto& a) { return a.get() == this; });
    // The delegate takes precedence; the handler is called when there is none. Both lists are
    // already updated, so Shown() no longer contains this alert.
    if (delegate) delegate->alertViewClickedButtonAtIndex(*this, index);
    else if (handler) handler(*this, index);
}

void AlertsReset() {
    // The owners are moved to a local so that alerts are released on return, after both lists are
    // empty; their destructors then find nothing left to erase. No delegate or handler is called.
    std::vector<std::shared_ptr<UIAlertView>> kept = std::move(KeptAlerts());
    KeptAlerts().clear();
    ShownAlerts().clear();
}

}  // namespace device
