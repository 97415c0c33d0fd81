/*
 * Measures, wraps and prints marked-up text into quads, using static settings that callers fill in
 * beforehand. Update turns those settings into the scaled final values; Print calls it itself,
 * whereas CalculatePrintedSize and WrapText use the values of the last Update, so it must run
 * after a change of font, size or spacing. The three share ParseSymbol, which steps over tags and
 * tracks style, and the UTF-8 decoder. As all settings are shared, one text has to be finished
 * before the settings of the next are put in.
 */
#include "platform/widgets/NGUIText.h"

#include <algorithm>
#include <cmath>

#include "platform/widgets/UIFont.h"

namespace widgets {

using engine::Color;
using engine::Vector2;
using engine::Vector3;

// Without a font, measuring returns zero, wrapping fails and printing adds nothing.
const UIFont* NGUIText::bitmapFont = nullptr;
int NGUIText::fontSize = 16;
// Overwritten by each Update from fontSize and the font's default size, so a value assigned by
// hand does not last.
float NGUIText::fontScale = 1.0f;
float NGUIText::pixelDensity = 1.0f;
NGUIText::Alignment NGUIText::alignment = NGUIText::Alignment::Left;
Color NGUIText::tint = Color::white;
int NGUIText::rectWidth = 1000000;
int NGUIText::rectHeight = 1000000;
int NGUIText::regionWidth = 1000000;
int NGUIText::regionHeight = 1000000;
// Zero means no limit on the number of lines. WrapText applies it; Print does not look at it.
int NGUIText::maxLines = 0;
bool NGUIText::gradient = false;
Color NGUIText::gradientBottom = Color::white;
Color NGUIText::gradientTop = Color::white;
bool NGUIText::encoding = false;
// Optional output of Print, which appends one entry per quad and does not clear it first.
std::vector<uint32_t>* NGUIText::printedChars = nullptr;
PrintHooks* NGUIText::printHooks = nullptr;
float NGUIText::spacingX = 0.0f;
float NGUIText::spacingY = 0.0f;
// Applies to colours read from tags; the tint itself is used as given.
bool NGUIText::premultiply = false;
NGUIText::SymbolStyle NGUIText::symbolStyle = NGUIText::SymbolStyle::None;
// Turns on the search for image symbols; symbolStyle then only chooses how they are coloured.
bool NGUIText::useSymbols = false;
bool NGUIText::bold = false;
bool NGUIText::italic = false;
// This and the four values below are derived by Update from the settings above.
int NGUIText::finalSize = 0;
float NGUIText::finalSpacingX = 0.0f;
float NGUIText::finalSpacingY = 0.0f;
float NGUIText::finalLineHeight = 0.0f;
float NGUIText::baseline = 0.0f;
// Single shared result of GetGlyph, overwritten by the next successful call.
GlyphInfo NGUIText::glyph;

namespace {
constexpr float kSizeShrinkage = 0.75f;  // sub- and superscript scale
constexpr uint32_t kSymbolChar = 0xFFFC;  // printedChars entry of an image symbol's quad

int HexValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}
bool AllHex(std::string_view text, size_t offset, size_t n) {
    // The length test comes first, so the loop can't read past the end of the text.
    if (offset + n > text.size()) return false;
    for (size_t k = 0; k < n; ++k)
        if (HexValue(text[offset + k]) < 0) return false;
    return true;
}
// Both characters must have passed AllHex, as HexValue reports a bad digit as -1 and that would go
// into the sum. "80" gives 128 / 255, about 0.502.
float HexByte(std::string_view text, size_t offset) {
    return static_cast<float>(HexValue(text[offset]) * 16 + HexValue(text[offset + 1])) / 255.0f;
}
// A tail shorter than the symbol compares unequal, but index must not lie beyond the end of the
// text, where substr throws.
bool Is(std::string_view text, size_t index, std::string_view symbol) {
    return text.substr(index, symbol.size()) == symbol;
}
}  // namespace

