#pragma once
// Physics: rays cast into the scene against the enabled colliders of active objects
// (Collider.h). There is no simulation headless; queries read the colliders as they are now.
//
// Layer masks select the colliders' objects' layers; the default skips the "Ignore Raycast"
// layer (2). A ray with a zero direction, a negative or NaN maxDistance hits nothing. Triggers
// are hit like any collider.
#include <limits>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/Ray.h"

namespace engine {

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // The nearest hit within maxDistance; false (hit untouched) when there is none.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Vector3& origin, const Vector3& direction,
                        float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = DefaultRaycastLayers);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = DefaultRaycastLayers);
    // Every hit within maxDistance, nearest first (one per collider).
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                              int layerMask = DefaultRaycastLayers);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = std::numeric_limits<float>::infinity(),
                                              int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
