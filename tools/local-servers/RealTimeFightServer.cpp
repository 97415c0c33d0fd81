/*
 * Plays a scripted opponent for one client: a match request picks a fight and issues a ticket, the
 * log-in spends it, and the count-down request queues the acts and results with their due times.
 * The routes answer at once, while a single worker thread sends the timed pushes, either on this
 * server's peer or on the game server. Both sides share one mutex-guarded state: the pending
 * queue, the ticket, the waiting and running flags and the items on the field. The order is
 * SetGameServer, Match or MatchTeam, log-in, count-down, and Stop before the game server goes
 * away.
 */
#include "RealTimeFightServer.h"

#include <algorithm>
#include <cstdio>

#include "net/records/SystemRecords.h"
#include "peers/RealTimeFightScripts.h"

namespace localservers {

namespace {

using Clock = std::chrono::steady_clock;
// The kind matters in two places: CancelMatch removes kFightReady pushes, and Run changes the
// flags by it. kEnd also marks the results sent to the game server, so Run checks the id too
// before it takes a fight as over.
enum PushKind { kFightReady = 1, kFightAct, kEnd };

peers::GamePeer::Options FightOptions(std::chrono::seconds lifetime) {
    peers::GamePeer::Options o;
    o.serverName = "PVPServer";
    o.lifetime = lifetime;
    return o;
}

// The cast drops what is finer than a clock tick; 0.5f gives half a second. Due times use the
// steady clock, so setting the system time cannot hurry or delay a push.
Clock::duration Seconds(float s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<float>(s));
}

// Wall-clock milliseconds, for the times that go into records; these are not comparable with the
// steady due times of the queue.
int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::string Hex(int32_t id) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", static_cast<unsigned>(id));
    return text;
}

}  // namespace

// The world is kept by reference and must outlive this server. The thread starts last, because Run
// uses the queue and the peer as soon as it begins.
RealTimeFightServer::RealTimeFightServer(const World& world, std::chrono::seconds lifetime)
    : world_(world), peer_(FightOptions(lifetime)) {
    const WorldRealTimeArena& arena = world_.realTimeArena;
    standing_ = {arena.point, arena.win, arena.lose};
    Routes();
    thread_ = std::thread([this] { Run(); });
}

RealTimeFightServer::~RealTimeFightServer() {
    Stop();
}

