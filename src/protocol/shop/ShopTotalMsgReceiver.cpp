/*
 * Turns the recharge replies into channel payments or payment model updates. The order and
 * signature replies are checked by Succeeded and go on to Pay, which starts the channel's payment;
 * its outcome comes back through getPayCallBack. The list and check replies close the wait panel
 * and write to ShopPaymentData. No state is kept here: the handlers read and write the shared
 * singletons.
 */
#include "protocol/shop/ShopTotalMsgReceiver.h"

#include <array>
#include <cmath>
#include <utility>

#include "bridge/BridgeComponents.h"
#include "bridge/VeskoPluginsUtils.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "model/RoleData.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/RechargeRecords.h"
#include "net/records/RoleRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "protocol/connection/ClientErrors.h"
#include "protocol/shop/ShopPaymentDataRequests.h"
#include "protocol/shop/ShopTotalMsgSender.h"
#include "startup/GlobalData.h"
#include "tables/ActivityRows.h"
#include "tables/XmlFile.h"
#include "uibase/NetDelayMgr.h"
#include "uibase/UIMgr.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShopTotalMsgReceiver);

namespace {

using Handler = void (*)(int32_t, const void*, std::shared_ptr<MessageBody>);
using M = ServerMessage;
using R = ShopTotalMsgReceiver;

// The five replies in registration order, and whether the receiver's destruction removes them.
struct Reply {
    int32_t id;
    Handler handler;
    // Read by OnDestroy only; Awake registers every row whatever its value.
    bool removedWithReceiver;
};
// Awake and OnDestroy both walk this table, so a reply added here is registered without further
// code, and its flag decides whether it is removed.
const std::array<Reply, 5> kReplies{{
    {M::SERVER_CHARGEORDER_RESP, &R::OnRespond_ChargeOrder, true},
    {M::APPSTORE_RECHARGE_RESP, &R::OnRespond_AppStore, false},
    {M::CHARGE_SIGNREQ_RESP, &R::OnRespond_ChargeSign, false},
    {M::SERVER_PAYMENTLIST_RESP, &R::OnRespond_PaymentList, true},
    {M::SERVER_PRE_CHARGE_RESP, &R::OnRespond_BuyCheck, true},
}};

// The reply as T with result 1; a failure shows its error. No wait panel is involved.
template <class T>
std::shared_ptr<T> Succeeded(const std::shared_ptr<MessageBody>& body) {
    // A body that the cast does not give as T ends quietly with nullptr. Only a result other than
    // 1 reaches the error display, so callers just return on null.
    auto resp = RecordCast<T>(body);
    if (!resp) return nullptr;
    if (resp->getResult() != 1) {
        ClientErrors::ResultError(resp->getResult());
        return nullptr;
    }
    return resp;
}

// Starts the channel payment of product `productNo` (decimal text) on `channel` (exactly) with
// the server's order and signature; anything else starts nothing and shows nothing (logged
// without the order's content).
void Pay(const char* reply, const std::string& channel, const std::string& productNo, const std::string& serial,
         const std::string& channelOrder, const std::string& signature) {
    const std::string& running = GlobalData::Instance().ChannelName;
    if (running != channel) {
        Logger::LogWarning(std::string("ShopTotalMsgReceiver: ") + reply + " on channel \"" + running + "\", no payment");
        return;
    }
    // Text that is no int32 skips the table lookup and ends in the same branch as an unknown
    // number. The log gives only the text's length.
    const std::optional<int32_t> no = ParseInt32(productNo);
    const PaymentConfigData* product = no ? XmlFile::Instance().GetPaymentConfigData(*no) : nullptr;
    if (!product) {
        Logger::LogWarning(std::string("ShopTotalMsgReceiver: ") + reply + " names no product of the payment table (" +
                           std::to_string(productNo.size()) + " characters), no payment");
        return;
    }
    const RoleDetailResp* detail = RoleData::Instance().get_RoleDetail().get();
    if (!detail) {
        Logger::LogWarning(std::string("ShopTotalMsgReceiver: ") + reply + " without the role's detail, no payment");
        return;
    }
    const std::string serverId = std::to_string(detail->getServerId());
    // The bound is 2 to the power 31, which a float holds exactly. It is tested before the cast
    // because converting an out-of-range or NaN float to int32_t is undefined in C++. A price of
    // 6.9 gives 6; NaN or 3000000000 gives 0.
    const int32_t price = std::isfinite(product->pay_Cash) && std::fabs(product->pay_Cash) < 2147483648.0f
                              ? static_cast<int32_t>(std::trunc(product->pay_Cash))
                              : 0;
    // Arguments go by position and many neighbours are strings, so the compiler would not notice
    // two of them swapped. The server id fills three separate places.
    VeskoPluginsUtils::get_getInstance().AnySdkPay(
        RoleData::Instance().get_accoutName(), serverId, serial, product->pay_ProductId, product->pay_Amount, price,
        product->pay_ProductName, serverId, std::to_string(detail->getAccountId()), serverId,
        GlobalData::Instance().get_CallBackAddress(), std::to_string(detail->getIssuerID()), channelOrder, signature,
        VeskoPluginsUtils::AnyCtrlSdkHandler(&ShopTotalMsgReceiver::getPayCallBack));
}

}  // namespace

