#pragma once
// RoleController: the controller of the player's role in the city scene, a behaviour on the
// role. So far: the references the city connects to the own role's object, the joystick frame
// that follows the camera's yaw, and choosing where an automatic walk goes. AutoPathToNpc takes a character of the
// current city (SceneData::GetCurSceneNo, the scene's NPC rows) as the walk's target; moving the
// role along a path to it belongs to the city's movement.
#include <any>
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Transform.h"

namespace game {

class RoleController : public engine::Behaviour {
public:
    // The controller of the player's role, or nullptr outside a city.
    static RoleController* Instance();

    // Makes the role walk to the character of that number in the current scene; when the scene
    // has none, logs "该场景无法找到NPC：" + the number and keeps its current target.
    void AutoPathToNpc(int32_t targetNpcNo, std::any attachParam);

    // The walk under way: the character's number (0: none), where it stands, and what the caller
    // attached to it.
    int32_t targetNpcNo = 0;
    engine::Vector3 targetPosition;
    std::any attachParam;
    bool isAutoPathing = false;

    // Set by the city when it builds the own role: its "LookatTarget" child, its navigation
    // agent and that agent's transform, and the hero model (which plays "run" and "idle").
    engine::Ref<engine::Transform> rotateCacheTra;
    engine::Ref<engine::NavMeshAgent> modelAgent;
    engine::Ref<engine::Transform> modelAgentTra;
    engine::Ref<engine::Transform> modelTra;
    // The joystick frame "RotateParTra": its yaw follows the camera's (this object's).
    engine::Ref<engine::Transform> rotateParTra;

    // The frame's local rotation becomes (0, yaw of this object's local rotation, 0).
    void ChangeControlRotate();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
