/*
 * Keeps the local state of a server-driven battle: the registered heroes, the items on the ground
 * and the hero kills of both sides. Server messages place items and NPCs, while CheckFightState
 * measures the heroes against the items and asks the server for a pick-up. Heroes must come in
 * through AddHeroWarrior, or their deaths are not counted and they pick nothing up. Init and Clear
 * frame a battle: Clear ends the revive subscription that Init made and empties the lists and
 * counts.
 */
#include "features/pvp/AttackMutualPvpManager.h"

#include <algorithm>
#include <charconv>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightMain.h"
#include "battle/flow/MessageDispatcher.h"
#include "battle/flow/PreLoadManager.h"
#include "battle/flow/WarriorData.h"
#include "battle/units/Troops.h"
#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "net/NetworkTimeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "protocol/fight/NetworkTransform.h"
#include "protocol/fight/NetworkTransformInterpolation.h"
#include "protocol/team/AttackMutualPVPMsgSender.h"
#include "net/records/TeamBattleRecords.h"
#include "startup/ResourcesManager.h"

namespace game {

namespace {

// A model name from the server becomes part of a resource path: letters, digits and "_" only.
bool ModelName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// The server id an item object bears as its name; 0 when the name is no number.
int32_t ItemId(const engine::GameObject& item) {
    const std::string& name = item.name();
    int32_t id = 0;
    // The whole name must be the number: "12" gives 12, while "12a" and a value too large for
    // int32_t give 0.
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), id);
    return ec == std::errc() && end == name.data() + name.size() ? id : 0;
}

}  // namespace

AttackMutualPvpManager& AttackMutualPvpManager::Instance() {
    static AttackMutualPvpManager instance;
    return instance;
}

void AttackMutualPvpManager::Init(const std::string& npcGwNo) {
    Logger::Log(std::string("AttackMutualPvpManager.Init") + " " + npcGwNo);
    AttackMutualPvpManager& self = Instance();
    // Without the flag, a second Init before Clear would subscribe twice and every revive would
    // run twice.
    if (!self.reviveSubscribed) {
        self.reviveSubscribed = true;
        MessageDispatcher::Instance().m_countDownReviveTimeEnd += MessageDispatcher::CountDownReviveTimeEnd(
            &self, &AttackMutualPvpManager::OnCountDownReviveTimeEnd);
    }
    PreLoadManager::preLoadGW(npcGwNo);
}

void AttackMutualPvpManager::CheckFightState() {
    Logger::Log(std::string("AttackMutualPvpManager.CheckFightState"));
    Instance().checkSceneItem();
}

void AttackMutualPvpManager::Clear() {
    Logger::Log(std::string("AttackMutualPvpManager.Clear"));
    AttackMutualPvpManager& self = Instance();
    self.m_listAttackHeroWarriors.clear();
    self.m_sceneItemList.clear();
    if (self.reviveSubscribed) {
        self.reviveSubscribed = false;
        MessageDispatcher::Instance().m_countDownReviveTimeEnd -= MessageDispatcher::CountDownReviveTimeEnd(
            &self, &AttackMutualPvpManager::OnCountDownReviveTimeEnd);
    }
    self.blueKillHeroNum = 0;
    self.redKillHeroNum = 0;
}

// Brings a hero back when its wait is over. HP and soldier HP are refilled before setHeroRevive
// and calSoldierNum run, and the revive event comes last, so its listeners meet a hero that has
// been restored and sent to its spawn point.
void AttackMutualPvpManager::OnCountDownReviveTimeEnd(Warrior* warrior) {
    Troops* unit = warrior ? warrior->getTroops() : nullptr;
    if (!unit) return;
    WarriorData& data = warrior->getWarriorData();
    warrior->set_CurrNum(0);
    unit->SetRevive();
    warrior->enableSkillWithControlled(2);
    warrior->set_CurrHp(data.hp);
    warrior->set_CurrSoldierHp(data.soldierHp);
    warrior->setHeroRevive();
    warrior->calSoldierNum();
    // x and z come from the spawn point but the height from where the unit stands now: spawn (10,
    // 0, -5) and a unit at height 2 give (10, 2, -5).
    const engine::Vector3 spawn(data.spawnPosition.x, unit->GetPos().y, data.spawnPosition.z);
    unit->moveTo(spawn, false);
    engine::GameObject* go = unit->GetGameObject();
    // The interpolation is told of the new place as well, stamped with the network time (0 without
    // a clock); otherwise it would know only of positions from before the revive.
    if (auto* smoothing = go ? go->GetComponent<NetworkTransformInterpolation>() : nullptr) {
        const NetworkTimeManager* clock = NetworkTimeManager::Instance();
        smoothing->ReceivedTransform(NetworkTransform::Create(spawn, go->transform()->localRotation().eulerAngles(),
                                                              clock ? clock->NetworkTime() : 0.0));
    }
    MessageDispatcher::Instance().FireWarriorRevive(warrior);
}

