#pragma once
// BattleCameraManager: the battle camera's effects. So far the shake requests of the units:
// each cameraShake is kept in order for the camera to play (amount, length, delay, space).
// Main thread only.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

namespace game {

class BattleCameraManager {
public:
    struct Shake {
        engine::Vector3 dir;
        float time = 0;
        float delay = 0;
        engine::Space space = engine::Space::Self;
    };

    static BattleCameraManager& Instance() {
        static BattleCameraManager instance;
        return instance;
    }

    void cameraShake(engine::Vector3 dir, float time, float delay, engine::Space space) {
        shakes_.push_back({dir, time, delay, space});
    }
    const std::vector<Shake>& shakes() const { return shakes_; }
    void Clear() { shakes_.clear(); }

private:
    std::vector<Shake> shakes_;
};

}  // namespace game
