// The graphics settings reaching the engine and the loaded scene: whole presets, shadows on the
// shadow-receiving shaders, the cull level on the layer cull settings, the per-scene re-apply
// and the device resolution check.
#include <gtest/gtest.h>

#include "QualityWorld.h"
#include "battle/flow/MessageDispatcher.h"
#include "battle/render/GraphicsQualityManager.h"
#include "model/GraphicsInfo.h"
#include "platform/widgets/UICamera.h"
#include "support/LogCapture.h"
#include "tables/LoadDataFormXML.h"

namespace rendertest::graphics_quality_test {
namespace {

using CullLevel = GraphicsQualityManager::CameraCullLevel;

// The tests drive the quality manager and then read the engine's own state as well as the
// manager's getters, because a stored value does not prove that the setting reached the scene.
class GraphicsQualityTest : public QualityWorld {};

// One manager goes through the three presets in turn, so each has to overwrite what the one before
// it left in the camera, the fog, the frame rate and the shaders.
TEST_F(GraphicsQualityTest, PresetsReachTheCameraEffectsModesFogFrameRateAndShaders) {
    struct Case {
        int preset;
        bool effects;  // bloom and overlay
        GraphicsQualityManager::BattleCameraMode battle;
        GraphicsQualityManager::CityCameraMode city;
        bool fog;
        int frameRate;
        int shadowLod;
    };
    using B = GraphicsQualityManager::BattleCameraMode;
    using C = GraphicsQualityManager::CityCameraMode;
    // Only the first preset lowers the shadow shaders to 970. The shadow light is expected to work
    // exactly when they stand at 1000, so presets 2 and 3 both have it on while only 3 has the
    // effects.
    const Case cases[] = {{1, false, B::Global, C::LookDown, false, 25, 970},
                          {2, false, B::Global, C::LookDown, false, 28, 1000},
                          {3, true, B::Feature, C::LookFront, true, 30, 1000}};
    engine::Camera* camera = CreateMainCamera();
    auto* light = engine::GameObject::Create("ShadowLight")->AddComponent<game::ShadowLight>();
    CreateRenderer("receive", receive);
    CreateRenderer("terrain", terrain);
    CreateRenderer("plain", plain);
    GraphicsQualityManager* quality = CreateManager();
    int roleEvents = 0;
    // The address of this local identifies the subscription. The lambda passed on removal is a
    // different object from the one added, and lambdas cannot be compared, so the token has to
    // make the match.
    int token = 0;
    game::MessageDispatcher::Instance().m_mainCityRoleAmountChanged +=
        game::MessageDispatcher::MainCityRoleAmountChanged(&token, [&] { ++roleEvents; });

    for (const Case& c : cases) {
        SCOPED_TRACE(c.preset);
        // Set anew for each preset, so that the check below speaks for this preset alone.
        plain->maximumLOD = 1000;
        game::GraphicsInfo info(c.preset);
        // A resolution level is put into the settings on purpose, to give the unchanged screen
        // size below something to ignore.
        info.resolutionLevel = GraphicsQualityManager::ResolutionLevel::Low;
        const int before = roleEvents;
        quality->ApplySetting(info);
        quality->ApplySetting(info);  // the same value again still announces it
        EXPECT_EQ(roleEvents, before + 2);
        EXPECT_EQ(Enabled(camera, "FastBloom"), c.effects);
        EXPECT_EQ(Enabled(camera, "ScreenOverlay"), c.effects);
        EXPECT_EQ(quality->bloom(), c.effects);
        EXPECT_EQ(quality->battleCameraMode(), c.battle);
        EXPECT_EQ(quality->cityCameraMode(), c.city);
        EXPECT_EQ(engine::RenderSettings::fog, c.fog);
        EXPECT_EQ(quality->fog(), c.fog);
        EXPECT_EQ(engine::Application::targetFrameRate(), c.frameRate);
        EXPECT_EQ(receive->maximumLOD, c.shadowLod);
        EXPECT_EQ(terrain->maximumLOD, c.shadowLod);
        EXPECT_EQ(plain->maximumLOD, 1000);  // no receiving prefix: untouched
        EXPECT_EQ(light->isWorking(), c.shadowLod == 1000);
        // The resolution level of a preset is never applied.
        EXPECT_EQ(engine::Screen::width(), 1136);
        EXPECT_EQ(engine::Screen::height(), 640);
    }
    // The dispatcher outlives this test and the handler captures a local by reference, so it must
    // be unsubscribed before the function returns.
    game::MessageDispatcher::Instance().m_mainCityRoleAmountChanged -=
        game::MessageDispatcher::MainCityRoleAmountChanged(&token, [&] { ++roleEvents; });
}

// The two getters differ. Bloom returns the stored value, even without a camera; motion blur reads
// the component on the camera, so it is false without one and follows a component that was
// switched off directly.
TEST_F(GraphicsQualityTest, SettersWithoutCameraOrEffectsOnlyStore) {
    GraphicsQualityManager* quality = CreateManager();
    quality->set_bloom(true);
    quality->set_motionBlur(true);
    EXPECT_TRUE(quality->bloom());
    EXPECT_FALSE(quality->motionBlur());  // no camera: reads false

    engine::Camera* camera = CreateMainCamera();
    quality->set_motionBlur(false);
    EXPECT_FALSE(Enabled(camera, "MotionBlur"));
    EXPECT_FALSE(quality->motionBlur());
    quality->set_motionBlur(true);
    EXPECT_TRUE(quality->motionBlur());
    // The component is disabled past the manager, which shows that the getter asks the component
    // and does not remember the last value set.
    camera->gameObject()->GetComponent<engine::MotionBlur>()->set_enabled(false);
    EXPECT_FALSE(quality->motionBlur());
}

// The level names the groups that remain. The setter clears the bits of the other groups in each
// cull setting, and None clears the whole mask.
TEST_F(GraphicsQualityTest, CullLevelsTakeLayerGroupsOutOfEverySetting) {
    struct Case {
        CullLevel level;
        int kept;  // of the six groups
    };
    const Case cases[] = {
        {CullLevel::None, 0},
        {CullLevel::Effect, Bit(kEffect)},
        {CullLevel::Effect_Lod0, Bit(kEffect) | Bit(kLod0)},
        {CullLevel::Effect_Lod0_Lod1, Bit(kEffect) | Bit(kLod0) | Bit(kLod1)},
        {CullLevel::Effect_Lod0_Lod1_Lod2, Bit(kEffect) | Bit(kLod0) | Bit(kLod1) | Bit(kLod2)},
        {CullLevel::Effect_Lod0_Lod1_Lod2_GasWall_Building, kAllGroups},
    };
    constexpr int kOther = Bit(3);  // a layer outside the groups stays unless the level is None
    GraphicsQualityManager* quality = CreateManager();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // Each level gets a new camera, because bits once cleared do not return and would spoil
        // the next case.
        engine::GameObject* go = engine::GameObject::Create("Camera");
        auto* camera = go->AddComponent<engine::Camera>();
        auto* first = go->AddComponent<game::CameraLayerCullDistances>();
        first->layer = kAllGroups;
        first->cullDistance = 40;
        auto* second = go->AddComponent<game::CameraLayerCullDistances>();
        second->layer = kAllGroups | kOther;
        second->cullDistance = 80;
        // A frame runs first, so that a refresh flag seen after the setter comes from the setter
        // and not from setup. The next frame applies the masks and clears the flag.
        world.Step();
        quality->set_cameraCullLevel(c.level);
        EXPECT_EQ(first->layer, c.kept);
        // At level Effect, for example, the first setting keeps only the effect bit, while the
        // second keeps that bit and bit 3.
        EXPECT_EQ(second->layer, c.level == CullLevel::None ? 0 : c.kept | kOther);
        EXPECT_TRUE(first->refresh);
        world.Step();
        EXPECT_FALSE(second->refresh);
        // Both settings hold the kept groups, with distances 40 and 80, and the camera's table
        // ends up with 80. A group removed from both reads 0.
        const auto table = camera->layerCullDistances();
        for (int layer : {kEffect, kLod0, kLod1, kLod2, kGasWall, kBuilding})
            EXPECT_EQ(table[static_cast<size_t>(layer)], (c.kept & Bit(layer)) ? 80.0f : 0.0f) << layer;
        EXPECT_EQ(table[3], c.level == CullLevel::None ? 0.0f : 80.0f);

        // Raising the level again in the same scene brings nothing back.
        quality->set_cameraCullLevel(CullLevel::Effect_Lod0_Lod1_Lod2_GasWall_Building);
        EXPECT_EQ(first->layer, c.kept);
        engine::DestroyImmediate(go);
    }
    // The shared list of cull settings is null again once the last of them is destroyed, so it
    // holds on to no dead component.
    EXPECT_EQ(game::CameraLayerCullDistances::allCameraLayerCull, nullptr);
}

TEST_F(GraphicsQualityTest, ExcludeLayerMaskTakesLayersModulo32AndSkipsUnknownOnes) {
    // All 32 bits are set at first. Layer 33 counts as 1, so bits 0, 1 and 31 are cleared, which
    // leaves 0x7FFFFFFC.
    EXPECT_EQ(GraphicsQualityManager::ExcludeLayerMask(-1, {0, 33, 31}), static_cast<int>(0x7FFFFFFCu));
    EXPECT_EQ(GraphicsQualityManager::ExcludeLayerMask(0xF0, {}), 0xF0);
    // A layer of -1 has to be skipped before the wrap to 32, or it would clear bit 31.
    EXPECT_EQ(GraphicsQualityManager::ExcludeLayerMask(-1, {-1}), -1);  // a name that was not found
}

TEST_F(GraphicsQualityTest, GraphicsQualitySceneAppliesTheSceneBoundSettingsAfterThreeFramesAndGoes) {
    GraphicsQualityManager* quality = CreateManager();
    // The preset is applied before the scene has a camera. What follows then sets the scene to the
    // opposite state, so the later values can only come from the second application.
    quality->ApplySetting(game::GraphicsInfo(1));
    engine::Camera* camera = CreateMainCamera();  // a scene camera that starts with the effects on
    engine::Renderer* ground = CreateRenderer("ground", receive);
    receive->maximumLOD = 1000;
    engine::RenderSettings::fog = true;
    // The distances sit on an object of their own and the camera gets a bare cull component. The
    // 50 expected in the camera's table therefore has to be carried over from the scene's setting.
    auto* cull = engine::GameObject::Create("Cull")->AddComponent<game::CameraLayerCullDistances_Scene>();
    cull->layer = kAllGroups;
    cull->cullDistance = 50;
    camera->gameObject()->AddComponent<game::CameraLayerCullDistances>();
    (void)ground;

    engine::GameObject* scene = engine::GameObject::Create("GraphicsQualityScene");
    scene->AddComponent<game::GraphicsQualityScene>();
    world.Step(3);  // the first frame starts it, three frames it waits
    EXPECT_TRUE(Enabled(camera, "FastBloom"));
    EXPECT_TRUE(engine::RenderSettings::fog);
    EXPECT_NE(world.Find("GraphicsQualityScene"), nullptr);
    // The fourth frame applies the settings and removes the object. The cull table takes one more
    // frame, as the cull settings refresh on their own turn.
    world.Step();
    EXPECT_FALSE(Enabled(camera, "FastBloom"));
    EXPECT_FALSE(Enabled(camera, "ScreenOverlay"));
    EXPECT_FALSE(engine::RenderSettings::fog);
    EXPECT_EQ(receive->maximumLOD, 970);
    EXPECT_EQ(world.Find("GraphicsQualityScene"), nullptr);
    world.Step();
    const auto table = camera->layerCullDistances();
    for (int layer : {kEffect, kLod0, kLod1, kLod2, kGasWall, kBuilding})
        EXPECT_EQ(table[static_cast<size_t>(layer)], 50.0f) << layer;
}

TEST_F(GraphicsQualityTest, DeviceResolutionShowsBlackForAFrameWhileTheSizeChanges) {
    ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadDeviceResolutionConfig());
    // The row has a width of 0, which makes it unusable although the device type is found.
    game::XmlFile::Instance().AddDeviceResolutionXmlInfo({"Broken", 0, 640});
    GraphicsQualityManager* quality = CreateManager();
    // The UI camera's object draws through an engine camera, whose state the routine saves.
    engine::Camera* ui = world.FindAny("UI Root/Camera")->AddComponent<engine::Camera>();
    // The values differ from the black and the empty mask used during the change, so a missing
    // restore would show.
    ui->backgroundColor = engine::Color::white;
    ui->cullingMask = 1 << 5;
    const engine::Color background = ui->backgroundColor;
    const int mask = ui->cullingMask;
    const engine::CameraClearFlags flags = ui->clearFlags;
    // This is a reference into the global data, so each assignment changes the device for the
    // whole program; it is cleared at the end for the tests that follow.
    auto& device = game::GlobalData::get_Instance().DeviceType;

