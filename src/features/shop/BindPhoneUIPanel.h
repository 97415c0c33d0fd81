#pragma once
// BindPhoneUIPanel: the phone binding window ("BindPhoneUIPanel", the HUD's activity entry 1).
// It shows the binding reward (the item list named by the Base row "Condition274"'s Amount; an
// empty grid without one) and its bind button starts the pop-up SDK's phone binding through the
// bridge with the role's HMAC text and account id. The bridge's "OnBindMobileSuccess" reports
// the binding to the server (45321) and closes the window; a cancelled binding leaves it open.
//
// Parts: "RealPanel/Info" with "CloseButton", "BindButton", "Grid" (UIGrid), "SuccessLabel".
// Main thread only.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Object.h"

namespace game {

class BindPhoneUIPanel : public engine::Behaviour {
public:
    void Start() override;
    void CloseUI(engine::GameObject* go = nullptr);
    void OpenBindPhoneButton(engine::GameObject* go = nullptr);

private:
    void FindObjects();
    void AddEvent();
    void ShowPrize();

    engine::Ref<engine::GameObject> m_BindInfoUIParent;
    engine::Ref<engine::GameObject> m_ClosePrizeUIButton;
    engine::Ref<engine::GameObject> m_OpenBindPhoneButton;
    engine::Ref<engine::GameObject> m_PrizeGrid;
    engine::Ref<engine::GameObject> m_SuccessLabel;
};

}  // namespace game
