#include "features/task/TaskPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "net/records/TaskRecords.h"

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

void TaskPanel::UpdateRedDotsStatus(uint8_t remindType, uint8_t light) {
    const char* path = remindType == 13 ? "RealPanel/TypeBtns/Main/Prompt"
                       : remindType == 15 ? "RealPanel/TypeBtns/EveryDay/Prompt"
                                          : nullptr;
    engine::Transform* dot = path ? transform()->Find(path) : nullptr;
    if (dot) dot->gameObject()->SetActive(light == 1);
}

}  // namespace game
