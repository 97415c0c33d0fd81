#pragma once
// GlobalData: the values the whole client shares. Instance fields (reached through
// get_Instance) and static fields, each in the form other subsystems use it, in this order:
//
//   instance   version and bundle identifier, channel, device values, the payment call-back
//              address, the server clock offset, the resource update's package folder, the quit
//              flag
//   static     the store SDK's log-in session, the settings of the resource information
//              (InitResouceInfo), the loading-panel texts and the download confirmation
//   clock      GetSystemTime, GetSystemTimeDate, GetDateTime
//
// Written during start-up, read everywhere afterwards; main thread, except the clock offset,
// which any thread may read.
//
// Secrets: accessPassword, seed, channelAppKey and channelAppSecret live in memory only: they
// are never logged, written to preferences or files, or put in an uploaded log.
#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/DateTime.h"

namespace game {

// The kind of log-in after the account's verification.
enum class LoginType : int32_t { None = 0, LoginOne = 1, LoginTwo = 2 };

class GlobalData {
public:
    // The single instance, created on first use.
    static GlobalData& get_Instance();
    static GlobalData& Instance() { return get_Instance(); }

    // ---- instance fields ----------------------------------------------------------------
    // Application version ("1.0.0" until start-up sets the platform's); it selects the version
    // block of the resource information.
    const std::string& get_Version() const { return m_version; }
    void set_Version(std::string value) { m_version = std::move(value); }
    // Bundle identifier (the deployment's default until start-up sets the platform's).
    const std::string& get_BundleIdentifier() const { return m_bundleIdentifier; }
    void set_BundleIdentifier(std::string value) { m_bundleIdentifier = std::move(value); }
    // Channel name of the build; "appstore" turns on the App Store behaviour (main thread).
    std::string ChannelName = "Vesko";
    // Remote-notification device token, upper-case hexadecimal; sent with role log-in.
    std::string DeviceToken;
    // Device model text from the platform.
    std::string DeviceType;
    // Whether the system notice is still to be shown (the log-in screen reads and clears it).
    bool NeedShowSystemNotice = true;
    // Set once the App Store price list has been merged into the products.
    bool Is_GetShopList = false;
    // Root address of the resource update ("Client_Resource_Update"); empty when none.
    std::string versionUpdateUrl;
    // Push-service value ("IOSPushLCE"); sent with role log-in and role creation.
    std::string IOSPushLCE;
    // Payment call-back address ("payCallBackURL").
    const std::string& get_CallBackAddress() const { return m_CallBackAddress; }
    void set_CallBackAddress(std::string value) { m_CallBackAddress = std::move(value); }
    // Server clock minus local clock, milliseconds (written by the server-time reply).
    int64_t get_DetaTimeBetweenServeAndClient() const { return deta_.load(std::memory_order_relaxed); }
    void set_DetaTimeBetweenServeAndClient(int64_t value) { deta_.store(value, std::memory_order_relaxed); }
    // The package folder the resource update chose; read by the asset-bundle loader.
    const std::string& get_CanUpdateResourcePath() const { return m_CanUpdateResourcePath; }
    void set_CanUpdateResourcePath(std::string value) { m_CanUpdateResourcePath = std::move(value); }
    // Set once the application is quitting (only ever goes from false to true): components then
    // skip unregistering their handlers.
    bool get_ApplicationIsQuit() const { return m_ApplicationIsQuit; }
    void set_ApplicationIsQuit(bool value) { m_ApplicationIsQuit = value; }

    // The product title.
    std::string_view get_ProjectName() const { return "澜川记"; }
    // Screen width "*" height in pixels ("1136*640").
    std::string get_ScreenResolution() const;

