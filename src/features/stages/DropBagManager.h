#pragma once
// Drop bags of PVE fights. A monster army's bag (WarriorData::dropBagInfo, from the into-fight
// reply) falls when its hero dies: each item but "exp" becomes an effect object ("silver" for
// "money", else "treasure_white" tinted "_TintColor" in the item's grade colour) at a spot of
// Random.Range(-3, 3) along each ground axis of the body, put on the navigation mesh, with a name
// tag on the HUD and a PickDropBag pick-up. The army selected at the drop picks it by coming
// within maxDistance; picked items are recorded per bag number in pick order
// (pickBagInfoDic) and go out in the fight-end report.
//
// - DropBagManager: one per fight (the stage controller's, the defence mode's); the static
//   dropBagList holds the items on the ground that automatic collection may walk to.
// - PickDropBag: the behaviour on each item object.
// - AutoPickDropBag: walks a hero to the nearest listed item, one at a time.
//
// An item that gets no tag (no HUD) still falls and can be picked, and the rest of its bag
// falls too. A pick-up in a fight without a drop manager records nothing (logged once).
// Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/ListDictionary.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace engine {
class Transform;
}

namespace game {

class Warrior;
class Troops;
class DropInfo;
class DropBagInfo;

class DropBagManager {
public:
    using PickBagInfoDic = ListDictionary<int32_t, std::shared_ptr<DropBagInfo>>;

    // Drops the monster's items around `position` (nothing for a clone or an army without bag).
    static void Drop(Warrior* monster, engine::Vector3 position);
    // A name tag for the item over the bag, or null when "FightPanel" is not open.
    static engine::Transform* ShowTips(const DropInfo& di, engine::Transform* dropBag);
    // Records one picked item under the monster bag's number (nothing without monster, item or
    // bag).
    void PickDropBag(const Warrior* monster, const std::shared_ptr<DropInfo>& di);

    // Picked items by bag number, in the order each bag was first picked from.
    PickBagInfoDic pickBagInfoDic;
    // The items on the ground for automatic collection (dead entries are skipped).
    static std::vector<engine::Ref<engine::Transform>> dropBagList;
    static void ClearDropBagList() { dropBagList.clear(); }
    static void Reset();
};

class PickDropBag : public engine::Behaviour {
public:
    static constexpr float maxDistance = 6.0f;  // pick-up distance
    static constexpr float delay = 0.3f;        // the flight to the hero
    static constexpr float maxShowDis = 50.0f;  // the tag shows only within this distance
    static constexpr float kRise = 2.0f;        // tag and flight target above the ground

    void SetData(Warrior* player, Warrior* monster, std::shared_ptr<DropInfo> di, engine::Transform* labelTran);
    void Start() override;
    void Update() override;

    Warrior* player = nullptr;   // the army selected when the item fell
    Warrior* monster = nullptr;  // the army that dropped it
    std::shared_ptr<DropInfo> dropInfo;
    engine::Ref<engine::Transform> trans;
    bool hasPickup = false;
    engine::Ref<engine::Transform> labelTran;

private:
    void Pick(engine::Vector3 heroPos);
};

class AutoPickDropBag {
public:
    // One step of automatic collection for that hero.
    static void AutoPick(Troops* troops);
    static bool isPick;  // a hero is walking to an item
};

}  // namespace game
