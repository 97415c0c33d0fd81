#pragma once
// The local fight server of the real-time arena, on its own port. A matching request on the
// game server takes the world's next fight ("realTimeArena.fights", in turn): `matchSeconds`
// later the game server pushes the fight-ready reply (0xC006) naming this server and a ticket.
// Here the client logs in with that ticket (0xFC01: 0xFC02 and the set-up 0xFC12 of the player
// against the scripted rival), asks for the count-down (0xFC33: 0xFC34) and for the time
// (0xFC13: 0xFC14); from the count-down request on, the rival's acts of the world are pushed at
// their times (0xFC16 moves, 0xFC48 skills and attacks), and `seconds` after it the game over
// (0xFC30) ends the fight, followed by the standing on the game server (0xC008). A cancelled
// matching finds nothing. What the player's own armies do (positions, attacks, skills) is taken
// as notices.
// A team matching of the real-time mutual attack takes the world's team battle
// ("realTimeMutualAttack.battle") the same way: the fight-ready reply (fight type 3) after its
// `matchSeconds`, then at the log-in the set-up of battle type 3 (the role and its team blue,
// armies 1001 on; the rivals red, armies 2001 on; the NPC armies and items on the field); from
// the count-down request on the battle's acts at their times (0xFC16 moves, 0xFC51 items,
// 0xFC53 items gone, 0xFC63 NPC armies), and `seconds` after it the end (0xFC65) followed by
// the prizes (0xC056) and the count of fights (0xC058) on the game server. A pick-up (0xFC52)
// of an item on the field is answered with its destroy (0xFC53), once.
// Thread-safe: the routes run on the peers' threads, the pushes on its own.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "World.h"
#include "peers/GamePeer.h"

namespace game {
class CreateBattleDataResp;
}

namespace localservers {

class RealTimeFightServer {
public:
    // The player's and the rival's ids in a fight and their armies.
    static constexpr int32_t kPlayerId = 1, kRivalId = 2;
    static constexpr int32_t kPlayerArmy = 1001, kRivalArmy = 2001;
    static constexpr uint8_t kCountDown = 3;  // seconds of the opening count-down

    RealTimeFightServer(const World& world, std::chrono::seconds lifetime);
    ~RealTimeFightServer();  // Stop(), then the fight peer stops
    // Ends the pushes (nothing goes out on either server afterwards); before the game server
    // it pushes to goes away.
    void Stop();
    RealTimeFightServer(const RealTimeFightServer&) = delete;
    RealTimeFightServer& operator=(const RealTimeFightServer&) = delete;

    int32_t port() const;
    // "127.0.0.1:port", as the fight-ready reply names it.
    std::string Address() const;
    peers::GamePeer& peer() { return peer_; }

    // The game server the fight-ready reply and the standing go out on (before any match).
    void SetGameServer(peers::GamePeer* game);
    // A matching request of the role logged in (its main hero at `heroLevel`): false when the
    // world has no fights (nothing comes); else the fight-ready reply follows after the fight's
    // `matchSeconds`.
    bool Match(const WorldRole& role, int32_t heroLevel);
    // A team matching of the role (its main hero at `heroLevel`) with the players who joined
    // its team: false when the world has no team battle; else the fight-ready reply follows
    // after the battle's `matchSeconds`.
    bool MatchTeam(const WorldRole& role, int32_t heroLevel, const std::vector<WorldTeamJoiner>& team);
    // A matching waits for its fight-ready reply.
    bool Waiting() const;
    // The matching is cancelled: false when none was waiting (a made match stays made).
    bool CancelMatch();
    // The standing as the fights so far leave it (points, wins, losses), from the world's.
    struct Standing {
        int32_t point = 0;
        int32_t win = 0;
        int32_t lose = 0;
    };
    Standing standing() const;
    // The lines of what was pushed since the last call ("fight server pushed 0xFC30"), each
    // with the time it went out (taken just before it was written).
    struct LogLine {
        std::chrono::steady_clock::time_point at;
        std::string text;
    };
    std::vector<LogLine> TakeLog();

private:
    struct Push {
        std::chrono::steady_clock::time_point due;
        bool game = false;  // on the game server, else here
        int32_t id = 0;
        std::shared_ptr<game::MessageBody> record;
        int kind = 0;  // kFightReady, kFightAct, kEnd
        std::vector<int32_t> items;  // 0xFC51: the items it lays on the field; 0xFC53: the one it removes
    };
    enum class Battle { Arena, Team };
    // The team battle's set-up for the last match, its items put on the field (locked).
    std::shared_ptr<game::CreateBattleDataResp> TeamSetUp();
    // The count-down was asked for: the acts, the end and the prizes scheduled (locked).
    void StartTeam();
    void Routes();
    void Schedule(Push push);  // locked
    void Run();
    const WorldRealTimeFight& Current() const;  // locked

    const World& world_;
    peers::GamePeer* game_ = nullptr;

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Push> pending_;
    std::vector<LogLine> log_;
    bool stop_ = false;
    size_t next_ = 0;          // the next fight of the world's list
    size_t fight_ = 0;         // the fight of the last match
    WorldRole role_;           // the role of the last match
    int32_t heroLevel_ = 1;    // its main hero's level
    std::string ticket_;       // the last match's ticket ("" once used)
    bool waiting_ = false;     // a matching waits for its fight-ready reply
    bool running_ = false;     // the count-down was asked for and the game is not over
    int64_t tickets_ = 0;
    Battle battle_ = Battle::Arena;           // the kind of the last match
    std::vector<WorldTeamJoiner> team_;       // its team (team battle)
    std::vector<int32_t> fieldItems_;         // the items on the field of the running team battle
    int32_t teamFights_ = 0;                  // team battles played
    Standing standing_;
    // After the state its routes use, so that it stops before that state goes.
    peers::GamePeer peer_;
    std::thread thread_;
};

}  // namespace localservers
