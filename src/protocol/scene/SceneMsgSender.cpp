#include "protocol/scene/SceneMsgSender.h"

#include <memory>

#include "core/NetDelayMgr.h"
#include "net/Client.h"
#include "protocol/scene/SceneRecords.h"

namespace game {

void SceneMsgSender::JoinScene(bool reqRoles, int32_t targetSceneNo) {
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<RoleJoinSceneReq>();
    req->setSceneNo(targetSceneNo);
    req->setDisConnectIntoScene(reqRoles ? 1 : 0);
    // Kept even when the connection is down: the reconnection sends it, and its wait indicator
    // stays open until then.
    Client::SendMessage(SERVER_JOIN_SCENE_REQ, req, true);
}

}  // namespace game
