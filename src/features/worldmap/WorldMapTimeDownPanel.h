#pragma once
// WorldMapTimeDownPanel: the count-down screen of a stay at a world-map NPC. So far the time
// its count-down started (0: none), which the city resets when it starts, and the NPC a walk's
// arrival set it for.
#include <cstdint>

namespace game {

class WorldMapTimeDownPanel {
public:
    static inline int64_t TimeDownStartTime = 0;
    static inline int32_t TargetNo = 0;
};

}  // namespace game
