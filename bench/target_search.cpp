// One frame of target search in a battle of 60 armies a side (every army asks once), against
// the floor: a plain loop over the same positions computing the same distances and angles and
// keeping the best. Goal: the search within 2 times the floor.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleWarriors.h"
#include "battle/units/Troops.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"

namespace {

// Times target search for two facing sides of armies, once through the battle's registry and once
// as a bare loop over copied positions and facings. Each benchmark builds its own Field, which
// boots the runtime, loads the scene and places the armies from a fixed seed, so both work on the
// same layout. Neither loop advances a frame, so the copies taken at set-up stay comparable with
// the armies throughout.
constexpr int kPerSide = 60;

struct Field {
    Field() {
        engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        engine::SceneManager::LoadScene("TestBattle");
        // Seeded after the scene is loaded and just before the first placement, so random numbers
        // drawn during loading cannot shift the layout.
        engine::Random::InitState(7);
        registry = std::make_unique<game::BattleWarriors>();
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < kPerSide; ++i) {
                game::WarriorData d =
                    game::WarriorData::Parse(std::string(side ? "red " : "blue ") + std::to_string(side * 100 + i) + " 2 0 20001 -");
                d.lookRange = 8;
                d.attackRange = 3;
                d.minAttackRange = 0.5f;
                engine::Vector3 at(engine::Random::Range(0.5f, 9.5f), 0, engine::Random::Range(0.5f, 19.5f));
                // Blue stands at x from 0.5 to 9.5 and red at 10.5 to 19.5, so the sides never
                // overlap.
                if (side) at.x += 10;
                d.spawnPosition = at;
                game::Warrior* w = registry->Load(d);
                w->getTroops()->Auto = true;
                armies.push_back(w);
            }
        for (game::Warrior* w : armies) {
            positions.push_back(w->getTroops()->GetPos());
            facings.push_back(w->getTroops()->GetDir());
        }
    }
    ~Field() {
        // The plain pointers go first, then the registry they came from, and the runtime last.
        armies.clear();
        registry.reset();
        engine::Runtime::Instance().Shutdown();
    }
    std::unique_ptr<game::BattleWarriors> registry;
    std::vector<game::Warrior*> armies;
    std::vector<engine::Vector3> positions;
    std::vector<engine::Vector3> facings;
};

void SearchAttackTargetFrame(benchmark::State& state) {
    Field field;
    for (auto _ : state)
        for (game::Warrior* w : field.armies) benchmark::DoNotOptimize(field.registry->searchAttackTarget(w));
    state.SetItemsProcessed(state.iterations() * 2 * kPerSide);
}
BENCHMARK(SearchAttackTargetFrame);

void PlainDistanceAndAngleLoop(benchmark::State& state) {
    Field field;
    const auto& p = field.positions;
    const auto& f = field.facings;
    for (auto _ : state)
        for (size_t s = 0; s < p.size(); ++s) {
            // Armies 0 to 59 are blue and 60 to 119 red, so each searcher scans only the other
            // side's block.
            size_t first = s < kPerSide ? kPerSide : 0;
            int best = -1;
            float bestAngle = 0, bestDistance = 0;
            for (size_t c = first; c < first + kPerSide; ++c) {
                engine::Vector3 to = p[c] - p[s];
                float d = to.magnitude();
                float a = engine::Vector3::Angle(f[s], to);
                // The literal 3 repeats the attackRange set in Field; change them together. Within
                // it the smaller angle wins, and while the best is beyond it the nearer one wins.
                // With a best at distance 5, a candidate at 4 replaces it, then one at 2 and 100
                // degrees, then one at 2.5 and 30 degrees; one at 1 and 40 degrees does not.
                if (best < 0 || (d <= 3 && a < bestAngle) || (bestDistance > 3 && d < bestDistance)) {
                    best = static_cast<int>(c);
                    bestAngle = a;
                    bestDistance = d;
                }
            }
            benchmark::DoNotOptimize(best);
        }
    state.SetItemsProcessed(state.iterations() * 2 * kPerSide);
}
BENCHMARK(PlainDistanceAndAngleLoop);

}  // namespace

BENCHMARK_MAIN();
