#pragma once
// EffectLevel (component): on effect objects that only belong from a given graphics effect
// level. When it wakes below `level` (the manager's GraphicsQualityManager::EffectLevel), the
// object leaves its parent and is destroyed; without a manager it stays.
//
// Prefab property: "level" (0 Low, 1 Medium, 2 High).
#include "battle/render/GraphicsQualityManager.h"

namespace game {

class EffectLevel : public engine::Behaviour {
public:
    GraphicsQualityManager::EffectLevel level = GraphicsQualityManager::EffectLevel::High;

    void Awake() override;
    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace game
