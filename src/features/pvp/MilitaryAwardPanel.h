#pragma once
// MilitaryAwardPanel: the real-time arena's rank-award screen (prefab "MilitaryAwardPanel").
// So far it counts its refreshes; its award rows come with the arena screens.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class MilitaryAwardPanel : public engine::Behaviour {
public:
    // Refreshes the rank awards from the standing (an award was collected).
    void ShowAwardPanel() { ++refreshes; }

    int32_t refreshes = 0;
};

}  // namespace game
