#pragma once
// ShopTotalMsgSender: the recharge requests to the game server. Static, main thread. So far the
// recharge list query of the payment model.
namespace game {

class ShopTotalMsgSender {
public:
    // 0xA581, head only; the wait indicator when asked.
    static void PaymentPackage_QueryPaymentList(bool needShowLoadingUI);
};

}  // namespace game
