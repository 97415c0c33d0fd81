/*
 * Lists the record's fields for the codec, in the order the class declares them, and registers the
 * record.
 */
#include "protocol/fight/NetworkTransformVo.h"

namespace game {

void NetworkTransformVo::setSequnce(ProtocolSequence& ps) const {
    ps.add("senderRoleId", 0);
    ps.add("timeStamp", 0);
    ps.add("x", 0);
    ps.add("y", 0);
    ps.add("z", 0);
    ps.add("rx", 0);
    ps.add("ry", 0);
    ps.add("rz", 0);
}

GAME_REGISTER_RECORD(NetworkTransformVo)

}  // namespace game
