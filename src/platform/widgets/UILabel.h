#pragma once
// UILabel: a widget showing text in a bitmap font, with the toolkit's markup (colours and
// styles, see NGUIText.h), wrapping within its width, a line limit, overflow handling,
// spacing, shadow or outline effects and a vertical gradient.
//
// Overflow: ShrinkContent lowers the font size until the text fits; ClampContent cuts the
// lines that do not fit; ResizeFreely sizes the widget to the text; ResizeHeight keeps the
// width and sizes the height. A missing font draws nothing and measures zero (logged once).
//
// Prefab properties (besides UIWidget's): "text", "font" (name of "UI/Font/<name>",
// default "Default"), "fontSize", "fontStyle" ("Normal", "Bold", "Italic", "BoldAndItalic"),
// "alignment" ("Automatic", "Left", "Center", "Right", "Justified"), "overflow"
// ("ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"), "maxLineCount",
// "spacingX", "spacingY", "effectStyle" ("None", "Shadow", "Outline", "Outline8"),
// "effectColor", "effectDistance" [x, y], "gradient", "gradientTop", "gradientBottom",
// "supportEncoding", "multiLine", "localize" (a Localization key that sets the text),
// "emoticon" (bool, off: the game's emoticon switch, see UILabelExtension).
#include <functional>
#include <memory>
#include <string>

#include "platform/widgets/NGUIText.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

class UIFont;
class UILabel;

// What the game adds to a label whose "emoticon" switch is on; the toolkit only calls it.
// Made per label through UILabel::extensionFactory when the switch is first used.
class UILabelExtension {
public:
    virtual ~UILabelExtension() = default;
    // Prints the label's text in place of NGUIText::Print (same arguments, same settings).
    virtual void Print(UILabel& label, std::string_view text, std::vector<engine::Vector3>& verts,
                       std::vector<engine::Vector2>* uvs, std::vector<engine::Color>* cols) = 0;
    // At the very end of a fill, after the pivot offset and the shadow or outline effect, while
    // the engine plays.
    virtual void AfterFill(UILabel& label) = 0;
    virtual void DepthChanged(UILabel& label, int depth) = 0;
    // The switch went off.
    virtual void SwitchedOff(UILabel& label) = 0;
    // The label is being destroyed.
    virtual void Destroyed(UILabel& label) = 0;
};

class UILabel : public UIWidget {
public:
    enum class Overflow { ShrinkContent = 0, ClampContent = 1, ResizeFreely = 2, ResizeHeight = 3 };
    enum class Effect { None = 0, Shadow = 1, Outline = 2, Outline8 = 3 };
    enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

    // ---- text ----
    const std::string& text() const { return mText; }
    void set_text(const std::string& value);
    // Whether the text was last changed by code while the label was inactive in the hierarchy,
    // and the label has not been enabled since (what was written there is not shown yet).
    bool textSetWhileInactive() const { return mSetWhileInactive; }
    // The text as wrapped and cut for the current size (markup kept).
    const std::string& processedText();
    // Size of the processed text in pixels.
    engine::Vector2 printedSize();

    // ---- font ----
    const std::shared_ptr<UIFont>& bitmapFont() const { return mFont; }
    void set_bitmapFont(std::shared_ptr<UIFont> font);
    // Loads "UI/Font/<name>"; a missing font draws nothing.
    void set_fontName(const std::string& name);
    const std::string& fontName() const { return mFontName; }
    int fontSize() const { return mFontSize; }
    void set_fontSize(int size);
    // The size after shrinking (ShrinkContent).
    int finalFontSize();
    FontStyle fontStyle() const { return mFontStyle; }
    void set_fontStyle(FontStyle s) {
        mFontStyle = s;
        Invalidate();
    }

    // ---- layout ----
    NGUIText::Alignment alignment() const { return mAlignment; }
    void set_alignment(NGUIText::Alignment a) {
        mAlignment = a;
        Invalidate();
    }
    Overflow overflowMethod() const { return mOverflow; }
    void set_overflowMethod(Overflow o) {
        mOverflow = o;
        Invalidate();
    }
    int maxLineCount() const { return mMaxLineCount; }
    void set_maxLineCount(int n) {
        mMaxLineCount = n < 0 ? 0 : n;
        Invalidate();
    }
    bool multiLine() const { return mMaxLineCount != 1; }
    void set_multiLine(bool v) { set_maxLineCount(v ? 0 : 1); }
    int spacingX() const { return mSpacingX; }
    void set_spacingX(int v) {
        mSpacingX = v;
        Invalidate();
    }
    int spacingY() const { return mSpacingY; }
    void set_spacingY(int v) {
        mSpacingY = v;
        Invalidate();
    }
    bool supportEncoding() const { return mEncoding; }
    void set_supportEncoding(bool v) {
        mEncoding = v;
        Invalidate();
    }
    NGUIText::SymbolStyle symbolStyle = NGUIText::SymbolStyle::Normal;

