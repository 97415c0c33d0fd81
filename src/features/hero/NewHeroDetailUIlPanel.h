#pragma once
// NewHeroDetailUIlPanel: the hero detail screen (panel "NewHeroDetailUIlPanel"). So far what other
// screens use: the open screen, the hero number and panel name it was filled for, its relation
// panel, and restoring its effects after a covering panel closed.
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"

namespace game {

class NewHeroDetailUIlPanel : public engine::Behaviour {
public:
    // The open detail screen, or nullptr.
    static NewHeroDetailUIlPanel* get_Instance();
    static NewHeroDetailUIlPanel* Instance() { return get_Instance(); }

    void Init(int32_t heroNo, std::string panelName) {
        heroNo_ = heroNo;
        panelName_ = std::move(panelName);
        ++initCount_;
    }
    int32_t heroNo() const { return heroNo_; }
    const std::string& panelName() const { return panelName_; }
    int initCount() const { return initCount_; }

    engine::Ref<engine::Transform> closelyPanel;  // the relation panel

    // The close button: closes the detail screen's panel.
    void OnCloseHandle(engine::GameObject* go);

    // Shows (true) or hides the detail screen's effects.
    void ResetEffectHiddeOrShow(bool show);
    bool effectShown() const { return effectShown_; }

    void Awake() override;
    void OnDestroy() override;

private:
    int32_t heroNo_ = 0;
    std::string panelName_;
    int initCount_ = 0;
    bool effectShown_ = true;
};

}  // namespace game
