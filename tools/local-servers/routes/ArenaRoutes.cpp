// The arena-type fights (types 2, 8, 11, 13): the start answered with both sides of the world's
// fight of that type (section "arena"), the end report with the arena's end reply. They hook into
// the stage road's fight routes by fight type.
#include "RouteKit.h"
#include "peers/ArenaScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

std::vector<peers::arena::Army> Armies(const std::vector<WorldArmy>& armies, int64_t firstId) {
    std::vector<peers::arena::Army> out;
    for (size_t k = 0; k < armies.size(); ++k) {
        const WorldArmy& a = armies[k];
        peers::arena::Army army;
        army.id = firstId + static_cast<int64_t>(k);
        army.heroNo = a.heroNo;
        army.deploy = static_cast<uint8_t>(k + 1);
        army.hp = a.hp;
        army.attack = a.attack;
        army.ad = a.ad;
        army.ais = {10001};
        out.push_back(army);
    }
    return out;
}

}  // namespace

void ArenaRoutes(std::vector<Route>& routes, const WorldState& state) {
    (void)routes;
    // The hooks live in the state: they hold it by a plain pointer (no cycle).
    GameWorld::State* s = state.get();
    for (const int32_t type : {2, 8, 11, 13}) {
        s->fightStarts[type] = [s, type](const game::StartFightReq& req) {
            const WorldArenaFight* fight = nullptr;
            for (const WorldArenaFight& f : s->world.arenaFights)
                if (f.fightType == type && (f.mode.empty() || f.mode == req.getDefendStr())) {
                    fight = &f;
                    break;
                }
            // The mutual-attack stage (13) is a stage of the road: its mode text "type,chapter,stage"
            // must name one the tables know and the role has reached.
            bool stageOpen = true;
            if (type == 13) {
                const std::vector<std::string> parts = Split(req.getDefendStr(), ',');
                const auto t = parts.size() == 3 ? Number(parts[0]) : std::nullopt;
                const auto chapter = parts.size() == 3 ? Number(parts[1]) : std::nullopt;
                const auto no = parts.size() == 3 ? Number(parts[2]) : std::nullopt;
                stageOpen = t && chapter && no && *t >= 0 && *t <= 255 &&
                            s->tables.stage(static_cast<uint8_t>(*t), static_cast<int32_t>(*chapter),
                                            static_cast<int32_t>(*no)) &&
                            s->Stage(static_cast<uint8_t>(*t), static_cast<int32_t>(*chapter), static_cast<int32_t>(*no));
            }
            if (!fight || !stageOpen) {
                s->fightType = 0;
                auto r = peers::stage::StartReply();
                r->setResult(kRefused);
                return Replies{{0xAA02, r}};
            }
            // The blue side's first army is the role's main hero.
            std::vector<peers::arena::Army> blue = Armies(fight->blue, 1000);
            for (const WorldHero& h : s->Heroes())
                if (h.position == 1 && !blue.empty()) {
                    blue[0].id = h.heroId;
                    blue[0].heroNo = h.heroNo;
                }
            auto reply = peers::arena::IntoFightReply(
                type, req.getDefendStr(), s->nextFightId++,
                {peers::arena::Side(0, s->Current().name, blue),
                 peers::arena::Side(2, fight->enemyName, Armies(fight->red, 9000))});
            return Replies{{0xAA02, peers::stage::StartReply()}, {0xAA07, reply}};
        };
        s->fightEnds[type] = [type](const game::FightEndReq&, const std::string&) {
            return Replies{{0xAA06, peers::arena::EndReply(type)}};
        };
    }
}

}  // namespace localservers
