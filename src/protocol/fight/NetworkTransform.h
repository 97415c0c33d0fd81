#pragma once
// NetworkTransform: one sampled state of a unit in a real-time fight: world position, Euler
// angles in degrees (only the heading is exchanged) and the network clock's time in
// milliseconds (0 for a local snapshot). A plain value.
#include "platform/engine/Math.h"

namespace engine {
class Transform;
}

namespace game {

struct NetworkTransform {
    engine::Vector3 position;
    engine::Vector3 angleRotation;
    double timeStamp = 0;

    static NetworkTransform Create(engine::Vector3 pos, engine::Vector3 rotation, double timeStamp);
    // The transform's world position and local Euler angles, stamped 0.
    static NetworkTransform FromTransform(const engine::Transform& transform);
    static NetworkTransform Clone(const NetworkTransform& other) { return other; }
    void Load(const NetworkTransform& other) { *this = other; }
    // Writes the state to the transform (world position, local Euler angles).
    void Update(engine::Transform& trans) const;
    // The position moved more than `accuracy` from the transform's, or else the Euler angles
    // (taken as a vector) did.
    bool IsDifferent(const engine::Transform& transform, float accuracy) const;

    // The heading alone.
    engine::Quaternion Rotation() const { return engine::Quaternion::Euler(0, angleRotation.y, 0); }
    engine::Vector3 AngleRotationFPS() const { return engine::Vector3(0, angleRotation.y, 0); }
};

}  // namespace game
