#pragma once
// HeroDetailPanel: the tabbed hero screen (panel "HeroDetailPanel"). So far what other screens
// read of it: its bag tab and its chip tab, each remembering whether the prop detail pop-up it
// opened is showing; closing it. `Instance` is the recorded screen, else the first one found in
// the scene.
#include "platform/engine/Behaviour.h"

namespace game {

// The hero screen's bag tab.
class HerosProp : public engine::Behaviour {
public:
    bool CommonPropDetailPanelShow = false;
};

// The hero screen's chip tab.
class HerosChip : public engine::Behaviour {
public:
    bool CommonPropDetailPanelShow = false;
};

class HeroDetailPanel : public engine::Behaviour {
public:
    engine::Ref<HerosProp> herosProp;
    engine::Ref<HerosChip> herosChip;

    static constexpr const char* kPanelName = "HeroDetailPanel";

    static HeroDetailPanel* Instance();

    // Closes the screen with the equipment and magic item pop-ups it opened; go may be null.
    void OnCloseHandler(engine::GameObject* go);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
