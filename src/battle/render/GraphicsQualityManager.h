#pragma once
// GraphicsQualityManager: the graphics settings of the running client. A behaviour placed in the
// first scene: Awake makes it the single `instance`, keeps its object across scene loads and
// applies the player's saved preset (CommonData::m_nGraphicsInfo). The settings screen saves a
// new GraphicsInfo through GraphicsInfoApply::SaveAndApply, which calls ApplySetting here; other
// parts read the settings through the getters.
//
// Setters that reach the scene act at once on what is loaded: bloom and overlay switch the main
// camera's "FastBloom" and "ScreenOverlay" effects, shadows set the level of detail of the
// shadow-receiving shaders, the cull level rewrites every live layer cull setting. Scene objects
// that start later are brought in line by GraphicsQualityScene, placed in every scene, three
// frames in. Missing cameras, effects or settings are skipped silently. Main thread only.
//
// Sections: enumerations | instance and whole presets | settings | resolution | helpers
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "core/GraphicsLevels.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Screen.h"

namespace game {

class GraphicsInfo;

class GraphicsQualityManager : public engine::Behaviour {
public:
    // The levels (core/GraphicsLevels.h), named as the manager's own.
    using TextureQuality = GraphicsLevels::TextureQuality;
    using RoleAmountLimit = GraphicsLevels::RoleAmountLimit;
    using CityCameraMode = GraphicsLevels::CityCameraMode;
    using EffectLevel = GraphicsLevels::EffectLevel;
    using HpTipsLevel = GraphicsLevels::HpTipsLevel;
    using CameraCullLevel = GraphicsLevels::CameraCullLevel;
    using FrameRateLimit = GraphicsLevels::FrameRateLimit;
    using ResolutionLevel = GraphicsLevels::ResolutionLevel;
    using IPhoneLevel = GraphicsLevels::IPhoneLevel;
    using ShaderQuality = GraphicsLevels::ShaderQuality;
    using BattleCameraMode = GraphicsLevels::BattleCameraMode;

    // The manager of the run; null before its Awake.
    static GraphicsQualityManager* instance();

    // Name prefixes of the shaders that receive the projected shadow: their level of detail is
    // Highest (1000) with shadows on and Low (970), the sub-shaders without shadow, off.
    static constexpr std::string_view kReceiveShadowPrefix = "Velmoran/Shadow/ReceiveShadow/";
    static constexpr std::string_view kTerrainShaderPrefix = "T4MShaders/ShaderModel2/Diffuse/";
    // What the low-resolution coroutine waits after the resolution change before the UI camera
    // draws again (seconds of game time).
    static constexpr float kResolutionSettleSeconds = 0.5f;

    void Awake() override;
    void OnDestroy() override;

    // Applies a whole preset (every field but resolutionLevel), the engine's target frame rate
    // included.
    void ApplySetting(const GraphicsInfo& info);

    // ---- settings ----
    TextureQuality textureQuality() const { return m_textureQuality; }
    void set_textureQuality(TextureQuality value) { m_textureQuality = value; }
    RoleAmountLimit roleAmountLimit() const { return m_roleAmountLimit; }
    // Always announces the change to the main city (also for an unchanged value).
    void set_roleAmountLimit(RoleAmountLimit value);
    BattleCameraMode battleCameraMode() const { return m_battleCameraMode; }
    void set_battleCameraMode(BattleCameraMode value) { m_battleCameraMode = value; }
    CityCameraMode cityCameraMode() const { return m_cityCameraMode; }
    // Applied at once to the loaded city's camera.
    void set_cityCameraMode(CityCameraMode value);
    EffectLevel effectLevel() const { return m_effectLevel; }
    // Bloom and overlay are on exactly at the high effect level.
    void set_effectLevel(EffectLevel value);
    HpTipsLevel hpTipsLevel() const { return m_hpTipsLevel; }
    void set_hpTipsLevel(HpTipsLevel value) { m_hpTipsLevel = value; }
    CameraCullLevel cameraCullLevel() const { return m_cameraCullLevel; }
    // Takes layer groups out of every live layer cull setting (never puts them back: the scene's
    // settings start from their authored masks at the next scene load), then asks each to
    // rewrite its camera's distances.
    void set_cameraCullLevel(CameraCullLevel value);
    bool transparentBuilding() const { return m_transparentBuilding; }
    void set_transparentBuilding(bool value) { m_transparentBuilding = value; }
    bool frameMeshAnimationBlend() const { return m_frameMeshAnimationBlend; }
    void set_frameMeshAnimationBlend(bool value) { m_frameMeshAnimationBlend = value; }
    bool fog() const { return m_fog; }
    // Also the engine's scene fog switch.
    void set_fog(bool value);
    bool cutScene() const { return m_cutScene; }
    void set_cutScene(bool value) { m_cutScene = value; }
    bool shadow() const { return m_shadow; }
    // Also the shadow map's switch and the shadow-receiving shaders' level of detail.
    void set_shadow(bool value);
    bool bloom() const { return m_bloom; }
    void set_bloom(bool value);  // and the main camera's "FastBloom"
    bool overlay() const { return m_overlay; }
    void set_overlay(bool value);  // and the main camera's "ScreenOverlay"
    // The main camera's motion blur effect; false without camera or effect (no field).
    bool motionBlur() const;
    void set_motionBlur(bool value);

    // ---- resolution ----
    // The resolution level of a preset has no effect; the player cannot choose one.
    void SetResolution(ResolutionLevel) {}
    static bool UserCanSetCustomResolution() { return false; }
    engine::Resolution GetOriginalResolution() const { return originalResolution; }
    engine::Resolution GetCurrentResolition() const { return engine::Screen::currentResolution(); }
    // Applies the DeviceResolution row of the device type when it differs from the screen: the
    // UI camera shows black for a frame, the size is set, the camera is restored 0.5 s later.
    // No row, or a row under one pixel on a side (logged), leaves the screen alone.
    void SetResolutionByXmlConfig();

    // ---- helpers ----
    // srcLayerMask without the bit of each listed layer (taken modulo 32; a negative layer, a
    // name that was not found, clears nothing).
    static int ExcludeLayerMask(int srcLayerMask, std::initializer_list<int> excludeLayers);

private:
    engine::Coroutine SetResolutionRoutine(int width, int height);

    TextureQuality m_textureQuality = TextureQuality::High;
    RoleAmountLimit m_roleAmountLimit = RoleAmountLimit::High;
    BattleCameraMode m_battleCameraMode = BattleCameraMode::Feature;
    CityCameraMode m_cityCameraMode = CityCameraMode::LookFront;
    EffectLevel m_effectLevel = EffectLevel::High;
    HpTipsLevel m_hpTipsLevel = HpTipsLevel::High;
    CameraCullLevel m_cameraCullLevel = CameraCullLevel::Effect;
    bool m_transparentBuilding = true;
    bool m_frameMeshAnimationBlend = true;
    bool m_fog = true;
    bool m_cutScene = true;
    bool m_shadow = true;
    bool m_bloom = false;
    bool m_overlay = false;
    engine::Resolution originalResolution;
};

// GraphicsQualityScene: placed in every city and battle scene. Three frames after the scene
// started (its cameras, lights and cull settings have started by then) it applies the manager's
// scene-bound settings again (bloom, overlay, shadows, fog, cull level), then removes its object.
class GraphicsQualityScene : public engine::Behaviour {
public:
    static constexpr int kFramesBeforeApply = 3;
    void Start() override;

private:
    engine::Coroutine ApplyRoutine();
};

}  // namespace game
