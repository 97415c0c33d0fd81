// The software renderer: small scenes checked pixel by pixel (placement, clipping, depth order,
// blending, text ink, sliced borders), the fallbacks for bad content, the PNG form, and the
// sample panel against its committed picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <limits>
#include <string>
#include <utility>

#include "../TempFolder.h"
#include "WidgetTestKit.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GlyphRasterizer.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/PixelImage.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Time.h"
#include "platform/widgets/PanelScreenshots.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRenderer.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIPanel.h"
#include "support/LogCapture.h"
#include "support/UIWorld.h"

namespace widget_render_test {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PixelImage;
using engine::Rgba;
using widgets::UISprite;

constexpr int kW = 1136, kH = 640;
constexpr uint32_t kBack = widgets::UIRenderer::kBackdrop;  // where nothing is drawn

// Image pixel (x, y from the top-left) of a point given in UI units from the screen centre
// (one UI unit is one pixel under the test root).
struct At {
    int x, y;
};
At Centre(int dx, int dy) { return {kW / 2 + dx, kH / 2 - 1 - dy}; }

// A colour at alpha a (0..255) blended over the backdrop, rounded as the renderer rounds.
uint32_t OverBackdrop(int r, int g, int b, int a) {
    auto ch = [&](int c, int shift) {
        const int d = static_cast<int>((kBack >> shift) & 255);
        return static_cast<uint8_t>((c * a + d * (255 - a) + 127) / 255);
    };
    return Rgba(ch(r, 24), ch(g, 16), ch(b, 8));
}

::testing::AssertionResult Near(uint32_t got, uint32_t want, int tolerance = 1) {
    for (int shift = 0; shift < 32; shift += 8) {
        int a = static_cast<int>((got >> shift) & 255), b = static_cast<int>((want >> shift) & 255);
        if (std::abs(a - b) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "got %08x, want %08x", got, want);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

// An atlas built in code whose sprites have no sheet image: they draw flat ("box"), or as a
// band around a see-through middle ("rim", a frame).
std::shared_ptr<widgets::UIAtlas> FlatAtlas() {
    auto atlas = std::make_shared<widgets::UIAtlas>();
    widgets::UISpriteData box;
    box.name = "box";
    box.width = box.height = 10;
    atlas->AddSprite(box);
    box.name = "rim";
    box.frame = true;
    atlas->AddSprite(box);
    return atlas;
}

UISprite* AddSprite(GameObject* parent, const std::string& name, float x, float y, int w, int h, int depth,
                    const Color& c, std::shared_ptr<widgets::UIAtlas> atlas) {
    GameObject* go = widgettest::AddBox(parent, name, x, y, w, h, depth);
    auto* s = go->GetComponent<UISprite>();
    s->set_atlas(std::move(atlas));
    s->set_spriteName("box");
    s->set_color(c);
    return s;
}

// A UI root with its camera and one panel at depth 0, drawn on demand.
struct Scene {
    Scene() {
        GameObject* root = world.CreateUIRoot();
        camera = root->transform()->Find("Camera")->gameObject();
        panel = widgettest::AddPanel(camera, "Panel", 0);
    }
    PixelImage Draw() {
        world.Step(1);
        auto img = world.Render();
        EXPECT_TRUE(img.has_value());
        return img ? std::move(*img) : PixelImage();
    }
    widgets::testing::UIWorld world;
    GameObject* camera = nullptr;
    GameObject* panel = nullptr;
};

class WidgetRender : public ::testing::Test, public Scene {
protected:
    testsupport::LogCapture log;
};

TEST(WidgetRenderScenes, FlatSpritesPlacementDepthClippingAndBlending) {
    using WidgetRender = Scene;
    struct Probe {
        const char* what;
        At at;
        uint32_t want;
    };
    struct Case {
        const char* name;
        std::function<void(WidgetRender&)> build;
        std::vector<Probe> probes;
    };
    auto atlas = FlatAtlas();
    const Color red(1, 0, 0), blue(0, 0, 1);
    const std::vector<Case> cases = {
        {"sprite at a known rectangle",
         [&](WidgetRender& t) { AddSprite(t.panel, "S", 0, 0, 100, 50, 0, red, atlas); },
         {{"inside", Centre(0, 0), Rgba(255, 0, 0)},
          {"last inside column", Centre(48, 0), Rgba(255, 0, 0)},
          {"outline left", Centre(-50, 0), Rgba(128, 0, 0)},
          {"outline top", Centre(0, 24), Rgba(128, 0, 0)},
          {"outside left", Centre(-51, 0), kBack},
          {"outside right", Centre(50, 0), kBack},
          {"outside top", Centre(0, 25), kBack},
          {"outside bottom", Centre(0, -26), kBack}}},
        {"pivot and scale",
         [&](WidgetRender& t) {
             UISprite* s = AddSprite(t.panel, "S", 0, 0, 20, 10, 0, red, atlas);
             s->set_rawPivot(widgets::Pivot::BottomLeft);
             s->transform()->set_localScale(engine::Vector3(2, 3, 1));
         },
         {{"inside near the far corner", Centre(38, 28), Rgba(255, 0, 0)},
          {"past the scaled width", Centre(40, 5), kBack},
          {"left of the pivot", Centre(-1, 5), kBack}}},
        {"depth order across creation order",
         [&](WidgetRender& t) {
             AddSprite(t.panel, "Top", 0, 0, 60, 60, 5, red, atlas);
             AddSprite(t.panel, "Below", 20, 0, 60, 60, 1, blue, atlas);
         },
         {{"overlap shows the deeper widget", Centre(10, 0), Rgba(255, 0, 0)},
          {"lower one alone", Centre(45, 0), Rgba(0, 0, 255)}}},
        {"panel depth before widget depth",
         [&](WidgetRender& t) {
             GameObject* front = widgettest::AddPanel(t.camera, "Front", 10);
             AddSprite(front, "A", 0, 0, 60, 60, 0, blue, atlas);
             AddSprite(t.panel, "B", 0, 0, 60, 60, 99, red, atlas);
         },
         {{"front panel wins", Centre(0, 0), Rgba(0, 0, 255)}}},
        {"half-transparent widget over another",
         [&](WidgetRender& t) {
             AddSprite(t.panel, "Under", 0, 0, 60, 60, 0, red, atlas);
             AddSprite(t.panel, "Over", 0, 0, 40, 40, 1, Color(0, 1, 0, 0.5f), atlas);
         },
         // 0.5 green over opaque red (alpha 0.5 rounds to 128): r = 255 * 127 / 255, g = 128.
         {{"blend", Centre(0, 0), Rgba(127, 128, 0)}, {"red alone", Centre(25, 0), Rgba(255, 0, 0)}}},
        {"panel alpha multiplies the widget's",
         [&](WidgetRender& t) {
             t.panel->GetComponent<widgets::UIPanel>()->set_alpha(0.5f);
             AddSprite(t.panel, "S", 0, 0, 40, 40, 0, Color(0, 1, 0, 0.5f), atlas);
         },
         {{"quarter green over the backdrop", Centre(0, 0), OverBackdrop(0, 255, 0, 64)}}},
        {"hard clip cuts a sprite at its edge",
         [&](WidgetRender& t) {
             auto* p = t.panel->GetComponent<widgets::UIPanel>();
             p->set_clipping(widgets::UIPanel::Clipping::SoftClip);
             p->set_baseClipRegion(engine::Vector4(0, 0, 100, 100));
             AddSprite(t.panel, "S", 50, 0, 60, 20, 0, red, atlas);
         },
         {{"inside the region", Centre(45, 0), Rgba(255, 0, 0)},
          {"at the region's last column", Centre(49, 0), Rgba(255, 0, 0)},
          {"past the region", Centre(50, 0), kBack},
          {"far past it", Centre(70, 0), kBack}}},
        {"soft clip fades over its softness",
         [&](WidgetRender& t) {
             auto* p = t.panel->GetComponent<widgets::UIPanel>();
             p->set_clipping(widgets::UIPanel::Clipping::SoftClip);
             p->set_baseClipRegion(engine::Vector4(0, 0, 100, 100));
             p->clipSoftness = engine::Vector2(10, 0);
             AddSprite(t.panel, "S", 0, 0, 200, 20, 0, red, atlas);
         },
         // Pixel centre 5.5 px inside the edge: factor 0.55.
         {{"full inside the band", Centre(30, 0), Rgba(255, 0, 0)},
          {"half way through the band", Centre(44, 0), OverBackdrop(255, 0, 0, 140)},
          {"outside", Centre(50, 0), kBack}}},
        {"a frame drawn over an icon leaves the icon in view",
         [&](WidgetRender& t) {
             AddSprite(t.panel, "Icon", 0, 0, 80, 80, 0, red, atlas);
             AddSprite(t.panel, "Frame", 0, 0, 96, 96, 1, blue, atlas)->set_spriteName("rim");
         },
         // A band of 96 / 16 = 6 pixels, edged on both sides; the icon spans -40..39.
         {{"outer edge", Centre(-48, 0), Rgba(0, 0, 128)},
          {"band", Centre(-45, 10), Rgba(0, 0, 255)},
          {"band at the top", Centre(0, 45), Rgba(0, 0, 255)},
          {"inner edge", Centre(-43, 0), Rgba(0, 0, 128)},
          {"inner edge at the bottom", Centre(0, -43), Rgba(0, 0, 128)},
          {"middle between band and icon", Centre(-41, 0), kBack},
          {"icon's outline", Centre(-40, 0), Rgba(128, 0, 0)},
          {"icon's middle", Centre(0, 0), Rgba(255, 0, 0)},
          {"icon near the far corner", Centre(38, -38), Rgba(255, 0, 0)},
          {"outside", Centre(48, 0), kBack}}},
        {"a half-transparent frame blends its band once over what lies under it",
         [&](WidgetRender& t) {
             AddSprite(t.panel, "Under", 0, 0, 200, 200, 0, red, atlas);
             AddSprite(t.panel, "Frame", 0, 0, 64, 64, 1, Color(0, 1, 0, 0.5f), atlas)->set_spriteName("rim");
         },
         {{"band", Centre(-30, 0), Rgba(127, 128, 0)},
          {"band's corner", Centre(-30, 29), Rgba(127, 128, 0)},
          {"middle", Centre(0, 0), Rgba(255, 0, 0)}}},
        {"a frame too small for a middle is a box",
         [&](WidgetRender& t) { AddSprite(t.panel, "Frame", 0, 0, 5, 5, 0, red, atlas)->set_spriteName("rim"); },
         {{"its centre", Centre(0, 0), Rgba(255, 0, 0)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene t;
        c.build(t);
        PixelImage img = t.Draw();
        ASSERT_EQ(img.width(), kW);
        for (const Probe& p : c.probes) EXPECT_TRUE(Near(img.At(p.at.x, p.at.y), p.want)) << p.what;
    }
}

TEST_F(WidgetRender, LabelInkLiesWithinItsPrintedSizeInItsColours) {
    GameObject* go = widgets::NGUITools::AddChild(panel);
    go->set_name("L");
    auto* label = go->AddComponent<widgets::UILabel>();
    label->set_fontName("Default");
    label->set_fontSize(20);
    label->set_overflowMethod(widgets::UILabel::Overflow::ResizeFreely);
    label->set_text("Hg [00ff00]Wy[-] 汉字");
    label->set_color(Color(1, 0, 0));
    PixelImage img = Draw();
    engine::Rect r = world.ScreenRect("UI Root/Camera/Panel/L");
    ASSERT_GT(r.width, 50);
    const int left = static_cast<int>(std::lround(r.x)), right = static_cast<int>(std::lround(r.x + r.width));
    const int top = kH - static_cast<int>(std::lround(r.y + r.height)), bottom = kH - static_cast<int>(std::lround(r.y));
    int inside = 0, outside = 0, red = 0, green = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            uint32_t p = img.At(x, y);
            if (p == kBack) continue;
            // The text's one-pixel dark edge may lie just outside the printed size; a glyph's rows
            // may pass the line's by one more (a descender, a tall character).
            (x >= left - 1 && x < right + 1 && y >= top - 2 && y < bottom + 2 ? inside : outside)++;
            if ((p >> 24) > 128 && ((p >> 16) & 255) < 64) ++red;
            if (((p >> 16) & 255) > 128 && (p >> 24) < 64) ++green;
        }
    EXPECT_EQ(outside, 0);
    EXPECT_GT(inside, 100);
    EXPECT_GT(red, 30);
    EXPECT_GT(green, 30);
    EXPECT_FALSE(log.Contains("UIRenderer")) << log.Lines().front();
}

// An italic label's glyphs lean right: the ink of its upper rows lies right of its lower rows'
// by about the quads' slant, while the same text in the normal style stands upright.
TEST_F(WidgetRender, ItalicLabelsAreDrawnSlanted) {
    GameObject* go = widgets::NGUITools::AddChild(panel);
    go->set_name("L");
    auto* label = go->AddComponent<widgets::UILabel>();
    label->set_fontName("Default");
    label->set_fontSize(40);
    label->set_overflowMethod(widgets::UILabel::Overflow::ResizeFreely);
    label->set_text("III");
    label->set_color(Color(1, 1, 1));
    // Mean ink column of the upper and the lower third of the inked rows.
    auto lean = [&] {
        PixelImage img = Draw();
        int first = kH, last = -1;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                if (img.At(x, y) != kBack) first = std::min(first, y), last = std::max(last, y);
        EXPECT_GT(last - first, 12);
        auto meanX = [&](int y0, int y1) {
            double sum = 0, n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = 0; x < kW; ++x)
                    if (img.At(x, y) != kBack) sum += x, ++n;
            return n > 0 ? sum / n : 0.0;
        };
        const int third = (last - first + 1) / 3;
        return meanX(first, first + third) - meanX(last + 1 - third, last + 1);
    };
    const double upright = lean();
    label->set_fontStyle(widgets::UILabel::FontStyle::Italic);
    const double slanted = lean();
    EXPECT_LT(std::fabs(upright), 0.5);
    EXPECT_GT(slanted, 1.5);  // two thirds of the ink's height apart, of a slant of a tenth of the line
    EXPECT_FALSE(log.Contains("UIRenderer")) << log.Lines().front();
}

// Small figures set tight: every pixel a glyph inks brightly when it is the last one drawn keeps
// its brightness once the glyphs after it are drawn too (no neighbour's dark edge lies over its
// strokes, which turned "x2000" into "x20C0").
TEST_F(WidgetRender, NoGlyphsEdgeLiesOverTheInkOfAnother) {
    const struct {
        const char* text;
        int size;
    } cases[] = {{"x2000", 12}, {"x2000", 14}, {"x2000", 16}, {"x2000", 18}, {"00:09:52", 12}, {"00:09:52", 14}, {"00:09:52", 16}, {"00:09:52", 18}, {"you", 14}, {"you", 12}};
    auto bright = [](uint32_t p) { return std::min({p >> 24, (p >> 16) & 255, (p >> 8) & 255}); };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.size));
        GameObject* go = widgets::NGUITools::AddChild(panel);
        auto* label = go->AddComponent<widgets::UILabel>();
        label->set_fontName("Default");
        label->set_fontSize(c.size);
        label->set_overflowMethod(widgets::UILabel::Overflow::ResizeFreely);
        label->set_pivot(widgets::UIWidget::Pivot::Left);  // a prefix starts where the whole text does
        label->set_color(Color(1, 1, 1));
        const std::string text = c.text;
        label->set_text(text);
        const PixelImage whole = Draw();
        PixelImage before;  // the prefix one glyph shorter
        int checked = 0;
        for (size_t k = 1; k <= text.size(); ++k) {
            label->set_text(text.substr(0, k));
            PixelImage prefix = Draw();
            int lost = 0;
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    // The new glyph's bright ink: what this prefix adds.
                    if (bright(prefix.At(x, y)) < 100 || (k > 1 && before.At(x, y) == prefix.At(x, y))) continue;
                    ++checked;
                    if (bright(whole.At(x, y)) + 16 < bright(prefix.At(x, y))) ++lost;
                }
            EXPECT_EQ(lost, 0) << "ink of glyph " << k << " darkened in \"" << text << "\"";
            before = std::move(prefix);
        }
        EXPECT_GT(checked, 10);
        widgets::NGUITools::DestroyImmediate(go);
    }
}

