// The kit's keychain store and its local notifications by key.
#include "platform/device/AppLifecycle.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/Keychain.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "sdk/stats/ToolConstants.h"

namespace sdk {

namespace {

// One keychain item per key of the kit's service.
std::string ItemOf(const std::string& key) {
    return MobileVeskoKit::KeychainService() + "." + key;
}

void Schedule(const std::string& key, double fireDate, bool hasDate, device::UILocalNotification::Repeat repeat,
              const std::string& text) {
    device::UILocalNotification n;
    n.fireDate = fireDate;
    n.hasFireDate = hasDate;
    n.repeatInterval = repeat;
    n.soundName = device::LocalNotifications::kDefaultSound;
    n.alertBody = text;
    n.applicationIconBadgeNumber = 1;
    n.userInfo = {{"key", key}};
    device::LocalNotifications::schedule(std::move(n));
}

void ScheduleAt(const std::string& key, const std::string& time, const std::string& text,
                device::UILocalNotification::Repeat repeat, const char* log) {
    MobileVeskoKit::cancelANotfi(key);
    // The game clears a dated notification by the time text "-1": the cancel is all it asks.
    if (time == "-1") return;
    const std::optional<double> date = device::LocalNotifications::DateFromText(time);
    if (!date) {
        // Without a fire date nothing would ever fire: nothing is scheduled.
        engine::Debug::LogWarning("MobileVeskoKit: the notification [" + key + "] has no date \"" + time +
                                  "\" (yyyy-MM-dd HH:mm:ss); nothing scheduled");
        return;
    }
    Schedule(key, *date, true, repeat, text);
    ToolConstants::Log(std::string(log) + " [" + key + "]");
}

}  // namespace

std::string MobileVeskoKit::KeychainService() {
    return device::DeviceFacts::bundleIdentifier() + ".keychain";
}

void MobileVeskoKit::saveDataToDevice(const std::string& key, const std::string& value, bool isUpdate) {
    storeDataToDevice(key, value, isUpdate);
}

void MobileVeskoKit::storeDataToDevice(const std::string& key, const std::string& value, bool isUpdate) {
    if (key.empty() || value.empty()) {
        ToolConstants::Log("saveDataToDevice error: no key or no value");
        return;
    }
    const std::string item = ItemOf(key);
    if (!isUpdate && device::Keychain::Get(item)) return;  // kept: the store still counts as done
    if (!device::Keychain::Set(item, value)) ToolConstants::Log("saveDataToDevice error: the item was not written");
}

std::optional<std::string> MobileVeskoKit::getDataFromDevice(const std::string& key) {
    if (key.empty()) return std::nullopt;
    return device::Keychain::Get(ItemOf(key));
}

void MobileVeskoKit::cancelANotfi(const std::string& key) {
    const auto list = device::LocalNotifications::scheduled();
    for (size_t i = 0; i < list.size(); ++i) {
        const auto it = list[i].userInfo.find("key");
        if (it != list[i].userInfo.end() && it->second == key) {
            device::LocalNotifications::cancel(i);
            return;
        }
    }
}

void MobileVeskoKit::startANotfi(const std::string& key, int seconds, const std::string& text) {
    cancelANotfi(key);
    if (seconds == -1) return;
    Schedule(key, static_cast<double>(CMVeskoUtil::getNowSince1970()) + seconds, true,
             device::UILocalNotification::Repeat::None, text);
    ToolConstants::Log("MobileVeskoKit stated an Notifi [" + key + "]");
}

void MobileVeskoKit::startANotfiWithDay(const std::string& key, const std::string& time, const std::string& text) {
    ScheduleAt(key, time, text, device::UILocalNotification::Repeat::Day, "MobileVeskoKit stated an daily Notifi");
}

void MobileVeskoKit::startANotfiWithWeak(const std::string& key, const std::string& time, const std::string& text) {
    ScheduleAt(key, time, text, device::UILocalNotification::Repeat::Week, "MobileVeskoKit stated an Weekly Notifi");
}

}  // namespace sdk
