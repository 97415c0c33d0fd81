/*
 * Keeps one shared list of the enabled box colliders and tests whether a world x, y point falls on
 * a box. Enabling adds the collider and disabling or destroying removes it through its stored
 * index. The test projects the rectangle at the centre's z onto the world x, y plane, so the box's
 * depth plays no part.
 */
#include "platform/widgets/BoxCollider.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Properties.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/InstanceList.h"

namespace widgets {

using engine::Vector3;

namespace {
// Built on first use, so it does not depend on the order in which static objects of different
// source files are initialised.
InstanceList<BoxCollider>& Colliders() {
    static InstanceList<BoxCollider> list;
    return list;
}
}  // namespace

void BoxCollider::OnEnable() {
    go_ = gameObject();
    trans_ = transform();
    Colliders().Add(this, index_);
}
void BoxCollider::OnDisable() { Colliders().Remove(index_); }
void BoxCollider::OnDestroy() { Colliders().Remove(index_); }

const std::vector<BoxCollider*>& BoxCollider::active() { return Colliders().items(); }

// The corners go round the rectangle, each sharing an edge with the next. ContainsWorldPoint walks
// them as edges and needs this order.
void BoxCollider::GetWorldCorners(Vector3 out[4]) const {
    float x0 = center.x - size.x * 0.5f, x1 = center.x + size.x * 0.5f;
    float y0 = center.y - size.y * 0.5f, y1 = center.y + size.y * 0.5f;
    const engine::Transform* t = transform();
    out[0] = t->TransformPoint(Vector3(x0, y0, center.z));
    out[1] = t->TransformPoint(Vector3(x0, y1, center.z));
    out[2] = t->TransformPoint(Vector3(x1, y1, center.z));
    out[3] = t->TransformPoint(Vector3(x1, y0, center.z));
}

bool BoxCollider::ContainsWorldPoint(float x, float y) const {
    // Uses the transform cached by OnEnable, or looks it up if the collider has not been enabled
    // yet.
    const engine::Matrix4x4& m = (trans_ != nullptr ? trans_ : transform())->localToWorldMatrix();
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    if (m.m01 == 0.0f && m.m10 == 0.0f) {
        // Not rotated in the screen plane: an axis-aligned test on the x and y rows.
        float ax = m.m00 * (center.x - hx) + m.m02 * center.z + m.m03;
        float bx = m.m00 * (center.x + hx) + m.m02 * center.z + m.m03;
        float ay = m.m11 * (center.y - hy) + m.m12 * center.z + m.m13;
        float by = m.m11 * (center.y + hy) + m.m12 * center.z + m.m13;
        // A negative scale swaps the ends: m00 = -1 with local x from 1 to 3 and no offset gives
        // -1 and -3.
        if (ax > bx) std::swap(ax, bx);
        if (ay > by) std::swap(ay, by);
        return x >= ax && x <= bx && y >= ay && y <= by;
    }
    // Rotated: the point must be on the inner side of all four edges.
    Vector3 c[4];
    GetWorldCorners(c);
    // A mirrored transform reverses the winding, so either sign may mean inside; only a mix of
    // signs puts the point outside. A zero sets neither flag, so a point on an edge counts as
    // inside.
    bool pos = false, neg = false;
    for (int i = 0; i < 4; ++i) {
        const Vector3& a = c[i];
        const Vector3& b = c[(i + 1) % 4];
        float cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        if (cross > 0) pos = true;
        if (cross < 0) neg = true;
    }
    return !(pos && neg);
}

ENGINE_REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Deserialize(const engine::Properties& p) {
    center = p.GetVector3("center", center);
    size = p.GetVector3("size", size);
    if (p.Has("enabled")) set_enabled(p.GetBool("enabled", true));
}

}  // namespace widgets
