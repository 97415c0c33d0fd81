// Escorting along with a friend: asking a friend (0xAC1C) is answered 0xAC1D with the friend's
// answer; the world's friends do not escort along, so a friend of the role's list refuses
// (helpType 2) and another role is refused outright. Answering a friend's ask (0xAC1E, 0xAC1F)
// is refused: no friend asks here (the server never pushes an ask).
#include <memory>
#include <vector>

#include "RouteKit.h"
#include "net/records/EscortRecords.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

// The helpType of a friend's refusal.
constexpr uint8_t kHelpRefused = 2;

void EscortHelpRoutes(std::vector<Route>& routes, const WorldState& state) {
    GameWorld::State* s = state.get();
    Add<game::BiaocheHelpReq>(routes, 0xAC1C, "escort", [s](const game::BiaocheHelpReq& req) {
        auto r = std::make_shared<game::BiaocheHelpResp>();
        r->setFriendRoleId(req.getHelpRoleId());
        r->setResult(kRefused);
        for (const WorldFriend& f : s->world.social.friends)
            if (f.roleId == req.getHelpRoleId()) {
                r->setResult(1);
                r->setFriendRoleName(f.name);
                r->setHelpType(kHelpRefused);
            }
        return Replies{{0xAC1D, r}};
    });
    Add<game::BiaocheHelpExecReq>(routes, 0xAC1E, "escort", [](const game::BiaocheHelpExecReq&) {
        auto r = std::make_shared<game::BiaocheHelpExecResp>();
        r->setResult(kRefused);
        return Replies{{0xAC1F, r}};
    });
}

}  // namespace localservers
