// The application's life-cycle notifications from the engine's pause hooks and the launch, and
// the local notifications' schedule.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/device/AppLifecycle.h"
#include "platform/device/DeviceViews.h"
#include "platform/engine/Application.h"
#include "support/World.h"

namespace app_lifecycle_test {

namespace {

using device::LocalNotifications;

// Drives application life-cycle events and the local notification list inside a fresh World per
// test. The first test registers one recorder under three names, then launches, pauses and
// resumes, and compares the names in the order they arrived. The other two cover the schedule:
// positions after a cancel, clearing by cancelAll and by UIApplication::Reset, and the text form
// that DateFromText accepts.
TEST(AppLifecycle, PauseChangesAndTheLaunchPostTheSystemsNotifications) {
    engine::testing::World world;
    std::vector<std::string> seen;
    int observer = 0;
    auto& center = device::NotificationCenter::defaultCenter();
    for (const char* name : {device::kApplicationDidFinishLaunching, device::kApplicationDidEnterBackground,
                             device::kApplicationDidBecomeActive})
        center.addObserver(&observer, name, [&seen](const device::Notification& n) { seen.push_back(n.name); });
    device::AppLifecycle::FinishLaunching();
    engine::Application::NotifyPause(true);
    engine::Application::NotifyPause(true);  // no change: nothing
    engine::Application::NotifyPause(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"UIApplicationDidFinishLaunchingNotification",
                                              "UIApplicationDidEnterBackgroundNotification",
                                              "UIApplicationDidBecomeActiveNotification"}));
    // The recorders hold a reference to the local seen, so they have to be unregistered before it
    // goes out of scope.
    center.removeObserver(&observer);
}

TEST(LocalNotificationSchedule, ListsInOrderCancelsOneOrAllAndAResetClearsIt) {
    engine::testing::World world;
    for (const char* key : {"a", "b", "c"}) {
        device::UILocalNotification n;
        n.userInfo = {{"key", key}};
        n.applicationIconBadgeNumber = 1;
        LocalNotifications::schedule(n);
    }
    // cancel takes a position in the current list. Removing 1 from a, b, c leaves a, c, so
    // position 2 is then past the end and the second call returns false.
    EXPECT_TRUE(LocalNotifications::cancel(1));
    EXPECT_FALSE(LocalNotifications::cancel(2));
    auto list = LocalNotifications::scheduled();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].userInfo.at("key"), "a");
    EXPECT_EQ(list[1].userInfo.at("key"), "c");
    LocalNotifications::cancelAll();
    EXPECT_TRUE(LocalNotifications::scheduled().empty());
    // Even a default notification counts as an entry, which gives Reset something to clear.
    LocalNotifications::schedule({});
    device::UIApplication::Reset();
    EXPECT_TRUE(LocalNotifications::scheduled().empty());
}

TEST(LocalNotificationSchedule, DatesReadAsLocalTimeAndAnythingElseIsNone) {
    std::tm tm{};
    // tm counts years from 1900 and months from zero, so 115 and 5 mean June 2015. With tm_isdst
    // at -1, mktime works out daylight saving itself, and the expected value holds in whatever
    // time zone the test runs.
    tm.tm_year = 115, tm.tm_mon = 5, tm.tm_mday = 1, tm.tm_hour = 20, tm.tm_min = 0, tm.tm_sec = 5, tm.tm_isdst = -1;
    EXPECT_EQ(LocalNotifications::DateFromText("2015-06-01 20:00:05"), static_cast<double>(std::mktime(&tm)));
    // Each text misses the form in one way, among them absent seconds, a T separator, a trailing
    // space, hour 24, and 29 February in 2015, which is not a leap year.
    for (const char* bad : {"", "2015-06-01", "2015-06-01 20:00", "2015-13-01 20:00:00", "2015-02-29 08:00:00",
                            "2015-06-01T20:00:00", "2015-06-01 20:00:00 ", "2015-06-01 24:00:00", "yyyy-MM-dd HH:mm:ss"})
        EXPECT_FALSE(LocalNotifications::DateFromText(bad)) << bad;
}

}  // namespace

}  // namespace app_lifecycle_test