    // ---- effects ----
    Effect effectStyle = Effect::None;
    engine::Color effectColor = engine::Color::black;
    engine::Vector2 effectDistance{1, 1};
    bool applyGradient = false;
    engine::Color gradientTop = engine::Color::white;
    engine::Color gradientBottom{0.7f, 0.7f, 0.7f, 1.0f};

    // ---- printer ----
    // Fills the shared printer settings (NGUIText) from this label.
    void UpdateNGUIText();
    // Wraps a text with this label's settings; returns whether all of it fits.
    bool Wrap(const std::string& text, std::string& final);
    // Re-processes the text now (wrapping, shrinking, resizing).
    void ProcessText();
    // Resizes to the printed text (ResizeFreely-like), keeping the overflow setting.
    void MakePixelPerfect() override;
    void AssumeNaturalSize() { MakePixelPerfect(); }
    int minWidth() const override { return 2; }
    int minHeight() const override { return 2; }

    void OnFill(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
                std::vector<engine::Color>& cols) override;
    // Moves printed vertices from the printer's layout to the widget's rectangle.
    void ApplyOffset(std::vector<engine::Vector3>& verts, size_t start);
    // The shadow or outline copies of the text printed from start on (none for Effect::None).
    void ApplyEffects(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
                      std::vector<engine::Color>& cols, size_t start);
    // Adds shadow or outline copies of the vertices from start on.
    void ApplyShadow(std::vector<engine::Vector3>& verts, std::vector<engine::Vector2>& uvs,
                     std::vector<engine::Color>& cols, size_t start, size_t end, float x, float y);
    // The code point of each text quad of the last fill, in order (0: an underline or strike
    // bar). The geometry holds the effect copies first, each as many quads as this list, then
    // the text itself.
    const std::vector<uint32_t>& glyphChars() const { return mGlyphChars; }
    const char* kindName() const override { return "UILabel"; }
    std::string dumpText() const override { return mText; }

    void Deserialize(const engine::Properties& properties) override;
    void Start() override;
    void OnEnable() override;

    // ---- game extension ----
    // The emoticon switch: on, the text is printed through the label's extension and the
    // extension runs after every fill. Changing it fills the geometry again at once; the panel
    // is asked to rebuild its draw calls.
    bool emoticon() const { return m_emoticon; }
    void set_emoticon(bool value);
    void set_depth(int value) override;
    void OnDestroy() override;
    // Makes a label's extension (set by the game at start-up; empty: labels have none).
    static std::function<std::unique_ptr<UILabelExtension>(UILabel&)> extensionFactory;
    UILabelExtension* extension() const { return mExtension.ptr.get(); }

protected:
    void OnDimensionsChanged() override { mShouldBeProcessed = true; }
    void Invalidate() {
        mShouldBeProcessed = true;
        MarkAsChanged();
    }

    std::string mText;
    std::string mProcessedText;
    std::shared_ptr<UIFont> mFont;
    std::string mFontName;
    bool mFontLoaded = false;
    int mFontSize = 16;
    int mFinalFontSize = 16;
    FontStyle mFontStyle = FontStyle::Normal;
    NGUIText::Alignment mAlignment = NGUIText::Alignment::Automatic;
    Overflow mOverflow = Overflow::ShrinkContent;
    int mMaxLineCount = 0;
    int mSpacingX = 0;
    int mSpacingY = 0;
    bool mEncoding = true;
    bool mShouldBeProcessed = true;
    engine::Vector2 mCalculatedSize;
    std::string mLocalizeKey;
    std::vector<uint32_t> mGlyphChars;
    bool m_emoticon = false;
    bool mSetWhileInactive = false;
    // The label's own extension; a copy of the label (Instantiate) starts without one.
    struct ExtensionSlot {
        std::unique_ptr<UILabelExtension> ptr;
        ExtensionSlot() = default;
        ExtensionSlot(const ExtensionSlot&) {}
        ExtensionSlot& operator=(const ExtensionSlot&) { return *this; }
    };
    ExtensionSlot mExtension;

private:
    void EnsureFont();
    UILabelExtension* EnsureExtension();
};

}  // namespace widgets
