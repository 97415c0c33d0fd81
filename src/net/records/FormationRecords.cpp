#include "net/records/FormationRecords.h"

namespace game {

void QueryFightDeployReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("deployType", 0);
}

GAME_REGISTER_RECORD(QueryFightDeployReq)

}  // namespace game
