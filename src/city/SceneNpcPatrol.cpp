/*
 * Keeps an NPC walking a closed loop without a per-frame update. DoIdle picks the next point and
 * waits, DoPatrol tweens the object there, and the finished tween calls DoIdle again. SetNpcNo has
 * to run first, because it loads the route and starts the loop.
 */
#include "city/SceneNpcPatrol.h"

#include "city/SceneData.h"
#include "city/ScenePatrolRoute.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Tweens.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SceneNpcPatrol);

void SceneNpcPatrol::SetNpcNo(int32_t no) {
    npcNo = no;
    const int32_t scene = SceneData::Instance().GetCurSceneNo();
    const ScenePatrolInfo::PointInfo* route = XmlFile::Instance().GetSceneNpcPatrolPointInfo(scene, no);
    points_ = route ? WalkablePoints(*route, scene) : 0;
    if (points_ == 0) {
        engine::Destroy(this);  // the NPC stands still
        return;
    }
    ppInfo = *route;
    engine::Transform* scale = transform()->Find("Scale");
    engine::Transform* model = scale && scale->childCount() > 0 ? scale->GetChild(0) : nullptr;
    anim = model ? model->gameObject()->GetComponent<engine::Animation>() : nullptr;
    DoIdle();
}

void SceneNpcPatrol::DoIdle() {
    if (anim) anim->Play("idle");
    // The index moves on before the wait, so the idle time used is that of the point about to be
    // walked to. With 3 points it runs from -1 through 0, 1, 2 and back to 0; points_ is never 0
    // here, as SetNpcNo returns earlier.
    pointIndex = (pointIndex + 1) % static_cast<int32_t>(points_);
    Invoke(&SceneNpcPatrol::DoPatrol, static_cast<float>(ppInfo.idleTimeList[static_cast<size_t>(pointIndex)]));
}

void SceneNpcPatrol::DoPatrol() {
    if (anim) anim->Play("walk");
    const size_t i = static_cast<size_t>(pointIndex);
    const engine::Vector3 target = ppInfo.pointList[i];
    const float speed = ppInfo.moveSpeedList[i];
    // A distance of 6 at speed 2 takes 3 s; a speed of 0 or less gives duration 0 instead of a
    // division by zero.
    const float duration = speed > 0 ? engine::Vector3::Distance(transform()->position(), target) / speed : 0.0f;
    widgets::TweenPosition* move = widgets::TweenPosition::Begin(gameObject(), duration, target);
    // LookAt turns the object at once, so it serves only to compute the facing; the old rotation
    // is put back for the tween to start from.
    const engine::Quaternion kept = transform()->rotation();
    transform()->LookAt(target);
    const engine::Quaternion facing = transform()->rotation();
    transform()->set_rotation(kept);
    widgets::TweenRotation::Begin(gameObject(), 0.3f, facing);
    move->SetOnFinished(widgets::EventDelegate::Callback(this, &SceneNpcPatrol::DoIdle));
}

}  // namespace game
