#pragma once
// CameraMoveTest: a preview rig that replays a camera flight through doors at a tap (the first
// mouse button or touch), with the stage rule of the role camera's creation flight: the doors
// open once after `doorOpenTime`, the door effect shows once after `doorEffectTime`, every stage
// ends snapped onto its end point, and at the last point the doors close and the effect hides.
// Taps during a flight are ignored. Nothing in the game's flows uses it.
//
// Prefab properties: "myCamera" (@object with a Camera), "points" [@points], "pointSpeeds",
// "doorAnims" [@objects with an Animator], "doorOpenTime", "doorEffect", "doorEffectTime".
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class CameraMoveTest : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> myCamera;
    std::vector<engine::Ref<engine::Transform>> points;
    std::vector<float> pointSpeeds;
    std::vector<engine::Ref<engine::Animator>> doorAnims;
    float doorOpenTime = 0.0f;
    engine::Ref<engine::GameObject> doorEffect;
    float doorEffectTime = 0.0f;

    bool isMoving = false;
    float stageMoveTime = 0.0f;
    float moveTime = 0.0f;
    int pathIndex = 0;
    std::vector<float> stageTime;
    std::vector<float> aSpeed;
    std::vector<engine::Vector3> direction;
    bool doorEffectHasShow = false;
    bool doorOpened = false;

    void Start() override;
    void LateUpdate() override;
    void Deserialize(const engine::Properties& properties) override;

private:
    void Doors(bool open);
    void DoorEffect(bool show);
    void Begin();
};

}  // namespace game
