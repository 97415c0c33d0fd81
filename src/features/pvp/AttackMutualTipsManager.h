#pragma once
// AttackMutualTipsManager: kill-streak announcements of the mutual-attack battles. So far the
// streak tip and voice, which the team battle's kill push asks for with the server's count;
// the tips of the lane battles' own kill counting join with those battles. Class-level state,
// main thread only.
#include <cstdint>

namespace game {

class Warrior;

class AttackMutualTipsManager {
public:
    // The streak tip (flag 3) and its voice for the army that made sequentialNum kills in a
    // row: below 2 nothing; a streak above 2 of the player's main hero counts in threeKillNum.
    static void ShowSequentialKillTips(Warrior* killedWarrior, int32_t sequentialNum);

    static inline uint8_t threeKillNum = 0;     // streaks of three or more by the main hero
    static inline uint8_t myKillHeroCount = 0;  // heroes killed by the main hero
};

}  // namespace game
