#pragma once
// AttackMutualTipsManager: the kill announcements of the mutual-attack battles. In the lane
// battles (fight types 11 and 13) a hero killed by a hero gives a kill tip, a hero with three or
// more kills since its last death a kill-count tip and voice, and kills within 20 s of each other
// a streak tip and voice (the army's hit processing counts the streak); the real-time fight
// (type 14) asks for the streak tip with the server's count. It also keeps the two kill
// statistics of the fight-end report. Class-level state, reset by the lane battle's Clear; main
// thread only.
#include <cstdint>
#include <map>

namespace game {

class Warrior;

class AttackMutualTipsManager {
public:
    static constexpr float sequential_time = 20.0f;  // seconds within which a kill continues a streak

    // A kill tip (flag 1) when both the dead army and its killer are hero armies of the lane
    // battle; the killer's count grows and its kill-count tip follows.
    static void ShowKillTips(const Warrior* deathWarrior);
    // Both armies are hero armies of the lane battle (killedWarrior is the attacker).
    static bool IsHeroKillHero(const Warrior* deathWarrior, const Warrior* killedWarrior);
    // The kill-count tip (flag 4) and its voice once the hero has three or more kills.
    static void ShowKillNumTips(const Warrior* warrior);
    // The streak tip (flag 3) and its voice for the army that made sequentialNum kills in a
    // row: below 2 nothing; a streak above 2 of the player's main hero counts in threeKillNum.
    static void ShowSequentialKillTips(Warrior* killedWarrior, int32_t sequentialNum);
    // A dead hero's count starts again (only an army already counted).
    static void ResetKillCount(const Warrior* deathWarrior);

    static inline std::map<const Warrior*, int32_t> killHeroNumDic;  // kills since each hero's last death
    static inline uint8_t threeKillNum = 0;     // streaks of three or more by the main hero
    static inline uint8_t myKillHeroCount = 0;  // heroes killed by the main hero
};

}  // namespace game
