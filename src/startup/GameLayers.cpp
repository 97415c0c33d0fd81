/*
 * Gives the engine the name of each layer in kNamed.
 */
#include "startup/GameLayers.h"

#include "platform/engine/GameObject.h"

namespace game {

void GameLayers::Define() {
    for (const Named& l : kNamed) engine::LayerMask::SetLayerName(l.layer, l.name);
}

}  // namespace game
