#include "protocol/scene/SceneMsgSender.h"

#include <memory>

#include "core/Logger.h"
#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/SceneRecords.h"

namespace game {

void SceneMsgSender::JoinScene(bool reqRoles, int32_t targetSceneNo) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<RoleJoinSceneReq>();
    req->setSceneNo(targetSceneNo);
    req->setDisConnectIntoScene(reqRoles ? 1 : 0);
    if (!Client::SendMessage(ServerMessage::SERVER_JOIN_SCENE_REQ, req, true)) {
        // Kept for the reconnection's resend; the wait must not run into its give-up meanwhile.
        NetDelayMgr::Instance().CloseLoadingUI();
        Logger::LogWarning("SceneMsgSender: join-scene request not sent now");
    }
}

void SceneMsgSender::SelfMove(const engine::Vector3& pos) {
    auto req = std::make_shared<UpdatePointReq>();
    req->setCurPointX(pos.x);
    req->setCurPointY(pos.y);
    req->setCurPointZ(pos.z);
    Client::SendMessage(ServerMessage::SERVER_ROLE_MOVE_REQ, req, Client::ServerName::GameServer);
}

void SceneMsgSender::CheckOtherRole(int32_t roleId, int32_t arenaId) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<QueryOtherAIReq>();
    req->setOtherRoleId(roleId);
    req->setArenaId(arenaId);
    if (!Client::SendMessage(ServerMessage::SERVER_CHECK_OTHER_ROLE_REQ, req, Client::ServerName::GameServer))
        NetDelayMgr::Instance().CloseLoadingUI();
}

void SceneMsgSender::WorldMapGo() {
    Client::SendMessageOnlyHead(ServerMessage::SERVER_WORLDMAP_JOIN_REQ);
}

void SceneMsgSender::WorldMapFightReturn() {
    Client::SendMessageOnlyHead(ServerMessage::SERVER_WORLDMAP_FIGHT_RETURN_REQ);
}

}  // namespace game
