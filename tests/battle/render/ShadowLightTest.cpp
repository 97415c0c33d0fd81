// The projected shadow light on the test clock: what it publishes in each of its states, the
// shadow map's size by texture quality, the light matrix, the white border and following.
#include "battle/render/SceneRenderWorld.h"

namespace rendertest::shadow_light_test {
namespace {

using game::ShadowLight;
using TQ = GraphicsQualityManager::TextureQuality;

// Adds two reading helpers to the shared render world. The tests drive the light through
// world.Step and compare what it left in the shader globals and on its two cameras.
class ShadowLightTest : public SceneRenderWorld {
protected:
    std::shared_ptr<engine::Texture> Published() const { return engine::Shader::GetGlobalTexture("_x_shadowMap"); }
    // Compares element by element with a tolerance of 1e-5, because the published matrix is a
    // product of floats and need not match the expected one bit for bit.
    static bool Near(const engine::Matrix4x4& a, const engine::Matrix4x4& b) {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (std::fabs(a(r, c) - b(r, c)) > 1e-5f) return false;
        return true;
    }
};

TEST_F(ShadowLightTest, EachStatePublishesItsShadowMapOrTheWhiteTexture) {
    const auto white = engine::Texture2D::whiteTexture();
    GraphicsQualityManager* quality = CreateManager();
    // Low texture quality is set before the light's first frame, so the first map is already 512
    // pixels wide.
    quality->set_textureQuality(TQ::Low);
    engine::Camera* cam = MakeLightCamera();
    ShadowLight* light = AddShadowLight(cam);
    world.Step();
    ASSERT_TRUE(light->isWorking());
    ASSERT_TRUE(light->shadowMap);
    EXPECT_EQ(light->shadowMap->width(), 512);
    EXPECT_EQ(light->shadowMap->height(), 512);
    EXPECT_EQ(light->shadowMap->depth(), 0);
    EXPECT_EQ(light->shadowMap->format(), engine::RenderTextureFormat::RGB565);
    EXPECT_EQ(Published(), light->shadowMap);
    EXPECT_EQ(cam->targetTexture(), light->shadowMap);
    EXPECT_EQ(cam->renderWithShaderCount(), 1);
    EXPECT_EQ(cam->lastReplacementShader(), doubleSide);
    // The replacement shader is chosen anew at render time, so flipping the flag shows on the next
    // step without any reset.
    light->useDoubleSide = false;
    world.Step();
    EXPECT_EQ(cam->renderWithShaderCount(), 2);  // one replacement render a frame
    EXPECT_EQ(cam->lastReplacementShader(), cullBack);

    // Off: the map goes back to the pool and white is published at once, and stays.
    light->set_isWorking(false);
    // Checked before the next step on purpose: the setter itself must return the map and publish
    // white, not the following frame.
    EXPECT_FALSE(light->shadowMap);
    EXPECT_EQ(Published(), white);
    EXPECT_EQ(engine::RenderTexture::TemporaryInUse(), 0u);
    world.Step();
    EXPECT_EQ(cam->renderWithShaderCount(), 2);

    // On, but the quality settings have no shadows: white every frame, no map.
    light->set_isWorking(true);
    quality->set_shadow(false);
    // Switched on again after the quality change, so the light is working whatever that change did
    // to it.
    light->set_isWorking(true);
    world.Step();
    EXPECT_FALSE(light->shadowMap);
    EXPECT_EQ(Published(), white);
    // The count goes from 2 to 3: without shadows in the quality settings the light camera still
    // renders its frame, it just has no map.
    EXPECT_EQ(cam->renderWithShaderCount(), 3);

    // Shadows back at high texture quality: a 1024 map the next frame, projection and border redone.
    quality->set_shadow(true);
    quality->set_textureQuality(TQ::High);
    // Taken before the step, so the check below counts the clear caused by the new map size alone.
    const int clears = light->clearCam->renderCount();
    world.Step();
    ASSERT_TRUE(light->shadowMap);
    EXPECT_EQ(light->shadowMap->width(), 1024);
    EXPECT_EQ(light->clearCam->renderCount(), clears + 1);
    // The margin is 2 pixels on each side: the viewport starts at 2/1024 and keeps 1024 - 4 = 1020
    // pixels.
    EXPECT_FLOAT_EQ(cam->rect().x, 2.0f / 1024);
    EXPECT_FLOAT_EQ(cam->rect().width, 1020.0f / 1024);
}

TEST_F(ShadowLightTest, TheLightMatrixIsTheCapturedProjectionTimesWorldToCamera) {
    CreateManager()->set_textureQuality(TQ::Low);
    engine::Camera* cam = MakeLightCamera();
    ShadowLight* light = AddShadowLight(cam);
    // A margin would also shrink the orthographic size, and the scale in the matrix would no
    // longer be exactly 1/10.
    light->marginInPixelSize = 0;
    world.Step();
    // Looking straight down from (0, 30, 0), size 10, planes 1 and 61, square map: x stays x,
    // y is the world z, depth runs along -y.
    engine::Matrix4x4 expected = engine::Matrix4x4::zero;
    expected(0, 0) = 0.1f;
    expected(1, 2) = 0.1f;
    // Depth at height y is -(y + 1) / 30: the near plane at y = 29 gives -1, the far plane at y =
    // -31 gives 1.
    expected(2, 1) = -1.0f / 30.0f;
    expected(2, 3) = -1.0f / 30.0f;
    expected(3, 3) = 1.0f;
    EXPECT_TRUE(Near(engine::Shader::GetGlobalMatrix("_x_lightVP"), expected));
    EXPECT_EQ(engine::Shader::GetGlobalColor("_shadowColor"), engine::Color::black);
}

TEST_F(ShadowLightTest, TheBorderShrinksViewportAndSizeAlikeAndIsClearedOnlyWhenItChanges) {
    struct Case {
        int margin;
        bool orthographic;
        float border;  // of the viewport, each side
        int clears;
    } cases[] = {{2, true, 2.0f / 512, 1}, {0, true, 0.0f, 0}, {2, false, 0.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.margin) + (c.orthographic ? " orthographic" : " perspective"));
        CreateManager()->set_textureQuality(TQ::Low);
        engine::Camera* cam = MakeLightCamera(c.orthographic);
        ShadowLight* light = AddShadowLight(cam);
        light->marginInPixelSize = c.margin;
        // Three frames at an unchanged size, so a border cleared once per frame would count 3
        // instead of 1.
        world.Step(3);
        ASSERT_TRUE(light->clearCam);
        EXPECT_EQ(light->clearCam->renderCount(), c.clears);
        EXPECT_FALSE(light->clearCam->enabled());
        EXPECT_EQ(light->clearCam->cullingMask, 0);
        EXPECT_EQ(light->clearCam->backgroundColor, engine::Color::white);
        EXPECT_EQ(light->clearCam->targetTexture(), light->shadowMap);
        EXPECT_FLOAT_EQ(cam->rect().x, c.border);
        EXPECT_FLOAT_EQ(cam->rect().y, c.border);
        EXPECT_FLOAT_EQ(cam->rect().width, 1 - 2 * c.border);
        // Size and viewport shrink by one ratio so that a pixel covers the same ground: 20 units
        // over 512 pixels equals 19.84375 units over 508.
        EXPECT_FLOAT_EQ(cam->orthographicSize(), 10 * (1 - 2 * c.border));
        EXPECT_EQ(cam->renderWithShaderCount(), 3);  // the shadows render either way
        // Goes first because it is reached through the light, which dies with the camera's object
        // on the next line. The manager follows, so the next case builds its own set.
        engine::DestroyImmediate(light->clearCameraGO.get());
        engine::DestroyImmediate(cam->gameObject());
        engine::DestroyImmediate(GraphicsQualityManager::instance()->gameObject());
    }
}

TEST_F(ShadowLightTest, TheCameraFollowsItsTargetAndStaysWithoutOne) {
    CreateManager();
    engine::Camera* cam = MakeLightCamera();
    ShadowLight* light = AddShadowLight(cam);
    world.Step();
    EXPECT_EQ(cam->transform()->position(), Vector3(0, 30, 0));
    engine::GameObject* hero = engine::GameObject::Create("hero");
    hero->transform()->set_position(Vector3(5, 0, 7));
    light->followTarget = hero->transform();
    // The camera takes the target's position plus the light's offset of 30 upwards: (5, 0, 7)
    // becomes (5, 30, 7).
    world.Step();
    EXPECT_EQ(cam->transform()->position(), Vector3(5, 30, 7));
    // A destroyed target must count as no target: the camera keeps its last place and goes on
    // rendering, one render for each of the three steps.
    engine::DestroyImmediate(hero);
    world.Step();
    EXPECT_EQ(cam->transform()->position(), Vector3(5, 30, 7));
    EXPECT_EQ(cam->renderWithShaderCount(), 3);
}

TEST_F(ShadowLightTest, WithoutItsShadersItDoesNothingAndLeavingReturnsTheMap) {
    CreateManager();
    engine::Camera* cam = MakeLightCamera();
    ShadowLight* light = AddShadowLight(cam, false);
    world.Step(2);
    // Without shaders not even the white texture is published, unlike the switched-off state.
    EXPECT_FALSE(engine::Shader::HasGlobal("_x_shadowMap"));
    EXPECT_FALSE(engine::Shader::HasGlobal("_x_lightVP"));
    EXPECT_EQ(cam->renderWithShaderCount(), 0);
    EXPECT_FALSE(light->shadowMap);

    // Shaders assigned later are picked up on the next frame; the light need not be added again.
    light->cullBack = cullBack;
    light->doubleSide = doubleSide;
    world.Step();
    ASSERT_TRUE(light->shadowMap);
    EXPECT_EQ(ShadowLight::instance(), light);
    engine::GameObject* clear = light->clearCameraGO.get();
    // The light sits on the camera's object, so this ends it too: the instance is cleared and the
    // map is back in the pool before another frame runs.
    engine::DestroyImmediate(cam->gameObject());
    EXPECT_EQ(ShadowLight::instance(), nullptr);
    EXPECT_EQ(engine::RenderTexture::TemporaryInUse(), 0u);
    // The clear camera is an object of its own, looked for after a frame so that a deferred
    // destroy has had time to finish.
    world.Step();
    EXPECT_EQ(engine::GameObject::Find("ShadowLight Clear Camera"), nullptr);
    (void)clear;
}

}  // namespace
}  // namespace rendertest::shadow_light_test
