#include "protocol/shop/ShopTotalMsgSender.h"

#include <memory>

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/RechargeRecords.h"

namespace game {

void ShopTotalMsgSender::PaymentPackage_QueryPaymentList(bool needShowLoadingUI) {
    if (needShowLoadingUI) NetDelayMgr::Instance().OpenLoadingUI();
    Client::SendMessageOnlyHead(ServerMessage::SERVER_PAYMENTLIST_REQ);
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

}  // namespace game
