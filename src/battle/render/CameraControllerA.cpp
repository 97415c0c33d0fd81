/*
 * Moves a ground point by input each frame and rebuilds the camera position from it. Update
 * gathers direction requests from the screen edges and the keys into one vector, shifts the target
 * by it and calls Place, which derives the camera's spot from target, height and angles. The
 * position is computed afresh each time, so the target is what carries the movement over from
 * frame to frame.
 */
#include "battle/render/CameraControllerA.h"

#include <cmath>

#include "core/NumberFormat.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CameraControllerA);

void CameraControllerA::Start() {
    m_mainCamera = engine::Camera::main();
    if (m_mainCamera) m_mainCamera->set_fieldOfView(kFieldOfView);
    if (dimain) target = dimain->transform()->position();
    Place();
}

void CameraControllerA::Update() {
    engine::Vector3 move = engine::Vector3::zero;
    engine::Transform* cam = m_mainCamera ? m_mainCamera->transform() : transform();
    const engine::Vector3 right = cam->right();
    const engine::Vector3 forward = cam->forward();
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // The edge test counts a cursor inside the window, borders included; outside it, or with a
    // screen size of zero, the mouse adds nothing and the keys still work.
    if (mouse.x >= 0 && mouse.x <= w && mouse.y >= 0 && mouse.y <= h && w > 0 && h > 0) {
        if (mouse.x > w - kEdgePixels) move = move + right;
        if (mouse.x < kEdgePixels) move = move - right;
        if (mouse.y > h - kEdgePixels) move = move + forward;
        if (mouse.y < kEdgePixels) move = move - forward;
    }
    if (engine::Input::GetKey(engine::KeyCode::W)) move = move + forward;
    if (engine::Input::GetKey(engine::KeyCode::S)) move = move - forward;
    if (engine::Input::GetKey(engine::KeyCode::D)) move = move + right;
    if (engine::Input::GetKey(engine::KeyCode::A)) move = move - right;
    // Dropping y before normalising keeps the step the same length whatever the camera's pitch.
    // Edge and key requests together still give one step of mouseMoveVelocity, and opposite
    // requests cancel out.
    move.y = 0.0f;
    target = target + move.normalized() * mouseMoveVelocity;
    Place();
}

void CameraControllerA::Place() {
    transform()->set_eulerAngles({m_currentVerticalAngle, m_currentHorizontalAngle, 0.0f});
    // Set back along the flattened forward so that the forward ray, pitched down by the vertical
    // angle, meets the target from `height` above it.
    engine::Vector3 flat = transform()->forward();
    flat.y = 0.0f;
    flat = flat.normalized();
    const float pitch = m_currentVerticalAngle * 3.14159265f / 180.0f;
    const float tanPitch = std::tan(pitch);
    // With height 90 and a pitch of 45 degrees tanPitch is 1, so the camera stands 90 back; at 30
    // degrees it is about 156. Near a pitch of 0 the quotient would blow up, so the camera then
    // stays straight above the target.
    const float back = std::fabs(tanPitch) > 1e-4f ? height / tanPitch : 0.0f;
    const engine::Vector3 position = target + engine::Vector3(0.0f, height, 0.0f) - flat * back;
    if (m_mainCamera) m_mainCamera->transform()->set_position(position);
    engine::Debug::Log("CameraControllerA target (" + FormatFloat(target.x) + ", " + FormatFloat(target.y) + ", " +
                       FormatFloat(target.z) + ")");
}

void CameraControllerA::Deserialize(const engine::Properties& p) {
    mouseMoveVelocity = p.GetFloat("mouseMoveVelocity", mouseMoveVelocity);
    cameraRatationSpeed = p.GetFloat("cameraRatationSpeed", cameraRatationSpeed);
    if (p.Has("dimain")) dimain = p.GetGameObject("dimain");
    height = p.GetFloat("height", height);
    m_currentVerticalAngle = p.GetFloat("m_currentVerticalAngle", m_currentVerticalAngle);
    m_currentHorizontalAngle = p.GetFloat("m_currentHorizontalAngle", m_currentHorizontalAngle);
}

}  // namespace game
