// The player's settings and the graphics preset: defaults, the stored text form, the quality
// level, persistence across a restart and what the quality manager takes from a preset.
#include <gtest/gtest.h>

#include "battle/render/GraphicsInfoApply.h"
#include "battle/render/GraphicsQualityManager.h"
#include "model/CommonData.h"
#include "model/GraphicsInfo.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Graphics.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace game::settings_test {
namespace {

using Manager = GraphicsQualityManager;
// Follows a graphics preset between its three forms: a level number, twelve comma-separated values
// and the live settings of the quality manager. GraphicsInfoApply::SaveAndApply stores the text
// and passes the preset to a manager if one is alive; a manager created later takes the stored
// preset when it wakes. A restart is imitated by reloading the preferences and resetting
// CommonData. The plain switches are checked against the raw PlayerPrefs keys.
constexpr const char* kHighText = "1,1,1,0,1,2,50,30,1,100,1,1";
// Places matter: the first value is tranBuilding, the second the shadow, the eighth the frame
// rate, the tenth the resolution level and the twelfth the cut scenes.
constexpr const char* kLowText = "0,0,0,1,5,0,5,25,0,100,0,0";

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { CommonData::Instance().Reset(); }
    void TearDown() override { CommonData::Instance().Reset(); }
    engine::testing::World world;
};

TEST_F(SettingsTest, WithNoPreferencesTheDefaultsHold) {
    CommonData& data = CommonData::Instance();
    EXPECT_TRUE(data.get_m_fMusicVolume());
    EXPECT_TRUE(data.get_m_lockJoystick());
    EXPECT_FALSE(data.get_m_DontPlayGetHeroAni());
    EXPECT_FALSE(data.get_IsInstallWechat());
    EXPECT_EQ(data.get_m_nGraphicsInfo(), nullptr);
    EXPECT_EQ(data.get_OtherHeroInfoRe(), nullptr);
    EXPECT_EQ(CommonData::mLoadingIndex, 0);
}

TEST_F(SettingsTest, SwitchesAreStoredAsOneOrZeroAndOtherValuesReadOff) {
    CommonData& data = CommonData::Instance();
    data.set_m_fMusicVolume(false);
    data.set_IsInstallWechat(true);
    // The fallback 7 is neither 0 nor 1, so a key that was not written cannot pass.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Music", 7), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("isInstallWechat", 7), 1);
    EXPECT_FALSE(data.get_m_fMusicVolume());
    EXPECT_TRUE(data.get_IsInstallWechat());
    // A stored 2 reads as off, although the default for this switch is on.
    engine::PlayerPrefs::SetInt("LockJoystick", 2);
    EXPECT_FALSE(data.get_m_lockJoystick());
    data.set_m_fSoundVolume(0.25f);
    EXPECT_FLOAT_EQ(data.get_m_fSoundVolume(), 0.25f);
}

TEST_F(SettingsTest, TextFormsResolveToPresetsOrNothing) {
    struct Case {
        const char* text;
        // Level 0 stands for a preset that resolves but matches none of the three levels.
        int quality;  // -1: no preset
        bool logs;
    };
    // Empty pieces are dropped before counting, so the text with stray commas still has twelve and
    // resolves to the low preset. Eleven pieces or a piece that is not a number log an error; ten
    // pieces and an empty text give nothing without a log. The level match leaves out cut scenes
    // and resolution but does compare the frame rate, where 28 instead of 30 turns level 3 into 0.
    const Case cases[] = {
        {kHighText, 3, false},
        {"1,1,1,0,1,2,50,30,1,100,1,0", 3, false},  // cut scenes off: still the high preset
        {"1,1,1,0,1,2,50,28,1,100,1,1", 0, false},  // frame rate 28: the player's own mix
        {"1,1,1,0,1,2,50,30,1,70,1,1", 3, false},   // resolution level not compared
        {"1,1,0,1,3,1,35,28,1,100,0,1", 2, false},  // medium
        {kLowText, 1, false},
        {",,0,0,0,1,5,0,5,25,0,100,0,0,", 1, false},  // empty pieces dropped
        {"2,1,1,0,1,2,50,30,1,100,1,1", 0, false},    // "2" in a bool place reads false
        {"1,1,1,0,1,2,50,30,1,100,1", -1, true},      // eleven pieces
        {"1,1,1,0,1,2,50,30,1,100", -1, false},       // ten pieces
        {"", -1, false},
        {"1,1,1,0,x,2,50,30,1,100,1,1", -1, true},  // not a number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh capture for each case keeps an earlier error from counting for a later text.
        testsupport::LogCapture log;
        auto info = GraphicsInfo::ResolveStr(c.text);
        if (c.quality < 0) {
            EXPECT_FALSE(info);
        } else {
            ASSERT_TRUE(info);
            EXPECT_EQ(info->GetQualityLevel(), c.quality);
        }
        EXPECT_EQ(log.Contains("ResolveGraphicsInfo error"), c.logs);
    }
    auto bools = GraphicsInfo::ResolveStr("2,1,1,0,1,2,50,30,1,100,1,1");
    EXPECT_FALSE(bools->tranBuilding);
    EXPECT_EQ(GraphicsInfo::ResolveStr(kHighText)->ToString(), kHighText);
    EXPECT_EQ(*GraphicsInfo::ResolveStr(kHighText), GraphicsInfo(3));
}

