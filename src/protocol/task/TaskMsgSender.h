#pragma once
// The task query (no wait panel).
#include <string>

namespace game {

class TaskMsgSender {
public:
    // 0xA551 with `noStr` (the client sends an empty text).
    static void QueryTask(const std::string& noStr);
};

}  // namespace game
