// Cost of one engine frame per active behaviour, against the floor: a plain loop of virtual
// Update calls over the same behaviours. Goal: the engine within 3x of the floor.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Runtime.h"

namespace {

class Empty : public engine::Behaviour {
public:
    // The clobber is a compiler barrier: it stops the calls from being optimised away while adding
    // almost no work, so what is left is the cost of reaching Update.
    void Update() override { benchmark::ClobberMemory(); }
};

class Waiter : public engine::Behaviour {
public:
    void Update() override { benchmark::ClobberMemory(); }
    void Start() override { StartCoroutine(Wait()); }
    // A million seconds is over 11 days of engine time, so the coroutine stays suspended
    // throughout the measured frames and only the cost of keeping it waiting shows.
    engine::Coroutine Wait() { co_await engine::WaitForSeconds(1e6f); }
};

// Boots the runtime but leaves it running: each caller must call Shutdown after its loop, or the
// next benchmark would boot on top of this one's objects.
template <class T>
std::vector<engine::Behaviour*> Populate(int count) {
    engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
    std::vector<engine::Behaviour*> all;
    all.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) all.push_back(engine::GameObject::Create("B")->AddComponent<T>());
    engine::Runtime::Instance().Frame();  // Start everything
    return all;
}

void Floor(benchmark::State& state) {
    auto all = Populate<Empty>(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Calls through the base pointer, without Frame, so only the virtual dispatch and the
        // barrier are timed.
        for (engine::Behaviour* b : all) b->Update();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Runtime::Instance().Shutdown();
}

void EngineFrame(benchmark::State& state) {
    Populate<Empty>(static_cast<int>(state.range(0)));
    for (auto _ : state) engine::Runtime::Instance().Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Runtime::Instance().Shutdown();
}

void EngineFrameWithWaitingCoroutines(benchmark::State& state) {
    Populate<Waiter>(static_cast<int>(state.range(0)));
    // Read after Populate has run its one frame, since the coroutines begin in Start; before that
    // frame there would be none to count.
    state.counters["coroutines"] = static_cast<double>(engine::Runtime::Instance().CoroutineCount());
    for (auto _ : state) engine::Runtime::Instance().Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Runtime::Instance().Shutdown();
}

}  // namespace

BENCHMARK(Floor)->Arg(1000)->Arg(10000);
BENCHMARK(EngineFrame)->Arg(1000)->Arg(10000);
BENCHMARK(EngineFrameWithWaitingCoroutines)->Arg(1000)->Arg(10000);
BENCHMARK_MAIN();
