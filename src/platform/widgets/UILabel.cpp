/*
 * Keeps a label's text, wraps it and turns it into vertices, with the slow work put off until
 * someone needs the result. Setters only store a value and raise mShouldBeProcessed; ProcessText
 * then wraps, shrinks or resizes, on the next fill or when a getter asks for a processed result.
 * OnFill prints the processed text, moves it into the widget's rectangle and adds the effect
 * copies. The printer settings in NGUIText are shared by all labels, so UpdateNGUIText has to load
 * this label's values before a wrap or a print.
 */
#include "platform/widgets/UILabel.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/engine/ActiveCalls.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"
#include "platform/widgets/HiddenText.h"
#include "platform/widgets/Localization.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/WidgetLog.h"

namespace widgets {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(UILabel);

namespace {

// When code last set the text of a label while it was inactive (labels whose flag is set; a
// label reusing a destroyed one's address overwrites its entry before its flag is set).
std::unordered_map<const UILabel*, uint64_t>& TextMoments() {
    static std::unordered_map<const UILabel*, uint64_t> moments;
    return moments;
}

}  // namespace

std::function<std::unique_ptr<UILabelExtension>(UILabel&)> UILabel::extensionFactory;

// May return null: without a factory, or when the factory returns nothing, the slot stays empty
// and the next call tries again. OnFill then prints plainly.
UILabelExtension* UILabel::EnsureExtension() {
    if (!mExtension.ptr && extensionFactory) mExtension.ptr = extensionFactory(*this);
    return mExtension.ptr.get();
}

void UILabel::set_emoticon(bool value) {
    if (value != m_emoticon) {
        // Stored before the refill, because OnFill reads the switch to choose between the
        // extension and the plain printer.
        m_emoticon = value;
        // A fresh fill of the geometry (appending to it would draw the text twice).
        UpdateGeometry(true);
    }
    m_emoticon = value;
    // The extension is told but kept, so switching on again reuses it. This also runs when the
    // switch was already off.
    if (!value && mExtension.ptr) mExtension.ptr->SwitchedOff(*this);
    if (UIPanel* p = panel()) p->mRebuild = true;
}

void UILabel::set_depth(int value) {
    UIWidget::set_depth(value);
    if (mExtension.ptr) mExtension.ptr->DepthChanged(*this, value);
}

void UILabel::OnDestroy() {
    UIWidget::OnDestroy();
    // Without this, an entry would outlive its label and stay under an address that another label
    // may get.
    TextMoments().erase(this);
    if (mExtension.ptr) {
        // Told while both the label and the extension still exist; only then is the extension
        // freed.
        mExtension.ptr->Destroyed(*this);
        mExtension.ptr.reset();
    }
}

void UILabel::set_text(const std::string& value) {
    // Writing the same text again changes nothing, not even the inactive flag or the recorded
    // moment.
    if (value == mText) return;
    mText = value;
    mSetWhileInactive = gameObject() != nullptr && !gameObject()->activeInHierarchy();
    if (mSetWhileInactive) TextMoments()[this] = engine::NextMoment();
    Invalidate();
}

void UILabel::OnEnable() {
    UIWidget::OnEnable();
    // Only the flag is cleared. The entry in TextMoments stays, which does no harm because
    // TextWaitsUnshown checks the flag first.
    mSetWhileInactive = false;
}

// Compares the moment of the write with the one engine::LastSetActive gives for the label's
// object. For a text written at moment 7, a last SetActive at 5 gives true and one at 9 gives
// false.
bool TextWaitsUnshown(const UILabel& label) {
    if (!label.textSetWhileInactive() || label.gameObject() == nullptr) return false;
    auto it = TextMoments().find(&label);
    return it != TextMoments().end() && engine::LastSetActive(*label.gameObject()) < it->second;
}

void UILabel::EnsureFont() {
    if (mFont || mFontLoaded) return;
    // Records the attempt, not its success, so a missing font is not looked up again on every wrap
    // or fill.
    mFontLoaded = true;
    if (mFontName.empty()) mFontName = "Default";
    mFont = UIFont::Load(mFontName);
    if (!mFont) LogOnce("UILabel: missing font " + mFontName + " on " + (gameObject() ? gameObject()->name() : std::string()));
}

void UILabel::set_bitmapFont(std::shared_ptr<UIFont> font) {
    mFont = std::move(font);
    mFontName = mFont ? mFont->name() : std::string();
    // Set for a null font too; otherwise EnsureFont would replace the null with "Default".
    mFontLoaded = true;
    Invalidate();
}

void UILabel::set_fontName(const std::string& name) {
    mFontName = name;
    mFont.reset();
    // Lets EnsureFont load again on next use, even when the name is the same as before.
    mFontLoaded = false;
    Invalidate();
}

void UILabel::set_fontSize(int size) {
    // Clamped before the comparison, so asking for 300 when the size is already 256 causes no new
    // processing.
    size = std::clamp(size, 0, 256);
    if (mFontSize == size) return;
    mFontSize = size;
    Invalidate();
}

// Reading this can run ProcessText, which in the resize modes also changes the widget's width or
// height. The same holds for processedText and printedSize.
int UILabel::finalFontSize() {
    if (mShouldBeProcessed) ProcessText();
    return mFinalFontSize;
}

const std::string& UILabel::processedText() {
    if (mShouldBeProcessed) ProcessText();
    return mProcessedText;
}

Vector2 UILabel::printedSize() {
    if (mShouldBeProcessed) ProcessText();
    return mCalculatedSize;
}

void UILabel::UpdateNGUIText() {
    EnsureFont();
    NGUIText::bitmapFont = mFont.get();
    // The shrunken size, not mFontSize, so that printing uses the size the text was wrapped at.
    NGUIText::fontSize = mFinalFontSize;
    NGUIText::fontScale = 1.0f;
    NGUIText::pixelDensity = 1.0f;
    NGUIText::bold = mFontStyle == FontStyle::Bold || mFontStyle == FontStyle::BoldAndItalic;
    NGUIText::italic = mFontStyle == FontStyle::Italic || mFontStyle == FontStyle::BoldAndItalic;
    NGUIText::rectWidth = mWidth;
    NGUIText::rectHeight = mHeight;
    NGUIText::regionWidth = mWidth;
    NGUIText::regionHeight = mHeight;
    NGUIText::maxLines = mMaxLineCount;
    NGUIText::gradient = applyGradient;
    NGUIText::gradientTop = gradientTop;
    NGUIText::gradientBottom = gradientBottom;
    NGUIText::encoding = mEncoding;
    NGUIText::premultiply = false;
    NGUIText::symbolStyle = symbolStyle;
    NGUIText::useSymbols = mFont && mFont->hasSymbols() && mEncoding && symbolStyle != NGUIText::SymbolStyle::None;
    NGUIText::spacingX = static_cast<float>(mSpacingX);
    NGUIText::spacingY = static_cast<float>(mSpacingY);
    // The tint (with the panels' alpha) only matters for printing; OnFill sets it.
    NGUIText::tint = mColor;
    NGUIText::Alignment a = mAlignment;
    // Automatic follows the horizontal side of the pivot: TopRight aligns right, and a pivot on
    // neither side centres the text.
    if (a == NGUIText::Alignment::Automatic) {
        if (mPivot == Pivot::Left || mPivot == Pivot::TopLeft || mPivot == Pivot::BottomLeft) a = NGUIText::Alignment::Left;
        else if (mPivot == Pivot::Right || mPivot == Pivot::TopRight || mPivot == Pivot::BottomRight)
            a = NGUIText::Alignment::Right;
        else a = NGUIText::Alignment::Center;
    }
    NGUIText::alignment = a;
    NGUIText::Update();
}

bool UILabel::Wrap(const std::string& text, std::string& final) {
    UpdateNGUIText();
    return NGUIText::WrapText(text, final);
}

void UILabel::ProcessText() {
    // Cleared first. The resize code below writes mWidth and mHeight directly, since a route
    // through OnDimensionsChanged would raise the flag again.
    mShouldBeProcessed = false;
    // Each run starts from the requested size, so a label that shrank for a long text grows back
    // for a short one.
    mFinalFontSize = mFontSize;
    EnsureFont();
    if (!mFont) {
        mProcessedText.clear();
        mCalculatedSize = Vector2(0, 0);
        return;
    }
    UpdateNGUIText();
    if (mOverflow == Overflow::ResizeFreely) {
        // A bound large enough to act as no limit, so the widget's current size does not constrain
        // the text that is about to set it.
        NGUIText::rectWidth = NGUIText::rectHeight = NGUIText::regionWidth = NGUIText::regionHeight = 1000000;
    } else if (mOverflow == Overflow::ResizeHeight) {
        NGUIText::rectHeight = NGUIText::regionHeight = 1000000;
    }
    bool fits = NGUIText::WrapText(mText, mProcessedText);
    // Shrinking: smaller sizes until the text fits or the size reaches 1.
    while (!fits && mOverflow == Overflow::ShrinkContent && mFinalFontSize > 1) {
        // One step at a time: a text of size 20 that first fits at 17 is wrapped four times, at
        // 20, 19, 18 and 17. If it does not fit at 1 either, the result of that last wrap is kept.
        --mFinalFontSize;
        NGUIText::fontSize = mFinalFontSize;
        NGUIText::Update();
        fits = NGUIText::WrapText(mText, mProcessedText);
    }
    mCalculatedSize = mProcessedText.empty() ? Vector2(0, 0) : NGUIText::CalculatePrintedSize(mProcessedText);
    if (mOverflow == Overflow::ResizeFreely) {
        // Rounded up so no part of a pixel is cut: 40.2 becomes 41. An empty text measures zero
        // and falls back to the minimum size.
        mWidth = std::max(minWidth(), static_cast<int>(std::ceil(mCalculatedSize.x)));
        mHeight = std::max(minHeight(), static_cast<int>(std::ceil(mCalculatedSize.y)));
    } else if (mOverflow == Overflow::ResizeHeight) {
        mHeight = std::max(minHeight(), static_cast<int>(std::ceil(mCalculatedSize.y)));
    }
    MarkAsChanged();
}

void UILabel::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    Overflow before = mOverflow;
    // Changed on the field itself and put back below; ResizeHeight stays, so that mode keeps its
    // width.
    if (mOverflow != Overflow::ResizeHeight) mOverflow = Overflow::ResizeFreely;
    ProcessText();
    mOverflow = before;
    // The text was wrapped under the borrowed mode, so it must be processed again under the
    // restored one.
    mShouldBeProcessed = true;
}

