/*
 * Arranges an object's direct children in rows and columns sized by the widgets inside each child.
 * Reposition walks the list from GetChildList twice: first to measure the children and grow row
 * and column bounds, then to place each child in its cell. Changing a layout field moves nothing
 * by itself; set_repositionNow sets a flag and enables the component, and the next Update lays out
 * and disables it again.
 */
#include "platform/widgets/UITable.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIPanel.h"

namespace widgets {

using engine::Bounds;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

ENGINE_REGISTER_COMPONENT(UITable);

// Passing false does not cancel a request that is already pending.
void UITable::set_repositionNow(bool value) {
    if (!value) return;
    mReposition = true;
    set_enabled(true);
}

std::vector<Transform*> UITable::GetChildList() {
    std::vector<Transform*> list;
    for (Transform* t : transform()->children())
        if (!hideInactive || t->gameObject()->activeSelf()) list.push_back(t);
    // The comparers are three-way: a negative result puts a first. The sort is stable, so children
    // that compare equal keep their transform order; Custom without onCustomSort leaves that order
    // untouched.
    auto by = [&](auto cmp) {
        std::stable_sort(list.begin(), list.end(), [&](Transform* a, Transform* b) { return cmp(a, b) < 0; });
    };
    if (sorting == Sorting::Alphabetic) by(&UIGrid::SortByName);
    else if (sorting == Sorting::Horizontal) by(&UIGrid::SortHorizontal);
    else if (sorting == Sorting::Vertical) by(&UIGrid::SortVertical);
    else if (sorting == Sorting::Custom && onCustomSort) by(onCustomSort);
    return list;
}

void UITable::Reposition() {
    mInitDone = true;
    mReposition = false;
    std::vector<Transform*> children = GetChildList();
    // Leaving here also keeps cols from being 0 in the division below when columns is 0.
    if (children.empty()) {
        onReposition.Invoke();
        return;
    }
    const int cols = columns > 0 ? columns : static_cast<int>(children.size());
    // Rounded up to count a part-filled last row: 7 children in 3 columns give (7 + 2) / 3 = 3.
    const int rows = (static_cast<int>(children.size()) + cols - 1) / cols;
    std::vector<Bounds> bounds(children.size());
    std::vector<Bounds> boundsRows(static_cast<size_t>(rows)), boundsCols(static_cast<size_t>(cols));
    int x = 0, y = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        // The bounds are in the child's own space, so its local scale is applied to measure it in
        // the table's units.
        Bounds b = NGUIMath::CalculateRelativeWidgetBounds(children[i], children[i], !hideInactive);
        Vector3 scale = children[i]->localScale();
        b.SetMinMax(Vector3::Scale(b.min(), scale), Vector3::Scale(b.max(), scale));
        bounds[i] = b;
        Bounds& br = boundsRows[static_cast<size_t>(y)];
        Bounds& bc = boundsCols[static_cast<size_t>(x)];
        // Bounds of zero size are replaced, not grown, or the origin they start at would be
        // counted in.
        if (br.size() == Vector3::zero) br = b;
        else br.Encapsulate(b);
        if (bc.size() == Vector3::zero) bc = b;
        else bc.Encapsulate(b);
        if (++x >= cols) {
            x = 0;
            ++y;
        }
    }
    x = y = 0;
    Vector2 po = NGUIMath::GetPivotOffset(cellAlignment);
    float xOffset = 0.0f, yOffset = 0.0f;
    for (size_t i = 0; i < children.size(); ++i) {
        Transform* t = children[i];
        const Bounds& b = bounds[i];
        const Bounds& br = boundsRows[static_cast<size_t>(y)];
        const Bounds& bc = boundsCols[static_cast<size_t>(x)];
        Vector3 pos = t->localPosition();
        // Puts the child's left edge at xOffset; the next line adds the padding and the share po.x
        // of the column's spare width. A child 60 wide in a column 100 wide moves 20 further right
        // at po.x 0.5.
        pos.x = xOffset + b.extents.x - b.center.x;
        pos.x -= engine::Mathf::Lerp(0.0f, b.max().x - b.min().x - bc.max().x + bc.min().x, po.x) - padding.x;
        if (direction == Direction::Down) {
            // The top edge goes to -yOffset and spare height pushes the child down by the share 1
            // - po.y. In the upward branch the bottom edge goes to yOffset and the share is po.y.
            pos.y = -yOffset - b.extents.y - b.center.y;
            pos.y += engine::Mathf::Lerp(b.max().y - b.min().y - br.max().y + br.min().y, 0.0f, po.y) - padding.y;
        } else {
            pos.y = yOffset + b.extents.y - b.center.y;
            pos.y -= engine::Mathf::Lerp(0.0f, b.max().y - b.min().y - br.max().y + br.min().y, po.y) - padding.y;
        }
        xOffset += bc.size().x + padding.x * 2.0f;
        t->set_localPosition(pos);
        if (++x >= cols) {
            x = 0;
            ++y;
            xOffset = 0.0f;
            yOffset += br.size().y + padding.y * 2.0f;
        }
    }
    // Moves the listed children by a share of the laid-out size: at a width of 200 and pp.x 0.5,
    // each goes 100 left.
    if (pivot != Pivot::TopLeft) {
        Vector2 pp = NGUIMath::GetPivotOffset(pivot);
        Bounds b = NGUIMath::CalculateRelativeWidgetBounds(transform(), transform());
        float fx = engine::Mathf::Lerp(0.0f, b.size().x, pp.x);
        float fy = engine::Mathf::Lerp(-b.size().y, 0.0f, pp.y);
        for (Transform* t : children) {
            Vector3 p = t->localPosition();
            p.x -= fx;
            p.y -= fy;
            t->set_localPosition(p);
        }
    }
    if (keepWithinPanel)
        if (UIPanel* p = UIPanel::Find(transform())) p->ConstrainTargetToBounds(transform(), true);
    onReposition.Invoke();
}

void UITable::Start() {
    if (!mInitDone) Reposition();
    set_enabled(false);
}

void UITable::Update() {
    if (mReposition) Reposition();
    set_enabled(false);
}

// Absent keys keep the current values, as do unknown sorting and pivot names, but a direction
// other than "Up" means Down.
void UITable::Deserialize(const engine::Properties& p) {
    columns = p.GetInt("columns", columns);
    if (p.Has("direction")) direction = p.GetString("direction") == "Up" ? Direction::Up : Direction::Down;
    if (p.Has("sorting")) {
        static constexpr std::string_view names[] = {"None", "Alphabetic", "Horizontal", "Vertical", "Custom"};
        std::string s = p.GetString("sorting");
        for (int i = 0; i < 5; ++i)
            if (names[i] == s) sorting = static_cast<Sorting>(i);
    }
    Pivot pv;
    if (p.Has("pivot") && ParsePivot(p.GetString("pivot"), pv)) pivot = pv;
    if (p.Has("cellAlignment") && ParsePivot(p.GetString("cellAlignment"), pv)) cellAlignment = pv;
    hideInactive = p.GetBool("hideInactive", hideInactive);
    keepWithinPanel = p.GetBool("keepWithinPanel", keepWithinPanel);
    padding = p.GetVector2("padding", padding);
}

void UITable::OnCloned(const engine::CloneContext&) { onReposition.Clear(); }

}  // namespace widgets
