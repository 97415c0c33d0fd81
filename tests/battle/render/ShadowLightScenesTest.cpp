// The projected shadow of the shipped city and stage battle scenes in the booted client: the
// player's shadow setting (saved as the graphics preset) switches the scene's light camera on
// and off. On, it renders a shadow map of the size the texture quality gives every frame and
// stands over the figure the city camera or the battle camera follows; off, it renders nothing,
// holds no map and the white texture is published.
#include <gtest/gtest.h>

#include <string>

#include "battle/flow/BattleCamera.h"
#include "battle/flow/BattleCameraManager.h"
#include "battle/flow/BattleSceneFixture.h"
#include "battle/render/GraphicsInfoApply.h"
#include "battle/render/ShadowLight.h"
#include "city/CameraFollow.h"
#include "city/CityWorld.h"
#include "model/CommonData.h"
#include "model/GraphicsInfo.h"
#include "platform/engine/Camera.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture.h"

namespace shadow_light_scenes_test {

namespace {

using TQ = game::GraphicsQualityManager::TextureQuality;
using battletest::FightMain;
using battletest::ShippedBattleScene;
using battletest::Warrior;

struct Setting {
    const char* name;
    bool shadow;
    TQ texture;
    int mapSize;  // 0: no map
};
constexpr Setting kSettings[] = {
    {"shadows on, high textures", true, TQ::High, 1024},
    {"shadows on, low textures", true, TQ::Low, 512},
    {"shadows off", false, TQ::High, 0},
};

// The player's saved preset: the high one with the setting's shadow and texture quality.
void Save(const Setting& s) {
    game::GraphicsInfo info;
    info.shadow = s.shadow;
    info.textureQuality = s.texture;
    game::GraphicsInfoApply::SaveAndApply(info);
}

void Forget() {
    engine::PlayerPrefs::DeleteKey("GraphicsInfo");
    game::CommonData::Instance().Reset();
}

// What the scene's shadow light shows over `frames` frames once the scene has settled; `target`:
// the figure it must stand over.
template <class Step>
void ExpectShadowLight(const Setting& s, engine::Transform* target, Step step) {
    game::ShadowLight* light = game::ShadowLight::instance();
    ASSERT_NE(light, nullptr) << "the scene carries its shadow light";
    EXPECT_EQ(light->gameObject()->name(), "ShadowLightCamera");
    engine::Camera* cam = light->shadowLightCam.get();
    ASSERT_NE(cam, nullptr);
    EXPECT_FALSE(cam->enabled()) << "the light camera renders only when the shadow light asks";
    EXPECT_TRUE(cam->orthographic());
    ASSERT_TRUE(light->whiteTexture) << "the scene's white texture";
    ASSERT_TRUE(light->cullBack && light->doubleSide) << "the scene's caster shaders";
    EXPECT_EQ(light->isWorking(), s.shadow);
    const int before = cam->renderWithShaderCount();
    step(3);
    const std::shared_ptr<engine::Texture> published = engine::Shader::GetGlobalTexture("_x_shadowMap");
    if (s.mapSize > 0) {
        ASSERT_TRUE(light->shadowMap);
        EXPECT_EQ(light->shadowMap->width(), s.mapSize);
        EXPECT_EQ(light->shadowMap->height(), s.mapSize);
        EXPECT_EQ(cam->targetTexture(), light->shadowMap);
        EXPECT_EQ(published, light->shadowMap);
        EXPECT_EQ(cam->renderWithShaderCount(), before + 3);  // once a frame
        EXPECT_EQ(cam->lastReplacementShader(), light->doubleSide);
    } else {
        EXPECT_FALSE(light->shadowMap);
        EXPECT_EQ(cam->targetTexture(), nullptr);
        EXPECT_EQ(published, light->whiteTexture);
        EXPECT_EQ(cam->renderWithShaderCount(), before);
        EXPECT_EQ(engine::RenderTexture::TemporaryInUse(), 0u);
    }
    // The light camera stands at its offset from the followed figure, on or off.
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(light->followTarget.get(), target);
    EXPECT_LT(engine::Vector3::Distance(cam->transform()->position(), target->position() + light->offset), 1e-3f);
}

class CityShadow : public game::citytest::ShippedCityWorld {
protected:
    void SetUp() override {
        ASSERT_TRUE(world.booted());
        Forget();
    }
    void TearDown() override { Forget(); }
};

TEST_F(CityShadow, TheSettingSwitchesTheCitysShadowLightAndItStandsOverTheOwnRole) {
    for (const Setting& s : kSettings) {
        SCOPED_TRACE(s.name);
        Save(s);
        game::SceneMain* city = EnterCity({game::citytest::Role(game::citytest::kOwnId, "Me", 30000001, {3, 0, 4})});
        ASSERT_NE(city, nullptr);
        world.Step(game::GraphicsQualityScene::kFramesBeforeApply + 1);
        game::CameraFollow* follow = city->GetComponent<game::CameraFollow>();
        ASSERT_NE(follow, nullptr);
        ExpectShadowLight(s, follow->target.get(), [this](int n) { world.Step(n); });
        // The setting changed in the city: the switch follows at once.
        game::ShadowLight* light = game::ShadowLight::instance();
        Save({"flipped", !s.shadow, s.texture, 0});
        EXPECT_EQ(light->isWorking(), !s.shadow);
        Save(s);
    }
}

class BattleShadow : public ShippedBattleScene {
protected:
    void SetUp() override {
        ShippedBattleScene::SetUp();
        ASSERT_TRUE(world_.booted());
        Forget();
    }
    void TearDown() override {
        Leave();
        Forget();
        ShippedBattleScene::TearDown();
    }
};

TEST_F(BattleShadow, TheSettingSwitchesTheStageBattlesShadowLightAndItStandsOverTheFollowedHero) {
    for (const Setting& s : kSettings) {
        SCOPED_TRACE(s.name);
        Save(s);
        FightMain* root = Enter(game::BattleState::PVE, 3, "fb_001");
        ASSERT_NE(root, nullptr);
        Warrior* army = Army("blue 1 2 4 20001 -", true);
        ASSERT_NE(army, nullptr);
        root->getBattleCameraManager()->getBattleCamera()->setFollowWarrior(army);
        world_.Step(game::GraphicsQualityScene::kFramesBeforeApply + 1);
        ASSERT_NE(army->getTroops(), nullptr);
        ExpectShadowLight(s, army->getTroops()->GetTransform(), [this](int n) { world_.Step(n); });
        Leave();
    }
}

}  // namespace

}  // namespace shadow_light_scenes_test
