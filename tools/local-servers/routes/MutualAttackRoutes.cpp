// The mutual attack against stored teams (section "mutualAttack"): the opponent query 0xE001
// answered with the world's opponent of the asked difficulty and the attempts left (0xE002);
// without the section, or for a difficulty without an opponent, refused. The fight itself (type
// 11) is one of the arena-type fights (routes/ArenaRoutes.cpp).
#include "RouteKit.h"
#include "net/records/ArenaRecords.h"
#include "net/records/TrainingRecords.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

void MutualAttackRoutes(std::vector<Route>& routes, const WorldState& state) {
    GameWorld::State* s = state.get();
    Add<game::AttackAnotherMatchReq>(routes, 0xE001, "mutual attack", [s](const game::AttackAnotherMatchReq& req) {
                          const WorldMutualAttack& m = s->world.mutualAttack;
                          const WorldMutualOpponent* opponent = nullptr;
                          for (const WorldMutualOpponent& o : m.opponents)
                              if (o.difficulty == req.getAttType()) opponent = &o;
                          auto reply = std::make_shared<game::AttackAnotherMatchResp>();
                          if (!m.present || !opponent) {
                              reply->setResult(kRefused);
                              return Replies{{0xE002, reply}};
                          }
                          reply->setResult(1);
                          reply->setRemainTime(m.remainTime);
                          reply->setSideRoleId(opponent->roleId);
                          reply->setSideRoleName(opponent->name);
                          reply->setSildeRoleLevel(opponent->level);
                          reply->setSideRoleFightValue(opponent->fightValue);
                          game::RecordList<game::FightDeployDetailRe> heroes;
                          for (size_t k = 0; k < opponent->heroes.size(); ++k) {
                              const WorldMutualHero& h = opponent->heroes[k];
                              auto hero = std::make_shared<game::FightDeployDetailRe>();
                              hero->setHeroNo(h.heroNo);
                              hero->setDeployPos(static_cast<uint8_t>(k + 1));
                              hero->setHeroLevel(h.level);
                              hero->setFightValue(h.fightValue);
                              hero->setQuality(h.quality);
                              hero->setStar(h.star);
                              heroes.push_back(hero);
                          }
                          reply->setMatchHeroListSize(static_cast<int32_t>(heroes.size()));
                          reply->setMatchHeroList(std::move(heroes));
                          return Replies{{0xE002, reply}};
                      });
}

}  // namespace localservers
