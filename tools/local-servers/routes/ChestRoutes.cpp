// The chests: the city's query (0xD112 -> 0xD113) and a draw (0xD114 -> 0xD115), answered from
// the world's "chest" section: the free-draw clocks with their last draws placed relative to the
// start, the role's gold and silver as the role detail gives them, each kind's items and price.
// What a draw changes (clocks, counters, gold and silver spent) is kept for the run.
#include <memory>

#include "RouteKit.h"
#include "peers/ChestScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

struct Chests {
    std::optional<peers::chest::State> state;
};

peers::chest::State& Of(Chests& c, const std::shared_ptr<GameWorld::State>& s) {
    if (!c.state) {
        peers::chest::State state;
        const WorldChest& w = s->world.chest;
        state.clocks = w.clocks;
        state.clocks.lastSilver = s->startedAt + w.lastSilverSeconds * 1000;
        state.clocks.lastGold = s->startedAt + w.lastGoldSeconds * 1000;
        state.clocks.lastHero = s->startedAt + w.lastHeroSeconds * 1000;
        state.draws = w.draws;
        if (const auto detail = s->Detail(); detail && detail->getRoleInfo()) {
            state.gold = detail->getRoleInfo()->getCoin();
            state.silver = detail->getRoleInfo()->getMoney();
        }
        std::weak_ptr<GameWorld::State> world = s;
        state.now = [world] {
            const auto w = world.lock();
            return w ? w->NowMs() : int64_t{0};
        };
        c.state = std::move(state);
    }
    return *c.state;
}

}  // namespace

void ChestRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto c = std::make_shared<Chests>();
    routes.push_back({0xD112, "chest", nullptr, [s, c](const MessageBody*) {
                          return Replies{{0xD113, peers::chest::Query(Of(*c, s))}};
                      }});
    Add<game::ChestItemReq>(routes, 0xD114, "chest", [s, c](const game::ChestItemReq& req) {
        return Replies{{0xD115, peers::chest::DrawReply(Of(*c, s), req)}};
    });
}

}  // namespace localservers
