/*
 * Builds the team battle's requests and puts them all through one helper, which can open the wait
 * indicator before sending. Requests without fields pass a null body. No state is kept here: the
 * outcome comes back as messages that AttackMutualPVPMsgReceiver handles.
 */
#include "protocol/team/AttackMutualPVPMsgSender.h"

#include <memory>

#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/TeamBattleRecords.h"

namespace game {

namespace {

// Pass wait as true only for a request whose reply handler closes the indicator, because nothing
// in this function closes it again.
void Send(int32_t id, std::shared_ptr<MessageBody> body, bool wait) {
    if (wait) NetDelayMgr::Instance().OpenLoadingUI();
    Client::SendMessage(id, std::move(body), Client::ServerName::GameServer);
}

}  // namespace

void AttackMutualPVPMsgSender::OpenMatch() {
    Send(ServerMessage::SERVER_OPEN_MATCH_REQ, nullptr, true);
}

void AttackMutualPVPMsgSender::CloseMatch() {
    Send(ServerMessage::SERVER_CLOSE_MATCH_REQ, nullptr, true);
}

// Reached from the invitation dialog's OK button, with the id of the inviting leader.
void AttackMutualPVPMsgSender::JoinTeam(int32_t roleId) {
    auto req = std::make_shared<MutualJoinTeamReq>();
    req->setLeaderRoleId(roleId);
    Send(ServerMessage::SERVER_MUTUAL_JOIN_TEAM_REQ, req, false);
}

void AttackMutualPVPMsgSender::MakeLeave(int32_t roleId) {
    auto req = std::make_shared<MakeLeaveReq>();
    req->setMemberRoleId(roleId);
    Send(ServerMessage::SERVER_MAKE_LEAVE_REQ, req, false);
}

void AttackMutualPVPMsgSender::MutualMatch(MatchType type) {
    auto req = std::make_shared<MutualMatchReq>();
    // The enum's integer value is what goes out, 1 for Single_Match and 2 for Mutil_Match, so
    // renumbering the enum changes the message.
    req->setMatchType(static_cast<int32_t>(type));
    Send(ServerMessage::SERVER_MUTUAL_MATCH_REQ, req, true);
}

void AttackMutualPVPMsgSender::MutualCancel() {
    // This id is the class's own constant, while the other requests take theirs from
    // ServerMessage.
    Send(SERVER_MUTUAL_CANCEL_REQ, nullptr, true);
}

void AttackMutualPVPMsgSender::MutualInvite(int32_t memberRoleId) {
    auto req = std::make_shared<MutualInviteReq>();
    req->setMemberRoleId(memberRoleId);
    Send(ServerMessage::SERVER_MUTUAL_INVITE_REQ, req, false);
}

void AttackMutualPVPMsgSender::MutualShare() {
    Send(ServerMessage::SERVER_MUTUAL_SHARE_REQ, nullptr, false);
}

void AttackMutualPVPMsgSender::MutualTempHeroRefresh() {
    Send(ServerMessage::SERVER_MUTUAL_TEMPHERO_REFRESH_REQ, nullptr, false);
}

void AttackMutualPVPMsgSender::PickupSceneItem(int32_t warriorObjId, int32_t itemObjId) {
    auto req = std::make_shared<PickupSceneItemReq>();
    req->setLauncherObjId(warriorObjId);
    req->setItemObjId(itemObjId);
    // The item is not removed here; that happens in OnPickupSceneItemResp, when the server's
    // message names the object.
    Send(ServerMessage::SERVER_PICKUP_SCENE_ITEM_REQ, req, false);
}

}  // namespace game
