#pragma once
// Scripts of the game server for the chests: the free-draw state as the server keeps it (times
// in server milliseconds, cool-downs in the wire's units), the query reply (0xD112 -> 0xD113)
// and a draw (0xD114 -> 0xD115): the kind's items, a free single draw restarting its clock, the
// price charged, a refusal when the role's gold or silver is short. Used by the tests and by
// local-servers.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "net/records/ChestRecords.h"

namespace peers::chest {

// Refusals: an unknown kind ("操作失败"), short of silver, short of gold (game-error codes).
inline constexpr int32_t kUnknownKind = 0, kSilverShort = 2, kGoldShort = 3;

// The ten free-draw values as the wire carries them.
struct Clocks {
    uint8_t limit = 0, used = 0;              // free silver draws a day, used today
    int64_t lastSilver = 0, lastGold = 0, lastHero = 0;  // ms of the server clock
    uint8_t silverMinutes = 0, goldHours = 0, heroHours = 0;
    uint8_t goldDraws = 0, heroDraws = 0;     // the gold and hero single-draw counters
};

struct Item {
    int32_t id = 0, itemNo = 0;
    uint8_t itemNum = 1, itemType = 1;
};

// What a kind gives and costs (silver for kinds 1 and 2, gold for the others).
struct Draw {
    uint8_t kind = 0;
    int32_t price = 0;
    std::vector<Item> items;
};

struct State {
    Clocks clocks;
    std::vector<Draw> draws;
    int32_t gold = 0, silver = 0;
    // The server clock in ms.
    std::function<int64_t()> now;

    const Draw* Find(uint8_t kind) const;
};

// The reply's ten values in wire order, set on a QueryChestResp or ChestItemResp.
template <class Reply>
void SetClocks(Reply& r, const Clocks& c) {
    r.setChestLimit(c.limit);
    r.setChestMoneyNum(c.used);
    r.setLastChestMoneyTime(c.lastSilver);
    r.setLastChestCoinTime(c.lastGold);
    r.setLastRecruitHeroTime(c.lastHero);
    r.setChestMoneySpaceTime(c.silverMinutes);
    r.setChestCoinSpaceTime(c.goldHours);
    r.setRecruitHeroSpaceTime(c.heroHours);
    r.setOneRecruitCoinOpTimes(c.goldDraws);
    r.setOneRecrutiHeroNum(c.heroDraws);
}

// 0xD113, result 1.
std::shared_ptr<game::QueryChestResp> Query(const State& state);
// 0xD115. A single draw (kinds 1, 3, 7) whose clock has run out (silver: with free draws left
// today) is free and restarts its clock (silver: one more used); any other draw costs its price
// (source type 1 silver for kinds 1 and 2, else 2 gold, a negative change) or is refused with
// kSilverShort / kGoldShort, nothing changed. Gold and hero single draws count up their
// counters. An unknown kind: kUnknownKind.
std::shared_ptr<game::ChestItemResp> DrawReply(State& state, const game::ChestItemReq& req);
// A refusal of the draw with that code, the kind echoed.
std::shared_ptr<game::ChestItemResp> Refusal(int32_t code, uint8_t kind);

}  // namespace peers::chest
