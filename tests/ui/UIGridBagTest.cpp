// The game's grid on the sample bag screen: custom mode filled with items and dragged with a
// finger, plain mode laid out from its children.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/BagItemData.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/SpringPosition.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"
#include "support/LogCapture.h"
#include "support/UIWorld.h"
#include "ui/UIGridBag.h"

namespace ui_grid_bag_test {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using game::GridItemData;
using game::UIGridBag;
using game::UIGridItem;

// Items() gives each entry its starting index as id, so a label such as "I6" tells which item a
// cell shows even after entries have moved.
struct TestItem {
    int id;
};

// Full path of the grid; cells are found below it by the name "Item" plus their index in the data
// list.
const std::string kGrid = "UI Root/Camera/SampleBagPanel/ScrollView/Grid";

class UIGridBagTest : public ::testing::Test {
protected:
    // Loads the sample screen and looks up its grid and scroll view. The grid is not started here,
    // as the tests choose their own line length and direction in Start.
    void SetUp() override {
        GameObject* root = world.CreateUIRoot();
        panel = engine::Prefab::Instantiate("UI/Panel/SampleBagPanel", root->transform()->Find("Camera"));
        ASSERT_NE(panel, nullptr);
        // The paths used by the tests contain this name, so the copy has to be renamed before the
        // first lookup.
        panel->set_name("SampleBagPanel");
        world.Step(2);
        grid = world.FindAny(kGrid)->GetComponent<UIGridBag>();
        scroll = world.FindAny("UI Root/Camera/SampleBagPanel/ScrollView")->GetComponent<widgets::UIScrollView>();
        ASSERT_NE(grid, nullptr);
    }
    // Prepares custom mode and must run before data is added: filling the list calls the row
    // callback at once, and the line length and direction decide how many cells there are. The
    // scroll view has to move along the same axis as the grid.
    void Start(int maxPerLine, UIGridBag::Arrangement arrangement) {
        grid->maxPerLine = maxPerLine;
        grid->arrangement = arrangement;
        scroll->movement = arrangement == UIGridBag::Arrangement::Vertical ? widgets::UIScrollView::Movement::Vertical
                                                                           : widgets::UIScrollView::Movement::Horizontal;
        grid->set_enabled(true);
        grid->BindCustomCallBack(UIGridBag::OnUpdateDataRow(this, [this](UIGridItem* item) {
            // Counts the calls, so a test can tell how many cells were filled or refreshed.
            ++rows;
            auto* data = static_cast<TestItem*>(item->oData.get());
            // Writes the id of the item and not the cell's index, so a cell that was moved but not
            // refilled is found out by its text.
            item->mScripts.at(0)->GetComponent<widgets::UILabel>()->set_text("I" + std::to_string(data->id));
        }));
        grid->SelectItem += UIGridBag::OnSelectEvent::Handler(this, [this](int i) { selected.push_back(i); });
        scroll->dragEffect = widgets::UIScrollView::DragEffect::None;  // no glide: the drag is exact
        grid->StartCustom();
    }
    // Makes new objects on each call. The grid finds entries by object, so a test that wants to
    // delete or refresh an entry must keep the list it passed in.
    std::vector<GridItemData> Items(int n) {
        std::vector<GridItemData> v;
        for (int i = 0; i < n; ++i) v.push_back(std::make_shared<TestItem>(TestItem{i}));
        return v;
    }
    // Cells alive under the grid (the hidden template excluded).
    int Cells() const {
        // Inactive cells are left out too, such as the one kept after a delete; use childCount
        // where those have to be counted as well.
        int n = 0;
        for (Transform* t : grid->transform()->children())
            if (t->gameObject()->GetComponent<UIGridItem>() && t->gameObject()->activeSelf()) ++n;
        return n;
    }
    // Every bound cell: bound to its own entry, named for it, placed where its position puts
    // it, showing its item.
    void ExpectWindow(int first, int count) {
        // Walks the whole data list: entries from first to first + count - 1 must have a cell, and
        // the others must have none. A failed ASSERT leaves only this helper, and the calling test
        // goes on.
        int bound = 0;
        for (size_t i = 0; i < grid->mDataSource.size(); ++i) {
            const auto& e = grid->mDataSource[i];
            const bool inWindow = static_cast<int>(i) >= first && static_cast<int>(i) < first + count;
            ASSERT_EQ(static_cast<bool>(e.oTrans), inWindow) << "entry " << i;
            if (!inWindow) continue;
            ++bound;
            UIGridItem* item = e.oTrans->gameObject()->GetComponent<UIGridItem>();
            EXPECT_EQ(item->miCurIndex, static_cast<int>(i));
            // Compares the objects themselves, so an equal item in another object would not pass.
            EXPECT_EQ(item->oData, e.oData);
            EXPECT_EQ(e.oTrans->gameObject()->name(), "Item" + std::to_string(i));
            // x is the place within a line and y the line. Vertical with 4 per line puts entry 6
            // at x 2, y 1, so (200, -100); Horizontal with 3 per column puts entry 13 at x 1, y 4,
            // so (400, -100).
            const int m = grid->maxPerLine, x = static_cast<int>(i) % m, y = static_cast<int>(i) / m;
            Vector3 want = grid->arrangement == UIGridBag::Arrangement::Vertical ? Vector3(x * 100.0f, -y * 100.0f, 0)
                                                                                 : Vector3(y * 100.0f, -x * 100.0f, 0);
            EXPECT_EQ(e.oTrans->localPosition(), want) << "entry " << i;
            EXPECT_EQ(world.LabelText(kGrid + "/Item" + std::to_string(i) + "/Label"),
                      "I" + std::to_string(static_cast<TestItem*>(e.oData.get())->id));
        }
        // Catches a window that reaches past the end of the list, since entries that do not exist
        // are not visited by the loop.
        EXPECT_EQ(bound, count);
    }
    // A finger drag by delta in one or more frames, from the point of the view that shows the
    // first cell of the second line (grid (0, -100): screen (418, 320) with the view unscrolled).
    void DragBy(Vector2 delta, int steps) {
        const Vector2 from(418, 320);
        world.PointerDown(from);
        // Splits the way evenly over the moves: 300 pixels in 3 steps gives moves to 100, 200 and
        // 300. With one step the whole distance comes at once, so the grid has to cross several
        // lines in a single update.
        for (int i = 1; i <= steps; ++i) world.PointerMove(from + delta * (static_cast<float>(i) / steps));
        world.PointerUp(from + delta);
        // One more step after the release, so that the grid is checked after the scroll view has
        // had a frame to settle.
        world.Step();
    }

