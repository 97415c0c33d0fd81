/*
 * Gives the wire order of the log-in record: role id, ticket, reconnect flag.
 */
#include "protocol/fight/FightServerRecords.h"

namespace game {

void LoginFightServerReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.addString("uuid", "flashCode", 0);
    ps.add("reconnect", 0);
}

GAME_REGISTER_RECORD(LoginFightServerReq)

}  // namespace game
