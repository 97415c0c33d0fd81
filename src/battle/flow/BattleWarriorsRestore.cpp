// BattleWarriors: restoring a real-time battle from the fight server's snapshot after a
// reconnection.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightDef.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Soldier.h"
#include "battle/units/Troops.h"
#include "core/Logger.h"
#include "core/TextParse.h"
#include "features/pvp/AttackMutualPvpManager.h"
#include "net/NetworkTimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "protocol/fight/NetworkTransform.h"
#include "protocol/fight/NetworkTransformReceiver.h"
#include "net/records/FightServerRecords.h"
#include "net/records/TeamBattleRecords.h"
#include "tables/HeroRows.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// Records by object id in first-met order; an id met again keeps the first and is logged.
template <class Record>
class IdMap {
public:
    void Add(int32_t id, Record record) {
        if (index_.count(id)) {
            Logger::LogError("objId is repeat, repeat id: " + std::to_string(id));
            return;
        }
        // The size is read before the append below, so it is the slot the record is about to fill:
        // the third id met gets 2.
        index_.emplace(id, entries_.size());
        entries_.emplace_back(id, std::move(record));
    }
    bool Has(int32_t id) const { return index_.count(id) != 0; }
    const std::vector<std::pair<int32_t, Record>>& entries() const { return entries_; }

private:
    std::map<int32_t, size_t> index_;
    // Keeps the snapshot's order, which is the order in which missing armies, buildings, NPCs and
    // items are later created.
    std::vector<std::pair<int32_t, Record>> entries_;
};

// The snapshot sends a count beside each list, and the loops index by the result. A negative count
// gives 0, and a count above the list is cut: 5 announced with 3 entries logs the mismatch and
// returns 3, so no index runs past the end.
template <class List>
size_t Bounded(int32_t count, const List& list, const char* what) {
    size_t n = count > 0 ? static_cast<size_t>(count) : 0;
    if (n > list.size()) {
        Logger::LogError(std::string("reconnection snapshot: ") + what + " count " + std::to_string(count) +
                         " above its list of " + std::to_string(list.size()) + ", stopped at the list's end");
        n = list.size();
    }
    return n;
}

// The army's server id, or 0 for an id that is not one (a clone's). The GetObjId log line is
// skipped here: clones are expected in every battle.
int32_t ServerId(const Warrior* w) {
    const std::string& id = w->getWarriorData().armyId;
    // Only text made of digits and minus signs reaches GetObjId: "-12" is passed on, while "7_a"
    // or an empty id gives 0.
    if (id.empty() || id.find_first_not_of("-0123456789") != std::string::npos) return 0;
    return w->getWarriorData().GetObjId();
}

Warrior* FindById(const std::vector<Warrior*>& list, int32_t id) {
    // 0 stands for "no server id", so it is refused before the scan. Otherwise a lookup of 0 would
    // return the first clone in the list.
    if (id == 0) return nullptr;
    for (Warrior* w : list)
        if (w && ServerId(w) == id) return w;
    return nullptr;
}

// The fight server's clock, or the frame clock in milliseconds before it runs (the same base
// the clock answers with before its first reply).
double SnapshotClock() {
    if (const NetworkTimeManager* clock = NetworkTimeManager::Instance()) return clock->NetworkTime();
    return static_cast<double>(engine::Time::time()) * 1000.0;
}

// Marks only the hero's troops as dead, and does nothing when there are none. Taking the entry out
// of warriorList is left to the caller.
void KillHero(Warrior* w) {
    if (Troops* hero = w->getTroops()) hero->SetDeath();
}

}  // namespace

