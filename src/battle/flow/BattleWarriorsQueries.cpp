// BattleWarriors: lookups, clones, the fallen ally's lent skills, and the spatial questions of
// units and rule services (target search, shapes, free spots, boxes, focus fire).
#include "battle/flow/BattleWarriors.h"

#include "battle/flow/FightData.h"
#include "battle/flow/FightDef.h"
#include "battle/units/Graph.h"
#include "battle/units/Troops.h"
#include "core/CommonUtils.h"
#include "battle/flow/MessageDispatcher.h"
#include "features/pvp/AttackMutualManager.h"
#include "features/stages/PassManager.h"
#include "platform/engine/Transform.h"
#include "ui/CommonUtilsDisplay.h"

namespace game {

namespace {

bool Living(const Warrior* w) {
    // Stricter than the negation of IsDead: an army without a hero unit is neither dead nor
    // living.
    return w && w->getTroops() && !w->getTroops()->GetDeath();
}

bool Spawning(const Warrior* w) {
    // Reads the hero unit unchecked, so callers test Living first.
    return w->getTroops()->GetCurrentStateID() == StateID::UNIT_SID_CREATE;
}

}  // namespace

// ---- lookups ----

Warrior* BattleWarriors::getWarrior(const std::string& armyId, bool deathInclude) const {
    // If both sides hold the same id, the blue army wins. With deathInclude an army without a hero
    // unit is returned too.
    for (const auto* list : {&blueWarriorList, &redWarriorList})
        for (Warrior* w : *list)
            if (w && w->getWarriorData().armyId == armyId && (deathInclude || Living(w))) return w;
    return nullptr;
}

Warrior* BattleWarriors::getWarriorByHeroNo(ESide side, const std::string& heroNo) const {
    // Any side but red means blue here, whereas getWarriorList gives red for any side but blue;
    // the two differ for SIDE_None.
    const auto& list = side == ESide::SIDE_Red ? redWarriorList : blueWarriorList;
    for (Warrior* w : list)
        if (Living(w) && w->getWarriorData().heroNo == heroNo) return w;
    return nullptr;
}

Warrior* BattleWarriors::GetBossWarrior() const {
    for (Warrior* w : redWarriorList)
        if (Living(w) && w->getWarriorData().isBoss) return w;
    return nullptr;
}

Warrior* BattleWarriors::GetBossInfo() const {
    if (!selectedWarrior) return nullptr;
    const auto& enemies = selectedWarrior->getWarriorData().side == ESide::SIDE_Red ? blueWarriorList : redWarriorList;
    for (Warrior* w : enemies)
        if (Living(w) && !Spawning(w) && w->getWarriorData().isBoss) return w;
    return nullptr;
}

float BattleWarriors::getWarriorTotalCurrHp(ESide side) const {
    float sum = 0;
    for (Warrior* w : getWarriorList(side))
        if (Living(w)) sum += w->get_CurrHp();
    return sum;
}

int BattleWarriors::getSelfWarriorCount(bool includeDeath) const {
    const auto& list =
        selectedWarrior && selectedWarrior->getWarriorData().side == ESide::SIDE_Red ? redWarriorList : blueWarriorList;
    int n = 0;
    for (Warrior* w : list)
        if (w && (includeDeath || Living(w))) ++n;
    return n;
}

int BattleWarriors::CollectWarriorKillNumberByHeroNo(const std::string& heroNo) const {
    int sum = 0;
    // Fallen armies count too, and several blue armies with the same hero number are added
    // together.
    for (Warrior* w : blueWarriorList)
        if (w && w->getWarriorData().heroNo == heroNo) sum += w->get_KillNum();
    return sum;
}

void BattleWarriors::disableSkillWithwarriorDeath(Warrior* warrior) {
    if (!selectedWarrior || !warrior || warrior->getWarriorData().isMain) return;
    if (warrior->getWarriorData().side != selectedWarrior->getWarriorData().side) return;
    for (const auto& skill : *selectedWarrior->getWarriorData().warriorSkillList) {
        // A skill's armyId names the army that lent it. Skipping those already disabled keeps the
        // event from being raised twice for one skill.
        if (skill->armyId != warrior->getWarriorData().armyId || skill->disable) continue;
        skill->disable = true;
        // setSelectedWarriorAuto passes over disabled skills, so an AI left here would not be
        // cleared by it later.
        skill->aiInfo.reset();
        MessageDispatcher::Instance().FireDisableSkill(selectedWarrior, skill->skillNo);
    }
}

Warrior* BattleWarriors::createWarriorClone(Warrior* warrior, float liveTime, engine::Vector3 position,
                                            float propertyPercent) {
    if (!warrior) return nullptr;
    WarriorData copy = warrior->getWarriorData().Clone();
    // Empty rather than null, because other methods dereference the list without a check.
    copy.warriorSkillList = std::make_shared<WarriorData::SkillList>();
    copy.armyId = warrior->getWarriorData().armyId + "_" + CommonUtilsDisplay::GetGuid() + "_Clone";
    // Keeps loadWarriors from making the clone the selected army.
    copy.isMain = false;
    copy.isKillNpc = false;
    // A source with 400 of 1000 HP gives a clone with 400 of 400. HP is not scaled by
    // propertyPercent.
    copy.curHp = copy.hp = warrior->get_CurrHp();
    copy.curSoldierHp = copy.soldierHp = warrior->get_CurrSoldierHp();
    // With propertyPercent 0.2 the factor is 1.2, so an attack of 100 becomes 120; a negative
    // value weakens the clone, and defence values scale alike.
    float factor = 1 + propertyPercent;
    copy.attack *= factor;
    copy.ad *= factor;
    copy.defend *= factor;
    copy.magicAttack *= factor;
    copy.magicDef *= factor;
    engine::Quaternion rotation;
    if (Troops* hero = warrior->getTroops(); hero && hero->GetTransform()) rotation = hero->GetTransform()->localRotation();
    // This appends to a side list and to warriorList and may move their storage, so a loop that
    // can lead here must go by index, as UpdateFSM does. While it lives, the clone keeps its side
    // from counting as wiped in getBattleResult.
    Warrior* clone = loadWarriors(copy, position, rotation, true);
    clone->liveTime = liveTime;
    int32_t type = FightData::Instance().typeNumber();
    if (type == 11 || type == 13) AttackMutualManager::get_Instance().m_listAttackSoldierWarriors.push_back(clone);
    return clone;
}

// ---- target search ----

Warrior* BattleWarriors::searchAttackTarget(Warrior* source) {
    // One pass over the enemy list keeps a single best candidate, which is either the nearest
    // enemy out of attack range or, once one in range is met, the one with the smallest angle.
    if (!source || !source->getTroops()) return nullptr;
    const WarriorData& me = source->getWarriorData();
    Troops* hero = source->getTroops();
    const auto& enemies = me.side == ESide::SIDE_Red ? blueWarriorList : redWarriorList;
    const engine::Vector3 pos = hero->GetPos();
    const engine::Vector3 facing = hero->GetDir();
    const float farReach = me.lookRange * FightDef::FIGHT_FARTHER_TARGET_FACTOR;
    const int32_t wave = PassManager::Instance().CurrentLoadMonsterWaveNum;
    Warrior* best = nullptr;
    bool bestInRange = false;
    float bestAngle = 0, bestDistance = 0;
    for (size_t i = 0; i < enemies.size(); ++i) {
        Warrior* c = enemies[i];
        if (!Living(c)) continue;
        const WarriorData& them = c->getWarriorData();
        Troops* cHero = c->getTroops();
        if (them.miliType == EMiliType::MT_Baoxiang && !me.isMain) continue;
        if (cHero->IsCloaking || Spawning(c)) continue;
        if (me.isSingleSoldier && c->isIgnoreTargetWarrior) continue;
        engine::Vector3 to = cHero->GetPos() - pos;
        float d = to.magnitude();
        bool ignoreKind = them.miliType == EMiliType::MT_ZhaLan || them.miliType == EMiliType::MT_JiSuiWu;
        // Drops an enemy only if all five conditions hold: such a unit of another wave is still a
        // candidate within lookRange, and for a manual hero this test does not apply. The skip
        // also keeps it from becoming the farther target.
        if (hero->Auto && wave != -1 && them.wave != wave && ignoreKind && d > me.lookRange) continue;
        if (hero->Auto || d <= me.lookRange) {
            // Angles are compared only among targets in attack range, so only they need one.
            bool inRange = me.minAttackRange <= d && d <= me.attackRange;
            // Closer than minAttackRange counts as out of range. With a range of 0 to 10, an enemy
            // at 9 m and 20 degrees beats one at 4 m and 50 degrees.
            if (inRange) {
                float a = engine::Vector3::Angle(facing, to);
                // The first enemy in range displaces any candidate out of range, however near;
                // after that only a smaller angle can win, and equal angles keep the earlier one.
                if (!bestInRange || a < bestAngle) {
                    best = c;
                    bestAngle = a;
                    bestDistance = d;
                    bestInRange = true;
                }
            } else if (!bestInRange && (!best || d < bestDistance)) {
                best = c;
                bestDistance = d;
            }
        }
        // Outside the lookRange test, so a manual hero gets a farther target even when the search
        // returns null. With no enemy in reach, the previous farther target is left as it was.
        if (d < farReach) source->setFartherTargetWarrior(c);
    }
    return best;
}

// ---- shapes ----

std::vector<Warrior*> BattleWarriors::findWarriorInGraph(const Graph& graph, ESide side, uint8_t warriorType,
                                                         uint8_t nation, int32_t sex) const {
    std::vector<Warrior*> found;
    auto walk = [&](const std::vector<Warrior*>& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            Warrior* w = list[i];
            // Living must come before Spawning, which needs the hero unit.
            if (!w || !w->isSkillCanAttack() || !Living(w) || Spawning(w)) continue;
            const WarriorData& d = w->getWarriorData();
            if (!graph.pointInGraph(w->getTroops()->GetPos())) continue;
            if (nation != 0 && static_cast<int32_t>(d.nation) != nation) continue;
            if (sex != -1 && d.sex != sex) continue;
            // An army that is both main and boss is still one leader: type 1 keeps it, type 2
            // drops it, and any other value does not filter.
            bool leader = d.isMain || d.isBoss;
            if (warriorType == 1 && !leader) continue;
            if (warriorType == 2 && leader) continue;
            found.push_back(w);
        }
    };
    // SIDE_None passes both tests, so blue armies come first in the result, followed by red ones.
    if (side != ESide::SIDE_Red) walk(blueWarriorList);
    if (side != ESide::SIDE_Blue) walk(redWarriorList);
    return found;
}

