// Recharging, VIP gifts and purchases, sale boxes and sharing, answered by the shared scripts
// (peers/RechargeScripts.h) from the world's state, kept for the run.
#include "RouteKit.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

void RechargeRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto state = std::make_shared<peers::recharge::State>(s->world.recharge);
    for (peers::recharge::Answer& a : peers::recharge::Answers(state))
        routes.push_back({a.request, "recharge", std::move(a.newRequest), std::move(a.replies)});
}

}  // namespace localservers