void NGUIText::Reset() {
    bitmapFont = nullptr;
    printedChars = nullptr;
    printHooks = nullptr;
    fontSize = 16;
    fontScale = 1.0f;
    pixelDensity = 1.0f;
    alignment = Alignment::Left;
    tint = Color::white;
    rectWidth = rectHeight = regionWidth = regionHeight = 1000000;
    maxLines = 0;
    gradient = false;
    gradientBottom = gradientTop = Color::white;
    encoding = false;
    spacingX = spacingY = 0.0f;
    premultiply = false;
    symbolStyle = SymbolStyle::None;
    useSymbols = false;
    bold = italic = false;
    // Brings the derived values in line with the defaults just set.
    Update();
}

// With fontSize 24, a default size of 16, line height 20 and spacingY 2, the scale is 1.5,
// finalSpacingY is 3 and finalLineHeight is 33. The line height already contains the spacing,
// which is why measuring and wrapping correct for the last line.
void NGUIText::Update() {
    finalSize = fontSize;
    if (bitmapFont != nullptr && bitmapFont->defaultSize() > 0)
        fontScale = static_cast<float>(fontSize) / static_cast<float>(bitmapFont->defaultSize());
    else
        fontScale = 1.0f;
    const float lineHeight = bitmapFont != nullptr ? static_cast<float>(bitmapFont->lineHeight()) : 0.0f;
    finalSpacingX = spacingX * fontScale;
    finalSpacingY = spacingY * fontScale;
    finalLineHeight = (lineHeight + spacingY) * fontScale;
    baseline = bitmapFont != nullptr ? bitmapFont->baseline() * fontScale : 0.0f;
}

void NGUIText::Prepare(std::string_view) { Update(); }

// --- markup ------------------------------------------------------------------------------

bool NGUIText::IsHex(char ch) { return HexValue(ch) >= 0; }

Color NGUIText::ParseColor24(std::string_view text, int offset) {
    size_t o = static_cast<size_t>(offset);
    // Text that is too short or has a non-hex character yields opaque white instead of an error.
    if (!AllHex(text, o, 6)) return Color::white;
    return Color(HexByte(text, o), HexByte(text, o + 2), HexByte(text, o + 4), 1.0f);
}

Color NGUIText::ParseColor32(std::string_view text, int offset) {
    size_t o = static_cast<size_t>(offset);
    if (!AllHex(text, o, 8)) return Color::white;
    return Color(HexByte(text, o), HexByte(text, o + 2), HexByte(text, o + 4), HexByte(text, o + 6));
}

// Alpha is dropped. Components are clamped to 0..1 and rounded, so 0.5 becomes 128, written "80".
std::string NGUIText::EncodeColor24(const Color& c) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (float f : {c.r, c.g, c.b}) {
        int v = static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f));
        out += digits[v >> 4];
        out += digits[v & 15];
    }
    return out;
}

// The result is the eight-character colour tag that ParseSymbol reads back.
std::string NGUIText::EncodeColor(const Color& c) {
    std::string out(1, '[');
    out += EncodeColor24(c);
    out += ']';
    return out;
}

// For callers that only need to step over a tag: the styles go into throwaway variables and no
// colour stack is passed.
bool NGUIText::ParseSymbol(std::string_view text, int& index) {
    int sub = 0;
    bool b = false, i = false, u = false, s = false, c = false;
    return ParseSymbol(text, index, nullptr, false, sub, b, i, u, s, c);
}

