// The world map's routes: entering it (0xAC04, and again on the way back from a world-map fight,
// 0xAC0F; followed by the map NPCs in view and the mines of the section "mines"), the players
// around a point (0xAC15), the own moves (0xAC06), the arrival at a map NPC (0xAC12), the stay
// there (0xAC13) and attacks (0xAC0D), answered from the world's section "worldMap". The own
// point moves with the role for the run.
#include <cmath>

#include "RouteKit.h"
#include "peers/MineScripts.h"
#include "peers/WorldMapScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

namespace wm = peers::worldmap;

struct MapRun {
    float x = 0, z = 0;
    bool protectionGiven = false;
};

bool InView(const MapPlayer& p, float x, float z, float view) {
    return std::fabs(p.x - x) <= view && std::fabs(p.z - z) <= view;
}

std::shared_ptr<game::MapRolePointRe> Player(const MapPlayer& p) {
    auto role = wm::Role(p.role.roleId, p.role.name, p.role.heroNo, p.x, p.z, p.status, p.protection, p.level);
    role->setBiaocheType(p.cart);
    return role;
}

// The players of the map around (x, z).
wm::Roles Around(const WorldMapState& map, float x, float z) {
    wm::Roles roles;
    for (const MapPlayer& p : map.players)
        if (InView(p, x, z, map.view)) roles.push_back(Player(p));
    return roles;
}

const MapPlayer* FindPlayer(const WorldMapState& map, int32_t roleId) {
    for (const MapPlayer& p : map.players)
        if (p.role.roleId == roleId) return &p;
    return nullptr;
}

}  // namespace

void WorldMapRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto run = std::make_shared<MapRun>();
    run->x = s->world.worldMap.x;
    run->z = s->world.worldMap.z;

    // Entering: the own role alone (its protection on the first entry of the run), then the map
    // NPCs in view.
    auto enter = [s, run](const MessageBody*) {
                          const WorldRole& own = s->Current();
                          const int32_t heroNo = s->createdHere ? s->createdHeroNo : own.heroNo;
                          const int16_t protection = run->protectionGiven ? 0 : s->world.worldMap.protection;
                          run->protectionGiven = true;
                          Replies replies{{0xAC05, wm::Enter({wm::Role(own.roleId, own.name, heroNo, run->x, run->z,
                                                                       protection > 0 ? 2 : 0, protection, 1)})}};
                          std::vector<int32_t> npcs = s->world.worldMap.npcs;
                          if (!npcs.empty()) replies.push_back({0xAC0C, wm::NpcsIn(wm::Ids(npcs)), 100ms});
                          // The mines standing on the map, opened when the run started.
                          std::vector<std::shared_ptr<game::SceneMineRe>> mines;
                          for (const MapMineSpot& m : s->world.mines.onMap)
                              mines.push_back(peers::mine::MapMine(m.mineId, m.position, m.mineNo, s->startedAt, m.occupiers));
                          replies.push_back({0xB204, peers::mine::OnMap(std::move(mines)), 100ms});
                          return replies;
                      };
    routes.push_back({0xAC04, "worldMap", nullptr, enter});
    // The way back from a world-map fight (a mine fight's report screen): entering again.
    routes.push_back({0xAC0F, "worldMap", nullptr, enter});
    Add<game::ScreenMoveReq>(routes, 0xAC15, "worldMap", [s](const game::ScreenMoveReq& req) {
        return Replies{{0xAC16, wm::Around(1, "", Around(s->world.worldMap, static_cast<float>(req.getPointx()),
                                                         static_cast<float>(req.getPointz())))}};
    });
    // The own move: the players that left the view and those that came into it.
    Add<game::MapMoveReq>(routes, 0xAC06, "worldMap", [s, run](const game::MapMoveReq& req) {
        const WorldMapState& map = s->world.worldMap;
        std::vector<int32_t> gone;
        wm::Roles came;
        for (const MapPlayer& p : map.players) {
            const bool before = InView(p, run->x, run->z, map.view);
            const bool now = InView(p, req.getPointx(), req.getPointz(), map.view);
            if (before && !now) gone.push_back(p.role.roleId);
            if (!before && now) came.push_back(Player(p));
        }
        run->x = req.getPointx();
        run->z = req.getPointz();
        return Replies{{0xAC07, wm::Moved(wm::Ids(gone), std::move(came))}};
    });
    // Arriving at a map NPC or city: a notice.
    Add<game::MapReachNPCReq>(routes, 0xAC12, "worldMap", [](const game::MapReachNPCReq&) { return Replies{}; });
    // The stay: its count-down run out (type 3) at an NPC in view is answered with that NPC;
    // the start and the cancel are notices.
    Add<game::StayMapNpcReq>(routes, 0xAC13, "worldMap", [s](const game::StayMapNpcReq& req) {
        const std::vector<int32_t>& npcs = s->world.worldMap.npcs;
        if (req.getType1() != 3 || std::find(npcs.begin(), npcs.end(), req.getNo()) == npcs.end()) return Replies{};
        return Replies{{0xAC14, wm::StayReply(req.getNo())}};
    });
    // An attack: refused for a player not on the map or one that cannot be attacked (in a fight,
    // protected); else accepted.
    Add<game::MapPvpFightReq>(routes, 0xAC0D, "worldMap", [s](const game::MapPvpFightReq& req) {
        const MapPlayer* target = FindPlayer(s->world.worldMap, req.getBeRoleId());
        const bool open = target && (target->status == 0 || target->status == 4);
        return Replies{{0xAC0E, wm::FightReply(open ? 1 : kRefused)}};
    });
}

}  // namespace localservers
