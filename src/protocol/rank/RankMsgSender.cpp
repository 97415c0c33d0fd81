/*
 * Sends the two rank queries, opening the wait indicator before each one. The answers come back
 * under the RESP ids declared beside the request ids, which RankMsgReceiver registers.
 */
#include "protocol/rank/RankMsgSender.h"

#include <memory>

#include "net/Client.h"
#include "net/records/RankRecords.h"
#include "uibase/NetDelayMgr.h"

namespace game {

void RankMsgSender::OnRankReq(uint8_t rankType, int32_t pageNum) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<RankReq>();
    req->setRankType(rankType);
    // Going through unsigned types keeps the bit pattern: page 65537 is sent as 1, and -1 stays
    // -1.
    req->setPage(static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(pageNum) & 0xFFFFu)));
    Client::SendMessage(SERVER_QUERY_RANK_REQ, req, Client::ServerName::GameServer);
}

void RankMsgSender::OnDuiGongRankReq() {
    NetDelayMgr::Instance().OpenLoadingUI();
    Client::SendMessageOnlyHead(SERVER_QUERY_DUIGONGRANK_REQ);
}

}  // namespace game
