#pragma once
// Game-server replies of the arena-type fights (types 2, 8, 11, 13): the into-fight reply with
// both sides and the arena's end reply. The start reply is peers::stage::StartReply().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/PveFightRecords.h"

namespace peers::arena {

// One army of a side: its id, hero number, deployment status (1 the side's main army), group and
// the AI numbers of its skills (skill 31000101, one per AI, slots from 1).
struct Army {
    int64_t id = 0;
    int32_t heroNo = 0;
    uint8_t deploy = 1;
    uint8_t group = 0;
    int32_t hp = 5000;
    int32_t attack = 100;
    int32_t ad = 0;
    std::vector<int32_t> ais;
};

std::shared_ptr<game::FightArmyDataInfo> ArmyRecord(const Army& army);
// A side: `sideId` 0 the player's (blue), any other the opponent's (red), named `name`.
std::shared_ptr<game::FightSideData> Side(int32_t sideId, const std::string& name, const std::vector<Army>& armies);
// 0xAA07, result 1: fight `fightId` of `fightType` with mode text `defendStr` and these sides.
std::shared_ptr<game::IntoFightResp> IntoFightReply(int32_t fightType, const std::string& defendStr, int64_t fightId,
                                                    std::vector<std::shared_ptr<game::FightSideData>> sides);
// Both sides of three armies each: blue the main hero `mainId`/`mainNo` (AI 10001) and two
// others, red "敌将" with the main hero 30000001 (AI 10001), 30000003 and 35000002.
std::shared_ptr<game::IntoFightResp> TwoSidesReply(int32_t fightType, const std::string& defendStr, int64_t mainId,
                                                   int32_t mainNo);
// 0xAA06, result 1: the end of a fight of `fightType`, nothing earned.
std::shared_ptr<game::FightEndResp> EndReply(int32_t fightType);

}  // namespace peers::arena
