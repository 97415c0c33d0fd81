#include "protocol/formation/FormationMsgReceiver.h"

#include "platform/engine/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FormationMsgReceiver);

namespace {
FormationMsgReceiver* gInstance = nullptr;
}

FormationMsgReceiver* FormationMsgReceiver::Instance() {
    return gInstance;
}

void FormationMsgReceiver::Awake() {
    gInstance = this;
}

void FormationMsgReceiver::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

}  // namespace game
