#pragma once
// CameraControllerA: a development camera steered by keyboard and mouse. It keeps a `target` on
// the ground (starting at `dimain`'s position) and puts the main camera `height` above it, turned
// by (`m_currentVerticalAngle`, `m_currentHorizontalAngle`, 0) and set back along its own
// horizontal forward so that its forward ray meets the target. W/S and D/A, or the mouse within
// 30 pixels of a screen edge, move the target along the camera's forward and right axes (flattened,
// normalised, `mouseMoveVelocity` a frame). Each placement logs the target.
//
// Prefab properties: "mouseMoveVelocity", "cameraRatationSpeed", "dimain" (object reference),
// "height", "m_currentVerticalAngle", "m_currentHorizontalAngle".
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Camera;
}

namespace game {

class CameraControllerA : public engine::Behaviour {
public:
    static constexpr float kEdgePixels = 30.0f;
    static constexpr float kFieldOfView = 45.0f;

    float mouseMoveVelocity = 1.0f;
    float cameraRatationSpeed = 1.0f;
    engine::Ref<engine::GameObject> dimain;
    float height = 90.0f;
    engine::Vector3 target = engine::Vector3::zero;
    float m_currentVerticalAngle = 45.0f;
    float m_currentHorizontalAngle = -45.0f;
    engine::Ref<engine::Camera> m_mainCamera;

    void Start() override;
    void Update() override;
    void Deserialize(const engine::Properties& properties) override;

private:
    void Place();
};

}  // namespace game
