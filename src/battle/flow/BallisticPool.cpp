// Arrow launches and their arc: the nose starts raised m_angle − 2 degrees and comes down in
// proportion to the distance left, so the arrow climbs first and drops onto the hit point.
#include "battle/flow/BallisticPool.h"

#include <algorithm>

#include "battle/flow/BattleEffectManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace game {

using engine::Vector3;

// The arrow must already stand at its launch position, because the distance measured here is the
// full length that Aim compares against. It therefore has to be set before Aim runs.
void BallisticArrow::SetHitPoint(Vector3 hitPoint) {
    m_targetPos = hitPoint;
    m_distanceToTarget = Vector3::Distance(transform()->position(), hitPoint);
    m_reachPoint = false;
    m_lifeTime = 0;
    Aim();
}

void BallisticArrow::Aim() {
    engine::Transform* t = transform();
    // Turning straight at the point first discards last frame's pitch; otherwise the rotation
    // below would add up.
    t->LookAt(m_targetPos);
    float left = Vector3::Distance(t->position(), m_targetPos);
    // A launch on the point itself gives 0 instead of a division by zero, and an arrow farther
    // away than at launch counts as 1.
    float ratio = m_distanceToTarget > 0 ? std::min(1.0f, left / m_distanceToTarget) : 0.0f;
    // With m_angle 40 and a launch 20 units away: ratio 1 gives -40, clamped to -38; at 10 units
    // left it is -20, at 2 units -4.
    float pitch = -(ratio * m_angle);
    float low = -(m_angle - 2), high = m_angle - 2;
    if (pitch < low) pitch = low;
    else if (pitch > high) pitch = high;
    t->Rotate(pitch, 0, 0, engine::Space::Self);  // a negative pitch raises the nose
}

void BallisticArrow::Update() {
    if (m_reachPoint) {
        // One fixed step is added per frame: with a step of 0.02 the limit is passed on the eighth
        // frame, at 0.16.
        m_lifeTime += engine::Time::fixedDeltaTime();
        if (m_lifeTime > 0.15f)
            BattleEffectManager::Instance().removeEffect(BattleEffectManager::EffectType::Attack, gameObject(), 0);
        return;
    }
    engine::Transform* t = transform();
    // Aim comes before the step, which reads the new forward direction.
    Aim();
    Vector3 step = t->forward() * engine::Time::deltaTime() * m_speed;
    // Squared lengths suffice to compare. The arrow still makes this last move.
    if (step.sqrMagnitude() > (m_targetPos - t->position()).sqrMagnitude()) m_reachPoint = true;
    t->Translate(Vector3::forward * step.magnitude(), engine::Space::Self);
    if (Vector3::Distance(t->position(), m_targetPos) < 1.5f) m_reachPoint = true;
}

void BallisticPool::SetBallistic(const std::string& name, Vector3 position, Vector3 target, float speed, float angle,
                                 bool disableSoldier) {
    engine::GameObject* arrow = BattleEffectManager::Instance().CreateEffect(
        BattleEffectManager::EffectType::Attack, name, 0, nullptr, position, target - position, nullptr);
    if (!arrow) return;
    const std::string soldier = "effect_" + name + "_soldier";
    engine::Transform* t = arrow->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* child = t->GetChild(i)->gameObject();
        if (child->name() == soldier) {
            child->SetActive(!disableSoldier);
            break;
        }
    }
    // A reused effect may already carry the component; a second one would move it twice per frame.
    BallisticArrow* steer = arrow->GetComponent<BallisticArrow>();
    if (!steer) steer = arrow->AddComponent<BallisticArrow>();
    steer->SetHitPoint(target);
    steer->m_speed = speed;
    steer->m_angle = angle;
}

void BallisticPool::SetDelayBallistic(const std::string& name, Vector3 position, Vector3 target, float speed,
                                      float angle, float delayTime, bool disableSoldier) {
    StartCoroutine(DelayBallistic(name, position, target, speed, angle, delayTime, disableSoldier));
}

// The name is taken by value because the coroutine outlives the caller's string. Position and
// target are likewise those of the order, not of the launch.
engine::Coroutine BallisticPool::DelayBallistic(std::string name, Vector3 position, Vector3 target, float speed,
                                                float angle, float delayTime, bool disableSoldier) {
    co_await engine::WaitForSeconds(delayTime);
    SetBallistic(name, position, target, speed, angle, disableSoldier);
}

}  // namespace game
