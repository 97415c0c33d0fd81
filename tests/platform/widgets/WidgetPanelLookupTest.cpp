// A widget's panel (the nearest UIPanel above it) as the hierarchy changes under it: the
// widget keeps the answer between changes, so each change below must be seen at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "support/UIWorld.h"
#include "WidgetTestKit.h"

namespace widget_panel_lookup_test {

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

// A widget that notes its fills and may mark another widget from its fill.
struct FillNote final : widgets::UIWidget {
    std::vector<std::string>* fills = nullptr;
    widgets::UIWidget* marks = nullptr;
    void OnFill(std::vector<engine::Vector3>&, std::vector<engine::Vector2>&, std::vector<engine::Color>&) override {
        fills->push_back(gameObject()->name());
        if (marks != nullptr) marks->MarkAsChanged();
    }
};

// A panel fills only the widgets marked since their last fill, in the order of the walk over
// every widget; one that a fill marks further on in that walk is filled in the same pass, one
// behind it in the next.
TEST_F(WidgetPanelLookup, APanelFillsItsChangedWidgetsInTheWalksOrder) {
    std::vector<std::string> fills;
    std::vector<FillNote*> notes;
    for (const char* name : {"N0", "N1", "N2", "N3"}) {
        GameObject* go = widgets::NGUITools::AddChild(a);
        go->set_name(name);
        notes.push_back(go->AddComponent<FillNote>());
        notes.back()->fills = &fills;
    }
    auto pass = [&] {
        fills.clear();
        PanelOf(a)->UpdateWidgets();
        return fills;
    };
    using Names = std::vector<std::string>;
    // Whatever the marking order, the fills follow the widget list (the order they were enabled).
    pass();
    EXPECT_EQ(pass(), Names{});
    notes[3]->MarkAsChanged();
    notes[1]->MarkAsChanged();
    EXPECT_EQ(pass(), (Names{"N1", "N3"}));
    // N1's fill marks N2 (ahead) and, in a later pass, N0 (behind: left for the next pass).
    notes[1]->marks = notes[2];
    notes[1]->MarkAsChanged();
    notes[3]->MarkAsChanged();
    EXPECT_EQ(pass(), (Names{"N1", "N2", "N3"}));
    notes[1]->marks = notes[0];
    notes[1]->MarkAsChanged();
    EXPECT_EQ(pass(), Names{"N1"});
    notes[1]->marks = nullptr;
    EXPECT_EQ(pass(), Names{"N0"});
    // A changed widget disabled is passed over; enabled again it is filled. A destroyed one is gone.
    notes[2]->MarkAsChanged();
    notes[2]->set_enabled(false);
    EXPECT_EQ(pass(), Names{});
    notes[2]->set_enabled(true);
    EXPECT_EQ(pass(), Names{"N2"});
    notes[0]->MarkAsChanged();
    engine::DestroyImmediate(notes[0]->gameObject());
    notes[3]->MarkAsChanged();
    EXPECT_EQ(pass(), Names{"N3"});
}

}  // namespace

}  // namespace widget_panel_lookup_test
