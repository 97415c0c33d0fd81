#include "features/magic/MagicDetailShow.h"

#include "platform/engine/ComponentRegistry.h"
#include "net/records/MagicRecords.h"

#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MagicDetailShow);

void MagicDetailShow::SetMagicItemInfo(std::shared_ptr<RoleWeaponInfoRe> re, int32_t layout, bool isInBag) {
    record = std::move(re);
    type = layout;
    inBag = isInBag;
}

void MagicDetailShow::OnCloseHandler(engine::GameObject*) {
    if (UIMgr* mgr = UIMgr::Instance()) mgr->CloseUI(kPanelName);
}

}  // namespace game
