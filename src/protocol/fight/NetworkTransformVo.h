#pragma once
// NetworkTransformVo: a stamped state of a player's unit as a wire record (sender role, network
// time in milliseconds, position, Euler angles). Registered with the codec; no request or reply
// of this client carries it.
#include <cstdint>

#include "net/MessageBody.h"

namespace game {

class NetworkTransformVo final : public MessageBody {
    GAME_RECORD(NetworkTransformVo)
    GAME_FIELD(int32_t, senderRoleId, SenderRoleId)
    GAME_FIELD(int64_t, timeStamp, TimeStamp)
    GAME_FIELD(float, x, X)
    GAME_FIELD(float, y, Y)
    GAME_FIELD(float, z, Z)
    GAME_FIELD(float, rx, Rx)
    GAME_FIELD(float, ry, Ry)
    GAME_FIELD(float, rz, Rz)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
