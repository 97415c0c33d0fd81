/*
 * Destroys an effect's object, at once or after a positive delay; a null effect is ignored.
 */
#include "battle/flow/BattleEffectManager.h"

namespace game {

void BattleEffectManager::removeEffect(EffectType type, engine::GameObject* effect, float delay) {
    (void)type;
    if (!effect) return;
    if (delay > 0)
        engine::Destroy(effect, delay);
    else
        engine::Destroy(effect);
}

}  // namespace game
