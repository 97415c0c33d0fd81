// The army's hit handling: queued hits land when their time has come. So far the least that a
// real-time fight needs, where the fight server referees every hit: the losses, the heals, the
// living soldiers and the buffs a hit carries. Deaths there come from the server.
#include <algorithm>
#include <cmath>

#include "battle/flow/BuffService.h"
#include "battle/units/Warrior.h"
#include "platform/engine/Time.h"

namespace game {

namespace {

// Takes `loss` from `current`; the amount actually taken (the overshoot below 0 is lost).
float Take(float& current, float loss) {
    current -= loss;
    if (current >= 0) return loss;
    const float taken = loss + current;
    current = 0;
    return taken;
}

}  // namespace

void Warrior::calDefend() {
    const float now = engine::Time::time();
    for (size_t i = 0; i < defendList.size();) {
        if (defendList[i].time > now) {
            ++i;
            continue;
        }
        // Out of the queue before it is applied: anything it sets off may queue more.
        DefendInfo d = std::move(defendList[i]);
        defendList.erase(defendList.begin() + static_cast<std::ptrdiff_t>(i));
        const bool damage = (d.lossHp > 0 || d.lossSoldierHp > 0) && warriorData.curHp > 0;
        if (damage) {
            if (d.lossSoldierHp > 0) {
                // A soldier group with no HP left passes its loss to the hero.
                if (warriorData.curSoldierHp > 0) Take(warriorData.curSoldierHp, d.lossSoldierHp);
                else Take(warriorData.curHp, d.lossSoldierHp);
            }
            if (d.lossHp > 0) Take(warriorData.curHp, d.lossHp);
        } else if (d.lossHp < 0 || d.lossSoldierHp < 0) {
            AddHp(d.lossHp, d.lossSoldierHp);
        }
        calSoldierNum();
        for (BuffInfo& buff : d.buffInfoList) BuffService::addBuff(d.attackWarrior, this, std::move(buff));
    }
}

void Warrior::AddHp(float hp, float soldierHp) {
    warriorData.curHp = std::min(warriorData.hp, warriorData.curHp + std::fabs(hp));
    warriorData.curSoldierHp = std::min(warriorData.soldierHp, warriorData.curSoldierHp + std::fabs(soldierHp));
}

}  // namespace game
