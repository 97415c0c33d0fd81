#pragma once
// BattleCamera: the behaviour on the battle camera object that moves the camera rig (its parent
// "BattleCameraRoot") every frame, by state. H is the followed army's hero, p its position and R
// its initial orientation (the one it was placed with):
// - CameraFollow: the rig jumps to p + R * positionOffset, looks at p + R * lookAtOffset, and its
//   yaw is then replaced by R's (pitch and roll stay as the look left them); raises
//   m_kBattleCameraMove.
// - ChangeView: the same goal, reached by a clamped lerp of factor deltaTime * delicacy; back to
//   CameraFollow once within 0.01 of it.
// - KillCloseUp: m_kGhostShadow(true) every frame; the rig eases (factor deltaTime * 10) to 20
//   behind killCloseUpPos along the camera's forward and looks at it; once within 0.01: follow
//   again, game time scale 1, m_kGhostShadow(false). Raises m_kBattleCameraMove.
// - BreakDefend: as KillCloseUp toward breakDefendPos (time scale 1 on arrival too), without
//   either event.
// Without a followed army the follow and view change do nothing but the zoom step, which runs
// after every state: a zoom (updateFieldOfView > 0) waits delayTime, eases the field of view
// toward its goal while durationTime lasts (both count from the zoom's start), then eases back
// to the rest field of view and ends there. Everything counts scaled time, so close-ups and
// zooms slow down with the game. Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace game {

class Warrior;

enum class BattleCameraState : int32_t { None = 0, CameraFollow = 1, ChangeView = 2, KillCloseUp = 3, BreakDefend = 4 };
enum class BattleCameraMode : int32_t { Global = 0, Feature = 1 };

class BattleCamera : public engine::Behaviour {
public:
    // The rig arrives when closer than this to its goal.
    static constexpr float kArrival = 0.01f;
    // How far behind its point a close-up stands.
    static constexpr float kCloseUpDistance = 20.0f;

    Warrior* followWarrior = nullptr;  // not owned: armies live as long as the battle scene
    engine::Vector3 lookAtOffset{0, 0, -16};
    engine::Vector3 positionOffset{0, 10, 15};
    BattleCameraState state = BattleCameraState::None;
    float fieldOfView = 60.0f;  // the rest field of view, taken from the camera at start
    engine::Vector3 updatePos;
    float delicacy = 10.0f;
    engine::Vector3 moveAreaBoundsMin;
    engine::Vector3 moveAreaBoundsMax;
    engine::Vector3 killCloseUpPos;
    engine::Vector3 breakDefendPos;
    float durationTime = 0;
    float delayTime = 0;
    float updateFieldOfView = 0;

    // With an army: follow it.
    void setFollowWarrior(Warrior* warrior);
    // Narrows the view by fieldOfView degrees after delayTime, until durationTime after the call.
    void zoomIn(float fieldOfView, float durationTime, float delayTime);
    // Both zoom timers 0: a zoom under way eases back at once.
    void stopZoomIn();

    engine::Camera* getCamera() const { return camera.get(); }
    engine::Transform* getParent() const;

    void Start() override;
    void Update() override;

private:
    void Bind();
    // The follow goal of the followed army; false without one.
    bool FollowGoal(engine::Vector3& goal, engine::Vector3& lookAt, engine::Quaternion& r) const;
    void Face(engine::Transform* root, engine::Vector3 lookAt, engine::Quaternion r) const;
    // Eases toward `point` seen from kCloseUpDistance; true on arrival.
    bool CloseUp(engine::Transform* root, engine::Vector3 point, float delta);
    void ZoomStep(float delta);

    bool bound_ = false;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> parent;  // the rig root's object
};

}  // namespace game
