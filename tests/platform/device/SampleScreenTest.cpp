// The sample screen as a player meets it: shown over the root view controller, typed into
// through the system keyboard, its button tapped by its title, its label read, its picture
// drawn over the game's.
#include <gtest/gtest.h>

#include "SampleScreen.h"
#include "platform/device/ViewDriver.h"
#include "platform/device/ViewPicture.h"
#include "platform/engine/PixelImage.h"
#include "platform/widgets/UIRenderer.h"
#include "support/GoldenPicture.h"
#include "support/UIWorld.h"

namespace sample_screen_test {

namespace {

using device::ViewDriver;

TEST(DeviceSampleScreen, TypedNameAndTappedTitleChangeTheLabelAndThePictureIsTheGoldenOne) {
    widgets::testing::UIWorld world;
    world.CreateUIRoot();
    devicetest::RegisterSample();
    auto sample = std::make_shared<devicetest::SampleViewController>();
    std::weak_ptr<devicetest::SampleViewController> weak = sample;
    device::UIApplication::rootViewController()->presentViewController(sample, false);
    sample.reset();  // the presenter holds it
    ASSERT_FALSE(weak.expired());
    ASSERT_TRUE(weak.lock()->greetingLabel);

    EXPECT_EQ(ViewDriver::Text("greeting"), "Nobody yet");
    std::string error;
    ASSERT_TRUE(ViewDriver::Type("name", "Ada", true, &error)) << error;
    ASSERT_TRUE(ViewDriver::Type("#12", "secret", false, &error)) << error;
    ASSERT_TRUE(ViewDriver::Tap("Greet", &error)) << error;
    EXPECT_EQ(weak.lock()->greeted, 1);
    EXPECT_EQ(ViewDriver::Text("greeting"), "Hello, Ada");

    const std::string dump = ViewDriver::Dump();
    EXPECT_NE(dump.find("UILabel id=greeting (24 244; 352 40) \"Hello, Ada\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("UITextField id=password #12 (24 132; 352 40) \"******\""), std::string::npos) << dump;
    EXPECT_EQ(dump.find("secret"), std::string::npos) << "a secure field's text shows in the dump";

    world.Step();
    auto picture = world.Render();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(testsupport::MatchesGolden(*picture, "platform/golden/device-sample-screen.png"));

    weak.lock()->dismissViewControllerAnimated(false);
    EXPECT_TRUE(weak.expired()) << "a dismissed controller nobody holds is destroyed at once";
    EXPECT_EQ(ViewDriver::Find("greeting"), nullptr);
}

}  // namespace

}  // namespace sample_screen_test