void RealTimeFightServer::Stop() {
    {
        // The flag is set under the lock so that Run cannot test it, miss the change and then
        // sleep through the notification. The lock is released before the join, since Run needs it
        // to wake and leave its loop.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    // After an explicit Stop the destructor comes here again; the thread is then no longer
    // joinable and the second call does nothing. Pushes still queued are never sent.
    if (thread_.joinable()) thread_.join();
}

int32_t RealTimeFightServer::port() const {
    return peer_.port();
}

std::string RealTimeFightServer::Address() const {
    return "127.0.0.1:" + std::to_string(peer_.port());
}

// The pointer is not owned. Run copies it under the lock but writes through it after unlocking, so
// the peer must live until Stop has returned.
void RealTimeFightServer::SetGameServer(peers::GamePeer* game) {
    std::lock_guard lock(mutex_);
    game_ = game;
}

// Indexes without a check: callers make sure that the list of fights is not empty.
const WorldRealTimeFight& RealTimeFightServer::Current() const {
    return world_.realTimeArena.fights[fight_];
}

bool RealTimeFightServer::Match(const WorldRole& role, int32_t heroLevel) {
    std::lock_guard lock(mutex_);
    const auto& fights = world_.realTimeArena.fights;
    if (fights.empty() || !game_) return false;
    battle_ = Battle::Arena;
    fight_ = next_;
    // Takes the fights in a circle: with three of them the matches get 0, 1, 2, 0. fight_ keeps
    // the chosen one, so Current() still names it after next_ has moved on.
    next_ = (next_ + 1) % fights.size();
    role_ = role;
    heroLevel_ = heroLevel;
    // Arena and team matches draw on one counter, e.g. "fight-1" and then "team-2", so an earlier
    // match's ticket never equals a later one.
    ticket_ = "fight-" + std::to_string(++tickets_);
    waiting_ = true;
    // A new match replaces what an older one still had to push.
    pending_.clear();
    // Clearing the queue may have dropped the end push that resets this flag; left true, the next
    // count-down would schedule nothing.
    running_ = false;
    Schedule({Clock::now() + Seconds(Current().matchSeconds), true, 0xC006,
              peers::realtime::Ready(1, Address(), ticket_), kFightReady, {}});
    return true;
}

bool RealTimeFightServer::MatchTeam(const WorldRole& role, int32_t heroLevel, const std::vector<WorldTeamJoiner>& team) {
    std::lock_guard lock(mutex_);
    const WorldTeamBattle& battle = world_.realTimeMutual.battle;
    if (!battle.present || !game_) return false;
    battle_ = Battle::Team;
    // The team is copied because the set-up is built only at the log-in, well after this call.
    team_ = team;
    role_ = role;
    heroLevel_ = heroLevel;
    ticket_ = "team-" + std::to_string(++tickets_);
    waiting_ = true;
    pending_.clear();
    running_ = false;
    Schedule({Clock::now() + Seconds(battle.matchSeconds), true, 0xC006,
              peers::realtime::Ready(1, Address(), ticket_, 3), kFightReady, {}});
    return true;
}

bool RealTimeFightServer::Waiting() const {
    std::lock_guard lock(mutex_);
    return waiting_;
}

// Run lowers waiting_ in the same locked step that takes the ready push off the queue, so a cancel
// either removes that push or comes too late and returns false. Emptying the ticket makes a log-in
// with it fail.
bool RealTimeFightServer::CancelMatch() {
    std::lock_guard lock(mutex_);
    if (!waiting_) return false;
    waiting_ = false;
    ticket_.clear();
    std::erase_if(pending_, [](const Push& p) { return p.kind == kFightReady; });
    return true;
}

RealTimeFightServer::Standing RealTimeFightServer::standing() const {
    std::lock_guard lock(mutex_);
    return standing_;
}

std::vector<RealTimeFightServer::LogLine> RealTimeFightServer::TakeLog() {
    std::lock_guard lock(mutex_);
    std::vector<LogLine> lines;
    lines.swap(log_);
    return lines;
}

void RealTimeFightServer::Schedule(Push push) {
    pending_.push_back(std::move(push));
    // Stable: pushes due at the same time go out in the order they were scheduled.
    std::stable_sort(pending_.begin(), pending_.end(), [](const Push& a, const Push& b) { return a.due < b.due; });
    // Wakes Run even when it already sleeps towards a due time, as the new push may be due
    // earlier.
    changed_.notify_all();
}

// Each wake-up goes back to the top and reads the stop flag, the queue and the clock anew, so a
// spurious wake-up, an earlier push or a cleared queue needs no handling of its own.
void RealTimeFightServer::Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (pending_.empty()) {
            changed_.wait(lock);
            continue;
        }
        const Clock::time_point due = pending_.front().due;
        if (Clock::now() < due) {
            changed_.wait_until(lock, due);
            continue;
        }
        // Moved out of the queue before the lock is released: a new match may clear pending_ while
        // this push is being written.
        Push push = std::move(pending_.front());
        pending_.erase(pending_.begin());
        if (push.kind == kFightReady) waiting_ = false;
        // Only the two game-over ids end the fight; the prizes, count and standing are kEnd pushes
        // as well but leave the flag alone.
        if (push.kind == kEnd && (push.id == 0xFC30 || push.id == 0xFC65)) running_ = false;
        // The field changes before the push is written, so a client that sees a new item and asks
        // for it at once finds it listed here.
        if (push.id == 0xFC51) fieldItems_.insert(fieldItems_.end(), push.items.begin(), push.items.end());
        if (push.id == 0xFC53)
            for (int32_t item : push.items) std::erase(fieldItems_, item);
        peers::GamePeer* to = push.game ? game_ : &peer_;
        log_.push_back({Clock::now(), std::string(push.game ? "game" : "fight") + " server pushed " + Hex(push.id)});
        // The peer's write runs on its own thread: not under this lock, which its routes take.
        lock.unlock();
        if (to) to->SendRaw(to->Frame(push.id, push.record));
        lock.lock();
    }
}

