// The army's hit processing: the queued hits (Warrior::defendList) applied when their time has
// come. Built here: the loss split between the soldier group and the hero, heals, HP tips, the
// player's hit counter, the being-hit buffs and skills, the fall of the hero in PVE, the soldier
// count and the buffs a hit carries. The mode controllers' kill and morale rules, the boss
// shield, the counter-attack, hit effects and the knock-down and knock-back flags join them with
// their own rules.
#include <algorithm>
#include <cstdlib>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/BuffService.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/SkillService.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/MessageDispatcher.h"
#include "platform/engine/Time.h"

namespace game {

namespace {

constexpr int kMaxHitNum = 999;  // the hit-count banner shows three digits

BattleWarriors* PveRegistry() {
    FightMain* root = FightMain::s_instance();
    if (!root || root->getBattleWarriors().GetBattleState() != BattleWarriors::BattleState::PVE) return nullptr;
    return &root->getBattleWarriors();
}

bool LaneBattle() {
    auto type = FightData::Instance().get_type();
    return type == FightData::FightType::FIGHT_TYPE_11 || type == FightData::FightType::FIGHT_TYPE_13;
}

}  // namespace

void Warrior::calDefend() {
    // By index, the count read again at every step: hooks and heals append while it runs. Each
    // due hit leaves the queue before it is applied, so nothing that changes the queue meanwhile
    // can make the walk apply a hit twice or skip one.
    for (size_t i = 0; i < defendList.size();) {
        if (defendList[i].time > engine::Time::time()) {
            ++i;
            continue;
        }
        DefendInfo d = std::move(defendList[i]);
        defendList.erase(defendList.begin() + static_cast<std::ptrdiff_t>(i));
        Warrior* attacker = d.attackWarrior;
        const bool positive = d.lossHp > 0 || d.lossSoldierHp > 0;

        if (attacker && attacker->warriorData.isMain && !d.isRebound && positive) {
            attacker->hitNum = std::min(attacker->hitNum + 1, kMaxHitNum);
            MessageDispatcher::Instance().FireKillTips(attacker->hitNum);
        }

        const bool immune = troops && troops->isImmuneHurt && attacker != this;
        const bool damage = warriorData.curHp > 0 &&
                            ((positive && !immune) || (d.lossHp == 0 && d.lossSoldierHp == 0 && d.isMiss));
        if (!damage) {
            // Only the heal parts: a blow refused by immunity or landing on a fallen hero never
            // turns into a heal.
            if (d.lossHp < 0 || d.lossSoldierHp < 0) AddHp(std::min(d.lossHp, 0.0f), std::min(d.lossSoldierHp, 0.0f));
        } else {
            BuffService::defendTrigger(attacker, this, d);
            float shownHero = 0, shownSoldier = 0;
            if (warriorData.curSoldierHp > 0) {
                warriorData.curSoldierHp -= d.lossSoldierHp;
                shownSoldier = d.lossSoldierHp;
                if (warriorData.curSoldierHp < 0) {
                    shownSoldier += warriorData.curSoldierHp;  // the overshoot is lost
                    warriorData.curSoldierHp = 0;
                }
            } else {
                warriorData.curHp -= d.lossSoldierHp;
                shownHero = d.lossSoldierHp;
                if (warriorData.curHp < 0) {
                    shownHero += warriorData.curHp;
                    warriorData.curHp = 0;
                    killedWarrior = attacker;
                }
            }
            warriorData.curHp -= d.lossHp;
            if (warriorData.curHp < 0) {
                shownHero += d.lossHp + warriorData.curHp;
                warriorData.curHp = 0;
                killedWarrior = attacker;
            } else {
                shownHero += d.lossHp;
            }
            if (attacker) attacker->totalHurtValue += d.lossHp + d.lossSoldierHp;

            MessageDispatcher& hub = MessageDispatcher::Instance();
            if (d.isMiss) {
                hub.FireHPTips(attacker, this, 0, 1, d.isMiss, d.isCrit, d.isParry, d.isBackAttack, d.isFlankAttack);
            } else {
                if (shownHero > 0)
                    hub.FireHPTips(attacker, this, -shownHero, 1, d.isMiss, d.isCrit, d.isParry, d.isBackAttack,
                                   d.isFlankAttack);
                if (shownSoldier > 0)
                    hub.FireHPTips(attacker, this, -shownSoldier, 2, d.isMiss, d.isCrit, d.isParry, d.isBackAttack,
                                   d.isFlankAttack);
            }

            if (BattleWarriors* registry = PveRegistry()) {
                SkillService::injuredTriggerSkill(this, false);
                if (attacker && attacker->warriorData.isMain) SkillService::injuredTriggerSkill(this, true);
                if (warriorData.curHp == 0) {
                    const EMiliType kind = warriorData.miliType;
                    if (attacker && !LaneBattle() && kind != EMiliType::MT_ZhaLan && kind != EMiliType::MT_JiSuiWu)
                        attacker->killNum += 1;
                    registry->disableSkillWithwarriorDeath(this);
                    if (!SkillService::deathTriggerSkill(this, false)) {
                        if (troops) troops->SetDeath();
                        removeEffectInTarget(this);
                        PlayDeathAudio(this);
                        defendList.clear();
                        return;
                    }
                }
            }
        }
        calSoldierNum();
        addBuff(d);
    }
}

void Warrior::AddHp(float hp, float soldierHp) {
    const float heroBefore = warriorData.curHp, soldierBefore = warriorData.curSoldierHp;
    warriorData.curHp = std::min(warriorData.hp, warriorData.curHp + std::abs(hp));
    warriorData.curSoldierHp = std::min(warriorData.soldierHp, warriorData.curSoldierHp + std::abs(soldierHp));
    const float healed =
        std::max(0.0f, warriorData.curHp - heroBefore) + std::max(0.0f, warriorData.curSoldierHp - soldierBefore);
    if (healed > 0) MessageDispatcher::Instance().FireHPTips(this, this, healed, 1, false, false, false, false, false);
}

void Warrior::addBuff(DefendInfo& defendInfo) {
    while (!defendInfo.buffInfoList.empty()) {
        BuffInfo buff = std::move(defendInfo.buffInfoList.front());
        defendInfo.buffInfoList.erase(defendInfo.buffInfoList.begin());
        BuffService::addBuff(defendInfo.attackWarrior, this, std::move(buff));
    }
}

}  // namespace game
