#pragma once
// BatteryPower: the battery gauge (children "Battery/green", "Battery/greenp", "Battery/red")
// and the one low-battery warning of a run. Base rows switch it: "Condition415" the warning
// threshold in percent, "Condition414" "1" the warning on, "Condition416" "1" the gauge shown.
// Once initialised it polls the device every 30 s (timer "BatteryPower") and once at once.
#include <string>

#include "platform/engine/Behaviour.h"

namespace widgets {
class UISprite;
}

namespace game {

class BatteryPower : public engine::Behaviour {
public:
    static constexpr const char* kTimer = "BatteryPower";
    static constexpr float kPollSeconds = 30.0f;
    static constexpr int kFullWidth = 25;

    engine::Ref<widgets::UISprite> green;
    engine::Ref<widgets::UISprite> greenp;
    engine::Ref<widgets::UISprite> red;
    bool initialized = false;
    int redPercentValue = -1;
    bool lowWarningOn = false;
    bool lowAlreadyWarning = false;
    bool batteryInfoVisible = false;

    static BatteryPower* instance();

    // Once per component: reads the switches and starts the polling.
    void Initialize();
    void OnTimerHandler();
    // One level text: a decimal number (C locale) truncated toward zero; anything else ignored.
    void GetBatteryLevelHandler(const std::string& type);
    void SetBatteryPercent(int percent);
    void RedOrGreen(bool isRed);
    void Show();
    void Hide();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
