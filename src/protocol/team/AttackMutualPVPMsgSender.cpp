#include "protocol/team/AttackMutualPVPMsgSender.h"

#include "net/Client.h"

namespace game {

void AttackMutualPVPMsgSender::MutualCancel() {
    Client::SendMessage(SERVER_MUTUAL_CANCEL_REQ, nullptr, Client::ServerName::GameServer);
}

}  // namespace game
