#include "platform/device/ScrollViews.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/device/RunLoop.h"
#include "platform/device/ViewPicture.h"
#include "platform/engine/Debug.h"

namespace device {

// ---- scroll views ----

UIScrollView::UIScrollView(CGRect frame) : UIView(frame) {
    clipsToBounds = true;
    auto pan = std::make_shared<UIPanGestureRecognizer>(
        [this](UIGestureRecognizer& g) { OnPan(static_cast<UIPanGestureRecognizer&>(g)); });
    pan->view = this;
    addGestureRecognizer(pan);
}

UIScrollView::~UIScrollView() = default;

CGPoint UIScrollView::maxContentOffset() const {
    const CGPoint min = minContentOffset();
    return {std::max(min.x, contentSize.width + contentInset.right - frame.width),
            std::max(min.y, contentSize.height + contentInset.bottom - frame.height)};
}

void UIScrollView::setContentOffset(CGPoint offset, bool animated) {
    if (animated) {
        UIView::animate(0.3, [&] { contentOffset_ = offset; });
    } else {
        contentOffset_ = offset;
    }
    DidScroll();
}

void UIScrollView::DidScroll() {
    if (UIScrollViewDelegate* d = Listener()) d->scrollViewDidScroll(*this);
}

void UIScrollView::OnPan(UIPanGestureRecognizer& pan) {
    using State = UIGestureRecognizer::State;
    if (pan.state == State::Began) {
        swiping_ = TakeDrag(pan);
        if (swiping_ || !scrollEnabled) return;
        dragging_ = true;
        dragStart_ = contentOffset_;
        if (UIScrollViewDelegate* d = Listener()) d->scrollViewWillBeginDragging(*this);
    }
    if (swiping_) {
        TakeDrag(pan);
        if (pan.state == State::Ended || pan.state == State::Cancelled) swiping_ = false;
        return;
    }
    if (!dragging_) return;
    const CGPoint t = pan.translationInView();
    const CGPoint min = minContentOffset(), max = maxContentOffset();
    CGPoint next{dragStart_.x - t.x, dragStart_.y - t.y};
    // Sideways only over wider content; past an edge only when bouncing.
    if (contentSize.width <= frame.width || !bounces) next.x = std::clamp(next.x, min.x, max.x);
    if (!bounces) next.y = std::clamp(next.y, min.y, max.y);
    if (next != contentOffset_) setContentOffset(next);
    if (pan.state != State::Ended && pan.state != State::Cancelled) return;

    dragging_ = false;
    auto outside = [this] {
        const CGPoint lo = minContentOffset(), hi = maxContentOffset();
        return contentOffset_.x < lo.x || contentOffset_.y < lo.y || contentOffset_.x > hi.x || contentOffset_.y > hi.y;
    };
    UIScrollViewDelegate* d = Listener();
    if (d) d->scrollViewDidEndDragging(*this, outside());
    // The delegate may have changed the insets (a refresh holding the content open).
    if (!outside()) return;
    if ((d = Listener())) d->scrollViewWillBeginDecelerating(*this);
    const CGPoint lo = minContentOffset(), hi = maxContentOffset();
    setContentOffset({std::clamp(contentOffset_.x, lo.x, hi.x), std::clamp(contentOffset_.y, lo.y, hi.y)}, true);
    // Held weakly: a scroll view gone by the next turn hears nothing.
    std::weak_ptr<UIView> weak = weak_from_this();
    RunLoop::PerformAfterDelay(0, [weak] {
        auto self = std::static_pointer_cast<UIScrollView>(weak.lock());
        if (!self) return;
        if (UIScrollViewDelegate* l = self->Listener()) l->scrollViewDidEndDecelerating(*self);
    });
}

// ---- table views ----

UITableViewCell::UITableViewCell(std::string reuseIdentifier)
    : UIView(CGRect{0, 0, 320, 44}), reuseIdentifier_(std::move(reuseIdentifier)) {
    backgroundColor = "white";
    contentView = std::make_shared<UIView>(bounds());
    textLabel = std::make_shared<UILabel>(CGRect{15, 0, 290, 44});
    textLabel->userInteractionEnabled = false;
    contentView->addSubview(textLabel);
    addSubview(contentView);
}

void UITableViewCell::drawContent(ViewCanvas& canvas) const {
    const CGRect b = bounds();
    const double width = b.width - separatorInset.left - separatorInset.right;
    if (width > 0 && b.height >= 1) canvas.Fill({separatorInset.left, b.height - 1, width, 1}, separatorColor);
}

UITableView::UITableView(CGRect frame) : UIScrollView(frame) {
    auto tap = std::make_shared<UITapGestureRecognizer>([this](UIGestureRecognizer& g) { OnTap(g); });
    tap->view = this;
    addGestureRecognizer(tap);
}

void UITableView::setTableHeaderView(std::shared_ptr<UIView> view) {
    if (headerView_) headerView_->removeFromSuperview();
    headerView_ = std::move(view);
    if (headerView_) addSubview(headerView_);
    reloadData();
}

void UITableView::setTableFooterView(std::shared_ptr<UIView> view) {
    if (footerView_) footerView_->removeFromSuperview();
    footerView_ = std::move(view);
    if (footerView_) addSubview(footerView_);
    reloadData();
}

int UITableView::numberOfRowsInSection(int section) const {
    return section >= 0 && section < numberOfSections() ? rows_[static_cast<size_t>(section)] : 0;
}

void UITableView::Measure() {
    rows_.clear();
    tops_.clear();
    heights_.clear();
    headerTops_.clear();
    headerHeights_.clear();
    footerTops_.clear();
    footerHeights_.clear();
    for (auto& v : sectionViews_) v->removeFromSuperview();
    sectionViews_.clear();
    double y = 0;
    if (headerView_) {
        headerView_->frame = {0, 0, frame.width, headerView_->frame.height};
        y = headerView_->frame.height;
    }
    const int sections = dataSource ? std::max(0, dataSource->numberOfSectionsInTableView(*this)) : 0;
    for (int s = 0; s < sections; ++s) {
        const int rows = std::max(0, dataSource->numberOfRowsInSection(*this, s));
        rows_.push_back(rows);
        auto section = [&](bool header) {
            double h = delegate ? (header ? delegate->heightForHeaderInSection(*this, s)
                                          : delegate->heightForFooterInSection(*this, s))
                                : -1;
            if (h < 0) h = header ? sectionHeaderHeight : sectionFooterHeight;
            (header ? headerTops_ : footerTops_).push_back(y);
            (header ? headerHeights_ : footerHeights_).push_back(h);
            if (delegate && h > 0) {
                if (auto v = header ? delegate->viewForHeaderInSection(*this, s) : delegate->viewForFooterInSection(*this, s)) {
                    v->frame = {0, y, frame.width, h};
                    addSubview(v);
                    sectionViews_.push_back(std::move(v));
                }
            }
            y += h;
        };
        section(true);
        tops_.emplace_back();
        heights_.emplace_back();
        for (int r = 0; r < rows; ++r) {
            double h = delegate ? delegate->heightForRowAtIndexPath(*this, {s, r}) : -1;
            if (h < 0) h = rowHeight;
            tops_.back().push_back(y);
            heights_.back().push_back(h);
            y += h;
        }
        section(false);
    }
    if (footerView_) {
        footerView_->frame = {0, y, frame.width, footerView_->frame.height};
        y += footerView_->frame.height;
    }
    contentSize = {frame.width, y};
}

CGRect UITableView::rectForRowAtIndexPath(NSIndexPath p) const {
    if (p.section < 0 || p.section >= numberOfSections() || p.row < 0 || p.row >= rows_[static_cast<size_t>(p.section)])
        return {};
    const auto s = static_cast<size_t>(p.section), r = static_cast<size_t>(p.row);
    return {0, tops_[s][r], frame.width, heights_[s][r]};
}

void UITableView::Recycle(std::shared_ptr<UITableViewCell> cell) {
    if (hasDeleteButton_ && deleteButton_ && deleteButton_->superview() == cell.get()) HideDeleteButton();
    cell->removeFromSuperview();
    if (!cell->reuseIdentifier().empty()) reusable_.push_back(std::move(cell));
}

void UITableView::LayOut() {
    const double top = contentOffset().y, bottom = top + frame.height;
    auto inSight = [&](NSIndexPath p) {
        const CGRect r = rectForRowAtIndexPath(p);
        return r.height > 0 && r.y < bottom && r.y + r.height > top;
    };
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (inSight(it->path)) {
            ++it;
        } else {
            Recycle(std::move(it->cell));
            it = shown_.erase(it);
        }
    }
    if (!dataSource) return;
    for (int s = 0; s < numberOfSections(); ++s) {
        for (int r = 0; r < rows_[static_cast<size_t>(s)]; ++r) {
            const NSIndexPath p{s, r};
            if (!inSight(p) || cellForRowAtIndexPath(p)) continue;
            auto cell = dataSource->cellForRowAtIndexPath(*this, p);
            if (!cell) {
                engine::Debug::LogError("UITableView: the data source gave no cell for row " + std::to_string(r) +
                                        " of section " + std::to_string(s));
                continue;
            }
            cell->frame = rectForRowAtIndexPath(p);
            cell->contentView->frame = cell->bounds();
            cell->selected = hasSelection_ && selected_ == p;
            cell->separatorInset = separatorInset;
            cell->separatorColor = separatorColor;
            addSubview(cell);
            if (delegate) delegate->willDisplayCell(*this, *cell, p);
            shown_.push_back({p, std::move(cell)});
        }
    }
}

