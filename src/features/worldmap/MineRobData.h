#pragma once
// MineRobData: the mode controller of the mine occupation and mine robbery fights. So far only the calls the battle
// root and the battle states make: each logs its call ("MineRobData.<operation>") and decides
// nothing yet (checks answer false, so the battle goes on); the mode's rules join it with
// the mode. Main thread only.
#include <cstdint>
#include <string>

namespace game {

class MineRobData {
public:
    static MineRobData& Instance();

    void InitFightData();
    bool MineFightStateCheckInUpdate();
    bool RobFightStateCheckInUpdate();
    bool IsFightTimeOut();
    void RequestServerFightEnd(bool timeOver);

    // Back to the start (tests).
    static void Reset();
};

}  // namespace game
