#pragma once
// The recharge requests: the list query, the pre-charge check, the App Store verification, and
// the two channel orders that need the server before the channel pays ("vivo" saves its order,
// "meizu" has it signed). Receipts, transaction ids and order texts are never logged.
#include <cstdint>
#include <string>

namespace game {

struct PaymentConfigData;

class ShopTotalMsgSender {
public:
    // 0xA581, head only; the wait panel when asked.
    static void PaymentPackage_QueryPaymentList(bool needShowLoadingUI);
    // 0xA585 PayBeforeCheckReq behind the wait panel: may product `id` be bought now. When it
    // cannot be sent the wait panel closes and the check ends at once with BuyCheckUpdate(-1).
    static void PaymentPackage_QueryBuyCheck(int32_t id);
    // 0xA043 AppStoreRechargeReq, no wait panel: an App Store transaction for the server to verify.
    static void SendAppStoreReq(const std::string& pid, int32_t amount, const std::string& transactionData,
                                const std::string& transactionIdentifier);
    // 0xA041 SaveChargeOrderReq, no wait panel.
    static void SendChargeOrder(const std::string& itemId, const std::string& orderId, const std::string& notifyUrl,
                                int32_t price);
    // 0xA045 ChargeSignReq with the nine fields in wire order, no wait panel.
    static void SendChargeSignReq(const std::string& appId, const std::string& productId, const std::string& orderId,
                                  const std::string& productSubject, const std::string& productBody, int32_t buyAmount,
                                  const std::string& productPerPrice, const std::string& createTime,
                                  const std::string& uid);

    // The order the channel SDK created for `product`, passed to the server as the channel needs:
    // on "vivo" saved (SendChargeOrder with the notification address and the price's whole
    // part), on "meizu" signed (SendChargeSignReq from parts 1, 2, 3 and 5 of the "|"-separated
    // order text and the product row). False when nothing was sent: another channel (nothing
    // shown), or a "meizu" order text of fewer than five parts (logged with its part count, the
    // game-error text shown, the purchase in progress ended with BuyCheckUpdate(-1)).
    static bool SendChannelOrder(const PaymentConfigData& product, const std::string& orderText);

    // The channels whose payment needs the server first (compared exactly).
    static constexpr const char* kOrderChannel = "vivo";
    static constexpr const char* kSignChannel = "meizu";
};

}  // namespace game
