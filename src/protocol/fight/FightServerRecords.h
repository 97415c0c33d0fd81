#pragma once
// Records of the fight-server log-in. Big-endian.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// 0xFC01, client -> fight server: the first message on a new fight-server connection.
class LoginFightServerReq final : public MessageBody {
    GAME_RECORD(LoginFightServerReq)
    GAME_FIELD(int32_t, roleId, RoleId)        // the player's role id
    GAME_FIELD(std::string, uuid, Uuid)        // the ticket of the last fight-ready reply
    GAME_FIELD(uint8_t, reconnect, Reconnect)  // 0 first log-in, 1 re-entering a running fight
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
