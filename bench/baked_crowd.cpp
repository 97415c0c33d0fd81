// 1,000 baked soldiers in steady playback for 100 frames (each a FrameMeshAnimationPlayer on its
// own object, all sharing one bake of a 250-vertex model), against the floor: a loop handing the
// same keyframe arrays to 1,000 meshes. Goal: within 2x of the floor, and no allocation after the
// first frame (the "allocations" counter counts operator new calls during the timed frames).
// SeenPlayers runs the same crowd based on renderers, with the engine's frame-end visibility
// check of the 1,000 renderers against one camera each frame: what seeing costs on top.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "battle/render/FrameMeshAnimationPlayer.h"
#include "battle/render/FrameMeshAnimationSampler.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Camera.h"
#include "platform/engine/AnimationClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SkinnedMeshRenderer.h"
#include "platform/engine/Transform.h"

namespace {
std::atomic<long> g_news{0};
}  // namespace

void* operator new(std::size_t size) {
    g_news.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// GCC 12 inlines these into the static initialisers and pairs the std::free with the replaced
// operator new above, not with the std::malloc inside it: a false -Wmismatched-new-delete.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace {

constexpr int kFrames = 100;
constexpr float kDt = 1.0f / 30.0f;

std::shared_ptr<const game::FrameMeshAnimationSampler> Bake() {
    engine::GameObject* root = engine::GameObject::Create("Soldier");
    engine::GameObject* bone = engine::GameObject::Create("Bip01");
    bone->transform()->SetParent(root->transform(), false);
    engine::GameObject* body = engine::GameObject::Create("Body");
    body->transform()->SetParent(root->transform(), false);
    auto mesh = std::make_shared<engine::Mesh>();
    std::vector<int> tris;
    for (int i = 0; i < 250; ++i) {
        mesh->vertices.push_back({static_cast<float>(i) * 0.01f, 0, 0});
        mesh->normals.push_back({0, 0, 1});
        mesh->uv.push_back({0, 0});
        engine::BoneWeight w;
        w.weight = {1, 0, 0, 0};
        mesh->boneWeights.push_back(w);
        if (i + 2 < 250) tris.insert(tris.end(), {i, i + 1, i + 2});
    }
    mesh->set_triangles(tris);
    mesh->bindposes = {engine::Matrix4x4::identity};
    auto* skin = body->AddComponent<engine::SkinnedMeshRenderer>();
    skin->set_sharedMesh(mesh);
    skin->set_bones({engine::Ref<engine::Transform>(bone->transform())});
    auto* anim = root->AddComponent<engine::Animation>();
    auto idle = std::make_shared<engine::AnimationClip>();
    idle->name = "idle";
    idle->length = 1.0f;
    idle->wrapMode = engine::WrapMode::Loop;
    engine::BoneCurve curve;
    curve.path = "Bip01";
    curve.position = {{0.0f, {0, 0, 0}}, {1.0f, {0, 1, 0}}};
    idle->curves.push_back(curve);
    anim->AddClip(idle, "idle");
    auto sampler = std::make_shared<game::FrameMeshAnimationSampler>();
    sampler->SampleAndUnityDynamicBatching(anim, 15, nullptr);
    engine::DestroyImmediate(root);
    return sampler;
}

void Floor(benchmark::State& state) {
    engine::Runtime::Instance().Boot(engine::RuntimeOptions{kDt});
    auto sampler = Bake();
    const auto& keys = sampler->animation()->clips.at("idle").keyframes;
    std::vector<engine::Mesh> meshes(static_cast<size_t>(state.range(0)));
    for (auto& m : meshes) m.vertices = keys[0].allVertices[0];
    float t = 0;
    for (auto _ : state) {
        for (int f = 0; f < kFrames; ++f) {
            t += kDt;
            const size_t k = static_cast<size_t>(t * 15.0f) % keys.size();
            for (auto& m : meshes) {
                m.vertices = keys[k].allVertices[0];
                m.normals = keys[k].allNormals[0];
            }
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * kFrames);
    engine::Runtime::Instance().Shutdown();
}

void BakedPlayers(benchmark::State& state) {
    engine::Runtime::Instance().Boot(engine::RuntimeOptions{kDt});
    auto sampler = Bake();
    std::vector<std::unique_ptr<game::FrameMeshAnimationPlayer>> players;
    for (int i = 0; i < state.range(0); ++i) {
        auto p = std::make_unique<game::FrameMeshAnimationPlayer>(sampler, nullptr, engine::GameObject::Create("S"), 0);
        p->set_cullingType(game::FrameMeshAnimationCullingType::AlwaysAnimate);
        p->Play("idle");
        p->Update(kDt);  // the first frame makes the mesh
        players.push_back(std::move(p));
    }
    long news = 0;
    for (auto _ : state) {
        const long before = g_news.load();
        for (int f = 0; f < kFrames; ++f)
            for (auto& p : players) p->Update(kDt);
        news += g_news.load() - before;
        benchmark::ClobberMemory();
    }
    state.counters["allocations"] = static_cast<double>(news);
    state.SetItemsProcessed(state.iterations() * state.range(0) * kFrames);
    players.clear();
    engine::Runtime::Instance().Shutdown();
}

void SeenPlayers(benchmark::State& state) {
    engine::Runtime::Instance().Boot(engine::RuntimeOptions{kDt});
    auto sampler = Bake();
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->transform()->set_position({0, 0, -30});
    eye->AddComponent<engine::Camera>();
    std::vector<std::unique_ptr<game::FrameMeshAnimationPlayer>> players;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject* go = engine::GameObject::Create("S");
        // A 40 x 25 block, partly outside the view, so both answers are computed.
        go->transform()->set_position({static_cast<float>(i % 40) - 20.0f, static_cast<float>(i / 40) - 12.0f, 0});
        auto p = std::make_unique<game::FrameMeshAnimationPlayer>(sampler, nullptr, go, 0);
        p->Play("idle");
        p->Update(kDt);  // the first frame makes the mesh
        players.push_back(std::move(p));
    }
    engine::Renderer::VisibilityPass();  // the first look sends the events
    long news = 0;
    for (auto _ : state) {
        const long before = g_news.load();
        for (int f = 0; f < kFrames; ++f) {
            for (auto& p : players) p->Update(kDt);
            engine::Renderer::VisibilityPass();
        }
        news += g_news.load() - before;
        benchmark::ClobberMemory();
    }
    state.counters["allocations"] = static_cast<double>(news);
    state.SetItemsProcessed(state.iterations() * state.range(0) * kFrames);
    players.clear();
    engine::Runtime::Instance().Shutdown();
}

}  // namespace

BENCHMARK(Floor)->Arg(1000);
BENCHMARK(BakedPlayers)->Arg(1000);
BENCHMARK(SeenPlayers)->Arg(1000);
BENCHMARK_MAIN();
