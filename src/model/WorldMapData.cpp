/*
 * Keeps the world map's caches and the rules for merging replies into them. Roles are merged one
 * by one, whereas a mine reply replaces the whole list and single mines are refreshed afterwards.
 * Mine records get their table row on the way in, so readers need no lookup of their own. Lookups
 * walk the lists and dereference each entry unchecked, which is why null entries of a reply are
 * dropped before storing.
 */
#include "model/WorldMapData.h"

#include <algorithm>
#include <string>

#include "core/Logger.h"
#include "platform/engine/GameObject.h"
#include "net/records/WorldMapRecords.h"
#include "tables/XmlFile.h"

namespace game {

namespace {

// Writes into the record itself, so whoever shares it sees the row too. Without a row the field is
// emptied, and a row left from earlier cannot stay behind.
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

// Kept by role id: a second record of one role would outlive the role's leave (the removal
// drops the first record only) and show the role twice in the role list.
void WorldMapData::SaveRoleCacheList(const std::vector<Role>& list) {
    for (const Role& r : list) {
        if (!r) continue;
        auto it = std::find_if(roleCacheList.begin(), roleCacheList.end(),
                               [&](const Role& cached) { return cached->getRoleId() == r->getRoleId(); });
        if (it != roleCacheList.end()) {
            *it = r;  // the fresh record in the cached one's place
        } else {
            roleCacheList.push_back(r);
        }
    }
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
    // The dictionary holds a Ref and not a bare pointer, which is how GetRoleObj can tell that the
    // object has gone.
    roleObjDic.Add(id, engine::Ref<engine::GameObject>(obj));
}

engine::GameObject* WorldMapData::GetRoleObj(int32_t id) const { return roleObjDic.GetByKey(id).get(); }

void WorldMapData::RemoveNpc(int32_t npcNo) {
    auto it = std::find(npcCacheList.begin(), npcCacheList.end(), npcNo);
    if (it != npcCacheList.end()) npcCacheList.erase(it);
}

void WorldMapData::SaveMineCacheList(const MineList& list) {
    // Building apart and moving at the end lets `list` be the cached list itself. An empty reply
    // leaves a list that is present but empty, which UpdateMineCache can append to.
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
        // The row is carried over before the swap, as the refreshed record takes the old one's
        // place and the old one may be freed.
        re->mineInfo = cached->mineInfo;
        cached = re;
        return true;
    }
    // False therefore has two meanings here: appended as new, or not stored at all.
    AttachMineRow(*re);
    mineCacheList->push_back(re);
    return false;
}

void WorldMapData::DestroyRoleObj(int32_t id) {
    if (!roleObjDic.ContainsKey(id)) return;
    // Destroy comes before Remove, since the object is reached through the entry.
    engine::Destroy(roleObjDic.GetByKey(id).get());
    roleObjDic.Remove(id);
}

void WorldMapData::ClearAll() {
    // The references are copied out first, so the dictionary is not being walked by index while
    // objects are destroyed.
    std::vector<engine::Ref<engine::GameObject>> objects;
    for (int32_t i = 0; i < roleObjDic.Count(); ++i) objects.push_back(roleObjDic.GetByIndex(i));
    for (const auto& obj : objects) engine::Destroy(obj.get());
    roleCacheList.clear();
    roleObjDic.Clear();
    npcCacheList.clear();
    mineCacheList.reset();
}

}  // namespace game
