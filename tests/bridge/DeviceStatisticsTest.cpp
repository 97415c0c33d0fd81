// Device queries, forwards and the statistics and error-log calls.
#include <filesystem>
#include <fstream>

#include "BridgeFixture.h"
#include "bridge/native/NativeInterface.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/iPhone.h"
#include "startup/GlobalData.h"
#include "support/LogCapture.h"

namespace device_statistics_test {

namespace {

using game::VeskoPluginsUtils;
using game::native::NativeValue;
using Device = bridgetest::BridgeTest;

TEST_F(Device, BatteryLevelIsTheGeneralNumberForm) {
    const std::pair<double, const char*> cases[] = {
        {57, "57"}, {57.5, "57.5"}, {-100, "-100"}, {1.0 / 3, "0.333333333333333"}};
    for (const auto& [level, text] : cases) {
        native().SetReturn("U3DgetBatteryLevel", NativeValue::Double(level));
        std::vector<std::string> seen;
        facade().U3DgetBatteryLevel({&seen, [&](const std::string& t) { seen.push_back(t); }});
        EXPECT_EQ(seen, std::vector<std::string>{text});  // before the call returned
    }
}

TEST_F(Device, DeviceTypeAndTokenAnswerAtOnce) {
    engine::iPhone::set_generation(engine::iPhoneGeneration::iPhone5S);
    std::vector<std::string> first, second;
    facade().getDeviceType({&first, [&](const std::string& t) { first.push_back(t); }});
    facade().getDeviceType({&second, [&](const std::string& t) { second.push_back(t); }});
    EXPECT_EQ(first, std::vector<std::string>{"iPhone5S"});
    EXPECT_EQ(second, std::vector<std::string>{"iPhone5S"});
    engine::iPhone::set_generation(static_cast<engine::iPhoneGeneration>(777));
    facade().getDeviceType({&second, [&](const std::string& t) { second.push_back(t); }});
    EXPECT_EQ(second.back(), "777");
    engine::iPhone::set_generation(engine::iPhoneGeneration::Unknown);
    native().SetReturn("U3DGetDeviceToke", NativeValue::Text("A1B2"));
    std::vector<std::string> tokens;
    facade().U3DGetDeviceToken({&tokens, [&](const std::string& t) { tokens.push_back(t); }});
    facade().U3DSendMacAddress("mac");
    EXPECT_EQ(tokens, (std::vector<std::string>{"A1B2", "mac"}));
}

TEST_F(Device, TheNetworkQueryReadsSetPhoneInfo) {
    std::vector<bool> seen;
    facade().U3DCallIsNetworkAvailable({&seen, [&](bool b) { seen.push_back(b); }});
    EXPECT_EQ(native().CountOf("U3DgetPhoneInfo"), 1u);
    const std::string base = "deviceName=d&freeMemory=1&gameVersion=1&sysVersion=9&ramMemory=1";
    facade().OncallIsNetworkAvailableCallback(base + "&useMemory=2&net=0");
    facade().OncallIsNetworkAvailableCallback(base + "&useMemory=2&net=wifi");
    testsupport::LogCapture log;
    facade().OncallIsNetworkAvailableCallback(base + "&net=1");  // no useMemory
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(log.Count("useMemory"), 1u);
    VeskoPluginsUtils::Reset();
    testsupport::LogCapture empty;
    facade().U3DgetPhoneInfo();
    facade().OncallIsNetworkAvailableCallback(base + "&useMemory=2&net=1");
    EXPECT_TRUE(empty.Contains("getNetworkAvailableHandler = null ,bool = " + base + "&useMemory=2&net=1"));
}

TEST_F(Device, MemoryAndProcessorQueriesOnlyStore) {
    int calls = 0;
    facade().U3DGetFreeMemorySize({&calls, [&](const std::string&) { ++calls; }});
    facade().U3DGetAllMemorySize({&calls, [&](const std::string&) { ++calls; }});
    facade().U3DGetCpuInfo({&calls, [&](const std::string&, const std::string&, const std::string&,
                                        const std::string&, const std::string&) { ++calls; }});
    facade().OngetCpuInfoCallback("{}");
    EXPECT_TRUE(native().Calls().empty());
    EXPECT_EQ(calls, 0);
}

TEST_F(Device, ChannelVersionAndUpdateAnswersGoToTheLatestCallback) {
    std::vector<std::string> a, b;
    facade().GetChannelName({&a, [&](const std::string& t) { a.push_back(t); }});
    facade().GetChannelName({&b, [&](const std::string& t) { b.push_back(t); }});
    facade().GetChannelNameCallback("com.vesko.game");
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(b, std::vector<std::string>{"com.vesko.game"});
    EXPECT_EQ(native().CountOf("U3DGetChannelName"), 2u);
    std::vector<bool> updates;
    facade().SetCheckUpdate(
        VeskoPluginsUtils::CheckUpdateHandler(&updates, [&](bool u) { updates.push_back(u); }));
    facade().U3DCheckUpdate("ios://u", "android://u");
    facade().SetCheckUpdate(true);
    facade().SetCheckUpdate(false);
    EXPECT_EQ(updates, (std::vector<bool>{true, false}));
    auto check = native().CallsOf("U3DCheckUpdateForUrl");
    ASSERT_EQ(check.size(), 1u);
    EXPECT_EQ(check[0].args.size(), 1u);
    EXPECT_EQ(check[0].args[0].text, "ios://u");
}

TEST_F(Device, TheAdvertisementShowsOnlyOnAppStoreWithAnAddress) {
    struct Case {
        const char* channel;
        const char* url;
        bool shown;
    };
    const Case cases[] = {
        {"appstore", "http://ad", true}, {"appstore", "", false}, {"Vesko", "http://ad", false}};
    for (const auto& c : cases) {
        native().ClearCalls();
        game::GlobalData::get_Instance().ChannelName = c.channel;
        game::GlobalData::m_ShowAppAdUrl = c.url;
        facade().ShowADFromURL();
        EXPECT_EQ(native().CountOf("U3DShowADFromURL"), c.shown ? 1u : 0u) << c.channel << " " << c.url;
    }
    game::GlobalData::Reset();
}

TEST_F(Device, ForwardsPassTheirArgumentsAndNoOpsNothing) {
    facade().U3DNotifySpecialTime("t", "2026-12-26 20:00:00", "c", 1, 20, 0);
    facade().U3DStartANotfi("n", 60, "ctx");
    facade().U3DSaveDataToDevice("k", "v", true);
    facade().U3DSendFileToServer("f", "id", "http://s", 50);
    facade().U3DStartPushService("k", "h", "p");
    facade().U3DStopPushService();
    facade().U3DInitMsgPush();
    facade().U3DRegisterWeChat("wx");
    auto calls = native().Calls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].name, "U3DStartANotfiWithDay");
    EXPECT_EQ(calls[0].args.size(), 3u);
    EXPECT_EQ(calls[1].args[1], NativeValue::Int(60));
    EXPECT_EQ(calls[2].args[2], NativeValue::Bool(true));
    EXPECT_EQ(calls[3].args[3], NativeValue::Int(50));
    EXPECT_EQ(calls[4].name, "U3DInitPushMsg");
    EXPECT_EQ(calls[5].name, "U3DWeChatRegister");
}

