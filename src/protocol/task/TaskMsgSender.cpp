/*
 * Packs arguments into request records and passes them to Client, holding no state between calls,
 * so the methods can be called in any order. Answers are not handled here. Only the hand-in looks
 * at what SendMessage returns, because it has a wait indicator to undo when nothing leaves.
 */
#include "protocol/task/TaskMsgSender.h"

#include <memory>

#include "core/Logger.h"
#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/GiftPackageRecords.h"
#include "net/records/TaskRecords.h"
#include "uibase/NetDelayMgr.h"

namespace game {

void TaskMsgSender::QueryTask(const std::string& noStr) {
    auto req = std::make_shared<QueryQuestReq>();
    req->setNoStr(noStr);
    Client::SendMessage(ServerMessage::SERVER_QUERY_QUEST_REQ, req, Client::ServerName::GameServer);
}

void TaskMsgSender::FinishTask(int32_t taskNo) {
    // Opened before the send, so that the failure branch below has an indicator to close.
    NetDelayMgr::Instance().OpenLoadingUI();
    auto req = std::make_shared<FinishQuestReq>();
    req->setQuestProtoNo(taskNo);
    const int32_t id = ServerMessage::SERVER_FINISH_QUEST_REQ;
    if (!Client::SendMessage(id, req, Client::ServerName::GameServer)) {
        // Nothing went out, so no reply will close the wait indicator: close it here.
        NetDelayMgr::Instance().CloseLoadingUI();
        Logger::LogError("TaskMsgSender: request " + std::to_string(id) + " not sent");
    }
}

void TaskMsgSender::UpdateTaskProgress(int32_t no, uint8_t npc) {
    auto req = std::make_shared<NpcTalkOrderReq>();
    req->setQuestProtoNo(no);
    // The talk step goes out together with the task number, and the result of the send is ignored.
    req->setTalkOrder(npc);
    Client::SendMessage(ServerMessage::SERVER_SET_NPCTALK_REQ, req, Client::ServerName::GameServer);
}

void TaskMsgSender::QuerySevenDayLogin() {
    // This request has no fields, so no record is built.
    Client::SendMessageOnlyHead(ServerMessage::SERVER_QUERY_SEVENDAYLOGIN_REQ);
}

void TaskMsgSender::RewardSevenDayLogin(int32_t no) {
    auto req = std::make_shared<RewardCheckIn7DayReq>();
    req->setNo(no);
    Client::SendMessage(ServerMessage::SERVER_REWARD_SEVENDAYLOGIN_REQ, req, Client::ServerName::GameServer);
}

}  // namespace game
