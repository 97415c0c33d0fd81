#pragma once
// The routes of each feature, each in its own file beside this one, added to the request table
// by GameWorld::Routes().
#include <memory>
#include <vector>

#include "GameWorld.h"

namespace localservers {

using WorldState = std::shared_ptr<GameWorld::State>;

// The arena-type fights' start and end (hooks into the fight routes by fight type).
void ArenaRoutes(std::vector<Route>& routes, const WorldState& state);

}  // namespace localservers
