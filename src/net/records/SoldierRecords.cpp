/*
 * Lists the fields of the soldier level record and of the upgrade request and reply in wire order,
 * then registers the three classes.
 */
#include "net/records/SoldierRecords.h"

namespace game {

void QuerySoldierInfoRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("soldierType", 0);
    ps.add("level", 0);
}

void UpgradeSoldierReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("soldierType", 0);
    ps.add("coin", 0);
}

void UpgradeSoldierResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("soldierType", 0);
    // Tells success from failure: from level 4, a 5 means raised and a 4 means failed.
    ps.add("level", 0);
    ps.add("sourceType", 0);
    ps.add("soruceNum", 0);
    ps.add("costCoin", 0);
}

GAME_REGISTER_RECORD(QuerySoldierInfoRe)
GAME_REGISTER_RECORD(UpgradeSoldierReq)
GAME_REGISTER_RECORD(UpgradeSoldierResp)

}  // namespace game
