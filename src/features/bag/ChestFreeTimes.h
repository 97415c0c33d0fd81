#pragma once
// The free-draw state the chest replies hand to the chest screen and to the chest clock, in the
// order and units they receive it: the silver chest's free draws a day and used today, the last
// free draw of the silver, gold and hero chest (server milliseconds), the three cool-downs in
// seconds, and the gold and hero chests' single-draw counters.
#include <cstdint>

namespace game {

struct ChestFreeTimes {
    uint8_t chestLimit = 0;
    uint8_t chestMoneyNum = 0;
    int64_t lastChestMoneyTime = 0;
    int64_t lastChestCoinTime = 0;
    int64_t lastRecruitHeroTime = 0;
    int32_t chestMoneySpaceTime = 0;   // seconds
    int32_t chestCoinSpaceTime = 0;    // seconds
    int32_t recruitHeroSpaceTime = 0;  // seconds
    uint8_t oneRecruitCoinOpTimes = 0;
    uint8_t oneRecrutiHeroNum = 0;

    bool operator==(const ChestFreeTimes&) const = default;
};

}  // namespace game
