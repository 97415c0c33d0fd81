#include "features/worldmap/WorldMapScene.h"

#include <optional>
#include <vector>

#include "core/Logger.h"
#include "core/TimerManager.h"
#include "city/SceneData.h"
#include "features/worldmap/WorldMapCamera.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "model/RoleData.h"
#include "model/WorldMapData.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"
#include "protocol/scene/SceneMsgSender.h"
#include "tables/XmlFile.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WorldMapScene);

void WorldMapScene::Awake() { WorldMapMain::Open(); }

namespace {

// The route point an object's walk ends at, by its "PathPointNo"; none logged.
bool WalkTo(WorldMapMain& map, WorldMapSelfMoveController& walker, engine::Transform* obj, int32_t no) {
    const std::optional<int32_t> point = WorldMapMain::PathPointNoOf(obj);
    if (!point) {
        Logger::LogWarning("WorldMapScene: " + std::to_string(no) + " has no route point on this map; no walk");
        return false;
    }
    walker.AutoPath(map.GetPointPos(*point), no);
    return true;
}

}  // namespace

// What the player was doing when the map was entered: a walk to a city, a walk to a task's or
// activity's target (an NPC, a mine place or a city by the number's length), an escort.
void WorldMapScene::EntryWalks(WorldMapMain& map) {
    engine::GameObject* own = WorldMapData::Instance().GetRoleObj(RoleData::Instance().GetRoleId());
    auto* walker = own ? own->GetComponent<WorldMapSelfMoveController>() : nullptr;
    if (!walker) return;
    SceneData& scene = SceneData::Instance();
    if (scene.scTargetCityNo != 0 && map.mapCityRoot)
        WalkTo(map, *walker, map.mapCityRoot->Find(std::to_string(scene.scTargetCityNo)), scene.scTargetCityNo);
    if (scene.worldMapTaskNpcCityNo != 0)
        WalkTo(map, *walker, map.FindTargetObject(scene.worldMapTaskNpcCityNo), scene.worldMapTaskNpcCityNo);
    walker->ContinueEscortIfNotOver();
}

void WorldMapScene::Start() {
    WorldMapMain* map = WorldMapMain::Instance();
    if (!map) return;
    XmlFile& xml = XmlFile::Instance();
    map->canOperateLv = xml.GetFunctionOpenLv(16);
    map->mapCityRoot = transform()->Find("MapCity");
    map->InitPath(transform()->Find("Path"));
    // NPCs of table type 2 appear only while the server lists them.
    for (const MapCityNpcInfo& row : xml.GetMapCityNpcList())
        if (row.type == 2)
            if (engine::Transform* npc = map->FindNpc(row.no)) npc->gameObject()->SetActive(false);
    WorldMapData& data = WorldMapData::Instance();
    map->InitCameraPos();
    const std::vector<WorldMapData::Role> roles = data.GetRoleCacheList();
    for (const WorldMapData::Role& role : roles) map->CreateRole(role);
    const std::vector<int32_t> npcs = data.GetNpcCacheList();
    for (int32_t no : npcs) map->ShowNpc(no);
    const int32_t ownId = RoleData::Instance().GetRoleId();
    WorldMapData::Role own = data.GetRoleCache(ownId);
    if (!own) {
        Logger::LogWarning("WorldMapScene: the own role " + std::to_string(ownId) + " is not on the map");
    } else if (!WorldMapCamera::Instance()) {
        // A map without its camera still asks for the players around the own role.
        SceneMsgSender::WorldMapShowOther(engine::Vector3(own->getPointX(), 0.0f, own->getPointZ()), false);
    }
    if (own) EntryWalks(*map);
    map->ShowNpcPatrol();
}

void WorldMapScene::OnDestroy() {
    if (engine::Ref<TimerManager> timers = TimerManager::Instance())
        timers->Destroy(WorldMapMain::kProtectTimer, true);
    WorldMapMain::Close();
    WorldMapData::Instance().ClearAll();
}

}  // namespace game
