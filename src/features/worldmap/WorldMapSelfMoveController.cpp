#include "features/worldmap/WorldMapSelfMoveController.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WorldMapSelfMoveController);

void WorldMapSelfMoveController::ContinueEscortIfNotOver() {
    if (escorting) walking = true;
}

void WorldMapSelfMoveController::StopPath(bool, bool) {
    walking = false;
    ++stopCount;
}

}  // namespace game
