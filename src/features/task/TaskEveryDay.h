#pragma once
// TaskEveryDay: the daily-task panel. So far the rows the task model keeps in step: a quest
// taken off (DeleteTask, and RemoveTask for a task handed in) and a quest's row refreshed
// (UpdateTask). The rows are the quests shown, in order.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"

namespace game {

class QuestInfoRe;

class TaskEveryDay : public engine::Behaviour {
public:
    // The open panel, or nullptr.
    static TaskEveryDay* get_Instance();

    void DeleteTask(int32_t no);
    // A task handed in (any type but 7): its row leaves.
    void RemoveTask(int32_t no) { DeleteTask(no); }
    // Replaces the row of quest `no` with `info` (appends it when not shown).
    void UpdateTask(int32_t no, std::shared_ptr<QuestInfoRe> info);

    std::vector<std::shared_ptr<QuestInfoRe>>& Rows() { return rows_; }

    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<QuestInfoRe>> rows_;
};

}  // namespace game
