#pragma once
// SevenDayLoginUIPanel: the seven-day login window (panel "SevenDayLoginUIPanel"). So far the
// open window and the entry its day cells forward their clicks to. The claim request and the
// hints for claimed and future days come with the window's protocol; until then a click is
// recorded and logged as not handled.
#include <string>

#include "platform/engine/Behaviour.h"

namespace game {

class SevenDayLoginUIPanel : public engine::Behaviour {
public:
    // The open window, or nullptr.
    static SevenDayLoginUIPanel* get_Instance();
    static SevenDayLoginUIPanel* Instance() { return get_Instance(); }

    // A day cell was clicked (go: the cell's clicked object).
    void OnReward(engine::GameObject* go);
    // The last clicked object and the number of clicks received.
    engine::Ref<engine::GameObject> lastRewardObject;
    int rewardClicks = 0;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
