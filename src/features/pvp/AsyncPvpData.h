#pragma once
// AsyncPvpData: the mode controller of the asynchronous arena fight against a stored team. So far only the calls the battle
// root and the battle states make: each logs its call ("AsyncPvpData.<operation>") and decides
// nothing yet (checks answer false, so the battle goes on); the mode's rules join it with
// the mode. Main thread only.
#include <cstdint>
#include <string>

namespace game {

class AsyncPvpData {
public:
    static void InitFightData();
    static void RequestServerFightEnd();
};

}  // namespace game
