// One whole frame of the city "city_001" as the player meets it: the shipped scene with its
// light camera, the own role under the city camera and fifty other players walking the
// players' patrol route, the graphics quality manager at its high preset; with the projected
// shadow on (a 1024 shadow map rendered every frame, following the own role) and off, switched
// by the manager's shadow setting as the player's setting does. Goal: the shadow pass adds at
// most a quarter to the frame (ShadowOn within 1.25x ShadowOff).
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/render/GraphicsQualityManager.h"
#include "battle/render/ShadowLight.h"
#include "city/SceneData.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "net/records/SceneRecords.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Texture.h"
#include "startup/GameLayers.h"
#include "tables/LoadDataFormXML.h"
#include "tables/TableResources.h"
#include "tables/XmlFile.h"

namespace {

constexpr int kFigures = 50;
constexpr int kOwnId = 1;

game::GraphicsQualityManager* BuildCity() {
    engine::Debug::SetEcho(false);
    engine::Resources::SetRoot(CLIENT_RUN_RESOURCES);
    game::TableResources::SetRoot(CLIENT_RUN_RESOURCES);
    game::XmlFile::Reset();
    for (auto list : {game::LoadDataFormXML::FirstTables(), game::LoadDataFormXML::GiftTables(),
                      game::LoadDataFormXML::BattleTables(), game::LoadDataFormXML::HeroStageTables()})
        for (const auto& table : list)
            if (table.table != "ScenePatrol") game::LoadDataFormXML::Instance().Run(table);
    game::ScenePatrolInfo routes;
    routes.sceneNo = 1001;
    routes.selfPointInfo.pointList = {{-15, 0, -15}, {15, 0, 15}, {15, 0, -15}, {-15, 0, 15}};
    routes.selfPointInfo.idleTimeList = {0, 0, 0, 0};
    routes.selfPointInfo.moveSpeedList = {4, 4, 4, 4};
    game::XmlFile::Instance().AddScenePatrolInfo(routes);
    game::GameLayers::Define();

    engine::Runtime::Instance().Boot(engine::RuntimeOptions{1.0f / 30.0f});
    // The first scene's manager, kept across the load.
    engine::GameObject* kept = engine::GameObject::Create("GraphicsQualityManager");
    auto* quality = kept->AddComponent<game::GraphicsQualityManager>();
    auto login = std::make_shared<game::UserLoginResp>();
    login->setRoleId(kOwnId);
    game::RoleData::Instance().set_UserData(login);
    game::SceneData::Clear();
    game::SceneData& scene = game::SceneData::Instance();
    scene.SaveCurSceneNo(1001);
    game::SceneData::RoleList roles;
    auto own = std::make_shared<game::SceneRolePointInfo>();
    own->setRoleId(kOwnId);
    own->setHeroNo(30000001);
    roles.push_back(own);
    for (int i = 0; i < kFigures; ++i) {
        auto r = std::make_shared<game::SceneRolePointInfo>();
        r->setRoleId(100 + i);
        r->setHeroNo(30000002);
        r->setPointX(static_cast<float>(i % 10) - 5.0f);
        r->setPointZ(static_cast<float>(i / 10) - 2.0f);
        roles.push_back(r);
    }
    scene.SaveRoleCacheList(roles);
    engine::SceneManager::LoadScene("city_001");
    for (int i = 0; i < 10; ++i) engine::Runtime::Instance().Frame();
    return quality;
}

void TearDown() {
    engine::Runtime::Instance().Shutdown();
    game::SceneData::Clear();
    game::XmlFile::Reset();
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
    TearDown();
}

void BM_CityFrameShadowOff(benchmark::State& state) { CityFrame(state, false); }
BENCHMARK(BM_CityFrameShadowOff);

void BM_CityFrameShadowOn(benchmark::State& state) { CityFrame(state, true); }
BENCHMARK(BM_CityFrameShadowOn);

}  // namespace

BENCHMARK_MAIN();
