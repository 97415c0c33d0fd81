// Grids, scroll views and drag and drop: where things end up after the player moved them.
#include <gtest/gtest.h>

#include "platform/widgets/UICenterOnChild.h"
#include "platform/widgets/UIDragDropItem.h"
#include "platform/widgets/UIDragScrollView.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "support/UIWorld.h"
#include "WidgetTestKit.h"

namespace widget_layout_test {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using widgets::UIGrid;
using widgettest::AddBox;
using widgettest::AddPanel;

// Lays out grids, scrolls a clipped list and drags items between containers, then compares the
// resulting transforms, bounds and visibility with worked-out numbers. Each fixture owns a fresh
// UIWorld, and the root is created from it, so world has to stay declared before root. Layout,
// momentum and springs take effect as frames pass, so most tests change something, call Step or
// Advance, and only then read positions. The scroll tests share one list built by the derived
// fixture and measure movement from the position recorded after its reset. The last test uses its
// own world, where a scroll view has no panel on its object.
class WidgetLayout : public ::testing::Test {
protected:
    widgets::testing::UIWorld world;
    GameObject* root = world.CreateUIRoot();
};

struct GridCase {
    const char* what;
    UIGrid::Arrangement arrangement;
    UIGrid::Sorting sorting;
    // The pivot shifts the finished block as a whole: with Center, five cells of 100 span 400
    // between first and last, so each child moves left by 200 and the first lands at -200.
    widgets::Pivot pivot;
    // 0 sets no limit. Otherwise it counts cells along the arrangement, so for Vertical it is the
    // number of rows in a column: with 2, the third child opens a new column at (100, 0).
    int maxPerLine;
    // Expected local (x, y) of the children "c", "a", "b", "Item10", "Item2" (added in that order).
    std::vector<Vector2> positions;
};

// Positions are listed in the order the children were added, not in sorted order. With names
// sorted and two per row, "c" is fifth, index 4, which is column 0 of row 2, so the first entry
// expects (0, -100).
TEST_F(WidgetLayout, GridRepositionsByChildOrderOrName) {
    const GridCase cases[] = {
        {"child order, one row", UIGrid::Arrangement::Horizontal, UIGrid::Sorting::None, widgets::Pivot::TopLeft, 0,
         {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}}},
        {"by name, ordinal", UIGrid::Arrangement::Horizontal, UIGrid::Sorting::Alphabetic, widgets::Pivot::TopLeft, 0,
         {{400, 0}, {200, 0}, {300, 0}, {0, 0}, {100, 0}}},
        {"by name, two per row", UIGrid::Arrangement::Horizontal, UIGrid::Sorting::Alphabetic, widgets::Pivot::TopLeft, 2,
         {{0, -100}, {0, -50}, {100, -50}, {0, 0}, {100, 0}}},
        {"columns", UIGrid::Arrangement::Vertical, UIGrid::Sorting::None, widgets::Pivot::TopLeft, 2,
         {{0, 0}, {0, -50}, {100, 0}, {100, -50}, {200, 0}}},
        {"centred block", UIGrid::Arrangement::Horizontal, UIGrid::Sorting::None, widgets::Pivot::Center, 0,
         {{-200, 0}, {-100, 0}, {0, 0}, {100, 0}, {200, 0}}},
    };
    // Names compare ordinally: "Item10" < "Item2" < "a" < "b" < "c".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* panel = AddPanel(root, "Panel", 0);
        GameObject* gridGo = widgets::NGUITools::AddChild(panel);
        gridGo->set_name("Grid");
        auto* grid = gridGo->AddComponent<UIGrid>();
        grid->arrangement = c.arrangement;
        grid->sorting = c.sorting;
        grid->pivot = c.pivot;
        grid->maxPerLine = c.maxPerLine;
        grid->cellWidth = 100;
        grid->cellHeight = 50;
        std::vector<GameObject*> kids;
        // The starting offset of (7, 7) matches no cell, so a child that the grid skipped can't
        // pass by accident.
        for (const char* n : {"c", "a", "b", "Item10", "Item2"}) kids.push_back(AddBox(gridGo, n, 7, 7, 80, 40, 0));
        // Its name sorts ahead of "Item10", so if the inactive child were counted, the name-sorted
        // cases would move by a whole cell; in the centred case a sixth cell would shift the block
        // by another 50.
        GameObject* hidden = AddBox(gridGo, "0hidden", 7, 7, 80, 40, 0);
        hidden->SetActive(false);  // takes no cell
        world.Step();  // Start lays the grid out once
        for (size_t i = 0; i < kids.size(); ++i) {
            SCOPED_TRACE(kids[i]->name());
            EXPECT_EQ(Vector2(kids[i]->transform()->localPosition()), c.positions[i]);
        }
        EXPECT_EQ(Vector2(hidden->transform()->localPosition()), Vector2(7, 7));
        // Removed at once, so the next case starts with a single "Panel" under the root.
        engine::DestroyImmediate(panel);
    }
}

