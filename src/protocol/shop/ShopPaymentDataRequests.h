#pragma once
// ShopPaymentDataRequests: what the payment data does that asks the server or refreshes the city
// screen: the payment list query and the VIP update (which redraws the HUD's VIP line), beside
// the shop sender; the payment data itself is model/ShopPaymentData.h. Main thread only.
#include <cstdint>
#include <string>

namespace game {

class ShopPaymentData;

class ShopPaymentDataRequests {
public:
    // Sends the list query without the wait panel while the family is not valid.
    static void MakeSureDataIsValid(ShopPaymentData& data);
    // The cached list through the update event while it is valid, else the list query with
    // the wait panel.
    static void PaymentPackage_RequestData(ShopPaymentData& data);
    // A higher level is stored (and shown on the HUD); a lower one is ignored. The charged
    // amount and taken list are always stored; red dot 37 is on while the taken list's part
    // count differs from the level + 1.
    static void VIP_Update(uint8_t curLv, int32_t num, const std::string& getStr);
};

}  // namespace game