// Each digit, "+" and Latin letter set in a line at the sizes and scales screens use (a prize
// cell at 0.6, a chat line at 14 px) shows the strokes the font gives it at that size alone:
// where its ink fits the room its quad holds, the very bitmap on whole pixels (no column dropped
// or doubled by resampling, none split over two half-lit columns by a pen between pixels, no
// descender cut); where it does not, a narrower rasterisation whose every row keeps its share of
// the ink (a dropped column takes a stroke's whole share from its rows: "0" read "C").
TEST_F(WidgetRender, GlyphsInALineShowTheStrokesTheyHaveAlone) {
    const std::string text = "x2000 300 you +10 0123456789+abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string printed;
    for (char ch : text)
        if (ch != ' ') printed += ch;
    engine::GlyphRasterizer font(std::filesystem::path(CLIENT_SOURCE_DIR) / "resources/UI/Font/wqy-microhei.ttc");
    ASSERT_TRUE(font.valid()) << font.error();
    GameObject* go = widgets::NGUITools::AddChild(panel);
    auto* label = go->AddComponent<widgets::UILabel>();
    label->set_fontName("Default");
    label->set_overflowMethod(widgets::UILabel::Overflow::ResizeFreely);
    label->set_pivot(widgets::UIWidget::Pivot::Left);
    label->set_color(Color(1, 1, 1));
    label->set_text(text);
    // A start between pixels, so the glyphs' quads fall at many pen phases.
    go->transform()->set_localPosition(engine::Vector3(-500.3f, 0.37f, 0));
    const int back = static_cast<int>(kBack >> 24);
    int exact = 0, narrowed = 0;
    for (const float scale : {0.5f, 0.6f, 0.75f, 0.8f, 1.0f}) {
        for (int size = 8; size <= 24; ++size) {
            if (size * scale < 7.5f) continue;  // smaller than any screen's type
            SCOPED_TRACE("size " + std::to_string(size) + " at scale " + std::to_string(scale));
            label->set_fontSize(size);
            go->transform()->set_localScale(engine::Vector3(scale, scale, 1));
            world.Step(1);
            widgets::UIRenderer::Record record;
            record.plainText = true;  // the ink alone, white over the backdrop
            auto img = widgets::UIRenderer::Render(nullptr, kW, kH, nullptr, &record);
            ASSERT_TRUE(img.has_value());
            auto drawn = std::find_if(record.drawn.begin(), record.drawn.end(), [&](const auto& d) { return d.widget == label; });
            ASSERT_NE(drawn, record.drawn.end());
            ASSERT_EQ(drawn->glyphs.size(), printed.size());
            auto cover = [&](int x, int y) { return (static_cast<int>(img->At(x, y) >> 24) - back) * 255 / (255 - back); };
            for (size_t i = 0; i < printed.size(); ++i) {
                const auto& q = drawn->glyphs[i];
                const engine::GlyphBitmap* alone = font.Get(static_cast<uint8_t>(printed[i]), static_cast<int>(std::lround(q.y1 - q.y0)));
                ASSERT_NE(alone, nullptr);
                auto own = [&](int x, int y) { return static_cast<int>(alone->coverage[static_cast<size_t>(y) * alone->width + x]); };
                // The columns whose centres the quad holds, and the rows the ink lies in there.
                const int x0 = static_cast<int>(std::ceil(q.x0 - 0.5f)), x1 = static_cast<int>(std::ceil(q.x1 - 0.5f));
                int ix0 = x1, iy0 = kH, ix1 = x0 - 1, iy1 = -1;
                for (int y = 0; y < kH; ++y)
                    for (int x = x0; x < x1; ++x)
                        if (cover(x, y) > 0) ix0 = std::min(ix0, x), ix1 = std::max(ix1, x), iy0 = std::min(iy0, y), iy1 = std::max(iy1, y);
                const std::string what = std::string("'") + printed[i] + "' at x " + std::to_string(q.x0) + ", " +
                                         std::to_string(x1 - x0) + " pixels for " + std::to_string(alone->width);
                ASSERT_LE(ix0, ix1) << what << ": no ink";
                ASSERT_EQ(iy1 - iy0 + 1, alone->height) << what << ": rows";
                if (alone->width <= x1 - x0) {
                    ++exact;
                    ASSERT_EQ(ix1 - ix0 + 1, alone->width) << what << ": columns";
                    int unlike = 0;
                    for (int y = 0; y < alone->height; ++y)
                        for (int x = 0; x < alone->width; ++x) unlike += std::abs(cover(ix0 + x, iy0 + y) - own(x, y)) > 2;
                    EXPECT_EQ(unlike, 0) << what << ": pixels unlike the glyph alone";
                    continue;
                }
                ++narrowed;
                std::vector<double> row(static_cast<size_t>(alone->height)), rowAlone(row.size());
                double all = 0, allAlone = 0;
                for (int y = 0; y < alone->height; ++y) {
                    for (int x = x0; x < x1; ++x) row[y] += cover(x, iy0 + y);
                    for (int x = 0; x < alone->width; ++x) rowAlone[y] += own(x, y);
                    all += row[y], allAlone += rowAlone[y];
                }
                // The ink narrowed by about the room it has, and alike in every row.
                const double kept = all / allAlone;
                EXPECT_GT(kept, 0.8 * (x1 - x0) / alone->width) << what;
                for (int y = 0; y < alone->height; ++y) {
                    if (rowAlone[y] < 255) continue;
                    EXPECT_NEAR(row[y] / rowAlone[y], kept, 0.15 * kept) << what << ": ink of row " << y;
                }
            }
        }
    }
    // Both ways are met: most small figures are set tighter than the font's own advance.
    EXPECT_GT(exact, 500);
    EXPECT_GT(narrowed, 500);
}

