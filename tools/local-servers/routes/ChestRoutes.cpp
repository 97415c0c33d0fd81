// The chests: the city's query (0xD112 -> 0xD113) and a draw (0xD114 -> 0xD115), answered from
// the world's "chest" section: the free-draw clocks with their last draws placed relative to the
// start, the role's gold and silver as the role detail gives them, each kind's items and price.
// What a draw changes (clocks, counters, gold and silver spent) is kept for the run, and its
// props (item types 1 and 3, and 4 when not a hero "34..."/"35...") and pieces (type 2) join the
// role's bag; heroes and magic items are not bag entries.
#include <algorithm>
#include <memory>

#include "RouteKit.h"
#include "net/records/ChestRecords.h"
#include "net/records/EquipRecords.h"
#include "peers/ChestScripts.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {

struct Chests {
    std::optional<peers::chest::State> state;
};

peers::chest::State& Of(Chests& c, const std::shared_ptr<GameWorld::State>& s) {
    if (!c.state) {
        peers::chest::State state;
        const WorldChest& w = s->world.chest;
        state.clocks = w.clocks;
        state.clocks.lastSilver = s->startedAt + w.lastSilverSeconds * 1000;
        state.clocks.lastGold = s->startedAt + w.lastGoldSeconds * 1000;
        state.clocks.lastHero = s->startedAt + w.lastHeroSeconds * 1000;
        state.draws = w.draws;
        if (const auto detail = s->Detail(); detail && detail->getRoleInfo()) {
            state.gold = detail->getRoleInfo()->getCoin();
            state.silver = detail->getRoleInfo()->getMoney();
        }
        std::weak_ptr<GameWorld::State> world = s;
        state.now = [world] {
            const auto w = world.lock();
            return w ? w->NowMs() : int64_t{0};
        };
        c.state = std::move(state);
    }
    return *c.state;
}

bool HeroNumber(int32_t no) { return no / 1000000 == 34 || no / 1000000 == 35; }

// The drawn items into the role's bag: a prop already held by its id gains the count.
void KeepInBag(GameWorld::State::RoleBag& bag, const game::ChestItemResp& reply) {
    if (reply.getResult() != 1) return;
    for (const auto& item : reply.getList()) {
        if (!item) continue;
        const uint8_t type = item->getItemType();
        if (type == 1 || type == 3 || (type == 4 && !HeroNumber(item->getItemNo()))) {
            auto held = std::find_if(bag.items.begin(), bag.items.end(),
                                     [&](const auto& i) { return i && i->getItemId() == item->getId(); });
            if (held != bag.items.end()) {
                auto more = std::make_shared<game::BagItemRe>(**held);
                more->setItemNum((*held)->getItemNum() + item->getItemNum());
                *held = more;
                continue;
            }
            auto prop = std::make_shared<game::BagItemRe>();
            prop->setItemId(item->getId());
            prop->setItemNo(item->getItemNo());
            prop->setItemNum(item->getItemNum());
            prop->setItemType(5);
            prop->setColour(1);
            bag.items.push_back(prop);
        } else if (type == 2) {
            if (std::any_of(bag.pieces.begin(), bag.pieces.end(), [&](const auto& p) { return p && p->getEquipId() == item->getId(); }))
                continue;
            auto info = std::make_shared<game::EquipInfoRe>();
            info->setEquipId(item->getId());
            info->setEquipNo(item->getItemNo());
            auto piece = std::make_shared<game::EquipDetailRe>();
            piece->setEquipId(item->getId());
            piece->setEquipNum(1);
            piece->setEquipInfo(std::move(info));
            bag.pieces.push_back(std::move(piece));
        }
    }
}

}  // namespace

void ChestRoutes(std::vector<Route>& routes, const WorldState& s) {
    auto c = std::make_shared<Chests>();
    routes.push_back({0xD112, "chest", nullptr, [s, c](const MessageBody*) {
                          return Replies{{0xD113, peers::chest::Query(Of(*c, s))}};
                      }});
    Add<game::ChestItemReq>(routes, 0xD114, "chest", [s, c](const game::ChestItemReq& req) {
        auto reply = peers::chest::DrawReply(Of(*c, s), req);
        KeepInBag(s->Bag(), *reply);
        return Replies{{0xD115, reply}};
    });
}

}  // namespace localservers
