#pragma once
// AttackMutualPvpManager: the mode controller of the real-time mutual-attack fight. So far only the calls the battle
// root and the battle states make: each logs its call ("AttackMutualPvpManager.<operation>") and decides
// nothing yet (checks answer false, so the battle goes on); the mode's rules join it with
// the mode. Main thread only.
#include <cstdint>
#include <string>

namespace game {

class SceneItemVo;

class AttackMutualPvpManager {
public:
    static void Init(const std::string& npcGwNo);
    static void CheckFightState();
    static void Clear();
    // A pick-up item of the field: logged with its id until the mode shows items.
    static void BuffRefresh(const SceneItemVo& item);
};

}  // namespace game
