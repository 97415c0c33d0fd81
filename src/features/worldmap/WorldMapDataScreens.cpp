// The world map data's updates that also move the world map's screen objects.
#include "features/worldmap/WorldMapDataScreens.h"

#include <algorithm>
#include <string>

#include "core/Logger.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapRoleListPanel.h"
#include "net/records/WorldMapRecords.h"
#include "tables/XmlFile.h"

namespace game {

void WorldMapDataScreens::AddRoleCache(WorldMapData& map, const WorldMapData::Role& roleCache) {
    using Role = WorldMapData::Role;
    if (!roleCache) return;
    std::vector<Role>& roleCacheList = map.GetRoleCacheList();
    WorldMapRoleListPanel* panel = WorldMapRoleListPanel::Instance();
    auto it = std::find_if(roleCacheList.begin(), roleCacheList.end(),
                           [&](const Role& r) { return r->getRoleId() == roleCache->getRoleId(); });
    // The old row is removed through the old record, so this must come before the record is
    // overwritten. The list position is kept; a new id goes to the end.
    if (it != roleCacheList.end()) {
        if (panel) panel->DelItem(*it);
        *it = roleCache;
    } else {
        roleCacheList.push_back(roleCache);
    }
    if (panel) panel->AddItem(roleCache, true);
}

WorldMapData::Role WorldMapDataScreens::UpdateRoleCache(WorldMapData& map, int32_t roleId, float posX,
                                                        float posZ, uint8_t status, uint8_t escortType) {
    WorldMapData::Role role = map.GetRoleCache(roleId);
    if (!role) {
        Logger::Log("World map update of a role not on the map: " + std::to_string(roleId));
        return nullptr;
    }
    // The record is shared with the cache, so these setters change the cached entry itself and
    // nothing has to be written back.
    role->setPointX(posX);
    role->setPointZ(posZ);
    role->setStatus(status);
    role->setBiaocheType(escortType);
    if (WorldMapRoleListPanel* panel = WorldMapRoleListPanel::Instance()) panel->UpdateItem(role);
    return role;
}

void WorldMapDataScreens::RemoveRoleObj(WorldMapData& map, int32_t id) {
    using Role = WorldMapData::Role;
    std::vector<Role>& roleCacheList = map.GetRoleCacheList();
    auto it = std::find_if(roleCacheList.begin(), roleCacheList.end(),
                           [&](const Role& r) { return r->getRoleId() == id; });
    if (it != roleCacheList.end()) {
        // The copied handle keeps the record alive through DelItem and the erase. The position is
        // searched again afterwards, so no iterator is held across the panel call.
        Role record = *it;
        if (WorldMapRoleListPanel* panel = WorldMapRoleListPanel::Instance()) panel->DelItem(record);
        roleCacheList.erase(std::find(roleCacheList.begin(), roleCacheList.end(), record));
    }
    // Outside the branch on purpose: an object can exist without a cached record and still has to
    // go.
    map.DestroyRoleObj(id);
}

void WorldMapDataScreens::DelMineCache(WorldMapData& data, int32_t mineId) {
    using Mine = WorldMapData::Mine;
    WorldMapData::MineList* mineCacheList = data.GetMineCacheList();
    if (!mineCacheList) return;
    auto it = std::find_if(mineCacheList->begin(), mineCacheList->end(),
                           [&](const Mine& m) { return m->getMineId() == mineId; });
    if (it == mineCacheList->end()) return;
    WorldMapMain* map = WorldMapMain::Instance();
    if (!map) {
        // The record stays listed, so a later pass of WorldMapMain::MineAutoDisappear finds it
        // expired again and retries.
        Logger::Log("Expired mine " + std::to_string(mineId) + " kept: no world map scene");
        return;
    }
    // Held by its own handle because the list entry disappears below. The scene is cleared first,
    // while the record is still listed.
    Mine mine = *it;
    map->UnShowMine(mine);
    mineCacheList->erase(std::find(mineCacheList->begin(), mineCacheList->end(), mine));
}

}  // namespace game