TEST_F(WidgetLayout, RepositionNowWaitsForTheNextUpdate) {
    GameObject* panel = AddPanel(root, "Panel", 0);
    GameObject* gridGo = widgets::NGUITools::AddChild(panel);
    auto* grid = gridGo->AddComponent<UIGrid>();
    grid->cellWidth = 10;
    AddBox(gridGo, "a", 0, 0, 8, 8, 0);
    world.Step();
    GameObject* late = AddBox(gridGo, "b", 55, 55, 8, 8, 0);
    int repositions = 0;
    // Subscribed after the first Step, so the layout done by Start is not in the count.
    grid->onReposition += engine::Delegate<void()>(&repositions, [&] { ++repositions; });
    grid->set_repositionNow(true);
    // Setting the flag moves nothing by itself; the new child keeps its place until a frame runs,
    // then takes cell 1 at 1 x 10.
    EXPECT_EQ(late->transform()->localPosition(), Vector3(55, 55, 0));
    world.Step();
    EXPECT_EQ(late->transform()->localPosition(), Vector3(10, 0, 0));
    // Further frames must not lay out again: one request gives one reposition.
    world.Step(3);
    EXPECT_EQ(repositions, 1);
}

// A vertical list of ten 80-unit rows in a 300 x 200 clipped panel, rows draggable.
class WidgetScroll : public WidgetLayout {
protected:
    void SetUp() override {
        panelGo = AddPanel(root, "Scroll", 0);
        panel = panelGo->GetComponent<widgets::UIPanel>();
        panel->set_clipping(widgets::UIPanel::Clipping::SoftClip);
        panel->set_baseClipRegion(engine::Vector4(0, 0, 300, 200));
        view = panelGo->AddComponent<widgets::UIScrollView>();
        view->movement = widgets::UIScrollView::Movement::Vertical;
        GameObject* gridGo = widgets::NGUITools::AddChild(panelGo);
        gridGo->set_name("Grid");
        // The first row's centre is at 60 and the row is 80 high, so its top edge is at 100, which
        // is also the top of the clip region (0 + 200 / 2). The ten rows reach down to -700.
        gridGo->transform()->set_localPosition(Vector3(0, 60, 0));
        auto* grid = gridGo->AddComponent<UIGrid>();
        grid->maxPerLine = 1;
        grid->cellHeight = 80;
        for (int i = 0; i < 10; ++i)
            AddBox(gridGo, "Row" + std::to_string(i), 0, 0, 280, 80, 1)->AddComponent<widgets::UIDragScrollView>();
        world.Step();
        // Runs after a step, because the rows stand on top of each other until the grid has placed
        // them and the content would measure only one row high.
        view->ResetPosition();
        world.Step();
        start = panelGo->transform()->localPosition().y;
    }
    // The clipping region in the panel's space lies within the content.
    void ExpectInsideBounds() {
        // The region is centre x, centre y, width, height, so its edges are y plus and minus w /
        // 2: a centre of -300 with height 200 covers -400 to -200.
        engine::Vector4 r = panel->finalClipRegion();
        // Makes the view measure its content afresh, so the comparison does not rest on bounds
        // kept from before the movement.
        view->InvalidateBounds();
        const engine::Bounds& b = view->bounds();
        EXPECT_LE(b.min().y, r.y - r.w / 2 + 0.5f);
        EXPECT_GE(b.max().y, r.y + r.w / 2 - 0.5f);
    }
    GameObject* panelGo = nullptr;
    widgets::UIPanel* panel = nullptr;
    widgets::UIScrollView* view = nullptr;
    // Panel y once the list rests at its top; the tests compare against this rather than against
    // zero.
    float start = 0.0f;
};