    // The same size as now: nothing happens.
    device = "iPhone5,1";
    quality->SetResolutionByXmlConfig();
    EXPECT_EQ(ui->cullingMask, mask);
    // No row, or a row without a usable size (logged): nothing happens.
    for (const char* type : {"Unknown", "Broken"}) {
        // A new capture for each type starts the count at zero. An unknown device is passed over
        // silently; only the unusable row is logged.
        testsupport::LogCapture log;
        device = type;
        quality->SetResolutionByXmlConfig();
        EXPECT_EQ(log.Count("no usable size"), std::string_view(type) == "Broken" ? 1u : 0u);
        EXPECT_EQ(ui->cullingMask, mask);
        EXPECT_EQ(engine::Screen::width(), 1136);
    }

    device = "iPad4,1";
    // The call blanks the camera at once and leaves the size alone. The next frame changes the
    // size, and the view stays black until some time between 0.4 and 0.6 s later, when mask, flags
    // and colour return together.
    quality->SetResolutionByXmlConfig();
    EXPECT_EQ(ui->cullingMask, 0);
    EXPECT_EQ(ui->clearFlags, engine::CameraClearFlags::SolidColor);
    EXPECT_EQ(ui->backgroundColor, engine::Color::black);
    EXPECT_EQ(engine::Screen::width(), 1136);  // the black frame first
    world.Step();
    EXPECT_EQ(engine::Screen::currentResolution().width, 2048);
    EXPECT_EQ(engine::Screen::currentResolution().height, 1536);
    EXPECT_EQ(ui->cullingMask, 0);
    world.Advance(0.4f);
    EXPECT_EQ(ui->cullingMask, 0);
    world.Advance(0.2f);
    EXPECT_EQ(ui->cullingMask, mask);
    EXPECT_EQ(ui->clearFlags, flags);
    EXPECT_EQ(ui->backgroundColor, background);
    // The original resolution keeps the size from before the change.
    EXPECT_EQ(quality->GetOriginalResolution().width, 1136);
    EXPECT_EQ(quality->GetCurrentResolition().width, 2048);
    device.clear();
}

TEST_F(GraphicsQualityTest, DeviceResolutionWithoutAUICameraSetsTheSizeAtOnce) {
    ASSERT_TRUE(game::LoadDataFormXML::Instance().LoadDeviceResolutionConfig());
    GraphicsQualityManager* quality = CreateManager();
    // Only the widget component is removed, and immediately, so that the main UI camera is already
    // null when the size is set.
    engine::DestroyImmediate(world.FindAny("UI Root/Camera")->GetComponent<widgets::UICamera>());
    ASSERT_EQ(widgets::UICamera::mainCamera(), nullptr);
    game::GlobalData::get_Instance().DeviceType = "iPad4,1";
    // With no camera to blank there is nothing to wait for, so the new width is readable without
    // running a frame.
    quality->SetResolutionByXmlConfig();
    EXPECT_EQ(engine::Screen::width(), 2048);
    game::GlobalData::get_Instance().DeviceType.clear();
}

}  // namespace
}  // namespace rendertest::graphics_quality_test
