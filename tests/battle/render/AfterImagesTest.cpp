// Boss after-images in kill close-ups: shown by the close-up's event every frame, hidden by its
// end, counted on real time (slow motion and a pause alike), replaced by the camera's motion
// blur above the low effect level.
#include <gtest/gtest.h>

#include "battle/render/GhostShadow.h"
#include "battle/render/GraphicsQualityManager.h"
#include "battle/flow/MessageDispatcher.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ImageEffects.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "startup/GlobalData.h"
#include "support/PanelWorld.h"

namespace rendertest::after_images_test {
namespace {

using game::GhostShadow;
using game::GhostShadowFadeOut;
using game::GraphicsQualityManager;

class AfterImagesTest : public ::testing::Test {
protected:
    AfterImagesTest() : world(Options()) {
        game::GlobalData::get_Instance().set_ApplicationIsQuit(false);
        const std::vector<engine::ShaderProperty> props = {
            {"_MainTex", engine::ShaderPropertyType::Texture, {}, "white"},
            {"_Alpha", engine::ShaderPropertyType::Float, {1, 0, 0, 0}, ""}};
        engine::Shader::Declare(std::string(GhostShadow::kShader), props, 3000);
        body = engine::Shader::Declare("Velmoran/Texture/Body", props);
    }
    ~AfterImagesTest() override {
        engine::Time::set_timeScale(1.0f);
        engine::Shader::Reset();
    }
    static engine::testing::World::Options Options() {
        engine::testing::World::Options o;
        o.frameTime = 0.1f;  // ten frames a second keep the real-time counts exact
        return o;
    }

    // A boss model as the army sets it up: a skinned body and a sword with a mesh filter, and a
    // disabled GhostShadow with the boss configuration.
    GhostShadow* Boss() {
        engine::GameObject* model = engine::GameObject::Create("Boss");
        model->transform()->set_position({5, 0, 5});
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->vertices = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
        mesh->set_triangles({0, 1, 2});
        engine::GameObject* bodyGo = engine::GameObject::Create("Body");
        bodyGo->transform()->SetParent(model->transform(), false);
        auto* skinned = bodyGo->AddComponent<engine::SkinnedMeshRenderer>();
        skinned->set_sharedMesh(mesh);
        skinned->set_sharedMaterial(std::make_shared<engine::Material>(body));
        engine::GameObject* sword = engine::GameObject::Create("Sword");
        sword->transform()->SetParent(model->transform(), false);
        sword->transform()->set_localPosition({1, 1, 0});
        sword->AddComponent<engine::MeshFilter>()->set_sharedMesh(mesh);
        sword->AddComponent<engine::MeshRenderer>()->set_sharedMaterial(std::make_shared<engine::Material>(body));
        auto* ghost = model->AddComponent<GhostShadow>();
        ghost->interval = 0.6f;
        ghost->shadowLifeCycle = 3.0f;
        ghost->lifeCycle = 10000.0f;
        ghost->set_enabled(false);
        return ghost;
    }
    static void Show(bool show) { game::MessageDispatcher::Instance().FireGhostShadow(show); }
    static std::vector<GhostShadowFadeOut*> Images() { return engine::FindObjectsOfType<GhostShadowFadeOut>(); }
    static float Alpha(GhostShadowFadeOut* image) { return image->material ? image->material->GetFloat("_Alpha") : -1; }

