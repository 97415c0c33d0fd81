#pragma once
// Records of signing in, the log-in queue, role creation, role log-in, log-out and kick-out.
// Fields are declared in wire order, every one big-endian (marker "0"); strings travel as a
// 16-bit byte count and UTF-8 bytes. Lists start empty, so a decoded count of 0 and a freshly
// built record both hold an empty list. A record sent by the client fills only the fields its
// sender sets; the rest go out as 0 or the empty string.
#include <cstdint>
#include <string>

#include "net/MessageBody.h"

namespace game {

// ---- sign-in and queue -----------------------------------------------------------------

// 0xA001, client -> game server: the account and its password digest.
class UserVerifyReq final : public MessageBody {
    GAME_RECORD(UserVerifyReq)
    GAME_FIELD(int32_t, IP, IP)                  // the client's address; left 0
    GAME_FIELD(std::string, account, Account)    // account name from the channel log-in
    GAME_FIELD(std::string, md5Pass, Md5Pass)    // StringUtils::MD5 of the password
    GAME_FIELD(std::string, validate, Validate)  // validation text of the channel log-in
    GAME_FIELD(int32_t, clientType, ClientType)  // left 0
    GAME_FIELD(int32_t, flag, Flag)              // left 0
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// One role of an account (element of UserVerifyResp.list and UserLogoutResp.userRoleRes).
class UserRoleRe final : public MessageBody {
    GAME_RECORD(UserRoleRe)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, roleRace, RoleRace)
    GAME_FIELD(int32_t, roleLevel, RoleLevel)
    GAME_FIELD(int32_t, heroNo, HeroNo)          // the role's main hero
    GAME_FIELD(int32_t, roleStatus, RoleStatus)  // set by the server, carried only
    GAME_FIELD(int64_t, roleStatusTime, RoleStatusTime)
public:
    void setSequnce(ProtocolSequence& ps) const override;
    // -1 when this role id is smaller than the other's, 1 when larger, 0 when equal: sorting
    // with it orders roles by ascending role id.
    int CompareTo(const UserRoleRe& other) const;
};

// 0xA002, game server -> client.
class UserVerifyResp final : public MessageBody {
    GAME_RECORD(UserVerifyResp)
    GAME_FIELD(int32_t, result, Result)  // 1 = verified, otherwise a game-error code
    GAME_FIELD(std::string, account, Account)
    GAME_FIELD(int32_t, count, Count)  // number of roles in list
    GAME_FIELD(RecordList<UserRoleRe>, list, List)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA011, client -> game server.
class LoginQueueReq final : public MessageBody {
    GAME_RECORD(LoginQueueReq)
    GAME_FIELD(std::string, account, Account)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA012, game server -> client.
class LoginQueueResp final : public MessageBody {
    GAME_RECORD(LoginQueueResp)
    GAME_FIELD(int32_t, result, Result)  // 1 = queued (or was)
    GAME_FIELD(std::string, account, Account)
    GAME_FIELD(int32_t, index, Index)  // position in the queue
    GAME_FIELD(int32_t, num, Num)      // not read by the client
    GAME_FIELD(int32_t, flag, Flag)    // not 0 once the wait is over
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- role creation and log-in ------------------------------------------------------------

// 0xA003, client -> game server: is the name free?
class CheckNameReq final : public MessageBody {
    GAME_RECORD(CheckNameReq)
    GAME_FIELD(std::string, account, Account)
    GAME_FIELD(std::string, roleName, RoleName)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA004, game server -> client.
class CheckNameResp final : public MessageBody {
    GAME_RECORD(CheckNameResp)
    GAME_FIELD(int32_t, result, Result)  // 1 = the name is free
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA005, client -> game server; answered by UserLoginResp (0xA006).
class CreateRoleReq final : public MessageBody {
    GAME_RECORD(CreateRoleReq)
    GAME_FIELD(int32_t, IP, IP)  // sent as 0
    GAME_FIELD(std::string, account, Account)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(int32_t, roleSex, RoleSex)
    GAME_FIELD(int32_t, roleRace, RoleRace)
    GAME_FIELD(int32_t, heroNo, HeroNo)
    GAME_FIELD(int32_t, clientType, ClientType)        // sent as 2
    GAME_FIELD(std::string, mac, Mac)                  // the device's push token
    GAME_FIELD(std::string, packageName, PackageName)  // the configured "IOSPushLCE" value
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Never received: the server answers a creation with UserLoginResp.
class CreateRoleResp final : public MessageBody {
    GAME_RECORD(CreateRoleResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, roleId, RoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA007, client -> game server.
class UserLoginReq final : public MessageBody {
    GAME_RECORD(UserLoginReq)
    GAME_FIELD(int32_t, IP, IP)  // GlobalConfig::PLAYER_IP
    GAME_FIELD(std::string, account, Account)
    GAME_FIELD(std::string, md5Pass, Md5Pass)
    GAME_FIELD(std::string, validate, Validate)
    GAME_FIELD(int32_t, clientType, ClientType)  // 2
    GAME_FIELD(std::string, mac, Mac)
    GAME_FIELD(std::string, packageName, PackageName)
    GAME_FIELD(int32_t, roleId, RoleId)  // the role to log in
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA006, game server -> client: answers both the creation and the log-in.
class UserLoginResp final : public MessageBody {
    GAME_RECORD(UserLoginResp)
    GAME_FIELD(int32_t, result, Result)  // 1 = logged in
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(std::string, account, Account)
    GAME_FIELD(std::string, roleName, RoleName)
    GAME_FIELD(uint8_t, roleRace, RoleRace)
    GAME_FIELD(int16_t, gateServerId, GateServerId)  // reported to the statistics
    GAME_FIELD(uint8_t, punishStatus, PunishStatus)
    GAME_FIELD(int64_t, punishTime, PunishTime)
    GAME_FIELD(int16_t, guildId, GuildId)
    GAME_FIELD(uint8_t, vipLevel, VipLevel)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- log-out and kick-out ----------------------------------------------------------------

// 0xA015, client -> game server.
class UserLogoutReq final : public MessageBody {
    GAME_RECORD(UserLogoutReq)
    GAME_FIELD(int32_t, roleId, RoleId)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA016, game server -> client: the account's roles for the next role selection.
class UserLogoutResp final : public MessageBody {
    GAME_RECORD(UserLogoutResp)
    GAME_FIELD(int32_t, result, Result)  // 1 = logged out
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(int32_t, userRoleResSize, UserRoleResSize)
    GAME_FIELD(RecordList<UserRoleRe>, userRoleRes, UserRoleRes)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// 0xA010, game server -> client: the kick-out notice (named as a request by the server).
class DisconnectReq final : public MessageBody {
    GAME_RECORD(DisconnectReq)
    GAME_FIELD(int32_t, result, Result)  // a game-error code; 1 = no kick
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(uint8_t, disconnectPhase, DisconnectPhase)
    GAME_FIELD(std::string, account, Account)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// Not used by the client.
class DisconnectResp final : public MessageBody {
    GAME_RECORD(DisconnectResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, roleId, RoleId)
    GAME_FIELD(uint8_t, disconnectPhase, DisconnectPhase)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

// ---- declared records no message of the client carries ----------------------------------

class LoginReq final : public MessageBody {
    GAME_RECORD(LoginReq)
    GAME_FIELD(int32_t, ip, Ip)
    GAME_FIELD(std::string, account, Account)
    GAME_FIELD(std::string, password, Password)
    GAME_FIELD(std::string, mac, Mac)
    GAME_FIELD(int32_t, flag, Flag)
    GAME_FIELD(std::string, validate, Validate)
    GAME_FIELD(int32_t, clientType, ClientType)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

class LoginResp final : public MessageBody {
    GAME_RECORD(LoginResp)
    GAME_FIELD(int32_t, result, Result)
    GAME_FIELD(int32_t, userId, UserId)
    GAME_FIELD(int64_t, loginLimitTime, LoginLimitTime)
    GAME_FIELD(std::string, nickName, NickName)
    GAME_FIELD(int32_t, campId, CampId)
    GAME_FIELD(int32_t, wood, Wood)
    GAME_FIELD(int32_t, food, Food)
    GAME_FIELD(int32_t, iron, Iron)
    GAME_FIELD(int32_t, gold, Gold)
public:
    void setSequnce(ProtocolSequence& ps) const override;
};

}  // namespace game