namespace {

// Where the team battle's armies stand: the sides' birth points of its field.
constexpr float kBirthX[] = {1.7f, 3.7f, -0.3f};
constexpr float kBlueZ = -141.41f, kRedZ = 145.81f;

std::vector<peers::realtime::Item> Items(const std::vector<WorldSceneItem>& items) {
    std::vector<peers::realtime::Item> out;
    for (const WorldSceneItem& i : items) out.push_back({i.objId, i.itemType, i.itemNo, i.effectNo, i.x, i.y, i.z});
    return out;
}

std::vector<peers::realtime::Npc> Npcs(const std::vector<WorldSceneNpc>& npcs) {
    std::vector<peers::realtime::Npc> out;
    for (const WorldSceneNpc& n : npcs) out.push_back({n.objId, n.side, n.npcNo, n.x, n.z, n.ry, n.hp, n.hp});
    return out;
}

std::vector<int32_t> ItemIds(const std::vector<WorldSceneItem>& items) {
    std::vector<int32_t> ids;
    for (const WorldSceneItem& i : items) ids.push_back(i.objId);
    return ids;
}

}  // namespace

// Lists the role, its team and then the rivals, and only afterwards hands out ids, sides and
// places by position in that list. Called with the lock held, as it reads the last match and
// resets the field's items.
std::shared_ptr<game::CreateBattleDataResp> RealTimeFightServer::TeamSetUp() {
    namespace rt = peers::realtime;
    const WorldTeamBattle& battle = world_.realTimeMutual.battle;
    std::vector<rt::Player> players;
    rt::Player own;
    own.fightRoleId = kPlayerId;
    own.name = role_.name;
    own.heroNo = role_.heroNo;
    own.level = heroLevel_;
    players.push_back(own);
    for (const WorldTeamJoiner& j : team_) {
        rt::Player mate;
        mate.name = j.name;
        mate.heroNo = j.heroId;
        mate.level = j.level;
        players.push_back(mate);
    }
    const size_t blue = players.size();
    for (const WorldTeamRival& r : battle.rivals) {
        rt::Player rival;
        rival.name = r.name;
        rival.heroNo = r.heroNo;
        rival.level = r.level;
        players.push_back(rival);
    }
    // With one team mate and two rivals, blue is 2; the last player, i = 3, gets place 1, id 4,
    // side 1, army 2002 and x 3.7. The role is first and so keeps kPlayerId.
    for (size_t i = 0; i < players.size(); ++i) {
        const bool red = i >= blue;
        const size_t place = red ? i - blue : i;
        rt::Player& p = players[i];
        p.fightRoleId = kPlayerId + static_cast<int32_t>(i);
        p.side = red ? 1 : 0;
        p.objId = (red ? kRivalArmy : kPlayerArmy) + static_cast<int32_t>(place);
        // There are three birth points a side; a fourth player of a side would stand on the first
        // one again.
        p.x = kBirthX[place % 3];
        p.z = red ? kRedZ : kBlueZ;
        p.ry = red ? 180 : 0;
    }
    // Assigned, not appended, so items left from an earlier battle are gone.
    fieldItems_ = ItemIds(battle.items);
    return rt::TeamSetUp(battle.gameTime, battle.npcGwNo, players, Npcs(battle.npcs), Items(battle.items));
}

