/*
 * Carries login, order, payment and logout requests from the game to the linked store SDK and
 * turns its notifications into engine messages. VeskoAnySDK stores the session's parameters in
 * VeskoAnySDKClient, which calls the SDK; ResponseClient observes the replies and passes them to
 * the client's delegate, a VeskoAnySDKPlugin that sends key-value texts to the remembered object
 * name. Order numbers don't come from the SDK: RequireOrderLogic asks the order service over HTTP
 * and posts the result on the same notification centre. Initialisation must come first, since it
 * stores the delegate and registers the observers.
 */
#include "bridge/native/VeskoAnySDKPlugin.h"

#include <charconv>
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>

#include "bridge/native/NativeSide.h"
#include "bridge/native/OrderServiceSettings.h"
#include "bridge/native/StoreSdk.h"
#include "bridge/native/VeskoUtil.h"
#include "core/Gcc12Restrict.h"
#include "platform/device/DeviceViews.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/WWW.h"

namespace game::native {

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// This reference keeps the SDK alive for the bare pointers Linked hands out, so callers fetch the
// pointer anew for each call and don't store it.
std::shared_ptr<RedovComPlatform>& LinkedSdk() {
    static std::shared_ptr<RedovComPlatform> sdk;
    return sdk;
}

RedovComPlatform* Sdk() {
    RedovComPlatform* sdk = RedovComPlatform::Linked();
    if (!sdk) engine::Debug::LogWarning("channel plug-in: no store SDK is linked");
    return sdk;
}

// The first pair with the key wins; an absent key reads as empty text, just like an empty value.
std::string ValueOf(const device::Notification& n, const std::string& key) {
    for (const auto& [k, v] : n.userInfo)
        if (k == key) return v;
    return "";
}

// A JSON value as the service's text: texts as they are, numbers in decimal.
std::string JsonText(const nlohmann::json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number()) return v.dump();
    return "";
}

// Accepts the number 1 as well as the text "1". The whole text must be the number: "1x", " 1" and
// the empty text give nullopt, and so does a JSON 1.0, which is not an integer type.
std::optional<long long> JsonInteger(const nlohmann::json& v) {
    if (v.is_number_integer()) return v.get<long long>();
    if (v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        long long n = 0;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty()) return n;
    }
    return std::nullopt;
}

// A missing key, a document that is no object and a value that is neither text nor number all read
// as empty text, so callers need no type checks of their own.
std::string Field(const nlohmann::json& doc, const char* key) {
    if (!doc.is_object()) return "";
    auto it = doc.find(key);
    return it == doc.end() ? "" : JsonText(*it);
}

// Only a to f are shifted and digits stay, so "9af0" becomes "9AF0".
std::string UpperMd5(const std::string& text) {
    std::string digest = CMVeskoUtil::Linked().md5(text);
    for (char& c : digest)
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    return digest;
}

// ---- order requests, answered in the order made ----
struct PendingOrder {
    std::unique_ptr<engine::WWW> www;  // null: failed before it could be sent
    std::string partnerId;             // the padded partner id it was made with
};

struct Orders {
    std::deque<PendingOrder> pending;
    // Id of the frame hook added with the first order; while it is nonzero Enqueue adds no second
    // one. Reset leaves it, and the hook then finds an empty queue.
    int hook = 0;
    const char sender = 0;  // its address names RequireOrderLogic as a sender
};

Orders& orders() {
    static Orders o;
    return o;
}

void requestFailed() {
    engine::Debug::Log("网络连接超时!");
    RequireOrderLogic::OrderCallBack("", "fail");
}

