#include "sdk/LocalStoreSdk.h"

#include <deque>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceViews.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Runtime.h"

namespace sdk {

using game::native::RedovComPlatform;

struct LocalStoreSdk::Impl {
    bool initialised = false;
    bool signedIn = false;
    // Posts waiting for the next frame; shared with the frame hook, which outlives nothing.
    std::shared_ptr<std::deque<std::function<void()>>> later = std::make_shared<std::deque<std::function<void()>>>();
    int hook = 0;

    void Later(std::function<void()> post) { later->push_back(std::move(post)); }
    static void Post(const char* name, std::vector<std::pair<std::string, std::string>> info = {}) {
        device::NotificationCenter::defaultCenter().post(name, std::move(info));
    }
};

LocalStoreSdk::LocalStoreSdk() : impl_(std::make_unique<Impl>()) {
    std::weak_ptr<std::deque<std::function<void()>>> queue = impl_->later;
    impl_->hook = engine::Runtime::Instance().AddFrameHook([queue] {
        auto q = queue.lock();
        if (!q) return;
        std::deque<std::function<void()>> now;
        now.swap(*q);
        for (auto& post : now) post();
    });
}

LocalStoreSdk::~LocalStoreSdk() {
    engine::Runtime::Instance().RemoveFrameHook(impl_->hook);
}

void LocalStoreSdk::veskoInit(const std::string&, const std::string&, const std::string&) {
    impl_->initialised = true;
    impl_->Later([] { Impl::Post(game::native::kVmcInitSucceed); });
}

void LocalStoreSdk::veskoLogin(device::UIViewController*) {
    if (!impl_->initialised) return impl_->Later([] { Impl::Post(game::native::kVmcInitFail); });
    if (device::DeviceFacts::channelAccount().empty()) {
        engine::Debug::Log("store SDK: no channel account on this device; the sign-in screens are not shown");
        return;
    }
    impl_->signedIn = true;
    impl_->Later([] { Impl::Post(game::native::kVmcLoginSucceed); });
}

std::string LocalStoreSdk::getSessionId() {
    return impl_->signedIn ? device::DeviceFacts::channelSession() : "";
}

std::string LocalStoreSdk::getLoginUin() {
    return impl_->signedIn ? device::DeviceFacts::channelAccount() : "";
}

void LocalStoreSdk::veskoUniPayAsyn(const std::string&, const std::string&, const std::string&, const std::string&,
                                    const std::string&, device::UIViewController*) {
    engine::Debug::Log("store SDK: purchases are not available on this device");
    impl_->Later([] {
        Impl::Post(game::native::kComplatformMessage, {{"code", "-1"}, {"msg", "purchases are not available"}});
    });
}

void LocalStoreSdk::veskoLogOut() {
    impl_->signedIn = false;
}

void LinkDefaultSdks() {
    if (!RedovComPlatform::Linked()) RedovComPlatform::Link(std::make_shared<LocalStoreSdk>());
}

}  // namespace sdk
