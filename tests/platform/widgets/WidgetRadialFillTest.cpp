// Radial fills of filled sprites: the pieces each fill method makes (corners worked out by hand
// for a 100 x 100 sprite round its centre), and what the software renderer draws of them, flat
// and from a sheet, with pieces that share an edge covering its pixels once.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "../TempFolder.h"
#include "WidgetTestKit.h"
#include "platform/engine/PixelImage.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIRenderer.h"
#include "support/LogCapture.h"
#include "support/UIWorld.h"

namespace widget_radial_fill_test {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PixelImage;
using engine::Rgba;
using engine::Vector2;
using widgets::UISprite;
using Method = UISprite::FillDirection;

// Checks radial fills at two levels: the corners and texture coordinates a filled sprite
// generates, and the pixels the renderer draws from them. BoxAtlas and AddFilled build a
// one-sprite atlas and a sprite using it, Scene supplies a world with a panel, and Draw steps a
// frame before rendering. Pixel checks give their points in units from the screen centre, and
// Centre turns these into image positions. The sheet tests use a separate fixture, because their
// image must be written to a temporary resource folder before it is drawn.
constexpr int kW = 1136, kH = 640;
// The colour of a pixel that nothing was drawn on; the tests read it as "not covered".
constexpr uint32_t kBack = widgets::UIRenderer::kBackdrop;

struct At {
    // Image rows count downwards while UI y goes up, so Centre(10, 40) is (578, 279). Centre(0, 0)
    // is the pixel just above and to the right of the screen centre, covering 0 to 1 on both axes,
    // which is why Centre subtracts 1 from the row.
    int x, y;
};
// Image pixel of a point in UI units from the screen centre.
At Centre(int dx, int dy) { return {kW / 2 + dx, kH / 2 - 1 - dy}; }

// With an empty sheet the atlas gets no texture path and the sprite is drawn as flat colour. With
// a sheet, size should equal the sheet's side for the box to span the whole image.
std::shared_ptr<widgets::UIAtlas> BoxAtlas(const std::string& sheet, int size) {
    auto atlas = std::make_shared<widgets::UIAtlas>();
    if (!sheet.empty()) atlas->set_texturePath(sheet);
    widgets::UISpriteData box;
    box.name = "box";
    box.width = box.height = size;
    atlas->AddSprite(box);
    return atlas;
}

// The same size is used for both sides of the widget, independently of the sprite's size in the
// atlas; the sheet test relies on this to show a 30-pixel sprite at 90.
UISprite* AddFilled(GameObject* panel, std::shared_ptr<widgets::UIAtlas> atlas, int size, Method method, bool invert,
                    float fill, const Color& color = Color::white, float x = 0, float y = 0) {
    GameObject* go = widgettest::AddBox(panel, "Fill", x, y, size, size, 0);
    auto* s = go->GetComponent<UISprite>();
    s->set_atlas(std::move(atlas));
    s->set_spriteName("box");
    s->set_type(UISprite::Type::Filled);
    s->fillDirection = method;
    s->invert = invert;
    s->set_fillAmount(fill);
    s->set_color(color);
    return s;
}

struct Scene {
    Scene() {
        GameObject* root = world.CreateUIRoot();
        // The panel goes under the root's child named "Camera", so CreateUIRoot has to provide
        // one.
        panel = widgettest::AddPanel(root->transform()->Find("Camera")->gameObject(), "Panel", 0);
    }
    PixelImage Draw() {
        // The frame lets the panel fill its widgets, so the render sees what was set up just
        // before.
        world.Step(1);
        auto img = world.Render();
        // EXPECT rather than ASSERT, since a fatal assertion returns void and can't be used in a
        // function that returns an image; a failed render is recorded and an empty image handed
        // back.
        EXPECT_TRUE(img.has_value());
        return img ? std::move(*img) : PixelImage();
    }
    widgets::testing::UIWorld world;
    GameObject* panel = nullptr;
};

::testing::AssertionResult Near(uint32_t got, uint32_t want, int tolerance = 1) {
    // Channels are compared one by one, because a difference of the packed values would mislead:
    // 0x0100 and 0x00ff are 1 apart as numbers but 255 apart in the lowest channel.
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((got >> shift) & 255), b = static_cast<int>((want >> shift) & 255);
        if (std::abs(a - b) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "got %08x, want %08x", got, want);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

using Quad = std::vector<Vector2>;  // four corners, a triangle's last one twice

// The cut is where the sweep's last ray meets the side. For 0.3 of 360, 108 degrees is one quarter
// plus 18, so the ray meets the right side at -50 tan 18 = -16.246. Radial90 turns about the
// bottom-left corner: two thirds leaves 30 degrees above the bottom, giving -50 + 100 tan 30 =
// 7.735. Radial180 turns about the bottom centre and measures within each half as if it were
// square: a quarter ends on the half's diagonal at (-50, 50), where a true 45 degrees would end at
// (-50, 0).
TEST(WidgetRadialFill, EachMethodCutsThePiecesItsSweepCovers) {
    // tan 18 = 0.32492, tan 22.5 = 0.41421, tan 30 = 0.57735.
    struct Case {
        const char* name;
        Method method;
        bool invert;
        float fill;
        // In the order the sprite must emit them: pieces follow the sweep, and each starts at the
        // pivot, then goes round its corners in the direction of the sweep. Reordering them fails
        // the test even if the shape is the same.
        std::vector<Quad> quads;
    };
    const std::vector<Case> cases = {
        {"360 nothing", Method::Radial360, false, 0.0f, {}},
        {"360 an eighth: twelve to half past one", Method::Radial360, false, 0.125f,
         {{{0, 0}, {0, 50}, {50, 50}, {50, 50}}}},
        {"360 three tenths: the top-right quarter and 18 degrees past three", Method::Radial360, false, 0.3f,
         {{{0, 0}, {0, 50}, {50, 50}, {50, 0}}, {{0, 0}, {50, 0}, {50, -16.246f}, {50, -16.246f}}}},
        {"360 three quarters counter-clockwise: all but the top-right quarter", Method::Radial360, true, 0.75f,
         {{{0, 0}, {0, 50}, {-50, 50}, {-50, 0}},
          {{0, 0}, {-50, 0}, {-50, -50}, {0, -50}},
          {{0, 0}, {0, -50}, {50, -50}, {50, 0}}}},
        {"360 whole", Method::Radial360, false, 1.0f,
         {{{0, 0}, {0, 50}, {50, 50}, {50, 0}},
          {{0, 0}, {50, 0}, {50, -50}, {0, -50}},
          {{0, 0}, {0, -50}, {-50, -50}, {-50, 0}},
          {{0, 0}, {-50, 0}, {-50, 50}, {0, 50}}}},
        {"90 two thirds: from the left side 60 degrees round the corner", Method::Radial90, false, 2.0f / 3.0f,
         {{{-50, -50}, {-50, 50}, {50, 50}, {50, 7.735f}}}},
        {"90 a quarter counter-clockwise: 22.5 degrees up from the bottom", Method::Radial90, true, 0.25f,
         {{{-50, -50}, {50, -50}, {50, -8.579f}, {50, -8.579f}}}},
        {"180 a quarter: the left half up to its diagonal", Method::Radial180, false, 0.25f,
         {{{0, -50}, {-50, -50}, {-50, 50}, {-50, 50}}}},
        {"180 three quarters counter-clockwise: the right half and the left half's upper triangle",
         Method::Radial180, true, 0.75f,
         {{{0, -50}, {50, -50}, {50, 50}, {0, 50}}, {{0, -50}, {0, 50}, {-50, 50}, {-50, 50}}}},
    };
    Scene scene;
    auto atlas = BoxAtlas("", 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UISprite* s = AddFilled(scene.panel, atlas, 100, c.method, c.invert, c.fill);
        // Fills the geometry on the spot, so no frame or render is needed here.
        s->UpdateGeometry(true);
        const auto& v = s->geometry.verts;
        const auto& uv = s->geometry.uvs;
        // Fatal, because the loop below indexes the expected quads by vertex number. With a fill
        // of 0 both are empty and the loop does not run.
        ASSERT_EQ(v.size(), c.quads.size() * 4);
        ASSERT_EQ(uv.size(), v.size());
        ASSERT_EQ(s->geometry.cols.size(), v.size());
        for (size_t i = 0; i < v.size(); ++i) {
            // Four vertices to a piece: vertex 5 is corner 1 of piece 1.
            const Vector2 want = c.quads[i / 4][i % 4];
            EXPECT_NEAR(v[i].x, want.x, 1e-3f) << "corner " << i;
            EXPECT_NEAR(v[i].y, want.y, 1e-3f) << "corner " << i;
            // The texture follows the corners across the sprite.
            EXPECT_NEAR(uv[i].x, (want.x + 50) / 100, 1e-5f) << "corner " << i;
            // Maps -50..50 to 0..1, so -16.246 becomes 0.33754. The expected corners are rounded
            // to three decimals, which after the division leaves at most 0.000005 of error, within
            // the tolerance.
            EXPECT_NEAR(uv[i].y, (want.y + 50) / 100, 1e-5f) << "corner " << i;
        }
        engine::DestroyImmediate(s->gameObject());
    }
}

// Probes sit close to either side of each cut. For Radial90 at two thirds the ray at x = 45 is at
// -50 + 95 tan 30 = 4.85, between the probes at 12 and 2. For Radial180 at a quarter the diagonal
// is at y = 30 for x = -40 and at y = -30 for x = -10, so the first left probe is under it and the
// second above.
TEST(WidgetRadialFill, FlatArtIsDrawnOnlyWhereTheSweepReaches) {
    struct Probe {
        const char* what;
        At at;
        bool covered;
    };
    struct Case {
        const char* name;
        Method method;
        bool invert;
        float fill;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {"360 an eighth", Method::Radial360, false, 0.125f,
         {{"above the diagonal", Centre(10, 40), true},
          {"below it", Centre(40, 10), false},
          {"left of twelve", Centre(-5, 40), false},
          {"below three", Centre(30, -5), false}}},
        {"360 three quarters counter-clockwise", Method::Radial360, true, 0.75f,
         {{"top-left", Centre(-25, 25), true},
          {"bottom-left", Centre(-25, -25), true},
          {"bottom-right", Centre(25, -25), true},
          {"top-right stays open", Centre(25, 25), false}}},
        {"90 two thirds", Method::Radial90, false, 2.0f / 3.0f,
         {{"top-right corner", Centre(45, 45), true},
          {"above the ray at the right side", Centre(45, 12), true},
          {"below it", Centre(45, 2), false},
          {"bottom-right corner", Centre(45, -45), false}}},
        {"180 a quarter", Method::Radial180, false, 0.25f,
         {{"left, low", Centre(-40, -30), true},
          {"left, high near the middle", Centre(-10, 40), false},
          {"right half", Centre(25, -25), false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so no sprite from an earlier one can cover a probe.
        Scene scene;
        AddFilled(scene.panel, BoxAtlas("", 100), 100, c.method, c.invert, c.fill, Color(1, 0, 0));
        PixelImage img = scene.Draw();
        for (const Probe& p : c.probes) {
            const uint32_t got = img.At(p.at.x, p.at.y);
            // Only whether something was drawn matters here, not its exact colour.
            if (p.covered) EXPECT_NE(got, kBack) << p.what;
            else EXPECT_EQ(got, kBack) << p.what;
        }
    }
}

// A whole Radial360 fill is four pieces meeting on the sprite's centre lines: half-transparent
// art is blended exactly once at every pixel, on the lines and beside them (no gap, no overlap).
TEST(WidgetRadialFill, PiecesMeetingOnALineCoverEachPixelOnce) {
    Scene scene;
    // An odd size centred on (0.5, 0.5) puts both seams through the middle of pixels, where it
    // matters which piece owns an edge. Half alpha makes errors visible: one blend covers 0.5, two
    // would cover 0.75, and a gap would show the backdrop.
    AddFilled(scene.panel, BoxAtlas("", 101), 101, Method::Radial360, false, 1.0f, Color(1, 0, 0, 0.5f), 0.5f, 0.5f);
    PixelImage img = scene.Draw();
    // The reference is taken inside the top-right piece, away from both seams.
    const uint32_t once = img.At(Centre(20, 20).x, Centre(20, 20).y);
    ASSERT_NE(once, kBack);
    int wrong = 0;
    // The sprite spans -50 to 51, so 47 each way stays clear of its outer edges while crossing
    // both seams; 95 x 95 pixels are compared.
    for (int dy = -47; dy <= 47; ++dy)
        for (int dx = -47; dx <= 47; ++dx)
            if (!Near(img.At(Centre(dx, dy).x, Centre(dx, dy).y), once)) ++wrong;
    EXPECT_EQ(wrong, 0);
}

// Sheet art: a 30 x 30 image, red corners, green edges, a blue middle (10-pixel bands).
class WidgetRadialFillSheet : public ::testing::Test {
protected:
    // The world's options need the folder's path, and members are built in declaration order, so
    // folder must stay declared before world. It also outlives the world on the way down.
    WidgetRadialFillSheet() : world(Options(folder)) {}
    // Static, since it is called from the initializer list before the fixture is complete.
    static widgets::testing::UIWorld::Options Options(const servicestest::TempFolder& f) {
        widgets::testing::UIWorld::Options o;
        o.resourcesRoot = f.path();
        return o;
    }
    void SetUp() override {
        auto sheet = PixelImage::Create(30, 30, Rgba(0, 0, 255));
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 30; ++x) {
                // Columns and rows 0-9 and 20-29 are the outer bands. Both outer makes a corner,
                // just one an edge, and neither keeps the blue the image was created with.
                const bool ex = x < 10 || x >= 20, ey = y < 10 || y >= 20;
                if (ex && ey) sheet->Set(x, y, Rgba(255, 0, 0));
                else if (ex || ey) sheet->Set(x, y, Rgba(0, 255, 0));
            }
        // The file must exist before a sprite naming "Sheet.png" is drawn; a failed save ends the
        // setup there.
        ASSERT_TRUE(sheet->SavePng(engine::Resources::Root() / "Sheet.png"));
        GameObject* uiRoot = world.CreateUIRoot();
        panel = widgettest::AddPanel(uiRoot->transform()->Find("Camera")->gameObject(), "Panel", 0);
    }
    servicestest::TempFolder folder;
    widgets::testing::UIWorld world;
    testsupport::LogCapture log;
    GameObject* panel = nullptr;
};

TEST_F(WidgetRadialFillSheet, TheCutPiecesShowTheTexelsUnderThem) {
    // 90 pixels square (the sheet three times): a Radial90 sweep of two thirds from the left
    // side leaves the corner below the ray at the right side (y = -45 + 90 tan 30 = 7).
    AddFilled(panel, BoxAtlas("Sheet.png", 30), 90, Method::Radial90, false, 2.0f / 3.0f);
    world.Step(1);
    auto img = world.Render();
    // Stops here without an image, as the probes below dereference it.
    ASSERT_TRUE(img.has_value());
    struct Probe {
        const char* what;
        At at;
        uint32_t want;
    };
    // Each 10-pixel band covers 30 units, so the middle is -15 to 15. At x = 40 the ray is at -45
    // + 85 tan 30, about 4: the probe at 10 shows the green edge and the one at 2 the backdrop. At
    // x = -44 the ray has barely risen above the bottom, so the corner by the pivot is still
    // drawn.
    const Probe probes[] = {
        {"top-left corner", Centre(-40, 40), Rgba(255, 0, 0)},
        {"top-right corner", Centre(40, 40), Rgba(255, 0, 0)},
        {"middle", Centre(0, 0), Rgba(0, 0, 255)},
        {"right edge above the ray", Centre(40, 10), Rgba(0, 255, 0)},
        {"right edge below the ray", Centre(40, 2), kBack},
        {"bottom-right corner", Centre(40, -40), kBack},
        {"bottom-left corner, on the pivot side", Centre(-44, -40), Rgba(255, 0, 0)},
    };
    for (const Probe& p : probes) EXPECT_TRUE(Near(img->At(p.at.x, p.at.y), p.want)) << p.what;
    EXPECT_FALSE(log.Contains("UIRenderer"));
}

}  // namespace

}  // namespace widget_radial_fill_test
