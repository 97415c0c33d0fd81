/*
 * Turns the downloaded key and value table into the client's shared settings and keeps the clock
 * that follows the game server. InitResouceInfo passes the values through a ResourceInfoApplier,
 * which checks them, leaves a field untouched when its value is refused and gathers the refused
 * keys for one log line; the stored settings are then handed to the plug-in facade and the game
 * connection. The time functions build on LocalMilliseconds, which counts from 08:00 UTC on the
 * first day of 1970, and add the server offset. ChannelName must be set before InitResouceInfo
 * runs, because it decides which keys are read.
 */
#include "startup/GlobalData.h"

#include <chrono>
#include <optional>
#include <vector>

#include "bridge/VeskoPluginsUtils.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "startup/COMMDEF.h"
#include "startup/ConfigValues.h"
#include "tables/XmlFile.h"

namespace game {

namespace {
// Null means the machine clock. The pointer is atomic so that SetLocalClock can swap it while
// another thread is reading the time.
std::atomic<GlobalData::LocalClock> g_localClock{nullptr};
// 1970-01-01 08:00:00 UTC in milliseconds of the Unix epoch.
constexpr int64_t kEpochOffsetMs = 8LL * 3600 * 1000;
// 1970-01-01 08:00:00 as a date without zone.
const DateTime kServerEpoch = DateTime::FromTicks(DateTime::UnixEpochTicks + kEpochOffsetMs * DateTime::TicksPerMillisecond);

// The encryption types the game connection speaks (none, DES, triple-DES, AES, random).
bool IsCryptoType(int32_t type) {
    // The accepted numbers have gaps: 2 is refused although 1 and 3 pass, so a range test cannot
    // replace this list.
    return type == 0 || type == 1 || type == 3 || type == 4 || type == 99;
}

// Applies the keys of one resource information, collecting what it had to keep out.
class ResourceInfoApplier {
public:
    // Map and root are held by reference and must outlive this object. The root is tested once
    // here, and Joined uses the result for each path.
    ResourceInfoApplier(const TableMap<std::string, ResourceInfo>& map, const std::string& root)
        : map_(map), root_(root), rootOk_(ConfigValues::IsWebAddress(root)) {}

    // The entry of the key; a missing one is noted.
    const ResourceInfo* Entry(std::string_view key) {
        // The pointer goes into the map and is valid only as long as the map keeps the entry.
        // Callers skip their assignment on null, which is how a missing key keeps its old setting.
        const ResourceInfo* entry = map_.Find(key);
        if (!entry) Reject(key, "missing");
        return entry;
    }
    void Text(std::string_view key, std::string& field) {
        if (const ResourceInfo* e = Entry(key)) field = e->infoValue;
    }
    // Exactly "true" sets the flag; anything else clears it.
    void Flag(std::string_view key, bool& field) {
        if (const ResourceInfo* e = Entry(key)) field = e->infoValue == "true";
    }
    // An address, or an empty text (no address).
    void Address(std::string_view key, std::string& field) {
        const ResourceInfo* e = Entry(key);
        if (!e) return;
        // An empty value skips the address test and is stored, so the server can clear an address
        // on purpose; a missing key cannot do that.
        if (!e->infoValue.empty() && !ConfigValues::IsWebAddress(e->infoValue))
            return Reject(key, "not an http or https address without user part");
        field = e->infoValue;
    }
    // A path on the configuration root; the joined address, or nullopt when kept out.
    std::optional<std::string> Joined(std::string_view key, const std::string& value) {
        // The leading slash keeps the value out of the host name: ".b/x" put straight behind the
        // root would lengthen the host and lead to another server. An empty value passes and
        // yields the bare root.
        if (!value.empty() && value.front() != '/') {
            Reject(key, "does not begin with \"/\"");
            return std::nullopt;
        }
        if (ConfigValues::HasControlCharacter(value)) {
            Reject(key, "holds a control character");
            return std::nullopt;
        }
        // Tested last, so a fault in the value itself is the reason reported even when the root is
        // unusable too.
        if (!rootOk_) {
            Reject(key, "the configuration root is not an http or https address");
            return std::nullopt;
        }
        return root_ + value;
    }
    void JoinedAddress(std::string_view key, std::string& field) {
        if (const ResourceInfo* e = Entry(key))
            if (auto joined = Joined(key, e->infoValue)) field = std::move(*joined);
    }
    // An empty value keeps the number; others must be decimal int32 passing the check.
    template <class Check>
    void Number(std::string_view key, int32_t& field, Check check, std::string_view what) {
        const ResourceInfo* e = Entry(key);
        // Unlike Text and Address, an empty value here does not clear the field, and it is not
        // reported either.
        if (!e || e->infoValue.empty()) return;
        std::optional<int32_t> number = ConfigValues::ParseInt32(e->infoValue);
        if (!number) return Reject(key, "not a decimal integer");
        // The range check runs on the parsed number before the field is touched: with IsPort,
        // "70000" parses as an int32 but is refused, and the old port stays.
        if (!check(*number)) return Reject(key, what);
        field = *number;
    }
    void Host(std::string_view key, std::string& field) {
        const ResourceInfo* e = Entry(key);
        if (!e) return;
        if (!e->infoValue.empty() && !ConfigValues::IsHost(e->infoValue))
            return Reject(key, "not a host name or IP address");
        field = e->infoValue;
    }

