/*
 * Forwards calls from game code to native functions and SDK components, and brings the answers
 * back to stored callbacks. On the usual path a request method puts its handler in a slot and
 * issues the call; later a callback method parses the answer, often with a reader from ResultText,
 * and passes the value to bridge::Deliver with that slot. A slot holds one handler, so a new
 * request of the same kind replaces the earlier one. Ensure supplies components on first use, and
 * mIOSKeyBoard and mIAPBehaviour also act as gates: calls that depend on them are skipped while
 * they are unset.
 */
#include "bridge/VeskoPluginsUtils.h"

#include "bridge/native/NativeInterface.h"
#include "core/NumberFormat.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/iPhone.h"
#include "startup/GlobalData.h"
#include "tables/ActivityRows.h"

namespace game {

std::unique_ptr<VeskoPluginsUtils> VeskoPluginsUtils::instance;

namespace bridge {

void LogDeliveryFailure(std::string_view what) {
    engine::Debug::LogError("VeskoPluginsUtils: a callback failed: " + std::string(what));
}
void LogEmptySlot(std::string_view text) {
    engine::Debug::LogError(text);
}
// Gives one line such as "AnySdkLogoutHandler: GetArgs cannot read the answer (the text is
// absent); dropped". The deliveries return straight after it, so the callback is not called for an
// unreadable answer and stays in its slot for the next one.
void LogFormatError(std::string_view delivery, std::string_view reader, std::string_view reason) {
    engine::Debug::LogError(std::string(delivery) + ": " + std::string(reader) + " cannot read the answer (" +
                            std::string(reason) + "); dropped");
}

}  // namespace bridge

// Creates the facade at the first call. There is no lock around the test and the creation, so
// calls have to come from one thread.
VeskoPluginsUtils& VeskoPluginsUtils::get_getInstance() {
    if (!instance) instance.reset(new VeskoPluginsUtils());
    return *instance;
}

// Destroys the facade. References returned earlier by get_getInstance dangle from then on, and the
// next call builds a new object that has not been through AwakeInit.
void VeskoPluginsUtils::Reset() {
    instance.reset();
}

// Makes the object at the first request and keeps it across scene loads. Native code, the keyboard
// and the purchase component are given the same goMessageName, so a different name must be set
// there and not in this method.
engine::GameObject* VeskoPluginsUtils::get_goMessage() {
    if (!mMessageObject) {
        mMessageObject = engine::GameObject::Create(goMessageName);
        engine::DontDestroyOnLoad(mMessageObject.get());
    }
    return mMessageObject.get();
}

void VeskoPluginsUtils::AwakeInit(InitFinishedHandler handler) {
    // Stored before VeskoSDKInit because that method delivers "0" to this handler before it
    // returns.
    initFinishedHandler = std::move(handler);
    // The facade is only ever made by get_getInstance, so `instance` is already this object.
    VeskoSDKInit(0, false, 1);
}

// The orientation and debug arguments are ignored. AwakeInit passes 1 as the last one, so
// mAnySDKUtil is set up during start-up; PaymentCreateNoOrder depends on this, as it does not
// create the component itself.
void VeskoPluginsUtils::VeskoSDKInit(int32_t /*screenOrientation*/, bool /*isDebug*/, int32_t anySdk) {
    if (anySdk != 0) AnySdkInit();
    Ensure(mIOS_SDKU3DInterface);
    U3DSetCallBack(goMessageName.c_str());
    // The start-up result is reported at once and as success; a later InitFinished may still
    // deliver another text.
    bridge::Deliver(initFinishedHandler, "", std::string("0"));
}

void VeskoPluginsUtils::AnySdkInit() {
    Ensure(mAnySDKUtil);
}

// Uses the slot filled by AwakeInit, so that handler can be called more than once: first with "0"
// during start-up, then with a text arriving here.
void VeskoPluginsUtils::InitFinished(const std::string& result) {
    bridge::Deliver(initFinishedHandler, "", result);
}

LogCollector* VeskoPluginsUtils::get_GetLogCollector() {
    return Ensure(mLogCollector);
}

// ---- channel-SDK login and account registration ----

void VeskoPluginsUtils::CloseKeyBoardIfSet() {
    // AnySdkLoginHandler sets up the keyboard component; until a login answer has reached it there
    // is nothing to close and this call does nothing.
    if (mIOSKeyBoard) mIOSKeyBoard->CloseKeyBoard();
}

void VeskoPluginsUtils::AnySDKIOSInit(const std::string& appid, const std::string& appkey,
                                      const std::string& gameid, const std::string& pid, bool isDebug) {
    ::U3DCallInitFunction(goMessageName.c_str(), appid.c_str(), appkey.c_str(), gameid.c_str(), pid.c_str(),
                          isDebug);
}

// Replaces the login callback without starting a login; an answer that arrives later goes to this
// handler.
void VeskoPluginsUtils::SetAnySdkLoginHandler(AnyLoginSdkHandler handler) {
    anySDKUtilLogin = std::move(handler);
}

void VeskoPluginsUtils::AnySdkLogin(AnyLoginSdkHandler handler) {
    CloseKeyBoardIfSet();
    // The component gets a wrapper, not the caller's handler: the raw text goes to
    // AnySdkLoginHandler, which parses it and passes four values to anySDKUtilLogin. Logout,
    // account switch and payment are wired in the same two stages.
    Ensure(mAnySDKUtil)->doSdkLogin(AnyInitSdkHandler(this, [this](const std::string& t) {
        AnySdkLoginHandler(t);
    }));
    anySDKUtilLogin = std::move(handler);
}

void VeskoPluginsUtils::AnySdkLogout(AnyCtrlSdkHandler handler) {
    Ensure(mAnySDKUtil)->doSdklogout(AnyInitSdkHandler(this, [this](const std::string& t) {
        AnySdkLogoutHandler(t);
    }));
    anySDKUtilLogout = std::move(handler);
}

// Starts an account switch, whatever the name suggests. The answer comes back through
// AngSdkSwitchAccountHandler.
void VeskoPluginsUtils::AnySdkHas(AnyCtrlSdkHandler handler) {
    Ensure(mAnySDKUtil)->dosdkSwitchAccount(AnyInitSdkHandler(this, [this](const std::string& t) {
        AngSdkSwitchAccountHandler(t);
    }));
    anySDKUtilSwitchAccount = std::move(handler);
}

void VeskoPluginsUtils::AnySdkLoginHandler(const std::optional<std::string>& args) {
    // The keyboard component is set up on the first login answer, before the text is read, so this
    // happens even when the answer turns out to be absent. Later answers find the component and do
    // not repeat InitCallBack.
    if (!mIOSKeyBoard) {
        Ensure(mIOSKeyBoard)->InitCallBack(goMessageName);
    }
    auto read = GetArgs(args);
    if (!read.ok()) return bridge::LogFormatError("AnySdkLoginHandler", "GetArgs", read.error);
    const auto& a = read.value;
    // The order is that of ChannelArgs. A missing key arrives as an empty optional, so handlers
    // must test before use: for "ret=0&uin=5" the first two hold "0" and "5" and the last two are
    // empty.
    bridge::Deliver(anySDKUtilLogin, "AnySdkLoginHandler : null", a[0], a[1], a[2], a[3]);
}

// Common tail of logout and account switch. GetArgs reads four values but just ret and uin are
// passed on, so a sessionId or loginStr in the answer is dropped. The delivery name serves the log
// line alone.
void VeskoPluginsUtils::DeliverCtrl(const AnyCtrlSdkHandler& slot, std::string_view emptyError,
                                    std::string_view delivery, const std::optional<std::string>& args) {
    auto read = GetArgs(args);
    if (!read.ok()) return bridge::LogFormatError(delivery, "GetArgs", read.error);
    bridge::Deliver(slot, emptyError, read.value[0], read.value[1]);
}

void VeskoPluginsUtils::AnySdkLogoutHandler(const std::optional<std::string>& args) {
    DeliverCtrl(anySDKUtilLogout, "AnySdkLogoutHandler : null", "AnySdkLogoutHandler", args);
}

void VeskoPluginsUtils::AngSdkSwitchAccountHandler(const std::optional<std::string>& args) {
    DeliverCtrl(anySDKUtilSwitchAccount, "AngSdkSwitchAccountHandler : null", "AngSdkSwitchAccountHandler",
                args);
}

void VeskoPluginsUtils::AnySdkInitHandler(const std::optional<std::string>& args) {
    auto read = GetArgs(args);
    if (!read.ok()) return bridge::LogFormatError("AnySdkInitHandler", "GetArgs", read.error);
    // An absent "ret" becomes an empty string here, so this callback cannot tell a missing key
    // from an empty value.
    bridge::Deliver(anySDKUtilInit, "AnySdkInitHandler : null", read.value[0].value_or(std::string()));
}

// The leading :: picks the native function. Without it the name would resolve to this member,
// which accepts the same argument through conversion to std::string, and the call would recurse
// without end. The same care is needed in the other wrappers that share their native function's
// name.
void VeskoPluginsUtils::U3DInitRegisterServerAddress(const std::string& address) {
    ::U3DInitRegisterServerAddress(address.c_str());
}

void VeskoPluginsUtils::U3DCommondRegisterNew(const std::string& uname, const std::string& password,
                                              const std::string& accessId, const std::string& accessPwd,
                                              const std::string& accessType, const std::string& seed,
                                              const std::string& gameId, const std::string& channelId,
                                              const std::string& pid, const std::string& mobile,
                                              CompleteHandler handler) {
    // The slot is filled before the native call, so an answer that arrives during the call already
    // finds its handler. The other account requests that call native code keep this order.
    commonRegisterHandler = std::move(handler);
    ::U3DCommondRegisternew(uname.c_str(), password.c_str(), accessId.c_str(), accessPwd.c_str(),
                            accessType.c_str(), seed.c_str(), gameId.c_str(), channelId.c_str(), pid.c_str(),
                            mobile.c_str());
}

// Shares its slot with U3DCommondRegisterNew, so it replaces a handler stored there; no native
// call is made.
void VeskoPluginsUtils::U3DCommondRegister(const std::string&, const std::string&, const std::string&,
                                           const std::string&, const std::string&, const std::string&,
                                           const std::string&, const std::string&, CompleteHandler handler) {
    commonRegisterHandler = std::move(handler);
}

void VeskoPluginsUtils::U3DCheckAccount(const std::string& uname, const std::string& accessId,
                                        const std::string& accessPwd, const std::string& accessType,
                                        const std::string& seed, CompleteHandler handler) {
    checkAccountHandler = std::move(handler);
    ::U3DCheckAccount(uname.c_str(), accessId.c_str(), accessPwd.c_str(), accessType.c_str(), seed.c_str());
}

void VeskoPluginsUtils::U3DOnekeyRegisterNew(const std::string& accessId, const std::string& accessPwd,
                                             const std::string& accessType, const std::string& seed,
                                             const std::string& gameId, const std::string& channelID,
                                             const std::string& pid, const std::string& /*accessKey*/,
                                             CompleteHandler handler) {
    onekeyRegisterHandler = std::move(handler);
    ::U3DOnekeyRegisternew(accessId.c_str(), accessPwd.c_str(), accessType.c_str(), seed.c_str(),
                           gameId.c_str(), channelID.c_str(), pid.c_str());
}

void VeskoPluginsUtils::U3DOnekeyRegister(const std::string&, const std::string&, const std::string&,
                                          const std::string&, const std::string&, const std::string&,
                                          const std::string&, CompleteHandler handler) {
    onekeyRegisterHandler = std::move(handler);
}

void VeskoPluginsUtils::U3DMobileRegister(const std::string& mobile, const std::string& password,
                                          const std::string& code, const std::string& accessId,
                                          const std::string& accessPwd, const std::string& accessType,
                                          const std::string& seed, const std::string& gameId,
                                          const std::string& channelId, CompleteHandler handler) {
    mobileRegisterHandler = std::move(handler);
    ::U3DMobileRegister(mobile.c_str(), password.c_str(), code.c_str(), accessId.c_str(), accessPwd.c_str(),
                        accessType.c_str(), seed.c_str(), gameId.c_str(), channelId.c_str());
}

// Has a slot of its own, so asking for a message does not disturb the handler of a mobile
// registration.
void VeskoPluginsUtils::U3DSendSMS(const std::string& mobile, CompleteHandler handler) {
    sendSMSRegisterHandler = std::move(handler);
    ::U3DSendSMS(mobile.c_str());
}

void VeskoPluginsUtils::U3DBindMobile(const std::string& session, const std::string& aid) {
    CloseKeyBoardIfSet();
    ::U3DBindMobile(session.c_str(), aid.c_str());
}

// Common tail of the account callbacks. A text without a usable code or message counts as read but
// yields an empty optional, which is still delivered, so handlers must check for it before reading
// msgCode. A repeated key or a non-numeric code ends in the log without a call.
void VeskoPluginsUtils::DeliverAccount(const CompleteHandler& slot, std::string_view emptyError,
                                       std::string_view delivery, const std::optional<std::string>& str) {
    auto read = getResultInfo(str);
    if (!read.ok()) return bridge::LogFormatError(delivery, "getResultInfo", read.error);
    bridge::Deliver(slot, emptyError, read.value);
}

void VeskoPluginsUtils::commonRegisterFinished(const std::optional<std::string>& str) {
    DeliverAccount(commonRegisterHandler, "commonRegisterFinished  null", "commonRegisterFinished", str);
}
void VeskoPluginsUtils::checkAccountFinished(const std::optional<std::string>& str) {
    DeliverAccount(checkAccountHandler, "checkAccountHandler  null", "checkAccountFinished", str);
}
void VeskoPluginsUtils::onekeyRegisterFinished(const std::optional<std::string>& str) {
    DeliverAccount(onekeyRegisterHandler, "onekeyRegisterHandler  null", "onekeyRegisterFinished", str);
}
void VeskoPluginsUtils::mobileregisterFinished(const std::optional<std::string>& str) {
    DeliverAccount(mobileRegisterHandler, "mobileRegisterHandler  null", "mobileregisterFinished", str);
}
void VeskoPluginsUtils::sendSMSFinished(const std::optional<std::string>& str) {
    DeliverAccount(sendSMSRegisterHandler, "sendSMSRegisterHandler  null", "sendSMSFinished", str);
}
void VeskoPluginsUtils::registerSuccessed(const std::optional<std::string>& str) {
    DeliverAccount(registerHandler, "registerHandler  null", "registerSuccessed", str);
}

// ---- payment ----

void VeskoPluginsUtils::DropLapsedOrders() {
    double now = engine::Time::realtimeSinceStartupAsDouble();
    // Request times are appended in order, so the oldest is in front and the loop can stop at the
    // first one still young enough. With a limit of 30 and requests made at 10 and 25, a call at
    // 41 drops the first (age 31) and keeps the second (age 16).
    while (!pendingOrders_.empty() && now - pendingOrders_.front() >= kOrderLapseSeconds) {
        pendingOrders_.pop_front();
        // The 30 is fixed text and does not follow kOrderLapseSeconds.
        engine::Debug::LogWarning("order-number request lapsed unanswered after 30 s");
    }
}

void VeskoPluginsUtils::PaymentCreateNoOrder(const std::string& serverid, const std::string& accountID,
                                             const std::string& _extra, AnyInitSdkHandler handler) {
    anySDKUtilPaymentCreate = std::move(handler);
    // Without the component no request goes out, so none may be counted; the handler is stored all
    // the same.
    if (!mAnySDKUtil) return;
    DropLapsedOrders();
    // Counted before the request is made: an answer delivered during the call would otherwise find
    // the queue empty and be discarded.
    pendingOrders_.push_back(engine::Time::realtimeSinceStartupAsDouble());
    mAnySDKUtil->doSdkPaymentCreateNoOrder(
        serverid, accountID, _extra,
        AnyInitSdkHandler(this, [this](const std::string& t) { onPaymentCreateNoOrderCallback(t); }));
}

void VeskoPluginsUtils::onPaymentCreateNoOrderCallback(const std::optional<std::string>& json) {
    // Answers come once per request, in request order: the one that answers the latest request
    // carries that request's order number; an earlier one must not reach the newer callback.
    DropLapsedOrders();
    if (pendingOrders_.empty()) {
        engine::Debug::LogWarning("order-number answer with no request outstanding; not passed on");
        return;
    }
    // Read before the pop: a single entry means nothing newer was asked. With requests A and B
    // outstanding, the first answer sees 2, removes A and is dropped; the second sees 1 and is
    // delivered.
    bool latest = pendingOrders_.size() == 1;
    pendingOrders_.pop_front();
    if (!latest) {
        engine::Debug::LogWarning("order-number answer to an older request; not passed on");
        return;
    }
    // The reader demands a "=" only while a callback is alive; otherwise a text without one is
    // read as an empty value. For "order=123" the value is "123".
    auto read = ReadSinglePair(json, anySDKUtilPaymentCreate.IsAlive());
    if (!read.ok())
        return bridge::LogFormatError("onPaymentCreateNoOrderCallback", "the single-pair reader", read.error);
    bridge::Deliver(anySDKUtilPaymentCreate, "anySDKUtilPaymentCreate : null", read.value);
}

void VeskoPluginsUtils::AnySdkPay(const std::string& account, const std::string& serverid,
                                  const std::string& serial, const std::string& productid, int32_t amount,
                                  int32_t price, const std::string& productName, const std::string& desc,
                                  const std::string& userId, const std::string& fontURL,
                                  const std::string& backURL, const std::string& token,
                                  const std::string& channelOrder, const std::string& signature,
                                  AnyCtrlSdkHandler handler) {
    CloseKeyBoardIfSet();
    // Stored before doSdkPay, so an answer given inside that call reaches this handler and not the
    // one of an earlier payment.
    anySDKUtilPay = std::move(handler);
    Ensure(mAnySDKUtil)
        ->doSdkPay(account, serverid, serial, productid, amount, price, productName, desc, userId, fontURL,
                   backURL, token, channelOrder, signature,
                   AnyInitSdkHandler(this, [this](const std::string& t) { AnySdkPayHandler(t); }));
}

void VeskoPluginsUtils::AnySdkPayHandler(const std::optional<std::string>& args) {
    engine::Debug::Log("args = " + args.value_or(std::string()));
    auto read = ReadSinglePair(args, anySDKUtilPay.IsAlive());
    if (!read.ok()) return bridge::LogFormatError("AnySdkPayHandler", "the single-pair reader", read.error);
    // The pay slot takes two texts. This answer supplies one, the part after the first "=", so the
    // second is an empty string that is present, not an absent optional.
    bridge::Deliver(anySDKUtilPay, "AnySdkPayHandler : null", std::optional<std::string>(read.value),
                    std::optional<std::string>(std::string()));
}

// A second way into the pay slot, with both values already separated, so no reader runs. One
// handler may be called from here and from AnySdkPayHandler.
void VeskoPluginsUtils::onPayCallback(const std::optional<std::string>& ret,
                                      const std::optional<std::string>& msg) {
    bridge::Deliver(anySDKUtilPay, "", ret, msg);
}

void VeskoPluginsUtils::InitAppStorePay(const std::vector<PaymentConfigData>* list) {
    // Returning before Ensure leaves mIAPBehaviour as it was. If it has not been set by an earlier
    // call, the user-info, transaction and receipt methods below do nothing.
    if (!list || list->empty()) {
        engine::Debug::LogError("Load ======> Payment.xml =======> Error");
        return;
    }
    Ensure(mIAPBehaviour);
    IAPBehaviour::InitIAPBehaviour(goMessageName, *list);
}

void VeskoPluginsUtils::InitAppStoreUserInfo(const std::string& userInfo) {
    // The function called is static, so the pointer is not used for the call; it shows that
    // InitAppStorePay got past its list check. The next two methods use the same test.
    if (mIAPBehaviour) IAPBehaviour::InitAppStoreUserInfo(userInfo);
}

void VeskoPluginsUtils::U3DPurchasedTransaction(const std::string& pid) {
    if (mIAPBehaviour) IAPBehaviour::U3DPurchasedTransaction(pid);
}

void VeskoPluginsUtils::RemoveVerifyReceipt(const std::string& receipt) {
    if (mIAPBehaviour) IAPBehaviour::RemoveVerifyReceipt(receipt);
}

// The native result is discarded, so the caller learns nothing about the outcome.
void VeskoPluginsUtils::U3DPostIAPinfo(const std::string& account, const std::string& _roleName,
                                       const std::string& _gid, const std::string& _sid,
                                       const std::string& _oid, const std::string& _prodId,
                                       const std::string& _price, const std::string& _quantity,
                                       const std::string& _sign, const std::string& _address) {
    (void)::U3DPostIAPinfo(account.c_str(), _roleName.c_str(), _gid.c_str(), _sid.c_str(), _oid.c_str(),
                           _prodId.c_str(), _price.c_str(), _quantity.c_str(), _sign.c_str(),
                           _address.c_str());
}

// ---- device, application and sharing ----

void VeskoPluginsUtils::GetChannelName(PlatformInfoHandler handler) {
    getChannelNameHandler = std::move(handler);
    ::U3DGetChannelName();
}

void VeskoPluginsUtils::GetChannelNameCallback(const std::string& channelName) {
    bridge::Deliver(getChannelNameHandler, "GetChannelNameCallback : no channel-name callback is stored",
                    channelName);
}

// Answers before it returns: the device model comes from the engine, not from a native request,
// and is passed through the ordinary callback method.
void VeskoPluginsUtils::getDeviceType(PlatformInfoHandler handler) {
    getDeviceTypeHandler = std::move(handler);
    OngetDeviceTypeCallback(engine::ToString(engine::iPhone::generation()));
}

void VeskoPluginsUtils::OngetDeviceTypeCallback(const std::string& str) {
    bridge::Deliver(getDeviceTypeHandler, "getDeviceTypeHandler = null", str);
}

void VeskoPluginsUtils::U3DGetCurrentVersion(CurrentVersionHandler handler) {
    getCurrentVersionHandler = std::move(handler);
    ::U3DgetCurrentVersion();
}

void VeskoPluginsUtils::currentVersionFinished(const std::string& version) {
    bridge::Deliver(getCurrentVersionHandler, "", version);
}

// The argument type picks the overload: this one stores the handler, the one taking a bool calls
// it with that value.
void VeskoPluginsUtils::SetCheckUpdate(CheckUpdateHandler hander) {
    mUpdateHandler = std::move(hander);
}

void VeskoPluginsUtils::SetCheckUpdate(bool isHave) {
    bridge::Deliver(mUpdateHandler, "", isHave);
}

void VeskoPluginsUtils::U3DCheckUpdate(const std::string& iosUrl, const std::string& /*androidUrl*/) {
    ::U3DCheckUpdateForUrl(iosUrl.c_str());
}

void VeskoPluginsUtils::U3DSetDebugModel(bool isDebug) {
    ::U3DSetDebugModel(isDebug);
}
bool VeskoPluginsUtils::U3DGetDebugModel() {
    return ::U3DGetDebugModel();
}
int32_t VeskoPluginsUtils::U3DGetUpdateStauts() {
    return ::U3DGetUpdateStauts();
}

void VeskoPluginsUtils::U3DGetDeviceToken(GetDeviceTokenHandler handler) {
    getDeviceTokenHandler = std::move(handler);
    // The token is fetched and delivered before this method returns, but the handler stays in its
    // slot afterwards.
    std::string token = TakeNativeText(::U3DGetDeviceToke());
    bridge::Deliver(getDeviceTokenHandler, "", token);
}

// Goes to the device-token slot, so a handler given to U3DGetDeviceToken must expect this text as
// well as a token.
void VeskoPluginsUtils::U3DSendMacAddress(const std::string& macAddress) {
    bridge::Deliver(getDeviceTokenHandler, "", macAddress);
}

std::string VeskoPluginsUtils::U3DgetUUID() {
    return TakeNativeText(::U3DgetUUID());
}

void VeskoPluginsUtils::U3DgetBatteryLevel(GetAllMemorySizeHandler Handler) {
    getBatteryLevelHandler = std::move(Handler);
    // The level is turned into text because the handler type, shared with the memory-size request,
    // is given a string. OngetBatteryLevelCallback can call the same handler again later.
    std::string level = FormatDouble(::U3DgetBatteryLevel());
    bridge::Deliver(getBatteryLevelHandler, "", level);
}

void VeskoPluginsUtils::OngetBatteryLevelCallback(const std::string& result) {
    bridge::Deliver(getBatteryLevelHandler, "", result);
}

// The native request asks for general phone information, which OncallIsNetworkAvailableCallback
// reduces to one flag for this handler. U3DgetPhoneInfo makes the same request and leaves the
// stored handler in place.
void VeskoPluginsUtils::U3DCallIsNetworkAvailable(GetNetworkAvailableHandler handler) {
    getNetworkAvailableHandler = std::move(handler);
    ::U3DgetPhoneInfo();
}

void VeskoPluginsUtils::U3DgetPhoneInfo() {
    ::U3DgetPhoneInfo();
}

void VeskoPluginsUtils::OncallIsNetworkAvailableCallback(const std::optional<std::string>& result) {
    // Does not return here: an absent or empty text then fails in ReadNetworkInfo at the first
    // required key, so two error lines appear and the callback is not called.
    if (!result || result->empty())
        engine::Debug::LogError("OncallIsNetworkAvailableCallback : result = null");
    auto read = ReadNetworkInfo(result);
    if (!read.ok())
        return bridge::LogFormatError("OncallIsNetworkAvailableCallback", "the network-information reader",
                                      read.error);
    bridge::Deliver(getNetworkAvailableHandler,
                    "getNetworkAvailableHandler = null ,bool = " + result.value_or(std::string()),
                    read.value);
}

// Just stores the handler, which OngetFreeMemorySizeCallback uses when a text arrives. The
// all-memory and processor requests below likewise fill their slots without a native call.
void VeskoPluginsUtils::U3DGetFreeMemorySize(GetFreeMemorySizeHandler handler) {
    getFreeMemorySizeHandler = std::move(handler);
}
void VeskoPluginsUtils::OngetFreeMemorySizeCallback(const std::string& str) {
    bridge::Deliver(getFreeMemorySizeHandler, "getFreeMemorySizeHandler = null", str);
}
void VeskoPluginsUtils::U3DGetAllMemorySize(GetAllMemorySizeHandler handler) {
    getAllMemorySizeHandler = std::move(handler);
}
void VeskoPluginsUtils::OngetAllMemorySizeCallback(const std::string& str) {
    bridge::Deliver(getAllMemorySizeHandler, "OngetAllMemorySizeCallback : no memory-size callback is stored",
                    str);
}
void VeskoPluginsUtils::U3DGetCpuInfo(GetCpuInfoHandler handler) {
    getCpuInfoHandler = std::move(handler);
}
void VeskoPluginsUtils::OngetCpuInfoCallback(const std::string& /*json*/) {
    // No layout of processor data is defined on this platform: nothing is passed on.
    if (!getCpuInfoHandler.IsAlive()) engine::Debug::LogError("OngetCpuInfoCallback = null");
}

void VeskoPluginsUtils::ShowADFromURL() {
    // The channel must be exactly "appstore" and an address must be set; otherwise nothing is
    // shown and nothing is logged.
    if (GlobalData::get_Instance().ChannelName == "appstore" && !GlobalData::m_ShowAppAdUrl.empty())
        ::U3DShowADFromURL(GlobalData::m_ShowAppAdUrl.c_str());
}

void VeskoPluginsUtils::U3DStartLoading(const std::string& text) {
    ::U3DStartLoading(text.c_str());
}
void VeskoPluginsUtils::U3DStopLoading() {
    ::U3DStopLoading();
}
void VeskoPluginsUtils::U3DCallTheCustomService(const std::string& tel) {
    ::U3DCallTheCustomService(tel.c_str());
}
void VeskoPluginsUtils::U3DSendFileToServer(const std::string& fileName, const std::string& _sid,
                                            const std::string& _serverAddress, int32_t _maxSize) {
    ::U3DSendFileToServer(fileName.c_str(), _sid.c_str(), _serverAddress.c_str(), _maxSize);
}
void VeskoPluginsUtils::U3DSaveDataToDevice(const std::string& key, const std::string& _value,
                                            bool _isUpdate) {
    ::U3DSaveDataToDevice(key.c_str(), _value.c_str(), _isUpdate);
}
void VeskoPluginsUtils::U3DInitMsgPush() {
    ::U3DInitPushMsg();
}
// The delay goes on unchanged, including the -1 that NotifyManager sends to clear a row, so a
// range check added here would have to let that value through.
void VeskoPluginsUtils::U3DStartANotfi(const std::string& nName, int32_t sec, const std::string& _context) {
    ::U3DStartANotfi(nName.c_str(), sec, _context.c_str());
}
// The three numbers are ignored and the native side gets the whole date text. That text can also
// be the "-1" from NotifyManager::ClearAllNotify, so it cannot be assumed to be a date.
void VeskoPluginsUtils::U3DNotifySpecialTime(const std::string& title, const std::string& dateTime,
                                             const std::string& context, int32_t, int32_t, int32_t) {
    ::U3DStartANotfiWithDay(title.c_str(), dateTime.c_str(), context.c_str());
}
void VeskoPluginsUtils::U3DStartPushService(const std::string&, const std::string&, const std::string&) {}
void VeskoPluginsUtils::U3DStopPushService() {}
void VeskoPluginsUtils::U3DRegisterWeChat(const std::string& appId) {
    ::U3DWeChatRegister(appId.c_str());
}
void VeskoPluginsUtils::U3DWeChatCheck() {
    ::U3DWeChatCheck();
}
void VeskoPluginsUtils::U3DWeChatShare(const std::string& title, const std::string& content,
                                       const std::string& imagePath, const std::string& url) {
    ::U3DWeChatShare(title.c_str(), content.c_str(), imagePath.c_str(), url.c_str());
}
void VeskoPluginsUtils::U3DWeChatShareWithImage(const std::string& image, const std::string& content) {
    ::U3DWeChatShareWithImage(image.c_str(), content.c_str());
}
void VeskoPluginsUtils::U3DWeChatShareWithImageToFriend(const std::string& image,
                                                        const std::string& content) {
    ::U3DWeChatShareWithImageToFriend(image.c_str(), content.c_str());
}

// ---- statistics, error log and diagnostics ----

void VeskoPluginsUtils::U3DDataCollectionInit(int32_t gameId, int32_t serverId, const std::string& severIp,
                                              const std::string& account, const std::string& roleName,
                                              const std::string& channelId, bool debug) {
    ::U3DDataCollectionInit(gameId, serverId, severIp.c_str(), account.c_str(), roleName.c_str(),
                            channelId.c_str(), debug);
    // The launch event is sent once while the flag stays set, however often collection is
    // initialised. The native initialisation above runs before this event and the activation event
    // below.
    if (!isAppLuncher) {
        U3DAppLuncher();
        isAppLuncher = true;
    }
    // Sends the activation event once for as long as the preference survives: a missing value
    // reads as 0, triggers the event and is replaced by 1. Save writes it out at once, so a crash
    // later in the run does not lead to a second event at the next start.
    if (engine::PlayerPrefs::GetInt("ActivationFrist", 0) == 0) {
        U3DAppcollectActivation();
        engine::PlayerPrefs::SetInt("ActivationFrist", 1);
        engine::PlayerPrefs::Save();
    }
}

void VeskoPluginsUtils::U3DAppLuncher() {
    ::U3DAppLuncher();
}
void VeskoPluginsUtils::U3DAppcollectActivation() {
    ::U3DCollectActivation();
}
void VeskoPluginsUtils::U3DCollectLogin(int32_t time) {
    ::U3DCollectLogin(static_cast<int64_t>(time));
}
void VeskoPluginsUtils::U3DCollectCreateRole(int32_t time) {
    ::U3DCollectCreateRole(time);
}
void VeskoPluginsUtils::U3DCollectOffLine(int32_t time) {
    ::U3DCollectOffLine(time);
}
// The second number is ignored and the time is widened to 64 bits for the native call, as in
// U3DLoginOut below.
void VeskoPluginsUtils::U3DCollectBackGround(int32_t time, int32_t) {
    ::U3DCollectBackGround(static_cast<int64_t>(time));
}
void VeskoPluginsUtils::U3DAppWakeUp() {
    ::U3DAppWakeUp();
}
void VeskoPluginsUtils::U3DCollectLoadResource(bool success) {
    ::U3DCollectLoadResource(success);
}
void VeskoPluginsUtils::U3DLoginOut(int32_t time, int32_t) {
    ::U3DLogout(static_cast<int64_t>(time));
}
// The type of the first argument decides which native event is sent: an integer id goes to
// U3DCustomLogoutEvent with the content text, a string id to U3DCustomEvent with channel, account
// and game.
void VeskoPluginsUtils::U3DCustomEvent(int32_t eventId, int32_t, const std::string& _content) {
    ::U3DCustomLogoutEvent(eventId, _content.c_str());
}
void VeskoPluginsUtils::U3DCustomEvent(const std::string& eventID, const std::string& _channelID,
                                       const std::string& _account, const std::string& _gameId,
                                       const std::string&) {
    ::U3DCustomEvent(eventID.c_str(), _channelID.c_str(), _account.c_str(), _gameId.c_str());
}
void VeskoPluginsUtils::U3DGameStart(const std::string& _channelID, const std::string& _account,
                                     const std::string& _gameId, const std::string&) {
    ::U3DGameStart(_channelID.c_str(), _account.c_str(), _gameId.c_str());
}
void VeskoPluginsUtils::U3DGameEnd(const std::string& _channelID, const std::string& _account,
                                   const std::string& _gameId, const std::string&) {
    ::U3DGameEnd(_channelID.c_str(), _account.c_str(), _gameId.c_str());
}
void VeskoPluginsUtils::U3DgetSceneID(const std::string& sceneID) {
    ::U3DgetSceneID(sceneID.c_str());
}

void VeskoPluginsUtils::LogCollectorInit(const std::optional<std::string>& url,
                                         const std::optional<std::string>& urlfile, const std::string&,
                                         const std::string& projectName, const std::string& version,
                                         const std::string& roleName, const std::string& guid,
                                         const std::string& devicever, const std::string& osver,
                                         const std::string& ptime, const std::string& fmemory,
                                         const std::string&, const std::string& gameId, bool open) {
    // Only the empty address stops: an absent one was never configured as "off".
    if (url && url->empty()) return;
    // An empty file address stops the whole setup, exception catcher included. Absent addresses
    // become empty strings below and the setup goes on.
    if (urlfile && urlfile->empty()) return;
    std::string address = url.value_or(std::string());
    std::string addressId = urlfile.value_or(std::string());
    LogCollector* collector = get_GetLogCollector();
    collector->SetURL(address, addressId);
    // The version is passed before the project name, the reverse of this method's own parameter
    // order. Both are strings, so a swap would compile unnoticed.
    collector->AwakeInit(version, projectName, roleName, guid, devicever, osver, ptime, fmemory, gameId);
    U3DinitExceptionCatcher(address, addressId, "", gameId, projectName, "", roleName, open);
}

// The unnamed text parameters are ignored. The native call takes project, game and role before the
// two addresses, a different order from this method's, and the compiler cannot catch a mix-up
// among strings.
void VeskoPluginsUtils::U3DinitExceptionCatcher(const std::string& url, const std::string& urlId,
                                                const std::string&, const std::string& gameId,
                                                const std::string& projectName, const std::string&,
                                                const std::string& roleName, bool open) {
    CloseKeyBoardIfSet();
    ::U3DinitExceptionCatch(projectName.c_str(), gameId.c_str(), roleName.c_str(), url.c_str(), urlId.c_str(),
                            open);
}

void VeskoPluginsUtils::InitLoginLog() {
    get_GetLogCollector()->LoginBefore();
}

void VeskoPluginsUtils::SendLoginLog(const std::string& channelId, const std::string& address,
                                     const std::string& version, const std::string& type,
                                     const std::string& parmess) {
    // The collector decides whether the log is posted. The file is noted in postedLoginLogFile
    // before the native call, so the value is in place during it; when the collector refuses, the
    // previous value stays.
    if (get_GetLogCollector()->isShowLoginLog()) {
        postedLoginLogFile = parmess;
        ::U3DpostUpdateNetworkInfo(channelId.c_str(), address.c_str(), version.c_str(), type.c_str(),
                                   parmess.c_str());
    } else
        engine::Debug::Log("==================SendLoginLog >> false");
}

// Makes the same native call as SendLoginLog, but without asking the collector and without
// changing postedLoginLogFile.
void VeskoPluginsUtils::U3DpostUpdateNetworkInfo(const std::string& channelId, const std::string& address,
                                                 const std::string& version, const std::string& type,
                                                 const std::string& parmess) {
    ::U3DpostUpdateNetworkInfo(channelId.c_str(), address.c_str(), version.c_str(), type.c_str(),
                               parmess.c_str());
}

void VeskoPluginsUtils::DeleteLog() {
    engine::Debug::Log("==========DeleteLog===========");
    get_GetLogCollector()->DeleteLoginLog();
}

// The text may arrive before LogCollectorInit has run; the collector is then created here.
void VeskoPluginsUtils::OnOpenGLLogCallbackCallback(const std::string& str) {
    get_GetLogCollector()->SetMoblieInfo("GPU", str);
}

void VeskoPluginsUtils::U3Dcrash() {
    ::BREAK();
}

// The bodies from here on are empty: calls are accepted, their arguments are ignored and nothing
// is logged.
void VeskoPluginsUtils::collectSubmitLogin(int32_t, const std::string&, const std::string&,
                                           const std::string&, const std::string&) {}
void VeskoPluginsUtils::U3DCollectLoginAgain(bool) {}
void VeskoPluginsUtils::ChangeScene(const std::string&) {}
void VeskoPluginsUtils::callExitGame() {}
void VeskoPluginsUtils::U3DcrashForNative() {}
void VeskoPluginsUtils::setException() {}
void VeskoPluginsUtils::intentActivity() {}
void VeskoPluginsUtils::OnUncaughtExceptionCallbackCallback(const std::string&) {}
void VeskoPluginsUtils::OnComponentCallbacksCallbackCallback(const std::string&) {}
// The device-information text it reads is always empty here, so it stops at once.
void VeskoPluginsUtils::getMessage() {}

}  // namespace game