bool BattleWarriors::isExistWarriorInGraph(const Warrior* target, const Graph& graph) const {
    for (const auto* list : {&blueWarriorList, &redWarriorList})
        for (Warrior* w : *list) {
            if (!Living(w) || w->getWarriorData().isMain) continue;
            if (!graph.pointInGraph(w->getTroops()->GetPos())) continue;
            // The target is recognised by id, not by pointer; with a null target no army is
            // exempt.
            if (target && w->getWarriorData().armyId == target->getWarriorData().armyId) continue;
            if (w->getTroops()->GetCurrentStateID() == StateID::UNIT_SID_MOVE) continue;
            return true;
        }
    return false;
}

bool BattleWarriors::isExistUnblockPoint(const Warrior* target, float radius) const {
    if (!target || !target->getTroops()) return false;
    engine::Vector3 centre = target->getTroops()->GetPos();
    for (int x = -1; x <= 1; ++x)
        for (int z = -1; z <= 1; ++z) {
            if (x == 0 && z == 0) continue;
            // Normalising puts the diagonal spots on the same circle as the straight ones: for
            // radius 4, (1, 0, 1) becomes about (2.83, 0, 2.83) from the centre.
            engine::Vector3 spot = centre + engine::Vector3(static_cast<float>(x), 0, static_cast<float>(z)).normalized() * radius;
            // Main and moving armies do not block a spot, nor does the target itself, even when
            // radius is under 3 and its own position lies inside the circle.
            if (!isExistWarriorInGraph(target, Circular(spot, 3.0f))) return true;
        }
    return false;
}

