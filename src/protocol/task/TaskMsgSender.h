#pragma once
// The task query (no wait panel) and the task's talk progress.
#include <cstdint>
#include <string>

namespace game {

class TaskMsgSender {
public:
    // 0xA551 with `noStr` (the client sends an empty text).
    static void QueryTask(const std::string& noStr);
    // 0xA555: the talk step a task's NPC conversation reached (no reply).
    static void UpdateTaskProgress(int32_t no, uint8_t npc);
};

}  // namespace game