    void Reject(std::string_view key, std::string_view reason) {
        // The first reason given for a key is the one that is reported.
        for (const std::string& done : rejectedKeys_)
            if (done == key) return;  // a key read twice is named once
        rejectedKeys_.emplace_back(key);
        if (!report_.empty()) report_ += ", ";
        report_ += std::string(key) + " (" + std::string(reason) + ")";
    }
    // One line naming every key kept out, without values (some are secrets).
    void Report() const {
        if (!report_.empty())
            engine::Debug::LogError("Resource information: kept the previous settings of " + report_);
    }

private:
    const TableMap<std::string, ResourceInfo>& map_;
    const std::string& root_;
    bool rootOk_;
    std::vector<std::string> rejectedKeys_;
    std::string report_;
};

// The folder of the platform's packages below the resource update root.
std::string_view PlatformFolder() {
    // The editors share the folder of the device they stand in for. On other platforms the empty
    // text leaves the update address without a folder.
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::IPhonePlayer:
        case engine::RuntimePlatform::OSXEditor:
            return "/Iphone";
        case engine::RuntimePlatform::Android:
        case engine::RuntimePlatform::WindowsEditor:
            return "/Android";
        default:
            return "";
    }
}

}  // namespace

GlobalData& GlobalData::get_Instance() {
    // Built on the first call; the language guarantees that this happens once even if several
    // threads arrive together.
    static GlobalData me;
    return me;
}

std::string GlobalData::get_ScreenResolution() const {
    return std::to_string(engine::Screen::width()) + "*" + std::to_string(engine::Screen::height());
}

