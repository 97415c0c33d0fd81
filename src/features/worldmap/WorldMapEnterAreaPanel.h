#pragma once
// WorldMapEnterAreaPanel: the banner of a road area (panel "WorldMapEnterAreaPanel": "Top/Label"
// with the text "worldmap_area_<type>" of the Road row, "Top/UISprite" its background), fading
// in for 0.4 s, fading out from 1.4 s and closed at 1.8 s.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class WorldMapEnterAreaPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "WorldMapEnterAreaPanel";
    // A road number without its row shows an empty banner, logged.
    void Init(int32_t newPathNo);
    void StartDisappear();
    void AutoClose();
};

}  // namespace game
