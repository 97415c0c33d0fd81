// The tower defence fights (section "defence"): the defend query (0xE005) with the attempts left,
// and the starts and end reports of the stage defence (fight type 10) and the defend activity
// (fight type 12), hooked into the stage road's fight routes by fight type. Without the section
// the query is refused and both fight types are refused at the start.
#include "RouteKit.h"
#include "net/records/TrainingRecords.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

constexpr int32_t kStageDefence = 10, kDefendActivity = 12;

Replies Refuse(GameWorld::State* s) {
    s->fightType = 0;
    auto r = peers::stage::StartReply();
    r->setResult(kRefused);
    return Replies{{0xAA02, r}};
}

}  // namespace

void DefenceRoutes(std::vector<Route>& routes, const WorldState& state) {
    GameWorld::State* s = state.get();  // the hooks live in the state: a plain pointer, no cycle
    routes.push_back({0xE005, "defence", nullptr, [s](const MessageBody*) {
                          auto r = std::make_shared<game::QueryDefendResp>();
                          r->setResult(s->world.defence.present ? 1 : kRefused);
                          r->setRemainTime(s->world.defence.remainTime);
                          return Replies{{0xE006, r}};
                      }});
    // The stage defence answers the world's stage only ("type,chapter,stage").
    s->fightStarts[kStageDefence] = [s](const game::StartFightReq& req) {
        const WorldDefence& d = s->world.defence;
        const std::string stage =
            std::to_string(d.stageType) + "," + std::to_string(d.stageChapter) + "," + std::to_string(d.stageNo);
        if (!d.present || req.getDefendStr() != stage) return Refuse(s);
        return Replies{{0xAA02, peers::stage::StartReply()},
                       {0xAA07, s->IntoFight(kStageDefence, req.getDefendStr(), d.fight)}};
    };
    // The defend activity: the start names the activity, the reply the difficulty and level.
    s->fightStarts[kDefendActivity] = [s](const game::StartFightReq& req) {
        const WorldDefence& d = s->world.defence;
        if (!d.present || d.remainTime == 0) return Refuse(s);
        for (const WorldDefenceActivity& a : d.activities)
            if (a.activity == req.getDefendStr())
                return Replies{{0xAA02, peers::stage::StartReply()}, {0xAA07, s->IntoFight(kDefendActivity, a.reply, d.fight)}};
        return Refuse(s);
    };
    s->fightEnds[kStageDefence] = [s](const game::FightEndReq& req, const std::string& mode) {
        const std::string starNo = GameWorld::State::StarNumbers(mode);
        if (req.getWinSide() != 0) return Replies{{0xAA06, GameWorld::State::Lost(kStageDefence, starNo)}};
        return Replies{{0xAA06, GameWorld::State::Won(kStageDefence, s->world.defence.fight, starNo)}};
    };
    // An activity always ends on its prizes (the wave reached is in the report); one attempt spent.
    s->fightEnds[kDefendActivity] = [s](const game::FightEndReq&, const std::string&) {
        WorldDefence& d = s->world.defence;
        if (d.remainTime > 0) --d.remainTime;
        return Replies{{0xAA06, GameWorld::State::Won(kDefendActivity, d.fight, kNoStarConditions)}};
    };
}

}  // namespace localservers
