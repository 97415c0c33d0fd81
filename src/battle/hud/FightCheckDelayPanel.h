#pragma once
// FightCheckDelayPanel: opened when a stage (type 1), defence (10) or mutual-attack (13) fight
// has been won. Its label "RealPanel/AnchorTop/FightCheck/Time" counts 5, 4, 3, 2, 1 on the
// repeating timer "FightCheckDelay" (game time, 1 s); the fifth tick or a tap on
// ".../FightCheck/Button" reports the fight's end once through the mode's controller, removes
// the timer and closes the panel. Main thread only.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace widgets {
class UILabel;
}

namespace game {

class FightCheckDelayPanel : public engine::Behaviour {
public:
    static constexpr const char* kTimer = "FightCheckDelay";

    void Start() override;
    void OnDestroy() override;

    void OnCheckHandler(engine::GameObject* tapped);
    void OnCountDownHandler();

    int32_t Count_Down_Time = 5;

private:
    engine::Ref<engine::GameObject> m_checkBtn;
    engine::Ref<widgets::UILabel> m_timeLabel;
    bool done = false;
};

}  // namespace game
