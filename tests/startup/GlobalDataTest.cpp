// The shared client state: the resource information applied key by key with its checks, the
// server clock as dates, and the screen text.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <string>

#include "bridge/VeskoPluginsUtils.h"
#include "bridge/native/NativeSide.h"
#include "net/Client.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "startup/COMMDEF.h"
#include "startup/GlobalData.h"
#include "support/LogCapture.h"
#include "tables/XmlFile.h"

namespace game::global_data_test {
namespace {

using G = GlobalData;
// The root has no slash at its end. The joined keys bring their own leading slash, so "/res"
// follows the port directly and a value such as "@host" would change which machine the address
// means.
constexpr const char* kRoot = "http://203.0.113.7:8080";

// Every key of the resource information with a value that passes its check. The secrets carry
// markers that must never show in a log.
std::map<std::string, std::string> FullInfo() {
    // The map is returned by value, so a test can change or erase a key in its own copy without
    // touching the next test.
    return {
        {"accessID", "access-17"},
        {"accessPwd", "pw-SECRET-1"},
        {"seed", "seed-SECRET-2"},
        {"accessType", "3"},
        {"gameID", "40"},
        {"iosChanneltype", "1001"},
        {"WXOpen", "true"},
        {"wxAppletype", "applet"},
        {"wxiOSId", "wx123"},
        {"AppStoreURL", "https://apps.example.com/app/id1"},
        {"Register_Server_Url", "http://register.example.com/reg"},
        {"IOS_Client_Install", "/install/ios.html"},
        {"Android_Client_Install", "/install/android.apk"},
        {"IOSPushLCE", "push-lce"},
        {"ErrorLogPhoneOpen", "true"},
        {"ErrorLogUrl", "http://logs.example.com/upload"},
        {"ErrorLogUrlId", "7"},
        {"NativeErrorUrl", "http://logs.example.com/native"},
        {"channelAppId", "chan-app"},
        {"channelAppKey", "key-SECRET-3"},
        {"channelAppSecret", "secret-SECRET-4"},
        {"payCallBackURL", "https://pay.example.com/cb?x=1"},
        {"loginErrorLogUrlId", "9"},
        {"loginErrorLogUrl", "http://logs.example.com/login"},
        {"StateServerIp", "state.example.com"},
        {"StateServerPort", "9001"},
        {"StateServerIssuerId", "12"},
        {"CryptoType", "4"},
        {"showAppAdUrl", "https://ad.example.com/page"},
        {"ExchangeOpen", "true"},
        {"ActionResourceUpdata", "true"},
        {"Client_Resource_Update", "/res"},
        {"AppStoreReceiptUrl", "https://buy.example.com/verifyReceipt"},
    };
}

// The settings under test are static and outlive a test, so the fixture clears them both before
// and after. The platform matters too, because it decides the last part of the package address.
class ResourceInformation : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        G::Reset();
        XmlFile::Reset();
        engine::Application::set_platform(engine::RuntimePlatform::IPhonePlayer);
    }
    void TearDown() override {
        G::Reset();
        XmlFile::Reset();
        engine::Application::Reset();
        // InitResouceInfo hands the encryption type on to the shared game connection. Leaving 99
        // there means a later test that reads 4 (full information) or 0 (kept start value) must
        // have got it from its own Apply.
        Client::GameSocket().setCryptoType(99);
    }

