/*
 * Sends the friend requests: those with data build a record and go through the file-local Send,
 * while the three list queries without arguments go out as a bare message id. Each method returns
 * the client's result unchanged and keeps no state, so the receiver works from what the reply
 * itself carries.
 */
#include "protocol/social/FriendMsgSender.h"

#include <memory>

#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/FriendRecords.h"

namespace game {

namespace {

// Has no head-only path and logs no failure, so a caller must pass a real body and look at the
// result.
bool Send(int32_t id, std::shared_ptr<MessageBody> body) {
    return Client::SendMessage(id, std::move(body), Client::ServerName::GameServer);
}

}  // namespace

bool FriendMsgSender::QueryRefreshList() {
    return Client::SendMessageOnlyHead(ServerMessage::SERVER_FRIENDS_REFRESH_REQ);
}

// The flag comes first and the role id second; both are int32_t, so swapped arguments compile.
bool FriendMsgSender::AddOrDelFriend(int32_t flag, int32_t roleId) {
    auto req = std::make_shared<AddOrDelFriendReq>();
    req->setRoleId(roleId);
    req->setFlag(flag);
    return Send(ServerMessage::SERVER_FRIENDS_ADD_REMOVE_REQ, req);
}

bool FriendMsgSender::QueryApplyList() {
    return Client::SendMessageOnlyHead(ServerMessage::SERVER_FRIENDS_APPLYLIST_REQ);
}

bool FriendMsgSender::Dispose(int32_t type, int32_t roleId) {
    auto req = std::make_shared<DisposeReq>();
    req->setAction(type);
    req->setRoleId(roleId);
    return Send(ServerMessage::SERVER_FRIENDS_DISPOSE_REQ, req);
}

bool FriendMsgSender::SearchRoleInfo(const std::string& roleName) {
    auto req = std::make_shared<SearchRoleInfoReq>();
    req->setRoleName(roleName);
    return Send(ServerMessage::SERVER_FRIENDS_SEARCHROLEINFO_REQ, req);
}

// OnBeFriendList tests the action of the reply for the same two values.
bool FriendMsgSender::QueryBeFriendList(int32_t flag) {
    auto req = std::make_shared<BeFriendReq>();
    req->setAction(flag);
    return Send(ServerMessage::SERVER_FRIENDS_BEFRIEND_REQ, req);
}

bool FriendMsgSender::QueryReceiveList() {
    return Client::SendMessageOnlyHead(ServerMessage::SERVER_FRIENDS_RECEIVELIST_REQ);
}

bool FriendMsgSender::GiveEg(int32_t roleId) {
    auto req = std::make_shared<PresentEnergyReq>();
    req->setRoleId(roleId);
    return Send(ServerMessage::SERVER_FRIENDS_GIVEEG_REQ, req);
}

// The id names a gift, not a role.
bool FriendMsgSender::ReceiveEg(int32_t egId) {
    auto req = std::make_shared<ReceiveEgReq>();
    req->setId(egId);
    return Send(ServerMessage::SERVER_FRIENDS_RECEIVESP_REQ, req);
}

}  // namespace game
