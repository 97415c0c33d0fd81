// The statistics and account plug-in, the application delegate's additions and the process
// start, against the fake kits and the device's stand-ins.
#include <sys/stat.h>

#include <cstdlib>
#include <functional>

#include "BridgeFixture.h"
#include "bridge/native/AppController.h"
#include "bridge/native/NativeInterface.h"
#include "bridge/native/VeskoComPlugin.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceViews.h"
#include "platform/device/WXApi.h"
#include "platform/engine/Behaviour.h"
#include "support/FakeVeskoKit.h"
#include "support/LogCapture.h"

namespace statistics_plugin_test {

namespace {

using game::native::NativeValue;
using testsupport::FakeVeskoKit;
using testsupport::KitCall;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Puts a fake kit behind the plug-in and an object named "KitTarget" in the world, with listeners
// that write what arrives to one shared log. A test names that object through U3DSetCallBack
// before it expects kit messages there.
class StatisticsPlugin : public bridgetest::BridgeTest {
protected:
    StatisticsPlugin() {
        device::UIApplication::Reset();
        device::WXApi::Reset();
        device::DeviceFacts::Reset();
        target = engine::GameObject::Create("KitTarget");
    }
    ~StatisticsPlugin() override {
        // Unlinks the fake so that the next test starts without this one's kit; the fixture's own
        // pointer keeps the object alive until the members are destroyed.
        FakeVeskoKit::Unlink();
        device::WXApi::Reset();
        device::DeviceFacts::Reset();
        device::UIApplication::Reset();
    }
    // Messages to "KitTarget", in arrival order, as method and text.
    std::vector<std::pair<std::string, std::string>> Messages() {
        // Engine messages arrive in the next frame, so one step has to pass before the log is
        // read. The result is a copy of the whole log, not just the new entries, which is why
        // tests clear the log between checks.
        world.Step();
        return log;
    }
    // Adds one component per method name. All of them write to the same log, so arrival order
    // holds across methods. Without a second argument the listener sits on "KitTarget"; the share
    // test passes another object.
    void Listen(const std::string& method, engine::GameObject* on = nullptr) {
        (on ? on : target)->AddComponent<Listener>()->Init(method, &log);
    }

    // Receives one message method and records it under that name. The name is kept because the
    // text alone would not tell which method was called.
    class Listener : public engine::Behaviour {
    public:
        void Init(std::string method, std::vector<std::pair<std::string, std::string>>* into) {
            // Copies the name before the last statement moves it away; in the other order the log
            // entries could carry an empty method name.
            method_ = method;
            into_ = into;
            RegisterMessage(std::move(method), &Listener::On);
        }
        void On(const std::string& text) { into_->emplace_back(method_, text); }

    private:
        std::string method_;
        // Null until Init runs, and On uses it unchecked, so Init has to come before the first
        // message.
        std::vector<std::pair<std::string, std::string>>* into_ = nullptr;
    };

