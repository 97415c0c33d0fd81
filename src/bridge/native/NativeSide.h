#pragma once
// NativeSide: the application's native side behind the entry functions of NativeInterface.h.
//
// Until the native plug-ins are built on the device layer, every entry function records its
// call (name and typed arguments in order) and answers from a script: the value it returns and
// the engine messages it sends back through UnitySendMessage. An entry without a script returns
// 0, false, 0.0 or the empty text and sends nothing, except those the phone answers from its
// own facts (device::DeviceFacts), which do so as the plug-in does on the phone:
//   U3DGetChannelName     "SetChannelName" with the bundle identifier
//   U3DgetCurrentVersion  "currentVersionFinished" with the bundle's short version
//   U3DCheckUpdateForUrl  "haveUpdate" when an update is required, else "noUpdate" (empty text)
//   U3DWeChatCheck        "OnWechatCheckCallback" to "MessageName": "1" installed, else "0"
//   U3DGetDeviceToke      the empty text (the kit never receives the token)
// The messages go through UnitySendMessage, so they arrive in a later frame.
// Unscripted, the four channel entries run the channel plug-in (VeskoAnySDKPlugin.h) when a
// store SDK is linked (StoreSdk.h; else they only record), and the App Store entries run the
// App Store component (VeskoAppPay.h), whose product and purchase entries ask the linked App
// Store (AppStore.h; else they only record).
// The five keyboard entries are recorded and then run the native keyboard over the device's
// views (NativeKeyboard.h); Reset forgets its target and observers too, and the plug-ins' state.
//
// Each of the four plug-ins remembers the target name of its set-up call (U3DSetCallBack,
// the first argument of U3DCallInitFunction, U3DKeyBoardCallBack, U3DAppStorePayInit) and sends
// its messages there; until then its messages go nowhere.
//
// Thread-safe: the record, the script and the target names are locked, so native work on other
// threads (the crash catcher, network replies) may call in and send.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game::native {

// One argument or result as it crossed the boundary.
struct NativeValue {
    enum class Type { None, Text, Int, Long, Bool, Double };
    Type type = Type::None;
    std::string text;     // Text
    int64_t integer = 0;  // Int (32-bit range), Long, Bool (0 or 1)
    double real = 0.0;    // Double

    static NativeValue Text(std::string value);
    static NativeValue Int(int32_t value);
    static NativeValue Long(int64_t value);
    static NativeValue Bool(bool value);
    static NativeValue Double(double value);
    friend bool operator==(const NativeValue&, const NativeValue&) = default;
};

// The plug-in an entry function belongs to; it decides where its messages go.
enum class Plugin { ComPlugin, AnySDKPlugin, AppStore, InputPlugin };

struct NativeCall {
    std::string name;
    std::vector<NativeValue> args;
    Plugin plugin = Plugin::ComPlugin;
};

// An engine message a scripted entry sends when it is called.
struct NativeReply {
    std::string method;
    std::string text;
    std::optional<std::string> target;  // unset: the entry's plug-in's remembered name
};

// Pairs in the order the native dictionary enumerates them.
using KeyValues = std::vector<std::pair<std::string, std::string>>;

// Builds a key-value payload: key "=" value, pairs joined by "&", nothing before the first
// pair; an empty dictionary gives the empty text. "%", "&" and "=" in keys and values are
// written as "%25", "%26" and "%3D", so a value holding them arrives whole (the readers of
// ResultText.h turn exactly these back); texts without them are unchanged.
std::string BuildKeyValuePayload(const KeyValues& pairs);
// A raw payload is sent unchanged.
inline std::string BuildRawPayload(std::string text) {
    return text;
}

class NativeSide {
public:
    static NativeSide& Instance();

    // ---- the record ----
    std::vector<NativeCall> Calls() const;
    std::vector<NativeCall> CallsOf(std::string_view name) const;
    size_t CountOf(std::string_view name) const;
    void ClearCalls();

    // ---- the script ----
    // The value the entry returns from now on.
    void SetReturn(std::string_view name, NativeValue value);
    // A message the entry sends each time it is called (several are sent in order).
    void AddReply(std::string_view name, NativeReply reply);
    // Runs on each call of the entry, after the call is recorded and before the replies; a
    // value it returns replaces the scripted return value.
    using Handler = std::function<std::optional<NativeValue>(const NativeCall&)>;
    void SetHandler(std::string_view name, Handler handler);

    // ---- sending as a plug-in ----
    // The plug-in's remembered target name; empty until its set-up call.
    std::string TargetOf(Plugin plugin) const;
    // Sends to the plug-in's remembered target; false (and nothing sent) without one.
    bool Send(Plugin plugin, std::string_view method, std::string_view text);
    bool SendKeyValues(Plugin plugin, std::string_view method, const KeyValues& pairs);

    // Forgets the record, the script and the target names (tests, a new run).
    void Reset();

    // What every entry function does: record, remember a target name, run the script. Returns
    // the value the entry answers with (type None when unscripted).
    NativeValue Enter(std::string_view name, Plugin plugin, std::vector<NativeValue> args);

private:
    NativeSide();
    // The unscripted answer of an entry the device answers itself; nullopt for the others.
    std::optional<NativeValue> AnswerFromDevice(const NativeCall& call);
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace game::native
