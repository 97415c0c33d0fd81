#pragma once
// Troops: an army's commander unit, on an invisible object "Soldier_Commander_<side>_<army>".
// It carries the army's logical position, heading and move target; the formation is anchored on
// it and the soldier models follow their slots. Built in this order: the unit base, the initial
// rotation, the child "SubRoot" for attached visuals, the record's revive and locked-position
// flags, the states (create first and default for kill-target armies, else idle default), a
// disabled navigation agent for armies that walk, the snap onto the ground (x and z kept), the
// record's spawn position, and a standing move target.
// States whose own behaviour the hero's logic gives start as their base states.
// Main thread only.
#include "battle/units/Unit.h"

namespace game {

class Troops : public Unit {
public:
    Troops(engine::GameObject* kGo, Warrior* kWarror);

    engine::GameObject* GetSubRoot() const { return subRoot.get(); }
    engine::Quaternion GetInitQuaternion() const { return initQuaternion; }
    bool IsLockPosition() const { return isLockPosition; }
    engine::NavMeshAgent* GetNavMeshAgent() const { return navMeshAgent.get(); }
    // Puts the hero (and the whole formation) at the point at once: snapped onto the ground
    // (x and z from the ground too), made reachable first with isNavMesh; the hero stands
    // there and every soldier takes its slot.
    void moveTo(engine::Vector3 target, bool isNavMesh);

    bool isQuickMoveCD = false;
    bool isLockPosition = false;
    bool IsCloaking = false;         // hidden from enemies' target search
    bool Auto = false;               // under automatic control
    bool blockTargetAttack = false;  // focus fire: keeps the side's common target

private:
    engine::Quaternion initQuaternion;
    engine::Ref<engine::GameObject> subRoot;
};

}  // namespace game