void GlobalData::InitResouceInfo(const std::string& configurationRoot) {
    const TableMap<std::string, ResourceInfo>* map = XmlFile::Instance().get_ResourceInfoMap();
    // Without a table nothing below runs: the facade calls, the connection's encryption type and
    // the first-run event are skipped along with the settings.
    if (!map) {
        engine::Debug::LogError("Resource information: none downloaded; every setting keeps its value");
        return;
    }
    const bool appStore = ChannelName == "appstore";
    ResourceInfoApplier apply(*map, configurationRoot);
    apply.Text("accessID", accessId);
    apply.Text("accessPwd", accessPassword);
    apply.Text("seed", seed);
    apply.Text("accessType", accessType);
    apply.Text("gameID", gameId);
    apply.Text("iosChanneltype", channelId);
    // This switch can only be turned on here. "false" leaves an earlier true in place, which is
    // why Flag is not used.
    if (const ResourceInfo* e = apply.Entry("WXOpen"))
        if (e->infoValue == "true") wxOpen = true;
    apply.Text("wxAppletype", wxAppleID);
    apply.Text("wxiOSId", wxiOSId);
    apply.Address("AppStoreURL", appStoreURL);
    apply.Address("Register_Server_Url", registerServerUrl);
    apply.JoinedAddress("IOS_Client_Install", iosClientInstallUrl);
    apply.JoinedAddress("Android_Client_Install", androidClientInstallUrl);
    apply.Text("IOSPushLCE", IOSPushLCE);
    apply.Flag("ErrorLogPhoneOpen", errorLogPhoneOpen);
    apply.Address("ErrorLogUrl", errorLogUrl);
    apply.Text("ErrorLogUrlId", errorLogUrlID);
    apply.Address("NativeErrorUrl", nativeErrorUrl);
    apply.Text("channelAppId", channelAppId);
    apply.Text("channelAppKey", channelAppKey);
    apply.Text("channelAppSecret", channelAppSecret);
    apply.Address("payCallBackURL", m_CallBackAddress);
    apply.Text("loginErrorLogUrlId", loginErrorLogUrlId);
    apply.Address("loginErrorLogUrl", loginErrorLogUrl);
    apply.Host("StateServerIp", stateServerIp);
    apply.Number("StateServerPort", stateServerPort, ConfigValues::IsPort, "not a port from 1 to 65535");
    // Any int32 is accepted, so the reason text is never shown and may be empty.
    apply.Number("StateServerIssuerId", stateServerIssuerId, [](int32_t) { return true; }, "");
    apply.Number("CryptoType", cryptoType, IsCryptoType, "not an encryption type the connection speaks");
    // Asked for only on this channel, so that other channels do not report the key as missing.
    if (appStore) apply.Address("showAppAdUrl", m_ShowAppAdUrl);
    // The second read of this key takes its other column. It counts even when Address refused the
    // value above, and a missing entry is still named only once.
    if (const ResourceInfo* e = apply.Entry("Register_Server_Url")) debug = e->debugMode == "true";
    apply.Flag("ExchangeOpen", exchangeOpen);
    if (const ResourceInfo* e = apply.Entry("ActionResourceUpdata")) {
        // One value drives both switches, so updating resources and loading from asset bundles go
        // on and off together.
        COMMDEF::IS_RES_UPDATER = e->infoValue == "true";
        COMMDEF::IS_ASSETBUNDLE_LOAD = e->infoValue == "true";
    }
    if (const ResourceInfo* e = apply.Entry("Client_Resource_Update")) {
        // Handled apart because Joined would turn an empty value into the bare root, and an update
        // address would then seem to exist.
        if (e->infoValue.empty()) {
            versionUpdateUrl.clear();
        } else if (auto joined = apply.Joined("Client_Resource_Update", e->infoValue)) {
            // On an iPhone the value "/res" becomes the root followed by "/res/Iphone".
            versionUpdateUrl = *joined + std::string(PlatformFolder());
        }
    }

    auto& facade = VeskoPluginsUtils::get_getInstance();
    // Must come after the settings above, since it passes on the wxiOSId just read, or the
    // previous one if the key was missing.
    facade.U3DRegisterWeChat(wxiOSId);
    facade.U3DWeChatCheck();
    // The connection exists from the client's first use, so the type always reaches it.
    Client::GameSocket().setCryptoType(cryptoType);
    // Has to stay ahead of Report, or a refusal of this key would go unlogged.
    if (appStore) apply.Address("AppStoreReceiptUrl", appstorereceipturl);
    // The installation's first run is reported once; the flag stays for later runs.
    if (engine::PlayerPrefs::GetInt("frist") == 0) {
        engine::PlayerPrefs::SetInt("frist", 1);
        facade.U3DCustomEvent("2", appStore ? std::string("0") : channelId, RoleData::Instance().get_accoutName(), "40",
                              get_ScreenResolution());
    }
    // Called once at the end, so the line covers the refusals from all the keys read above.
    apply.Report();
}

