// The gem requests, answered from the role's pieces (the role detail's bag and worn pieces) and
// the gems of the run's one bag, which each success changes for the rest of the run: a gem set
// into a free seat or taken out of one (for the world's removal cost), gems composed (for the
// compose cost per gem made), each followed by the bag notice of the gems that moved
// (docs/local-world.md, "Gems").
#include "RouteKit.h"
#include "peers/HeroScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

void GemRoutes(std::vector<Route>& routes, const WorldState& s) {
    // Taken from the role detail at the first gem request.
    auto gems = std::make_shared<std::optional<peers::hero::GemState>>();
    auto state = [s, gems]() -> peers::hero::GemState& {
        if (!*gems) {
            peers::hero::GemState g = peers::hero::GemState::Of(*s->Detail());
            g.removeCost = s->world.gems.removeCost;
            g.composeCost = s->world.gems.composeCost;
            *gems = std::move(g);
        }
        return **gems;
    };
    // The gems live in the run's one bag: each request works on it and leaves its changes there
    // (a composed gem new to the bag joins it).
    auto withBag = [s, state]() -> peers::hero::GemState& {
        peers::hero::GemState& g = state();
        g.bag = s->Bag().items;
        for (const auto& item : g.bag)
            if (item) g.nextItemId = std::max(g.nextItemId, item->getItemId() + 1);
        return g;
    };
    auto keep = [s, state] { s->Bag().items = state().bag; };
    Add<game::InlayStoneReq>(routes, 0xAC00, "gems", [withBag, keep](const game::InlayStoneReq& req) {
        auto [reply, notice] = peers::hero::Inlay(withBag(), req);
        keep();
        Replies replies{{0xAC01, reply}};
        if (notice) replies.push_back({0xD101, notice});
        return replies;
    });
    Add<game::CompStoneReq>(routes, 0xAC02, "gems", [withBag, keep](const game::CompStoneReq& req) {
        auto [reply, notice] = peers::hero::ComposeGems(withBag(), req);
        keep();
        Replies replies{{0xAC03, reply}};
        if (notice) replies.push_back({0xD101, notice});
        return replies;
    });
}

}  // namespace localservers