void UITableView::reloadData() {
    HideDeleteButton();
    for (auto& s : shown_) Recycle(std::move(s.cell));
    shown_.clear();
    Measure();
    if (hasSelection_ && rectForRowAtIndexPath(selected_).height <= 0) hasSelection_ = false;
    LayOut();
}

std::shared_ptr<UITableViewCell> UITableView::dequeueReusableCellWithIdentifier(const std::string& identifier) {
    auto it = std::find_if(reusable_.begin(), reusable_.end(),
                           [&](const auto& c) { return c->reuseIdentifier() == identifier; });
    if (it == reusable_.end()) return nullptr;
    auto cell = std::move(*it);
    reusable_.erase(it);
    cell->prepareForReuse();
    return cell;
}

size_t UITableView::reuseQueueSize() const { return reusable_.size(); }

void UITableView::beginUpdates() {
    if (updateDepth_++ > 0) return;
    rowsBeforeUpdates_ = rows_;
    inserted_.assign(rows_.size(), 0);
    deleted_.assign(rows_.size(), 0);
}

void UITableView::endUpdates() {
    if (updateDepth_ == 0 || --updateDepth_ > 0) return;
    const int sections = dataSource ? std::max(0, dataSource->numberOfSectionsInTableView(*this)) : 0;
    std::string fault;
    if (static_cast<size_t>(sections) != rowsBeforeUpdates_.size()) {
        fault = "the data source has " + std::to_string(sections) + " sections, the table " +
                std::to_string(rowsBeforeUpdates_.size());
    } else {
        for (int s = 0; s < sections && fault.empty(); ++s) {
            const auto i = static_cast<size_t>(s);
            const int expected = rowsBeforeUpdates_[i] + inserted_[i] - deleted_[i];
            const int now = dataSource->numberOfRowsInSection(*this, s);
            if (now != expected)
                fault = "section " + std::to_string(s) + " has " + std::to_string(now) + " rows, the updates make " +
                        std::to_string(expected);
        }
    }
    if (!fault.empty()) engine::Debug::LogError("UITableView: invalid update: " + fault + "; reloading");
    reloadData();
}

