#include "features/task/TaskEveryDay.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "net/records/TaskRecords.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TaskEveryDay);

namespace {
TaskEveryDay* gInstance = nullptr;
}  // namespace

TaskEveryDay* TaskEveryDay::get_Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void TaskEveryDay::Awake() {
    gInstance = this;
}

void TaskEveryDay::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void TaskEveryDay::DeleteTask(int32_t no) {
    std::erase_if(rows_, [no](const auto& row) { return row && row->getQuestProtoNo() == no; });
}

void TaskEveryDay::UpdateTask(int32_t no, std::shared_ptr<QuestInfoRe> info) {
    for (auto& row : rows_) {
        if (row && row->getQuestProtoNo() == no) {
            row = std::move(info);
            return;
        }
    }
    rows_.push_back(std::move(info));
}

}  // namespace game