TEST_F(Device, StatisticsLaunchOncePerRunAndActivationOncePerInstallation) {
    auto names = [this] {
        std::vector<std::string> out;
        for (const auto& c : native().Calls()) out.push_back(c.name);
        native().ClearCalls();
        return out;
    };
    facade().U3DDataCollectionInit(101, 7, "1.2.3.4", "acc", "role", "ch", false);
    EXPECT_EQ(names(),
              (std::vector<std::string>{"U3DDataCollectionInit", "U3DAppLuncher", "U3DCollectActivation"}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ActivationFrist"), 1);
    facade().U3DDataCollectionInit(101, 7, "1.2.3.4", "acc", "role", "ch", false);
    EXPECT_EQ(names(), std::vector<std::string>{"U3DDataCollectionInit"});
    VeskoPluginsUtils::Reset();  // the next run, same installation
    facade().U3DDataCollectionInit(101, 7, "1.2.3.4", "acc", "role", "ch", false);
    EXPECT_EQ(names(), (std::vector<std::string>{"U3DDataCollectionInit", "U3DAppLuncher"}));
}

TEST_F(Device, ThirtyTwoBitTimesWidenWithTheirSign) {
    facade().U3DLoginOut(-5, 9);
    facade().U3DCollectLogin(-2147483647 - 1);
    facade().U3DCollectBackGround(12, 3);
    facade().U3DCustomEvent(4, 99, "c");
    facade().U3DCustomEvent("e", "ch", "a", "g", "1920x1080");
    auto calls = native().Calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].args, std::vector<NativeValue>{NativeValue::Long(-5)});
    EXPECT_EQ(calls[1].args, std::vector<NativeValue>{NativeValue::Long(-2147483648LL)});
    EXPECT_EQ(calls[2].args, std::vector<NativeValue>{NativeValue::Long(12)});
    EXPECT_EQ(calls[3].name, "U3DCustomLogoutEvent");
    EXPECT_EQ(calls[3].args, (std::vector<NativeValue>{NativeValue::Int(4), NativeValue::Text("c")}));
    EXPECT_EQ(calls[4].args.size(), 4u);
}

