#pragma once
// WorldMapDataScreens: the world map data's updates that also move the world map's screen
// objects (roles and mines added, moved and removed), beside the world map panels; the map data
// itself is model/WorldMapData.h. Main thread only.
#include <cstdint>

#include "model/WorldMapData.h"

namespace game {

class WorldMapDataScreens {
public:
    // Adds one role and its row to the open role list panel; a role already cached has its
    // record (and row) replaced.
    static void AddRoleCache(WorldMapData& map, const WorldMapData::Role& roleCache);
    // Sets position, status and escort cart of the cached role, redraws its row in the open
    // role list panel and returns the record; an uncached role is logged and gives null.
    static WorldMapData::Role UpdateRoleCache(WorldMapData& map, int32_t roleId, float posX, float posZ,
                                              uint8_t status, uint8_t escortType);
    // Removes the role's record (and its row of the open role list panel) and destroys its
    // object; each half happens alone when only it finds the id.
    static void RemoveRoleObj(WorldMapData& map, int32_t id);
    // Takes an expired mine off the world map scene, then out of the list. Nothing while the
    // list is absent or without the mine; without a world map scene it is logged and kept.
    static void DelMineCache(WorldMapData& map, int32_t mineId);
};

}  // namespace game
