/*
 * Evaluates rows of the AI table against the running battle and gives armies their targets. A
 * condition check reads the army's data, hero and side list, and answers yes or no without
 * changing anything; target choice then writes to the army and its hero. Both find leaders and
 * lists through the battle root's registry on each call, so nothing is cached between calls. The
 * knock-back at the end stands apart and works on the hero alone.
 */
#include "battle/flow/AIService.h"

#include <limits>

#include "battle/flow/BattleEffectManager.h"
#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "tables/BattleRows.h"

namespace game {

namespace {

// Null while no battle root exists; the lookups below test for that before they use the registry.
BattleWarriors* Registry() {
    FightMain* root = FightMain::s_instance();
    return root ? &root->getBattleWarriors() : nullptr;
}

// A true result also proves that getTroops() is not null, so callers may read the hero right after
// it.
bool HeroAlive(const Warrior* w) {
    return w && w->getTroops() && !w->getTroops()->GetDeath();
}

// Current HP at most k % of the record's full HP.
bool HpAtMost(const Warrior* w, int32_t percent) {
    // With hp 800 and percent 30 the limit is 240: a current HP of 240 passes, 241 does not.
    return w->get_CurrHp() <= w->getWarriorData().hp * static_cast<float>(percent) / 100.0f;
}

}  // namespace

Warrior* AIService::OwnLeader(const Warrior* warrior) {
    BattleWarriors* registry = Registry();
    if (!registry || !warrior) return nullptr;
    return warrior->getWarriorData().side == ESide::SIDE_Blue ? registry->get_SelectedWarrior()
                                                              : registry->GetBossWarrior();
}

Warrior* AIService::EnemyLeader(const Warrior* warrior) {
    BattleWarriors* registry = Registry();
    if (!registry || !warrior) return nullptr;
    return warrior->getWarriorData().side == ESide::SIDE_Blue ? registry->GetBossWarrior()
                                                              : registry->get_SelectedWarrior();
}

const std::vector<Warrior*>& AIService::getWarriorList(const Warrior* warrior, bool isEnemy) {
    // The result is a reference, so the empty case needs a list that outlives the call.
    static const std::vector<Warrior*> none;
    BattleWarriors* registry = Registry();
    if (!registry || !warrior) return none;
    bool blue = warrior->getWarriorData().side == ESide::SIDE_Blue;
    // True picks the blue list: a blue army asking for its own side (true != false), or a red one
    // asking for its enemies (false != true). Equal values pick red.
    return blue != isEnemy ? registry->getBlueWarriorList() : registry->getRedWarriorList();
}

Warrior* AIService::getMinHpWarrior(const std::vector<Warrior*>& warriorList) {
    Warrior* best = nullptr;
    float lowest = std::numeric_limits<float>::max();
    // The strict comparison keeps the earlier army on a tie. If no hero lives, best stays null.
    for (Warrior* w : warriorList)
        if (HeroAlive(w) && w->get_CurrHp() < lowest) {
            best = w;
            lowest = w->get_CurrHp();
        }
    return best;
}

bool AIService::chargeHpInCondition(const AIXMLInfo* aiInfo, Warrior* warrior) {
    if (!aiInfo || !warrior) return false;
    for (Warrior* w : getWarriorList(warrior, false))
        if (w && w->isArmy() && HeroAlive(w) && HpAtMost(w, aiInfo->parameter1)) return true;
    return false;
}

bool AIService::chargeAI(const AIXMLInfo* info, Warrior* warrior) {
    if (!info || !warrior) return false;
    switch (info->type) {
        case 1: {
            Warrior* leader = OwnLeader(warrior);
            return HeroAlive(leader) && HpAtMost(leader, info->parameter1);
        }
        case 2:
            return true;
        case 6:
            return warrior->getTargetAttackWarrior() != nullptr;
        case 7:
            // A band of HP: with hp 1000, parameter1 50 and parameter2 20 it holds for 500 and for
            // 201, but not for 200.
            return HpAtMost(warrior, info->parameter1) && !HpAtMost(warrior, info->parameter2);
        case 10:
            return chargeHpInCondition(info, warrior);
        case 11: {
            if (!warrior->getTroops()) return false;
            const engine::Vector3 at = warrior->getTroops()->GetPos();
            const float look = warrior->getWarriorData().lookRange;
            // HeroAlive comes first because the distance needs the enemy's hero; an enemy exactly
            // at lookRange does not count.
            for (Warrior* enemy : getWarriorList(warrior, true))
                if (HeroAlive(enemy) && engine::Vector3::Distance(enemy->getTroops()->GetPos(), at) < look) return true;
            return false;
        }
        default:
            return false;
    }
}

void AIService::setUseWarror(const AIXMLInfo* aiInfo, Warrior* warrior) {
    if (!aiInfo || !warrior) return;
    switch (aiInfo->useTarget) {
        case 0:
            // The hero's own search: a held target (a taunt) stays, a fallen or cloaked one is
            // dropped first; the hero does not walk to what it finds.
            if (Troops* hero = warrior->getTroops()) hero->searchAttackTarget(false);
            break;
        case 1:
            warrior->setTargetAttackWarrior(OwnLeader(warrior));
            break;
        case 2: {
            const std::vector<Warrior*>& own = getWarriorList(warrior, false);
            // An empty list keeps the previous target, while a list without a living hero passes
            // null as the new one.
            if (!own.empty()) warrior->setTargetAttackWarrior(getMinHpWarrior(own));
            break;
        }
        case 3:
            warrior->setTargetAttackWarrior(EnemyLeader(warrior));
            break;
        default:
            break;
    }
    // Reached from each rule, including an unknown one, so a target held from earlier is blocked
    // too.
    if (warrior->getTargetAttackWarrior() && warrior->getTroops()) warrior->getTroops()->blockTargetAttack = true;
}

int MyCompare::Compare(const Warrior* a, const Warrior* b) {
    // A missing army counts as 0 HP, so it sorts before one that has HP left.
    float ha = a ? a->get_CurrHp() : 0.0f, hb = b ? b->get_CurrHp() : 0.0f;
    return ha < hb ? -1 : ha > hb ? 1 : 0;
}

void UnderAttackEffectService::KickBack(Warrior* warrior, float distance, engine::Vector3 dir) {
    Troops* hero = warrior ? warrior->getTroops() : nullptr;
    if (!hero) return;
    const engine::Vector3 at = hero->GetPos();
    BattleEffectManager::Instance().CreateEffect(BattleEffectManager::EffectType::Common, "81006032", 1.5f, nullptr, at,
                                                 dir, nullptr);
    // Normalising makes distance the whole length of the push: dir (0, 0, 4) with distance 3 moves
    // the goal 3 units, not 12, before the clamp.
    engine::Vector3 target = hero->ConvertToUnBlockPosotion(at + dir.normalized() * distance);
    hero->SetKick(true);
    hero->KickBack(target);
}

}  // namespace game
