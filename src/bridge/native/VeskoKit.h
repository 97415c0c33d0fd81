#pragma once
// The publisher's statistics kit, its advertising beacons and the pop-up SDK's phone binding as
// the statistics and account plug-in reaches them (VeskoComPlugin.h). The kits answer later by
// posting on the device's notification centre (names below, user information as texts); SDKs in
// src/sdk/ implement them and are linked at start-up. Until one is linked the plug-in's
// forwarding entries only record their calls (NativeSide.h).
// Main thread, except that a crash report may be posted from the thread that caught it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace device {
class UIView;
class UIViewController;
}

namespace game::native {

// Notifications the kits post.
inline constexpr const char* kKvCommonRegister = "kKvCommonRegisterNotification";
inline constexpr const char* kKvMobileRegister = "kKvMobileRegisterNotification";
inline constexpr const char* kKvSendSMS = "kKvSendSMSNotification";
inline constexpr const char* kKvCheckAccount = "kKvCheckAccountNotification";
inline constexpr const char* kKvOneKeyRegister = "kKvOneKeyRegisterNotification";
inline constexpr const char* kKvRegisterSuccess = "kKvRegisterSuccess";
inline constexpr const char* kKvUserCancelUpdate = "kKvUserCancelUpdateNotification";
inline constexpr const char* kDidRegisterForRemoteNotifications = "didRegisterForRemoteNotificationsWithDeviceToken";
inline constexpr const char* kKvException = "kKvExceptionNotification";
inline constexpr const char* kKvExceptionSendEnd = "kKvExceptionSendEnd";
inline constexpr const char* kKvMemeryWarning = "kKvMemeryWarningNotification";
inline constexpr const char* kKvFoundNewVersion = "kKvFoundNewVersionNeedUpdate";
// Posted by every SDK's version check when no newer application exists.
inline constexpr const char* kShowAlertMessageForUpdate = "showAlertMessageForUpdate";
inline constexpr const char* kBindMobileSuccess = "BindMobileSuccess";
inline constexpr const char* kKvUpdateNetworkSend = "kKvUpdateNetworkSend";
inline constexpr const char* kKvUpdateNetworkSendEnd = "kKvUpdateNetworkSendEnd";

class MobileVeskoKit {
public:
    virtual ~MobileVeskoKit() = default;
    virtual void checkUpdateForUrl(const std::string& address) = 0;
    virtual int getUpdateStauts() = 0;
    virtual void setDebugModel(bool debug) = 0;
    virtual bool getDebugModel() = 0;
    virtual void initRegisterServerAddress(const std::string& address) = 0;
    virtual void commondRegisternew(const std::string& userName, const std::string& password,
                                    const std::string& accessId, const std::string& accessPwd,
                                    const std::string& accessType, const std::string& seed,
                                    const std::string& gameId, const std::string& channelId,
                                    const std::string& partnerId, const std::string& mobile) = 0;
    virtual void mobileRegister(const std::string& mobile, const std::string& password, const std::string& smsCode,
                                const std::string& accessId, const std::string& accessPwd,
                                const std::string& accessType, const std::string& seed, const std::string& gameId,
                                const std::string& channelId) = 0;
    virtual void checkAccount(const std::string& account, const std::string& accessId, const std::string& accessPwd,
                              const std::string& accessType, const std::string& seed) = 0;
    virtual void sendSMS(const std::string& mobile) = 0;
    virtual void onekeyRegisternew(const std::string& accessId, const std::string& accessPwd,
                                   const std::string& accessType, const std::string& seed, const std::string& gameId,
                                   const std::string& channelId, const std::string& pid) = 0;
    virtual void dataCollectionInit(int gameId, int serverId, const std::string& serverIp, const std::string& account,
                                    const std::string& roleName, const std::string& channelId, bool debug) = 0;
    virtual void collectLogin(long long time) = 0;
    virtual void collectCreateRole(int time) = 0;
    virtual void collectOffLine(int time) = 0;
    virtual void collectBackGround(long long seconds) = 0;
    virtual void collectActivation() = 0;
    virtual void collectLoadResource(bool success) = 0;
    virtual void appLuncher() = 0;
    virtual void appWakeUp() = 0;
    virtual void logout(long long time) = 0;
    virtual void customEvent(int eventId, const std::string& content) = 0;
    virtual void initPushMsg() = 0;
    virtual std::optional<std::string> getDeviceToke() = 0;
    virtual std::string getUUID() = 0;
    virtual void getSceneID(const std::string& sceneId) = 0;
    // Texts under "useMemory", "freeMemory", "ramMemory", "sysVersion", "deviceName",
    // "gameVersion", "net", in the order the kit lists them.
    virtual std::vector<std::pair<std::string, std::string>> getPhoneInfo() = 0;
    virtual double getBatteryLevel() = 0;
    // The round-trip time to a dotted IPv4 host in milliseconds (30000: no answer); blocks for
    // up to about 2.1 s while the main loop keeps turning.
    virtual int32_t pingTime(const std::string& host) = 0;
    virtual void startANotfi(const std::string& key, int seconds, const std::string& text) = 0;
    virtual void startANotfiWithDay(const std::string& key, const std::string& time, const std::string& text) = 0;
    virtual void startLoading(const std::string& text) = 0;
    virtual void stopLoading() = 0;
    virtual void callTheCustomService(const std::string& number) = 0;
    virtual void saveDataToDevice(const std::string& key, const std::string& value, bool isUpdate) = 0;
    virtual void showADFromURL(const std::string& address, device::UIView* baseView) = 0;
    virtual bool postIAPinfo(const std::string& account, const std::string& roleName, const std::string& gameId,
                             const std::string& gameServerId, const std::string& orderId,
                             const std::string& productId, const std::string& price, const std::string& quantity,
                             const std::string& sign, const std::string& httpAddress) = 0;
    virtual void initExceptionCatch(const std::string& projectName, int gameId, const std::string& roleName,
                                    const std::string& exceptionAddress, const std::string& uploadFileAddress,
                                    bool openFlag) = 0;
    virtual void postUpdateNetworkInfo(const std::string& channelId, const std::string& uploadAddress,
                                       const std::string& version, const std::string& type,
                                       const std::string& parmess) = 0;
    virtual void sendFileToServer(const std::string& fileName, const std::string& sid,
                                  const std::string& serverAddress, int maxSize) = 0;
    virtual void setCurrLanguage(const std::string& language) = 0;

    // The linked kit; null until one is linked (Link(nullptr) unlinks, for tests).
    static MobileVeskoKit* Linked();
    static void Link(std::shared_ptr<MobileVeskoKit> kit);
};

class AdCollectKit {
public:
    virtual ~AdCollectKit() = default;
    virtual void gameStart(const std::string& channel, const std::string& account, const std::string& gameId) = 0;
    virtual void gameEnd(const std::string& channel, const std::string& account, const std::string& gameId) = 0;
    virtual void customEvent(const std::string& eventId, const std::string& channel, const std::string& account,
                             const std::string& gameId) = 0;

    static AdCollectKit* Linked();
    static void Link(std::shared_ptr<AdCollectKit> kit);
};

// The pop-up SDK's phone binding: posts kBindMobileSuccess after a successful binding.
class KvComPlatform {
public:
    virtual ~KvComPlatform() = default;
    virtual void bindMobile(device::UIViewController* view) = 0;

    static KvComPlatform* Linked();
    static void Link(std::shared_ptr<KvComPlatform> sdk);
};

}  // namespace game::native
