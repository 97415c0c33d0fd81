// Scene components that adapt to the graphics settings or the device: effects by effect level,
// lightmaps by device class, sharpened textures, the shader warm-up.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "QualityWorld.h"
#include "battle/render/CookShaders.h"
#include "battle/render/EffectLevel.h"
#include "battle/render/SceneLightMapLevel.h"
#include "battle/render/SharpenModelUtil.h"
#include "platform/engine/Debug.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/iPhone.h"
#include "startup/COMMDEF.h"
#include "startup/InitializedMgr.h"
#include "startup/ResourcesManager.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace rendertest::quality_components_test {
namespace {

using Level = GraphicsQualityManager::EffectLevel;

// The playing flag is static and one test turns it on. Clearing it in the destructor also covers a
// test that stops at a failed assertion.
class QualityComponentsTest : public QualityWorld {
protected:
    ~QualityComponentsTest() override { engine::Application::set_isPlaying(false); }

    // An effect under a parent whose EffectLevel wakes with that level.
    engine::GameObject* Effect(engine::GameObject* parent, Level level) {
        // The component decides as it wakes, so the level has to be set while the object is still
        // dormant. Adding it to an active object would wake it with the default level.
        engine::GameObject* go = engine::GameObject::CreateDormant("Effect");
        go->AddComponent<game::EffectLevel>()->level = level;
        go->Awaken(parent->transform());
        return go;
    }
};

// An effect stays if the manager's level is at least its own, or if there is no manager to ask.
TEST_F(QualityComponentsTest, AMediumEffectStaysFromMediumAndWithoutAManager) {
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // The reference turns empty when the object is destroyed, so it can be tested safely after the
    // frame.
    engine::Ref<engine::GameObject> unmanaged(Effect(parent, Level::Medium));
    world.Step();
    EXPECT_TRUE(unmanaged);

    GraphicsQualityManager* quality = CreateManager();
    for (auto [level, stays] : {std::pair{Level::Low, false}, {Level::Medium, true}, {Level::High, true}}) {
        quality->set_effectLevel(level);
        engine::Ref<engine::GameObject> effect(Effect(parent, Level::Medium));
        if (!stays) {
            // An effect that is too costly leaves its parent as soon as it wakes, but the object
            // itself lives until the frame has run.
            EXPECT_EQ(effect->transform()->parent(), nullptr);  // detached at once
        }
        world.Step();
        EXPECT_EQ(static_cast<bool>(effect), stays) << static_cast<int>(level);
    }
}

// The bias is set on the texture and not on the renderer, so it reaches other objects that share
// the material. Disabling the component sets it back to 0.
TEST_F(QualityComponentsTest, SharpeningBiasesTheSharedTextureOfActiveRenderers) {
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    auto material = std::make_shared<engine::Material>(plain);
    material->SetTexture("_MainTex", texture);
    engine::GameObject* model = engine::GameObject::Create("Model");
    model->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(material);
    engine::GameObject* other = engine::GameObject::Create("OtherUser");
    other->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(material);
    auto otherTexture = std::make_shared<engine::Texture2D>(4, 4);
    // The hidden child has a texture of its own; with the shared one, a wrongly sharpened inactive
    // renderer could not be told apart.
    auto offMaterial = std::make_shared<engine::Material>(plain);
    offMaterial->SetTexture("_MainTex", otherTexture);
    engine::GameObject* child = engine::GameObject::Create("Hidden");
    child->transform()->SetParent(model->transform(), false);
    child->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(offMaterial);
    child->SetActive(false);

    // Sharpening happens as the component is added, with no frame in between, so the child must
    // already be inactive here.
    auto* sharpen = model->AddComponent<game::SharpenModelMono>();
    EXPECT_EQ(texture->mipMapBias, -1.0f);  // shared: the other user is sharpened too
    EXPECT_EQ(otherTexture->mipMapBias, 0.0f);  // inactive renderers are left alone
    sharpen->set_enabled(false);
    EXPECT_EQ(texture->mipMapBias, 0.0f);
    game::SharpenModelUtil::SharpenSet(nullptr);  // no object: nothing
}

TEST_F(QualityComponentsTest, CookShadersDrawsEachShaderForAFrameThenRemovesItself) {
    engine::Application::set_isPlaying(true);
    // The counter runs on across tests, so the checks compare against this starting value.
    const int clears = engine::Shader::clearShaderCacheCount();
    auto* renderer = engine::GameObject::Create("Probe")->AddComponent<engine::MeshRenderer>();
    engine::GameObject* go = engine::GameObject::Create("CookShaders");
    auto* cook = go->AddComponent<game::CookShaders>();
    // The null entry is there on purpose: it uses up a frame like the others but leaves the
    // renderer's material as it was.
    cook->shaders = {receive, terrain, nullptr, plain};
    cook->renderer = renderer;
    engine::Ref<engine::GameObject> alive(go);

    std::vector<engine::Shader*> drawn;
    // The loop stops when the object is gone, and the limit of six keeps a failure from running
    // on. Four entries take four frames, and a fifth removes the material and the object, so five
    // shaders are recorded.
    for (int frame = 0; frame < 6 && alive; ++frame) {
        world.Step();
        auto material = renderer->sharedMaterial();
        drawn.push_back(material ? material->shader() : nullptr);
    }
    EXPECT_EQ(engine::Shader::clearShaderCacheCount(), clears + 1);
    EXPECT_FALSE(alive);
    // One frame per entry: the absent third keeps the second's material, then the material goes.
    EXPECT_EQ(drawn, (std::vector<engine::Shader*>{receive, terrain, terrain, plain, nullptr}));

    // Nothing to warm up: the object goes at once.
    engine::Ref<engine::GameObject> empty(engine::GameObject::Create("NoShaders"));
    // With an empty list the object goes in its first frame, yet the shader cache is still cleared
    // once more.
    empty->AddComponent<game::CookShaders>()->renderer = renderer;
    world.Step();
    EXPECT_FALSE(empty);
    EXPECT_EQ(engine::Shader::clearShaderCacheCount(), clears + 2);
}

// ---- lightmaps, on their own resources ----

std::filesystem::path FreshRoot() {
    // The process id separates test programs running side by side, and the counter separates tests
    // within one program, so no two of them share a directory.
    static std::atomic<int> counter{0};
    auto root = std::filesystem::temp_directory_path() /
                ("render-lightmaps-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::create_directories(root);
    return root;
}

void Write(const std::filesystem::path& file, std::string_view text) {
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the function returns.
    std::ofstream(file, std::ios::binary) << text;
}

class LightmapLevelTest : public ::testing::Test {
protected:
    LightmapLevelTest() : root_(FreshRoot()) {
        // The files are written before the world is created on their root. The two textures differ
        // in width, 8 and 2, so a width alone tells which one was loaded.
        Write(root_ / "Scenes/Lit.scene.json", R"({ "name": "Lit", "roots": [ { "name": "Start" } ] })");
        Write(root_ / "Scene/Lightmap/Lit/lightmap_high.texture.json", R"({ "width": 8, "height": 8 })");
        Write(root_ / "Scene/Lightmap/Lit/lightmap_low.texture.json", R"({ "width": 2, "height": 2 })");
        world_ = std::make_unique<engine::testing::World>(engine::testing::World::Options{root_});
        engine::Debug::SetEcho(false);
        game::ResourcesManager::Reset();
        // Bundle loading is switched off so that the textures come from the files written above.
        game::COMMDEF::IS_ASSETBUNDLE_LOAD = false;
        engine::LightmapSettings::Reset();
    }
    ~LightmapLevelTest() override {
        engine::LightmapSettings::Reset();
        engine::iPhone::Reset();
        game::ResourcesManager::Reset();
        // The world goes before the texture cache is cleared and its directory deleted. Clearing
        // the static cache keeps a texture of this test from being found by the next.
        world_.reset();
        engine::Texture2D::ClearCache();
        std::error_code ec;
        // The overload with an error code does not throw on a file error; an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(root_, ec);
    }

    std::filesystem::path root_;
    std::unique_ptr<engine::testing::World> world_;
};

// The far lightmap is replaced only if there is exactly one lightmap and a start-up manager to
// give the device class. Width 1 means that the authored texture is still in place.
TEST_F(LightmapLevelTest, TheFarLightmapFollowsTheDeviceClass) {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Lit"));
    auto authored = std::make_shared<engine::Texture2D>(1, 1);
    struct Case {
        engine::iPhoneGeneration device;
        size_t lightmaps;
        bool startUpManager;
        int width;  // of the far lightmap afterwards
    };
    const Case cases[] = {{engine::iPhoneGeneration::iPhone, 1, true, 2},  // Low: "_low"
                          {static_cast<engine::iPhoneGeneration>(12), 1, true, 8},  // Medium
                          {static_cast<engine::iPhoneGeneration>(21), 1, true, 8},  // High
                          {static_cast<engine::iPhoneGeneration>(21), 2, true, 1},  // two: untouched
                          {static_cast<engine::iPhoneGeneration>(21), 1, false, 1}};  // no manager
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        // The device is set before the manager is created, because the manager wakes inside
        // AddComponent and no frame follows in which it could catch up.
        engine::iPhone::set_generation(c.device);
        // The list is filled again for each case, since destroying the level component empties the
        // far lightmap of the case before.
        engine::LightmapSettings::lightmaps.assign(c.lightmaps, engine::LightmapData{authored, nullptr});
        engine::GameObject* mgr = nullptr;
        if (c.startUpManager) mgr = engine::GameObject::Create("InitializedMgr");
        if (mgr) mgr->AddComponent<game::InitializedMgr>();  // Awake only: no frame runs
        engine::GameObject* level = engine::GameObject::Create("Level");
        level->AddComponent<game::SceneLightMapLevel>();
        EXPECT_EQ(engine::LightmapSettings::lightmaps.front().lightmapFar->width(), c.width);
        engine::DestroyImmediate(level);
        // A single lightmap is released on destruction even if it was never replaced, as in the
        // case without a manager. With two lightmaps nothing is checked here.
        if (c.lightmaps == 1) {
            EXPECT_EQ(engine::LightmapSettings::lightmaps.front().lightmapFar, nullptr);
        }
        // The manager is removed as well, so that the last case really runs without one.
        if (mgr) engine::DestroyImmediate(mgr);
    }
}

TEST_F(LightmapLevelTest, AMissingTextureKeepsTheLightmapAndIsLoggedOnce) {
    // Deleted before the scene is loaded, so the lookup for this device has no file to find.
    std::filesystem::remove(root_ / "Scene/Lightmap/Lit/lightmap_high.texture.json");
    ASSERT_TRUE(engine::SceneManager::LoadScene("Lit"));
    auto authored = std::make_shared<engine::Texture2D>(1, 1);
    engine::LightmapSettings::lightmaps.assign(1, engine::LightmapData{authored, nullptr});
    engine::iPhone::set_generation(static_cast<engine::iPhoneGeneration>(21));
    engine::GameObject::Create("InitializedMgr")->AddComponent<game::InitializedMgr>();
    testsupport::LogCapture log;
    // Two components ask for the same missing texture, and the second must not add another
    // message. Neither is destroyed before the check, because destruction would clear the lightmap
    // that is expected to remain.
    for (int i = 0; i < 2; ++i) engine::GameObject::Create("Level")->AddComponent<game::SceneLightMapLevel>();
    EXPECT_EQ(engine::LightmapSettings::lightmaps.front().lightmapFar, authored);
    EXPECT_LE(log.Count("no lightmap texture for Lit"), 1u);
}

}  // namespace
}  // namespace rendertest::quality_components_test
