/*
 * Describes the server list query and its reply, passing marker 1 for every plain field where the
 * other record files pass 0.
 */
#include "net/records/StateServerRecords.h"

namespace game {

void QueryServerListReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("queryGameID", 1);
    ps.add("issuerID", 1);
}

void QueryServerResp::setSequnce(ProtocolSequence& ps) const {
    ps.addString("server", "flashCode", 1);
}

void QueryServerListResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("count", 1);
    // Takes no marker itself; QueryServerResp sets its own.
    ps.addObjectArray("serverList", "QueryServerResp", "count");
}

GAME_REGISTER_RECORD(QueryServerListReq)
GAME_REGISTER_RECORD(QueryServerResp)
GAME_REGISTER_RECORD(QueryServerListResp)

}  // namespace game
