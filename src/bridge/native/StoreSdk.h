#pragma once
// RedovComPlatform: the publisher's store SDK as the channel plug-in reaches it. The SDK answers
// by posting on the device's notification centre (names below), never by calling back; an SDK
// in src/sdk/ implements it and is linked at start-up. Until one is linked the channel plug-in
// has no SDK to talk to and its entries only record their calls.
// Main thread.
#include <memory>
#include <string>

namespace device {
class UIViewController;
}

namespace game::native {

// Notifications the store SDK posts (no object unless said).
inline constexpr const char* kVmcInitSucceed = "VmcInitSucceedNotification";
inline constexpr const char* kVmcInitFail = "VmcInitFailNotification";
inline constexpr const char* kVmcLoginSucceed = "VmcLoginSucceedNotification";
inline constexpr const char* kVmcLoginFail = "VmcLoginFailNotification";
inline constexpr const char* kVmcGobackFail = "VmcGobackFailNotification";
inline constexpr const char* kFloatMenuLogout = "RedovFloatmenulogoutNotification";
// The payment request's reply, user information {"code", "msg"}.
inline constexpr const char* kComplatformMessage = "veskoComplatformMessage";
inline constexpr const char* kUploadMessage = "VESKO_COM_UPLOAD_MESSAGE";
// An order result, user information {"orderNo", "status"}; also posted by the pop-up SDK for
// its own orders.
inline constexpr const char* kPaymentOrderCallback = "PAYMENT_ORDER_CALLBACK";

class RedovComPlatform {
public:
    virtual ~RedovComPlatform() = default;
    // Asynchronous app-key check: posts kVmcInitSucceed or kVmcInitFail later.
    virtual void veskoInit(const std::string& appKey, const std::string& appId, const std::string& appChannel) = 0;
    // Reuses a saved session or shows the login over the view; later posts one of the login
    // notifications (kVmcInitFail when called before initialisation).
    virtual void veskoLogin(device::UIViewController* view) = 0;
    virtual std::string getSessionId() = 0;
    virtual std::string getLoginUin() = 0;
    // Buys the product; the reply is posted as kComplatformMessage.
    virtual void veskoUniPayAsyn(const std::string& order, const std::string& productId,
                                 const std::string& productName, const std::string& productPrice,
                                 const std::string& description, device::UIViewController* window) = 0;
    virtual void veskoLogOut() = 0;
    // Role-data uploads; no answer the bridge uses.
    virtual void veskoLevelUpload(const std::string& level, const std::string& serverName,
                                  const std::string& serverId, const std::string& roleName) = 0;
    virtual void veskoTaskUpload(const std::string& taskId, const std::string& taskName,
                                 const std::string& serverName, const std::string& serverId) = 0;
    virtual void veskocostUpload(const std::string& cost, const std::string& serverName,
                                 const std::string& serverId) = 0;
    virtual void veskoRankUpload(const std::string& rank, const std::string& serverName,
                                 const std::string& serverId) = 0;
    virtual void veskoFriendUpload(const std::string& friends, const std::string& serverName,
                                   const std::string& serverId) = 0;

    // The linked store SDK; null until one is linked (Link(nullptr) unlinks, for tests).
    static RedovComPlatform* Linked();
    static void Link(std::shared_ptr<RedovComPlatform> sdk);
};

}  // namespace game::native