TEST_F(WidgetScroll, ResetPositionShowsTheTopOfTheContent) {
    view->InvalidateBounds();
    engine::Vector4 r = panel->finalClipRegion();
    EXPECT_NEAR(view->bounds().max().y, r.y + r.w / 2, 0.01f);
    EXPECT_TRUE(world.IsVisible("UI Root/Scroll/Grid/Row0"));
    // Row5 is centred at 60 - 5 x 80 = -340 and its top edge at -300 is well below the clip
    // region's lower edge at -100.
    EXPECT_FALSE(world.IsVisible("UI Root/Scroll/Grid/Row5"));
}

TEST_F(WidgetScroll, DragMovesContentAndMomentumKeepsItInsideBounds) {
    int finished = 0;
    view->onDragFinished += engine::Delegate<void()>(&finished, [&] { ++finished; });
    ASSERT_TRUE(world.Drag("UI Root/Scroll/Grid/Row1", Vector2(0, 240), 6));
    float afterDrag = panelGo->transform()->localPosition().y;
    EXPECT_GT(afterDrag - start, 150.0f);  // the drag less the threshold before it starts
    EXPECT_EQ(finished, 1);
    // The clip region stays where it was on screen: offset and position move together.
    EXPECT_NEAR(panel->clipOffset().y, -(afterDrag - start), 0.5f);
    // Read before any more time passes, since the momentum dies away during the Advance below.
    EXPECT_GT(view->currentMomentum().y, 0.0f);
    world.Advance(3.0f);
    EXPECT_GE(panelGo->transform()->localPosition().y, afterDrag);  // momentum carried it on
    EXPECT_NEAR(view->currentMomentum().magnitude(), 0.0f, 1e-3f);
    ExpectInsideBounds();
    // Row4 starts between -300 and -220, so it is in view while the list has moved up by between
    // 120 and 400. Row0's lower edge starts at 20 and leaves the region after 80.
    EXPECT_TRUE(world.IsVisible("UI Root/Scroll/Grid/Row4"));
    EXPECT_FALSE(world.IsVisible("UI Root/Scroll/Grid/Row0"));
}

TEST_F(WidgetScroll, ContentDraggedPastItsStartSpringsBack) {
    ASSERT_TRUE(world.Drag("UI Root/Scroll/Grid/Row0", Vector2(0, -200), 5));
    // Checked before time advances, because the spring then takes the list back to its start.
    EXPECT_LT(panelGo->transform()->localPosition().y, start - 20.0f);  // pulled past the top
    world.Advance(2.0f);
    EXPECT_NEAR(panelGo->transform()->localPosition().y, start, 0.5f);
    ExpectInsideBounds();
}

TEST_F(WidgetScroll, MoveRelativeAndDisableSpring) {
    view->MoveRelative(Vector3(0, 100, 0));
    EXPECT_NEAR(panelGo->transform()->localPosition().y, start + 100, 1e-3f);
    EXPECT_NEAR(panel->clipOffset().y, -100, 1e-3f);
    // MoveRelative does not hold the content within its bounds: 100 - 300 leaves the panel 200
    // below its start.
    view->MoveRelative(Vector3(0, -300, 0));  // past the top
    view->RestrictWithinBounds(false);
    view->DisableSpring();
    // Has to follow the non-instant restrict, which is what starts the spring; the second of
    // frames below then shows that nothing moves any more.
    world.Advance(1.0f);
    EXPECT_NEAR(panelGo->transform()->localPosition().y, start - 200, 1e-3f);  // the spring was stopped
    // With true the correction is applied within the call, so no frame is needed before the check.
    view->RestrictWithinBounds(true);
    EXPECT_NEAR(panelGo->transform()->localPosition().y, start, 0.5f);
}

