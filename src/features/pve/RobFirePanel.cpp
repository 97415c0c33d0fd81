#include "features/pve/RobFirePanel.h"

#include "platform/engine/ComponentRegistry.h"
#include "net/records/TrainingRecords.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RobFirePanel);

namespace {
engine::Ref<RobFirePanel> gInstance;
}

RobFirePanel* RobFirePanel::Instance() {
    return gInstance.get();
}

void RobFirePanel::Awake() {
    gInstance = this;
}

void RobFirePanel::OnDestroy() {
    if (gInstance.get() == this) gInstance = nullptr;
}

void RobFirePanel::Init(const QueryDefendResp& resp) {
    remainTime = resp.getRemainTime();
    ++initCount;
}

}  // namespace game
