#pragma once
// MoneyActivityData: the mode controller of the money-activity fight. So far only the calls the battle
// root and the battle states make: each logs its call ("MoneyActivityData.<operation>") and decides
// nothing yet (checks answer false, so the battle goes on); the mode's rules join it with
// the mode. Main thread only.
#include <cstdint>
#include <string>

#include "battle/units/BattleEnums.h"

namespace game {

class MoneyActivityData {
public:
    static MoneyActivityData& Instance();

    void InitFightData();
    bool FightStateCheckInUpdate();
    bool IsFightTimeOut();
    void RequestFightEnd();
    void Release();

    // Back to the start (tests).
    static void Reset();

    // The fight's outcome as the result screens read it.
    EBattleResult mFightResult = EBattleResult::BR_None;
};

}  // namespace game