// Needs mCalculatedSize from ProcessText. With a width of 100, a height of 40 and a printed height
// of 30, a pivot offset of (0, 1) moves nothing, (0.5, 0.5) moves by (-50, 15) and (1, 0) by
// (-100, 30).
void UILabel::ApplyOffset(std::vector<Vector3>& verts, size_t start) {
    Vector2 po = pivotOffset();
    float fx = engine::Mathf::Lerp(0.0f, static_cast<float>(-mWidth), po.x);
    float fy = engine::Mathf::Lerp(static_cast<float>(mHeight), 0.0f, po.y) +
               engine::Mathf::Lerp(mCalculatedSize.y - mHeight, 0.0f, po.y);
    for (size_t i = start; i < verts.size(); ++i) {
        verts[i].x += fx;
        verts[i].y += fy;
    }
}

void UILabel::ApplyShadow(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color>& cols,
                          size_t start, size_t end, float x, float y) {
    Color c = effectColor;
    c.a *= finalAlpha();
    for (size_t i = start; i < end; ++i) {
        // The untouched vertex goes to the end before the original is moved and recoloured. The
        // reference below is taken after this append, which may reallocate the vector.
        verts.push_back(verts[i]);
        uvs.push_back(uvs[i]);
        cols.push_back(cols[i]);
        Vector3& v = verts[i];
        v.x += x;
        v.y += y;
        cols[i] = Color(c.r, c.g, c.b, c.a * cols[i].a);
    }
}

