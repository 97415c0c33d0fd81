#include "protocol/hero/HeroMsgSender.h"

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"

namespace game {

void HeroMsgSender::QueryChest() {
    NetDelayMgr::Instance().OpenLoadingUI();
    if (!Client::SendMessageOnlyHead(ServerMessage::SERVER_QUERY_CHEST_REQ)) NetDelayMgr::Instance().CloseLoadingUI();
}

void HeroMsgSender::HeroRecruit() {
    Client::SendMessageOnlyHead(ServerMessage::SERVER_RECRUIT_HERO_REQ);
}

void HeroMsgSender::ReqQueryHero() {
    Client::SendMessageOnlyHead(ServerMessage::SERVER_QUERY_HERO_REQ);
}

}  // namespace game
