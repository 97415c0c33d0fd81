// The mines' routes: the own mines (0xB201), the occupations at a mine (0xB205), the mines to
// occupy (0xB207) and to rob (0xB209), a reward (0xB211) and a robbery bought (0xB227), answered
// from the world's section "mines", kept for the run (a reward is given once).
#include <set>
#include <utility>

#include "RouteKit.h"
#include "peers/MineScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

namespace mn = peers::mine;

constexpr uint8_t kGold = 2;  // the resource robberies are bought with
constexpr int64_t kMinute = 60'000;

struct MineRun {
    WorldMines m;
    std::set<std::pair<int32_t, int32_t>> rewardsTaken;  // (mine, point)
};

int32_t MineNoOf(const WorldMines& m, int32_t mineId) {
    for (const MapMineSpot& s : m.onMap)
        if (s.mineId == mineId) return s.mineNo;
    return 0;
}

}  // namespace

void MineRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto run = std::make_shared<MineRun>();
    run->m = s->world.mines;
    // The own occupations, held or ended (ended ones whose reward was taken are gone).
    auto occupation = [s, run](const OwnMine& o) {
        const WorldRole& own = s->Current();
        return mn::Held(o.mineId, o.pointId, MineNoOf(run->m, o.mineId), own.roleId, own.name, s->startedAt - 60 * kMinute,
                        s->startedAt + o.minutesLeft * kMinute);
    };
    auto head = [&routes](int32_t id, std::function<Replies()> answer) {
        routes.push_back({id, "mines", nullptr, [answer = std::move(answer)](const MessageBody*) { return answer(); }});
    };
    head(0xB201, [run, occupation] {
        mn::Mines held, ended;
        for (const OwnMine& o : run->m.own) {
            if (o.minutesLeft > 0) held.push_back(occupation(o));
            else if (!run->rewardsTaken.count({o.mineId, o.pointId})) ended.push_back(occupation(o));
        }
        return Replies{{0xB202, mn::Own(run->m.made, run->m.limit, run->m.bought, "", held, ended)}};
    });
    Add<game::QueryMineDetailReq>(routes, 0xB205, "mines", [run, occupation](const game::QueryMineDetailReq& req) {
        auto reply = std::make_shared<game::QueryMineDetailResp>();
        reply->setResult(1);
        game::RecordList<game::MineRoleRe> list;
        for (const OwnMine& o : run->m.own)
            if (o.mineId == req.getMineId() && o.minutesLeft > 0) list.push_back(occupation(o)->getZlDetail());
        reply->setCount(static_cast<int32_t>(list.size()));
        reply->setList(std::move(list));
        return Replies{{0xB206, reply}};
    });
    head(0xB207, [s, run] {
        auto reply = std::make_shared<game::CollectMineResp>();
        reply->setResult(1);
        game::RecordList<game::SceneMineRe> list;
        for (const MapMineSpot& m : run->m.onMap)
            list.push_back(mn::MapMine(m.mineId, m.position, m.mineNo, s->startedAt, m.occupiers));
        reply->setCount(static_cast<int32_t>(list.size()));
        reply->setList(std::move(list));
        return Replies{{0xB208, reply}};
    });
    // Nobody else occupies a mine of the local world: nothing to rob.
    head(0xB209, [] { return Replies{{0xB210, Empty("LootMineResp")}}; });
    Add<game::MineGetPrizeReq>(routes, 0xB211, "mines", [run](const game::MineGetPrizeReq& req) {
        const std::pair<int32_t, int32_t> key{req.getMineId(), req.getMinePointId()};
        bool ended = false;
        for (const OwnMine& o : run->m.own)
            ended = ended || (o.mineId == key.first && o.pointId == key.second && o.minutesLeft <= 0);
        if (!ended || run->rewardsTaken.count(key)) {
            auto refused = mn::Prize(key.first, key.second, 0, {});
            refused->setResult(kRefused);
            return Replies{{0xB212, refused}};
        }
        run->rewardsTaken.insert(key);
        std::vector<std::pair<std::string, int32_t>> prizes;
        for (const WorldPrize& p : run->m.reward) prizes.emplace_back(std::to_string(p.itemNo), p.count);
        return Replies{{0xB212, mn::Prize(key.first, key.second, static_cast<int32_t>(prizes.size()), prizes)}};
    });
    head(0xB227, [run] {
        WorldMines& m = run->m;
        ++m.bought;
        ++m.limit;
        return Replies{{0xB228, mn::RobberiesBought(m.made, m.limit, m.bought, kGold, -m.buyPrice)}};
    });
}

}  // namespace localservers
