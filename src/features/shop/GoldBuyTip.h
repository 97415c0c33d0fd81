#pragma once
// GoldBuyTip: the stamina or energy purchase panel ("GoldBuyTip"): the price, the gain and the
// purchases left, an OK button (the purchase; the panel stays open for the next one) and a
// cancel button (closes it). `Instance` is the open panel, null otherwise.
//
// Children: "Text1", "Text2", "Text3" (UILabel), "OkBtn", "CancelBtn" (colliders).
#include <any>
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "uibase/SystemInfoPanel.h"

namespace game {

class GoldBuyTip : public engine::Behaviour {
public:
    using PromptHandler = SystemInfoPanel::PromptHandler;

    static GoldBuyTip* Instance();

    // buyType 2 stamina or 4 energy; the handlers get the buy type.
    void Init(int32_t buyType, const std::string& text1, const std::string& text2, const std::string& text3,
              PromptHandler okHandler, PromptHandler cancleHandler);
    // After a purchase: the next purchase's price and gain and the count, from today's
    // purchases (energy: the energy price list, "buy_SpAndEnergy", "buy_energy_tip2",
    // "buy_times_tip"; stamina: "buy_thew_tip2" for the gain).
    void RefreshBuyTimes();
    // After an item was used: the item grid redrawn and the success tip shown (counted).
    void RefreshGrid() { ++gridRefreshes; }
    void ShowUseSuccessTips() { ++useSuccessTips; }
    int32_t gridRefreshes = 0, useSuccessTips = 0;
    // The word tip of "GoldBuyTip_Success".
    void ShowGoldBuySuccessTips();

    int32_t buyType() const { return buyType_; }
    std::string Text(int index) const;  // the text of "Text1".."Text3"

    void Awake() override;
    void OnDestroy() override;

private:
    void OnOk(engine::GameObject*);
    void OnCancel(engine::GameObject*);
    void SetText(int index, const std::string& text);

    int32_t buyType_ = 0;
    PromptHandler okHandler_;
    PromptHandler cancleHandler_;
};

}  // namespace game
