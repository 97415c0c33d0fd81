// The skill-release request of real-time fights (0xFC21).
#include "battle/flow/WarriorData.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "net/Client.h"
#include "protocol/fight/FightActionRecords.h"
#include "protocol/fight/PVPMsgSender.h"
#include "tables/XmlFile.h"

namespace game {

// Without an army nothing is sent or changed. A missing target is no obstacle: the request then
// carries target id 0.
void PVPMsgSender::ReleaseSkillReq(Warrior* warrior, Warrior* targetWarrior, int32_t skillNo) {
    if (warrior == nullptr) return;
    // Cleared before the send, so the release is not left pending on the army.
    warrior->currentPvpSkill.reset();
    auto req = std::make_shared<game::ReleaseSkillReq>();
    req->setObjId(warrior->getWarriorData().GetObjId());
    req->setTargetId(targetWarrior ? targetWarrior->getWarriorData().GetObjId() : 0);
    req->setSkillNo(skillNo);
    Troops* hero = warrior->getTroops();
    engine::Vector3 dir = hero ? hero->GetDir().normalized() : engine::Vector3::zero;
    // Only this skill moves the hero to a computed point, so only its request sets tx and tz.
    if (skillNo == kBlinkSkillNo) {
        engine::Vector3 p = getBlinkTargetPos(skillNo, warrior, dir);
        req->setTx(p.x);
        req->setTz(p.z);
    }
    Client::SendMessage(SERVER_PVP_RELEASE_SKILL_REQ, req, Client::ServerName::PVPServer);
}

engine::Vector3 PVPMsgSender::getBlinkTargetPos(int32_t skillNo, Warrior* warrior, const engine::Vector3& dir) {
    Troops* hero = warrior ? warrior->getTroops() : nullptr;
    if (hero == nullptr) return engine::Vector3::zero;
    const CSVSkillInfo* row = XmlFile::Instance().GetCSVSkillInfo(skillNo);
    // From (2, 0, 3), facing (1, 0, 0) with an offset of 5, the target is (7, 0, 3) before the
    // obstacle adjustment. Without a row the offset is 0 and the target is where the hero stands.
    engine::Vector3 target = hero->GetPos() + dir * (row ? row->targetOffset : 0.0f);
    return hero->ConvertToUnBlockPosotion(target);
}

}  // namespace game
