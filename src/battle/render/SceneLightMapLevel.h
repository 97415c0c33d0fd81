#pragma once
// SceneLightMapLevel: in scenes with one baked lightmap, chooses its far lightmap by device
// class: the scene's "_low" lightmap on Low devices, "_high" on the others. The lightmap is
// released again with the scene. Scenes with no or several lightmaps are left alone.
// Needs the start-up manager (the device class is asked of it); without it, or without the
// texture, the authored lightmap stays (logged once per run).
#include "platform/engine/Behaviour.h"

namespace game {

class SceneLightMapLevel : public engine::Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
