// The mines' routes: the own mines (0xB201), the occupations at a mine (0xB205), the mines to
// occupy (0xB207) and to rob (0xB209, the other roles' occupations), a reward (0xB211), a look
// at an occupier (0xB213), a drop (0xB215, pushed with 0xB218), a guild or friend invitation
// (0xB225), a robbery bought (0xB227), a changed line-up (0xB223) and a help (0xB221), and the
// mine fights (types 18 and 19: the start with the sides of "mines.fights", the end; a won
// occupation is held from then on and pushed with 0xB218), the records looked at (0xB229, no
// reply), answered from the world's section "mines", kept for the run (a reward is given once).
// An occupation ends by the clock: the own mines list it as ended once its end has passed. The
// own mines' reply is followed by the mines' red points (0xA032: rewards waiting, records not yet
// looked at), pushed again when either changes.
#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "RouteKit.h"
#include "net/records/HeroRecords.h"
#include "net/records/MineRecords.h"
#include "net/records/SceneRecords.h"
#include "peers/ArenaScripts.h"
#include "peers/HeroScripts.h"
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
    bool recordsSeen = false;
    // The placed heroes of the own occupations by mine: {heroId, position}.
    std::map<int32_t, std::vector<std::pair<int32_t, uint8_t>>> lineUps;
};

constexpr int32_t kOccupation = 18, kRobbery = 19;

// The world's armies as a side's, numbered from `firstId` in deployment order.
std::vector<peers::arena::Army> Armies(const std::vector<WorldArmy>& armies, int64_t firstId) {
    std::vector<peers::arena::Army> out;
    for (size_t k = 0; k < armies.size(); ++k) {
        peers::arena::Army army;
        army.id = firstId + static_cast<int64_t>(k);
        army.heroNo = armies[k].heroNo;
        army.deploy = static_cast<uint8_t>(k + 1);
        army.hp = armies[k].hp;
        army.attack = armies[k].attack;
        army.ad = armies[k].ad;
        army.ais = {10001};
        out.push_back(army);
    }
    return out;
}

// The mine and occupier of a mine fight's mode text "mine,role", or none.
std::optional<std::pair<int32_t, int32_t>> MineAndRole(const std::string& mode) {
    const std::vector<std::string> parts = Split(mode, ',');
    if (parts.size() != 2) return std::nullopt;
    const auto mine = Number(parts[0]), role = Number(parts[1]);
    if (!mine || !role || *mine < 0 || *mine > INT32_MAX || *role < 0 || *role > INT32_MAX) return std::nullopt;
    return std::pair{static_cast<int32_t>(*mine), static_cast<int32_t>(*role)};
}

// An own occupation's end on the run's clock (`startedAt` the run's start).
int64_t EndOf(const OwnMine& o, int64_t startedAt) { return startedAt + int64_t{o.minutesLeft} * kMinute; }
bool Ended(const OwnMine& o, int64_t startedAt) {
    const int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    return EndOf(o, startedAt) <= now;
}

const OwnMine* HeldMine(const WorldMines& m, int32_t mineId, int64_t startedAt) {
    for (const OwnMine& o : m.own)
        if (o.mineId == mineId && !Ended(o, startedAt)) return &o;
    return nullptr;
}

int32_t MineNoOf(const WorldMines& m, int32_t mineId) {
    for (const MapMineSpot& s : m.onMap)
        if (s.mineId == mineId) return s.mineNo;
    return 0;
}

int32_t PositionOf(const WorldMines& m, int32_t mineId) {
    for (const MapMineSpot& s : m.onMap)
        if (s.mineId == mineId) return s.position;
    return 0;
}

}  // namespace

void MineRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto run = std::make_shared<MineRun>();
    run->m = s->world.mines;
    // The fight hooks live in the state and hold what they use by a plain pointer (no cycle).
    GameWorld::State* st = s.get();
    // The own occupations, held or ended (ended ones whose reward was taken are gone).
    auto occupation = [st, run](const OwnMine& o) {
        const WorldRole& own = st->Current();
        const int64_t start = o.startMs != 0 ? o.startMs : st->startedAt - 60 * kMinute;
        auto mine = mn::Held(o.mineId, o.pointId, MineNoOf(run->m, o.mineId), own.roleId, own.name, start,
                             EndOf(o, st->startedAt));
        mine->setPosition(PositionOf(run->m, o.mineId));
        if (const auto& role = mine->getZlDetail()) role->setHeroLevel(st->RoleLevel());
        if (auto it = run->lineUps.find(o.mineId); it != run->lineUps.end()) {
            game::RecordList<game::MineHeroRe> heroes;
            for (auto [heroId, position] : it->second) {
                auto h = std::make_shared<game::MineHeroRe>();
                h->setHeroId(heroId);
                h->setPosition(position);
                heroes.push_back(h);
            }
            mine->setCount(static_cast<int32_t>(heroes.size()));
            mine->setHeros(std::move(heroes));
        }
        return mine;
    };
    auto head = [&routes](int32_t id, std::function<Replies()> answer) {
        routes.push_back({id, "mines", nullptr, [answer = std::move(answer)](const MessageBody*) { return answer(); }});
    };
    // The red points: an ended occupation's reward not taken, records not looked at.
    auto redDots = [st, run] {
        bool rewards = false;
        for (const OwnMine& o : run->m.own)
            rewards = rewards || (Ended(o, st->startedAt) && !run->rewardsTaken.count({o.mineId, o.pointId}));
        return mn::RedDots(rewards, !run->m.records.empty() && !run->recordsSeen);
    };
    head(0xB201, [st, run, occupation, redDots] {
        mn::Mines held, ended;
        for (const OwnMine& o : run->m.own) {
            if (!Ended(o, st->startedAt)) held.push_back(occupation(o));
            else if (!run->rewardsTaken.count({o.mineId, o.pointId})) ended.push_back(occupation(o));
        }
        const WorldRole& own = st->Current();
        std::vector<std::shared_ptr<game::MineDefendLogRe>> logs;
        for (const WorldMineRecord& r : run->m.records) {
            mn::LogEntry e;
            e.mineNo = r.mineNo;
            e.position = r.position;
            e.fightResult = static_cast<uint8_t>(r.fightResult);
            e.roleName = own.name;
            e.roleHeroNo = own.heroNo;
            e.helpRoleId = r.helpRoleId;
            e.attackName = r.attackName;
            e.attackHeroNo = r.attackHeroNo;
            e.attackLevel = r.attackLevel;
            e.getNum = r.getNum;
            e.time = st->startedAt - int64_t{r.minutesAgo} * kMinute;
            logs.push_back(mn::Log(e));
        }
        auto reply = mn::WithLogs(mn::Own(run->m.made, run->m.limit, run->m.bought, "", held, ended), std::move(logs));
        return Replies{{0xB202, reply}, {0xA032, redDots()}};
    });
    // The records looked at: no reply; their red point goes out.
    head(0xB229, [run, redDots] {
        if (run->recordsSeen) return Replies{};
        run->recordsSeen = true;
        return Replies{{0xA032, redDots()}};
    });
    // Another role's occupation, as the mine lists and the robbery's view show it.
    auto other = [st, run](const OtherOccupation& o) {
        auto mine = mn::Held(o.mineId, 100 + o.roleId, MineNoOf(run->m, o.mineId), o.roleId, o.name,
                             st->startedAt - o.minutesAgo * kMinute, st->startedAt + o.minutesLeft * kMinute);
        mine->setPosition(PositionOf(run->m, o.mineId));
        const std::shared_ptr<game::MineRoleRe>& role = mine->getZlDetail();
        role->setHeroNo(o.heroNo);
        role->setHeroLevel(o.level);
        role->setFightValue(o.fightValue);
        return mine;
    };
    Add<game::QueryMineDetailReq>(routes, 0xB205, "mines", [st, run, occupation, other](const game::QueryMineDetailReq& req) {
        auto reply = std::make_shared<game::QueryMineDetailResp>();
        reply->setResult(1);
        game::RecordList<game::MineRoleRe> list;
        for (const OwnMine& o : run->m.own)
            if (o.mineId == req.getMineId() && !Ended(o, st->startedAt)) list.push_back(occupation(o)->getZlDetail());
        for (const OtherOccupation& o : run->m.others)
            if (o.mineId == req.getMineId()) list.push_back(other(o)->getZlDetail());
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
    // The other roles' occupations.
    head(0xB209, [run, other] {
        auto reply = std::make_shared<game::LootMineResp>();
        reply->setResult(1);
        game::RecordList<game::MineInfoRe> list;
        for (const OtherOccupation& o : run->m.others) list.push_back(other(o));
        reply->setCount(static_cast<int32_t>(list.size()));
        reply->setList(std::move(list));
        return Replies{{0xB210, reply}};
    });
    // A look at an occupier's line-up: the other role's main hero alone.
    Add<game::QueryMineHeroReq>(routes, 0xB213, "mines", [run](const game::QueryMineHeroReq& req) {
        auto r = std::make_shared<game::QueryOtherAIResp>();
        const int32_t asked = req.getHelpRoleId() != 0 ? req.getHelpRoleId() : req.getRoleId();
        for (const OtherOccupation& o : run->m.others) {
            if (o.mineId != req.getMineId() || o.roleId != asked) continue;
            const int16_t level = static_cast<int16_t>(std::clamp(o.level, 1, 999));
            auto info = peers::hero::Info(o.roleId * 100, o.heroNo, 1, level, o.fightValue);
            auto hero = std::make_shared<game::OtherHeroInfo>();
            hero->setHeroNo(o.heroNo);
            hero->setDeployStatus(1);
            r->setResult(1);
            r->setOtherRoleId(o.roleId);
            r->setOtherRoleName(o.name);
            r->setHeroInfo(peers::hero::Detail(info));
            r->setFightValue(o.fightValue);
            r->setHeroList({hero});
            r->setHeroCount(1);
            return Replies{{0xB214, r}};
        }
        r->setResult(kRefused);
        return Replies{{0xB214, r}};
    });
    // Dropping a held occupation of the role: the reply, then the own mines' push without it.
    Add<game::DropMineReq>(routes, 0xB215, "mines", [st, run](const game::DropMineReq& req) {
        auto reply = std::make_shared<game::DropMineResp>();
        WorldMines& m = run->m;
        const auto held = std::find_if(m.own.begin(), m.own.end(), [&](const OwnMine& o) {
            return o.mineId == req.getMineId() && !Ended(o, st->startedAt);
        });
        if (held == m.own.end() || req.getRoleId() != st->Current().roleId) {
            reply->setResult(kRefused);
            return Replies{{0xB216, reply}};
        }
        m.own.erase(held);
        run->lineUps.erase(req.getMineId());
        reply->setResult(1);
        return Replies{{0xB216, reply},
                       {0xB218, mn::Own(m.made, m.limit, m.bought, std::to_string(req.getMineId()), {}, {}), 200ms}};
    });
    // An invitation to help at a held occupation of the role (help id 0: the guild).
    Add<game::InviteMineHelpReq>(routes, 0xB225, "mines", [st, run](const game::InviteMineHelpReq& req) {
        if (!HeldMine(run->m, req.getMineId(), st->startedAt)) {
            auto refused = mn::Invited(req.getMineId(), req.getHelpId());
            refused->setResult(kRefused);
            return Replies{{0xB226, refused}};
        }
        return Replies{{0xB226, mn::Invited(req.getMineId(), req.getHelpId())}};
    });
    Add<game::MineGetPrizeReq>(routes, 0xB211, "mines", [st, run, redDots](const game::MineGetPrizeReq& req) {
        const std::pair<int32_t, int32_t> key{req.getMineId(), req.getMinePointId()};
        bool ended = false;
        for (const OwnMine& o : run->m.own)
            ended = ended || (o.mineId == key.first && o.pointId == key.second && Ended(o, st->startedAt));
        if (!ended || run->rewardsTaken.count(key)) {
            auto refused = mn::Prize(key.first, key.second, 0, {});
            refused->setResult(kRefused);
            return Replies{{0xB212, refused}};
        }
        run->rewardsTaken.insert(key);
        std::vector<std::pair<std::string, int32_t>> prizes;
        for (const WorldPrize& p : run->m.reward) prizes.emplace_back(std::to_string(p.itemNo), p.count);
        return Replies{{0xB212, mn::Prize(key.first, key.second, static_cast<int32_t>(prizes.size()), prizes)},
                       {0xA032, redDots()}};
    });
    head(0xB227, [run] {
        WorldMines& m = run->m;
        ++m.bought;
        ++m.limit;
        return Replies{{0xB228, mn::RobberiesBought(m.made, m.limit, m.bought, kGold, -m.buyPrice)}};
    });
    auto lineUpOf = [](const game::RecordList<game::StartFightPosInfo>& positions) {
        std::vector<std::pair<int32_t, uint8_t>> lineUp;
        for (const auto& p : positions)
            if (p) lineUp.emplace_back(p->getHeroId(), p->getDeployPos());
        return lineUp;
    };
    // A changed line-up at an own occupation.
    Add<game::MineDeployReq>(routes, 0xB223, "mines", [st, run, occupation, lineUpOf](const game::MineDeployReq& req) {
        auto reply = std::make_shared<game::MineDeployResp>();
        const OwnMine* held = HeldMine(run->m, req.getMineId(), st->startedAt);
        if (!held || req.getChgPosInfos().empty()) {
            reply->setResult(kRefused);
            return Replies{{0xB224, reply}};
        }
        run->lineUps[held->mineId] = lineUpOf(req.getChgPosInfos());
        reply->setResult(1);
        reply->setMineInfo(occupation(*held));
        return Replies{{0xB224, reply}};
    });
    // Nobody else occupies a mine of the local world: there is no occupation to help at.
    Add<game::MineHelpReq>(routes, 0xB221, "mines", [](const game::MineHelpReq& req) {
        auto reply = mn::HelpReply(req.getAction(), {}, nullptr);
        reply->setResult(kRefused);
        return Replies{{0xB222, reply}};
    });

    // ---- the mine fights ----
    auto refuse = [st] {
        st->fightType = 0;
        auto r = peers::stage::StartReply();
        r->setResult(kRefused);
        return Replies{{0xAA02, r}};
    };
    // The role's side: its main hero first.
    auto ownSide = [st](const WorldMineFights& f) {
        std::vector<peers::arena::Army> blue = Armies(f.blue, 1000);
        for (const WorldHero& h : st->Heroes())
            if (h.position == 1 && !blue.empty()) {
                blue[0].id = h.heroId;
                blue[0].heroNo = h.heroNo;
            }
        return peers::arena::Side(0, st->Current().name, blue);
    };
    // The mine being fought for and its deployment, kept from the start to the end report.
    auto pending = std::make_shared<std::pair<int32_t, std::vector<std::pair<int32_t, uint8_t>>>>();
    // An occupation: of a mine on the map the role does not hold, "mine,0".
    st->fightStarts[kOccupation] = [st, run, refuse, ownSide, pending, lineUpOf](const game::StartFightReq& req) {
        const auto target = MineAndRole(req.getDefendStr());
        if (!run->m.fights || !target || target->second != 0 || !MineNoOf(run->m, target->first) ||
            HeldMine(run->m, target->first, st->startedAt) || req.getChgPosInfos().empty())
            return refuse();
        *pending = {target->first, lineUpOf(req.getChgPosInfos())};
        const WorldMineFights& f = *run->m.fights;
        auto reply = peers::arena::IntoFightReply(kOccupation, f.guards, st->nextFightId++, {ownSide(f)});
        return Replies{{0xAA02, peers::stage::StartReply()}, {0xAA07, reply}};
    };
    // A robbery: of a mine on the map another role occupies, "mine,occupier", with a robbery left;
    // the defending sides one after another.
    st->fightStarts[kRobbery] = [st, run, refuse, ownSide](const game::StartFightReq& req) {
        const auto target = MineAndRole(req.getDefendStr());
        const bool occupied = std::any_of(run->m.others.begin(), run->m.others.end(), [&](const OtherOccupation& o) {
            return target && o.mineId == target->first && o.roleId == target->second;
        });
        if (!run->m.fights || !target || !occupied || target->second == st->Current().roleId ||
            !MineNoOf(run->m, target->first) || run->m.made >= run->m.limit || req.getChgPosInfos().empty())
            return refuse();
        ++run->m.made;
        const WorldMineFights& f = *run->m.fights;
        std::vector<std::shared_ptr<game::FightSideData>> sides{ownSide(f)};
        int64_t firstId = 9000;
        for (const WorldMineSide& d : f.defenders) {
            sides.push_back(peers::arena::Side(1, d.name, Armies(d.armies, firstId)));
            firstId += 100;
        }
        auto reply = peers::arena::IntoFightReply(kRobbery, req.getDefendStr(), st->nextFightId++, std::move(sides));
        return Replies{{0xAA02, peers::stage::StartReply()}, {0xAA07, reply}};
    };
    // A won occupation is held from now on, pushed as the own mines changed.
    st->fightEnds[kOccupation] = [st, run, occupation, pending](const game::FightEndReq& req, const std::string&) {
        if (req.getWinSide() != 0) return Replies{{0xAA06, GameWorld::State::Lost(kOccupation, kNoStarConditions)}};
        WorldMines& m = run->m;
        int32_t point = 1;
        for (const OwnMine& o : m.own) point = std::max(point, o.pointId + 1);
        const int32_t minutes = static_cast<int32_t>((st->NowMs() - st->clockShiftMs - st->startedAt) / kMinute) + m.fights->minutes;
        m.own.push_back(OwnMine{pending->first, point, minutes, st->NowMs() - st->clockShiftMs});
        run->lineUps[pending->first] = pending->second;
        mn::Mines held;
        held.push_back(occupation(m.own.back()));
        return Replies{{0xAA06, GameWorld::State::Won(kOccupation, st->world.activityFight, kNoStarConditions)},
                       {0xB218, mn::Own(m.made, m.limit, m.bought, "", held, {}), 200ms}};
    };
    st->fightEnds[kRobbery] = [st](const game::FightEndReq& req, const std::string&) {
        if (req.getWinSide() != 0) return Replies{{0xAA06, GameWorld::State::Lost(kRobbery, kNoStarConditions)}};
        return Replies{{0xAA06, GameWorld::State::Won(kRobbery, st->world.activityFight, kNoStarConditions)}};
    };
}

}  // namespace localservers
