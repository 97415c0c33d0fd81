// The mutual attack against stored teams (section "mutualAttack"): the opponent query 0xE001
// answered with the world's opponent of the asked difficulty and the attempts left (0xE002);
// without the section, or for a difficulty without an opponent, refused. The fight itself (type
// 11) is one of the arena-type fights (routes/ArenaRoutes.cpp).
#include "RouteKit.h"
#include "net/records/TrainingRecords.h"
#include "peers/MutualScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

void MutualAttackRoutes(std::vector<Route>& routes, const WorldState& state) {
    GameWorld::State* s = state.get();
    Add<game::AttackAnotherMatchReq>(routes, 0xE001, "mutual attack", [s](const game::AttackAnotherMatchReq& req) {
        const WorldMutualAttack& m = s->world.mutualAttack;
        const WorldMutualOpponent* opponent = nullptr;
        for (const WorldMutualOpponent& o : m.opponents)
            if (o.difficulty == req.getAttType()) opponent = &o;
        if (!m.present || !opponent) return Replies{{0xE002, peers::mutual::Refused(kRefused)}};
        std::vector<peers::mutual::Hero> heroes;
        for (const WorldMutualHero& h : opponent->heroes)
            heroes.push_back({h.heroNo, h.level, h.fightValue, h.quality, h.star});
        return Replies{{0xE002, peers::mutual::Opponent(opponent->roleId, opponent->name, opponent->level,
                                                        opponent->fightValue, heroes, m.remainTime)}};
    });
}

}  // namespace localservers
