// The bridge's registration entries through the statistics and account plug-in into the kit's
// own facade, against the registration service of the HTTP peer.
#include <memory>

#include "BridgeFixture.h"
#include "bridge/native/NativeInterface.h"
#include "bridge/native/VeskoKit.h"
#include "peers/HttpPeer.h"
#include "peers/KitServices.h"
#include "platform/engine/Behaviour.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/stats/ToolConstants.h"
#include "support/PeerLink.h"

namespace kit_registration_test {

namespace {

class RegistrationInbox : public engine::Behaviour {
public:
    RegistrationInbox() {
        RegisterMessage("commonRegisterFinished", &RegistrationInbox::Common);
        RegisterMessage("checkAccountFinished", &RegistrationInbox::Check);
    }
    void Common(const std::string& text) { messages.emplace_back("commonRegisterFinished", text); }
    void Check(const std::string& text) { messages.emplace_back("checkAccountFinished", text); }
    std::vector<std::pair<std::string, std::string>> messages;
};

using KitRegistration = bridgetest::BridgeTest;

TEST_F(KitRegistration, TheGameHearsTheServicesReplyThenTheTimeOutReplyOfADroppedConnection) {
    sdk::SdkSettings::Reset();
    sdk::ToolConstants::Recreate();
    game::native::MobileVeskoKit::Link(std::make_shared<sdk::MobileVeskoKit>());
    struct Unlink {
        ~Unlink() {
            game::native::MobileVeskoKit::Link(nullptr);
            sdk::ToolConstants::Recreate();
        }
    } unlink;
    peers::HttpPeer http;
    peers::KitServices services;
    services.Serve(http);
    http.ResetConnection("/register/user/CheckAccount");

    auto* inbox = facade().get_goMessage()->AddComponent<RegistrationInbox>();
    U3DSetCallBack("MessageName");
    const std::string base = http.Url("/register/");
    U3DInitRegisterServerAddress(base.c_str());
    U3DCommondRegisternew("hero01", "pw123456", "16", "apw", "1", "seed", "23", "ch", "", "");
    auto frame = [&] { world.Step(); };
    ASSERT_TRUE(game::testing::RunFramesUntil([&] { return inbox->messages.size() == 1; }, frame));
    EXPECT_EQ(inbox->messages[0].first, "commonRegisterFinished");
    EXPECT_NE(inbox->messages[0].second.find("msgcode=1"), std::string::npos) << inbox->messages[0].second;
    EXPECT_TRUE(services.HasAccount("hero01"));

    U3DCheckAccount("hero01", "16", "apw", "1", "seed");
    ASSERT_TRUE(game::testing::RunFramesUntil([&] { return inbox->messages.size() == 2; }, frame));
    EXPECT_EQ(inbox->messages[1].first, "checkAccountFinished");
    EXPECT_NE(inbox->messages[1].second.find("msgcode=10001"), std::string::npos) << inbox->messages[1].second;
    world.Step(3);
    EXPECT_EQ(inbox->messages.size(), 2u) << "one answer per request";
}

}  // namespace

}  // namespace kit_registration_test
