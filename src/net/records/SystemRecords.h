#pragma once
// Records of the server clocks and the game-master console. Big-endian.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// 0xFF03, game server -> client: the server's clock.
class SysTimeResp final : public MessageBody {
    GAME_RECORD(SysTimeResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int64_t, currTime, CurrTime)  // server time, milliseconds
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Declared only: the time-sync request goes out as a head without body.
class TimeSyncReq final : public MessageBody {
    GAME_RECORD(TimeSyncReq)
    GAME_FIELD(int64_t, sendTime, SendTime)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFC14, fight server -> client.
class TimeSyncResp final : public MessageBody {
    GAME_RECORD(TimeSyncResp)
    GAME_FIELD(int64_t, serverTime, ServerTime)  // the fight server's clock, milliseconds
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFF00, client -> game server: a console command.
class GmReq final : public MessageBody {
    GAME_RECORD(GmReq)
    GAME_FIELD(std::string, command, Command)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xFF01, game server -> client.
class GmResp final : public MessageBody {
    GAME_RECORD(GmResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, command, Command)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Not used by the client. Its field `cmd` has the accessors getCMD/setCMD; the codec matches
// names ignoring case.
class GmCmdResp final : public MessageBody {
    GAME_RECORD(GmCmdResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(std::string, cmd, CMD)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
