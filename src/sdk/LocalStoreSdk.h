#pragma once
// LocalStoreSdk: the store SDK the client links until the publisher's own is built. It answers
// from the device's facts as a phone already signed into the channel does: initialisation
// succeeds; a log-in with the device's channel account (device::DeviceFacts) succeeds with
// that account and session, and without one nothing is answered (the sign-in screens are not
// shown headless); a purchase is refused with code -1. Every answer is posted in a later frame,
// after the caller has registered for it, as the real SDK's HTTP answers arrive.
// Main thread.
#include <memory>
#include <string>

#include "bridge/native/StoreSdk.h"
#include "bridge/native/VeskoKit.h"

namespace sdk {

class LocalStoreSdk : public game::native::RedovComPlatform {
public:
    LocalStoreSdk();
    ~LocalStoreSdk() override;

    void veskoInit(const std::string& appKey, const std::string& appId, const std::string& appChannel) override;
    void veskoLogin(device::UIViewController* view) override;
    std::string getSessionId() override;
    std::string getLoginUin() override;
    void veskoUniPayAsyn(const std::string& order, const std::string& productId, const std::string& productName,
                         const std::string& productPrice, const std::string& description,
                         device::UIViewController* window) override;
    void veskoLogOut() override;
    void veskoLevelUpload(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void veskoTaskUpload(const std::string&, const std::string&, const std::string&, const std::string&) override {}
    void veskocostUpload(const std::string&, const std::string&, const std::string&) override {}
    void veskoRankUpload(const std::string&, const std::string&, const std::string&) override {}
    void veskoFriendUpload(const std::string&, const std::string&, const std::string&) override {}

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Links the client's default SDKs behind the bridge's interfaces (the executable's start): the
// statistics kit's own facade (sdk::MobileVeskoKit), the store SDK, the kit's beacons, the
// pop-up SDK's binding and the App Store stand-in (LocalAppStore.h). The store SDK is the publisher's (sdk::RedovComPlatform, src/sdk/store/)
// when the setting "storeSdk" is "store" and "storeServiceAddress" is not empty, else this local
// stand-in.
void LinkDefaultSdks();

}  // namespace sdk
