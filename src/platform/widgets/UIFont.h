#pragma once
// A bitmap font described by a small resource descriptor: glyph advances and line metrics, so
// that measuring and wrapping text is exact and deterministic without any rasteriser.
//
// Descriptor ("UI/Font/<Name>", JSON):
//   { "name": "Default", "size": 20, "lineHeight": 20, "baseline": 16,
//     "defaultAdvance": 10,            // printable characters not listed below
//     "wideAdvance": 20,               // code points from U+2E80 (CJK, kana, full width)
//     "glyphs": [ { "chars": "il.,", "advance": 5 }, ... ],
//     "symbols": [ { "sequence": ":)", "sprite": "emo_smile", "width": 20, "height": 20,
//                    "advance": 22 } ],  // optional image symbols (advance defaults to width)
//     "file": "UI/Font/wqy-microhei.ttc" }  // optional: the outline font the renderer draws with
// Every glyph's quad is `advance` wide and `lineHeight` tall, its top on the line's top.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/widgets/NGUIText.h"

namespace widgets {

// One character of a font, in the font's own pixels (its native `size`).
struct BMGlyph {
    int32_t index = 0;    // code point
    int32_t advance = 0;  // horizontal step after the glyph
    int32_t width = 0;    // quad width
    int32_t height = 0;   // quad height
    int32_t offsetX = 0;  // quad offset from the pen
    int32_t offsetY = 0;  // quad offset down from the line's top
};

class UIFont {
public:
    UIFont() { BuildAsciiTable(); }
    // Parses a descriptor; nullptr (and a logged reason) when it is malformed.
    static std::shared_ptr<UIFont> FromJson(std::string_view json, std::string_view nameForLog);
    // The font "UI/Font/<name>" from the resources, cached by name; nullptr when missing or
    // malformed (logged once per name).
    static std::shared_ptr<UIFont> Load(std::string_view name);
    // Registers a font under a name (tests, fonts built in code); replaces any cached one.
    static void Register(std::string_view name, std::shared_ptr<UIFont> font);
    // Forgets every cached font.
    static void ClearCache();

    const std::string& name() const { return name_; }
    int defaultSize() const { return size_; }       // native pixel size
    int lineHeight() const { return lineHeight_; }  // native line height
    int baseline() const { return baseline_; }
    // Resources path of the outline font file that draws the glyphs ("" when none is named).
    const std::string& fontFile() const { return file_; }
    void set_fontFile(std::string path) { file_ = std::move(path); }

    // The glyph of a code point, or nullptr when the font has none (control characters).
    const BMGlyph* GetGlyph(uint32_t ch) const {
        if (ch < 128) return ascii_[ch].advance >= 0 ? &ascii_[ch] : nullptr;
        return GetWideGlyph(ch);
    }

    // Image symbols, longest sequence first.
    const std::vector<BMSymbol>& symbols() const { return symbols_; }
    bool hasSymbols() const { return !symbols_.empty(); }
    // The longest symbol whose sequence starts at index of text, or nullptr.
    const BMSymbol* MatchSymbol(std::string_view text, size_t index) const;

    // Builds a font in code: every printable character `advance` wide, CJK `wide`.
    static std::shared_ptr<UIFont> Monospace(std::string name, int size, int advance, int wide);

private:
    std::string name_;
    int size_ = 20;
    int lineHeight_ = 20;
    int baseline_ = 16;
    std::string file_;
    int defaultAdvance_ = 10;
    int wideAdvance_ = 20;
    std::unordered_map<uint32_t, BMGlyph> glyphs_;
    std::vector<BMSymbol> symbols_;
    mutable BMGlyph scratch_;
    // ASCII glyphs looked up without hashing (the bulk of UI text); advance < 0: no glyph.
    BMGlyph ascii_[128];
    void BuildAsciiTable();
    const BMGlyph* GetWideGlyph(uint32_t ch) const;
};

}  // namespace widgets
