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
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    using GetCpuInfoHandler = engine::Delegate<void(
        const std::string& curCpuFreq, const std::string& numCores, const std::string& minCpuFreq,
        const std::string& maxCpuFreq, const std::string& cpuName)>;
    using AnyInitSdkHandler = AnyTextHandler;
    using AnyLoginSdkHandler = engine::Delegate<void(
        const std::optional<std::string>& ret, const std::optional<std::string>& uin,
        const std::optional<std::string>& sessionid, const std::optional<std::string>& loginString)>;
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
    static ReadResult<ChannelArgs> GetArgs(const std::optional<std::string>& args) {
        return game::GetArgs(args);
    }

    // ---- channel-SDK login and account registration ----
    void AnySDKIOSInit(const std::string& appid, const std::string& appkey, const std::string& gameid,
                       const std::string& pid, bool isDebug);
    void SetAnySdkLoginHandler(AnyLoginSdkHandler handler);
    // Closes the native keyboard, opens the channel login, then stores the callback.
    void AnySdkLogin(AnyLoginSdkHandler handler);
    void AnySdkLogout(AnyCtrlSdkHandler handler);
    void AnySdkHas(AnyCtrlSdkHandler handler);
    // Deliveries of the channel SDK's answers (through AnySDKUtil).
    void AnySdkLoginHandler(const std::optional<std::string>& args);
    void AnySdkLogoutHandler(const std::optional<std::string>& args);
    void AngSdkSwitchAccountHandler(const std::optional<std::string>& args);
    void AnySdkInitHandler(const std::optional<std::string>& args);

    // Account services. Access values, passwords and seeds go to the native side unchanged and
    // are neither logged nor kept here.
    void U3DInitRegisterServerAddress(const std::string& address);
    void U3DCommondRegisterNew(const std::string& uname, const std::string& password,
                               const std::string& accessId, const std::string& accessPwd,
                               const std::string& accessType, const std::string& seed,
                               const std::string& gameId, const std::string& channelId,
                               const std::string& pid, const std::string& mobile, CompleteHandler handler);
    // The old form only stores the callback; answers of the New form reach it.
    void U3DCommondRegister(const std::string& uname, const std::string& password,
                            const std::string& accessId, const std::string& accessPwd,
                            const std::string& accessType, const std::string& seed, const std::string& gameId,
                            const std::string& channelId, CompleteHandler handler);
    void U3DCheckAccount(const std::string& uname, const std::string& accessId, const std::string& accessPwd,
                         const std::string& accessType, const std::string& seed, CompleteHandler handler);
    // accessKey is not passed on.
    void U3DOnekeyRegisterNew(const std::string& accessId, const std::string& accessPwd,
                              const std::string& accessType, const std::string& seed,
                              const std::string& gameId, const std::string& channelID, const std::string& pid,
                              const std::string& accessKey, CompleteHandler handler);
    void U3DOnekeyRegister(const std::string& accessId, const std::string& accessPwd,
                           const std::string& accessType, const std::string& seed, const std::string& gameId,
                           const std::string& channelID, const std::string& accessKey,
                           CompleteHandler handler);
    void U3DMobileRegister(const std::string& mobile, const std::string& password, const std::string& code,
                           const std::string& accessId, const std::string& accessPwd,
                           const std::string& accessType, const std::string& seed, const std::string& gameId,
                           const std::string& channelId, CompleteHandler handler);
    void U3DSendSMS(const std::string& mobile, CompleteHandler handler);
    void U3DBindMobile(const std::string& session, const std::string& aid);
    // Account deliveries: the text read with getResultInfo, none included, to the slot.
    void commonRegisterFinished(const std::optional<std::string>& str);
    void checkAccountFinished(const std::optional<std::string>& str);
    void onekeyRegisterFinished(const std::optional<std::string>& str);
    void mobileregisterFinished(const std::optional<std::string>& str);
    void sendSMSFinished(const std::optional<std::string>& str);
    void registerSuccessed(const std::optional<std::string>& str);

    // ---- payment ----
    // Order numbers: an answer reaches the callback only when it answers the latest request
    // still outstanding; a request unanswered for kOrderLapseSeconds (real time) lapses.
    static constexpr double kOrderLapseSeconds = 30.0;
    void PaymentCreateNoOrder(const std::string& serverid, const std::string& accountID,
                              const std::string& _extra, AnyInitSdkHandler handler);
    void onPaymentCreateNoOrderCallback(const std::optional<std::string>& json);
    void AnySdkPay(const std::string& account, const std::string& serverid, const std::string& serial,
                   const std::string& productid, int32_t amount, int32_t price,
                   const std::string& productName, const std::string& desc, const std::string& userId,
                   const std::string& fontURL, const std::string& backURL, const std::string& token,
                   const std::string& channelOrder, const std::string& signature, AnyCtrlSdkHandler handler);
    void AnySdkPayHandler(const std::optional<std::string>& args);
    void onPayCallback(const std::optional<std::string>& ret, const std::optional<std::string>& msg);
    // Null: no list.
    void InitAppStorePay(const std::vector<PaymentConfigData>* list);
    void InitAppStoreUserInfo(const std::string& userInfo);
    void U3DPurchasedTransaction(const std::string& pid);
    void RemoveVerifyReceipt(const std::string& receipt);
    void U3DPostIAPinfo(const std::string& account, const std::string& _roleName, const std::string& _gid,
                        const std::string& _sid, const std::string& _oid, const std::string& _prodId,
                        const std::string& _price, const std::string& _quantity, const std::string& _sign,
                        const std::string& _address);

    // ---- device, application and sharing ----
    void GetChannelName(PlatformInfoHandler handler);
    void GetChannelNameCallback(const std::string& channelName);
    void getDeviceType(PlatformInfoHandler handler);
    void OngetDeviceTypeCallback(const std::string& str);
    void U3DGetCurrentVersion(CurrentVersionHandler handler);
    void currentVersionFinished(const std::string& version);
    void SetCheckUpdate(CheckUpdateHandler hander);
    void SetCheckUpdate(bool isHave);
    // androidUrl is not passed on.
    void U3DCheckUpdate(const std::string& iosUrl, const std::string& androidUrl);
    void U3DSetDebugModel(bool isDebug);
    bool U3DGetDebugModel();
    int32_t U3DGetUpdateStauts();
    void U3DGetDeviceToken(GetDeviceTokenHandler handler);
    void U3DSendMacAddress(const std::string& macAddress);
    std::string U3DgetUUID();
    void U3DgetBatteryLevel(GetAllMemorySizeHandler Handler);
    void OngetBatteryLevelCallback(const std::string& result);
    void U3DCallIsNetworkAvailable(GetNetworkAvailableHandler handler);
    void U3DgetPhoneInfo();
    void OncallIsNetworkAvailableCallback(const std::optional<std::string>& result);
    // Memory and processor data are never reported on this platform: these only store.
    void U3DGetFreeMemorySize(GetFreeMemorySizeHandler handler);
    void OngetFreeMemorySizeCallback(const std::string& str);
    void U3DGetAllMemorySize(GetAllMemorySizeHandler handler);
    void OngetAllMemorySizeCallback(const std::string& str);
    void U3DGetCpuInfo(GetCpuInfoHandler handler);
    void OngetCpuInfoCallback(const std::string& json);
    // Only on the "appstore" channel and with an address.
    void ShowADFromURL();
    void U3DStartLoading(const std::string& text);
    void U3DStopLoading();
    void U3DCallTheCustomService(const std::string& tel);
    void U3DSendFileToServer(const std::string& fileName, const std::string& _sid,
                             const std::string& _serverAddress, int32_t _maxSize);
    void U3DSaveDataToDevice(const std::string& key, const std::string& _value, bool _isUpdate);
    void U3DInitMsgPush();
    void U3DStartANotfi(const std::string& nName, int32_t sec, const std::string& _context);
    // type, hour and minute are not passed on.
    void U3DNotifySpecialTime(const std::string& title, const std::string& dateTime,
                              const std::string& context, int32_t type, int32_t hour, int32_t minute);
    void U3DStartPushService(const std::string& ApiKey, const std::string& Host, const std::string& Port);
    void U3DStopPushService();
    void U3DRegisterWeChat(const std::string& appId);
    void U3DWeChatCheck();
    void U3DWeChatShare(const std::string& title, const std::string& content, const std::string& imagePath,
                        const std::string& url);
    void U3DWeChatShareWithImage(const std::string& image, const std::string& content);
    void U3DWeChatShareWithImageToFriend(const std::string& image, const std::string& content);

    // ---- statistics, error log and diagnostics ----
    // Then the launch event once per run and "ActivationFrist" once per installation.
    void U3DDataCollectionInit(int32_t gameId, int32_t serverId, const std::string& severIp,
                               const std::string& account, const std::string& roleName,
                               const std::string& channelId, bool debug);
    void U3DAppLuncher();
    void U3DAppcollectActivation();
    void U3DCollectLogin(int32_t time);
    void U3DCollectCreateRole(int32_t time);
    void U3DCollectOffLine(int32_t time);
    void U3DCollectBackGround(int32_t time, int32_t putTime);
    void U3DAppWakeUp();
    void U3DCollectLoadResource(bool success);
    void U3DLoginOut(int32_t time, int32_t putTime);
    void U3DCustomEvent(int32_t eventId, int32_t actTime, const std::string& _content);
    void U3DCustomEvent(const std::string& eventID, const std::string& _channelID,
                        const std::string& _account, const std::string& _gameId,
                        const std::string& resolution);
    void U3DGameStart(const std::string& _channelID, const std::string& _account, const std::string& _gameId,
                      const std::string& resolution);
    void U3DGameEnd(const std::string& _channelID, const std::string& _account, const std::string& _gameId,
                    const std::string& resolution);
    void U3DgetSceneID(const std::string& sceneID);
    // Stops on an empty address (an absent one goes on).
    void LogCollectorInit(const std::optional<std::string>& url, const std::optional<std::string>& urlfile,
                          const std::string& nativeErrorUrl, const std::string& projectName,
                          const std::string& version, const std::string& roleName, const std::string& guid,
                          const std::string& devicever, const std::string& osver, const std::string& ptime,
                          const std::string& fmemory, const std::string& channelName,
                          const std::string& gameId, bool open);
    void U3DinitExceptionCatcher(const std::string& url, const std::string& urlId,
                                 const std::string& nativeErrorUrl, const std::string& gameId,
                                 const std::string& projectName, const std::string& channelName,
                                 const std::string& roleName, bool open);
    void InitLoginLog();
    void SendLoginLog(const std::string& channelId, const std::string& address, const std::string& version,
                      const std::string& type, const std::string& parmess);
    void U3DpostUpdateNetworkInfo(const std::string& channelId, const std::string& address,
                                  const std::string& version, const std::string& type,
                                  const std::string& parmess);
    void DeleteLog();
    void OnOpenGLLogCallbackCallback(const std::string& str);
    void U3Dcrash();
    // These do nothing.
    void collectSubmitLogin(int32_t roleLevel, const std::string& roleName, const std::string& roleId,
                            const std::string& serverId, const std::string& serverName);
    void U3DCollectLoginAgain(bool isBool);
    void ChangeScene(const std::string& sceneId);
    void callExitGame();
    void U3DcrashForNative();
    void setException();
    void intentActivity();
    void OnUncaughtExceptionCallbackCallback(const std::string& str);
    void OnComponentCallbacksCallbackCallback(const std::string& str);
    void getMessage();

    // The pre-login log file SendLoginLog last asked the native side to post; the only file its
    // upload message may send. Empty until then.
    std::string postedLoginLogFile;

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
    void CloseKeyBoardIfSet();
    void DeliverAccount(const CompleteHandler& slot, std::string_view emptyError, std::string_view reader,
                        const std::optional<std::string>& str);
    void DeliverCtrl(const AnyCtrlSdkHandler& slot, std::string_view emptyError, std::string_view delivery,
                     const std::optional<std::string>& args);
    void DropLapsedOrders();

    // Real-time stamps of the order-number requests still unanswered, oldest first.
    std::deque<double> pendingOrders_;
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
// One error line for a text a reader refused: the delivery, the reader and the reason.
void LogFormatError(std::string_view delivery, std::string_view reader, std::string_view reason);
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