    // Declared first, so it is destroyed after the other members, the log capture among them.
    widgets::testing::UIWorld world;
    testsupport::LogCapture log;
    GameObject* panel = nullptr;
    UIGridBag* grid = nullptr;
    widgets::UIScrollView* scroll = nullptr;
    // Calls of the row callback since the test began; it is not reset between lists.
    int rows = 0;
    // The indices reported by SelectItem, in the order they came.
    std::vector<int> selected;
};

// One drag scenario with the state expected after its last stroke. The name becomes part of the
// test's name, so it may hold only letters, digits and underscores and must be unique.
struct DragCase {
    const char* name;
    int items;
    int maxPerLine;
    UIGridBag::Arrangement arrangement;
    // A positive distance moves towards the end of the list in both directions of layout; a
    // negative one moves back.
    std::vector<std::pair<float, int>> drags;  // distance along the scroll (pixels), frames
    // Whole lines scrolled past, cut down and limited at both ends: 250 pixels over 100-pixel
    // cells give 2, dragging back past the start gives 0, and 42 items at 4 per line make 11
    // lines, so 11 - 5 = 6 is the last value.
    int offsetRows;
    // First entry that owns a cell, normally offsetRows * maxPerLine. When the last line is not
    // full, the window is pulled back to stay filled: 42 items with 20 cells start at 22 and not
    // at 6 * 4 = 24, and 31 items with 18 cells start at 13.
    int windowStart;
    // Never more than the capacity, and fewer when the list is shorter: 12 items give 12 cells.
    int cells;
};

class UIGridBagDragTest : public UIGridBagTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(UIGridBagDragTest, CustomGridMovesItsWindowAsTheFingerDrags) {
    const DragCase& c = GetParam();
    Start(c.maxPerLine, c.arrangement);
    grid->AddCustomDataList(Items(c.items));
    world.Step();
    for (auto [distance, frames] : c.drags) {
        // The sign of x is turned because dragging a horizontal grid to the left brings up later
        // entries, while a vertical one goes forward with positive y.
        Vector2 delta = c.arrangement == UIGridBag::Arrangement::Vertical ? Vector2(0, distance) : Vector2(-distance, 0);
        DragBy(delta, frames);
    }
    EXPECT_EQ(grid->mOffsetRows, c.offsetRows);
    ExpectWindow(c.windowStart, c.cells);
    // Counts the objects under the grid as well as the bound entries, so an active cell left
    // behind without an entry is noticed.
    EXPECT_EQ(Cells(), c.cells);
}

using A = UIGridBag::Arrangement;
// View 400 x 300, cells 100 x 100: Vertical capacity 4 x 5 (V 5); Horizontal m x 6 (V 5).
INSTANTIATE_TEST_SUITE_P(Drags, UIGridBagDragTest, ::testing::Values(
    DragCase{"OneLine", 40, 4, A::Vertical, {{100, 4}}, 1, 4, 20},
    DragCase{"ThreeLinesInOneFrame", 40, 4, A::Vertical, {{300, 1}}, 3, 12, 20},
    DragCase{"ToTheEndLastLineNotFull", 42, 4, A::Vertical, {{2000, 1}}, 6, 22, 20},
    DragCase{"DownAndBack", 40, 4, A::Vertical, {{300, 1}, {-200, 1}}, 1, 4, 20},
    DragCase{"DownAndBackPastTheStart", 40, 4, A::Vertical, {{300, 1}, {-900, 1}}, 0, 0, 20},
    DragCase{"ShortListNeverMoves", 12, 4, A::Vertical, {{300, 1}}, 0, 0, 12},
    DragCase{"OnePerLine", 30, 1, A::Vertical, {{250, 3}}, 2, 2, 5},
    DragCase{"HorizontalTwoPerColumn", 30, 2, A::Horizontal, {{200, 2}}, 2, 4, 12},
    DragCase{"HorizontalToTheEnd", 31, 3, A::Horizontal, {{3000, 1}}, 6, 13, 18}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return std::string(info.param.name); });

TEST_F(UIGridBagTest, AThousandItemsEndToEndNeverPassTheCapacity) {
    Start(4, A::Vertical);
    grid->AddCustomDataList(Items(1000));
    // Read without a step in between: the cells are filled inside AddCustomDataList, once per cell
    // and not once per item.
    EXPECT_EQ(rows, 20);
    for (int i = 0; i < 50; ++i) {
        DragBy(Vector2(0, i < 49 ? 500.0f : 100.0f), 3);  // 24,600: one past the last start line
        ASSERT_LE(Cells(), 20);
        // Children are counted besides the active cells, so cells that were created and then
        // hidden would also break the limit.
        ASSERT_LE(static_cast<int>(grid->transform()->childCount()), 21);  // cells and the template
    }
    EXPECT_EQ(grid->mOffsetRows, 245);  // L 250 - V 5
    ExpectWindow(980, 20);
    // The same strokes in reverse. Each cell has by then been reused many times and must still
    // return to the first 20 entries.
    for (int i = 0; i < 50; ++i) DragBy(Vector2(0, i < 49 ? -500.0f : -100.0f), 3);
    EXPECT_EQ(grid->mOffsetRows, 0);
    ExpectWindow(0, 20);
    EXPECT_LE(static_cast<int>(grid->transform()->childCount()), 21);
}

TEST_F(UIGridBagTest, EmptyListAndZeroPerLineCreateNoCells) {
    Start(4, A::Vertical);
    // An empty list is a valid call: no cell is made and the offset stays 0.
    grid->AddCustomDataList({});
    world.Step(2);
    EXPECT_EQ(Cells(), 0);
    EXPECT_EQ(grid->mOffsetRows, 0);

    grid->maxPerLine = 0;
    // The line length acts as a divisor in the layout, so zero has to be handled by itself: the
    // capacity becomes 0 and no row is filled, yet the 50 entries are stored.
    grid->AddCustomDataList(Items(50));
    world.Step(2);  // scroll updates with maxPerLine 0 stay defined
    EXPECT_EQ(Cells(), 0);
    EXPECT_EQ(rows, 0);
    EXPECT_EQ(grid->mDataSource.size(), 50u);
    // ExpectWindow cannot be used here, as it divides by maxPerLine itself.
    EXPECT_EQ(grid->CustomCapacity(), 0);
}

TEST_F(UIGridBagTest, NewCellsComeFromTheCellSourceFirstThenFromTheTemplate) {
    Start(4, A::Vertical);
    // Two kept cells, made from the template earlier and parked outside the grid.
    std::vector<GameObject*> kept;
    for (int i = 0; i < 2; ++i) {
        // Made from the grid's own template, so it brings the label that the row callback writes
        // to.
        GameObject* cell = engine::Instantiate(grid->mgridItem.get());
        cell->set_name("kept" + std::to_string(i));
        kept.push_back(cell);
    }
    // A copy to hand out from, so that kept still lists both cells for the parent check at the
    // end.
    std::vector<GameObject*> given = kept;
    int asked = 0;
    // Must be set before the data is added, because that is when the cells are requested. A null
    // answer means there is none to give, and the grid then clones its template.
    grid->mfnNewCell = UIGridBag::CellSource(this, [&]() -> GameObject* {
        ++asked;
        if (given.empty()) return nullptr;
        GameObject* cell = given.back();
        given.pop_back();
        return cell;
    });
    grid->AddCustomDataList(Items(50));
    world.Step(2);
    const int capacity = static_cast<int>(grid->CustomCapacity());
    // With 4 per line the capacity is 20: two requests are answered with a kept cell and 18 with
    // null.
    EXPECT_EQ(asked, capacity) << "asked once per new cell";
    EXPECT_EQ(Cells(), capacity);
    ExpectWindow(0, capacity);  // kept and cloned cells alike: placed, named and filled
    // The grid has to move a supplied cell under itself; these two had been made without a parent.
    for (GameObject* cell : kept) EXPECT_EQ(cell->transform()->parent(), grid->transform());
}

TEST_F(UIGridBagTest, RefreshInPlaceGrowsAndShrinksTheWindow) {
    Start(4, A::Vertical);
    // Eight entries are fewer than the capacity of 20, so only eight cells exist and the longer
    // list that follows has to add twelve.
    grid->AddCustomDataList(Items(8));
    EXPECT_EQ(Cells(), 8);
    std::vector<GridItemData> more = Items(25);
    grid->UpdateCustomDataListAll(more);
    EXPECT_EQ(grid->mDataSource.size(), 25u);
    EXPECT_EQ(Cells(), 20);  // new cells up to the capacity
    ExpectWindow(0, 20);

    // Scrolled three lines (window 12..31 of 40), then cut to 30: the two cells past the end
    // move to the entries just before the window.
    std::vector<GridItemData> forty = Items(40);
    grid->AddCustomDataList(forty);
    world.Step();
    DragBy(Vector2(0, 300), 1);
    ASSERT_EQ(grid->mOffsetRows, 3);
    // Holds the same objects as the longer list and only loses its tail, so entries 30 and 31 are
    // gone while their cells still exist.
    std::vector<GridItemData> thirty(forty.begin(), forty.begin() + 30);
    grid->UpdateCustomDataListAll(thirty);
    world.Step();
    EXPECT_EQ(Cells(), 20);
    for (size_t i = 0; i < grid->mDataSource.size(); ++i) {
        const auto& e = grid->mDataSource[i];
        // The window is now 10 to 29: the cells of entries 30 and 31 serve 10 and 11, and all 20
        // stay in use.
        ASSERT_EQ(static_cast<bool>(e.oTrans), i >= 10) << i;
        if (e.oTrans) {
            EXPECT_EQ(e.oTrans->gameObject()->GetComponent<UIGridItem>()->miCurIndex, static_cast<int>(i));
        }
    }
    // Cut to 5 with no free entry before the window: the surplus cells are destroyed.
    grid->AddCustomDataList(Items(20));
    world.Step();
    // The window starts at entry 0, so there is nothing before it to take the 15 surplus cells.
    grid->UpdateCustomDataListAll(Items(5));
    // The count is read after a step, when the destroyed cells have left the grid.
    world.Step();
    EXPECT_EQ(Cells(), 5);
    ExpectWindow(0, 5);
}

TEST_F(UIGridBagTest, AfterADeleteAClickSelectsTheItemItsCellShows) {
    Start(4, A::Vertical);
    std::vector<GridItemData> items = Items(10);
    grid->AddCustomDataList(items);
    world.Step();
    // The entries behind the deleted one move down by one, so entry 5 now shows item 6; a cell
    // that kept its old binding would select the wrong item.
    grid->DeleteCustomData(items[2]);
    grid->DeleteCustomData(std::make_shared<TestItem>(TestItem{2}));  // not in the list: nothing
    ASSERT_EQ(grid->mDataSource.size(), 9u);
    EXPECT_EQ(Cells(), 9);  // the last cell is hidden and kept
    // Ten cells and the template: the delete removed no object from the grid.
    EXPECT_EQ(grid->transform()->childCount(), 11);
    EXPECT_EQ(world.LabelText(kGrid + "/Item5/Label"), "I6");
    ASSERT_TRUE(world.Tap(kGrid + "/Item5"));
    // The selection is a position in the current list, not an id: position 5 holds the item with
    // id 6.
    EXPECT_EQ(grid->GetSelectedIndex(), 5);
    EXPECT_EQ(grid->GetSelected(), items[6]);
    EXPECT_EQ(grid->GetSelectedGridItem()->oData, items[6]);
    EXPECT_EQ(selected, (std::vector<int>{5}));
    EXPECT_TRUE(world.IsVisible("UI Root/Camera/SampleBagPanel/ScrollView/Item5"));  // the marker, named for the entry
}

TEST_F(UIGridBagTest, SetSelectShowsTheMarkerOnlyAtTheNextViewUpdate) {
    Start(4, A::Vertical);
    std::vector<GridItemData> items = Items(30);
    grid->AddCustomDataList(items);
    // Looked up while it still has its first name and then kept as a pointer, since the grid
    // renames the marker after the selected entry.
    GameObject* marker = world.FindAny("UI Root/Camera/SampleBagPanel/ScrollView/Select");
    grid->SetSelect(7);
    // The event and the selected item are there at once; only the marker waits for the view.
    EXPECT_EQ(selected, (std::vector<int>{7}));
    EXPECT_EQ(grid->GetSelected(), items[7]);
    // A plain step without scrolling does not refresh the view, so the marker is still off until
    // UpdateCustomView is called.
    world.Step();
    EXPECT_FALSE(marker->activeSelf());
    grid->UpdateCustomView();
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_EQ(marker->name(), "Item7");

    // Out of range: nothing selected, the getters give none.
    for (int bad : {-1, 30, 1000}) grid->SetSelect(bad);
    // The bad indices are ignored and the earlier choice of 7 stays.
    EXPECT_EQ(grid->GetSelectedIndex(), 7);
    EXPECT_EQ(grid->GetSelected(-1), nullptr);
    EXPECT_EQ(grid->GetSelected(30), nullptr);
    // Entry 25 is in the list of 30 but outside the first 20, the ones that have cells.
    EXPECT_EQ(grid->GetSelected(25), nullptr);  // an entry without a cell
    EXPECT_NE(grid->GetSelected(3), nullptr);
    // Clearing also drops the selection and hides the marker; otherwise the getters would refer to
    // an entry that no longer exists.
    grid->ClearCustomGrid();
    EXPECT_EQ(grid->GetSelected(), nullptr);
    EXPECT_EQ(grid->GetSelectedGridItem(), nullptr);
    EXPECT_FALSE(marker->activeSelf());
}

TEST_F(UIGridBagTest, ARowCallbackErrorIsLoggedWhileFillingAndReachesTheCallerLater) {
    Start(4, A::Vertical);
    // Takes the place of the callback bound in Start: six items give 6 calls below and not 12.
    grid->BindCustomCallBack(UIGridBag::OnUpdateDataRow(this, [this](UIGridItem* item) {
        ++rows;
        // Thrown after the count, so the failing row is included in rows.
        if (static_cast<TestItem*>(item->oData.get())->id == 3) throw std::runtime_error("bad item");
    }));
    std::vector<GridItemData> items = Items(6);
    grid->AddCustomDataList(items);
    // The error at id 3 must not stop the filling: ids 4 and 5 are still handled, and the failing
    // row keeps its cell.
    EXPECT_EQ(rows, 6);
    EXPECT_EQ(Cells(), 6);
    EXPECT_TRUE(log.Contains("bad item"));
    // A refresh of a single entry does not catch the error, so code that calls it has to expect
    // what its own callback throws.
    EXPECT_THROW(grid->UpdateCustomData(items[3]), std::runtime_error);
    EXPECT_NO_THROW(grid->UpdateCustomData(items[4]));
}

TEST_F(UIGridBagTest, BagEntriesRefreshByTheSameObject) {
    Start(4, A::Vertical);
    auto a = std::make_shared<game::BagItemInfo>();
    a->Id = 11;
    // Matching by Id would refresh the entry for this copy too and raise the count, which is how
    // the test tells the two kinds of match apart.
    auto copy = std::make_shared<game::BagItemInfo>(*a);  // same Id, another object
    grid->AddCustomDataList({a});
    int before = rows;
    grid->UpdateBagCustomData(copy);
    EXPECT_EQ(rows, before);
    grid->UpdateBagCustomData(a);
    // Exactly one more call: only the cell of that entry is filled again.
    EXPECT_EQ(rows, before + 1);
}

// ---- plain mode ----

class UIGridBagPlainTest : public ::testing::Test {
protected:
    // Builds a grid without the sample prefab. The sorting test calls it again for each case, so
    // grid then points to the newest one, and the earlier grids stay in the world.
    void SetUp() override {
        GameObject* root = world.CreateUIRoot();
        GameObject* panelGo = GameObject::Create("Panel");
        panelGo->transform()->SetParent(root->transform()->Find("Camera"), false);
        panelGo->AddComponent<widgets::UIPanel>();
        GameObject* go = GameObject::Create("Grid");
        go->transform()->SetParent(panelGo->transform(), false);
        grid = go->AddComponent<UIGridBag>();
        // Two per line with cells of 10 by 20 gives the four slots that Order() reads. Unequal
        // sides reveal a mix-up of width and height.
        grid->maxPerLine = 2;
        grid->cellWidth = 10;
        grid->cellHeight = 20;
        // Children in this order, with these names and starting positions.
        const std::pair<const char*, Vector3> kids[] = {
            {"c", {5, 0, 1}}, {"a", {-5, 30, 2}}, {"d", {0, 10, 3}}, {"b", {9, -4, 4}}};
        // The z values 1 to 4 differ from child to child, so a layout that overwrites z is
        // noticed.
        for (auto& [name, pos] : kids) {
            GameObject* c = GameObject::Create(name);
            c->transform()->SetParent(go->transform(), false);
            c->transform()->set_localPosition(pos);
        }
    }
    Vector3 Pos(const char* name) const { return grid->transform()->Find(name)->localPosition(); }
    // A child that sits on none of the slots adds no letter, so a wrong position shows up as a
    // short string and not only as a wrong order.
    std::string Order() const {
        // Names by layout slot: (0,0), (10,0), (0,-20), (10,-20).
        std::string out;
        for (Vector3 slot : {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(0, -20, 0), Vector3(10, -20, 0)})
            for (Transform* t : grid->transform()->children())
                if (t->localPosition().x == slot.x && t->localPosition().y == slot.y) out += t->name();
        return out;
    }
    widgets::testing::UIWorld world;
    UIGridBag* grid = nullptr;
};

TEST_F(UIGridBagPlainTest, EachSortingLaysTheChildrenOutInItsOrder) {
    const std::pair<UIGridBag::Sorting, const char*> cases[] = {
        {UIGridBag::Sorting::None, "cadb"},
        {UIGridBag::Sorting::Alphabetic, "abcd"},
        {UIGridBag::Sorting::Horizontal, "adcb"},   // by x: -5, 0, 5, 9
        {UIGridBag::Sorting::Vertical, "adcb"},     // top first: 30, 10, 0, -4
        {UIGridBag::Sorting::Custom, "abcd"},       // the virtual Sort: by name
    };
    for (auto [sorting, order] : cases) {
        SCOPED_TRACE(order);
        // The framework has already called it once, but each case needs children at their starting
        // positions, since the previous layout moved them and the position sortings read them.
        SetUp();
        // Set before the first step, because the grid lays itself out in that step and then
        // switches off.
        grid->sorting = sorting;
        world.Step();
        EXPECT_EQ(Order(), order);
        EXPECT_EQ(Pos("c").z, 1.0f);  // z kept
        EXPECT_FALSE(grid->enabled());  // switched itself off
    }
}

TEST_F(UIGridBagPlainTest, PivotHideInactiveSpringsAndRepositionNow) {
    // An inactive child takes no slot, so only a, b and c are laid out.
    grid->transform()->Find("d")->gameObject()->SetActive(false);
    grid->sorting = UIGridBag::Sorting::Alphabetic;
    grid->pivot = widgets::Pivot::Center;
    int reposition = 0;
    grid->onReposition += UIGridBag::OnReposition::Handler(this, [&] { ++reposition; });
    world.Step();
    // a b / c: the block is 1 x 1 cells beyond the first, centred: (5, -10) subtracted.
    EXPECT_EQ(Pos("a"), Vector3(-5, 10, 2));
    // Before centring the slots are a (0, 0), b (10, 0) and c (0, -20). Half of the 10 by 20
    // extent is taken off: b becomes (10 - 5, 0 + 10) and c (0 - 5, -20 + 10).
    EXPECT_EQ(Pos("b"), Vector3(5, 10, 4));
    EXPECT_EQ(Pos("c"), Vector3(-5, -10, 1));
    EXPECT_EQ(Pos("d"), Vector3(0, 10, 3));  // inactive: untouched
    EXPECT_EQ(reposition, 1);
    EXPECT_FALSE(grid->enabled());

    grid->transform()->Find("c")->set_localPosition(Vector3(50, 50, 1));
    world.Step();
    EXPECT_EQ(Pos("c"), Vector3(50, 50, 1));  // off: nothing moves
    // Switches the grid back on, and the layout follows in the next step, not inside the setter.
    // It runs once, so the event count goes from 1 to 2.
    grid->set_repositionNow(true);
    EXPECT_TRUE(grid->enabled());
    world.Step();
    EXPECT_EQ(Pos("c"), Vector3(-5, -10, 1));
    EXPECT_EQ(reposition, 2);

    // The playing flag is global, so it is on only around this one call and is put back before
    // anything can fail.
    engine::Application::set_isPlaying(true);
    grid->animateSmoothly = true;
    grid->transform()->Find("c")->set_localPosition(Vector3(50, 50, 1));
    grid->Reposition();
    engine::Application::set_isPlaying(false);
    // With smooth animation the child gets a spring with the slot as its target and keeps its
    // position for now; it moves only as frames pass.
    auto* spring = grid->transform()->Find("c")->gameObject()->GetComponent<widgets::SpringPosition>();
    ASSERT_NE(spring, nullptr);
    EXPECT_EQ(spring->strength, 15.0f);
    EXPECT_TRUE(spring->updateScrollView);
    EXPECT_EQ(spring->target, Vector3(-5, -10, 1));
    EXPECT_EQ(Pos("c"), Vector3(50, 50, 1));
    // Long enough for the spring to come to rest; it approaches its target gradually, hence the
    // tolerance in the checks.
    world.Advance(3.0f);
    EXPECT_NEAR(Pos("c").x, -5.0f, 0.01f);
    EXPECT_NEAR(Pos("c").y, -10.0f, 0.01f);
}

// ---- the bag screen as a player uses it ----

TEST_F(UIGridBagTest, APlayerScrollsTwoHundredItemsAndTapsOne) {
    Start(4, A::Vertical);
    std::vector<GridItemData> items = Items(200);
    grid->AddCustomDataList(items);
    world.Step();
    // Collects the label texts of the visible cells in order of index. Most of the 200 entries
    // have no cell at a given moment, so the lookup has to come before the visibility check.
    auto visible = [&] {
        std::vector<std::string> shown;
        for (int i = 0; i < 200; ++i) {
            std::string cell = kGrid + "/Item" + std::to_string(i);
            if (world.FindAny(cell) && world.IsVisible(cell)) shown.push_back(world.LabelText(cell + "/Label"));
        }
        return shown;
    };
    EXPECT_EQ(visible().front(), "I0");
    // Replaces the None that Start sets for exact drags, so the final offset is not known in
    // advance and the checks below work from what is shown.
    scroll->dragEffect = widgets::UIScrollView::DragEffect::Momentum;  // as the screen has it
    for (int i = 0; i < 10; ++i) DragBy(Vector2(0, 200), 6);  // ten slow upward strokes
    world.Advance(2.0f);  // the glide settles
    std::vector<std::string> shown = visible();
    ASSERT_FALSE(shown.empty());
    // Drops the leading "I" of the label to get the id, which equals the index because nothing has
    // been deleted.
    const int first = std::stoi(shown.front().substr(1));
    // Ten strokes of 200 pixels make 2000, or 20 lines of 4 entries; the glide can only add to
    // that.
    EXPECT_GE(first, 80);  // at least 20 lines down
    // The front of the queue must be the first entry of the top line. The product holds at the end
    // of the list too, since 200 items fill their 50 lines.
    EXPECT_EQ(grid->mOffsetRows * 4, grid->FrontQueue()->iIndex);
    for (const std::string& label : shown) {
        const int id = std::stoi(label.substr(1));
        EXPECT_EQ(world.LabelText(kGrid + "/Item" + std::to_string(id) + "/Label"), label);  // each cell shows its own item
    }
    // The sixth visible cell, away from the first one at the edge of the view, where a tap would
    // be more likely to miss.
    const std::string tapped = kGrid + "/Item" + shown[5].substr(1);
    ASSERT_TRUE(world.Tap(tapped));
    EXPECT_EQ(grid->GetSelected(), items[static_cast<size_t>(std::stoi(shown[5].substr(1)))]);
    EXPECT_EQ(selected.back(), std::stoi(shown[5].substr(1)));
}

TEST(UIGridItemTest, ForwardsEachEventOfItsCellWithTheCellFirst) {
    widgets::testing::UIWorld world;
    GameObject* go = GameObject::Create("Cell");
    auto* item = go->AddComponent<UIGridItem>();
    std::string got;
    // Puts a "?" before the event if the first argument is not the cell that was notified, so one
    // string checks sender, values and order together.
    auto note = [&](UIGridItem* who, const std::string& what) { got += (who == item ? "" : "?") + what + " "; };
    // Only an address that identifies the subscriber; nothing is read through it.
    const void* me = &got;
    item->onSubmit += UIGridItem::VoidDelegate::Handler(me, [&](UIGridItem* c) { note(c, "submit"); });
    item->onClick += UIGridItem::VoidDelegate::Handler(me, [&](UIGridItem* c) { note(c, "click"); });
    item->onDoubleClick += UIGridItem::VoidDelegate::Handler(me, [&](UIGridItem* c) { note(c, "double"); });
    item->onHover += UIGridItem::BoolDelegate::Handler(me, [&](UIGridItem* c, bool b) { note(c, b ? "hover1" : "hover0"); });
    item->onPress += UIGridItem::BoolDelegate::Handler(me, [&](UIGridItem* c, bool b) { note(c, b ? "press1" : "press0"); });
    item->onSelect += UIGridItem::BoolDelegate::Handler(me, [&](UIGridItem* c, bool b) { note(c, b ? "select1" : "select0"); });
    // Cast to int so that the text is "scroll3" and not a number with decimals; the drag below
    // does the same with x.
    item->onScroll += UIGridItem::FloatDelegate::Handler(me, [&](UIGridItem* c, float f) { note(c, "scroll" + std::to_string(static_cast<int>(f))); });
    item->onDrag += UIGridItem::VectorDelegate::Handler(me, [&](UIGridItem* c, Vector2 d) { note(c, "drag" + std::to_string(static_cast<int>(d.x))); });
    item->onDrop += UIGridItem::ObjectDelegate::Handler(me, [&](UIGridItem* c, GameObject* o) { note(c, "drop" + o->name()); });
    item->onKey += UIGridItem::KeyCodeDelegate::Handler(me, [&](UIGridItem* c, widgets::KeyCode) { note(c, "key"); });
    using widgets::UIEvent;
    // The default arguments stand for the false state, which is why the press is expected as
    // "press0".
    widgets::UIEventArgs on = widgets::UIEventArgs::State(true), off;
    widgets::UIEventArgs scroll, drag, drop;
    scroll.scroll = 3;
    drag.delta = Vector2(7, 0);
    drop.object = go;
    // The events go straight to the object without pointer input, and no step is needed: the
    // handlers have run by the time each call returns.
    widgets::UICamera::Notify(go, UIEvent::Submit);
    widgets::UICamera::Notify(go, UIEvent::Click);
    widgets::UICamera::Notify(go, UIEvent::DoubleClick);
    widgets::UICamera::Notify(go, UIEvent::Hover, on);
    widgets::UICamera::Notify(go, UIEvent::Press, off);
    widgets::UICamera::Notify(go, UIEvent::Select, on);
    widgets::UICamera::Notify(go, UIEvent::Scroll, scroll);
    widgets::UICamera::Notify(go, UIEvent::Drag, drag);
    widgets::UICamera::Notify(go, UIEvent::Drop, drop);
    widgets::UICamera::Notify(go, UIEvent::Key);
    EXPECT_EQ(got, "submit click double hover1 press0 select1 scroll3 drag7 dropCell key ");
    // No subscribers: nothing happens.
    item->onClick = nullptr;
    // Empties the record, so the earlier "click" cannot hide an event that still gets through with
    // no subscriber.
    got.clear();
    widgets::UICamera::Notify(go, UIEvent::Click);
    EXPECT_EQ(got, "");
}

}  // namespace

}  // namespace ui_grid_bag_test
