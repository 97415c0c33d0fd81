#pragma once
// ShopPaymentData: the payment model. For now only the player's VIP level, which the VIP rules
// and the purchase prompts read; the shop and recharge caches come with the payment screens.
#include <cstdint>

namespace game {

class ShopPaymentData {
public:
    // The player's VIP level; set by the log-in reply handler. Main thread only.
    static uint8_t get_CURRENT_VIP_LEVEL() { return currentVipLevel; }
    static void set_CURRENT_VIP_LEVEL(uint8_t value) { currentVipLevel = value; }

private:
    static inline uint8_t currentVipLevel = 0;
};

}  // namespace game
