#pragma once
// BattleEffectManager: the battle's effects. CreateEffect: the effect prefab of that name
// (under "Effect", the common effects' folder) placed at the position facing the direction,
// under the parent when one is given, and removed after lifeTime seconds of game time when that
// is above 0 (0: the caller keeps it, and hands it back with removeEffect). Names from tables
// are refused when absolute or holding "..". Until effects are pooled, handing one back
// destroys it. Main thread only.
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace game {

class Warrior;

class BattleEffectManager {
public:
    enum class EffectType { Common, Skill, Attack };

    static BattleEffectManager& Instance() {
        static BattleEffectManager instance;
        return instance;
    }

    // The effect, or null (logged) when the name is refused or the prefab is missing.
    engine::GameObject* CreateEffect(EffectType type, const std::string& name, float lifeTime,
                                     engine::Transform* parent, engine::Vector3 position, engine::Vector3 forward,
                                     Warrior* army);
    // Hands the effect back after delay seconds of game time (0: at the end of this frame).
    void removeEffect(EffectType type, engine::GameObject* effect, float delay);
};

}  // namespace game
