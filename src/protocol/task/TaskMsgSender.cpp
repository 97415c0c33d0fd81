#include "protocol/task/TaskMsgSender.h"

#include <memory>

#include "net/Client.h"
#include "net/ServerMessage.h"
#include "protocol/task/TaskRecords.h"

namespace game {

void TaskMsgSender::QueryTask(const std::string& noStr) {
    auto req = std::make_shared<QueryQuestReq>();
    req->setNoStr(noStr);
    Client::SendMessage(ServerMessage::SERVER_QUERY_QUEST_REQ, req, Client::ServerName::GameServer);
}

}  // namespace game
