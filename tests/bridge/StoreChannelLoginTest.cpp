// The channel login from the bridge's SDK initialisation to the game's login result, with the
// publisher's store SDK against its services on the HTTP peer: the login screen the first time,
// the saved session's online check on a second run over the same data folder.
#include "BridgeFixture.h"
#include "bridge/ResultText.h"
#include "bridge/native/NativeInterface.h"
#include "bridge/native/VeskoAnySDKPlugin.h"
#include "peers/HttpPeer.h"
#include "peers/StoreScripts.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceHardware.h"
#include "platform/device/ViewDriver.h"
#include "platform/engine/Behaviour.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/stats/ToolConstants.h"
#include "sdk/store/AccountRecords.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "sdk/store/StorePlatform.h"
#include "support/PeerLink.h"

namespace store_channel_login_test {

namespace {

using device::ViewDriver;

class LoginInbox : public engine::Behaviour {
public:
    std::vector<std::string> inits, logins, pays;
    LoginInbox() {
        RegisterMessage("OnonInitFinishedCallback", &LoginInbox::Init);
        RegisterMessage("OnonLoginFinishedCallback", &LoginInbox::Login);
        RegisterMessage("OnonPayCallbackCallback", &LoginInbox::Pay);
    }
    void Init(const std::string& t) { inits.push_back(t); }
    void Login(const std::string& t) { logins.push_back(t); }
    void Pay(const std::string& t) { pays.push_back(t); }
};

class StoreChannelLogin : public bridgetest::BridgeTest {
protected:
    StoreChannelLogin() {
        device::UIApplication::Reset();
        sdk::SdkSettings::Reset();
        for (const char* name : {"storeServiceAddress", "passportServiceAddress", "webHost"})
            sdk::SdkSettings::Set(name, http.Url(""));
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
    std::vector<peers::HttpPeer::Request> Requests(const char* path) const {
        std::vector<peers::HttpPeer::Request> out;
        for (const auto& r : http.received())
            if (r.path == path) out.push_back(r);
        return out;
    }
    static std::string Param(const peers::HttpPeer::Request& r, const char* key) {
        auto it = r.params.find(key);
        return it == r.params.end() ? "<absent>" : it->second;
    }
    static bool Toast(const std::string& text) {
        for (device::UIView* v : ViewDriver::FindAll(text))
            for (device::UIView* up = v; up; up = up->superview())
                if (up->identifier == "toast") return true;
        return false;
    }
    // The channel's init and the login on the SDK's screen as "hero".
    void SignIn() {
        U3DCallInitFunction("MessageName", "app-id", "app-key", "9", "7", false);
        ASSERT_TRUE(Until([&] { return !inbox->inits.empty(); }));
        U3DCallLoginFunction();
        ASSERT_TRUE(ViewDriver::Type("account", "hero", false));
        ASSERT_TRUE(ViewDriver::Type("password", "s3cret", false));
        ASSERT_TRUE(ViewDriver::Tap("start"));
        ASSERT_TRUE(Until([&] { return !inbox->logins.empty(); }));
        ViewDriver::FinishAnimations();
    }
    static device::UIAlertView* Alert() {
        auto shown = device::UIAlertView::Shown();
        return shown.empty() ? nullptr : shown.back();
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
    EXPECT_EQ(inbox->inits[0], "") << "the initialisation's answer carries nothing";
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

// The purchase from the bridge's pay entry after the login: the balance at the store service,
// the SDK's alert with the coins and the price, "购买", the deduction with the order number and
// the toast; the result stays with the SDK (the game hears of the purchase from its server); too
// few coins lead to the pay-way list; the floating button's user centre shows the balance.
TEST_F(StoreChannelLogin, APurchaseFromThePayEntryIsPaidInStoreCoinsAndItsResultStaysWithTheSdk) {
    SignIn();
    store.SetCoins("10001", 600);
    const std::string identity = sdk::MKVCPToolConstants::getInstance().userInfo->identity.value_or("");
    U3DCallPayFunction("acc", "3", "SERIAL-77", "prod-6", 6, "600", "Gems", "60 gems", "b", "f", "x");
    ASSERT_TRUE(Until([&] { return Alert() != nullptr; }));
    const auto balance = Requests(peers::StoreScripts::kBalancePath);
    ASSERT_EQ(balance.size(), 1u);
    EXPECT_EQ(Param(balance[0], "cIdentity"), identity);
    EXPECT_EQ(Param(balance[0], "nUserId"), "10001");
    EXPECT_EQ(Alert()->message, "您还剩600个米诺币，是否花费600个购买");
    ASSERT_TRUE(ViewDriver::Tap("购买"));
    ASSERT_TRUE(Until([&] { return Toast("支付成功"); }));
    world.Step(2);
    const auto deduct = Requests(peers::StoreScripts::kDeductPath);
    ASSERT_EQ(deduct.size(), 1u);
    EXPECT_EQ(Param(deduct[0], "cOrderNum"), "SERIAL-77");
    EXPECT_EQ(Param(deduct[0], "iOrderMoney"), "600");
    EXPECT_TRUE(inbox->pays.empty()) << "no payment result reaches the game side";
    EXPECT_EQ(store.Coins("10001"), 0);

    // Too few coins now: "充值" opens the pay-way list over the game.
    U3DCallPayFunction("acc", "3", "SERIAL-78", "prod-6", 6, "600", "Gems", "60 gems", "b", "f", "x");
    ASSERT_TRUE(Until([&] { return Alert() != nullptr; }));
    EXPECT_EQ(Alert()->message, "您还剩0个米诺币，是否花费600个购买");
    ASSERT_TRUE(ViewDriver::Tap("充值"));
    auto* game = device::UIApplication::rootViewController();
    ASSERT_NE(game->presentedViewController(), nullptr);
    EXPECT_EQ(game->presentedViewController()->className(), "MPayWayViewController");
    ASSERT_TRUE(Until([&] { return ViewDriver::Find("支付宝") != nullptr; }));
    ASSERT_TRUE(ViewDriver::Tap("payWayBack"));
    ViewDriver::FinishAnimations();
    EXPECT_TRUE(inbox->pays.empty()) << "a top-up reports no purchase";

    // The floating button's user centre: the passport screen with the service's balance.
    store.SetCoins("10001", 45);
    ASSERT_TRUE(ViewDriver::Tap("floatButton"));
    ASSERT_TRUE(ViewDriver::Tap("用户中心"));
    ASSERT_NE(game->presentedViewController(), nullptr);
    EXPECT_EQ(game->presentedViewController()->className(), "PassPortViewController");
    ASSERT_TRUE(Until([&] { return ViewDriver::Find("45 米诺币") != nullptr; }));
    EXPECT_NE(ViewDriver::Find("hero"), nullptr);
}

}  // namespace

}  // namespace store_channel_login_test
