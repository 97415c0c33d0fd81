// Terrain baking on the test clock: when the bakes run at all, their sizes and formats, the
// texture quality raised in memory for the single bake and given back on each path, and the
// two-layer scheme's far bake, near patch and coordinate transform.
#include "battle/render/SceneRenderWorld.h"

#include "battle/render/GraphicsQualityManager.h"
#include "battle/render/TerrainBake.h"
#include "battle/render/TerrainBakeTwoLayers.h"
#include "model/GraphicsInfo.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"

namespace rendertest::terrain_bake_test {
namespace {

using game::BakeT4M;
using game::BakeT4M_TwoLayers;
using TQ = GraphicsQualityManager::TextureQuality;

// Sets up fake devices, stored quality settings and terrains, starts the single or the two-layer
// terrain bake, and reads back textures, materials, layers, logs and draw counts. BakeT4M does its
// work as its object is activated, so device facts and quality must be in place before Bake is
// called. With two layers it hands over to a BakeT4M_TwoLayers on the main camera, which starts in
// a later step and follows the shadow light's target. Formats builds the device's support mask,
// where a format with value n is bit n.
constexpr unsigned Formats(std::initializer_list<engine::RenderTextureFormat> list) {
    unsigned bits = 0;
    for (auto f : list) bits |= 1u << static_cast<int>(f);
    return bits;
}

// The scene helpers and the world come from SceneRenderWorld. A test that wants BakeT4M to go
// ahead calls LowQualityDevice first, since high texture quality, a device of level zero or an
// absent start-up manager each stop the bake.
class TerrainBakeTest : public SceneRenderWorld {
protected:
    // The player's stored preset (low: texture quality Low), the manager applying it, a device
    // of level High and the start-up manager (its start never runs).
    GraphicsQualityManager* LowQualityDevice(int generation = 21) {
        // Stored before the manager is created, because the manager takes up the preset then; the
        // check two lines down relies on it.
        engine::PlayerPrefs::SetString("GraphicsInfo", game::GraphicsInfo(1).ToString());
        GraphicsQualityManager* quality = CreateManager();
        EXPECT_EQ(quality->textureQuality(), TQ::Low);
        engine::iPhone::set_generation(static_cast<engine::iPhoneGeneration>(generation));
        engine::GameObject::Create("InitializedMgr")->AddComponent<game::InitializedMgr>()->set_enabled(false);
        return quality;
    }
    // Changes two facts and keeps the others as they were. The default mask has all bits set, so
    // each format counts as supported.
    void Device(int maxTextureSize, unsigned formats = ~0u) {
        engine::SystemInfo::Facts f = engine::SystemInfo::facts();
        f.maxTextureSize = maxTextureSize;
        f.supportedRenderTextureFormats = formats;
        engine::SystemInfo::Override(f);
    }
    BakeT4M* Bake(engine::GameObject* terrain, bool twoLayers) {
        engine::GameObject* go = engine::GameObject::Create("BakeCamera");
        // Kept inactive until the terrain and the mode are set. Activation runs the bake, so its
        // results and its refusals can be read as soon as this function returns.
        go->SetActive(false);
        go->AddComponent<engine::Camera>();
        auto* bake = go->AddComponent<BakeT4M>();
        bake->t4mTerrain = terrain;
        bake->usePlaneB = twoLayers;
        go->SetActive(true);
        return bake;
    }
    // Returns the shared instance itself, so comparing pointers tells whether a terrain's material
    // was replaced.
    static std::shared_ptr<engine::Material> Drawn(engine::GameObject* go) {
        return go->GetComponent<engine::Renderer>()->sharedMaterial();
    }
    // The near patch's mesh.
    static std::shared_ptr<engine::Mesh> Near() {
        // Looked up by name on each call, with null as the answer while there is no patch object.
        engine::GameObject* near = engine::GameObject::Find("BakeT4M_TwoLayers_Near");
        return near ? near->GetComponent<engine::MeshFilter>()->sharedMesh() : nullptr;
    }
    // The exact text of the low preset, compared with the preferences to show that a temporary
    // raise was not written there.
    const std::string stored = game::GraphicsInfo(1).ToString();
};

TEST_F(TerrainBakeTest, AtHighTextureQualityNothingIsBaked) {
    CreateManager();
    MakeMain(Vector3(0, 50, 0));
    engine::GameObject* terrain = MakeTerrain();
    const auto own = Drawn(terrain);
    for (bool twoLayers : {true, false}) {
        engine::GameObject* go = Bake(terrain, twoLayers)->gameObject();
        world.Step();
        // The component has removed itself by the end of the step, while the object that held it
        // remains.
        EXPECT_EQ(go->GetComponent<BakeT4M>(), nullptr);
        // The two-layer request was not passed on to the main camera either.
        EXPECT_EQ(engine::Camera::main()->gameObject()->GetComponent<BakeT4M_TwoLayers>(), nullptr);
        EXPECT_EQ(Drawn(terrain), own);
    }
}

TEST_F(TerrainBakeTest, TheSingleBakeTakesTheLargestSizeAndFirstFormatTheDeviceHas) {
    using F = engine::RenderTextureFormat;
    // The size is capped at 4096 and follows the device down to 2048, while 1024 is refused.
    // RGB565 is taken first, then ARGB4444, then ARGB32: a device with the last two gets ARGB4444.
    // A device offering none of the three is refused.
    struct Case {
        int maxSize;
        unsigned formats;
        int size;          // 0: no bake
        F format;
        const char* error;  // logged when there is no bake
    } cases[] = {
        {8192, ~0u, 4096, F::RGB565, ""},
        {4096, Formats({F::ARGB4444, F::ARGB32}), 4096, F::ARGB4444, ""},
        {2048, Formats({F::ARGB32}), 2048, F::ARGB32, ""},
        {1024, ~0u, 0, F::Default, "BakeT4M error. MaxTextureSize:1024"},
        {4096, Formats({F::Default}), 0, F::Default, "BakeT4M error. Unsupported format of RenderTexture."},
    };
    LowQualityDevice();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxSize);
        Device(c.maxSize, c.formats);
        engine::GameObject* terrain = MakeTerrain();
        // Opened before the bake, because a refusal is logged during activation.
        testsupport::LogCapture log;
        BakeT4M* bake = Bake(terrain, false);
        if (c.size == 0) {
            EXPECT_TRUE(log.Contains(c.error));
            world.Step();
            EXPECT_EQ(terrain->GetComponent<BakeT4M>(), nullptr);
            continue;
        }
        ASSERT_TRUE(bake->bakedRT);
        EXPECT_EQ(bake->bakedRT->width(), c.size);
        EXPECT_EQ(bake->bakedRT->format(), c.format);
        // One render is all the single bake needs; the camera is found disabled below, so it does
        // not draw the terrain again on later frames.
        EXPECT_EQ(bake->bakedRT->renderCount(), 1);
        EXPECT_EQ(terrain->layer(), 8);
        auto* camera = bake->GetComponent<engine::Camera>();
        // The mask 1 << 8 matches the layer the terrain was just moved to, which keeps other
        // layers out of the texture.
        EXPECT_EQ(camera->cullingMask, 1 << 8);
        EXPECT_FALSE(camera->enabled());
        std::shared_ptr<engine::Material> m = Drawn(terrain);
        EXPECT_EQ(m->shader(), engine::Shader::Find("T4MShaders/ShaderModel2/Diffuse/T4M 4 Textures_Lightmap_Baked"));
        EXPECT_EQ(m->mainTexture(), bake->bakedRT);
        // The local pointer m keeps the material alive past this line, so the test can see that
        // the texture was taken off it and the temporary target given back.
        engine::DestroyImmediate(bake->gameObject());
        EXPECT_EQ(m->mainTexture(), nullptr);
        EXPECT_EQ(engine::RenderTexture::TemporaryInUse(), 0u);
        engine::DestroyImmediate(terrain);
    }
}

