// Start-up's update check through the bridge into the statistics kit against the HTTP peer: the
// answers "MessageName" receives, the optional alert and the player's stored choice.
#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "bridge/native/AppStore.h"
#include "bridge/native/NativeInterface.h"
#include "peers/HttpPeer.h"
#include "peers/KitUpdateServices.h"
#include "platform/device/Controls.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/FormRequest.h"
#include "platform/device/ViewDriver.h"
#include "platform/engine/Behaviour.h"
#include "sdk/LocalStoreSdk.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/stats/ToolConstants.h"
#include "support/PeerLink.h"

namespace kit_update_check_test {

namespace {

using game::VeskoPluginsUtils;

class CancelInbox : public engine::Behaviour {
public:
    CancelInbox() { RegisterMessage("userCancelUpdateFinished", &CancelInbox::On); }
    void On(const std::string&) { ++count; }
    int count = 0;
};

class KitUpdateCheck : public bridgetest::BridgeTest {
protected:
    KitUpdateCheck() {
        sdk::SdkSettings::Reset();
        sdk::ToolConstants::Recreate();
        sdk::LinkDefaultSdks();
        device::DeviceFacts::set_shortVersion("1.2.3");
        facade().AwakeInit({});
        U3DSetCallBack("MessageName");
        facade().SetCheckUpdate(
            VeskoPluginsUtils::CheckUpdateHandler(&answers, [this](bool b) { answers.push_back(b); }));
        inbox = facade().get_goMessage()->AddComponent<CancelInbox>();
        services.Serve(http, "1.2.3");
        sdk::FileUtil::deleteFile(sdk::MobileVeskoKit::kUpdateChoiceFile);
    }
    ~KitUpdateCheck() override {
        sdk::FileUtil::deleteFile(sdk::MobileVeskoKit::kUpdateChoiceFile);
        game::native::MobileVeskoKit::Link(nullptr);
        game::native::AdCollectKit::Link(nullptr);
        game::native::RedovComPlatform::Link(nullptr);
        game::native::KvComPlatform::Link(nullptr);
        game::native::AppStore::Link(nullptr);
        sdk::ToolConstants::Recreate();
        sdk::SdkSettings::Reset();
        device::DeviceFacts::Reset();
    }
    // The start-up's check at `url`; the answers given to its callback once one came.
    std::vector<bool> CheckAt(const std::string& url) {
        answers.clear();
        facade().U3DCheckUpdate(url, "");
        EXPECT_TRUE(
            game::testing::RunFramesUntil([&] { return !answers.empty(); }, [this] { world.Step(); }, 5.0f));
        world.Step(2);
        return answers;
    }

    peers::HttpPeer http;
    peers::KitUpdateServices services;
    std::vector<bool> answers;
    CancelInbox* inbox = nullptr;
};

TEST_F(KitUpdateCheck, ANewerVersionAsksAndSkipIsStoredWhileTheSameOrNoServiceGoesOn) {
    const std::string address = http.Url(peers::KitUpdateServices::kVersionPath);
    services.SetVersion({"1.2.4", "New heroes", "https://example.com/app", false});
    EXPECT_EQ(CheckAt(address), std::vector<bool>{true});
    ASSERT_EQ(device::UIAlertView::Shown().size(), 1u);
    std::string error;
    ASSERT_TRUE(device::ViewDriver::Tap("Skip", &error)) << error;
    world.Step(3);
    EXPECT_EQ(inbox->count, 1);
    EXPECT_EQ(sdk::MobileVeskoKit::UpdateStatus(), 1);
    EXPECT_EQ(U3DGetUpdateStauts(), 1);

    services.SetVersion({"1.2.3", "", "", false});
    EXPECT_EQ(CheckAt(address), std::vector<bool>{false});
    // The service down: the failure is not forwarded, the "no newer version" that follows is.
    EXPECT_EQ(CheckAt("http://127.0.0.1:1/VeskoStatisticTool/user/QueryAppVersionServlet"),
              std::vector<bool>{false});
    EXPECT_TRUE(device::UIAlertView::Shown().empty());
}

}  // namespace

}  // namespace kit_update_check_test
