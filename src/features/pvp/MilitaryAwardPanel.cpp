#include "features/pvp/MilitaryAwardPanel.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MilitaryAwardPanel);

}  // namespace game
