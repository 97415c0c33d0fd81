#pragma once
// ExpActivityData: the mode controller of the training-field (experience activity) fight. So far only the calls the battle
// root and the battle states make: each logs its call ("ExpActivityData.<operation>") and decides
// nothing yet (checks answer false, so the battle goes on); the mode's rules join it with
// the mode. Main thread only.
#include <cstdint>
#include <string>

namespace game {

class ExpActivityData {
public:
    static void InitFightData();
    static bool FightStateCheckInUpdate();
    static bool IsFightTimeOut();
    static void RequestFightEnd();
    static void Release();
};

}  // namespace game
