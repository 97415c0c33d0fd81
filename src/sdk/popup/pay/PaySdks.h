#pragma once
// The two outside payment SDKs the payment centre hands an order to, as far as it relies on
// them: the payment app's SDK (an order string, the app's URL scheme, a callback with a result
// dictionary or none; "resultStatus" "9000" means paid) and the bank-card plug-in (a mode, the
// order text and a delegate; it gives its first screen and later calls the delegate once with
// an XML result). Neither is part of this client: the built-in services stand in for a device
// without them (no result from the payment app, a failed bank-card result), each logging that
// once; tests set their own. Main thread.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace device {
class UIViewController;
}

namespace sdk {

class AlipaySDK {
public:
    using Result = std::optional<std::map<std::string, std::string>>;
    using Callback = std::function<void(const Result&)>;
    virtual ~AlipaySDK() = default;
    virtual void payOrder(const std::string& orderString, const std::string& fromScheme, Callback callback) = 0;

    static AlipaySDK& defaultService();
    // Null: the built-in service again.
    static void SetDefaultService(std::shared_ptr<AlipaySDK> service);
};

class LTInterfaceDelegate {
public:
    virtual ~LTInterfaceDelegate() = default;
    virtual void returnWithResult(const std::string& result) = 0;
};

class LTInterface {
public:
    virtual ~LTInterface() = default;
    // The plug-in's first screen; the delegate is held without ownership until it is called.
    virtual std::shared_ptr<device::UIViewController> HomeViewController(int mode, const std::string& order,
                                                                         std::weak_ptr<LTInterfaceDelegate> delegate) = 0;

    static std::shared_ptr<device::UIViewController> getHomeViewControllerWithType(
        int mode, const std::string& strOrder, std::weak_ptr<LTInterfaceDelegate> delegate);
    static void SetPlugin(std::shared_ptr<LTInterface> plugin);
};

}  // namespace sdk
