/*
 * Groups widgets under a depth, an alpha and an optional clip rectangle, and fills their geometry
 * once per LateUpdate. Enabling a panel puts it in a shared list and asks for a full fill; later
 * updates visit the changed widgets unless mRebuild is set again. The visibility, corner and
 * constraint methods take their rectangle from finalClipRegion, so they agree on the offset and on
 * the fallback to the whole view. Alpha is multiplied up the chain of parent panels, which is
 * looked up through a cache shared by all panels.
 */
#include "platform/widgets/UIPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/InstanceList.h"
#include "platform/widgets/NGUIMath.h"
#include "platform/widgets/SpringPosition.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {
// A function-local static is built on first use, so the list exists before the first panel is
// added, whatever the order of static initialisation.
InstanceList<UIPanel>& Panels() {
    static InstanceList<UIPanel> list;
    return list;
}

// The panel above each panel, found by walking up the parents and kept while the structure
// version (parents and components anywhere) stays the same: every label and texture fill asks
// for its panels' alpha. A panel at the address of a destroyed one is attached after it, which
// changes the version, so an old entry never answers for it.
struct ParentEntry {
    uint64_t version = 0;
    UIPanel* parent = nullptr;
};
std::unordered_map<const UIPanel*, ParentEntry>& ParentPanels() {
    static std::unordered_map<const UIPanel*, ParentEntry> table;
    return table;
}
// The walk starts at the parent, so a panel never finds itself and finalAlpha's recursion moves
// strictly upwards. Find, in contrast, starts at the transform it is given.
UIPanel* ParentPanel(const UIPanel* panel) {
    const uint64_t version = engine::StructureVersion();
    auto& table = ParentPanels();
    auto it = table.find(panel);
    if (it != table.end() && it->second.version == version) return it->second.parent;
    // This keeps the table at 1024 entries or fewer. It runs only when a new key is about to be
    // added, and losing the entries costs no more than another walk for each panel.
    if (it == table.end() && table.size() >= 1024) table.clear();
    UIPanel* up = nullptr;
    engine::Transform* t = panel->transform();
    for (engine::Transform* p = t != nullptr ? t->parent() : nullptr; p != nullptr && !up; p = p->parent())
        up = p->gameObject()->GetComponent<UIPanel>();
    // A null result is stored too, so a topmost panel does not walk its parents again until the
    // structure version changes.
    table[panel] = ParentEntry{version, up};
    return up;
}
}  // namespace

void UIPanel::set_depth(int value) { mDepth = value; }

// The clamp comes before the comparison, so setting 1.5 on a panel already at 1 changes nothing
// and causes no rebuild. A real change needs one because fills read the panel alpha.
void UIPanel::set_alpha(float value) {
    value = engine::Mathf::Clamp01(value);
    if (mAlpha == value) return;
    mAlpha = value;
    mRebuild = true;
}

// The product runs over the whole chain: 0.5 inside a panel of 0.5 inside a panel of 1 gives 0.25.
// The result is not cached, only the parent links are.
float UIPanel::finalAlpha() const {
    const UIPanel* up = ParentPanel(this);
    return up != nullptr ? mAlpha * up->finalAlpha() : mAlpha;
}

// This is wider than hasClipping: ConstrainButDontClip counts here but not there, since it has a
// region to constrain to but hides nothing.
bool UIPanel::hasCumulativeClipping() const {
    return mClipping != Clipping::None;
}

Vector4 UIPanel::finalClipRegion() const {
    if (mClipping == Clipping::None) {
        // The whole view, in this panel's local space.
        Vector2 size = GetViewSize();
        // Without a camera or a transform the centre stays at the local origin, and only the clip
        // offset moves it.
        Vector3 c(0, 0, 0);
        if (UICamera* cam = UICamera::mainCamera()) {
            if (engine::Transform* t = transform()) c = t->InverseTransformPoint(cam->transform()->position());
        }
        return Vector4(c.x + mClipOffset.x, c.y + mClipOffset.y, size.x, size.y);
    }
    // The offset moves the centre and leaves the size alone: a range of (0, 0, 300, 200) with
    // offset (0, -50) gives (0, -50, 300, 200).
    return Vector4(mClipRange.x + mClipOffset.x, mClipRange.y + mClipOffset.y, mClipRange.z, mClipRange.w);
}

