// The start-up chain: the channel table, the device-level presets, the chain through the native
// side (SDK result, application check, plug-ins, resource update and its errors), the device
// token, and the pause, resume and quit handling kept for the run.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/render/GraphicsInfoApply.h"
#include "battle/render/GraphicsQualityManager.h"
#include "bridge/DataCollectionManager.h"
#include "bridge/NotifyManager.h"
#include "bridge/VeskoPluginsUtils.h"
#include "bridge/native/NativeSide.h"
#include "model/CommonData.h"
#include "model/GraphicsInfo.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "net/records/RoleRecords.h"
#include "platform/device/DeviceFacts.h"
#include "platform/engine/Application.h"
#include "platform/engine/Handheld.h"
#include "platform/engine/NotificationServices.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/engine/iPhone.h"
#include "startup/COMMDEF.h"
#include "startup/GlobalData.h"
#include "startup/InitializedMgr.h"
#include "startup/LoadingMgr.h"
#include "startup/ResourcesUpdater.h"
#include "platform/engine/WWW.h"
#include "platform/widgets/UIPanel.h"
#include "support/UIWorld.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

namespace game::initialized_mgr_test {
namespace {

using native::NativeSide;
using native::NativeValue;
using Level = GraphicsQualityManager::IPhoneLevel;

// The path ends in a slash so that the helpers below can append the label or the button. If the
// dialog's objects are renamed or moved, this is the place to change.
constexpr const char* kDialog = "UI Root/Camera/SystemInfoPanel/RealPanel/Info/";

std::vector<std::string> CallNames() {
    std::vector<std::string> out;
    for (const auto& call : NativeSide::Instance().Calls()) out.push_back(call.name);
    return out;
}

// The calls without the launch and activation reports that the statistics kit's start adds on
// the first run.
std::vector<native::NativeCall> PluginCalls() {
    // The order of the remaining calls is kept, which the plug-in test needs because it reads the
    // arguments by position.
    std::vector<native::NativeCall> out;
    for (const auto& call : NativeSide::Instance().Calls())
        if (call.name != "U3DAppLuncher" && call.name != "U3DCollectActivation") out.push_back(call);
    return out;
}

// The world in the bundled first scene; the start-up component waits for the test (its Start
// has not run before the first frame).
class Startup : public ::testing::Test {
protected:
    // The shared state is cleared before the scene loads, because loading creates the start-up
    // component and the code it brings along could already read what an earlier test left.
    void SetUp() override {
        NativeSide::Instance().Reset();
        VeskoPluginsUtils::Reset();
        DataCollectionManager::Instance().Reset();
        CommonData::Instance().Reset();
        LoadingMgr::enterGame = false;
        COMMDEF::IS_RES_UPDATER = false;
        GlobalData::get_Instance().ChannelName = "Vesko";
        // The component under test comes out of the bundled scene and is not built by hand. A
        // fatal failure in SetUp makes gtest skip the test body, so the tests can use mgr_ without
        // checking it.
        ASSERT_TRUE(engine::SceneManager::LoadScene("Initialization"));
        mgr_ = InitializedMgr::get_instance();
        ASSERT_NE(mgr_, nullptr);
        // The SDK start is its own test: here Start's request finds the start-up past it, and
        // each test runs the step it is about.
        mgr_->veskoSDKInitSuccess = true;
        // This first frame runs Start. The success flag had to be set before it, otherwise the
        // answer to Start's request would run the whole chain.
        world_.Step();
        // Whatever Start asked of the native side is dropped here, so a test counts its own calls
        // from zero.
        NativeSide::Instance().ClearCalls();
    }
    // The world is a member and is destroyed after this method, so the scene's objects still exist
    // while the shared state is put back.
    void TearDown() override {
        COMMDEF::IS_RES_UPDATER = false;
        // The clock of the pause test reads that test's own variable, so it must not stay in place
        // for later tests.
        GlobalData::SetLocalClock(nullptr);
        DataCollectionManager::Instance().Reset();
        CommonData::Instance().Reset();
        VeskoPluginsUtils::Reset();
        NativeSide::Instance().Reset();
        XmlFile::Reset();
        RoleData::Instance().set_RoleDetail(nullptr);
    }

