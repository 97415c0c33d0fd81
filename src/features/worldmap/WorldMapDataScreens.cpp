// The members of WorldMapData that also move the world map's screen objects (roles and mines added,
// moved and removed), beside the world map panels; the map data itself is model/WorldMapData.cpp.
#include "model/WorldMapData.h"

#include <algorithm>
#include <string>

#include "core/Logger.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapRoleListPanel.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/GameObject.h"
#include "tables/XmlFile.h"

namespace game {

void WorldMapData::AddRoleCache(const Role& roleCache) {
    if (!roleCache) return;
    WorldMapRoleListPanel* panel = WorldMapRoleListPanel::Instance();
    auto it = std::find_if(roleCacheList.begin(), roleCacheList.end(),
                           [&](const Role& r) { return r->getRoleId() == roleCache->getRoleId(); });
    if (it != roleCacheList.end()) {
        if (panel) panel->DelItem(*it);
        *it = roleCache;
    } else {
        roleCacheList.push_back(roleCache);
    }
    if (panel) panel->AddItem(roleCache, true);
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

}  // namespace game
