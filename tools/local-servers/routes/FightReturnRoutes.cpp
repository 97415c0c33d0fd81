// Leaving and re-entering real-time fights on the game server: the re-entry asked after a
// reconnection on the world map or for an interrupted fight (0xC017, answered 0xC018 with result
// 2: there is no fight to rebuild, as the local fight server takes a ticket once), and the return
// from a fight to the city (0xC021, answered 0xC022 with result 1: the client joins the city).
#include <memory>
#include <vector>

#include "RouteKit.h"
#include "net/records/FightServerRecords.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

// The result of 0xC018 that says no fight waits to be re-entered.
constexpr int32_t kNoFightToReenter = 2;

void FightReturnRoutes(std::vector<Route>& routes, const WorldState&) {
    routes.push_back({0xC017, "realTimeArena", nullptr, [](const game::MessageBody*) {
                          auto r = std::make_shared<game::FightReadyResp>();
                          r->setResult(kNoFightToReenter);
                          return Replies{{0xC018, r}};
                      }});
    routes.push_back({0xC021, "realTimeArena", nullptr, [](const game::MessageBody*) {
                          auto r = std::make_shared<game::ReCityFightResp>();
                          r->setResult(1);
                          return Replies{{0xC022, r}};
                      }});
}

}  // namespace localservers
