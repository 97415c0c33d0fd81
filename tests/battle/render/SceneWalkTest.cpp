// A city scene at low texture quality with the light camera, a two-layer baked terrain, a ground
// for the baked light and a building: the hero walks behind the building and back while the
// camera follows, and each frame shows what the player would see of the shadows, the terrain,
// the hero's light and the building.
#include "battle/render/SceneRenderWorld.h"

#include "battle/render/GraphicsQualityManager.h"
#include "battle/render/HeroSimulateLight.h"
#include "battle/render/HeroTransparentBuilding.h"
#include "battle/render/TerrainBake.h"
#include "battle/render/TerrainBakeTwoLayers.h"
#include "battle/render/TransparentBuilding.h"
#include "model/GraphicsInfo.h"
#include "platform/engine/PlayerPrefs.h"

namespace rendertest::scene_walk_test {
namespace {

class SceneWalk : public SceneRenderWorld {};

TEST_F(SceneWalk, TheHeroWalksBehindABuildingAndBack) {
    // The player's own preset: everything on but low texture quality.
    game::GraphicsInfo preset(3);
    preset.textureQuality = GraphicsQualityManager::TextureQuality::Low;
    engine::PlayerPrefs::SetString("GraphicsInfo", preset.ToString());
    CreateManager();
    engine::iPhone::set_generation(static_cast<engine::iPhoneGeneration>(21));
    engine::GameObject::Create("InitializedMgr")->AddComponent<game::InitializedMgr>()->set_enabled(false);

    // The ground for the baked light: the terrain's shape with a collider on layer 9.
    engine::GameObject* ground = MakeTerrain();
    ground->set_name("Ground");
    ground->set_layer(kGround);
    ground->AddComponent<engine::MeshCollider>();
    ground->GetComponent<engine::Renderer>()->lightmapScaleOffset = Vector4(1, 1, 0, 0);
    engine::GameObject* terrain = MakeTerrain();
    engine::Camera* main = MakeMain(Vector3(60, 5, 80));
    engine::GameObject* bakeCamera = engine::GameObject::Create("BakeCamera");
    bakeCamera->SetActive(false);
    bakeCamera->AddComponent<engine::Camera>();
    bakeCamera->AddComponent<game::BakeT4M>()->t4mTerrain = terrain;
    bakeCamera->SetActive(true);
    engine::Camera* lightCam = MakeLightCamera();
    game::ShadowLight* light = AddShadowLight(lightCam);

    engine::GameObject* building = engine::GameObject::Create("House");
    building->transform()->set_position(Vector3(100, 0, 90));
    building->AddComponent<engine::BoxCollider>()->size = Vector3(6, 10, 4);
    auto own = std::make_shared<engine::Material>(engine::Shader::Find("Velmoran/Building/Diffuse"));
    building->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(own);
    auto* fade = building->AddComponent<game::TransparentBuilding>();

    engine::GameObject* hero = engine::GameObject::Create("Hero");
    hero->SetActive(false);
    hero->transform()->set_position(Vector3(60, 0, 100));
    engine::GameObject* model = engine::GameObject::Create("Model");
    model->transform()->SetParent(hero->transform(), false);
    model->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(
        std::make_shared<engine::Material>(engine::Shader::Find("Velmoran/Character/MainCity")));
    hero->AddComponent<game::HeroSimulateLight>()->artNo = "3001";
    hero->AddComponent<game::HeroTransparentBuilding>();
    hero->SetActive(true);
    light->followTarget = hero->transform();

    float minAlpha = 1.0f;
    int rebuilds = 0;
    Vector3 origin(-1, -1, -1);
    game::BakeT4M_TwoLayers* layers = nullptr;
    Vector3 last;
    int frames = 0;
    auto frame = [&](float dx) {
        hero->transform()->set_position(hero->transform()->position() + Vector3(dx, 0, 0));
        main->transform()->set_position(hero->transform()->position() + Vector3(0, 5, -20));
        world.Step();
        const Vector3 at = hero->transform()->position();
        // The light camera hangs above the hero after the frame's moves; the map rendered in the
        // frame's update, from where the camera hung before, has the hero of the last frame at
        // its centre.
        EXPECT_EQ(lightCam->transform()->position(), at + Vector3(0, 30, 0));
        if (frames++ > 0) {
            const Vector4 clip = engine::Shader::GetGlobalMatrix("_x_lightVP") * Vector4(last.x, last.y, last.z, 1);
            EXPECT_NEAR(clip.x, 0, 1e-3f);
            EXPECT_NEAR(clip.y, 0, 1e-3f);
        }
        last = at;
        if (!layers) layers = main->gameObject()->GetComponent<game::BakeT4M_TwoLayers>();
        if (layers && layers->target) {
            // The near patch is never more than 20 behind the hero.
            EXPECT_LE((at - layers->currentOrigin).magnitude(), 20.0f + 1e-3f);
            if (!(layers->currentOrigin == origin)) {
                ++rebuilds;
                origin = layers->currentOrigin;
                EXPECT_FALSE(layers->terrainMeshTrianglesNear.empty());
            }
        }
        if (fade->effectMaterial) minAlpha = std::min(minAlpha, fade->effectMaterial->GetColor("_Color").a);
    };
    for (int i = 0; i < 120; ++i) frame(40.0f / 120);  // 4 s to x 100, behind the house
    for (int i = 0; i < 15; ++i) frame(0);
    EXPECT_TRUE(fade->isTransparent);
    EXPECT_FLOAT_EQ(minAlpha, 0.5f);
    EXPECT_EQ(building->GetComponent<engine::Renderer>()->sharedMaterial(), fade->effectMaterial);
    for (int i = 0; i < 120; ++i) frame(-40.0f / 120);  // and back
    for (int i = 0; i < 15; ++i) frame(0);
    EXPECT_FALSE(fade->isTransparent);
    EXPECT_EQ(building->GetComponent<engine::Renderer>()->sharedMaterial(), own);
    EXPECT_GE(rebuilds, 3);  // the first patch, one on the way out, one on the way back

    // The hero stands at (60, 0, 100): the lightmap coordinate of that point of the ground.
    std::shared_ptr<engine::Material> lit = model->GetComponent<engine::Renderer>()->sharedMaterial();
    const Vector4 uv = lit->GetVector("_x_lightmapUV");
    EXPECT_NEAR(uv.x, 60.0f / 200, 1e-4f);
    EXPECT_NEAR(uv.y, 100.0f / 200, 1e-4f);
    EXPECT_EQ(lit->GetTexture("_x_lightmap"), lightmap);
    EXPECT_EQ(terrain->GetComponent<engine::Renderer>()->sharedMaterial(), layers->farMat);
    ASSERT_TRUE(light->shadowMap);
    EXPECT_EQ(light->shadowMap->width(), 512);
}

}  // namespace
}  // namespace rendertest::scene_walk_test
