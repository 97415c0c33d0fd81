// The text printer: markup, measuring and wrapping against a font of known advances.
#include <gtest/gtest.h>

#include "platform/widgets/NGUIText.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIFont.h"

namespace widget_text_test {

namespace {

using widgets::NGUIText;

// Advances: space 5, "il.," 4, "mw" 15, CJK 20, everything else 10; size and line height 20.
const char* kFont = R"({ "name": "T", "size": 20, "lineHeight": 20, "baseline": 16,
  "defaultAdvance": 10, "wideAdvance": 20,
  "glyphs": [ { "chars": " ", "advance": 5 }, { "chars": "il.,", "advance": 4 },
              { "chars": "mw", "advance": 15 } ] })";

// Runs NGUIText against a small font whose advances are known, so that every expected width can be
// added up by hand. NGUIText keeps its settings in static members shared by all tests, which is
// why they are reset both before and after each one. Tests that change the font or its size call
// Update again before measuring; those that change only the rectangle, tint or alignment do not.
class WidgetText : public ::testing::Test {
protected:
    void SetUp() override {
        font = widgets::UIFont::FromJson(kFont, "T");
        ASSERT_TRUE(font);
        NGUIText::Reset();
        // This is a raw pointer, so `font` has to stay alive while NGUIText uses it. TearDown
        // resets the settings before the fixture's members are destroyed.
        NGUIText::bitmapFont = font.get();
        NGUIText::fontSize = 20;
        NGUIText::encoding = true;
        NGUIText::Update();
    }
    void TearDown() override { NGUIText::Reset(); }
    std::shared_ptr<widgets::UIFont> font;
};

// One wrapping case. The w and h fields are the size of the wrapped result rather than of the
// source text, a maxLines of 0 sets no limit, and `fits` is false when text had to be cut.
struct SizeCase {
    const char* text;
    int fontSize;
    float spacingX;
    int width;  // wrapping width
    int maxLines;
    const char* wrapped;
    bool fits;
    float w, h;
};

