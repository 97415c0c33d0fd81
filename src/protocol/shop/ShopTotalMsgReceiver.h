#pragma once
// ShopTotalMsgReceiver: the recharge replies' receiver, a behaviour of the start scene's kept
// "MessageReceiver". It registers, when it wakes, the charge order (0xA042), App Store
// verification (0xA044), charge signature (0xA046), recharge list (0xA582) and pre-charge check
// (0xA586) replies; its destruction removes 0xA042, 0xA582 and 0xA586 unless the application
// quits. Every handler is static and needs no receiver, so the verification and signature
// replies, which stay registered, are safe after it is gone (a verified receipt is still
// released). Receipts, order numbers and signatures are never logged. Main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"

namespace game {

class MessageBody;

class ShopTotalMsgReceiver : public engine::Behaviour {
public:
    // 0xA042, result 1, channel "vivo" only: the payment of the reply's product starts with the
    // server's order (orderIdStr), the channel's order and signature.
    static void OnRespond_ChargeOrder(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA044, result 1: the word tip "Item_shop_sucess"; the verified purchase's receipt released
    // (an empty appOrderId logs "appOrderId is null" and keeps it).
    static void OnRespond_AppStore(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA046, result 1, channel "meizu" only: the payment starts with the signed order.
    static void OnRespond_ChargeSign(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA582: the VIP standing and the recharge list into the payment model.
    static void OnRespond_PaymentList(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // 0xA586: the check into the payment model; a failure shows its error and reports -1.
    static void OnRespond_BuyCheck(int32_t id, const void* sender, std::shared_ptr<MessageBody> body);
    // The channel payment's result: a dialog with the message, OK and cancel, no handlers.
    static void getPayCallBack(const std::optional<std::string>& result, const std::optional<std::string>& msg);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
