#pragma once
// The routes of each feature, each in its own file beside this one, added to the request table
// by GameWorld::Routes().
#include <memory>
#include <vector>

#include "GameWorld.h"

namespace localservers {

using WorldState = std::shared_ptr<GameWorld::State>;

// The tasks, activities and gifts (docs/local-world.md "Tasks, activities and gifts").
void ActivityRoutes(std::vector<Route>& routes, const WorldState& s);
// Recharging, VIP, sale boxes and sharing (docs/local-world.md "Recharge, VIP, sale boxes and
// sharing").
void ShopRoutes(std::vector<Route>& routes, const WorldState& s);

}  // namespace localservers
