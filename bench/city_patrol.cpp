// Fifty other players walking the players' patrol route of the sample city "city_001", one
// whole frame each, against the floor: the same number of navigation path queries and ground
// rays in a plain loop (what each walking figure must ask every frame). Goal: within 2x.
// The route gives no idle time, so every figure walks in every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "PatrolCity.h"
#include "city/OtherRoleController.h"
#include "city/RoleController.h"
#include "city/SceneData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"

namespace {

constexpr int kFigures = 50;

void BuildCity() {
    benchcity::LoadCityTables();
    engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
    benchcity::EnterCity(kFigures, 1, 0);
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
    benchcity::LeaveCity();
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
    benchcity::LeaveCity();
}
BENCHMARK(BM_CityPatrolFloor);

}  // namespace

BENCHMARK_MAIN();
