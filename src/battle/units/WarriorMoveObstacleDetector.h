#pragma once
// WarriorMoveObstacleDetector: whether the straight way between two points is free, asked by
// units before they move, dash or are pushed, and by the city role's path move.
//
//   Detect / DetectNavMesh  a navigation ray over all areas: true with the point where the way
//                           leaves the walkable area; false with the zero vector. A start off
//                           the walkable area gets the navigation's own answer.
//   DetectGasWall           a physics ray against the layer "GasWall": true with the hit point;
//                           false with the zero vector.
//
// Main thread only.
#include <cstdint>

#include "platform/engine/Math.h"

namespace game {

class WarriorMoveObstacleDetector {
public:
    // The mask of the layer "GasWall", -1 until the first DetectGasWall computes it; computed
    // once. Without such a layer the layer number is -1 and the mask, shifted by (-1 & 31), is
    // the bit of layer 31.
    static inline int32_t gasWallLayer = -1;

    static bool Detect(engine::Vector3 startPoint, engine::Vector3 targetPoint, engine::Vector3& hitPoint);
    static bool DetectNavMesh(engine::Vector3 startPoint, engine::Vector3 targetPoint, engine::Vector3& hitPoint);
    static bool DetectGasWall(engine::Vector3 startPoint, engine::Vector3 targetPoint, engine::Vector3& hitPoint);
};

}  // namespace game