// Each path ends in exactly one OrderCallBack. The partner id the request was made with decides
// how the reply is read: "007" looks for status "success" and data.orderno, the others for msgcode
// 1 and a top-level orderNo. For partner "012", {"msgcode":"1","orderNo":55} posts order "55" with
// "success".
void requestFinished(const std::string& text, const std::string& partnerId) {
    // The reply carries the order number: only its length is logged.
    engine::Debug::Log("http response --- " + std::to_string(text.size()) + " characters");
    if (text.empty()) {
        // No reply text: answered as a failure, so the request still gets its one answer.
        engine::Debug::Log("生成订单失败");
        return RequireOrderLogic::OrderCallBack("", "fail");
    }
    // Without exceptions a malformed reply comes back as a discarded value, which is answered as a
    // failure below.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Debug::Log("生成订单失败");
        return RequireOrderLogic::OrderCallBack("", "fail");
    }
    if (partnerId == "007") {
        if (Field(doc, "status") == "success") {
            std::string order;
            if (auto data = doc.find("data"); data != doc.end()) order = Field(*data, "orderno");
            engine::Debug::Log(Field(doc, "message"));
            return RequireOrderLogic::OrderCallBack(order, "success");
        }
    } else if (auto code = doc.find("msgcode"); code != doc.end() && JsonInteger(*code) == 1) {
        return RequireOrderLogic::OrderCallBack(Field(doc, "orderNo"), "success");
    }
    // Replies of both forms come here when the service reports no success; its message goes to the
    // log only, and the order number is posted empty.
    engine::Debug::Log(Field(doc, "message"));
    RequireOrderLogic::OrderCallBack("", "fail");
}

// Runs once a frame and answers from the front only. If the first order takes five seconds and the
// second one, the second still waits for the first: the message to the game names no request, so
// the sequence is all that tells answers apart.
void PumpOrders() {
    Orders& o = orders();
    while (!o.pending.empty()) {
        PendingOrder& front = o.pending.front();
        if (front.www && !front.www->isDone()) return;
        // Taken off the queue before it is answered, so an observer that asks for another order or
        // clears the queue can't disturb the entry in hand.
        PendingOrder done = std::move(front);
        o.pending.pop_front();
        // A null transfer is an order that had no host to go to; it takes the same path as a
        // network error.
        if (!done.www || !done.www->error().empty())
            requestFailed();
        else
            requestFinished(done.www->text(), done.partnerId);
    }
}

void Enqueue(PendingOrder order) {
    Orders& o = orders();
    if (!o.hook) o.hook = engine::Runtime::Instance().AddFrameHook(PumpOrders);
    o.pending.push_back(std::move(order));
}

// Builds and queues one signed request. partnerId must already be padded to three characters,
// because "007" is compared literally here and again when the reply is read; a bare "7" would take
// the passport form.
void generateOrderNo(const std::string& gameId, const std::string& serverID, const std::string& partnerId,
                     const std::string& aid, bool isDebug) {
    const OrderEnvironment& env =
        isDebug ? OrderServiceSettings::Current().debug : OrderServiceSettings::Current().production;
    const std::string accessId = isDebug ? "31" : "302";
    const std::string accessType = isDebug ? "5" : "6";
    PendingOrder order{nullptr, partnerId};
    engine::WWWForm form;
    std::string url;
    if (partnerId == "007") {
        url = env.paymentHost.empty() ? "" : env.paymentHost + "/api/payment/orderno/create";
        form.AddField("accessid", accessId);
        form.AddField("accesstype", accessType);
        form.AddField("platformid", gameId);
        form.AddField("serverid", serverID);
        // Signs names and values run together in form order with the seed last: in debug, game
        // "12" on server "3" gives "accessid31accesstype5platformid12serverid3" plus the seed. A
        // field changed in the form must be changed here too.
        form.AddField("sign", UpperMd5("accessid" + accessId + "accesstype" + accessType + "platformid" + gameId +
                                       "serverid" + serverID + env.seed));
    } else {
        url = env.passportHost.empty() ? "" : env.passportHost + "/passport/login/createImprestOrder.do";
        // Read once, so the form field and the signature hold the same address.
        const std::string ip = CMVeskoUtil::Linked().deviceIPAdress();
        form.AddField("accessId", accessId);
        form.AddField("accessPasswd", env.accessPassword);
        form.AddField("accessType", accessType);
        form.AddField("aid", aid);
        form.AddField("nPartnerId", partnerId);
        form.AddField("gserverId", serverID);
        form.AddField("sClientIp", ip);
        form.AddField("returnType", "json");
        // Unlike the payment form, this signature covers the values alone, without their names, in
        // the sequence of the fields above and with the seed last.
        form.AddField("sVerifyStr", UpperMd5(accessId + env.accessPassword + accessType + aid + partnerId + serverID +
                                             ip + "json" + env.seed));
    }
    if (url.empty()) {
        engine::Debug::LogWarning(std::string("order service: no host is set for the ") +
                                  (isDebug ? "debug" : "production") + " environment");
    } else {
        order.www = std::make_unique<engine::WWW>(url, form);
        order.www->set_timeout(RequireOrderLogic::kOrderTimeOutSeconds);
    }
    // Queued even without a transfer: the failure then arrives from the frame hook in its turn,
    // not from inside the caller's own request.
    Enqueue(std::move(order));
}

}  // namespace

