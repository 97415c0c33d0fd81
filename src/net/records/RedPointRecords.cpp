/*
 * Lays out the red-point push, the result before the bit mask.
 */
#include "net/records/RedPointRecords.h"

namespace game {

void PopRedPointResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("redPoint", 0);
}

GAME_REGISTER_RECORD(PopRedPointResp)

}  // namespace game
