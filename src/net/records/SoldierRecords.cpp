#include "net/records/SoldierRecords.h"

namespace game {

void QuerySoldierInfoRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("soldierType", 0);
    ps.add("level", 0);
}

GAME_REGISTER_RECORD(QuerySoldierInfoRe)

}  // namespace game
