#pragma once
// The game server's push of the role's red points (0xA032).
#include <cstdint>

#include "net/MessageBody.h"

namespace game {

class PopRedPointResp final : public MessageBody {
    GAME_RECORD(PopRedPointResp)
    GAME_FIELD(int32_t, result, Result)
    // Bit i (0 the lowest, up to 25) set: the red-dot kind of value i is on.
    GAME_FIELD(int32_t, redPoint, RedPoint)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
