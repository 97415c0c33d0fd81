// The phone's facts on the test world's clock: movies end by their clip length or a tap, the
// push token arrives after the delay its service takes, generations report their names.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "TempFolder.h"
#include "platform/device/DeviceFacts.h"
#include "platform/engine/Application.h"
#include "platform/engine/Handheld.h"
#include "platform/engine/NotificationServices.h"
#include "platform/engine/Resources.h"
#include "platform/engine/iPhone.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace device_facts_test {

namespace {

using engine::FullScreenMovieControlMode;
using engine::FullScreenMovieScalingMode;
using engine::Handheld;

// A world whose resources hold two movie descriptors: a 2-second clip and a broken one.
class Movies : public ::testing::Test {
protected:
    Movies() {
        folder.Write("StreamingAssets/Intro.mp4.clip.json", R"({ "length": 2.0 })");
        folder.Write("StreamingAssets/Broken.mp4.clip.json", R"({ "length": -1 })");
        engine::Resources::SetRoot(folder.path());
    }
    servicestest::TempFolder folder;
    engine::testing::World world;
};

TEST_F(Movies, AMoviePlaysForItsClipLengthWithItsSettings) {
    ASSERT_TRUE(Handheld::PlayFullScreenMovie("Intro.mp4", engine::Color::black,
                                              FullScreenMovieControlMode::CancelOnInput,
                                              FullScreenMovieScalingMode::Fill));
    auto movie = Handheld::lastMovie();
    ASSERT_TRUE(movie);
    EXPECT_EQ(movie->path, "Intro.mp4");
    EXPECT_EQ(movie->bgColor, engine::Color::black);
    EXPECT_EQ(movie->controlMode, FullScreenMovieControlMode::CancelOnInput);
    EXPECT_EQ(movie->scalingMode, FullScreenMovieScalingMode::Fill);
    EXPECT_DOUBLE_EQ(movie->length, 2.0);
    world.Advance(1.9f);
    EXPECT_TRUE(Handheld::isPlayingMovie());
    world.Advance(0.2f);
    EXPECT_FALSE(Handheld::isPlayingMovie());
    EXPECT_FALSE(Handheld::lastMovie()->cancelled);
}

TEST_F(Movies, ATapEndsOnlyAMovieThatCancelsOnInput) {
    Handheld::PlayFullScreenMovie("Intro.mp4", engine::Color::black, FullScreenMovieControlMode::Full);
    world.Advance(0.5f);
    EXPECT_FALSE(Handheld::TouchMovie());
    EXPECT_TRUE(Handheld::isPlayingMovie());

    Handheld::PlayFullScreenMovie("Intro.mp4", engine::Color::black,
                                  FullScreenMovieControlMode::CancelOnInput);
    world.Advance(0.5f);
    EXPECT_TRUE(Handheld::TouchMovie());
    EXPECT_FALSE(Handheld::isPlayingMovie());
    EXPECT_TRUE(Handheld::lastMovie()->cancelled);
    EXPECT_FALSE(Handheld::TouchMovie());  // nothing plays any more
}

TEST_F(Movies, WithoutAReadableDescriptorTheMovieEndsAtOnce) {
    testsupport::LogCapture log;
    ASSERT_TRUE(Handheld::PlayFullScreenMovie("Missing.mp4"));
    EXPECT_FALSE(Handheld::isPlayingMovie());
    EXPECT_TRUE(log.Errors().empty());  // no descriptor is not a fault
    ASSERT_TRUE(Handheld::PlayFullScreenMovie("Broken.mp4"));
    EXPECT_FALSE(Handheld::isPlayingMovie());
    EXPECT_TRUE(log.Contains("Broken.mp4.clip.json"));
    // Names reaching outside the content are refused and leave the last movie alone.
    EXPECT_FALSE(Handheld::PlayFullScreenMovie("../Intro.mp4"));
    EXPECT_FALSE(Handheld::PlayFullScreenMovie(""));
    EXPECT_EQ(Handheld::lastMovie()->path, "Broken.mp4");
}

using PushAndFacts = Movies;

TEST_F(PushAndFacts, TheTokenArrivesAfterTheDelayOfItsService) {
    using engine::NotificationServices;
    using engine::RemoteNotificationType;
    NotificationServices::RegisterForRemoteNotificationTypes(RemoteNotificationType::Badge);
    world.Advance(5.0f);
    EXPECT_FALSE(NotificationServices::deviceToken());  // no push service answers

    NotificationServices::Reset();
    const std::vector<uint8_t> token = {0x0A, 0xFF, 0x00, 0x3C};
    NotificationServices::SetDeviceTokenAnswer(token, 0.5);
    EXPECT_FALSE(NotificationServices::deviceToken());  // not registered yet
    auto kinds =
        RemoteNotificationType::Badge | RemoteNotificationType::Sound | RemoteNotificationType::Alert;
    NotificationServices::RegisterForRemoteNotificationTypes(kinds);
    EXPECT_EQ(NotificationServices::enabledRemoteNotificationTypes(), kinds);
    world.Advance(0.4f);
    EXPECT_FALSE(NotificationServices::deviceToken());
    world.Advance(0.2f);
    ASSERT_TRUE(NotificationServices::deviceToken());
    EXPECT_EQ(*NotificationServices::deviceToken(), token);
}

TEST_F(PushAndFacts, GenerationsReportTheirMemberNamesAndOthersTheirNumber) {
    using G = engine::iPhoneGeneration;
    const std::pair<int, const char*> cases[] = {{0, "Unknown"},
                                                 {1, "iPhone"},
                                                 {18, "iPhone5S"},
                                                 {19, "iPad5Gen"},
                                                 {21, "iPhone6"},
                                                 {24, "iPadAir2"},
                                                 {10001, "iPhoneUnknown"},
                                                 {10002, "iPadUnknown"},
                                                 {10003, "iPodTouchUnknown"},
                                                 {25, "25"},
                                                 {10004, "10004"},
                                                 {-1, "-1"}};
    for (const auto& [value, name] : cases) EXPECT_EQ(engine::ToString(static_cast<G>(value)), name) << value;
}

TEST_F(PushAndFacts, AFreshWorldIsAFreshPhone) {
    EXPECT_EQ(engine::iPhone::generation(), engine::iPhoneGeneration::Unknown);
    EXPECT_FALSE(device::DeviceFacts::updateRequired());
    EXPECT_FALSE(device::DeviceFacts::weChatInstalled());
    EXPECT_FALSE(Handheld::lastMovie());
    device::DeviceFacts::set_bundleIdentifier("com.vesko.zor.joma");
    device::DeviceFacts::set_shortVersion("2.3.1");
    EXPECT_EQ(engine::Application::bundleIdentifier(), "com.vesko.zor.joma");
    EXPECT_EQ(engine::Application::version(), "2.3.1");
}

}  // namespace

}  // namespace device_facts_test
