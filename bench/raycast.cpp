// One ray against 5,000 box colliders through Physics::Raycast, against the floor: a plain loop
// of ray-box slab tests over the same boxes' world extents in flat arrays. Goal: the raycast
// within 5 times the floor.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

namespace {

constexpr int kBoxes = 5000;

// Boxes on a 100 x 50 lattice in the xz plane, 1 unit wide, every other row raised.
engine::Vector3 PlaceOf(int i) {
    return {static_cast<float>(i % 100) * 2.0f, static_cast<float>((i / 100) % 2), static_cast<float>(i / 100) * 2.0f};
}

const engine::Ray kRay({-1.0f, 0.5f, -1.0f}, {1.0f, 0.0f, 0.9f});

void Floor(benchmark::State& state) {
    std::vector<float> lo[3], hi[3];
    for (auto& v : lo) v.resize(kBoxes);
    for (auto& v : hi) v.resize(kBoxes);
    for (int i = 0; i < kBoxes; ++i) {
        const engine::Vector3 p = PlaceOf(i);
        for (int a = 0; a < 3; ++a) {
            lo[a][static_cast<size_t>(i)] = p[a] - 0.5f;
            hi[a][static_cast<size_t>(i)] = p[a] + 0.5f;
        }
    }
    const engine::Vector3 inv(1.0f / kRay.direction.x, 1.0f / kRay.direction.y, 1.0f / kRay.direction.z);
    for (auto _ : state) {
        float best = std::numeric_limits<float>::infinity();
        int hit = -1;
        for (size_t i = 0; i < static_cast<size_t>(kBoxes); ++i) {
            float tmin = 0.0f, tmax = best;
            for (int a = 0; a < 3; ++a) {
                float t0 = (lo[a][i] - kRay.origin[a]) * inv[a], t1 = (hi[a][i] - kRay.origin[a]) * inv[a];
                if (t0 > t1) std::swap(t0, t1);
                tmin = std::max(tmin, t0);
                tmax = std::min(tmax, t1);
            }
            if (tmin <= tmax) {
                best = tmin;
                hit = static_cast<int>(i);
            }
        }
        benchmark::DoNotOptimize(hit);
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
}

void PhysicsRaycast(benchmark::State& state) {
    engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
    for (int i = 0; i < kBoxes; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Box");
        go->transform()->set_position(PlaceOf(i));
        go->AddComponent<engine::BoxCollider>();
    }
    engine::RaycastHit warm;
    engine::Physics::Raycast(kRay, warm);  // the colliders' matrices cached
    for (auto _ : state) {
        engine::RaycastHit hit;
        benchmark::DoNotOptimize(engine::Physics::Raycast(kRay, hit));
        benchmark::DoNotOptimize(hit.distance);
    }
    state.SetItemsProcessed(state.iterations() * kBoxes);
    engine::Runtime::Instance().Shutdown();
}

}  // namespace

BENCHMARK(Floor);
BENCHMARK(PhysicsRaycast);
BENCHMARK_MAIN();
