// Recharging, VIP gifts and purchases, sale boxes and sharing, answered by the shared scripts
// (peers/RechargeScripts.h) from the world's state, kept for the run. App Store receipts are
// priced from the product list the configuration service serves (main.cpp fills the catalogue)
// and credit the role's gold, which its detail carries from then on.
#include <atomic>
#include <cstdio>

#include "RouteKit.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

void RechargeRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto state = std::make_shared<peers::recharge::State>(s->world.recharge);
    s->recharge = state;
    state->gifts = s->activity;  // the first-recharge and phone-binding gifts (ActivityRoutes came first)
    // After a credit the role's currencies as its detail now gives them.
    std::weak_ptr<GameWorld::State> world = s;
    state->roleInfo = [world]() -> std::shared_ptr<game::MessageBody> {
        const auto w = world.lock();
        return w ? w->Detail()->getRoleInfo() : nullptr;
    };
    for (peers::recharge::Answer& a : peers::recharge::Answers(state)) {
        if (a.request == 0xA043) {
            // A credited receipt is told in the log: the gold, the total charged, the VIP level.
            a.replies = [answer = std::move(a.replies), state](const MessageBody* request) {
                const size_t before = state->transactions.size();
                const int64_t gold = state->goldCredited;
                const int32_t lost = state->receiptsLost;
                Replies replies = answer(request);
                if (state->receiptsLost != lost) {
                    std::printf("local-servers: an App Store receipt lost with the connection (%d more to lose)\n",
                                state->receiptsLost);
                    std::fflush(stdout);
                }
                if (state->transactions.size() != before) {
                    std::printf("local-servers: App Store transaction %s credited %lld gold; charged %d.%02d in all, VIP %d\n",
                                state->transactions.back().c_str(), static_cast<long long>(state->goldCredited - gold),
                                state->totalCharge, state->chargeCents, state->vipLevel);
                    std::fflush(stdout);
                }
                return replies;
            };
        }
        routes.push_back({a.request, "recharge", std::move(a.newRequest), std::move(a.replies)});
    }
}

void OrderServiceRoutes(peers::HttpPeer& http, const std::string& prefix) {
    auto count = std::make_shared<std::atomic<int>>(0);
    auto next = [count] {
        char order[32];
        std::snprintf(order, sizeof order, "LO-%06d", ++*count);
        return std::string(order);
    };
    // The channel with partner "007" reads "status"/"data.orderno", every other "msgcode"/"orderNo".
    http.OnRequest(prefix + "/api/payment/orderno/create", [next](const peers::HttpPeer::Request&) {
        return peers::HttpPeer::Reply{200, R"({"status":"success","message":"ok","data":{"orderno":")" + next() + "\"}}",
                                      "application/json"};
    });
    http.OnRequest(prefix + "/passport/login/createImprestOrder.do", [next](const peers::HttpPeer::Request&) {
        return peers::HttpPeer::Reply{200, R"({"msgcode":1,"orderNo":")" + next() + "\"}", "application/json"};
    });
}

}  // namespace localservers
