#include "features/bag/ChestManager.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ChestManager);

namespace {
engine::Ref<ChestManager> gInstance;
}

ChestManager* ChestManager::Instance() { return gInstance.get(); }

void ChestManager::InitFreeTimes(const ChestFreeTimes& times) {
    freeTimes = times;
    ++initFreeTimesCalls;
}

void ChestManager::ResetFreeTimes(const ChestFreeTimes& times) {
    freeTimes = times;
    ++resetFreeTimesCalls;
}

void ChestManager::Awake() { gInstance = this; }

void ChestManager::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

}  // namespace game
