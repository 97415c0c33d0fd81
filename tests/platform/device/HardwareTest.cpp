// Hardware facts, the device's orientation, and the bundle's property lists and ".ini" texts.
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/device/DeviceHardware.h"
#include "platform/device/DeviceViews.h"
#include "platform/engine/AtomicFile.h"
#include "support/World.h"

namespace hardware_test {

namespace {

using device::DeviceHardware;
using device::UIDevice;
using device::UIDeviceOrientation;

TEST(DeviceHardwareFacts, SetFactsHoldUntilANewPhoneAndTurnsAreNotifiedOncePerChange) {
    engine::testing::World world;
    DeviceHardware::set_modelIdentifier("iPad4,1");
    DeviceHardware::set_carrierName("Carrier");
    // An empty optional is a settable fact of its own, and interfaces() then gives none.
    DeviceHardware::set_interfaces(std::nullopt);
    EXPECT_EQ(DeviceHardware::modelIdentifier(), "iPad4,1");
    EXPECT_FALSE(DeviceHardware::interfaces());
    int turns = 0;
    // The observer is identified by an address; that of the counter serves here.
    device::NotificationCenter::defaultCenter().addObserver(&turns, device::kDeviceOrientationDidChange,
                                                            [&](const device::Notification&) { ++turns; });
    UIDevice::setOrientation(UIDeviceOrientation::Portrait);
    UIDevice::setOrientation(UIDeviceOrientation::Portrait);
    UIDevice::setOrientation(UIDeviceOrientation::FaceUp);
    // The turn to Portrait and the turn to FaceUp count; the second Portrait changes nothing and
    // sends nothing.
    EXPECT_EQ(turns, 2);
    device::UIApplication::Reset();  // a new phone
    // The reset puts the defaults back: a model name, no carrier, a readable interface list and
    // the device held in landscape.
    EXPECT_EQ(DeviceHardware::modelIdentifier(), "iPhone7,2");
    EXPECT_FALSE(DeviceHardware::carrierName());
    ASSERT_TRUE(DeviceHardware::interfaces());
    EXPECT_EQ(UIDevice::orientation(), UIDeviceOrientation::LandscapeRight);
    // A link-level (MAC) address is 6 bytes long.
    EXPECT_EQ(DeviceHardware::linkLevelAddress("en0")->size(), 6u);
}

TEST(DeviceHardwareFacts, PropertyListsAndIniTextsComeFromTheResourcesOrGiveNone) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // files.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("device-plist-" + std::to_string(::getpid()));
    // A failed ASSERT returns before the removal at the end, so files of an earlier run with the
    // same id may still lie here.
    std::filesystem::remove_all(root);
    ASSERT_TRUE(engine::AtomicFile::Write(root / "config.plist", R"(<?xml version="1.0"?>
<plist version="1.0"><dict>
  <key>serverIP</key><string>http://reg.test</string>
  <key>port</key><integer>8080</integer>
  <key>debug</key><true/>
  <key>nested</key><dict><key>a</key><string>b</string></dict>
</dict></plist>)"));
    ASSERT_TRUE(engine::AtomicFile::Write(root / "broken.plist", "<plist><dict>"));
    ASSERT_TRUE(engine::AtomicFile::Write(root / "kit.ini", "[main]\nkey=value\n"));
    {
        // The world takes the directory as its resource root, and the inner block ends it before
        // the files are deleted.
        engine::testing::World world(engine::testing::World::Options{root});
        auto config = device::BundleResources::PropertyList("config");
        ASSERT_TRUE(config);
        // The list comes back flat, with every value as text: the integer 8080 as "8080" and the
        // true element as "true". The nested dictionary has no such form and is left out.
        EXPECT_EQ(*config, (std::map<std::string, std::string>{{"serverIP", "http://reg.test"}, {"port", "8080"}, {"debug", "true"}}));
        // A list that does not parse gives the same empty result as one that is absent, so a
        // caller needs one check for both.
        EXPECT_FALSE(device::BundleResources::PropertyList("broken"));
        EXPECT_FALSE(device::BundleResources::PropertyList("absent"));
        EXPECT_FALSE(device::BundleResources::PropertyList("../config"));
        EXPECT_EQ(device::BundleResources::IniText("kit"), "[main]\nkey=value\n");
        EXPECT_FALSE(device::BundleResources::IniText("absent"));
    }
    std::filesystem::remove_all(root);
}

}  // namespace

}  // namespace hardware_test
