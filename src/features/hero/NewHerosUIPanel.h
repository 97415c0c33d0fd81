#pragma once
// NewHerosUIPanel: the hero line-up screen (panel "NewHerosUIPanel"). So far what covering
// panels use: the open screen, and showing or hiding its relation effects (which would
// otherwise draw through a dialog or a rules sheet on top of it).
#include "platform/engine/Behaviour.h"

namespace game {

class NewHerosUIPanel : public engine::Behaviour {
public:
    // The open line-up screen, or nullptr.
    static NewHerosUIPanel* get_Instance();
    static NewHerosUIPanel* Instance() { return get_Instance(); }

    // Shows or hides the relation effects of the line-up.
    void HideOrShowFetterEffect(bool show);
    bool fetterEffectShown() const { return fetterEffectShown_; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool fetterEffectShown_ = true;
};

}  // namespace game
