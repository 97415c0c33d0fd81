#pragma once
// Scriptable stand-ins for the two outside payment SDKs, installed for a test's lifetime.
// FakePaymentApp answers each order with `result` (none: no callback result) unless `answer`
// is off; FakeBankCardPlugin records what it was started with and answers when the test says.
#include <memory>
#include <string>
#include <vector>

#include "platform/device/DeviceViews.h"
#include "sdk/popup/pay/PaySdks.h"

namespace testsupport {

class FakePaymentApp : public sdk::AlipaySDK {
public:
    struct Call {
        std::string order, scheme;
    };
    std::vector<Call> calls;
    Result result;
    bool answer = true;
    void payOrder(const std::string& order, const std::string& scheme, Callback callback) override {
        calls.push_back({order, scheme});
        if (answer && callback) callback(result);
    }
};

class FakeBankCardPlugin : public sdk::LTInterface {
public:
    struct Call {
        int mode;
        std::string order;
    };
    std::vector<Call> calls;
    std::weak_ptr<sdk::LTInterfaceDelegate> delegate;
    std::shared_ptr<device::UIViewController> home;
    std::shared_ptr<device::UIViewController> HomeViewController(int mode, const std::string& order,
                                                                 std::weak_ptr<sdk::LTInterfaceDelegate> d) override {
        calls.push_back({mode, order});
        delegate = std::move(d);
        auto screen = std::make_shared<device::UIViewController>();
        home = screen;
        return screen;
    }
    // The plug-in finishes with this result; false when its host is gone.
    bool Answer(const std::string& xml) {
        auto d = delegate.lock();
        if (!d) return false;
        d->returnWithResult(xml);
        return true;
    }
};

// Installs both fakes; the built-in services come back at the end.
struct FakePaySdks {
    FakePaySdks() {
        sdk::AlipaySDK::SetDefaultService(app);
        sdk::LTInterface::SetPlugin(plugin);
    }
    ~FakePaySdks() {
        sdk::AlipaySDK::SetDefaultService(nullptr);
        sdk::LTInterface::SetPlugin(nullptr);
    }
    FakePaySdks(const FakePaySdks&) = delete;
    FakePaySdks& operator=(const FakePaySdks&) = delete;
    std::shared_ptr<FakePaymentApp> app = std::make_shared<FakePaymentApp>();
    std::shared_ptr<FakeBankCardPlugin> plugin = std::make_shared<FakeBankCardPlugin>();
};

}  // namespace testsupport
