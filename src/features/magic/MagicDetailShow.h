#pragma once
// MagicDetailShow: the magic item detail pop-up (panel "MagicDetailShow"). So far it keeps what
// it was asked to show: the record, the layout type and whether the record is a bag item.
#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace game {

class RoleWeaponInfoRe;

class MagicDetailShow : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "MagicDetailShow";

    // Closes the pop-up; go may be null.
    void OnCloseHandler(engine::GameObject* go);

    std::shared_ptr<RoleWeaponInfoRe> record;
    int32_t type = 0;  // the Magic row's type: core or normal layout
    bool inBag = false;

    void SetMagicItemInfo(std::shared_ptr<RoleWeaponInfoRe> re, int32_t type, bool inBag);
};

}  // namespace game
