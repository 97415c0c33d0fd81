/*
 * Puts heroId before deployPos on the wire and registers the record.
 */
#include "net/records/FightDeployRecords.h"

namespace game {

void FightDeployRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("heroId", 0);
    ps.add("deployPos", 0);
}

GAME_REGISTER_RECORD(FightDeployRe)

}  // namespace game