bool BattleWarriors::inBounds(engine::Vector3 v, const engine::Bounds& bounds) {
    engine::Vector3 lo = bounds.min(), hi = bounds.max();
    // All six faces belong to the box, and height counts: an army above hi.y is outside even if x
    // and z fit.
    return lo.x <= v.x && v.x <= hi.x && lo.y <= v.y && v.y <= hi.y && lo.z <= v.z && v.z <= hi.z;
}

std::vector<Warrior*> BattleWarriors::findWarriorInBounds(const engine::Bounds& bounds, ESide side) const {
    std::vector<Warrior*> found;
    for (Warrior* w : getWarriorList(side))
        if (Living(w) && inBounds(w->getTroops()->GetPos(), bounds)) found.push_back(w);
    return found;
}

// ---- focus fire ----

void BattleWarriors::blockTargetMainWarrior() {
    if (!selectedWarrior || !selectedWarrior->getTroops()) return;
    const auto& enemies = selectedWarrior->getWarriorData().side == ESide::SIDE_Red ? blueWarriorList : redWarriorList;
    engine::Vector3 pos = selectedWarrior->getTroops()->GetPos();
    for (Warrior* w : enemies) {
        if (!Living(w) || Spawning(w)) continue;
        const WarriorData& d = w->getWarriorData();
        if (!d.isBoss && !d.isUnderControl) continue;
        // Strictly less, so an enemy exactly at lookRange does not qualify. The first match in
        // list order is taken, not the nearest, and without a match the current target stays.
        if (!(engine::Vector3::Distance(w->getTroops()->GetPos(), pos) < selectedWarrior->getWarriorData().lookRange)) continue;
        selectedWarrior->setTargetAttackWarrior(w);
        return;
    }
}

void BattleWarriors::blockTargetAttackWarrior() {
    if (!selectedWarrior || !selectedWarrior->getTargetAttackWarrior()) return;
    Warrior* target = selectedWarrior->getTargetAttackWarrior();
    // The selected army is in this list as well when it is blue, so its own target is then held
    // too.
    for (Warrior* w : blueWarriorList) {
        if (!Living(w)) continue;
        w->getTroops()->blockTargetAttack = true;
        w->setTargetAttackWarrior(target);
    }
}

void BattleWarriors::CleanTarget(Warrior* deathWarrior) {
    // Only the attack target is cleared here, not the farther target. An army already taken out of
    // warriorList keeps its pointer, which stays valid because armies_ still owns the fallen army.
    for (Warrior* w : warriorList)
        if (w && w->getTargetAttackWarrior() == deathWarrior) w->setTargetAttackWarrior(nullptr);
}

bool BattleWarriors::IsWarriorPeople(EMiliType miliType) {
    int kind = static_cast<int>(miliType);
    // Depends on the numeric values of EMiliType: 1 and 5 are included, 0 and 6 are not, so
    // renumbering the enum changes the answer.
    return kind >= 1 && kind <= 5;
}

}  // namespace game
