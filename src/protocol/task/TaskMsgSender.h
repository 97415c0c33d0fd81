#pragma once
// TaskMsgSender: the task requests to the game server. Static, main thread. So far the task
// list query.
#include <string>

namespace game {

class TaskMsgSender {
public:
    // 0xA551 QueryQuestReq {noStr}, no wait indicator; callers send "".
    static void QueryTask(const std::string& noStr);
};

}  // namespace game
