#include "features/pve/ActivityPrizeUIPanel.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ActivityPrizeUIPanel);

}  // namespace game
