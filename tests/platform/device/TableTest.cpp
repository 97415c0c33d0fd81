// Scroll views, tables and the pull-to-refresh header, driven by the finger (ViewDriver).
#include <gtest/gtest.h>

#include "platform/device/Nib.h"
#include "platform/device/ScrollViews.h"
#include "platform/device/ViewDriver.h"
#include "support/LogCapture.h"
#include "support/UIWorld.h"

namespace table_test {

namespace {

using device::CGPoint;
using device::CGRect;
using device::NSIndexPath;
using device::UITableView;
using device::UITableViewCell;
using device::ViewDriver;

// Three sections of 2, 3 and 30 rows; row 1 of section 1 is 60 high, headers 20.
class Source : public device::UITableViewDataSource, public device::UITableViewDelegate {
public:
    std::vector<int> rows{2, 3, 30};
    int made = 0;
    std::vector<std::string> log;
    std::vector<NSIndexPath> deleted;

    int numberOfSectionsInTableView(UITableView&) override { return static_cast<int>(rows.size()); }
    int numberOfRowsInSection(UITableView&, int s) override { return rows[static_cast<size_t>(s)]; }
    std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(UITableView& t, NSIndexPath p) override {
        auto cell = t.dequeueReusableCellWithIdentifier("row");
        if (!cell) {
            cell = std::make_shared<UITableViewCell>("row");
            ++made;
        }
        cell->textLabel->text = "row " + std::to_string(p.section) + "." + std::to_string(p.row);
        return cell;
    }
    bool canEditRowAtIndexPath(UITableView&, NSIndexPath p) override { return p.section == 0; }
    void commitDeleteForRowAtIndexPath(UITableView& t, NSIndexPath p) override {
        deleted.push_back(p);
        --rows[static_cast<size_t>(p.section)];
        t.deleteRowsAtIndexPaths({p});
    }
    double heightForRowAtIndexPath(UITableView&, NSIndexPath p) override {
        return p == NSIndexPath{1, 1} ? 60 : -1;
    }
    double heightForHeaderInSection(UITableView&, int) override { return 20; }
    void willDisplayCell(UITableView&, UITableViewCell& c, NSIndexPath) override { log.push_back(c.textLabel->text); }
    void didSelectRowAtIndexPath(UITableView&, NSIndexPath p) override {
        log.push_back("select " + std::to_string(p.section) + "." + std::to_string(p.row));
    }
    std::string titleForDeleteConfirmationButton(UITableView&, NSIndexPath) override { return "删除"; }
};

class DeviceTables : public ::testing::Test {
protected:
    DeviceTables() {
        table = std::make_shared<UITableView>(CGRect{0, 0, 320, 300});
        table->identifier = "table";
        table->dataSource = &source;
        table->delegate = &source;
        root()->addSubview(table);
        table->reloadData();
    }
    device::UIView* root() { return device::UIApplication::rootViewController()->view.get(); }
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        for (auto* c : table->visibleCells()) texts.push_back(c->textLabel->text);
        return texts;
    }
    widgets::testing::UIWorld world;
    Source source;
    std::shared_ptr<UITableView> table;
};

TEST_F(DeviceTables, SectionsHeightsAndCellsInSight) {
    struct Row {
        NSIndexPath path;
        double top, height;
    };
    const Row rows[] = {
        {{0, 0}, 20, 44}, {{0, 1}, 64, 44},    // section 0 after its header
        {{1, 0}, 128, 44}, {{1, 1}, 172, 60},  // a taller row
        {{1, 2}, 232, 44}, {{2, 0}, 296, 44},  // section 2 after its header at 276
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.path.section) + "." + std::to_string(r.path.row));
        const CGRect rect = table->rectForRowAtIndexPath(r.path);
        EXPECT_EQ(rect.y, r.top);
        EXPECT_EQ(rect.height, r.height);
    }
    EXPECT_EQ(table->contentSize.height, 20 * 3 + 44 * 34 + 60);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"row 0.0", "row 0.1", "row 1.0", "row 1.1", "row 1.2", "row 2.0"}));
    EXPECT_EQ(source.log, Shown()) << "each shown row was announced once, in order";
    EXPECT_EQ(table->rectForRowAtIndexPath({3, 0}).height, 0) << "no such section";
}

