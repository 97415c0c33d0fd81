// Labels, sprites and textures as drawn from the bundled font and atlas descriptors, and what
// bad content (unknown names, missing fonts) draws: nothing, logged once.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UIFont.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/WidgetLog.h"
#include "support/LogCapture.h"
#include "support/UIWorld.h"
#include "WidgetTestKit.h"

namespace widget_label_test {

namespace {

using engine::GameObject;
using engine::Vector2;
using widgets::UILabel;

class WidgetLabel : public ::testing::Test {
protected:
    void SetUp() override {
        widgets::UIFont::ClearCache();
        widgets::UIAtlas::ClearCache();
    }
    widgets::testing::UIWorld world;
    GameObject* root = world.CreateUIRoot();
    GameObject* panel = widgettest::AddPanel(root, "Panel", 0);

    UILabel* AddLabel(const std::string& name) {
        GameObject* go = widgets::NGUITools::AddChild(panel);
        go->set_name(name);
        return go->AddComponent<UILabel>();
    }
};

struct LabelCase {
    const char* text;
    UILabel::Overflow overflow;
    int width, height, maxLines;
    const char* processed;
    int finalSize;
    Vector2 printed;
    int widthAfter, heightAfter;
};

// The bundled "Default" font: size 20, space 5, "il.,:;!'|" 4, "mwMW@" 15, CJK 20, others 10.
TEST_F(WidgetLabel, OverflowModesWrapShrinkClampAndResize) {
    const LabelCase cases[] = {
        {"aaaa bbbb", UILabel::Overflow::ResizeHeight, 60, 20, 0, "aaaa\nbbbb", 20, {40, 40}, 60, 40},
        {"aaaa bbbb", UILabel::Overflow::ClampContent, 60, 20, 0, "aaaa", 20, {40, 20}, 60, 20},
        {"aaaa bbbb", UILabel::Overflow::ShrinkContent, 60, 20, 0, "aaaa bbbb", 14, {59.5f, 14}, 60, 20},
        {"aaaa bbbb", UILabel::Overflow::ResizeFreely, 10, 10, 0, "aaaa bbbb", 20, {85, 20}, 85, 20},
        {"[ff0000]one[-] two three", UILabel::Overflow::ResizeHeight, 100, 20, 2, "[ff0000]one[-] two\nthree", 20,
         {70, 40}, 100, 40},
        {"Will this wrap?", UILabel::Overflow::ClampContent, 70, 100, 0, "Will this\nwrap?", 20, {66, 40}, 70, 100},
        {"", UILabel::Overflow::ResizeFreely, 50, 50, 0, "", 20, {0, 0}, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        UILabel* l = AddLabel("Label");
        l->set_fontSize(20);
        l->set_overflowMethod(c.overflow);
        l->SetDimensions(c.width, c.height);
        l->set_maxLineCount(c.maxLines);
        l->set_text(c.text);
        EXPECT_EQ(l->processedText(), c.processed);
        EXPECT_EQ(l->finalFontSize(), c.finalSize);
        EXPECT_NEAR(l->printedSize().x, c.printed.x, 1e-3f);
        EXPECT_NEAR(l->printedSize().y, c.printed.y, 1e-3f);
        EXPECT_EQ(l->width(), c.widthAfter);
        EXPECT_EQ(l->height(), c.heightAfter);
        engine::DestroyImmediate(l->gameObject());
    }
}

TEST_F(WidgetLabel, QuadsSitInTheWidgetByPivotAndCarryMarkupColours) {
    UILabel* l = AddLabel("Title");
    l->set_fontSize(20);
    l->set_overflowMethod(UILabel::Overflow::ClampContent);
    l->SetDimensions(100, 40);
    l->set_rawPivot(widgets::Pivot::TopLeft);
    l->set_text("[00ff00]A[-]B");
    l->UpdateGeometry(true);
    ASSERT_EQ(l->geometry.verts.size(), 8u);
    EXPECT_EQ(l->geometry.verts[1], engine::Vector3(0, 0, 0));    // top-left of "A" at the pivot
    EXPECT_EQ(l->geometry.cols[0], engine::Color(0, 1, 0, 1));
    EXPECT_EQ(l->geometry.cols[4], engine::Color::white);
    l->set_rawPivot(widgets::Pivot::Center);
    l->UpdateGeometry(true);
    // Centred text: the 20-wide line in the middle of 100, the 20-high block in the middle of 40.
    EXPECT_EQ(l->geometry.verts[1], engine::Vector3(-10, 10, 0));
    l->effectStyle = UILabel::Effect::Outline;
    l->UpdateGeometry(true);
    EXPECT_EQ(l->geometry.verts.size(), 8u * 5);  // four outline copies, then the text
    EXPECT_EQ(l->geometry.cols.back(), engine::Color::white);
}

// A new text is laid out by the fill that draws it; that fill leaves nothing pending, while a
// change made before the fill (a label waiting for one) and one made after it are each drawn.
TEST_F(WidgetLabel, NewTextIsFilledOnceAndLaterChangesAgain) {
    UILabel* l = AddLabel("Level");
    l->set_overflowMethod(UILabel::Overflow::ResizeFreely);
    l->set_text("Lv:1");
    ASSERT_TRUE(l->UpdateGeometry());
    EXPECT_TRUE(l->geometry.hasVertices());
    EXPECT_FALSE(l->isChanged());
    EXPECT_FALSE(l->UpdateGeometry());  // the next frame has nothing to redo

    l->set_text("Lv:12");
    const size_t before = l->geometry.verts.size();
    ASSERT_TRUE(l->UpdateGeometry());
    EXPECT_GT(l->geometry.verts.size(), before);
    EXPECT_EQ(l->width(), static_cast<int>(std::ceil(l->printedSize().x)));
    EXPECT_FALSE(l->UpdateGeometry());

    l->set_color(engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(l->UpdateGeometry());
    EXPECT_EQ(l->geometry.cols[0], engine::Color(1, 0, 0, 1));
}

TEST_F(WidgetLabel, MissingFontUnknownSpriteAndAtlasDrawNothingLoggedOnce) {
    testsupport::LogCapture capture;
    for (int i = 0; i < 2; ++i) {
        UILabel* l = AddLabel("NoFont" + std::to_string(i));
        l->set_fontName("NoSuchFont");
        l->set_text("hello");
        EXPECT_EQ(l->printedSize(), Vector2(0, 0));
        l->UpdateGeometry(true);
        EXPECT_FALSE(l->geometry.hasVertices());
    }
    EXPECT_EQ(capture.Count("UIFont: font not found: NoSuchFont"), 1u);

    GameObject* go = widgettest::AddBox(panel, "Icon", 0, 0, 50, 50, 0);
    auto* s = go->GetComponent<widgets::UISprite>();
    s->set_atlasName("Common");
    s->set_spriteName("no_such_sprite");
    world.Step(3);
    EXPECT_FALSE(s->geometry.hasVertices());
    EXPECT_EQ(capture.Count("UISprite: unknown sprite no_such_sprite in atlas Common"), 1u);
    s->set_spriteName("item_cell");
    s->MakePixelPerfect();
    world.Step();
    EXPECT_TRUE(s->geometry.hasVertices());
    EXPECT_EQ(s->width(), 100);

    s->set_atlasName("NoSuchAtlas");
    world.Step(2);
    EXPECT_FALSE(s->geometry.hasVertices());
    EXPECT_EQ(capture.Count("UIAtlas: atlas not found: NoSuchAtlas"), 1u);
    EXPECT_EQ(widgets::UIAtlas::FromJson("{\"sprites\": 5}", "Odd")->GetListOfSprites().size(), 0u);
}

// With the per-piece lines off (the client's run without --dump-widgets), missing art is only
// counted: each distinct piece once, by kind, summed up in one line.
TEST_F(WidgetLabel, MissingArtIsCountedOncePerPieceAndLoggedOnlyWhenAsked) {
    testsupport::LogCapture capture;
    widgets::SetMissingArtLogged(false);
    for (const char* name : {"no_such_a", "no_such_b", "no_such_a"}) {
        GameObject* go = widgettest::AddBox(panel, name, 0, 0, 50, 50, 0);
        auto* s = go->GetComponent<widgets::UISprite>();
        s->set_atlasName("Common");
        s->set_spriteName(name);
        world.Step(2);
    }
    widgets::SetMissingArtLogged(true);
    EXPECT_EQ(capture.Count("unknown sprite"), 0u);
    EXPECT_EQ(widgets::MissingArtSummary(), "art the bundle lacks, drawn as placeholders: 2 unknown sprites");
    widgets::ResetLogOnce();
    EXPECT_EQ(widgets::MissingArtSummary(), "");
}

TEST_F(WidgetLabel, SlicedSpriteKeepsItsBordersAndTextureShowsItsUvRect) {
    GameObject* go = widgettest::AddBox(panel, "Bg", 0, 0, 560, 320, 0);
    auto* s = go->GetComponent<widgets::UISprite>();
    s->set_atlasName("Common");
    s->set_spriteName("dialog_bg");
    s->set_type(widgets::UISprite::Type::Sliced);
    s->UpdateGeometry(true);
    EXPECT_EQ(s->geometry.verts.size(), 9u * 4);
    EXPECT_EQ(s->geometry.verts[0], engine::Vector3(-280, -160, 0));
    EXPECT_EQ(s->geometry.verts[2], engine::Vector3(-260, -140, 0));  // the 20-pixel corner

    s->set_type(widgets::UISprite::Type::Filled);
    s->fillDirection = widgets::UISprite::FillDirection::Horizontal;
    s->set_fillAmount(0.5f);
    s->UpdateGeometry(true);
    ASSERT_EQ(s->geometry.verts.size(), 4u);
    EXPECT_EQ(s->geometry.verts[2], engine::Vector3(0, 160, 0));
    // A value past its cap (a stamina of 130 of 120) fills the bar and never reaches beyond it.
    s->set_fillAmount(130.0f / 120.0f);
    EXPECT_EQ(s->fillAmount(), 1.0f);
    s->UpdateGeometry(true);
    ASSERT_EQ(s->geometry.verts.size(), 4u);
    EXPECT_EQ(s->geometry.verts[2], engine::Vector3(280, 160, 0));
    EXPECT_EQ(s->geometry.uvs[2], Vector2(1, 1));

    GameObject* tgo = widgets::NGUITools::AddChild(panel);
    auto* t = tgo->AddComponent<widgets::UITexture>();
    t->set_mainTexture("Texture/LoginBg");
    t->set_uvRect(engine::Rect(0, 0, 0.5f, 1));
    t->textureWidth = 1024;
    t->textureHeight = 512;
    t->MakePixelPerfect();
    EXPECT_EQ(t->width(), 512);
    EXPECT_EQ(t->height(), 512);
    t->UpdateGeometry(true);
    EXPECT_EQ(t->geometry.uvs[2], Vector2(0.5f, 1));
}

TEST_F(WidgetLabel, PanelAlphaMultipliesAndZeroAlphaHides) {
    UILabel* l = AddLabel("Tip");
    l->set_text("tip");
    auto* p = panel->GetComponent<widgets::UIPanel>();
    p->set_alpha(0.5f);
    l->set_alpha(0.5f);
    EXPECT_FLOAT_EQ(l->finalAlpha(), 0.25f);
    EXPECT_TRUE(world.IsVisible("UI Root/Panel/Tip"));
    p->set_alpha(0.0f);
    EXPECT_FALSE(world.IsVisible("UI Root/Panel/Tip"));
}

// A panel's alpha multiplies the alphas of the panels above it as they stand now: nested,
// moved under another panel, taken out from under any, and after the one above is destroyed.
TEST_F(WidgetLabel, NestedPanelAlphaFollowsThePanelsAbove) {
    auto* outer = panel->GetComponent<widgets::UIPanel>();
    outer->set_alpha(0.5f);
    GameObject* other = widgettest::AddPanel(root, "Other", 1);
    other->GetComponent<widgets::UIPanel>()->set_alpha(0.25f);
    GameObject* inner = widgettest::AddPanel(panel, "Inner", 2);
    auto* p = inner->GetComponent<widgets::UIPanel>();
    p->set_alpha(0.8f);
    EXPECT_FLOAT_EQ(p->finalAlpha(), 0.4f);
    inner->transform()->SetParent(other->transform(), false);
    EXPECT_FLOAT_EQ(p->finalAlpha(), 0.2f);
    other->GetComponent<widgets::UIPanel>()->set_alpha(1.0f);
    EXPECT_FLOAT_EQ(p->finalAlpha(), 0.8f);
    inner->transform()->SetParent(panel->transform(), false);
    EXPECT_FLOAT_EQ(p->finalAlpha(), 0.4f);
    engine::DestroyImmediate(outer);
    EXPECT_FLOAT_EQ(p->finalAlpha(), 0.8f);
}

}  // namespace

}  // namespace widget_label_test
