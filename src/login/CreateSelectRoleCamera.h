#pragma once
// CreateSelectRoleCamera: moves the main camera of the role scene. Three kinds of movement:
// an instant placement on one of the three hero stands (the camera then sways slowly around a
// point `shakeRadius` in front of it), the long creation flight through the opening doors, and
// short flights from one stand to another. `Move(state, callback)` asks for one; the callback
// runs when the camera arrives. A flight is a chain of stages, each a uniformly accelerated run
// from the speed at its start point to the speed at its end point; it advances in LateUpdate so
// the camera moves after the models of the same frame.
//
// Scene data (prefab properties): "doorAnims" [@door objects with an Animator], "doorEffect",
// "createRolePath" [@points], "createRoleSpeeds", "createRoleDot", "createRoleDet",
// "roleChgPath1_2" / "2_3" / "3_1" [3 @points each], "roleChgSpeeds1_2" / "2_3" / "3_1",
// "shakeAngleRange", "shakeSpeed", "shakeRadius", "depthOfSpeed".
//
// Bad scene data never leaves the camera flying for ever: a stage of zero length, or whose
// speeds give no finite positive time, ends at once on its end point (logged once per flight
// with its path); a flight whose points or speeds are missing ends at once on its last point
// with its callback (logged once per field).
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Math.h"

namespace engine {
class Animator;
class Camera;
class DepthOfField;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CreateSelectRoleCamera : public engine::Behaviour {
public:
    enum class CameraMoveState {
        NONE = 0,
        SELECT_ROLE_1 = 1,
        SELECT_ROLE_2 = 2,
        SELECT_ROLE_3 = 3,
        CREATE_ROLE = 4,
        TO_INIT = 5,
        ROLE_CHANGE_1_2 = 6,
        ROLE_CHANGE_2_3 = 7,
        ROLE_CHANGE_3_1 = 8,
        ROLE_CHANGE_2_1 = 9,
        ROLE_CHANGE_1_3 = 10,
        ROLE_CHANGE_3_2 = 11,
    };
    // Callbacks without arguments; several chained run in the order added.
    using VoidDelegate = engine::Event<void()>;

    static std::string StateName(CameraMoveState state);

    // ---- scene data ----
    std::vector<engine::Ref<engine::Animator>> doorAnims;
    engine::Ref<engine::GameObject> doorEffect;
    std::vector<engine::Ref<engine::Transform>> createRolePath;
    std::vector<float> createRoleSpeeds;
    float createRoleDot = 0.0f;  // seconds into the creation flight before the doors open
    float createRoleDet = 0.0f;  // seconds into the creation flight before the door effect shows
    std::vector<engine::Ref<engine::Transform>> roleChgPath1_2, roleChgPath2_3, roleChgPath3_1;
    std::vector<float> roleChgSpeeds1_2, roleChgSpeeds2_3, roleChgSpeeds3_1;
    int shakeAngleRange = 5;    // degrees
    float shakeSpeed = 1.0f;    // degrees per second; the sign is the sway's direction
    float shakeRadius = 5.0f;   // distance of the sway centre in front of the resting camera
    float depthOfSpeed = 1.0f;  // per second

    // ---- computed ----
    engine::Ref<engine::Camera> myCamera;
    engine::Ref<engine::DepthOfField> depthOf;
    engine::Ref<engine::DepthOfField> nextDepthOf;
    CameraMoveState moveState = CameraMoveState::NONE;
    VoidDelegate moveEndEvent;
    std::vector<engine::Ref<engine::Transform>> tempPath;
    std::vector<float> tempSpeeds;
    std::vector<engine::Ref<engine::Transform>> tempPathForCal;  // "TempPathPointForCal1" .. "4"
    int pathIndex = 0;
    std::vector<float> stageTime;
    std::vector<float> aSpeed;
    std::vector<engine::Vector3> direction;
    float stageMoveTime = 0.0f;
    float moveTime = 0.0f;
    bool doorEffectHasShow = false;
    bool isShaking = false;
    engine::Ref<engine::Transform> shakeCenter;
    float shakeAngle = 0.0f;

    // ---- operations ----
    void Start() override;
    // Starts a movement; ignored (its callback dropped) while a flight runs.
    void Move(CameraMoveState state, VoidDelegate callback = {});
    void Move(CameraMoveState state, engine::Delegate<void()> callback);
    bool IsMoving() const { return moveState != CameraMoveState::NONE; }
    void StopShake() { isShaking = false; }
    // The main camera, fetched again when it is gone.
    engine::Camera* GetCamera();
    void OpenDoor(bool open);
    bool DoorOpened() const;
    void ShowDoorEffect(bool show);
    bool DoorEffectShowed() const { return doorEffectHasShow; }
    static std::vector<engine::Ref<engine::Transform>> InverseTraArray(
        const std::vector<engine::Ref<engine::Transform>>& points);
    static std::vector<float> InverseFloatArray(const std::vector<float>& values);

    // The stages of a flight through `points` at `speeds`: per stage the unit direction, the
    // acceleration (e² − s²) / 2d and the duration (d / s without acceleration, else
    // (e − s) / a). A stage that gives no finite positive duration gets 0 and `bad` true.
    struct Stages {
        std::vector<engine::Vector3> direction;
        std::vector<float> aSpeed;
        std::vector<float> stageTime;
        std::vector<bool> bad;
    };
    static Stages ComputeStages(const std::vector<engine::Vector3>& points, const std::vector<float>& speeds);

    void LateUpdate() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { applicationIsQuitting_ = true; }
    void Deserialize(const engine::Properties& properties) override;

private:
    void PlaceOn(engine::Transform* pose, bool sway, const VoidDelegate& callback);
    void HangOnSwayCentre(engine::Transform* pose);
    bool BeginFlight(CameraMoveState state, const std::vector<engine::Ref<engine::Transform>>& path,
                     const std::vector<float>& speeds, const char* pathName, const VoidDelegate& callback);
    void NewPath(const std::vector<engine::Ref<engine::Transform>>& path);
    void FlightStep(const std::vector<engine::Ref<engine::Transform>>& path, const std::vector<float>& speeds,
                    bool withDoors, float doorTime, float doorEffectTime, float dt);
    void LogOnce(const std::string& key, const std::string& line);

    std::vector<bool> badStage_;
    std::set<std::string> logged_;
    bool applicationIsQuitting_ = false;
};

}  // namespace game