int64_t GlobalData::LocalMilliseconds() {
    // The replacement's result is returned as it is, so it must already count from the 08:00
    // epoch; the shift below applies to the machine clock only.
    if (LocalClock clock = g_localClock.load(std::memory_order_acquire)) return clock();
    auto now = std::chrono::system_clock::now().time_since_epoch();
    // The shift is 28,800,000 ms: a machine reading of 28,800,000 gives 0, and an earlier one
    // gives a negative number.
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() - kEpochOffsetMs;
}

int64_t GlobalData::GetSystemTime() const {
    // The offset comes from the server; a wild value must not make the sum undefined.
    uint64_t sum = static_cast<uint64_t>(LocalMilliseconds()) +
                   static_cast<uint64_t>(get_DetaTimeBetweenServeAndClient());
    // Unsigned addition wraps where signed addition would be undefined: the largest int64 plus 1
    // comes out as the smallest.
    return static_cast<int64_t>(sum);
}

DateTime GlobalData::GetSystemTimeDate() const {
    // The device's UTC time is the local reading counted from the UTC+8 epoch date; the
    // offset is added apart so that a wild one stops at the edge of the date range.
    return kServerEpoch.AddMilliseconds(LocalMilliseconds()).AddMilliseconds(get_DetaTimeBetweenServeAndClient());
}

DateTime GlobalData::GetDateTime(int64_t ms) {
    // The result does not depend on the device's time zone: 0 gives 08:00:00 and 3,600,000 gives
    // 09:00:00 on the same day.
    return kServerEpoch.AddMilliseconds(ms);
}

void GlobalData::SetLocalClock(LocalClock clock) {
    // The release store pairs with the acquire load in LocalMilliseconds, so what was written
    // before the switch is visible to the thread that calls the new clock.
    g_localClock.store(clock, std::memory_order_release);
}

void GlobalData::Reset() {
    // Instance fields go through this reference and static ones are named directly. The values
    // repeat the initialisers in the class, so a changed default has to be changed in both places.
    GlobalData& me = get_Instance();
    me.m_version = "1.0.0";
    me.m_bundleIdentifier = std::string(kDefaultBundleIdentifier);
    me.ChannelName = "Vesko";
    me.DeviceToken.clear();
    me.DeviceType.clear();
    me.NeedShowSystemNotice = true;
    me.Is_GetShopList = false;
    me.versionUpdateUrl.clear();
    me.IOSPushLCE.clear();
    me.m_CallBackAddress.clear();
    me.set_DetaTimeBetweenServeAndClient(0);
    me.m_CanUpdateResourcePath.clear();
    me.m_ApplicationIsQuit = false;

    m_Validate.clear();
    m_UID.clear();
    m_SessionId.clear();
    m_LoginType = LoginType::None;
    for (std::string* text : {&registerServerUrl, &gameId, &accessId, &accessPassword, &accessType, &seed,
                              &wxAppleID, &wxiOSId, &channelId, &appStoreURL, &iosClientInstallUrl,
                              &androidClientInstallUrl, &errorLogUrl, &errorLogUrlID, &nativeErrorUrl,
                              &loginErrorLogUrlId, &loginErrorLogUrl, &channelAppId, &channelAppKey,
                              &channelAppSecret, &stateServerIp, &appstorereceipturl, &m_ShowAppAdUrl})
        text->clear();
    debug = wxOpen = errorLogPhoneOpen = exchangeOpen = false;
    // Only the stored number goes back to 0 here; the connection is given a type again when
    // InitResouceInfo next runs.
    stateServerPort = stateServerIssuerId = cryptoType = 0;
    COMMDEF::IS_ASSETBUNDLE_LOAD = false;
    COMMDEF::IS_RES_UPDATER = false;
    SetLocalClock(nullptr);
}

}  // namespace game
