/*
 * Keeps the phone's settable facts in file-local globals shared by the whole process. Single flags
 * and numbers are atomics, while strings, the image map and the log each sit behind a mutex and
 * are handed out as copies, so a caller never holds a reference into guarded state. The bundle
 * identifier and version are not stored here but forwarded to engine::Application, which is why
 * Reset leaves them alone.
 */
#include "platform/device/DeviceFacts.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/device/MessageUI.h"
#include "platform/device/PaymentPlugins.h"
#include "platform/engine/Application.h"
#include "platform/engine/Handheld.h"
#include "platform/engine/NotificationServices.h"
#include "platform/engine/iPhone.h"

namespace device {

namespace {
std::atomic<bool> g_updateRequired{false};
std::atomic<bool> g_weChatInstalled{false};
// One lock covers both strings below, so set_channelAccount replaces account and session as a
// pair.
std::mutex g_accountLock;
std::string g_channelAccount;
std::string g_channelSession;
std::atomic<DeviceFacts::Idiom> g_idiom{DeviceFacts::Idiom::Phone};
std::mutex g_versionLock;
std::string g_systemVersion = "8.0";
std::mutex g_bundleLock;
std::map<std::string, DeviceFacts::ImageSize> g_bundleImages;
std::atomic<double> g_screenScale{2.0};
std::mutex g_logLock;
std::vector<std::string> g_log;
}  // namespace

std::optional<DeviceFacts::ImageSize> DeviceFacts::bundleImageSize(const std::string& name) {
    std::lock_guard guard(g_bundleLock);
    auto it = g_bundleImages.find(name);
    if (it == g_bundleImages.end()) return std::nullopt;
    return it->second;
}
void DeviceFacts::set_bundleImage(std::string name, double width, double height) {
    std::lock_guard guard(g_bundleLock);
    // Setting a name again replaces its size; nothing removes a single name, only Reset empties
    // the map.
    g_bundleImages[std::move(name)] = {width, height};
}
double DeviceFacts::screenScale() {
    return g_screenScale.load();
}
void DeviceFacts::set_screenScale(double scale) {
    g_screenScale.store(scale);
}
void DeviceFacts::WriteLog(const std::string& line) {
    {
        std::lock_guard guard(g_logLock);
        g_log.push_back(line);
    }
    // Printed after the lock is released, so slow output does not hold up other users of the log.
    // The "%s" keeps percent signs in the line literal.
    std::fprintf(stderr, "%s\n", line.c_str());
}
std::vector<std::string> DeviceFacts::logLines() {
    std::lock_guard guard(g_logLock);
    return g_log;
}

std::string DeviceFacts::bundleIdentifier() {
    return engine::Application::bundleIdentifier();
}
void DeviceFacts::set_bundleIdentifier(std::string id) {
    engine::Application::set_bundleIdentifier(std::move(id));
}
std::string DeviceFacts::shortVersion() {
    return engine::Application::version();
}
void DeviceFacts::set_shortVersion(std::string version) {
    engine::Application::set_version(std::move(version));
}
bool DeviceFacts::updateRequired() {
    return g_updateRequired.load();
}
void DeviceFacts::set_updateRequired(bool required) {
    g_updateRequired.store(required);
}
bool DeviceFacts::weChatInstalled() {
    return g_weChatInstalled.load();
}
void DeviceFacts::set_weChatInstalled(bool installed) {
    g_weChatInstalled.store(installed);
}

std::string DeviceFacts::channelAccount() {
    std::lock_guard guard(g_accountLock);
    return g_channelAccount;
}
std::string DeviceFacts::channelSession() {
    std::lock_guard guard(g_accountLock);
    return g_channelSession;
}
void DeviceFacts::set_channelAccount(std::string account, std::string session) {
    std::lock_guard guard(g_accountLock);
    g_channelAccount = std::move(account);
    g_channelSession = std::move(session);
}

DeviceFacts::Idiom DeviceFacts::idiom() {
    return g_idiom.load();
}
void DeviceFacts::set_idiom(Idiom idiom) {
    g_idiom.store(idiom);
}
std::string DeviceFacts::systemVersion() {
    std::lock_guard guard(g_versionLock);
    return g_systemVersion;
}
void DeviceFacts::set_systemVersion(std::string version) {
    std::lock_guard guard(g_versionLock);
    g_systemVersion = std::move(version);
}
double DeviceFacts::systemVersionNumber() {
    // Major and the first minor part only: "7.1.2" reads as 7.1.
    const std::string text = systemVersion();
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtod stops at the first character that cannot continue a number, here the second dot. When
    // it reads nothing, as with empty text, end stays at begin and the result is 0. The local copy
    // in text keeps both pointers valid.
    const double value = std::strtod(begin, &end);
    return end == begin ? 0.0 : value;
}

// The values repeat the initialisers at the top, so a changed default must be changed in both
// places. Each lock is taken and released on its own; the two setters called here lock for
// themselves, so they must not be called with their mutex held.
void DeviceFacts::Reset() {
    set_channelAccount("", "");
    g_updateRequired.store(false);
    g_idiom.store(Idiom::Phone);
    set_systemVersion("8.0");
    g_weChatInstalled.store(false);
    {
        std::lock_guard guard(g_bundleLock);
        g_bundleImages.clear();
    }
    g_screenScale.store(2.0);
    {
        std::lock_guard guard(g_logLock);
        g_log.clear();
    }
    // These keep their state outside DeviceFacts, so each has to be reset by its own call.
    engine::iPhone::Reset();
    engine::Handheld::Reset();
    engine::NotificationServices::Reset();
    AlipaySDK::defaultService().Reset();
    LTInterface::Reset();
    MFMessageComposeViewController::Reset();
}

}  // namespace device
