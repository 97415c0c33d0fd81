#include "features/pvp/PvpResultPanel.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PvpResultPanel);

void PvpResultPanel::Init(PvpType type, int32_t win) {
    pvpType = type;
    isWin = win;
    initialised = true;
}

}  // namespace game
