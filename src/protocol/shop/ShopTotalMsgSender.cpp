/*
 * Fills the recharge records and sends them to the server. A purchase is first checked by
 * PaymentPackage_QueryBuyCheck; once the channel has made its order, SendChannelOrder picks the
 * request by the running channel's name. The replies go to ShopTotalMsgReceiver, which compares
 * the channel with the same two constants before it pays. Where a purchase cannot go on,
 * ShopPaymentData is told -1 so that the check in progress ends.
 */
#include "protocol/shop/ShopTotalMsgSender.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/Logger.h"
#include "model/ShopPaymentData.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/RechargeRecords.h"
#include "protocol/connection/ClientErrors.h"
#include "startup/GlobalData.h"
#include "tables/ActivityRows.h"
#include "uibase/NetDelayMgr.h"

namespace game {

namespace {

// A request whose failure to go out is logged by its id (never its body).
void Send(int32_t id, std::shared_ptr<MessageBody> body) {
    if (!Client::SendMessage(id, std::move(body), Client::ServerName::GameServer))
        Logger::LogError("ShopTotalMsgSender: request " + std::to_string(id) + " not sent");
}

// Empty pieces are kept, so each part stays at its position: "a||b" gives "a", "" and "b", and a
// closing bar adds an empty last part. Empty text gives one empty part, so the result has at least
// one element.
std::vector<std::string> SplitBar(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    while (true) {
        const size_t bar = text.find('|', from);
        parts.push_back(text.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return parts;
}

// The price's whole part (truncated toward zero); a price out of range gives 0.
int32_t WholePrice(float cash) {
    // Tested before the cast, since converting NaN or a value outside the int32 range is
    // undefined. 6.9 gives 6.
    if (!std::isfinite(cash) || std::fabs(cash) >= 2147483648.0f) return 0;
    return static_cast<int32_t>(std::trunc(cash));
}

// The price as the server reads it: the shortest decimal text of the float ("6.9", "6").
std::string PriceText(float cash) {
    char text[32];
    // %g rounds to six significant digits and drops trailing zeros, which hides the float's error:
    // 6.9f is about 6.9000001 as a double and still prints "6.9". The longest such text is far
    // below 32 characters.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(cash));
    return text;
}

}  // namespace

void ShopTotalMsgSender::PaymentPackage_QueryPaymentList(bool needShowLoadingUI) {
    if (needShowLoadingUI) NetDelayMgr::Instance().OpenLoadingUI();
    Client::SendMessageOnlyHead(ServerMessage::SERVER_PAYMENTLIST_REQ);
}

void ShopTotalMsgSender::PaymentPackage_QueryBuyCheck(int32_t id) {
    // Opened before the send, so the failure branch below has a panel to close; otherwise
    // OnRespond_BuyCheck closes it.
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<PayBeforeCheckReq>();
    req->setItemId(id);
    if (!Client::SendMessage(ServerMessage::SERVER_PRE_CHARGE_REQ, req, Client::ServerName::GameServer)) {
        NetDelayMgr::Instance().CloseLoadingUI();
        Logger::LogError("ShopTotalMsgSender: request " + std::to_string(ServerMessage::SERVER_PRE_CHARGE_REQ) + " not sent");
        // No reply can come: the check ends at once, so rows and tabs are not left locked.
        ShopPaymentData::Instance().PaymentPackage_BuyCheckUpdate(-1);
    }
}

void ShopTotalMsgSender::SendAppStoreReq(const std::string& pid, int32_t amount, const std::string& transactionData,
                                         const std::string& transactionIdentifier) {
    auto req = std::make_shared<AppStoreRechargeReq>();
    req->setPid(pid);
    req->setAmount(amount);
    req->setTransactionData(transactionData);
    req->setTransactionIdentifier(transactionIdentifier);
    Client::SendMessage(ServerMessage::APPSTORE_RECHARGE_REQ, req, false);
}

void ShopTotalMsgSender::SendChargeOrder(const std::string& itemId, const std::string& orderId,
                                         const std::string& notifyUrl, int32_t price) {
    auto req = std::make_shared<SaveChargeOrderReq>();
    req->setItemId(itemId);
    req->setOrderStr(orderId);
    req->setNotifyUrl(notifyUrl);
    req->setChargePrice(price);
    Send(ServerMessage::SERVER_CHARGEORDER_REQ, req);
}

// Eight of the nine parameters are strings, so a swapped pair still compiles; keep callers in this
// exact order.
void ShopTotalMsgSender::SendChargeSignReq(const std::string& appId, const std::string& productId,
                                           const std::string& orderId, const std::string& productSubject,
                                           const std::string& productBody, int32_t buyAmount,
                                           const std::string& productPerPrice, const std::string& createTime,
                                           const std::string& uid) {
    auto req = std::make_shared<ChargeSignReq>();
    req->setAppId(appId);
    req->setProductId(productId);
    req->setOrderId(orderId);
    req->setProductSubject(productSubject);
    req->setProductBody(productBody);
    req->setBuyAmount(buyAmount);
    req->setProductPerPrice(productPerPrice);
    req->setCreateTime(createTime);
    req->setUid(uid);
    Send(ServerMessage::CHARGE_SIGNREQ_REQ, req);
}

bool ShopTotalMsgSender::SendChannelOrder(const PaymentConfigData& product, const std::string& orderText) {
    const std::string& channel = GlobalData::Instance().ChannelName;
    if (channel == kOrderChannel) {
        // The product number goes out as decimal text, which Pay parses back to find the same
        // table row when the reply comes.
        SendChargeOrder(std::to_string(product.No), orderText, GlobalData::Instance().get_CallBackAddress(),
                        WholePrice(product.pay_Cash));
        return true;
    }
    // Any other channel leaves the purchase in progress untouched, unlike the short order text
    // below, which ends it.
    if (channel != kSignChannel) return false;
    const std::vector<std::string> parts = SplitBar(orderText);
    // This check must stay ahead of the indexing below, which reads up to parts[4]. "a|b|c|d"
    // gives 4 parts and is refused; parts past the fifth are ignored.
    if (parts.size() < 5) {
        Logger::LogError("ShopTotalMsgSender: the channel's order text has " + std::to_string(parts.size()) +
                         " parts of 5; nothing sent");
        ClientErrors::ResultError(0);
        ShopPaymentData::Instance().PaymentPackage_BuyCheckUpdate(-1);
        return false;
    }
    // For "A|B|C|D|E" the app id is A, the order id B, the creation time C and the uid E; D is not
    // used. Name, description, amount and price come from the product row instead.
    SendChargeSignReq(parts[0], std::to_string(product.No), parts[1], product.pay_ProductName, product.pay_ProductDesc,
                      product.pay_Amount, PriceText(product.pay_Cash), parts[2], parts[4]);
    return true;
}

}  // namespace game
