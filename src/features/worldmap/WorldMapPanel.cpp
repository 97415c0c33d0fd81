#include "features/worldmap/WorldMapPanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "protocol/task/TaskMsgReceiver.h"

namespace game {

ENGINE_REGISTER_COMPONENT(WorldMapPanel);

namespace {
WorldMapPanel* gInstance = nullptr;
}

WorldMapPanel* WorldMapPanel::get_Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void WorldMapPanel::Awake() {
    gInstance = this;
}

void WorldMapPanel::ShowTaskComplete() {
    if (!TaskMsgReceiver::ifNeedPlayEffect) return;
    if (TaskMsgReceiver* receiver = TaskMsgReceiver::Instance()) receiver->PlayEffect();
}

void WorldMapPanel::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

}  // namespace game
