/*
 * Receives the native side's text messages, registered by name in the constructors, and passes
 * them on to the plug-in facade, to stored handlers, to the game server or to the shared keyboard
 * state. Calls the other way go through the global U3D functions. A channel call stores its
 * handler before the native work starts, so that the reply finds it. Store traffic runs from
 * product ids to updated prices, and separately from a finished transaction to the server's
 * verification. The keyboard state is static because the input field and the component showing the
 * native bar both work on it.
 */
#include "bridge/BridgeComponents.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

#include "tables/IAPProductInfo.h"
#include "bridge/ResultText.h"
#include "bridge/VeskoPluginsUtils.h"
#include "bridge/native/NativeInterface.h"
#include "core/TextParse.h"
#include "model/CommonData.h"
#include "model/RoleData.h"
#include "net/Client.h"
#include "net/GlobalConfig.h"
#include "protocol/role/RoleMsgReceiver.h"
#include "protocol/role/RoleMsgSender.h"
#include "platform/widgets/UIInput.h"
#include "net/ServerMessage.h"
#include "platform/engine/Application.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "protocol/shop/ShopTotalMsgSender.h"
#include "startup/GiftTablesStorePrices.h"
#include "startup/GlobalData.h"
#include "startup/LoadingMgr.h"
#include "tables/ActivityRows.h"
#include "tables/XmlFile.h"
#include "uibase/UIMgr.h"

ENGINE_REGISTER_COMPONENT(game::IOS_SDKU3DInterface);
ENGINE_REGISTER_COMPONENT(game::AnySDKUtil);
ENGINE_REGISTER_COMPONENT(game::IAPBehaviour);
ENGINE_REGISTER_COMPONENT(game::IOSKeyBoard);

