#pragma once
// The graphics quality levels: the shared vocabulary of the graphics preset (model/GraphicsInfo)
// that start-up and the settings screen read and store, and of the quality manager
// (battle/render/GraphicsQualityManager) that applies them. The manager names each as its own
// (GraphicsQualityManager::EffectLevel is GraphicsLevels::EffectLevel).
#include <cstdint>

namespace game {

struct GraphicsLevels {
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
};

}  // namespace game
