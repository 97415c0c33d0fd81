// The soldier upgrade 0xA413, answered from the world's "soldiers" section: the kind one level up
// (or kept, when the world says the next attempt fails), the silver (the forge's, shared with the
// hero and forge routes), the gold offered and the items (from the run's one bag) taken either
// way, the bag notice 0xD101 before the reply 0xA414. Kept for the run; without the section, or
// for a role created in this run, every attempt is refused.
#include "RouteKit.h"
#include "peers/SoldierScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

peers::equip::State& Forge(GameWorld::State& s) {
    if (!s.forge) {
        peers::equip::State state = peers::equip::State::Of(*s.Detail());
        state.strengthenSilver = s.world.forge.strengthenSilver;
        state.refineSilver = s.world.forge.refineSilver;
        s.forge = std::move(state);
    }
    return *s.forge;
}

peers::soldier::State& Soldiers(GameWorld::State& s) {
    if (!s.soldiers) {
        peers::soldier::State state;
        const auto detail = s.Detail();
        for (const auto& level : detail->getSoldierList())
            if (level) state.levels[level->getSoldierType()] = level->getLevel();
        if (const auto& info = detail->getRoleInfo()) state.gold = info->getCoin();
        state.upgradeSilver = s.world.soldiers.upgradeSilver;
        state.itemNo = s.world.soldiers.itemNo;
        state.items = s.world.soldiers.items;
        state.succeeds = s.world.soldiers.nextSucceeds;
        s.soldiers = std::move(state);
    }
    return *s.soldiers;
}

}  // namespace

void SoldierRoutes(std::vector<Route>& routes, const WorldState& s) {
    Add<game::UpgradeSoldierReq>(routes, 0xA413, "soldiers", [s](const game::UpgradeSoldierReq& req) {
        if (!s->world.soldiers.present || s->createdHere) {
            auto refused = std::make_shared<game::UpgradeSoldierResp>();
            refused->setResult(peers::soldier::kRefused);
            refused->setSoldierType(req.getSoldierType());
            return Replies{{0xA414, refused}};
        }
        peers::soldier::State& soldiers = Soldiers(*s);
        peers::equip::State& forge = Forge(*s);
        soldiers.silver = forge.silver;
        Replies out = peers::soldier::Upgrade(soldiers, s->Bag().items, req);
        forge.silver = soldiers.silver;
        return out;
    });
}

}  // namespace localservers
