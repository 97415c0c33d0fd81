#pragma once
// NewHeroDetailUIlPanel: the hero detail screen (panel "NewHeroDetailUIlPanel"). So far what
// covering panels use: the open screen, its relation panel, and restoring its effects after a
// covering panel closed.
#include "platform/engine/Behaviour.h"

namespace game {

class NewHeroDetailUIlPanel : public engine::Behaviour {
public:
    // The open detail screen, or nullptr.
    static NewHeroDetailUIlPanel* get_Instance();
    static NewHeroDetailUIlPanel* Instance() { return get_Instance(); }

    engine::Ref<engine::Transform> closelyPanel;  // the relation panel

    // Shows (true) or hides the detail screen's effects.
    void ResetEffectHiddeOrShow(bool show);
    bool effectShown() const { return effectShown_; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool effectShown_ = true;
};

}  // namespace game
