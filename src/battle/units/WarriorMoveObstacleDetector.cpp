/*
 * Tests whether a straight move from one point to another is blocked, and where. The navigation
 * mesh is asked for walkable ground, and a physics ray looks for gas walls alone. Both kinds
 * return true with the contact point, or false with a zero point, so callers must go by the return
 * value.
 */
#include "battle/units/WarriorMoveObstacleDetector.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/Physics.h"

namespace game {

using engine::Vector3;

bool WarriorMoveObstacleDetector::Detect(Vector3 startPoint, Vector3 targetPoint, Vector3& hitPoint) {
    engine::NavMeshHit hit;
    if (engine::NavMesh::Raycast(startPoint, targetPoint, hit, engine::NavMesh::AllAreas)) {
        hitPoint = hit.position;
        return true;
    }
    hitPoint = Vector3::zero;
    return false;
}

bool WarriorMoveObstacleDetector::DetectNavMesh(Vector3 startPoint, Vector3 targetPoint, Vector3& hitPoint) {
    return Detect(startPoint, targetPoint, hitPoint);
}

bool WarriorMoveObstacleDetector::DetectGasWall(Vector3 startPoint, Vector3 targetPoint, Vector3& hitPoint) {
    // -1 marks a mask not yet built; the layer is looked up by name once and kept as a bit, so
    // layer 3 becomes 8.
    if (gasWallLayer == -1) {
        const int layer = engine::LayerMask::NameToLayer("GasWall");
        // Shift counts are masked; unsigned so that the bit of layer 31 is no overflow.
        gasWallLayer = static_cast<int32_t>(uint32_t{1} << (layer & 31));
    }
    const Vector3 direction = targetPoint - startPoint;
    engine::RaycastHit hit;
    // The ray is as long as the move itself, so a wall beyond the target does not count.
    if (engine::Physics::Raycast(startPoint, direction, hit, direction.magnitude(), gasWallLayer)) {
        hitPoint = hit.point;
        return true;
    }
    hitPoint = Vector3::zero;
    return false;
}

}  // namespace game
