#include "bridge/VeskoPluginsUtils.h"

#include "bridge/native/NativeInterface.h"
#include "platform/engine/Debug.h"

namespace game {

std::unique_ptr<VeskoPluginsUtils> VeskoPluginsUtils::instance;

namespace bridge {

void LogDeliveryFailure(std::string_view what) {
    engine::Debug::LogError("VeskoPluginsUtils: a callback failed: " + std::string(what));
}
void LogEmptySlot(std::string_view text) { engine::Debug::LogError(text); }

}  // namespace bridge

VeskoPluginsUtils& VeskoPluginsUtils::get_getInstance() {
    if (!instance) instance.reset(new VeskoPluginsUtils());
    return *instance;
}

void VeskoPluginsUtils::Reset() { instance.reset(); }

engine::GameObject* VeskoPluginsUtils::get_goMessage() {
    if (!mMessageObject) {
        mMessageObject = engine::GameObject::Create(goMessageName);
        engine::DontDestroyOnLoad(mMessageObject.get());
    }
    return mMessageObject.get();
}

void VeskoPluginsUtils::AwakeInit(InitFinishedHandler handler) {
    initFinishedHandler = std::move(handler);
    // The facade is only ever made by get_getInstance, so `instance` is already this object.
    VeskoSDKInit(0, false, 1);
}

void VeskoPluginsUtils::VeskoSDKInit(int32_t /*screenOrientation*/, bool /*isDebug*/, int32_t anySdk) {
    if (anySdk != 0) AnySdkInit();
    Ensure(mIOS_SDKU3DInterface);
    U3DSetCallBack(goMessageName.c_str());
    // The start-up result is reported at once and as success; a later InitFinished may still
    // deliver another text.
    bridge::Deliver(initFinishedHandler, "", std::string("0"));
}

void VeskoPluginsUtils::AnySdkInit() { Ensure(mAnySDKUtil); }

void VeskoPluginsUtils::InitFinished(const std::string& result) { bridge::Deliver(initFinishedHandler, "", result); }

LogCollector* VeskoPluginsUtils::get_GetLogCollector() { return Ensure(mLogCollector); }

}  // namespace game
