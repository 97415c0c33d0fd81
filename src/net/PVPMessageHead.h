#pragma once
// PVPMessageHead: the fight server's head, 8 bytes: MsgType then UserID0 (role id), each a
// big-endian int32.
#include "net/MessageHead.h"

namespace game {

class PVPMessageHead final : public MessageHead {
    GAME_RECORD(PVPMessageHead)
    GAME_FIELD(int32_t, MsgType, MsgType)
    GAME_FIELD(int32_t, UserID0, UserID0)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("MsgType", 0);
        ps.add("UserID0", 0);
    }
    int64_t getProtocolId() const override { return MsgType; }
    void setProtocolId(int64_t Id) override { MsgType = Low32(Id); }
};

}  // namespace game
