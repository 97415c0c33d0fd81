#pragma once
// BallisticPool: the battle root's launcher of arrow effects for ranged attacks. An arrow is a
// pooled effect of kind Attack (BattleEffectManager) carrying a BallisticArrow that flies it in
// an arc onto its hit point and gives it back to the pool shortly after it arrives. A delayed
// launch waits in a coroutine on this component (scaled game time) and is lost with it.
// Main thread only.
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Math.h"

namespace game {

class BallisticPool : public engine::Behaviour {
public:
    // Launches the arrow effect `name` from position at target now. Its child "effect_<name>_soldier"
    // (the soldier's own arrow look) is shown exactly when disableSoldier is false. Nothing happens
    // when the effect cannot be made.
    void SetBallistic(const std::string& name, engine::Vector3 position, engine::Vector3 target, float speed,
                      float angle, bool disableSoldier);
    // The same after delayTime seconds of game time.
    void SetDelayBallistic(const std::string& name, engine::Vector3 position, engine::Vector3 target, float speed,
                           float angle, float delayTime, bool disableSoldier);

private:
    engine::Coroutine DelayBallistic(std::string name, engine::Vector3 position, engine::Vector3 target, float speed,
                                     float angle, float delayTime, bool disableSoldier);
};

}  // namespace game
