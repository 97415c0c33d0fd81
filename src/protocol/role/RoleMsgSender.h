#pragma once
// RoleMsgSender: role requests to the game server sent from the settings screen.
#include <cstdint>
#include <string>

namespace game {

class RoleMsgSender {
public:
    static constexpr int32_t SERVER_USER_LOGOUT_REQ = 0xA015;
    static constexpr int32_t SERVER_EXCHANGE_CODE_REQ = 0xA02E;

    // Logs the role out (0xA015); false when it could not be sent.
    static bool ReqRoleLogout(int32_t roleId);
    // Sends a gift code as typed (0xA02E); false when it could not be sent.
    static bool exchangeCode(const std::string& code);
};

}  // namespace game