// ---- the store SDK link ----
RedovComPlatform* RedovComPlatform::Linked() {
    return LinkedSdk().get();
}

void RedovComPlatform::Link(std::shared_ptr<RedovComPlatform> sdk) {
    LinkedSdk() = std::move(sdk);
}

// ---- VeskoAnySDKPlugin ----
VeskoAnySDKPlugin& VeskoAnySDKPlugin::Instance() {
    static VeskoAnySDKPlugin plugin;
    return plugin;
}

void VeskoAnySDKPlugin::anyinitWithGameObjectName(const char* gameObjectName) {
    gameObjectName_ = gameObjectName ? gameObjectName : "";
}

// Until an object name is set the message is dropped with a warning, not kept for later. Empty
// pairs send an empty text.
void VeskoAnySDKPlugin::sendU3dMessage(const char* method, const Pairs& pairs) {
    if (gameObjectName_.empty()) {
        engine::Debug::LogWarning(std::string("channel plug-in: ") + method + " has no target yet; not sent");
        return;
    }
    engine::SendMessage(gameObjectName_, method, BuildKeyValuePayload(pairs));
}

void VeskoAnySDKPlugin::onInitFinished(int /*code*/) {
    // The same empty message for success and failure: the game side reads no result from it.
    sendU3dMessage("OnonInitFinishedCallback", {});
}

void VeskoAnySDKPlugin::onLoginFinished(int ret, const std::string& uin, const std::string& sessionId,
                                        const std::string& loginStr) {
    // Done for each login outcome, failed and cancelled ones included, and before the target
    // check, so it happens even when no message can be sent.
    device::UIApplication::setStatusBarHidden(true);
    sendU3dMessage("OnonLoginFinishedCallback",
                   {{"ret", std::to_string(ret)}, {"uin", uin}, {"sessionId", sessionId}, {"loginStr", loginStr}});
}

void VeskoAnySDKPlugin::onLogoutFinished(int /*code*/, const std::string& message) {
    sendU3dMessage("OnonLogoutFinishedCallback", {{"msg", message}});
}

void VeskoAnySDKPlugin::onPaymentCreateNoOrderCallBack(const std::string& order) {
    sendU3dMessage("OnonPaymentCreateNoOrderCallbackCallback", {{"order", order}});
}

void VeskoAnySDKPlugin::onPayCallBack(int ret, const std::string& /*msg*/) {
    sendU3dMessage("OnonPayCallbackCallback", {{"ret", std::to_string(ret)}});
}

// ---- VeskoAnySDKClient ----
VeskoAnySDKClient& VeskoAnySDKClient::Instance() {
    static VeskoAnySDKClient client;
    return client;
}

