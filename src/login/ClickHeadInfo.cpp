#include "login/ClickHeadInfo.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ClickHeadInfo);

namespace {
ClickHeadInfo* gInstance = nullptr;
}

ClickHeadInfo* ClickHeadInfo::get_Instance() {
    return gInstance;
}

void ClickHeadInfo::Awake() {
    gInstance = this;
}

void ClickHeadInfo::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

}  // namespace game
