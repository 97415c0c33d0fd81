#pragma once
// BattleCameraManager: the battle camera's owner, one per battle scene. createBattleCamera makes
// the rig: the object "BattleCameraRoot" with the unit prefab "BattleCamera" under it carrying
// a BattleCamera, which follows the selected army when the registry already has one; the mode
// comes from the graphics settings when they exist, and sets the camera's two offsets. So far
// the views, the follow and the shake requests of the units: each cameraShake is kept in order
// for the camera to play (amount, length, delay, space). Main thread only.
#include <vector>

#include "battle/flow/BattleCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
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

    static constexpr float distance = 20;

    // The manager of the current battle scene (the one the battle root made).
    static BattleCameraManager& Instance() {
        static BattleCameraManager instance;
        return instance;
    }

    // Mode := the argument, then the camera is made.
    void Create(BattleCameraMode startMode);
    // Whether this battle scene's camera exists.
    bool HasCamera() const { return battleCameraGO.get() != nullptr; }
    void createBattleCamera();
    // Feature <-> Global, with the new mode's offsets; game time scale 1; the view eases over.
    void changeMode();
    BattleCameraMode getMode() const { return mode; }
    // The pause menu stops the camera's eases; view-change eases are not played yet, so only the
    // flag is kept for them to honour.
    void pause() { tweensPaused = true; }
    void resume() { tweensPaused = false; }
    bool isPaused() const { return tweensPaused; }
    BattleCamera* getBattleCamera() const { return battleCamera.get(); }
    engine::GameObject* getBattleCameraGO() const { return battleCameraGO.get(); }

    void cameraShake(engine::Vector3 dir, float time, float delay, engine::Space space) {
        shakes_.push_back({dir, time, delay, space});
    }
    const std::vector<Shake>& shakes() const { return shakes_; }
    // Forgets the shakes, the camera and the mode (a new battle, tests).
    void Clear() {
        shakes_.clear();
        battleCamera.reset();
        battleCameraGO.reset();
        mode = BattleCameraMode::Feature;
    }

private:
    void SetOffsets();

    bool tweensPaused = false;
    BattleCameraMode mode = BattleCameraMode::Feature;
    engine::Ref<engine::GameObject> battleCameraGO;
    engine::Ref<BattleCamera> battleCamera;
    std::vector<Shake> shakes_;
};

}  // namespace game