// May be called again: both sets of observers are removed first and then added once, so a second
// initialisation doesn't deliver each notification twice. The observers are added even when no SDK
// is linked.
void VeskoAnySDKClient::callInitFunction() {
    auto& center = device::NotificationCenter::defaultCenter();
    ResponseClient::Instance().Unregister();
    center.removeObserver(this);
    // The SDK takes the key before the id, the reverse of VeskoAnySDK::callInitFunction; all three
    // are strings, so a swap would still compile. Its answer comes later as a notification, which
    // is why the observers may be added after this call.
    if (RedovComPlatform* sdk = Sdk()) sdk->veskoInit(appkey, appid, channelID);
    ResponseClient::Instance().Register();
    center.addObserver(this, kVmcInitSucceed, [this](const device::Notification& n) {
        veskoAnySDKlInitSuccessNotification(n);
    });
    center.addObserver(this, kVmcInitFail, [this](const device::Notification& n) {
        veskoAnySDKInitFailedNotification(n);
    });
}

void VeskoAnySDKClient::veskoAnySDKlInitSuccessNotification(const device::Notification&) {
    engine::Debug::Log("+++++++++++++初始化成功+++++++++++++++++");
    if (veskoDelegate) veskoDelegate->onInitFinished(0);
}

// Also runs when a login is tried before initialisation, since the SDK answers that with the same
// notification; the game then gets an initialisation message and no login result.
void VeskoAnySDKClient::veskoAnySDKInitFailedNotification(const device::Notification&) {
    engine::Debug::Log("+++++++++++++初始化失败+++++++++++++++++");
    if (veskoDelegate) veskoDelegate->onInitFinished(1);
}

void VeskoAnySDKClient::callLoginFunction() {
    if (RedovComPlatform* sdk = Sdk()) sdk->veskoLogin(baseViewContr);
}

void VeskoAnySDKClient::callCreateOrderNoFunction(const std::string& gameId, const std::string& serverid,
                                                  const std::string& accountId, const std::string& /*extra*/) {
    engine::Debug::Log("++++++++获取订单++++++++++");
    // An unset partner id goes on as empty text, which is padded to "000" and so takes the
    // passport form.
    RequireOrderLogic::getOrderFunc(gameId, serverid, hasPid ? pid : "", accountId, isDebug);
}

// The SDK wants the product name before the price, while this signature has the price first.
// Account, server, amount and both URLs are not passed on.
void VeskoAnySDKClient::callPayFunction(const std::string& /*account*/, const std::string& /*serverid*/,
                                        const std::string& order, const std::string& produnctId, int /*amount*/,
                                        const std::string& price, const std::string& pname, const std::string& desc,
                                        const std::string& /*backURL*/, const std::string& /*fontURL*/) {
    if (RedovComPlatform* sdk = Sdk()) sdk->veskoUniPayAsyn(order, produnctId, pname, price, desc, baseViewContr);
}

void VeskoAnySDKClient::callLoginOutFunction(int /*code*/) {
    if (RedovComPlatform* sdk = Sdk()) sdk->veskoLogOut();
}

// Removes the observers as well as the values, since their callbacks hold this object and would go
// on running after the reset.
void VeskoAnySDKClient::Reset() {
    device::NotificationCenter::defaultCenter().removeObserver(this);
    veskoDelegate = nullptr;
    appid.clear();
    appkey.clear();
    // gcc 12 misreads assigning a literal here as an overlapping copy (core/Gcc12Restrict.h).
    GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
    gameid = "0";
    GCC12_RESTRICT_FALSE_POSITIVE_END
    pid.clear();
    hasPid = false;
    baseViewContr = nullptr;
    channelID.clear();
    isDebug = false;
}