void UILabel::OnFill(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color>& cols) {
    if (mShouldBeProcessed) {
        // Processing marks the label changed so that a fill follows; this is that fill, so a
        // label that was not waiting for one before stays so (else each new text filled twice,
        // once more in the next frame).
        const bool waiting = mChanged;
        ProcessText();
        mChanged = waiting;
    }
    mGlyphChars.clear();
    // An emoticon label with an empty text still runs its pass, which takes its sprites back.
    if (!mFont || (mProcessedText.empty() && !(m_emoticon && mExtension.ptr))) return;
    // The buffers may already hold vertices; the offset and effects must touch only those added
    // from here on.
    const size_t start = verts.size();
    UpdateNGUIText();
    Color tint = mColor;
    tint.a = finalAlpha();
    NGUIText::tint = tint;
    // Collects the code points for glyphChars during this print only. The pointer is shared, so it
    // is set back to null afterwards, or another label's print would write into this list.
    NGUIText::printedChars = &mGlyphChars;
    UILabelExtension* ext = m_emoticon ? EnsureExtension() : nullptr;
    if (ext != nullptr) ext->Print(*this, mProcessedText, verts, &uvs, &cols);
    else NGUIText::Print(mProcessedText, verts, &uvs, &cols);
    NGUIText::printedChars = nullptr;
    ApplyOffset(verts, start);
    ApplyEffects(verts, uvs, cols, start);
    if (ext != nullptr && engine::Application::isPlaying()) ext->AfterFill(*this);
}