TEST_F(SettingsTest, LevelsBuildTheirPresets) {
    EXPECT_EQ(GraphicsInfo(3).ToString(), kHighText);
    EXPECT_EQ(GraphicsInfo(1).ToString(), kLowText);
    EXPECT_EQ(GraphicsInfo(2).ToString(), "1,1,0,1,3,1,35,28,1,100,0,1");
    // Level 0: the low switches with the high numbers.
    GraphicsInfo zero(0);
    // The result mixes two presets, which is why it reads back as level 0 below.
    EXPECT_FALSE(zero.tranBuilding);
    EXPECT_FALSE(zero.shadow);
    EXPECT_FALSE(zero.cutScene);
    EXPECT_FALSE(zero.meshBlend);
    EXPECT_TRUE(zero.viewNear);
    EXPECT_EQ(zero.cullLevel, Manager::CameraCullLevel::Effect);
    EXPECT_EQ(zero.effectLevel, Manager::EffectLevel::High);
    EXPECT_EQ(zero.roleLevel, Manager::RoleAmountLimit::High);
    EXPECT_EQ(zero.frameRate, Manager::FrameRateLimit::High);
    EXPECT_EQ(zero.textureQuality, Manager::TextureQuality::High);
    EXPECT_EQ(zero.GetQualityLevel(), 0);
}

TEST_F(SettingsTest, ASavedPresetComesBackAfterARestart) {
    // Level 2 with two changes: the first eight values of the stored text go from
    // 1,1,0,1,3,1,35,28 to 1,0,0,1,3,1,35,30.
    GraphicsInfo preset(2);
    preset.shadow = false;
    preset.frameRate = Manager::FrameRateLimit::High;
    GraphicsInfoApply::SaveAndApply(preset);  // no manager alive: only stored
    ASSERT_NE(CommonData::Instance().get_m_nGraphicsInfo(), nullptr);
    EXPECT_EQ(*CommonData::Instance().get_m_nGraphicsInfo(), preset);
    // The save has to come before Reload, which takes the preferences from the data folder again.
    ASSERT_TRUE(engine::PlayerPrefs::Save());

    // A new run on the same data folder.
    engine::PlayerPrefs::Reload();
    // Without this the getter could return a preset still held in memory, and the stored text
    // would go untested.
    CommonData::Instance().Reset();
    const GraphicsInfo* again = CommonData::Instance().get_m_nGraphicsInfo();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(*again, preset);
    EXPECT_EQ(engine::PlayerPrefs::GetString("GraphicsInfo"), "1,0,0,1,3,1,35,30,1,100,0,1");
}

