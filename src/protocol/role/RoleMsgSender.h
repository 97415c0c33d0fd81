#pragma once
// RoleMsgSender: the account and role requests of the screens, one record (or a head only)
// each, sent to the game connection. No operation waits for its reply. The user verification
// and the name check open the network wait indicator, which their reply closes; when the send
// fails (the game connection is down) it stays open, to close by its own give-up time or when
// the connection supervisor takes over. The password and its digest are never logged.
#include <cstdint>
#include <string>

namespace game {

class RoleMsgSender {
public:
    static void ReqGetSysTime();
    // md5Pass: the digest of `password`; without a password the stored digest `passworkMD5`
    // (sent as it is); with neither, the empty text.
    static bool ReqUserVerify(const std::string& account, const std::string& password, const std::string& passworkMD5,
                              const std::string& validate);
    static bool ReqRoleLogin(const std::string& account, const std::string& password, int32_t roleId,
                             const std::string& validate);
    static bool ReqCreateRole(const std::string& account, const std::string& roleName, int32_t sex, int32_t heroNo,
                              int32_t race);
    static void ReqCheckRoleName(const std::string& name);
    static void ChanegRoleName(const std::string& name);
    static void ReqRoleDetailQuery();
    static void ReqRoleInfoQuery();
    static void WatchRole(int64_t roleId);
    static void exchangeCode(const std::string& exchangeCode);
    static void QueryLoginQueue(const std::string& account);
    static bool ReqRoleLogout(int32_t roleId);
};

// The game-master console, sent by every build: the server decides who may use it.
class SystemMsgSender {
public:
    static void GmCommand(const std::string& strCommand);
};

}  // namespace game
