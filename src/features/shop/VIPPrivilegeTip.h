#pragma once
// VIPPrivilegeTip: the panel ("VIPPrivilegeTip") inviting the player to raise the VIP level for
// a purchase kind whose daily allowance is used up. `Instance` is the open panel, else null.
//
// Children: "Content" (UILabel).
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class VIPPrivilegeTip : public engine::Behaviour {
public:
    static VIPPrivilegeTip* Instance();

    // buyTimes: the purchases made today; flag: 1 silver, 2 stamina, 4 energy.
    void Init(int32_t buyTimes, int32_t flag);
    int32_t buyTimes() const { return buyTimes_; }
    int32_t flag() const { return flag_; }

    void Awake() override;
    void OnDestroy() override;

private:
    int32_t buyTimes_ = 0;
    int32_t flag_ = 0;
};

}  // namespace game