    // Tests set the kit's answers and read its recorded calls through this pointer.
    std::shared_ptr<FakeVeskoKit> kit = FakeVeskoKit::Link();
    engine::GameObject* target = nullptr;
    std::vector<std::pair<std::string, std::string>> log;
};

TEST_F(StatisticsPlugin, EachNotificationBecomesItsMessage) {
    // Walks the plug-in's own table, so a pair added there is tested here without a new case.
    for (const auto& observed : game::native::kObserved) Listen(observed.message);
    // The message holds both separators, a line break and quotes. Only "&" and "=" are escaped, to
    // %26 and %3D; the line break and the quotes pass unchanged.
    const Pairs payload = {{"msgcode", "1"}, {"message", "a&b=c\n\"quoted\""}};
    // Before the set-up call nothing is observed.
    for (const auto& observed : game::native::kObserved) device::NotificationCenter::defaultCenter().post(observed.notification, payload);
    EXPECT_TRUE(Messages().empty());

    U3DSetCallBack("KitTarget");
    // A second registration would deliver each notification twice, and the check for exactly one
    // message below would fail.
    U3DSetCallBack("KitTarget");  // observed once however often it is named
    for (const auto& observed : game::native::kObserved) {
        SCOPED_TRACE(observed.notification);
        log.clear();
        device::NotificationCenter::defaultCenter().post(observed.notification, payload);
        const auto got = Messages();
        const std::string method = observed.message;
        // This message is built from the id in the dictionary. The shared payload has none, so
        // silence is the right result here, and the full form is checked after the loop.
        if (method == "UpdateNetworkSend") {
            EXPECT_TRUE(got.empty()) << "an upload answer without an id sends nothing";
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].first, method);
        // The bind-success message carries empty text even though its notification came with a
        // dictionary.
        EXPECT_EQ(got[0].second,
                  method == "OnBindMobileSuccess" ? "" : "msgcode=1&message=a%26b%3Dc\n\"quoted\"");
    }
    log.clear();
    // The keys are renamed on the way: id becomes fileID and info.fille becomes fileName.
    device::NotificationCenter::defaultCenter().post(game::native::kKvUpdateNetworkSend,
                                                     Pairs{{"id", "F-9"}, {"info.fille", "net.log"}});
    EXPECT_EQ(Messages(), (Pairs{{"UpdateNetworkSend", "fileID=F-9&fileName=net.log"}}));
    // A notification without a dictionary forwards the empty text.
    log.clear();
    device::NotificationCenter::defaultCenter().post(game::native::kShowAlertMessageForUpdate, "");
    EXPECT_EQ(Messages(), (Pairs{{"noUpdate", ""}}));
}

TEST_F(StatisticsPlugin, ForwardingEntriesCallTheirKitOperationInOrder) {
    struct Case {
        std::function<void()> call;
        KitCall expected;
    };
    // The kit records arguments as text, so numbers appear in decimal and flags as true or false.
    // -5000000000 doesn't fit in 32 bits and shows that the login value crosses in 64. A null last
    // argument of the mobile registration arrives as empty text. Some entries don't pass on what
    // they get: the ad call adds "view", and the bind call gives "root" in place of both its
    // arguments, null or not. U3DCustomLogoutEvent reaches customEvent, while U3DCustomEvent
    // reaches adCustomEvent.
    const Case cases[] = {
        {[] { U3DCheckUpdateForUrl("http://v"); }, {"checkUpdateForUrl", {"http://v"}}},
        {[] { U3DSetDebugModel(true); }, {"setDebugModel", {"true"}}},
        {[] { U3DInitRegisterServerAddress("http://r"); }, {"initRegisterServerAddress", {"http://r"}}},
        {[] { U3DMobileRegister("m", "p", "c", "ai", "ap", "at", "s", "g", nullptr); },
         {"mobileRegister", {"m", "p", "c", "ai", "ap", "at", "s", "g", ""}}},
        {[] { U3DCheckAccount("a", "ai", "ap", "at", "s"); }, {"checkAccount", {"a", "ai", "ap", "at", "s"}}},
        {[] { U3DSendSMS("139"); }, {"sendSMS", {"139"}}},
        {[] { U3DDataCollectionInit(9, 3, "ip", "acc", "Ann", "ch", true); },
         {"dataCollectionInit", {"9", "3", "ip", "acc", "Ann", "ch", "true"}}},
        {[] { U3DCollectLogin(-5000000000LL); }, {"collectLogin", {"-5000000000"}}},
        {[] { U3DCollectCreateRole(12); }, {"collectCreateRole", {"12"}}},
        {[] { U3DCollectOffLine(13); }, {"collectOffLine", {"13"}}},
        {[] { U3DCollectBackGround(14); }, {"collectBackGround", {"14"}}},
        {[] { U3DCollectActivation(); }, {"collectActivation", {}}},
        {[] { U3DCollectLoadResource(false); }, {"collectLoadResource", {"false"}}},
        {[] { U3DAppLuncher(); }, {"appLuncher", {}}},
        {[] { U3DAppWakeUp(); }, {"appWakeUp", {}}},
        {[] { U3DLogout(15); }, {"logout", {"15"}}},
        {[] { U3DCustomLogoutEvent(4, "bye"); }, {"customEvent", {"4", "bye"}}},
        {[] { U3DInitPushMsg(); }, {"initPushMsg", {}}},
        {[] { U3DStartANotfi("k", -1, "t"); }, {"startANotfi", {"k", "-1", "t"}}},
        {[] { U3DStartANotfiWithDay("k", "2026-12-27 08:00:00", "t"); },
         {"startANotfiWithDay", {"k", "2026-12-27 08:00:00", "t"}}},
        {[] { U3DCommondRegisternew("u", "p", "ai", "ap", "at", "s", "g", "ch", "pid", "m"); },
         {"commondRegisternew", {"u", "p", "ai", "ap", "at", "s", "g", "ch", "pid", "m"}}},
        {[] { U3DOnekeyRegisternew("ai", "ap", "at", "s", "g", "ch", "pid"); },
         {"onekeyRegisternew", {"ai", "ap", "at", "s", "g", "ch", "pid"}}},
        {[] { U3DStartLoading("wait"); }, {"startLoading", {"wait"}}},
        {[] { U3DStopLoading(); }, {"stopLoading", {}}},
        {[] { U3DCallTheCustomService("400"); }, {"callTheCustomService", {"400"}}},
        {[] { U3DSendFileToServer("f", "sid", "http://u", 1024); }, {"sendFileToServer", {"f", "sid", "http://u", "1024"}}},
        {[] { U3DSaveDataToDevice("k", "v", true); }, {"saveDataToDevice", {"k", "v", "true"}}},
        {[] { U3DgetSceneID("city"); }, {"getSceneID", {"city"}}},
        {[] { U3DpostUpdateNetworkInfo("ch", "http://u", "1.0", "t", "p"); },
         {"postUpdateNetworkInfo", {"ch", "http://u", "1.0", "t", "p"}}},
        {[] { U3DinitExceptionCatch("proj", "7", "Ann", "http://e", "http://f", true); },
         {"initExceptionCatch", {"proj", "7", "Ann", "http://e", "http://f", "true"}}},
        {[] { U3DShowADFromURL("http://ad"); }, {"showADFromURL", {"http://ad", "view"}}},
        {[] { U3DGameStart("ch", "acc", "9"); }, {"gameStart", {"ch", "acc", "9"}}},
        {[] { U3DGameEnd("ch", "acc", "9"); }, {"gameEnd", {"ch", "acc", "9"}}},
        {[] { U3DCustomEvent("e", "ch", "acc", "9"); }, {"adCustomEvent", {"e", "ch", "acc", "9"}}},
        {[] { U3DBindMobile("any session", "any aid"); }, {"bindMobile", {"root"}}},
        {[] { U3DBindMobile(nullptr, nullptr); }, {"bindMobile", {"root"}}},
    };
    for (const auto& c : cases) {
        // Cleared for each case, so that the count of one shows the entry made its own call and no
        // other.
        kit->calls.clear();
        c.call();
        ASSERT_EQ(kit->calls.size(), 1u) << c.expected.name;
        EXPECT_EQ(kit->calls[0], c.expected);
    }
}

TEST_F(StatisticsPlugin, EntriesThatAnswerReturnTheKitsResults) {
    kit->updateStatus = 0;
    EXPECT_EQ(U3DGetUpdateStauts(), 0);
    kit->updateStatus = 2;
    EXPECT_EQ(U3DGetUpdateStauts(), 2);
    EXPECT_TRUE(U3DGetDebugModel());
    // 57.5 has an exact binary form, so comparing the doubles with EXPECT_EQ is sound.
    EXPECT_EQ(U3DgetBatteryLevel(), 57.5);
    kit->ping = 30000;
    EXPECT_EQ(U3DpingTime("192.0.2.7"), 30000);
    EXPECT_EQ(kit->calls.back(), (testsupport::KitCall{"pingTime", {"192.0.2.7"}}));
    kit->postResult = true;
    EXPECT_TRUE(U3DPostIAPinfo("a", "r", "g", "s", "o", "p", "6", "1", "sig", "http://p"));
    // Checks only that all ten arguments cross, not their values or order.
    EXPECT_EQ(kit->calls.back().args.size(), 10u);

    // Token and UUID as new buffers: empty while the kit has none.
    for (auto [token, uuid] : {std::pair<std::optional<std::string>, std::string>{std::nullopt, ""},
                               {std::string("ab12"), "0F0E"}}) {
        kit->deviceToken = token;
        kit->uuid = uuid;
        // An absent token and an empty one look the same to the caller: both come back as empty
        // text.
        EXPECT_EQ(game::TakeNativeText(U3DGetDeviceToke()), token.value_or(""));
        EXPECT_EQ(game::TakeNativeText(U3DgetUUID()), uuid);
    }
    // The game id crosses as the integer its text names.
    U3DinitExceptionCatch("p", "7", "r", "a", "f", false);
    EXPECT_EQ(kit->calls.back().args[1], "7");
    U3DinitExceptionCatch("p", "x", "r", "a", "f", false);
    // Text that names no integer crosses as 0 and doesn't stop the call, so a wrong id can't be
    // told from a real 0.
    EXPECT_EQ(kit->calls.back().args[1], "0");

    U3DSetCallBack("KitTarget");
    Listen("SetPhoneInfo");
    // The phone information comes back as a message and not as a return value, so the target has
    // to be named and the listener added first.
    U3DgetPhoneInfo();
    EXPECT_EQ(Messages(), (Pairs{{"SetPhoneInfo", "useMemory=120&net=wifi"}}));
}

TEST_F(StatisticsPlugin, TheDeviceLogTakesTextAsData) {
    // The percent signs have to reach the log as written. Passed as a format string, they would be
    // read as instructions that expect further arguments.
    U3DLog("%s%n %d");
    // An assertion, because back() on an empty list is undefined.
    ASSERT_FALSE(device::DeviceFacts::logLines().empty());
    EXPECT_EQ(device::DeviceFacts::logLines().back(), "%s%n %d");
}

TEST_F(StatisticsPlugin, SharesGoOutOnlyWhenTheChatApplicationIsInstalled) {
    // The composed picture takes its size from the bundle image, so the two sizes let the label
    // positions below show that they depend on it.
    device::DeviceFacts::set_bundleImage("30000001", 640, 360);
    device::DeviceFacts::set_bundleImage("hero_7", 300, 200);
    // Registration goes through although the chat application is not installed; only the shares
    // depend on that.
    U3DWeChatRegister("wx123");
    EXPECT_EQ(device::WXApi::registrations(), std::vector<std::string>{"wx123"});
    U3DWeChatShare("T", "C", "img", "http://s");
    U3DWeChatShareWithImage("x", "C");
    // Shares made now are dropped, not kept for later: the three requests counted below all come
    // from the calls after the installation.
    EXPECT_TRUE(device::WXApi::sentRequests().empty());

    device::DeviceFacts::set_weChatInstalled(true);
    U3DWeChatShare("T", "C", "img", "http://s");
    U3DWeChatShareWithImage("ignored", "Ann won");
    U3DWeChatShareWithImageToFriend("hero_7", "to a friend");
    const auto sent = device::WXApi::sentRequests();
    ASSERT_EQ(sent.size(), 3u);
    // The two general shares go out with scene 1, and the one to a friend with 0.
    EXPECT_EQ(sent[0].scene, 1);
    EXPECT_FALSE(sent[0].bText);
    EXPECT_EQ(sent[0].message.title, "T");
    EXPECT_EQ(sent[0].message.description, "C");
    // The image argument "img" has no effect on a link share; the thumbnail is the application's
    // icon.
    EXPECT_EQ(sent[0].message.thumbImage, "Icon.png");
    EXPECT_EQ(sent[0].message.webpageUrl, "http://s");

    // An assertion, because the next line dereferences the picture.
    ASSERT_TRUE(sent[1].message.image);
    const device::ComposedPicture& p = *sent[1].message.image;
    EXPECT_EQ(sent[1].scene, 1);
    // The general image share uses this fixed picture whatever name it is given, here "ignored".
    // The share to a friend does use its argument, "hero_7".
    EXPECT_EQ(p.imageName, "30000001");
    // The label spans the full width, is 20 high and starts 50 above the bottom edge: 360 - 50 =
    // 310 here, and 200 - 50 = 150 for "hero_7".
    EXPECT_EQ((std::vector<double>{p.width, p.height, p.labelX, p.labelY, p.labelWidth, p.labelHeight}),
              (std::vector<double>{640, 360, 0, 310, 640, 20}));
    EXPECT_EQ(p.text, "Ann won");
    EXPECT_EQ(p.fontName, "Helvetica");
    EXPECT_EQ(p.fontSize, 26);
    EXPECT_TRUE(p.textCentered);
    EXPECT_EQ(p.textColor, "white");
    EXPECT_EQ(p.scale, 2);
    EXPECT_EQ(sent[1].message.jpegQuality, 0.75);

    EXPECT_EQ(sent[2].scene, 0);
    EXPECT_EQ(sent[2].message.image->imageName, "hero_7");
    EXPECT_EQ(sent[2].message.image->labelY, 150);
}

TEST_F(StatisticsPlugin, TheLaunchClearsTheBadgeBeforeSettingTheLanguage) {
    for (bool fromNotification : {false, true}) {
        // Starts from a badge that isn't zero, so that the zero seen later can only come from the
        // launch.
        device::UIApplication::setApplicationIconBadgeNumber(3);
        kit->calls.clear();
        EXPECT_TRUE(game::native::UnityAppController::Instance().didFinishLaunchingWithOptions(
            {fromNotification, false}));
        EXPECT_EQ(kit->calls, (std::vector<KitCall>{{"setCurrLanguage", {"cn"}}}));
        // The fake notes the badge at the moment the language is set. Reading the badge after the
        // launch would not show which of the two came first.
        EXPECT_EQ(kit->badgeAtLanguage, 0);
    }
}

TEST_F(StatisticsPlugin, ShareAnswersComeBackThroughTheRegisteredUrlOnly) {
    // Share answers go to the bridge's own message object and not to the target named for kit
    // messages, so the listener is put there.
    Listen("OnShareCallback", facade().get_goMessage());
    auto& app = game::native::UnityAppController::Instance();
    U3DWeChatRegister("wx123");
    EXPECT_FALSE(app.handleOpenURL("evil://pay?x=1")) << "a foreign URL is refused";
    // The scheme has to match as a whole: wx1234 begins with the registered wx123 and is still
    // refused.
    EXPECT_FALSE(app.openURL("wx1234://x", "src", ""));
    device::WXApi::InjectResponse({device::BaseResp::Kind::SendMessageToWX, 0});
    device::WXApi::InjectResponse({device::BaseResp::Kind::SendMessageToWX, -2});
    // An answer of another kind takes up one of the accepted URLs below but must leave no message.
    device::WXApi::InjectResponse({device::BaseResp::Kind::Other, 5});
    EXPECT_TRUE(app.handleOpenURL("wx123://platformId=wechat"));
    EXPECT_TRUE(app.openURL("wx123://platformId=wechat", "com.chat", ""));
    EXPECT_TRUE(app.handleOpenURL("wx123://platformId=wechat"));
    // The refused URLs sent nothing, and the two share answers arrive in the order they were
    // injected, whichever of the two URL entries took them.
    EXPECT_EQ(Messages(), (Pairs{{"OnShareCallback", "0"}, {"OnShareCallback", "-2"}}))
        << "share answers in decimal with their sign; other answers ignored";
}

TEST(ProcessStart, AFailedBackupAttributeDoesNotStopTheStart) {
    // The failure is reported on standard output, so capturing has to begin before the call and
    // end before the text is searched.
    testing::internal::CaptureStdout();
    // The folder doesn't exist, so the attribute can't be set. The call answers false and returns
    // normally, which lets the start go on.
    EXPECT_FALSE(game::native::ExcludeDocumentsFromBackup("/nonexistent/folder/for/the/test"));
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("add com.apple.MobileBackup attribute to Document Directory failed."), std::string::npos);
}

}  // namespace

}  // namespace statistics_plugin_test
