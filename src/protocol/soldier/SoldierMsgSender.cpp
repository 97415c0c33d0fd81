/*
 * Packs the soldier kind and the offered gold, both as given, into one request for SendBehindWait;
 * the caller gets no result back.
 */
#include "protocol/soldier/SoldierMsgSender.h"

#include <memory>

#include "net/ServerMessage.h"
#include "net/records/SoldierRecords.h"
#include "protocol/SendBehindWait.h"

namespace game {

void SoldierMsgSender::UpgradeSoldier(uint8_t soldierType, int32_t useCoin) {
    auto req = std::make_shared<UpgradeSoldierReq>();
    req->setSoldierType(soldierType);
    req->setCoin(useCoin);
    SendBehindWait("SoldierMsgSender", ServerMessage::SERVER_SOLDIER_UPGRADE_REQ, std::move(req));
}

}  // namespace game
