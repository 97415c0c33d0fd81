#include "features/shop/SevenDayLoginUIPanel.h"

#include "core/Logger.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SevenDayLoginUIPanel);

namespace {
SevenDayLoginUIPanel* gInstance = nullptr;
}

SevenDayLoginUIPanel* SevenDayLoginUIPanel::get_Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void SevenDayLoginUIPanel::OnReward(engine::GameObject* go) {
    lastRewardObject = go;
    ++rewardClicks;
    Logger::LogWarning("SevenDayLoginUIPanel: the day claim is not available in this build");
}

void SevenDayLoginUIPanel::Awake() {
    gInstance = this;
}

void SevenDayLoginUIPanel::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

}  // namespace game
