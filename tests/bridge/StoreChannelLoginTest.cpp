// The channel login from the bridge's SDK initialisation to the game's login result, with the
// publisher's store SDK against its services on the HTTP peer: the login screen the first time,
// the saved session's online check on a second run over the same data folder.
#include "BridgeFixture.h"
#include "bridge/ResultText.h"
#include "bridge/native/NativeInterface.h"
#include "bridge/native/VeskoAnySDKPlugin.h"
#include "peers/HttpPeer.h"
#include "peers/StoreScripts.h"
#include "platform/device/DeviceHardware.h"
#include "platform/device/ViewDriver.h"
#include "platform/engine/Behaviour.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/stats/ToolConstants.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/StorePlatform.h"
#include "support/PeerLink.h"

namespace {

using device::ViewDriver;

class LoginInbox : public engine::Behaviour {
public:
    std::vector<std::string> inits, logins;
    LoginInbox() {
        RegisterMessage("OnonInitFinishedCallback", &LoginInbox::Init);
        RegisterMessage("OnonLoginFinishedCallback", &LoginInbox::Login);
    }
    void Init(const std::string& t) { inits.push_back(t); }
    void Login(const std::string& t) { logins.push_back(t); }
};

class StoreChannelLogin : public bridgetest::BridgeTest {
protected:
    StoreChannelLogin() {
        device::UIApplication::Reset();
        sdk::SdkSettings::Reset();
        for (const char* name : {"storeServiceAddress", "passportServiceAddress"}) sdk::SdkSettings::Set(name, http.Url(""));
        sdk::SdkSettings::Set("storeAccessPassword", "acc3ssPasswd14");
        sdk::SdkSettings::Set("storeAccessSeed", "s33dSeed13chr");
        sdk::SdkSettings::Set("collectionProductionAddress", http.Url("/actionimp.json"));
        store.Serve(http);
        device::DeviceHardware::set_advertisingIdentifier("0C3B6A1E-1111-4222-8333-944455556666");
        Fresh();
    }
    ~StoreChannelLogin() override {
        game::native::RedovComPlatform::Link(nullptr);
        sdk::MKVCPToolConstants::Recreate();
        sdk::SdkSettings::Reset();
        device::UIApplication::Reset();
    }
    // A new start of the game: the SDK's state and the bridge's plug-in made anew.
    void Fresh() {
        sdk::MKVCPToolConstants::Recreate();
        game::native::RedovComPlatform::Link(std::make_shared<sdk::RedovComPlatform>());
        game::native::ResetChannelPlugin();
        inbox = facade().get_goMessage()->AddComponent<LoginInbox>();
    }
    bool Until(const std::function<bool()>& done) {
        return game::testing::RunFramesUntil(done, [&] { world.Step(); });
    }
    std::vector<std::string> LoginArgs(size_t i) {
        auto args = game::GetArgs(inbox->logins.at(i));
        std::vector<std::string> out;
        if (args.ok())
            for (const auto& v : args.value) out.push_back(v.value_or("<absent>"));
        return out;
    }
    size_t On(const char* path) const {
        size_t n = 0;
        for (const auto& r : http.received()) n += r.path == path;
        return n;
    }

    peers::HttpPeer http;
    peers::StoreScripts store{peers::StoreScripts::Options{
        "acc3ssPasswd14", "s33dSeed13chr", "app-key", "app-id", {{"hero", "s3cret", "10001"}}}};
    LoginInbox* inbox = nullptr;
};

TEST_F(StoreChannelLogin, TheScreenSignsInAndASecondRunLogsInThroughTheOnlineCheck) {
    U3DCallInitFunction("MessageName", "app-id", "app-key", "9", "7", false);
    ASSERT_TRUE(Until([&] { return !inbox->inits.empty(); }));
    EXPECT_EQ(inbox->inits[0], "ret=0");
    EXPECT_EQ(On(peers::StoreScripts::kAppKeyPath), 1u);

    U3DCallLoginFunction();
    auto* screen = device::UIApplication::rootViewController()->presentedViewController();
    ASSERT_NE(screen, nullptr) << "the login screen over the game's view controller";
    EXPECT_EQ(screen->className(), "MLoginViewController");
    ASSERT_TRUE(ViewDriver::Type("account", "hero", false));
    ASSERT_TRUE(ViewDriver::Type("password", "s3cret", false));
    ASSERT_TRUE(ViewDriver::Tap("start"));
    ASSERT_TRUE(Until([&] { return !inbox->logins.empty(); }));
    EXPECT_EQ(On(peers::StoreScripts::kPassportPath), 1u);
    EXPECT_EQ(On(peers::StoreScripts::kLoginPath), 1u);
    const std::vector<std::string> first = LoginArgs(0);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], "2");
    EXPECT_EQ(first[1], "10001");
    const std::string identity = first[2];
    EXPECT_TRUE(store.SessionLive(identity)) << identity;
    EXPECT_EQ(first[3], "#zar_gmid" + identity + ",10001");

    // The second start on the same data folder: no screen, the online check, the same result.
    ViewDriver::FinishAnimations();
    Fresh();
    U3DCallInitFunction("MessageName", "app-id", "app-key", "9", "7", false);
    ASSERT_TRUE(Until([&] { return !inbox->inits.empty(); }));
    U3DCallLoginFunction();
    EXPECT_EQ(device::UIApplication::rootViewController()->presentedViewController(), nullptr);
    ASSERT_TRUE(Until([&] { return !inbox->logins.empty(); }));
    EXPECT_EQ(On(peers::StoreScripts::kOnlinePath), 1u);
    EXPECT_EQ(On(peers::StoreScripts::kPassportPath), 1u);
    EXPECT_EQ(LoginArgs(0), (std::vector<std::string>{"2", "10001", identity, "#zar_gmid" + identity + ",10001"}));
}

}  // namespace
