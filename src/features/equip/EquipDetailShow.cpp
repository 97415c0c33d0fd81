#include "features/equip/EquipDetailShow.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EquipDetailShow);

void EquipDetailShow::SetEquipDetailInfo(int32_t id, int32_t no, uint8_t mode) {
    equipId = id;
    equipNo = no;
    flag = mode;
}

}  // namespace game