TEST_F(WidgetText, WrapsAndMeasuresAsPrinted) {
    // "Hello" is 10+10+4+4+10 = 38. A break at a space replaces the space, while a long word is
    // split where the next glyph would pass the width: at 35, three glyphs take 30 and a fourth
    // would need 40. Font size 40 doubles the advances. Spacing counts only between glyphs, so
    // "abc" is 30 + 2*2 = 34. Known tags stay in the text but take no width, while unknown or
    // unclosed ones are measured as characters. [sub] narrows "ab" from 20 to 15 and keeps the
    // line height.
    const SizeCase cases[] = {
        {"Hello", 20, 0, 1000, 0, "Hello", true, 38, 20},
        {"[ff0000]Red[-] text", 20, 0, 1000, 0, "[ff0000]Red[-] text", true, 75, 20},
        {"aaaa bbbb", 20, 0, 60, 0, "aaaa\nbbbb", true, 40, 40},
        {"abcdefgh", 20, 0, 35, 0, "abc\ndef\ngh", true, 30, 60},
        {"aaaa bbbb", 20, 0, 60, 1, "aaaa", false, 40, 20},
        {"\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C", 20, 0, 50, 0,
         "\xE4\xBD\xA0\xE5\xA5\xBD\n\xE4\xB8\x96\xE7\x95\x8C", true, 40, 40},
        {"ab", 40, 0, 1000, 0, "ab", true, 40, 40},
        {"abc", 20, 2, 1000, 0, "abc", true, 34, 20},
        {"[zz]x", 20, 0, 1000, 0, "[zz]x", true, 50, 20},
        {"[ff0000x", 20, 0, 1000, 0, "[ff0000x", true, 80, 20},
        {"[sub]ab[/sub]", 20, 0, 1000, 0, "[sub]ab[/sub]", true, 15, 20},
        {"[b]a[/b][i]b[/i][u]c[/u][s]d[/s]", 20, 0, 1000, 0, "[b]a[/b][i]b[/i][u]c[/u][s]d[/s]", true, 40, 20},
        {"[url=http://x]link[/url]", 20, 0, 1000, 0, "[url=http://x]link[/url]", true, 28, 20},
        {"one\ntwo", 20, 0, 1000, 0, "one\ntwo", true, 35, 40},  // "two": t, w (15), o
        {"[ff0000]aaaa bbbb[-]", 20, 0, 60, 0, "[ff0000]aaaa\nbbbb[-]", true, 40, 40},
        {"", 20, 0, 100, 0, "", true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Every setting is assigned for each case, because the static values would otherwise carry
        // over from the case before.
        NGUIText::fontSize = c.fontSize;
        NGUIText::spacingX = c.spacingX;
        NGUIText::rectWidth = c.width;
        // Tall enough that only the width and maxLines can limit the text.
        NGUIText::rectHeight = 100000;
        NGUIText::maxLines = c.maxLines;
        NGUIText::Update();
        std::string wrapped;
        EXPECT_EQ(NGUIText::WrapText(c.text, wrapped), c.fits);
        EXPECT_EQ(wrapped, c.wrapped);
        engine::Vector2 size = NGUIText::CalculatePrintedSize(wrapped);
        EXPECT_FLOAT_EQ(size.x, c.w);
        EXPECT_FLOAT_EQ(size.y, c.h);
    }
}

// Width 35 splits the text into "abc", "def" and "gh", which need a height of 60. Only two lines
// fit in 45, so the third is dropped whole and the result is false.
TEST_F(WidgetText, HeightLimitKeepsWholeLines) {
    NGUIText::rectWidth = 35;
    NGUIText::rectHeight = 45;  // two lines of 20
    std::string wrapped;
    EXPECT_FALSE(NGUIText::WrapText("abcdefgh", wrapped));
    EXPECT_EQ(wrapped, "abc\ndef");
}

// Each glyph is 10 wide and the rectangle 8, so no line could take even one. Wrapping must then
// end with false and an empty result.
TEST_F(WidgetText, GlyphThatFitsNowhereStopsWrapping) {
    NGUIText::rectWidth = 8;
    std::string wrapped;
    EXPECT_FALSE(NGUIText::WrapText("ab", wrapped));
    EXPECT_EQ(wrapped, "");
}

// The length of perGlyph is also the expected number of quads, since tags print none.
struct ColorCase {
    const char* text;
    engine::Color tint;
    std::vector<engine::Color> perGlyph;  // colour of each printed glyph quad
};

TEST_F(WidgetText, MarkupColoursEachGlyph) {
    const engine::Color white = engine::Color::white, red{1, 0, 0, 1};
    // Colour tags nest: [-] returns to the colour before, and an extra one is ignored. The tint
    // multiplies in, so red under a tint of alpha 0.5 keeps that alpha. Two digits set alpha
    // alone, 0x80 being 128/255, and a colour tag inside [c] has no effect. "[gg0000]" is not
    // valid hex, so its 8 characters all print.
    const ColorCase cases[] = {
        {"[ff0000]A[-]B", white, {red, white}},
        {"[00ff0080]C", white, {{0, 1, 0, 128 / 255.0f}}},
        {"[ff0000]A", {1, 1, 1, 0.5f}, {{1, 0, 0, 0.5f}}},
        {"[ff0000][00ff00]A[-]B[-]C", white, {{0, 1, 0, 1}, red, white}},
        {"[-][-]A", white, {white}},
        {"[c][ff0000]A[/c]", white, {white}},
        {"[80]A", white, {{1, 1, 1, 128 / 255.0f}}},
        {"[gg0000]", white, std::vector<engine::Color>(8, white)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        NGUIText::tint = c.tint;
        std::vector<engine::Vector3> verts;
        std::vector<engine::Vector2> uvs;
        std::vector<engine::Color> cols;
        NGUIText::Print(c.text, verts, &uvs, &cols);
        // Each glyph has four vertices. The sizes are asserted because the loop below indexes cols
        // by them.
        ASSERT_EQ(verts.size(), c.perGlyph.size() * 4);
        ASSERT_EQ(cols.size(), verts.size());
        ASSERT_EQ(uvs.size(), verts.size());
        for (size_t g = 0; g < c.perGlyph.size(); ++g)
            for (size_t k = 0; k < 4; ++k) {
                const engine::Color& got = cols[g * 4 + k];
                EXPECT_NEAR(got.r, c.perGlyph[g].r, 1e-4);
                EXPECT_NEAR(got.g, c.perGlyph[g].g, 1e-4);
                EXPECT_NEAR(got.b, c.perGlyph[g].b, 1e-4);
                EXPECT_NEAR(got.a, c.perGlyph[g].a, 1e-4);
            }
    }
}

// The origin is the rectangle's top left and y runs downwards in negative values, one line height
// of 20 per line. The newline makes no quad, so "c" is the third glyph and starts at vertex 8.
TEST_F(WidgetText, QuadsFollowTheLayoutAndAlignment) {
    NGUIText::rectWidth = 100;
    std::vector<engine::Vector3> verts;
    NGUIText::Print("ab\nc", verts, nullptr, nullptr);
    ASSERT_EQ(verts.size(), 12u);
    // "a": bottom-left, top-left, top-right, bottom-right.
    EXPECT_EQ(verts[0], engine::Vector3(0, -20, 0));
    EXPECT_EQ(verts[1], engine::Vector3(0, 0, 0));
    EXPECT_EQ(verts[2], engine::Vector3(10, 0, 0));
    EXPECT_EQ(verts[3], engine::Vector3(10, -20, 0));
    EXPECT_EQ(verts[8], engine::Vector3(0, -40, 0));  // "c" on the second line
    // Emptied so that indices 0 and 8 stand for "a" and "c" again.
    verts.clear();
    NGUIText::alignment = NGUIText::Alignment::Right;
    NGUIText::Print("ab\nc", verts, nullptr, nullptr);
    EXPECT_FLOAT_EQ(verts[0].x, 80);  // line "ab" is 20 wide
    EXPECT_FLOAT_EQ(verts[8].x, 90);  // line "c" is 10 wide
    verts.clear();
    NGUIText::alignment = NGUIText::Alignment::Center;
    NGUIText::Print("ab", verts, nullptr, nullptr);
    // Half of the free width is left on each side: (100 - 20) / 2 = 40.
    EXPECT_FLOAT_EQ(verts[0].x, 40);
}

TEST_F(WidgetText, StripSymbolsLeavesPlainText) {
    // Tags are removed and the text between them is kept, the link's caption included. The unknown
    // [zz] counts as text and stays.
    EXPECT_EQ(NGUIText::StripSymbols("[ff0000]Red[-] [b]bold[/b] [url=a]x[/url] [zz]"), "Red bold x [zz]");
    // 0.5 * 255 = 127.5 becomes 0x80, and alpha is not written.
    EXPECT_EQ(NGUIText::EncodeColor(engine::Color(1, 0.5f, 0, 1)), "[ff8000]");
}

// Text that does not parse, or whose top level is not an object, gives null. Inside an object, bad
// fields and bad list entries are tolerated one by one.
TEST(WidgetFont, MalformedDescriptorIsRejected) {
    EXPECT_EQ(widgets::UIFont::FromJson("{ not json", "Bad"), nullptr);
    EXPECT_EQ(widgets::UIFont::FromJson("[1,2]", "Bad"), nullptr);
    auto f = widgets::UIFont::FromJson(R"({"name": 20, "size": -5, "glyphs": [ {"chars": 3}, 7 ]})", "Odd");
    ASSERT_TRUE(f);
    EXPECT_EQ(f->defaultSize(), 20);  // out of range: default
    // A newline has no glyph, even though the font has a default advance for characters it does
    // not list.
    EXPECT_EQ(f->GetGlyph('\n'), nullptr);
    // Fields of the wrong kind fall back to their defaults rather than failing the load.
    auto atlas = widgets::UIAtlas::FromJson(
        R"({"name": [1], "sprites": [ {"name": "a", "width": 1e30, "border": [1e30, -4, "x", 2]} ]})", "OddAtlas");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->GetListOfSprites().size(), 1u);
    const auto* sprite = atlas->GetSprite("a");
    ASSERT_NE(sprite, nullptr);
    // 1e30 is beyond the range of an int and becomes 0 instead of being converted.
    EXPECT_EQ(sprite->width, 0);
    EXPECT_EQ(sprite->borderLeft, 0);
    EXPECT_EQ(sprite->borderBottom, 0);
    // Each border entry is checked by itself: the last one keeps its 2 although others in the same
    // array are unusable.
    EXPECT_EQ(sprite->borderTop, 2);
}

}  // namespace

