#pragma once
// PoolAutoRecycle: gives its object back to the spawn pool named poolName once recycleTime
// seconds of game time have run down, so short-lived effects and tips come back to their pools
// without a caller keeping track. It acts once per positive time: when the count reaches 0 the
// object is put under the pool's own object and despawned into it, or destroyed when no pool of
// that name exists (the battle's pools are gone); then it waits until the time is set again.
// A time of 0 or less means it does nothing. Main thread only.
#include <string>

#include "platform/engine/Behaviour.h"

namespace game {

class PoolAutoRecycle : public engine::Behaviour {
public:
    float recycleTime = 0;  // seconds left; 0 or less: inactive
    std::string poolName;

    float get_recycleTime() const { return recycleTime; }
    void set_recycleTime(float seconds) { recycleTime = seconds; }

    void Update() override;
};

}  // namespace game
