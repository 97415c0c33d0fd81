#pragma once
// Game-server replies of the mutual attack against stored teams: the opponent reply 0xE002 of
// the opponent query 0xE001, and three sample opponents (five heroes with a main one, three, none).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "net/records/TrainingRecords.h"

namespace peers::mutual {

// One opposing hero: number, level, fight value (deployed in list order from slot 1).
struct Hero {
    int32_t heroNo = 0;
    int32_t level = 1;
    int32_t fightValue = 0;
    int32_t quality = 0;
    int32_t star = 0;
};

// 0xE002, result 1: the opponent role with its heroes and the attempts left.
std::shared_ptr<game::AttackAnotherMatchResp> Opponent(int32_t roleId, const std::string& name, int32_t level,
                                                      int32_t fightValue, const std::vector<Hero>& heroes,
                                                      uint8_t remainTime = 3);
// 0xE002 refused with that result.
std::shared_ptr<game::AttackAnotherMatchResp> Refused(int32_t result);

// Samples: role 88 "Rival" at level 40 with a main hero 30000002 among five heroes (six entries);
// role 89 "Trio" with three heroes and no main one; role 90 "Empty" without heroes.
std::shared_ptr<game::AttackAnotherMatchResp> FiveHeroes();
std::shared_ptr<game::AttackAnotherMatchResp> ThreeHeroes();
std::shared_ptr<game::AttackAnotherMatchResp> NoHeroes();

}  // namespace peers::mutual
