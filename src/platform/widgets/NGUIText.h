#pragma once
// The toolkit's text printer: markup parsing, measuring, wrapping, alignment and glyph quads.
//
// Like the toolkit it stands in for, the printer keeps its settings in shared static state:
// a label fills the settings (`UILabel::UpdateNGUIText`), then calls `Prepare`, `WrapText`,
// `CalculatePrintedSize` or `Print`. Other printers (the emoticon layout) read and extend the
// same state and helpers. Main thread only.
//
// Sections: settings, markup, glyphs, measuring and wrapping, printing.
//
// Markup (when `encoding` is on):
//   [rrggbb] [rrggbbaa]  push a colour (the 6-digit form keeps the current alpha)
//   [aa]                 push the current colour with another alpha
//   [-]                  pop the last pushed colour (never the label's own colour)
//   [b] [/b] [i] [/i] [u] [/u] [s] [/s] [sub] [/sub] [sup] [/sup]   styles
//   [c] [/c]             ignore colour codes in between
//   [url=...] [/url]     a link: no change to what is drawn
// Anything else in brackets is ordinary text and is printed as it stands.
//
// Coordinates: the printer's own layout, before the label's pivot offset. The first line's top
// is y = 0 and lines go down (negative y); x starts at 0 and grows to the right.
// Glyph quads are written corner by corner: bottom-left, top-left, top-right, bottom-right.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace widgets {

class UIFont;

// A glyph ready to print: quad corners relative to the pen, texture corners, advance.
struct GlyphInfo {
    engine::Vector2 v0;  // bottom-left of the quad
    engine::Vector2 v1;  // top-right of the quad
    engine::Vector2 u0, u1, u2, u3;  // texture corners in quad order
    float advance = 0.0f;
    int channel = 0;
};

// An image symbol of a font: a text sequence printed as one quad of the symbol's size (font
// pixels) in place of its characters, advancing by `advance`. Printed when `useSymbols` is on.
struct BMSymbol {
    std::string sequence;
    std::string spriteName;
    int advance = 0;
    int width = 0;
    int height = 0;
};

// Extension points of Print for printers built on it (no game rules here). Print calls them
// only while NGUIText::printHooks points at an instance.
struct PrintHooks {
    // Consulted for every character printed as a glyph, with the byte index of the character in
    // the text printed: returning true replaces the alpha of every colour written for it (its
    // glyph quads, gradient colours, underline and strike bars); red, green and blue stay.
    std::function<bool(size_t index, float& alpha)> alphaOverride;
    // Print spaces as quads (with their UVs and colours) instead of only advancing past them.
    bool spacesAsQuads = false;
    // A character printed as a glyph (after the underline/strike substitution of a space), told
    // before the quads it writes; index is its byte index in the text printed.
    std::function<void(uint32_t ch, size_t index)> onCharacter;
    // Every quad written to the output, corner for corner in writing order, in the printer's own
    // layout (before the line alignment).
    std::function<void(const engine::Vector3* corners)> onQuad;
};

class NGUIText {
public:
    enum class Alignment { Automatic = 0, Left = 1, Center = 2, Right = 3, Justified = 4 };
    enum class SymbolStyle { None = 0, Normal = 1, Colored = 2 };

    // --- settings (shared state) ---------------------------------------------------------
    static const UIFont* bitmapFont;   // nullptr: nothing is measured or printed
    static int fontSize;               // requested size in pixels
    static float fontScale;            // fontSize / the font's native size (set by Update)
    static float pixelDensity;
    static Alignment alignment;        // Justified prints left-aligned; Automatic as Left
    static engine::Color tint;         // the label's colour with its final alpha
    static int rectWidth;              // wrapping width
    static int rectHeight;             // height available for lines
    static int regionWidth;
    static int regionHeight;
    static int maxLines;               // 0: no limit
    static bool gradient;
    static engine::Color gradientBottom;
    static engine::Color gradientTop;
    static bool encoding;              // parse markup
    // When set, Print appends the code point of every quad it writes (0 for underline and
    // strike bars, U+FFFC for image symbols), so a renderer knows which glyph each quad shows.
    static std::vector<uint32_t>* printedChars;
    // When set, Print calls these extension points (see PrintHooks).
    static PrintHooks* printHooks;
    static float spacingX;             // extra space after each glyph (font pixels)
    static float spacingY;             // extra space between lines (font pixels)
    static bool premultiply;
    static SymbolStyle symbolStyle;
    static bool useSymbols;
    static bool bold;                  // the label's own style (fontStyle)
    static bool italic;

