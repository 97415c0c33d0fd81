#pragma once
// OtherRoleClickPanel: the menu for another player tapped in the city (panel
// "OtherRoleClickPanel"): inspect ("ButtonCheck") asks the game server for the player's main
// hero and line-up; talk ("ButtonTalk") opens the private chat with the player. The menu closes
// when the own role is farther than EXIST_RADIUS from the player.
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UIEventListener;
}

namespace game {

class OtherRoleClickPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "OtherRoleClickPanel";
    static constexpr float EXIST_RADIUS = 13.0f;

    engine::Ref<widgets::UIEventListener> checkBtn;
    engine::Ref<widgets::UIEventListener> talkBtn;
    engine::Ref<engine::Transform> target;
    int32_t targetId = 0;
    std::string targetName;

    // Remembers the player and reads its name from the figure's head-top label.
    void SetTargetRole(int32_t roleId, engine::Transform* character);
    void CheckOtherRole(engine::GameObject* go);
    void TalkToOtherRole(engine::GameObject* go);
    void CloseUI();

    void Awake() override;
    void Update() override;
};

}  // namespace game
