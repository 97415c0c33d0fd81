#include "city/CameraFollow.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CameraFollow);

}  // namespace game
