// The real-time mutual attack's team and matching on the game server (section
// "realTimeMutualAttack"): 0xC033 opens a team led by the role (0xC034), and the section's
// joiners come in one after the other (0xC046, each its afterMs later); 0xC035 closes it (0xC036);
// 0xC039 removes a joiner (0xC040, refused for a role not in the team); 0xC059 (the recruiting
// notice) has no answer; 0xC051 invites a friend (0xC054), who does not come; 0xC037 (joining
// another leader's team) is refused, no other team being open. 0xC041 starts matching, alone {1} or as the team {2} (refused without a
// full team of three), answered 0xC042. With the section's battle and the fight server, the
// team's matching is handed over to the fight server (RealTimeFightServer::MatchTeam), whose
// fight-ready reply follows; once it came, the team has gone to its battle and a new one can be
// opened. Matching alone finds no one here (logged). 0xC043 cancels a matching (0xC044; refused
// when nothing is matching and once the team's match is made).
// Without the section every request is refused.
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "RealTimeFightServer.h"
#include "RouteKit.h"
#include "net/records/TeamBattleRecords.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

struct TeamState {
    bool open = false;
    std::vector<int32_t> members;  // joiners' role ids in the team, in arrival order
    bool matching = false;
    bool handedOver = false;  // the matching went to the fight server
};

template <class T>
std::shared_ptr<T> Result(int32_t result) {
    auto r = std::make_shared<T>();
    r->setResult(result);
    return r;
}

std::shared_ptr<game::MutualRefershResp> Member(const WorldTeamJoiner& j) {
    auto m = std::make_shared<game::MutualRefershResp>();
    m->setRoleId(j.roleId);
    m->setName(j.name);
    m->setHeroId(j.heroId);
    m->setLevel(j.level);
    m->setTempHeroId(j.tempHeroId);
    m->setFightValue(j.fightValue);
    return m;
}

// The role's own place: its main hero's number, level and fight value.
WorldTeamJoiner Own(const GameWorld::State& s) {
    WorldTeamJoiner own;
    if (s.roles.empty()) return own;
    const WorldRole& role = s.Current();
    own.roleId = role.roleId;
    own.name = role.name;
    own.heroId = role.heroNo;
    for (const WorldHero& h : s.Heroes())
        if (h.heroNo == role.heroNo) {
            own.level = h.level;
            own.fightValue = h.fightValue;
        }
    return own;
}

}  // namespace

void TeamBattleRoutes(std::vector<Route>& routes, const WorldState& state) {
    GameWorld::State* s = state.get();
    const WorldRealTimeMutual* section = &s->world.realTimeMutual;
    auto team = std::make_shared<TeamState>();
    // Every request first sees whether the team's match was made meanwhile: then the team left
    // for its battle.
    auto settled = [s, team]() -> TeamState& {
        if (team->handedOver && s->fightServer && !s->fightServer->Waiting()) *team = TeamState{};
        return *team;
    };
    auto head = [&routes, settled](int32_t id, std::function<Replies()> answer) {
        routes.push_back({id, "realTimeMutualAttack", nullptr, [answer = std::move(answer), settled](const MessageBody*) {
                              settled();
                              return answer();
                          }});
    };
    head(0xC033, [s, section, team] {
        if (!section->present || team->open) return Replies{{0xC034, Result<game::OpenMatchResp>(kRefused)}};
        team->open = true;
        team->members.clear();
        team->matching = false;
        const WorldTeamJoiner own = Own(*s);
        auto r = Result<game::OpenMatchResp>(1);
        r->setRoleId(own.roleId);
        r->setName(own.name);
        r->setHeroId(own.heroId);
        r->setLevel(own.level);
        r->setTempHeroId(own.tempHeroId);
        r->setFightValue(own.fightValue);
        Replies replies{{0xC034, r}};
        int32_t after = 0;
        for (const WorldTeamJoiner& j : section->joiners) {
            after += j.afterMs;
            team->members.push_back(j.roleId);
            replies.push_back({0xC046, Member(j), std::chrono::milliseconds(after)});
        }
        return replies;
    });
    head(0xC035, [team] {
        const bool was = team->open;
        *team = TeamState{};
        return Replies{{0xC036, Result<game::CloseMatchResp>(was ? 1 : kRefused)}};
    });
    Add<game::MakeLeaveReq>(routes, 0xC039, "realTimeMutualAttack", [team, settled](const game::MakeLeaveReq& req) {
        settled();
        auto r = std::make_shared<game::MakeLeaveResp>();
        auto it = std::find(team->members.begin(), team->members.end(), req.getMemberRoleId());
        const bool member = team->open && !team->matching && it != team->members.end();
        if (member) team->members.erase(it);
        r->setResult(member ? 1 : kRefused);
        r->setRoleId(req.getMemberRoleId());
        return Replies{{0xC040, r}};
    });
    head(0xC059, [] { return Replies{}; });
    // Joining another leader's team: the only team here is the role's own, so none is found.
    Add<game::MutualJoinTeamReq>(routes, 0xC037, "realTimeMutualAttack", [](const game::MutualJoinTeamReq&) {
        return Replies{{0xC038, Result<game::MutualJoinTeamResp>(kRefused)}};
    });
    // An invitation of a friend (the world's "social.friends") to the open team with a place
    // left: it goes out (0xC054); the friend does not come (the team fills with the joiners).
    Add<game::MutualInviteReq>(routes, 0xC051, "realTimeMutualAttack", [s, section, team, settled](const game::MutualInviteReq& req) {
        settled();
        bool isFriend = false;
        for (const WorldFriend& f : s->world.social.friends) isFriend = isFriend || f.roleId == req.getMemberRoleId();
        const bool ok = section->present && team->open && !team->matching && team->members.size() < 2 && isFriend;
        return Replies{{0xC054, Result<game::MutualInviteResultResp>(ok ? 1 : kRefused)}};
    });
    Add<game::MutualMatchReq>(routes, 0xC041, "realTimeMutualAttack", [s, section, team, settled](const game::MutualMatchReq& req) {
        settled();
        const bool single = req.getMatchType() == 1;
        const bool full = team->open && team->members.size() == 2;
        const bool ok = section->present && !team->matching && (single ? !team->open : req.getMatchType() == 2 && full);
        if (!ok) return Replies{{0xC042, Result<game::MutualMatchResp>(kRefused)}};
        team->matching = true;
        if (!single && s->fightServer && !s->roles.empty()) {
            std::vector<WorldTeamJoiner> mates;
            for (const WorldTeamJoiner& j : section->joiners)
                if (std::find(team->members.begin(), team->members.end(), j.roleId) != team->members.end())
                    mates.push_back(j);
            const WorldTeamJoiner own = Own(*s);
            team->handedOver = s->fightServer->MatchTeam(s->Current(), own.level, mates);
        }
        if (!team->handedOver)
            std::cerr << "local-servers: real-time mutual attack matching (" << (single ? "alone" : "team")
                      << ") finds no one: the world has " << (single ? "no single matches" : "no team battle") << "\n";
        return Replies{{0xC042, Result<game::MutualMatchResp>(1)}};
    });
    head(0xC043, [s, team] {
        bool was = team->matching;
        if (team->handedOver) was = s->fightServer && s->fightServer->CancelMatch();
        if (was) {
            team->matching = false;
            team->handedOver = false;
        }
        return Replies{{0xC044, Result<game::MutualCancelResp>(was ? 1 : kRefused)}};
    });
}

}  // namespace localservers
