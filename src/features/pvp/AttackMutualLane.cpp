/*
 * Runs the soldier waves, the towers with the camps they shield, and the buff items on the ground
 * of a lane battle. The wave and building managers take their points from an OppositeFightInfo
 * row, load armies through LoadLaneArmy and enter them in lists of the AttackMutualManager
 * singleton, where the camp lookup reads them back. The buff manager keeps its own map from point
 * index to item. Waves, camp protection and buff items advance only when Update,
 * CheckImmuneHurtBuff, LoadBuff and checkBuff are called.
 */
#include "features/pvp/AttackMutualLane.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/BuffService.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightDef.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/PassInitData.h"
#include "battle/flow/PreLoadManager.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "features/pvp/AttackMutualManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "startup/ResourcesManager.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// A null warrior or one without troops counts as dead, so a lost tower cannot keep its camp
// shielded.
bool Dead(const Warrior* w) { return !w || !w->getTroops() || w->getTroops()->GetDeath(); }

const char* SideName(ESide side) { return side == ESide::SIDE_Blue ? "blue" : "red"; }

}  // namespace

// Turns one monster entry into an army on the field. Returns nullptr for an unknown battle row or
// without a running FightMain, so callers must check before storing the result.
Warrior* LoadLaneArmy(const MonsterDetailInfo& entry) {
    if (!FightDef::BattleNpcRowKnown(entry.No)) return nullptr;
    // Side 0 is blue, the player's own side, and every other value is red.
    const ESide side = entry.side != 0 ? ESide::SIDE_Red : ESide::SIDE_Blue;
    WarriorData data = PassInitData::InitSingleMonsterData(entry.No, side, PassInitData::BATTLE_TYPE::BT_ATTACIMUTUAL,
                                                           nullptr, entry.x, entry.y, entry.z, entry.angle, 0,
                                                           std::string(), 1, false);
    // The data is entered with its side before the army is loaded, and this happens even if no
    // FightMain exists to load it.
    if (side != ESide::SIDE_Blue) FightData::Instance().addRedWarriorData(data);
    else FightData::Instance().addBlueWarriorData(data);
    FightMain* root = FightMain::s_instance();
    return root ? root->getBattleWarriors().Load(data) : nullptr;
}

// ---- soldier waves ----

AttackMutualSoldierManager::AttackMutualSoldierManager(const OppositeFightInfo& info) {
    // Wave soldiers come from the point of type 1. Without that point, or without its monster
    // group, the entry list stays empty.
    const OppositeFightInfo::FightPointInfo* point = info.GetFightPointInfoByType(1);
    if (!point) {
        Logger::LogError("lane battle: Duigong row " + std::to_string(info.no) + " has no wave point (type 1)");
        return;
    }
    initSoldierSpaceTime = static_cast<float>(point->time);
    if (const MonsterInfo* group = XmlFile::Instance().GetMonsterInfo(point->npc))
        monsterDetailInfoList = group->detailInfoList;
    PreLoadManager::preLoadGW(point->npc);
}

// Spawns at most one entry per call, and only after more than SPAWN_SPACE_TIME has passed since
// the last one. It does nothing until isLoad is set.
void AttackMutualSoldierManager::Update() {
    if (!isLoad) return;
    const float now = engine::Time::time();
    if (now - time <= SPAWN_SPACE_TIME) return;
    if (monsterDetailInfoList.empty()) {
        Logger::LogError("monsterDetailInfoList is null");
        ++index;
        time = now;
        return;
    }
    // The wave ends one interval after its last soldier. With three entries, indices 0, 1 and 2
    // spawn and the fourth due call finds index 3, rewinds to 0 and stops, ready for the next
    // wave.
    if (index >= monsterDetailInfoList.size()) {
        index = 0;
        isLoad = false;
        return;
    }
    if (Warrior* army = LoadLaneArmy(monsterDetailInfoList[index]))
        AttackMutualManager::get_Instance().m_listAttackSoldierWarriors.push_back(army);
    // Moves on even when the army could not be loaded, so one bad entry cannot hold up the wave.
    ++index;
    time = now;
}

// Builds a new list on each call; its pointers are borrowed from soldierWarriorList, and null
// entries are left out.
std::vector<Warrior*> AttackMutualSoldierManager::GetSoldierWarriorListBySide(ESide side) const {
    std::vector<Warrior*> out;
    for (Warrior* w : soldierWarriorList)
        if (w && w->getWarriorData().side == side) out.push_back(w);
    return out;
}

// ---- towers and camps ----

AttackMutualBuildingManager::AttackMutualBuildingManager(const OppositeFightInfo& info) {
    // Point type 2 holds the towers and type 3 the camps, each covering both sides, with the side
    // given by the single entry.
    LoadBuilding(AttackMutualType_Tower, info.GetFightPointInfoByType(2));
    LoadBuilding(AttackMutualType_Camp, info.GetFightPointInfoByType(3));
}

