#pragma once
// EquipDetailShow: the equipment detail pop-up (panel "EquipDetailShow"). So far it keeps what it
// was asked to show: the equipment id (0: a piece not owned), its number and the display mode,
// or another player's piece with the hero wearing it.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class EquipInfoRe;
class HeroDetailRe;

class EquipDetailShow : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "EquipDetailShow";

    // Closes the pop-up; go may be null.
    void OnCloseHandler(engine::GameObject* go);

    int32_t equipId = 0;
    int32_t equipNo = 0;
    uint8_t flag = 0;  // display mode; an item cell passes 3

    std::shared_ptr<EquipInfoRe> otherEquip;  // another player's piece, or null
    std::shared_ptr<HeroDetailRe> otherHero;  // the hero wearing it

    void SetEquipDetailInfo(int32_t equipId, int32_t equipNo, uint8_t flag);
    void SetOtherEquipDetailInfo(std::shared_ptr<EquipInfoRe> equip, std::shared_ptr<HeroDetailRe> hero);
};

}  // namespace game
