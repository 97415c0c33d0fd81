#pragma once
// ShopPaymentData: the payment model. For now the player's VIP level, which the VIP rules and
// the purchase prompts read, and whether the recharge list has come (the city asks for it when
// it starts); the shop and recharge caches come with the payment screens.
#include <cstdint>

namespace game {

class ShopPaymentData {
public:
    // The player's VIP level; set by the log-in reply handler. Main thread only.
    static uint8_t get_CURRENT_VIP_LEVEL() { return currentVipLevel; }
    static void set_CURRENT_VIP_LEVEL(uint8_t value) { currentVipLevel = value; }

    static ShopPaymentData& Instance() {
        static ShopPaymentData instance;
        return instance;
    }
    // The recharge list query, without the wait indicator, while the list is not valid.
    void MakeSureDataIsValid();
    bool PaymentPackage_IsValidData = false;  // set when the recharge list reply is stored

private:
    static inline uint8_t currentVipLevel = 0;
};

}  // namespace game
