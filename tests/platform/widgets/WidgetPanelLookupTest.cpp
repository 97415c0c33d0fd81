// A widget's panel (the nearest UIPanel above it) as the hierarchy changes under it: the
// widget keeps the answer between changes, so each change below must be seen at once.
#include <gtest/gtest.h>

#include "platform/engine/Object.h"
#include "support/UIWorld.h"
#include "WidgetTestKit.h"

namespace {

using engine::GameObject;
using widgets::UIPanel;
using widgettest::AddBox;
using widgettest::AddPanel;

class WidgetPanelLookup : public ::testing::Test {
protected:
    widgets::testing::UIWorld world;
    GameObject* root = world.CreateUIRoot();
    GameObject* a = AddPanel(root, "A", 1);
    GameObject* b = AddPanel(root, "B", 2);
    GameObject* group = widgets::NGUITools::AddChild(a);  // no panel of its own
    GameObject* box = AddBox(group, "Box", 0, 0, 40, 40, 0);
    widgets::UIWidget* widget = box->GetComponent<widgets::UISprite>();

    UIPanel* PanelOf(GameObject* go) { return go ? go->GetComponent<UIPanel>() : nullptr; }
};

TEST_F(WidgetPanelLookup, FollowsEveryChangeOfParentAndOfPanelComponents) {
    ASSERT_EQ(widget->panel(), PanelOf(a));
    EXPECT_EQ(widget->panel(), PanelOf(a));  // asked again with nothing changed

    // The widget moves, then the group above it moves.
    box->transform()->SetParent(b->transform(), false);
    EXPECT_EQ(widget->panel(), PanelOf(b));
    box->transform()->SetParent(group->transform(), false);
    EXPECT_EQ(widget->panel(), PanelOf(a));
    group->transform()->SetParent(b->transform(), false);
    EXPECT_EQ(widget->panel(), PanelOf(b));

    // A panel added between them is nearer; once it is gone the outer one holds again, whether
    // it went at once or at the end of the frame.
    auto* inner = group->AddComponent<UIPanel>();
    EXPECT_EQ(widget->panel(), inner);
    engine::DestroyImmediate(inner);
    EXPECT_EQ(widget->panel(), PanelOf(b));
    inner = group->AddComponent<UIPanel>();
    EXPECT_EQ(widget->panel(), inner);
    engine::Destroy(inner);
    world.Step();
    EXPECT_EQ(widget->panel(), PanelOf(b));

    // A panel on the widget's own object is its panel.
    auto* own = box->AddComponent<UIPanel>();
    EXPECT_EQ(widget->panel(), own);
    engine::DestroyImmediate(own);
    EXPECT_EQ(widget->panel(), PanelOf(b));

    // Out of every panel: none.
    box->transform()->SetParent(nullptr, false);
    EXPECT_EQ(widget->panel(), nullptr);
}

TEST_F(WidgetPanelLookup, ACloneFindsThePanelOfItsOwnPlace) {
    ASSERT_EQ(widget->panel(), PanelOf(a));
    GameObject* copy = engine::Instantiate(box, b->transform());
    auto* cloned = copy->GetComponent<widgets::UISprite>();
    EXPECT_EQ(cloned->panel(), PanelOf(b));
    EXPECT_EQ(widget->panel(), PanelOf(a));
}

TEST_F(WidgetPanelLookup, AWidgetChangedAndMovedToAnotherPanelIsFilledByThatPanel) {
    world.Step();
    ASSERT_FALSE(widget->isChanged());
    widget->set_depth(4);
    box->transform()->SetParent(b->transform(), false);
    // Only B draws the box now: A's fill passes it over, B's fills it.
    PanelOf(a)->UpdateWidgets();
    EXPECT_TRUE(widget->isChanged());
    PanelOf(b)->UpdateWidgets();
    EXPECT_FALSE(widget->isChanged());
}

}  // namespace
