#pragma once
// GameControlPanel (panel "GameControlPanel"): the pause menu over a stopped battle. The battle
// panel's pause button has set the time scale to 0, paused the camera's tweens, paused the
// battle (pause event 0, the toggle) and the music before opening it.
//   "GameControl/ContinueButton": time scale 1, camera tweens resumed, the toggle again, music
//     and army sounds resumed, the menu closed.
//   "GameControl/BackButton": the story, count-down and menu panels closed and the give-up
//     request (0xD118) sent; the battle stays stopped until the reply (see PVEMsgReceiver).
// Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UIButton;
}

namespace game {

class GameControlPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "GameControlPanel";

    void Start() override;
    void OnDestroy() override;

    void OnBtnBackGame(engine::GameObject* tapped);
    void OnBtnContinueGame(engine::GameObject* tapped);

private:
    engine::Ref<widgets::UIButton> backButton;
    engine::Ref<widgets::UIButton> continueButton;
};

}  // namespace game
