#pragma once
// Soldier: one visible model of an army, in its formation slot m_nIndex (slot 0 is the hero
// model when the army has hero art). Built in this order: the unit base, the slot, the speed
// from the record, the initial rotation; the revive flag; the states (kill-target armies start
// hidden in create, the default then, else idle); a standing move target on its own position.
// States whose own behaviour the soldier's logic gives start as their base states.
// Main thread only.
#include "battle/units/Unit.h"

namespace game {

class Soldier : public Unit {
public:
    Soldier(engine::GameObject* kGo, Warrior* kWarror, int index);

    float GetSpeed() const { return speed; }
    engine::Quaternion GetInitQuaternion() const { return initQuaternion; }

private:
    float speed = 0;
    engine::Quaternion initQuaternion;
};

}  // namespace game