TEST_F(SettingsTest, AnUnreadableStoredPresetIsReadAgainOnTheNextCall) {
    // Three pieces resolve to nothing, and that failure is not remembered: the new text is picked
    // up without a Reset.
    engine::PlayerPrefs::SetString("GraphicsInfo", "1,2,3");
    EXPECT_EQ(CommonData::Instance().get_m_nGraphicsInfo(), nullptr);
    engine::PlayerPrefs::SetString("GraphicsInfo", kLowText);
    ASSERT_NE(CommonData::Instance().get_m_nGraphicsInfo(), nullptr);
    EXPECT_EQ(CommonData::Instance().get_m_nGraphicsInfo()->GetQualityLevel(), 1);
}

TEST_F(SettingsTest, TheManagerStartsFromItsDefaultsAndAppliesTheSavedPresetWhenItWakes) {
    auto* fresh = engine::GameObject::Create("GraphicsQuality")->AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), fresh);
    EXPECT_EQ(fresh->textureQuality(), Manager::TextureQuality::High);
    EXPECT_EQ(fresh->roleAmountLimit(), Manager::RoleAmountLimit::High);
    EXPECT_EQ(fresh->battleCameraMode(), Manager::BattleCameraMode::Feature);
    EXPECT_EQ(fresh->cityCameraMode(), Manager::CityCameraMode::LookFront);
    EXPECT_EQ(fresh->cameraCullLevel(), Manager::CameraCullLevel::Effect);
    EXPECT_TRUE(fresh->fog());
    EXPECT_FALSE(fresh->bloom());
    EXPECT_FALSE(fresh->overlay());
    // The manager is gone before the save, so SaveAndApply can only store the preset and the next
    // manager must read it itself.
    engine::DestroyImmediate(fresh->gameObject());
    EXPECT_EQ(Manager::instance(), nullptr);

    GraphicsInfoApply::SaveAndApply(GraphicsInfo(1));
    auto* woken = engine::GameObject::Create("GraphicsQuality")->AddComponent<Manager>();
    EXPECT_EQ(woken->cityCameraMode(), Manager::CityCameraMode::LookDown);
    EXPECT_EQ(engine::Application::targetFrameRate(), 25);
}

TEST_F(SettingsTest, PresetsSetCameraModesFogAndFrameRate) {
    auto* manager = engine::GameObject::Create("GraphicsQuality")->AddComponent<Manager>();
    // Low comes first because a new manager already has several of the high values, such as fog
    // and the Feature camera; going down and then up shows that both directions are applied.
    GraphicsInfoApply::SaveAndApply(GraphicsInfo(1));
    EXPECT_EQ(manager->battleCameraMode(), Manager::BattleCameraMode::Global);
    EXPECT_EQ(manager->cityCameraMode(), Manager::CityCameraMode::LookDown);
    EXPECT_FALSE(manager->fog());
    // The fog switch must reach the engine's render settings, not just the manager's own flag.
    EXPECT_FALSE(engine::RenderSettings::fog);
    EXPECT_EQ(engine::Application::targetFrameRate(), 25);
    EXPECT_EQ(manager->effectLevel(), Manager::EffectLevel::Low);
    EXPECT_FALSE(manager->bloom());
    EXPECT_FALSE(manager->shadow());
    EXPECT_EQ(manager->cameraCullLevel(), Manager::CameraCullLevel::Effect_Lod0_Lod1_Lod2_GasWall_Building);
    EXPECT_EQ(manager->roleAmountLimit(), Manager::RoleAmountLimit::Low);
    EXPECT_FALSE(manager->cutScene());

    GraphicsInfoApply::SaveAndApply(GraphicsInfo(3));
    EXPECT_EQ(manager->battleCameraMode(), Manager::BattleCameraMode::Feature);
    EXPECT_EQ(manager->cityCameraMode(), Manager::CityCameraMode::LookFront);
    EXPECT_TRUE(manager->fog());
    EXPECT_TRUE(engine::RenderSettings::fog);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_TRUE(manager->bloom());
    EXPECT_TRUE(manager->overlay());
    EXPECT_TRUE(manager->frameMeshAnimationBlend());
    EXPECT_EQ(manager->textureQuality(), Manager::TextureQuality::High);
    // Applying to a live manager stores the text as well.
    EXPECT_EQ(engine::PlayerPrefs::GetString("GraphicsInfo"), kHighText);
}

}  // namespace
}  // namespace game::settings_test