// A death outside the hero list changes nothing. Each side is sent its own count first: if blue
// has 2 kills and red 0 when a blue hero dies, blue gets (2, 1) and red gets (1, 2).
void AttackMutualPvpManager::CalculateKillHeroNum(const Warrior* deathWarrior) {
    if (!deathWarrior ||
        std::find(m_listAttackHeroWarriors.begin(), m_listAttackHeroWarriors.end(), deathWarrior) ==
            m_listAttackHeroWarriors.end())
        return;
    if (deathWarrior->getWarriorData().side == ESide::SIDE_Blue)
        ++redKillHeroNum;
    else
        ++blueKillHeroNum;
    MessageDispatcher& hub = MessageDispatcher::Instance();
    hub.FireCalculateKillHeroNum(blueKillHeroNum, redKillHeroNum, ESide::SIDE_Blue);
    hub.FireCalculateKillHeroNum(redKillHeroNum, blueKillHeroNum, ESide::SIDE_Red);
}

void AttackMutualPvpManager::AddHeroWarrior(Warrior* warrior) {
    if (warrior) m_listAttackHeroWarriors.push_back(warrior);
}

void AttackMutualPvpManager::BuffRefresh(const SceneItemVo& item) {
    if (item.getItemType() != 0) return;
    const std::string& model = item.getEffectNo();
    if (!ModelName(model)) {
        Logger::LogError("scene item " + std::to_string(item.getObjId()) + ": effectNo \"" + model +
                         "\" is no model name, item skipped");
        return;
    }
    engine::GameObject* go = ResourcesManager::get_Instance().GetHeroPrefab(model + "/" + model);
    if (!go) {
        Logger::LogError("scene item " + std::to_string(item.getObjId()) + ": no model " + model);
        return;
    }
    go->transform()->set_localScale(engine::Vector3(0.5f, 0.5f, 0.5f));
    go->transform()->set_position(engine::Vector3(item.getPx(), item.getPy(), item.getPz()));
    // The object's name is where the server id is kept; ItemId reads it back for pick-ups and
    // removals, so the object must not be renamed.
    go->set_name(std::to_string(item.getObjId()));
    m_sceneItemList.emplace_back(go);
}

void AttackMutualPvpManager::RefreshSceneItem(const RefreshSceneItemResp& resp) {
    const auto& list = resp.getVoList();
    if (list.empty()) {
        Logger::LogError("itemVoList is null");
        return;
    }
    for (const auto& vo : list)
        if (vo) BuffRefresh(*vo);
}

// An item already picked up locally is no longer in the list, so a later call for its id does
// nothing.
void AttackMutualPvpManager::destroySceneItem(int32_t objId) {
    for (size_t i = 0; i < m_sceneItemList.size(); ++i) {
        engine::GameObject* go = m_sceneItemList[i].get();
        if (!go || ItemId(*go) != objId) continue;
        m_sceneItemList.erase(m_sceneItemList.begin() + static_cast<std::ptrdiff_t>(i));
        engine::Destroy(go);
        return;
    }
}

void AttackMutualPvpManager::checkSceneItem() {
    if (!FightMain::s_instance()) return;  // heroes live only as long as their battle
    size_t i = 0;
    while (i < m_sceneItemList.size()) {
        engine::GameObject* item = m_sceneItemList[i].get();
        if (!item) {  // gone with its scene
            // Erasing moves the next item to index i, so i stays; the same holds after a pick-up.
            m_sceneItemList.erase(m_sceneItemList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const engine::Vector3 at = item->transform()->position();
        const int32_t itemId = ItemId(*item);
        bool picked = false;
        for (size_t h = 0; h < m_listAttackHeroWarriors.size() && !picked; ++h) {
            Warrior* hero = m_listAttackHeroWarriors[h];
            Troops* unit = hero ? hero->getTroops() : nullptr;
            if (!unit || unit->GetDeath() || !unit->GetGameObject()) continue;
            const engine::Vector3 pos = unit->GetPos();
            const float dx = pos.x - at.x;
            const float dz = pos.z - at.z;
            // Height is ignored and squares are compared, which saves the root: offsets of 3 and 4
            // give 25, a pick-up only if EAT_BUFF_DISTANCE is above 5.
            if (dx * dx + dz * dz >= EAT_BUFF_DISTANCE * EAT_BUFF_DISTANCE) continue;
            const int32_t heroId = hero->getWarriorData().GetObjId();
            if (heroId <= 0) {
                // No server id to name the picker with: a request would be refused while the item
                // vanished here, so the item stays for a hero the server knows.
                Logger::LogError("scene item " + std::to_string(itemId) + ": hero \"" + hero->getWarriorData().armyId +
                                 "\" has no server object id, no pick-up asked");
                continue;
            }
            // The first hero in list order that is within reach and has a server id gets the item.
            // It leaves the list at once, without waiting for an answer, so the next check does
            // not ask again.
            AttackMutualPVPMsgSender::PickupSceneItem(heroId, itemId);
            m_sceneItemList.erase(m_sceneItemList.begin() + static_cast<std::ptrdiff_t>(i));
            engine::Destroy(item);
            picked = true;
        }
        if (!picked) ++i;
    }
}

void AttackMutualPvpManager::RefreshSceneNpc(const RefreshSceneNpcResp& resp) {
    const auto& list = resp.getNpcList();
    if (list.empty()) {
        Logger::LogError("npcVoList is null");
        return;
    }
    // The NPCs are created in the running battle's warriors, so without a battle the message is
    // dropped.
    FightMain* fight = FightMain::s_instance();
    if (!fight) return;
    for (const auto& vo : list)
        if (vo) fight->getBattleWarriors().CreateSceneNpc(*vo);
}

}  // namespace game
