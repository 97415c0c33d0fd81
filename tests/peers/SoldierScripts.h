#pragma once
// Scripts of the game server for the soldier upgrade (0xA413 -> 0xA414): the soldier levels by
// kind, the role's silver and gold and its bag as the server keeps them, what one attempt costs
// and whether the next one succeeds. An attempt takes the silver, the items and the gold offered
// whether it succeeds or not (a failure keeps the level); the bag notice 0xD101 of the items goes
// before the reply. Used by the tests and by local-servers.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "net/records/BagRecords.h"
#include "net/records/SoldierRecords.h"
#include "peers/GamePeer.h"

namespace peers::soldier {

// Resource type of the silver an attempt costs (the reply's sourceType).
inline constexpr uint8_t kSilver = 1;
// The result of a refused attempt: an unknown kind, not enough silver, gold or items.
inline constexpr int32_t kRefused = 0;

struct State {
    std::map<uint8_t, int32_t> levels;  // kind (1 to 5) -> level; a kind absent is at 0
    int32_t silver = 0;
    int32_t gold = 0;
    int32_t upgradeSilver = 0;  // silver one attempt costs
    int32_t itemNo = 0;         // the item one attempt takes, `items` of them (0: none)
    int32_t items = 0;
    bool succeeds = true;       // whether the next attempt raises the level
};

// The soldier list of the role detail: every kind of `state`, in kind order.
game::RecordList<game::QuerySoldierInfoRe> SoldierList(const State& state);

// 0xA413 -> 0xD101 (when items were taken: the entry at its new count, 0 when used up) and
// 0xA414 {1, kind, the level one up or kept, kSilver, -upgradeSilver, the gold offered}.
// A kind outside 1 to 5, a negative offer, or too little silver, gold or items: 0xA414 with
// kRefused alone, nothing changes. `bag` is the role's bag the items leave.
std::vector<GamePeer::Outgoing> Upgrade(State& state, std::vector<std::shared_ptr<game::BagItemRe>>& bag,
                                        const game::UpgradeSoldierReq& req);

}  // namespace peers::soldier
