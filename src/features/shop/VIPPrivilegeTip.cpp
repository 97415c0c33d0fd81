#include "features/shop/VIPPrivilegeTip.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VIPPrivilegeTip);

namespace {
VIPPrivilegeTip* gInstance = nullptr;
}

VIPPrivilegeTip* VIPPrivilegeTip::Instance() {
    return gInstance;
}

void VIPPrivilegeTip::Awake() {
    gInstance = this;
}

void VIPPrivilegeTip::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void VIPPrivilegeTip::Init(int32_t buyTimes, int32_t flag) {
    buyTimes_ = buyTimes;
    flag_ = flag;
}

}  // namespace game