TEST_F(TerrainBakeTest, ADeviceOfLevelZeroOrNoStartUpManagerIsNotBaked) {
    LowQualityDevice(1);
    testsupport::LogCapture log;
    Bake(MakeTerrain(), false);
    EXPECT_TRUE(log.Contains("BakeT4M error. iPhoneGeneration:1"));
    // With the manager gone and the generation back at 21, which bakes in the other tests, the
    // second refusal comes from the absent manager, although the message names the generation.
    engine::DestroyImmediate(engine::GameObject::Find("InitializedMgr"));
    engine::iPhone::set_generation(static_cast<engine::iPhoneGeneration>(21));
    Bake(MakeTerrain(), false);
    EXPECT_TRUE(log.Contains("BakeT4M error. iPhoneGeneration:21"));
    testsupport::LogCapture missing;
    // The manager is still absent here, yet the missing terrain gets its own message, so that
    // check is not hidden by the device check.
    Bake(nullptr, false);
    EXPECT_TRUE(missing.Contains("BakeT4M error: Missing t4mTerrain reference."));
}

TEST_F(TerrainBakeTest, TheSingleBakeRaisesTheQualityInMemoryAndEveryPathGivesItBackOnce) {
    struct Case {
        const char* path;
        // Each entry ends the raised quality in its own way: by time, pause, quit or destruction
        // of the component.
        std::function<void(BakeT4M*)> end;
    } cases[] = {
        {"3 s", [&](BakeT4M*) { world.Advance(3.1f); }},
        {"pause", [](BakeT4M*) { engine::Runtime::Instance().ApplicationPause(true); }},
        {"quit", [](BakeT4M*) { engine::Runtime::Instance().ApplicationQuit(); }},
        {"destroy", [](BakeT4M* b) { engine::DestroyImmediate(b); }},
    };
    GraphicsQualityManager* quality = LowQualityDevice();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        BakeT4M* bake = Bake(MakeTerrain(), false);
        EXPECT_EQ(quality->textureQuality(), TQ::High);
        EXPECT_EQ(engine::PlayerPrefs::GetString("GraphicsInfo"), stored);  // never saved
        // One second is well within the 3 s limit, so the quality must still be raised.
        world.Advance(1.0f);
        EXPECT_EQ(quality->textureQuality(), TQ::High);
        c.end(bake);
        // Pause, quit and destroy are checked without a step in between, so they give the quality
        // back at once.
        EXPECT_EQ(quality->textureQuality(), TQ::Low);
        // Whatever came first, the later paths change nothing.
        quality->set_textureQuality(TQ::High);
        // By now at least 4 s have passed since the bake. A timer still pending would fire in this
        // span and overwrite the High set by hand.
        world.Advance(3.0f);
        EXPECT_EQ(quality->textureQuality(), TQ::High);
        // Back to Low for the next case, since a bake at High would not start.
        quality->set_textureQuality(TQ::Low);
        EXPECT_EQ(engine::PlayerPrefs::GetString("GraphicsInfo"), stored);
    }
}

