// Looks at other players of the world map, answered from the players of the section "worldMap"
// (fight value 1,000 per level, as the map lists them) and the section "roleChecks": the player
// check 0xAB07 (the player's main hero alone in its line-up) and the escort check 0xAC28 of an
// escorting player (the cart's silver and robberies left; no helping friend). A player not on
// the map, or not escorting for 0xAC28, is refused.
#include "RouteKit.h"
#include "net/records/EscortRecords.h"
#include "net/records/HeroRecords.h"
#include "peers/HeroScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

const MapPlayer* FindMapPlayer(const WorldMapState& map, int32_t roleId) {
    for (const MapPlayer& p : map.players)
        if (p.role.roleId == roleId) return &p;
    return nullptr;
}

int32_t FightValue(const MapPlayer& p) { return 1000 * p.level; }

}  // namespace

void MapRoleRoutes(std::vector<Route>& routes, const WorldState& s) {
    Add<game::QueryOtherAIReq>(routes, 0xAB07, "roleChecks", [s](const game::QueryOtherAIReq& req) {
        auto r = std::make_shared<game::QueryOtherAIResp>();
        const MapPlayer* p = FindMapPlayer(s->world.worldMap, req.getOtherRoleId());
        if (!p) {
            r->setResult(kRefused);
            return Replies{{0xAB08, r}};
        }
        const int16_t level = static_cast<int16_t>(std::clamp(p->level, 1, 999));
        auto info = peers::hero::Info(p->role.roleId * 100, p->role.heroNo, 1, level, FightValue(*p));
        auto hero = std::make_shared<game::OtherHeroInfo>();
        hero->setHeroNo(p->role.heroNo);
        hero->setDeployStatus(1);
        r->setResult(1);
        r->setOtherRoleId(p->role.roleId);
        r->setOtherRoleName(p->role.name);
        r->setHeroInfo(peers::hero::Detail(info));
        r->setFightValue(FightValue(*p));
        r->setHeroList({hero});
        r->setHeroCount(1);
        return Replies{{0xAB08, r}};
    });
    Add<game::BiaocheQueryOtherReq>(routes, 0xAC28, "roleChecks", [s](const game::BiaocheQueryOtherReq& req) {
        auto r = std::make_shared<game::BiaocheQueryOtherResp>();
        const MapPlayer* p = FindMapPlayer(s->world.worldMap, req.getOtherRoleId());
        if (!p || p->status < 4 || p->status > 6) {
            r->setResult(kRefused);
            return Replies{{0xAC29, r}};
        }
        const WorldRoleChecks& c = s->world.roleChecks;
        r->setResult(1);
        r->setOtherRoleId(p->role.roleId);
        r->setOtherRoleName(p->role.name);
        r->setOtherRoleFightValue(FightValue(*p));
        r->setOtherRoleBiaocheType(p->cart);
        r->setOtherRoleLeftJiebiaoNum(c.cartRobberiesLeft);
        r->setOtherHeroLv(static_cast<int16_t>(std::clamp(p->level, 1, 999)));
        r->setOtherRoleHeroNo(p->role.heroNo);
        r->setGetSilver(c.cartSilver);
        r->setHelpRoleId(0);
        return Replies{{0xAC29, r}};
    });
}

}  // namespace localservers