void ShopTotalMsgReceiver::Awake() {
    for (const Reply& r : kReplies) Client::NetMessageRegist(r.id, EventDispatcher::EventHandler(r.handler));
}

void ShopTotalMsgReceiver::OnDestroy() {
    // On quit this returns before any call to Client, so all five registrations stay in place.
    if (GlobalData::get_Instance().get_ApplicationIsQuit()) return;
    for (const Reply& r : kReplies)
        if (r.removedWithReceiver) Client::NetMessageRemove(r.id);
}

void ShopTotalMsgReceiver::OnRespond_ChargeOrder(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Succeeded<SaveChargeOrderResp>(body);
    if (!resp) return;
    // Pay parses the item id as a decimal product number, the form in which SendChannelOrder sends
    // it.
    Pay("charge order reply", ShopTotalMsgSender::kOrderChannel, resp->getItemId(), resp->getOrderIdStr(),
        resp->getVivoOrder(), resp->getVivoSignature());
}

void ShopTotalMsgReceiver::OnRespond_ChargeSign(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Succeeded<ChargeSignResp>(body);
    if (!resp) return;
    // This channel has no order of its own to pass on, so that argument is empty and only the
    // signature goes along.
    Pay("charge signature reply", ShopTotalMsgSender::kSignChannel, resp->getProductId(), resp->getOrderId(), "",
        resp->getSign());
}

void ShopTotalMsgReceiver::OnRespond_AppStore(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    auto resp = Succeeded<AppStoreRechargeResp>(body);
    if (!resp) return;
    // The dialog comes before the order id is looked at, so the player sees the success even when
    // no receipt is released below.
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(XmlFile::Instance().GetText("Item_shop_sucess"));
    if (resp->getAppOrderId().empty()) {
        engine::Debug::Log("appOrderId is null");
        return;
    }
    IAPBehaviour::RemoveVerifyReceipt(resp->getAppOrderId());
}

void ShopTotalMsgReceiver::OnRespond_PaymentList(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    // Closed before the body is checked, so a failed or unreadable reply does not leave the panel
    // up. It also runs for the query that was sent without the panel.
    NetDelayMgr::Instance().CloseLoadingUI();
    auto resp = Succeeded<QueryVipShopResp>(body);
    if (!resp) return;
    ShopPaymentData& data = ShopPaymentData::Instance();
    // The VIP level, charged amount and taken list are stored before the list is, so they are
    // already current when the cache is updated.
    ShopPaymentDataRequests::VIP_Update(resp->getVipLv(), resp->getTotalCharge(), resp->getGetVipGiftStr());
    // The box list is passed as a pointer into the reply, which resp keeps alive for the length of
    // this call.
    data.PaymentPackage_UpdateCacheData(resp->getCardType(), resp->getIsBuyExtra(), resp->getFirstChargeSaleNoStr(),
                                        &resp->getBoxList());
}

void ShopTotalMsgReceiver::OnRespond_BuyCheck(int32_t, const void*, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().CloseLoadingUI();
    // Succeeded is not used here because a refused check has to do more than show its error: the
    // model must also hear -1, or the purchase in progress would not end.
    auto resp = RecordCast<PayBeforeCheckResp>(body);
    if (!resp) return;
    if (resp->getResult() != 1) {
        ClientErrors::ResultError(resp->getResult());
        ShopPaymentData::Instance().PaymentPackage_BuyCheckUpdate(-1);
        return;
    }
    // A passed check reports the product's id, so the model tells the two outcomes apart by the
    // value -1.
    ShopPaymentData::Instance().PaymentPackage_BuyCheckUpdate(resp->getItemId());
}

void ShopTotalMsgReceiver::getPayCallBack(const std::optional<std::string>&, const std::optional<std::string>& msg) {
    // The result argument is ignored, and a missing message is shown as empty text.
    if (UIMgr* ui = UIMgr::Instance()) ui->ShowDialog(msg.value_or(std::string()), {}, {}, true);
}

}  // namespace game
