#include "features/bag/NewChestUIPanel.h"

#include "net/records/ChestRecords.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/widgets/UIToggle.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NewChestUIPanel);

namespace {
engine::Ref<NewChestUIPanel> gInstance;
}

NewChestUIPanel* NewChestUIPanel::Instance() { return gInstance.get(); }

void NewChestUIPanel::InitFreeTimes(const ChestFreeTimes& times) {
    freeTimes = times;
    ++initFreeTimesCalls;
}

void NewChestUIPanel::ResetFreeTimes(const ChestFreeTimes& times) {
    freeTimes = times;
    ++resetFreeTimesCalls;
}

void NewChestUIPanel::ShowResult(uint8_t chestKindId, std::vector<std::shared_ptr<ChestItemRe>> items) {
    shownKind = chestKindId;
    shownItems = std::move(items);
    ++showResultCalls;
}

void NewChestUIPanel::Awake() { gInstance = this; }

void NewChestUIPanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

}  // namespace game
