// The battle raises some events every frame (camera and army moves) or on every hit, with or
// without listeners, and tears hundreds of unit listeners down in one raise at the end.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/flow/MessageDispatcher.h"

using game::MessageDispatcher;

namespace {

struct Hud {
    int moves = 0;
    void OnMove() { ++moves; }
};

struct Unit {
    Unit() {
        MessageDispatcher::Instance().m_kExitBattle += MessageDispatcher::ExitBattle(this, &Unit::OnExit);
    }
    void OnExit() {
        MessageDispatcher::Instance().m_kExitBattle -= MessageDispatcher::ExitBattle(this, &Unit::OnExit);
    }
};

void RaiseWithoutListeners(benchmark::State& state) {
    MessageDispatcher& hub = MessageDispatcher::Instance();
    for (auto _ : state) {
        hub.FireWarriorMove();
        hub.FireKillTips(3);
    }
}
BENCHMARK(RaiseWithoutListeners);

void RaiseToOneListener(benchmark::State& state) {
    MessageDispatcher& hub = MessageDispatcher::Instance();
    Hud hud;
    MessageDispatcher::WarriorMove listener(&hud, &Hud::OnMove);
    hub.m_kWarriorMove += listener;
    for (auto _ : state) hub.FireWarriorMove();
    hub.m_kWarriorMove -= listener;
    benchmark::DoNotOptimize(hud.moves);
}
BENCHMARK(RaiseToOneListener);

void ExitBattleWithUnitsLeaving(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<Unit>> units;
        for (int64_t i = 0; i < state.range(0); ++i) units.push_back(std::make_unique<Unit>());
        state.ResumeTiming();
        MessageDispatcher::Instance().FireExitBattle();
    }
}
BENCHMARK(ExitBattleWithUnitsLeaving)->Arg(500);

}  // namespace

BENCHMARK_MAIN();
