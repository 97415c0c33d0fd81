/*
 * Carries each native entry function from its C signature to whatever answers it, and sends
 * messages back to the game. An entry wraps its arguments as NativeValues and passes them to
 * NativeSide::Enter, which records the call and answers it from a script, if one was set for that
 * name, or else from the linked SDKs and the device. The result is turned back into a plain C type
 * on the way out. Messages go to the game object that each plug-in's set-up call named, so that
 * call has to come first. One mutex guards the records, scripts and targets, and is released
 * before outside code runs.
 */
#include "bridge/native/NativeSide.h"

#include <cstdlib>
#include <cstring>
#include <mutex>

#include "bridge/native/NativeInterface.h"
#include "bridge/native/NativeKeyboard.h"
#include "bridge/native/StoreSdk.h"
#include "bridge/native/VeskoAnySDKPlugin.h"
#include "bridge/native/VeskoAppPay.h"
#include "bridge/native/VeskoComPlugin.h"
#include "bridge/native/VeskoKit.h"
#include "platform/device/WXApi.h"
#include "platform/device/DeviceViews.h"
#include "platform/device/DeviceFacts.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"

namespace game::native {

NativeValue NativeValue::Text(std::string value) {
    NativeValue v;
    v.type = Type::Text;
    v.text = std::move(value);
    return v;
}
// Int, Long and Bool share the integer field, and the type tells them apart when the value is read
// back.
NativeValue NativeValue::Int(int32_t value) {
    NativeValue v;
    v.type = Type::Int;
    v.integer = value;
    return v;
}
NativeValue NativeValue::Long(int64_t value) {
    NativeValue v;
    v.type = Type::Long;
    v.integer = value;
    return v;
}
NativeValue NativeValue::Bool(bool value) {
    NativeValue v;
    v.type = Type::Bool;
    // Stored as 1 or 0, so BoolArg and AsBool can test for non-zero.
    v.integer = value ? 1 : 0;
    return v;
}
NativeValue NativeValue::Double(double value) {
    NativeValue v;
    v.type = Type::Double;
    v.real = value;
    return v;
}

namespace {

// Escapes just the three characters that have a meaning in the payload, the percent sign included
// so that decoding is unambiguous: "a&b=50%" becomes "a%26b%3D50%25". The bytes of multi-byte
// UTF-8 characters are all above the ASCII range, so such text passes through unchanged.
void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '%':
                out += "%25";
                break;
            case '&':
                out += "%26";
                break;
            case '=':
                out += "%3D";
                break;
            default:
                out += c;
        }
    }
}

// The object the chat-application answers always go to, whatever a plug-in was told.
constexpr const char* kFixedTarget = "MessageName";

}  // namespace

// Joins the pairs in their given order: ("id", "7") and ("name", "a&b") give "id=7&name=a%26b". No
// pairs give an empty text.
std::string BuildKeyValuePayload(const KeyValues& pairs) {
    std::string text;
    for (const auto& [key, value] : pairs) {
        // Testing the text is enough to find the first pair, because even a pair of two empty
        // texts has already added its "=".
        if (!text.empty()) text += '&';
        AppendEscaped(text, key);
        text += '=';
        AppendEscaped(text, value);
    }
    return text;
}

// What NativeSide shares between threads; every access holds the lock. The maps compare with
// std::less<>, so a string_view can be looked up without building a string.
struct NativeSide::State {
    mutable std::mutex lock;
    std::vector<NativeCall> calls;
    std::map<std::string, NativeValue, std::less<>> returns;
    std::map<std::string, std::vector<NativeReply>, std::less<>> replies;
    std::map<std::string, Handler, std::less<>> handlers;
    // Indexed by the Plugin value, so those values must stay within 0 to 3; a new plug-in needs
    // another slot here.
    std::string targets[4];
};

NativeSide& NativeSide::Instance() {
    static NativeSide side;
    return side;
}

NativeSide::NativeSide() : state_(std::make_shared<State>()) {}

// Returns a copy, so the caller can walk through it while other threads go on recording calls.
std::vector<NativeCall> NativeSide::Calls() const {
    std::lock_guard guard(state_->lock);
    return state_->calls;
}

std::vector<NativeCall> NativeSide::CallsOf(std::string_view name) const {
    std::lock_guard guard(state_->lock);
    std::vector<NativeCall> out;
    for (const auto& call : state_->calls)
        if (call.name == name) out.push_back(call);
    return out;
}

// CallsOf takes the lock itself, so this must not be called with the lock held: std::mutex cannot
// be locked twice by one thread.
size_t NativeSide::CountOf(std::string_view name) const {
    return CallsOf(name).size();
}

void NativeSide::ClearCalls() {
    std::lock_guard guard(state_->lock);
    state_->calls.clear();
}

// Setting a return, a reply or a handler for a name makes its calls scripted: Enter then leaves
// out the device's own answer altogether. A second return for the same name replaces the first.
void NativeSide::SetReturn(std::string_view name, NativeValue value) {
    std::lock_guard guard(state_->lock);
    state_->returns[std::string(name)] = std::move(value);
}

void NativeSide::AddReply(std::string_view name, NativeReply reply) {
    std::lock_guard guard(state_->lock);
    // Replies add up under a name and are sent in the order they were added, on every call of that
    // name.
    state_->replies[std::string(name)].push_back(std::move(reply));
}

