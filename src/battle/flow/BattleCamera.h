#pragma once
// BattleCamera: the behaviour on the battle camera object that moves the camera rig (its parent
// "BattleCameraRoot") every frame. So far the follow: in CameraFollow the rig stands at the
// followed hero's position plus positionOffset turned by the hero's initial orientation, looks
// at the hero plus lookAtOffset (turned alike), keeps the orientation's yaw and raises the
// camera-move event. Without a followed army it does nothing. Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace game {

class Warrior;

enum class BattleCameraState : int32_t { None = 0, CameraFollow = 1, ChangeView = 2, KillCloseUp = 3, BreakDefend = 4 };
enum class BattleCameraMode : int32_t { Global = 0, Feature = 1 };

class BattleCamera : public engine::Behaviour {
public:
    Warrior* followWarrior = nullptr;  // not owned: armies live as long as the battle scene
    engine::Vector3 lookAtOffset{0, 0, -16};
    engine::Vector3 positionOffset{0, 10, 15};
    BattleCameraState state = BattleCameraState::None;
    engine::Vector3 updatePos;

    // With an army: follow it.
    void setFollowWarrior(Warrior* warrior);

    void Update() override;
};

}  // namespace game
