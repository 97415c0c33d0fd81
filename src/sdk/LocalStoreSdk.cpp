/*
 * Provides a local store SDK that answers by posting notifications, and the start-up function that
 * links the default SDKs. In the local SDK, veskoInit sets the flag veskoLogin requires, and a
 * successful log-in sets the one that lets the session and account getters return values. Logging
 * out clears only the second flag, so a new log-in needs no second veskoInit.
 */
#include "sdk/LocalStoreSdk.h"

#include <memory>
#include <utility>
#include <vector>

#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceViews.h"
#include "platform/engine/Debug.h"
#include "sdk/LocalAppStore.h"
#include "sdk/Later.h"
#include "sdk/popup/core/KvComPlatform.h"
#include "sdk/stats/AdCollectKit.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/store/StorePlatform.h"

namespace sdk {

using Platform = game::native::RedovComPlatform;

struct LocalStoreSdk::Impl {
    bool initialised = false;
    bool signedIn = false;
    sdk::Later Later;

    // Static, so the queued callbacks capture nothing and do not touch the SDK object when they
    // run.
    static void Post(const char* name, std::vector<std::pair<std::string, std::string>> info = {}) {
        device::NotificationCenter::defaultCenter().post(name, std::move(info));
    }
};

LocalStoreSdk::LocalStoreSdk() : impl_(std::make_unique<Impl>()) {}

LocalStoreSdk::~LocalStoreSdk() = default;

void LocalStoreSdk::veskoInit(const std::string&, const std::string&, const std::string&) {
    impl_->initialised = true;
    impl_->Later([] { Impl::Post(game::native::kVmcInitSucceed); });
}

void LocalStoreSdk::veskoLogin(device::UIViewController*) {
    // A log-in before veskoInit is answered with the initialisation failure, and signedIn is left
    // unchanged.
    if (!impl_->initialised) return impl_->Later([] { Impl::Post(game::native::kVmcInitFail); });
    // This path posts no notification, so a caller waiting for a log-in answer gets none; only the
    // log shows why.
    if (device::DeviceFacts::channelAccount().empty()) {
        engine::Debug::Log("store SDK: no channel account on this device; the sign-in screens are not shown");
        return;
    }
    // Set before the notification is queued, so an observer of the log-in success can read the
    // session and account straight away.
    impl_->signedIn = true;
    impl_->Later([] { Impl::Post(game::native::kVmcLoginSucceed); });
}

std::string LocalStoreSdk::getSessionId() {
    // The value is read from the device facts at each call and not stored here; before log-in and
    // after log-out the text is empty.
    return impl_->signedIn ? device::DeviceFacts::channelSession() : "";
}

std::string LocalStoreSdk::getLoginUin() {
    return impl_->signedIn ? device::DeviceFacts::channelAccount() : "";
}

// None of the arguments is used: each purchase gets the same refusal, whether or not anyone is
// signed in.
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
    // An implementation linked earlier is kept, here and in the checks below, so a caller can link
    // its own before this function runs. A repeated call replaces none of them.
    if (!Platform::Linked()) {
        // The publisher's store SDK once it has a store service to talk to, else the stand-in.
        const bool store = SdkSettings::Get("storeSdk") == "store" && !SdkSettings::Get("storeServiceAddress").empty();
        if (store)
            Platform::Link(std::make_shared<sdk::RedovComPlatform>());
        else
            Platform::Link(std::make_shared<LocalStoreSdk>());
        engine::Debug::Log(std::string("store SDK: ") + (store ? "the publisher's store SDK" : "the local stand-in"));
    }
    using namespace game::native;
    if (!game::native::MobileVeskoKit::Linked())
        game::native::MobileVeskoKit::Link(std::make_shared<sdk::MobileVeskoKit>());  // the kit's own facade
    if (!AdCollectKit::Linked()) AdCollectKit::Link(std::make_shared<sdk::AdCollectKit>());  // the kit's beacons
    if (!KvComPlatform::Linked()) KvComPlatform::Link(std::make_shared<sdk::KvComPlatform>());  // the pop-up SDK
    if (!AppStore::Linked()) AppStore::Link(std::make_shared<LocalAppStore>());  // the App Store stand-in
    // Has no Linked test in front of it, so it runs at each call.
    LinkKitUtilities();  // the kit's codings and device facts in place of the bridge's defaults
}

}  // namespace sdk
