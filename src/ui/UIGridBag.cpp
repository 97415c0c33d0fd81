/*
 * Lays out cells in a grid, in one of two modes. In plain mode Reposition places the existing
 * children and the component then switches itself off. In custom mode, turned on by
 * BindCustomCallBack, mDataSource holds an entry per data item but just a window of entries owns a
 * cell; OnCustomDrag follows the panel and hands cells from one end of the window to the other,
 * refilling them through the row callback. The queue helpers expect entries with cells to form one
 * unbroken run. Init must have found the parent panel before custom data is added.
 */
#include "ui/UIGridBag.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>

#include "model/BagItemData.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/SpringPosition.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"

namespace game {

using engine::GameObject;
using engine::Mathf;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(UIGridBag);

namespace {

// Float to int64 with truncation toward zero; NaN gives 0 and out-of-range values saturate,
// so a zero cell size or maxPerLine of 0 stays defined.
int64_t TruncSaturated(double v) {
    // NaN is the one value that differs from itself.
    if (v != v) return 0;
    // The limit lies just under 2^63 (about 9.223e18), so the cast at the end stays within int64.
    if (v >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (v <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(v);
}

int ClampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Layout helpers
// ---------------------------------------------------------------------------------------------

Vector3 UIGridBag::CellPosition(int x, int y, float z) const {
    // x counts within a line and y counts lines; rows go down, hence the minus. With 100 x 80
    // cells, x = 2 and y = 1 give (200, -80) when Vertical, where a line is a row, and (100, -160)
    // otherwise, where a line is a column.
    if (arrangement == Arrangement::Vertical) return Vector3(x * cellWidth, -y * cellHeight, z);
    return Vector3(y * cellWidth, -x * cellHeight, z);
}

void UIGridBag::Advance(int& x, int& y) const {
    // With maxPerLine at 0 or below the line has no end and y stays put. With 3 per line, (2, 0)
    // is followed by (0, 1).
    if (maxPerLine <= 0 || x + 1 < maxPerLine) {
        ++x;
    } else {
        x = 0;
        ++y;
    }
}

// The number of cells worth creating: the lines that fit the view plus two, times the cells per
// line. A Vertical grid with a view height of 450, cells 100 high and 4 per line gives 4.5 + 2,
// cut to 6, so 24 cells. Needs mPanel to be set.
int64_t UIGridBag::CustomCapacity() const {
    widgets::UIPanel* panel = mPanel.operator->();
    Vector2 view = panel->GetViewSize();
    double size = arrangement == Arrangement::Vertical ? view.y : view.x;
    double cell = arrangement == Arrangement::Vertical ? cellHeight : cellWidth;
    int64_t perLine = TruncSaturated(static_cast<double>(static_cast<float>(size / cell)) + 2.0);
    if (maxPerLine == 0 || perLine == 0) return 0;
    // Both factors are far below 2^31 in any real screen; saturate rather than overflow.
    long double product = static_cast<long double>(maxPerLine) * static_cast<long double>(perLine);
    if (product > static_cast<long double>(std::numeric_limits<int64_t>::max())) return std::numeric_limits<int64_t>::max();
    if (product < static_cast<long double>(std::numeric_limits<int64_t>::min())) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(product);
}

// ---------------------------------------------------------------------------------------------
// Binding
// ---------------------------------------------------------------------------------------------

void UIGridBag::Bind(Transform* cell, const GridMapper& entry, bool named, bool guarded) {
    if (cell == nullptr) return;
    UIGridItem* item = cell->gameObject()->GetComponent<UIGridItem>();
    if (item == nullptr) return;
    // The item is filled before the callback runs, because the callback receives nothing but the
    // item and reads its index and data from there.
    item->miCurIndex = entry.iIndex;
    item->onClick = UIGridItem::VoidDelegate::Handler(this, &UIGridBag::OnClick);
    item->oData = entry.oData;
    if (named) cell->gameObject()->set_name("Item" + std::to_string(entry.iIndex));
    // Unguarded, an exception from the callback reaches the caller; guarded, it is logged and the
    // work goes on, so one bad row does not stop the filling of a list.
    if (!guarded) {
        mfnOnChangeRow.Invoke(item);
        return;
    }
    try {
        mfnOnChangeRow.Invoke(item);
    } catch (const std::exception& e) {
        engine::Debug::LogError("UIGridBag: the row callback failed for item " + std::to_string(entry.iIndex) + ": " + e.what());
    } catch (...) {
        engine::Debug::LogError("UIGridBag: the row callback failed for item " + std::to_string(entry.iIndex));
    }
}

void UIGridBag::NewCell(GridMapper& entry) {
    GameObject* go = mfnNewCell ? mfnNewCell.Invoke() : nullptr;
    // The template is cloned when there is no factory or when the factory returns null.
    if (go == nullptr) go = engine::Instantiate(mgridItem.operator->());
    Transform* t = go->transform();
    t->SetParent(transform(), false);
    t->set_localPosition(Vector3::zero);
    t->set_localRotation(engine::Quaternion::identity);
    t->set_localScale(Vector3::one);
    // Start hides the template, so a clone of it may begin inactive.
    go->SetActive(true);
    Bind(t, entry, true, true);
    // The guarded Bind above returns even if the callback threw, so the entry still gets to own
    // its cell.
    entry.SetMapper(t);
}

// The cell changes owner before it is bound, so no two entries hold it while the callback runs.
// from must own a cell.
void UIGridBag::MoveCell(GridMapper& from, GridMapper& to, bool named) {
    Transform* cell = from.oTrans.get();
    from.SetMapper(nullptr);
    to.SetMapper(cell);
    Bind(cell, to, named, false);
}

// ---------------------------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------------------------

void UIGridBag::Init() {
    // Set before the panel lookup, so a missing panel is reported once and not on each later call.
    mInitDone = true;
    mPanel = engine::Ref<widgets::UIPanel>(gameObject()->GetComponentInParent<widgets::UIPanel>());
    if (!mPanel) {
        engine::Debug::LogError("UIGridBag \"" + gameObject()->name() + "\" has no UIPanel among its parents");
        return;
    }
    // This position and clip offset are what PanelReset goes back to.
    mPanelInitPos = mPanel->transform()->localPosition();
    mPanelInitOffest = mPanel->clipOffset();
}

void UIGridBag::Start() {
    if (!mInitDone) Init();
    // The origin from which OnCustomDrag measures how far the list has been scrolled.
    if (mPanel) mPanelPos = mPanel->transform()->localPosition();
    if (mgridItem) mgridItem->SetActive(false);
    bool smooth = animateSmoothly;
    // Switched off for the first layout so that cells appear in place instead of sliding there;
    // the setting is restored right after.
    animateSmoothly = false;
    Reposition();
    animateSmoothly = smooth;
    // Custom mode needs Update each frame to follow the drag. Plain mode does not, and
    // set_repositionNow enables the component again when a layout is wanted.
    set_enabled(mbCustomGrid);
}

void UIGridBag::BindCustomCallBack(OnUpdateDataRow fn_ChangeRow) {
    // To be set before data is added, since cells are filled through this callback as they are
    // created.
    mfnOnChangeRow = std::move(fn_ChangeRow);
    mbCustomGrid = true;
}

void UIGridBag::StartCustom() {
    if (!mInitDone) Init();
    bool smooth = animateSmoothly;
    animateSmoothly = false;
    // The panel goes back to its start first, so that mPanelPos below records the unscrolled
    // position. Recording it before the reset would shift the measured scroll by the old offset.
    PanelReset();
    Reposition();
    mPanelPos = mPanel->transform()->localPosition();
    animateSmoothly = smooth;
    set_enabled(mbCustomGrid);
}

void UIGridBag::Update() {
    if (mbCustomGrid) {
        OnCustomDrag();
    } else if (mReposition) {
        Reposition();
    }
    // In plain mode this ends the updates after the pending layout has run.
    set_enabled(mbCustomGrid);
}

// ---------------------------------------------------------------------------------------------
// Custom mode: filling
// ---------------------------------------------------------------------------------------------

void UIGridBag::AddCustomDataList(const std::vector<GridItemData>& list) {
    ClearCustomGrid();
    for (const GridItemData& d : list) AddCustomData(d);
    // One layout pass after the loop places the whole list; until then the new cells sit at the
    // origin.
    UpdateCustomView();
}

void UIGridBag::AddCustomData(GridItemData oData) {
    const int64_t capacity = CustomCapacity();
    GridMapper entry;
    entry.oData = std::move(oData);
    // The index is the size before the entry is appended, so it matches the entry's place. With a
    // capacity of 24, entries 0 to 23 get a cell here and later ones hold data alone until
    // scrolling brings them a cell. This method does no layout, so call UpdateCustomView after
    // adding single entries.
    entry.iIndex = static_cast<int>(mDataSource.size());
    if (static_cast<int64_t>(entry.iIndex) < capacity) NewCell(entry);
    mDataSource.push_back(std::move(entry));
}

void UIGridBag::UpdateCustomDataListAll(const std::vector<GridItemData>& list) {
    const size_t n = list.size();
    const size_t c = mDataSource.size();
    // Walks the longer of the two lengths, both taken before any change. Shared places get new
    // data in their existing cells, surplus entries are popped from the back one per step, and
    // extra data is appended. Going from 5 entries to 3 refreshes 0 to 2 and pops twice.
    for (size_t i = 0; i < std::max(n, c); ++i) {
        if (i < n && i < c) {
            GridMapper& e = mDataSource[i];
            e.SetData(list[i]);
            if (e.oTrans) Bind(e.oTrans.get(), e, false, false);
        } else if (i >= n) {
            GridMapper& last = mDataSource.back();
            if (last.oTrans) {
                // The cell of the removed entry goes to the entry just before the window, which
                // keeps the run unbroken and the number of cells the same. If the window already
                // starts at entry 0 there is no such entry, and the cell is destroyed.
                if (GridMapper* front = FrontEmptyQueue()) {
                    MoveCell(last, *front, false);
                } else {
                    engine::Destroy(last.oTrans->gameObject());
                }
            }
            mDataSource.pop_back();
        } else {
            const int64_t capacity = CustomCapacity();
            GridMapper entry;
            entry.oData = list[i];
            entry.iIndex = static_cast<int>(mDataSource.size());
            if (static_cast<int64_t>(mDataSource.size()) < capacity) NewCell(entry);
            mDataSource.push_back(std::move(entry));
        }
    }
    UpdateCustomView();
}

void UIGridBag::UpdateCustomDataList(const std::vector<GridItemData>& list) {
    for (const GridItemData& d : list) UpdateCustomData(d);
}

// Finds the first entry holding this very object; an equal copy does not match. Linear in the
// number of entries.
int UIGridBag::FindEntry(const GridItemData& data) const {
    for (size_t i = 0; i < mDataSource.size(); ++i)
        if (mDataSource[i].oData == data) return static_cast<int>(i);
    return -1;
}

void UIGridBag::UpdateCustomData(const GridItemData& odata) {
    int i = FindEntry(odata);
    // Meant for an object whose content changed in place: it is found by identity and its row is
    // drawn again. Unknown objects are ignored.
    if (i < 0) return;
    GridMapper& e = mDataSource[static_cast<size_t>(i)];
    e.SetData(odata);
    if (e.oTrans) Bind(e.oTrans.get(), e, false, false);
}

void UIGridBag::UpdateBagCustomData(const GridItemData& odata) {
    // The same object necessarily has the same Id; identity is checked first so that an entry
    // holding another kind of item is never read as a bag entry.
    if (!odata) return;
    const auto* wanted = static_cast<const BagItemInfo*>(odata.get());
    for (GridMapper& e : mDataSource) {
        if (e.oData != odata) continue;
        if (static_cast<const BagItemInfo*>(e.oData.get())->Id != wanted->Id) continue;
        e.SetData(odata);
        // An entry outside the window has no cell; its data is shown when scrolling binds one to
        // it.
        if (e.oTrans) Bind(e.oTrans.get(), e, false, false);
        return;
    }
}

void UIGridBag::DeleteCustomData(const GridItemData& oData) {
    int start = FindEntry(oData);
    if (start < 0) return;
    // The last entry has no successor: it is removed below, so its cell is not filled again.
    for (size_t i = static_cast<size_t>(start); i + 1 < mDataSource.size(); ++i) {
        GridMapper& e = mDataSource[i];
        e.oData = mDataSource[i + 1].oData;
        if (!e.oTrans) continue;
        if (UIGridItem* item = e.oTrans->gameObject()->GetComponent<UIGridItem>()) {
            item->miCurIndex = e.iIndex;
            item->oData = e.oData;
            mfnOnChangeRow.Invoke(item);
        }
    }
    // After the shift the last entry is a duplicate of the one before it, or the deleted entry
    // itself if that was the last.
    GridMapper& last = mDataSource.back();
    if (last.oTrans) {
        // Kept as a hidden child: the pool never grows past its capacity again.
        last.oTrans->gameObject()->SetActive(false);
        last.SetMapper(nullptr);
    }
    mDataSource.pop_back();
}

// ---------------------------------------------------------------------------------------------
// Custom mode: clearing, layout, scrolling
// ---------------------------------------------------------------------------------------------

void UIGridBag::PanelReset() {
    auto* sv = gameObject()->GetComponentInParent<widgets::UIScrollView>();
    if (sv == nullptr) return;
    // A spring still running would pull the panel away from the position set next.
    sv->DisableSpring();
    mPanel->transform()->set_localPosition(mPanelInitPos);
    // Position and clip offset belong together: resetting one alone would move the visible area
    // off the cells.
    mPanel->set_clipOffset(mPanelInitOffest);
    sv->DisableSpring();
    sv->UpdateScrollbars(true);
}

void UIGridBag::ClearCustomGrid() {
    PanelReset();
    miSelectIndex = -1;
    // The entries hold the references to the cells, so the cells are destroyed before the list is
    // cleared.
    for (GridMapper& e : mDataSource)
        if (e.oTrans) engine::Destroy(e.oTrans->gameObject());
    if (mSelectItem) mSelectItem->SetActive(false);
    mDataSource.clear();
}

void UIGridBag::UpdateCustomView() {
    // Hidden first and shown again in the loop, so the marker stays off when no entry has the
    // selected index.
    if (mSelectItem) mSelectItem->SetActive(false);
    int x = 0, y = 0;
    // Entries without a cell are counted too, so a position depends on the index alone: with 4 per
    // line, entry 9 is at x = 1, y = 2 wherever the window stands.
    for (GridMapper& e : mDataSource) {
        if (Transform* t = e.oTrans.get()) {
            // A cell already in place is left alone: moving it would mark its whole subtree
            // changed, every scroll step, for every cell of the window.
            const Vector3 now = t->localPosition();
            const Vector3 want = CellPosition(x, y, now.z);
            if (want.x != now.x || want.y != now.y) t->set_localPosition(want);
        }
        if (e.iIndex == miSelectIndex && mSelectItem) {
            mSelectItem->set_name("Item" + std::to_string(miSelectIndex));
            mSelectItem->SetActive(true);
        }
        Advance(x, y);
    }
}

// Turns the distance the panel has moved into whole lines and shifts the window by the difference
// from mOffsetRows. For example, 40 entries at 4 per line make 10 lines; a Vertical view 450 high
// with cells of 100 shows 6. Moved up by 250, the panel has scrolled 2 lines, so 4 * 2 = 8 cells
// go from entries 0 to 7 to entries 24 to 31.
void UIGridBag::OnCustomDrag() {
    const int64_t count = static_cast<int64_t>(mDataSource.size());
    const Vector3 panelPos = mPanel->transform()->localPosition();
    const Vector2 view = mPanel->GetViewSize();
    const int64_t lines = Mathf::CeilToInt(static_cast<float>(count) / static_cast<float>(maxPerLine));
    int64_t visible, scrolled;
    if (arrangement == Arrangement::Horizontal) {
        visible = static_cast<int64_t>(Mathf::FloorToInt(view.x / cellWidth)) + 1;
        // Scrolling forward moves the panel left in a Horizontal grid and up in the other, so the
        // two differences have opposite signs and both grow with the scroll.
        scrolled = Mathf::ToIntTruncated((mPanelPos.x - panelPos.x) / cellWidth);
    } else {
        visible = static_cast<int64_t>(Mathf::ToIntTruncated(view.y / cellHeight)) + 2;
        scrolled = Mathf::ToIntTruncated((panelPos.y - mPanelPos.y) / cellHeight);
    }
    // Too few entries to fill the window, so there is nothing to recycle.
    if (count < static_cast<int64_t>(maxPerLine) * visible) return;
    // The upper limit stops the window at the last line, and 0 holds it at the start when the
    // panel is pulled past its beginning.
    const int target = ClampToInt(std::max<int64_t>(std::min(scrolled, lines - visible), 0));
    if (target == mOffsetRows) return;
    if (target > mOffsetRows) {
        const int64_t moves = static_cast<int64_t>(maxPerLine) * (static_cast<int64_t>(target) - mOffsetRows);
        for (int64_t k = 0; k < moves; ++k) {
            // Forward: the first cell of the window moves to the entry right behind the last one.
            // Both ends are looked up again on each step because each move shifts them.
            GridMapper* front = FrontQueue();
            GridMapper* tail = TailEmptyQueue();
            // No free entry is left beyond the window, or no entry has a cell.
            if (front == nullptr || tail == nullptr) break;
            MoveCell(*front, *tail, true);
        }
    } else {
        const int64_t moves = static_cast<int64_t>(maxPerLine) * (static_cast<int64_t>(mOffsetRows) - target);
        for (int64_t k = 0; k < moves; ++k) {
            // Backward: the mirror image, from the last cell to the entry right before the first.
            GridMapper* tail = TailQueue();
            GridMapper* front = FrontEmptyQueue();
            if (front == nullptr || tail == nullptr) break;
            MoveCell(*tail, *front, true);
        }
    }
    // Updated after the moves, whose count depends on the old value; the moved cells then get
    // their new positions.
    mOffsetRows = target;
    UpdateCustomView();
}

UIGridBag::GridMapper* UIGridBag::FrontQueue() const {
    // The helpers are const, but their callers change the entry they get, hence the cast. The
    // pointer is good until mDataSource grows or shrinks.
    for (const GridMapper& e : mDataSource)
        if (e.oTrans) return const_cast<GridMapper*>(&e);
    return nullptr;
}

UIGridBag::GridMapper* UIGridBag::TailQueue() const {
    // The test comes before the decrement, so the unsigned index reaches 0 and the loop ends
    // without wrapping.
    for (size_t i = mDataSource.size(); i-- > 0;)
        if (mDataSource[i].oTrans) return const_cast<GridMapper*>(&mDataSource[i]);
    return nullptr;
}

UIGridBag::GridMapper* UIGridBag::FrontEmptyQueue() const {
    for (size_t i = 0; i < mDataSource.size(); ++i) {
        if (!mDataSource[i].oTrans) continue;
        // The entry just ahead of the window; null when the window already starts at entry 0.
        return i == 0 ? nullptr : const_cast<GridMapper*>(&mDataSource[i - 1]);
    }
    return nullptr;
}

UIGridBag::GridMapper* UIGridBag::TailEmptyQueue() const {
    for (size_t i = mDataSource.size(); i-- > 0;) {
        if (!mDataSource[i].oTrans) continue;
        // The entry just behind the window; null when the window reaches the end of the list.
        return i + 1 == mDataSource.size() ? nullptr : const_cast<GridMapper*>(&mDataSource[i + 1]);
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Selection
// ---------------------------------------------------------------------------------------------

void UIGridBag::OnClick(UIGridItem* item) {
    // Stored before the notification, so a handler that calls GetSelected gets the clicked entry.
    // The view is refreshed last, to show the marker.
    miSelectIndex = item->miCurIndex;
    if (SelectItem) SelectItem.Invoke(miSelectIndex);
    UpdateCustomView();
}

void UIGridBag::OnClickItem(UIGridItem* oItem, GameObject* OSubItem) {
    if (fnonClickSubItem) fnonClickSubItem.Invoke(oItem, OSubItem);
}

void UIGridBag::SetSelect(int iSelectIndex) {
    // An index outside the list is ignored and the old selection stays. The marker is not
    // refreshed here but by the next UpdateCustomView.
    if (iSelectIndex < 0 || iSelectIndex >= static_cast<int>(mDataSource.size())) return;
    miSelectIndex = iSelectIndex;
    SelectItem.Invoke(iSelectIndex);
}

GridItemData UIGridBag::GetSelected() const {
    if (miSelectIndex < 0 || miSelectIndex >= static_cast<int>(mDataSource.size())) return nullptr;
    // The data is there even when the selected entry has been scrolled out of the window, unlike
    // the cell lookups below, which then give null.
    return mDataSource[static_cast<size_t>(miSelectIndex)].oData;
}

GameObject* UIGridBag::GetSelected(int index) const {
    if (index < 0 || index >= static_cast<int>(mDataSource.size())) return nullptr;
    Transform* t = mDataSource[static_cast<size_t>(index)].oTrans.get();
    return t != nullptr ? t->gameObject() : nullptr;
}

UIGridItem* UIGridBag::GetSelectedGridItem() const {
    if (miSelectIndex < 0 || miSelectIndex >= static_cast<int>(mDataSource.size())) return nullptr;
    Transform* t = mDataSource[static_cast<size_t>(miSelectIndex)].oTrans.get();
    return t != nullptr ? t->gameObject()->GetComponent<UIGridItem>() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Plain mode
// ---------------------------------------------------------------------------------------------

void UIGridBag::set_repositionNow(bool value) {
    if (!value) return;
    // Records the request and wakes the component, so in plain mode the layout runs in the next
    // Update and several requests in one frame cost one pass.
    mReposition = true;
    set_enabled(true);
}

int UIGridBag::SortByName(Transform* a, Transform* b) { return widgets::UIGrid::SortByName(a, b); }
int UIGridBag::SortHorizontal(Transform* a, Transform* b) { return widgets::UIGrid::SortHorizontal(a, b); }
int UIGridBag::SortVertical(Transform* a, Transform* b) { return widgets::UIGrid::SortVertical(a, b); }

void UIGridBag::Sort(std::vector<Transform*>& list) {
    // Stable, so children that compare equal keep their child order.
    std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) { return SortByName(a, b) < 0; });
}

void UIGridBag::Reposition() {
    // Called on an active grid before Start has run: the request is noted and left to Start, which
    // does Init and then the layout. An inactive or disabled grid goes on and initialises itself
    // here.
    if (engine::Application::isPlaying() && !mInitDone && enabled() && gameObject()->activeInHierarchy()) {
        mReposition = true;
        return;
    }
    if (!mInitDone) Init();
    mReposition = false;
    const bool playing = engine::Application::isPlaying();
    int x = 0, y = 0, maxX = 0, maxY = 0;
    std::vector<Transform*> children;
    for (Transform* t : transform()->children()) {
        if (hideInactive && !t->gameObject()->activeSelf()) continue;
        children.push_back(t);
    }
    // The flag sorted with Sorting::None also enters this branch and, like Custom, ends in Sort,
    // which orders by name.
    if (sorting != Sorting::None || sorted) {
        auto by = [&](int (*cmp)(Transform*, Transform*)) {
            std::stable_sort(children.begin(), children.end(), [cmp](Transform* a, Transform* b) { return cmp(a, b) < 0; });
        };
        if (sorting == Sorting::Alphabetic) by(&SortByName);
        else if (sorting == Sorting::Horizontal) by(&SortHorizontal);
        else if (sorting == Sorting::Vertical) by(&SortVertical);
        else Sort(children);
        for (Transform* t : children) {
            Vector3 pos = CellPosition(x, y, t->localPosition().z);
            // With animation the cell glides to its place, so its position is not yet final when
            // this method returns.
            if (animateSmoothly && playing) {
                widgets::SpringPosition* sp = widgets::SpringPosition::Begin(t->gameObject(), pos, 15.0f);
                sp->updateScrollView = true;
            } else {
                t->set_localPosition(pos);
            }
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
            Advance(x, y);
        }
    } else {
        // Child order: placed directly; the block's extent is not tracked on this path, so a
        // pivot other than top-left does not shift it.
        for (Transform* t : children) {
            t->set_localPosition(CellPosition(x, y, t->localPosition().z));
            Advance(x, y);
        }
    }
    if (pivot != widgets::Pivot::TopLeft) {
        Vector2 po = widgets::NGUIMath::GetPivotOffset(pivot);
        float fx, fy;
        if (arrangement == Arrangement::Vertical) {
            fx = Mathf::Lerp(0.0f, maxY * cellWidth, po.x);
            fy = Mathf::Lerp(-maxX * cellHeight, 0.0f, po.y);
        } else {
            fx = Mathf::Lerp(0.0f, maxX * cellWidth, po.x);
            fy = Mathf::Lerp(-maxY * cellHeight, 0.0f, po.y);
        }
        for (Transform* t : transform()->children()) {
            // The same filter as in the collection above, so the shift applies to the children
            // that were placed.
            if (hideInactive && !t->gameObject()->activeSelf()) continue;
            widgets::SpringPosition::ShiftBack(t, fx, fy);
        }
    }
    // Follows the pivot shift, since the bounds depend on where the children finally stand.
    if (keepWithinPanel && mPanel) mPanel->ConstrainTargetToBounds(transform(), true);
    if (onReposition) onReposition.Invoke();
}

// ---------------------------------------------------------------------------------------------
// Prefab
// ---------------------------------------------------------------------------------------------

void UIGridBag::Deserialize(const engine::Properties& p) {
    // A key that is absent leaves the current value alone, and an unknown name is logged and
    // changes nothing.
    if (p.Has("arrangement")) {
        std::string s = p.GetString("arrangement");
        if (s == "Horizontal") arrangement = Arrangement::Horizontal;
        else if (s == "Vertical") arrangement = Arrangement::Vertical;
        else p.LogError("arrangement", "unknown arrangement " + s);
    }
    if (p.Has("sorting")) {
        // The position in this list is cast to Sorting, so the order must match the enumerators
        // and the loop limit must match the length.
        static constexpr std::string_view names[] = {"None", "Alphabetic", "Horizontal", "Vertical", "Custom"};
        std::string s = p.GetString("sorting");
        bool known = false;
        for (int i = 0; i < 5; ++i)
            if (names[i] == s) sorting = static_cast<Sorting>(i), known = true;
        if (!known) p.LogError("sorting", "unknown sorting " + s);
    }
    if (p.Has("pivot")) {
        // Parsed into a local first, so a failed parse cannot disturb pivot.
        widgets::Pivot pv;
        if (widgets::ParsePivot(p.GetString("pivot"), pv)) pivot = pv;
        else p.LogError("pivot", "unknown pivot " + p.GetString("pivot"));
    }
    maxPerLine = p.GetInt("maxPerLine", maxPerLine);
    cellWidth = p.GetFloat("cellWidth", cellWidth);
    cellHeight = p.GetFloat("cellHeight", cellHeight);
    animateSmoothly = p.GetBool("animateSmoothly", animateSmoothly);
    hideInactive = p.GetBool("hideInactive", hideInactive);
    keepWithinPanel = p.GetBool("keepWithinPanel", keepWithinPanel);
    sorted = p.GetBool("sorted", sorted);
    if (p.Has("mgridItem")) mgridItem = engine::Ref<GameObject>(p.GetGameObject("mgridItem"));
    if (p.Has("mSelectItem")) mSelectItem = engine::Ref<GameObject>(p.GetGameObject("mSelectItem"));
}

void UIGridBag::OnCloned(const engine::CloneContext& context) {
    // The template and marker references are passed through the clone context. The callbacks are
    // dropped, as they belong to users of the source grid; a clone needs BindCustomCallBack again
    // before it is filled.
    mgridItem = context.Map(mgridItem);
    mSelectItem = context.Map(mSelectItem);
    onReposition = nullptr;
    fnonClickSubItem = nullptr;
    SelectItem = nullptr;
    mfnOnChangeRow = nullptr;
    mfnNewCell = nullptr;
}

}  // namespace game
