// The forge's requests, answered from the role's pieces (the role detail's bag and worn pieces)
// and the role's silver (the role detail's money), which each success changes for the rest of
// the run: one level or refine step up for the world's forge costs (docs/local-world.md, "Forge").
#include "RouteKit.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

peers::equip::State& Forge(GameWorld::State& s) {
    if (!s.forge) {
        peers::equip::State state = peers::equip::State::Of(*s.Detail());  // the role's silver too
        state.strengthenSilver = s.world.forge.strengthenSilver;
        state.refineSilver = s.world.forge.refineSilver;
        s.forge = std::move(state);
    }
    return *s.forge;
}

}  // namespace

void ForgeRoutes(std::vector<Route>& routes, const WorldState& s) {
    Add<game::EquipUpReq>(routes, 0xA455, "forge", [s](const game::EquipUpReq& req) {
        return Replies{{0xA456, peers::equip::Strengthen(Forge(*s), req)}};
    });
    Add<game::EquipOneKeyStrengthReq>(routes, 0xA463, "forge", [s](const game::EquipOneKeyStrengthReq& req) {
        return Replies{{0xA464, peers::equip::OneKeyStrengthen(Forge(*s), req)}};
    });
    Add<game::EquipRefineReq>(routes, 0xA461, "forge", [s](const game::EquipRefineReq& req) {
        return Replies{{0xA462, peers::equip::Refine(Forge(*s), req)}};
    });
    Add<game::MergeEquipReq>(routes, 0xA457, "forge", [s](const game::MergeEquipReq& req) {
        return Replies{{0xA458, peers::equip::Merge(Forge(*s), req)}};
    });
}

}  // namespace localservers