namespace game {

// ---- IOS_SDKU3DInterface ----

IOS_SDKU3DInterface::IOS_SDKU3DInterface() {
    // The strings are the names the messages arrive under, so an entry can only be renamed
    // together with its sender; that includes spellings such as "memeryWarning".
    RegisterMessage("SetChannelName", &IOS_SDKU3DInterface::SetChannelName);
    RegisterMessage("currentVersionFinished", &IOS_SDKU3DInterface::currentVersionFinished);
    RegisterMessage("haveUpdate", &IOS_SDKU3DInterface::haveUpdate);
    RegisterMessage("noUpdate", &IOS_SDKU3DInterface::noUpdate);
    RegisterMessage("userCancelUpdateFinished", &IOS_SDKU3DInterface::userCancelUpdateFinished);
    RegisterMessage("OnWechatCheckCallback", &IOS_SDKU3DInterface::OnWechatCheckCallback);
    RegisterMessage("SetPhoneInfo", &IOS_SDKU3DInterface::SetPhoneInfo);
    RegisterMessage("commonRegisterFinished", &IOS_SDKU3DInterface::commonRegisterFinished);
    RegisterMessage("mobileregisterFinished", &IOS_SDKU3DInterface::mobileregisterFinished);
    RegisterMessage("sendSMSFinished", &IOS_SDKU3DInterface::sendSMSFinished);
    RegisterMessage("checkAccountFinished", &IOS_SDKU3DInterface::checkAccountFinished);
    RegisterMessage("autoRegisterFinished", &IOS_SDKU3DInterface::autoRegisterFinished);
    RegisterMessage("registerSuccessed", &IOS_SDKU3DInterface::registerSuccessed);
    RegisterMessage("registerPushServerFinished", &IOS_SDKU3DInterface::registerPushServerFinished);
    RegisterMessage("exception", &IOS_SDKU3DInterface::exception);
    RegisterMessage("exceptionSendEnd", &IOS_SDKU3DInterface::exceptionSendEnd);
    RegisterMessage("memeryWarning", &IOS_SDKU3DInterface::memeryWarning);
    RegisterMessage("OnShareCallback", &IOS_SDKU3DInterface::OnShareCallback);
    RegisterMessage("UpdateNetworkSend", &IOS_SDKU3DInterface::UpdateNetworkSend);
    RegisterMessage("UpdateNetworkSendEnd", &IOS_SDKU3DInterface::UpdateNetworkSendEnd);
    RegisterMessage("OnBindMobileSuccess", &IOS_SDKU3DInterface::OnBindMobileSuccess);
}

void IOS_SDKU3DInterface::SetChannelName(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().GetChannelNameCallback(text);
}

void IOS_SDKU3DInterface::currentVersionFinished(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().currentVersionFinished(text);
}

void IOS_SDKU3DInterface::haveUpdate(const std::string& /*text*/) {
    VeskoPluginsUtils::get_getInstance().SetCheckUpdate(true);
}

void IOS_SDKU3DInterface::noUpdate(const std::string& /*text*/) {
    VeskoPluginsUtils::get_getInstance().SetCheckUpdate(false);
}

void IOS_SDKU3DInterface::SetPhoneInfo(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().OncallIsNetworkAvailableCallback(text);
}

void IOS_SDKU3DInterface::userCancelUpdateFinished(const std::string& /*text*/) {}

void IOS_SDKU3DInterface::OnWechatCheckCallback(const std::string& text) {
    if (text.empty()) return;
    auto value = ParseInt32(text);
    if (!value) {
        engine::Debug::LogError("OnWechatCheckCallback: \"" + text + "\" is not a decimal integer; dropped");
        return;
    }
    CommonData::Instance().set_IsInstallWechat(*value == 1);
}

void IOS_SDKU3DInterface::commonRegisterFinished(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().commonRegisterFinished(text);
}

void IOS_SDKU3DInterface::mobileregisterFinished(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().mobileregisterFinished(text);
}

void IOS_SDKU3DInterface::sendSMSFinished(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().sendSMSFinished(text);
}

void IOS_SDKU3DInterface::checkAccountFinished(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().checkAccountFinished(text);
}

// The facade's method has a different name from the message: the automatic registration ends in
// onekeyRegisterFinished.
void IOS_SDKU3DInterface::autoRegisterFinished(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().onekeyRegisterFinished(text);
}

void IOS_SDKU3DInterface::registerSuccessed(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().registerSuccessed(text);
}

void IOS_SDKU3DInterface::registerPushServerFinished(const std::string& /*text*/) {}

void IOS_SDKU3DInterface::exception(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().OnUncaughtExceptionCallbackCallback(text);
}

void IOS_SDKU3DInterface::exceptionSendEnd(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().OnComponentCallbacksCallbackCallback(text);
}

// Ends in the same facade callback as exceptionSendEnd, so the facade can tell the two reports
// apart only by their text.
void IOS_SDKU3DInterface::memeryWarning(const std::string& text) {
    VeskoPluginsUtils::get_getInstance().OnComponentCallbacksCallbackCallback(text);
}

void IOS_SDKU3DInterface::OnShareCallback(const std::string& text) {
    if (text.empty()) return;
    auto value = ParseInt32(text);
    if (!value) {
        engine::Debug::LogError("OnShareCallback: \"" + text + "\" is not a decimal integer; dropped");
        return;
    }
    UIMgr* ui = UIMgr::Instance();
    // The server is told of a successful share even when no UIMgr exists; only the dialogs depend
    // on it. A failed share sends nothing.
    if (*value == 0) {
        if (ui) ui->ShowDialog("分享成功");
        Client::SendMessageOnlyHead(ServerMessage::SERVER_WECHAT_SHARE_REQ);
    } else if (ui) {
        ui->ShowDialog("分享失败");
    }
}

namespace {

// The value of `key` in a key-value text ("k=v&k=v"), unescaped; none when absent.
std::optional<std::string> ValueOf(const std::string& text, std::string_view key) {
    // The text is split before anything is unescaped, so an escaped '&' or '=' inside a value does
    // not break the pair. Each pair is cut at its first '=': "fileID=7&fileName=a=b" gives "a=b"
    // for fileName. A piece without '=' is passed over, and the first matching key wins.
    for (std::string_view pair : resulttext::Split(text, '&')) {
        const size_t eq = pair.find('=');
        if (eq == std::string_view::npos) continue;
        if (resulttext::Unescape(pair.substr(0, eq)) == key) return resulttext::Unescape(pair.substr(eq + 1));
    }
    return std::nullopt;
}

constexpr int32_t kUploadMaxSize = 50;

}  // namespace

void IOS_SDKU3DInterface::UpdateNetworkSend(const std::string& text) {
    const std::optional<std::string> id = ValueOf(text, "fileID");
    const std::optional<std::string> name = ValueOf(text, "fileName");
    if (!id || !name) {
        engine::Debug::LogError("UpdateNetworkSend: no fileID or fileName in \"" + text + "\"; dropped");
        return;
    }
    const std::string& posted = VeskoPluginsUtils::get_getInstance().postedLoginLogFile;
    // The empty test is needed on its own: with nothing posted, an empty fileName would otherwise
    // compare equal and go through.
    if (posted.empty() || *name != posted) {
        // Only the pre-login log the facade asked to post may leave the device.
        engine::Debug::LogError("UpdateNetworkSend: refused to upload \"" + *name + "\"");
        return;
    }
    ::U3DSendFileToServer(name->c_str(), id->c_str(), GlobalData::loginErrorLogUrl.c_str(), kUploadMaxSize);
}

void IOS_SDKU3DInterface::UpdateNetworkSendEnd(const std::string& text) {
    engine::Debug::LogError("UpdateNetworkSendEnd = " + text);
    // Splitting the whole text at '=' turns "result=fail&code=3" into "result", "fail&code" and
    // "3"; cutting the second part at '&' then leaves "fail". The key in front is not examined,
    // and without a '&' the part is taken whole.
    const std::vector<std::string_view> parts = resulttext::Split(text, '=');
    if (parts.size() < 2) return;  // no result: the file stays
    // The result is the first pair's value: a failed reply with further pairs keeps the file too.
    const std::string_view result = parts[1].substr(0, parts[1].find('&'));
    if (result == "fail") {
        engine::Debug::LogError("UpdateNetworkSendEnd null = " + text);
        return;
    }
    // Reached for every result other than exactly "fail".
    VeskoPluginsUtils::get_getInstance().DeleteLog();
}

void IOS_SDKU3DInterface::OnBindMobileSuccess(const std::string& /*text*/) {
    Client::SendMessageOnlyHead(ServerMessage::SERVER_ACTIVITY_BIND_MOBILE_REQ);
    if (UIMgr* ui = UIMgr::Instance()) ui->CloseUI("BindPhoneUIPanel");
}

// ---- AnySDKUtil ----

AnySDKUtil::AnySDKUtil() {
    RegisterMessage("OnonInitFinishedCallback", &AnySDKUtil::OnonInitFinishedCallback);
    RegisterMessage("OnonLoginFinishedCallback", &AnySDKUtil::OnonLoginFinishedCallback);
    RegisterMessage("OnonLogoutFinishedCallback", &AnySDKUtil::OnonLogoutFinishedCallback);
    RegisterMessage("OnonSwitchAccountFinishedCallback", &AnySDKUtil::OnonSwitchAccountFinishedCallback);
    RegisterMessage("OnonUserCenterSwitchAccountFinishedCallback",
                    &AnySDKUtil::OnonUserCenterSwitchAccountFinishedCallback);
    RegisterMessage("OnonPaymentCreateNoOrderCallbackCallback", &AnySDKUtil::OnonPaymentCreateNoOrderCallbackCallback);
    RegisterMessage("OnonPayCallbackCallback", &AnySDKUtil::OnonPayCallbackCallback);
}

namespace {
// A reply whose handler is not alive is dropped silently. The handler stays stored after the call,
// so a repeated message calls it again.
void CallIfStored(const AnyTextHandler& handler, const std::string& text) {
    if (handler.IsAlive()) handler(text);
}
}  // namespace

void AnySDKUtil::OnonInitFinishedCallback(const std::string& text) {
    CallIfStored(initHandler, text);
}

void AnySDKUtil::OnonLoginFinishedCallback(const std::string& text) {
    engine::Debug::Log("OnonLoginFinishedCallback");
    CallIfStored(loginHandler, text);
}

// Shared by the log-out message and both account-switch messages. The first branch does the whole
// return to the login scene locally; the second only sends a request and leaves panels and scene
// as they are.
void AnySDKUtil::ChannelLogout() {
    if (GlobalData::m_LoginType.load() == LoginType::LoginTwo) {
        RoleMsgReceiver::ClearCacheData();
        if (UIMgr* ui = UIMgr::Instance()) ui->CloseAllUI();
        if (LoadingMgr* loading = LoadingMgr::Instance()) loading->Load("Login", true);
    } else {
        // Raised before the request goes out, so the flag is already set when the server's answer
        // is handled.
        GlobalConfig::isChannelChangeRole = true;
        RoleMsgSender::ReqRoleLogout(RoleData::Instance().GetRoleId());
    }
}

void AnySDKUtil::OnonLogoutFinishedCallback(const std::string& text) {
    // Runs before the handler, so after the game server's login the handler finds the role caches
    // already cleared and the panels closed.
    ChannelLogout();
    CallIfStored(logoutHandler, text);
}

void AnySDKUtil::OnonSwitchAccountFinishedCallback(const std::string& text) {
    ChannelLogout();
    // Unlike the other receivers, this one logs when there is no live handler; the log-out steps
    // have run by then either way.
    if (switchAccountHandler.IsAlive()) switchAccountHandler(text);
    else engine::Debug::Log("switchAccountHandler = null");
}

void AnySDKUtil::OnonUserCenterSwitchAccountFinishedCallback(const std::string& /*text*/) {
    engine::Debug::Log("OnonUserCenterSwitchAccountFinishedCallback");
    ChannelLogout();
}

void AnySDKUtil::OnonPaymentCreateNoOrderCallbackCallback(const std::string& text) {
    CallIfStored(PaymentCreateNoOrder, text);
}

void AnySDKUtil::OnonPayCallbackCallback(const std::string& text) {
    CallIfStored(payHandler, text);
}

void AnySDKUtil::doSdkLogin(AnyTextHandler handler) {
    engine::Debug::Log("=====doSdkLogin=====");
    // Stored before the native call, because a reply arriving during that call would otherwise
    // reach the handler of the previous login. The payment and order calls below keep the same
    // order.
    loginHandler = std::move(handler);
    ::U3DCallLoginFunction();
}

void AnySDKUtil::doSdklogout(AnyTextHandler handler) {
    logoutHandler = std::move(handler);
}

void AnySDKUtil::doSdkPay(const std::string& /*account*/, const std::string& /*serverid*/,
                          const std::string& serial, const std::string& productid, int32_t amount,
                          int32_t price, const std::string& productName, const std::string& desc,
                          const std::string& /*userId*/, const std::string& fontURL,
                          const std::string& backURL, const std::string& /*token*/,
                          const std::string& /*channelOrder*/, const std::string& /*signature*/,
                          AnyTextHandler handler) {
    payHandler = std::move(handler);
    // Kept in a local so that the character pointer stays valid throughout the native call. In
    // that call backURL stands before fontURL, the reverse of this method's parameter list; both
    // are plain strings, so the compiler would not notice a mix-up.
    std::string priceText = std::to_string(price);
    ::U3DCallPayFunction(" ", " ", serial.c_str(), productid.c_str(), amount, priceText.c_str(),
                         productName.c_str(), desc.c_str(), backURL.c_str(), fontURL.c_str(), " ");
}

void AnySDKUtil::doSdkPaymentCreateNoOrder(const std::string& serverid, const std::string& accountID,
                                           const std::string& _extra, AnyTextHandler handler) {
    PaymentCreateNoOrder = std::move(handler);
    ::U3DCallCreateOrderNoFunction(serverid.c_str(), accountID.c_str(), _extra.c_str());
}

// The handler is discarded without being called, here and in the next method, so a caller must not
// wait for an answer.
void AnySDKUtil::doSdkHas(AnyTextHandler /*handler*/) {}
void AnySDKUtil::dosdkSwitchAccount(AnyTextHandler /*handler*/) {}

// ---- IAPBehaviour ----

IAPBehaviour::IAPBehaviour() {
    RegisterMessage("Message_ProductsInfo", &IAPBehaviour::Message_ProductsInfo);
    RegisterMessage("Message_VerifyTransaction", &IAPBehaviour::Message_VerifyTransaction);
    RegisterMessage("Message_Req_Error", &IAPBehaviour::Message_Req_Error);
}

namespace {

void CloseWaitPanel() {
    UIMgr* ui = UIMgr::Instance();
    // The panel is closed only if it is open, so this may be called on every way out of a
    // purchase, whether or not a wait was shown.
    if (ui && ui->GetOpenUI("ReconnectingPanel")) ui->CloseUI("ReconnectingPanel");
}

// Splits at every occurrence of `separator`, dropping empty pieces.
std::vector<std::string_view> NonEmptyPieces(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    // "a##b" split at "#" gives "a" and "b": the second search starts at index 2, finds a
    // separator right there and adds nothing. The start moves past the separator in each round,
    // which ends the loop but requires a separator that is not empty. The pieces are views into
    // the text and must not outlive it.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

}  // namespace

void IAPBehaviour::HandleVerifyTransaction(const std::string& pid, int32_t amount, const std::string& transactionData,
                                           const std::string& transactionIdentifier) {
    ShopTotalMsgSender::SendAppStoreReq(pid, amount, transactionData, transactionIdentifier);
    // The panel goes as soon as the request is handed over; the server's verdict is not waited for
    // here.
    CloseWaitPanel();
}

void IAPBehaviour::Message_ProductsInfo(const std::string& text) {
    std::vector<IAPProductInfo> products;
    for (std::string_view piece : NonEmptyPieces(text, "#")) {
        const std::vector<std::string_view> f = NonEmptyPieces(piece, "&");
        // Empty fields vanish in the split, so "p1&6&Gold&&6.00" yields four pieces and the
        // product is left out instead of having its fields shifted. Pieces beyond the fifth are
        // ignored.
        if (f.size() < 5) continue;
        products.emplace_back(std::string(f[0]), std::string(f[1]), std::string(f[2]), std::string(f[3]),
                              std::string(f[4]));
    }
    GiftTablesStorePrices::ChangePaymentConfigList(XmlFile::Instance(), products);
}

void IAPBehaviour::Message_VerifyTransaction(const std::string& text) {
    const std::vector<std::string_view> f = NonEmptyPieces(text, "[divi]");
    // With fewer than five pieces both numbers stay empty and the pieces are not touched, so the
    // single test below covers a short text as well as an unreadable number. An empty receipt also
    // shortens the list and counts as unreadable.
    std::optional<int32_t> amount = f.size() >= 5 ? ParseInt32(f[0]) : std::nullopt;
    std::optional<int32_t> dataLength = f.size() >= 5 ? ParseInt32(f[1]) : std::nullopt;
    if (!amount || !dataLength) {
        // The server never hears of this purchase, so nothing is left to wait for; left open, the
        // wait panel's time-out would report the game connection as failed.
        engine::Debug::LogError("Message_VerifyTransaction: a transaction text of " + std::to_string(text.size()) +
                                " bytes could not be read; dropped");
        CloseWaitPanel();
        return;
    }
    const std::string pid(f[2]);
    std::string transactionData(f[3]);
    const std::string transactionIdentifier(f[4]);
    // The receipt and the transaction id are secrets of the purchase: only their lengths are logged.
    engine::Debug::LogError("amount = " + std::to_string(*amount));
    engine::Debug::LogError("dataLength = " + std::to_string(*dataLength));
    engine::Debug::LogError("pid = " + pid);
    engine::Debug::LogError("transactionData length = " + std::to_string(transactionData.size()));
    engine::Debug::LogError("transactionIdentifier length = " + std::to_string(transactionIdentifier.size()));
    // The length logged above still includes this line feed, so it can be one more than what is
    // sent. Only one is removed: a text ending in two keeps the first.
    if (!transactionData.empty() && transactionData.back() == '\n') transactionData.pop_back();
    HandleVerifyTransaction(pid, *amount, transactionData, transactionIdentifier);
}

void IAPBehaviour::Message_Req_Error(const std::string& /*text*/) {
    engine::Debug::LogError("APP +++++++++++++++++>>>>>>> Error");
    // A failed store request ends the wait just as a finished one does; otherwise the panel would
    // stay open with no transaction on its way.
    CloseWaitPanel();
}

void IAPBehaviour::InitIAPBehaviour(const std::string& callBack, const std::vector<PaymentConfigData>& list) {
    ::U3DAppStorePayInit(callBack.c_str());
    // Only the store ids go to the native side. The rows themselves are not kept, so the list may
    // be released after this call.
    std::vector<std::string> pids;
    pids.reserve(list.size());
    for (const auto& row : list) pids.push_back(row.pay_ProductId);
    GetProductsInfo(pids);
}

void IAPBehaviour::GetProductsInfo(const std::vector<std::string>& pids) {
    // Without ids the native side is not called, so this call leads to no product message and the
    // prices stay as they are.
    if (pids.empty()) {
        engine::Debug::LogError("GetProductsInfo: no product ids; nothing asked");
        return;
    }
    std::string joined;
    // The separator goes between ids only, with none at the end: "a", "b" and "c" become "a;b;c".
    for (size_t i = 0; i < pids.size(); ++i) {
        if (i) joined += ';';
        joined += pids[i];
    }
    ::U3D_getProductsInfo(joined.c_str());
}

void IAPBehaviour::U3DPurchasedTransaction(const std::string& pid) {
    ::U3D_PurchasedTransaction(pid.c_str());
}

void IAPBehaviour::InitAppStoreUserInfo(const std::string& userInfo) {
    engine::Debug::Log("InitAppStoreUserInfo userInfo = " + userInfo);
    ::U3D_InitAppStoreUserInfo(userInfo.c_str());
}

void IAPBehaviour::RemoveVerifyReceipt(const std::string& receipt) {
    // The receipt's id stays out of the log: its length and last four characters only.
    engine::Debug::Log("RemoveVerifyReceipt receipt of " + std::to_string(receipt.size()) + " characters ending \"" +
                       (receipt.size() > 4 ? receipt.substr(receipt.size() - 4) : receipt) + "\"");
    ::U3D_RemoveVerifyReceipt(receipt.c_str());
}

// ---- IOSKeyBoard ----

std::string IOSKeyBoard::mKeyIn;
std::string IOSKeyBoard::mKeyOut;
std::shared_ptr<widgets::TouchScreenKeyboard> IOSKeyBoard::mKeyboard;
bool IOSKeyBoard::done = false;
bool IOSKeyBoard::isPassword = false;

namespace {
IOSKeyBoard* g_keyboard = nullptr;  // the component that shows the bar, if any
}  // namespace

IOSKeyBoard::IOSKeyBoard() {
    // The first component constructed takes the slot, and a second one leaves it alone. BarShown
    // looks only at the component in the slot.
    if (g_keyboard == nullptr) g_keyboard = this;
    RegisterMessage("InputKeyBoard", &IOSKeyBoard::InputKeyBoard);
}

IOSKeyBoard::~IOSKeyBoard() {
    // Guarded so that destroying a component that never held the slot does not unregister the one
    // that does.
    if (g_keyboard == this) g_keyboard = nullptr;
}

bool IOSKeyBoard::BarShown() {
    // The test of mKeyboard itself is needed: with no keyboard open, an expired or empty shownFor_
    // also locks to null, and the two nulls would compare equal.
    return g_keyboard != nullptr && g_keyboard->isShow && mKeyboard && g_keyboard->shownFor_.lock() == mKeyboard;
}

// Touches only the static state. A component's isShow stays up until its next Update finds no
// keyboard and lowers it.
void IOSKeyBoard::ResetState() {
    mKeyIn.clear();
    mKeyOut.clear();
    mKeyboard.reset();
    done = false;
    isPassword = false;
}

void IOSKeyBoard::InitCallBack(const std::string& name) {
    ::U3DKeyBoardCallBack(name.c_str());
    ::U3DKeyBoard();
}

void IOSKeyBoard::CloseKeyBoard() {
    // Update takes a lowered flag as "not shown yet": if the keyboard is still active on the next
    // frame, the bar is brought up again.
    isShow = false;
    ::U3DremoveKBObserve();
}

void IOSKeyBoard::U3DtouchToHideKeyBoard() {
    ::U3DtouchToHideKeyBoard();
}

void IOSKeyBoard::InputKeyBoard(const std::string& text) {
    // The text may be a password: kept, never logged.
    mKeyOut = text;
    // Raised after the text is stored, so a field that sees done finds the matching text in
    // mKeyOut.
    done = true;
}

void IOSKeyBoard::Update() {
    // Compared with the state of the last frame, so the native calls run once per activation and
    // not every frame. Keyboard A becoming active shows the bar; on the next frame isShow is set
    // and shownFor_ is A, so nothing happens; replacing A with an active B shows it again with B's
    // text.
    const bool active = mKeyboard && mKeyboard->active;
    // A keyboard opened for another field is a new activation: the bar shows its text.
    if (active && (!isShow || shownFor_.lock() != mKeyboard)) {
        ::U3DKeyBoard();
        isShow = true;
        // Held weakly, so this component does not keep a closed keyboard alive. A new keyboard
        // placed at a freed one's address is still recognised as new, because the expired pointer
        // locks to null.
        shownFor_ = mKeyboard;
        ::U3DSetText(mKeyIn.c_str(), isPassword);
        // Lowered for the new activation, so text sent for the previous keyboard is not taken as
        // this field's input.
        done = false;
    } else if (isShow && !active) {
        // Only the component's own record is reset when the keyboard closes; no native call is
        // made here, as removing the bar is CloseKeyBoard's work.
        isShow = false;
        shownFor_.reset();
    }
}

}  // namespace game
