#pragma once
// GraphicsQualityManager: the graphics settings of the running client. A behaviour placed in the
// first scene: Awake makes it the single `instance`, keeps its object across scene loads and
// applies the player's saved preset (CommonData::m_nGraphicsInfo). The settings screen saves a
// new GraphicsInfo, whose SaveAndApply calls ApplySetting here; other parts read the settings
// through the getters. The scene fog switch is set here; effects on a scene's own objects
// (image effects, shaders, layer cull distances) are applied by the scene rendering code from
// these values. Main thread only.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class GraphicsInfo;

class GraphicsQualityManager : public engine::Behaviour {
public:
    enum class TextureQuality : int32_t { Low = 0, High = 1 };
    enum class RoleAmountLimit : int32_t { Low = 5, Medium = 35, High = 50 };  // other roles shown
    enum class CityCameraMode : int32_t { LookDown = 0, LookFront = 1 };
    enum class EffectLevel : int32_t { Low = 0, Medium = 1, High = 2 };
    enum class HpTipsLevel : int32_t { Low = 0, High = 1 };
    enum class CameraCullLevel : int32_t {
        None = 0,
        Effect = 1,
        Effect_Lod0 = 2,
        Effect_Lod0_Lod1 = 3,
        Effect_Lod0_Lod1_Lod2 = 4,
        Effect_Lod0_Lod1_Lod2_GasWall_Building = 5,
    };
    enum class FrameRateLimit : int32_t { Low = 25, Medium = 28, High = 30 };  // frames per second
    enum class ResolutionLevel : int32_t { High = 100, Medium = 85, Low = 70 };
    enum class IPhoneLevel : int32_t { Low = 0, Medium = 1, High = 2 };
    enum class ShaderQuality : int32_t {
        None = 0,
        Lowest = 950,
        Poor = 960,
        Low = 970,
        Medium = 980,
        High = 990,
        Highest = 1000
    };
    enum class BattleCameraMode : int32_t { Global = 0, Feature = 1 };

    // The manager of the run; null before its Awake.
    static GraphicsQualityManager* instance();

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
    void set_cameraCullLevel(CameraCullLevel value) { m_cameraCullLevel = value; }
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
    void set_shadow(bool value) { m_shadow = value; }
    bool bloom() const { return m_bloom; }
    void set_bloom(bool value) { m_bloom = value; }
    bool overlay() const { return m_overlay; }
    void set_overlay(bool value) { m_overlay = value; }

    // The resolution level of a preset has no effect; the player cannot choose one.
    void SetResolution(ResolutionLevel) {}
    static bool UserCanSetCustomResolution() { return false; }

private:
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
};

}  // namespace game