bool NGUIText::ParseSymbol(std::string_view text, int& index, std::vector<Color>* colors, bool premultiplied,
                           int& sub, bool& boldOut, bool& italicOut, bool& underline, bool& strike,
                           bool& ignoreColor) {
    // On success index moves just past the tag; on failure it is left alone, and the caller treats
    // the bracket as ordinary text.
    if (index < 0) return false;
    const size_t at = static_cast<size_t>(index);
    if (at + 2 >= text.size() || text[at] != '[') return false;

    // The style codes, matched by their characters (this runs for every '[' of every label).
    const size_t n = text.size();
    // Yields a null character past the end, so the comparisons below simply fail on a tag that is
    // cut off.
    auto at_ = [&](size_t k) { return at + k < n ? text[at + k] : '\0'; };
    const char c1 = at_(1), c2 = at_(2), c3 = at_(3);
    int len = 0;
    if (c1 == '-' && c2 == ']') {
        // The bottom colour is never popped, so surplus "[-]" tags are harmless and Print can read
        // colors.back() without a check.
        if (colors != nullptr && colors->size() > 1) colors->pop_back();
        len = 3;
    } else if (c2 == ']' && (c1 == 'b' || c1 == 'i' || c1 == 'u' || c1 == 's' || c1 == 'c')) {
        (c1 == 'b' ? boldOut : c1 == 'i' ? italicOut : c1 == 'u' ? underline : c1 == 's' ? strike : ignoreColor) = true;
        len = 3;
    } else if (c1 == '/' && c3 == ']' && (c2 == 'b' || c2 == 'i' || c2 == 'u' || c2 == 's' || c2 == 'c')) {
        (c2 == 'b' ? boldOut : c2 == 'i' ? italicOut : c2 == 'u' ? underline : c2 == 's' ? strike : ignoreColor) = false;
        len = 4;
    } else if (c1 == 's' && c2 == 'u' && (c3 == 'b' || c3 == 'p') && at_(4) == ']') {
        // 1 is subscript and 2 superscript. It is one value and not a stack, so either closing tag
        // returns to normal size.
        sub = c3 == 'b' ? 1 : 2;
        len = 5;
    } else if (c1 == '/' && c2 == 's' && c3 == 'u' && (at_(4) == 'b' || at_(4) == 'p') && at_(5) == ']') {
        sub = 0;
        len = 6;
    } else if (c1 == '/' && c2 == 'u' && c3 == 'r' && at_(4) == 'l' && at_(5) == ']') {
        len = 6;
    }
    if (len > 0) {
        index += len;
        return true;
    }
    // The address is skipped without being stored. With no closing bracket, the text is not a tag
    // and gets printed.
    if (Is(text, at, "[url=")) {
        size_t close = text.find(']', at + 5);
        if (close == std::string_view::npos) return false;
        index = static_cast<int>(close + 1);
        return true;
    }
    // "[aa]": alpha only.
    if (at + 3 < text.size() && text[at + 3] == ']' && AllHex(text, at + 1, 2)) {
        // While ignoreColor is set the tag is still consumed, so it does not show up as text, but
        // the colour stays the same.
        if (colors != nullptr && !ignoreColor && !colors->empty()) {
            Color c = colors->back();
            c.a = HexByte(text, at + 1);
            if (premultiplied && c.a != 1.0f) c = Color::Lerp(Color(0, 0, 0, 0), c, c.a);
            colors->push_back(c);
        }
        index += 4;
        return true;
    }
    if (at + 7 < text.size() && text[at + 7] == ']' && AllHex(text, at + 1, 6)) {
        if (colors != nullptr && !ignoreColor && !colors->empty()) {
            Color c = ParseColor24(text, static_cast<int>(at + 1));
            // Six digits carry no alpha, so the current one is inherited: "[80][ff0000]" gives red
            // at alpha 128 / 255.
            c.a = colors->back().a;
            if (premultiplied && c.a != 1.0f) c = Color::Lerp(Color(0, 0, 0, 0), c, c.a);
            colors->push_back(c);
        }
        index += 8;
        return true;
    }
    // Eight digits bring their own alpha, which replaces the inherited one.
    if (at + 9 < text.size() && text[at + 9] == ']' && AllHex(text, at + 1, 8)) {
        if (colors != nullptr && !ignoreColor && !colors->empty()) {
            Color c = ParseColor32(text, static_cast<int>(at + 1));
            if (premultiplied && c.a != 1.0f) c = Color::Lerp(Color(0, 0, 0, 0), c, c.a);
            colors->push_back(c);
        }
        index += 10;
        return true;
    }
    return false;
}

std::string NGUIText::StripSymbols(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (int i = 0, n = static_cast<int>(text.size()); i < n;) {
        // ParseSymbol advances i itself when it finds a tag. Unknown brackets are kept: "[b]Hi[/b]
        // [x]" becomes "Hi [x]".
        if (text[static_cast<size_t>(i)] == '[' && ParseSymbol(text, i)) continue;
        out += text[static_cast<size_t>(i)];
        ++i;
    }
    return out;
}

// --- glyphs ------------------------------------------------------------------------------

