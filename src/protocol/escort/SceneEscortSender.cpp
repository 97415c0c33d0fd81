// The escort's requests of SceneMsgSender. None opens the wait indicator or is kept for resending.
#include <memory>

#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/EscortRecords.h"
#include "protocol/scene/SceneMsgSender.h"

namespace game {

// The requests without parameters pass only a message number, so no role id or escort id goes out
// from here.
void SceneMsgSender::QueryEscort() { Client::SendMessageOnlyHead(ServerMessage::SERVER_ESCORT_QUERY_REQ); }

void SceneMsgSender::RefreshEscort() { Client::SendMessageOnlyHead(ServerMessage::SERVER_ESCORT_REFRESH_REQ); }

void SceneMsgSender::StartEscort() { Client::SendMessageOnlyHead(ServerMessage::SERVER_ESCORT_START_REQ); }

void SceneMsgSender::ReqEndEscort() { Client::SendMessageOnlyHead(ServerMessage::SERVER_ESCORT_END_REQ); }

void SceneMsgSender::BuyOrangeEscort() { Client::SendMessageOnlyHead(ServerMessage::SERVER_ESCORT_BUY_REQ); }

// The body holds the id of the friend being asked. Unlike the head-only calls, those with a body
// name the game server as their destination.
void SceneMsgSender::ReqEscortHelp(int32_t friendRoleId) {
    auto req = std::make_shared<BiaocheHelpReq>();
    req->setHelpRoleId(friendRoleId);
    Client::SendMessage(ServerMessage::SERVER_ESCORT_HELP_REQ, req, Client::ServerName::GameServer);
}

// The answering side of ReqEscortHelp: the id here is that of the player asking for help, not of
// the one giving it.
void SceneMsgSender::ExecEscortHelpReq(int32_t beHelpedId, bool helpOrNot) {
    auto req = std::make_shared<BiaocheHelpExecReq>();
    req->setBeHelpRoleId(beHelpedId);
    // A refusal is 2, not 0: ExecEscortHelpReq(7, false) sends role id 7 with help type 2.
    req->setHelpType(helpOrNot ? 1 : 2);
    Client::SendMessage(ServerMessage::SERVER_ESCORT_HELP_EXEC_REQ, req, Client::ServerName::GameServer);
}

void SceneMsgSender::CheckOtherEscort(int32_t roleId) {
    auto req = std::make_shared<BiaocheQueryOtherReq>();
    req->setOtherRoleId(roleId);
    Client::SendMessage(ServerMessage::SERVER_ESCORT_CHECK_OTHER_REQ, req, Client::ServerName::GameServer);
}

}  // namespace game
