// One whole frame of the city "city_001" as the player meets it: the shipped scene with its
// light camera, the own role under the city camera and fifty other players walking the
// players' patrol route, the graphics quality manager at its high preset; with the projected
// shadow on (a 1024 shadow map rendered every frame, following the own role) and off, switched
// by the manager's shadow setting as the player's setting does. Goal: the shadow pass adds at
// most a quarter to the frame (ShadowOn within 1.25x ShadowOff).
#include <benchmark/benchmark.h>

#include <memory>

#include "PatrolCity.h"
#include "battle/render/GraphicsQualityManager.h"
#include "battle/render/ShadowLight.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Texture.h"
#include "startup/GameLayers.h"

namespace {

constexpr int kFigures = 50;
constexpr int kOwnId = 1;

game::GraphicsQualityManager* BuildCity() {
    engine::Debug::SetEcho(false);
    benchcity::LoadCityTables();
    game::GameLayers::Define();
    engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
    // The first scene's manager, kept across the load.
    engine::GameObject* kept = engine::GameObject::Create("GraphicsQualityManager");
    auto* quality = kept->AddComponent<game::GraphicsQualityManager>();
    benchcity::EnterCity(kFigures, kOwnId, 30000001);
    return quality;
}

void CityFrame(benchmark::State& state, bool shadow) {
    game::GraphicsQualityManager* quality = BuildCity();
    quality->set_textureQuality(game::GraphicsQualityManager::TextureQuality::High);
    quality->set_shadow(shadow);
    engine::Runtime::Instance().Frame();  // a map is made the frame after the switch
    game::ShadowLight* light = game::ShadowLight::instance();
    engine::Camera* cam = light ? light->shadowLightCam.get() : nullptr;
    const int before = cam ? cam->renderWithShaderCount() : 0;
    for (auto _ : state) engine::Runtime::Instance().Frame();
    // What the frames did: the shadow renders per frame, the map's side, whether it follows.
    state.counters["shadow renders"] =
        cam ? static_cast<double>(cam->renderWithShaderCount() - before) / static_cast<double>(state.iterations()) : -1;
    state.counters["map"] = light && light->shadowMap ? light->shadowMap->width() : 0;
    state.counters["follows"] = light && light->followTarget ? 1 : 0;
    benchcity::LeaveCity();
}

void BM_CityFrameShadowOff(benchmark::State& state) { CityFrame(state, false); }
BENCHMARK(BM_CityFrameShadowOff);

void BM_CityFrameShadowOn(benchmark::State& state) { CityFrame(state, true); }
BENCHMARK(BM_CityFrameShadowOn);

}  // namespace

BENCHMARK_MAIN();
