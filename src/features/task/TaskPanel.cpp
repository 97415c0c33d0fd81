#include "features/task/TaskPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "net/records/TaskRecords.h"
#include "tables/XmlFile.h"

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

void TaskPanel::GetRewardByNo(int32_t no) {
    const TaskInfo* row = XmlFile::Instance().GetTaskInfo(no);
    if (!row || row->Type == 7) return;
    std::erase_if(rows_, [no](const auto& quest) { return quest && quest->getQuestProtoNo() == no; });
}

void TaskPanel::UpdateRedDotsStatus(uint8_t remindType, uint8_t light) {
    const char* path = remindType == 13 ? "RealPanel/TypeBtns/Main/Prompt"
                       : remindType == 15 ? "RealPanel/TypeBtns/EveryDay/Prompt"
                                          : nullptr;
    engine::Transform* dot = path ? transform()->Find(path) : nullptr;
    if (dot) dot->gameObject()->SetActive(light == 1);
}

}  // namespace game
