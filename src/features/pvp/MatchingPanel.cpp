#include "features/pvp/MatchingPanel.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MatchingPanel);

void MatchingPanel::initMatch(MatchingType type) {
    matchingType = type;
    matching = true;
}

}  // namespace game