void UITableView::insertRowsAtIndexPaths(const std::vector<NSIndexPath>& paths) {
    beginUpdates();
    for (const NSIndexPath& p : paths)
        if (p.section >= 0 && static_cast<size_t>(p.section) < inserted_.size()) ++inserted_[static_cast<size_t>(p.section)];
    endUpdates();
}

void UITableView::deleteRowsAtIndexPaths(const std::vector<NSIndexPath>& paths) {
    beginUpdates();
    for (const NSIndexPath& p : paths)
        if (p.section >= 0 && static_cast<size_t>(p.section) < deleted_.size()) ++deleted_[static_cast<size_t>(p.section)];
    endUpdates();
}

void UITableView::scrollToRowAtIndexPath(NSIndexPath path, ScrollPosition position, bool animated) {
    const CGRect r = rectForRowAtIndexPath(path);
    if (r.height <= 0) {
        engine::Debug::LogError("UITableView: no row " + std::to_string(path.row) + " in section " +
                                std::to_string(path.section) + " to scroll to");
        return;
    }
    double y = contentOffset().y;
    switch (position) {
        case ScrollPosition::Top: y = r.y; break;
        case ScrollPosition::Middle: y = r.y + r.height / 2 - frame.height / 2; break;
        case ScrollPosition::Bottom: y = r.y + r.height - frame.height; break;
        case ScrollPosition::None:
            if (r.y < y) y = r.y;
            else if (r.y + r.height > y + frame.height) y = r.y + r.height - frame.height;
            break;
    }
    y = std::clamp(y, minContentOffset().y, maxContentOffset().y);
    setContentOffset({contentOffset().x, y}, animated);
}

