#pragma once
// The real-time requests of the hero: the dash (0xFC66, HeroSprintReq with the sprint point),
// the knock position report (0xFC44, AttackBackPosSyncReq), the normal attack (0xFC31,
// CommonAttackedReq) and the skill release (0xFC21, ReleaseSkillReq). All go to the fight
// server through Client::SendMessage, which sends nothing while that connection is down.
#include <cstdint>

#include "platform/engine/Math.h"

namespace game {

class Troops;
class Warrior;

class HeroFightRequests {
public:
    static constexpr int32_t SERVER_HERO_SPRINT_REQ = 0xFC66;
    static constexpr int32_t SERVER_ATTACK_BACK_POS_REQ = 0xFC44;

    // The sprint point: the target hero's position + normalised(own hero − target hero) ×
    // (target modelRadius + own attackRange − 1). Without a target nothing is sent.
    static void HeroQuickMoveReq(Troops* troops);
    // attachAct 1 knock-down, 2 knock-back; the hero's position at the end of the slide.
    static void AttackBackPosReq(int32_t objId, uint8_t attachAct, engine::Vector3 position);
    static constexpr int32_t SERVER_COMMON_ATTACK_REQ = 0xFC31;
    static constexpr int32_t SERVER_PVP_RELEASE_SKILL_REQ = 0xFC21;
    static constexpr int32_t kBlinkSkill = 53100052;
    // Only the player's own armies (userId = RoleData::PvpRoleId) ask; the target is the army's
    // current one, 0 with isTargetAttackWarriorNull or none.
    static void CommonAttackReq(Warrior* warrior, bool isTargetAttackWarriorNull);
    // Clears the army's pending real-time skill; the blink skill carries the point to blink to
    // (the hero's position + facing × the row's targetOffset, made reachable).
    static void ReleaseSkillReq(Warrior* warrior, Warrior* targetWarrior, int32_t skillNo);
};

}  // namespace game