uint32_t NGUIText::DecodeUtf8(std::string_view text, size_t& i) {
    // i must lie inside the text. Every path moves it on by at least one byte, so loops that call
    // this come to an end even on malformed input.
    const auto b0 = static_cast<unsigned char>(text[i]);
    auto cont = [&](size_t k) -> int {
        if (i + k >= text.size()) return -1;
        auto b = static_cast<unsigned char>(text[i + k]);
        return (b & 0xC0) == 0x80 ? (b & 0x3F) : -1;
    };
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int need = 0;
    uint32_t cp = 0;
    if ((b0 & 0xE0) == 0xC0) need = 1, cp = b0 & 0x1F;
    else if ((b0 & 0xF0) == 0xE0) need = 2, cp = b0 & 0x0F;
    else if ((b0 & 0xF8) == 0xF0) need = 3, cp = b0 & 0x07;
    else {
        // A stray continuation byte or an invalid lead byte is consumed alone and reported as the
        // replacement character.
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= need; ++k) {
        int c = cont(static_cast<size_t>(k));
        if (c < 0) {
            // Skips only the bytes accepted so far; the one that broke the sequence is decoded
            // afresh. E2 82 41 gives a replacement character and then 'A'.
            i += static_cast<size_t>(k);
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
        cp = (cp << 6) | static_cast<uint32_t>(c);
    }
    i += static_cast<size_t>(need) + 1;
    return cp;
}

// The result points to the shared `glyph`, so a caller that needs it beyond the next lookup must
// copy it. The second parameter is not used, so no kerning is applied.
GlyphInfo* NGUIText::GetGlyph(uint32_t ch, uint32_t) {
    if (bitmapFont == nullptr) return nullptr;
    const BMGlyph* g = bitmapFont->GetGlyph(ch);
    if (g == nullptr) return nullptr;
    const float s = fontScale;
    // Font offsets count downwards from the top of the line while vertices have y pointing up,
    // hence the minus signs. Offset 3 and height 10 at scale 1 give a bottom of -13 and a top of
    // -3.
    glyph.v0 = Vector2(g->offsetX * s, -(g->offsetY + g->height) * s);
    glyph.v1 = Vector2((g->offsetX + g->width) * s, -g->offsetY * s);
    // A virtual 16 x 16 cell sheet keeps UVs distinct per character for callers that read them.
    const float cell = 1.0f / 16.0f;
    // 'A' is 65, so it gets column 1 and row 4. Codes that are 256 apart share a cell.
    const float u = static_cast<float>(ch % 16) * cell;
    const float v = static_cast<float>((ch / 16) % 16) * cell;
    glyph.u0 = Vector2(u, v);
    glyph.u1 = Vector2(u, v + cell);
    glyph.u2 = Vector2(u + cell, v + cell);
    glyph.u3 = Vector2(u + cell, v);
    glyph.advance = g->advance * s;
    glyph.channel = 0;
    return &glyph;
}

// Reads the advance straight from the font and leaves the shared `glyph` untouched.
float NGUIText::GetGlyphWidth(uint32_t ch, uint32_t) {
    if (bitmapFont == nullptr) return 0.0f;
    const BMGlyph* g = bitmapFont->GetGlyph(ch);
    return g != nullptr ? g->advance * fontScale : 0.0f;
}

const BMSymbol* NGUIText::GetSymbol(std::string_view text, int index, int textLength) {
    if (bitmapFont == nullptr || index < 0 || textLength < 0) return nullptr;
    // The text is cut to textLength before matching, so a symbol that would extend past that limit
    // is not seen whole.
    const size_t len = std::min(text.size(), static_cast<size_t>(textLength));
    if (static_cast<size_t>(index) >= len) return nullptr;
    return bitmapFont->MatchSymbol(text.substr(0, len), static_cast<size_t>(index));
}

// --- measuring and wrapping --------------------------------------------------------------

Vector2 NGUIText::CalculatePrintedSize(std::string_view text) {
    // Measures the text as it stands: lines end only at '\n', and rectWidth plays no part, so
    // wrapped text should be passed in to get its wrapped size.
    if (text.empty() || bitmapFont == nullptr) return Vector2(0, 0);
    float x = 0.0f, maxX = 0.0f;
    int lines = 1;
    int sub = 0;
    bool b = false, it = false, u = false, s = false, c = false;
    bool lineHasGlyph = false;
    for (size_t i = 0; i < text.size();) {
        char ch = text[i];
        if (ch == '\n') {
            // x includes the spacing after the last glyph, which is taken off again because
            // nothing follows it on the line.
            if (lineHasGlyph) maxX = std::max(maxX, x - finalSpacingX);
            x = 0.0f;
            lineHasGlyph = false;
            ++lines;
            ++i;
            continue;
        }
        if (encoding && ch == '[') {
            int idx = static_cast<int>(i);
            if (ParseSymbol(text, idx, nullptr, false, sub, b, it, u, s, c)) {
                i = static_cast<size_t>(idx);
                continue;
            }
        }
        if (useSymbols) {
            if (const BMSymbol* sym = GetSymbol(text, static_cast<int>(i), static_cast<int>(text.size()))) {
                // Image symbols keep their full width inside sub- and superscript, as they do in
                // Print.
                x += sym->advance * fontScale + finalSpacingX;
                i += sym->sequence.size();
                lineHasGlyph = true;
                continue;
            }
        }
        uint32_t cp = static_cast<unsigned char>(ch) < 0x80 ? static_cast<unsigned char>(text[i++]) : DecodeUtf8(text, i);
        const BMGlyph* g = bitmapFont->GetGlyph(cp);
        // A character the font lacks takes up no width.
        if (g == nullptr) continue;
        float w = g->advance * fontScale + finalSpacingX;
        if (sub != 0) w *= kSizeShrinkage;
        x += w;
        lineHasGlyph = true;
    }
    if (lineHasGlyph) maxX = std::max(maxX, x - finalSpacingX);
    // Two lines at finalLineHeight 33 and finalSpacingY 3 give 63. A trailing line break counts as
    // one more line.
    return Vector2(maxX, lines * finalLineHeight - finalSpacingY);
}

// Returns false when the text does not fit; if the limits allowed at least one line, finalText
// then holds the part placed before the stop.
bool NGUIText::WrapText(std::string_view text, std::string& finalText, bool) {
    finalText.clear();
    if (rectWidth < 1 || rectHeight < 1 || finalLineHeight <= 0.0f || bitmapFont == nullptr) return false;
    if (text.empty()) return true;

    // With a height of 96, finalLineHeight 33 and finalSpacingY 3 the division below is 99 / 33 =
    // 3 lines; the added 0.01 keeps float error from turning that into 2.
    float height = maxLines > 0 ? std::min(static_cast<float>(rectHeight), finalLineHeight * maxLines)
                                : static_cast<float>(rectHeight);
    // The last line needs no spacing below it.
    int maxLineCount = static_cast<int>(std::floor((height + finalSpacingY) / finalLineHeight + 0.01f));
    if (maxLines > 0) maxLineCount = std::min(maxLineCount, maxLines);
    if (maxLineCount <= 0) return false;

    const float limit = static_cast<float>(rectWidth);
    int lineCount = 1;
    size_t lineStart = 0;
    size_t lastSpace = std::string_view::npos;  // index of the last space on this line
    float x = 0.0f;
    int sub = 0;
    bool b = false, it = false, u = false, s = false, c = false;

    // Copies a slice of the source, so tags and characters without a glyph survive into the
    // wrapped text, while trailing spaces go.
    auto emit = [&](size_t end) {
        std::string_view line = text.substr(lineStart, end - lineStart);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        finalText.append(line);
    };

    for (size_t i = 0; i < text.size();) {
        char ch = text[i];
        if (ch == '\n') {
            // A line break on the last permitted line means failure, even when no text follows it.
            if (lineCount == maxLineCount) {
                emit(i);
                return false;
            }
            emit(i);
            finalText += '\n';
            ++lineCount;
            ++i;
            lineStart = i;
            lastSpace = std::string_view::npos;
            x = 0.0f;
            continue;
        }
        if (encoding && ch == '[') {
            int idx = static_cast<int>(i);
            if (ParseSymbol(text, idx, nullptr, false, sub, b, it, u, s, c)) {
                // Tags take no width and stay in the slice that emit copies.
                i = static_cast<size_t>(idx);
                continue;
            }
        }
        const size_t charStart = i;
        float w = 0.0f;
        uint32_t cp = 0;
        const BMSymbol* sym = useSymbols ? GetSymbol(text, static_cast<int>(i), static_cast<int>(text.size())) : nullptr;
        if (sym != nullptr) {
            i += sym->sequence.size();
            w = sym->advance * fontScale;
        } else {
            cp = static_cast<unsigned char>(ch) < 0x80 ? static_cast<unsigned char>(text[i++]) : DecodeUtf8(text, i);
            const BMGlyph* g = bitmapFont->GetGlyph(cp);
            if (g == nullptr) continue;
            w = g->advance * fontScale;
            if (sub != 0) w *= kSizeShrinkage;
        }
        // A space never causes a break itself; it only marks where one may happen, and emit trims
        // it if it ends up last.
        if (cp == ' ') {
            lastSpace = charStart;
            x += w + finalSpacingX;
                continue;
        }
        // The small tolerance lets a line that fills the width exactly pass in spite of float
        // error.
        if (x + w > limit + 0.001f) {
            size_t breakAt;
            size_t resume;
            // Breaks at the last space if there is one, otherwise inside the word. With width 50
            // and every glyph 10 wide, "aaa bbb" overflows at the second b, emits "aaa" and
            // resumes at index 4. A space at the very start of the line is no use, as breaking
            // there would give an empty line.
            if (lastSpace != std::string_view::npos && lastSpace > lineStart) {
                breakAt = lastSpace;
                resume = lastSpace + 1;
            } else if (charStart > lineStart && x > 0.0f) {
                breakAt = charStart;
                resume = charStart;
            } else {
                // Not even one glyph fits on an empty line.
                emit(charStart);
                return false;
            }
            emit(breakAt);
            if (lineCount == maxLineCount) return false;
            finalText += '\n';
            ++lineCount;
            lineStart = resume;
            // Skip the spaces that the break swallowed.
            while (lineStart < text.size() && text[lineStart] == ' ') ++lineStart;
            // Goes back to the start of the new line, so the part of the word already measured is
            // measured again there.
            i = lineStart;
            lastSpace = std::string_view::npos;
            x = 0.0f;
            // Style state is kept: it only changes widths of sub/superscript, and the symbols
            // between lineStart and i are re-read when the scan resumes.
            continue;
        }
        x += w + finalSpacingX;
    }
    emit(text.size());
    return true;
}

// --- printing ----------------------------------------------------------------------------

void NGUIText::Align(std::vector<Vector3>& verts, int indexOffset, float printedWidth) {
    // indexOffset is the first vertex of the line, so earlier lines aren't shifted again. With
    // rectWidth 200 and a printed width of 120, centring adds 40 and right alignment 80.
    float padding = 0.0f;
    switch (alignment) {
        case Alignment::Center: padding = (rectWidth - printedWidth) * 0.5f; break;
        case Alignment::Right: padding = static_cast<float>(rectWidth) - printedWidth; break;
        default: return;  // Left, Automatic (left in the printer), Justified (left-aligned here)
    }
    if (padding == 0.0f) return;
    for (size_t k = static_cast<size_t>(indexOffset); k < verts.size(); ++k) verts[k].x += padding;
}

void NGUIText::Print(std::string_view text, std::vector<Vector3>& verts, std::vector<Vector2>* uvs,
                     std::vector<Color>* cols) {
    if (text.empty() || bitmapFont == nullptr) return;
    // Refreshes the derived values, so settings changed since the last Update take effect here.
    Prepare(text);

    // The colour stack of the markup: one kept buffer (labels print every time their text
    // changes), a fresh one only if a print hook prints again from inside this print.
    static std::vector<Color> keptColors;
    static bool keptInUse = false;
    std::vector<Color> ownColors;
    const bool useKept = !keptInUse;
    std::vector<Color>& colors = useKept ? keptColors : ownColors;
    // Frees the kept buffer on every way out, including the early returns below and an exception
    // from a hook.
    struct Release {
        bool on;
        ~Release() {
            if (on) keptInUse = false;
        }
    } release{useKept};
    if (useKept) keptInUse = true;
    colors.clear();
    // The tint is the bottom of the stack, which "[-]" can't remove.
    colors.push_back(tint);
    // Room for one quad per byte of text at once, instead of growing quad by quad.
    const size_t quads = text.size() * (bold ? 4 : 1);
    verts.reserve(verts.size() + quads * 4);
    if (uvs != nullptr) uvs->reserve(uvs->size() + quads * 4);
    if (cols != nullptr) cols->reserve(cols->size() + quads * 4);
    if (printedChars != nullptr) printedChars->reserve(printedChars->size() + quads);
    int sub = 0;
    bool b = bold, it = italic, underline = false, strike = false, ignoreColor = false;
    float x = 0.0f, y = 0.0f;
    // Index of the first vertex of the current line; Align moves everything from there on once the
    // line's width is known.
    int lineStart = static_cast<int>(verts.size());
    uint32_t prev = 0;
    const float limit = static_cast<float>(rectWidth);
    const float lineH = finalLineHeight;
    PrintHooks* const hooks = printHooks;
    const bool spaceQuads = hooks != nullptr && hooks->spacesAsQuads;

    auto pushQuad = [&](float x0, float y0, float x1, float y1, float slant, const GlyphInfo& gi,
                        const Color& bottom, const Color& top, uint32_t cp) {
        if (printedChars != nullptr) printedChars->push_back(cp);
        // Corners run bottom left, top left, top right, bottom right; the UVs and colours below
        // must keep the same order. The slant moves just the top edge.
        verts.emplace_back(x0, y0, 0.0f);
        verts.emplace_back(x0 + slant, y1, 0.0f);
        verts.emplace_back(x1 + slant, y1, 0.0f);
        verts.emplace_back(x1, y0, 0.0f);
        // The pointer covers the four new vertices and holds only during the call, since later
        // quads may reallocate the vector. The line is not aligned yet, so x may still change.
        if (hooks != nullptr && hooks->onQuad) hooks->onQuad(&verts[verts.size() - 4]);
        if (uvs != nullptr) {
            uvs->push_back(gi.u0);
            uvs->push_back(gi.u1);
            uvs->push_back(gi.u2);
            uvs->push_back(gi.u3);
        }
        if (cols != nullptr) {
            cols->push_back(bottom);
            cols->push_back(top);
            cols->push_back(top);
            cols->push_back(bottom);
        }
    };

    for (size_t i = 0; i < text.size();) {
        char ch = text[i];
        if (ch == '\n') {
            // x is zero on a line without content, which has nothing to align.
            if (x > 0.0f) Align(verts, lineStart, x - finalSpacingX);
            x = 0.0f;
            y += lineH;
            lineStart = static_cast<int>(verts.size());
            prev = 0;
            ++i;
            continue;
        }
        // Drops control characters such as tab and carriage return. Where char is signed, UTF-8
        // bytes are negative, and the second test keeps them from being dropped as well.
        if (ch < ' ' && ch >= 0) {
            ++i;
            continue;
        }
        if (encoding && ch == '[') {
            int idx = static_cast<int>(i);
            if (ParseSymbol(text, idx, &colors, premultiply, sub, b, it, underline, strike, ignoreColor)) {
                i = static_cast<size_t>(idx);
                continue;
            }
        }
        // Byte offset in the text, markup included, taken before i moves on; the hooks receive
        // this value.
        const size_t charIndex = i;
        if (useSymbols) {
            if (const BMSymbol* sym = GetSymbol(text, static_cast<int>(i), static_cast<int>(text.size()))) {
                const float w = sym->advance * fontScale;
                // Text that was not wrapped beforehand still breaks at rectWidth, but between any
                // two characters and not at spaces. Height is not checked here.
                if (x + w > limit + 0.001f) {
                    if (x == 0.0f) return;  // does not fit on an empty line: stop printing
                    Align(verts, lineStart, x - finalSpacingX);
                    x = 0.0f;
                    y += lineH;
                    lineStart = static_cast<int>(verts.size());
                }
                // Normal: white with the text's alpha; Colored: the text's colour.
                Color col = colors.back();
                if (symbolStyle != SymbolStyle::Colored) col = Color(1.0f, 1.0f, 1.0f, col.a);
                float a = 0.0f;
                // The hook returns whether it wants to replace the alpha and hands the value back
                // through `a`.
                if (hooks != nullptr && hooks->alphaOverride && hooks->alphaOverride(charIndex, a)) col.a = a;
                GlyphInfo quad;
                // The symbol's top sits on the top of the line, and bold, italic and sub- or
                // superscript do not affect it.
                pushQuad(x, -y - sym->height * fontScale, x + sym->width * fontScale, -y, 0.0f, quad, col, col,
                         kSymbolChar);
                x += w + finalSpacingX;
                i += sym->sequence.size();
                prev = 0;
                continue;
            }
        }
        uint32_t cp = DecodeUtf8(text, i);
        // Decorated spaces are printed as a '_' or '-' glyph, with that glyph's width, so the line
        // runs on through gaps between words. Underline wins when both are on.
        if (cp == ' ' && (underline || strike)) cp = underline ? '_' : '-';
        GlyphInfo* gp = GetGlyph(cp, prev);
        if (gp == nullptr) continue;
        // Copied because the lookup of the dash glyph further down overwrites the shared one.
        GlyphInfo g = *gp;
        float scale = sub != 0 ? kSizeShrinkage : 1.0f;
        float w = g.advance * scale;
        if (x + w > limit + 0.001f) {
            if (x == 0.0f) return;  // does not fit on an empty line: stop printing
            Align(verts, lineStart, x - finalSpacingX);
            x = 0.0f;
            y += lineH;
            lineStart = static_cast<int>(verts.size());
            prev = 0;
            // A space that no longer fits is swallowed by the break, so the new line does not
            // begin with it.
            if (cp == ' ') continue;
        }
        prev = cp;
        // Plain spaces only move x, unless the hooks ask for a quad for them too.
        if (cp == ' ' && !underline && !strike && !spaceQuads) {
            x += (g.advance + finalSpacingX) * scale;
            continue;
        }
        float alphaOverride = 0.0f;
        const bool overrideAlpha = hooks != nullptr && hooks->alphaOverride && hooks->alphaOverride(charIndex, alphaOverride);
        if (hooks != nullptr && hooks->onCharacter) hooks->onCharacter(cp, charIndex);
        float x0 = x + g.v0.x * scale;
        float x1 = x + g.v1.x * scale;
        float y1 = -y + g.v1.y * scale;
        float y0 = -y + g.v0.y * scale;
        if (sub == 1) {
            // Subscript drops by a quarter of the font size, 6 units at size 24; superscript rises
            // by a twentieth, 1.2 units.
            y0 -= finalSize * 0.25f;
            y1 -= finalSize * 0.25f;
        } else if (sub == 2) {
            y0 += finalSize * 0.05f;
            y1 += finalSize * 0.05f;
        }
        Color top0 = colors.back();
        Color bottomC = top0, topC = top0;
        if (gradient) {
            // The gradient is multiplied by the current colour, so tags and tint still show. top0
            // stays without gradient for the underline or strike quad.
            bottomC = gradientBottom * top0;
            topC = gradientTop * top0;
        }
        // All three colours change, so a decoration fades together with its character.
        if (overrideAlpha) top0.a = bottomC.a = topC.a = alphaOverride;
        // The top edge shifts right by a tenth of the glyph's height: 2 units for a height of 20.
        const float slant = it ? (y1 - y0) * 0.1f : 0.0f;
        // Bold is drawn as four copies, each half a unit off in one direction, so one character
        // adds four entries to printedChars.
        if (b) {
            static constexpr float offs[4][2] = {{-0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -0.5f}, {0.0f, 0.5f}};
            for (const auto& o : offs)
                pushQuad(x0 + o[0], y0 + o[1], x1 + o[0], y1 + o[1], slant, g, bottomC, topC, cp);
        } else {
            pushQuad(x0, y0, x1, y1, slant, g, bottomC, topC, cp);
        }
        if (underline || strike) {
            GlyphInfo* dash = GetGlyph(underline ? '_' : '-', 0);
            if (dash != nullptr) {
                GlyphInfo d = *dash;
                // The underline lies just below the baseline, from -21 to -22 for a baseline of 20
                // on the first line; a strike runs through the middle of the line height.
                float ly = underline ? -y - baseline - 1.0f : -y - lineH * 0.5f;
                float adv = (g.advance + finalSpacingX) * scale;
                // As wide as the advance plus spacing, so the pieces of neighbouring characters
                // join up. The character code 0 marks the quad as decoration in printedChars.
                pushQuad(x, ly - 1.0f, x + adv, ly, 0.0f, d, top0, top0, 0);
            }
        }
        x += (g.advance + finalSpacingX) * scale;
    }
    // The last line has no line break to trigger its alignment, so it is done here.
    if (x > 0.0f) Align(verts, lineStart, x - finalSpacingX);
}

}  // namespace widgets
