/*
 * Keeps a widget's rectangle, depth and colour, and queues the widget for a new fill when a setter
 * changes one of them. Two lists shared by all widgets hold raw pointers: the enabled ones and
 * those marked changed. MarkAsChanged sets the mark and adds the entry, UpdateGeometry clears the
 * mark and fills, and PruneChanged later drops the entry. Corners come from size and pivot offset
 * in local space, and the transform and then the camera carry them to world and screen.
 */
#include "platform/widgets/UIWidget.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/InstanceList.h"
#include "platform/widgets/NGUIText.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIPanel.h"

namespace widgets {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {
InstanceList<UIWidget>& Widgets();
struct ChangedWidgets {
    InstanceList<UIWidget> list;
    // Goes up with each entry added and does not go down on removal, so new entries show even when
    // the list has shrunk.
    uint64_t adds = 0;
};
// The two lists are never destroyed: widgets that static objects own (a benchmark's fixture, a
// test's world) are destroyed at exit, after a list of static storage would have gone.
ChangedWidgets& Changed() {
    static ChangedWidgets* changed = new ChangedWidgets;
    return *changed;
}
}  // namespace

UIWidget::UIWidget() = default;
UIWidget::~UIWidget() {
    // The lists hold raw pointers, so a widget must leave both before it is gone. The two checks
    // are separate because MarkAsChanged also lists a widget that was never enabled.
    if (listIndex_.listed()) Widgets().Remove(listIndex_);
    if (changedIndex_.listed()) Changed().list.Remove(changedIndex_);
}

void UIWidget::set_width(int value) {
    value = std::max(value, minWidth());
    // Compared after clamping: with a minimum of 2, asking for 0 on a widget already 2 wide
    // changes nothing and queues no fill.
    if (value == mWidth) return;
    mWidth = value;
    OnDimensionsChanged();
    MarkAsChanged();
}

void UIWidget::set_height(int value) {
    value = std::max(value, minHeight());
    if (value == mHeight) return;
    mHeight = value;
    OnDimensionsChanged();
    MarkAsChanged();
}

void UIWidget::SetDimensions(int w, int h) {
    w = std::max(w, minWidth());
    h = std::max(h, minHeight());
    if (w == mWidth && h == mHeight) return;
    // Both sizes are stored before the hook, so OnDimensionsChanged runs once and sees the final
    // pair.
    mWidth = w;
    mHeight = h;
    OnDimensionsChanged();
    MarkAsChanged();
}

void UIWidget::set_pivot(Pivot value) {
    if (value == mPivot) return;
    engine::Transform* t = transform();
    if (t == nullptr) {
        mPivot = value;
        return;
    }
    // Measures the bottom-left corner under both pivots and moves the transform by the difference.
    // Going from Center to Left at width 100, unrotated and unscaled, that corner would jump from
    // -50 to 0, so the position shifts by -50 and the rectangle stays put.
    Vector3 before = worldCorners()[0];
    mPivot = value;
    Vector3 after = worldCorners()[0];
    t->set_position(t->position() + (before - after));
    MarkAsChanged();
}

Vector4 UIWidget::drawingDimensions() const {
    Vector2 offset = pivotOffset();
    float x0 = -offset.x * mWidth;
    float y0 = -offset.y * mHeight;
    float x1 = x0 + mWidth;
    float y1 = y0 + mHeight;
    // An edge at its full extent skips the Lerp and stays exact. With width 100 around a centred
    // pivot, a left fraction of 0.25 gives -50 + 0.25 * 100 = -25.
    return Vector4(mDrawRegion.x == 0.0f ? x0 : engine::Mathf::Lerp(x0, x1, mDrawRegion.x),
                   mDrawRegion.y == 0.0f ? y0 : engine::Mathf::Lerp(y0, y1, mDrawRegion.y),
                   mDrawRegion.z == 1.0f ? x1 : engine::Mathf::Lerp(x0, x1, mDrawRegion.z),
                   mDrawRegion.w == 1.0f ? y1 : engine::Mathf::Lerp(y0, y1, mDrawRegion.w));
}

void UIWidget::MakePixelPerfect() {
    engine::Transform* t = transform();
    if (t == nullptr) return;
    Vector3 p = t->localPosition();
    // In the default rounding mode halves go to the even number: 0.5 becomes 0 and 1.5 becomes 2.
    p.x = std::nearbyint(p.x);
    p.y = std::nearbyint(p.y);
    p.z = std::nearbyint(p.z);
    t->set_localPosition(p);
}

void UIWidget::set_depth(int value) {
    if (mDepth == value) return;
    mDepth = value;
    MarkAsChanged();
}

UIPanel* UIWidget::panel() const {
    const uint64_t version = engine::StructureVersion();
    // A null answer is cached too, so a widget without a panel does not search again until the
    // structure version moves.
    if (panelCache_.version != version) {
        panelCache_.panel = UIPanel::Find(transform());
        panelCache_.version = version;
    }
    return panelCache_.panel;
}

int64_t UIWidget::raycastDepth() const {
    UIPanel* p = panel();
    int64_t pd = p != nullptr ? p->depth() : 0;
    // Panel depth 2 and widget depth 5 give 2000005. The panel decides first as long as widget
    // depths differ by less than a million; the 64-bit factor keeps the product from overflowing
    // an int.
    return pd * 1000000LL + depth();
}

void UIWidget::set_color(const Color& c) {
    // Alpha is also compared by itself, so a change of alpha alone counts whatever the colour's ==
    // looks at.
    if (mColor == c && mColor.a == c.a) return;
    mColor = c;
    MarkAsChanged();
}

void UIWidget::set_alpha(float a) {
    if (mColor.a == a) return;
    mColor.a = a;
    MarkAsChanged();
}

float UIWidget::finalAlpha() const {
    UIPanel* p = panel();
    return mColor.a * (p != nullptr ? p->finalAlpha() : 1.0f);
}

bool UIWidget::isVisible() const {
    engine::GameObject* go = gameObject();
    if (go == nullptr || !go->activeInHierarchy() || !enabled()) return false;
    if (finalAlpha() < 0.001f) return false;
    // Walks all the way up instead of stopping at the nearest panel, because an outer clipping
    // panel can hide the widget as well.
    for (engine::Transform* t = transform(); t != nullptr; t = t->parent()) {
        UIPanel* p = t->gameObject()->GetComponent<UIPanel>();
        if (p != nullptr && p->enabled() && p->hasClipping() && !p->IsVisible(this)) return false;
    }
    return true;
}

std::vector<Vector3> UIWidget::localCorners() const {
    Vector2 offset = pivotOffset();
    float x0 = -offset.x * mWidth;
    float y0 = -offset.y * mHeight;
    float x1 = x0 + mWidth;
    float y1 = y0 + mHeight;
    return {Vector3(x0, y0, 0), Vector3(x0, y1, 0), Vector3(x1, y1, 0), Vector3(x1, y0, 0)};
}

std::vector<Vector3> UIWidget::worldCorners() const {
    std::vector<Vector3> c = localCorners();
    if (engine::Transform* t = transform())
        for (Vector3& v : c) v = t->TransformPoint(v);
    return c;
}

Vector3 UIWidget::localCenter() const {
    std::vector<Vector3> c = localCorners();
    // Corners 0 and 2 are opposite, so their midpoint is the centre for any pivot.
    return Vector3::Lerp(c[0], c[2], 0.5f);
}

engine::Rect UIWidget::screenRect() const {
    std::vector<Vector3> c = worldCorners();
    UICamera* cam = UICamera::mainCamera();
    Vector2 a, b;
    if (cam != nullptr) {
        a = cam->WorldToScreenPoint(c[0]);
        b = cam->WorldToScreenPoint(c[2]);
    } else {
        a = Vector2(c[0].x, c[0].y);
        b = Vector2(c[2].x, c[2].y);
    }
    // Taking the smaller coordinate and the absolute difference keeps the size positive for a
    // mirrored widget: x of 30 and 10 gives a left edge of 10 and a width of 20.
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return engine::Rect(x0, y0, std::fabs(b.x - a.x), std::fabs(b.y - a.y));
}

void UIWidget::MarkAsChanged() {
    // Set before the early return: a widget filled but not yet pruned is still listed, and this
    // makes it due again without a second entry or a higher count.
    mChanged = true;
    if (changedIndex_.listed()) return;
    ChangedWidgets& changed = Changed();
    changed.list.Add(this, changedIndex_);
    ++changed.adds;
}

const std::vector<UIWidget*>& UIWidget::changedList() { return Changed().list.items(); }

uint64_t UIWidget::changedAdds() { return Changed().adds; }

void UIWidget::PruneChanged() {
    InstanceList<UIWidget>& list = Changed().list;
    // From the back: a removal moves the last entry into the freed place.
    for (size_t i = list.items().size(); i-- > 0;) {
        UIWidget* w = list.items()[i];
        // A widget marked while disabled is dropped here with its mark still set; OnEnable lists
        // it again.
        if (!w->mChanged || !w->listIndex_.listed()) list.Remove(w->changedIndex_);
    }
}

bool UIWidget::UpdateGeometry(bool force) {
    if (!mChanged && !force) return false;
    // Cleared before OnFill, so a change the fill itself makes to the widget leaves it marked for
    // another fill.
    mChanged = false;
    geometry.Clear();
    OnFill(geometry.verts, geometry.uvs, geometry.cols);
    return true;
}

void UIWidget::OnFill(std::vector<Vector3>&, std::vector<Vector2>&, std::vector<Color>&) {}

namespace {
InstanceList<UIWidget>& Widgets() {
    static InstanceList<UIWidget>* list = new InstanceList<UIWidget>;
    return *list;
}
}  // namespace

void UIWidget::OnEnable() {
    Widgets().Add(this, listIndex_);
    // Needed on each enable, since OnDisable took the widget off the changed list.
    MarkAsChanged();
}

void UIWidget::OnDisable() {
    Widgets().Remove(listIndex_);
    if (changedIndex_.listed()) Changed().list.Remove(changedIndex_);
}

const std::vector<UIWidget*>& UIWidget::list() { return Widgets().items(); }

// Takes six or eight hex digits with an optional leading '#'. On failure the output is left
// untouched.
bool ParseColorText(std::string_view text, Color& out) {
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    for (char c : text)
        if (!NGUIText::IsHex(c)) return false;
    std::string s(text);
    out = text.size() == 6 ? NGUIText::ParseColor24(s, 0) : NGUIText::ParseColor32(s, 0);
    return true;
}

bool ParsePivot(std::string_view text, Pivot& out) {
    // The index is cast to Pivot, so this order must match the enum's values.
    static constexpr std::string_view names[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                                 "Right",   "BottomLeft", "Bottom",   "BottomRight"};
    for (int i = 0; i < 9; ++i)
        if (names[i] == text) {
            out = static_cast<Pivot>(i);
            return true;
        }
    return false;
}

ENGINE_REGISTER_COMPONENT(UIWidget);

void UIWidget::Deserialize(const engine::Properties& p) {
    // Fields are written directly, not through the setters: OnDimensionsChanged does not run, a
    // new pivot does not move the transform, and the single MarkAsChanged at the end covers
    // everything.
    mWidth = std::max(minWidth(), p.GetInt("width", mWidth));
    mHeight = std::max(minHeight(), p.GetInt("height", mHeight));
    mDepth = p.GetInt("depth", mDepth);
    if (p.Has("pivot")) {
        Pivot pv;
        std::string name = p.GetString("pivot");
        if (ParsePivot(name, pv)) mPivot = pv;
        else p.LogError("pivot", "unknown pivot " + name);
    }
    if (p.Has("color")) {
        std::string text = p.GetString("color");
        engine::Color c;
        if (!text.empty() && ParseColorText(text, c)) mColor = c;
        else if (text.empty()) mColor = p.GetColor("color", mColor);
        else p.LogError("color", "not a colour: " + text);
    }
    // Read after the colour, so an explicit alpha replaces the one the colour brought.
    if (p.Has("alpha")) mColor.a = engine::Mathf::Clamp01(p.GetFloat("alpha", mColor.a));
    if (p.Has("drawRegion")) mDrawRegion = p.GetVector4("drawRegion", mDrawRegion);
    if (p.Has("enabled")) set_enabled(p.GetBool("enabled", true));
    MarkAsChanged();
}

}  // namespace widgets
