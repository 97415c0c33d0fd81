#pragma once
// PassNetworkMessage: the mode controller of the stage and world-map fight requests. So far only the calls the battle
// root and the battle states make: each logs its call ("PassNetworkMessage.<operation>") and decides
// nothing yet (checks answer false, so the battle goes on); the mode's rules join it with
// the mode. Main thread only.
#include <cstdint>
#include <string>

namespace game {

class PassNetworkMessage {
public:
    static void RequestServerFightEnd(int64_t fightId);
};

}  // namespace game
