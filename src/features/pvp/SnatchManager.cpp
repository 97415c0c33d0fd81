/*
 * Hands the time left in either reply to one shared count-down and advances it every frame, so the
 * latest reply sets the time.
 */
#include "features/pvp/SnatchManager.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "net/records/SnatchRecords.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SnatchManager);

namespace {
engine::Ref<SnatchManager> gInstance;
}

SnatchManager* SnatchManager::Instance() {
    return gInstance.get();
}

void SnatchManager::Awake() {
    gInstance = this;
}

void SnatchManager::OnDestroy() {
    // A newer instance may already hold the slot, and an older one's destruction must not clear
    // it.
    if (gInstance.get() == this) gInstance = nullptr;
}

void SnatchManager::Update() {
    countDown.Tick(engine::Time::unscaledDeltaTime());
}

void SnatchManager::GetSaveModeResp(const SafeModeResp& resp) {
    countDown.Set(resp.getSafeModeLeftTimeMillie());
}

void SnatchManager::GetSnatchInfoResp(const QuerySnatchInfoResp& resp) {
    countDown.Set(resp.getSafeModeLeftTimeMillis());
}

}  // namespace game
