#pragma once
// The routes of each feature, each in its own file beside this one, added to the request table
// by GameWorld::Routes().
#include <memory>
#include <vector>

#include "GameWorld.h"

namespace localservers {

using WorldState = std::shared_ptr<GameWorld::State>;

// The world map (section "worldMap").
void WorldMapRoutes(std::vector<Route>& routes, const WorldState& s);
// The escort (section "escort").
void EscortRoutes(std::vector<Route>& routes, const WorldState& s);
// The mines (section "mines").
void MineRoutes(std::vector<Route>& routes, const WorldState& s);

}  // namespace localservers
