#pragma once
// The components on the object "MessageName" that the native side answers to. Each registers
// the engine messages it receives; the bridge facade adds them where they are first needed.
//   IOS_SDKU3DInterface  the statistics, registration and device plug-in's messages
//   AnySDKUtil           the channel SDK's messages and the channel calls
//   IAPBehaviour         the App Store component
//   IOSKeyBoard          the native keyboard
//   LogCollector         the error-log collector (LogCollector.h)
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"
#include "bridge/LogCollector.h"

namespace widgets {
class TouchScreenKeyboard;
}

namespace game {

struct PaymentConfigData;

// A single text from the channel SDK (the facade's AnyInitSdkHandler).
using AnyTextHandler = engine::Delegate<void(const std::string& ret)>;

// No fields: each receiver hands its text to the facade, or to the settings it changes.
class IOS_SDKU3DInterface : public engine::Behaviour {
public:
    IOS_SDKU3DInterface();

    // ---- message receivers (engine messages of the same name) ----
    // The bundle identifier, to the channel-name callback.
    void SetChannelName(const std::string& text);
    // The application's short version, to the version callback.
    void currentVersionFinished(const std::string& text);
    // The version check's answers (text ignored): true / false to the update callback.
    void haveUpdate(const std::string& text);
    void noUpdate(const std::string& text);
    // The device information pairs; their "net" answers the network query.
    void SetPhoneInfo(const std::string& text);
    // The player turned down an optional update: nothing to do.
    void userCancelUpdateFinished(const std::string& text);
    // Whether the chat application is installed: an empty text changes nothing; a decimal
    // integer sets CommonData's flag to (value == 1); anything else is logged and dropped,
    // the flag kept.
    void OnWechatCheckCallback(const std::string& text);
    // The account results (key-value texts), each to the facade's reader and stored handler.
    void commonRegisterFinished(const std::string& text);
    void mobileregisterFinished(const std::string& text);
    void sendSMSFinished(const std::string& text);
    void checkAccountFinished(const std::string& text);
    void autoRegisterFinished(const std::string& text);
    void registerSuccessed(const std::string& text);
    // Reports nothing needs: push registration, exceptions, memory warnings.
    void registerPushServerFinished(const std::string& text);
    void exception(const std::string& text);
    void exceptionSendEnd(const std::string& text);
    void memeryWarning(const std::string& text);
    // The share result: empty nothing; 0 the success dialog and the share report (0xB113, head
    // only); another number the failure dialog; not a number logged and dropped.
    void OnShareCallback(const std::string& text);
    // The pre-login log upload: "fileID" and "fileName" read by key; only the file the facade
    // last posted (SendLoginLog) is uploaded, any other name is refused and logged.
    void UpdateNetworkSend(const std::string& text);
    // The upload's end: deletes the pre-login log unless the result is "fail".
    void UpdateNetworkSendEnd(const std::string& text);
    // The phone number was bound: 0xB109 (head only, no wait panel), then "BindPhoneUIPanel" closed.
    void OnBindMobileSuccess(const std::string& text);
};

class AnySDKUtil : public engine::Behaviour {
public:
    AnySDKUtil();

    // Pending callbacks of the channel SDK; a call of the same kind replaces one, nothing
    // clears it.
    AnyTextHandler initHandler;
    AnyTextHandler loginHandler;
    AnyTextHandler logoutHandler;
    AnyTextHandler payHandler;
    AnyTextHandler PaymentCreateNoOrder;
    AnyTextHandler switchAccountHandler;

    // Opens the channel SDK's login.
    void doSdkLogin(AnyTextHandler handler);
    // Keeps the handler for the channel SDK's own logout report; nothing is asked natively.
    void doSdklogout(AnyTextHandler handler);
    // Starts the channel payment. The SDK takes blanks for the account, the server and the extra
    // text and the price as decimal text; userId, token, channelOrder and signature stay here.
    void doSdkPay(const std::string& account, const std::string& serverid, const std::string& serial,
                  const std::string& productid, int32_t amount, int32_t price, const std::string& productName,
                  const std::string& desc, const std::string& userId, const std::string& fontURL,
                  const std::string& backURL, const std::string& token, const std::string& channelOrder,
                  const std::string& signature, AnyTextHandler handler);
    // Asks the channel's order service for an order number.
    void doSdkPaymentCreateNoOrder(const std::string& serverid, const std::string& accountID,
                                   const std::string& _extra, AnyTextHandler handler);
    // The channel SDK here has no account switch: both do nothing.
    void doSdkHas(AnyTextHandler handler);
    void dosdkSwitchAccount(AnyTextHandler handler);