// Loads every entry of the point's monster group and files the armies by kind. A missing point or
// group is logged and leaves that kind empty.
void AttackMutualBuildingManager::LoadBuilding(AttackMutualType type,
                                               const OppositeFightInfo::FightPointInfo* pointInfo) {
    const char* kind = type == AttackMutualType_Tower ? "tower" : "camp";
    if (!pointInfo) {
        Logger::LogError(std::string("lane battle: the lane row has no ") + kind + " point");
        return;
    }
    const MonsterInfo* group = XmlFile::Instance().GetMonsterInfo(pointInfo->npc);
    if (!group) {
        Logger::LogError(std::string("lane battle: no monster group \"") + pointInfo->npc + "\" for the " + kind + "s");
        return;
    }
    AttackMutualManager& lane = AttackMutualManager::get_Instance();
    for (const MonsterDetailInfo& entry : group->detailInfoList) {
        Warrior* army = LoadLaneArmy(entry);
        if (!army) continue;
        if (type == AttackMutualType_Tower) {
            // Towers are listed twice: in the lane's common list and in the list of their side,
            // which Unprotect watches.
            lane.m_listAttackTowerWarriors.push_back(army);
            (entry.side != 0 ? enemyTowerList : selfTowerList).push_back(army);
        } else if (type == AttackMutualType_Camp) {
            lane.m_listAttackCampWarriors.push_back(army);
            addImmuneHurtBuff(army);
        }
        // Keeps the entry's table type for each loaded building, keyed by its warrior.
        lane.serverDataDic[army] = entry.type;
    }
}

// Shields a camp in two ways: a buff against damage and a flag that stops it from being targeted.
// The flag is set even when the Buff row is missing.
void AttackMutualBuildingManager::addImmuneHurtBuff(Warrior* warrior) {
    if (!warrior) return;
    BuffInfo buff;
    buff.createTime = engine::Time::time();
    buff.buffNo = kImmuneHurtBuff;
    if (const BuffXMLInfo* row = XmlFile::Instance().GetBuffXMLInfo(kImmuneHurtBuff)) {
        // The camp's own copy: the protection lasts the rest of the fight without touching the
        // shared row that every other user of the buff reads.
        auto copy = std::make_unique<BuffXMLInfo>(*row);
        copy->duration = FightData::Instance().get_Time();
        // BuffInfo holds a bare pointer to the copy. Moving the unique_ptr into rowCopies does not
        // move the row itself, so the pointer stays valid for as long as rowCopies keeps it.
        buff.buffXMLInfo = copy.get();
        buff.buffNo = copy->no;
        rowCopies.push_back(std::move(copy));
        BuffService::addBuff(warrior, warrior, buff);
    } else {
        Logger::LogError(std::string("lane battle: no Buff row ") + kImmuneHurtBuff +
                         "; the camp is only left untargeted");
    }
    warrior->isIgnoreTargetWarrior = true;
    if (ImmuneHurtBuffInfoDic.count(warrior)) {
        Logger::LogError("Warrior is Repeat!");
        return;
    }
    // Remembered so that Unprotect can find the buff number to remove.
    ImmuneHurtBuffInfoDic.emplace(warrior, buff);
}

// Opens a side's camp once its last tower is dead, and returns whether it can be attacked. With
// two towers and one fallen, the loop meets the living one and returns false.
bool AttackMutualBuildingManager::Unprotect(ESide side, const std::vector<Warrior*>& towers, bool& canAttack) {
    // canAttack works as a latch, so the unshielding runs once. A side that never had towers keeps
    // its camp protected.
    if (canAttack || towers.empty()) return canAttack;
    for (const Warrior* tower : towers)
        if (!Dead(tower)) return false;
    // Set before the camp is looked up, so a side without a camp logs its error once and not on
    // every check.
    canAttack = true;
    Logger::Log(std::string("lane battle: the ") + SideName(side) + " side's towers fell, its camp can be attacked");
    Warrior* camp = getCampWarriorBySide(side);
    if (!camp) {
        Logger::LogError(std::string("lane battle: the ") + SideName(side) +
                         " side's last tower fell, but the side has no camp");
        return true;
    }
    auto it = ImmuneHurtBuffInfoDic.find(camp);
    // Both halves of the protection have to go: without the buff removed the camp would take no
    // damage, and with the flag left on it would not be targeted.
    if (it != ImmuneHurtBuffInfoDic.end()) BuffService::removeBuff(camp, it->second.buffNo);
    camp->isIgnoreTargetWarrior = false;
    return true;
}

void AttackMutualBuildingManager::CheckImmuneHurtBuff() {
    Unprotect(ESide::SIDE_Blue, selfTowerList, isSelfCampCanAttack);
    Unprotect(ESide::SIDE_Red, enemyTowerList, isEnemyCampCanAttack);
}

