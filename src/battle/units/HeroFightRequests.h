#pragma once
// The two real-time requests of the hero's states: the dash (0xFC66, HeroSprintReq with the
// sprint point) and the knock position report (0xFC44, AttackBackPosSyncReq). Both go to the
// fight server through Client::SendMessage, which sends nothing while that connection is down.
#include <cstdint>

#include "platform/engine/Math.h"

namespace game {

class Troops;

class HeroFightRequests {
public:
    static constexpr int32_t SERVER_HERO_SPRINT_REQ = 0xFC66;
    static constexpr int32_t SERVER_ATTACK_BACK_POS_REQ = 0xFC44;

    // The sprint point: the target hero's position + normalised(own hero − target hero) ×
    // (target modelRadius + own attackRange − 1). Without a target nothing is sent.
    static void HeroQuickMoveReq(Troops* troops);
    // attachAct 1 knock-down, 2 knock-back; the hero's position at the end of the slide.
    static void AttackBackPosReq(int32_t objId, uint8_t attachAct, engine::Vector3 position);
};

}  // namespace game
