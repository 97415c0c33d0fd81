#include "features/task/TaskPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "protocol/task/TaskRecords.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TaskPanel);

namespace {
TaskPanel* gInstance = nullptr;
}  // namespace

TaskPanel* TaskPanel::get_Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void TaskPanel::Awake() {
    gInstance = this;
}

void TaskPanel::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void TaskPanel::UpdateData(const std::vector<std::shared_ptr<QuestInfoRe>>& list, bool /*resetPosition*/) {
    rows_ = list;
}

}  // namespace game
