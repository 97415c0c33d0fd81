/*
 * Sends the campaign requests without waiting for an answer: query and reset go out as a bare
 * message id, while the chest request carries a record.
 */
#include "protocol/campaign/CampaignMsgSender.h"

#include <memory>

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/CampaignRecords.h"

namespace game {

void CampaignMsgSender::QueryCampaignReq() {
    NetDelayMgr::Instance().OpenLoadingUI();
    Client::SendMessageOnlyHead(ServerMessage::SERVER_CAMPAIGN_QUERY_REQ);
}

void CampaignMsgSender::RestCampaignReq() {
    NetDelayMgr::Instance().OpenLoadingUI();
    Client::SendMessageOnlyHead(ServerMessage::SERVER_CAMPAIGN_RESET_REQ);
}

void CampaignMsgSender::TakePrizeReq(int32_t battleNo) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<GetCampaignPrizeReq>();
    // Sent unchecked; the battle number in the reply, not this one, later picks the gate to mark.
    req->setBattleNo(battleNo);
    Client::SendMessage(ServerMessage::SERVER_TAKE_PRIZE_REQ, req, Client::ServerName::GameServer);
}

}  // namespace game
