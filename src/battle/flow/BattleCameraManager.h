#pragma once
// BattleCameraManager: the battle camera's owner, one per battle scene (the battle root makes it
// and keeps a pointer; units reach it through Instance()).
//
// createBattleCamera makes the rig: the object "BattleCameraRoot" with the unit prefab
// "BattleCamera" under it carrying a BattleCamera, which follows the selected army when the
// registry already has one; the frame-rate display ("ShowFps") is off outside debug; the mode
// comes from the graphics quality manager when it exists and sets the camera's two offsets:
//   Feature (near): position (0, 9, -18), look (0, 0, 11), fog on
//   Global (far):   position (0, 13, -21), look (0, 0, 1.5), fog off
// changeMode switches the view: offsets and fog of the new mode, game time scale 1 (a close-up's
// slow motion ends with it), the camera eases over (ChangeView), and the player's graphics
// settings get viewNear (true for Global) and are saved. Before the player saved any settings
// there are none to write: the view switches and nothing is saved (logged once per battle).
//
// Staging: killCloseUp (tweens stopped and the camera back on its rig, the army's death sound,
// slow motion 0.2) and breakDefendCloseUp (the same without sound, 0.35); shakes, punches and
// table vibrations are object tweens on the camera object, so they move it around the rig while
// the rig follows; pause and resume freeze and release them. The death sound draws over all the sounds the army lists.
// Main thread only.
#include <string>
#include <vector>

#include "battle/flow/BattleCamera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace game {

class Troops;

class BattleCameraManager {
public:
    // A shake request as it was asked (amount, length, delay, space).
    struct Shake {
        engine::Vector3 dir;
        float time = 0;
        float delay = 0;
        engine::Space space = engine::Space::Self;
    };

    static constexpr float distance = 20;
    static constexpr float kKillCloseUpTimeScale = 0.2f;
    static constexpr float kBreakDefendTimeScale = 0.35f;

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
    void changeMode();
    BattleCameraMode getMode() const { return mode; }
    BattleCamera* getBattleCamera() const { return battleCamera.get(); }
    engine::GameObject* getBattleCameraGO() const { return battleCameraGO.get(); }
    // A turn about the vertical axis by the camera object's world yaw (identity without camera):
    // joystick directions are turned by it.
    engine::Quaternion getScreenMovementSpace() const;

    void killCloseUp(Warrior* warrior);
    void breakDefendCloseUp(Warrior* warrior);
    // Ends a running close-up at once: the camera follows again and game time runs at scale 1
    // (the kill close-up's after-images end too). The result of a fight calls it, so that its
    // count-downs never run in the slow motion of the blow that decided it.
    void endCloseUp();
    // One of the army's "killNpcSound" numbers ("a,b,..."), drawn evenly; none for "-1" or empty.
    void playNpcDeathSound(Warrior* warrior);

    void cameraShake(engine::Vector3 dir, float time, float delay, engine::Space space);
    // Every shake asked for since the camera was made, in order (a new shake replaces the
    // running one on the camera, so this is where the requests can be counted).
    const std::vector<Shake>& shakes() const { return shakes_; }
    // The CameraVibrate row vibrateNo after delayTime: type 1 shakes (space 2 along the hero's
    // forward * z + right * x + up * y in world space, else (x, y, z) in the camera's own
    // space), type 2 zooms in by z for its time; a missing row or another type does nothing.
    void cameraVibrate(Troops* troops, const std::string& vibrateNo, float delayTime);
    void cameraPunch(float z, float time);
    // Ends shakes and punches (camera back on the rig) and eases a zoom back.
    void stopCameraShakeAndZoomIn();
    void zoomIn(float fov, float durationTime, float delayTime);

    // Freeze and release the camera object's tweens (pause menu, fight end).
    void pause();
    void resume();
    bool isPaused() const { return tweensPaused; }

    // Forgets the camera and the mode (a new battle, tests).
    void Clear() {
        shakes_.clear();
        battleCamera.reset();
        battleCameraGO.reset();
        mode = BattleCameraMode::Feature;
        tweensPaused = false;
    }

private:
    void SetOffsets();
    // Ends the camera object's tweens and puts it back on the rig (a shake stopped half way
    // would leave the camera off its rig for the rest of the battle).
    void StopTweens();

    bool tweensPaused = false;
    bool unsavedViewLogged = false;  // once per battle
    BattleCameraMode mode = BattleCameraMode::Feature;
    engine::Ref<engine::GameObject> battleCameraGO;
    engine::Ref<BattleCamera> battleCamera;
    std::vector<Shake> shakes_;
};

}  // namespace game
