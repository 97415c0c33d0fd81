#pragma once
// WorldMapCiTanPanel: the scouting bar of a "reach" task at a world-map place. So far the place
// a walk's arrival handed it (the panel itself comes with the small map panels).
#include <cstdint>

namespace game {

class WorldMapCiTanPanel {
public:
    static constexpr const char* kPanelName = "WorldMapCiTanPanel";
    static inline int32_t targetNo = 0;
    static void SetTargetNo(int32_t no) { targetNo = no; }
};

}  // namespace game
