// The real-time arena's standing and rank awards from the world's "realTimeArena" section, and
// its matching: 0xC009 the standing (0xC010), 0xC015 an award taken (0xC016; a rank not ready
// is refused, a taken one stays taken for the run), 0xC001 matching started (0xC002) and 0xC003
// its cancel (0xC004). With the world's real-time fights and the fight server, a match follows
// each matching (RealTimeFightServer.h) and the standing counts the fights played; without
// them no opponent is ever found: the wait lasts until it is cancelled.
#include <algorithm>
#include <memory>
#include <string>

#include "RealTimeFightServer.h"
#include "RouteKit.h"
#include "net/records/FightServerRecords.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

struct RealTimeState {
    std::vector<uint8_t> awards;  // still ready
    bool started = false;
    bool matching = false;
};

}  // namespace

void RealTimeArenaRoutes(std::vector<Route>& routes, const WorldState& s) {
    const WorldRealTimeArena* arena = &s->world.realTimeArena;
    if (!arena->present) return;
    auto state = std::make_shared<RealTimeState>();
    auto current = [state, arena]() -> RealTimeState& {
        if (!state->started) {
            state->started = true;
            state->awards = arena->awards;
        }
        return *state;
    };
    auto head = [&routes](int32_t id, std::function<Replies()> answer) {
        routes.push_back({id, "realTimeArena", nullptr, [answer = std::move(answer)](const MessageBody*) { return answer(); }});
    };
    head(0xC009, [current, arena, s] {
        RealTimeState& st = current();
        RealTimeFightServer::Standing standing{arena->point, arena->win, arena->lose};
        if (s->fightServer) standing = s->fightServer->standing();
        auto r = std::make_shared<game::QueryInfoResp>();
        r->setResult(1);
        r->setWinTimes(standing.win);
        r->setLoseTimes(standing.lose);
        r->setCompetitionValue(standing.point);
        r->setCompetitionStage(arena->militaryRank);
        r->setRankNum(arena->rankNum);
        std::string ready;
        for (uint8_t rank : st.awards) {
            if (!ready.empty()) ready += ",";
            ready += std::to_string(rank);
        }
        r->setCompetitionAward(ready);
        r->setStageAward(arena->stageAward);
        return Replies{{0xC010, r}};
    });
    Add<game::GetAwardReq>(routes, 0xC015, "realTimeArena", [current](const game::GetAwardReq& req) {
        RealTimeState& st = current();
        auto r = std::make_shared<game::GetAwardResp>();
        r->setStage(req.getStage());
        auto it = std::find(st.awards.begin(), st.awards.end(), req.getStage());
        r->setResult(it == st.awards.end() ? kRefused : 1);
        if (it != st.awards.end()) st.awards.erase(it);
        return Replies{{0xC016, r}};
    });
    head(0xC001, [current, s] {
        current().matching = true;
        if (s->fightServer) {
            const WorldRole& role = s->Current();
            int32_t level = 1;
            for (const WorldHero& h : s->Heroes())
                if (h.heroNo == role.heroNo) level = h.level;
            s->fightServer->Match(role, level);
        }
        auto r = std::make_shared<game::SubmitFightResp>();
        r->setResult(1);
        return Replies{{0xC002, r}};
    });
    head(0xC003, [current, s] {
        RealTimeState& st = current();
        auto r = std::make_shared<game::CancelFightResp>();
        // With fights, a match made meanwhile can no longer be cancelled.
        bool cancelled = st.matching;
        if (s->fightServer && !s->world.realTimeArena.fights.empty()) cancelled = s->fightServer->CancelMatch();
        r->setResult(cancelled ? 1 : kRefused);
        st.matching = false;
        return Replies{{0xC004, r}};
    });
}

}  // namespace localservers
