#pragma once
// DayPanel: the click handler of one day cell of the seven-day login window. A click on the
// cell's "Bg" goes to the open window's OnReward; the handler is removed when the cell goes.
#include "platform/engine/Behaviour.h"

namespace widgets {
class UIEventListener;
}

namespace game {

class DayPanel : public engine::Behaviour {
public:
    engine::Ref<widgets::UIEventListener> m_Bg;  // listener of child "Bg"

    // Forwards to the seven-day window; without an open window the click is dropped (logged).
    void OnReward(engine::GameObject* go);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
