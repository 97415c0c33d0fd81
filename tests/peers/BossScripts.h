#pragma once
// Scripts of the game server for the world boss, the rank lists and the multi-sweep: the
// replies it gives, built from plain figures, for the tests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/PveFightRecords.h"
#include "net/records/RankRecords.h"
#include "net/records/WorldBossRecords.h"

namespace peers {
class GamePeer;
}

namespace peers::boss {

// 0xD125: the boss's state and the own standing.
struct Standing {
    int32_t result = 1;
    int32_t rank = 0;
    int64_t bestAttHp = 0, todayAttHp = 0;
    int64_t nextTime = 0;  // server ms
    int64_t allHp = 5000000, nowHp = 500000;
    int32_t bossLv = 30;
};
std::shared_ptr<game::QueryWorldBossResp> Query(const Standing& s);
// 0xD127: the reset paid with `change` of resource `sourceType`.
std::shared_ptr<game::refreshTimeResp> Reset(int32_t result, uint8_t sourceType, int32_t change);

// The boss fight: 0xAA01 of type 15 answered with the start (0xAA02) and the into-fight reply
// (0xAA07) of mode "npc,500000,3" with the main hero `heroId` (hero `heroNo`), fight 7301; the
// end 0xAA09 answered lost (0xAA06, fight type 15).
void Fight(GamePeer& peer, int64_t heroId, int32_t heroNo, const std::string& mode = "40000010,500000,3");

// 0xD131 of `rankType` with `count` entries: role 100000 + i, rank i, "Role<i>", param 1000 x i.
std::shared_ptr<game::RankResp> RankList(int32_t rankType, int32_t count, int32_t myRank, int64_t myParam,
                                         int64_t myPerMax);
// 0xC032 with `count` entries.
std::shared_ptr<game::MutualQueryRankResp> MutualList(int32_t count, int32_t myRank, int32_t myValue);

// One prize of a sweep run.
struct Prize {
    std::string no;  // "money", "exp" or an item number
    int32_t num = 0;
    uint8_t itemType = 0;
    uint8_t sweep = 1;
};
// 0xA512, result 1: the runs' prizes of stage (type, chapter, no) and the runs made.
std::shared_ptr<game::SweepResp> Sweep(uint8_t type, int32_t chapter, int32_t no, int32_t runs,
                                       const std::vector<Prize>& prizes);

}  // namespace peers::boss
