#include "protocol/team/AttackMutualPVPMsgSender.h"

#include <memory>

#include "net/Client.h"
#include "net/ServerMessage.h"
#include "protocol/team/TeamBattleRecords.h"

namespace game {

void AttackMutualPVPMsgSender::MutualCancel() {
    Client::SendMessage(SERVER_MUTUAL_CANCEL_REQ, nullptr, Client::ServerName::GameServer);
}

void AttackMutualPVPMsgSender::JoinTeam(int32_t roleId) {
    auto req = std::make_shared<MutualJoinTeamReq>();
    req->setLeaderRoleId(roleId);
    Client::SendMessage(ServerMessage::SERVER_MUTUAL_JOIN_TEAM_REQ, req, Client::ServerName::GameServer);
}

}  // namespace game
