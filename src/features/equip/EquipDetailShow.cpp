#include "features/equip/EquipDetailShow.h"

#include <utility>

#include "net/records/EquipRecords.h"
#include "net/records/HeroRecords.h"

#include "platform/engine/ComponentRegistry.h"

#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EquipDetailShow);

void EquipDetailShow::SetEquipDetailInfo(int32_t id, int32_t no, uint8_t mode) {
    equipId = id;
    equipNo = no;
    flag = mode;
}

void EquipDetailShow::SetOtherEquipDetailInfo(std::shared_ptr<EquipInfoRe> equip, std::shared_ptr<HeroDetailRe> hero) {
    otherEquip = std::move(equip);
    otherHero = std::move(hero);
    if (otherEquip) {
        equipId = otherEquip->getEquipId();
        equipNo = otherEquip->getEquipNo();
    }
}

void EquipDetailShow::OnCloseHandler(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