Vector2 UIPanel::GetViewSize() const {
    if (mClipping != Clipping::None) return Vector2(mClipRange.z, mClipRange.w);
    // The screen in this panel's units.
    float w = static_cast<float>(engine::Screen::width());
    float h = static_cast<float>(engine::Screen::height());
    UICamera* cam = UICamera::mainCamera();
    engine::Transform* t = transform();
    if (cam != nullptr && t != nullptr) {
        // Two opposite screen corners are brought into local space and subtracted, so the panel's
        // scale is accounted for. The absolute value keeps the size positive when an axis is
        // mirrored.
        Vector3 a = t->InverseTransformPoint(cam->ScreenToWorldPoint(Vector2(0, 0)));
        Vector3 b = t->InverseTransformPoint(cam->ScreenToWorldPoint(Vector2(w, h)));
        return Vector2(std::fabs(b.x - a.x), std::fabs(b.y - a.y));
    }
    // With no camera or transform to convert through, the size is in raw screen units.
    return Vector2(w, h);
}

std::vector<Vector3> UIPanel::localCorners() const {
    Vector4 r = finalClipRegion();
    // The region holds a centre and a full size, hence the halves: (0, 0, 300, 200) gives x from
    // -150 to 150 and y from -100 to 100.
    float x0 = r.x - r.z * 0.5f, y0 = r.y - r.w * 0.5f, x1 = x0 + r.z, y1 = y0 + r.w;
    return {Vector3(x0, y0, 0), Vector3(x0, y1, 0), Vector3(x1, y1, 0), Vector3(x1, y0, 0)};
}

std::vector<Vector3> UIPanel::worldCorners() const {
    std::vector<Vector3> c = localCorners();
    if (engine::Transform* t = transform())
        for (Vector3& v : c) v = t->TransformPoint(v);
    return c;
}

// The point is tested in local space, so the region turns and scales with the panel. Points
// exactly on an edge count as inside, unlike in the widget test below.
bool UIPanel::IsVisible(const Vector3& worldPos) const {
    if (!hasClipping()) return true;
    engine::Transform* t = transform();
    Vector3 p = t != nullptr ? t->InverseTransformPoint(worldPos) : worldPos;
    Vector4 r = finalClipRegion();
    float hx = r.z * 0.5f, hy = r.w * 0.5f;
    return p.x >= r.x - hx && p.x <= r.x + hx && p.y >= r.y - hy && p.y <= r.y + hy;
}

// The widget is judged by the axis-aligned box around its corners in panel space, so a rotated
// widget can pass when only its box overlaps the region. A null widget counts as visible.
bool UIPanel::IsVisible(const UIWidget* widget) const {
    if (!hasClipping() || widget == nullptr) return true;
    engine::Transform* t = transform();
    Vector4 r = finalClipRegion();
    float minX = r.x - r.z * 0.5f, maxX = r.x + r.z * 0.5f;
    float minY = r.y - r.w * 0.5f, maxY = r.y + r.w * 0.5f;
    float wMinX = 0, wMaxX = 0, wMinY = 0, wMaxY = 0;
    // The box is seeded from the first corner. Starting from the zeros would pull the origin in: a
    // widget spanning 400 to 500 would be measured as 0 to 500.
    bool first = true;
    for (const Vector3& wc : widget->worldCorners()) {
        Vector3 p = t != nullptr ? t->InverseTransformPoint(wc) : wc;
        if (first) {
            wMinX = wMaxX = p.x;
            wMinY = wMaxY = p.y;
            first = false;
        } else {
            wMinX = std::min(wMinX, p.x), wMaxX = std::max(wMaxX, p.x);
            wMinY = std::min(wMinY, p.y), wMaxY = std::max(wMaxY, p.y);
        }
    }
    // Touching edges count as outside: nothing of the widget would be drawn.
    return wMaxX > minX && wMinX < maxX && wMaxY > minY && wMinY < maxY;
}

