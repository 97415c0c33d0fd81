// 10,000 create-and-return cycles of a pooled skill effect with five particle systems and two
// animations through the battle's effect manager (placing, the recycle component's restart,
// the return), against the spawn pool's bare spawn and despawn of the same prefab (the floor).
// Goal: within 2 times the floor.
#include <benchmark/benchmark.h>

#include "battle/flow/BattleEffectManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/kits/SpawnPool.h"
#include "startup/ResourcesManager.h"

namespace {

constexpr int kCycles = 10000;
constexpr const char* kEffect = "35000101";

struct Boot {
    Boot() {
        engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
    }
    ~Boot() {
        game::BattleEffectManager::Instance().Clear();
        kits::PoolTable::DestroyAll();
        engine::Runtime::Instance().Shutdown();
    }
};

void ThroughTheManager(benchmark::State& state) {
    Boot boot;
    game::BattleEffectManager& fx = game::BattleEffectManager::Instance();
    fx.preLoadEffect(game::BattleEffectType::Skill, kEffect, 1);
    for (auto _ : state)
        for (int i = 0; i < kCycles; ++i) {
            engine::GameObject* e = fx.CreateEffect(game::BattleEffectType::Skill, kEffect, 0, nullptr,
                                                    engine::Vector3(1, 0, 1), engine::Vector3::right, nullptr);
            fx.removeEffect(game::BattleEffectType::Skill, e, 0);
        }
}
BENCHMARK(ThroughTheManager)->Unit(benchmark::kMillisecond);

void BareSpawnAndDespawn(benchmark::State& state) {
    Boot boot;
    engine::GameObject* prefab =
        game::ResourcesManager::get_Instance().LoadEffect("Skill/effect_35000101").gameObject();
    kits::SpawnPool* pool = kits::PoolTable::Create("SkillEffect", engine::GameObject::Create("SkillEffectPool"));
    pool->CreatePrefabPool(prefab->transform(), 1);
    for (auto _ : state)
        for (int i = 0; i < kCycles; ++i) pool->Despawn(pool->Spawn(prefab->transform()));
}
BENCHMARK(BareSpawnAndDespawn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
