#pragma once
// The application's life-cycle notifications and its local notifications.
//
// Life-cycle: the device layer posts, on the default notification centre, with no object,
//   "UIApplicationDidFinishLaunchingNotification" when the application delegate's launch
//     steps are done (AppLifecycle::FinishLaunching, called once by the launch);
//   "UIApplicationDidEnterBackgroundNotification" when the engine pauses (the application
//     went to the background), "UIApplicationDidBecomeActiveNotification" when it resumes
//     (engine::Application::NotifyPause, a change only).
//
// Local notifications (the system's schedule, kept by this stand-in for the process): a fire
// date in seconds since 1970, a repeat interval (none, a day, a week), the time zone, sound,
// alert text, icon badge and user information; listed in the order scheduled and cancelled one
// by one or all at once. Main thread.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace device {

inline constexpr const char* kApplicationDidFinishLaunching = "UIApplicationDidFinishLaunchingNotification";
inline constexpr const char* kApplicationDidEnterBackground = "UIApplicationDidEnterBackgroundNotification";
inline constexpr const char* kApplicationDidBecomeActive = "UIApplicationDidBecomeActiveNotification";

class AppLifecycle {
public:
    // Posts the launch notification (main thread).
    static void FinishLaunching();
};

struct UILocalNotification {
    enum class Repeat { None, Day, Week };
    double fireDate = 0;  // seconds since 1970; none when the date did not parse
    bool hasFireDate = false;
    std::string timeZone = "local";  // the device's default time zone
    Repeat repeatInterval = Repeat::None;
    std::string soundName;           // "default": the default notification sound
    std::string alertBody;
    int applicationIconBadgeNumber = 0;
    std::map<std::string, std::string> userInfo;
};

class LocalNotifications {
public:
    static constexpr const char* kDefaultSound = "default";
    static void schedule(UILocalNotification notification);
    static std::vector<UILocalNotification> scheduled();
    // Cancels the scheduled notification at `index` of scheduled(); false when there is none.
    static bool cancel(size_t index);
    static void cancelAll();
    // "yyyy-MM-dd HH:mm:ss" in the device's time zone as seconds since 1970; none when the text
    // is not such a date and time.
    static std::optional<double> DateFromText(const std::string& text);
};

}  // namespace device
