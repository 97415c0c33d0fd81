#include "net/records/FriendRecords.h"

namespace game {

void AddOrDelFriendReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.add("flag", 0);
}

GAME_REGISTER_RECORD(AddOrDelFriendReq)

}  // namespace game
