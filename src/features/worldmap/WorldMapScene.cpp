#include "features/worldmap/WorldMapScene.h"

#include <vector>

#include "core/Logger.h"
#include "core/TimerManager.h"
#include "city/SceneData.h"
#include "features/pve/WorldBossUIPanel.h"
#include "features/worldmap/WorldMapMain.h"
#include "model/RoleData.h"
#include "model/WorldMapData.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "protocol/scene/SceneMsgSender.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WorldMapScene);

void WorldMapScene::Awake() { WorldMapMain::Open(); }

void WorldMapScene::Start() {
    WorldMapMain* map = WorldMapMain::Instance();
    if (!map) return;
    WorldMapData& data = WorldMapData::Instance();
    const std::vector<WorldMapData::Role> roles = data.GetRoleCacheList();
    for (const WorldMapData::Role& role : roles) map->CreateRole(role);
    const std::vector<int32_t> npcs = data.GetNpcCacheList();
    for (int32_t no : npcs) map->ShowNpc(no);
    const int32_t ownId = RoleData::Instance().GetRoleId();
    WorldMapData::Role own = data.GetRoleCache(ownId);
    if (!own) {
        Logger::LogWarning("WorldMapScene: the own role " + std::to_string(ownId) + " is not on the map");
        return;
    }
    SceneMsgSender::WorldMapShowOther(engine::Vector3(own->getPointX(), 0.0f, own->getPointZ()), false);
    // An activity that led to a world boss's city on the map: the role is at the boss.
    SceneData& scene = SceneData::Instance();
    if (scene.worldMapTaskNpcCityNo > 0 && WorldBossUIPanel::OpenAtCity(scene.worldMapTaskNpcCityNo))
        scene.worldMapTaskNpcCityNo = 0;
}

void WorldMapScene::OnDestroy() {
    if (engine::Ref<TimerManager> timers = TimerManager::Instance())
        timers->Destroy(WorldMapMain::kProtectTimer, true);
    WorldMapMain::Close();
    WorldMapData::Instance().ClearAll();
}

}  // namespace game
