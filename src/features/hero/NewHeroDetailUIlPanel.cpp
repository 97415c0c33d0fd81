#include "features/hero/NewHeroDetailUIlPanel.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NewHeroDetailUIlPanel);

}  // namespace game
