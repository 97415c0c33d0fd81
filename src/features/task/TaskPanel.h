#pragma once
// TaskPanel: the task screen (panel "TaskPanel"). So far its rebuild from the task model's
// list (the quests it shows, in the model's order) and its tabs' red dots.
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

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<QuestInfoRe>> rows_;
};

}  // namespace game