    // The tests let a frame pass between opening the dialog and reading its texts.
    std::string DialogText() { return world_.LabelText(std::string(kDialog) + "LabelContent"); }
    std::string DialogCaption() { return world_.LabelText(std::string(kDialog) + "ButtonEnter/Label"); }
    bool TapDialog() { return world_.Tap(std::string(kDialog) + "ButtonEnter"); }
    // GetOpenUI gives null for a panel that is not open, so this also tells when the dialog has
    // been closed again.
    bool DialogOpen() { return UIMgr::Instance()->GetOpenUI("SystemInfoPanel") != nullptr; }
    bool LoadingOpen() { return UIMgr::Instance()->GetOpenUI("LoadingPanel") != nullptr; }

    // The stored map holds this one entry and replaces the one before it, so a test can call this
    // again to change the debug mode.
    void SetRegisterEntry(const std::string& value, const std::string& debugMode) {
        TableMap<std::string, ResourceInfo> infos;
        infos.Add("Register_Server_Url", ResourceInfo{"Register_Server_Url", "register", value, debugMode});
        // (the entry the downloaded resource information carries)
        XmlFile::Instance().set_ResourceInfoMap(std::move(infos));
    }

    widgets::testing::UIWorld world_;  // the bundled resources
    // Borrowed from the scene, not owned. The last test destroys the object itself, and the
    // pointer must not be used after that.
    InitializedMgr* mgr_ = nullptr;
};

TEST(StartupTables, ChannelsAreFoundByTheFirstEntryContainedInTheBundleIdentifier) {
    struct Case {
        const char* bundle;
        const char* channel;  // nullptr: no entry, the default stays
    };
    // The channel is not always the piece found in the identifier: "m4399" gives "4399", "sky"
    // gives "iTools" and "guopan" gives "xx". Order counts as well: "com.game.zor.pps" also
    // contains ".zor.pp", so the longer entry must stand before the shorter one in the table.
    const Case cases[] = {
        {"com.game.zor.appstore", "appstore"}, {"com.game.zor.joma", "joma"},
        {"com.game.zor.qihoo360", "qihoo360"}, {"com.game.zor.uc", "uc"},
        {"com.game.zor.mi", "mi"}, {"com.game.zor.baidu", "baidu"},
        {"com.game.zor.sy37", "sy37"}, {"com.game.zor.m4399", "4399"},
        {"com.game.zor.nearme.gamecenter", "oppo"}, {"com.game.zor.vivo", "vivo"},
        {"com.game.zor.huawei", "huawei"}, {"com.game.zor.lenovo", "lenovo"},
        {"com.game.zor.am", "am"}, {"com.game.zor.coolpad", "coolpad"},
        {"com.tencent.tmgp.zorsy", "yyb"}, {"com.game.zor.pps", "pps"},
        {"com.game.zor.pp", "pp"}, {"com.game.zor.xy", "xy"},
        {"com.game.zor.i4", "i4"}, {"com.game.zor.sky", "iTools"},
        {"com.game.zor.anzhi", "anzhi"}, {"com.game.zor.dl", "dl"},
        {"com.game.zor.wdj", "wdj"}, {"com.game.zor.ewan", "ewan"},
        {"com.game.zor.yyh", "yyh"}, {"com.game.zor.mzw", "mzw"},
        {"com.game.zor.youku", "youku"}, {"com.game.zor.sougo", "sougo"},
        {"com.game.zor.kugou", "kugou"}, {"com.game.zor.haima", "haima"},
        {"com.game.tongbu", "tbt"}, {"com.game.zor-91baidu", "91"},
        {"com.hzkm.lanchuanji", "iapple"}, {"com.game.zor.dianxin", "dx"},
        {"com.game.zor.yd", "yd"}, {"com.game.zor.lt", "lt"},
        {"com.game.zor.ky", "ky"}, {"com.game.zor.kaopu", "kaopu"},
        {"com.game.zor.leshi", "leshi"}, {"com.game.zor.le8", "le8"},
        {"com.game.zor.toutiao", "toutiao"}, {"com.game.zor.guopan", "xx"},
        {"com.game.zor.wyx", "sina"}, {"com.game.zor.bf_2015", "bf"},
        {"com.game.zor.mz", "meizu"}, {"com.game.zor.wogame", "liantong"},
        // A substring anywhere, not an ending; the longer text of a pair wins by its place.
        {"com.game.zor.joma.hd", "joma"}, {"x.zor.ppsx", "pps"}, {"x.zor.mzwplus", "mzw"},
        // Several entries occur: the one first in the table wins.
        {"a.zor.mz.zor.appstore", "appstore"},
        {"com.example.client", nullptr}, {"", nullptr}, {"com.ZOR.APPSTORE", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bundle);
        // A null result means that no entry matched. Letter case counts, as the identifier in
        // capitals shows, and an empty identifier matches nothing.
        const char* got = InitializedMgr::ChannelOf(c.bundle);
        if (!c.channel) {
            EXPECT_EQ(got, nullptr);
        } else {
            ASSERT_NE(got, nullptr);
            EXPECT_STREQ(got, c.channel);
        }
    }
}

TEST(StartupTables, GenerationsGiveTheirDeviceLevels) {
    // The levels do not follow the order of the numbers: 15 is low while 12 is medium, and 23 is
    // medium while 21 and 22 are high. A simple range comparison would not do. Numbers without an
    // entry, including 0 and -1, get the high level.
    const std::vector<std::pair<int, Level>> cases{
        {1, Level::Low},      {8, Level::Low},     {11, Level::Low},     {15, Level::Low},
        {12, Level::Medium},  {18, Level::Medium}, {19, Level::Medium},  {23, Level::Medium},
        {21, Level::High},    {22, Level::High},   {0, Level::High},     {24, Level::High},
        {10001, Level::High}, {10003, Level::High}, {-1, Level::High},
    };
    for (const auto& [generation, level] : cases) {
        SCOPED_TRACE(generation);
        EXPECT_EQ(InitializedMgr::IPhoneLevelOf(generation), level);
    }
}

TEST(StartupTables, DebugModeIsTrueOrFalseInAnyLetterCase) {
    // The result is an optional, and comparing it with a bool is true only when it holds a value
    // and that value is equal. An empty result would therefore fail here and not pass for false.
    EXPECT_EQ(InitializedMgr::ReadTruth("true"), true);
    EXPECT_EQ(InitializedMgr::ReadTruth("TRUE"), true);
    EXPECT_EQ(InitializedMgr::ReadTruth("False"), false);
    // The whole text must match, so a leading blank or an extra letter gives no value at all. The
    // caller decides what that means; initVeskoPlugins treats it as debug off.
    for (const char* bad : {"", "1", "yes", " true", "truee"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(InitializedMgr::ReadTruth(bad), std::nullopt);
    }
}

TEST_F(Startup, TheFirstRunSavesTheDevicesPresetAndLaterRunsKeepTheSavedOne) {
    // Generation 18 is a medium device in the level table, and the medium level saves the preset
    // GraphicsInfo(2).
    engine::iPhone::set_generation(static_cast<engine::iPhoneGeneration>(18));
    mgr_->targetEffectAnalysis();
    ASSERT_NE(CommonData::Instance().get_m_nGraphicsInfo(), nullptr);
    EXPECT_EQ(*CommonData::Instance().get_m_nGraphicsInfo(), GraphicsInfo(2));
    EXPECT_EQ(engine::PlayerPrefs::GetString("GraphicsInfo"), GraphicsInfo(2).ToString());

    // A second run (the preset read back from the preferences) on another device keeps it,
    // also after the player changed it.
    GraphicsInfo own(2);
    // One changed field makes the saved settings differ from preset 2, so the check below can tell
    // the player's own choice from a preset that was built again.
    own.shadow = false;
    GraphicsInfoApply::SaveAndApply(own);
    // With the copy in memory gone, the settings can come back only from the preferences.
    // Generation 1 would give preset 1 if the saved text were ignored.
    CommonData::Instance().Reset();
    engine::iPhone::set_generation(static_cast<engine::iPhoneGeneration>(1));
    mgr_->targetEffectAnalysis();
    ASSERT_NE(CommonData::Instance().get_m_nGraphicsInfo(), nullptr);
    EXPECT_EQ(*CommonData::Instance().get_m_nGraphicsInfo(), own);

    for (const auto& [generation, level] : std::vector<std::pair<int, int>>{{1, 1}, {21, 3}, {0, 3}, {24, 3}, {10001, 3}}) {
        SCOPED_TRACE(generation);
        // Both the saved text and the copy in memory must go, otherwise the row would count as a
        // later run and keep the preset of the row before.
        engine::PlayerPrefs::DeleteKey("GraphicsInfo");
        CommonData::Instance().Reset();
        engine::iPhone::set_generation(static_cast<engine::iPhoneGeneration>(generation));
        mgr_->targetEffectAnalysis();
        ASSERT_NE(CommonData::Instance().get_m_nGraphicsInfo(), nullptr);
        EXPECT_EQ(*CommonData::Instance().get_m_nGraphicsInfo(), GraphicsInfo(level));
    }
}

// A failed SDK start shows the start-up dialog; "Ok" asks again, and the success that follows
// runs the chain: kept object, movie, loading panel, channel, version, configuration download.
// A second success (Start's own request answers too) runs nothing more.
TEST_F(Startup, AFailedSdkStartRetriesOnOkAndASecondSuccessIsIgnored) {
    device::DeviceFacts::set_bundleIdentifier("com.game.zor.pps");
    device::DeviceFacts::set_shortVersion("2.3.4");
    engine::iPhone::set_generation(static_cast<engine::iPhoneGeneration>(13));
    // SetUp marked the SDK start as done. The mark is taken back so that the report below is
    // handled.
    mgr_->veskoSDKInitSuccess = false;
    mgr_->VeskoSDKInitFinished("-1");
    EXPECT_FALSE(mgr_->veskoSDKInitSuccess);
    EXPECT_TRUE(LoadingOpen());
    ASSERT_TRUE(DialogOpen());
    // The loading panel and the dialog are open together here, so the dialog has to be given its
    // own depth and not keep the one it was loaded with.
    EXPECT_EQ(UIMgr::Instance()->GetOpenUI("SystemInfoPanel")->gameObject()->GetComponent<widgets::UIPanel>()->depth(),
              InitializedMgr::kDialogDepth);
    world_.Step();
    EXPECT_EQ(DialogText(), XmlFile::Instance().GetAwakeText("InitChannelError"));
    EXPECT_EQ(DialogCaption(), XmlFile::Instance().GetAwakeText("Ok"));
    // Nothing has reached the native side since SetUp cleared the calls: a failure alone does not
    // ask again, it waits for the button.
    EXPECT_TRUE(CallNames().empty());
    // The test steps no frame of its own between the tap and the checks, so the new answer and the
    // start of the chain must be complete by then.
    ASSERT_TRUE(TapDialog());  // asks the SDKs again: "0"
    EXPECT_TRUE(mgr_->veskoSDKInitSuccess);
    EXPECT_EQ(NativeSide::Instance().CountOf("U3DSetCallBack"), 1u);
    EXPECT_EQ(NativeSide::Instance().CountOf("U3DGetChannelName"), 1u);
    // The success flag guards the chain. A repeated "0" does not fetch the channel name again, and
    // a late "-1" does not open the dialog over a running start-up.
    mgr_->VeskoSDKInitFinished("0");  // a second report
    mgr_->VeskoSDKInitFinished("-1");
    EXPECT_EQ(NativeSide::Instance().CountOf("U3DGetChannelName"), 1u);
    EXPECT_FALSE(DialogOpen());

    // The component has to outlive the change of scene, because it goes on handling pause, resume
    // and quit for the run.
    EXPECT_EQ(mgr_->gameObject()->scene(), engine::Runtime::kDontDestroyOnLoadScene);
    EXPECT_EQ(engine::Screen::sleepTimeout(), engine::SleepTimeout::NeverSleep);
    // lastMovie is empty when nothing was played, so this must hold before the fields below are
    // read.
    ASSERT_TRUE(engine::Handheld::lastMovie().has_value());
    EXPECT_EQ(engine::Handheld::lastMovie()->path, "KaiChangDongHua.mp4");
    EXPECT_EQ(engine::Handheld::lastMovie()->controlMode, engine::FullScreenMovieControlMode::CancelOnInput);
    EXPECT_EQ(engine::Handheld::lastMovie()->scalingMode, engine::FullScreenMovieScalingMode::Fill);
    EXPECT_GT(engine::Handheld::lastMovie()->length, 0.0);  // its descriptor is bundled
    EXPECT_TRUE(DataCollectionManager::Instance().isInit);
    EXPECT_EQ(GlobalData::get_Instance().DeviceType, "iPhone5");
    ASSERT_NE(CommonData::Instance().get_m_nGraphicsInfo(), nullptr);
    EXPECT_EQ(*CommonData::Instance().get_m_nGraphicsInfo(), GraphicsInfo(2));
    // The version is not there at once but arrives over the next frames, so the world runs until
    // it does, for one second at most. The identifier and channel are checked after that wait.
    ASSERT_TRUE(world_.RunUntil([] { return GlobalData::get_Instance().get_Version() == "2.3.4"; }, 1.0f));
    EXPECT_EQ(GlobalData::get_Instance().get_BundleIdentifier(), "com.game.zor.pps");
    // The channel follows from the identifier set at the top, "com.game.zor.pps", and replaces the
    // default "Vesko" that SetUp put there.
    EXPECT_EQ(GlobalData::get_Instance().ChannelName, "pps");
    EXPECT_NE(world_.FindAny("GameConfigUpdater"), nullptr);
}

TEST_F(Startup, ABundleIdentifierWithoutAnEntryKeepsTheDefaultChannel) {
    mgr_->getChannelName("com.example.other");
    // The identifier is stored even when it matches no entry; just the channel name is left alone.
    EXPECT_EQ(GlobalData::get_Instance().get_BundleIdentifier(), "com.example.other");
    EXPECT_EQ(GlobalData::get_Instance().ChannelName, "Vesko");
}

TEST_F(Startup, ARequiredApplicationUpdateEndsTheStartUpInTheLoadingPanel) {
    // The version check is called alone here, without the steps that normally open the loading
    // panel before it, so the test opens the panel itself.
    LoadingMgr::Instance()->InitOpenLoading(true);
    device::DeviceFacts::set_updateRequired(true);
    // The resource update is switched on so that the missing updater below has one explanation:
    // the required application update stopped the chain. With the switch off it would be missing
    // anyway.
    COMMDEF::IS_RES_UPDATER = true;
    GlobalData::iosClientInstallUrl = "http://127.0.0.1:1/ios";
    NativeSide::Instance().ClearCalls();
    mgr_->CheckVersionUpdate();
    // A few frames pass so that an answer which arrives late would have time to start the next
    // step wrongly.
    world_.Step(3);
    const auto checks = NativeSide::Instance().CallsOf("U3DCheckUpdateForUrl");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].args.at(0), NativeValue::Text("http://127.0.0.1:1/ios"));
    EXPECT_EQ(CallNames(), std::vector<std::string>{"U3DCheckUpdateForUrl"});  // no plug-in entry
    EXPECT_EQ(world_.FindAny("BaseResUpdater"), nullptr);
    EXPECT_TRUE(LoadingOpen());
    // An empty target name means that no scene change was asked for.
    EXPECT_EQ(LoadingMgr::GetTargetSceneName(), "");
}

TEST_F(Startup, WithTheUpdateOffTheLoginSceneFollowsTheCheck) {
    NativeSide::Instance().ClearCalls();
    // The switch is off since SetUp. The check therefore leads to the plug-ins and the login scene
    // without creating an updater.
    mgr_->CheckVersionUpdate();
    // Nothing may happen inside the call itself: the answer to the check comes in a later frame,
    // and the scene is asked for after that.
    EXPECT_EQ(LoadingMgr::GetTargetSceneName(), "");
    ASSERT_TRUE(world_.RunUntil([] { return LoadingMgr::GetTargetSceneName() == "Login"; }, 1.0f));
    EXPECT_EQ(NativeSide::Instance().CountOf("U3DInitPushMsg"), 1u);
    EXPECT_TRUE(LoadingOpen());
    EXPECT_EQ(world_.FindAny("BaseResUpdater"), nullptr);
}

// The plug-ins get the downloaded settings in their order.
TEST_F(Startup, ThePluginsStartInOrderWithTheDownloadedSettings) {
    DataCollectionManager::Instance().init();
    // The ids are kept as text. The game id is turned into a number for GlobalConfig and for the
    // data collection call, while the last plug-in call gets it as the text "77".
    GlobalData::gameId = "77";
    GlobalData::channelId = "9";
    GlobalData::wxiOSId = "wx-app";
    GlobalData::channelAppId = "app-1";
    GlobalData::channelAppKey = "key-1";
    struct Case {
        const char* debugMode;
        bool debug;
    };
    // "maybe" is neither true nor false to ReadTruth, and such a text leaves debug mode off.
    for (const Case c : {Case{"TRUE", true}, Case{"false", false}, Case{"maybe", false}}) {
        SCOPED_TRACE(c.debugMode);
        SetRegisterEntry("http://127.0.0.1:9/register", c.debugMode);
        // The flag starts as the opposite of what the row expects, so the check passes only if
        // initVeskoPlugins really wrote it.
        GlobalConfig::DEBUG_MODEL = !c.debug;
        NativeSide::Instance().ClearCalls();
        mgr_->initVeskoPlugins();
        EXPECT_EQ(GlobalConfig::GAME_ID, 77);
        EXPECT_EQ(GlobalConfig::CHANNEL_ID, "9");
        EXPECT_EQ(GlobalConfig::DEBUG_MODEL, c.debug);
        const auto calls = PluginCalls();
        std::vector<std::string> names;
        for (const auto& call : calls) names.push_back(call.name);
        EXPECT_EQ(names, (std::vector<std::string>{"U3DInitPushMsg", "U3DSetDebugModel", "U3DInitRegisterServerAddress",
                                                    "U3DDataCollectionInit", "U3DWeChatRegister", "U3DWeChatCheck",
                                                    "U3DCallInitFunction"}));
        // The comparison of names above does not stop the test when it fails, so the number of
        // calls is made certain before they are read by position.
        ASSERT_EQ(calls.size(), 7u);
        EXPECT_EQ(calls[1].args, std::vector<NativeValue>{NativeValue::Bool(c.debug)});
        EXPECT_EQ(calls[2].args, std::vector<NativeValue>{NativeValue::Text("http://127.0.0.1:9/register")});
        EXPECT_EQ(calls[3].args.at(0), NativeValue::Int(77));
        EXPECT_EQ(calls[3].args.at(1), NativeValue::Int(0));
        EXPECT_EQ(calls[4].args, std::vector<NativeValue>{NativeValue::Text("wx-app")});
        // The debug value of the row arrives twice, in U3DSetDebugModel and as the last argument
        // here, and both must agree with GlobalConfig.
        EXPECT_EQ(calls[6].args,
                  (std::vector<NativeValue>{NativeValue::Text("MessageName"), NativeValue::Text("app-1"),
                                            NativeValue::Text("key-1"), NativeValue::Text("77"),
                                            NativeValue::Text("9"), NativeValue::Bool(c.debug)}));
    }
}

TEST_F(Startup, TheDeviceTokenIsPolledAndStoredAsUpperCaseHexPairs) {
    // The token lies in the shared GlobalData, so a value from an earlier start-up has to be
    // removed before an empty text can mean "not there yet".
    GlobalData::get_Instance().DeviceToken.clear();
    // The answer is set to arrive 0.35 seconds after the start. The bytes include 0x0A and 0x00 to
    // show that leading zeros are kept: five bytes must give ten characters.
    engine::NotificationServices::SetDeviceTokenAnswer({0x0A, 0xFF, 0x00, 0x12, 0xbc}, 0.35);
    SetRegisterEntry("", "false");
    mgr_->initVeskoPlugins();
    EXPECT_TRUE(engine::HasKind(engine::NotificationServices::enabledRemoteNotificationTypes(),
                                engine::RemoteNotificationType::Alert));
    // At 0.3 seconds the token is not there yet. By 0.5 seconds it has been for 0.15, so the
    // polling must look again within that time; a longer pause between two looks would break the
    // second check.
    world_.Advance(0.3f);
    EXPECT_EQ(GlobalData::get_Instance().DeviceToken, "");
    world_.Advance(0.2f);
    EXPECT_EQ(GlobalData::get_Instance().DeviceToken, "0AFF0012BC");
}

// An update error shows its own text with "Retry"; the retry prepares again on a new updater.
TEST_F(Startup, AnUpdateErrorShowsItsTextAndRetryBuildsANewUpdater) {
    COMMDEF::IS_RES_UPDATER = true;
    mgr_->CreateBaseResVersion();
    ASSERT_NE(mgr_->bUpdater.get(), nullptr);
    EXPECT_EQ(mgr_->bUpdater->gameObject()->name(), "BaseResUpdater");
    // The instance number is kept and not the pointer, because a new object may get the address of
    // a destroyed one.
    const int first = mgr_->bUpdater->GetInstanceID();
    // The attempt is taken away and its failure reported here, so no other text can come.
    engine::DestroyImmediate(mgr_->bUpdater->gameObject());
    mgr_->BaseResUpdateError("The packages could not be read");
    world_.Step();
    EXPECT_EQ(DialogText(), "The packages could not be read");
    EXPECT_EQ(DialogCaption(), XmlFile::Instance().GetAwakeText("Retry"));
    // The retry runs from the button and must set bUpdater again, although the object it pointed
    // to is gone.
    ASSERT_TRUE(TapDialog());
    ASSERT_NE(mgr_->bUpdater.get(), nullptr);
    EXPECT_NE(mgr_->bUpdater->GetInstanceID(), first);
    EXPECT_EQ(mgr_->bUpdater->gameObject()->name(), "BaseResUpdater");
}

// Pause, resume and quit on the test clock: the foreground time between a resume and the next
// pause is the "disconnect" timing; notifications are scheduled in the background and cleared
// in the foreground; the game connection need not have been connected.
TEST_F(Startup, PauseResumeAndQuitReportAndScheduleOnTheTestClock) {
    // The variable is static so that the clock's lambda can read it without a capture. A static is
    // set up once, which is why its value is assigned in a line of its own.
    static int64_t now;
    now = 1'000'000;
    GlobalData::SetLocalClock([] { return now; });
    DataCollectionManager::Instance().init();
    GlobalData::channelId = "9";
    GlobalData::gameId = "77";
    RoleData::Instance().set_accoutName("player-1");
    ASSERT_NE(NotifyManager::Instance.get(), nullptr);
    // One after-delay row and one daily row.
    XmlFile::Reset();
    // Row 1 is the delayed kind and row 2 the daily kind. The two go to different native
    // functions, so the checks below can count them apart.
    for (const auto& [id, type] : std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}) {
        NotifyInfo row;
        row.notifyId = id;
        row.notifyType = type;
        row.notifyEvent = type == 1 ? 3 : 0;  // the shop refresh: known once set
        row.title = row.notifyName = "row " + std::to_string(id);
        row.dateTime = "2015-01-01 12:30:00";
        XmlFile::Instance().AddNotifyInfo(id, row);
    }
    // The delay of row 1 comes from this value and not from its date: 600 is what the delayed
    // notification must carry when the app is paused.
    NotifyManager::Instance->mNormalShopRefreshTime = 600;
    RoleData::Instance().set_RoleDetail(std::make_shared<RoleDetailResp>());  // a role is logged in
    // The rows, the refresh time and the logged-in role are all in place before this call.
    NotifyManager::Instance->InitNotify();
    // The app has to be paused before a resume can be tested. What this first pause sends is
    // dropped by the clearing after it.
    engine::Application::NotifyPause(true);  // the app goes to the background and comes back
    NativeSide::Instance().ClearCalls();