void RealTimeFightServer::StartTeam() {
    namespace rt = peers::realtime;
    const WorldTeamBattle& battle = world_.realTimeMutual.battle;
    running_ = true;
    // One starting moment for the whole script, so the gaps between the acts do not depend on how
    // long the scheduling takes.
    const Clock::time_point from = Clock::now();
    for (const WorldTeamAct& act : battle.acts) {
        Push push{from + Seconds(act.at), false, 0, nullptr, kFightAct, {}};
        if (act.kind == "move") {
            push.id = 0xFC16;
            // The record is built now but stamped with the time it is due: an act at 2.5 carries
            // the present time plus 2500 ms.
            push.record = rt::Moved(act.objId, NowMs() + static_cast<int64_t>(act.at * 1000), act.x, act.z, 0);
        } else if (act.kind == "destroy") {
            push.id = 0xFC53;
            push.record = rt::ItemGone(act.objId);
            push.items = {act.objId};
        } else if (act.kind == "items") {
            push.id = 0xFC51;
            push.record = rt::ItemsAppear(Items(act.items));
            // The ids travel with the push and join the field when Run sends it, so the items
            // cannot be picked up earlier.
            push.items = ItemIds(act.items);
        } else {
            // Any kind other than the three above is taken as NPC armies appearing.
            push.id = 0xFC63;
            push.record = rt::NpcsAppear(Npcs(act.npcs));
        }
        Schedule(std::move(push));
    }
    const Clock::time_point end = from + Seconds(battle.seconds);
    Schedule({end, false, 0xFC65, rt::Finished(battle.won ? 0 : 1), kEnd, {}});
    std::vector<rt::Prize> cards, prizes;
    for (const WorldTeamPrize& p : battle.cards) cards.push_back({p.no, p.num, p.itemType});
    for (const WorldTeamPrize& p : battle.prizes) prizes.push_back({p.no, p.num, p.itemType});
    // The game server hears of the end a moment later.
    const Clock::time_point settled = end + Seconds(0.5f);
    Schedule({settled, true, 0xC056, rt::TeamPrizes(battle.won, cards, prizes), kEnd, {}});
    auto count = std::make_shared<game::MutualFightCountResp>();
    // The battle is counted here, at the count-down, because the record is filled now: with 2
    // fights in the world's data the first battle reports 3.
    count->setFightCount(world_.realTimeMutual.fightTimes + ++teamFights_);
    Schedule({settled, true, 0xC058, count, kEnd, {}});
}

