#include "battle/units/HeroFightRequests.h"

#include <memory>

#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "protocol/fight/FightActionRecords.h"
#include "tables/BattleRows.h"
#include "tables/XmlFile.h"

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

void HeroFightRequests::CommonAttackReq(Warrior* warrior, bool isTargetAttackWarriorNull) {
    if (!warrior || warrior->getWarriorData().userId != RoleData::Instance().PvpRoleId) return;
    Warrior* target = warrior->getTargetAttackWarrior();
    auto req = std::make_shared<CommonAttackedReq>();
    req->setObjId(warrior->getWarriorData().GetObjId());
    req->setAttackTarget(!isTargetAttackWarriorNull && target ? target->getWarriorData().GetObjId() : 0);
    Client::SendMessage(SERVER_COMMON_ATTACK_REQ, req, Client::ServerName::PVPServer);
}

void HeroFightRequests::ReleaseSkillReq(Warrior* warrior, Warrior* targetWarrior, int32_t skillNo) {
    if (!warrior) return;
    warrior->currentPvpSkill.reset();
    auto req = std::make_shared<game::ReleaseSkillReq>();
    req->setObjId(warrior->getWarriorData().GetObjId());
    req->setTargetId(targetWarrior ? targetWarrior->getWarriorData().GetObjId() : 0);
    req->setSkillNo(skillNo);
    Troops* hero = warrior->getTroops();
    if (skillNo == kBlinkSkill && hero) {
        engine::Vector3 dir = hero->GetDir().normalized();
        float offset = 0;
        if (const CSVSkillInfo* row = XmlFile::Instance().GetCSVSkillInfo(skillNo)) offset = row->targetOffset;
        engine::Vector3 point = hero->ConvertToUnBlockPosotion(hero->GetPos() + dir * offset);
        req->setTx(point.x);
        req->setTz(point.z);
    }
    Client::SendMessage(SERVER_PVP_RELEASE_SKILL_REQ, req, Client::ServerName::PVPServer);
}

}  // namespace game
