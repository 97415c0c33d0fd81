// The arena data (0xA701) and the arena-type fights (types 2, 8, 11, 13): the start answered
// with both sides of the world's fight of that type (section "arena"), the end report of types 2
// and 8 with the arena's end reply (the lane battles' ends: routes/MutualAttackRoutes.cpp). The
// fights hook into the stage road's fight routes by fight type.
#include "RouteKit.h"
#include "net/records/ArenaRecords.h"
#include "tables/XmlFile.h"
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
        army.deploy = static_cast<uint8_t>(std::min<size_t>(k + 1, 5));
        army.group = army.deploy == 1 ? 0 : (army.deploy <= 3 ? 2 : 3);
        army.hp = a.hp;
        army.attack = a.attack;
        army.ad = a.ad;
        army.ais = {10001};
        out.push_back(army);
    }
    return out;
}

game::RecordList<game::ArenaRe> Rivals(const std::vector<WorldArenaRival>& rivals) {
    game::RecordList<game::ArenaRe> list;
    for (const WorldArenaRival& r : rivals) {
        auto entry = std::make_shared<game::ArenaRe>();
        entry->setArenaId(r.arenaId);
        entry->setRoleId(r.roleId);
        entry->setRoleName(r.name);
        entry->setMaxPlace(r.place);
        entry->setPlace(r.place);
        auto leader = std::make_shared<game::FightDeployDetailRe>();
        leader->setHeroNo(r.heroNo);
        leader->setDeployPos(1);
        leader->setHeroLevel(r.level);
        leader->setFightValue(r.fightValue);
        entry->setSize(1);
        entry->setHeros({leader});
        list.push_back(entry);
    }
    return list;
}

}  // namespace

void ArenaRoutes(std::vector<Route>& routes, const WorldState& state) {
    // The hooks live in the state: they hold it by a plain pointer (no cycle).
    GameWorld::State* s = state.get();
    // The role's arena data: its place is that of its own row of the arena ranking (0 without),
    // the world's rivals, no cool-down (the server keeps none).
    routes.push_back({0xA701, "arena", nullptr, [s](const MessageBody*) {
                          auto reply = std::make_shared<game::QueryArenaResp>();
                          reply->setResult(1);
                          reply->setRoleId(s->Current().roleId);
                          for (const WorldRankRow& row : s->world.rankings.arena)
                              if (row.self) {
                                  reply->setPlace(row.place);
                                  reply->setMaxPlace(row.place);
                              }
                          reply->setList(Rivals(s->world.arenaRivals));
                          reply->setCount(static_cast<int32_t>(s->world.arenaRivals.size()));
                          return Replies{{0xA702, reply}};
                      }});
    // A refresh: the world's matches (its rivals without any).
    routes.push_back({0xA705, "arena", nullptr, [s](const MessageBody*) {
                          const auto& offer = s->world.arenaMatches.empty() ? s->world.arenaRivals : s->world.arenaMatches;
                          auto reply = std::make_shared<game::MatchArenaResp>();
                          reply->setResult(1);
                          reply->setList(Rivals(offer));
                          reply->setCount(static_cast<int32_t>(offer.size()));
                          return Replies{{0xA706, reply}};
                      }});
    // A paid reset of the challenge cool-down: Base "Condition244" gold (0 without the row).
    routes.push_back({0xA707, "arena", nullptr, [](const MessageBody*) {
                          const game::BaseInfo* row = game::XmlFile::Instance().GetBaseInfo("Condition244");
                          const auto gold = row ? Number(row->Amount) : std::nullopt;
                          auto reply = std::make_shared<game::ResetArenaResp>();
                          reply->setResult(1);
                          reply->setResetTime(0);
                          reply->setSourceType(2);
                          reply->setSourceChange(gold ? -static_cast<int32_t>(*gold) : 0);
                          return Replies{{0xA708, reply}};
                      }});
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
            // The blue side's first army is the role's main hero; the others take the id of the
            // role's hero of their number (so the results list the deployed heroes that fought),
            // else one of their own.
            std::vector<peers::arena::Army> blue = Armies(fight->blue, 1000);
            for (const WorldHero& h : s->Heroes())
                if (h.position == 1 && !blue.empty()) {
                    blue[0].id = h.heroId;
                    blue[0].heroNo = h.heroNo;
                }
            for (size_t k = 1; k < blue.size(); ++k)
                for (const WorldHero& h : s->Heroes()) {
                    const bool taken = std::any_of(blue.begin(), blue.end(), [&](const peers::arena::Army& a) { return a.id == h.heroId; });
                    if (h.heroNo == blue[k].heroNo && h.position != 1 && !taken) blue[k].id = h.heroId;
                }
            auto reply = peers::arena::IntoFightReply(
                type, req.getDefendStr(), s->nextFightId++,
                {peers::arena::Side(0, s->Current().name, blue),
                 peers::arena::Side(2, fight->enemyName, Armies(fight->red, 9000))});
            return Replies{{0xAA02, peers::stage::StartReply()}, {0xAA07, reply}};
        };
        if (type == 11 || type == 13) continue;  // their ends: routes/MutualAttackRoutes.cpp
        s->fightEnds[type] = [type](const game::FightEndReq&, const std::string&) {
            auto r = peers::arena::EndReply(type);
            r->setStarNo(kNoStarConditions);
            return Replies{{0xAA06, r}};
        };
    }
}

}  // namespace localservers
