/*
 * Builds the account and role requests and passes them to the game server connection through one
 * helper. Verification, log-in, role creation and log-out hand the send result back to the caller,
 * while the others log a failed send and carry on. Verification and log-in also store the account
 * in RoleData, where the name check reads it, so one of them has to come before ReqCheckRoleName.
 * A true result speaks for the sending alone; the server's answer arrives later as a separate
 * message.
 */
#include "protocol/role/RoleMsgSender.h"

#include <memory>

#include "bridge/DataCollectionManager.h"
#include "core/Logger.h"
#include "uibase/NetDelayMgr.h"
#include "ui/StringUtils.h"
#include "model/RoleData.h"
#include "net/records/AccountRecords.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "net/records/RoleRecords.h"
#include "net/ServerMessage.h"
#include "net/records/SystemRecords.h"
#include "startup/GlobalData.h"

namespace game {

namespace {

// The one place that names the target server. A null body sends a request that consists of its id
// alone.
bool Send(int32_t id, std::shared_ptr<MessageBody> body) {
    return Client::SendMessage(id, std::move(body), Client::ServerName::GameServer);
}

// A send whose result nobody is given: the failure is logged (no body content: it may hold
// the account's secrets).
void SendLogged(int32_t id, std::shared_ptr<MessageBody> body) {
    if (!Send(id, std::move(body))) Logger::LogError("RoleMsgSender: request " + std::to_string(id) + " not sent");
}

}  // namespace

void RoleMsgSender::ReqGetSysTime() { SendLogged(ServerMessage::SERVER_GET_SYS_TIME_REQ, nullptr); }

bool RoleMsgSender::ReqUserVerify(const std::string& account, const std::string& password,
                                  const std::string& passworkMD5, const std::string& validate) {
    // Opened before the send, so the reply cannot close the indicator before it is up.
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<UserVerifyReq>();
    req->setAccount(account);
    RoleData::Instance().set_accoutName(account);
    // A typed password wins over a stored digest when both are given. The digest must not pass
    // through MD5 again, or the server would get the hash of a hash.
    if (password.empty()) {
        if (!passworkMD5.empty()) req->setMd5Pass(passworkMD5);
    } else {
        req->setMd5Pass(StringUtils::MD5(password));
    }
    req->setValidate(validate);
    RoleData::Instance().set_validate(validate);
    // A send that fails leaves the wait open: it closes by its give-up or when the connection
    // supervisor takes the connection over.
    return Send(ServerMessage::SERVER_LOGIN_VERIFY_REQ, req);
}

// Takes no stored digest, unlike ReqUserVerify: the password is always hashed, so an empty one is
// sent as the MD5 of the empty text. It opens no wait indicator either.
bool RoleMsgSender::ReqRoleLogin(const std::string& account, const std::string& password, int32_t roleId,
                                 const std::string& validate) {
    // Starts the log-in measurement that OnRespRoleDetail submits once the role has loaded.
    DataCollectionManager::Instance().StartCollect(DataCollectType::LOGIN);
    auto req = std::make_shared<UserLoginReq>();
    req->setIP(GlobalConfig::PLAYER_IP);
    req->setAccount(account);
    RoleData::Instance().set_accoutName(account);
    req->setMd5Pass(StringUtils::MD5(password));
    req->setRoleId(roleId);
    req->setValidate(validate);
    req->setClientType(2);
    // The package name field carries IOSPushLCE and the Mac field the device token, the same
    // pairing as in ReqCreateRole.
    req->setPackageName(GlobalData::get_Instance().IOSPushLCE);
    req->setMac(GlobalData::get_Instance().DeviceToken);
    return Send(ServerMessage::SERVER_LOGIN_REQ, req);
}

// sex, heroNo and race are all int32_t, so arguments in the wrong order still compile. The account
// comes from the caller and is not stored in RoleData, and the IP goes out as 0 where ReqRoleLogin
// sends PLAYER_IP.
bool RoleMsgSender::ReqCreateRole(const std::string& account, const std::string& roleName, int32_t sex,
                                  int32_t heroNo, int32_t race) {
    auto req = std::make_shared<CreateRoleReq>();
    req->setIP(0);
    req->setAccount(account);
    req->setRoleName(roleName);
    req->setRoleSex(sex);
    req->setRoleRace(race);
    req->setHeroNo(heroNo);
    req->setClientType(2);
    req->setPackageName(GlobalData::get_Instance().IOSPushLCE);
    req->setMac(GlobalData::get_Instance().DeviceToken);
    return Send(ServerMessage::SERVER_ROLE_CREATE_REQ, req);
}

void RoleMsgSender::ReqCheckRoleName(const std::string& name) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<CheckNameReq>();
    // Uses the account kept by the last verification or log-in, as the caller passes the name
    // alone.
    req->setAccount(RoleData::Instance().get_accoutName());
    req->setRoleName(name);
    // Not sent: the wait stays open, as for the verification.
    if (!Send(ServerMessage::SERVER_ROLE_CHECK_NAME_REQ, req)) Logger::LogError("RoleMsgSender: name check not sent");
}

// Opens no wait indicator. The new name is not stored here; OnRespChangeRoleName does that once
// the server has accepted it.
void RoleMsgSender::ChanegRoleName(const std::string& name) {
    auto req = std::make_shared<ChangeNameReq>();
    req->setRoleName(name);
    SendLogged(ServerMessage::SERVER_ROLE_CHANGE_REQ, req);
}

// The answer runs the whole loading in OnRespRoleDetail, while ReqRoleInfoQuery below renews just
// the role information and counters.
void RoleMsgSender::ReqRoleDetailQuery() { SendLogged(ServerMessage::SERVER_ROLE_DETAIL_REQ, nullptr); }

void RoleMsgSender::ReqRoleInfoQuery() { SendLogged(ServerMessage::SERVER_ROLE_INFO_REQ, nullptr); }

// The id is 64 bits wide here, where log-in and log-out take 32.
void RoleMsgSender::WatchRole(int64_t roleId) {
    auto req = std::make_shared<WatchRoleReq>();
    req->setRoleId(roleId);
    SendLogged(ServerMessage::SERVER_WATCH_ROLE_REQ, req);
}

// The code is sent as typed, without trimming or a check for an empty text.
void RoleMsgSender::exchangeCode(const std::string& exchangeCode) {
    auto req = std::make_shared<ActiveCodeReq>();
    req->setRedeemCode(exchangeCode);
    SendLogged(ServerMessage::SERVER_EXCHANGE_CODE_REQ, req);
}

void RoleMsgSender::QueryLoginQueue(const std::string& account) {
    auto req = std::make_shared<LoginQueueReq>();
    req->setAccount(account);
    SendLogged(ServerMessage::SERVER_QUERY_QUEUE_REQ, req);
}

// Sends the request and leaves RoleData as it is; clearing the role is up to the caller.
bool RoleMsgSender::ReqRoleLogout(int32_t roleId) {
    auto req = std::make_shared<UserLogoutReq>();
    req->setRoleId(roleId);
    return Send(ServerMessage::SERVER_LOGOUT_REQ, req);
}

// The command text is passed on unparsed.
void SystemMsgSender::GmCommand(const std::string& strCommand) {
    auto req = std::make_shared<GmReq>();
    req->setCommand(strCommand);
    SendLogged(ServerMessage::SERVER_GM_CMD_REQ, req);
}

}  // namespace game
