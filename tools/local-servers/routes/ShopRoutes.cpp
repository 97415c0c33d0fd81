// Recharging, VIP gifts and purchases, sale boxes and sharing, answered by the shared scripts
// (peers/ShopScripts.h) from the world's state, kept for the run.
#include "RouteKit.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

void ShopRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto state = std::make_shared<peers::shop::State>(s->world.shop);
    for (peers::shop::Answer& a : peers::shop::Answers(state))
        routes.push_back({a.request, "recharge", std::move(a.newRequest), std::move(a.replies)});
}

}  // namespace localservers
