#pragma once
// NewHerosUIPanel: the hero line-up screen (panel "NewHerosUIPanel"). So far what other screens
// use: the open screen, the fill (counted, for the awakening return), and showing or hiding its
// relation effects (which would otherwise draw through a dialog or a rules sheet on top of it).
#include "platform/engine/Behaviour.h"

namespace game {

class NewHerosUIPanel : public engine::Behaviour {
public:
    // The open line-up screen, or nullptr.
    static NewHerosUIPanel* get_Instance();
    static NewHerosUIPanel* Instance() { return get_Instance(); }

    // Fills the list (counted).
    void Init() { ++initCount_; }
    int initCount() const { return initCount_; }

    // Refreshes the role's skill points on the screen (counted).
    void UpdateRoleSkillTech() { ++skillTechUpdates_; }
    int skillTechUpdates() const { return skillTechUpdates_; }

    // Shows (true) or hides (false) the relation effects of the line-up.
    void HideOrShowFetterEffect(bool show);
    bool fetterEffectShown() const { return fetterEffectShown_; }

    void Awake() override;
    void OnDestroy() override;

private:
    int initCount_ = 0;
    int skillTechUpdates_ = 0;
    bool fetterEffectShown_ = true;
};

}  // namespace game
