// The escort's routes: the state (0xAC25), a re-roll (0xAC1A), the best cart (0xAC2D), the start
// (0xAC23) and the end (0xAC20), answered from the world's section "escort", kept for the run.
// The end pays only for an escort started here whose route has had its time since the start.
#include <chrono>

#include "RouteKit.h"
#include "peers/EscortScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

namespace es = peers::escort;

constexpr uint8_t kGold = 2;  // the resource a re-roll and the best cart are paid with

struct EscortRun {
    WorldEscort e;
    bool running = false;
    std::chrono::steady_clock::time_point startedAt;
};

}  // namespace

void EscortRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto run = std::make_shared<EscortRun>();
    run->e = s->world.escort;
    auto head = [&routes](int32_t id, std::function<Replies()> answer) {
        routes.push_back({id, "escort", nullptr, [answer = std::move(answer)](const MessageBody*) { return answer(); }});
    };
    head(0xAC25, [run] {
        const WorldEscort& e = run->e;
        return Replies{{0xAC26, es::State(1, e.refreshes, e.freeRefreshes, e.cart, e.escortsLeft, e.robberiesLeft)}};
    });
    // A re-roll raises the cart by one grade (the best stays); free ones first, then paid ones at
    // (re-rolls made + 1) x the price.
    head(0xAC1A, [run] {
        WorldEscort& e = run->e;
        if (e.escortsLeft == 0 || run->running) return Replies{{0xAC1B, es::Rerolled(kRefused, e.cart, kGold, 0, e.refreshes, e.freeRefreshes)}};
        int32_t price = 0;
        if (e.freeRefreshes > 0) {
            --e.freeRefreshes;
        } else {
            price = (e.refreshes + 1) * e.refreshPrice;
            ++e.refreshes;
        }
        if (e.cart < 5) ++e.cart;
        return Replies{{0xAC1B, es::Rerolled(1, e.cart, kGold, -price, e.refreshes, e.freeRefreshes)}};
    });
    head(0xAC2D, [run] {
        WorldEscort& e = run->e;
        if (e.escortsLeft == 0 || run->running) return Replies{{0xAC2E, es::Bought(kRefused, kGold, 0)}};
        e.cart = 5;
        return Replies{{0xAC2E, es::Bought(1, kGold, -e.bestCartPrice)}};
    });
    head(0xAC23, [run] {
        WorldEscort& e = run->e;
        if (e.escortsLeft == 0 || run->running) return Replies{{0xAC24, es::Started(kRefused, e.cart)}};
        run->running = true;
        run->startedAt = std::chrono::steady_clock::now();
        return Replies{{0xAC24, es::Started(1, e.cart)}};
    });
    head(0xAC20, [s, run] {
        WorldEscort& e = run->e;
        const auto elapsed = std::chrono::duration<float>(std::chrono::steady_clock::now() - run->startedAt).count();
        if (!run->running || elapsed < e.routeSeconds) return Replies{{0xAC21, es::Ended(kRefused, "", 0)}};
        run->running = false;
        --e.escortsLeft;
        e.cart = 1;
        return Replies{{0xAC21, es::Ended(1, s->Current().name, e.silver)}};
    });
}

}  // namespace localservers
