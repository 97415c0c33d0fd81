// Emoticon rows and their animation, code matching and the emoticon printer, on the bundled
// emoticon table, atlas and "Default" font (size 20: space 5, "il.,:;!'|" 4, "mwMW@" 15, CJK 20,
// everything else 10).
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetLog.h"
#include "support/LogCapture.h"
#include "support/UIWorld.h"
#include "tables/ActivityRows.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"
#include "ui/AnimationEmoticon.h"
#include "ui/EmoticonText.h"

namespace emoticon_text_test {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using game::AnimationEmoticon;
using game::Emoticon;
using game::EmoticonText;
using widgets::NGUIText;

// Drives the emoticon printer without a label, so the text settings that a label would copy into
// NGUIText are set here by hand. These settings and the printer's results are static, and the
// destructor resets the settings.
class EmoticonTest : public ::testing::Test {
protected:
    EmoticonTest() {
        game::XmlFile::Reset();
        widgets::ResetLogOnce();
        widgets::UIFont::ClearCache();
        widgets::UIAtlas::ClearCache();
        EXPECT_TRUE(game::LoadDataFormXML::Instance().LoadEmoticonConfig());
        NGUIText::Reset();
        font = widgets::UIFont::Load("Default");
        // NGUIText holds a plain pointer; the font member owns the font and has to outlive its use
        // there. The destructor's Reset runs while that member still exists.
        NGUIText::bitmapFont = font.get();
        NGUIText::fontSize = 20;
        NGUIText::encoding = true;
        // Comes last so that it works from the font and size just set; a test that switches the
        // font calls it again.
        NGUIText::Update();
    }
    ~EmoticonTest() override {
        NGUIText::Reset();
        game::XmlFile::Reset();
    }
    // Finds a row by its code and takes the first one that fits. A missing row fails the test with
    // the code in the message.
    const Emoticon* Row(std::string_view symbol) const {
        const auto& t = game::XmlFile::Instance();
        for (int i = 0; i < t.GetNumEmoticons(); ++i)
            if (t.GetEmoticon(i)->symbol() == symbol) return t.GetEmoticon(i);
        ADD_FAILURE() << "no row " << symbol;
        return nullptr;
    }
    // An emoticon sprite object made from the bundled prefab.
    AnimationEmoticon* MakeSprite() {
        GameObject* prefab = engine::Resources::Load("UI/Emoticon/Emoticon");
        EXPECT_NE(prefab, nullptr);
        if (prefab == nullptr) return nullptr;
        GameObject* go = engine::Instantiate(prefab);
        return go->GetComponent<AnimationEmoticon>();
    }
    testsupport::LogCapture log;
    widgets::testing::UIWorld world;
    std::shared_ptr<widgets::UIFont> font;
};

// ---- rows and animation ----

TEST_F(EmoticonTest, StillRowShowsItsSpriteAndNeverChanges) {
    const Emoticon* smile = Row("/:)");
    // No list at all marks a still row. An animated row whose first entry is bad gives an empty
    // list instead, which is a different result.
    EXPECT_EQ(smile->GetFrames(), nullptr);
    AnimationEmoticon* a = MakeSprite();
    ASSERT_NE(a, nullptr);
    a->Show(smile);
    EXPECT_FALSE(a->HasAnimation());
    EXPECT_EQ(a->GetSprite()->spriteName(), "emo_smile");
    EXPECT_EQ(a->GetSprite()->width(), 32);
    EXPECT_EQ(a->GetSprite()->pivot(), widgets::Pivot::Left);
    // Two seconds are several times the half second frame of the animated row, so a still sprite
    // that was stepped by mistake would show it.
    world.Advance(2.0f);
    EXPECT_EQ(a->GetSprite()->spriteName(), "emo_smile");
}

TEST_F(EmoticonTest, TwoFramesStepOnTheClockFromTheSecondFrame) {
    const Emoticon* laugh = Row("/:D");
    const auto* frames = laugh->GetFrames();
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->size(), 2u);
    // The row's text is parsed into pairs of sprite name and seconds; the second pair is the one
    // the sprite shows first below.
    EXPECT_EQ((*frames)[1].sprite, "emo_laugh_1");
    EXPECT_FLOAT_EQ((*frames)[1].time, 0.5f);
    world.Advance(1.0f);  // the object is new: its last frame change lies at time 0
    AnimationEmoticon* a = MakeSprite();
    a->Show(laugh);
    EXPECT_TRUE(a->HasAnimation());
    // One second has passed since the assumed last change at 0, more than the 0.5 of a frame, so
    // the first update goes straight on to the second frame.
    world.Step();
    EXPECT_EQ(a->GetSprite()->spriteName(), "emo_laugh_1");
    // Only 0.25 since the change, so the frame stays. The next 0.3 makes 0.55 and turns it back to
    // the first frame, and another 0.55 turns it again.
    world.Advance(0.25f);
    EXPECT_EQ(a->GetSprite()->spriteName(), "emo_laugh_1");
    world.Advance(0.3f);
    EXPECT_EQ(a->GetSprite()->spriteName(), "emo_laugh_0");
    world.Advance(0.55f);
    EXPECT_EQ(a->GetSprite()->spriteName(), "emo_laugh_1");
}