// Armies, buildings, NPCs and items are each matched by server id: what both sides know is
// updated, what the snapshot has dropped or reports as destroyed is removed, and what the scene
// lacks is created. The id maps hold plain pointers into resp, so resp has to stay alive and
// unchanged until the method returns.
void BattleWarriors::ReConnectOnPvpHandler(const CreateBattleDataResp& resp) {
    // 1. Armies in the snapshot.
    IdMap<std::pair<const RoleInfoVo*, const WarriorDataVo*>> armies;
    const auto& roles = resp.getRoleInfoList();
    for (size_t r = 0, nr = Bounded(resp.getRoleInfoCount(), roles, "player"); r < nr; ++r) {
        const RoleInfoVo& role = *roles[r];
        const auto& list = role.getWarriorDataList();
        for (size_t a = 0, na = Bounded(role.getWarriorDataCount(), list, "army"); a < na; ++a) {
            const WarriorDataVo& vo = *list[a];
            if (Warrior* w = FindById(warriorList, vo.getObjId())) {
                w->set_CurrHp(static_cast<float>(vo.getCurrentHp()));
                w->set_CurrSoldierHp(static_cast<float>(vo.getSoldierCurHP()));
                // Comes after the new soldier HP is set, so that the count is worked out from the
                // snapshot's value and not from the one before the disconnection.
                w->calSoldierNum();
                if (Troops* hero = w->getTroops()) {
                    // The snapshot gives x and z but no height, so y goes in as 0 and the sampled
                    // point is used from here on. The receiver and moveTo get the same target,
                    // which keeps the two from pulling the hero to different places.
                    engine::Vector3 target = Unit::SamplePosition(engine::Vector3(vo.getSx(), 0, vo.getSz()), true);
                    engine::GameObject* go = hero->GetGameObject();
                    // Both the game object and its receiver may be absent; the hero is then still
                    // sent to the target by moveTo.
                    if (auto* receiver = go ? go->GetComponent<NetworkTransformReceiver>() : nullptr)
                        receiver->ReceiveTransform(
                            NetworkTransform::Create(target, engine::Vector3(0, vo.getRy(), 0), SnapshotClock()));
                    hero->moveTo(target, false);
                }
            }
            // Added whether or not the army is in the scene: step 2 reads this map to see who
            // survives, and step 3 to see who has to be rebuilt.
            armies.Add(vo.getObjId(), {&role, &vo});
        }
    }
    // 2. Troop armies no longer listed die and leave warriorList (each entry examined once).
    for (size_t i = 0; i < warriorList.size();) {
        Warrior* w = warriorList[i];
        int32_t id = ServerId(w);
        // Three kinds of entry stay: those without a server id, such as clones, those that are not
        // troop armies, which steps 4 and 5 deal with, and those the snapshot lists.
        if (id == 0 || !w->isArmy() || armies.Has(id)) {
            ++i;
            continue;
        }
        KillHero(w);
        const auto& units = w->getSoldierList();
        // Walks from the last unit to the first, so a unit that left the list on its death would
        // not shift the ones still to visit. Testing k before lowering it also ends the loop at 0
        // without wrapping the unsigned index.
        for (size_t k = units.size(); k-- > 0;)
            if (!units[k]->GetDeath()) units[k]->SetDeath();
        // The next entry slides into position i, so i is not raised on this path; raising it would
        // skip that entry.
        warriorList.erase(warriorList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // 3. Listed armies missing from the scene are rebuilt.
    for (const auto& [id, entry] : armies.entries()) {
        // An army found here already received its HP and position in step 1. Load may add to
        // warriorList during this loop, which is harmless to it because it walks the id map.
        if (FindById(warriorList, id)) continue;
        const RoleInfoVo& role = *entry.first;
        const WarriorDataVo& vo = *entry.second;
        const HeroInfo* hero = &FightDef::BattleHeroRow(vo.getHeroNo());
        WarriorData d;
        bool local = role.getFightRoleId() == RoleData::Instance().PvpRoleId;
        // Any main side other than blue gives blue here, so the two sides differ whenever the main
        // side is blue or red.
        ESide other = MainWarriorSide == ESide::SIDE_Blue ? ESide::SIDE_Red : ESide::SIDE_Blue;
        d.side = local ? MainWarriorSide : other;
        d.userId = role.getFightRoleId();
        d.armyName = role.getNickName();
        // The id is stored as plain digits, the form ServerId accepts, so later lookups can match
        // this army to the server's id.
        d.armyId = std::to_string(id);
        d.isMain = false;
        d.sound = hero->Sound;
        d.heroNo = std::to_string(vo.getHeroNo());
        d.nation = static_cast<ENation>(hero->Race);
        d.sex = hero->Sex;
        d.heroArt = hero->Art;
        d.heroHead = hero->Icon;
        d.modelRadius = hero->modelRadius;
        d.modelHeight = hero->ModelHeight;
        d.attackEffect = hero->attackEffect;
        d.isLongrang = hero->isLongrang;
        d.effectHeight = hero->effectHeight;
        d.bulletAngle = hero->bulletAngle;
        d.miliType = FightDef::chargeType(*hero);
        d.soldierNo = FightDef::GetSoldierNoByMiliType(d.miliType);
        // Both counts start at the full number for the troop type; the losses so far are carried
        // by curSoldierHp against soldierHp below.
        d.currNum = d.num = FightDef::GetSoldierNumByMiliType(d.miliType);
        d.curHp = static_cast<float>(vo.getCurrentHp());
        d.hp = static_cast<float>(vo.getHp());
        d.curSoldierHp = static_cast<float>(vo.getSoldierCurHP());
        d.soldierHp = static_cast<float>(vo.getSoldierHP());
        d.speed = vo.getSpeed();
        d.attackRange = vo.getAttackRange();
        d.lookRange = vo.getLookRange();
        d.heroLevel = vo.getHeroLevel();
        d.attack = vo.getAttack();
        d.equipNoStr = vo.getEquipNoStr();
        d.isLoopAttack = true;
        d.spawnPosition = engine::Vector3(vo.getSx(), 0, vo.getSz());
        d.spawnRotation = engine::Quaternion::Euler(0, vo.getRy(), 0);
        Load(d);
    }
    // 4. Buildings.
    IdMap<const BattleBuildingVo*> buildings;
    const auto& buildingList = resp.getBuildingVoList();
    for (size_t b = 0, nb = Bounded(resp.getBattleBuildingCount(), buildingList, "building"); b < nb; ++b) {
        const BattleBuildingVo& vo = *buildingList[b];
        // HP is written before the building check below, so an entry that is already in the scene
        // is up to date whether it stays or goes.
        if (Warrior* w = FindById(warriorList, vo.getObjId())) w->set_CurrHp(static_cast<float>(vo.getCurrentHp()));
        buildings.Add(vo.getObjId(), &vo);
    }
    for (const auto& [id, vo] : buildings.entries()) {
        Warrior* found = nullptr;
        for (Warrior* w : warriorList)
            if (w && w->isFightBuilding() && ServerId(w) == id) {
                found = w;
                break;
            }
        if (!found) {
            CreateBuilding(*vo);
            continue;
        }
        // A building already in the scene stays while it has HP. At 0 or below, its hero is killed
        // and it leaves the list.
        if (vo->getCurrentHp() > 0) continue;
        KillHero(found);
        // Runs after the search loop has ended, so no iterator into warriorList is in use when the
        // entry goes.
        std::erase(warriorList, found);
    }
    // 5. Scene NPCs.
    IdMap<const SceneNpcVo*> npcs;
    const auto& npcList = resp.getNpcList();
    for (size_t k = 0, nk = Bounded(resp.getSoldierCount(), npcList, "scene NPC"); k < nk; ++k) {
        const SceneNpcVo& vo = *npcList[k];
        if (Warrior* w = FindById(warriorList, vo.getObjId())) {
            w->set_CurrHp(static_cast<float>(vo.getCurrentHp()));
            if (Troops* hero = w->getTroops())
                hero->moveTo(Unit::SamplePosition(engine::Vector3(vo.getSx(), 0, vo.getSz()), true), false);
        }
        npcs.Add(vo.getObjId(), &vo);
    }
    for (size_t i = 0; i < warriorList.size();) {
        Warrior* w = warriorList[i];
        int32_t id = ServerId(w);
        // Only single-soldier entries with a server id can be removed here. Armies and buildings
        // without that flag pass through untouched, although their ids are not in the NPC map.
        if (id == 0 || !w->getWarriorData().isSingleSoldier || npcs.Has(id)) {
            ++i;
            continue;
        }
        KillHero(w);
        warriorList.erase(warriorList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The lookup runs afresh for each id, after the removals above, so it sees the list as it now
    // stands.
    for (const auto& [id, vo] : npcs.entries())
        if (!FindById(warriorList, id)) CreateSceneNpc(*vo);
    // 6. Pick-up items of the team battle: objects the snapshot lacks go, listed ids without
    // an object are placed once.
    IdMap<const SceneItemVo*> items;
    const auto& itemList = resp.getBuffList();
    for (size_t k = 0, nk = Bounded(resp.getBuffCount(), itemList, "item"); k < nk; ++k)
        items.Add(itemList[k]->getObjId(), itemList[k].get());
    // For other battle types the items are still collected, but no scene object is touched.
    if (FightData::Instance().typeNumber() == 14) {
        AttackMutualPvpManager& mutual = AttackMutualPvpManager::Instance();
        auto& objects = mutual.SceneItemList();
        auto nameId = [](const engine::GameObject& go) {
            // Item objects carry their server id as their name. A name that is not a number counts
            // as 0.
            auto id = ParseInt32(go.name());
            return id ? *id : 0;
        };
        for (size_t k = 0; k < objects.size();) {
            engine::GameObject* go = objects[k].get();
            // An empty reference fails this test too, so it is dropped from the list along with
            // the objects the snapshot lacks.
            if (go && items.Has(nameId(*go))) {
                ++k;
                continue;
            }
            // go was copied out beforehand because this erase removes the slot it was read from,
            // and Destroy still needs the pointer.
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(k));
            if (go) engine::Destroy(go);
        }
        for (const auto& [id, vo] : items.entries()) {
            bool shown = false;
            for (const auto& ref : objects)
                if (ref && nameId(*ref) == id) shown = true;
            if (!shown) mutual.BuffRefresh(*vo);
        }
    }
    // 7. The battle runs again.
    if (FightMain* root = FightMain::s_instance()) root->set_m_bFightingIsPausing(false);
}

}  // namespace game
