/*
 * Turns the hero, equipment, gem and chest actions of the screens into requests to the game
 * server. The usual path fills a request record and passes it with its message id to Send, which
 * forwards it to SendBehindWait. The chest query, the recruit list, the hero query and the camp
 * purchase call the client directly and handle waiting or logging themselves. The answers arrive
 * separately in HeroMsgReceiver, so no method here returns a result or changes the player's data.
 */
#include "protocol/hero/HeroMsgSender.h"

#include <memory>
#include <string>

#include "core/Logger.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/ChestRecords.h"
#include "net/records/EquipRecords.h"
#include "net/records/FormationRecords.h"
#include "net/records/HeroRecords.h"
#include "protocol/SendBehindWait.h"
#include "uibase/NetDelayMgr.h"

namespace game {

namespace {

// Shared by the requests that call the client directly and have to report a failed send
// themselves.
void NotSent(int32_t id) {
    Logger::LogError("HeroMsgSender: request " + std::to_string(id) + " not sent, the game connection is down");
}

void Send(int32_t id, std::shared_ptr<MessageBody> body) { SendBehindWait("HeroMsgSender", id, std::move(body)); }

}  // namespace

void HeroMsgSender::QueryChest() {
    // The indicator is opened before sending and left open on success, for the reply to close.
    // When the send fails no reply will come, so it is closed again here; otherwise the player
    // would be left behind it.
    NetDelayMgr::Instance().OpenLoadingUI();
    if (Client::SendMessageOnlyHead(ServerMessage::SERVER_QUERY_CHEST_REQ)) return;
    NetDelayMgr::Instance().CloseLoadingUI();
    NotSent(ServerMessage::SERVER_QUERY_CHEST_REQ);
}

// Opens no wait indicator, and the reply handler accordingly closes none, so a failed send needs
// only the log line.
void HeroMsgSender::HeroRecruit() {
    if (!Client::SendMessageOnlyHead(ServerMessage::SERVER_RECRUIT_HERO_REQ)) NotSent(ServerMessage::SERVER_RECRUIT_HERO_REQ);
}

void HeroMsgSender::ReqQueryHero() {
    Client::SendMessageOnlyHead(ServerMessage::SERVER_QUERY_HERO_REQ);
}

// Names the hero by its number, whereas the level-up, star-up and awakening requests name it by
// the hero's id. The two are not interchangeable.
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

// The id is the hero's, not a message id as in the helpers above.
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
    // The namespace is needed: inside this method the plain name means the method itself, which
    // hides the record type of the same name.
    auto req = std::make_shared<game::HeroPropUseReq>();
    req->setAction(action);
    req->setHeroId(heroId);
    req->setItemNo(itemNo);
    req->setItemNum(itemNum);
    Send(ServerMessage::HELO_PROP_USE_REQ, req);
}

void HeroMsgSender::UpgradeSkill(int32_t heroId, int32_t skillNo, uint8_t upType) {
    auto req = std::make_shared<HeroSkillUpReq>();
    req->setHeroId(heroId);
    req->setSkillNo(skillNo);
    req->setUpType(upType);
    Send(ServerMessage::SERVER_HELO_SKILL_UP_REQ, req);
}

// The piece is passed as text and sent unchanged, unlike the gem request, which takes a numeric
// piece id.
void HeroMsgSender::OperateEquipReq(const std::string& equipId, int32_t heroId, uint8_t action, uint8_t equipType) {
    // Qualified for the same reason as in HeroPropUseReq, because the method shares its name with
    // the record.
    auto req = std::make_shared<game::OperateEquipReq>();
    req->setHeroId(heroId);
    req->setEquipId(equipId);
    req->setEquipType(equipType);
    req->setAction(action);
    Send(ServerMessage::SERVER_OPERATE_EQUIP_REQ, req);
}

// Sent to the game server directly rather than through Send, so this method opens no wait
// indicator and logs a failed send itself.
void HeroMsgSender::BuyCamp(uint8_t index) {
    auto req = std::make_shared<BuyDeployPosReq>();
    req->setPosition(index);
    if (!Client::SendMessage(ServerMessage::BUY_FIGHT_DEPLOY_REQ, req, Client::ServerName::GameServer))
        NotSent(ServerMessage::BUY_FIGHT_DEPLOY_REQ);
}

void HeroMsgSender::GemMosaic(int32_t heroId, int32_t equipId, uint8_t flag, int32_t stoneNo, uint8_t seat) {
    auto req = std::make_shared<InlayStoneReq>();
    req->setHeroId(heroId);
    req->setEquipId(equipId);
    req->setFlag(flag);
    req->setStoneNo(stoneNo);
    req->setSeat(seat);
    Send(ServerMessage::SERVER_GEM_MOSAIC_REQ, req);
}

// The order of the two numbers matters: the stone used up goes into the first field and the stone
// to be made into the second.
void HeroMsgSender::GemCompose(int32_t materialNo, int32_t targetNo, int16_t composeNum) {
    auto req = std::make_shared<CompStoneReq>();
    req->setStoneNo1(materialNo);
    req->setStoneNo2(targetNo);
    req->setCompCount(composeNum);
    Send(ServerMessage::SERVER_GEM_COMPOSE_REQ, req);
}

// The kind travels in the action field. The reply has an action field too, which OnRespChestItem
// reads as the kind when it picks the silver bonus.
void HeroMsgSender::GetChestItem(uint8_t recruitKindId) {
    auto req = std::make_shared<ChestItemReq>();
    req->setAction(recruitKindId);
    Send(ServerMessage::SERVER_CHEST_REQ, req);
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