void NativeSide::SetHandler(std::string_view name, Handler handler) {
    std::lock_guard guard(state_->lock);
    // An empty handler still counts as a script: it silences the device's answer and adds nothing
    // of its own.
    state_->handlers[std::string(name)] = std::move(handler);
}

std::string NativeSide::TargetOf(Plugin plugin) const {
    std::lock_guard guard(state_->lock);
    return state_->targets[static_cast<int>(plugin)];
}

// Sends to the object the plug-in's set-up call named. Before that call the message is dropped
// with a warning, which names the method but leaves out the text. True means the message was
// handed to the engine, not that an object received it.
bool NativeSide::Send(Plugin plugin, std::string_view method, std::string_view text) {
    // The target is copied under the lock and used after its release, so the engine is not called
    // with the lock held.
    std::string target = TargetOf(plugin);
    if (target.empty()) {
        engine::Debug::LogWarning("native message " + std::string(method) + " has no target yet; not sent");
        return false;
    }
    engine::SendMessage(std::move(target), std::string(method), std::string(text));
    return true;
}

bool NativeSide::SendKeyValues(Plugin plugin, std::string_view method, const KeyValues& pairs) {
    return Send(plugin, method, BuildKeyValuePayload(pairs));
}

void NativeSide::Reset() {
    // The plug-ins are reset before the lock is taken, because one that sent a message or made a
    // recorded call while resetting would wait for this same lock forever.
    ResetChannelPlugin();
    VeskoAppPay::Instance().Reset();
    VeskoComPlugin::getInstance().Reset();
    VeskoKeyDone::getInstance().Reset();
    VeskoInputPlugin::getInstance().Reset();
    std::lock_guard guard(state_->lock);
    state_->calls.clear();
    state_->returns.clear();
    state_->replies.clear();
    state_->handlers.clear();
    for (auto& target : state_->targets) target.clear();
}

// The one way in for all the entries. Under the lock it stores the target of a set-up call,
// records the call and copies out the script for that name. The rest runs unlocked, since handlers
// and device answers may send messages or enter again, and both need the lock. A name without a
// script is answered by AnswerFromDevice; if that has no answer either, the default value is
// returned.
NativeValue NativeSide::Enter(std::string_view name, Plugin plugin, std::vector<NativeValue> args) {
    NativeCall call{std::string(name), std::move(args), plugin};
    Handler handler;
    NativeValue result;
    std::vector<NativeReply> replies;
    bool scripted = false;
    {
        std::lock_guard guard(state_->lock);
        // The four set-up calls name the object their plug-in answers to.
        if ((name == "U3DSetCallBack" || name == "U3DCallInitFunction" || name == "U3DKeyBoardCallBack" ||
             name == "U3DAppStorePayInit") &&
            !call.args.empty())
            state_->targets[static_cast<int>(plugin)] = call.args.front().text;
        // Recorded before anything answers, so the call is listed even when nothing handles it.
        // The record is a copy, as the call itself is still needed below.
        state_->calls.push_back(call);
        if (auto it = state_->returns.find(name); it != state_->returns.end()) {
            result = it->second;
            scripted = true;
        }
        if (auto it = state_->replies.find(name); it != state_->replies.end()) {
            replies = it->second;
            scripted = true;
        }
        if (auto it = state_->handlers.find(name); it != state_->handlers.end()) {
            handler = it->second;
            scripted = true;
        }
    }
    if (!scripted) {
        // Reached without a script only; an answer ends the call here, so scripted replies and
        // device answers do not mix.
        if (auto answer = AnswerFromDevice(call)) return std::move(*answer);
    }
    if (handler) {
        // A handler's value wins over the set return: with Int(40) set and a handler that gives
        // Int(55), the result is 55. A handler that gives nullopt leaves the 40.
        if (auto value = handler(call)) result = std::move(*value);
    }
    // Sent after the handler has run. A reply with its own target goes straight there; the others
    // use the plug-in's target, which for a set-up call is the one just stored.
    for (const auto& reply : replies) {
        if (reply.target)
            engine::SendMessage(*reply.target, reply.method, reply.text);
        else
            Send(plugin, reply.method, reply.text);
    }
    return result;
}