namespace {

// Image symbols: "<3" a 16 x 16 quad advancing 18, "<33" (longer, preferred) 20 x 20.
const char* kSymbolFont = R"({ "name": "S", "size": 20, "lineHeight": 20, "baseline": 16,
  "defaultAdvance": 10, "wideAdvance": 20, "glyphs": [ { "chars": " ", "advance": 5 } ],
  "symbols": [ { "sequence": "<3", "sprite": "heart", "width": 16, "height": 16, "advance": 18 },
               { "sequence": "<33", "sprite": "hearts", "width": 20, "height": 20 },
               { "sequence": "" } ] })";

TEST_F(WidgetText, ImageSymbolsPrintOneQuadInBothStyles) {
    auto sym = widgets::UIFont::FromJson(kSymbolFont, "S");
    ASSERT_TRUE(sym);
    ASSERT_EQ(sym->symbols().size(), 2u);  // the empty sequence is dropped
    NGUIText::bitmapFont = sym.get();
    NGUIText::Update();
    NGUIText::useSymbols = true;
    // The last argument is the end of the text to look at, counted from its start and not from the
    // index. With 4 both sequences match and the longer wins; with 2 only "<" is left, which
    // matches neither.
    EXPECT_EQ(NGUIText::GetSymbol("a<33", 1, 4)->spriteName, "hearts");
    EXPECT_EQ(NGUIText::GetSymbol("a<3", 1, 3)->spriteName, "heart");
    EXPECT_EQ(NGUIText::GetSymbol("a<33", 1, 2), nullptr);  // cut by the length
    // "a" 10, the symbol's advance 18 and "b" 10 make 38.
    EXPECT_EQ(NGUIText::CalculatePrintedSize("a<3b"), engine::Vector2(38, 20));

    // Normal keeps the [ff0000] tag off the image but still applies the tint's alpha of 0.5, while
    // Colored applies both. The letters take both in either style.
    struct Case {
        NGUIText::SymbolStyle style;
        engine::Color expected;
    } cases[] = {{NGUIText::SymbolStyle::Normal, {1, 1, 1, 0.5f}}, {NGUIText::SymbolStyle::Colored, {1, 0, 0, 0.5f}}};
    for (const auto& c : cases) {
        NGUIText::symbolStyle = c.style;
        NGUIText::tint = engine::Color(1, 1, 1, 0.5f);
        std::vector<engine::Vector3> verts;
        std::vector<engine::Color> cols;
        NGUIText::Print("[ff0000]a<3b", verts, nullptr, &cols);
        // Three quads: "a", the symbol and "b".
        ASSERT_EQ(verts.size(), 12u);
        EXPECT_EQ(verts[4], engine::Vector3(10, -16, 0));  // the symbol's quad after "a"
        // The quad ends at 10 + 16 = 26, its own width, while "b" starts at 28 because the advance
        // is 18.
        EXPECT_EQ(verts[6], engine::Vector3(26, 0, 0));
        EXPECT_EQ(verts[8].x, 28.0f);  // "b" after the symbol's advance
        EXPECT_EQ(cols[4], c.expected);
        EXPECT_EQ(cols[0], engine::Color(1, 0, 0, 0.5f));
    }
    // Off: the sequence prints as characters.
    NGUIText::useSymbols = false;
    std::vector<engine::Vector3> verts;
    NGUIText::Print("<3", verts, nullptr, nullptr);
    EXPECT_EQ(verts.size(), 8u);
    std::string wrapped;
    NGUIText::useSymbols = true;
    NGUIText::rectWidth = 30;
    // The symbol wraps as one unit of its advance: "a<3" takes 28 of 30, and the space and "b"
    // would bring it to 43, so the line breaks at the space.
    EXPECT_TRUE(NGUIText::WrapText("a<3 b", wrapped));
    EXPECT_EQ(wrapped, "a<3\nb");
}

}  // namespace

}  // namespace widget_text_test
