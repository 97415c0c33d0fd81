#pragma once
// PrefabGenerator: a random spawner of effect pieces. Every `overThisTime` / `thisManyTimes`
// seconds of game time it makes a copy of a random entry of `createThis` at a random point of
// the box (`xWidth`, `yWidth`, `zWidth`) around itself, starting from the generator's own
// rotation and turned about its own axes by a random angle in [-max, +max] degrees per axis (one
// set of angles for all with `allUseSameRotation`); the copy stays in the world, or becomes a
// child with `detachToWorld` off. It makes `thisManyTimes` + 1 copies in all (4 by default).
//
// Prefab properties: "createThis" (object references), "thisManyTimes", "overThisTime",
// "xWidth", "yWidth", "zWidth", "xRotMax", "yRotMax", "zRotMax", "allUseSameRotation",
// "detachToWorld".
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace game {

class PrefabGenerator : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> createThis;
    int rndNr = 0;
    int thisManyTimes = 3;
    float overThisTime = 1.0f;
    float xWidth = 0.0f, yWidth = 0.0f, zWidth = 0.0f;
    float xRotMax = 0.0f, yRotMax = 180.0f, zRotMax = 0.0f;
    bool allUseSameRotation = false;
    bool allRotationDecided = false;
    bool detachToWorld = true;
    float x_cur = 0, y_cur = 0, z_cur = 0;
    float xRotCur = 0, yRotCur = 0, zRotCur = 0;
    float timeCounter = 0.0f;
    int effectCounter = 0;
    float trigger = 0.0f;

    void Start() override;
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace game
