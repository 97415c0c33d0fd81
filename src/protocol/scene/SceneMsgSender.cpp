/*
 * Packs each call into one request record, or sends a bare header where the message has no fields,
 * and hands it to Client; the methods keep no state of their own. The city join and the role
 * inspection open the wait indicator before sending and close it again when SendMessage returns
 * false; after a successful send it is still open when the method returns. The other requests
 * ignore the send's result, so a caller learns nothing of a dropped one.
 */
#include "protocol/scene/SceneMsgSender.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Logger.h"
#include "uibase/NetDelayMgr.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "features/worldmap/WorldMapMain.h"
#include "features/worldmap/WorldMapSelfMoveController.h"
#include "net/records/SceneRecords.h"
#include "net/records/WorldMapRecords.h"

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
    // With a failed send there is no reply to wait for, so the indicator must close here or it
    // would stay up. Unlike JoinScene's, this request has to be asked for again by the caller.
    if (!Client::SendMessage(ServerMessage::SERVER_CHECK_OTHER_ROLE_REQ, req, Client::ServerName::GameServer))
        NetDelayMgr::Instance().CloseLoadingUI();
}

void SceneMsgSender::WorldMapGo() {
    // Runs before the send and whatever its outcome, so the pause point is gone even when the
    // request is dropped.
    WorldMapSelfMoveController::ClearPausePoint();
    Client::SendMessageOnlyHead(ServerMessage::SERVER_WORLDMAP_JOIN_REQ);
}

void SceneMsgSender::WorldMapSelfMove(const engine::Vector3& pos) {
    auto req = std::make_shared<MapMoveReq>();
    req->setPointx(pos.x);
    req->setPointz(pos.z);
    Client::SendMessage(ServerMessage::SERVER_WORLDMAP_SELF_MOVE_REQ, req, Client::ServerName::GameServer);
}

void SceneMsgSender::WorldMapRefresh() { Client::SendMessageOnlyHead(ServerMessage::SERVER_WORLDMAP_REFRESH_REQ); }

void SceneMsgSender::WorldMapFight(int32_t roleId, int32_t fightType) {
    auto req = std::make_shared<MapPvpFightReq>();
    req->setBeRoleId(roleId);
    // The mask keeps the low byte: 2 stays 2, 258 also becomes 2, and -1 becomes 255.
    req->setFightType(static_cast<uint8_t>(fightType & 0xFF));
    Client::SendMessage(ServerMessage::SERVER_WORLDMAP_FIGHT_REQ, req, Client::ServerName::GameServer);
}

void SceneMsgSender::WorldMapFightReturn() {
    Client::SendMessageOnlyHead(ServerMessage::SERVER_WORLDMAP_FIGHT_RETURN_REQ);
}

void SceneMsgSender::WorldMapReachNpc(int32_t npcNo) {
    auto req = std::make_shared<MapReachNPCReq>();
    req->setMapCityNPCNo(npcNo);
    // The length of the decimal text decides: 99999 gives 1, 100000 gives 2. A minus sign counts
    // as a character too.
    req->setReachType(std::to_string(npcNo).size() >= 6 ? 2 : 1);
    Client::SendMessage(ServerMessage::SERVER_WORLDMAP_REACH_NPC_REQ, req, Client::ServerName::GameServer);
}

void SceneMsgSender::WorldMapStayNpc(int32_t type, int32_t npcNo) {
    auto req = std::make_shared<StayMapNpcReq>();
    req->setType1(static_cast<uint8_t>(type & 0xFF));
    req->setNo(npcNo);
    Client::SendMessage(ServerMessage::SERVER_WORLDMAP_STAY_NPC_REQ, req, Client::ServerName::GameServer);
}

void SceneMsgSender::WorldMapShowOther(const engine::Vector3& worldPos, bool reqAll) {
    if (!WorldMapMain::Instance()) return;
    // Cut toward zero; points beyond the int range are clamped rather than overflowing.
    auto cut = [](float v) -> int32_t {
        // NaN is the one value unequal to itself. It has to be caught first, since both range
        // tests below are false for it and casting it to an integer is undefined.
        if (!(v == v)) return 0;
        // 2147483520 is the largest float below 2^31, so from there up the result is INT32_MAX.
        // Within the range the cast drops the fraction: 12.9 gives 12, -12.9 gives -12.
        if (v >= 2147483520.0f) return INT32_MAX;
        if (v <= -2147483648.0f) return INT32_MIN;
        return static_cast<int32_t>(v);
    };
    auto req = std::make_shared<ScreenMoveReq>();
    req->setPointx(cut(worldPos.x));
    req->setPointz(cut(worldPos.z));
    req->setDisConnectIntoMap(reqAll ? 1 : 0);
    Client::SendMessage(ServerMessage::SERVER_WORLDMAP_SHOW_OTHER_REQ, req, Client::ServerName::GameServer);
}

void SceneMsgSender::WorldMapIntoFight(const std::string& enemyName) {
    auto req = std::make_shared<MapPvpIntoFightReq>();
    req->setBeRoleName(enemyName);
    Client::SendMessage(ServerMessage::SERVER_WORLDMAP_INTO_FIGHT_REQ, req, Client::ServerName::GameServer);
}

}  // namespace game
