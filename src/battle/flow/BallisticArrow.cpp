#include "battle/flow/BallisticArrow.h"

#include <algorithm>

#include "battle/flow/BattleEffectManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BallisticArrow);

void BallisticArrow::SetHitPoint(engine::Vector3 hitPoint) {
    m_targetPos = hitPoint;
    m_distanceToTarget = engine::Vector3::Distance(transform()->position(), hitPoint);
    m_reachPoint = false;
    m_lifeTime = 0;
    Aim();
}

void BallisticArrow::Aim() {
    engine::Transform* t = transform();
    t->LookAt(m_targetPos);
    float distance = engine::Vector3::Distance(t->position(), m_targetPos);
    float ratio = m_distanceToTarget > 0 ? std::min(1.0f, distance / m_distanceToTarget) : 0.0f;
    float pitch = -(ratio * m_angle);
    float lower = -(m_angle - 2), upper = m_angle - 2;
    // The lower bound is tested first: with m_angle below 2 the bounds cross and the lower wins.
    if (pitch < lower) pitch = lower;
    else if (pitch > upper) pitch = upper;
    t->Rotate(pitch, 0, 0);  // about its own sideways axis: negative raises the nose
}

void BallisticArrow::Update() {
    if (m_reachPoint) {
        m_lifeTime += engine::Time::fixedDeltaTime();
        if (m_lifeTime > kStayTime)
            BattleEffectManager::Instance().removeEffect(BattleEffectType::Attack, gameObject(), 0);
        return;
    }
    Aim();
    engine::Transform* t = transform();
    engine::Vector3 step = engine::Vector3::forward * (engine::Time::deltaTime() * m_speed);
    if (step.sqrMagnitude() > (m_targetPos - t->position()).sqrMagnitude()) m_reachPoint = true;
    t->Translate(step, engine::Space::Self);  // along its nose; the last step may overshoot
    if (engine::Vector3::Distance(t->position(), m_targetPos) < kReachDistance) m_reachPoint = true;
}

}  // namespace game