    static int finalSize;              // fontSize after shrinking
    static float finalSpacingX;        // spacingX in output pixels
    static float finalSpacingY;        // spacingY in output pixels
    static float finalLineHeight;      // distance between line tops in output pixels
    static float baseline;             // baseline below the line top in output pixels

    static GlyphInfo glyph;            // the last glyph returned by GetGlyph

    // Recomputes the final values from the settings above.
    static void Update();
    // Readies the printer for a text (recomputes the final values).
    static void Prepare(std::string_view text);

    // --- markup --------------------------------------------------------------------------
    // Tries to read a markup symbol at `index`; on success advances `index` past it, applies it
    // to the style state and the colour stack (when given), and returns true.
    static bool ParseSymbol(std::string_view text, int& index, std::vector<engine::Color>* colors,
                            bool premultiply, int& sub, bool& bold, bool& italic, bool& underline,
                            bool& strike, bool& ignoreColor);
    // Skips a symbol at index without tracking any state.
    static bool ParseSymbol(std::string_view text, int& index);
    // The text without its markup.
    static std::string StripSymbols(std::string_view text);
    // Whether text[offset..offset+n) are hex digits.
    static bool IsHex(char ch);
    static engine::Color ParseColor24(std::string_view text, int offset);  // "rrggbb"
    static engine::Color ParseColor32(std::string_view text, int offset);  // "rrggbbaa"
    static std::string EncodeColor24(const engine::Color& c);              // "rrggbb"
    static std::string EncodeColor(const engine::Color& c);                // "[rrggbb]"

    // --- glyphs --------------------------------------------------------------------------
    // The glyph of `ch` scaled to the final size, or nullptr when the font has none.
    static GlyphInfo* GetGlyph(uint32_t ch, uint32_t prev);
    // The advance of `ch` in output pixels (0 when there is no glyph).
    static float GetGlyphWidth(uint32_t ch, uint32_t prev);
    // The font's image symbol whose sequence starts at index (the longest one), or nullptr.
    static const BMSymbol* GetSymbol(std::string_view text, int index, int textLength);
    // Decodes the UTF-8 code point at i and advances i; malformed bytes decode as U+FFFD.
    static uint32_t DecodeUtf8(std::string_view text, size_t& i);

    // --- measuring and wrapping ----------------------------------------------------------
    // Size of the text as printed, line breaks as given (no wrapping): the widest line and
    // the lines' height. An empty text measures (0, 0).
    static engine::Vector2 CalculatePrintedSize(std::string_view text);
    // Breaks the text into lines of at most `rectWidth`, at spaces when a line has one, else
    // between characters; keeps at most the lines that fit in `rectHeight` and `maxLines`.
    // Returns whether all of the text fits. finalText keeps the markup.
    static bool WrapText(std::string_view text, std::string& finalText, bool keepCharCount = false);

    // --- printing ------------------------------------------------------------------------
    // Lays the (already wrapped) text out as glyph quads; a glyph that passes `rectWidth`
    // starts a new line. uvs and cols may be null.
    static void Print(std::string_view text, std::vector<engine::Vector3>& verts,
                      std::vector<engine::Vector2>* uvs, std::vector<engine::Color>* cols);
    // Moves the vertices from indexOffset on horizontally for the current alignment of a line
    // that is printedWidth wide.
    static void Align(std::vector<engine::Vector3>& verts, int indexOffset, float printedWidth);

    // Resets every setting to its default (tests).
    static void Reset();
};

}  // namespace widgets
