#pragma once
// EffectFlashBoder: a red border that flashes (colour ping-pong over 0.5 s from red to clear
// white) while the component is enabled and is hidden while it is disabled; the tween is added
// to the border the first time and keeps its settings.
//
// Prefab property: "mFlashBoder" (the border object).
#include "platform/engine/Behaviour.h"

namespace game {

class EffectFlashBoder : public engine::Behaviour {
public:
    static constexpr float kFlashSeconds = 0.5f;

    engine::Ref<engine::GameObject> mFlashBoder;

    void SetFlashVisible(bool visible);
    void OnEnable() override { SetFlashVisible(true); }
    void OnDisable() override { SetFlashVisible(false); }
    void OnDestroy() override;
    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace game
