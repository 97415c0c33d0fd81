// The graphics settings across a scene change: with the low preset saved, the manager of the
// first scene ("TestQualityStart") brings "TestBattle" in line three frames in; the high preset chosen in the
// settings panel then switches the same scene over.
#include <gtest/gtest.h>

#include "../flow/BattleSceneFixture.h"
#include "QualityWorld.h"
#include "battle/render/GraphicsInfoApply.h"
#include "battle/render/GraphicsQualityManager.h"
#include "core/TimerManager.h"
#include "model/CommonData.h"
#include "model/GraphicsInfo.h"
#include "platform/engine/SceneManager.h"
#include "ui/SettingsPanel.h"

namespace rendertest::low_preset_battle_test {
namespace {

constexpr const char* kBtns = "UI Root/Camera/SettingsPanel/RealPanel/RoleDetail/Buttons/";
constexpr const char* kGfx = "UI Root/Camera/SettingsPanel/RealPanel/GraphicsInfo/RealPanel/";

class LowPresetBattleTest : public battletest::BattleScene {
protected:
    void SetUp() override {
        BattleScene::SetUp();
        NameLayers(true);
        game::CommonData::Instance().Reset();
        engine::RenderSettings::Reset();
        for (int i = 5; i <= 42; ++i) {
            const std::string key = "SettingsPanel_" + std::to_string(i);
            game::XmlFile::Instance().AddFixedText(key, "text " + key);
        }
    }
    void TearDown() override {
        game::CommonData::Instance().Reset();
        engine::RenderSettings::Reset();
        engine::Application::set_targetFrameRate(-1);
        NameLayers(false);
        BattleScene::TearDown();
    }
    static bool Effect(engine::Camera* camera, std::string_view type) {
        auto* effect = dynamic_cast<engine::Behaviour*>(camera->gameObject()->GetComponent(type));
        return effect && effect->enabled();
    }
    static engine::Shader* ShaderOf(const char* object) {
        return engine::GameObject::Find(object)->GetComponent<engine::Renderer>()->sharedMaterial()->shader();
    }
};

TEST_F(LowPresetBattleTest, TheLowPresetReachesTheBattleSceneAndTheHighOneTakesOver) {
    game::GraphicsInfoApply::SaveAndApply(game::GraphicsInfo(1));  // saved before the manager exists
    // A first scene holding the manager, which wakes with the saved preset and stays.
    ASSERT_TRUE(engine::SceneManager::LoadScene("TestQualityStart"));
    GraphicsQualityManager* quality = GraphicsQualityManager::instance();
    ASSERT_NE(quality, nullptr);
    EXPECT_EQ(quality->cameraCullLevel(), GraphicsQualityManager::CameraCullLevel::Effect_Lod0_Lod1_Lod2_GasWall_Building);
    ASSERT_NE(Enter(game::BattleState::PVE, 3), nullptr);
    engine::GameObject::Create("Timers")->AddComponent<game::TimerManager>();
    ASSERT_EQ(GraphicsQualityManager::instance(), quality);

    // The battle camera is the main camera: the image effects the settings switch are its own.
    // The scene's own camera carries the layer cull distances.
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject(), game::FightMain::s_instance()->getBattleCameraManager()->getBattleCameraGO());
    auto* view = engine::GameObject::Find("QualityView")->GetComponent<engine::Camera>();
    engine::RenderSettings::fog = true;  // as the scene was authored
    world_.Step(3);  // the scene's first frame starts GraphicsQualityScene; three frames it waits
    EXPECT_TRUE(engine::RenderSettings::fog);
    world_.Step();
    EXPECT_FALSE(engine::RenderSettings::fog);
    EXPECT_FALSE(quality->bloom());
    EXPECT_FALSE(Effect(main, "FastBloom"));
    EXPECT_FALSE(Effect(main, "ScreenOverlay"));
    EXPECT_EQ(engine::GameObject::Find("GraphicsQualityScene"), nullptr);
    EXPECT_EQ(view->gameObject()->GetComponents<game::CameraLayerCullDistances>().size(), 4u);
    world_.Step();  // the settings refresh
    auto table = view->layerCullDistances();
    const std::pair<int, float> culled[] = {{kEffect, 30}, {kLod0, 60}, {kLod1, 60}, {kLod2, 60}, {kGasWall, 90},
                                            {kBuilding, 90}};
    for (auto [layer, distance] : culled) EXPECT_EQ(table[static_cast<size_t>(layer)], distance) << layer;
    EXPECT_EQ(ShaderOf("ShadowGround")->maximumLOD, 970);
    EXPECT_EQ(ShaderOf("TerrainGround")->maximumLOD, 970);
    EXPECT_EQ(ShaderOf("PlainGround")->maximumLOD, 1000);
    EXPECT_EQ(engine::Application::targetFrameRate(), 25);

    // The high preset from the graphics settings panel.
    ASSERT_NE(world_.mgr().OpenUI("SettingsPanel"), nullptr);
    world_.Step();
    ASSERT_TRUE(world_.Tap(std::string(kBtns) + "FunctionBtn_4"));
    world_.Advance(0.3f);
    ASSERT_TRUE(world_.Tap(std::string(kGfx) + "Buttons/10/High"));
    ASSERT_TRUE(world_.Tap(std::string(kGfx) + "BtnClose"));
    EXPECT_TRUE(quality->bloom());
    EXPECT_TRUE(Effect(main, "FastBloom"));
    EXPECT_TRUE(Effect(main, "ScreenOverlay"));
    EXPECT_TRUE(engine::RenderSettings::fog);
    EXPECT_EQ(ShaderOf("ShadowGround")->maximumLOD, 1000);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    world_.Step();
    table = view->layerCullDistances();
    EXPECT_EQ(table[kEffect], 30.0f);
    for (int layer : {kLod0, kLod1, kLod2, kGasWall, kBuilding}) EXPECT_EQ(table[static_cast<size_t>(layer)], 0.0f) << layer;
}

}  // namespace
}  // namespace rendertest::low_preset_battle_test
