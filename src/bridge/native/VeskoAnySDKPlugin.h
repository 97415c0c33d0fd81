#pragma once
// The channel SDK plug-in: the native half of the channel log-in and payment. It initialises the
// linked store SDK (StoreSdk.h), shows its log-in, asks the publisher's order service for an
// order number and starts the store SDK's payment, and turns the SDK's notifications into engine
// messages for AnySDKUtil, sent to the object named at initialisation:
//   OnonInitFinishedCallback                  empty, whether the SDK started or failed
//   OnonLoginFinishedCallback                 "ret" 2 (signed in), 1 (failed), 0 (left the
//                                             log-in); "uin", "sessionId", "loginStr"
//   OnonLogoutFinishedCallback                "msg"
//   OnonPaymentCreateNoOrderCallbackCallback  "order" (empty: the request failed)
//   OnonPayCallbackCallback                   "ret" (onPayCallBack); nothing calls it: the
//                                             store SDK's payment result stays with the SDK
//
//   VeskoAnySDKPlugin   the delegate: remembers the target name and sends the messages
//   VeskoAnySDK         the class operations the entry functions call
//   VeskoAnySDKClient   the one state object: the settings given at initialisation
//   RequireOrderLogic   order numbers over HTTP form posts (OrderServiceSettings.h)
//   ResponseClient      the one observer of the store SDK's notifications
//
// Order requests are answered exactly once each, in the order they were made, each read with its
// own partner id: a reply without text, one that is not JSON or refuses, a failed request, or
// none within kOrderTimeOutSeconds of real time answers the empty order. The order result
// notification is taken only from RequireOrderLogic's own posts, so another SDK's order results
// posted under the same name reach nobody here.
// Main thread.
#include <string>
#include <utility>
#include <vector>

namespace device {
struct Notification;
class UIViewController;
}

namespace game::native {

class VeskoAnySDKPlugin {
public:
    static VeskoAnySDKPlugin& Instance();

    void anyinitWithGameObjectName(const char* gameObjectName);
    const std::string& gameObjectName() const { return gameObjectName_; }

    void onInitFinished(int code);
    void onLoginFinished(int ret, const std::string& uin, const std::string& sessionId, const std::string& loginStr);
    void onLogoutFinished(int code, const std::string& message);
    void onPaymentCreateNoOrderCallBack(const std::string& order);
    void onPayCallBack(int ret, const std::string& msg);
    void onLoadDataCallBack(const std::string&) {}
    void onCancelLogin() {}
    void onCloseLoginViewCallBack(const std::string&) {}

    void Reset() { gameObjectName_.clear(); }

private:
    void sendU3dMessage(const char* method, const std::vector<std::pair<std::string, std::string>>& pairs);
    std::string gameObjectName_;
};

class VeskoAnySDKClient {
public:
    static VeskoAnySDKClient& Instance();

    VeskoAnySDKPlugin* veskoDelegate = nullptr;
    std::string appid;
    std::string appkey;
    std::string gameid = "0";
    std::string pid;
    bool hasPid = false;
    device::UIViewController* baseViewContr = nullptr;
    std::string channelID;
    bool isDebug = false;

    void callInitFunction();
    void callLoginFunction();
    void callCreateOrderNoFunction(const std::string& gameid, const std::string& serverid,
                                   const std::string& accountId, const std::string& extra);
    void callPayFunction(const std::string& account, const std::string& serverid, const std::string& order,
                         const std::string& produnctId, int amount, const std::string& price,
                         const std::string& pname, const std::string& desc, const std::string& backURL,
                         const std::string& fontURL);
    void callLoginOutFunction(int code);

    void veskoAnySDKlInitSuccessNotification(const device::Notification&);
    void veskoAnySDKInitFailedNotification(const device::Notification&);

    // The values at creation, no observations (tests, a new run).
    void Reset();
};

class VeskoAnySDK {
public:
    static void callInitFunction(VeskoAnySDKPlugin* delegate, const std::string& appid, const std::string& appkey,
                                 const std::string& gameid, const std::string& partnerId,
                                 const std::string& channelID, device::UIViewController* view, bool isDebug);
    static void callLoginFunction();
    static void callCreateOrderNoFunction(const std::string& serverid, const std::string& accountId,
                                          const std::string& extra);
    static void callPayFunction(const std::string& account, const std::string& serverid, const std::string& order,
                                const std::string& produnctId, int amount, const std::string& price,
                                const std::string& pname, const std::string& desc, const std::string& backURL,
                                const std::string& fontURL, const std::string& extra);
    static void callLoginOutFunction(int code);
};

class RequireOrderLogic {
public:
    static constexpr float kOrderTimeOutSeconds = 20.0f;

    static void getOrderFunc(const std::string& gameId, const std::string& serverID, const std::string& partnerId,
                             const std::string& aid, bool isDebug);
    // The partner id as the order service takes it: at least three characters, "0"s in front.
    static std::string PadPartnerId(const std::string& partnerId);
    static void OrderCallBack(const std::string& orderNo, const std::string& status);
    // Who posts the order results (the sender the response client observes).
    static const void* Sender();
    // Requests still waiting for their answer.
    static size_t PendingCount();
    // Drops the waiting requests unanswered (tests, a new run).
    static void Reset();
};

class ResponseClient {
public:
    static ResponseClient& Instance();
    void Register();    // observes the store SDK's notifications (after Unregister)
    void Unregister();  // every observation of the response client

    void veskoAnySDKloginNotification(const device::Notification&);
    void veskoAnySDKloginFailedNotification(const device::Notification&);
    void veskoAnySDKloginCanceledNotification(const device::Notification&);
    void veskoAnySDKLogOffNotification(const device::Notification&);
    void OnRequestTraceOrderNotification(const device::Notification&);
    void OnPaymentCallBackNotification(const device::Notification&);
    void OnLoadDataCallBackNotification(const device::Notification&) {}
};

// Forgets every plug-in object's state (NativeSide::Reset calls it).
void ResetChannelPlugin();

}  // namespace game::native
