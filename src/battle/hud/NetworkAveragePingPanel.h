#pragma once
// NetworkAveragePingPanel: the delay warning of real-time battles, added by the battle panel to
// "AnchorBottomLeft/PingPanel". Once a second of game time (the first time on the first frame)
// it reads the fight clock's average round trip: up to 200 ms the warning "Ping" is hidden;
// above, it shows two signal icons and the fixed text "Network_Tips_1" (up to 300 ms) or
// "Network_Tips_2". Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}
namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

namespace game {

class NetworkAveragePingPanel : public engine::Behaviour {
public:
    static constexpr float CALCULATE_TIME = 1.0f;

    void Start() override;
    void Update() override;
    void changeNetworkType(double ping);
    int readings() const { return readings_; }

private:
    float getPingTime = 0;
    bool first_ = true;
    int readings_ = 0;
    engine::Ref<engine::GameObject> pingPanel;
    engine::Ref<widgets::UISprite> icon_1, icon_2;
    engine::Ref<widgets::UILabel> label;
};

}  // namespace game
