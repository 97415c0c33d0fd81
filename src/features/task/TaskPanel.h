#pragma once
// TaskPanel: the task screen (panel "TaskPanel"). So far its rebuild from the task model's
// list (the quests it shows, in the model's order), its tabs' red dots and the row of a task
// whose reward the server granted.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class QuestInfoRe;

class TaskPanel : public engine::Behaviour {
public:
    // The open panel, or nullptr.
    static TaskPanel* get_Instance();

    // Rebuilds the rows from `list`; `resetPosition` true scrolls back to the first row.
    void UpdateData(const std::vector<std::shared_ptr<QuestInfoRe>>& list, bool resetPosition);

    const std::vector<std::shared_ptr<QuestInfoRe>>& Rows() const { return rows_; }

    // A task red dot changed while the screen is open: remind type 13 drives the main tab's dot
    // ("RealPanel/TypeBtns/Main/Prompt"), 15 the daily tab's ("RealPanel/TypeBtns/EveryDay/
    // Prompt"), shown exactly when `light` is 1. Other types, or a dot not there, change nothing.
    void UpdateRedDotsStatus(uint8_t remindType, uint8_t light);

    // The server granted task `no`'s reward: a task of any type but 7 leaves the rows; a type-7
    // task keeps its row (its status 3 comes through the task model). A number without a Task
    // row changes nothing.
    void GetRewardByNo(int32_t no);

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<QuestInfoRe>> rows_;
};

}  // namespace game
