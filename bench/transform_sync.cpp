// One frame of a real-time battle's position exchange: 60 remote heroes played back by full
// interpolators (20 states each) and the upload pass over 60 own heroes that all moved, against
// the floor: plain loops doing the same maths over arrays (buffer walk and blend; distance and
// angle test and snapshot). Goal: each within 2 times its floor.
#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <vector>

#include "battle/flow/BattleWarriors.h"
#include "battle/flow/FightData.h"
#include "battle/flow/FightMain.h"
#include "battle/units/Troops.h"
#include "model/RoleData.h"
#include "protocol/fight/NetworkTransformInterpolation.h"
#include "protocol/fight/NetworkTransformManager.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"

namespace {

// Four benchmarks form two pairs, each setting a game path beside a plain loop over copied data.
// Each one builds its own Field ahead of the timed loop, so scene loading and warrior creation
// stay out of the figures, and the engine shuts down when that Field leaves scope. Field fills the
// interpolators first and copies their buffers afterwards, which gives both halves of the first
// pair the same input. Rates count 60 items per iteration, so the results within a pair compare
// directly.
constexpr int kArmies = 60;
// Taken from the interpolator so that the copied arrays keep the length of bufferedStates.
constexpr int kStates = game::NetworkTransformInterpolation::kBufferSize;

// The pointers refer to engine objects that Field does not delete; buffers, last and current are
// values the plain loops can use without touching the scene.
struct Field {
    Field() {
        engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
        engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
        game::RoleData::Instance().set_CurrentBattleState(game::BattleState::PVE);
        engine::SceneManager::LoadScene("TestBattle");
        game::BattleWarriors& registry = game::FightMain::s_instance()->getBattleWarriors();
        manager = game::NetworkTransformManager::Instance();
        const double now = engine::Time::time() * 1000.0;
        for (int i = 0; i < kArmies; ++i) {
            // The second number runs from 2000 to 2059 here and from 1000 to 1059 for own heroes,
            // so no two warriors share one.
            game::WarriorData remote = game::WarriorData::Parse("red " + std::to_string(2000 + i) + " 2 0 20001 -");
            remote.spawnPosition = engine::Vector3(16, 0, 16);
            game::Warrior* r = registry.Load(remote);
            auto* interpolator = r->getTroops()->GetGameObject()->AddComponent<game::NetworkTransformInterpolation>();
            interpolator->setWarrior(r);
            interpolator->StartReceiving();
            // States arrive oldest first, 50 ms apart: with 20 of them the stamps run from now -
            // 1000 to now - 50.
            for (int s = 0; s < kStates; ++s)
                interpolator->ReceivedTransform(game::NetworkTransform::Create(
                    engine::Vector3(10 + 0.1f * s, 0, 10), engine::Vector3(0, 3.0f * s, 0), now - 1000 + 50.0 * s));
            interpolators.push_back(interpolator);

            game::WarriorData own = game::WarriorData::Parse("blue " + std::to_string(1000 + i) + " 2 0 20001 -");
            own.spawnPosition = engine::Vector3(4, 0, 4);
            game::Warrior* o = registry.Load(own);
            registry.SelfWarriorList.push_back(o);
            manager->lastStateDic[o->getWarriorData().GetObjId()] =
                game::NetworkTransform::FromTransform(*o->getTroops()->GetTransform());
            heroes.push_back(o->getTroops()->GetTransform());
        }
        // Copied only after the loop above has delivered every state, so no array is taken half
        // filled.
        for (auto* i : interpolators) buffers.push_back(i->bufferedStates);
        for (auto* h : heroes) {
            last.push_back(game::NetworkTransform::FromTransform(*h));
            current.push_back(game::NetworkTransform::FromTransform(*h));
        }
    }
    ~Field() { engine::Runtime::Instance().Shutdown(); }