// A label's own outline or shadow is drawn as set, one pixel off included, under the text and
// never under the renderer's dark legibility edge (a label with an effect gets none).
TEST_F(WidgetRender, LabelEffectsDrawBehindTheTextAsSet) {
    const struct {
        widgets::UILabel::Effect effect;
        float distance;
    } cases[] = {{widgets::UILabel::Effect::Outline, 1},
                 {widgets::UILabel::Effect::Outline8, 1},
                 {widgets::UILabel::Effect::Shadow, 1},
                 {widgets::UILabel::Effect::Outline, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE("effect " + std::to_string(static_cast<int>(c.effect)) + " at " + std::to_string(c.distance));
        GameObject* go = widgets::NGUITools::AddChild(panel);
        auto* label = go->AddComponent<widgets::UILabel>();
        label->set_fontName("Default");
        label->set_overflowMethod(widgets::UILabel::Overflow::ResizeFreely);
        label->set_text("IIII IIII");
        label->set_color(Color(1, 1, 1));
        label->effectStyle = c.effect;
        label->effectColor = Color(0, 0, 1);
        label->effectDistance = engine::Vector2(c.distance, c.distance);
        PixelImage img = Draw();
        int white = 0, blue = 0, edge = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const uint32_t p = img.At(x, y);
                const int r = static_cast<int>(p >> 24), g = static_cast<int>((p >> 16) & 255), b = static_cast<int>((p >> 8) & 255);
                white += p == Rgba(255, 255, 255);  // the text on top, uncovered
                blue += b > 200 && r < 40 && g < 40;  // the effect beside it
                edge += r < 20 && g < 20 && b < 40;  // a dark edge
            }
        EXPECT_GT(white, 20);
        EXPECT_GT(blue, 20);
        EXPECT_EQ(edge, 0);
        widgets::NGUITools::DestroyImmediate(go);
    }
}

// Scenes drawn from sheet images in a resources folder of the test's own.
class WidgetRenderSheets : public ::testing::Test {
protected:
    WidgetRenderSheets() : world(Options(folder)) {}
    static widgets::testing::UIWorld::Options Options(const servicestest::TempFolder& f) {
        widgets::testing::UIWorld::Options o;
        o.resourcesRoot = f.path();
        return o;
    }
    void SetUp() override {
        root_ = engine::Resources::Root();
        // Sheet: 30 x 30, a 10-pixel border: red corners, green edges, a blue middle.
        auto sheet = PixelImage::Create(30, 30, Rgba(0, 0, 255));
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                const bool ex = x < 10 || x >= 20, ey = y < 10 || y >= 20;
                if (ex && ey) sheet->Set(x, y, Rgba(255, 0, 0));
                else if (ex || ey) sheet->Set(x, y, Rgba(0, 255, 0));
            }
        ASSERT_TRUE(sheet->SavePng(root_ / "Sheet.png"));
        std::ofstream(root_ / "Corrupt.png", std::ios::binary) << "\x89PNG\r\n\x1a\n garbage";
        GameObject* uiRoot = world.CreateUIRoot();
        panel = widgettest::AddPanel(uiRoot->transform()->Find("Camera")->gameObject(), "Panel", 0);
    }
    std::shared_ptr<widgets::UIAtlas> Atlas(const std::string& texture) {
        auto atlas = std::make_shared<widgets::UIAtlas>();
        atlas->set_texturePath(texture);
        widgets::UISpriteData d;
        d.name = "box";
        d.width = d.height = 30;
        d.borderLeft = d.borderRight = d.borderTop = d.borderBottom = 10;
        atlas->AddSprite(d);
        return atlas;
    }
    PixelImage Draw() {
        world.Step(1);
        auto img = world.Render();
        return img ? std::move(*img) : PixelImage();
    }
    servicestest::TempFolder folder;
    widgets::testing::UIWorld world;
    testsupport::LogCapture log;
    std::filesystem::path root_;
    GameObject* panel = nullptr;
};

TEST_F(WidgetRenderSheets, SlicedSpriteKeepsItsBordersUnscaled) {
    UISprite* s = AddSprite(panel, "S", 0, 0, 100, 60, 0, Color::white, Atlas("Sheet.png"));
    s->set_type(UISprite::Type::Sliced);
    PixelImage img = Draw();
    // The sprite spans x -50..50, y -30..30 (UI units from the centre).
    struct Probe {
        const char* what;
        At at;
        uint32_t want;
    };
    const Probe probes[] = {
        {"bottom-left corner", Centre(-50, -30), Rgba(255, 0, 0)},
        {"corner's last pixel", Centre(-41, -21), Rgba(255, 0, 0)},
        {"past the corner across", Centre(-40, -21), Rgba(0, 255, 0)},
        {"past the corner up", Centre(-41, -20), Rgba(0, 255, 0)},
        {"top-right corner", Centre(49, 29), Rgba(255, 0, 0)},
        {"top-right corner's inner pixel", Centre(40, 20), Rgba(255, 0, 0)},
        {"left edge", Centre(-45, 0), Rgba(0, 255, 0)},
        {"middle", Centre(0, 0), Rgba(0, 0, 255)},
        {"middle near the border", Centre(39, 19), Rgba(0, 0, 255)},
        {"outside", Centre(50, 0), kBack},
    };
    for (const Probe& p : probes) EXPECT_TRUE(Near(img.At(p.at.x, p.at.y), p.want)) << p.what;
}

