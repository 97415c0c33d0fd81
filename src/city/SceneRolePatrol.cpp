/*
 * Alternates between waiting and walking to randomly drawn points of the scene's route. Start
 * loads the route and enters DoIdle, which schedules DoPatrol; that hands the point to the
 * OtherRoleController, whose end-of-path event leads back to DoIdle. The loop therefore goes on
 * only when a walk reports its end.
 */
#include "city/SceneRolePatrol.h"

#include "city/OtherRoleController.h"
#include "city/SceneData.h"
#include "city/ScenePatrolRoute.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SceneRolePatrol);

// Caches the Animation of the first child under "Model". The reference belongs to that one model,
// so it has to be taken again when the model is replaced; without a model it is null and the
// figure patrols unanimated.
void SceneRolePatrol::SetAnimation() {
    engine::Transform* model = transform()->Find("Model");
    engine::Transform* hero = model && model->childCount() > 0 ? model->GetChild(0) : nullptr;
    anim = hero ? hero->gameObject()->GetComponent<engine::Animation>() : nullptr;
}

void SceneRolePatrol::Start() {
    const int32_t scene = SceneData::Instance().GetCurSceneNo();
    const ScenePatrolInfo::PointInfo* route = XmlFile::Instance().GetSceneSelfPatrolPointInfo(scene);
    points_ = route ? WalkablePoints(*route, scene) : 0;
    controller = GetComponent<OtherRoleController>();
    if (points_ == 0 || !controller) {
        engine::Destroy(this);  // the figure stands where it entered
        return;
    }
    ppInfo = *route;
    SetAnimation();
    DoIdle();
}

void SceneRolePatrol::DoIdle() {
    if (anim) anim->Play("idle");
    // Each draw is independent, so the same point can come up twice running. The idle time waited
    // is that of the point drawn, before the walk to it.
    pointIndex = engine::Random::Range(0, static_cast<int32_t>(points_));
    Invoke(&SceneRolePatrol::DoPatrol, static_cast<float>(ppInfo.idleTimeList[static_cast<size_t>(pointIndex)]));
}

void SceneRolePatrol::DoPatrol() {
    // The controller may have gone during the wait; the patrol then ends here, as nothing
    // schedules another step.
    if (!controller) return;
    const engine::Vector3 p = ppInfo.pointList[static_cast<size_t>(pointIndex)];
    controller->SetTargetPos(p.x, p.y, p.z);
    controller->SetAutoPathEndEvent(OtherRoleController::AutoPathEndHandler(this, &SceneRolePatrol::PatrolEndEvent), 0,
                                    {});
}

void SceneRolePatrol::PatrolEndEvent(int32_t, std::any) { DoIdle(); }

}  // namespace game
