#include "protocol/shop/ShopTotalMsgSender.h"

#include "core/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"

namespace game {

void ShopTotalMsgSender::PaymentPackage_QueryPaymentList(bool needShowLoadingUI) {
    if (needShowLoadingUI) NetDelayMgr::Instance().OpenLoadingUI();
    Client::SendMessageOnlyHead(ServerMessage::SERVER_PAYMENTLIST_REQ);
}

}  // namespace game