TEST_F(WidgetRenderSheets, SheetTexelsAreTintedAndTexturesDrawTheirImage) {
    UISprite* s = AddSprite(panel, "S", -100, 0, 30, 30, 0, Color(1, 1, 1, 1), Atlas("Sheet.png"));
    s->set_color(Color(0.5f, 1, 1, 1));
    GameObject* t = widgets::NGUITools::AddChild(panel);
    auto* tex = t->AddComponent<widgets::UITexture>();
    tex->SetDimensions(60, 60);
    tex->set_mainTexture("Sheet");  // found with ".png"
    t->transform()->set_localPosition(engine::Vector3(100, 0, 0));
    PixelImage img = Draw();
    EXPECT_TRUE(Near(img.At(Centre(-115, -15).x, Centre(-115, -15).y), Rgba(128, 0, 0)));  // red corner, r halved
    EXPECT_TRUE(Near(img.At(Centre(-100, 0).x, Centre(-100, 0).y), Rgba(0, 0, 255)));
    EXPECT_TRUE(Near(img.At(Centre(71, -29).x, Centre(71, -29).y), Rgba(255, 0, 0)));  // texture scaled 2x
    EXPECT_TRUE(Near(img.At(Centre(100, 0).x, Centre(100, 0).y), Rgba(0, 0, 255)));
    EXPECT_TRUE(Near(img.At(Centre(100, -25).x, Centre(100, -25).y), Rgba(0, 255, 0)));
    EXPECT_FALSE(log.Contains("UIRenderer"));
}

// A texture widget given a material with its picture and no main texture (a result screen's hero
// picture) draws the material's picture; the main texture, when set, wins; with neither it draws
// nothing.
TEST_F(WidgetRenderSheets, ATextureWithoutAMainTextureDrawsItsMaterialsPicture) {
    engine::Shader* unlit =
        engine::Shader::Declare("Test/Picture", {{"_MainTex", engine::ShaderPropertyType::Texture, {}, "white"}});
    auto picture = std::make_shared<engine::Texture2D>(2, 2);
    picture->set_name("Sheet");
    auto material = std::make_shared<engine::Material>(unlit);
    material->set_mainTexture(picture);
    auto add = [&](float x) {
        GameObject* t = widgets::NGUITools::AddChild(panel);
        t->transform()->set_localPosition(engine::Vector3(x, 0, 0));
        auto* tex = t->AddComponent<widgets::UITexture>();
        tex->SetDimensions(60, 60);
        tex->set_material(material);
        return tex;
    };
    add(-100);
    add(0)->set_mainTexture("black");
    add(100)->set_material(std::make_shared<engine::Material>(unlit));  // a material without a picture
    PixelImage img = Draw();
    EXPECT_TRUE(Near(img.At(Centre(-129, -29).x, Centre(-129, -29).y), Rgba(255, 0, 0)));  // the sheet, 2x
    EXPECT_TRUE(Near(img.At(Centre(-100, 0).x, Centre(-100, 0).y), Rgba(0, 0, 255)));
    EXPECT_TRUE(Near(img.At(Centre(0, 0).x, Centre(0, 0).y), Rgba(0, 0, 0)));
    EXPECT_TRUE(Near(img.At(Centre(100, 0).x, Centre(100, 0).y), kBack));
}

// An opaque image drawn shrunk, at its size, stretched and mirrored shows, at every pixel, the
// texel under the pixel's centre: in its flat stripes (drawn as runs of one colour), in its
// noisy half (every texel its own) and where the two meet; and so does art of bands of equal
// rows (noisy along them, a lone row between two bands that look alike, a row unlike the one
// above in its last texel only; rows drawn as copies of the row above), as a texture upside
// down and as a sprite placed inside a larger sheet.
TEST_F(WidgetRenderSheets, AnOpaqueImageShowsTheTexelUnderEveryPixelCentreAtAnySize) {
    constexpr int kTexW = 40, kTexH = 24;
    using Texel = uint32_t (*)(int, int);
    const Texel art = [](int x, int y) {
        if (x < kTexW / 2) return Rgba(static_cast<uint8_t>(40 * (x / 5)), static_cast<uint8_t>(60 * (y / 6)), 200);
        return Rgba(static_cast<uint8_t>(x * 6), static_cast<uint8_t>(y * 10), static_cast<uint8_t>((x * 7 + y * 13) % 256));
    };
    const Texel bands = [](int x, int y) {
        if (y == 11) return Rgba(255, 255, static_cast<uint8_t>(x));  // the lone row
        if (y == 3 && x == kTexW - 1) return Rgba(1, 2, 3);           // row 3 is row 2 but for its end
        const int band = y < 11 ? y / 4 : 2 + (y - 12) / 4;            // rows 8-10 and 12-15 alike
        return Rgba(static_cast<uint8_t>(x * 6), static_cast<uint8_t>(40 * band), static_cast<uint8_t>((x * 7) % 256));
    };
    // The bands also as the sprite "box" at (5, 10) of a sheet whose other texels are all alike.
    constexpr int kSheetX = 5, kSheetY = 10;
    auto sheet = PixelImage::Create(kTexW + 10, kTexH + 20, Rgba(9, 9, 9));
    for (auto [name, texel] : {std::pair{"Art", art}, std::pair{"Bands", bands}}) {
        auto img = PixelImage::Create(kTexW, kTexH, Rgba(0, 0, 0));
        for (int y = 0; y < kTexH; ++y)
            for (int x = 0; x < kTexW; ++x) {
                img->Set(x, y, texel(x, y));
                if (texel == bands) sheet->Set(kSheetX + x, kSheetY + y, texel(x, y));
            }
        ASSERT_TRUE(img->SavePng(root_ / (std::string(name) + ".png")));
    }
    ASSERT_TRUE(sheet->SavePng(root_ / "BandSheet.png"));
    auto atlas = std::make_shared<widgets::UIAtlas>();
    atlas->set_texturePath("BandSheet.png");
    widgets::UISpriteData d;
    d.name = "box";
    d.x = kSheetX, d.y = kSheetY, d.width = kTexW, d.height = kTexH;
    atlas->AddSprite(d);
    // Sizes whose pixel centres never fall on a texel edge (no rounding decides a pixel).
    struct Case {
        const char* what;
        const char* image;  // null: the sprite
        Texel texel;
        int x, y, w, h;
        bool mirrored, upsideDown;
    } cases[] = {
        {"shrunk", "Art", art, -400, 200, 24, 16, false, false},
        {"at its size", "Art", art, -300, 200, 40, 24, false, false},
        {"stretched", "Art", art, -100, 150, 120, 72, false, false},
        {"stretched unevenly", "Art", art, 150, 150, 200, 40, false, false},
        {"mirrored", "Art", art, -300, -100, 120, 72, true, false},
        {"bands upside down", "Bands", bands, 0, -200, 40, 120, false, true},
        {"band sprite stretched", nullptr, bands, -450, -250, 80, 72, false, false},
        {"band sprite shrunk", nullptr, bands, -300, -250, 40, 8, false, false},
    };
    for (const Case& c : cases) {
        if (c.image == nullptr) {
            AddSprite(panel, c.what, static_cast<float>(c.x), static_cast<float>(c.y), c.w, c.h, 0, Color::white, atlas);
            continue;
        }
        GameObject* t = widgets::NGUITools::AddChild(panel);
        auto* tex = t->AddComponent<widgets::UITexture>();
        tex->SetDimensions(c.w, c.h);
        tex->set_mainTexture(c.image);
        if (c.mirrored) tex->set_uvRect(engine::Rect(1, 0, -1, 1));
        if (c.upsideDown) tex->set_uvRect(engine::Rect(0, 1, 1, -1));
        t->transform()->set_localPosition(engine::Vector3(static_cast<float>(c.x), static_cast<float>(c.y), 0));
    }
    PixelImage img = Draw();
    for (const Case& c : cases) {
        const At topLeft = Centre(c.x - c.w / 2, c.y + c.h / 2 - 1);
        int wrong = 0;
        for (int py = 0; py < c.h; ++py)
            for (int px = 0; px < c.w; ++px) {
                int tx = static_cast<int>(std::floor((px + 0.5) * kTexW / c.w));
                int ty = static_cast<int>(std::floor((py + 0.5) * kTexH / c.h));
                if (c.mirrored) tx = kTexW - 1 - tx;
                if (c.upsideDown) ty = kTexH - 1 - ty;
                if (img.At(topLeft.x + px, topLeft.y + py) != c.texel(tx, ty)) ++wrong;
            }
        EXPECT_EQ(wrong, 0) << c.what;
    }
    EXPECT_FALSE(log.Contains("UIRenderer"));
}