    // Stores the information (Register_Server_Url carries debugMode) and applies it.
    void Apply(const std::map<std::string, std::string>& values, const std::string& root = kRoot,
               const std::string& debugMode = "true") {
        TableMap<std::string, ResourceInfo> map;
        // The value goes into the third field and debugMode into the fourth, which stays empty for
        // the other keys.
        for (const auto& [key, value] : values)
            map.Add(key, ResourceInfo{key, key, value, key == "Register_Server_Url" ? debugMode : ""});
        // InitResouceInfo receives just the root and takes the entries from XmlFile, so the map
        // has to be stored there first.
        XmlFile::Instance().set_ResourceInfoMap(std::move(map));
        G::get_Instance().InitResouceInfo(root);
    }
    // The capture can hold errors from other code, so the lines are picked by their text. Changing
    // the wording of that error message makes the tests that expect one line fail and the ones
    // that expect none pass for nothing.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> lines;
        for (const std::string& l : log_.Errors())
            if (l.find("Resource information") != std::string::npos) lines.push_back(l);
        return lines;
    }

    // As a member the capture is made before SetUp runs and goes after TearDown, so it covers the
    // whole test. gtest builds a new fixture for each test, which starts the log empty.
    testsupport::LogCapture log_;
};

TEST_F(ResourceInformation, EveryKeySetsItsSettingAndNoSecretIsLogged) {
    // The channel is set before Apply because the ad page and the receipt address are taken over
    // on the App Store channel alone; with "Vesko" the two checks further down would fail.
    G::get_Instance().ChannelName = "appstore";
    Apply(FullInfo());
    EXPECT_EQ(G::accessId, "access-17");
    EXPECT_EQ(G::accessPassword, "pw-SECRET-1");
    EXPECT_EQ(G::seed, "seed-SECRET-2");
    EXPECT_EQ(G::accessType, "3");
    EXPECT_EQ(G::gameId, "40");
    EXPECT_EQ(G::channelId, "1001");
    EXPECT_TRUE(G::wxOpen);
    EXPECT_EQ(G::wxAppleID, "applet");
    EXPECT_EQ(G::wxiOSId, "wx123");
    EXPECT_EQ(G::appStoreURL, "https://apps.example.com/app/id1");
    EXPECT_EQ(G::registerServerUrl, "http://register.example.com/reg");
    // The install addresses are the root followed by the value, unlike the complete addresses
    // above, which are stored as they came.
    EXPECT_EQ(G::iosClientInstallUrl, "http://203.0.113.7:8080/install/ios.html");
    EXPECT_EQ(G::androidClientInstallUrl, "http://203.0.113.7:8080/install/android.apk");
    EXPECT_EQ(G::get_Instance().IOSPushLCE, "push-lce");
    EXPECT_TRUE(G::errorLogPhoneOpen);
    EXPECT_EQ(G::errorLogUrl, "http://logs.example.com/upload");
    EXPECT_EQ(G::errorLogUrlID, "7");
    EXPECT_EQ(G::nativeErrorUrl, "http://logs.example.com/native");
    EXPECT_EQ(G::channelAppId, "chan-app");
    EXPECT_EQ(G::channelAppKey, "key-SECRET-3");
    EXPECT_EQ(G::channelAppSecret, "secret-SECRET-4");
    EXPECT_EQ(G::get_Instance().get_CallBackAddress(), "https://pay.example.com/cb?x=1");
    EXPECT_EQ(G::loginErrorLogUrlId, "9");
    EXPECT_EQ(G::loginErrorLogUrl, "http://logs.example.com/login");
    EXPECT_EQ(G::stateServerIp, "state.example.com");
    EXPECT_EQ(G::stateServerPort, 9001);
    EXPECT_EQ(G::stateServerIssuerId, 12);
    EXPECT_EQ(G::cryptoType, 4);
    EXPECT_EQ(G::m_ShowAppAdUrl, "https://ad.example.com/page");
    // This comes from the debugMode field of the Register_Server_Url entry, which Apply fills with
    // "true" by default, and not from a key of its own.
    EXPECT_TRUE(G::debug);
    EXPECT_TRUE(G::exchangeOpen);
    // The one key ActionResourceUpdata sets both switches.
    EXPECT_TRUE(COMMDEF::IS_RES_UPDATER);
    EXPECT_TRUE(COMMDEF::IS_ASSETBUNDLE_LOAD);
    // The address is built from three pieces: the root, the value "/res" and a platform ending,
    // here "/Iphone" because SetUp chose the iPhone.
    EXPECT_EQ(G::get_Instance().versionUpdateUrl, "http://203.0.113.7:8080/res/Iphone");
    EXPECT_EQ(G::appstorereceipturl, "https://buy.example.com/verifyReceipt");
    EXPECT_EQ(Client::GameSocket().getCryptoType(), 4);
    EXPECT_TRUE(ErrorLines().empty());
    // This searches the whole log and not just the errors, so an ordinary message that prints a
    // password, seed, key or channel secret fails as well. The markers sit inside the values,
    // which makes one search enough for the four of them.
    for (const std::string& line : log_.Lines())
        EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

// One key changed from the full information: what it leaves in its setting, and whether it is
// named in the error line.
TEST_F(ResourceInformation, EdgeCasesAndRejectedValues) {
    struct Case {
        const char* what;
        const char* key;
        const char* value;  // nullptr: the key is missing
        // The check runs after Apply and reads the static settings directly, so the lambdas need
        // no captures.
        std::function<bool()> holds;
        // True when the error line must name the key. A false row covers values that are accepted
        // as well as values that are passed over without an error.
        bool named;
        engine::RuntimePlatform platform = engine::RuntimePlatform::IPhonePlayer;
        // The default channel is not the App Store, so the ad page and receipt keys are normally
        // passed over. Rows that need them applied give both the platform and the channel, since
        // the channel is the last field.
        const char* channel = "Vesko";
    };
    // A row changes one key and leaves the rest of the full information as it is, so an error line
    // can come from that key alone. An empty text and nullptr are different cases: empty means the
    // key is there without a value, nullptr that it is missing.
    const Case cases[] = {
        {"capital True is not true", "ActionResourceUpdata", "True",
         [] { return !COMMDEF::IS_RES_UPDATER && !COMMDEF::IS_ASSETBUNDLE_LOAD; }, false},
        {"empty update root stays empty", "Client_Resource_Update", "",
         [] { return G::get_Instance().versionUpdateUrl.empty(); }, false},
        {"Android packages", "Client_Resource_Update", "/res",
         [] { return G::get_Instance().versionUpdateUrl == std::string(kRoot) + "/res/Android"; }, false,
         engine::RuntimePlatform::Android},
        {"Windows editor as Android", "Client_Resource_Update", "/res",
         [] { return G::get_Instance().versionUpdateUrl == std::string(kRoot) + "/res/Android"; }, false,
         engine::RuntimePlatform::WindowsEditor},
        {"macOS editor as iPhone", "Client_Resource_Update", "/res",
         [] { return G::get_Instance().versionUpdateUrl == std::string(kRoot) + "/res/Iphone"; }, false,
         engine::RuntimePlatform::OSXEditor},
        {"empty port keeps the old one", "StateServerPort", "", [] { return G::stateServerPort == 1234; }, false},
        {"empty crypto type keeps the old one", "CryptoType", "", [] { return G::cryptoType == 3; }, false},
        {"WXOpen other than true leaves it", "WXOpen", "false", [] { return G::wxOpen; }, false},
        {"other flags follow the text", "ExchangeOpen", "yes", [] { return !G::exchangeOpen; }, false},
        {"empty address is no address", "ErrorLogUrl", "", [] { return G::errorLogUrl.empty(); }, false},
        {"IPv4 state server", "StateServerIp", "198.51.100.4", [] { return G::stateServerIp == "198.51.100.4"; },
         false},
        {"IPv6 state server", "StateServerIp", "2001:db8::1", [] { return G::stateServerIp == "2001:db8::1"; },
         false},
        {"ad page off the App Store channel", "showAppAdUrl", "https://ad.example.com/other",
         [] { return G::m_ShowAppAdUrl == "kept-ad"; }, false},
        {"receipt off the App Store channel", "AppStoreReceiptUrl", "https://buy.example.com/other",
         [] { return G::appstorereceipturl == "kept-receipt"; }, false},
        {"receipt key missing off the App Store", "AppStoreReceiptUrl", nullptr,
         [] { return G::appstorereceipturl == "kept-receipt"; }, false},
        {"ad page on the App Store channel", "showAppAdUrl", "https://ad.example.com/other",
         [] { return G::m_ShowAppAdUrl == "https://ad.example.com/other"; }, false,
         engine::RuntimePlatform::IPhonePlayer, "appstore"},
        // Rejected: the previous setting stays and the key is named.
        {"port 70000", "StateServerPort", "70000", [] { return G::stateServerPort == 1234; }, true},
        {"port 0", "StateServerPort", "0", [] { return G::stateServerPort == 1234; }, true},
        {"trailing letters", "StateServerIssuerId", "12ab", [] { return G::stateServerIssuerId == 5; }, true},
        {"leading blank", "StateServerIssuerId", " 12", [] { return G::stateServerIssuerId == 5; }, true},
        {"beyond int32", "StateServerIssuerId", "2147483648", [] { return G::stateServerIssuerId == 5; }, true},
        {"encryption type 2", "CryptoType", "2", [] { return G::cryptoType == 3; }, true},
        {"file address", "ErrorLogUrl", "file:///etc/passwd", [] { return G::errorLogUrl == "kept-log"; }, true},
        {"user part in an address", "payCallBackURL", "http://user@evil.example.com/cb",
         [] { return G::get_Instance().get_CallBackAddress() == "kept-cb"; }, true},
        {"control character in an address", "NativeErrorUrl", "http://logs.example.com/a\nb",
         [] { return G::nativeErrorUrl == "kept-native"; }, true},
        {"user part as state server", "StateServerIp", "@host", [] { return G::stateServerIp == "kept-ip"; }, true},
        {"bad IPv4 as state server", "StateServerIp", "300.1.1.1", [] { return G::stateServerIp == "kept-ip"; },
         true},
        {"joined value off the root", "IOS_Client_Install", "@evil.example.com/x",
         [] { return G::iosClientInstallUrl == "kept-ios"; }, true},
        {"update root off the root", "Client_Resource_Update", ".evil.example.com",
         [] { return G::get_Instance().versionUpdateUrl == "kept-update"; }, true},
        {"missing key", "gameID", nullptr, [] { return G::gameId == "kept-game"; }, true},
        {"missing switch keeps the switches", "ActionResourceUpdata", nullptr,
         [] { return COMMDEF::IS_RES_UPDATER && !COMMDEF::IS_ASSETBUNDLE_LOAD; }, true},
        {"receipt key missing on the App Store", "AppStoreReceiptUrl", nullptr,
         [] { return G::appstorereceipturl == "kept-receipt"; }, true, engine::RuntimePlatform::IPhonePlayer,
         "appstore"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share the static settings, so both these and the log are cleared at the top.
        // Otherwise a value or an error line from the row before could satisfy or break this one.
        G::Reset();
        log_.Clear();
        engine::Application::set_platform(c.platform);
        G::get_Instance().ChannelName = c.channel;
        // Previous settings that a kept-out value must leave in place.
        G::stateServerPort = 1234;
        // The kept values differ from the ones in the full information, for example 5 against 12
        // here and 3 against 4 for the encryption type. A check can therefore tell a setting that
        // was left alone from one that was applied.
        G::stateServerIssuerId = 5;
        G::cryptoType = 3;
        G::wxOpen = true;
        G::errorLogUrl = "kept-log";
        G::nativeErrorUrl = "kept-native";
        G::get_Instance().set_CallBackAddress("kept-cb");
        G::stateServerIp = "kept-ip";
        G::iosClientInstallUrl = "kept-ios";
        G::get_Instance().versionUpdateUrl = "kept-update";
        G::gameId = "kept-game";
        G::m_ShowAppAdUrl = "kept-ad";
        G::appstorereceipturl = "kept-receipt";
        // The two switches start out different on purpose. "true" makes both true and "True" makes
        // both false, so the pair true and false can survive only if the key was not applied at
        // all.
        COMMDEF::IS_RES_UPDATER = true;
        COMMDEF::IS_ASSETBUNDLE_LOAD = false;

        std::map<std::string, std::string> info = FullInfo();
        // The test is for a null pointer, not for an empty text, so a row with "" stores an empty
        // value and does not erase the key.
        if (c.value)
            info[c.key] = c.value;
        else
            info.erase(c.key);
        Apply(info);
        EXPECT_TRUE(c.holds());
        std::vector<std::string> errors = ErrorLines();
        if (c.named) {
            // ASSERT leaves the test at once when the count is wrong, which keeps errors[0] below
            // from reading an empty vector.
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_NE(errors[0].find(c.key), std::string::npos) << errors[0];
            if (c.value) {
                // Some rejected values are very short, such as "0" and "2". The error line must
                // therefore not contain these digits anywhere, so adding a count or a code to the
                // message would break this check.
                EXPECT_EQ(errors[0].find(c.value), std::string::npos) << "the value is not shown";
            }
        } else {
            // gtest evaluates the streamed text only when the check fails, that is when there is
            // at least one line, so errors[0] is not read from an empty vector.
            EXPECT_TRUE(errors.empty()) << errors[0];
        }
        // The other keys still apply.
        EXPECT_EQ(G::accessId, "access-17");
        // This key sorts after many of the others in the map, so together with the access ID it
        // shows that a rejected key does not end the run early.
        EXPECT_EQ(G::loginErrorLogUrl, "http://logs.example.com/login");
    }
}

TEST_F(ResourceInformation, SeveralBadKeysShareOneLineWithoutValues) {
    std::map<std::string, std::string> info = FullInfo();
    info["StateServerPort"] = "70000";
    info["CryptoType"] = "2";
    // The bad address carries a marker itself, so the search below also covers a rejected value
    // that would be quoted in the error line.
    info["ErrorLogUrl"] = "file:seed-SECRET-2";
    info.erase("channelAppSecret");
    Apply(info);
    std::vector<std::string> errors = ErrorLines();
    // Three rejected values and one missing key are gathered and reported together, so there is
    // one line and not four.
    ASSERT_EQ(errors.size(), 1u);
    for (const char* key : {"StateServerPort", "CryptoType", "ErrorLogUrl", "channelAppSecret"})
        EXPECT_NE(errors[0].find(key), std::string::npos) << key;
    for (const std::string& line : log_.Lines()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
    // The key and the secret are judged separately: with channelAppSecret missing, channelAppKey
    // is still applied.
    EXPECT_EQ(G::channelAppKey, "key-SECRET-3");
    // The kept type (0 at start) is what the game connection gets.
    EXPECT_EQ(Client::GameSocket().getCryptoType(), 0);
}

TEST_F(ResourceInformation, RootThatIsNoWebAddressKeepsTheJoinedKeys) {
    G::iosClientInstallUrl = "kept";
    // Three keys are joined with the root: the two install addresses and the package address. With
    // a root that is not a web address none of them can pass, although their own values are fine.
    Apply(FullInfo(), "file:///var/mobile");
    EXPECT_EQ(G::iosClientInstallUrl, "kept");
    // No earlier value was set for these two, so keeping the old setting means that they stay
    // empty, as the reset in SetUp left them.
    EXPECT_TRUE(G::androidClientInstallUrl.empty());
    EXPECT_TRUE(G::get_Instance().versionUpdateUrl.empty());
    ASSERT_EQ(ErrorLines().size(), 1u);
    EXPECT_NE(ErrorLines()[0].find("Client_Resource_Update"), std::string::npos);
    EXPECT_EQ(G::stateServerPort, 9001);  // the rest applies
}

TEST_F(ResourceInformation, DebugModeOfTheRegisterEntry) {
    // The text must be exactly "true" here; a capital letter turns it off.
    // InitializedMgr::ReadTruth is looser and takes any letter case, so the two should not be
    // swapped without thought.
    Apply(FullInfo(), kRoot, "True");
    EXPECT_FALSE(G::debug);
    // The second run must replace the false of the first, so the setting follows the latest
    // information.
    Apply(FullInfo(), kRoot, "true");
    EXPECT_TRUE(G::debug);
}

// After the keys: the chat application is registered and asked for, and the installation's
// first run sends the custom event "2" once (the App Store channel as "0").
TEST_F(ResourceInformation, TheChatAppIsRegisteredAndTheFirstRunIsReportedOnce) {
    game::native::NativeSide::Instance().Reset();
    game::VeskoPluginsUtils::Reset();
    // The preference "frist" marks that the first run has been reported. It is stored apart from
    // the settings that SetUp resets, so it has to be deleted by name.
    engine::PlayerPrefs::DeleteKey("frist");
    struct Case {
        const char* channelName;
        const char* channelSent;
    };
    for (const Case c : {Case{"appstore", "0"}, Case{"Vesko", "ios-7"}}) {
        SCOPED_TRACE(c.channelName);
        // Without this the second channel would count as a later run, because the first one has
        // already stored the mark.
        engine::PlayerPrefs::DeleteKey("frist");
        G::get_Instance().ChannelName = c.channelName;
        game::native::NativeSide::Instance().ClearCalls();
        // Two keys are enough here. The others count as missing, which gives an error line that
        // this test does not look at, and the steps after the keys still run.
        Apply({{"wxiOSId", "wx-1"}, {"iosChanneltype", "ios-7"}});
        auto& native = game::native::NativeSide::Instance();
        ASSERT_EQ(native.CallsOf("U3DWeChatRegister").size(), 1u);
        EXPECT_EQ(native.CallsOf("U3DWeChatRegister")[0].args.at(0), game::native::NativeValue::Text("wx-1"));
        EXPECT_EQ(native.CountOf("U3DWeChatCheck"), 1u);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("frist"), 1);
        const auto events = native.CallsOf("U3DCustomEvent");
        ASSERT_EQ(events.size(), 1u);
        // The second argument is the channel: "ios-7" from the information for "Vesko", but a
        // fixed "0" for the App Store channel although the same key was applied. The map holds no
        // gameID, so the "40" at the end does not come from it.
        EXPECT_EQ(events[0].args, (std::vector<game::native::NativeValue>{
                                      game::native::NativeValue::Text("2"), game::native::NativeValue::Text(c.channelSent),
                                      game::native::NativeValue::Text(""), game::native::NativeValue::Text("40")}));
        native.ClearCalls();
        // The calls were cleared just before, so the zero below counts this run alone. The mark is
        // now 1 and holds the event back.
        Apply({{"wxiOSId", "wx-1"}});  // a later run
        EXPECT_EQ(native.CountOf("U3DCustomEvent"), 0u);
    }
    // A mark left behind would make the next first-run test in this process see a later run.
    engine::PlayerPrefs::DeleteKey("frist");
    game::VeskoPluginsUtils::Reset();
    game::native::NativeSide::Instance().Reset();
}

TEST_F(ResourceInformation, NoDownloadedInformationChangesNothing) {
    COMMDEF::IS_ASSETBUNDLE_LOAD = true;
    G::stateServerPort = 77;
    // SetUp emptied XmlFile and no map is stored, so InitResouceInfo is called directly and not
    // through Apply. It must leave the settings as they are and report that once.
    G::get_Instance().InitResouceInfo(kRoot);
    EXPECT_TRUE(COMMDEF::IS_ASSETBUNDLE_LOAD);
    EXPECT_EQ(G::stateServerPort, 77);
    EXPECT_EQ(ErrorLines().size(), 1u);
}

// ---- clock and screen ------------------------------------------------------------------------

class ServerClock : public ::testing::Test {
protected:
    // The clock and the offset set by one test would otherwise reach the next, and the fixed texts
    // below are start values that need the reset state.
    void TearDown() override { G::Reset(); }
};

TEST_F(ServerClock, DatesOfTheServerClock) {
    // Dates are shown eight hours ahead of UTC, so zero milliseconds is 08:00. The next line takes
    // off 8 * 3600 * 1000 = 28800000 and lands on midnight.
    EXPECT_EQ(G::GetDateTime(0).ToString(), "1970-01-01 08:00:00");
    EXPECT_EQ(G::GetDateTime(-28800000).ToString(), "1970-01-01 00:00:00");
    // The seconds 1700000000 are 22:13:20 on 14 November in UTC; eight hours more cross midnight
    // into the 15th. The last three digits remain as milliseconds.
    EXPECT_EQ(G::GetDateTime(1700000000123).ToString(), "2023-11-15 06:13:20");
    EXPECT_EQ(G::GetDateTime(1700000000123).Millisecond(), 123);
    // Wild times stop at the ends of the date range.
    EXPECT_EQ(G::GetDateTime(INT64_MAX).Ticks(), DateTime::MaxTicks);
    // Adding eight hours to INT64_MAX would already overflow, so the limit must take effect
    // without first forming that sum. The low end stops at tick 0.
    EXPECT_EQ(G::GetDateTime(INT64_MIN).Ticks(), 0);

    // The device clock at 1970-01-02 08:00:01.5 UTC (the local reading counts from 08:00 UTC
    // of the first day), one hour behind the server.
    G::SetLocalClock([] { return int64_t{86401500}; });
    // 86401500 ms is one day (86400000) and 1.5 seconds. With eight hours added it reads 08:00:01
    // on the second day, and the half second is dropped from the text.
    EXPECT_EQ(G::get_Instance().GetSystemTimeDate().ToString(), "1970-01-02 08:00:01");
    // The offset is in milliseconds and is added to the device clock: 86401500 + 3600000 =
    // 90001500, one hour later than before.
    G::get_Instance().set_DetaTimeBetweenServeAndClient(3600000);
    DateTime date = G::get_Instance().GetSystemTimeDate();
    EXPECT_EQ(date.ToString(), "1970-01-02 09:00:01");
    EXPECT_EQ(date.Millisecond(), 500);
    // The date and the milliseconds agree: both are the device's UTC time plus the offset.
    EXPECT_EQ(G::GetDateTime(G::get_Instance().GetSystemTime()), date);
    // The clock reading is positive, so adding the largest offset would overflow. The date has to
    // stop at its end and not wrap round to the past.
    G::get_Instance().set_DetaTimeBetweenServeAndClient(INT64_MAX);
    EXPECT_EQ(G::get_Instance().GetSystemTimeDate().Ticks(), DateTime::MaxTicks);
}

TEST_F(ServerClock, ScreenResolutionAndFixedTexts) {
    engine::Screen::SetResolution(2048, 1536);
    // The text is width, an asterisk and height, in the order in which SetResolution takes them.
    EXPECT_EQ(G::get_Instance().get_ScreenResolution(), "2048*1536");
    engine::Screen::Reset();
    // After a reset the screen has its own default size, and the text follows it without a new
    // setting, so the resolution is read at the time of the call.
    EXPECT_EQ(G::get_Instance().get_ScreenResolution(), "1136*640");
    EXPECT_EQ(G::get_Instance().get_ProjectName(), "澜川记");
    EXPECT_EQ(G::get_Instance().get_Version(), "1.0.0");
    EXPECT_EQ(G::get_Instance().ChannelName, "Vesko");
    EXPECT_TRUE(G::get_Instance().NeedShowSystemNotice);
    EXPECT_EQ(G::m_LoginType, LoginType::None);
}

}  // namespace
}  // namespace game::global_data_test
