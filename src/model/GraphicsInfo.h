#pragma once
// GraphicsInfo: a graphics preset, twelve switches and levels that the graphics quality manager
// applies. Built from a level (1 low, 2 medium, anything else high), changed field by field by
// the settings screen, and stored as one text: the twelve fields in declaration order joined by
// ",", a bool as "1" or "0", every other field its decimal number. The high preset reads
// "1,1,1,0,1,2,50,30,1,100,1,1", the low one "0,0,0,1,5,0,5,25,0,100,0,0".
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/GraphicsLevels.h"

namespace game {

class GraphicsInfo {
public:
    using Manager = GraphicsLevels;  // the quality manager's level types

    bool tranBuilding = true;  // transparent buildings
    bool shadow = true;
    bool meshBlend = true;  // blending of the baked crowd animation
    bool viewNear = false;  // near city view: camera looks down, no fog
    Manager::CameraCullLevel cullLevel = Manager::CameraCullLevel::Effect;
    Manager::EffectLevel effectLevel = Manager::EffectLevel::High;
    Manager::RoleAmountLimit roleLevel = Manager::RoleAmountLimit::High;
    Manager::FrameRateLimit frameRate = Manager::FrameRateLimit::High;
    Manager::HpTipsLevel hpTipsLevel = Manager::HpTipsLevel::High;
    Manager::ResolutionLevel resolutionLevel = Manager::ResolutionLevel::High;  // never applied
    Manager::TextureQuality textureQuality = Manager::TextureQuality::High;
    bool cutScene = true;

    // The high preset's values.
    GraphicsInfo() = default;
    // The preset of a level: switches from the level (transparent buildings, shadows and cut
    // scenes above 1, mesh blending above 2, near view below 3), numbers of level 1 low, 2
    // medium, anything else high.
    explicit GraphicsInfo(int32_t level);

    // The preset of a text form; empty when it has fewer than 11 non-empty pieces, and (logging
    // "ResolveGraphicsInfo error") when a number piece is not a number or the twelfth is missing.
    // A bool piece is true exactly when it is "1".
    static std::optional<GraphicsInfo> ResolveStr(std::string_view text);
    std::string ToString() const;

    // 1, 2 or 3 when equal to the low, medium or high preset in every field but cutScene and
    // resolutionLevel; 0 for the player's own combination.
    int32_t GetQualityLevel() const;

    bool operator==(const GraphicsInfo&) const = default;
};

}  // namespace game
