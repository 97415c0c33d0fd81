/*
 * Answers ray queries by testing each active collider in turn, with no spatial index, so the cost
 * grows with their number. The direction is normalized once per query and the colliders are handed
 * that unit ray. The overloads taking an origin and a direction build a Ray and forward to the
 * main ones.
 */
#include "platform/engine/Physics.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace engine {
namespace {

// Masking with 31 keeps the shift within the 32 bits of the mask.
bool Selected(const Collider* c, int layerMask) { return (layerMask & (1 << (c->gameObject()->layer() & 31))) != 0; }

}  // namespace

namespace {
// Rays may be built field by field: the direction is made unit length once per query.
Ray Unit(const Ray& ray) {
    Ray r;
    r.origin = ray.origin;
    r.direction = ray.direction.normalized();
    return r;
}
}  // namespace

bool Physics::Raycast(const Ray& anyRay, RaycastHit& hit, float maxDistance, int layerMask) {
    const Ray ray = Unit(anyRay);
    // Written as a negated comparison so that a NaN distance is rejected too.
    if (ray.direction == Vector3::zero || !(maxDistance >= 0.0f)) return false;
    bool found = false;
    RaycastHit best, h;
    // Once something is hit, its distance becomes the limit for the remaining colliders: after a
    // hit at 4, the next are tested only up to 4. A hit on an unselected layer must not shorten
    // the limit, so best changes only after the layer test.
    for (Collider* c : Collider::active()) {
        // The shape first: most colliders miss, and their objects (the layer) are not read then.
        if (!c->RaycastUnit(ray, h, found ? best.distance : maxDistance)) continue;
        if (!Selected(c, layerMask)) continue;
        // At equal distance the collider met first is kept.
        if (!found || h.distance < best.distance) {
            best = h;
            found = true;
        }
    }
    if (found) hit = best;
    return found;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, int layerMask) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask) {
    RaycastHit ignored;
    return Raycast(Ray(origin, direction), ignored, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& anyRay, float maxDistance, int layerMask) {
    const Ray ray = Unit(anyRay);
    std::vector<RaycastHit> hits;
    if (ray.direction == Vector3::zero || !(maxDistance >= 0.0f)) return hits;
    RaycastHit h;
    for (Collider* c : Collider::active())
        if (Selected(c, layerMask) && c->RaycastUnit(ray, h, maxDistance)) hits.push_back(h);
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // Ties are ordered by instance id, so the result does not depend on the order of the
        // active list.
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                            int layerMask) {
    return RaycastAll(Ray(origin, direction), maxDistance, layerMask);
}

}  // namespace engine
