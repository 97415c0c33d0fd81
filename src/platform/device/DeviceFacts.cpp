#include "platform/device/DeviceFacts.h"

#include <atomic>

#include "platform/engine/Application.h"
#include "platform/engine/Handheld.h"
#include "platform/engine/NotificationServices.h"
#include "platform/engine/iPhone.h"

namespace device {

namespace {
std::atomic<bool> g_updateRequired{false};
std::atomic<bool> g_weChatInstalled{false};
}  // namespace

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

void DeviceFacts::Reset() {
    g_updateRequired.store(false);
    g_weChatInstalled.store(false);
    engine::iPhone::Reset();
    engine::Handheld::Reset();
    engine::NotificationServices::Reset();
}

}  // namespace device