namespace {

// An argument that is not there reads as the empty text. The empty string is static because a
// reference to it is returned.
const std::string& Arg(const NativeCall& call, size_t i) {
    static const std::string empty;
    return i < call.args.size() ? call.args[i].text : empty;
}

// The channel plug-in's entries, when a store SDK is linked.
bool RunChannelPlugin(const NativeCall& call) {
    // False lets AnswerFromDevice go on to the other plug-ins. Without a linked SDK the channel
    // entries are thus recorded and otherwise left without an answer here.
    if (call.plugin != Plugin::AnySDKPlugin || !RedovComPlatform::Linked()) return false;
    const auto& a = call.args;
    if (call.name == "U3DCallInitFunction") {
        engine::Debug::Log(" -----U3DCallInitFunction------");
        VeskoAnySDKPlugin& plugin = VeskoAnySDKPlugin::Instance();
        // The plug-in gets the game object's name before it is itself passed to callInitFunction,
        // so it is set up by the time the SDK holds it.
        plugin.anyinitWithGameObjectName(Arg(call, 0).c_str());
        VeskoAnySDK::callInitFunction(&plugin, Arg(call, 1), Arg(call, 2), Arg(call, 3), Arg(call, 4), "",
                                      device::UIApplication::rootViewController(),
                                      a.size() > 5 && a[5].integer != 0);
        return true;
    }
    if (call.name == "U3DCallLoginFunction") {
        engine::Debug::Log(" -----U3DCallLoginFunction------");
        VeskoAnySDK::callLoginFunction();
        return true;
    }
    if (call.name == "U3DCallCreateOrderNoFunction") {
        VeskoAnySDK::callCreateOrderNoFunction(Arg(call, 0), Arg(call, 1), Arg(call, 2));
        return true;
    }
    if (call.name == "U3DCallPayFunction") {
        // The serial is the order: its length only.
        engine::Debug::Log("U3DCallPayFunction = order of " + std::to_string(Arg(call, 2).size()) + " characters");
        // The indexes follow the order in which U3DCallPayFunction lists its arguments; the amount
        // at index 4 is the one number among texts.
        VeskoAnySDK::callPayFunction(Arg(call, 0), Arg(call, 1), Arg(call, 2), Arg(call, 3),
                                     a.size() > 4 ? static_cast<int>(a[4].integer) : 0, Arg(call, 5), Arg(call, 6),
                                     Arg(call, 7), Arg(call, 8), Arg(call, 9), Arg(call, 10));
        return true;
    }
    return false;
}

// The App Store component's entries; products and purchases go to the linked App Store.
bool RunAppStore(const NativeCall& call) {
    // True for every App Store call, also when no branch below matches. U3DAppStorePayInit is such
    // a case: its work, storing the target, was already done in Enter.
    if (call.plugin != Plugin::AppStore) return false;
    VeskoAppPay& pay = VeskoAppPay::Instance();
    if (call.name == "U3D_InitAppStoreUserInfo") pay.InitAppStoreUserInfo(Arg(call, 0));
    else if (call.name == "U3D_RemoveVerifyReceipt") IAPModel::delFromFile(kReceiptArchive, Arg(call, 0));
    else if (call.name == "U3D_getProductsInfo") pay.GetProductsInfo(Arg(call, 0));
    else if (call.name == "U3D_PurchasedTransaction") pay.PurchasedTransaction(Arg(call, 0));
    return true;
}

// A missing argument reads as 0. An Int was widened to 64 bits when it was stored, so the cast
// gives back the same number.
int32_t IntArg(const NativeCall& call, size_t i) {
    return i < call.args.size() ? static_cast<int32_t>(call.args[i].integer) : 0;
}
int64_t LongArg(const NativeCall& call, size_t i) {
    return i < call.args.size() ? call.args[i].integer : 0;
}
bool BoolArg(const NativeCall& call, size_t i) {
    return i < call.args.size() && call.args[i].integer != 0;
}
// A decimal integer at the start of the text (an optional sign, then digits); 0 without one.
int32_t DecimalOf(const std::string& text) {
    // "1001" gives 1001, "12ab" gives 12 and "ab" gives 0; strtol also skips leading white space.
    return static_cast<int32_t>(std::strtol(text.c_str(), nullptr, 10));
}

using KitCall = std::function<std::optional<NativeValue>(MobileVeskoKit&, const NativeCall&)>;

// The statistics kit's forwarding entries: each calls its kit operation with the entry's
// arguments in order and answers its result.
const std::map<std::string, KitCall, std::less<>>& KitEntries() {
    using A = const NativeCall&;
    // The entries capture this by value because the table is static and outlives this local
    // variable.
    auto t = [](A c, size_t i) -> const std::string& { return Arg(c, i); };
    // Built on the first call and kept. Every entry returns a value, an empty one for operations
    // without a result, since nullopt would mean "not answered" and let the device's own branch
    // for the same name run as well.
    static const std::map<std::string, KitCall, std::less<>> entries = {
        {"U3DCheckUpdateForUrl", [t](MobileVeskoKit& k, A c) { k.checkUpdateForUrl(t(c, 0)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DSetDebugModel", [](MobileVeskoKit& k, A c) { k.setDebugModel(BoolArg(c, 0)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DGetDebugModel", [](MobileVeskoKit& k, A) { return std::optional<NativeValue>(NativeValue::Bool(k.getDebugModel())); }},
        {"U3DInitRegisterServerAddress", [t](MobileVeskoKit& k, A c) { k.initRegisterServerAddress(t(c, 0)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DMobileRegister", [t](MobileVeskoKit& k, A c) {
             // The arguments are read by position, so a change to the list in U3DMobileRegister
             // has to be repeated here.
             k.mobileRegister(t(c, 0), t(c, 1), t(c, 2), t(c, 3), t(c, 4), t(c, 5), t(c, 6), t(c, 7), t(c, 8));
             return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DCheckAccount", [t](MobileVeskoKit& k, A c) {
             k.checkAccount(t(c, 0), t(c, 1), t(c, 2), t(c, 3), t(c, 4));
             return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DSendSMS", [t](MobileVeskoKit& k, A c) { k.sendSMS(t(c, 0)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DDataCollectionInit", [t](MobileVeskoKit& k, A c) {
             k.dataCollectionInit(IntArg(c, 0), IntArg(c, 1), t(c, 2), t(c, 3), t(c, 4), t(c, 5), BoolArg(c, 6));
             return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DCollectLogin", [](MobileVeskoKit& k, A c) { k.collectLogin(LongArg(c, 0)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DCollectCreateRole", [](MobileVeskoKit& k, A c) { k.collectCreateRole(IntArg(c, 0)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DCollectOffLine", [](MobileVeskoKit& k, A c) { k.collectOffLine(IntArg(c, 0)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DCollectBackGround", [](MobileVeskoKit& k, A c) { k.collectBackGround(LongArg(c, 0)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DCollectActivation", [](MobileVeskoKit& k, A) { k.collectActivation(); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DCollectLoadResource", [](MobileVeskoKit& k, A c) { k.collectLoadResource(BoolArg(c, 0)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DAppLuncher", [](MobileVeskoKit& k, A) { k.appLuncher(); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DAppWakeUp", [](MobileVeskoKit& k, A) { k.appWakeUp(); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DLogout", [](MobileVeskoKit& k, A c) { k.logout(LongArg(c, 0)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DCustomLogoutEvent", [t](MobileVeskoKit& k, A c) { k.customEvent(IntArg(c, 0), t(c, 1)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DInitPushMsg", [](MobileVeskoKit& k, A) { k.initPushMsg(); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DPostIAPinfo", [t](MobileVeskoKit& k, A c) {
             // The kit's truth value travels as a Bool and is unpacked by AsBool in the entry
             // function.
             return std::optional<NativeValue>(NativeValue::Bool(k.postIAPinfo(
                 t(c, 0), t(c, 1), t(c, 2), t(c, 3), t(c, 4), t(c, 5), t(c, 6), t(c, 7), t(c, 8), t(c, 9)))); }},
        {"U3DStartANotfi", [t](MobileVeskoKit& k, A c) { k.startANotfi(t(c, 0), IntArg(c, 1), t(c, 2)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DStartANotfiWithDay", [t](MobileVeskoKit& k, A c) { k.startANotfiWithDay(t(c, 0), t(c, 1), t(c, 2)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DCommondRegisternew", [t](MobileVeskoKit& k, A c) {
             k.commondRegisternew(t(c, 0), t(c, 1), t(c, 2), t(c, 3), t(c, 4), t(c, 5), t(c, 6), t(c, 7), t(c, 8), t(c, 9));
             return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DOnekeyRegisternew", [t](MobileVeskoKit& k, A c) {
             engine::Debug::Log("一键注册");
             k.onekeyRegisternew(t(c, 0), t(c, 1), t(c, 2), t(c, 3), t(c, 4), t(c, 5), t(c, 6));
             return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DStartLoading", [t](MobileVeskoKit& k, A c) { k.startLoading(t(c, 0)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DStopLoading", [](MobileVeskoKit& k, A) { k.stopLoading(); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DCallTheCustomService", [t](MobileVeskoKit& k, A c) { k.callTheCustomService(t(c, 0)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DSendFileToServer", [t](MobileVeskoKit& k, A c) {
             engine::Debug::Log("===1==>" + t(c, 0));
             engine::Debug::Log("====2=>" + t(c, 1));
             engine::Debug::Log("===3==>" + t(c, 2));
             k.sendFileToServer(t(c, 0), t(c, 1), t(c, 2), IntArg(c, 3));
             return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DSaveDataToDevice", [t](MobileVeskoKit& k, A c) { k.saveDataToDevice(t(c, 0), t(c, 1), BoolArg(c, 2)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DGetUpdateStauts", [](MobileVeskoKit& k, A) { return std::optional<NativeValue>(NativeValue::Int(k.getUpdateStauts())); }},
        {"U3DgetSceneID", [t](MobileVeskoKit& k, A c) { k.getSceneID(t(c, 0)); return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DpostUpdateNetworkInfo", [t](MobileVeskoKit& k, A c) {
             k.postUpdateNetworkInfo(t(c, 0), t(c, 1), t(c, 2), t(c, 3), t(c, 4));
             return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DgetBatteryLevel", [](MobileVeskoKit& k, A) { return std::optional<NativeValue>(NativeValue::Double(k.getBatteryLevel())); }},
        {"U3DpingTime", [t](MobileVeskoKit& k, A c) { return std::optional<NativeValue>(NativeValue::Int(k.pingTime(t(c, 0)))); }},
        {"U3DinitExceptionCatch", [t](MobileVeskoKit& k, A c) {
             // The game id crosses the boundary as text, while the kit takes it as a number.
             k.initExceptionCatch(t(c, 0), DecimalOf(t(c, 1)), t(c, 2), t(c, 3), t(c, 4), BoolArg(c, 5));
             return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DGetDeviceToke", [](MobileVeskoKit& k, A) { return std::optional<NativeValue>(NativeValue::Text(k.getDeviceToke().value_or(""))); }},
        {"U3DgetUUID", [](MobileVeskoKit& k, A) { return std::optional<NativeValue>(NativeValue::Text(k.getUUID())); }},
        {"U3DShowADFromURL", [t](MobileVeskoKit& k, A c) {
             k.showADFromURL(t(c, 0), device::UIApplication::rootViewController()->view.get());
             return std::optional<NativeValue>(NativeValue{}); }},
        {"U3DgetPhoneInfo", [](MobileVeskoKit& k, A) {
             // The entry itself returns nothing; what the kit collected is handed to
             // VeskoComPlugin.
             VeskoComPlugin::getInstance().getPhoneInfo(k.getPhoneInfo());
             return std::optional<NativeValue>(NativeValue{}); }},
    };
    return entries;
}

// A share request of the chat application, sent only when it is installed.
void Share(device::WXMediaMessage message, int scene) {
    // Without the application the request is dropped silently, and the entry still counts as
    // answered.
    if (!device::WXApi::isWXAppInstalled()) return;
    device::SendMessageToWXReq request;
    request.bText = false;
    request.message = std::move(message);
    request.scene = scene;
    device::WXApi::sendReq(request);
}

device::WXMediaMessage PictureMessage(const std::string& imageName, const std::string& content) {
    device::WXMediaMessage message;
    message.image = VeskoComPlugin::screenShotView(imageName, content);
    message.jpegQuality = 0.75;
    return message;
}

// The statistics and account plug-in's entries: the kits' when they are linked, and those the
// device answers itself.
std::optional<NativeValue> RunComPlugin(const NativeCall& call) {
    // Looks in a fixed order: the statistics kit's table, the advertising kit, then the branches
    // by name. None of those later names is in the kit's table, so linking that kit does not
    // change how they are answered. Nullopt passes the call on to AnswerFromDevice.
    if (call.plugin != Plugin::ComPlugin) return std::nullopt;
    const std::string_view name = call.name;
    if (MobileVeskoKit* kit = MobileVeskoKit::Linked()) {
        const auto& entries = KitEntries();
        if (auto it = entries.find(name); it != entries.end()) return it->second(*kit, call);
    }
    if (AdCollectKit* ads = AdCollectKit::Linked()) {
        // The comma runs the kit's operation first and then yields an empty value, which marks the
        // call as answered.
        if (name == "U3DGameStart") return ads->gameStart(Arg(call, 0), Arg(call, 1), Arg(call, 2)), NativeValue{};
        if (name == "U3DGameEnd") return ads->gameEnd(Arg(call, 0), Arg(call, 1), Arg(call, 2)), NativeValue{};
        if (name == "U3DCustomEvent")
            return ads->customEvent(Arg(call, 0), Arg(call, 1), Arg(call, 2), Arg(call, 3)), NativeValue{};
    }
    if (name == "U3DBindMobile") {
        // The session and account arguments are not the binding's: the pop-up SDK knows its user.
        if (KvComPlatform* popup = KvComPlatform::Linked()) {
            popup->bindMobile(device::UIApplication::rootViewController());
            return NativeValue{};
        }
        // Without the pop-up SDK the call ends unanswered, as AnswerFromDevice has no branch for
        // this name.
        return std::nullopt;
    }
    if (name == "U3DSetCallBack") {
        // Enter has already stored the same name as the target used by Send; this gives
        // VeskoComPlugin the name as well.
        VeskoComPlugin::getInstance().initWithGameObjectName(Arg(call, 0).c_str());
        return NativeValue{};
    }
    if (name == "U3DLog") {
        device::DeviceFacts::WriteLog(Arg(call, 0));  // the text is data, never a format
        return NativeValue{};
    }
    if (name == "U3DWeChatRegister") {
        device::WXApi::registerApp(Arg(call, 0));
        return NativeValue{};
    }
    if (name == "U3DWeChatShare") {
        device::WXMediaMessage message;
        message.title = Arg(call, 0);
        message.description = Arg(call, 1);
        message.thumbImage = "Icon.png";
        message.webpageUrl = Arg(call, 3);
        Share(std::move(message), 1);
        return NativeValue{};
    }
    if (name == "U3DWeChatShareWithImage") {
        // The picture is taken before Share checks for the application, so that work is done even
        // when nothing is sent.
        Share(PictureMessage("30000001", Arg(call, 1)), 1);
        return NativeValue{};
    }
    if (name == "U3DWeChatShareWithImageToFriend") {
        Share(PictureMessage(Arg(call, 0), Arg(call, 1)), 0);
        return NativeValue{};
    }
    return std::nullopt;
}

}  // namespace

// Answers an unscripted call. The channel plug-in and the App Store come first, then the
// statistics plug-in; the branches below serve names those left open. Nullopt tells Enter that
// there is no answer.
std::optional<NativeValue> NativeSide::AnswerFromDevice(const NativeCall& call) {
    using device::DeviceFacts;
    const std::string_view name = call.name;
    const Plugin plugin = call.plugin;
    if (RunChannelPlugin(call) || RunAppStore(call)) return NativeValue{};
    if (auto answer = RunComPlugin(call)) return answer;
    if (name == "U3DGetChannelName") {
        std::string id = DeviceFacts::bundleIdentifier();
        engine::Debug::Log("bundleIdentifier:" + id);
        // The entry returns nothing to its caller; the identifier arrives as a message, and is
        // dropped with a warning if U3DSetCallBack has not named an object yet.
        Send(plugin, "SetChannelName", id);
        return NativeValue{};
    }
    if (name == "U3DgetCurrentVersion") {
        std::string version = DeviceFacts::shortVersion();
        engine::Debug::Log("currentVersion:" + version);
        Send(plugin, "currentVersionFinished", version);
        return NativeValue{};
    }
    if (name == "U3DCheckUpdateForUrl") {
        // Reached when no statistics kit is linked, since the kit's table has this name too. The
        // answer lies in the method's name; the text is empty.
        Send(plugin, DeviceFacts::updateRequired() ? "haveUpdate" : "noUpdate", "");
        return NativeValue{};
    }
    if (name == "U3DWeChatCheck") {
        // Sent to the fixed object and not through Send, so it works before U3DSetCallBack as
        // well.
        engine::SendMessage(kFixedTarget, "OnWechatCheckCallback", DeviceFacts::weChatInstalled() ? "1" : "0");
        return NativeValue{};
    }
    if (name == "U3DGetDeviceToke") {
        // The kit waits for the token under a notification name nobody posts, so it never
        // holds one: the answer is the empty text. Start-up reads the engine's token instead.
        return NativeValue::Text("");
    }
    return std::nullopt;
}

}  // namespace game::native

// ---- the entry functions ----
using game::native::NativeSide;
using game::native::NativeValue;
using game::native::Plugin;

namespace {

// Copies the text at once, because the caller's buffer is valid just for the call while the record
// lives on. A null pointer becomes the empty text, as std::string cannot be built from null.
NativeValue T(const char* text) {
    return NativeValue::Text(text ? text : "");
}
NativeValue I(int32_t value) {
    return NativeValue::Int(value);
}
NativeValue L(int64_t value) {
    return NativeValue::Long(value);
}
NativeValue B(bool value) {
    return NativeValue::Bool(value);
}

// The name is the key for scripts, the kit's table and the branches by name, so it must match them
// letter for letter, including spellings such as "U3DGetUpdateStauts".
NativeValue Enter(const char* name, Plugin plugin, std::vector<NativeValue> args = {}) {
    return NativeSide::Instance().Enter(name, plugin, std::move(args));
}
// For entries without a result: whatever the call answered is discarded.
void Com(const char* name, std::vector<NativeValue> args = {}) {
    Enter(name, Plugin::ComPlugin, std::move(args));
}

// Accepts numbers too, so a scripted Int(1) reads as true; a text or a double reads as false.
bool AsBool(const NativeValue& v) {
    return v.type == NativeValue::Type::Bool || v.type == NativeValue::Type::Int ||
                   v.type == NativeValue::Type::Long
               ? v.integer != 0
               : false;
}
// A Bool, a Double or a text reads as 0, so a scripted return for U3DpingTime has to be an Int or
// a Long: Double(40) would come out as 0.
int32_t AsInt(const NativeValue& v) {
    return v.type == NativeValue::Type::Int || v.type == NativeValue::Type::Long
               ? static_cast<int32_t>(v.integer)
               : 0;
}
double AsDouble(const NativeValue& v) {
    if (v.type == NativeValue::Type::Double) return v.real;
    if (v.type == NativeValue::Type::Int || v.type == NativeValue::Type::Long)
        return static_cast<double>(v.integer);
    return 0.0;
}
// A text result: a new buffer from the general allocator, which the game side frees.
char* AsNewText(const NativeValue& v) {
    const std::string& text = v.text;
    // One byte more than the text for the closing zero, so "abc" takes 4 bytes and an empty text
    // still gets a buffer of 1. It has to be malloc because TakeNativeText releases it with free;
    // a failed allocation gives null, which TakeNativeText reads as "".
    auto* buffer = static_cast<char*>(std::malloc(text.size() + 1));
    if (!buffer) return nullptr;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return buffer;
}

}  // namespace

extern "C" {

// Goes straight to the engine, past NativeSide, so these messages do not appear among the recorded
// calls.
void UnitySendMessage(const char* obj, const char* method, const char* msg) {
    engine::SendMessage(obj ? obj : "", method ? method : "", msg ? msg : "");
}

void U3DSetCallBack(const char* gameObjectName) {
    Com("U3DSetCallBack", {T(gameObjectName)});
}
void U3DSetDebugModel(bool isDebug) {
    Com("U3DSetDebugModel", {B(isDebug)});
}
bool U3DGetDebugModel() {
    return AsBool(Enter("U3DGetDebugModel", Plugin::ComPlugin));
}
void U3DInitRegisterServerAddress(const char* a) {
    Com("U3DInitRegisterServerAddress", {T(a)});
}
void U3DCheckUpdateForUrl(const char* url) {
    Com("U3DCheckUpdateForUrl", {T(url)});
}
int32_t U3DGetUpdateStauts() {
    return AsInt(Enter("U3DGetUpdateStauts", Plugin::ComPlugin));
}
void U3DgetCurrentVersion() {
    Com("U3DgetCurrentVersion");
}
void U3DGetChannelName() {
    Com("U3DGetChannelName");
}
void U3DShowADFromURL(const char* url) {
    Com("U3DShowADFromURL", {T(url)});
}
void U3DLog(const char* log) {
    Com("U3DLog", {T(log)});
}
// No branch answers this name, so without a script the call is just recorded.
void BREAK() {
    Com("BREAK");
}

void U3DMobileRegister(const char* mobile, const char* pwd, const char* code, const char* accessId,
                       const char* accessPwd, const char* accessType, const char* seed, const char* gameId,
                       const char* channelID) {
    // The order here is what the kit's table relies on: the seed, for example, is read back as
    // argument 6.
    Com("U3DMobileRegister", {T(mobile), T(pwd), T(code), T(accessId), T(accessPwd), T(accessType), T(seed),
                              T(gameId), T(channelID)});
}
void U3DCheckAccount(const char* account, const char* accessId, const char* accessPwd, const char* accessType,
                     const char* seed) {
    Com("U3DCheckAccount", {T(account), T(accessId), T(accessPwd), T(accessType), T(seed)});
}
void U3DSendSMS(const char* mobile) {
    Com("U3DSendSMS", {T(mobile)});
}
void U3DCommondRegisternew(const char* uname, const char* pwd, const char* accessId, const char* accessPwd,
                           const char* accessType, const char* seed, const char* gameId,
                           const char* channelID, const char* pid, const char* mobile) {
    Com("U3DCommondRegisternew", {T(uname), T(pwd), T(accessId), T(accessPwd), T(accessType), T(seed),
                                  T(gameId), T(channelID), T(pid), T(mobile)});
}
void U3DOnekeyRegisternew(const char* accessId, const char* accessPwd, const char* accessType,
                          const char* seed, const char* gameId, const char* channelID, const char* pid) {
    Com("U3DOnekeyRegisternew",
        {T(accessId), T(accessPwd), T(accessType), T(seed), T(gameId), T(channelID), T(pid)});
}
void U3DBindMobile(const char* session, const char* aid) {
    Com("U3DBindMobile", {T(session), T(aid)});
}
void U3DStartLoading(const char* tipTxt) {
    Com("U3DStartLoading", {T(tipTxt)});
}
void U3DStopLoading() {
    Com("U3DStopLoading");
}
void U3DCallTheCustomService(const char* tel) {
    Com("U3DCallTheCustomService", {T(tel)});
}
void U3DSaveDataToDevice(const char* key, const char* value, bool isUpdate) {
    Com("U3DSaveDataToDevice", {T(key), T(value), B(isUpdate)});
}

void U3DDataCollectionInit(int32_t gameId, int32_t severId, const char* severIp, const char* account,
                           const char* roleName, const char* channelID, bool isDebug) {
    Com("U3DDataCollectionInit",
        {I(gameId), I(severId), T(severIp), T(account), T(roleName), T(channelID), B(isDebug)});
}
void U3DCollectLogin(int64_t time) {
    Com("U3DCollectLogin", {L(time)});
}
void U3DCollectCreateRole(int32_t time) {
    Com("U3DCollectCreateRole", {I(time)});
}
void U3DCollectOffLine(int32_t time) {
    Com("U3DCollectOffLine", {I(time)});
}
void U3DCollectBackGround(int64_t time) {
    Com("U3DCollectBackGround", {L(time)});
}
void U3DCollectActivation() {
    Com("U3DCollectActivation");
}
void U3DCollectLoadResource(bool success) {
    Com("U3DCollectLoadResource", {B(success)});
}
void U3DAppLuncher() {
    Com("U3DAppLuncher");
}
void U3DAppWakeUp() {
    Com("U3DAppWakeUp");
}
void U3DLogout(int64_t time) {
    Com("U3DLogout", {L(time)});
}
void U3DCustomLogoutEvent(int32_t eventId, const char* content) {
    Com("U3DCustomLogoutEvent", {I(eventId), T(content)});
}
void U3DgetSceneID(const char* sceneID) {
    Com("U3DgetSceneID", {T(sceneID)});
}
void U3DGameStart(const char* channelID, const char* account, const char* gameId) {
    Com("U3DGameStart", {T(channelID), T(account), T(gameId)});
}
void U3DGameEnd(const char* channelID, const char* account, const char* gameId) {
    Com("U3DGameEnd", {T(channelID), T(account), T(gameId)});
}
void U3DCustomEvent(const char* eventID, const char* channelID, const char* account, const char* gameId) {
    Com("U3DCustomEvent", {T(eventID), T(channelID), T(account), T(gameId)});
}
bool U3DPostIAPinfo(const char* account, const char* roleName, const char* gid, const char* sid,
                    const char* oid, const char* prodId, const char* price, const char* quantity,
                    const char* sign, const char* address) {
    return AsBool(Enter("U3DPostIAPinfo", Plugin::ComPlugin,
                        {T(account), T(roleName), T(gid), T(sid), T(oid), T(prodId), T(price), T(quantity),
                         T(sign), T(address)}));
}

void U3DInitPushMsg() {
    Com("U3DInitPushMsg");
}
char* U3DGetDeviceToke() {
    // Each call allocates a new buffer, which the caller has to release, even when the text is
    // empty.
    return AsNewText(Enter("U3DGetDeviceToke", Plugin::ComPlugin));
}
void U3DStartANotfi(const char* nName, int32_t sec, const char* context) {
    Com("U3DStartANotfi", {T(nName), I(sec), T(context)});
}
void U3DStartANotfiWithDay(const char* nName, const char* dateStr, const char* context) {
    Com("U3DStartANotfiWithDay", {T(nName), T(dateStr), T(context)});
}
void U3DgetPhoneInfo() {
    Com("U3DgetPhoneInfo");
}
char* U3DgetUUID() {
    return AsNewText(Enter("U3DgetUUID", Plugin::ComPlugin));
}
double U3DgetBatteryLevel() {
    return AsDouble(Enter("U3DgetBatteryLevel", Plugin::ComPlugin));
}
int32_t U3DpingTime(const char* host) {
    // Runs to its end on the caller's thread, but without the NativeSide lock, so other threads
    // can still enter calls while it waits.
    return AsInt(Enter("U3DpingTime", Plugin::ComPlugin, {T(host)}));
}

void U3DinitExceptionCatch(const char* projectName, const char* gameId, const char* roleName,
                           const char* address, const char* fileAddress, bool open) {
    Com("U3DinitExceptionCatch",
        {T(projectName), T(gameId), T(roleName), T(address), T(fileAddress), B(open)});
}
void U3DpostUpdateNetworkInfo(const char* channelId, const char* address, const char* version,
                              const char* type, const char* parmess) {
    Com("U3DpostUpdateNetworkInfo", {T(channelId), T(address), T(version), T(type), T(parmess)});
}
void U3DSendFileToServer(const char* fileName, const char* sid, const char* serverAddress, int32_t maxSize) {
    Com("U3DSendFileToServer", {T(fileName), T(sid), T(serverAddress), I(maxSize)});
}

void U3DWeChatRegister(const char* appId) {
    Com("U3DWeChatRegister", {T(appId)});
}
void U3DWeChatCheck() {
    Com("U3DWeChatCheck");
}
void U3DWeChatShare(const char* title, const char* content, const char* image, const char* url) {
    Com("U3DWeChatShare", {T(title), T(content), T(image), T(url)});
}
void U3DWeChatShareWithImage(const char* image, const char* content) {
    Com("U3DWeChatShareWithImage", {T(image), T(content)});
}
void U3DWeChatShareWithImageToFriend(const char* image, const char* content) {
    Com("U3DWeChatShareWithImageToFriend", {T(image), T(content)});
}

void U3DCallInitFunction(const char* gameName, const char* appid, const char* appkey, const char* gameid,
                         const char* pid, bool isDebug) {
    // The game object's name must stay first, because Enter takes the first argument of a set-up
    // call as the plug-in's target.
    Enter("U3DCallInitFunction", Plugin::AnySDKPlugin,
          {T(gameName), T(appid), T(appkey), T(gameid), T(pid), B(isDebug)});
}
void U3DCallLoginFunction() {
    Enter("U3DCallLoginFunction", Plugin::AnySDKPlugin);
}
void U3DCallCreateOrderNoFunction(const char* serverid, const char* accountID, const char* extra) {
    Enter("U3DCallCreateOrderNoFunction", Plugin::AnySDKPlugin, {T(serverid), T(accountID), T(extra)});
}
void U3DCallPayFunction(const char* account, const char* serverid, const char* serial, const char* productid,
                        int32_t amount, const char* price, const char* pname, const char* desc,
                        const char* backUrl, const char* fontUrl, const char* extra) {
    Enter("U3DCallPayFunction", Plugin::AnySDKPlugin,
          {T(account), T(serverid), T(serial), T(productid), I(amount), T(price), T(pname), T(desc),
           T(backUrl), T(fontUrl), T(extra)});
}

void U3DAppStorePayInit(const char* gameName) {
    // Its one argument becomes the target for the App Store component's messages.
    Enter("U3DAppStorePayInit", Plugin::AppStore, {T(gameName)});
}
void U3D_getProductsInfo(const char* pids) {
    Enter("U3D_getProductsInfo", Plugin::AppStore, {T(pids)});
}
void U3D_PurchasedTransaction(const char* pid) {
    Enter("U3D_PurchasedTransaction", Plugin::AppStore, {T(pid)});
}
void U3D_InitAppStoreUserInfo(const char* userInfo) {
    Enter("U3D_InitAppStoreUserInfo", Plugin::AppStore, {T(userInfo)});
}
void U3D_RemoveVerifyReceipt(const char* receipt) {
    Enter("U3D_RemoveVerifyReceipt", Plugin::AppStore, {T(receipt)});
}

void U3DKeyBoardCallBack(const char* game) {
    // The keyboard entries do their work here, after Enter, and not in AnswerFromDevice. A script
    // for one of these names therefore changes what is recorded and sent, but does not stop the
    // keyboard action. VeskoInputPlugin keeps its own copy of the name and uses that to send the
    // text.
    Enter("U3DKeyBoardCallBack", Plugin::InputPlugin, {T(game)});
    game::native::VeskoInputPlugin::getInstance().initWithGameObjectName(game ? game : "");
}
void U3DKeyBoard() {
    Enter("U3DKeyBoard", Plugin::InputPlugin);
    // Prepares the bar, which then waits, hidden, for the system keyboard to appear.
    game::native::VeskoKeyDone::getInstance().showTheKeyBoard(device::UIApplication::rootViewController());
}
void U3DSetText(const char* text, bool isBool) {
    // The text may be a password: recorded as it crosses, never logged.
    Enter("U3DSetText", Plugin::InputPlugin, {T(text), B(isBool)});
    // Needs the bar that U3DKeyBoard prepares; before that there is no field, and the text is
    // dropped.
    game::native::VeskoKeyDone::getInstance().setTextFValue(text ? text : "", isBool);
}
void U3DtouchToHideKeyBoard() {
    Enter("U3DtouchToHideKeyBoard", Plugin::InputPlugin);
    // Gives up the keyboard without posting the text; that happens on the return key alone.
    game::native::VeskoKeyDone::getInstance().touchToHideKeyBoard();
}
void U3DremoveKBObserve() {
    Enter("U3DremoveKBObserve", Plugin::InputPlugin);
    // The bar stops following the keyboard until the next U3DKeyBoard registers again.
    // VeskoInputPlugin observes separately, so a text finished with return still reaches the game.
    game::native::VeskoKeyDone::getInstance().removeKBObserve();
}

}  // extern "C"
