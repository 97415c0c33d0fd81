#pragma once
// AttackMutualManager: the mode controller of the mutual-attack fights against a matched team and the mutual-attack stage. So far only the calls the battle
// root and the battle states make: each logs its call ("AttackMutualManager.<operation>") and decides
// nothing yet (time left and the fight going on, so the battle goes on); the mode's rules join it with
// the mode. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "core/BattleEnums.h"
#include "platform/engine/Math.h"

namespace game {

class Warrior;

class AttackMutualManager {
public:
    static AttackMutualManager& get_Instance();

    // Where the heroes of the lane battle appear: the player's (blue) and the opponent's (red).
    static inline const engine::Vector3 MY_HERO_SPAWNPOSITION{1.7f, 0.0f, -141.41f};
    static inline const engine::Vector3 ENEMY_HERO_SPAWNPOSITION{1.7f, 0.0f, 145.81f};

    void InitSceneElement();
    bool CheckFightTime();
    bool CheckFightState();
    void RequestFightEnd(int64_t fightId, bool timeOver);
    void Clear();

    EBattleResult battleResult = EBattleResult::BR_None;  // the mode's decided outcome
    // The team battle has started (its armies may choose skills); set by the mode's start.
    bool isGameStart = false;
    bool IsGameStart() const { return isGameStart; }
    // The armies of the lanes' attack (clones of the lane battles join them); not owned.
    std::vector<Warrior*> m_listAttackSoldierWarriors;
    // The fight's time limit in seconds (the victory panel's fight time); set by the mode.
    int32_t totalTime = 0;

    // Back to the start (tests).
    static void Reset();
};

}  // namespace game