Vector3 UIPanel::CalculateConstrainOffset(const Vector2& min, const Vector2& max) const {
    Vector4 r = finalClipRegion();
    float offsetX = r.z * 0.5f, offsetY = r.w * 0.5f;
    Vector2 minRect(min.x, min.y), maxRect(max.x, max.y);
    Vector2 minArea(r.x - offsetX, r.y - offsetY), maxArea(r.x + offsetX, r.y + offsetY);
    // The soft border is taken off each side, so constrained content comes to rest clear of the
    // fade. A width of 300 with softness 10 leaves -140 to 140.
    if (mClipping == Clipping::SoftClip) {
        minArea.x += clipSoftness.x;
        minArea.y += clipSoftness.y;
        maxArea.x -= clipSoftness.x;
        maxArea.y -= clipSoftness.y;
    }
    Vector2 o = NGUIMath::ConstrainRect(minRect, maxRect, minArea, maxArea);
    return Vector3(o.x, o.y, 0);
}

bool UIPanel::ConstrainTargetToBounds(engine::Transform* target, const engine::Bounds& targetBounds, bool immediate) {
    if (target == nullptr) return false;
    Vector3 bMin = targetBounds.min(), bMax = targetBounds.max();
    Vector3 offset = CalculateConstrainOffset(Vector2(bMin.x, bMin.y), Vector2(bMax.x, bMax.y));
    // A zero offset means the bounds need no correction, so neither the target nor a spring on it
    // is touched.
    if (offset.sqrMagnitude() <= 0.0f) return false;
    // The offset is in this panel's space; move the target in its parent's space.
    engine::Transform* me = transform();
    // The offset is a displacement and not a place, so it goes through the vector conversions,
    // from panel space to world and then to the target's parent space.
    Vector3 worldOffset = me->TransformVector(offset);
    engine::Transform* parent = target->parent();
    Vector3 localOffset = parent != nullptr ? parent->InverseTransformVector(worldOffset) : worldOffset;
    Vector3 to = target->localPosition() + localOffset;
    if (immediate) {
        target->set_localPosition(to);
        // A spring left running from an earlier call would go on moving the target away from the
        // position just set.
        if (SpringPosition* sp = target->gameObject()->GetComponent<SpringPosition>()) sp->set_enabled(false);
    } else {
        SpringPosition* sp = SpringPosition::Begin(target->gameObject(), to, 13.0f);
        sp->ignoreTimeScale = true;
        // The destination was computed as a local position of the target, so the spring must not
        // read it as a world one.
        sp->worldSpace = false;
    }
    return true;
}

bool UIPanel::ConstrainTargetToBounds(engine::Transform* target, bool immediate) {
    // The bounds are measured relative to this panel, which is the space the other overload
    // expects.
    engine::Bounds bounds = NGUIMath::CalculateRelativeWidgetBounds(transform(), target);
    return ConstrainTargetToBounds(target, bounds, immediate);
}

