#pragma once
// MobileVeskoKit: the statistics kit's facade as the bridge reaches it (game::native::
// MobileVeskoKit). Its set-up, device facts and registration are the kit's own: the state is
// ToolConstants, the registration requests go through RegisterClient to the registration
// service and answer by notification; the statistics events, purchase report, keychain, local
// notifications, crash report, log uploads, version check, overlays and device services are the
// kit's own too. With its hosts empty it answers as a phone without services: time-out replies
// and no newer version.
//
// Set-up: setCurrLanguage reads the bundle's "<language>.ini", else "default.ini", one
// key=value per line (a=b=c gives a -> b; a line without "=" is skipped, a later key wins);
// getUUID is the run's 32-character life-cycle id; initPushMsg adds one observation of the
// push-token notification per call, each storing the token's bytes (the notification's text
// object) as upper-case hexadecimal. Main thread.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bridge/native/VeskoKit.h"

namespace device {
class UIControl;
class UIImage;
class UIViewController;
}  // namespace device

namespace sdk {

class CameraViewController;

class MobileVeskoKit : public game::native::MobileVeskoKit {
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

    // ---- version check and store page (VersionCheck.cpp) ----
    // checkUpdate asks the setting "versionServiceAddress" with "appkey" and "appversion";
    // checkUpdateForUrl asks the given address. The reply goes to the state object: a newer
    // version posts kKvFoundNewVersion and shows the update alert (forced: one button); the
    // player's "Skip" (1) and "Don't display again" (2) are kept per server version in
    // "vesko_update.cm", and 2 suppresses that version's alert ("onAppUpdateIgnore"). Anything
    // else, a failed request and a reply that is no JSON object included, posts
    // "showAlertMessageForUpdate" (after "kKvRequestFailedNotification" for a failure).
    static constexpr const char* kUpdateChoiceFile = "vesko_update.cm";
    static constexpr const char* kAppUpdateIgnore = "onAppUpdateIgnore";
    static constexpr const char* kRequestFailed = "kKvRequestFailedNotification";
    static constexpr const char* kStoreScheme = "itms-apps";
    static void checkUpdate();
    void checkUpdateForUrl(const std::string& address) override;
    int getUpdateStauts() override;
    static int UpdateStatus();
    // Below system 6 the review page (the setting "storeReviewHost"), else the store's product
    // sheet presented from the controller once it loaded.
    static void gotoRater(const std::string& itemId, device::UIViewController* baseController);
    // Whether an address from a reply may be opened: http, https or the store's scheme.
    static bool isOpenableUpdateAddress(const std::string& url);

    // ---- overlays and device services (ScreenServices.cpp) ----
    // The loading overlay's three views are made once and kept in the state; the advertisement
    // ("status" 1: the picture 600 x 500 on a tablet, 300 x 250 on a phone, its close button
    // 20 points past its top-right corner; 34 for the web form) goes to the kept base view, else
    // the window. Links and pages open only as http, https or the store's scheme.
    static constexpr const char* kLoadingOverlayId = "kitLoading";
    static constexpr const char* kAdOverlayId = "kitAd";
    static constexpr const char* kAdPictureId = "kitAdContent";
    static constexpr const char* kAdCloseId = "kitAdClose";
    static constexpr const char* kImagesFolder = "Images";
    static constexpr const char* kCacheImageToDocument = "kKvCacheImageToDocument";
    void startLoading(const std::string& text) override;
    void stopLoading() override;
    void showADFromURL(const std::string& address, device::UIView* baseView) override;
    static void ShowAdFromReply(const std::string& replyText);
    static void showADWeb(const std::string& address, device::UIView* baseView);
    static void closeADView(device::UIControl& button);
    void callTheCustomService(const std::string& number) override;
    static void openURL(const std::string& url);
    static std::string pullPastPadString();
    static void putPastPadString(const std::optional<std::string>& text);
    // Logs "保存图片:保存图片成功", or "保存图片:保存图片失败<error>" (none is a failure).
    static void savePhotoToDevice(std::shared_ptr<device::UIImage> image);
    // The head-picture picker over `baseView` (CameraViewController::imagePicker).
    static std::shared_ptr<CameraViewController> imagePicker(device::UIViewController* baseView);
    // Downloads into "Images/<name>", the name's last path part only (none, ".", ".." refused);
    // the result posted as kCacheImageToDocument {"path", "imageName", "status"}.
    static void downLoadPic(const std::string& address, const std::string& imageName);
    static void loadImageWithMultiThread(const std::string& url, const std::string& imageName);
    static void loadImage(const std::string& url, const std::string& imageName);
    static std::optional<std::string> ImageFileName(const std::string& name);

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
