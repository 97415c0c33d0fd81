/*
 * Sends the gem activity requests. Three consist of the message id alone; taking a prize also
 * needs a battle number, so it builds a shared request record and names the game server as the
 * target.
 */
#include "protocol/gem/PlayMsgSender.h"

#include <memory>

#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/GemRecords.h"

namespace game {

void PlayMsgSender::QueryGemMsgSender() {
    Client::SendMessageOnlyHead(ServerMessage::SERVER_STONE_ACTIVITY_QUERY_REQ);
}

void PlayMsgSender::RestGemMsgSender() {
    Client::SendMessageOnlyHead(ServerMessage::SERVER_STONE_ACTIVITY_RESET_REQ);
}

void PlayMsgSender::SweepGemMsgSender() {
    Client::SendMessageOnlyHead(ServerMessage::SERVER_STONE_ACTIVITY_SWEEP_REQ);
}

void PlayMsgSender::TakePrizeMsgSender(int32_t battleNo) {
    auto req = std::make_shared<GetGemPrizeReq>();
    req->setBattleNo(battleNo);
    Client::SendMessage(ServerMessage::SERVER_STONE_ACTIVITY_PRIZE_REQ, req, Client::ServerName::GameServer);
}

}  // namespace game
