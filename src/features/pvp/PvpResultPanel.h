#pragma once
// PvpResultPanel: the end screen of PVP fights (prefab "PvpResultPanel"). So far it keeps the
// kind of fight and the outcome it was opened with; its pages come with the result screens.
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace game {

class PvpResultPanel : public engine::Behaviour {
public:
    enum class PvpType : uint8_t { SyncPVP = 0, AsyncPVP = 1 };

    // Fills the result page: isWin 1 won, 0 lost.
    void Init(PvpType pvpType, int32_t isWin);

    PvpType pvpType = PvpType::SyncPVP;
    int32_t isWin = 0;
    bool initialised = false;
};

}  // namespace game