    // ---- message receivers ----
    void OnonInitFinishedCallback(const std::string& text);
    // Logs the message name only (the text carries the session), then the login handler.
    void OnonLoginFinishedCallback(const std::string& text);
    // The channel log-out steps (ChannelLogout), then the stored handler.
    void OnonLogoutFinishedCallback(const std::string& text);
    void OnonSwitchAccountFinishedCallback(const std::string& text);
    // A user-centre account switch: the channel log-out steps once; nothing is stored, so the
    // next log-out message still reaches the facade's handler.
    void OnonUserCenterSwitchAccountFinishedCallback(const std::string& text);
    void OnonPaymentCreateNoOrderCallbackCallback(const std::string& text);
    void OnonPayCallbackCallback(const std::string& text);

    // After the game server verified the account: every role cache cleared, every panel closed,
    // "Login" loaded behind the loading panel. Before it: the role log-out request, with
    // GlobalConfig::isChannelChangeRole raised.
    static void ChannelLogout();
};

class IAPBehaviour : public engine::Behaviour {
public:
    IAPBehaviour();

    // Registers the answer target with the App Store component, then asks for the products of
    // the rows, by their store ids in list order.
    static void InitIAPBehaviour(const std::string& callBack, const std::vector<PaymentConfigData>& list);
    static void GetProductsInfo(const std::vector<std::string>& pids);
    static void U3DPurchasedTransaction(const std::string& pid);
    static void InitAppStoreUserInfo(const std::string& userInfo);
    static void RemoveVerifyReceipt(const std::string& receipt);
    // Sends the transaction to the game server for verification, then closes the wait panel.
    static void HandleVerifyTransaction(const std::string& pid, int32_t amount, const std::string& transactionData,
                                        const std::string& transactionIdentifier);

    // ---- message receivers ----
    // "pid&price&title&desc&priceDesc" joined by "#": into the payment rows' prices (also none).
    void Message_ProductsInfo(const std::string& text);
    // amount, data length, pid, receipt, transaction id joined by "[divi]": verified with the
    // server, the receipt less one trailing line feed. No receipt or transaction id is logged;
    // a text that cannot be read is logged and closes the wait panel.
    void Message_VerifyTransaction(const std::string& text);
    void Message_Req_Error(const std::string& text);
};

// The game side of the native input bar. The input field being edited writes the shared state
// when it is selected; once its on-screen keyboard is active this shows the bar (once per
// activation) with the field's text, and the bar's text comes back as "InputKeyBoard".
class IOSKeyBoard : public engine::Behaviour {
public:
    IOSKeyBoard();
    ~IOSKeyBoard() override;

    // ---- shared with the input field ----
    static std::string mKeyIn;   // the field's text when the keyboard opens, shown in the bar
    static std::string mKeyOut;  // the text the bar sent last (its whole content)
    static std::shared_ptr<widgets::TouchScreenKeyboard> mKeyboard;  // the open keyboard, or none
    static bool done;        // the bar sent its text; the field submits and clears it
    static bool isPassword;  // the bar uses secure entry

    bool isShow = false;  // the native text bar has been shown for the current keyboard

    // Whether a keyboard component exists and shows the bar for the open keyboard; until then
    // the field takes the on-screen keyboard's own text.
    static bool BarShown();
    // Clears the shared state (tests, a new run).
    static void ResetState();

    // Names the object that receives the typed text and prepares the native text bar.
    void InitCallBack(const std::string& name);
    // Takes the native text bar away (before screens the native side puts over the game).
    void CloseKeyBoard();
    // Hides the system keyboard (the input field lost the selection); nothing is sent.
    static void U3DtouchToHideKeyBoard();

    // Message "InputKeyBoard": the bar's whole text.
    void InputKeyBoard(const std::string& text);

    void Update() override;

private:
    std::weak_ptr<widgets::TouchScreenKeyboard> shownFor_;  // the keyboard the bar was shown for
};

}  // namespace game