TEST_F(EmoticonTest, OneFrameAndZeroTimeFrames) {
    world.Advance(1.5f);
    AnimationEmoticon* a = MakeSprite();
    a->Show(Row("/:z"));
    // With a single frame the step wraps round to the same frame, so the name stays and the index
    // does not run past the list.
    world.Step();
    EXPECT_EQ(a->GetSprite()->spriteName(), "emo_sleep_0");
    // Frame time 0: a change at every frame.
    Emoticon blink("/b", "b0:0;b1:0", 20, 20, true);
    AnimationEmoticon* b = MakeSprite();
    b->Show(&blink);
    std::vector<std::string> seen;
    // Show leaves the sprite on frame 0 and each update moves on by one, so the first name seen is
    // b1.
    for (int i = 0; i < 4; ++i) {
        world.Step();
        seen.push_back(b->GetSprite()->spriteName());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"b1", "b0", "b1", "b0"}));
}

TEST_F(EmoticonTest, ShowSameRowKeepsFrameAndOtherRowResizes) {
    world.Advance(1.0f);
    AnimationEmoticon* a = MakeSprite();
    a->Show(Row("/:D"));
    world.Step();
    const int frame = a->currentFrame;
    const float time = a->currentTime;
    // Showing the row it already has must not restart the animation, so the frame and the time of
    // the last change are compared with the values saved above.
    a->Show(Row("/:D"));
    EXPECT_EQ(a->currentFrame, frame);
    EXPECT_EQ(a->currentTime, time);
    // A different row replaces everything: size, sprite name and whether there is an animation.
    a->Show(Row("/:("));
    EXPECT_EQ(a->GetSprite()->width(), 28);
    EXPECT_EQ(a->GetSprite()->height(), 30);
    EXPECT_EQ(a->GetSprite()->spriteName(), "emo_sad");
    EXPECT_FALSE(a->HasAnimation());
}

TEST_F(EmoticonTest, SpritesShareParsedFramesButStepApart) {
    const Emoticon* laugh = Row("/:D");
    world.Advance(1.0f);
    AnimationEmoticon* a = MakeSprite();
    a->Show(laugh);
    world.Advance(0.3f);
    AnimationEmoticon* b = MakeSprite();
    b->Show(laugh);
    // Without this the new sprite would count from 0 and change at its first update, as in the
    // clock test above, and the two could not be told apart.
    b->currentTime = engine::Time::time();  // b's last change is now
    world.Step();
    EXPECT_EQ(laugh->GetFrames(), laugh->GetFrames());  // one parsed list kept on the row
    EXPECT_EQ(a->GetSprite()->spriteName(), "emo_laugh_1");
    EXPECT_EQ(b->currentFrame, 0);
    // Half a second after its own last change the second sprite moves on, independently of the
    // first one. Only the parsed list is shared; frame and time belong to the sprite.
    world.Advance(0.5f);
    EXPECT_EQ(b->currentFrame, 1);
    EXPECT_NE(a->currentTime, b->currentTime);
}

