/*
 * Removes an effect object on waking when the current graphics level is below the one it asks for.
 */
#include "battle/render/EffectLevel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Transform.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EffectLevel);

void EffectLevel::Awake() {
    GraphicsQualityManager* quality = GraphicsQualityManager::instance();
    // Equal levels keep the object: with level at Medium (1), quality 1 stays and quality 0 leads
    // to destruction.
    if (!quality || quality->effectLevel() >= level) return;
    transform()->SetParent(nullptr);
    engine::Destroy(gameObject());
}

void EffectLevel::Deserialize(const engine::Properties& p) {
    const int value = p.GetInt("level", static_cast<int>(level));
    // Checked before the cast, so a bad value leaves the previous level standing.
    if (value < 0 || value > static_cast<int>(GraphicsQualityManager::EffectLevel::High)) {
        p.LogError("level", "must be 0, 1 or 2");
        return;
    }
    level = static_cast<GraphicsQualityManager::EffectLevel>(value);
}

}  // namespace game
