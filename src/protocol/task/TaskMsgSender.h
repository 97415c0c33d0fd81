#pragma once
// The task requests: the task query and the talk progress (no wait panel), the hand-in (the only
// one behind the wait panel), and the seven-day log-in query and claim the main screen and the
// seven-day window send (their replies go to the gift-package receiver).
#include <cstdint>
#include <string>

namespace game {

class TaskMsgSender {
public:
    // 0xA551 with `noStr` (the client sends an empty text).
    static void QueryTask(const std::string& noStr);
    // 0xA553: claims the reward of task `taskNo` behind the wait panel. A request that cannot be
    // sent closes the wait panel again and is logged with its id.
    static void FinishTask(int32_t taskNo);
    // 0xA555: the talk step a task's NPC conversation reached (no reply).
    static void UpdateTaskProgress(int32_t no, uint8_t npc);
    // 0xCC05, head only.
    static void QuerySevenDayLogin();
    // 0xCC07: claims seven-day log-in gift `no`.
    static void RewardSevenDayLogin(int32_t no);
};

}  // namespace game
