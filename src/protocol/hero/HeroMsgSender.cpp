#include "protocol/hero/HeroMsgSender.h"

#include <memory>
#include <string>

#include "core/Logger.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/HeroRecords.h"
#include "uibase/NetDelayMgr.h"

namespace game {

namespace {

void Send(int32_t id, std::shared_ptr<MessageBody> body) {
    NetDelayMgr::Instance().OpenLoadingUI();
    if (Client::SendMessage(id, std::move(body), Client::ServerName::GameServer)) return;
    NetDelayMgr::Instance().CloseLoadingUI();
    Logger::LogError("HeroMsgSender: request " + std::to_string(id) + " not sent, the game connection is down");
}

}  // namespace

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

void HeroMsgSender::MergeHero(int32_t heroNo) {
    auto req = std::make_shared<MergeHeroReq>();
    req->setHeroNo(heroNo);
    Send(ServerMessage::SERVER_MERGE_HERO_REQ, req);
}

void HeroMsgSender::UpgradeHero(int32_t heroId, int32_t upgradeNum) {
    auto req = std::make_shared<HeroUpgradeReq>();
    req->setHeroId(heroId);
    req->setNum(upgradeNum);
    Send(ServerMessage::SERVER_HERO_LEVEL_UP_REQ, req);
}

void HeroMsgSender::HeroRouse(int32_t id) {
    auto req = std::make_shared<HeroColorUpReq>();
    req->setHeroId(id);
    Send(ServerMessage::SERVER_HELO_COLOR_UP_REQ, req);
}

void HeroMsgSender::HeroStarUp(int32_t heroId) {
    auto req = std::make_shared<HeroStarUpReq>();
    req->setHeroId(heroId);
    Send(ServerMessage::SERVER_HERO_STAR_UP_REQ, req);
}

void HeroMsgSender::HeroPropUseReq(int32_t heroId, int32_t itemNo, int32_t itemNum, uint8_t action) {
    auto req = std::make_shared<game::HeroPropUseReq>();
    req->setAction(action);
    req->setHeroId(heroId);
    req->setItemNo(itemNo);
    req->setItemNum(itemNum);
    Send(ServerMessage::HELO_PROP_USE_REQ, req);
}

void HeroMsgSender::QueryHeroProperty(const std::string& idStr) {
    auto req = std::make_shared<QueryHeroReq>();
    req->setIdStr(idStr);
}

void HeroMsgSender::QueryHeroEquip(const std::string& idStr) {
    auto req = std::make_shared<QueryHeroEquipReq>();
    req->setIdStr(idStr);
}

}  // namespace game