std::vector<UIWidget*> UIPanel::widgets() const {
    std::vector<UIWidget*> out;
    engine::Transform* t = transform();
    if (t == nullptr) return out;
    for (UIWidget* w : t->GetComponentsInChildren<UIWidget>(false)) {
        // The child search also reaches widgets under nested panels; the panel() test leaves those
        // to their own panel.
        if (w->enabled() && w->panel() == this) out.push_back(w);
    }
    std::stable_sort(out.begin(), out.end(), [](const UIWidget* a, const UIWidget* b) {
        if (a->depth() != b->depth()) return a->depth() < b->depth();
        // The instance id settles equal depths, so the draw order does not depend on the order of
        // the search.
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}

void UIPanel::UpdateWidgets() {
    bool rebuild = mRebuild;
    // The flag is cleared before filling, so a rebuild requested during a fill survives until the
    // next update.
    mRebuild = false;
    // A fill may make widgets (a label laying sprites over its text): walk a copy of the list so
    // that adding to it cannot move the walk's storage away.
    std::vector<UIWidget*>& widgets = scratchWidgets_;
    widgets.assign(UIWidget::list().begin(), UIWidget::list().end());
    auto walkFrom = [&](size_t first) {
        for (size_t i = first; i < widgets.size(); ++i) {
            UIWidget* w = widgets[i];
            // Without a rebuild only changed widgets pass; with one, every widget of this panel is
            // filled, changed or not.
            if (!w->isChanged() && !rebuild) continue;
            if (w->panel() != this) continue;
            w->UpdateGeometry(rebuild);
        }
    };
    if (rebuild) {
        walkFrom(0);
        return;
    }
    // Only the changed widgets are filled, so only they are visited, in the same order as the
    // walk over the copy: by their place in it. A fill that marks a widget not among them
    // (which the walk would meet further on) hands the rest over to the walk itself.
    UIWidget::PruneChanged();
    auto& changed = scratchChanged_;
    changed.clear();
    // The entries are copied out with their places because fills may mark further widgets while
    // the loop runs. Sorting the pairs orders them by place.
    for (UIWidget* w : UIWidget::changedList()) changed.emplace_back(w->listPlace(), w);
    std::sort(changed.begin(), changed.end());
    const uint64_t adds = UIWidget::changedAdds();
    for (const auto& [place, w] : changed) {
        if (!w->isChanged()) continue;
        if (w->panel() != this) continue;
        w->UpdateGeometry(false);
        // A moved counter means this fill marked something. If the widget at place 7 did so, the
        // walk resumes at 8; a widget marked at place 3 waits for a later update.
        if (UIWidget::changedAdds() != adds) {
            walkFrom(static_cast<size_t>(place) + 1);
            return;
        }
    }
}

UIPanel* UIPanel::Find(const engine::Transform* trans) {
    for (const engine::Transform* t = trans; t != nullptr; t = t->parent()) {
        if (UIPanel* p = t->gameObject()->GetComponent<UIPanel>()) return p;
    }
    return nullptr;
}

std::vector<UIPanel*> UIPanel::list() {
    // Sorting a copy leaves the shared list in its own order and lets callers keep the result
    // while panels are enabled or disabled.
    std::vector<UIPanel*> out = Panels().items();
    std::sort(out.begin(), out.end(), [](const UIPanel* a, const UIPanel* b) {
        if (a->depth() != b->depth()) return a->depth() < b->depth();
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return out;
}

void UIPanel::OnEnable() {
    Panels().Add(this, listIndex_);
    // The first update after enabling fills every widget of the panel, whether or not it is marked
    // changed.
    mRebuild = true;
}

void UIPanel::OnDisable() {
    Panels().Remove(listIndex_);
    // The cache is keyed by address, so the entry goes when the panel is disabled. A later lookup
    // simply adds it again.
    ParentPanels().erase(this);
}

void UIPanel::LateUpdate() { UpdateWidgets(); }

ENGINE_REGISTER_COMPONENT(UIPanel);

// Each absent property keeps its current value. The alpha gets the same clamp as in set_alpha, and
// an unknown clipping name is logged and leaves the mode as it was.
void UIPanel::Deserialize(const engine::Properties& p) {
    mDepth = p.GetInt("depth", mDepth);
    mAlpha = engine::Mathf::Clamp01(p.GetFloat("alpha", mAlpha));
    sortingOrder = p.GetInt("sortingOrder", sortingOrder);
    if (p.Has("clipping")) {
        std::string c = p.GetString("clipping");
        if (c == "None") mClipping = Clipping::None;
        else if (c == "SoftClip") mClipping = Clipping::SoftClip;
        else if (c == "TextureMask") mClipping = Clipping::TextureMask;
        else if (c == "ConstrainButDontClip") mClipping = Clipping::ConstrainButDontClip;
        else p.LogError("clipping", "unknown clipping " + c);
    }
    mClipRange = p.GetVector4("baseClipRegion", mClipRange);
    mClipOffset = p.GetVector2("clipOffset", mClipOffset);
    clipSoftness = p.GetVector2("clipSoftness", clipSoftness);
}

}  // namespace widgets
