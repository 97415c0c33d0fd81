#pragma once
// RoleController: moves the own role through the city, on the city camera. Joystick control
// moves the role one step per frame on the walkable area (sliding along walls); an auto-walk
// hands the role to its path follower (OtherRoleController) to reach a point, usually in front
// of an NPC whose function then opens. While the role moves, its position goes to the server
// every 5 s and once more when it stops. The city connects the own role's object to it
// (rotateCacheTra, modelAgent, modelAgentTra, modelTra).
#include <any>
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Math.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Transform.h"
#include "tables/StageRows.h"

namespace game {

class OtherRoleController;
class QLXJoystick;
struct TaskInfo;

class RoleController : public engine::Behaviour {
public:
    static constexpr float ROLE_ROTATE_SPEED = 18.0f;
    static constexpr int32_t MOVE_REQ_DURATION = 5;
    static constexpr int kGroundMask = 512;  // layer 9, the city's ground

    // The controller of the player's role, or nullptr outside a city.
    static RoleController* Instance();

    engine::Ref<engine::Transform> rotateCacheTra;  // the own role's "LookatTarget"
    engine::Ref<engine::NavMeshAgent> modelAgent;
    engine::Ref<engine::Transform> modelAgentTra;    // the own role object's transform
    engine::Ref<engine::Transform> modelTra;         // the hero model ("run", "idle")
    engine::Ref<engine::Transform> rotateParTra;     // "RotateParTra": the joystick frame, camera yaw
    engine::Ref<engine::Transform> rotateTra;        // "RotateTra" under it: the joystick vector
    bool isAutoPath = false;
    float roleSpeed = 0.0f;  // units per second, Base "Condition107"

    // The walk to an NPC last started (0: none) and what the caller attached to it.
    int32_t targetNpcNo = 0;
    std::any attachParam;

    engine::Vector3 GetSelfPos() const;
    // The frame's local rotation becomes (0, yaw of this object's local rotation, 0).
    void ChangeControlRotate();
    void On_JoystickMove(float x, float y);
    void On_JoystickIdle();
    // One frame of joystick movement by the joystick vector (x, z).
    void Move(float x, float z);
    // Moves the role to targetPos (put on the ground) when the way is free and a path exists.
    bool CalculatePathMove(engine::Vector3 targetPos);
    // Slides along the walkable area's edge met on the way to the target, in the general
    // direction k_Direction; false when neither way along the edge goes that way.
    bool ResetTaget(engine::Vector3 s_targetPosition, engine::Vector3 k_Direction);
    void StopIfAutoPath();
    void ReqSelfMove();
    void AutoPath(engine::Vector3 target);
    // Walks to the city's NPC of that number; its function opens on arrival with attachParam.
    // A number the city lacks logs "该场景无法找到NPC：" + the number.
    void AutoPathToNpc(int32_t targetNpcNo, std::any attachParam);
    void AutoPathToMissionNpc(const TaskInfo& taskInfo);
    // Walks to the NPC with that function of the city, through the gate for another city.
    void AutoPathToOtherCityNpc(int32_t cityNo, SceneNpcInfo::Function npcFunc, std::any attachParam);
    void PlayIdleAnim();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Subscribe();
    void Unsubscribe();
    void StartReports();
    void CrossFade(const char* clip);
    OtherRoleController* Follower(bool create);

    engine::NavMeshPath path;
    engine::RaycastHit hitInfo;
    engine::Ref<QLXJoystick> joystick_;
};

}  // namespace game
