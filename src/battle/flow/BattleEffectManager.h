#pragma once
// BattleEffectManager: the battle's effects. So far CreateEffect: the effect prefab of that name
// (under "Effect", the common effects' folder) placed at the position facing the direction,
// under the parent when one is given, and removed after lifeTime seconds of game time when that
// is above 0 (0: the caller keeps it). Names from tables are refused when absolute or holding
// "..". Main thread only.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace game {

class Warrior;

class BattleEffectManager {
public:
    enum class EffectType { Common, Skill };

    static BattleEffectManager& Instance() {
        static BattleEffectManager instance;
        return instance;
    }

    // The effect, or null (logged) when the name is refused or the prefab is missing.
    engine::GameObject* CreateEffect(EffectType type, const std::string& name, float lifeTime,
                                     engine::Transform* parent, engine::Vector3 position, engine::Vector3 forward,
                                     Warrior* army);
};

}  // namespace game
