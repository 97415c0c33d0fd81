#include "protocol/task/TaskMsgSender.h"

#include <memory>

#include "net/Client.h"
#include "net/ServerMessage.h"
#include "net/records/TaskRecords.h"

namespace game {

void TaskMsgSender::QueryTask(const std::string& noStr) {
    auto req = std::make_shared<QueryQuestReq>();
    req->setNoStr(noStr);
    Client::SendMessage(ServerMessage::SERVER_QUERY_QUEST_REQ, req, Client::ServerName::GameServer);
}

void TaskMsgSender::UpdateTaskProgress(int32_t no, uint8_t npc) {
    auto req = std::make_shared<NpcTalkOrderReq>();
    req->setQuestProtoNo(no);
    req->setTalkOrder(npc);
    Client::SendMessage(ServerMessage::SERVER_SET_NPCTALK_REQ, req, Client::ServerName::GameServer);
}

}  // namespace game
