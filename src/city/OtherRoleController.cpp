/*
 * Walks a figure to a target, querying a new path on each walking frame, and runs an end handler
 * when the walk stops. SetTargetPos clears arrivePoint, which switches Update from idling to
 * walking, and Arrive sets it again. The handler and values stored by SetAutoPathEndEvent are
 * passed back on arrival. OnDisable drops them, so a walk has to be set up again after the figure
 * was disabled.
 */
#include "city/OtherRoleController.h"

#include <string>

#include "city/RoleController.h"
#include "model/RoleData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Time.h"
#include "tables/XmlFile.h"
#include "ui/AutoPathPanel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OtherRoleController);

using engine::Vector3;

void OtherRoleController::Deserialize(const engine::Properties& properties) {
    rotateCacheTra = properties.GetComponent<engine::Transform>("rotateCacheTra");
    modelAgent = properties.GetComponent<engine::NavMeshAgent>("modelAgent");
}

void OtherRoleController::OnCloned(const engine::CloneContext& context) {
    rotateCacheTra = context.Map(rotateCacheTra);
    modelAgent = context.Map(modelAgent);
}

void OtherRoleController::Awake() {
    const BaseInfo* row = XmlFile::Instance().GetBaseInfo("Condition107");
    if (row) {
        try {
            roleSpeed = std::stof(row->Amount);
        } catch (...) {
            // std::stof throws on text that is no number or is out of range, and the speed then
            // falls back to 0.
            roleSpeed = 0.0f;
        }
    }
}

void OtherRoleController::Start() { SetModelTran(); }

void OtherRoleController::SetModelTran() {
    engine::Transform* model = transform()->Find("Model");
    modelTra = model && model->childCount() > 0 ? model->GetChild(0) : nullptr;
}

void OtherRoleController::CrossFade(const char* clip) {
    if (!modelTra) return;
    if (auto* anim = modelTra->gameObject()->GetComponent<engine::Animation>()) anim->CrossFade(clip, 0.2f);
}

void OtherRoleController::SetTargetPos(float x, float y, float z) {
    if (gameObject()->activeInHierarchy()) {
        targetPos = Vector3(x, y, z);
        arrivePoint = false;
        return;
    }
    engine::Transform* placed = modelAgent ? modelAgent->transform() : transform();
    placed->set_localPosition(Vector3(x, y, z));
}

void OtherRoleController::SetAutoPathEndEvent(AutoPathEndHandler endHandler, int32_t npcId, std::any attachParam) {
    // Clearing first also removes handlers added through add_On_AutoPathEnd, so extra ones have to
    // be added after this call.
    On_AutoPathEnd = {};
    if (endHandler) On_AutoPathEnd += endHandler;
    targetNpcId = npcId;
    autoPathParam = std::move(attachParam);
}

void OtherRoleController::Update() {
    if (arrivePoint) {
        CrossFade("idle");
        return;
    }
    CrossFade("run");
    if (modelAgent) modelAgent->set_enabled(true);
    engine::Transform* self = transform();
    if (engine::NavMesh::CalculatePath(self->position(), targetPos, engine::NavMesh::AllAreas, path) &&
        path.status() != engine::NavMeshPathStatus::PathInvalid && path.corners().size() >= 2) {
        // Corner 0 is the start of the path and corner 1 the next point to head for, hence the
        // demand for at least two corners.
        const Vector3 corner = path.corners()[1];
        const Vector3 d = corner - self->position();
        const Vector3 step = d.normalized() * roleSpeed * engine::Time::deltaTime();
        if (rotateCacheTra) {
            rotateCacheTra->LookAt(corner);
            const engine::Quaternion turned = engine::Quaternion::Slerp(
                self->rotation(), rotateCacheTra->rotation(), engine::Time::deltaTime() * RoleController::ROLE_ROTATE_SPEED);
            // Only the yaw of the blended rotation is kept, so the figure stays upright when the
            // corner lies higher or lower.
            self->set_rotation(engine::Quaternion::Euler(0, turned.eulerAngles().y, 0));
        }
        // At speed 5 and a frame of 0.02 seconds the step is 0.1. A corner 0.3 away is approached
        // by one step; one 0.05 away is taken exactly, which avoids overshooting. It ends the walk
        // only if it was the last corner.
        if (d.magnitude() >= step.magnitude()) {
            Vector3 next = self->position() + step;
            // The ray starts 20 above the next point and is 100 long, so it finds ground down to
            // 80 below. Without a hit the unadjusted point is used.
            if (engine::Physics::Raycast(next + Vector3(0, 20, 0), Vector3::down, hitInfo, 100.0f,
                                         RoleController::kGroundMask))
                next = hitInfo.point;
            self->set_position(next);
        } else {
            self->set_position(corner);
            if (path.corners().size() <= 2) Arrive();
        }
        if (modelAgent) modelAgent->set_enabled(false);
        return;
    }
    // A failed or invalid path also counts as an arrival, so the end handler runs even though the
    // target was not reached.
    Arrive();
    if (modelAgent) modelAgent->set_enabled(false);
}

void OtherRoleController::Arrive() {
    // This is set before the handler runs, so a handler that calls SetTargetPos can start a new
    // walk without having it cancelled here.
    arrivePoint = true;
    engine::Ref<OtherRoleController> alive = this;
    if (!On_AutoPathEnd.Empty()) On_AutoPathEnd(targetNpcId, autoPathParam);
    if (!alive) return;  // the handler destroyed the figure
    const std::string& name = gameObject()->name();
    const size_t sep = name.find('_');
    if (sep != std::string::npos && name.substr(sep + 1) == std::to_string(RoleData::Instance().GetRoleId())) {
        AutoPathPanel::UnShow();
        if (RoleController* control = RoleController::Instance()) {
            control->CancelInvoke();
            control->ReqSelfMove();
        }
    }
}

void OtherRoleController::OnDisable() {
    arrivePoint = true;
    targetNpcId = 0;
    autoPathParam.reset();
    On_AutoPathEnd = {};
    if (modelTra) CrossFade("idle");
}

}  // namespace game
