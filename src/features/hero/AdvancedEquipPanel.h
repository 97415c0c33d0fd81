#pragma once
// AdvancedEquipPanel: the better-equipment offer ("AdvancedEquipPanel"): bag pieces better than
// what the main hero wears, with their instance ids. For now it keeps what it was given and
// counts the equipment replies' calls for the next offer; the one-tap equip comes with the hero
// screens.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class EquipDetailRe;

class AdvancedEquipPanel : public engine::Behaviour {
public:
    // The open offer, or nullptr.
    static AdvancedEquipPanel* Instance();
    // A piece was put on: the next offer, or the panel closes (counted).
    void SetNextAdvancedEquip() { ++nextOffers; }
    int nextOffers = 0;

    void Awake() override;
    void OnDestroy() override;

    void Init(std::vector<std::shared_ptr<EquipDetailRe>> equipList, std::vector<std::string> ids);
    const std::vector<std::shared_ptr<EquipDetailRe>>& equipList() const { return equipList_; }
    const std::vector<std::string>& ids() const { return ids_; }

private:
    std::vector<std::shared_ptr<EquipDetailRe>> equipList_;
    std::vector<std::string> ids_;
};

}  // namespace game