TEST_F(TerrainBakeTest, TheTwoLayerTexturesAreCappedByTheDevice) {
    struct Case {
        // The near texture is the smaller of the device's limit and 2048, the far one the smaller
        // of the limit and 512. At 256 both shrink to 256.
        int maxSize, nearSize, farSize;
    } cases[] = {{4096, 2048, 512}, {2048, 2048, 512}, {256, 256, 256}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxSize);
        Device(c.maxSize);
        engine::GameObject* terrain = MakeTerrain();
        engine::GameObject* go = engine::GameObject::Create("Main");
        auto* layers = go->AddComponent<BakeT4M_TwoLayers>();
        // Set before the first step, because the component reads its terrain when it starts, not
        // when it is added.
        layers->terrainGO = terrain;
        world.Step();
        EXPECT_EQ(layers->nearRTSize, c.nearSize);
        EXPECT_EQ(layers->farRTSize, c.farSize);
        ASSERT_TRUE(layers->farRT);
        EXPECT_EQ(layers->farRT->width(), c.farSize);
        engine::DestroyImmediate(go);
        engine::DestroyImmediate(terrain);
        // The near patch is an object of its own, found by name. Removing it keeps the next case
        // from meeting an old one.
        engine::DestroyImmediate(engine::GameObject::Find("BakeT4M_TwoLayers_Near"));
    }
}

