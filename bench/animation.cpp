// Cost of advancing 1,000 animated objects by one frame (each an Animation with a looping idle
// clip carrying one event and a queued attack), against the floor: a plain loop over the same
// number of state times adding the frame time and folding it into the clip. Goal: the engine's
// frame within 30 times the floor (each animation's states sit behind their own allocations and
// carry events, fades and a queue that the floor does not have).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/Runtime.h"

namespace {

class Receiver : public engine::Behaviour {
public:
    int steps = 0;
    Receiver() { RegisterMessage("OnStep", &Receiver::OnStep); }
    void OnStep(const std::string&) { ++steps; }
};

void Populate(int count) {
    engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
    auto idle = std::make_shared<engine::AnimationClip>();
    idle->name = "idle";
    idle->length = 1.0f;
    idle->wrapMode = engine::WrapMode::Loop;
    idle->AddEvent({0.5f, "OnStep", ""});
    auto attack = std::make_shared<engine::AnimationClip>();
    attack->name = "attack";
    attack->length = 0.8f;
    attack->wrapMode = engine::WrapMode::Once;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Soldier");
        go->AddComponent<Receiver>();
        auto* anim = go->AddComponent<engine::Animation>();
        anim->AddClip(idle, "idle");
        anim->AddClip(attack, "attack");
        anim->Play("idle");
        anim->PlayQueued("attack");
        anim->GetState("idle")->set_time(static_cast<float>(i % 30) / 30.0f);
    }
    engine::Runtime::Instance().Frame();  // Start everything
}

void Floor(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<float> times(static_cast<size_t>(n)), poses(static_cast<size_t>(n), 0.0f);
    for (int i = 0; i < n; ++i) times[static_cast<size_t>(i)] = static_cast<float>(i % 30) / 30.0f;
    const float dt = 1.0f / 30.0f, length = 1.0f;
    for (auto _ : state) {
        for (size_t i = 0; i < times.size(); ++i) {
            times[i] += dt;
            poses[i] = times[i] - std::floor(times[i] / length) * length;
        }
        benchmark::DoNotOptimize(poses.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void EngineFrame(benchmark::State& state) {
    Populate(static_cast<int>(state.range(0)));
    for (auto _ : state) engine::Runtime::Instance().Frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    engine::Runtime::Instance().Shutdown();
}

}  // namespace

BENCHMARK(Floor)->Arg(1000);
BENCHMARK(EngineFrame)->Arg(1000);
BENCHMARK_MAIN();
