#pragma once
// The store SDK's tests: a test world whose store and passport services are a StoreScripts peer,
// the SDK's state made anew, and helpers that play the login screen as a player does.
#include <memory>
#include <string>

#include "peers/HttpPeer.h"
#include "peers/StoreScripts.h"
#include "platform/device/DeviceHardware.h"
#include "platform/device/FormRequest.h"
#include "platform/device/ViewDriver.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/StorePlatform.h"
#include "KitTestSupport.h"

namespace storetest {

inline constexpr const char* kAccessPassword = "acc3ssPasswd14";
inline constexpr const char* kAccessSeed = "s33dSeed13chr";
inline constexpr const char* kAdvertising = "6D92078A-8246-4BA4-AE5B-76104861E7DC";

struct StoreWorld {
    kittest::KitWorld kit;
    peers::HttpPeer http;
    peers::StoreScripts store{peers::StoreScripts::Options{
        kAccessPassword, kAccessSeed, "key-7", "app-42",
        {{"hero", "s3cret", "10001"}, {"mage", "m4gic", "10002"}}}};
    std::shared_ptr<sdk::RedovComPlatform> sdk = std::make_shared<sdk::RedovComPlatform>();

    StoreWorld() {
        store.Serve(http);
        sdk::SdkSettings::Set("storeServiceAddress", http.Url(""));
        sdk::SdkSettings::Set("passportServiceAddress", http.Url(""));
        sdk::SdkSettings::Set("webHost", http.Url(""));
        sdk::SdkSettings::Set("storeAccessPassword", kAccessPassword);
        sdk::SdkSettings::Set("storeAccessSeed", kAccessSeed);
        sdk::SdkSettings::Set("collectionProductionAddress", http.Url("/actionimp.json"));
        sdk::MKVCPToolConstants::Recreate();
        device::DeviceHardware::set_advertisingIdentifier(kAdvertising);
    }
    ~StoreWorld() {
        // A request still under way would be dropped with the next test's main loop and count
        // as in flight for good: let every one be answered first.
        Run([] { return device::FormRequest::InFlight() == 0; });
        sdk::MKVCPToolConstants::Recreate();
    }

    bool Run(const std::function<bool()>& done, float seconds = 5.0f) { return kit.RunUntil(done, seconds); }
    // The requests the peer got on a path, in order.
    std::vector<peers::HttpPeer::Request> On(const std::string& path) const {
        std::vector<peers::HttpPeer::Request> out;
        for (const auto& r : http.received())
            if (r.path == path) out.push_back(r);
        return out;
    }
    // Initialises the SDK against the peer; true once "VmcInitSucceedNotification" came.
    bool Init(const std::string& key = "key-7", const std::string& id = "app-42") {
        kittest::Seen seen({game::native::kVmcInitSucceed, game::native::kVmcInitFail});
        sdk->veskoInit(key, id, "chan-3");
        if (!Run([&] { return !seen.all.empty(); })) return false;
        return seen.all.front().name == game::native::kVmcInitSucceed;
    }
    static device::UIViewController* Game() { return device::UIApplication::rootViewController(); }
    static bool ScreenShown() { return device::ViewDriver::Find("start") != nullptr; }
    // Types the account and password and taps start.
    static void SignIn(const std::string& account, const std::string& password) {
        for (const char* id : {"account", "password"})
            if (auto* field = dynamic_cast<device::UITextField*>(device::ViewDriver::Find(id))) field->text.clear();
        ASSERT_TRUE(device::ViewDriver::Type("account", account, false));
        ASSERT_TRUE(device::ViewDriver::Type("password", password, false));
        ASSERT_TRUE(device::ViewDriver::Tap("start"));
    }
    // The toast that shows the text, null for none.
    static device::UIView* ToastView(const std::string& text) {
        for (device::UIView* v : device::ViewDriver::FindAll(text))
            for (device::UIView* up = v; up; up = up->superview())
                if (up->identifier == "toast") return up;
        return nullptr;
    }
    static bool Toast(const std::string& text) { return ToastView(text) != nullptr; }
    // Initialises the SDK and signs in on the login screen; true once the login completed.
    bool SignedIn(const std::string& account = "hero", const std::string& password = "s3cret") {
        if (!Init()) return false;
        kittest::Seen seen({game::native::kVmcLoginSucceed, game::native::kVmcLoginFail});
        sdk->veskoLogin(Game());
        if (!ScreenShown()) return false;
        SignIn(account, password);
        if (!Run([&] { return !seen.all.empty(); })) return false;
        device::ViewDriver::FinishAnimations();
        return seen.all.front().name == game::native::kVmcLoginSucceed;
    }
    static std::string Param(const peers::HttpPeer::Request& r, const std::string& key) {
        auto it = r.params.find(key);
        return it == r.params.end() ? "<absent>" : it->second;
    }
};

}  // namespace storetest
