#include "features/magic/MagicDetailShow.h"

#include "platform/engine/ComponentRegistry.h"
#include "net/records/MagicRecords.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MagicDetailShow);

void MagicDetailShow::SetMagicItemInfo(std::shared_ptr<RoleWeaponInfoRe> re, int32_t layout, bool isInBag) {
    record = std::move(re);
    type = layout;
    inBag = isInBag;
}

}  // namespace game
