#pragma once
// WorldMapData: what the world map shows besides the map itself: the roles on it (own role
// included) with the scene objects that stand for them, the NPCs present and the mines with
// their Mine rows. The scene and mine replies write it; the world map scene and its panels
// read it. The updates that also keep the open role list panel in step and take expired mines
// off the scene are WorldMapDataScreens (features/worldmap/).
//
// A plain cache; the mine list is absent until the first mine reply and after ClearAll. It is
// not cleared with the role caches: the world map clears it when its scene goes, the
// real-time arena when it reconnects to a fight. The role objects are owned here: removing an
// entry destroys its object. Main thread only (the objects are engine objects).
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/ListDictionary.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace game {

class MapRolePointRe;
class SceneMineRe;

class WorldMapData {
public:
    using Role = std::shared_ptr<MapRolePointRe>;
    using Mine = std::shared_ptr<SceneMineRe>;
    using MineList = std::vector<Mine>;

    // The single instance, created on first use.
    static WorldMapData& Instance();

    // ---- roles
    // Adds every role of a reply's list by role id: a role already cached has its record
    // replaced in place (the list keeps its order), a new one is appended; nothing is removed.
    void SaveRoleCacheList(const std::vector<Role>& list);
    // The first cached role with that id, or null.
    Role GetRoleCache(int32_t id) const;
    std::vector<Role>& GetRoleCacheList() { return roleCacheList; }
    // Registers the scene object of a role. An id whose object is still alive is registered
    // once: a second object is logged and left alone (the caller keeps it).
    void AddRoleObj(int32_t id, engine::GameObject* obj);
    // The registered object, or null (also once it has been destroyed elsewhere).
    engine::GameObject* GetRoleObj(int32_t id) const;
    // Destroys the role's registered object and forgets it; nothing when none is registered.
    void DestroyRoleObj(int32_t id);

    // ---- NPCs (arrival order, repeats allowed)
    void AddNpcCache(int32_t npcNo) { npcCacheList.push_back(npcNo); }
    // Removes the first occurrence; nothing when absent.
    void RemoveNpc(int32_t npcNo);
    std::vector<int32_t>& GetNpcCacheList() { return npcCacheList; }

    // ---- mines
    // Replaces the list by a new list of the reply's mines in order, each with its Mine row.
    void SaveMineCacheList(const MineList& list);
    // The first mine with that id / at that position; null also while the list is absent.
    Mine GetMineCache(int32_t mineId) const;
    Mine GetMineCacheByPos(int32_t pos) const;
    // Absent before the first mine reply.
    MineList* GetMineCacheList() { return mineCacheList ? &*mineCacheList : nullptr; }
    // Stores a refreshed mine: in place of the cached one of the same id (keeping its Mine
    // row) giving true; otherwise appended with its own row, giving false. While the list is
    // absent nothing is stored (false).
    bool UpdateMineCache(const Mine& re);

    // Destroys every role object, empties roles, objects and NPCs and drops the mine list.
    void ClearAll();

private:
    std::vector<Role> roleCacheList;
    std::vector<int32_t> npcCacheList;
    std::optional<MineList> mineCacheList;
    ListDictionary<int32_t, engine::Ref<engine::GameObject>> roleObjDic;
};

}  // namespace game