    game::testing::PanelWorld world;
    engine::Shader* body = nullptr;
};

TEST_F(AfterImagesTest, AKillCloseUpLeavesImagesOnRealTimeAndAPauseMakesNoBurst) {
    engine::Ref<GhostShadow> ghost(Boss());
    engine::Time::set_timeScale(0.2f);  // the close-up's slow motion
    std::vector<size_t> counts;
    for (int frame = 1; frame <= 13; ++frame) {
        // Frames 5 to 7: the pause menu over the close-up.
        engine::Time::set_timeScale(frame >= 5 && frame <= 7 ? 0.0f : 0.2f);
        Show(true);
        world.Step();
        counts.push_back(Images().size());
    }
    // One image of each renderer on the first frame strictly past 0.6 s (the 7th), the next one
    // 0.7 s later (the 14th): nothing else, paused or not.
    EXPECT_EQ(counts, (std::vector<size_t>{0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 2, 2, 2}));
    ASSERT_TRUE(ghost);
    for (GhostShadowFadeOut* image : Images()) {
        EXPECT_EQ(image->lifeCycle, 3.0f);
        // Six fade frames (7 to 13, its Start in the 8th) of 0.1 s real time each.
        EXPECT_NEAR(Alpha(image), 0.7f * (3.0f - 0.6f) / 3.0f, 1e-4f);
        EXPECT_EQ(image->material->shader()->name(), GhostShadow::kShader);
    }
    // The body's image holds its baked pose, the sword's is a copy at the sword's place.
    EXPECT_NE(engine::GameObject::Find("Sword(Clone)"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Sword(Clone)")->transform()->position(), engine::Vector3(6, 1, 5));
    ASSERT_EQ(ghost->shadows.size(), 2u);
    auto baked = ghost->shadows.front().mesh;
    ASSERT_NE(baked, nullptr);
    EXPECT_EQ(baked->vertexCount(), 3);

    Show(false);  // the close-up ends
    world.Step(2);
    EXPECT_FALSE(ghost);
    EXPECT_TRUE(Images().empty());
    EXPECT_EQ(baked->vertexCount(), 0);  // the baked meshes are cleared with it
}

TEST_F(AfterImagesTest, ShowsHidesAndTheFade) {
    engine::Ref<GhostShadow> ghost(Boss());
    ghost->interval = 0.05f;  // an image every frame
    ghost->shadowLifeCycle = 2.0f;
    Show(true);
    Show(true);  // the second changes nothing
    EXPECT_TRUE(ghost->enabled());
    world.Step();
    ASSERT_EQ(Images().size(), 2u);
    ghost->set_enabled(false);  // no more images; watch the first ones fade
    world.Step(5);  // their Start, then five updates of 0.1 s: a quarter of their life
    for (GhostShadowFadeOut* image : Images()) EXPECT_NEAR(Alpha(image), 0.7f * 0.75f, 1e-4f);
    world.Step(16);
    EXPECT_TRUE(Images().empty());  // gone after their two seconds
    EXPECT_TRUE(ghost);

    // At time scale 0 the images keep fading in real time.
    ghost->set_enabled(true);
    engine::Time::set_timeScale(0.0f);
    world.Step(2);
    ASSERT_FALSE(Images().empty());
    const float alpha = Alpha(Images().front());
    world.Step();
    EXPECT_LT(Alpha(Images().front()), alpha);
}

TEST_F(AfterImagesTest, AboveLowEffectsTheMotionBlurStandsIn) {
    engine::GameObject* cameraGo = engine::GameObject::Create("Main Camera");
    cameraGo->set_tag("MainCamera");
    cameraGo->AddComponent<engine::Camera>();
    auto* blur = cameraGo->AddComponent<engine::MotionBlur>();
    blur->set_enabled(false);
    auto* quality = engine::GameObject::Create("Quality")->AddComponent<GraphicsQualityManager>();

    for (auto level : {GraphicsQualityManager::EffectLevel::Medium, GraphicsQualityManager::EffectLevel::High}) {
        quality->set_effectLevel(level);
        engine::Ref<GhostShadow> ghost(Boss());
        Show(true);
        world.Step(10);
        EXPECT_TRUE(blur->enabled());
        EXPECT_FALSE(ghost->enabled());
        EXPECT_TRUE(Images().empty());
        Show(false);
        world.Step();
        EXPECT_FALSE(blur->enabled());
        EXPECT_FALSE(ghost);
        engine::DestroyImmediate(engine::GameObject::Find("Boss"));
    }

    // A hide without a show: destroyed, the blur switched off.
    quality->set_effectLevel(GraphicsQualityManager::EffectLevel::Medium);
    blur->set_enabled(true);
    engine::Ref<GhostShadow> unshown(Boss());
    Show(false);
    world.Step();
    EXPECT_FALSE(unshown);
    EXPECT_FALSE(blur->enabled());
    // Once destroyed it does not come back for later events.
    quality->set_effectLevel(GraphicsQualityManager::EffectLevel::Low);
    Show(true);
    world.Step();
    EXPECT_TRUE(Images().empty());
}

}  // namespace
}  // namespace rendertest::after_images_test
