#pragma once
// SceneMain: the city scene's behaviour, alive while the city is loaded. So far what the
// reconnection reply uses: whether the city is loaded and switching the city controls off.
#include "platform/engine/Behaviour.h"

namespace game {

class SceneMain : public engine::Behaviour {
public:
    // The city scene's behaviour, or nullptr outside the city.
    static SceneMain* Instance();

    // The player's city controls (moving, tapping characters) off until the city is joined again.
    void DisableControl() { controlEnabled_ = false; }
    bool controlEnabled() const { return controlEnabled_; }

    void Awake() override;
    void OnDestroy() override;

private:
    bool controlEnabled_ = true;
};

}  // namespace game
