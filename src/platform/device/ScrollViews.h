#pragma once
// Scroll views, table views and the pull-to-refresh header, headless.
//
// UIScrollView shows its subviews shifted by contentOffset. A finger dragging in it (its own
// pan recogniser) moves the offset: within [-inset, contentSize - size] or, with bounces, past
// the edges too; at the drag's end an offset past an edge settles back (the delegate hears
// "will decelerate", and on the next turn of the main loop "did end decelerating").
//
// UITableView asks its data source for sections, rows and cells and its delegate for heights,
// section headers and footers; it holds cells only for the rows in sight, reusing those that
// left sight by reuse identifier. A tap selects a row; a leftward swipe on a row the data
// source can edit shows a delete button (titled by the delegate, "Delete" otherwise) whose tap
// commits the delete. Inserts and deletes check the data source's new counts: a count that
// does not add up is logged and the table reloads whole.
//
// Main thread.
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Controls.h"
#include "platform/device/DeviceViews.h"

namespace device {

struct UIEdgeInsets {
    double top = 0, left = 0, bottom = 0, right = 0;
    friend bool operator==(const UIEdgeInsets&, const UIEdgeInsets&) = default;
};

class UIScrollView;

class UIScrollViewDelegate {
public:
    virtual ~UIScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(UIScrollView&) {}
    virtual void scrollViewWillBeginDragging(UIScrollView&) {}
    virtual void scrollViewDidEndDragging(UIScrollView&, bool /*willDecelerate*/) {}
    virtual void scrollViewWillBeginDecelerating(UIScrollView&) {}
    virtual void scrollViewDidEndDecelerating(UIScrollView&) {}
};

class UIScrollView : public UIView {
public:
    explicit UIScrollView(CGRect frame = {});
    ~UIScrollView() override;
    std::string className() const override { return "UIScrollView"; }
    CGPoint boundsOrigin() const override { return contentOffset_; }

    CGSize contentSize;
    UIEdgeInsets contentInset;
    bool bounces = true;
    bool scrollEnabled = true;
    UIScrollViewDelegate* scrollDelegate = nullptr;  // not owned

