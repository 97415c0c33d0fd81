#pragma once
// SceneData: the client's model of the city the role stands in: the city number, the roles and
// NPCs the server reported for it, the scene objects built from them, and the flags that carry
// a journey across scene changes (a walk to an NPC of another city, the world-map city a task
// leads to, escort state). A singleton that lives while the role is logged in; the scene
// receiver fills it, the city scene builds objects from it. Main thread.
#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ListDictionary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "tables/StageRows.h"

namespace game {

class SceneRolePointInfo;

class SceneData {
public:
    using RoleList = std::vector<std::shared_ptr<SceneRolePointInfo>>;

    // Created on first use.
    static SceneData& Instance();
    // Drops the instance: the next Instance() is an empty one (cached role data cleared).
    static void Clear();

    bool isHelpEscorting = false;     // helping another player's escort; the gate refuses to leave
    std::string escortFightEndTips;   // shown after an escort-robbery fight
    bool isHelpEscortFight = false;   // the last fight was an escort-robbery fight
    int32_t worldMapTaskNpcCityNo = 0;  // the world-map city a task or activity leads to; 0 none
    int32_t scTargetCityNo = 0;         // the city of a pending walk to an NPC of another city; 0 none
    SceneNpcInfo::Function scTargetNpcFunc = SceneNpcInfo::Function::None;  // that NPC's function
    std::any scAttachParam;             // handed to that NPC's function on arrival

    int32_t GetCurSceneNo() const { return curSceneNo; }
    void SaveCurSceneNo(int32_t sceneNo) { curSceneNo = sceneNo; }

    // Replace the lists with the given records (null entries are skipped).
    void SaveRoleCacheList(const RoleList& list);
    void SaveNpcCacheList(const std::vector<SceneNpcInfo>& list);
    const RoleList& GetRoleCacheList() const { return roleCacheList; }
    const std::vector<SceneNpcInfo>& GetNpcCacheList() const { return npcCacheList; }
    void AddRoleCache(std::shared_ptr<SceneRolePointInfo> roleCache);
    void AddNpcCache(const SceneNpcInfo& npcCache) { npcCacheList.push_back(npcCache); }

    // Position, names and avatar text of every cached record of the role.
    void UpdateRoleCachePos(int64_t id, float x, float y, float z);
    // Also the role object's "HeadTopName" and "HeadTopClubName" labels; the club label is
    // active exactly when clubName is not "".
    void UpdateRoleName(int64_t id, const std::string& name, const std::string& clubName);
    void UpdateRoleAvatarEquipStr(int64_t id, const std::string& equipNoStr);
    // The first record of the role, else null.
    std::shared_ptr<SceneRolePointInfo> GetRoleCacheByRoleId(int64_t roleId) const;

    // Registers a role object (an id already present keeps its place in the order) and raises
    // the role-amount event.
    void AddRoleObj(int64_t id, engine::GameObject* obj);
    // A role with an object: the object is destroyed, the id removed and the event raised.
    // In every case the first cache record of the role goes.
    void RemoveRoleObj(int64_t id);
    engine::GameObject* GetRoleObj(int64_t id) const;
    // The place of the role's object in entry order (0-based), -1 without object.
    int32_t GetRoleIndex(int64_t roleId) const;
    // Forgets the role objects without destroying them and raises the event.
    void ClearRoleDic();
    // Destroys the objects of every cached role, empties the cache and the map, raises the event.
    void ClearRoles();

    // An NPC number already present is refused (logged): the map is cleared before the NPCs are made.
    void AddNpcObj(int32_t no, engine::GameObject* obj);
    engine::GameObject* GetNpcObj(int32_t no) const;
    void ClearNpcDic() { npcDic.clear(); }

private:
    SceneData() = default;
    friend struct std::default_delete<SceneData>;

    int32_t curSceneNo = 0;
    RoleList roleCacheList;
    std::vector<SceneNpcInfo> npcCacheList;
    ListDictionary<int64_t, engine::Ref<engine::GameObject>> roleDic;
    std::map<int32_t, engine::Ref<engine::GameObject>> npcDic;
};

}  // namespace game
