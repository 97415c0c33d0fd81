#pragma once
// HeroDetailPanel: the hero detail panel of the bag and recruiting screens (panel
// "HeroDetailPanel"). So far the open panel and its close button.
#include "platform/engine/Behaviour.h"

namespace game {

class HeroDetailPanel : public engine::Behaviour {
public:
    // The open panel, or nullptr.
    static HeroDetailPanel* Instance();

    // The close button: closes the panel.
    void OnCloseHandler(engine::GameObject* go);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
