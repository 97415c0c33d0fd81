#pragma once
// WorldMapTimeDownPanel: the count-down of a stay at a world-map NPC of another race (panel
// "WorldMapTimeDownPanel", children "BtnClose" and "Info/TimeLabel"). The server hears the start
// (0xAC13 type 1), a cancel by the close button (type 2) and the completion one second after
// 00:00 was shown (type 3). The start time outlives the panel and the scene, so a count-down
// goes on after a fight; the city's start drops it without a message.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class WorldMapTimeDownPanel : public engine::Behaviour {
public:
    static constexpr const char* kPanelName = "WorldMapTimeDownPanel";
    // Server time in ms the running count-down started at; 0 when none runs.
    static inline int64_t TimeDownStartTime = 0;
    // The MapCityNPC row counted down at, set before the panel opens.
    static inline int32_t TargetNpcNo = 0;

    static WorldMapTimeDownPanel* Instance();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    // Reads the NPC row and starts (reporting type 1) or resumes the count-down by the whole
    // seconds elapsed. A missing row counts 0 seconds, logged.
    void Init();
    void UpdateTime();
    void CloseUI(engine::GameObject* go);

    int32_t time = 0;  // seconds still to show, plus one
};

}  // namespace game
