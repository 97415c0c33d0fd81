// The device and application services start-up asks for, answered by the phone's facts through
// engine messages to "MessageName" as on the device, and the receivers that take the answers.
#include <optional>
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "bridge/native/NativeInterface.h"
#include "model/CommonData.h"
#include "platform/device/DeviceFacts.h"
#include "platform/engine/iPhone.h"
#include "support/LogCapture.h"

namespace startup_services_test {

namespace {

using game::VeskoPluginsUtils;
using game::native::NativeValue;

// The bridge started as start-up starts it: the receivers on "MessageName", the plug-in's
// target named.
class Services : public bridgetest::BridgeTest {
protected:
    // CommonData is one shared instance that outlives a test, so it is reset here and again in the
    // destructor. ClearCalls comes after AwakeInit so that whatever the bridge calls while
    // starting stays out of the lists and counts the tests compare.
    Services() {
        game::CommonData::Instance().Reset();
        facade().AwakeInit({});
        native().ClearCalls();
    }
    ~Services() override { game::CommonData::Instance().Reset(); }

    // Gives the recorded native calls by name in call order, so that a test can compare a whole
    // sequence at once without the arguments.
    std::vector<std::string> CallNames() const {
        std::vector<std::string> out;
        for (const auto& call : game::native::NativeSide::Instance().Calls()) out.push_back(call.name);
        return out;
    }
};

TEST_F(Services, TheDeviceTypeArrivesBeforeTheCallReturnsAndOnlyToTheLatestCallback) {
    std::vector<std::string> first, second;
    // The cast sets the generation by its number; 18 is the one reported as "iPhone5S".
    engine::iPhone::set_generation(static_cast<engine::iPhoneGeneration>(18));
    facade().getDeviceType({&first, [&](const std::string& t) { first.push_back(t); }});
    EXPECT_EQ(first, std::vector<std::string>{"iPhone5S"});
    // A generation without a name is reported as its decimal number, so the callback still gets an
    // answer.
    engine::iPhone::set_generation(static_cast<engine::iPhoneGeneration>(25));  // no member
    facade().getDeviceType({&second, [&](const std::string& t) { second.push_back(t); }});
    EXPECT_EQ(second, std::vector<std::string>{"25"});
    EXPECT_EQ(first.size(), 1u);            // replaced, not called again
    EXPECT_TRUE(native().Calls().empty());  // the engine knows the generation itself
}

TEST_F(Services, OneChannelNameAnswerReachesOnlyTheSecondRequest) {
    // Scripting a return value replaces the phone's own answer. Without it the phone would answer
    // each request by itself, and the message sent by hand below would not be the only one.
    native().SetReturn("U3DGetChannelName", NativeValue{});  // scripted: the phone stays silent
    std::vector<std::string> a, b;
    facade().GetChannelName({&a, [&](const std::string& t) { a.push_back(t); }});
    // The second request replaces the stored callback instead of joining it, yet it still goes to
    // the phone, hence the two native calls counted at the end.
    facade().GetChannelName({&b, [&](const std::string& t) { b.push_back(t); }});
    UnitySendMessage("MessageName", "SetChannelName", "com.vesko.zor.uc");
    EXPECT_TRUE(b.empty());  // engine messages arrive in a later frame
    world.Step();
    EXPECT_TRUE(a.empty());
    EXPECT_EQ(b, std::vector<std::string>{"com.vesko.zor.uc"});
    EXPECT_EQ(native().CountOf("U3DGetChannelName"), 2u);
}

TEST_F(Services, AChangedBundleIdentifierIsWhatSetChannelNameCarries) {
    device::DeviceFacts::set_bundleIdentifier("com.vesko.zor.joma");
    std::vector<std::string> seen;
    // Set up before the request, so that the line logged when the answer arrives is captured.
    testsupport::LogCapture log;
    facade().GetChannelName({&seen, [&](const std::string& t) { seen.push_back(t); }});
    // Unlike the device type, this answer travels as an engine message and can't arrive before the
    // next step.
    EXPECT_TRUE(seen.empty());
    world.Step();
    EXPECT_EQ(seen, std::vector<std::string>{"com.vesko.zor.joma"});
    EXPECT_TRUE(log.Contains("bundleIdentifier:com.vesko.zor.joma"));
}

TEST_F(Services, UpdateAnswersReachTheStoredCallbackAndNothingWithoutOne) {
    testsupport::LogCapture log;
    facade().U3DCheckUpdate("https://ios/install", "https://android/install");
    world.Step();  // "noUpdate" with no callback stored: nothing happens
    EXPECT_TRUE(log.Errors().empty());
    auto check = native().CallsOf("U3DCheckUpdateForUrl");
    ASSERT_EQ(check.size(), 1u);
    // Only the first URL crosses to the phone; the Android one appears in none of the arguments.
    EXPECT_EQ(check[0].args, std::vector<NativeValue>{NativeValue::Text("https://ios/install")});

    // Each recorded answer is the bool the stored callback received: haveUpdate gives true and
    // noUpdate gives false whatever text comes with it, and the cancel message adds no entry. The
    // three messages sent below are all handled in one step.
    std::vector<bool> answers;
    facade().SetCheckUpdate(
        VeskoPluginsUtils::CheckUpdateHandler(&answers, [&](bool b) { answers.push_back(b); }));
    UnitySendMessage("MessageName", "haveUpdate", "");
    UnitySendMessage("MessageName", "noUpdate", "ignored");
    UnitySendMessage("MessageName", "userCancelUpdateFinished", "");
    world.Step();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    EXPECT_FALSE(log.Contains("receives userCancelUpdateFinished"));  // received and ignored

    device::DeviceFacts::set_updateRequired(true);  // the phone's own check finds a newer build
    // No callback is set again before this second check. The third answer shows that the stored
    // one stays in place after use.
    facade().U3DCheckUpdate("https://ios/install", "");
    world.Step();
    EXPECT_EQ(answers, (std::vector<bool>{true, false, true}));
}

TEST_F(Services, TheVersionAndTheEmptyTokenComeFromThePhone) {
    device::DeviceFacts::set_shortVersion("2.3.1");
    std::vector<std::string> versions, tokens;
    facade().U3DGetCurrentVersion({&versions, [&](const std::string& v) { versions.push_back(v); }});
    facade().U3DGetDeviceToken({&tokens, [&](const std::string& t) { tokens.push_back(t); }});
    // The token callback runs inside the call, while the version waits for a step. Code that asks
    // for both can't count on the answers coming in the order of the requests.
    EXPECT_EQ(tokens, std::vector<std::string>{""});  // at once, before the call returned
    EXPECT_TRUE(versions.empty());
    world.Step();
    EXPECT_EQ(versions, std::vector<std::string>{"2.3.1"});
}

TEST_F(Services, TheChatAppAnswerSetsTheInstalledFlagOnlyForIntegers) {
    struct Case {
        const char* text;
        bool before;
        bool after;
        bool logged;
    };
    // Text that parses as an integer sets the flag, and only 1 makes it true, so "2" clears it.
    // Empty text leaves the flag alone without a word. Text that is no integer, "1.0" included,
    // leaves it alone and is logged. The empty and "x" cases run with the flag both on and off, to
    // tell "unchanged" from "cleared".
    const Case cases[] = {
        {"1", false, true, false}, {"0", true, false, false},   {"2", true, false, false},
        {"", true, true, false},   {"", false, false, false},   {"x", true, true, true},
        {"x", false, false, true}, {"1.0", false, false, true},
    };
    auto& common = game::CommonData::Instance();
    for (const auto& c : cases) {
        common.set_IsInstallWechat(c.before);
        // A new capture for each case, so that a line logged for "x" can't satisfy the check of a
        // later one.
        testsupport::LogCapture log;
        UnitySendMessage("MessageName", "OnWechatCheckCallback", c.text);
        world.Step();
        EXPECT_EQ(common.get_IsInstallWechat(), c.after) << '"' << c.text << '"';
        EXPECT_EQ(log.Contains("OnWechatCheckCallback"), c.logged) << '"' << c.text << '"';
    }
}

// Start-up on a fresh data folder: the bundle identifier in the next frame, then the version,
// the version check, the plug-ins, the chat-app check; the device type at once.
TEST_F(Services, StartUpGetsItsAnswersInOrderThroughTheEngineMessages) {
    device::DeviceFacts::set_bundleIdentifier("com.vesko.zor.appstore");
    device::DeviceFacts::set_shortVersion("1.4.0");
    device::DeviceFacts::set_weChatInstalled(true);
    engine::iPhone::set_generation(engine::iPhoneGeneration::iPhone6);
    // The wait further down ends when this flag turns true. If it were set already, the wait would
    // end at once and prove nothing about the chain.
    ASSERT_FALSE(game::CommonData::Instance().get_IsInstallWechat());

    std::vector<std::string> steps;
    // The handlers are written in reverse order of use, because each one captures the next by
    // reference. They are locals of the test, so the steps that fire them have to run before it
    // returns.
    VeskoPluginsUtils::CheckUpdateHandler onUpdate(&steps, [&](bool required) {
        steps.push_back(required ? "update required" : "no update");
        // A required update ends the chain here, so the push, debug and chat-app calls are made
        // only on the "no update" path, which this test takes.
        if (required) return;
        facade().U3DInitMsgPush();
        facade().U3DSetDebugModel(false);
        facade().U3DRegisterWeChat("wx-app");
        facade().U3DWeChatCheck();
    });
    VeskoPluginsUtils::CurrentVersionHandler onVersion(&steps, [&](const std::string& version) {
        steps.push_back("version " + version);
        // The callback has to be stored before the check is asked for; an answer that finds none
        // stored is dropped and the chain would stop.
        facade().SetCheckUpdate(onUpdate);
        facade().U3DCheckUpdate("https://ios/install", "https://android/install");
    });
    VeskoPluginsUtils::PlatformInfoHandler onChannel(&steps, [&](const std::string& id) {
        steps.push_back("bundle " + id);
        facade().U3DGetCurrentVersion(onVersion);
    });
    facade().GetChannelName(onChannel);
    facade().getDeviceType({&steps, [&](const std::string& type) { steps.push_back("device " + type); }});
    // The device type was asked for second but is recorded first, since its callback runs inside
    // the call.
    EXPECT_EQ(steps, std::vector<std::string>{"device iPhone6"});

    world.Step();
    // One step delivers one link of the chain: the version request made by this callback is
    // answered in a later step.
    EXPECT_EQ(steps.back(), "bundle com.vesko.zor.appstore");
    // Waits for the effect of the last link, the chat-app answer, instead of counting frames; the
    // limit keeps a broken chain from running on.
    ASSERT_TRUE(world.RunUntil([&] { return game::CommonData::Instance().get_IsInstallWechat(); }, 1.0f));
    EXPECT_EQ(steps, (std::vector<std::string>{"device iPhone6", "bundle com.vesko.zor.appstore",
                                               "version 1.4.0", "no update"}));
    // The device type has no entry because it needs no native call. Several native names differ
    // from the facade's, as with U3DInitMsgPush, which calls U3DInitPushMsg.
    EXPECT_EQ(CallNames(), (std::vector<std::string>{
                               "U3DGetChannelName", "U3DgetCurrentVersion", "U3DCheckUpdateForUrl",
                               "U3DInitPushMsg", "U3DSetDebugModel", "U3DWeChatRegister", "U3DWeChatCheck"}));
    EXPECT_EQ(native().CallsOf("U3DWeChatRegister")[0].args[0], NativeValue::Text("wx-app"));
}

}  // namespace

}  // namespace startup_services_test