TEST_F(WidgetRenderSheets, BadImagesAndFontsDrawTheFallbackAndAreLoggedOnce) {
    struct Case {
        const char* name;
        const char* texture;
        const char* logged;
    };
    const Case cases[] = {
        {"missing sheet", "Missing.png", "no image for atlas \"Missing.png\""},
        {"corrupt sheet", "Corrupt.png", "unreadable image for atlas \"Corrupt.png\""},
        {"path outside the root", "../Sheet.png", "no image for atlas \"../Sheet.png\""},
    };
    float x = -400;
    for (const Case& c : cases) {
        AddSprite(panel, c.name, x, 0, 40, 40, 0, Color(1, 1, 0), Atlas(c.texture));
        x += 100;
    }
    GameObject* go = widgets::NGUITools::AddChild(panel);
    auto* label = go->AddComponent<widgets::UILabel>();
    auto font = widgets::UIFont::Monospace("Boxed", 20, 10, 20);
    font->set_fontFile("Corrupt.png");  // not a font
    label->set_bitmapFont(font);
    label->set_overflowMethod(widgets::UILabel::Overflow::ResizeFreely);
    label->set_text("AB");
    go->transform()->set_localPosition(engine::Vector3(200, 0, 0));
    PixelImage img = Draw();
    Draw();  // a second picture logs nothing new
    x = -400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        At in = Centre(static_cast<int>(x), 0);
        EXPECT_TRUE(Near(img.At(in.x, in.y), Rgba(255, 255, 0)));
        EXPECT_EQ(log.Count(c.logged), 1u);
        x += 100;
    }
    EXPECT_EQ(log.Count("not a readable font file"), 1u);
    // Box glyphs: a white outline inside each glyph's quad, hollow in the middle.
    const int gx = kW / 2 + 200 - 10;  // first glyph's quad: x 190..200 from the centre, y -10..10
    int ink = 0;
    for (int y = kH / 2 - 10; y < kH / 2 + 10; ++y)
        for (int xx = gx; xx < gx + 10; ++xx) ink += img.At(xx, y) != kBack;
    EXPECT_GT(ink, 10);
    EXPECT_EQ(img.At(gx + 5, kH / 2), kBack);
}

TEST(PixelImage, RefusesBadSizesAndReadsBackWhatItWrites) {
    std::string error;
    for (auto [w, h] : {std::pair{0, 10}, {10, 0}, {-1, 5}, {8193, 1}, {1, 8193}}) {
        EXPECT_FALSE(PixelImage::Create(w, h, 0, &error)) << w << " x " << h;
        EXPECT_NE(error.find("outside 1..8192"), std::string::npos) << error;
    }
    EXPECT_TRUE(PixelImage::Create(8192, 1, 0));
    EXPECT_FALSE(widgets::UIRenderer::Render(nullptr, 0, 640, &error));
    EXPECT_NE(error.find("cannot draw the screen"), std::string::npos);

    auto img = PixelImage::Create(3, 2, Rgba(1, 2, 3, 4));
    img->Set(2, 1, Rgba(250, 128, 0, 255));
    std::vector<uint8_t> png = img->EncodePng();
    ASSERT_FALSE(png.empty());
    auto back = PixelImage::DecodePng(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Compare(*img, 0).maxChannel, 0);

    // Truncations and damage are refused with a reason, never read past.
    for (size_t cut : {size_t{0}, size_t{8}, size_t{20}, png.size() / 2}) {
        std::vector<uint8_t> part(png.begin(), png.begin() + static_cast<long>(cut));
        EXPECT_FALSE(PixelImage::DecodePng(part, &error)) << cut;
    }
    std::vector<uint8_t> bad = png;
    bad[16] = 0x7f;  // width of 2 billion pixels in the header
    EXPECT_FALSE(PixelImage::DecodePng(bad, &error));
}

TEST(GlyphRasterizer, BundledFontCoversLatinAndCjk) {
    engine::GlyphRasterizer font(std::filesystem::path(CLIENT_SOURCE_DIR) / "resources/UI/Font/wqy-microhei.ttc");
    ASSERT_TRUE(font.valid()) << font.error();
    for (uint32_t cp : {uint32_t{'A'}, uint32_t{'g'}, uint32_t{0x6C49}, uint32_t{0x3042}}) {
        const engine::GlyphBitmap* g = font.Get(cp, 20);
        ASSERT_NE(g, nullptr) << cp;
        EXPECT_GT(g->width * g->height, 0) << cp;
    }
    EXPECT_EQ(font.Get(0x10FFFD, 20), nullptr);  // a private-use code point it lacks
    engine::GlyphRasterizer none("/nonexistent/font.ttf");
    EXPECT_FALSE(none.valid());
    EXPECT_EQ(none.Get('A', 20), nullptr);
}

TEST(GlyphRasterizer, WhatIsNoReadableFontLeavesItInvalid) {
    servicestest::TempFolder folder;
    std::filesystem::create_directories(folder.path() / "folder.ttc");
    const std::string font = engine::AtomicFile::Read(std::filesystem::path(CLIENT_SOURCE_DIR) /
                                                      "resources/UI/Font/wqy-microhei.ttc").value_or("");
    ASSERT_GT(font.size(), 4096u);
    const std::pair<const char*, std::string> cases[] = {
        {"empty.ttc", ""}, {"text.ttc", "no font here\n"}, {"cut.ttc", font.substr(0, 12)}};
    for (const auto& [name, content] : cases) folder.Write(name, content);
    for (const char* name : {"folder.ttc", "empty.ttc", "text.ttc", "cut.ttc"}) {
        engine::GlyphRasterizer bad(folder.path() / name);
        EXPECT_FALSE(bad.valid()) << name;
        EXPECT_FALSE(bad.error().empty()) << name;
        EXPECT_EQ(bad.Get('A', 20), nullptr) << name;
    }
}

// The sample panel's picture against the committed one. Set CLIENT_UPDATE_GOLDEN=1 to write
// the picture anew after an intended change of the panel or the renderer.
TEST(WidgetRenderGolden, SamplePanelMatchesItsPicture) {
    widgets::testing::UIWorld world;
    GameObject* root = world.CreateUIRoot();
    GameObject* panel = engine::Prefab::Instantiate("UI/Panel/SamplePanel", root->transform()->Find("Camera"));
    ASSERT_NE(panel, nullptr);
    panel->set_name("SamplePanel");
    world.Step(2);
    auto img = world.Render();
    ASSERT_TRUE(img);
    const std::filesystem::path golden = std::filesystem::path(CLIENT_TESTS_DIR) / "platform/widgets/golden/SamplePanel.png";
    if (const char* update = std::getenv("CLIENT_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(img->SavePng(golden));
        GTEST_SKIP() << "wrote " << golden;
    }
    std::string error;
    auto want = PixelImage::LoadPng(golden, &error);
    ASSERT_TRUE(want) << error;
    PixelImage::Difference d = img->Compare(*want, 2);
    // A few pixels may move with the font library's version; anything more is a change.
    EXPECT_LE(d.pixelsOver, static_cast<size_t>(kW * kH / 1000)) << "max channel difference " << d.maxChannel;

    // The screenshot file is the same picture.
    servicestest::TempFolder folder;
    ASSERT_TRUE(world.Screenshot(folder.path() / "shot.png"));
    auto shot = PixelImage::LoadPng(folder.path() / "shot.png", &error);
    ASSERT_TRUE(shot) << error;
    EXPECT_EQ(shot->Compare(*img, 0).maxChannel, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "shot.png.tmp"));
}

}  // namespace

namespace {

std::vector<std::string> FileNames(const std::vector<std::filesystem::path>& files) {
    std::vector<std::string> out;
    for (const auto& f : files) out.push_back(f.filename().string());
    return out;
}

// Steps the scene a frame at a time up to `limit` frames, handing each to the screenshots;
// the number of the step (from 1) that wrote a picture whose name ends in "-Name", else -1.
int FramesUntilShot(widgets::testing::UIWorld& world, widgets::PanelScreenshots& shots, long long& frame,
                    const std::string& name, int limit) {
    for (int i = 1; i <= limit; ++i) {
        world.Step(1);
        for (const std::string& f : FileNames(shots.AfterFrame(++frame)))
            if (f.ends_with("-" + name + ".png")) return i;
    }
    return -1;
}

// The files written over `n` frames.
std::vector<std::string> Frames(widgets::testing::UIWorld& world, widgets::PanelScreenshots& shots,
                                long long& frame, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
        world.Step(1);
        for (std::string& f : FileNames(shots.AfterFrame(++frame))) out.push_back(std::move(f));
    }
    return out;
}

