#pragma once
// WorldMapCiTanPanel: the 3 s scouting bar of a "reach" task at a world-map place (panel
// "WorldMapCiTanPanel": "Offset/Foreground" the bar, "Offset/BaiFangLabel" for a visit to an
// NPC row, "Offset/CiTanLabel" for scouting anything else). Full, it reports the arrival
// (0xAC12) once, shows "worldmap_citan_over" and closes.
#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UISprite;
}

namespace game {

class WorldMapCiTanPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "WorldMapCiTanPanel";
    static constexpr int32_t CITAN_TIME = 3;
    // The place the last bar was started for.
    static inline int32_t targetNo = 0;
    // Starts the bar of the open panel for that place (stored also without a panel).
    static void SetTargetNo(int32_t no);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void CloseUI();

private:
    void StartBar(int32_t no);
    engine::Ref<widgets::UISprite> fgSprite;
    float startTime = 0;
    bool reported = false;
};

}  // namespace game
