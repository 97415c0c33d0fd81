/*
 * Stands in for the statistics and advertising kits without any network traffic. Requests that
 * have an answer queue a notification through later_, while queries such as getPhoneInfo return
 * their values directly. The five registration and account requests share RegistrationReply, which
 * stays silent until initRegisterServerAddress has stored a non-empty address. Calls with nothing
 * to answer are logged through LogOnce.
 */
#include "sdk/LocalVeskoKit.h"

#include <sys/sysinfo.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceViews.h"
#include "platform/engine/Debug.h"

namespace sdk {

namespace {
// insert reports whether the name was new, so repeats are silent. The set belongs to the calling
// object: customEvent can be logged once by each of the two kits.
void LogOnce(std::set<std::string>& logged, const std::string& call) {
    if (logged.insert(call).second) engine::Debug::Log("statistics kit: " + call + " is not sent from this device");
}

// The format must take exactly one double. With "%.0lf" the value is rounded to a whole number:
// 104857600 bytes give "100".
std::string MiB(double bytes, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, bytes / (1024.0 * 1024.0));
    return text;
}
}  // namespace

void LocalVeskoKit::Once(const char* call) {
    LogOnce(logged_, call);
}

void LocalVeskoKit::checkUpdateForUrl(const std::string&) {
    // Read now and captured by value, so the answer reflects the device at the time of the call,
    // not when the callback runs.
    const bool update = device::DeviceFacts::updateRequired();
    later_([update] {
        device::NotificationCenter::defaultCenter().post(
            update ? game::native::kKvFoundNewVersion : game::native::kShowAlertMessageForUpdate, "");
    });
}

void LocalVeskoKit::RegistrationReply(const char* notification) {
    if (registerAddress_.empty()) return;  // no service address: nothing sent, nothing posted
    // Only the pointer is captured, not the text, so the name must stay valid until the callback
    // has run. The callers pass named constants.
    later_([notification] {
        device::NotificationCenter::defaultCenter().post(
            notification, std::vector<std::pair<std::string, std::string>>{{"msgcode", "10001"},
                                                                            {"message", "网络连接超时"}});
    });
}

// The arguments are ignored here and in the four requests below; they differ only in the
// notification they post.
void LocalVeskoKit::commondRegisternew(const std::string&, const std::string&, const std::string&,
                                       const std::string&, const std::string&, const std::string&,
                                       const std::string&, const std::string&, const std::string&,
                                       const std::string&) {
    RegistrationReply(game::native::kKvCommonRegister);
}
void LocalVeskoKit::mobileRegister(const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::string&, const std::string&, const std::string&, const std::string&,
                                   const std::string&) {
    RegistrationReply(game::native::kKvMobileRegister);
}
void LocalVeskoKit::checkAccount(const std::string&, const std::string&, const std::string&, const std::string&,
                                 const std::string&) {
    RegistrationReply(game::native::kKvCheckAccount);
}
void LocalVeskoKit::sendSMS(const std::string&) {
    RegistrationReply(game::native::kKvSendSMS);
}
void LocalVeskoKit::onekeyRegisternew(const std::string&, const std::string&, const std::string&,
                                      const std::string&, const std::string&, const std::string&,
                                      const std::string&) {
    RegistrationReply(game::native::kKvOneKeyRegister);
}

// The value is kept only in memory: one kit object returns the same text each time, and a new
// object draws another.
std::string LocalVeskoKit::getUUID() {
    if (uuid_.empty()) {
        std::random_device random;
        static constexpr char kHex[] = "0123456789ABCDEF";
        for (int i = 0; i < 32; ++i) uuid_ += kHex[random() % 16];
        uuid_[12] = '4';  // a version-4 UUID without its dashes
    }
    return uuid_;
}

std::vector<std::pair<std::string, std::string>> LocalVeskoKit::getPhoneInfo() {
    struct sysinfo info {};
    double freeBytes = 0, totalBytes = 0;
    // sysinfo counts memory in blocks of mem_unit bytes: 524288 free blocks of 4096 bytes make
    // 2147483648 bytes, shown as "2048". Converting to double before multiplying avoids integer
    // overflow. If the call fails, both figures stay 0.
    if (sysinfo(&info) == 0) {
        freeBytes = static_cast<double>(info.freeram) * info.mem_unit;
        totalBytes = static_cast<double>(info.totalram) * info.mem_unit;
    }
    double resident = 0;
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, residentPages = 0;
    // The second field of statm is the resident size in pages; the first is read only to get past
    // it. 25600 pages times 4096 bytes come to 100 MiB. If the file cannot be read, the figure is
    // 0.
    if (statm >> pages >> residentPages) resident = static_cast<double>(residentPages) * 4096.0;
    return {{"useMemory", MiB(resident, "%.0lf")},
            {"freeMemory", MiB(freeBytes, "%.0lf")},
            {"ramMemory", std::to_string(static_cast<unsigned long>(totalBytes / (1024.0 * 1024.0)))},
            {"sysVersion", device::DeviceFacts::systemVersion()},
            {"deviceName", "headless"},
            {"gameVersion", device::DeviceFacts::shortVersion()},
            {"net", "wifi"}};
}

// The three beacon calls drop their arguments and share this object's own set of logged names.
void LocalAdCollectKit::gameStart(const std::string&, const std::string&, const std::string&) {
    LogOnce(logged_, "gameStart");
}
void LocalAdCollectKit::gameEnd(const std::string&, const std::string&, const std::string&) {
    LogOnce(logged_, "gameEnd");
}
void LocalAdCollectKit::customEvent(const std::string&, const std::string&, const std::string&, const std::string&) {
    LogOnce(logged_, "customEvent");
}

}  // namespace sdk