TEST_F(DeviceTables, CellsLeavingSightAreReused) {
    const int first = source.made;
    table->setContentOffset({0, 1000});
    EXPECT_EQ(source.made, first + 1) << "the cells scrolled away were handed out again";
    for (auto* c : table->visibleCells()) {
        NSIndexPath p;
        ASSERT_TRUE(table->indexPathForCell(*c, &p));
        const CGRect r = table->rectForRowAtIndexPath(p);
        EXPECT_LT(r.y, 1300);
        EXPECT_GT(r.y + r.height, 1000);
    }
    table->scrollToRowAtIndexPath({0, 1}, UITableView::ScrollPosition::Top);
    EXPECT_EQ(table->contentOffset().y, 64);
    table->scrollToRowAtIndexPath({2, 29}, UITableView::ScrollPosition::Bottom);
    EXPECT_EQ(table->contentOffset().y, table->contentSize.height - 300);
    EXPECT_EQ(Shown().back(), "row 2.29");
    EXPECT_LE(source.made, 10) << "a screenful of cells serves the whole table";
}

TEST_F(DeviceTables, UpdatesCheckTheDataSourceCounts) {
    source.rows[1] = 4;
    table->insertRowsAtIndexPaths({{1, 3}});
    EXPECT_EQ(table->numberOfRowsInSection(1), 4);

    testsupport::LogCapture logs;
    source.rows[0] = 1;
    table->beginUpdates();
    table->deleteRowsAtIndexPaths({{0, 0}, {0, 1}});  // two deleted, one gone from the data
    table->endUpdates();
    EXPECT_TRUE(logs.Contains("UITableView: invalid update: section 0 has 1 rows, the updates make 0"));
    EXPECT_EQ(table->numberOfRowsInSection(0), 1) << "the table follows its data source";
}

TEST_F(DeviceTables, TapSelectsAndSwipeDeletesAnEditableRow) {
    ASSERT_TRUE(ViewDriver::Tap("row 1.2"));
    NSIndexPath selected;
    ASSERT_TRUE(table->indexPathForSelectedRow(&selected));
    EXPECT_EQ(selected, (NSIndexPath{1, 2}));
    EXPECT_EQ(source.log.back(), "select 1.2");

    std::string error;
    EXPECT_FALSE(ViewDriver::SwipeDelete("row 1.0", &error)) << "the data source cannot edit that row";
    EXPECT_EQ(error, "no delete button showed on \"row 1.0\"");

    ASSERT_TRUE(ViewDriver::SwipeDelete("row 0.1", &error)) << error;
    EXPECT_EQ(source.deleted, (std::vector<NSIndexPath>{{0, 1}}));
    EXPECT_EQ(table->numberOfRowsInSection(0), 1);
    EXPECT_EQ(ViewDriver::Find("row 0.1"), nullptr);
    EXPECT_EQ(source.log.back(), "row 2.1") << "the row below moved up into sight; no selection from the tap";
}

TEST_F(DeviceTables, TheDeleteButtonCarriesItsTitleAndATapElsewherePutsItAway) {
    const CGPoint c = ViewDriver::CenterOf(*table->cellForRowAtIndexPath({0, 0}));
    ViewDriver::TouchDown(c);
    for (int i = 1; i <= 6; ++i) ViewDriver::TouchMove({c.x - 10.0 * i, c.y});
    ViewDriver::TouchUp({c.x - 60, c.y});
    EXPECT_NE(ViewDriver::Find("删除"), nullptr);
    EXPECT_EQ(table->contentOffset().y, 0) << "a sideways swipe does not scroll";
    ASSERT_TRUE(ViewDriver::Tap("row 1.0"));
    EXPECT_EQ(ViewDriver::Find("删除"), nullptr);
    EXPECT_TRUE(source.deleted.empty());
    NSIndexPath none;
    EXPECT_FALSE(table->indexPathForSelectedRow(&none)) << "that tap only put the button away";
}

