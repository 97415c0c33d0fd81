#include "model/WorldMapData.h"

#include <algorithm>
#include <string>

#include "core/Logger.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapRoleListPanel.h"
#include "platform/engine/GameObject.h"
#include "protocol/worldmap/WorldMapRecords.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

void AttachMineRow(SceneMineRe& mine) {
    const MineInfo* row = XmlFile::Instance().GetMineInfo(mine.getMineNo());
    if (row) {
        mine.mineInfo = *row;
    } else {
        mine.mineInfo.reset();
        Logger::Log("No Mine row for mine " + std::to_string(mine.getMineNo()));
    }
}

}  // namespace

WorldMapData& WorldMapData::Instance() {
    static WorldMapData me;
    return me;
}

void WorldMapData::SaveRoleCacheList(const std::vector<Role>& list) {
    for (const Role& r : list)
        if (r) roleCacheList.push_back(r);
}

void WorldMapData::AddRoleCache(const Role& roleCache) {
    if (!roleCache) return;
    roleCacheList.push_back(roleCache);
    if (WorldMapRoleListPanel* panel = WorldMapRoleListPanel::Instance()) panel->AddItem(roleCache, true);
}

WorldMapData::Role WorldMapData::UpdateRoleCache(int32_t roleId, float posX, float posZ, uint8_t status,
                                                 uint8_t escortType) {
    Role role = GetRoleCache(roleId);
    if (!role) {
        Logger::Log("World map update of a role not on the map: " + std::to_string(roleId));
        return nullptr;
    }
    role->setPointX(posX);
    role->setPointZ(posZ);
    role->setStatus(status);
    role->setBiaocheType(escortType);
    if (WorldMapRoleListPanel* panel = WorldMapRoleListPanel::Instance()) panel->UpdateItem(role);
    return role;
}

WorldMapData::Role WorldMapData::GetRoleCache(int32_t id) const {
    for (const Role& r : roleCacheList)
        if (r->getRoleId() == id) return r;
    return nullptr;
}

void WorldMapData::AddRoleObj(int32_t id, engine::GameObject* obj) {
    if (GetRoleObj(id)) {
        Logger::Log("World map role object already registered: " + std::to_string(id));
        return;
    }
    roleObjDic.Add(id, engine::Ref<engine::GameObject>(obj));
}

engine::GameObject* WorldMapData::GetRoleObj(int32_t id) const { return roleObjDic.GetByKey(id).get(); }

void WorldMapData::RemoveRoleObj(int32_t id) {
    auto it = std::find_if(roleCacheList.begin(), roleCacheList.end(),
                           [&](const Role& r) { return r->getRoleId() == id; });
    if (it != roleCacheList.end()) {
        Role record = *it;
        if (WorldMapRoleListPanel* panel = WorldMapRoleListPanel::Instance()) panel->DelItem(record);
        roleCacheList.erase(std::find(roleCacheList.begin(), roleCacheList.end(), record));
    }
    if (roleObjDic.ContainsKey(id)) {
        engine::Destroy(roleObjDic.GetByKey(id).get());
        roleObjDic.Remove(id);
    }
}

void WorldMapData::RemoveNpc(int32_t npcNo) {
    auto it = std::find(npcCacheList.begin(), npcCacheList.end(), npcNo);
    if (it != npcCacheList.end()) npcCacheList.erase(it);
}

void WorldMapData::SaveMineCacheList(const MineList& list) {
    MineList fresh;
    fresh.reserve(list.size());
    for (const Mine& m : list) {
        if (!m) continue;
        AttachMineRow(*m);
        fresh.push_back(m);
    }
    mineCacheList = std::move(fresh);
}

WorldMapData::Mine WorldMapData::GetMineCache(int32_t mineId) const {
    if (!mineCacheList) return nullptr;
    for (const Mine& m : *mineCacheList)
        if (m->getMineId() == mineId) return m;
    return nullptr;
}

WorldMapData::Mine WorldMapData::GetMineCacheByPos(int32_t pos) const {
    if (!mineCacheList) return nullptr;
    for (const Mine& m : *mineCacheList)
        if (m->getPosition() == pos) return m;
    return nullptr;
}

bool WorldMapData::UpdateMineCache(const Mine& re) {
    if (!mineCacheList || !re) return false;
    for (Mine& cached : *mineCacheList) {
        if (cached->getMineId() != re->getMineId()) continue;
        re->mineInfo = cached->mineInfo;
        cached = re;
        return true;
    }
    AttachMineRow(*re);
    mineCacheList->push_back(re);
    return false;
}

void WorldMapData::DelMineCache(int32_t mineId) {
    if (!mineCacheList) return;
    auto it = std::find_if(mineCacheList->begin(), mineCacheList->end(),
                           [&](const Mine& m) { return m->getMineId() == mineId; });
    if (it == mineCacheList->end()) return;
    WorldMapMain* map = WorldMapMain::Instance();
    if (!map) {
        Logger::Log("Expired mine " + std::to_string(mineId) + " kept: no world map scene");
        return;
    }
    Mine mine = *it;
    map->UnShowMine(mine);
    mineCacheList->erase(std::find(mineCacheList->begin(), mineCacheList->end(), mine));
}

void WorldMapData::ClearAll() {
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (int32_t i = 0; i < roleObjDic.Count(); ++i) objects.push_back(roleObjDic.GetByIndex(i));
    for (const auto& obj : objects) engine::Destroy(obj.get());
    roleCacheList.clear();
    roleObjDic.Clear();
    npcCacheList.clear();
    mineCacheList.reset();
}

}  // namespace game
