/*
 * Computes a cell position for each child taking part and writes it directly or hands it to a
 * spring. Reposition is the full pass: GetChildList filters and sorts, ResetPosition places and
 * aligns, then come the optional panel constraint and the event. The component stays enabled only
 * while work is pending: Start and Update switch it off, and set_repositionNow switches it on
 * again.
 */
#include "platform/widgets/UIGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/SpringPosition.h"
#include "platform/widgets/UIPanel.h"

namespace widgets {

using engine::Transform;
using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(UIGrid);

// Enabling is part of the request, since Update has normally disabled the component. Passing false
// does not cancel a pending request.
void UIGrid::set_repositionNow(bool value) {
    if (!value) return;
    mReposition = true;
    set_enabled(true);
}

// Plain character comparison: "Item10" sorts before "Item2", so numbered names need leading zeros
// to follow their numbers.
int UIGrid::SortByName(Transform* a, Transform* b) { return a->name().compare(b->name()); }
// Returns a sign and not the difference, because a gap of 0.5 cast to int would count as equal.
int UIGrid::SortHorizontal(Transform* a, Transform* b) {
    float x = a->localPosition().x, y = b->localPosition().x;
    return x < y ? -1 : (x > y ? 1 : 0);
}
// The operands are swapped because y grows upwards: a child at y 0 comes before one at y -200.
int UIGrid::SortVertical(Transform* a, Transform* b) {
    float x = b->localPosition().y, y = a->localPosition().y;
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Without a comparison the list keeps child order.
void UIGrid::Sort(std::vector<Transform*>& list) {
    if (onCustomSort) {
        std::stable_sort(list.begin(), list.end(), [this](Transform* a, Transform* b) { return onCustomSort(a, b) < 0; });
    }
}

std::vector<Transform*> UIGrid::GetChildList() {
    std::vector<Transform*> list;
    for (Transform* t : transform()->children()) {
        // Tests the child's own flag, so an inactive parent of the grid does not empty the layout.
        if (hideInactive && !t->gameObject()->activeSelf()) continue;
        list.push_back(t);
    }
    // CellSnap moves each child to the cell nearest its own position, so order has no effect there
    // and sorting is skipped.
    if (sorting != Sorting::None && arrangement != Arrangement::CellSnap) {
        auto by = [&](int (*cmp)(Transform*, Transform*)) {
            std::stable_sort(list.begin(), list.end(), [cmp](Transform* a, Transform* b) { return cmp(a, b) < 0; });
        };
        if (sorting == Sorting::Alphabetic) by(&SortByName);
        else if (sorting == Sorting::Horizontal) by(&SortHorizontal);
        else if (sorting == Sorting::Vertical) by(&SortVertical);
        else Sort(list);
    }
    return list;
}

// Builds and sorts the list on each call; a loop over the children is cheaper with one
// GetChildList. An index outside the list gives nullptr.
Transform* UIGrid::GetChild(int index) {
    std::vector<Transform*> list = GetChildList();
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

// Counts in layout order, with children hidden by hideInactive left out; -1 when the transform is
// not in the list.
int UIGrid::GetIndex(Transform* trans) {
    std::vector<Transform*> list = GetChildList();
    auto it = std::find(list.begin(), list.end(), trans);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// x counts cells within a line and y counts lines; Vertical swaps their roles. With maxPerLine 3
// and cells of 200, the sixth child has x 2 and y 1: Horizontal puts it at (400, -200), Vertical
// at (200, -400). Depth is kept.
void UIGrid::ResetPosition(const std::vector<Transform*>& list) {
    mReposition = false;
    int x = 0, y = 0, maxX = 0, maxY = 0;
    for (Transform* t : list) {
        Vector3 pos = t->localPosition();
        const float depth = pos.z;
        if (arrangement == Arrangement::CellSnap) {
            // A size of zero or less leaves the axis alone and avoids dividing by zero. With cells
            // of 200, x 290 gives 1.45, rounds to 1 and lands on 200.
            if (cellWidth > 0) pos.x = std::nearbyint(pos.x / cellWidth) * cellWidth;
            if (cellHeight > 0) pos.y = std::nearbyint(pos.y / cellHeight) * cellHeight;
        } else if (arrangement == Arrangement::Horizontal) {
            pos = Vector3(cellWidth * x, -cellHeight * y, depth);
        } else {
            pos = Vector3(cellWidth * y, -cellHeight * x, depth);
        }
        if (animateSmoothly) {
            SpringPosition* sp = SpringPosition::Begin(t->gameObject(), pos, 15.0f);
            sp->updateScrollView = true;
            sp->ignoreTimeScale = true;
        } else {
            t->set_localPosition(pos);
        }
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
        // The maxima are taken before this step, so they hold the last used indices. A maxPerLine
        // of 0 never wraps and gives one endless line.
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
    if (pivot == Pivot::TopLeft) return;
    // The span runs from the first cell's origin to the last one's. For an offset of (0.5, 0.5)
    // and three columns by two rows of 200, fx is 200 and fy is -100.
    Vector2 po = NGUIMath::GetPivotOffset(pivot);
    float fx, fy;
    if (arrangement == Arrangement::Horizontal) {
        fx = engine::Mathf::Lerp(0.0f, maxX * cellWidth, po.x);
        fy = engine::Mathf::Lerp(-maxY * cellHeight, 0.0f, po.y);
    } else {
        fx = engine::Mathf::Lerp(0.0f, maxY * cellWidth, po.x);
        fy = engine::Mathf::Lerp(-maxX * cellHeight, 0.0f, po.y);
    }
    for (Transform* t : list) SpringPosition::ShiftBack(t, fx, fy);
}

// mInitDone is set here so that a call before Start spares Start its own layout. The event comes
// last, after placing and constraining.
void UIGrid::Reposition() {
    mInitDone = true;
    ResetPosition(GetChildList());
    if (keepWithinPanel) ConstrainWithinPanel();
    onReposition.Invoke();
}

void UIGrid::ConstrainWithinPanel() {
    if (UIPanel* p = UIPanel::Find(transform())) p->ConstrainTargetToBounds(transform(), true);
}

void UIGrid::Start() {
    if (!mInitDone) {
        // The first layout places children at once; the setting is put back for later passes.
        bool smooth = animateSmoothly;
        animateSmoothly = false;
        Reposition();
        animateSmoothly = smooth;
    }
    set_enabled(false);
}

void UIGrid::Update() {
    if (mReposition) Reposition();
    set_enabled(false);
}

// Absent properties keep their current values. An unknown arrangement is reported, while an
// unknown sorting or pivot name leaves the field as it was.
void UIGrid::Deserialize(const engine::Properties& p) {
    if (p.Has("arrangement")) {
        std::string s = p.GetString("arrangement");
        if (s == "Horizontal") arrangement = Arrangement::Horizontal;
        else if (s == "Vertical") arrangement = Arrangement::Vertical;
        else if (s == "CellSnap") arrangement = Arrangement::CellSnap;
        else p.LogError("arrangement", "unknown arrangement " + s);
    }
    if (p.Has("sorting")) {
        // The position in this list is cast to Sorting, so it must follow the enum's order.
        static constexpr std::string_view names[] = {"None", "Alphabetic", "Horizontal", "Vertical", "Custom"};
        std::string s = p.GetString("sorting");
        for (int i = 0; i < 5; ++i)
            if (names[i] == s) sorting = static_cast<Sorting>(i);
    }
    if (p.Has("pivot")) {
        Pivot pv;
        if (ParsePivot(p.GetString("pivot"), pv)) pivot = pv;
    }
    maxPerLine = p.GetInt("maxPerLine", maxPerLine);
    cellWidth = p.GetFloat("cellWidth", cellWidth);
    cellHeight = p.GetFloat("cellHeight", cellHeight);
    animateSmoothly = p.GetBool("animateSmoothly", animateSmoothly);
    hideInactive = p.GetBool("hideInactive", hideInactive);
    keepWithinPanel = p.GetBool("keepWithinPanel", keepWithinPanel);
}

// Handlers wired to the source grid are not run by its clone.
void UIGrid::OnCloned(const engine::CloneContext&) { onReposition.Clear(); }

}  // namespace widgets