void UILabel::ApplyEffects(std::vector<Vector3>& verts, std::vector<Vector2>& uvs, std::vector<Color>& cols,
                           size_t start) {
    if (effectStyle == Effect::None) return;
    // Each pass turns the current text vertices into an effect copy and appends the text again
    // after them, so the text is drawn last, on top of its effects.
    size_t s = start, e = verts.size();
    const float x = effectDistance.x, y = effectDistance.y;
    // The next pass must work on the text just appended, so s takes the old end before e is read
    // again. One quad of 4 vertices grows to 8 with Shadow, 20 with Outline and 36 with Outline8,
    // the last 4 being the text.
    auto pass = [&](float dx, float dy) {
        ApplyShadow(verts, uvs, cols, s, e, dx, dy);
        s = e;
        e = verts.size();
    };
    pass(x, -y);
    if (effectStyle == Effect::Outline || effectStyle == Effect::Outline8) {
        pass(-x, y);
        pass(x, y);
        pass(-x, -y);
        if (effectStyle == Effect::Outline8) {
            pass(-x, 0);
            pass(x, 0);
            pass(0, y);
            pass(0, -y);
        }
    }
}

void UILabel::Start() {
    // Replaces the text read from the prefab when a key is set.
    if (!mLocalizeKey.empty()) set_text(Localization::Get(mLocalizeKey));
}

// A property that is absent keeps the current value. Fields are written directly, so the flag
// raised at the end is what gets the text processed.
void UILabel::Deserialize(const engine::Properties& p) {
    UIWidget::Deserialize(p);
    mText = p.GetString("text", mText);
    if (p.Has("font")) {
        mFontName = p.GetString("font");
        mFont.reset();
        mFontLoaded = false;
    }
    mFontSize = std::clamp(p.GetInt("fontSize", mFontSize), 0, 256);
    if (p.Has("fontStyle")) {
        std::string s = p.GetString("fontStyle");
        if (s == "Normal") mFontStyle = FontStyle::Normal;
        else if (s == "Bold") mFontStyle = FontStyle::Bold;
        else if (s == "Italic") mFontStyle = FontStyle::Italic;
        else if (s == "BoldAndItalic") mFontStyle = FontStyle::BoldAndItalic;
    }
    if (p.Has("alignment")) {
        static constexpr std::string_view names[] = {"Automatic", "Left", "Center", "Right", "Justified"};
        std::string s = p.GetString("alignment");
        // The position in the list is the enum value, so the names must stay in enum order. An
        // unknown name leaves the alignment as it was.
        for (int i = 0; i < 5; ++i)
            if (names[i] == s) mAlignment = static_cast<NGUIText::Alignment>(i);
    }
    if (p.Has("overflow")) {
        static constexpr std::string_view names[] = {"ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"};
        std::string s = p.GetString("overflow");
        bool ok = false;
        for (int i = 0; i < 4; ++i)
            if (names[i] == s) mOverflow = static_cast<Overflow>(i), ok = true;
        if (!ok) p.LogError("overflow", "unknown overflow " + s);
    }
    mMaxLineCount = std::max(0, p.GetInt("maxLineCount", mMaxLineCount));
    // Read after maxLineCount so that it wins: a count of 3 with multiLine false gives 1, while
    // multiLine true leaves the 3.
    if (p.Has("multiLine") && !p.GetBool("multiLine", true)) mMaxLineCount = 1;
    mSpacingX = p.GetInt("spacingX", mSpacingX);
    mSpacingY = p.GetInt("spacingY", mSpacingY);
    if (p.Has("effectStyle")) {
        static constexpr std::string_view names[] = {"None", "Shadow", "Outline", "Outline8"};
        std::string s = p.GetString("effectStyle");
        for (int i = 0; i < 4; ++i)
            if (names[i] == s) effectStyle = static_cast<Effect>(i);
    }
    effectColor = p.GetColor("effectColor", effectColor);
    effectDistance = p.GetVector2("effectDistance", effectDistance);
    applyGradient = p.GetBool("gradient", applyGradient);
    gradientTop = p.GetColor("gradientTop", gradientTop);
    gradientBottom = p.GetColor("gradientBottom", gradientBottom);
    mEncoding = p.GetBool("supportEncoding", mEncoding);
    mLocalizeKey = p.GetString("localize", mLocalizeKey);
    // Sets only the switch; the extension is made by the first fill that has text to print.
    m_emoticon = p.GetBool("emoticon", m_emoticon);
    mShouldBeProcessed = true;
}

}  // namespace widgets
