/*
 * Passes the end of the launch and the engine's pause changes on to the default notification
 * centre, and keeps local notifications in one list for the process. Scheduling, listing and
 * cancelling share that list, while the date parser stands apart and produces the seconds that a
 * fire date holds.
 */
#include "platform/device/AppLifecycle.h"

#include <cstdio>
#include <ctime>

#include "platform/device/DeviceViews.h"
#include "platform/engine/Application.h"

namespace device {

namespace {

std::vector<UILocalNotification>& Schedule() {
    static std::vector<UILocalNotification> list;
    return list;
}

// The engine's pause changes become the system's notifications, from the first change on.
[[maybe_unused]] const bool kPauseHook = [] {
    engine::Application::AddPauseObserver([](bool paused) {
        NotificationCenter::defaultCenter().post(paused ? kApplicationDidEnterBackground : kApplicationDidBecomeActive,
                                                 std::string());
    });
    return true;
}();

}  // namespace

void AppLifecycle::FinishLaunching() {
    NotificationCenter::defaultCenter().post(kApplicationDidFinishLaunching, std::string());
}

void LocalNotifications::schedule(UILocalNotification notification) {
    Schedule().push_back(std::move(notification));
}

std::vector<UILocalNotification> LocalNotifications::scheduled() {
    return Schedule();
}

bool LocalNotifications::cancel(size_t index) {
    auto& list = Schedule();
    if (index >= list.size()) return false;
    // Later entries move down by one: after cancel(0) the former index 1 is index 0, so cancelling
    // several by index has to go from the back.
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

void LocalNotifications::cancelAll() {
    Schedule().clear();
}

std::optional<double> LocalNotifications::DateFromText(const std::string& text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    int used = 0;
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 || used != 19)
        return std::nullopt;
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':') return std::nullopt;
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // -1 leaves it to mktime to find out whether daylight saving applies on that date.
    tm.tm_isdst = -1;
    // mktime rolls an impossible day over and writes the result back into tm: 30 February 2015
    // becomes 2 March, which the comparison of day and month below then rejects.
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    if (tm.tm_mday != d || tm.tm_mon != mo - 1) return std::nullopt;  // 2015-02-30 is no day
    return static_cast<double>(t);
}

}  // namespace device