TEST_F(Device, LogCollectorInitStopsOnAnEmptyAddressNotAnAbsentOne) {
    auto init = [this](std::optional<std::string> url, std::optional<std::string> file) {
        facade().LogCollectorInit(url, file, "n", "proj", "1.0", "role", "", "iPhone5S", "", "", "", "ch",
                                  "101", true);
    };
    init(std::string(""), std::string("http://id"));
    init(std::string("http://log"), std::string(""));
    EXPECT_TRUE(native().Calls().empty());
    EXPECT_FALSE(facade().mLogCollector);
    init(std::nullopt, std::string("http://id"));
    ASSERT_TRUE(facade().mLogCollector);
    EXPECT_EQ(facade().mLogCollector->urlId, "http://id");
    EXPECT_EQ(facade().mLogCollector->projectName, "proj");
    auto catcher = native().CallsOf("U3DinitExceptionCatch");
    ASSERT_EQ(catcher.size(), 1u);
    EXPECT_EQ(catcher[0].args,
              (std::vector<NativeValue>{NativeValue::Text("proj"), NativeValue::Text("101"),
                                        NativeValue::Text("role"), NativeValue::Text(""),
                                        NativeValue::Text("http://id"), NativeValue::Bool(true)}));
}

TEST_F(Device, ThePreLoginLogIsSentOnlyWhenItExists) {
    testsupport::LogCapture log;
    facade().SendLoginLog("ch", "http://id", "1.0", "0", "UnityLog/LogBefore.txt");
    EXPECT_TRUE(log.Contains("==================SendLoginLog >> false"));
    EXPECT_EQ(native().CountOf("U3DpostUpdateNetworkInfo"), 0u);
    std::string path = facade().get_GetLogCollector()->LoginLogPath();
    std::ofstream(path) << "before login\n";
    facade().SendLoginLog("ch", "http://id", "1.0", "0", "UnityLog/LogBefore.txt");
    EXPECT_EQ(native().CountOf("U3DpostUpdateNetworkInfo"), 1u);
    facade().DeleteLog();
    EXPECT_TRUE(log.Contains("==========DeleteLog==========="));
    EXPECT_FALSE(std::filesystem::exists(path));
    facade().OnOpenGLLogCallbackCallback("Apple A7");
    EXPECT_EQ(facade().mLogCollector->moblieInfo, "GPU:Apple A7;");
    facade().U3Dcrash();
    EXPECT_EQ(native().CountOf("BREAK"), 1u);
}

}  // namespace

}  // namespace device_statistics_test