TEST_F(TerrainBakeTest, TheNearPatchFollowsTheHeroAndIsBakedAfterEachRebuild) {
    LowQualityDevice();
    engine::Camera* main = MakeMain(Vector3(0, 50, 0));
    engine::GameObject* terrain = MakeTerrain();
    Bake(terrain, true);
    // In this step BakeT4M puts the two-layer component on the main camera; that component's own
    // start comes a step later.
    world.Step();
    auto* layers = main->gameObject()->GetComponent<BakeT4M_TwoLayers>();
    ASSERT_NE(layers, nullptr);
    EXPECT_FLOAT_EQ(layers->farDistance, 35);
    EXPECT_EQ(layers->floorLayer, 8);
    world.Step();  // its Start, then the first render: the far layer only
    ASSERT_TRUE(Near());
    EXPECT_TRUE(Near()->triangles().empty());
    // One draw so far, the far bake. The later checks count from here, one draw for each rebuilt
    // patch.
    EXPECT_EQ(engine::Graphics::drawMeshNowCount(), 1);
    EXPECT_EQ(Drawn(terrain), layers->farMat);
    EXPECT_EQ(layers->farMat->GetTexture("_MainTex"), layers->farRT);
    EXPECT_EQ(layers->bakingFarMat->GetTexture("_x_lightmap"), lightmap);
    // The terrain itself becomes the far layer: lowered by 0.1 and put on layer 0, while the near
    // patch takes the floor layer 8.
    EXPECT_EQ(terrain->transform()->position(), Vector3(0, -0.1f, 0));
    EXPECT_EQ(terrain->layer(), 0);
    EXPECT_EQ(engine::GameObject::Find("BakeT4M_TwoLayers_Near")->layer(), 8);

    // The shadow light's target appears: a patch around it, baked before the next render.
    game::ShadowLight* light = AddShadowLight(MakeLightCamera());
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    hero->transform()->set_position(Vector3(100, 0, 100));
    light->followTarget = hero->transform();
    world.Step();
    // The far bake is not repeated: the second draw is the near patch's.
    EXPECT_EQ(engine::Graphics::drawMeshNowCount(), 2);
    const size_t patch = Near()->triangles().size();
    EXPECT_GT(patch, 0u);
    EXPECT_EQ(layers->nearMat->GetTexture("_MainTex"), layers->nearRT);
    ASSERT_TRUE(layers->nearRT);
    EXPECT_EQ(layers->nearRT->width(), 2048);

    struct Move {
        float by;
        bool rebuilt;
    } moves[] = {{19, false}, {21, true}};
    // Both distances are measured from currentOrigin, not from the hero's last place. The move of
    // 19 leaves the origin alone, so the next one is 21 from the same point and not 40. The limit
    // for a rebuild lies between the two.
    for (const Move& m : moves) {
        SCOPED_TRACE(m.by);
        const int draws = engine::Graphics::drawMeshNowCount();
        const Vector3 origin = layers->currentOrigin;
        hero->transform()->set_position(origin + Vector3(m.by, 0, 0));
        world.Step();
        EXPECT_EQ(engine::Graphics::drawMeshNowCount(), draws + (m.rebuilt ? 1 : 0));
        // The origin moves exactly when the patch is rebuilt, so it records where the current
        // patch was made.
        EXPECT_EQ(layers->currentOrigin == origin, !m.rebuilt);
    }

    // Nowhere near the terrain: the old patch and texture stay.
    const std::vector<int> kept = Near()->triangles();
    const int draws = engine::Graphics::drawMeshNowCount();
    hero->transform()->set_position(Vector3(1000, 0, 1000));
    // A second step would also reveal a bake left waiting from the first.
    world.Step(2);
    EXPECT_EQ(Near()->triangles(), kept);
    EXPECT_EQ(engine::Graphics::drawMeshNowCount(), draws);
}

