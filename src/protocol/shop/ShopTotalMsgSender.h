#pragma once
// The recharge requests: the list query and the App Store verification.
#include <cstdint>
#include <string>

namespace game {

class ShopTotalMsgSender {
public:
    // 0xA581, head only; the wait panel when asked.
    static void PaymentPackage_QueryPaymentList(bool needShowLoadingUI);
    // 0xA043 AppStoreRechargeReq, no wait panel: an App Store transaction for the server to verify.
    static void SendAppStoreReq(const std::string& pid, int32_t amount, const std::string& transactionData,
                                const std::string& transactionIdentifier);
};

}  // namespace game