// Returns the first camp listed for the side, or nullptr. A second camp on the same side would not
// be found here.
Warrior* AttackMutualBuildingManager::getCampWarriorBySide(ESide side) {
    for (Warrior* camp : AttackMutualManager::get_Instance().m_listAttackCampWarriors)
        if (camp && camp->getWarriorData().side == side) return camp;
    return nullptr;
}

// ---- buff points ----

AttackMutualBuffManager::AttackMutualBuffManager(std::vector<engine::Vector3> points,
                                                 std::unordered_map<int32_t, int32_t> effects,
                                                 std::vector<int32_t> order)
    : buffPointList(std::move(points)), buffEffectDic(std::move(effects)), buffNoList(std::move(order)) {
    // Without a given order the buff numbers are taken from the effect map and sorted, because an
    // unordered_map has no fixed order and an index would otherwise mean different buffs from run
    // to run.
    if (buffNoList.empty()) {
        for (const auto& [no, effect] : buffEffectDic) buffNoList.push_back(no);
        std::sort(buffNoList.begin(), buffNoList.end());
    }
}

// Removes the models still on the ground; picked items have already left the map.
AttackMutualBuffManager::~AttackMutualBuffManager() {
    for (auto& [i, point] : buffDic)
        if (engine::GameObject* item = point.buffEffect.get()) engine::Destroy(item);
}

// Puts an item on every free point and leaves occupied ones alone, so calling it again only
// refills what was picked up.
void AttackMutualBuffManager::LoadBuff() {
    if (buffNoList.empty()) return;
    for (size_t i = 0; i < buffPointList.size(); ++i) {
        const int32_t at = static_cast<int32_t>(i);
        if (buffDic.count(at)) continue;
        // The upper bound is left out: with two or more buffs the last listed one never comes.
        const int count = static_cast<int>(buffNoList.size());
        const int drawn = count > 1 ? engine::Random::Range(0, count - 1) : 0;
        const int32_t buffNo = buffNoList[static_cast<size_t>(drawn)];
        int32_t effect = 0;
        if (auto it = buffEffectDic.find(buffNo); it != buffEffectDic.end()) effect = it->second;
        else Logger::LogError("buffNo is wrong, no: " + std::to_string(buffNo));
        const std::string name = std::to_string(effect);
        engine::GameObject* item = ResourcesManager::get_Instance().GetHeroPrefab(name + "/" + name);
        if (item) {
            engine::Transform* t = item->transform();
            t->set_localScale(engine::Vector3(0.5f, 0.5f, 0.5f));
            t->set_position(buffPointList[i]);
            item->set_name(std::to_string(i));
        } else {
            Logger::LogError("lane battle: no buff model Model/Heros/" + name + "/" + name);
        }
        // Recorded even when the model is missing: the point then counts as occupied and its buff
        // can still be picked up, only unseen.
        buffDic[at] = BuffPoint{at, buffNo, buffPointList[i], item};
    }
}

// Gives the selected warrior every buff item within reach. Other warriors pass over the items
// without effect.
void AttackMutualBuffManager::checkBuff() {
    if (buffDic.empty()) return;
    FightMain* root = FightMain::s_instance();
    Warrior* selected = root ? root->getBattleWarriors().get_SelectedWarrior() : nullptr;
    if (!selected || !selected->getTroops()) return;
    const engine::Vector3 at = selected->getTroops()->GetPos();
    // The keys are copied first, because erasing from buffDic while iterating over it would
    // invalidate the loop's iterator.
    std::vector<int32_t> keys;
    for (const auto& [i, point] : buffDic) keys.push_back(i);
    for (int32_t key : keys) {
        const BuffPoint point = buffDic[key];
        // Distance is measured on the ground plane and height is ignored: offsets of 3 in x and 4
        // in z give 5 at any y. An item exactly at EAT_BUFF_DISTANCE is not taken.
        const float dx = at.x - point.buffLocation.x, dz = at.z - point.buffLocation.z;
        if (!(std::sqrt(dx * dx + dz * dz) < EAT_BUFF_DISTANCE)) continue;
        const std::string no = std::to_string(point.buffNo);
        if (const BuffXMLInfo* row = XmlFile::Instance().GetBuffXMLInfo(no)) {
            BuffInfo buff;
            buff.createTime = engine::Time::time();
            buff.buffXMLInfo = row;
            buff.buffNo = row->no;
            BuffService::addBuff(selected, selected, buff);
        } else {
            Logger::LogError("lane battle: no Buff row " + no + " for the picked item");
        }
        // The item is used up even if its Buff row was missing, and erasing the key frees the
        // point for the next LoadBuff.
        if (engine::GameObject* item = point.buffEffect.get()) engine::Destroy(item);
        buffDic.erase(key);
    }
}

}  // namespace game