TEST_F(EmoticonTest, BadFrameListsKeepTheFramesBeforeTheBadEntry) {
    // A bad later entry: the first frame stays, Show sets no sprite name, logged once.
    const Emoticon* angry = Row("/:x");
    AnimationEmoticon* a = MakeSprite();
    // A marker name: if Show set a name for the broken row, this one would be gone.
    a->GetSprite()->set_spriteName("before");
    a->Show(angry);
    EXPECT_EQ(a->GetSprite()->spriteName(), "before");
    ASSERT_NE(angry->GetFrames(), nullptr);
    // The entries before the bad one are kept, so the row still counts as animated with one frame,
    // while framesBroken tells that the rest was dropped.
    EXPECT_EQ(angry->GetFrames()->size(), 1u);
    EXPECT_TRUE(angry->framesBroken());
    EXPECT_TRUE(a->HasAnimation());
    // A later Show of that row goes on with the kept frame, as for any animated row.
    AnimationEmoticon* c = MakeSprite();
    // An index outside the one-frame list, to show that Show goes back to 0 before the list is
    // read.
    c->currentFrame = 3;
    c->Show(angry);
    EXPECT_EQ(c->currentFrame, 0);
    world.Advance(0.3f);
    EXPECT_EQ(c->GetSprite()->spriteName(), "emo_angry_0");
    // A bad first entry: an empty list, so not animated; a trailing ';' is an empty entry.
    Emoticon first("/f", "oops;f1:0.5", 20, 20, true);
    Emoticon trailing("/t", "t0:0.5;", 20, 20, true);
    Emoticon notNumber("/n", "n0:soon", 20, 20, true);
    Emoticon ignored("/i", "i0:0.25:extra", 20, 20, true);
    // "oops" has no time and "soon" is not a number, so both lists end at their first entry. The
    // trailing semicolon costs nothing but the empty entry after it, and a third field is skipped
    // without marking the row as broken.
    EXPECT_EQ(first.GetFrames()->size(), 0u);
    EXPECT_EQ(trailing.GetFrames()->size(), 1u);
    EXPECT_EQ(notNumber.GetFrames()->size(), 0u);
    EXPECT_FALSE(ignored.framesBroken());
    ASSERT_EQ(ignored.GetFrames()->size(), 1u);
    EXPECT_FLOAT_EQ((*ignored.GetFrames())[0].time, 0.25f);
    AnimationEmoticon* b = MakeSprite();
    b->Show(&first);
    // An empty list counts as not animated, unlike the row above that kept one good frame.
    EXPECT_FALSE(b->HasAnimation());
    world.Step(2);
    // Two sprites have shown the broken row and one has been updated since; all of that may log
    // its code just once.
    int logged = 0;
    for (const auto& e : log.Errors()) logged += e.find("/:x") != std::string::npos;
    angry->GetFrames();
    EXPECT_EQ(logged, 1);
}

// ---- matching ----

struct MatchCase {
    // matches and symbols run in parallel: each {index, length} pair belongs to the row code at
    // the same place in symbols.
    const char* text;
    std::vector<EmoticonText::EmoticonMatch> matches;
    std::vector<const char*> symbols;
};