TEST_F(TerrainBakeTest, TheNearTextureSpansThePatchsCoordinateBox) {
    // Made without a game object, since this calculation reads nothing but the two corners.
    BakeT4M_TwoLayers layers;
    struct Case {
        Vector2 min, max;
        // x and y are the scale, 1 / (max - min); z and w are the offset, -min * scale. For 0.2 to
        // 0.6 that is 1 / 0.4 = 2.5 and -0.2 * 2.5 = -0.5, so 0.6 maps to 0.6 * 2.5 - 0.5 = 1. A
        // box with no width keeps a scale of 1 instead of dividing by zero.
        Vector4 param;
    } cases[] = {
        {Vector2(0.2f, 0.1f), Vector2(0.6f, 0.3f), Vector4(2.5f, 5, -0.5f, -0.5f)},
        {Vector2(0.4f, 0.1f), Vector2(0.4f, 0.3f), Vector4(1, 5, -0.4f, -0.5f)},  // no width
    };
    for (const Case& c : cases) {
        layers.minUV = c.min;
        layers.maxUV = c.max;
        const Vector4 p = layers.GetUvTransParam();
        EXPECT_NEAR(p.x, c.param.x, 1e-4f);
        EXPECT_NEAR(p.y, c.param.y, 1e-4f);
        EXPECT_NEAR(p.z, c.param.z, 1e-4f);
        EXPECT_NEAR(p.w, c.param.w, 1e-4f);
    }
}

TEST_F(TerrainBakeTest, ATerrainWithoutItsPiecesIsLeftAsItIs) {
    struct Case {
        const char* text;
        std::function<void(engine::GameObject*)> spoil;
    } cases[] = {
        {"BakeT4M_TwoLayers error: Missing t4mTerrain MeshFilter reference",
         [](engine::GameObject* g) { engine::DestroyImmediate(g->GetComponent<engine::MeshFilter>()); }},
        {"BakeT4M_TwoLayers error: Missing t4mTerrain Mesh reference",
         [](engine::GameObject* g) { g->GetComponent<engine::MeshFilter>()->set_sharedMesh(nullptr); }},
        {"BakeT4M_TwoLayers error: The Mesh of t4mTerrain is NOT readable",
         [](engine::GameObject* g) { g->GetComponent<engine::MeshFilter>()->sharedMesh()->UploadMeshData(true); }},
        {"BakeT4M_TwoLayers error: Missing t4mTerrain MeshRenderer reference",
         [](engine::GameObject* g) { engine::DestroyImmediate(g->GetComponent<engine::MeshRenderer>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::GameObject* terrain = MakeTerrain();
        // Spoiled before the component starts, as the terrain's pieces are checked in its first
        // step.
        c.spoil(terrain);
        auto* layers = engine::GameObject::Create("Main")->AddComponent<BakeT4M_TwoLayers>();
        layers->terrainGO = terrain;
        testsupport::LogCapture log;
        // Two steps cover the start and a following frame, so a refused component must also stay
        // quiet afterwards.
        world.Step(2);
        EXPECT_TRUE(log.Contains(c.text));
        EXPECT_EQ(engine::GameObject::Find("BakeT4M_TwoLayers_Near"), nullptr);
        // The draw count is not cleared between cases, so 0 holds for all the cases run so far.
        EXPECT_EQ(engine::Graphics::drawMeshNowCount(), 0);
    }
}

}  // namespace
}  // namespace rendertest::terrain_bake_test
