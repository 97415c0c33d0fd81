#pragma once
// WorldBossManager: the mode controller of the world-boss fight. So far only the calls the battle
// root and the battle states make: each logs its call ("WorldBossManager.<operation>") and decides
// nothing yet (checks answer false, so the battle goes on); the mode's rules join it with
// the mode. Main thread only.
#include <cstdint>
#include <string>

namespace game {

class WorldBossManager {
public:
    static WorldBossManager& get_Instance();

    void Init();
    bool FightStateCheckInUpdate();
    bool FightTimeCheckOver();
    void RequestFightEnd();
    void Clear();

    // Back to the start (tests).
    static void Reset();
};

}  // namespace game
