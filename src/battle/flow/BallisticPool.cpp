#include "battle/flow/BallisticPool.h"

#include "battle/flow/BallisticArrow.h"
#include "battle/flow/BattleEffectManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BallisticPool);

void BallisticPool::SetBallistic(const std::string& name, engine::Vector3 position, engine::Vector3 target,
                                 float speed, float angle, bool disableSoldier) {
    // Time 0: the arrow gives itself back when it has arrived, not by time.
    engine::GameObject* effect = BattleEffectManager::Instance().CreateEffect(
        BattleEffectType::Attack, name, 0, nullptr, position, target - position, nullptr);
    if (!effect) return;
    std::string soldierName = BattleEffectManager::Key(name) + "_soldier";
    engine::Transform* t = effect->transform();
    for (int32_t i = 0; i < t->childCount(); ++i) {
        engine::Transform* child = t->GetChild(i);
        if (child->gameObject()->name() == soldierName) {
            child->gameObject()->SetActive(!disableSoldier);
            break;
        }
    }
    BallisticArrow* arrow = effect->GetComponent<BallisticArrow>();
    if (!arrow) arrow = effect->AddComponent<BallisticArrow>();
    arrow->SetHitPoint(target);
    arrow->m_speed = speed;
    arrow->m_angle = angle;
}

void BallisticPool::SetDelayBallistic(const std::string& name, engine::Vector3 position, engine::Vector3 target,
                                      float speed, float angle, float delayTime, bool disableSoldier) {
    StartCoroutine(DelayBallistic(name, position, target, speed, angle, delayTime, disableSoldier));
}

engine::Coroutine BallisticPool::DelayBallistic(std::string name, engine::Vector3 position, engine::Vector3 target,
                                                float speed, float angle, float delayTime, bool disableSoldier) {
    co_await engine::WaitForSeconds(delayTime);
    SetBallistic(name, position, target, speed, angle, disableSoldier);
}

}  // namespace game
