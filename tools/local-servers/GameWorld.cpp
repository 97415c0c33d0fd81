#include "GameWorld.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "RouteKit.h"
#include "net/records/ChestRecords.h"
#include "net/records/SystemRecords.h"
#include "routes/FeatureRoutes.h"
#include "tables/StageRows.h"
#include "tables/XmlFile.h"

namespace localservers {

namespace {

// Whether the player's side won a fight whose end report leaves the outcome to the server (the
// stage and training reports say winSide 0 whatever happened), judged from the report's army
// lines: lost when the report says so, when the main army (the role's main hero, `mainArmyId`)
// has fallen, or when the player's side (0) has lines and none of them stands. A report without
// own lines is read by its winSide alone. (Enemies left standing are no loss: a stage held to
// its time limit is won with them on the field.)
bool OwnSideWon(const game::FightEndReq& req, int64_t mainArmyId) {
    if (req.getWinSide() != 0) return false;
    bool ownLines = false, ownStanding = false;
    for (const auto& line : req.getArmyFightingInfos()) {
        if (!line || line->getSideId() != 0) continue;
        const bool standing = line->getCurrentHp() > 0;
        if (line->getId() == mainArmyId && !standing) return false;
        ownLines = true;
        ownStanding = ownStanding || standing;
    }
    return !ownLines || ownStanding;
}

}  // namespace

GameWorld::GameWorld(World world, Tables tables, int64_t startedAt) : state_(std::make_shared<State>()) {
    state_->world = std::move(world);
    state_->tables = std::move(tables);
    state_->startedAt = startedAt;
    state_->roles = state_->world.roles;
    state_->guide = state_->world.guide;
    state_->stages = state_->world.stages;
    state_->chapters = state_->world.chapters;
    state_->openStage = state_->world.openStage;
}

std::string GameWorld::State::StarNumbers(const std::string& mode) {
    const std::vector<std::string> parts = Split(mode, ',');
    const auto t = parts.size() == 3 ? Number(parts[0]) : std::nullopt;
    const auto chapter = parts.size() == 3 ? Number(parts[1]) : std::nullopt;
    const auto no = parts.size() == 3 ? Number(parts[2]) : std::nullopt;
    const game::PassInfo* pass =
        t && chapter && no ? game::XmlFile::Instance().GetPassInfo(static_cast<uint8_t>(*t), static_cast<int32_t>(*chapter),
                                                                    static_cast<int32_t>(*no))
                           : nullptr;
    if (!pass || pass->starConditionList.empty()) return kNoStarConditions;
    std::string text;
    for (int32_t n : pass->starConditionList) {
        if (!text.empty()) text += ',';
        text += std::to_string(n);
    }
    return text;
}

Replies GameWorld::State::StageEnd(int32_t type, const std::string& mode, bool won, const std::string& starNo) {
    const std::vector<std::string> parts = Split(mode, ',');
    const auto t = parts.size() == 3 ? Number(parts[0]) : std::nullopt;
    const auto chapter = parts.size() == 3 ? Number(parts[1]) : std::nullopt;
    const auto no = parts.size() == 3 ? Number(parts[2]) : std::nullopt;
    WorldStage* stage = t && chapter && no ? Stage(static_cast<uint8_t>(*t), static_cast<int32_t>(*chapter),
                                                   static_cast<int32_t>(*no))
                                           : nullptr;
    if (!won || !stage) return Replies{{0xAA06, Lost(type, starNo)}};
    // The stage's stars (the best so far), one challenge fewer, the story seen, the next stage
    // opened; the new list follows the reply.
    const uint8_t stars = static_cast<uint8_t>(std::min<size_t>(3, Split(world.stageFight.starsMet, ',').size()));
    stage->stars = std::max(stage->stars, stars);
    stage->storySeen = true;
    if (stage->challengesLeft > 0) --stage->challengesLeft;
    Replies replies{{0xAA06, Won(type, world.stageFight, starNo)}};
    if (auto next = NextStage(stage->type, stage->chapter, stage->no, tables)) {
        const uint8_t stageType = stage->type;  // `stage` moves with the list below
        if (!Stage(stageType, next->first, next->second)) {
            stages.push_back(WorldStage{stageType, next->first, next->second, 0, false, 5});
            openStage = std::to_string(next->second);
        }
    }
    replies.push_back({0xA517, peers::stage::RefreshReply(StageList(), openStage), 200ms});
    return replies;
}

void GameWorld::SetFightServer(std::shared_ptr<RealTimeFightServer> fights) {
    state_->fightServer = std::move(fights);
}

std::vector<Route> GameWorld::Routes() {
    auto s = state_;
    std::vector<Route> routes;
    // A route whose request is its head alone.
    auto head = [&routes](int32_t id, const char* feature, std::function<Replies()> answer) {
        routes.push_back({id, feature, nullptr, [answer = std::move(answer)](const MessageBody*) { return answer(); }});
    };

    // ---- road: verification, role creation and log-in, time, role detail, tutorial, city ----
    head(0xA001, "road", [s] {
        std::vector<std::shared_ptr<game::UserRoleRe>> roles;
        for (const auto& role : s->roles) {
            auto r = peers::role::Role(role.roleId, role.name);
            r->setHeroNo(role.heroNo);
            r->setRoleLevel(s->ListedLevel(role));
            roles.push_back(r);
        }
        return Replies{{0xA002, peers::role::Verify(1, roles, s->world.account)}};
    });
    // Where the role logged in last walked in the city (0xAB00), for a join after a reconnection.
    struct Walked {
        bool known = false;
        float x = 0, y = 0, z = 0;
    };
    auto walked = std::make_shared<Walked>();
    auto loggedIn = [s, walked](const WorldRole& role, bool created) {
        *walked = Walked{};
        s->current = role.roleId;
        s->createdHere = created;
        if (created) {
            s->createdHeroNo = role.heroNo;
            s->guide = peers::role::kNoProgress;
        }
        return Replies{{0xA006, peers::role::Login(1, role.roleId, s->world.vipLevel, role.name, s->world.account)}};
    };
    Add<game::CreateRoleReq>(routes, 0xA005, "road", [s, loggedIn](const game::CreateRoleReq& req) {
        int32_t id = 30;
        for (const auto& role : s->roles) id = std::max(id, role.roleId);
        WorldRole role;
        role.roleId = id + 1;
        role.name = req.getRoleName().empty() ? "Role" + std::to_string(role.roleId) : req.getRoleName();
        role.heroNo = req.getHeroNo();
        s->roles.push_back(role);
        return loggedIn(s->roles.back(), true);
    });
    Add<game::UserLoginReq>(routes, 0xA007, "road", [s, loggedIn](const game::UserLoginReq& req) {
        const WorldRole* role = s->Find(req.getRoleId());
        // No such role: a failed log-in (the client shows the result's error).
        if (!role) return Replies{{0xA006, peers::role::Login(kRefused, req.getRoleId(), 0, "", s->world.account)}};
        return loggedIn(*role, false);
    });
    head(0xFF02, "road", [s] { return Replies{{0xFF03, peers::role::Time(1, s->NowMs())}}; });
    head(0xA017, "road", [s] { return Replies{{0xA018, s->Detail()}}; });
    head(0xA573, "road", [s] { return Replies{{0xA574, peers::role::Guide(1, s->guide)}}; });
    Add<game::UpdateStepReq>(routes, 0xA571, "road", [s](const game::UpdateStepReq& req) {
        s->guide = req.getRate();
        return Replies{{0xA572, Empty("UpdateStepResp")}};
    });
    // A join after a reconnection (disConnectIntoScene 1) finds the role where it last walked;
    // any other join at the world's point.
    Add<game::RoleJoinSceneReq>(routes, 0xAB04, "road", [s, walked](const game::RoleJoinSceneReq& req) {
        const WorldRole& own = s->Current();
        const bool resumed = req.getDisConnectIntoScene() == 1 && walked->known;
        if (req.getDisConnectIntoScene() != 1) walked->known = false;  // placed anew
        auto join = std::make_shared<game::RoleJoinSceneResp>();
        join->setRoleId(own.roleId);
        join->setSceneNo(s->world.sceneNo);
        game::RecordList<game::SceneRolePointInfo> standing;
        auto at = [](int64_t id, const std::string& name, int32_t heroNo, float x, float z) {
            auto r = std::make_shared<game::SceneRolePointInfo>();
            r->setRoleId(id);
            r->setRoleName(name);
            r->setHeroNo(heroNo);
            r->setPointX(x);
            r->setPointZ(z);
            return r;
        };
        standing.push_back(at(own.roleId, own.name, own.heroNo, resumed ? walked->x : s->world.cityX,
                              resumed ? walked->z : s->world.cityZ));
        if (resumed) standing.back()->setPointY(walked->y);
        for (const auto& c : s->world.cityRoles) standing.push_back(at(c.role.roleId, c.role.name, c.role.heroNo, c.x, c.z));
        join->setRolePointList(standing);
        join->setRoleNum(static_cast<int32_t>(standing.size()));
        return Replies{{0xAB05, join}};
    });

    // The role's walk in the city: a notice the server passes to the others standing there (none
    // here), with no reply; the point is kept for a join after a reconnection.
    Add<game::UpdatePointReq>(routes, 0xAB00, "road", [walked](const game::UpdatePointReq& req) {
        *walked = Walked{true, req.getCurPointX(), req.getCurPointY(), req.getCurPointZ()};
        return Replies{};
    });

    // ---- city: the first queries of the main city ----
    // The formation: the role's placed heroes at their positions.
    Add<game::QueryFightDeployReq>(routes, 0xA601, "heroes", [s](const game::QueryFightDeployReq& req) {
        auto r = std::make_shared<game::QueryFightDeployResp>();
        r->setResult(1);
        r->setDeployType(req.getDeployType());
        game::RecordList<game::FightDeployRe> list;
        for (const WorldHero& h : s->Heroes())
            if (h.position > 0) list.push_back(std::make_shared<game::FightDeployRe>(h.heroId, static_cast<uint8_t>(h.position)));
        r->setCount(static_cast<int32_t>(list.size()));
        r->setList(std::move(list));
        return Replies{{0xA602, r}};
    });
    head(0xA401, "heroes", [s] {
        auto r = std::make_shared<game::QueryHeroResp>();
        r->setResult(1);
        game::RecordList<game::HeroDetailRe> list;
        for (const WorldHero& h : s->Heroes()) list.push_back(State::HeroRecord(h));
        r->setCount(static_cast<int32_t>(list.size()));
        r->setList(std::move(list));
        return Replies{{0xA402, r}};
    });

    // ---- stage road and fights: start, end report, boxes, count-down, give-up, sweeps ----
    Add<game::StartFightReq>(routes, 0xAA01, "fights", [s](const game::StartFightReq& req) {
        auto refuse = [] {
            auto r = peers::stage::StartReply();
            r->setResult(kRefused);
            return Replies{{0xAA02, r}};
        };
        const int32_t type = req.getFightType();
        const std::string& mode = req.getDefendStr();
        const WorldFight* fight = nullptr;
        if (type == kStageFight) {
            // "type,chapter,stage"
            const std::vector<std::string> parts = Split(mode, ',');
            if (parts.size() != 3) return refuse();
            const auto t = Number(parts[0]), chapter = Number(parts[1]), no = Number(parts[2]);
            if (!t || !chapter || !no) return refuse();
            if (*no == kFirstFightStage) {
                fight = &s->world.firstFight;
            } else {
                // A stage the role has reached and the tables know.
                if (!s->tables.stage(static_cast<uint8_t>(*t), static_cast<int32_t>(*chapter), static_cast<int32_t>(*no)) ||
                    !s->Stage(static_cast<uint8_t>(*t), static_cast<int32_t>(*chapter), static_cast<int32_t>(*no)))
                    return refuse();
                fight = &s->world.stageFight;
            }
        } else if (type == kTrainingFight || type == kMoneyFight) {
            if (!Number(mode)) return refuse();
            fight = &s->world.activityFight;
        } else if (auto hook = s->fightStarts.find(type); hook != s->fightStarts.end()) {
            s->fightType = type;
            s->fightMode = mode;
            return hook->second(req);
        } else {
            return refuse();
        }
        s->fightType = type;
        s->fightMode = mode;
        return Replies{{0xAA02, peers::stage::StartReply()}, {0xAA07, s->IntoFight(type, mode, *fight)}};
    });
    Add<game::FightEndReq>(routes, 0xAA09, "fights", [s](const game::FightEndReq& req) {
        const int32_t type = s->fightType;
        const std::string mode = s->fightMode;
        s->fightType = 0;
        if (type == 0) {
            auto r = peers::stage::LostReply();
            r->setResult(kRefused);  // no fight was set up
            return Replies{{0xAA06, r}};
        }
        if (auto hook = s->fightEnds.find(type); hook != s->fightEnds.end()) return hook->second(req, mode);
        int64_t mainArmyId = 0;
        for (const WorldHero& h : s->Heroes())
            if (h.position == 1) mainArmyId = h.heroId;
        const bool won = OwnSideWon(req, mainArmyId);
        if (type != kStageFight) {
            if (!won) return Replies{{0xAA06, State::Lost(type, kNoStarConditions)}};
            return Replies{{0xAA06, State::Won(type, s->world.activityFight, kNoStarConditions)}};
        }
        // The mode text was read when the fight started.
        const std::vector<std::string> parts = Split(mode, ',');
        if (Number(parts.at(2)) == kFirstFightStage) {
            if (!won) return Replies{{0xAA06, State::Lost(type, State::StarNumbers(mode))}};
            return Replies{{0xAA06, State::Won(type, s->world.firstFight, State::StarNumbers(mode))}};
        }
        return s->StageEnd(type, mode, won, State::StarNumbers(mode));
    });
    Add<game::GetPrizeReq>(routes, 0xA505, "stages", [s](const game::GetPrizeReq& req) {
        WorldChapter* chapter = nullptr;
        for (WorldChapter& c : s->chapters)
            if (c.type == req.getChapterType() && c.no == req.getChapterNo()) chapter = &c;
        if (!chapter) {
            s->chapters.push_back(WorldChapter{req.getChapterType(), static_cast<int16_t>(req.getChapterNo()), ""});
            chapter = &s->chapters.back();
        }
        const std::string box = std::to_string(req.getPrizeNo());
        for (const std::string& taken : Split(chapter->boxesTaken, ','))
            if (taken == box) {
                auto r = peers::stage::PrizeReply(chapter->type, chapter->no, chapter->boxesTaken, 0);
                r->setResult(kRefused);  // taken already
                return Replies{{0xA506, r}};
            }
        chapter->boxesTaken += (chapter->boxesTaken.empty() ? "" : ",") + box;
        return Replies{{0xA506, peers::stage::PrizeReply(chapter->type, chapter->no, chapter->boxesTaken, 1)}};
    });
    head(0xD116, "fights", [] {
        auto r = std::make_shared<game::FightTimeResp>();
        r->setResult(1);
        return Replies{{0xD117, r}};
    });
    head(0xD118, "fights", [s] {
        s->fightType = 0;
        return Replies{{0xD119, peers::stage::GiveUpReply(1)}};
    });
    Add<game::SweepReq>(routes, 0xA511, "stages", [s](const game::SweepReq& req) {
        WorldStage* stage = s->Stage(req.getChapterType(), req.getChapterNo(), req.getBattleId());
        const int32_t times = req.getTimes();
        if (!stage || stage->stars < 3 || stage->challengesLeft < times) {
            auto r = peers::stage::SweepReply(req.getChapterType(), req.getChapterNo(), req.getBattleId(), 0, 0);
            r->setResult(kRefused);
            return Replies{{0xA512, r}};
        }
        stage->challengesLeft -= times;
        // Each run brings what a won fight on the stage brings: its items, silver and experience.
        auto reply = peers::stage::SweepReply(stage->type, stage->chapter, stage->no, stage->challengesLeft, times);
        game::RecordList<game::BattlePrize> prizes;
        for (int32_t run = 1; run <= times; ++run) State::AddPrizes(prizes, s->world.stageFight, static_cast<uint8_t>(run));
        reply->setPrizeNum(static_cast<int32_t>(prizes.size()));
        reply->setPrize(std::move(prizes));
        return Replies{{0xA512, reply}};
    });
    Add<game::FightNumReq>(routes, 0xD120, "stages", [s](const game::FightNumReq& req) {
        WorldStage* stage = s->Stage(req.getChapterType(), req.getChapterNo(), req.getBattleNo());
        if (!stage) {
            auto r = peers::stage::ResetReply(0);
            r->setResult(kRefused);
            return Replies{{0xD121, r}};
        }
        stage->challengesLeft = 5;
        return Replies{{0xD121, peers::stage::ResetReply(1)}};
    });

    // ---- console: the commands a run's script gives the server (docs/local-world.md) ----
    // "/gm drop" closes the connection after the reply ("/gm drop SECONDS": and new connects hang
    // that long, a server out of reach); "/gm silence SECONDS" makes the server answer nothing
    // for that long (a server that hangs). Another command is refused.
    Add<game::GmReq>(routes, 0xFF00, "console", [](const game::GmReq& req) {
        std::string command = req.getCommand();
        if (command.rfind("/gm ", 0) == 0) command.erase(0, 4);
        const std::vector<std::string> words = [&command] {
            std::vector<std::string> w;
            std::istringstream in(command);
            for (std::string word; in >> word;) w.push_back(word);
            return w;
        }();
        auto reply = std::make_shared<game::GmResp>();
        reply->setCommand(req.getCommand());
        reply->setResult(1);
        Outgoing out{0xFF01, reply};
        const std::optional<long long> seconds = words.size() == 2 ? Number(words[1]) : std::nullopt;
        const bool inRange = seconds && *seconds > 0 && *seconds <= 3600;
        if (words.size() == 1 && words[0] == "drop") {
            out.drop = true;
        } else if (words.size() == 2 && words[0] == "drop" && inRange) {
            out.drop = true;
            out.hold = std::chrono::seconds(*seconds);
        } else if (words.size() == 2 && words[0] == "silence" && inRange) {
            out.silence = std::chrono::seconds(*seconds);
        } else {
            reply->setResult(kRefused);
        }
        return Replies{out};
    });

    // ---- the features' routes (routes/), one line each ----
    AddShopRoutes(routes, s);
    ForgeRoutes(routes, s);
    WorldMapRoutes(routes, s);
    EscortRoutes(routes, s);
    MineRoutes(routes, s);
    SocialRoutes(routes, s);
    ClubRoutes(routes, s);
    ArenaRoutes(routes, s);
    ActivityRoutes(routes, s);
    RechargeRoutes(routes, s);
    MagicRoutes(routes, s);
    HeroListRoutes(routes, s);
    LegionRoutes(routes, s);
    GemRoutes(routes, s);
    DefenceRoutes(routes, s);
    BossRoutes(routes, s);
    AwakenRoutes(routes, s);
    LevelUpRoutes(routes, s);
    HeroDetailRoutes(routes, s);
    ChestRoutes(routes, s);
    LineUpRoutes(routes, s);
    SkillStoneRoutes(routes, s);
    MeltingRoutes(routes, s);
    SoldierRoutes(routes, s);
    RecruitRoutes(routes, s);
    RankingRoutes(routes, s);
    RealTimeArenaRoutes(routes, s);
    MutualAttackRoutes(routes, s);
    SnatchRoutes(routes, s);
    CampaignRoutes(routes, s);
    TeamBattleRoutes(routes, s);
    ChatRoutes(routes, s);
    MapRoleRoutes(routes, s);
    SocialLookRoutes(routes, s);
    RoleRoutes(routes, s);
    FightReturnRoutes(routes, s);
    EscortHelpRoutes(routes, s);
    return routes;
}

std::string GameWorld::RepeatedRoutes(const std::vector<Route>& routes) {
    std::map<int32_t, const char*> first;
    std::ostringstream repeated;
    for (const Route& r : routes) {
        auto [at, added] = first.emplace(r.request, r.feature);
        if (!added)
            repeated << "request 0x" << std::hex << std::uppercase << r.request << std::dec << " has two routes (\""
                     << at->second << "\" and \"" << r.feature << "\")\n";
    }
    return repeated.str();
}

void GameWorld::Serve(peers::GamePeer& peer, std::vector<Route> routes) {
    for (Route& r : routes) peer.OnRequestReplies(r.request, std::move(r.newRequest), std::move(r.answer));
}

void GameWorld::AcceptReconnections(peers::GamePeer& peer) const {
    // On the peer's thread, as the routes that set the role logged in.
    peer.SetReconnectCheck([s = state_](int32_t roleId) { return s->current != 0 && roleId == s->current; });
}

}  // namespace localservers
