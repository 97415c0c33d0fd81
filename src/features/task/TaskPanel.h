#pragma once
// TaskPanel: the task screen (panel "TaskPanel"). So far its rebuild from the task model's
// list: the quests it shows, in the model's order.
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

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<QuestInfoRe>> rows_;
};

}  // namespace game
