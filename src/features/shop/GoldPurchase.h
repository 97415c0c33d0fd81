#pragma once
// The stamina and energy purchase flow both the main screen and CommonUtils offer: the offer
// panel "GoldBuyTip" for today's next purchase (or, for a bag item, the purchase of the count
// made), its confirmation, and the request. A kind names what differs.
#include <any>
#include <cstdint>
#include <functional>

#include "features/shop/VIP.h"
#include "uibase/SystemInfoPanel.h"

namespace game {

struct GoldPurchaseKind {
    int32_t buyType;                      // 2 stamina, 4 energy; also the GoldBuy row
    VIP::VipFuncType allowance;           // today's allowance
    std::function<int32_t()> bought;      // purchases made today
    std::function<int32_t()> amount;      // stamina or energy held
    const char* gainText;                 // the gain line's text key
    const char* confirmText;              // asked when the purchase would reach 1000
    bool inviteToVipWhenUsedUp;           // a used-up allowance invites to a higher VIP level
    bool timesShowMade;                   // the times line counts purchases made (else the one offered)
    SystemInfoPanel::PromptHandler onOk;  // the offer panel's OK (the confirmation)
    SystemInfoPanel::PromptHandler buy;   // sends the request with the buy type
    SystemInfoPanel::PromptHandler onCancel;
};

const GoldPurchaseKind& EnergyPurchase();
// The VIP level can still rise (below the table's highest).
bool BelowHighestVip();
// "VIPPrivilegeTip" (with effect), told the purchases made and the kind (1 silver, 2 stamina,
// 4 energy): which VIP level allows more.
void OpenVipPrivilegeTip(int32_t buyTimes, int32_t flag);
// Offers today's next purchase (quickOpen 0) or the purchase of the count made (a bag item
// offer): "buy_times_not" when none is left, "buy_SpAndEnergy_Overflow" at 999 and more.
void OfferGoldPurchase(const GoldPurchaseKind& kind, int32_t quickOpen);
// The offer's OK: nothing while a request waits; a used-up allowance invites to a higher VIP
// level (or says "buy_times_not" at the top); else buys, after the confirmation when the gain
// would reach 1000.
void ConfirmGoldPurchase(const GoldPurchaseKind& kind);

}  // namespace game