    CGPoint contentOffset() const { return contentOffset_; }
    // Moves the content (an animation sets the final offset at once); tells the delegate.
    void setContentOffset(CGPoint offset, bool animated = false);
    bool isDragging() const { return dragging_; }
    // The largest offset the content allows (never below the top-left inset).
    CGPoint maxContentOffset() const;
    CGPoint minContentOffset() const { return {-contentInset.left, -contentInset.top}; }

protected:
    virtual void DidScroll();
    // Who hears the scrolling: the scroll delegate (a table's delegate unless one is set).
    virtual UIScrollViewDelegate* Listener() const { return scrollDelegate; }
    // A drag the view takes for itself before scrolling (a table's row swipe); true: taken.
    virtual bool TakeDrag(UIPanGestureRecognizer&) { return false; }

private:
    void OnPan(UIPanGestureRecognizer& pan);
    CGPoint contentOffset_;
    CGPoint dragStart_;
    bool dragging_ = false;
    bool swiping_ = false;
};

struct NSIndexPath {
    int section = 0;
    int row = 0;
    friend bool operator==(const NSIndexPath&, const NSIndexPath&) = default;
    friend auto operator<=>(const NSIndexPath&, const NSIndexPath&) = default;
};

class UITableViewCell : public UIView {
public:
    explicit UITableViewCell(std::string reuseIdentifier = {});
    std::string className() const override { return "UITableViewCell"; }
    const std::string& reuseIdentifier() const { return reuseIdentifier_; }
    // Subviews of a cell's content; the text label is one of them.
    std::shared_ptr<UIView> contentView;
    std::shared_ptr<UILabel> textLabel;
    bool selected = false;
    // The line along the cell's foot, set by its table as it lays the cell out: from the left
    // inset to the width less the right one (none when the insets leave no width).
    UIEdgeInsets separatorInset{0, 15, 0, 0};
    UIColor separatorColor = "lightGray";
    // Before the table hands the cell out again.
    virtual void prepareForReuse() { selected = false; }
    void drawContent(ViewCanvas& canvas) const override;

private:
    std::string reuseIdentifier_;
};

class UITableView;

class UITableViewDataSource {
public:
    virtual ~UITableViewDataSource() = default;
    virtual int numberOfSectionsInTableView(UITableView&) { return 1; }
    virtual int numberOfRowsInSection(UITableView&, int section) = 0;
    virtual std::shared_ptr<UITableViewCell> cellForRowAtIndexPath(UITableView&, NSIndexPath path) = 0;
    virtual bool canEditRowAtIndexPath(UITableView&, NSIndexPath) { return false; }
    // The player confirmed the delete: the data source drops the row and calls deleteRows.
    virtual void commitDeleteForRowAtIndexPath(UITableView&, NSIndexPath) {}
};

class UITableViewDelegate : public UIScrollViewDelegate {
public:
    // Negative: the table's rowHeight / no header or footer.
    virtual double heightForRowAtIndexPath(UITableView&, NSIndexPath) { return -1; }
    virtual double heightForHeaderInSection(UITableView&, int) { return -1; }
    virtual double heightForFooterInSection(UITableView&, int) { return -1; }
    virtual std::shared_ptr<UIView> viewForHeaderInSection(UITableView&, int) { return nullptr; }
    virtual std::shared_ptr<UIView> viewForFooterInSection(UITableView&, int) { return nullptr; }
    virtual void willDisplayCell(UITableView&, UITableViewCell&, NSIndexPath) {}
    virtual void didSelectRowAtIndexPath(UITableView&, NSIndexPath) {}
    virtual std::string titleForDeleteConfirmationButton(UITableView&, NSIndexPath) { return "Delete"; }
};

class UITableView : public UIScrollView {
public:
    enum class ScrollPosition { None, Top, Middle, Bottom };
    explicit UITableView(CGRect frame = {});
    std::string className() const override { return "UITableView"; }

    UITableViewDataSource* dataSource = nullptr;  // not owned
    UITableViewDelegate* delegate = nullptr;      // not owned; also the scroll delegate
    double rowHeight = 44;
    double sectionHeaderHeight = 0;
    double sectionFooterHeight = 0;
    UIEdgeInsets separatorInset{0, 15, 0, 0};  // of every row's foot line
    UIColor separatorColor = "lightGray";
    // Above the first section and below the last.
    void setTableHeaderView(std::shared_ptr<UIView> view);
    void setTableFooterView(std::shared_ptr<UIView> view);

    // Asks the data source again, drops every cell into the reuse queues, shows the rows in sight.
    void reloadData();
    // A cell left sight earlier with this identifier (prepared for reuse), or null.
    std::shared_ptr<UITableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);
    void beginUpdates();
    void endUpdates();
    void insertRowsAtIndexPaths(const std::vector<NSIndexPath>& paths);
    void deleteRowsAtIndexPaths(const std::vector<NSIndexPath>& paths);
    void scrollToRowAtIndexPath(NSIndexPath path, ScrollPosition position, bool animated = false);
    void selectRowAtIndexPath(NSIndexPath path);
    void deselectRowAtIndexPath(NSIndexPath path);