constexpr int kSteady = widgets::PanelScreenshots::kSteadyFrames;

TEST(PanelScreenshots, OnePicturePerPanelThatOpensNumberedAndNamedByFrameAndPanel) {
    servicestest::TempFolder folder;
    Scene scene;  // its panel "Panel" opens in the first frame
    widgets::PanelScreenshots shots(folder.path() / "shots");
    ASSERT_TRUE(shots.Prepare());
    using V = std::vector<std::string>;
    long long frame = 0;
    // Shot once its widgets have stood still for kSteadyFrames frames.
    EXPECT_EQ(Frames(scene.world, shots, frame, kSteady), V{"001-frame3-Panel.png"});
    EXPECT_TRUE(PixelImage::LoadPng(folder.path() / "shots/001-frame3-Panel.png"));
    EXPECT_EQ(Frames(scene.world, shots, frame, 5), V{});  // still open: nothing new

    // A panel opening with a panel inside it gives one picture, named by the outer one; so
    // does a panel opening inside one still waiting for its picture.
    GameObject* dialog = widgettest::AddPanel(scene.camera, "Dialog(Clone)", 5);
    widgettest::AddPanel(dialog, "Inner", 6);
    scene.world.Step(1);
    shots.AfterFrame(++frame);
    widgettest::AddPanel(dialog, "Later", 7);
    EXPECT_EQ(Frames(scene.world, shots, frame, kSteady + 1), V{"002-frame11-Dialog.png"});

    // Closed and opened again: a new picture.
    dialog->SetActive(false);
    EXPECT_EQ(Frames(scene.world, shots, frame, 1), V{});
    dialog->SetActive(true);
    EXPECT_EQ(Frames(scene.world, shots, frame, kSteady), V{"003-frame17-Dialog.png"});
    // A shot of the whole screen, between them in the numbering.
    shots.SetContext("line 7: shot after-dialog");
    auto shot = shots.Shoot(frame, "after dialog");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->filename(), "004-frame17-after_dialog.png");

    // Panels that open side by side in one frame share one picture.
    widgettest::AddPanel(scene.camera, "Left", 8);
    widgettest::AddPanel(scene.camera, "Right", 9);
    EXPECT_EQ(Frames(scene.world, shots, frame, kSteady), V{"005-frame20-Left+Right.png"});
    EXPECT_EQ(shots.entries().back().name, "Left + Right");

    // Asked before the play script presses: the panels still waiting are shot as they stand,
    // once.
    widgettest::AddPanel(scene.camera, "Pressed", 10);
    EXPECT_EQ(Frames(scene.world, shots, frame, 1), V{});
    EXPECT_EQ(FileNames(shots.ShootPending(frame)), V{"006-frame21-Pressed.png"});
    EXPECT_EQ(Frames(scene.world, shots, frame, kSteady), V{});
    EXPECT_EQ(FileNames(shots.ShootPending(frame)), V{});
}

// The settle rule on the test clock: a panel fading in is shot in the frame its fade ends; a
// panel that never settles (a looping scale on it) is shot 3 s after it opened, marked late; a
// looping tween inside a panel does not hold it back; a panel that closes while it fades is not
// shot.
TEST(PanelScreenshots, APanelIsShotOnceItHasSettledOrAfterThreeSeconds) {
    servicestest::TempFolder folder;
    Scene scene;
    widgets::PanelScreenshots shots(folder.path());
    long long frame = 0;
    ASSERT_EQ(Frames(scene.world, shots, frame, kSteady).size(), 1u);  // "Panel"
    auto framesUntilShot = [&](const std::string& name, int limit) {
        return FramesUntilShot(scene.world, shots, frame, name, limit);
    };
    const float dt = scene.world.frameTime();

    GameObject* fading = widgettest::AddPanel(scene.camera, "Fading", 3);
    AddSprite(fading, "Box", 0, 0, 100, 100, 0, Color(1, 0, 0), FlatAtlas());
    widgets::UIPanel* fadingPanel = fading->GetComponent<widgets::UIPanel>();
    fadingPanel->set_alpha(0);
    widgets::TweenAlpha* fade = widgets::TweenAlpha::Begin(fading, 0.5f, 1.0f);
    const int fadeFrames = framesUntilShot("Fading", 200);
    EXPECT_FALSE(fade->enabled());
    EXPECT_NEAR(fadeFrames * dt, 0.5f, 2.5f * dt);
    // The picture shows the panel whole, not half faded.
    auto picture = PixelImage::LoadPng(folder.path() / shots.entries().back().file);
    ASSERT_TRUE(picture);
    const At c = Centre(0, 0);
    EXPECT_TRUE(Near(picture->At(c.x, c.y), Rgba(255, 0, 0), 2));
    EXPECT_FALSE(shots.entries().back().late);

    GameObject* restless = widgettest::AddPanel(scene.camera, "Restless", 4);
    auto* pulse = widgets::TweenScale::Begin(restless, 0.4f, engine::Vector3(1.2f, 1.2f, 1));
    pulse->style = widgets::UITweener::Style::PingPong;
    EXPECT_NEAR(framesUntilShot("Restless", 200) * dt, 3.0f, 1.5f * dt);
    EXPECT_TRUE(shots.entries().back().late);

    GameObject* calm = widgettest::AddPanel(scene.camera, "Calm", 5);
    GameObject* arrow = widgettest::AddBox(calm, "Arrow", 0, 0, 10, 10, 0);
    widgets::TweenPosition::Begin(arrow, 0.3f, engine::Vector3(0, 20, 0))->style = widgets::UITweener::Style::Loop;
    EXPECT_EQ(framesUntilShot("Calm", 5), kSteady);

    GameObject* gone = widgettest::AddPanel(scene.camera, "Gone", 6);
    widgets::TweenAlpha::Begin(gone, 1.0f, 1.0f);
    scene.world.Step(2);
    shots.AfterFrame(++frame);
    gone->SetActive(false);
    EXPECT_EQ(framesUntilShot("Gone", 120), -1);

    // On a starved machine (each frame a second long) the game moves at most a third of a
    // second a frame: a fade of 2 s of game time is waited for to its end, not shot halfway
    // once three seconds of real time have passed.
    auto starvedFramesUntilShot = [&](const std::string& name) {
        for (int i = 1; i <= 60; ++i) {
            scene.world.AdvanceRealTime(1.0f);
            if (framesUntilShot(name, 1) > 0) return i;
        }
        return -1;
    };
    GameObject* slow = widgettest::AddPanel(scene.camera, "Slow", 7);
    widgets::TweenAlpha* slowFade = widgets::TweenAlpha::Begin(slow, 2.0f, 1.0f);
    slowFade->ignoreTimeScale = false;
    const int slowFrames = starvedFramesUntilShot("Slow");
    EXPECT_FALSE(slowFade->enabled());
    EXPECT_GE(slowFrames * engine::Time::maximumDeltaTime(), 2.0f);
    EXPECT_FALSE(shots.entries().back().late);

    // A panel that never settles is shot at the cap, whatever moves inside another screen (a
    // number flying over the fight)...
    GameObject* field = widgettest::AddPanel(scene.camera, "Field", 8);
    ASSERT_EQ(Frames(scene.world, shots, frame, kSteady + 1).size(), 1u);  // "Field"
    GameObject* number = widgettest::AddBox(field, "Number", 0, 0, 10, 10, 0);
    widgets::TweenPosition::Begin(number, 10.0f, engine::Vector3(0, 200, 0));
    GameObject* busy = widgettest::AddPanel(scene.camera, "Busy", 9);
    widgets::TweenScale::Begin(busy, 0.4f, engine::Vector3(1.2f, 1.2f, 1))->style = widgets::UITweener::Style::PingPong;
    EXPECT_NEAR(framesUntilShot("Busy", 200) * dt, 3.0f, 1.5f * dt);
    EXPECT_TRUE(shots.entries().back().late);
    field->SetActive(false);
    // ...but not while another screen slides in as a whole: a tip that starts its entrance just
    // before is waited for (up to the cap again), so the picture never catches it halfway.
    GameObject* ticking = widgettest::AddPanel(scene.camera, "Ticking", 10);
    widgets::TweenScale::Begin(ticking, 0.4f, engine::Vector3(1.2f, 1.2f, 1))->style =
        widgets::UITweener::Style::PingPong;
    const int toCap = static_cast<int>(std::lround(3.0f / dt));
    EXPECT_EQ(Frames(scene.world, shots, frame, toCap - 6), std::vector<std::string>{});
    GameObject* tip = widgettest::AddPanel(scene.camera, "Tip", 11);
    widgets::TweenPosition* entrance = widgets::TweenPosition::Begin(tip, 1.0f, engine::Vector3(0, 200, 0));
    int tipFrames = 1;
    while (tipFrames < 120 && Frames(scene.world, shots, frame, 1).empty()) ++tipFrames;
    EXPECT_FALSE(entrance->enabled());
    EXPECT_NEAR(tipFrames * dt, 1.0f, 2.5f * dt);
    EXPECT_TRUE(shots.entries().back().name.starts_with("Ticking"));
    EXPECT_TRUE(shots.entries().back().late);
}

