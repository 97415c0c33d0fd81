#pragma once
// NewHerosUIPanel: the hero list screen ("NewHerosUIPanel"). For now what the awakening return
// uses: its open instance, the fill and the fetter effect switch, each recorded for the
// screen's later drawing.
#include "platform/engine/Behaviour.h"

namespace game {

class NewHerosUIPanel : public engine::Behaviour {
public:
    // The open hero list screen, or nullptr.
    static NewHerosUIPanel* Instance();

    void Awake() override;
    void OnDestroy() override;

    // Fills the list (counted).
    void Init() { ++initCount_; }
    // Hides (true) or shows (false) the fetter effect.
    void HideOrShowFetterEffect(bool isHide) { fetterEffectHidden_ = isHide; }

    int initCount() const { return initCount_; }
    bool fetterEffectHidden() const { return fetterEffectHidden_; }

private:
    int initCount_ = 0;
    bool fetterEffectHidden_ = false;
};

}  // namespace game
