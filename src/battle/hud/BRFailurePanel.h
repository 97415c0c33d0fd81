#pragma once
// BRFailurePanel (panel "BRFailurePanel"): the defeat screen of a game-server fight. It shows
// what the fight still earned (experience, prize cells) or, when nothing was, five improvement
// entries; the stage's star conditions in grey ("0,0,0": none, no frame, no title). Any tap
// leaves the fight; an entry first names the screen the city opens after the return
// (FightData.panelFromBattleFail), gated by function levels for the stones and strategies.
// Main thread only.
#include <string>

#include "platform/engine/Behaviour.h"

namespace engine {
class GameObject;
}

namespace game {

class BRFailurePanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "BRFailurePanel";

    void Start() override;
    void OnClickSelectPanel(engine::GameObject* tapped);
    void OnClickBack();

    // The screen the entry of that object name asks the city for ("" for none).
    static std::string ScreenFor(const std::string& name);

private:
    void ShowPrizesOrBtns();
    void ShowConditions();
    engine::GameObject* Child(const char* path) const;
    bool left_ = false;
};

}  // namespace game
