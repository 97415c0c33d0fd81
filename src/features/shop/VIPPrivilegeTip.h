#pragma once
// VIPPrivilegeTip: the dialog ("VIPPrivilegeTip") other screens open when a VIP purchase
// allowance is used up. Init names the kind (1 silver "VIPPrivilegeTip_AddSilver", 2 stamina
// "VIPPrivilegeTip_SpExplain", 4 energy "VIPPrivilegeTip_EgExplain") with the purchases made;
// another kind leaves the text alone. OK asks the VIP window to open at the next level (the
// highest at the top) through ShopPaymentData's NEXT_VIP_LEVEL, opens "ShopUIPanel" and then
// "VIPUIPanel", closes the buy-silver window and the stamina and energy purchase tip when open,
// and closes itself; cancel only closes it. Sounds: 200067 on start, 200068 on a button.
//
// Children: "RealPanel/Info/LabelContent" (UILabel), "RealPanel/Info/BtnOk",
// "RealPanel/Info/BtnCancel". `Instance` is the open tip, else null. Main thread only.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace widgets {
class UILabel;
}

namespace game {

class VIPPrivilegeTip : public engine::Behaviour {
public:
    static VIPPrivilegeTip* Instance();
    static VIPPrivilegeTip* get_Instance() { return Instance(); }

    // buyTimes: the purchases made; flag: 1 silver, 2 stamina, 4 energy.
    void Init(int32_t buyTimes, int32_t flag);
    int32_t buyTimes() const { return buyTimes_; }
    int32_t flag() const { return flag_; }

    void OnClickHandler(engine::GameObject* go);
    void OnCloseHandler(engine::GameObject* go = nullptr);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindParts();
    bool found_ = false;
    engine::Ref<widgets::UILabel> m_labelContent;
    engine::Ref<engine::GameObject> m_okBtn;
    engine::Ref<engine::GameObject> m_cancelBtn;
    int32_t buyTimes_ = 0;
    int32_t flag_ = 0;
};

}  // namespace game
