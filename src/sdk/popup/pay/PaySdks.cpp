#include "sdk/popup/pay/PaySdks.h"

#include "platform/device/DeviceViews.h"
#include "platform/device/RunLoop.h"
#include "platform/engine/Debug.h"

namespace sdk {

namespace {

class AbsentPaymentApp : public AlipaySDK {
public:
    void payOrder(const std::string&, const std::string&, Callback callback) override {
        static bool told = false;
        if (!told) {
            told = true;
            engine::Debug::LogWarning("pop-up SDK: no payment app SDK on this device; the payment gets no result");
        }
        if (callback) callback(std::nullopt);
    }
};

class AbsentBankCardPlugin : public LTInterface {
public:
    std::shared_ptr<device::UIViewController> HomeViewController(int, const std::string&,
                                                                 std::weak_ptr<LTInterfaceDelegate> delegate) override {
        static bool told = false;
        if (!told) {
            told = true;
            engine::Debug::LogWarning("pop-up SDK: no bank-card plug-in on this device; the payment fails");
        }
        device::RunLoop::PerformAfterDelay(0, [delegate] {
            if (auto d = delegate.lock())
                d->returnWithResult("<?xml version=\"1.0\" encoding=\"UTF-8\"?><upomp><respCode>9999</respCode>"
                                    "<respDesc>no plug-in</respDesc></upomp>");
        });
        return std::make_shared<device::UIViewController>();
    }
};

std::shared_ptr<AlipaySDK>& PaymentApp() {
    static std::shared_ptr<AlipaySDK> app = std::make_shared<AbsentPaymentApp>();
    return app;
}

std::shared_ptr<LTInterface>& Plugin() {
    static std::shared_ptr<LTInterface> plugin = std::make_shared<AbsentBankCardPlugin>();
    return plugin;
}

}  // namespace

AlipaySDK& AlipaySDK::defaultService() {
    return *PaymentApp();
}

void AlipaySDK::SetDefaultService(std::shared_ptr<AlipaySDK> service) {
    PaymentApp() = service ? std::move(service) : std::make_shared<AbsentPaymentApp>();
}

std::shared_ptr<device::UIViewController> LTInterface::getHomeViewControllerWithType(
    int mode, const std::string& strOrder, std::weak_ptr<LTInterfaceDelegate> delegate) {
    return Plugin()->HomeViewController(mode, strOrder, std::move(delegate));
}

void LTInterface::SetPlugin(std::shared_ptr<LTInterface> plugin) {
    Plugin() = plugin ? std::move(plugin) : std::make_shared<AbsentBankCardPlugin>();
}

}  // namespace sdk
