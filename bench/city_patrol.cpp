// Fifty other players walking the players' patrol route of the sample city "city_001", one
// whole frame each, against the floor: the same number of navigation path queries and ground
// rays in a plain loop (what each walking figure must ask every frame). Goal: within 2x.
// The route gives no idle time, so every figure walks in every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "city/OtherRoleController.h"
#include "city/RoleController.h"
#include "city/SceneData.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "net/records/SceneRecords.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace {

constexpr int kFigures = 50;

void BuildCity() {
    engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
    game::TableResources::SetRoot(CLIENT_RUN_RESOURCES);
    game::XmlFile::Reset();
    for (auto list : {game::LoadDataFormXML::FirstTables(), game::LoadDataFormXML::GiftTables(),
                      game::LoadDataFormXML::BattleTables(), game::LoadDataFormXML::HeroStageTables()})
        for (const auto& table : list)
            if (table.table != "ScenePatrol") game::LoadDataFormXML::Instance().Run(table);
    // The players' route: two far corners of the square, no idle time; the wall lies between.
    game::ScenePatrolInfo routes;
    routes.sceneNo = 1001;
    routes.selfPointInfo.pointList = {{-15, 0, -15}, {15, 0, 15}, {15, 0, -15}, {-15, 0, 15}};
    routes.selfPointInfo.idleTimeList = {0, 0, 0, 0};
    routes.selfPointInfo.moveSpeedList = {4, 4, 4, 4};
    game::XmlFile::Instance().AddScenePatrolInfo(routes);

    engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
    auto login = std::make_shared<game::UserLoginResp>();
    login->setRoleId(1);
    game::RoleData::Instance().set_UserData(login);
    game::SceneData::Clear();
    game::SceneData& scene = game::SceneData::Instance();
    scene.SaveCurSceneNo(1001);
    game::SceneData::RoleList roles;
    for (int i = 0; i < kFigures; ++i) {
        auto r = std::make_shared<game::SceneRolePointInfo>();
        r->setRoleId(100 + i);
        r->setHeroNo(30000002);
        r->setPointX(static_cast<float>(i % 10) - 5.0f);
        r->setPointZ(static_cast<float>(i / 10) - 2.0f);
        roles.push_back(r);
    }
    scene.SaveRoleCacheList(roles);
    engine::SceneManager::LoadScene("city_001");
    for (int i = 0; i < 10; ++i) engine::Runtime::Instance().Frame();
}

void TearDown() {
    engine::Runtime::Instance().Shutdown();
    game::SceneData::Clear();
    game::XmlFile::Reset();
}

void BM_CityPatrolFrame(benchmark::State& state) {
    BuildCity();
    for (auto _ : state) engine::Runtime::Instance().Frame();
    int walking = 0;
    for (int i = 0; i < kFigures; ++i) {
        engine::GameObject* go = game::SceneData::Instance().GetRoleObj(100 + i);
        if (go && !go->GetComponent<game::OtherRoleController>()->arrivePoint) ++walking;
    }
    state.counters["walking"] = walking;
    TearDown();
}
BENCHMARK(BM_CityPatrolFrame);

void BM_CityPatrolFloor(benchmark::State& state) {
    BuildCity();
    std::vector<engine::Vector3> from, to;
    for (int i = 0; i < kFigures; ++i) {
        from.push_back(game::SceneData::Instance().GetRoleObj(100 + i)->transform()->position());
        to.push_back(i % 2 ? engine::Vector3(15, 0, 15) : engine::Vector3(-15, 0, -15));
    }
    engine::NavMeshPath path;
    engine::RaycastHit hit;
    for (auto _ : state) {
        for (int i = 0; i < kFigures; ++i) {
            engine::NavMesh::CalculatePath(from[static_cast<size_t>(i)], to[static_cast<size_t>(i)],
                                           engine::NavMesh::AllAreas, path);
            engine::Physics::Raycast(from[static_cast<size_t>(i)] + engine::Vector3(0, 20, 0), engine::Vector3::down, hit,
                                     100.0f, game::RoleController::kGroundMask);
            benchmark::DoNotOptimize(path.corners().size());
        }
    }
    TearDown();
}
BENCHMARK(BM_CityPatrolFloor);

}  // namespace

BENCHMARK_MAIN();
