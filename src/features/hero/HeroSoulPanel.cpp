#include "features/hero/HeroSoulPanel.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(HeroSoulPanel);

}  // namespace game
