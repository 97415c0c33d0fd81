/*
 * Sends an army's skill release and, for the blink skill, the point where the hero lands. The
 * release clears the army's pending skill, fills in the ids and asks getBlinkTargetPos for the
 * point only when the skill needs one. Both methods accept an army without a hero.
 */
#include <memory>

#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "net/Client.h"
#include "protocol/fight/FightActionRecords.h"
#include "protocol/fight/PVPMsgSender.h"
#include "tables/BattleRows.h"
#include "tables/XmlFile.h"

namespace game {

engine::Vector3 PVPMsgSender::getBlinkTargetPos(int32_t skillNo, Warrior* warrior, engine::Vector3 dir) {
    Troops* hero = warrior ? warrior->getTroops() : nullptr;
    if (!hero) return engine::Vector3();
    const CSVSkillInfo* row = XmlFile::Instance().GetCSVSkillInfo(skillNo);
    // A skill without a row gets offset 0, so the target is the hero's own position, still passed
    // through the obstacle adjustment.
    const float offset = row ? row->targetOffset : 0.0f;
    return hero->ConvertToUnBlockPosotion(hero->GetPos() + dir * offset);
}

void PVPMsgSender::ReleaseSkillReq(Warrior* warrior, Warrior* targetWarrior, int32_t skillNo) {
    if (!warrior) return;
    warrior->currentPvpSkill.reset();
    auto req = std::make_shared<game::ReleaseSkillReq>();
    req->setObjId(warrior->getWarriorData().GetObjId());
    req->setTargetId(targetWarrior ? targetWarrior->getWarriorData().GetObjId() : 0);
    req->setSkillNo(skillNo);
    if (skillNo == kBlinkSkill) {
        Troops* hero = warrior->getTroops();
        // Unit length matters: the offset is multiplied by this vector, so a longer one would
        // stretch the blink.
        const engine::Vector3 dir = hero ? hero->GetDir().normalized() : engine::Vector3();
        const engine::Vector3 point = getBlinkTargetPos(skillNo, warrior, dir);
        req->setTx(point.x);
        req->setTz(point.z);
    }
    Client::SendMessage(SERVER_PVP_RELEASE_SKILL_REQ, req, Client::ServerName::GameServer);
}

}  // namespace game
