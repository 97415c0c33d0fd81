#pragma once
// The routes of each feature, each in its own file beside this one, added to the request table
// by GameWorld::Routes().
#include <memory>
#include <vector>

#include "GameWorld.h"

namespace localservers {

using WorldState = std::shared_ptr<GameWorld::State>;

// The stores, the gold purchases and the rank lists (routes/ShopRoutes.cpp).
void AddShopRoutes(std::vector<Route>& routes, const WorldState& s);

}  // namespace localservers