    // ---- static fields ----------------------------------------------------------------------
    // The store SDK's log-in (rewritten at every log-in).
    static inline std::string m_Validate;
    static inline std::string m_UID;
    static inline std::string m_SessionId;
    // Written on the main thread, read by the connections' error listeners on socket threads.
    static inline std::atomic<LoginType> m_LoginType{LoginType::None};
    // Settings of the resource information; the key that sets each is named.
    static inline std::string registerServerUrl;        // "Register_Server_Url"
    static inline std::string gameId;                   // "gameID"
    static inline std::string accessId;                 // "accessID"
    static inline std::string accessPassword;           // "accessPwd" (secret)
    static inline std::string accessType;               // "accessType"
    static inline std::string seed;                     // "seed" (secret)
    static inline bool debug = false;                   // debugMode of "Register_Server_Url"
    static inline bool wxOpen = false;                  // "WXOpen": chat-application sharing
    static inline std::string wxAppleID;                // "wxAppletype"
    static inline std::string wxiOSId;                  // "wxiOSId"
    static inline std::string channelId;                // "iosChanneltype"
    // Access key of the registration service's one-key registration (a setting; the service's
    // bridge call takes it and does not pass it on).
    static inline std::string registerAccessKey;
    static inline std::string appStoreURL;              // "AppStoreURL"
    static inline std::string iosClientInstallUrl;      // configuration root + "IOS_Client_Install"
    static inline std::string androidClientInstallUrl;  // configuration root + "Android_Client_Install"
    static inline bool errorLogPhoneOpen = false;       // "ErrorLogPhoneOpen"
    static inline std::string errorLogUrl;              // "ErrorLogUrl": error-log upload address
    static inline std::string errorLogUrlID;            // "ErrorLogUrlId"
    static inline std::string nativeErrorUrl;           // "NativeErrorUrl"
    static inline std::string loginErrorLogUrlId;       // "loginErrorLogUrlId"
    static inline std::string loginErrorLogUrl;         // "loginErrorLogUrl"
    static inline std::string channelAppId;             // "channelAppId"
    static inline std::string channelAppKey;            // "channelAppKey" (secret)
    static inline std::string channelAppSecret;         // "channelAppSecret" (secret)
    static inline bool exchangeOpen = false;            // "ExchangeOpen"
    static inline std::string stateServerIp;            // "StateServerIp"
    static inline int32_t stateServerPort = 0;          // "StateServerPort"
    static inline int32_t stateServerIssuerId = 0;      // "StateServerIssuerId"
    static inline int32_t cryptoType = 0;               // "CryptoType": the game connection's encryption
    static inline std::string appstorereceipturl;       // "AppStoreReceiptUrl" (App Store channel only)
    // Advertisement page address of the App Store channel ("showAppAdUrl"); empty when none.
    static inline std::string m_ShowAppAdUrl;
    // Loading-panel texts.
    static inline std::string LOADING_ADVANCE = "加载";
    static inline std::string LOADING_GETSERVERLIST = "正在连接服务器...";
    static inline std::string LOADING_CHECKRESOURCES = "检查资源更新";
    static inline std::string LOADING_UPDATERESOURCES = "资源更新中,请稍候...";
    static inline std::string LOADING_LAODINGRESOURCES = "加载资源中(不需要流量),请稍候...";
    static inline std::string LOADING_ANALYSERESOURCES = "解析资源";
    static inline std::string LOADING_ENTERSCENE = "进入游戏";
    // Confirmation of a resource download; "X" stands for the size.
    static inline std::string UPDATE_TIPS =
        "检查到新版本更新,本次更新包大小XMB,点击确认下载更新，点击取消退出游戏。建议在Wifi环境下更新。";
    static inline std::string COMMON_OK = "确认";
    static inline std::string COMMON_CANCEL = "取消";

    // ---- the resource information -------------------------------------------------------
    // Applies the downloaded resource information (XmlFile's ResourceInfoMap) to the settings
    // above and to COMMDEF's switches; configurationRoot is the scheme and host of the
    // configuration server that delivered it. Each value is checked before it is stored:
    // ports 1 to 65535, integers decimal int32, "CryptoType" one the connection speaks (0, 1,
    // 3, 4, 99), a host name or IP literal for "StateServerIp", http or https addresses
    // without user part, and joined values beginning with "/" so that they stay on the
    // configuration root. A rejected or missing key keeps its previous setting; all of them
    // are named in one error line (without their values), and the other keys still apply.
    // Then sets the game connection's encryption type and, on the "appstore" channel, the
    // receipt address.
    void InitResouceInfo(const std::string& configurationRoot);

    // ---- the server clock -------------------------------------------------------------------
    // Milliseconds since 1970-01-01 08:00:00 UTC (a fixed UTC+8 epoch, not the machine's
    // time zone) by the local clock, plus DetaTimeBetweenServeAndClient: once the server-time
    // reply has set the offset, the game server's clock. The sum wraps instead of overflowing.
    int64_t GetSystemTime() const;
    // The device's UTC time plus the offset, as a date and time.
    DateTime GetSystemTimeDate() const;
    // A server time in milliseconds as a date and time: 1970-01-01 08:00:00 + ms.
    static DateTime GetDateTime(int64_t ms);

    // The local reading GetSystemTime adds the offset to: milliseconds since
    // 1970-01-01 08:00:00 UTC, truncated.
    static int64_t LocalMilliseconds();

    // Tests drive the clock: a function returning the local reading in its place (nullptr
    // restores the machine clock).
    using LocalClock = int64_t (*)();
    static void SetLocalClock(LocalClock clock);

    // Back to the first-use state: the session and every setting at its initial value, offset 0,
    // machine clock, COMMDEF's switches off (log-out, tests).
    static void Reset();

    // The deployment's default bundle identifier.
    static constexpr std::string_view kDefaultBundleIdentifier = "com.example.client";

private:
    std::string m_version = "1.0.0";
    std::string m_bundleIdentifier{kDefaultBundleIdentifier};
    std::string m_CallBackAddress;
    std::atomic<int64_t> deta_{0};
    std::string m_CanUpdateResourcePath;
    bool m_ApplicationIsQuit = false;
};

}  // namespace game