UITableViewCell* UITableView::cellForRowAtIndexPath(NSIndexPath path) const {
    for (const auto& s : shown_)
        if (s.path == path) return s.cell.get();
    return nullptr;
}

bool UITableView::indexPathForCell(const UITableViewCell& cell, NSIndexPath* path) const {
    for (const auto& s : shown_)
        if (s.cell.get() == &cell) {
            if (path) *path = s.path;
            return true;
        }
    return false;
}

bool UITableView::indexPathForRowAtPoint(CGPoint p, NSIndexPath* path) const {
    for (int s = 0; s < numberOfSections(); ++s)
        for (int r = 0; r < rows_[static_cast<size_t>(s)]; ++r)
            if (rectForRowAtIndexPath({s, r}).Contains(p)) {
                if (path) *path = {s, r};
                return true;
            }
    return false;
}

std::vector<UITableViewCell*> UITableView::visibleCells() const {
    std::vector<std::pair<NSIndexPath, UITableViewCell*>> sorted;
    for (const auto& s : shown_) sorted.emplace_back(s.path, s.cell.get());
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<UITableViewCell*> cells;
    for (const auto& [p, c] : sorted) cells.push_back(c);
    return cells;
}

void UITableView::selectRowAtIndexPath(NSIndexPath path) {
    if (rectForRowAtIndexPath(path).height <= 0) return;
    if (hasSelection_)
        if (UITableViewCell* old = cellForRowAtIndexPath(selected_)) old->selected = false;
    hasSelection_ = true;
    selected_ = path;
    if (UITableViewCell* cell = cellForRowAtIndexPath(path)) cell->selected = true;
}

void UITableView::deselectRowAtIndexPath(NSIndexPath path) {
    if (!hasSelection_ || !(selected_ == path)) return;
    hasSelection_ = false;
    if (UITableViewCell* cell = cellForRowAtIndexPath(path)) cell->selected = false;
}

bool UITableView::indexPathForSelectedRow(NSIndexPath* path) const {
    if (hasSelection_ && path) *path = selected_;
    return hasSelection_;
}

bool UITableView::indexPathForDeleteConfirmation(NSIndexPath* path) const {
    if (hasDeleteButton_ && path) *path = deletePath_;
    return hasDeleteButton_;
}

void UITableView::DidScroll() {
    LayOut();
    UIScrollView::DidScroll();
}

void UITableView::OnTap(UIGestureRecognizer& tap) {
    if (committed_ || hasDeleteButton_) {  // a tap while a delete button shows only puts it away
        committed_ = false;
        HideDeleteButton();
        return;
    }
    const CGPoint at = tap.locationInView();
    NSIndexPath path;
    if (!indexPathForRowAtPoint({at.x + contentOffset().x, at.y + contentOffset().y}, &path)) return;
    selectRowAtIndexPath(path);
    if (delegate) delegate->didSelectRowAtIndexPath(*this, path);
}

bool UITableView::TakeDrag(UIPanGestureRecognizer& pan) {
    using State = UIGestureRecognizer::State;
    const CGPoint t = pan.translationInView();
    if (pan.state == State::Began) {
        if (hasDeleteButton_) HideDeleteButton();
        if (!dataSource || t.x >= 0 || std::fabs(t.x) <= std::fabs(t.y)) return false;
        const CGPoint start = pan.locationInView();
        if (!indexPathForRowAtPoint({start.x - t.x + contentOffset().x, start.y - t.y + contentOffset().y}, &swipePath_))
            return false;
        swiping_ = dataSource->canEditRowAtIndexPath(*this, swipePath_);
        return swiping_;
    }
    if (swiping_ && pan.state == State::Ended) {
        swiping_ = false;
        if (t.x <= -30) ShowDeleteButton(swipePath_);
    }
    return true;
}

