#pragma once
// REZIRurizoDivev: holds its renderer's shared material at a fixed render queue, so that an
// effect drawn over the UI (a click effect, a panel's UI effect) stays in front of the widgets.
// On Start and every frame it sets the queue of the shared material of the renderer on its own
// object (nothing when there is no renderer or no material); with runOnlyOnce it disables
// itself after the first time while the application is playing.
//
// Prefab properties: "renderQueue" (int), "runOnlyOnce" (bool).
#include "platform/engine/Behaviour.h"

namespace game {

class REZIRurizoDivev : public engine::Behaviour {
public:
    int renderQueue = 3000;
    bool runOnlyOnce = false;

    void Start() override { Apply(); }
    void Update() override { Apply(); }
    void Deserialize(const engine::Properties& properties) override;

private:
    void Apply();
};

}  // namespace game
