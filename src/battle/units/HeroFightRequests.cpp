/*
 * Gathers the hero's requests and hands each to PVPMsgSender. Three pass their arguments on
 * unchanged; only the knock position report has its record built here.
 */
#include "battle/units/HeroFightRequests.h"

#include <memory>

#include "net/records/FightActionRecords.h"
#include "protocol/fight/PVPMsgSender.h"

namespace game {

// The hero's real-time requests go out through the fight sender, the one place that writes them.

void HeroFightRequests::HeroQuickMoveReq(Troops* troops) {
    PVPMsgSender::HeroQuickMoveReq(troops);
}

void HeroFightRequests::AttackBackPosReq(int32_t objId, uint8_t attachAct, engine::Vector3 position) {
    // A new record is made for each report, so no value carries over from an earlier one. The
    // position travels as three separate fields.
    auto req = std::make_shared<AttackBackPosSyncReq>();
    req->setObjId(objId);
    req->setAttachAct(attachAct);
    req->setPx(position.x);
    req->setPy(position.y);
    req->setPz(position.z);
    PVPMsgSender::AttackBackPosReq(req);
}

void HeroFightRequests::CommonAttackReq(Warrior* warrior, bool isTargetAttackWarriorNull) {
    PVPMsgSender::CommonAttackReq(warrior, isTargetAttackWarriorNull);
}

void HeroFightRequests::ReleaseSkillReq(Warrior* warrior, Warrior* targetWarrior, int32_t skillNo) {
    PVPMsgSender::ReleaseSkillReq(warrior, targetWarrior, skillNo);
}

}  // namespace game
