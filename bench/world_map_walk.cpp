// Fifty other players walking to their reported points on the shipped world map and the five
// patrol NPCs roaming it, one whole frame each (every frame each role gets a new report far away,
// and every patrol a new path search, so all of them walk and search in every frame), against the
// floor: the same number of grid path queries in a plain loop. Goal: within 2x.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "features/worldmap/WorldMapDataScreens.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapOthers.h"
#include "model/RoleData.h"
#include "model/WorldMapData.h"
#include "net/records/AccountRecords.h"
#include "net/records/WorldMapRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/kits/PathFinding.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace {

constexpr int kRoles = 50;
constexpr int kPatrols = 5;

std::shared_ptr<game::MapRolePointRe> Role(int32_t id, float x, float z) {
    auto r = std::make_shared<game::MapRolePointRe>();
    r->setRoleId(id);
    r->setRoleName("r");
    r->setMainHeroNo(30000002);
    r->setPointX(x);
    r->setPointZ(z);
    return r;
}

void BuildMap() {
    engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
    game::TableResources::SetRoot(CLIENT_RUN_RESOURCES);
    game::XmlFile::Reset();
    for (auto list : {game::LoadDataFormXML::FirstTables(), game::LoadDataFormXML::GiftTables(),
                      game::LoadDataFormXML::BattleTables(), game::LoadDataFormXML::HeroStageTables()})
        for (const auto& table : list) game::LoadDataFormXML::Instance().Run(table);
    engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
    auto login = std::make_shared<game::UserLoginResp>();
    login->setRoleId(1);
    game::RoleData::Instance().set_UserData(login);
    game::WorldMapData& data = game::WorldMapData::Instance();
    data.ClearAll();
    game::WorldMapDataScreens::AddRoleCache(data, Role(1, 120.5f, 80.0f));
    for (int i = 0; i < kRoles; ++i)
        game::WorldMapDataScreens::AddRoleCache(
            data, Role(100 + i, 100.0f + static_cast<float>(i % 10) * 4.0f, 60.0f + static_cast<float>(i / 10) * 4.0f));
    engine::SceneManager::LoadScene("WorldMap");
    for (int i = 0; i < 10; ++i) engine::Runtime::Instance().Frame();
}

void TearDown() {
    game::WorldMapData::Instance().ClearAll();
    engine::Runtime::Instance().Shutdown();
    kits::Seeker::ClearPending();
    game::XmlFile::Reset();
}

// Each role a new point on the far side of the map; each patrol a new search to a city.
void Report(int frame) {
    game::WorldMapData& data = game::WorldMapData::Instance();
    const float z = frame % 2 ? 300.0f : -80.0f;
    for (int i = 0; i < kRoles; ++i)
        if (engine::GameObject* go = data.GetRoleObj(100 + i))
            go->GetComponent<game::WorldMapOtherMoveController>()->AutoPath({go->transform()->position().x, 0, z});
    for (int32_t no : game::WorldMapMain::kPatrolModels)
        if (engine::GameObject* go = engine::GameObject::Find("patrolnpc_" + std::to_string(no)))
            go->GetComponent<game::WorldMapNpcPatrol>()->DoPatrol();
}

void BM_WorldMapWalkFrame(benchmark::State& state) {
    BuildMap();
    int frame = 0;
    for (auto _ : state) {
        Report(++frame);
        engine::Runtime::Instance().Frame();
    }
    int walking = 0;
    for (int i = 0; i < kRoles; ++i)
        if (engine::GameObject* go = game::WorldMapData::Instance().GetRoleObj(100 + i))
            walking += go->GetComponent<game::WorldMapOtherMoveController>()->arrivePoint ? 0 : 1;
    state.counters["walking"] = walking;
    TearDown();
}
BENCHMARK(BM_WorldMapWalkFrame);

void BM_WorldMapWalkFloor(benchmark::State& state) {
    BuildMap();
    kits::NavigationGrid* grid = kits::NavigationGrid::current();
    std::vector<engine::Vector3> from, to;
    for (int i = 0; i < kRoles + kPatrols; ++i) {
        from.emplace_back(100.0f + static_cast<float>(i % 10) * 4.0f, 0.0f, 60.0f + static_cast<float>(i / 10) * 4.0f);
        to.emplace_back(i % 2 ? engine::Vector3(120.5f, 0, 80) : engine::Vector3(-60, 0, -40.5f));
    }
    std::vector<engine::Vector3> corners;
    for (auto _ : state) {
        for (size_t i = 0; i < from.size(); ++i) {
            grid->FindPath(from[i], to[i], corners);
            benchmark::DoNotOptimize(corners.size());
        }
    }
    TearDown();
}
BENCHMARK(BM_WorldMapWalkFloor);

}  // namespace

BENCHMARK_MAIN();