// Fills its label in its `atUpdate`-th frame.
class LateLabel : public engine::Behaviour {
public:
    widgets::UILabel* label = nullptr;
    int atUpdate = 2;
    void Update() override {
        if (++updates_ == atUpdate) label->set_text("filled in late");
    }

private:
    int updates_ = 0;
};

// Shows `target` once a coroutine has slept `seconds`.
class SleepyFill : public engine::Behaviour {
public:
    GameObject* target = nullptr;
    float seconds = 0.4f;
    void Start() override { StartCoroutine(Fill()); }

private:
    engine::Coroutine Fill() {
        co_await engine::WaitForSeconds(seconds);
        target->SetActive(true);
    }
};

// Counts its frames on its label: never the same twice.
class Ticker : public engine::Behaviour {
public:
    widgets::UILabel* label = nullptr;
    void Update() override { label->set_text(std::to_string(++n_)); }

private:
    int n_ = 0;
};

widgets::UILabel* AddLabel(GameObject* parent, const std::string& text) {
    GameObject* go = widgets::NGUITools::AddChild(parent);
    go->set_name("L");
    auto* label = go->AddComponent<widgets::UILabel>();
    label->set_fontName("Default");
    label->set_fontSize(24);
    label->set_overflowMethod(widgets::UILabel::Overflow::ResizeFreely);
    label->set_text(text);
    return label;
}

int Ink(const PixelImage& picture) {
    int ink = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ink += picture.At(x, y) != kBack;
    return ink;
}

// Content that comes after the panel opens: a label filled two frames later, a box shown by
// a coroutine after 0.4 s, a reply (the wait panel open over the panel); each is in the
// picture, taken once the panel stood still. A panel that never stands still is shot at the
// cap, marked late, as is one under a wait panel that never closes. The wait panel itself,
// over a screen already shot, gives no picture.
TEST(PanelScreenshots, APanelIsShotOnceItsContentHasCome) {
    servicestest::TempFolder folder;
    Scene scene;
    widgets::PanelScreenshots shots(folder.path());
    shots.SetWaitPanels({"Wait"});
    long long frame = 0;
    ASSERT_EQ(Frames(scene.world, shots, frame, kSteady).size(), 1u);  // "Panel", empty
    const float dt = scene.world.frameTime();
    auto picture = [&] {
        auto image = PixelImage::LoadPng(folder.path() / shots.entries().back().file);
        EXPECT_TRUE(image);
        return image ? std::move(*image) : PixelImage();
    };

    // A label filled in the panel's second frame: shot kSteadyFrames frames after the fill.
    GameObject* filled = widgettest::AddPanel(scene.camera, "Filled", 1);
    widgets::UILabel* label = AddLabel(filled, "");
    auto* late = filled->AddComponent<LateLabel>();
    late->label = label;
    EXPECT_EQ(FramesUntilShot(scene.world, shots, frame, "Filled", 30), 2 + kSteady - 1);
    EXPECT_GT(Ink(picture()), 100);
    filled->SetActive(false);
    Frames(scene.world, shots, frame, 1);

    // A box a coroutine shows after 0.4 s: not shot while it sleeps.
    GameObject* sleepy = widgettest::AddPanel(scene.camera, "Sleepy", 2);
    GameObject* box = AddSprite(sleepy, "Box", 0, 0, 100, 100, 0, Color(1, 0, 0), FlatAtlas())->gameObject();
    box->SetActive(false);
    auto* fill = sleepy->AddComponent<SleepyFill>();
    fill->target = box;
    const int sleepyFrames = FramesUntilShot(scene.world, shots, frame, "Sleepy", 200);
    EXPECT_GE(sleepyFrames * dt, 0.4f - dt);
    EXPECT_LT(sleepyFrames * dt, 0.4f + (kSteady + 2) * dt);
    const At c = Centre(0, 0);
    EXPECT_TRUE(Near(picture().At(c.x, c.y), Rgba(255, 0, 0), 2));
    sleepy->SetActive(false);
    Frames(scene.world, shots, frame, 1);

    // A panel under the wait panel: shot in the frame the wait panel closes, which never has
    // a picture of its own.
    GameObject* under = widgettest::AddPanel(scene.camera, "Under", 3);
    GameObject* wait = widgettest::AddPanel(scene.camera, "Wait(Clone)", 9);
    using V = std::vector<std::string>;
    EXPECT_EQ(Frames(scene.world, shots, frame, 20), V{});
    AddSprite(under, "Reply", 0, 0, 100, 100, 0, Color(0, 0, 1), FlatAtlas());  // the reply fills it
    wait->SetActive(false);
    EXPECT_EQ(FramesUntilShot(scene.world, shots, frame, "Under", 30), kSteady);
    EXPECT_EQ(shots.entries().back().name, "Under");
    EXPECT_TRUE(Near(picture().At(c.x, c.y), Rgba(0, 0, 255), 2));
    wait->SetActive(true);  // again, over the unchanged screen
    EXPECT_EQ(Frames(scene.world, shots, frame, 20), V{});
    wait->SetActive(false);
    EXPECT_EQ(Frames(scene.world, shots, frame, 20), V{});
    under->SetActive(false);

    // Never still, or under a wait panel that never closes: shot at the cap.
    GameObject* ticking = widgettest::AddPanel(scene.camera, "Ticking", 4);
    ticking->AddComponent<Ticker>()->label = AddLabel(ticking, "0");
    EXPECT_NEAR(FramesUntilShot(scene.world, shots, frame, "Ticking", 200) * dt, 3.0f, 1.5f * dt);
    EXPECT_TRUE(shots.entries().back().late);
    ticking->SetActive(false);
    GameObject* stuck = widgettest::AddPanel(scene.camera, "Stuck", 5);
    wait->SetActive(true);
    EXPECT_NEAR(FramesUntilShot(scene.world, shots, frame, "Stuck", 200) * dt, 3.0f, 1.5f * dt);
    EXPECT_TRUE(shots.entries().back().late);
    (void)stuck;
    for (const auto& e : shots.entries()) EXPECT_EQ(e.name.find("Wait"), std::string::npos) << e.file;
}

// The index page lists every picture written, in order, with its frame, name and the play
// line running then, escaped; it is rewritten after each picture.
TEST(PanelScreenshots, TheIndexPageListsWhatWasWritten) {
    servicestest::TempFolder folder;
    Scene scene;
    widgets::PanelScreenshots shots(folder.path());
    shots.SetContext("line 3: wait LoginUIPanel 60");
    long long frame = 0;
    ASSERT_EQ(Frames(scene.world, shots, frame, kSteady).size(), 1u);
    auto index = [&] {
        std::ifstream in(folder.path() / "index.html");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    std::string page = index();
    EXPECT_NE(page.find("<img src=\"001-frame3-Panel.png\""), std::string::npos) << page;
    EXPECT_NE(page.find("frame 3"), std::string::npos) << page;
    EXPECT_NE(page.find("line 3: wait LoginUIPanel 60"), std::string::npos) << page;
    shots.SetContext("line 9: tap <b>&\"x\"");
    ASSERT_TRUE(shots.Shoot(4, "city"));
    page = index();
    const size_t first = page.find("001-frame3-Panel.png"), second = page.find("002-frame4-city.png");
    ASSERT_NE(second, std::string::npos) << page;
    EXPECT_LT(first, second);
    EXPECT_NE(page.find("line 9: tap &lt;b&gt;&amp;&quot;x&quot;"), std::string::npos) << page;
    EXPECT_EQ(page.find("<b>&"), std::string::npos) << page;
    // Every file the page names is in the folder.
    for (const auto& e : shots.entries()) EXPECT_TRUE(std::filesystem::exists(folder.path() / e.file)) << e.file;
    EXPECT_EQ(shots.entries().size(), 2u);
}

TEST(PanelScreenshots, ObjectNamesNeverSteerThePath) {
    const std::pair<const char*, const char*> cases[] = {
        {"LoginPanel(Clone)", "LoginPanel"}, {"../../etc/x", ".._.._etc_x"}, {"a b/c", "a_b_c"},
        {"", "Panel"}, {"..", "Panel.."}, {"面板", "______"},
    };
    for (auto [in, want] : cases) EXPECT_EQ(widgets::PanelScreenshots::FileName(in), want) << in;
}

}  // namespace

