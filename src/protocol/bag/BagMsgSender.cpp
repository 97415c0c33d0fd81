/*
 * Builds one typed record per bag request and hands it with its message id to a single local
 * helper, so the methods differ only in the fields they set; none returns a result.
 */
#include "protocol/bag/BagMsgSender.h"

#include <memory>
#include <string>

#include "core/Logger.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/BagRecords.h"
#include "protocol/SendBehindWait.h"
#include "uibase/NetDelayMgr.h"

namespace game {

namespace {

// Takes the body by value, so each caller's derived record pointer converts to the base pointer
// here and is then moved on.
void Send(int32_t id, std::shared_ptr<MessageBody> body) { SendBehindWait("BagMsgSender", id, std::move(body)); }

}  // namespace

void BagMsgSender::UseProp(int32_t id, int32_t no, int32_t num) {
    auto req = std::make_shared<PropUseReq>();
    req->setPropId(id);
    req->setPropNo(no);
    req->setPropNum(num);
    Send(ServerMessage::SERVER_BAG_USE_PROP_REQ, req);
}

void BagMsgSender::SellProp(int32_t id, int32_t num, uint8_t flag) {
    auto req = std::make_shared<SellItemReq>();
    req->setItemId(id);
    req->setNum(num);
    req->setFlag(flag);
    Send(ServerMessage::SERVER_BAG_SELL_ITEM_REQ, req);
}

void BagMsgSender::ComposeChip(int32_t itemNo) {
    auto req = std::make_shared<ComposeChipReq>();
    req->setItemNo(itemNo);
    Send(ServerMessage::SERVER_CHIPCOMPOSE_REQ, req);
}

}  // namespace game