TEST_F(EmoticonTest, MatchingFollowsTableOrderWithoutOverlaps) {
    // Results are grouped by table row, so in "/:(/:)" the match at 3 is listed before the one at
    // 0. Positions count UTF-16 units: a character of four UTF-8 bytes takes two, which puts the
    // code after it at 2.
    const MatchCase cases[] = {
        {"", {}, {}},
        {"no codes here", {}, {}},
        {"hi /:) there /:( x", {{3, 3}, {13, 3}}, {"/:)", "/:("}},
        {"/:(/:)", {{3, 3}, {0, 3}}, {"/:)", "/:("}},             // table order, not position
        {"/:)/:)a/:)", {{0, 3}, {3, 3}, {7, 3}}, {"/:)", "/:)", "/:)"}},
        {"/:ok", {{0, 3}}, {"/:o"}},                               // the earlier row wins
        {"a/\xE5\x93\x88" "b", {{1, 2}}, {"/\xE5\x93\x88"}},          // a non-ASCII code
        {"\xF0\x9F\x98\x80/:)", {{2, 3}}, {"/:)"}},               // positions in UTF-16 units
        {"/:[ff0000])", {}, {}},                                   // cut by markup
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts with a made-up entry, so the rows that expect no match also show that the list is
        // cleared first.
        std::vector<EmoticonText::EmoticonMatch> m{{9, 9}};
        std::vector<const Emoticon*> rows;
        ASSERT_TRUE(EmoticonText::GetMatchedEmoticons(c.text, &m, &rows));
        EXPECT_EQ(m, c.matches);
        ASSERT_EQ(rows.size(), c.symbols.size());
        for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]->symbol(), c.symbols[i]);
    }
    std::vector<const Emoticon*> rows;
    std::vector<EmoticonText::EmoticonMatch> m{{1, 1}};
    // Both outputs are required. When either is null the call returns false and leaves the other
    // as it was, hence the one old entry in m below.
    EXPECT_FALSE(EmoticonText::GetMatchedEmoticons("/:)", nullptr, &rows));
    EXPECT_FALSE(EmoticonText::GetMatchedEmoticons("/:)", &m, nullptr));
    EXPECT_EQ(m.size(), 1u);
    // The code cut by markup is found in the text as printed.
    std::vector<Vector3> verts;
    // The printer's own matches stay empty because the raw text has markup inside the code. Markup
    // is gone from processingText, so matching that instead finds the code. The null colour and
    // texture outputs are allowed.
    EmoticonText::PrintAndEmoticon("/:[ff0000])", verts, nullptr, nullptr);
    EXPECT_TRUE(EmoticonText::emoticonMatches.empty());
    EXPECT_EQ(EmoticonText::processingText, "/:)");
    ASSERT_TRUE(EmoticonText::GetMatchedEmoticons(EmoticonText::processingText, &m, &rows));
    EXPECT_EQ(m, (std::vector<EmoticonText::EmoticonMatch>{{0, 3}}));
}

// ---- the printer ----

struct Printed {
    // One print's output, kept by value so that two prints of the same text can be compared vertex
    // by vertex.
    std::vector<Vector3> verts;
    std::vector<Vector2> uvs;
    std::vector<Color> cols;
};
Printed PlainPrint(std::string_view text) {
    Printed p;
    NGUIText::Print(text, p.verts, &p.uvs, &p.cols);
    return p;
}
// Besides the returned vertices, a print leaves its text, corners and matches in EmoticonText's
// static state. The next print overwrites them, so tests read them before printing again.
Printed EmoticonPrint(std::string_view text) {
    Printed p;
    EmoticonText::PrintAndEmoticon(text, p.verts, &p.uvs, &p.cols);
    return p;
}

TEST_F(EmoticonTest, TextWithoutCodesPrintsAsThePlainPrinterPlusSpaces) {
    const char* text = "[ff0000]ab[-] c\nd";
    Printed plain = PlainPrint(text);
    Printed emo = EmoticonPrint(text);
    // Markup and the line break leave no character behind, but the space does. That makes five
    // characters and 20 vertices, against the plain printer's four glyphs and 16.
    EXPECT_EQ(EmoticonText::processingText, "ab cd");
    ASSERT_EQ(plain.verts.size(), 16u);
    ASSERT_EQ(emo.verts.size(), 20u);  // one more quad: the space
    // "a" and "b" are 10 wide each and the space is 5, so its quad runs from 20 to 25.
    EXPECT_EQ(emo.verts[8].x, 20.0f);  // the space quad follows "b"
    EXPECT_EQ(emo.verts[10].x, 25.0f);
    for (size_t k = 0, e = 0; k < plain.verts.size(); ++k, ++e) {
        // From the third glyph on, the emoticon print is one quad ahead: plain vertex 8 is
        // compared with vertex 12.
        if (e == 8) e += 4;  // skip the space quad
        EXPECT_EQ(plain.verts[k], emo.verts[e]) << k;
        EXPECT_EQ(plain.uvs[k], emo.uvs[e]) << k;
        EXPECT_EQ(plain.cols[k], emo.cols[e]) << k;
    }
    EXPECT_EQ(EmoticonText::tempRedrawVertex.size(), 20u);
    // A table without rows: no matches, the same print.
    game::XmlFile::Reset();
    Printed none = EmoticonPrint("x /:)");
    EXPECT_TRUE(EmoticonText::emoticonMatches.empty());
    EXPECT_EQ(none.cols[4].a, 1.0f);
}

