#pragma once
// ShadowLight: the projected shadow map of a scene (one per scene, reached through `instance`).
// Least form: the switch the graphics settings turn (`isWorking`) and the instance; the shadow
// camera and the map it renders come with the shadow map itself.
#include "platform/engine/Behaviour.h"

namespace game {

class ShadowLight : public engine::Behaviour {
public:
    // The live shadow map, null when the scene has none.
    static ShadowLight* instance();

    bool isWorking = true;  // whether the shadow map is rendered

    void Awake() override;
    void OnDestroy() override;
    void Deserialize(const engine::Properties& properties) override;
};

}  // namespace game
