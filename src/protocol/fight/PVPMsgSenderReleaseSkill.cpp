#include <memory>

#include "battle/units/Warrior.h"
#include "net/Client.h"
#include "protocol/fight/FightActionRecords.h"
#include "protocol/fight/PVPMsgSender.h"

namespace game {

void PVPMsgSender::ReleaseSkillReq(Warrior* warrior, Warrior* targetWarrior, int32_t skillNo) {
    if (!warrior) return;
    warrior->currentPvpSkill.reset();
    auto req = std::make_shared<game::ReleaseSkillReq>();
    req->setObjId(warrior->getWarriorData().GetObjId());
    req->setTargetId(targetWarrior ? targetWarrior->getWarriorData().GetObjId() : 0);
    req->setSkillNo(skillNo);
    Client::SendMessage(SERVER_PVP_RELEASE_SKILL_REQ, req, Client::ServerName::PVPServer);
}

}  // namespace game
