#pragma once
// PoolAutoRecycle: gives its object back to the spawn pool named poolName recycleTime seconds
// (game time) after it was last set or enabled, so short-lived effects and tips come back to
// their pools without a caller keeping track. An object the pool does not know is left alone
// (the pool logs it). Main thread only.
#include <string>

#include "platform/engine/Behaviour.h"

namespace game {

class PoolAutoRecycle : public engine::Behaviour {
public:
    std::string poolName;
    float get_recycleTime() const { return recycleTime_; }
    // Sets the time and starts counting again from now.
    void set_recycleTime(float seconds);

    void OnEnable() override { elapsed_ = 0; }
    void Update() override;

private:
    float recycleTime_ = 1.0f;
    float elapsed_ = 0;
};

}  // namespace game
