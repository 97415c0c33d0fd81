// The entry functions reach the native side with their arguments in order and typed as the
// boundary defines them; text results are new buffers; UnitySendMessage is thread-safe.
#include <functional>
#include <thread>

#include "BridgeFixture.h"
#include "bridge/ResultText.h"
#include "bridge/native/AppStore.h"
#include "bridge/native/NativeInterface.h"
#include "platform/device/DeviceFacts.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Time.h"
#include "sdk/LocalStoreSdk.h"

namespace native_interface_test {

namespace {

using game::native::NativeValue;
using game::native::Plugin;
// This and the three helpers below keep the table short and fix the type of each expected value. A
// literal such as -5 would not show whether a 32-bit or a 64-bit argument is meant.
NativeValue T(const char* s) {
    return NativeValue::Text(s);
}
NativeValue I(int32_t v) {
    return NativeValue::Int(v);
}
NativeValue L(int64_t v) {
    return NativeValue::Long(v);
}
NativeValue B(bool v) {
    return NativeValue::Bool(v);
}

// One row of the table: the call to make and what the recorder must then hold. Rows for the common
// plug-in leave out the last member; rows for another plug-in have to name it.
struct EntryCase {
    const char* name;
    std::function<void()> call;
    std::vector<NativeValue> args;
    Plugin plugin = Plugin::ComPlugin;
};

// The value is 0x123456789A followed by the LL suffix. Cut to 32 bits it would become 0x3456789A,
// so a narrowed argument shows up as a different number.
constexpr int64_t kBig = 0x123456789ALL;  // needs all 64 bits

// The arguments within a row differ wherever possible, so two swapped parameters are noticed. Some
// rows also cover an edge: a null text arrives as an empty one, a text with percent signs arrives
// unformatted, and the integers include negative values and the largest 32-bit one.
std::vector<EntryCase> Entries() {
    // Row order is call order, since the test compares by index. An entry that returns a text
    // frees it within the row, because the caller owns that buffer.
    return {
        {"U3DSetCallBack", [] { U3DSetCallBack("MessageName"); }, {T("MessageName")}},
        {"U3DSetDebugModel", [] { U3DSetDebugModel(true); }, {B(true)}},
        {"U3DGetDebugModel", [] { (void)U3DGetDebugModel(); }, {}},
        {"U3DInitRegisterServerAddress", [] { U3DInitRegisterServerAddress(nullptr); }, {T("")}},
        {"U3DCheckUpdateForUrl", [] { U3DCheckUpdateForUrl("http://u"); }, {T("http://u")}},
        {"U3DGetUpdateStauts", [] { (void)U3DGetUpdateStauts(); }, {}},
        {"U3DgetCurrentVersion", [] { U3DgetCurrentVersion(); }, {}},
        {"U3DGetChannelName", [] { U3DGetChannelName(); }, {}},
        {"U3DShowADFromURL", [] { U3DShowADFromURL("ad"); }, {T("ad")}},
        {"U3DLog", [] { U3DLog("%s%n"); }, {T("%s%n")}},
        {"BREAK", [] { BREAK(); }, {}},
        {"U3DMobileRegister",
         [] { U3DMobileRegister("m", "p", "c", "ai", "ap", "at", "s", "g", "ch"); },
         {T("m"), T("p"), T("c"), T("ai"), T("ap"), T("at"), T("s"), T("g"), T("ch")}},
        {"U3DCheckAccount",
         [] { U3DCheckAccount("a", "ai", nullptr, "at", "s"); },
         {T("a"), T("ai"), T(""), T("at"), T("s")}},
        {"U3DSendSMS", [] { U3DSendSMS("139"); }, {T("139")}},
        {"U3DCommondRegisternew",
         [] { U3DCommondRegisternew("u", "p", "ai", "ap", "at", "s", "g", "ch", "pid", "m"); },
         {T("u"), T("p"), T("ai"), T("ap"), T("at"), T("s"), T("g"), T("ch"), T("pid"), T("m")}},
        {"U3DOnekeyRegisternew",
         [] { U3DOnekeyRegisternew("ai", "ap", "at", "s", "g", "ch", "pid"); },
         {T("ai"), T("ap"), T("at"), T("s"), T("g"), T("ch"), T("pid")}},
        {"U3DBindMobile", [] { U3DBindMobile("se", "aid"); }, {T("se"), T("aid")}},
        {"U3DStartLoading", [] { U3DStartLoading("wait"); }, {T("wait")}},
        {"U3DStopLoading", [] { U3DStopLoading(); }, {}},
        {"U3DCallTheCustomService", [] { U3DCallTheCustomService("400"); }, {T("400")}},
        {"U3DSaveDataToDevice", [] { U3DSaveDataToDevice("k", "v", false); }, {T("k"), T("v"), B(false)}},
        {"U3DDataCollectionInit",
         [] { U3DDataCollectionInit(-7, 2147483647, "ip", "acc", "role", "ch", true); },
         {I(-7), I(2147483647), T("ip"), T("acc"), T("role"), T("ch"), B(true)}},
        {"U3DCollectLogin", [] { U3DCollectLogin(kBig); }, {L(kBig)}},
        {"U3DCollectCreateRole", [] { U3DCollectCreateRole(-5); }, {I(-5)}},
        {"U3DCollectOffLine", [] { U3DCollectOffLine(12); }, {I(12)}},
        {"U3DCollectBackGround", [] { U3DCollectBackGround(-kBig); }, {L(-kBig)}},
        {"U3DCollectActivation", [] { U3DCollectActivation(); }, {}},
        {"U3DCollectLoadResource", [] { U3DCollectLoadResource(true); }, {B(true)}},
        {"U3DAppLuncher", [] { U3DAppLuncher(); }, {}},
        {"U3DAppWakeUp", [] { U3DAppWakeUp(); }, {}},
        {"U3DLogout", [] { U3DLogout(kBig); }, {L(kBig)}},
        {"U3DCustomLogoutEvent", [] { U3DCustomLogoutEvent(3, "c"); }, {I(3), T("c")}},
        {"U3DgetSceneID", [] { U3DgetSceneID("s1"); }, {T("s1")}},
        {"U3DGameStart", [] { U3DGameStart("ch", "a", "g"); }, {T("ch"), T("a"), T("g")}},
        {"U3DGameEnd", [] { U3DGameEnd("ch", "a", "g"); }, {T("ch"), T("a"), T("g")}},
        {"U3DCustomEvent", [] { U3DCustomEvent("e", "ch", "a", "g"); }, {T("e"), T("ch"), T("a"), T("g")}},
        {"U3DPostIAPinfo",
         [] { (void)U3DPostIAPinfo("a", "r", "g", "s", "o", "p", "6", "1", "sig", "addr"); },
         {T("a"), T("r"), T("g"), T("s"), T("o"), T("p"), T("6"), T("1"), T("sig"), T("addr")}},
        {"U3DInitPushMsg", [] { U3DInitPushMsg(); }, {}},
        {"U3DGetDeviceToke", [] { std::free(U3DGetDeviceToke()); }, {}},
        {"U3DStartANotfi", [] { U3DStartANotfi("n", -1, "ctx"); }, {T("n"), I(-1), T("ctx")}},
        {"U3DStartANotfiWithDay",
         [] { U3DStartANotfiWithDay("n", "2026-01-01 08:00:00", "c"); },
         {T("n"), T("2026-01-01 08:00:00"), T("c")}},
        {"U3DgetPhoneInfo", [] { U3DgetPhoneInfo(); }, {}},
        {"U3DgetUUID", [] { std::free(U3DgetUUID()); }, {}},
        {"U3DgetBatteryLevel", [] { (void)U3DgetBatteryLevel(); }, {}},
        {"U3DpingTime", [] { (void)U3DpingTime("10.0.0.1"); }, {T("10.0.0.1")}},
        {"U3DinitExceptionCatch",
         [] { U3DinitExceptionCatch("p", "9", "r", "a", "f", true); },
         {T("p"), T("9"), T("r"), T("a"), T("f"), B(true)}},
        {"U3DpostUpdateNetworkInfo",
         [] { U3DpostUpdateNetworkInfo("c", "a", "v", "t", "pm"); },
         {T("c"), T("a"), T("v"), T("t"), T("pm")}},
        {"U3DSendFileToServer",
         [] { U3DSendFileToServer("f", "sid", "addr", 50); },
         {T("f"), T("sid"), T("addr"), I(50)}},
        {"U3DWeChatRegister", [] { U3DWeChatRegister("wx1"); }, {T("wx1")}},
        {"U3DWeChatCheck", [] { U3DWeChatCheck(); }, {}},
        {"U3DWeChatShare", [] { U3DWeChatShare("t", "c", "i", "u"); }, {T("t"), T("c"), T("i"), T("u")}},
        {"U3DWeChatShareWithImage", [] { U3DWeChatShareWithImage("i", "c"); }, {T("i"), T("c")}},
        {"U3DWeChatShareWithImageToFriend",
         [] { U3DWeChatShareWithImageToFriend("i", "c"); },
         {T("i"), T("c")}},
        {"U3DCallInitFunction",
         [] { U3DCallInitFunction("MessageName", "id", "key", "g", "p", false); },
         {T("MessageName"), T("id"), T("key"), T("g"), T("p"), B(false)},
         Plugin::AnySDKPlugin},
        {"U3DCallLoginFunction", [] { U3DCallLoginFunction(); }, {}, Plugin::AnySDKPlugin},
        {"U3DCallCreateOrderNoFunction",
         [] { U3DCallCreateOrderNoFunction("1", "acc", "x"); },
         {T("1"), T("acc"), T("x")},
         Plugin::AnySDKPlugin},
        {"U3DCallPayFunction",
         [] { U3DCallPayFunction(" ", " ", "se", "pr", 6, "600", "n", "d", "b", "f", " "); },
         {T(" "), T(" "), T("se"), T("pr"), I(6), T("600"), T("n"), T("d"), T("b"), T("f"), T(" ")},
         Plugin::AnySDKPlugin},
        {"U3DAppStorePayInit", [] { U3DAppStorePayInit("g"); }, {T("g")}, Plugin::AppStore},
        {"U3D_getProductsInfo", [] { U3D_getProductsInfo("a;b"); }, {T("a;b")}, Plugin::AppStore},
        {"U3D_PurchasedTransaction", [] { U3D_PurchasedTransaction("p"); }, {T("p")}, Plugin::AppStore},
        {"U3D_InitAppStoreUserInfo", [] { U3D_InitAppStoreUserInfo("{}"); }, {T("{}")}, Plugin::AppStore},
        {"U3D_RemoveVerifyReceipt", [] { U3D_RemoveVerifyReceipt("o1"); }, {T("o1")}, Plugin::AppStore},
        {"U3DKeyBoardCallBack",
         [] { U3DKeyBoardCallBack("MessageName"); },
         {T("MessageName")},
         Plugin::InputPlugin},
        {"U3DKeyBoard", [] { U3DKeyBoard(); }, {}, Plugin::InputPlugin},
        {"U3DSetText", [] { U3DSetText(nullptr, true); }, {T(""), B(true)}, Plugin::InputPlugin},
        {"U3DtouchToHideKeyBoard", [] { U3DtouchToHideKeyBoard(); }, {}, Plugin::InputPlugin},
        {"U3DremoveKBObserve", [] { U3DremoveKBObserve(); }, {}, Plugin::InputPlugin},
    };
}

using NativeBoundary = bridgetest::BridgeTest;

TEST_F(NativeBoundary, EveryEntryIsRecordedWithItsTypedArgumentsInOrder) {
    auto entries = Entries();
    // The whole table is run before anything is compared, so one extra or missing record changes
    // the total and stops the test before the index loop.
    for (const auto& entry : entries) entry.call();
    auto calls = native().Calls();
    ASSERT_EQ(calls.size(), entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        // Adds the entry's name to any failure in this pass; the index alone would not say which
        // function is meant.
        SCOPED_TRACE(entries[i].name);
        EXPECT_EQ(calls[i].name, entries[i].name);
        EXPECT_EQ(calls[i].args, entries[i].args);
        EXPECT_EQ(calls[i].plugin, entries[i].plugin);
    }
}

TEST_F(NativeBoundary, ScalarsCrossAtTheirDeclaredWidths) {
    // The declarations themselves: one-byte truth values, 32-bit ints, 64-bit longs.
    static_assert(std::is_same_v<decltype(&U3DCollectLoadResource), void (*)(bool)>);
    static_assert(std::is_same_v<decltype(&U3DCollectLogin), void (*)(int64_t)>);
    static_assert(std::is_same_v<decltype(&U3DCollectCreateRole), void (*)(int32_t)>);
    static_assert(std::is_same_v<decltype(&U3DgetBatteryLevel), double (*)()>);
    static_assert(std::is_same_v<decltype(&U3DpingTime), int32_t (*)(const char*)>);
    // Scripted results check the way back: a negative number for the sign, and 57.5, which a
    // double holds exactly, so plain equality is enough.
    native().SetReturn("U3DGetDebugModel", NativeValue::Bool(true));
    native().SetReturn("U3DGetUpdateStauts", NativeValue::Int(-2));
    native().SetReturn("U3DgetBatteryLevel", NativeValue::Double(57.5));
    native().SetReturn("U3DPostIAPinfo", NativeValue::Bool(true));
    EXPECT_TRUE(U3DGetDebugModel());
    EXPECT_EQ(U3DGetUpdateStauts(), -2);
    EXPECT_EQ(U3DgetBatteryLevel(), 57.5);
    EXPECT_TRUE(U3DPostIAPinfo("", "", "", "", "", "", "", "", "", ""));
    // Unscripted answers are the zero values.
    native().Reset();
    EXPECT_FALSE(U3DGetDebugModel());
    EXPECT_EQ(U3DGetUpdateStauts(), 0);
    EXPECT_EQ(U3DgetBatteryLevel(), 0.0);
}

TEST_F(NativeBoundary, TextResultsAreNewBuffersTheGameCopiesAndFrees) {
    EXPECT_EQ(game::TakeNativeText(U3DGetDeviceToke()), "");  // no token stored yet
    native().SetReturn("U3DgetUUID", NativeValue::Text("0f1e2d3c4b5a69788796a5b4c3d2e1f0"));
    native().SetReturn("U3DGetDeviceToke", NativeValue::Text("ab12"));
    // Taking the text copies it and frees the buffer. Two calls in a row would free the same
    // memory twice if the entry handed out one shared buffer.
    std::string first = game::TakeNativeText(U3DgetUUID());
    std::string second = game::TakeNativeText(U3DgetUUID());
    EXPECT_EQ(first, "0f1e2d3c4b5a69788796a5b4c3d2e1f0");
    EXPECT_EQ(first, second);  // each call its own buffer, each freed (AddressSanitizer checks)
    EXPECT_EQ(game::TakeNativeText(U3DGetDeviceToke()), "ab12");
    // A null result is accepted and read as an empty text.
    EXPECT_EQ(game::TakeNativeText(nullptr), "");
}

// Receives engine messages and notes the thread and frame of the latest one, so a test can check
// when and where it was delivered. It has to sit on the object that the sender names as its
// target.
class Inbox : public engine::Behaviour {
public:
    Inbox() {
        // Both message names lead to the same method, so the list holds the texts in order of
        // arrival whichever message brought them.
        RegisterMessage("OnonLoginFinishedCallback", &Inbox::OnText);
        RegisterMessage("SetPhoneInfo", &Inbox::OnText);
    }
    void OnText(const std::string& text) {
        texts.push_back(text);
        thread = std::this_thread::get_id();
        frame = engine::Time::frameCount();
    }
    std::vector<std::string> texts;
    std::thread::id thread;
    int frame = -1;
};

TEST_F(NativeBoundary, AKeyValuePayloadBuiltOnAnotherThreadArrivesWholeNextFrame) {
    auto* inbox = facade().get_goMessage()->AddComponent<Inbox>();
    // Stores the target name for the channel plug-in, which the sending thread reads back below.
    U3DCallInitFunction("MessageName", "", "", "", "", false);
    world.Step();
    int sentAt = engine::Time::frameCount();
    std::thread sender([this] {
        // The text belongs to the thread's function and is gone before the next frame, so the
        // message can arrive whole only if sending it took a copy.
        auto text = game::native::BuildKeyValuePayload({{"ret", "2"}, {"loginStr", "a&b=c%"}});
        UnitySendMessage(native().TargetOf(Plugin::AnySDKPlugin).c_str(), "OnonLoginFinishedCallback",
                         text.c_str());
    });
    sender.join();
    // The sender has finished, yet nothing is delivered until a frame runs. Sending only queues
    // the message.
    EXPECT_TRUE(inbox->texts.empty());
    world.Step();
    ASSERT_EQ(inbox->texts.size(), 1u);
    // Delivery happens on the thread that runs the frames, not on the one that sent the message,
    // so receivers can use engine objects as usual.
    EXPECT_EQ(inbox->thread, std::this_thread::get_id());
    EXPECT_EQ(inbox->frame, sentAt + 1);
    auto args = game::GetArgs(inbox->texts[0]);
    ASSERT_TRUE(args.ok());
    EXPECT_EQ(args.value[0], "2");
    // The separators were sent as a%26b%3Dc%25 and come back unchanged. The login text is at index
    // 3 although only two keys were sent, so a value's place depends on its key and not on its
    // order in the payload.
    EXPECT_EQ(args.value[3], "a&b=c%");
    // Two more frames show that the message was taken off the queue when delivered.
    world.Step(2);
    EXPECT_EQ(inbox->texts.size(), 1u);
}

TEST_F(NativeBoundary, ScriptedRepliesGoToThePluginsRememberedTarget) {
    auto* inbox = facade().get_goMessage()->AddComponent<Inbox>();
    // The reply names no target of its own, so it goes to the one the plug-in was last given.
    native().AddReply("U3DgetPhoneInfo", {"SetPhoneInfo", "net=1", std::nullopt});
    U3DgetPhoneInfo();  // before U3DSetCallBack the plug-in has nowhere to send
    world.Step();
    EXPECT_TRUE(inbox->texts.empty());
    U3DSetCallBack("MessageName");
    EXPECT_EQ(native().TargetOf(Plugin::ComPlugin), "MessageName");
    // Each plug-in remembers its own target; setting the common one leaves the channel plug-in
    // without any.
    EXPECT_EQ(native().TargetOf(Plugin::AnySDKPlugin), "");
    U3DgetPhoneInfo();
    world.Step();
    // Exactly one text: the reply to the first query was dropped, not kept until a target was
    // known.
    EXPECT_EQ(inbox->texts, std::vector<std::string>{"net=1"});
}

// With the default store SDK linked, a phone signed into the channel answers the log-in call two
// frames later (the SDK's notification, then the engine message) with its account and session (values with separators arrive whole); a phone
// without an account, and a scripted answer, are left as they were.
TEST_F(NativeBoundary, ASignedInPhoneAnswersTheChannelLogInWithItsAccount) {
    // Links the SDKs for this test only. The destructor undoes it even when a failed assertion
    // leaves the test early, so later tests get an unlinked platform and a phone without an
    // account.
    struct Fresh {
        Fresh() { sdk::LinkDefaultSdks(); }
        ~Fresh() {
            game::native::RedovComPlatform::Link(nullptr);
            game::native::AppStore::Link(nullptr);
            device::DeviceFacts::Reset();  // the next test's phone has no account
        }
    } fresh;
    auto* inbox = facade().get_goMessage()->AddComponent<Inbox>();
    U3DCallInitFunction("MessageName", "", "", "", "", false);
    world.Step();
    U3DCallLoginFunction();
    world.Step(2);
    EXPECT_TRUE(inbox->texts.empty()) << "no account: the SDK's own screens, nothing answered";

    // The session contains all three characters with a meaning in the payload, so it arrives
    // intact only if it is escaped on the way.
    device::DeviceFacts::set_channelAccount("local-1", "s&e=s%");
    U3DCallLoginFunction();
    world.Step();
    // The first frame brings only the SDK's own notification. The engine message is queued then
    // and delivered in the second frame.
    EXPECT_TRUE(inbox->texts.empty());
    world.Step();
    ASSERT_EQ(inbox->texts.size(), 1u);
    auto args = game::GetArgs(inbox->texts[0]);
    ASSERT_TRUE(args.ok());
    EXPECT_EQ(args.value[0], "2");
    EXPECT_EQ(args.value[1], "local-1");
    EXPECT_EQ(args.value[2], "s&e=s%");
    // The login text ends with the session, a comma and the account, here s&e=s% and local-1,
    // behind a fixed beginning.
    EXPECT_EQ(args.value[3], "#zar_gmids&e=s%,local-1");

    // The handler returns no value, but its presence is enough to keep the linked SDK from
    // answering, so tests that script the login are not disturbed by a signed-in phone.
    native().SetHandler("U3DCallLoginFunction", [](const game::native::NativeCall&) {
        return std::optional<NativeValue>();
    });
    U3DCallLoginFunction();
    world.Step(2);
    EXPECT_EQ(inbox->texts.size(), 1u) << "a scripted entry is not answered by the phone too";
    device::DeviceFacts::Reset();
    EXPECT_EQ(device::DeviceFacts::channelAccount(), "");
}

TEST(KeyValuePayload, BuildsPairsInOrderEscapingOnlyTheSeparators) {
    using game::native::BuildKeyValuePayload;
    EXPECT_EQ(BuildKeyValuePayload({}), "");
    EXPECT_EQ(BuildKeyValuePayload({{"order", "A123"}}), "order=A123");
    EXPECT_EQ(BuildKeyValuePayload({{"ret", "2"}, {"uin", ""}, {"msg", "网络"}}), "ret=2&uin=&msg=网络");
    // The percent sign is escaped along with the two separators. Otherwise a value that contained
    // the text %26 would be decoded as an ampersand. Keys are escaped like values, and other
    // characters, the Chinese text above included, stay as they are.
    EXPECT_EQ(BuildKeyValuePayload({{"a&b", "x=y"}, {"p", "100%"}}), "a%26b=x%3Dy&p=100%25");
    // The raw form passes its text through unescaped, for answers that are not key-value pairs.
    EXPECT_EQ(game::native::BuildRawPayload("a&b=c"), "a&b=c");
}

}  // namespace

}  // namespace native_interface_test