    game::NetworkTransformManager* manager = nullptr;
    std::vector<game::NetworkTransformInterpolation*> interpolators;
    std::vector<engine::Transform*> heroes;
    std::vector<std::array<game::NetworkTransform, kStates>> buffers;
    std::vector<game::NetworkTransform> last, current;
};

void InterpolatorsFrame(benchmark::State& state) {
    Field field;
    for (auto _ : state)
        for (auto* i : field.interpolators) i->Update();
    state.SetItemsProcessed(state.iterations() * kArmies);
}
BENCHMARK(InterpolatorsFrame);

void PlainInterpolationLoop(benchmark::State& state) {
    Field field;
    // Read once, so every iteration repeats the same walk.
    const double render = engine::Time::time() * 1000.0 - 200;
    std::vector<engine::Vector3> targets(kArmies);
    std::vector<engine::Quaternion> rotations(kArmies);
    for (auto _ : state)
        for (int a = 0; a < kArmies; ++a) {
            const auto& b = field.buffers[static_cast<size_t>(a)];
            // The walk takes index 0 as the newest state and stops at the first one not later than
            // render. If the clock has not moved since setup, that is about index 3, the state
            // sent with s = 16, and x comes out near 11.6.
            int i = 0;
            while (i < kStates - 1 && b[static_cast<size_t>(i)].timeStamp > render) ++i;
            const auto& lhs = b[static_cast<size_t>(i)];
            const auto& rhs = b[static_cast<size_t>(i > 0 ? i - 1 : 0)];
            const double length = rhs.timeStamp - lhs.timeStamp;
            // When i is 0 both ends are the same state, so length is 0; t = 0 then holds that
            // state and avoids a division by zero.
            const float t = length <= 0.0001 ? 0.0f : static_cast<float>((render - lhs.timeStamp) / length);
            rotations[static_cast<size_t>(a)] = engine::Quaternion::Slerp(lhs.Rotation(), rhs.Rotation(), t);
            targets[static_cast<size_t>(a)] = engine::Vector3::Lerp(lhs.position, rhs.position, t);
            benchmark::DoNotOptimize(targets[static_cast<size_t>(a)]);
        }
    state.SetItemsProcessed(state.iterations() * kArmies);
}
BENCHMARK(PlainInterpolationLoop);

void UploadPass(benchmark::State& state) {
    Field field;
    float step = 0;
    for (auto _ : state) {
        // Each iteration moves the heroes 0.01 along x, five times the 0.002 threshold in
        // PlainUploadLoop.
        step += 0.01f;
        for (auto* h : field.heroes) h->set_position(engine::Vector3(4 + step, 0, 4));
        field.manager->LoopCollectPosition();
        benchmark::DoNotOptimize(field.manager->collectData.data());
        // Emptied on each pass so that entries do not pile up across iterations.
        field.manager->collectData.clear();
    }
    state.SetItemsProcessed(state.iterations() * kArmies);
}
BENCHMARK(UploadPass);

void PlainUploadLoop(benchmark::State& state) {
    Field field;
    float step = 0;
    std::vector<std::array<float, 5>> out;
    out.reserve(kArmies);
    for (auto _ : state) {
        step += 0.01f;
        for (auto& c : field.current) c.position = engine::Vector3(4 + step, 0, 4);
        for (size_t i = 0; i < field.current.size(); ++i) {
            const auto& c = field.current[i];
            auto& l = field.last[i];
            // A hero is skipped only if both differences are within the threshold; once the
            // position differs by more, the angle distance is not computed.
            if (engine::Vector3::Distance(l.position, c.position) <= 0.002f &&
                engine::Vector3::Distance(l.angleRotation, c.angleRotation) <= 0.002f)
                continue;
            // The next pass measures movement from the state last sent, so small moves that were
            // skipped still add up.
            l = c;
            out.push_back({static_cast<float>(i), c.position.x, c.position.y, c.position.z, c.angleRotation.y});
        }
        benchmark::DoNotOptimize(out.data());
        // Clearing keeps the reserved capacity, so later passes do not allocate.
        out.clear();
    }
    state.SetItemsProcessed(state.iterations() * kArmies);
}
BENCHMARK(PlainUploadLoop);

}  // namespace

BENCHMARK_MAIN();
