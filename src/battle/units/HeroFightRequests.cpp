#include "battle/units/HeroFightRequests.h"

#include <memory>

#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "net/Client.h"
#include "protocol/fight/FightActionRecords.h"

namespace game {

void HeroFightRequests::HeroQuickMoveReq(Troops* troops) {
    Warrior* army = troops ? troops->GetWarrior() : nullptr;
    Warrior* target = army ? army->getTargetAttackWarrior() : nullptr;
    if (!target || !target->getTroops()) return;
    engine::Vector3 targetPos = target->getTroops()->GetPos();
    engine::Vector3 dir = (troops->GetPos() - targetPos).normalized();
    engine::Vector3 point =
        targetPos + dir * (target->getWarriorData().modelRadius + army->getWarriorData().attackRange - 1.0f);
    auto req = std::make_shared<HeroSprintReq>();
    req->setObjId(army->getWarriorData().GetObjId());
    req->setTargetX(point.x);
    req->setTargetZ(point.z);
    Client::SendMessage(SERVER_HERO_SPRINT_REQ, req, Client::ServerName::PVPServer);
}

void HeroFightRequests::AttackBackPosReq(int32_t objId, uint8_t attachAct, engine::Vector3 position) {
    auto req = std::make_shared<AttackBackPosSyncReq>();
    req->setObjId(objId);
    req->setAttachAct(attachAct);
    req->setPx(position.x);
    req->setPy(position.y);
    req->setPz(position.z);
    Client::SendMessage(SERVER_ATTACK_BACK_POS_REQ, req, Client::ServerName::PVPServer);
}

}  // namespace game