// gradient is a setting of NGUIText and not markup, so it needs a flag of its own next to the
// text.
struct AlphaCase {
    const char* name;
    const char* text;
    bool gradient;
};

// Alpha 0 exactly on the code's characters (every quad each wrote), colours otherwise those of
// the plain printer.
TEST_F(EmoticonTest, CodeCharactersAreTransparentUnderEveryStyle) {
    const AlphaCase cases[] = {
        {"tint", "x/:)y", false},
        {"gradient", "x/:)y", true},
        {"colour markup", "[00ff00]x/:)[-]y", false},
        {"underline", "[u]x/:)y[/u]", false},
        {"strike", "[s]x/:)y[/s]", false},
        {"bold", "[b]x/:)[/b]y", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The tint differs in every channel and is not fully opaque, so a mixed-up channel or a
        // forced alpha of 1 would show.
        NGUIText::tint = Color(1.0f, 0.5f, 0.25f, 0.8f);
        NGUIText::gradient = c.gradient;
        NGUIText::gradientTop = Color(1, 1, 1, 1);
        NGUIText::gradientBottom = Color(0.5f, 0.5f, 0.5f, 0.9f);
        Printed plain = PlainPrint(c.text);
        Printed emo = EmoticonPrint(c.text);
        ASSERT_EQ(EmoticonText::processingText, "x/:)y");
        // The texts have no space, so both printers write the same number of vertices and equal
        // indices mean the same corner.
        ASSERT_EQ(plain.cols.size(), emo.cols.size());
        const auto& corners = EmoticonText::processingCorners;
        ASSERT_EQ(corners.size(), 5u);
        for (size_t ch = 0; ch < 5; ++ch) {
            // processingCorners holds the index of each character's first vertex. Bold, underline
            // and strike write more than one quad for a character, so its range ends where the
            // next character starts, and for the last one at the end of the list.
            const size_t from = static_cast<size_t>(corners[ch]);
            const size_t to = ch + 1 < 5 ? static_cast<size_t>(corners[ch + 1]) : emo.cols.size();
            // In "x/:)y" characters 1 to 3 are the code; the styles add vertices but do not shift
            // these positions.
            const bool inCode = ch >= 1 && ch <= 3;
            for (size_t v = from; v < to; ++v) {
                EXPECT_EQ(emo.cols[v].r, plain.cols[v].r);
                EXPECT_EQ(emo.cols[v].g, plain.cols[v].g);
                EXPECT_EQ(emo.cols[v].b, plain.cols[v].b);
                EXPECT_EQ(emo.cols[v].a, inCode ? 0.0f : plain.cols[v].a) << "char " << ch << " vertex " << v;
                EXPECT_EQ(emo.verts[v], plain.verts[v]);
            }
        }
    }
}

TEST_F(EmoticonTest, WrappedCodeKeepsItsCharactersOnBothLines) {
    NGUIText::rectWidth = 45;  // "aaa/:" is 44 wide, ")" goes to the next line
    Printed emo = EmoticonPrint("aaa/:)");
    ASSERT_EQ(EmoticonText::processingText, "aaa/:)");
    // The three letters take vertices 0 to 11, so 12 to 23 are the whole code, including the ")"
    // on the second line.
    for (size_t v = 12; v < 24; ++v) EXPECT_EQ(emo.cols[v].a, 0.0f);
    Vector2 lt, rb, lb, rt;
    // The left corners come from the "/" on the first line, which starts at 30, and the right ones
    // from the ")" on the second, which ends at 10. For a split code the four points are thus no
    // rectangle.
    ASSERT_TRUE(EmoticonText::GetStringArea(3, 3, lt, rb, lb, rt));
    EXPECT_EQ(lb, Vector2(30, -20));
    EXPECT_EQ(lt, Vector2(30, 0));
    EXPECT_EQ(rb, Vector2(10, -40));
    EXPECT_EQ(rt, Vector2(10, -20));
    // A glyph wider than the line stops printing there, the state keeps what was printed.
    NGUIText::rectWidth = 12;
    // Only one of the 10 wide letters fits on a line of 12, so "b" wraps. The "@" is 15 wide and
    // fits on no line, so printing ends there with two characters and 8 vertices.
    EmoticonPrint("ab\n@c");
    EXPECT_EQ(EmoticonText::processingText, "ab");
    EXPECT_EQ(EmoticonText::tempRedrawVertex.size(), 8u);
}

TEST_F(EmoticonTest, EmptyTextEmptiesTheState) {
    EmoticonPrint("a /:)");
    ASSERT_FALSE(EmoticonText::processingText.empty());
    // Printed right after a text with a code: an empty text must clear the old state and not
    // return early with it still in place.
    Printed p = EmoticonPrint("");
    EXPECT_TRUE(p.verts.empty());
    EXPECT_TRUE(EmoticonText::processingText.empty());
    EXPECT_TRUE(EmoticonText::tempRedrawVertex.empty());
    EXPECT_TRUE(EmoticonText::emoticonMatches.empty());
    Vector2 a, b, c, d;
    EXPECT_FALSE(EmoticonText::GetStringArea(0, 1, a, b, c, d));
}

TEST_F(EmoticonTest, StringAreaFindsTheCharactersCorners) {
    // Centred in 200, the 30 wide text would start at 85. The corners still start at 0, so a
    // caller has to apply the alignment itself.
    NGUIText::alignment = NGUIText::Alignment::Center;  // corners are before the alignment
    NGUIText::rectWidth = 200;
    EmoticonPrint("abc");
    Vector2 lt, rb, lb, rt;
    ASSERT_TRUE(EmoticonText::GetStringArea(0, 3, lt, rb, lb, rt));
    EXPECT_EQ(lb, Vector2(0, -20));
    EXPECT_EQ(lt, Vector2(0, 0));
    EXPECT_EQ(rt, Vector2(30, 0));
    EXPECT_EQ(rb, Vector2(30, -20));
    // Out of range: false, results untouched.
    const struct { int index, length; } bad[] = {{-1, 1}, {0, 0}, {3, 1}, {2, 2}, {0, 4}};
    for (const auto& b : bad) {
        // Values that no lookup in this text would give, so an output written before the range
        // check would show.
        Vector2 keep(7, 7), k2(7, 7), k3(7, 7), k4(7, 7);
        EXPECT_FALSE(EmoticonText::GetStringArea(b.index, b.length, keep, k2, k3, k4)) << b.index << "," << b.length;
        EXPECT_EQ(keep, Vector2(7, 7));
    }
    // After bold (four quads a character) and underline (a bar a character) the lookup still
    // finds the character's own corners.
    for (const char* text : {"[b]ab[/b]cd", "[u]ab[/u]cd", "[s]ab[/s]cd"}) {
        SCOPED_TRACE(text);
        EmoticonPrint(text);
        // Index and length count printed characters, not quads. Bold turns the 8 vertices of "ab"
        // into 32, yet character 2 is still "c", from 20 to 40 together with "d".
        ASSERT_TRUE(EmoticonText::GetStringArea(2, 2, lt, rb, lb, rt));
        EXPECT_EQ(lb, Vector2(20, -20));
        EXPECT_EQ(lt, Vector2(20, 0));
        EXPECT_EQ(rt, Vector2(40, 0));
    }
}

// Image symbols print a quad but no character: a code over one is transparent, and the lookup
// after one finds the right corners.
TEST_F(EmoticonTest, ImageSymbolsInsideAndBeforeCodes) {
    auto sym = widgets::UIFont::Load("ChatSymbols");  // "<3": 16 x 16, advance 18
    ASSERT_TRUE(sym);
    NGUIText::bitmapFont = sym.get();
    NGUIText::useSymbols = true;
    // The font has changed since the constructor, so the derived settings have to be worked out
    // again.
    NGUIText::Update();
    for (auto style : {NGUIText::SymbolStyle::Normal, NGUIText::SymbolStyle::Colored}) {
        NGUIText::symbolStyle = style;
        // A code that itself contains an image symbol, so the symbol is printed from within a
        // code.
        game::Emoticon heart("<3x", "emo_smile", 20, 20, false);
        // The bundled rows are dropped, so only the two rows added here can match.
        game::XmlFile::Reset();
        game::XmlFile::Instance().AddEmoticonInfo(heart);
        game::XmlFile::Instance().AddEmoticonInfo(Emoticon("/:)", "emo_smile", 32, 32, false));
        Printed p = EmoticonPrint("a<3xb<3/:)");
        // Both symbols vanish from the text, although each prints a quad. Characters and quads
        // therefore no longer run in step: six characters stand against eight quads.
        EXPECT_EQ(EmoticonText::processingText, "axb/:)");
        ASSERT_EQ(p.cols.size(), 4u * 8);
        EXPECT_EQ(p.cols[4].a, 0.0f);   // the symbol inside "<3x"
        EXPECT_EQ(p.cols[8].a, 0.0f);   // "x"
        // Quad 4 is the second symbol. It stands before "/:)" and outside both codes, so it stays
        // opaque.
        EXPECT_EQ(p.cols[16].a, 1.0f);  // the symbol before "/:)"
        Vector2 lt, rb, lb, rt;
        // Character 3 is the "/", whose quad is the sixth. Counting quads as characters would give
        // the corners of "b" instead; the right end is 66 + 24 = 90.
        ASSERT_TRUE(EmoticonText::GetStringArea(3, 3, lt, rb, lb, rt));
        EXPECT_EQ(lb, Vector2(66, -20));  // a 10, symbol 18, x 10, b 10, symbol 18
        EXPECT_EQ(rt, Vector2(90, 0));
    }
}

// A chat line with two codes, the second wrapped onto the next line, read back as the label's
// sprite pass reads it.
TEST_F(EmoticonTest, ChatLineWithTwoCodesAsTheSpritePassReadsIt) {
    // "Hi /:) ok /:" is 73 + 14 = 87 wide and fits into 90; the "D" would reach 97 and goes to the
    // next line.
    NGUIText::rectWidth = 90;
    NGUIText::tint = Color::white;
    const std::string line = "Hi /:) ok /:D";
    Printed p = EmoticonPrint(line);
    ASSERT_EQ(EmoticonText::processingText, line);
    std::vector<EmoticonText::EmoticonMatch> m;
    std::vector<const Emoticon*> rows;
    // Matches are taken from the printed text, so their index and length can be passed on to
    // GetStringArea unchanged.
    ASSERT_TRUE(EmoticonText::GetMatchedEmoticons(EmoticonText::processingText, &m, &rows));
    ASSERT_EQ(m, (std::vector<EmoticonText::EmoticonMatch>{{3, 3}, {10, 3}}));
    EXPECT_EQ(rows[1]->symbol(), "/:D");
    std::string transparent;
    // Looks at the first vertex of each character through its corner index. The line is plain
    // ASCII, so a byte position is also a character position.
    for (size_t ch = 0; ch < line.size(); ++ch)
        if (p.cols[static_cast<size_t>(EmoticonText::processingCorners[ch])].a == 0.0f) transparent += line[ch];
    EXPECT_EQ(transparent, "/:)/:D");
    Vector2 lt, rb, lb, rt;
    ASSERT_TRUE(EmoticonText::GetStringArea(3, 3, lt, rb, lb, rt));
    EXPECT_EQ(lb, Vector2(19, -20));
    EXPECT_EQ(rt, Vector2(43, 0));
    ASSERT_TRUE(EmoticonText::GetStringArea(10, 3, lt, rb, lb, rt));
    // The left corners stay on the first line, where the "/" starts at 73, although the code ends
    // on the second.
    EXPECT_EQ(lt, Vector2(73, 0));
    EXPECT_EQ(rb, Vector2(10, -40));  // "D" starts the second line
    // Bottom corners at different heights tell a code split over two lines from a whole one, whose
    // bottom corners are level, as those of the first code are.
    EXPECT_NE(lb.y, rb.y);
}

}  // namespace

}  // namespace emoticon_text_test
