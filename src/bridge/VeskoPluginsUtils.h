#pragma once
// VeskoPluginsUtils: the one object through which game code reaches native services. It owns
// the persistent object "MessageName", on which the receiver components live; the native side
// answers with engine messages to that object, a receiver hands the text to a delivery
// operation here, and the delivery calls the one stored callback of that kind of request.
//
// Callback store: one slot per kind of request. A request stores its callback (replacing the
// previous one without calling it); a delivery calls the slot's callback and leaves it stored.
// A slot whose callback is empty, or whose bound object has been destroyed (a closed screen),
// counts as empty: the delivery writes the slot's error text to the error log, or does nothing
// where the slot has none. A text a reader cannot accept abandons the delivery with one error
// line. No exception leaves the facade.
//
// Main thread only, like the engine messages that drive it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/BridgeComponents.h"
#include "bridge/ResultText.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace game {

class VeskoPluginsUtils {
public:
    // ---- callback types ----
    using InitFinishedHandler = engine::Delegate<void(const std::string& result)>;
    using CheckUpdateHandler = engine::Delegate<void(bool isBool)>;
    using CompleteHandler = engine::Delegate<void(const std::optional<RegisterResult>& result)>;
    using PlatformInfoHandler = engine::Delegate<void(const std::string& code)>;
    using CurrentVersionHandler = engine::Delegate<void(const std::string& version)>;
    using GetDeviceTokenHandler = engine::Delegate<void(const std::string& deviceToken)>;
    using GetNetworkAvailableHandler = engine::Delegate<void(bool isBool)>;
    using GetFreeMemorySizeHandler = engine::Delegate<void(const std::string& freeMemory)>;
    using GetAllMemorySizeHandler = engine::Delegate<void(const std::string& type)>;
    using GetCpuInfoHandler =
        engine::Delegate<void(const std::string& curCpuFreq, const std::string& numCores,
                              const std::string& minCpuFreq, const std::string& maxCpuFreq,
                              const std::string& cpuName)>;
    using AnyInitSdkHandler = engine::Delegate<void(const std::string& ret)>;
    using AnyLoginSdkHandler =
        engine::Delegate<void(const std::optional<std::string>& ret, const std::optional<std::string>& uin,
                              const std::optional<std::string>& sessionid,
                              const std::optional<std::string>& loginString)>;
    using AnyCtrlSdkHandler =
        engine::Delegate<void(const std::optional<std::string>& ret, const std::optional<std::string>& msg)>;

    // ---- the facade ----
    // The facade; the first call creates it.
    static VeskoPluginsUtils& get_getInstance();
    // Drops the facade and everything it stored (tests; a new run).
    static void Reset();

    // The object "MessageName", created on first need and kept across scene loads.
    engine::GameObject* get_goMessage();
    // Starts the SDKs: stores the start-up callback, adds the receivers once, registers
    // "MessageName" with the native side (every call) and reports "0" before returning.
    void AwakeInit(InitFinishedHandler initFinishedHandler);
    // screenOrientation and isDebug are accepted and not used.
    void VeskoSDKInit(int32_t screenOrientation, bool isDebug, int32_t anySdk);
    // Adds AnySDKUtil to "MessageName" unless one is there.
    void AnySdkInit();
    // A later start-up result; nothing without a stored callback.
    void InitFinished(const std::string& result);
    // The error-log collector, added on first need.
    LogCollector* get_GetLogCollector();

    // ---- readers (ResultText.h) ----
    static ReadResult<std::optional<RegisterResult>> getResultInfo(const std::optional<std::string>& str) {
        return game::getResultInfo(str);
    }
    static ReadResult<ChannelArgs> GetArgs(const std::optional<std::string>& args) { return game::GetArgs(args); }

    // ---- fields, in declared order ----
    CheckUpdateHandler mUpdateHandler;
    CompleteHandler commonRegisterHandler;
    CompleteHandler checkAccountHandler;
    CompleteHandler onekeyRegisterHandler;
    CompleteHandler mobileRegisterHandler;
    CompleteHandler sendSMSRegisterHandler;
    CompleteHandler registerHandler;
    CurrentVersionHandler getCurrentVersionHandler;
    GetDeviceTokenHandler getDeviceTokenHandler;
    GetNetworkAvailableHandler getNetworkAvailableHandler;
    GetFreeMemorySizeHandler getFreeMemorySizeHandler;
    GetAllMemorySizeHandler getAllMemorySizeHandler;
    GetCpuInfoHandler getCpuInfoHandler;
    PlatformInfoHandler getChannelNameHandler;
    PlatformInfoHandler getDeviceTypeHandler;
    InitFinishedHandler initFinishedHandler;
    engine::Ref<engine::GameObject> mMessageObject;
    std::string goMessageName = "MessageName";
    engine::Ref<IOS_SDKU3DInterface> mIOS_SDKU3DInterface;
    GetAllMemorySizeHandler getBatteryLevelHandler;
    bool isAppLuncher = false;
    engine::Ref<LogCollector> mLogCollector;
    AnyInitSdkHandler anySDKUtilInit;
    AnyLoginSdkHandler anySDKUtilLogin;
    AnyCtrlSdkHandler anySDKUtilLogout;
    AnyCtrlSdkHandler anySDKUtilPay;
    AnyCtrlSdkHandler anySDKUtilSwitchAccount;
    AnyInitSdkHandler anySDKUtilPaymentCreate;
    engine::Ref<AnySDKUtil> mAnySDKUtil;
    engine::Ref<IOSKeyBoard> mIOSKeyBoard;
    engine::Ref<IAPBehaviour> mIAPBehaviour;

    VeskoPluginsUtils(const VeskoPluginsUtils&) = delete;
    VeskoPluginsUtils& operator=(const VeskoPluginsUtils&) = delete;

private:
    VeskoPluginsUtils() = default;
    // Adds a T to "MessageName" when `slot` is empty (never set, or destroyed).
    template <class T>
    T* Ensure(engine::Ref<T>& slot) {
        if (!slot) slot = get_goMessage()->AddComponent<T>();
        return slot.get();
    }

    static std::unique_ptr<VeskoPluginsUtils> instance;
};

namespace bridge {

// Calls a stored callback; false when the slot is empty or its bound object is gone (then the
// error text, if any, is logged). An exception from the callback is logged, not passed on.
template <class D, class... A>
bool Deliver(const D& slot, std::string_view emptyError, A&&... args);

void LogDeliveryFailure(std::string_view what);
void LogEmptySlot(std::string_view text);

template <class D, class... A>
bool Deliver(const D& slot, std::string_view emptyError, A&&... args) {
    if (!slot.IsAlive()) {
        if (!emptyError.empty()) LogEmptySlot(emptyError);
        return false;
    }
    try {
        slot(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        LogDeliveryFailure(e.what());
    } catch (...) {
        LogDeliveryFailure("unknown exception");
    }
    return true;
}

}  // namespace bridge

}  // namespace game