namespace {

// Opacity as the screen check and the pictures' settling see it: a frame of placeholder art
// covers nothing in its middle; a box, or a frame too small for a middle, covers its rectangle.
TEST(WidgetRenderScenes, AFrameOfPlaceholderArtIsNotOpaque) {
    Scene scene;
    auto atlas = FlatAtlas();
    const Color white(1, 1, 1);
    UISprite* box = AddSprite(scene.panel, "Box", 0, 0, 96, 96, 0, white, atlas);
    UISprite* frame = AddSprite(scene.panel, "Frame", 0, 0, 96, 96, 1, white, atlas);
    frame->set_spriteName("rim");
    UISprite* tiny = AddSprite(scene.panel, "Tiny", 200, 0, 5, 5, 2, white, atlas);
    tiny->set_spriteName("rim");
    scene.world.Step(1);
    EXPECT_TRUE(widgets::UIRenderer::Opaque(*box));
    EXPECT_FALSE(widgets::UIRenderer::Opaque(*frame));
    EXPECT_TRUE(widgets::UIRenderer::Opaque(*tiny));
    // The atlas descriptor marks frames.
    auto parsed = widgets::UIAtlas::FromJson(
        R"({"sprites": [{"name": "f", "width": 9, "height": 9, "frame": true}, {"name": "b", "width": 9, "height": 9}]})",
        "Frames");
    ASSERT_NE(parsed, nullptr);
    EXPECT_TRUE(parsed->GetSprite("f")->frame);
    EXPECT_FALSE(parsed->GetSprite("b")->frame);
}

// Art without pixels is stamped with its name in the default font's glyphs, decoded from UTF-8
// (three CJK characters take three glyph widths, not one glyph per byte); lettering art with a
// caption prints the caption centred where the sprite stands and draws no box.
TEST(WidgetRenderScenes, PlaceholderArtPrintsItsNameAndCaptionAsText) {
    Scene scene;
    auto atlas = widgets::UIAtlas::FromJson(
        R"({"sprites": [{"name": "第一章", "width": 9, "height": 9},
                        {"name": "goumai1ci", "caption": "购买一次", "width": 140, "height": 40}]})",
        "Captions");
    ASSERT_NE(atlas, nullptr);
    ASSERT_EQ(atlas->GetSprite("goumai1ci")->caption, "购买一次");
    EXPECT_EQ(atlas->GetSprite("第一章")->caption, "");
    const Color white(1, 1, 1);
    UISprite* named = AddSprite(scene.panel, "Named", -300, 0, 160, 30, 0, white, atlas);
    named->set_spriteName("第一章");
    UISprite* caption = AddSprite(scene.panel, "Caption", 200, 0, 140, 40, 0, white, atlas);
    caption->set_spriteName("goumai1ci");
    PixelImage img = scene.Draw();
    ASSERT_EQ(img.width(), kW);
    // The columns of a rectangle whose pixels differ from `fill`.
    auto inked = [&](At from, At to, uint32_t fill) {
        int first = kW, last = -1;
        for (int y = from.y; y < to.y; ++y)
            for (int x = from.x; x < to.x; ++x)
                if (img.At(x, y) != fill) first = std::min(first, x), last = std::max(last, x);
        return std::pair{first, last};
    };
    // Inside the box's one-pixel outline.
    const At namedFrom = Centre(-378, 13), namedTo = Centre(-222, -13);
    const uint32_t fill = img.At(namedTo.x - 2, namedTo.y - 2);
    const auto [n0, n1] = inked(namedFrom, namedTo, fill);
    ASSERT_LE(n0, n1) << "no name on the box";
    EXPECT_GE(n1 - n0 + 1, 24) << "three glyphs of 10 pixels";
    EXPECT_LE(n1 - n0 + 1, 36) << "three glyphs of 10 pixels, not nine of the bytes";
    // The caption: ink alone (no box of the name's colour), centred on the sprite.
    const At capFrom = Centre(130, 20), capTo = Centre(270, -20);
    const auto [c0, c1] = inked(capFrom, capTo, kBack);
    ASSERT_LE(c0, c1) << "no caption";
    EXPECT_NEAR((c0 + c1) / 2.0, Centre(200, 0).x, 3.0);
    EXPECT_GE(c1 - c0 + 1, 60) << "four glyphs as large as the sprite allows";
    EXPECT_LT(c1 - c0 + 1, 130) << "the letters, not a box";
    int backdrop = 0;
    for (int y = capFrom.y; y < capTo.y; ++y)
        for (int x = capFrom.x; x < capTo.x; ++x) backdrop += img.At(x, y) == kBack;
    EXPECT_GT(backdrop, 140 * 40 / 2) << "the letters alone are drawn";
    EXPECT_FALSE(widgets::UIRenderer::Opaque(*caption));
}

// An effect of a screen drawn by mesh renderers, which pictures draw no meshes of, shows as a
// stand-in of its mesh's size over its panel's widgets, under the panels drawn after; a renderer
// with nothing to draw shows nothing.
TEST(WidgetRenderScenes, AnEffectsMeshShowsAsAStandInOfItsSizeOverItsPanel) {
    Scene scene;
    auto atlas = FlatAtlas();
    AddSprite(scene.panel, "Veil", 0, 0, 400, 300, 0, Color(0, 0, 1), atlas);
    GameObject* fx = widgets::NGUITools::AddChild(scene.panel);
    fx->set_name("effect_ui_test");
    GameObject* hero = widgets::NGUITools::AddChild(fx);
    hero->set_name("Hero");
    hero->transform()->set_localPosition(engine::Vector3(100, 0, 0));
    hero->AddComponent<engine::MeshFilter>()->set_sharedMesh(engine::Mesh::FromDescriptor(
        R"({"vertices": [[-50, -30, 0], [-50, 30, 0], [50, 30, 0], [50, -30, 0]], "triangles": [0, 1, 2, 0, 2, 3]})",
        "quad"));
    hero->AddComponent<engine::MeshRenderer>();
    widgets::NGUITools::AddChild(fx)->AddComponent<engine::MeshRenderer>();  // no mesh
    AddSprite(widgettest::AddPanel(scene.camera, "Front", 5), "Cover", 140, 0, 20, 100, 0, Color(1, 0, 0), atlas);
    PixelImage img = scene.Draw();
    const uint32_t blue = Rgba(0, 0, 255), red = Rgba(255, 0, 0);
    const uint32_t standIn = img.At(Centre(100, 0).x, Centre(100, 0).y);
    EXPECT_FALSE(Near(standIn, blue)) << "the stand-in lies over its panel's veil";
    EXPECT_FALSE(Near(standIn, kBack));
    EXPECT_TRUE(Near(img.At(Centre(52, -28).x, Centre(52, -28).y), standIn));  // its size: 100 x 60 around (100, 0)
    EXPECT_TRUE(Near(img.At(Centre(100, 32).x, Centre(100, 32).y), blue));
    EXPECT_TRUE(Near(img.At(Centre(48, 0).x, Centre(48, 0).y), blue));
    EXPECT_TRUE(Near(img.At(Centre(0, 0).x, Centre(0, 0).y), blue));  // the renderer without a mesh
    EXPECT_TRUE(Near(img.At(Centre(140, 0).x, Centre(140, 0).y), red));  // a later panel over it
}

// Poses no screen can show, font sizes past every limit and empty texts draw what they can
// and never reach undefined arithmetic (the sanitizer build checks the casts).
TEST(WidgetRenderScenes, WildPosesAndSizesDrawWhatTheyCan) {
    Scene scene;
    testsupport::LogCapture log;
    auto atlas = FlatAtlas();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    AddSprite(scene.panel, "Far", 1e30f, 0, 10, 10, 0, Color(1, 0, 0), atlas);
    AddSprite(scene.panel, "NotANumber", nan, nan, 10, 10, 0, Color(1, 0, 0), atlas);
    UISprite* huge = AddSprite(scene.panel, "Huge", 0, 0, 10, 10, 0, Color(0, 1, 0), atlas);
    huge->transform()->set_localScale(engine::Vector3(1e5f, 1e5f, 1));
    GameObject* go = widgets::NGUITools::AddChild(scene.panel);
    auto* label = go->AddComponent<widgets::UILabel>();
    label->set_fontName("Default");
    label->set_fontSize(256);
    label->set_overflowMethod(widgets::UILabel::Overflow::ResizeFreely);
    label->set_text("W汉");
    go->transform()->set_localScale(engine::Vector3(40, 0.01f, 1));
    // Squeezed so thin that some glyphs cover no pixel centre at all.
    GameObject* thin = widgets::NGUITools::AddChild(scene.panel);
    auto* squeezed = thin->AddComponent<widgets::UILabel>();
    squeezed->set_fontName("Default");
    squeezed->set_fontSize(20);
    squeezed->set_overflowMethod(widgets::UILabel::Overflow::ResizeFreely);
    squeezed->set_text("Wide iii");
    squeezed->set_depth(5);
    thin->transform()->set_localScale(engine::Vector3(0.02f, 1, 1));
    PixelImage img = scene.Draw();
    ASSERT_EQ(img.width(), kW);
    EXPECT_TRUE(log.Contains("\"Far\" lies too far off screen"));
    EXPECT_TRUE(log.Contains("\"NotANumber\" lies too far off screen"));
    EXPECT_EQ(img.At(0, 0) >> 8, 0x00ff00u);  // the huge sprite covers the screen
}

}  // namespace

}  // namespace widget_render_test
