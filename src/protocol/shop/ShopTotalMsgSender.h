#pragma once
// The recharge list query.
namespace game {

class ShopTotalMsgSender {
public:
    // 0xA581, head only; the wait panel when asked.
    static void PaymentPackage_QueryPaymentList(bool needShowLoadingUI);
};

}  // namespace game