// ---- VeskoAnySDK ----
void VeskoAnySDK::callInitFunction(VeskoAnySDKPlugin* delegate, const std::string& appid, const std::string& appkey,
                                   const std::string& gameid, const std::string& partnerId,
                                   const std::string& channelID, device::UIViewController* view, bool isDebug) {
    // Fills in the fields before the last line starts the SDK, because the client's
    // callInitFunction takes key, id and channel from them and later calls read the rest. The view
    // pointer is kept for login and payment, so the view must outlive them or be replaced by a new
    // initialisation.
    VeskoAnySDKClient& c = VeskoAnySDKClient::Instance();
    c.gameid = gameid;
    c.isDebug = isDebug;
    c.baseViewContr = view;
    c.appkey = appkey;
    c.appid = appid;
    c.veskoDelegate = delegate;
    c.pid = partnerId;
    c.hasPid = true;
    c.channelID = channelID;
    c.callInitFunction();
}

void VeskoAnySDK::callLoginFunction() {
    VeskoAnySDKClient::Instance().callLoginFunction();
}

void VeskoAnySDK::callCreateOrderNoFunction(const std::string& serverid, const std::string& accountId,
                                            const std::string& extra) {
    VeskoAnySDKClient& c = VeskoAnySDKClient::Instance();
    // The game id comes from initialisation, not from the caller; it is "0" again after a reset.
    c.callCreateOrderNoFunction(c.gameid, serverid, accountId, extra);
}

void VeskoAnySDK::callPayFunction(const std::string& account, const std::string& serverid, const std::string& order,
                                  const std::string& produnctId, int amount, const std::string& price,
                                  const std::string& pname, const std::string& desc, const std::string& backURL,
                                  const std::string& fontURL, const std::string& /*extra*/) {
    VeskoAnySDKClient::Instance().callPayFunction(account, serverid, order, produnctId, amount, price, pname, desc,
                                                  backURL, fontURL);
}

void VeskoAnySDK::callLoginOutFunction(int code) {
    VeskoAnySDKClient::Instance().callLoginOutFunction(code);
}

// ---- RequireOrderLogic ----
std::string RequireOrderLogic::PadPartnerId(const std::string& partnerId) {
    // Pads with zeros on the left to three characters: "7" becomes "007" and the empty text "000",
    // while "1234" stays as it is. The early return also keeps the subtraction below from
    // wrapping.
    if (partnerId.size() > 2) return partnerId;
    return std::string(3 - partnerId.size(), '0') + partnerId;
}

void RequireOrderLogic::getOrderFunc(const std::string& gameId, const std::string& serverID,
                                     const std::string& partnerId, const std::string& aid, bool isDebug) {
    // Padding happens here, once, so the choice of service, the form, the signature and the
    // reading of the reply all see the same id.
    const std::string padded = PadPartnerId(partnerId);
    engine::Debug::Log("order params:----" + gameId + "," + serverID + "," + padded + "," + aid);
    generateOrderNo(gameId, serverID, padded, aid, isDebug);
}

// Posts the outcome instead of calling the plug-in, with the logic's own sender so that observers
// can tell it from other orders posted under this name.
void RequireOrderLogic::OrderCallBack(const std::string& orderNo, const std::string& status) {
    device::NotificationCenter::defaultCenter().post(kPaymentOrderCallback,
                                                     Pairs{{"orderNo", orderNo}, {"status", status}}, Sender());
}

// Only the address counts: it lies in a function static and so stays the same for the whole run,
// which the observer's sender filter relies on.
const void* RequireOrderLogic::Sender() {
    return &orders().sender;
}

size_t RequireOrderLogic::PendingCount() {
    return orders().pending.size();
}

// Dropped orders get no answer, not even a failure.
void RequireOrderLogic::Reset() {
    orders().pending.clear();  // each WWW disposes its transfer
}

// ---- ResponseClient ----
ResponseClient& ResponseClient::Instance() {
    static ResponseClient client;
    return client;
}

void ResponseClient::Unregister() {
    device::NotificationCenter::defaultCenter().removeObserver(this);
}

