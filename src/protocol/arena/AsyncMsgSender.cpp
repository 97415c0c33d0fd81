/*
 * Sends the arena requests to the game server, most of them as a message id alone. Only the
 * ranking request of the arena screen carries a body, the page wanted. The answers are handled in
 * AsyncMsgReceiver.
 */
#include "protocol/arena/AsyncMsgSender.h"

#include <memory>

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/ArenaRecords.h"

namespace game {

void AsyncMsgSender::OnQueryReq() {
    Client::SendMessageOnlyHead(ServerMessage::SERVER_QUERY_ARENAINFO_REQ);
}

void AsyncMsgSender::OnMatchReq() {
    NetDelayMgr::Instance().OpenLoadingUI();
    Client::SendMessageOnlyHead(ServerMessage::SERVER_QUERY_ARENARIVAL_REQ);
}

void AsyncMsgSender::OnQueryRankReq(int32_t page) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<RankArenaReq>();
    // The wire field is 16 bits wide, so a page must lie between -32768 and 32767 to arrive
    // unchanged.
    req->setArenaPage(static_cast<int16_t>(page));
    Client::SendMessage(ServerMessage::SERVER_QUERY_ARENARANK_REQ, req, Client::ServerName::GameServer);
}

void AsyncMsgSender::OnResetCDReq() {
    Client::SendMessageOnlyHead(ServerMessage::SERVER_RESET_ARENACD_REQ);
}

void ArenaMsgSender::QueryArenaInfo() {
    Client::SendMessageOnlyHead(ServerMessage::SERVER_QUERY_ARENAINFO_REQ);
}

void ArenaMsgSender::MatchRival() {
    Client::SendMessageOnlyHead(ServerMessage::SERVER_QUERY_ARENARIVAL_REQ);
}

void ArenaMsgSender::QueryArenaRank() {
    Client::SendMessageOnlyHead(ServerMessage::SERVER_QUERY_ARENARANK_REQ);
}

}  // namespace game
