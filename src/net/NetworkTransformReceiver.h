#pragma once
// NetworkTransformReceiver: on the hero of every army of a real-time fight, applies what the
// fight server relays for that army. So far the positions: a relayed state goes to the
// interpolator on the same object, or, for the player's own armies (no interpolator), places
// the hero at once. A state for another army is ignored, and one with a coordinate, heading
// or stamp that is not finite is dropped (logged once per army). Main thread only.
#include <memory>

#include "net/NetworkTransform.h"
#include "platform/engine/Behaviour.h"

namespace game {

class NetworkTransformChangeVo;
class NetworkTransformInterpolation;
class Warrior;

class NetworkTransformReceiver : public engine::Behaviour {
public:
    void setWarrior(Warrior* value) { warrior = value; }
    // Finds the interpolator of this object and starts it.
    void Awake() override;

    void OnTransformPosSync(const NetworkTransformChangeVo& vo);
    void ReceiveTransform(const NetworkTransform& state);

    Warrior* warrior = nullptr;
    NetworkTransformInterpolation* interpolator = nullptr;

private:
    bool badStateLogged_ = false;
};

}  // namespace game
