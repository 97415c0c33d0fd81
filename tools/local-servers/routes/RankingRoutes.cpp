// Both arenas' rankings from the world's "rankings" section, ten rows a page: the arena's pages
// from 1 (0xA703), the real-time arena's from 0 (0xC011) and the real-time page holding the
// role's own row (0xC019). A page past the rows answers an empty list.
#include "RouteKit.h"
#include "net/records/ArenaRecords.h"
#include "net/records/FightServerRecords.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

constexpr int32_t kPageRows = 10;

// The rows of places first..first + 9, in the world's order; the role's own row takes its id,
// name and level.
std::vector<WorldRankRow> Page(const std::vector<WorldRankRow>& rows, int64_t first, const GameWorld::State& s) {
    std::vector<WorldRankRow> out;
    for (WorldRankRow row : rows)
        if (row.place >= first && row.place < first + kPageRows) {
            if (row.self) {
                row.roleId = s.Current().roleId;
                row.name = s.Current().name;
                row.level = s.RoleLevel();
            }
            out.push_back(std::move(row));
        }
    return out;
}

std::shared_ptr<game::RankArenaResp> ArenaPage(const std::vector<WorldRankRow>& rows) {
    auto reply = std::make_shared<game::RankArenaResp>();
    reply->setResult(1);
    game::RecordList<game::ArenaRe> list;
    for (const WorldRankRow& row : rows) {
        auto entry = std::make_shared<game::ArenaRe>();
        entry->setArenaId(row.arenaId);
        entry->setRoleId(row.roleId);
        entry->setRoleName(row.name);
        entry->setMaxPlace(row.place);
        entry->setPlace(row.place);
        auto leader = std::make_shared<game::FightDeployDetailRe>();
        leader->setHeroNo(row.heroNo);
        leader->setDeployPos(1);
        leader->setHeroLevel(row.level);
        entry->setSize(1);
        entry->setHeros({leader});
        list.push_back(entry);
    }
    reply->setCount(static_cast<int32_t>(list.size()));
    reply->setList(std::move(list));
    return reply;
}

std::shared_ptr<game::QueryRankResp> RealTimePage(const std::vector<WorldRankRow>& rows) {
    auto reply = std::make_shared<game::QueryRankResp>();
    game::RecordList<game::QueryRankRes> list;
    for (const WorldRankRow& row : rows) {
        auto entry = std::make_shared<game::QueryRankRes>();
        entry->setRankNum(row.place);
        entry->setMilitaryRank(row.militaryRank);
        entry->setName(row.name);
        entry->setLevel(row.level);
        entry->setRoleId(row.roleId);
        entry->setHeroId(row.heroNo);
        list.push_back(entry);
    }
    reply->setCount(static_cast<int32_t>(list.size()));
    reply->setList(std::move(list));
    return reply;
}

}  // namespace

void RankingRoutes(std::vector<Route>& routes, const WorldState& state) {
    GameWorld::State* s = state.get();
    Add<game::RankArenaReq>(routes, 0xA703, "rankings", [s](const game::RankArenaReq& req) {
        const int64_t first = (static_cast<int64_t>(req.getArenaPage()) - 1) * kPageRows + 1;
        return Replies{{0xA704, ArenaPage(Page(s->world.rankings.arena, first, *s))}};
    });
    Add<game::QueryRankReq>(routes, 0xC011, "rankings", [s](const game::QueryRankReq& req) {
        const int64_t first = static_cast<int64_t>(req.getStartIndex()) * kPageRows + 1;
        return Replies{{0xC012, RealTimePage(Page(s->world.rankings.realTime, first, *s))}};
    });
    routes.push_back({0xC019, "rankings", nullptr, [s](const MessageBody*) {
                          const auto& rows = s->world.rankings.realTime;
                          auto own = std::find_if(rows.begin(), rows.end(), [](const WorldRankRow& r) { return r.self; });
                          // Without an own row: the first page.
                          const int64_t page = own == rows.end() ? 0 : (own->place - 1) / kPageRows;
                          return Replies{{0xC012, RealTimePage(Page(rows, page * kPageRows + 1, *s))}};
                      }});
}

}  // namespace localservers
