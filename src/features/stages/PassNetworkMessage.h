#pragma once
// PassNetworkMessage: the two requests around a stage fight. ReqStartFight sends the stage's
// start with the main hero's deployment line and the mode text "type,chapter,stage", which the
// stage controller reads back. RequestServerFightEnd reports the fight's end: one line per
// registered army in registry order (clones left out) with its numeric id ("NPC_" dropped),
// NPC number and kind, side and HP ratio; the goal NPC's number as the kill target (-1 none);
// the seconds fought (the stage's limit minus the time left; without a stage row the seconds
// counted). The outcome itself is not sent. Main thread only.
#include <cstdint>
#include <string>

namespace game {

class PassNetworkMessage {
public:
    static bool ReqStartFight(int32_t chapterNo, int32_t passNo, int32_t FbType, uint8_t fightType, uint8_t isFight);
    static bool RequestServerFightEnd(int64_t fightId);
};

}  // namespace game