// The screen that owns a table and its pull-to-refresh header.
class Puller : public device::UITableViewDelegate, public device::RefreshTableHeaderDelegate {
public:
    device::RefreshTableHeaderView* header = nullptr;
    bool loading = false;
    std::vector<std::string> asked;
    void scrollViewDidScroll(device::UIScrollView& s) override { header->refreshScrollViewDidScroll(s); }
    void scrollViewDidEndDragging(device::UIScrollView& s, bool) override {
        header->refreshScrollViewDidEndDragging(s);
    }
    void refreshTableHeaderDidTriggerRefresh(device::RefreshTableHeaderView&) override {
        asked.push_back("trigger");
        loading = true;
    }
    bool refreshTableHeaderDataSourceIsLoading(device::RefreshTableHeaderView&) override {
        if (asked.empty() || asked.back() != "loading?") asked.push_back("loading?");
        return loading;
    }
    double refreshTableHeaderDataSourceLastUpdated(device::RefreshTableHeaderView&) override {
        asked.push_back("updated?");
        return 0;
    }
};

TEST_F(DeviceTables, APullPastTheTopRefreshesOnceUntilLoadingFinishes) {
    Puller puller;
    auto header = std::make_shared<device::RefreshTableHeaderView>(CGRect{0, -300, 320, 300});
    puller.header = header.get();
    header->delegate = &puller;
    table->scrollDelegate = &puller;
    table->addSubview(header);
    header->refreshLastUpdatedDate();
    EXPECT_EQ(puller.asked, std::vector<std::string>{"updated?"});
    EXPECT_TRUE(header->lastUpdatedText().starts_with("Last Updated: 19")) << header->lastUpdatedText();

    ASSERT_TRUE(ViewDriver::Drag("table", {0, 40}));
    EXPECT_EQ(header->state(), device::RefreshTableHeaderView::State::Normal);
    EXPECT_EQ(table->contentOffset().y, 0) << "a short pull settles back";
    EXPECT_EQ(std::count(puller.asked.begin(), puller.asked.end(), "trigger"), 0);

    // Down by 100 and held: the header asks, turns to "release", then refreshes on letting go.
    const CGPoint c = ViewDriver::CenterOf(*table);
    ViewDriver::TouchDown(c);
    for (int i = 1; i <= 10; ++i) ViewDriver::TouchMove({c.x, c.y + 10.0 * i});
    EXPECT_EQ(table->contentOffset().y, -100);
    EXPECT_EQ(header->statusText(), device::RefreshTableHeaderView::kReleaseText);
    ViewDriver::TouchUp({c.x, c.y + 100});
    EXPECT_EQ(puller.asked.back(), "trigger");
    EXPECT_EQ(header->statusText(), device::RefreshTableHeaderView::kLoadingText);
    EXPECT_EQ(table->contentOffset().y, -device::RefreshTableHeaderView::kLoadingInset) << "held open while loading";
    EXPECT_NE(ViewDriver::Find(device::RefreshTableHeaderView::kLoadingText), nullptr) << "the header is in sight";

    ASSERT_TRUE(ViewDriver::Drag("table", {0, 100}));
    EXPECT_EQ(std::count(puller.asked.begin(), puller.asked.end(), "trigger"), 1) << "no second refresh while loading";

    puller.loading = false;
    header->refreshScrollViewDataSourceDidFinishedLoading(*table);
    EXPECT_EQ(table->contentOffset().y, 0);
    EXPECT_EQ(header->statusText(), device::RefreshTableHeaderView::kPullText);
}

class Scroller : public device::UIScrollViewDelegate {
public:
    std::vector<std::string> events;
    void scrollViewWillBeginDragging(device::UIScrollView&) override { events.push_back("begin"); }
    void scrollViewDidEndDragging(device::UIScrollView&, bool decelerate) override {
        events.push_back(decelerate ? "end, settling" : "end");
    }
    void scrollViewWillBeginDecelerating(device::UIScrollView&) override { events.push_back("decelerate"); }
    void scrollViewDidEndDecelerating(device::UIScrollView&) override { events.push_back("stopped"); }
};

