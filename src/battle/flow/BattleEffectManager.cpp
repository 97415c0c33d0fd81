#include "battle/flow/BattleEffectManager.h"

#include "battle/flow/BattleModelManager.h"
#include "core/Logger.h"
#include "platform/engine/Transform.h"
#include "startup/ResourcesManager.h"

namespace game {

engine::GameObject* BattleEffectManager::CreateEffect(EffectType type, const std::string& name, float lifeTime,
                                                      engine::Transform* parent, engine::Vector3 position,
                                                      engine::Vector3 forward, Warrior* army) {
    (void)type;
    (void)army;
    if (name.empty() || !BattleModelManager::IsSafeName(name)) {
        Logger::LogError("BattleEffectManager refuses the effect name \"" + name + "\"");
        return nullptr;
    }
    engine::GameObject* prefab = ResourcesManager::get_Instance().LoadEffect(name).gameObject();
    if (!prefab) {
        Logger::LogError("BattleEffectManager: no effect " + name);
        return nullptr;
    }
    engine::GameObject* effect = engine::Instantiate(prefab);
    effect->set_name(name);
    if (parent) {
        effect->transform()->SetParent(parent, false);
        effect->transform()->set_localPosition(position);
        if (forward.sqrMagnitude() > 0)
            effect->transform()->set_localRotation(engine::Quaternion::LookRotation(forward));
    } else {
        effect->transform()->set_position(position);
        if (forward.sqrMagnitude() > 0) effect->transform()->set_rotation(engine::Quaternion::LookRotation(forward));
    }
    if (lifeTime > 0) engine::Destroy(effect, lifeTime);
    return effect;
}

void BattleEffectManager::removeEffect(EffectType type, engine::GameObject* effect, float delay) {
    (void)type;
    if (effect) engine::Destroy(effect, delay > 0 ? delay : 0.0f);
}

}  // namespace game
