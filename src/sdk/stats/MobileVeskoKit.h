#pragma once
// MobileVeskoKit: the statistics kit's facade as the bridge reaches it (game::native::
// MobileVeskoKit). Its set-up, device facts and registration are the kit's own: the state is
// ToolConstants, the registration requests go through RegisterClient to the registration
// service and answer by notification; the statistics events, purchase report, keychain, local
// notifications, crash report and log uploads are the kit's own too. The families not built yet
// (version check, screen services) keep the local stand-in's answers (LocalVeskoKit).
//
// Set-up: setCurrLanguage reads the bundle's "<language>.ini", else "default.ini", one
// key=value per line (a=b=c gives a -> b; a line without "=" is skipped, a later key wins);
// getUUID is the run's 32-character life-cycle id; initPushMsg adds one observation of the
// push-token notification per call, each storing the token's bytes (the notification's text
// object) as upper-case hexadecimal. Main thread.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/LocalVeskoKit.h"

namespace sdk {

class MobileVeskoKit : public LocalVeskoKit {
public:
    void setDebugModel(bool debug) override;
    bool getDebugModel() override;
    void initRegisterServerAddress(const std::string& address) override;
    void commondRegisternew(const std::string& userName, const std::string& password, const std::string& accessId,
                            const std::string& accessPwd, const std::string& accessType, const std::string& seed,
                            const std::string& gameId, const std::string& channelId, const std::string& partnerId,
                            const std::string& mobile) override;
    void mobileRegister(const std::string& mobile, const std::string& password, const std::string& smsCode,
                        const std::string& accessId, const std::string& accessPwd, const std::string& accessType,
                        const std::string& seed, const std::string& gameId, const std::string& channelId) override;
    void checkAccount(const std::string& account, const std::string& accessId, const std::string& accessPwd,
                      const std::string& accessType, const std::string& seed) override;
    void sendSMS(const std::string& mobile) override;
    void onekeyRegisternew(const std::string& accessId, const std::string& accessPwd, const std::string& accessType,
                           const std::string& seed, const std::string& gameId, const std::string& channelId,
                           const std::string& pid) override;
    void initPushMsg() override;
    std::optional<std::string> getDeviceToke() override;
    std::string getUUID() override;
    void getSceneID(const std::string& sceneId) override;
    std::vector<std::pair<std::string, std::string>> getPhoneInfo() override;
    double getBatteryLevel() override;
    int32_t pingTime(const std::string& host) override;
    void setCurrLanguage(const std::string& language) override;

    // ---- statistics (StatisticsEvents.cpp) ----
    void dataCollectionInit(int gameId, int serverId, const std::string& serverIp, const std::string& account,
                            const std::string& roleName, const std::string& channelId, bool debug) override;
    void collectLogin(long long time) override;
    void collectCreateRole(int time) override;
    void collectOffLine(int time) override;
    void collectBackGround(long long seconds) override;
    void collectActivation() override;
    void collectLoadResource(bool success) override;
    void appLuncher() override;
    void appWakeUp() override;
    void logout(long long time) override;
    void customEvent(int eventId, const std::string& content) override;
    static bool collectIsInit();
    // The device's public address by the statistics tool at `base` ("0.0.0.0" when the lookup
    // fails; none when the reply has no "ip").
    static std::optional<std::string> deviceIPAdress(const std::string& base);
    // The life-cycle observers the initialisation registers on the state object.
    static void ApplicationDidEnterBackground();
    static void ApplicationDidBecomeActive();
    static void ApplicationDidFinishLaunching();
    static constexpr const char* kActivationMarker = "vesko_first.cm";

    // ---- keychain and local notifications (KeychainAndNotifications.cpp) ----
    // Items of the service "<bundle id>.keychain", one per key; a new key is added, an existing
    // one replaced only with the update flag. Values are never logged.
    void saveDataToDevice(const std::string& key, const std::string& value, bool isUpdate) override;
    static void storeDataToDevice(const std::string& key, const std::string& value, bool isUpdate);
    static std::optional<std::string> getDataFromDevice(const std::string& key);
    static std::string KeychainService();
    // Notifications by the user information's "key": every start cancels the key's first
    // notification; -1 seconds only cancels; the dated forms read "yyyy-MM-dd HH:mm:ss" in the
    // device's time zone (a text that is no such date schedules nothing, logged); badge 1.
    void startANotfi(const std::string& key, int seconds, const std::string& text) override;
    void startANotfiWithDay(const std::string& key, const std::string& time, const std::string& text) override;
    static void startANotfiWithWeak(const std::string& key, const std::string& time, const std::string& text);
    static void cancelANotfi(const std::string& key);

    // ---- crash report, log uploads and the phone prompt (CrashReport.cpp) ----
    static constexpr int kPhonePromptTag = 9876;
    static constexpr const char* kTraceZip = "trace.zip";
    void initExceptionCatch(const std::string& projectName, int gameId, const std::string& roleName,
                            const std::string& exceptionAddress, const std::string& uploadFileAddress,
                            bool openFlag) override;
    // Synchronous: the crash form, then the report file's upload with the reply as its id;
    // "kKvExceptionSendEnd" in every case.
    static void postBrokeninfo(const std::string& address);
    static void sendFileToServerSynchronous(const std::string& fileName, const std::string& sid,
                                            const std::string& address, int maxSizeKB);
    void sendFileToServer(const std::string& fileName, const std::string& sid, const std::string& serverAddress,
                          int maxSizeKB) override;
    void postUpdateNetworkInfo(const std::string& channelId, const std::string& uploadAddress,
                               const std::string& version, const std::string& type,
                               const std::string& parmess) override;
    static std::string checkSendFlag(const std::string& fileName);  // "1" once uploaded in this run
    static void addParameter(const std::string& key, const std::string& value);

    // ---- purchase report (PurchaseReport.cpp) ----
    bool postIAPinfo(const std::string& account, const std::string& roleName, const std::string& gameId,
                     const std::string& gameServerId, const std::string& orderId, const std::string& productId,
                     const std::string& price, const std::string& quantity, const std::string& sign,
                     const std::string& httpAddress) override;

    // Set-up and device facts the bridge does not reach.
    static void registerApp(const std::string& key);
    static void initLifeCycleCatch();
    static std::string getDeviceType();
    static std::string getDeviceId();
    static std::string getIPAddress();
    static std::string getBroadcastAddress();
    static std::string getOSType();  // "3" jailbroken, else "2"
    static std::string getNetworkType();
    static std::string getCTCarrierName();
    static bool isMobileNumber(const std::string& text);
    static std::string getArchiture();
};

}  // namespace sdk
