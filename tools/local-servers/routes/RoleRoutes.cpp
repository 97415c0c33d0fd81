// The role's own requests outside the road into the city: the name check 0xA003 (a name no role
// of the account has is free), the log-in queue 0xA011 (no queue: the wait is over at once), the
// log-out 0xA015 (the account's roles for the next selection; the role is no longer logged in),
// the role information 0xA019 (the role detail's), a look at a role 0xA021 (one of the account's,
// the city's or the world map's), the rename 0xA02A (a free name of 1 to 20 bytes; later details
// carry it), a gift code 0xA02E (the world has none: refused) and the push settings 0xB301 /
// 0xB303 (the server notifications switched off, kept for the run; a setting has no answer the
// client reads, so none is sent).
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "RouteKit.h"
#include "net/records/AccountRecords.h"
#include "net/records/RoleRecords.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

// Whether a role the run knows (the account's, the city's, the world map's) has this name.
bool NameTaken(const GameWorld::State& s, const std::string& name) {
    for (const WorldRole& r : s.roles)
        if (r.name == name) return true;
    for (const CityRole& c : s.world.cityRoles)
        if (c.role.name == name) return true;
    for (const MapPlayer& p : s.world.worldMap.players)
        if (p.role.name == name) return true;
    return false;
}

const WorldRole* KnownRole(const GameWorld::State& s, int64_t roleId) {
    for (const WorldRole& r : s.roles)
        if (r.roleId == roleId) return &r;
    for (const CityRole& c : s.world.cityRoles)
        if (c.role.roleId == roleId) return &c.role;
    for (const MapPlayer& p : s.world.worldMap.players)
        if (p.role.roleId == roleId) return &p.role;
    return nullptr;
}

}  // namespace

void RoleRoutes(std::vector<Route>& routes, const WorldState& state) {
    GameWorld::State* s = state.get();
    Add<game::CheckNameReq>(routes, 0xA003, "road", [s](const game::CheckNameReq& req) {
        auto r = std::make_shared<game::CheckNameResp>();
        const std::string& name = req.getRoleName();
        r->setResult(!name.empty() && !NameTaken(*s, name) ? 1 : kRefused);
        return Replies{{0xA004, r}};
    });
    Add<game::LoginQueueReq>(routes, 0xA011, "road", [s](const game::LoginQueueReq& req) {
        auto r = std::make_shared<game::LoginQueueResp>();
        r->setResult(1);
        r->setAccount(req.getAccount().empty() ? s->world.account : req.getAccount());
        r->setIndex(0);
        r->setNum(0);
        r->setFlag(1);  // nobody waits ahead
        return Replies{{0xA012, r}};
    });
    Add<game::UserLogoutReq>(routes, 0xA015, "road", [s](const game::UserLogoutReq& req) {
        auto r = std::make_shared<game::UserLogoutResp>();
        if (s->current == 0 || req.getRoleId() != s->current) {
            r->setResult(kRefused);
            r->setRoleId(req.getRoleId());
            return Replies{{0xA016, r}};
        }
        r->setResult(1);
        r->setRoleId(s->current);
        game::RecordList<game::UserRoleRe> roles;
        for (const WorldRole& role : s->roles) {
            auto entry = peers::role::Role(role.roleId, role.name);
            entry->setHeroNo(role.heroNo);
            entry->setRoleLevel(s->ListedLevel(role));
            roles.push_back(entry);
        }
        r->setUserRoleResSize(static_cast<int32_t>(roles.size()));
        r->setUserRoleRes(std::move(roles));
        s->current = 0;  // the next role comes in by a log-in
        return Replies{{0xA016, r}};
    });
    routes.push_back({0xA019, "road", nullptr, [s](const game::MessageBody*) {
                          std::shared_ptr<game::QueryRoleInfoResp> info = s->Detail()->getRoleInfo();
                          if (!info) info = std::make_shared<game::QueryRoleInfoResp>();
                          info->setResult(1);
                          return Replies{{0xA020, info}};
                      }});
    Add<game::WatchRoleReq>(routes, 0xA021, "road", [s](const game::WatchRoleReq& req) {
        auto r = std::make_shared<game::WatchRoleResp>();
        r->setRoleId(req.getRoleId());
        const WorldRole* role = KnownRole(*s, req.getRoleId());
        if (!role) {
            r->setResult(kRefused);
            return Replies{{0xA022, r}};
        }
        r->setResult(1);
        r->setRoleName(role->name);
        // The own role's fight values are its role information's; the others' are not known.
        if (role->roleId == s->current)
            if (const auto info = s->Detail()->getRoleInfo()) {
                r->setMaxFightValue(info->getMaxFightValue());
                r->setFightValueLv(info->getFightValueLv());
            }
        return Replies{{0xA022, r}};
    });
    Add<game::ChangeNameReq>(routes, 0xA02A, "road", [s](const game::ChangeNameReq& req) {
        auto r = std::make_shared<game::ChangeNameResp>();
        const std::string& name = req.getRoleName();
        WorldRole* own = nullptr;
        for (WorldRole& role : s->roles)
            if (role.roleId == s->current) own = &role;
        if (!own || name.empty() || name.size() > 20 || NameTaken(*s, name)) {
            r->setResult(kRefused);
            return Replies{{0xA02B, r}};
        }
        own->name = name;
        r->setResult(1);
        r->setNewRoleName(name);
        return Replies{{0xA02B, r}};
    });
    Add<game::ActiveCodeReq>(routes, 0xA02E, "road", [](const game::ActiveCodeReq&) {
        auto r = std::make_shared<game::ActiveCodeResp>();
        r->setResult(kRefused);  // no gift code is known here
        return Replies{{0xA02F, r}};
    });

    // The push settings: the numbers of the server notifications switched off.
    auto off = std::make_shared<std::set<int32_t>>();
    routes.push_back({0xB301, "road", nullptr, [off](const game::MessageBody*) {
                          auto r = std::make_shared<game::QueryPushInfoResp>();
                          r->setResult(1);
                          std::string text;
                          for (int32_t no : *off) {
                              if (!text.empty()) text.push_back(',');
                              text.append(std::to_string(no));
                          }
                          r->setRolePushStr(text);
                          return Replies{{0xB302, r}};
                      }});
    Add<game::HitPushInfoReq>(routes, 0xB303, "road", [off](const game::HitPushInfoReq& req) {
        if (req.getState() == 2)
            off->insert(req.getNo());
        else if (req.getState() == 1)
            off->erase(req.getNo());
        return Replies{};
    });
}

}  // namespace localservers
