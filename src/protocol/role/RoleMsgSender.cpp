#include "protocol/role/RoleMsgSender.h"

#include <memory>

#include "net/AccountRecords.h"
#include "net/Client.h"
#include "net/RoleRecords.h"

namespace game {

bool RoleMsgSender::ReqRoleLogout(int32_t roleId) {
    auto req = std::make_shared<UserLogoutReq>();
    req->setRoleId(roleId);
    return Client::SendMessage(SERVER_USER_LOGOUT_REQ, req, Client::ServerName::GameServer);
}

bool RoleMsgSender::exchangeCode(const std::string& code) {
    auto req = std::make_shared<ActiveCodeReq>();
    req->setRedeemCode(code);
    return Client::SendMessage(SERVER_EXCHANGE_CODE_REQ, req, Client::ServerName::GameServer);
}

}  // namespace game