// Registers the handlers, which the peer calls on its own threads; those that touch the match
// state take the lock first.
void RealTimeFightServer::Routes() {
    namespace rt = peers::realtime;
    using Outgoing = peers::GamePeer::Outgoing;
    using Replies = std::vector<Outgoing>;
    peer_.OnRequestReplies(
        0xFC01, [] { return std::make_shared<game::LoginFightServerReq>(); },
        [this](const game::MessageBody* body) {
            const auto& req = static_cast<const game::LoginFightServerReq&>(*body);
            std::lock_guard lock(mutex_);
            // Only the ticket of the last match logs in, and only once.
            if (ticket_.empty() || req.getUuid() != ticket_ || req.getRoleId() != role_.roleId)
                return Replies{{0xFC02, rt::LoggedIn(0, 0)}};
            // Reached only by a matching log-in, so a refused attempt leaves the ticket usable.
            ticket_.clear();
            if (battle_ == Battle::Team) return Replies{{0xFC02, rt::LoggedIn(1, kPlayerId)}, {0xFC12, TeamSetUp()}};
            const WorldRealTimeFight& fight = Current();
            rt::Player own;
            own.fightRoleId = kPlayerId;
            own.name = role_.name;
            own.heroNo = role_.heroNo;
            own.militaryRank = world_.realTimeArena.militaryRank;
            own.side = 0;
            own.objId = kPlayerArmy;
            own.level = heroLevel_;
            own.x = 4;
            own.z = 4;
            own.ry = 90;
            rt::Player rival;
            rival.fightRoleId = kRivalId;
            rival.name = fight.rivalName;
            rival.militaryRank = fight.rivalRank;
            rival.side = 1;
            rival.objId = kRivalArmy;
            rival.heroNo = fight.rivalHeroNo;
            rival.level = fight.rivalLevel;
            rival.x = 16;
            rival.z = 16;
            rival.ry = 270;
            return Replies{{0xFC02, rt::LoggedIn(1, kPlayerId)},
                           {0xFC12, rt::SetUp(1, fight.gameTime, {own, rival})}};
        });
    peer_.OnRequestReplies(0xFC33, nullptr, [this](const game::MessageBody*) {
        std::lock_guard lock(mutex_);
        if (battle_ == Battle::Team) {
            // A repeated count-down request gets the same reply but does not schedule the script
            // twice.
            if (!running_) StartTeam();
            return Replies{{0xFC34, rt::CountDown(kCountDown, world_.realTimeMutual.battle.gameTime)}};
        }
        if (world_.realTimeArena.fights.empty()) return Replies{};
        const WorldRealTimeFight& fight = Current();
        if (!running_) {
            running_ = true;
            const Clock::time_point from = Clock::now();
            for (const WorldRealTimeAct& act : fight.acts) {
                std::shared_ptr<game::MessageBody> record;
                // Skills and plain attacks share this id; only a move replaces it.
                int32_t id = 0xFC48;
                if (act.kind == "move") {
                    id = 0xFC16;
                    record = rt::Moved(kRivalArmy, NowMs() + static_cast<int64_t>(act.at * 1000), act.x, act.z, 270);
                } else if (act.kind == "skill") {
                    record = rt::Skill(kRivalArmy, kPlayerArmy, act.skillNo);
                } else {
                    record = rt::Attack(kRivalArmy, kPlayerArmy);
                }
                Schedule({from + Seconds(act.at), false, id, record, kFightAct, {}});
            }
            const int32_t winner = fight.won ? kPlayerId : kRivalId;
            Schedule({from + Seconds(fight.seconds), false, 0xFC30, rt::GameOver({kPlayerId, kRivalId}, winner, fight.point),
                      kEnd, {}});
            // The standing changes at the count-down, since the 0xC008 record below carries the
            // new values. Points stop at zero: 10 less a loss of 15 gives 0.
            standing_.point = std::max(0, standing_.point + (fight.won ? fight.point : -fight.point));
            ++(fight.won ? standing_.win : standing_.lose);
            rt::Player rival;
            rival.name = fight.rivalName;
            rival.level = fight.rivalLevel;
            rival.militaryRank = fight.rivalRank;
            // Due at the same moment as the game over but scheduled after it, so it goes out
            // second.
            Schedule({from + Seconds(fight.seconds), true, 0xC008,
                      rt::Standing(standing_.point, world_.realTimeArena.militaryRank, fight.won, rival,
                                   fight.won ? fight.cards : std::vector<std::string>{}),
                      kEnd, {}});
        }
        return Replies{{0xFC34, rt::CountDown(kCountDown, fight.gameTime)}};
    });
    peer_.OnRequestReplies(0xFC13, nullptr, [](const game::MessageBody*) {
        auto r = std::make_shared<game::TimeSyncResp>();
        // The same clock that stamps the moves, so the client can set their times against this
        // answer.
        r->setServerTime(NowMs());
        return Replies{{0xFC14, r}};
    });
    peer_.OnRequestReplies(0xFC39, nullptr, [this](const game::MessageBody*) {
        std::lock_guard lock(mutex_);
        auto r = std::make_shared<game::PlayerQuitGameResp>();
        // 1 from the count-down until the end push is taken off the queue, otherwise 0.
        r->setResult(running_ ? 1 : 0);
        return Replies{{0xFC40, r}};
    });
    // A pick-up of an item on the field of the running team battle: the item is gone, for
    // everyone (the first request wins); any other is taken without an answer.
    peer_.OnRequestReplies(
        0xFC52, [] { return std::make_shared<game::PickupSceneItemReq>(); },
        [this](const game::MessageBody* body) {
            const auto& req = static_cast<const game::PickupSceneItemReq&>(*body);
            std::lock_guard lock(mutex_);
            // Search and removal happen under one lock, so of two requests for the same item just
            // one finds it.
            const auto it = std::find(fieldItems_.begin(), fieldItems_.end(), req.getItemObjId());
            if (!running_ || battle_ != Battle::Team || it == fieldItems_.end()) return Replies{};
            fieldItems_.erase(it);
            return Replies{{0xFC53, rt::ItemGone(req.getItemObjId())}};
        });
    // The player's own armies: positions, animations, attacks, skills, dashes, summons and the
    // helper group are taken as they come; nothing answers them.
    for (int32_t id : {0xFC15, 0xFC17, 0xFC21, 0xFC31, 0xFC38, 0xFC44, 0xFC45, 0xFC66})
        peer_.OnRequestReplies(id, nullptr, [](const game::MessageBody*) { return Replies{}; });
}

}  // namespace localservers
