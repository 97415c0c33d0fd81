#pragma once
// DefendManager: the mode controller of the defence stage and the defence activity. So far only the calls the battle
// root and the battle states make: each logs its call ("DefendManager.<operation>") and decides
// nothing yet (checks answer false, so the battle goes on); the mode's rules join it with
// the mode. Main thread only.
#include <cstdint>
#include <memory>
#include <map>
#include <string>

#include "platform/engine/Math.h"

#include "core/BattleEnums.h"

namespace game {

class DropBagManager;
class Warrior;

class DefendManager {
public:
    static DefendManager& Instance();

    void Init();
    bool FightStateCheckInUpdate();
    void RequestFightEnd(int64_t fightId);
    void Clear();
    // The panel's next-wave button.
    void nextWaveLogic();

    // A blue army standing idle without target walks back to its recorded spawn point (snapped,
    // with a path); an army without one is logged.
    void ResetHeroPosition(Warrior* warrior);
    std::map<const Warrior*, engine::Vector3> heroSpawnPointDic;  // filled by the mode's set-up

    EBattleResult battleResult = EBattleResult::BR_None;  // the mode's decided outcome
    // The defence fights' picked drops (fight types 10 and 12); none until the mode keeps one.
    std::shared_ptr<DropBagManager> dropBagManager;
    // The fight's time limit in seconds and the number of the current monster wave (the victory
    // panel's fight time and "rob_fire_tip"); set by the mode.
    int32_t totalTime = 0;
    int32_t currentMonsterNum = 0;
    int32_t GetCurMonsterNum() const { return currentMonsterNum; }

    // Back to the start (tests).
    static void Reset();
};

}  // namespace game
