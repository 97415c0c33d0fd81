#pragma once
// Ray: a half-line from an origin along a unit direction (cameras' screen rays, raycasts).
#include "platform/engine/Math.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length, or zero for a ray that hits nothing

    Ray() = default;
    // The direction is normalised; a zero (or tiny) direction stays zero.
    Ray(const Vector3& origin_, const Vector3& direction_) : origin(origin_), direction(direction_.normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
