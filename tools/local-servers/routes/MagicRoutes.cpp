// The magic items: the city's query (0xE303), equip (0xE305) and level-up (0xE307), answered from
// the world's "magic" section, which each success changes for the rest of the run (the item
// placed and the one of its type it displaces; the materials gone, the item at the level the
// world's level-ups give). A role created in this run has no magic items.
#include <memory>

#include "RouteKit.h"
#include "peers/MagicScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

struct Magic {
    std::optional<peers::magic::State> state;
};

peers::magic::State& Of(Magic& m, const GameWorld::State& s) {
    if (!m.state) {
        peers::magic::State state;
        if (!s.createdHere) {
            state.items = s.world.magic.items;
            state.levelUps = s.world.magic.levelUps;
        }
        const auto detail = s.Detail();
        for (const auto& hero : detail->getHeroList())
            if (hero && hero->getHeroInfo() && hero->getHeroInfo()->getDeployStatus() == 1) {
                state.heroId = hero->getHeroId();
                state.fightValue = hero->getHeroInfo()->getFightValue();
                break;
            }
        const Tables& tables = s.tables;
        state.typeOf = [magicType = tables.magicType](int32_t no) { return magicType ? magicType(no) : 0; };
        m.state = std::move(state);
    }
    return *m.state;
}

}  // namespace

void MagicRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto m = std::make_shared<Magic>();
    routes.push_back({0xE303, "magic", nullptr, [s, m](const MessageBody*) {
                          return Replies{{0xE304, peers::magic::Query(Of(*m, *s))}};
                      }});
    Add<game::EquipWeaponReq>(routes, 0xE305, "magic", [s, m](const game::EquipWeaponReq& req) {
        return Replies{{0xE306, peers::magic::Equip(Of(*m, *s), req)}};
    });
    Add<game::UpgradeWeaponReq>(routes, 0xE307, "magic", [s, m](const game::UpgradeWeaponReq& req) {
        return Replies{{0xE308, peers::magic::Up(Of(*m, *s), req)}};
    });
}

}  // namespace localservers
