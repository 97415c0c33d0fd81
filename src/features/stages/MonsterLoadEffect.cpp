/*
 * Passes one fixed effect to the shared BattleEffectManager; the army's data supplies only the
 * position, and the vector (0, 0, 1) is constant.
 */
#include "features/stages/MonsterLoadEffect.h"

#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/WarriorData.h"

namespace game {

void MonsterLoadEffect::Create(const WarriorData& wd) {
    BattleEffectManager::Instance().CreateEffect(BattleEffectManager::EffectType::Common, "85000015", 1.8f, nullptr,
                                                 wd.spawnPosition, engine::Vector3(0, 0, 1), nullptr);
}

}  // namespace game