void UITableView::ShowDeleteButton(NSIndexPath path) {
    UITableViewCell* cell = cellForRowAtIndexPath(path);
    if (!cell) return;
    HideDeleteButton();
    const std::string title = delegate ? delegate->titleForDeleteConfirmationButton(*this, path) : "Delete";
    deleteButton_ = std::make_shared<UIButton>(CGRect{cell->frame.width - 82, 0, 82, cell->frame.height});
    deleteButton_->backgroundColor = "red";
    deleteButton_->setTitle(title.empty() ? "Delete" : title);
    deleteButton_->setTitleColor("white");
    std::weak_ptr<UIView> weak = weak_from_this();
    deleteButton_->addTarget(this, [weak, this](UIControl&) {
        if (weak.expired()) return;
        NSIndexPath p = deletePath_;
        HideDeleteButton();
        committed_ = true;
        if (dataSource) dataSource->commitDeleteForRowAtIndexPath(*this, p);
    }, kTouchUpInside);
    cell->addSubview(deleteButton_);
    hasDeleteButton_ = true;
    deletePath_ = path;
}

void UITableView::HideDeleteButton() {
    hasDeleteButton_ = false;
    if (!deleteButton_) return;
    // Kept until the end of the call: the button may be the one sending.
    auto button = std::move(deleteButton_);
    button->removeFromSuperview();
    RunLoop::PerformAfterDelay(0, [button] {});
}

// ---- pull-to-refresh header ----

RefreshTableHeaderView::RefreshTableHeaderView(CGRect frame) : UIView(frame) {
    backgroundColor = UIColor::colorWithRGBA(226 / 255.0, 231 / 255.0, 237 / 255.0);
    statusLabel_ = std::make_shared<UILabel>(CGRect{0, frame.height - 48, frame.width, 20});
    updatedLabel_ = std::make_shared<UILabel>(CGRect{0, frame.height - 30, frame.width, 20});
    for (const auto& l : {statusLabel_, updatedLabel_}) {
        l->userInteractionEnabled = false;
        l->font = UIFont::systemFontOfSize(l == statusLabel_ ? 13 : 12);
        addSubview(l);
    }
    SetState(State::Normal);
}

void RefreshTableHeaderView::refreshLastUpdatedDate() {
    if (!delegate) return;
    const auto when = static_cast<std::time_t>(delegate->refreshTableHeaderDataSourceLastUpdated(*this));
    std::tm local{};
    localtime_r(&when, &local);
    char text[64];
    std::strftime(text, sizeof text, "Last Updated: %Y-%m-%d %H:%M", &local);
    updatedLabel_->text = text;
}

void RefreshTableHeaderView::SetState(State state) {
    state_ = state;
    switch (state) {
        case State::Normal: statusLabel_->text = kPullText; break;
        case State::Pulling: statusLabel_->text = kReleaseText; break;
        case State::Loading: statusLabel_->text = kLoadingText; break;
    }
}

void RefreshTableHeaderView::refreshScrollViewDidScroll(UIScrollView& scrollView) {
    if (state_ == State::Loading || !scrollView.isDragging()) return;
    const bool loading = delegate && delegate->refreshTableHeaderDataSourceIsLoading(*this);
    const double y = scrollView.contentOffset().y;
    if (state_ == State::Pulling && y > -kTriggerHeight && !loading) {
        SetState(State::Normal);
    } else if (state_ == State::Normal && y < -kTriggerHeight && !loading) {
        SetState(State::Pulling);
    }
}

void RefreshTableHeaderView::refreshScrollViewDidEndDragging(UIScrollView& scrollView) {
    const bool loading = delegate && delegate->refreshTableHeaderDataSourceIsLoading(*this);
    if (scrollView.contentOffset().y > -kTriggerHeight || loading || state_ == State::Loading) return;
    if (delegate) delegate->refreshTableHeaderDidTriggerRefresh(*this);
    SetState(State::Loading);
    scrollView.contentInset.top = kLoadingInset;
}

void RefreshTableHeaderView::refreshScrollViewDataSourceDidFinishedLoading(UIScrollView& scrollView) {
    scrollView.contentInset.top = 0;
    SetState(State::Normal);
    const CGPoint min = scrollView.minContentOffset();
    if (scrollView.contentOffset().y < min.y) scrollView.setContentOffset({scrollView.contentOffset().x, min.y}, true);
}

}  // namespace device
