#include "protocol/fight/PVPMsgSender.h"

#include "net/Client.h"

namespace game {

void PVPMsgSender::cancelMatchingPvpReq() {
    Client::SendMessage(SERVER_CANCEL_FIGHT_REQ, nullptr, Client::ServerName::GameServer);
}

void PVPMsgSender::ReconnectFightReq() {
    Client::SendMessage(SERVER_RECONNECT_FIGHT_REQ, nullptr, Client::ServerName::GameServer);
}

void PVPMsgSender::BeginCountDownReq() {
    Client::SendMessage(FIGHT_BEGIN_COUNT_DOWN_REQ, nullptr, Client::ServerName::GameServer);
}

void PVPMsgSender::ReConnectCompleteReq() {
    Client::SendMessage(FIGHT_RECONNECT_COMPLETE_REQ, nullptr, Client::ServerName::GameServer);
}

void PVPMsgSender::QuitPvpFightReq() {
    Client::SendMessage(SERVER_QUIT_PVP_FIGHT_REQ, nullptr, Client::ServerName::PVPServer);
}

void PVPMsgSender::SwitchSkillGroupReq() {
    Client::SendMessage(SERVER_SWITCH_SKILL_GROUP_REQ, nullptr, Client::ServerName::PVPServer);
}

}  // namespace game
