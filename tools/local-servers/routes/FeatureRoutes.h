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
// The forge: strengthen 0xA455, one-key strengthen 0xA463, refine 0xA461, merge 0xA457.
void ForgeRoutes(std::vector<Route>& routes, const WorldState& s);
// The world map (section "worldMap").
void WorldMapRoutes(std::vector<Route>& routes, const WorldState& s);
// The escort (section "escort").
void EscortRoutes(std::vector<Route>& routes, const WorldState& s);
// The mines (section "mines").
void MineRoutes(std::vector<Route>& routes, const WorldState& s);

}  // namespace localservers
