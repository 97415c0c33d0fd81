#pragma once
// StateServerMessageHead: the state server's head, 16 bytes, every field a little-endian
// int32: Version, HeadReserved, MsgType, HeadReserved2. Sent heads carry 0 but in MsgType.
#include "net/MessageHead.h"

namespace game {

class StateServerMessageHead final : public MessageHead {
    GAME_RECORD(StateServerMessageHead)
    GAME_FIELD(int32_t, Version, Version)
    GAME_FIELD(int32_t, HeadReserved, HeadReserved)
    GAME_FIELD(int32_t, MsgType, MsgType)
    GAME_FIELD(int32_t, HeadReserved2, HeadReserved2)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("Version", 1);
        ps.add("HeadReserved", 1);
        ps.add("MsgType", 1);
        ps.add("HeadReserved2", 1);
    }
    int64_t getProtocolId() const override { return MsgType; }
    void setProtocolId(int64_t Id) override { MsgType = Low32(Id); }
};

}  // namespace game
