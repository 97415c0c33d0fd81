#pragma once
// The friend requests' records.
#include <cstdint>

#include "net/MessageBody.h"

namespace game {

// 0xBB03: become friends with roleId (flag 0) or drop it (flag 1).
class AddOrDelFriendReq final : public MessageBody {
    GAME_RECORD(AddOrDelFriendReq)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(int32_t, flag, Flag)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
