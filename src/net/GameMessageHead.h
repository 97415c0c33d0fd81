#pragma once
// GameMessageHead: the game server's head, 24 bytes, every field a big-endian int32:
// Version (512), UserID0 (role id), UserID1 (gate server), UserID2 (game-server sequence id),
// UserID3 (scene server), MsgType (message id).
#include "net/MessageHead.h"

namespace game {

class GameMessageHead final : public MessageHead {
    GAME_RECORD(GameMessageHead)
    GAME_FIELD(int32_t, Version, Version)
    GAME_FIELD(int32_t, UserID0, UserID0)
    GAME_FIELD(int32_t, UserID1, UserID1)
    GAME_FIELD(int32_t, UserID2, UserID2)
    GAME_FIELD(int32_t, UserID3, UserID3)
    GAME_FIELD(int32_t, MsgType, MsgType)
public:
    void setSequnce(ProtocolSequence& ps) const override {
        ps.add("Version", 0);
        ps.add("UserID0", 0);
        ps.add("UserID1", 0);
        ps.add("UserID2", 0);
        ps.add("UserID3", 0);
        ps.add("MsgType", 0);
    }
    int64_t getProtocolId() const override { return MsgType; }
    void setProtocolId(int64_t Id) override { MsgType = Low32(Id); }
};

}  // namespace game
