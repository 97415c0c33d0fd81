// The world boss: the boss's shared HP and the own standing from the world's "worldBoss" section,
// kept for the run. 0xD124 answers the state (0xD125), 0xD126 the paid reset (0xD127: the gold
// paid, the wait gone), a start of fight type 15 the boss fight (mode "npc,hp,growth", the
// player's armies of the stage fight), whose end report's boss line sets the HP left and whose
// end answers won or lost. The server clock runs from "worldBoss.clock" when it is set.
#include "RouteKit.h"
#include "net/records/WorldBossRecords.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

constexpr int32_t kBossFight = 15;
constexpr uint8_t kGold = 2;  // the resource type the reset is paid in
constexpr int64_t kDayMs = 86400000, kUtc8Ms = 8 * 3600000;

// The shift that puts the server's time of day (UTC+8) at "hh:mm" now.
int64_t ClockShift(const std::string& clock) {
    if (clock.size() != 5) return 0;
    const int64_t target = (std::stoll(clock.substr(0, 2)) * 60 + std::stoll(clock.substr(3))) * 60000;
    const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    return target - (now + kUtc8Ms) % kDayMs;
}

}  // namespace

void BossRoutes(std::vector<Route>& routes, const WorldState& state) {
    GameWorld::State* s = state.get();  // the hooks hold the state by a plain pointer (no cycle)
    WorldBoss& boss = s->world.worldBoss;
    s->clockShiftMs = ClockShift(boss.clock);
    auto next = std::make_shared<int64_t>(boss.nextChallengeIn < 0 ? 0 : s->NowMs() + boss.nextChallengeIn * 1000LL);

    routes.push_back({0xD124, "worldBoss", nullptr, [s, next](const MessageBody*) {
                          const WorldBoss& b = s->world.worldBoss;
                          auto r = std::make_shared<game::QueryWorldBossResp>();
                          r->setResult(1);
                          r->setRank(b.rank);
                          r->setBestAttHp(b.bestHurt);
                          r->setTodayAttHp(b.todayHurt);
                          r->setNextTime(*next);
                          r->setAllHp(b.allHp);
                          r->setNowHp(b.hp);
                          r->setBossLv(b.level);
                          return Replies{{0xD125, r}};
                      }});
    routes.push_back({0xD126, "worldBoss", nullptr, [s, next](const MessageBody*) {
                          *next = 0;
                          auto r = std::make_shared<game::refreshTimeResp>();
                          r->setResult(1);
                          r->setSourceType(kGold);
                          r->setSourceChange(-s->world.worldBoss.resetPrice);
                          return Replies{{0xD127, r}};
                      }});

    s->fightStarts[kBossFight] = [s, next](const game::StartFightReq&) {
        WorldBoss& b = s->world.worldBoss;
        if (b.hp < 1 || (*next != 0 && *next > s->NowMs())) {  // dead, or the wait is not over
            s->fightType = 0;
            auto r = peers::stage::StartReply();
            r->setResult(kRefused);
            return Replies{{0xAA02, r}};
        }
        const std::string mode = std::to_string(b.npc) + "," + std::to_string(b.hp) + "," + std::to_string(b.growth);
        s->fightMode = mode;
        *next = s->NowMs() + b.cooldown * 1000LL;
        return Replies{{0xAA02, peers::stage::StartReply()}, {0xAA07, s->IntoFight(kBossFight, mode, s->world.stageFight)}};
    };
    s->fightEnds[kBossFight] = [s](const game::FightEndReq& req, const std::string&) {
        WorldBoss& b = s->world.worldBoss;
        for (const auto& line : req.getArmyFightingInfos()) {
            if (!line || line->getNPCno() != std::to_string(b.npc)) continue;
            const int32_t left = std::max(0, static_cast<int32_t>(line->getCurrentHp()));
            const int64_t hurt = left < b.hp ? b.hp - left : 0;
            b.hp = std::min(b.hp, left);
            b.todayHurt += hurt;
            b.bestHurt = std::max(b.bestHurt, hurt);
        }
        if (req.getWinSide() == 0) {
            auto r = peers::stage::FightEndReply("", kNoStarConditions, 0);
            r->setFightType(kBossFight);
            return Replies{{0xAA06, r}};
        }
        return Replies{{0xAA06, GameWorld::State::Lost(kBossFight, kNoStarConditions)}};
    };
}

}  // namespace localservers