    int numberOfSections() const { return static_cast<int>(rows_.size()); }
    int numberOfRowsInSection(int section) const;
    CGRect rectForRowAtIndexPath(NSIndexPath path) const;  // content coordinates
    // The cell shown for the row (null when the row is out of sight).
    UITableViewCell* cellForRowAtIndexPath(NSIndexPath path) const;
    bool indexPathForCell(const UITableViewCell& cell, NSIndexPath* path) const;
    bool indexPathForRowAtPoint(CGPoint contentPoint, NSIndexPath* path) const;
    std::vector<UITableViewCell*> visibleCells() const;
    bool indexPathForSelectedRow(NSIndexPath* path) const;
    // The row whose delete button shows (after a swipe), if any.
    bool indexPathForDeleteConfirmation(NSIndexPath* path) const;
    size_t reuseQueueSize() const;

protected:
    void DidScroll() override;
    bool TakeDrag(UIPanGestureRecognizer& pan) override;
    UIScrollViewDelegate* Listener() const override { return scrollDelegate ? scrollDelegate : delegate; }

private:
    struct Shown {
        NSIndexPath path;
        std::shared_ptr<UITableViewCell> cell;
    };
    void Measure();
    void LayOut();
    void Recycle(std::shared_ptr<UITableViewCell> cell);
    void OnTap(UIGestureRecognizer& tap);
    void HideDeleteButton();
    void ShowDeleteButton(NSIndexPath path);

    std::vector<int> rows_;                   // rows per section, as last asked
    std::vector<std::vector<double>> tops_;   // each row's top (content coordinates)
    std::vector<std::vector<double>> heights_;
    std::vector<double> headerTops_, headerHeights_, footerTops_, footerHeights_;
    std::vector<std::shared_ptr<UIView>> sectionViews_;  // headers and footers shown
    std::vector<Shown> shown_;
    std::vector<std::shared_ptr<UITableViewCell>> reusable_;
    std::shared_ptr<UIView> headerView_, footerView_;
    bool hasSelection_ = false;
    NSIndexPath selected_;
    int updateDepth_ = 0;
    std::vector<int> rowsBeforeUpdates_;
    std::vector<int> inserted_, deleted_;  // per section, within updates
    bool hasDeleteButton_ = false;
    NSIndexPath deletePath_;
    std::shared_ptr<UIButton> deleteButton_;
    bool swiping_ = false;
    NSIndexPath swipePath_;
    bool committed_ = false;  // the delete button took the last tap
};

class RefreshTableHeaderView;

class RefreshTableHeaderDelegate {
public:
    virtual ~RefreshTableHeaderDelegate() = default;
    virtual void refreshTableHeaderDidTriggerRefresh(RefreshTableHeaderView&) = 0;
    virtual bool refreshTableHeaderDataSourceIsLoading(RefreshTableHeaderView&) = 0;
    // Seconds since the epoch of the last update, shown under the status.
    virtual double refreshTableHeaderDataSourceLastUpdated(RefreshTableHeaderView&) = 0;
};

// A header that sits above a scroll view's content (added to it with a frame ending at y 0).
// The owner forwards the scroll view's did-scroll and did-end-dragging events; a drag ending
// pulled past kTriggerHeight, while the delegate is not loading, triggers the refresh and holds
// the content open by kLoadingInset until the owner says loading has finished.
class RefreshTableHeaderView : public UIView {
public:
    enum class State { Normal, Pulling, Loading };
    static constexpr double kTriggerHeight = 65;
    static constexpr double kLoadingInset = 60;
    static constexpr const char* kPullText = "Pull down to refresh...";
    static constexpr const char* kReleaseText = "Release to refresh...";
    static constexpr const char* kLoadingText = "Loading...";
    explicit RefreshTableHeaderView(CGRect frame = {});
    std::string className() const override { return "RefreshTableHeaderView"; }
    RefreshTableHeaderDelegate* delegate = nullptr;  // not owned

    void refreshLastUpdatedDate();
    void refreshScrollViewDidScroll(UIScrollView& scrollView);
    void refreshScrollViewDidEndDragging(UIScrollView& scrollView);
    void refreshScrollViewDataSourceDidFinishedLoading(UIScrollView& scrollView);
    State state() const { return state_; }
    std::string statusText() const { return statusLabel_->text; }
    std::string lastUpdatedText() const { return updatedLabel_->text; }

private:
    void SetState(State state);
    State state_ = State::Normal;
    std::shared_ptr<UILabel> statusLabel_, updatedLabel_;
};

}  // namespace device
