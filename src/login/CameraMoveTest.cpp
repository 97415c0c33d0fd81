/*
 * Moves a camera along a list of points, one stage for each pair of neighbours, with the speed
 * changing evenly inside a stage. Begin checks the scene data, has
 * CreateSelectRoleCamera::ComputeStages work out the direction, acceleration and time of the
 * stages, and arms LateUpdate through isMoving. LateUpdate then advances the clocks, the doors and
 * the camera, and clears isMoving when the flight is over. The flags doorOpened and
 * doorEffectHasShow keep the timed door steps from being repeated every frame.
 */
#include "login/CameraMoveTest.h"

#include "login/CreateSelectRoleCamera.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/kits/NcEffectAnimation.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CameraMoveTest);

void CameraMoveTest::Start() {
    Doors(false);
    DoorEffect(false);
}

void CameraMoveTest::Doors(bool open) {
    for (const auto& door : doorAnims) {
        if (!door) continue;
        // The animator is switched off before the closed pose is written below, so that it does
        // not drive the door away from that pose again.
        door->set_enabled(open);
        if (open) door->Play(0, -1);
        else door->transform()->set_localEulerAngles(engine::Vector3(-90.0f, 0.0f, 0.0f));
    }
    doorOpened = open;
}

void CameraMoveTest::DoorEffect(bool show) {
    if (doorEffect) {
        doorEffect->SetActive(show);
        if (show)
            for (auto* c : doorEffect->GetComponentsInChildren<kits::NcCurveAnimation>(true)) c->ResetAnimation();
    }
    doorEffectHasShow = show;
}

void CameraMoveTest::Begin() {
    std::vector<engine::Vector3> where;
    for (const auto& p : points) {
        if (!p) {
            engine::Debug::LogWarning("Camera preview: a point of the path is not set");
            return;
        }
        where.push_back(p->position());
    }
    // Each point needs its own speed: three points with two speeds are refused, three with four
    // are accepted. Members change only after this check, so a refused start leaves them as they
    // were.
    if (!myCamera || where.size() < 2 || pointSpeeds.size() < where.size()) {
        engine::Debug::LogWarning("Camera preview: needs a camera, two points and a speed for each point");
        return;
    }
    auto st = CreateSelectRoleCamera::ComputeStages(where, pointSpeeds);
    direction = std::move(st.direction);
    aSpeed = std::move(st.aSpeed);
    stageTime = std::move(st.stageTime);
    myCamera->transform()->SetPositionAndRotation(points[0]->position(), points[0]->rotation());
    pathIndex = 0;
    stageMoveTime = 0.0f;
    moveTime = 0.0f;
    isMoving = true;
}

void CameraMoveTest::LateUpdate() {
    if (!isMoving) {
        if (engine::Input::GetMouseButtonDown(0)) Begin();
        return;
    }
    const float dt = engine::Time::deltaTime();
    moveTime += dt;
    if (!doorOpened && moveTime > doorOpenTime) Doors(true);
    if (!doorEffectHasShow && moveTime > doorEffectTime) DoorEffect(true);
    stageMoveTime += dt;
    const size_t i = static_cast<size_t>(pathIndex);
    // Stage i flies towards points[i + 1]; a camera or end point that has gone stops the flight
    // here, before either is used.
    if (!myCamera || i + 1 >= points.size() || !points[i + 1]) {
        isMoving = false;
        return;
    }
    engine::Transform* cam = myCamera->transform();
    if (stageMoveTime >= stageTime[i]) {
        cam->SetPositionAndRotation(points[i + 1]->position(), points[i + 1]->rotation());
        // The next stage's clock starts at one frame, not at zero, and its first movement comes in
        // the next frame.
        stageMoveTime = dt;
        pathIndex += 1;
        if (static_cast<size_t>(pathIndex) + 1 >= points.size()) {
            isMoving = false;
            Doors(false);
            DoorEffect(false);
        }
        return;
    }
    // Speed is start speed plus acceleration times stage time: 2 + 0.5 * 1 gives 2.5, so a frame
    // of 0.02 s moves the camera by 0.05.
    cam->set_position(cam->position() + direction[i] * (pointSpeeds[i] + stageMoveTime * aSpeed[i]) * dt);
    const float f = stageTime[i] > 0.0f ? stageMoveTime / stageTime[i] : 1.0f;
    cam->set_rotation(engine::Quaternion::Slerp(points[i]->rotation(), points[i + 1]->rotation(), f));
}

void CameraMoveTest::Deserialize(const engine::Properties& p) {
    if (p.Has("myCamera")) {
        engine::GameObject* go = p.GetGameObject("myCamera");
        myCamera = go ? go->GetComponent<engine::Camera>() : nullptr;
    }
    if (p.Has("points")) {
        points.clear();
        // A missing object becomes an empty entry instead of being skipped, which keeps points in
        // step with pointSpeeds and lets Begin refuse the path.
        for (engine::GameObject* go : p.GetGameObjectArray("points")) points.emplace_back(go ? go->transform() : nullptr);
    }
    if (p.Has("pointSpeeds")) pointSpeeds = p.GetFloatArray("pointSpeeds");
    if (p.Has("doorAnims")) {
        doorAnims.clear();
        for (engine::GameObject* go : p.GetGameObjectArray("doorAnims"))
            doorAnims.emplace_back(go ? go->GetComponent<engine::Animator>() : nullptr);
    }
    doorOpenTime = p.GetFloat("doorOpenTime", doorOpenTime);
    if (p.Has("doorEffect")) doorEffect = p.GetGameObject("doorEffect");
    doorEffectTime = p.GetFloat("doorEffectTime", doorEffectTime);
}

}  // namespace game