void ResponseClient::Register() {
    auto& center = device::NotificationCenter::defaultCenter();
    using Member = void (ResponseClient::*)(const device::Notification&);
    // Ties each observer to this object, so a single removeObserver in Unregister takes them all
    // away. A null sender sets no filter.
    auto observe = [&](const char* name, Member member, const void* sender = nullptr) {
        center.addObserver(
            this, name, [this, member](const device::Notification& n) { (this->*member)(n); }, sender);
    };
    observe(kVmcLoginSucceed, &ResponseClient::veskoAnySDKloginNotification);
    observe(kVmcLoginFail, &ResponseClient::veskoAnySDKloginFailedNotification);
    observe(kVmcGobackFail, &ResponseClient::veskoAnySDKloginCanceledNotification);
    // Only the order logic's own results: the pop-up SDK posts its orders under the same name.
    observe(kPaymentOrderCallback, &ResponseClient::OnRequestTraceOrderNotification, RequireOrderLogic::Sender());
    observe(kComplatformMessage, &ResponseClient::OnPaymentCallBackNotification);
    observe(kUploadMessage, &ResponseClient::OnLoadDataCallBackNotification);
    observe(kFloatMenuLogout, &ResponseClient::veskoAnySDKLogOffNotification);
}

namespace {
// Looked up anew for each notification, so replies that arrive after a client reset find null and
// are dropped, and a new initialisation takes effect at once.
VeskoAnySDKPlugin* Delegate() {
    return VeskoAnySDKClient::Instance().veskoDelegate;
}
}  // namespace

// The notification carries no account data, so session and user are asked of the SDK now. Without
// an SDK or a delegate nothing is sent.
void ResponseClient::veskoAnySDKloginNotification(const device::Notification&) {
    RedovComPlatform* sdk = RedovComPlatform::Linked();
    VeskoAnySDKPlugin* delegate = Delegate();
    if (!sdk || !delegate) return;
    const std::string session = sdk->getSessionId();
    const std::string uin = sdk->getLoginUin();
    // The result code is 2 for success, 1 for failure and 0 for a cancelled login. Session "abc"
    // with user "42" gives the login text "#zar_gmidabc,42".
    delegate->onLoginFinished(2, uin, session, "#zar_gmid" + session + "," + uin);
}

void ResponseClient::veskoAnySDKloginFailedNotification(const device::Notification&) {
    if (VeskoAnySDKPlugin* delegate = Delegate()) delegate->onLoginFinished(1, "", "", "");
}

void ResponseClient::veskoAnySDKloginCanceledNotification(const device::Notification&) {
    if (VeskoAnySDKPlugin* delegate = Delegate()) delegate->onLoginFinished(0, "", "", "");
}

void ResponseClient::veskoAnySDKLogOffNotification(const device::Notification&) {
    if (VeskoAnySDKPlugin* delegate = Delegate()) delegate->onLogoutFinished(1, "");
}

// Only the number is passed on, not the status, so the game recognises a failed order by its empty
// "order" value.
void ResponseClient::OnRequestTraceOrderNotification(const device::Notification& n) {
    if (VeskoAnySDKPlugin* delegate = Delegate()) delegate->onPaymentCreateNoOrderCallBack(ValueOf(n, "orderNo"));
}

// The store SDK shows its own payment result; the game hears of the purchase from its server,
// so no payment result goes to the game side.
void ResponseClient::OnPaymentCallBackNotification(const device::Notification&) {}

// Pending orders go first so that none can answer into a half-reset plug-in; then the observers
// go, and last the state they read. The linked SDK stays linked.
void ResetChannelPlugin() {
    RequireOrderLogic::Reset();
    ResponseClient::Instance().Unregister();
    VeskoAnySDKClient::Instance().Reset();
    VeskoAnySDKPlugin::Instance().Reset();
}

}  // namespace game::native
