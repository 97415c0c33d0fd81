/*
 * Builds one request record for each forge or melting action and hands it to the game connection.
 * Every method fills its record and ends in Send, so waiting and a connection that is down are
 * dealt with in one place. No method returns an outcome to its caller.
 */
#include "protocol/equip/EquipMsgSender.h"

#include <memory>

#include "core/Logger.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/EquipRecords.h"
#include "protocol/SendBehindWait.h"
#include "uibase/NetDelayMgr.h"

namespace game {

namespace {

// Adds this sender's name to the call, and takes the record as its base class so that one function
// serves every request type.
void Send(int32_t id, std::shared_ptr<MessageBody> body) { SendBehindWait("EquipMsgSender", id, std::move(body)); }

}  // namespace

void EquipMsgSender::EquipUp(int32_t heroId, int32_t equipId, const std::string& resolveEquipIds,
                             int32_t equipDebrisNum) {
    auto req = std::make_shared<EquipUpReq>();
    req->setHeroId(heroId);
    req->setEquipId(equipId);
    // Both ways of paying are always written, the unused one as an empty string or 0.
    req->setResolveEquipIds(resolveEquipIds);
    req->setItemNum(equipDebrisNum);
    Send(ServerMessage::SERVER_UP_EQUIP_REQ, req);
}

void EquipMsgSender::MergeEquip(int32_t heroId, int32_t equipId) {
    auto req = std::make_shared<MergeEquipReq>();
    req->setHeroId(heroId);
    req->setEquipId(equipId);
    Send(ServerMessage::SERVER_MERGE_EQUIP_REQ, req);
}

void EquipMsgSender::MeltingEquip(const std::string& equipId, int32_t type) {
    auto req = std::make_shared<EquipResolveReq>();
    req->setEquipIds(equipId);
    req->setResolveType(type);
    Send(ServerMessage::SERVER_MELTING_EQUIP_REQ, req);
}

void EquipMsgSender::RefiningEquip(int32_t heroId, int32_t equipId) {
    auto req = std::make_shared<EquipRefineReq>();
    // This record calls the piece's id plain setId, unlike the other requests here.
    req->setId(equipId);
    req->setHeroId(heroId);
    Send(ServerMessage::SERVER_EQUIPREFINE_REQ, req);
}

void EquipMsgSender::EquipOneKeyStrength(int32_t heroId, int32_t equipId) {
    auto req = std::make_shared<EquipOneKeyStrengthReq>();
    req->setHeroId(heroId);
    req->setEquipId(equipId);
    Send(ServerMessage::SERVER_EQUIP_ONEKEYSTRENGTH_REQ, req);
}

}  // namespace game
