#include "city/SceneNpcPatrol.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SceneNpcPatrol);

}  // namespace game
