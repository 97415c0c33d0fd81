/*
 * Gives each account record its wire layout: setSequnce names the record's fields, in order, to
 * the ProtocolSequence it is handed. The order of the calls is the order of the bytes, so a moved,
 * added or dropped line shifts everything behind it and must match the server. Fields are named as
 * text, which the compiler cannot check against the GAME_FIELD declarations; those declarations
 * set the width of each number. The functions are const and touch no field values, so one layout
 * serves encoding and decoding alike.
 */
#include "net/records/AccountRecords.h"

namespace game {

namespace {
constexpr const char* kRes = "flashCode";
}

void UserVerifyReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("IP", 0);
    ps.addString("account", kRes, 0);
    ps.addString("md5Pass", kRes, 0);
    ps.addString("validate", kRes, 0);
    ps.add("clientType", 0);
    ps.add("flag", 0);
}

void UserRoleRe::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId", 0);
    ps.addString("roleName", kRes, 0);
    ps.add("roleRace", 0);
    ps.add("roleLevel", 0);
    ps.add("heroNo", 0);
    ps.add("roleStatus", 0);
    ps.add("roleStatusTime", 0);
}

// Compares instead of subtracting, since a difference of two int32_t ids can overflow, as
// 2147483647 - (-1) would. Roles with the same id count as equal even when their other fields
// differ.
int UserRoleRe::CompareTo(const UserRoleRe& other) const {
    if (roleId < other.roleId) return -1;
    if (roleId > other.roleId) return 1;
    return 0;
}

// The count goes before the list that refers to it by name, so it is known when the elements are
// read. One element takes 30 bytes plus its name: a role named with 5 ASCII letters takes 35.
void UserVerifyResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.addString("account", kRes, 0);
    ps.add("count", 0);
    ps.addObjectArray("list", "UserRoleRe", "count");
}

void LoginQueueReq::setSequnce(ProtocolSequence& ps) const {
    ps.addString("account", kRes, 0);
}

void LoginQueueResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.addString("account", kRes, 0);
    ps.add("index", 0);
    ps.add("num", 0);
    ps.add("flag", 0);
}

void CheckNameReq::setSequnce(ProtocolSequence& ps) const {
    ps.addString("account", kRes, 0);
    ps.addString("roleName", kRes, 0);
}

void CheckNameResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
}

void CreateRoleReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("IP", 0);
    ps.addString("account", kRes, 0);
    ps.addString("roleName", kRes, 0);
    ps.add("roleSex", 0);
    ps.add("roleRace", 0);
    ps.add("heroNo", 0);
    ps.add("clientType", 0);
    ps.addString("mac", kRes, 0);
    ps.addString("packageName", kRes, 0);
}

void CreateRoleResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("roleId", 0);
}

void UserLoginReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("IP", 0);
    ps.addString("account", kRes, 0);
    ps.addString("md5Pass", kRes, 0);
    ps.addString("validate", kRes, 0);
    ps.add("clientType", 0);
    ps.addString("mac", kRes, 0);
    ps.addString("packageName", kRes, 0);
    ps.add("roleId", 0);
}

// Widths are mixed here: roleRace is one byte, though four in UserRoleRe. The six fields after
// roleName take 1 + 2 + 1 + 8 + 2 + 1 = 15 bytes.
void UserLoginResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("roleId", 0);
    ps.addString("account", kRes, 0);
    ps.addString("roleName", kRes, 0);
    ps.add("roleRace", 0);
    ps.add("gateServerId", 0);
    ps.add("punishStatus", 0);
    ps.add("punishTime", 0);
    ps.add("guildId", 0);
    ps.add("vipLevel", 0);
}

void UserLogoutReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("roleId");
}

void UserLogoutResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("roleId", 0);
    ps.add("userRoleResSize", 0);
    ps.addObjectArray("userRoleRes", "UserRoleRe", "userRoleResSize");
}

void DisconnectReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("roleId", 0);
    ps.add("disconnectPhase", 0);
    ps.addString("account", kRes, 0);
}

void DisconnectResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("roleId", 0);
    ps.add("disconnectPhase", 0);
}

// The address field is named "ip" in lower case, as this record declares it; the other requests
// use "IP".
void LoginReq::setSequnce(ProtocolSequence& ps) const {
    ps.add("ip", 0);
    ps.addString("account", kRes, 0);
    ps.addString("password", kRes, 0);
    ps.addString("mac", kRes, 0);
    ps.add("flag", 0);
    ps.addString("validate", kRes, 0);
    ps.add("clientType", 0);
}

void LoginResp::setSequnce(ProtocolSequence& ps) const {
    ps.add("result", 0);
    ps.add("userId", 0);
    ps.add("loginLimitTime", 0);
    ps.addString("nickName", kRes, 0);
    ps.add("campId", 0);
    ps.add("wood", 0);
    ps.add("food", 0);
    ps.add("iron", 0);
    ps.add("gold", 0);
}

// The lists above refer to their element by the text "UserRoleRe", so the element record is
// registered as well as the messages.
GAME_REGISTER_RECORD(UserVerifyReq)
GAME_REGISTER_RECORD(UserRoleRe)
GAME_REGISTER_RECORD(UserVerifyResp)
GAME_REGISTER_RECORD(LoginQueueReq)
GAME_REGISTER_RECORD(LoginQueueResp)
GAME_REGISTER_RECORD(CheckNameReq)
GAME_REGISTER_RECORD(CheckNameResp)
GAME_REGISTER_RECORD(CreateRoleReq)
GAME_REGISTER_RECORD(CreateRoleResp)
GAME_REGISTER_RECORD(UserLoginReq)
GAME_REGISTER_RECORD(UserLoginResp)
GAME_REGISTER_RECORD(UserLogoutReq)
GAME_REGISTER_RECORD(UserLogoutResp)
GAME_REGISTER_RECORD(DisconnectReq)
GAME_REGISTER_RECORD(DisconnectResp)
GAME_REGISTER_RECORD(LoginReq)
GAME_REGISTER_RECORD(LoginResp)

}  // namespace game
