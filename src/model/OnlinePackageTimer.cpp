#include "model/OnlinePackageTimer.h"

#include "model/ActivityData.h"
#include "model/GiftPackagesData.h"
#include "model/RedDotData.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OnlinePackageTimer);

namespace {
OnlinePackageTimer* gInstance = nullptr;
}  // namespace

OnlinePackageTimer* OnlinePackageTimer::get_Instance() {
    return gInstance && !gInstance->IsDestroyed() ? gInstance : nullptr;
}

void OnlinePackageTimer::Awake() {
    gInstance = this;
    Loop();
}

void OnlinePackageTimer::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

void OnlinePackageTimer::Loop() {
    CustomOperation();
    const float scale = engine::Time::timeScale();
    // A stopped clock (scale 0) delivers no delayed invocation anyway; keep the period finite.
    Invoke(&OnlinePackageTimer::Loop, scale > 0.0f ? m_Durartion / scale : m_Durartion);
}

void OnlinePackageTimer::CustomOperation() {
    bool becameClaimable = false;
    if (m_DataList) {
        // Over a copy: a handler of the notification may refill the model's list.
        const auto entries = *m_DataList;
        for (const auto& item : entries) {
            if (!item || item->State == 1 || item->CanAward || m_TotalSeconds < item->NeedSeconds) continue;
            item->CanAward = true;
            becameClaimable = true;
            GiftPackagesData::Instance().OnlinePackage_NotifyAwardStateChanged(item->No, true);
        }
    }
    if (becameClaimable)
        RedDotData::Instance().UpdateByLocalDataAndFireNotiftyEvent(
            static_cast<uint8_t>(RedDotType::GIFTPACKAGE_ONLINE), 1);
    if (m_TotalSeconds < INT32_MAX) ++m_TotalSeconds;
    NotifyPerSecondEvent();
    ActivityData::get_Instance().NotifyPerSecond();
}

}  // namespace game
