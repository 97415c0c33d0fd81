#pragma once
// ExpActivityData: the mode controller of the training-field (experience activity) fight. So far only the calls the battle
// root and the battle states make: each logs its call ("ExpActivityData.<operation>") and decides
// nothing yet (checks answer false, so the battle goes on); the mode's rules join it with
// the mode. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/units/BattleEnums.h"

namespace game {

class IntoFightResp;

class ExpActivityData {
public:
    // The training fight's into-fight reply (kept by the fight receiver), its outcome as the
    // result screens read it, and the training type being fought (1 to 6).
    static const std::shared_ptr<IntoFightResp>& get_fightResp() { return fightResp; }
    static void set_fightResp(std::shared_ptr<IntoFightResp> value) { fightResp = std::move(value); }
    static inline EBattleResult mFightResult = EBattleResult::BR_None;
    static inline int32_t m_CurTrainingType = 0;

    static void InitFightData();
    static bool FightStateCheckInUpdate();
    static bool IsFightTimeOut();
    static void RequestFightEnd();
    static void Release();

private:
    static inline std::shared_ptr<IntoFightResp> fightResp;
};

}  // namespace game