    engine::Application::NotifyPause(false);
    const auto starts = NativeSide::Instance().CallsOf("U3DGameStart");
    ASSERT_EQ(starts.size(), 1u);
    // The order is channel, account and game id. The account comes from RoleData and the other two
    // from GlobalData.
    EXPECT_EQ(starts[0].args, (std::vector<NativeValue>{NativeValue::Text("9"), NativeValue::Text("player-1"),
                                                        NativeValue::Text("77")}));
    EXPECT_GT(NativeSide::Instance().CountOf("U3DStartANotfi"), 0u);  // cleared with -1
    for (const auto& call : NativeSide::Instance().CallsOf("U3DStartANotfi"))
        EXPECT_EQ(call.args.at(1), NativeValue::Int(-1));
    // The flag is false while the app is in front and true while it is in the background; the
    // checks after the next pause and resume follow it both ways.
    EXPECT_FALSE(Client::GameSocket().get_AwakeFrame());

    // The timing began at the resume above. Moving the clock by 2500 ms without a frame makes the
    // reported foreground time exactly 2500.
    now += 2500;
    NativeSide::Instance().ClearCalls();
    engine::Application::NotifyPause(true);
    const auto offline = NativeSide::Instance().CallsOf("U3DCollectOffLine");
    ASSERT_EQ(offline.size(), 1u);
    EXPECT_EQ(offline[0].args, std::vector<NativeValue>{NativeValue::Int(2500)});
    const auto ends = NativeSide::Instance().CallsOf("U3DGameEnd");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].args.size(), 3u);
    const auto daily = NativeSide::Instance().CallsOf("U3DStartANotfiWithDay");
    ASSERT_EQ(daily.size(), 1u);
    // The daily call carries its time as text, so its clearing value would be the text "-1",
    // whereas the delayed call uses the number -1.
    EXPECT_NE(daily[0].args.at(1), NativeValue::Text("-1"));
    const auto delayed = NativeSide::Instance().CallsOf("U3DStartANotfi");
    // Exactly one call shows that the pause schedules without first clearing through the same
    // function, and that the daily row does not come here as well.
    ASSERT_EQ(delayed.size(), 1u);
    EXPECT_EQ(delayed[0].args.at(1), NativeValue::Int(600));
    EXPECT_TRUE(Client::GameSocket().get_AwakeFrame());
    // Pause and resume work on a connection that was never opened, and must not open it.
    EXPECT_FALSE(Client::GameSocket().get_IsConnected());

    engine::Application::NotifyPause(false);
    EXPECT_FALSE(Client::GameSocket().get_AwakeFrame());
    EXPECT_FALSE(engine::Application::isPaused());

    // Quit: the flag first, then the game-end timing (started here, since nothing in the game
    // starts it).
    DataCollectionManager::Instance().StartCollect(DataCollectType::GAME_END);
    now += 40;
    NativeSide::Instance().ClearCalls();
    // The handler is called directly, since a test cannot quit its own process.
    mgr_->OnApplicationQuit();
    EXPECT_TRUE(GlobalData::get_Instance().get_ApplicationIsQuit());
    EXPECT_EQ(NativeSide::Instance().CountOf("U3DLogout"), 1u);
    // GlobalData is shared and the fixture does not put this flag back, so later tests would
    // otherwise run as if the game were quitting.
    GlobalData::get_Instance().set_ApplicationIsQuit(false);
    engine::DestroyImmediate(mgr_->gameObject());  // closes only the game connection, harmless here
    // Destroying the object must also clear the shared instance, so that a later get_instance does
    // not hand out a dead component.
    EXPECT_EQ(InitializedMgr::get_instance(), nullptr);
}

}  // namespace
}  // namespace game::initialized_mgr_test