TEST_F(DeviceTables, AScrollViewMovesItsContentAndBouncesBack) {
    auto scroll = std::make_shared<device::UIScrollView>(CGRect{400, 0, 200, 200});
    scroll->identifier = "scroll";
    scroll->contentSize = {200, 600};
    auto button = std::make_shared<device::UIButton>(CGRect{20, 400, 160, 40});
    button->setTitle("Deep");
    int taps = 0;
    button->addTarget(this, [&](device::UIControl&) { ++taps; }, device::kTouchUpInside);
    scroll->addSubview(button);
    root()->addSubview(scroll);
    Scroller scroller;
    scroll->scrollDelegate = &scroller;

    ASSERT_TRUE(ViewDriver::Drag("scroll", {0, -300}));
    EXPECT_EQ(scroll->contentOffset().y, 300);
    EXPECT_EQ(scroller.events, (std::vector<std::string>{"begin", "end"}));
    ASSERT_TRUE(ViewDriver::Tap("Deep")) << "the button scrolled into sight takes the tap at its new place";
    EXPECT_EQ(taps, 1);

    scroller.events.clear();
    ASSERT_TRUE(ViewDriver::Drag("scroll", {0, -200}));
    EXPECT_EQ(scroll->contentOffset().y, 400) << "past the end it settles back";
    EXPECT_EQ(scroller.events, (std::vector<std::string>{"begin", "end, settling", "decelerate"}));
    world.Step();
    EXPECT_EQ(scroller.events.back(), "stopped");

    scroll->bounces = false;
    ASSERT_TRUE(ViewDriver::Drag("scroll", {0, 700}));
    EXPECT_EQ(scroll->contentOffset().y, 0) << "without bounces it stops at the edge";
    scroll->scrollEnabled = false;
    ASSERT_TRUE(ViewDriver::Drag("scroll", {0, -100}));
    EXPECT_EQ(scroll->contentOffset().y, 0);
}

// A table from a layout, with the looks the layout gives it; each row's foot line is drawn
// within the separator insets, and a malformed inset refuses the layout.
TEST(DeviceTableLayouts, ALaidOutTableDrawsEachRowsFootLineWithinItsInsets) {
    widgets::testing::UIWorld world;
    world.CreateUIRoot();
    const char* layout = R"({"objects": [ {"class": "UITableView", "id": "list", "frame": [0, 0, 320, 300],
        "properties": {"rowHeight": "30", "separatorInset": "0,40,0,10", "separatorColor": "black",
                       "bounces": "false", "contentInset": "0,0,10,0"}} ]})";
    std::string error;
    auto objects = device::Nib::LoadText(layout, "List", nullptr, {}, &error);
    ASSERT_TRUE(objects) << error;
    auto table = std::dynamic_pointer_cast<UITableView>(objects->at(0));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->rowHeight, 30);
    EXPECT_FALSE(table->bounces);
    EXPECT_EQ(table->contentInset, (device::UIEdgeInsets{0, 0, 10, 0}));
    Source source;
    table->dataSource = &source;
    table->delegate = &source;
    device::UIApplication::rootViewController()->view->addSubview(table);
    table->reloadData();
    world.Step();
    auto picture = world.Render();
    ASSERT_TRUE(picture);
    // Row 0.0 lies from 20 (below its section header) to 50: its foot line is y 49.
    struct Pixel {
        int x, y;
        uint32_t rgba;
    };
    for (const Pixel& p : {Pixel{20, 49, 0xFFFFFFFF}, Pixel{100, 49, 0x000000FF}, Pixel{305, 49, 0x000000FF},
                           Pixel{315, 49, 0xFFFFFFFF}, Pixel{100, 48, 0xFFFFFFFF}}) {
        SCOPED_TRACE(std::to_string(p.x) + "," + std::to_string(p.y));
        EXPECT_EQ(picture->At(p.x, p.y), p.rgba);
    }

    testsupport::LogCapture log;
    EXPECT_FALSE(device::Nib::LoadText(R"({"objects": [ {"class": "UITableView", "id": "list",
        "properties": {"separatorInset": "0,40"}} ]})", "Short", nullptr, {}, &error));
    EXPECT_NE(error.find("separatorInset"), std::string::npos) << error;
}

}  // namespace

}  // namespace table_test
