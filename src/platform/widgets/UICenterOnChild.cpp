/*
 * Springs a scroll view's panel so that one child of this object ends up in the middle of it. Both
 * ways in, Recenter and CenterOn, get the view through FindScrollView, which caches it and gives
 * it a pointer back to this component. Recenter compares the active children in world space and
 * hands the nearest to CenterOn, which turns its distance from the centre into a new local
 * position for the panel and starts the spring.
 */
#include "platform/widgets/UICenterOnChild.h"

#include <limits>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScrollView.h"

namespace widgets {

using engine::Vector3;

ENGINE_REGISTER_COMPONENT(UICenterOnChild);

UIScrollView* UICenterOnChild::FindScrollView() {
    if (!mScrollView) {
        // The view may sit on the same object as the children it centres, or above it.
        mScrollView = gameObject()->GetComponentInParent<UIScrollView>();
        if (UIScrollView* sv = mScrollView.get()) sv->centerOnChild = this;
    }
    return mScrollView.get();
}

void UICenterOnChild::OnEnable() { FindScrollView(); }
void UICenterOnChild::Start() { Recenter(); }

void UICenterOnChild::Recenter() {
    UIScrollView* sv = FindScrollView();
    if (sv == nullptr) return;
    UIPanel* panel = sv->panel();
    if (panel == nullptr) return;
    std::vector<Vector3> corners = panel->worldCorners();
    Vector3 center = Vector3::Lerp(corners[0], corners[2], 0.5f);
    float best = std::numeric_limits<float>::max();
    engine::Transform* closest = nullptr;
    for (engine::Transform* t : transform()->children()) {
        if (!t->gameObject()->activeInHierarchy()) continue;
        float d = (t->position() - center).sqrMagnitude();
        // The strict comparison keeps the first of two equally near children. With no active child
        // `closest` stays null, and CenterOn returns without moving anything.
        if (d < best) {
            best = d;
            closest = t;
        }
    }
    CenterOn(closest);
}

void UICenterOnChild::CenterOn(engine::Transform* target) {
    UIScrollView* sv = FindScrollView();
    if (sv == nullptr || target == nullptr) return;
    UIPanel* panel = sv->panel();
    if (panel == nullptr) return;
    mCenteredObject = target->gameObject();
    std::vector<Vector3> corners = panel->worldCorners();
    Vector3 panelCenter = Vector3::Lerp(corners[0], corners[2], 0.5f);
    engine::Transform* pt = panel->transform();
    // Measured in the panel's own space because the spring works on its local position. A child at
    // x 300 with the centre at x 100 gives 200, so a panel at local x -50 is sent to -250.
    Vector3 offset = pt->InverseTransformPoint(target->position()) - pt->InverseTransformPoint(panelCenter);
    if (!sv->canMoveHorizontally()) offset.x = 0;
    if (!sv->canMoveVertically()) offset.y = 0;
    offset.z = 0;
    SpringPanel* sp = SpringPanel::Begin(panel->gameObject(), pt->localPosition() - offset, springStrength);
    sp->onFinished += engine::Delegate<void()>(this, [this] { onFinished.Invoke(); });
    onCenter.Invoke(target->gameObject());
}

void UICenterOnChild::Deserialize(const engine::Properties& p) {
    springStrength = p.GetFloat("springStrength", springStrength);
    nextPageThreshold = p.GetFloat("nextPageThreshold", nextPageThreshold);
}

// The references are mapped into the copy's own hierarchy, and the listeners are dropped so that
// the copy does not call those of its source.
void UICenterOnChild::OnCloned(const engine::CloneContext& context) {
    mScrollView = context.Map(mScrollView);
    mCenteredObject = context.Map(mCenteredObject);
    onFinished.Clear();
    onCenter.Clear();
}

}  // namespace widgets