TEST_F(WidgetScroll, ScrollBarFollowsTheContentAndMovesIt) {
    GameObject* barGo = AddBox(root, "Bar", 200, 0, 20, 200, 0);
    auto* bar = barGo->AddComponent<widgets::UIScrollBar>();
    bar->fillDirection = widgets::UIProgressBar::FillDirection::TopToBottom;
    bar->foregroundWidget = barGo->GetComponent<widgets::UIWidget>();
    view->verticalScrollBar = bar;
    view->UpdateScrollbars(true);
    EXPECT_NEAR(bar->value(), 0.0f, 1e-4f);      // at the top
    EXPECT_NEAR(bar->barSize(), 0.25f, 1e-4f);   // 200 of 800 visible
    view->SetDragAmount(0, 1, false);
    view->UpdateScrollbars(true);
    EXPECT_NEAR(bar->value(), 1.0f, 1e-4f);
    // Ten rows of 80 make 800, of which 200 are visible, leaving a travel of 600; value 1 is
    // therefore start + 600 and value 0.5 is start + 300.
    EXPECT_NEAR(panelGo->transform()->localPosition().y, start + 600, 0.5f);
    // Setting the bar moves the content straight away, without a step or a call on the view.
    bar->set_value(0.5f);
    EXPECT_NEAR(panelGo->transform()->localPosition().y, start + 300, 0.5f);
}

TEST_F(WidgetLayout, DragAndDropReparentsOntoTheContainerUnderTheRelease) {
    GameObject* panel = AddPanel(root, "Bag", 0);
    GameObject* left = AddBox(panel, "Left", -200, 0, 300, 300, 0);
    GameObject* right = AddBox(panel, "Right", 200, 0, 300, 300, 0);
    for (GameObject* side : {left, right}) {
        side->AddComponent<widgets::UIDragDropContainer>();
        auto* grid = side->AddComponent<UIGrid>();
        grid->cellWidth = 100;
    }
    // A and B have depth 2 over their container's 0, so a press on them reaches the item and not
    // the box behind it.
    GameObject* a = AddBox(left, "A", 0, 0, 80, 80, 2);
    a->AddComponent<widgets::UIDragDropItem>();
    AddBox(left, "B", 0, 0, 80, 80, 2);
    AddBox(right, "C", 0, 0, 80, 80, 2);
    world.Step(2);
    EXPECT_EQ(world.Find("UI Root/Bag/Left/B")->transform()->localPosition(), Vector3(100, 0, 0));

    // Dropped over the right container: A becomes its child and both grids close up.
    ASSERT_TRUE(world.Drag("UI Root/Bag/Left/A", "UI Root/Bag/Right", 6));
    // Gives both grids frames to lay out again after the change of parent, before positions are
    // read.
    world.Step(2);
    EXPECT_EQ(a->transform()->parent(), right->transform());
    // The item must come out of the drag with its collider on, ready to be picked up again below.
    EXPECT_TRUE(a->GetComponent<widgets::BoxCollider>()->enabled());
    EXPECT_EQ(world.Find("UI Root/Bag/Left/B")->transform()->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(a->transform()->localPosition(), Vector3(100, 0, 0));  // after C

    // Dropped over nothing: back where it came from.
    ASSERT_TRUE(world.Drag("UI Root/Bag/Right/A", Vector2(0, 250), 6));
    world.Step(2);
    EXPECT_EQ(a->transform()->parent(), right->transform());
    EXPECT_EQ(a->transform()->localPosition(), Vector3(100, 0, 0));
}

}  // namespace

namespace {

// Pieces wired without the objects they need do nothing rather than fail.
TEST(WidgetLayoutBadWiring, ScrollViewWithoutPanelAndCentringWithoutScrollViewAreInert) {
    widgets::testing::UIWorld world;
    GameObject* root = world.CreateUIRoot();
    GameObject* bare = widgets::NGUITools::AddChild(root);
    bare->set_name("Bare");
    // Added to an object that was given no UIPanel, so the view has nothing of its own to clip or
    // to shift.
    bare->AddComponent<widgets::UIScrollView>();
    GameObject* row = AddBox(bare, "Row", 0, 0, 100, 100, 0);
    row->AddComponent<widgets::UIDragScrollView>();
    // Recenter is called as soon as the component exists, before any frame has run.
    row->AddComponent<widgets::UICenterOnChild>()->Recenter();
    world.Step();
    // The drag must report success, so the unmoved position below says something about the scroll
    // view and not about a gesture that never happened.
    ASSERT_TRUE(world.Drag("UI Root/Bare/Row", Vector2(0, 120), 4));
    world.Advance(0.5f);
    EXPECT_EQ(bare->transform()->localPosition(), Vector3(0, 0, 0));
}

}  // namespace

}  // namespace widget_layout_test
