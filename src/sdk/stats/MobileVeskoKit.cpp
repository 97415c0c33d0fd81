#include "sdk/stats/MobileVeskoKit.h"

#include <algorithm>
#include <cstdio>

#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceHardware.h"
#include "platform/device/DeviceViews.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/DMPing.h"
#include "sdk/stats/Encryption.h"
#include "sdk/stats/RegisterClient.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/stats/ToolConstants.h"
#include "sdk/stats/VeskoFileUtil.h"

namespace sdk {

namespace {
ToolConstants& State() {
    return ToolConstants::getInstance();
}

std::string Format(const char* format, double value) {
    char text[48];
    std::snprintf(text, sizeof text, format, value);
    return text;
}
}  // namespace

void MobileVeskoKit::setDebugModel(bool debug) {
    State().isDebug = debug;
}
bool MobileVeskoKit::getDebugModel() {
    return State().isDebug;
}
void MobileVeskoKit::initRegisterServerAddress(const std::string& address) {
    State().HTTP_ADDRESS = address;
}
void MobileVeskoKit::registerApp(const std::string& key) {
    State().appKey = key;
}

void MobileVeskoKit::commondRegisternew(const std::string& userName, const std::string& password,
                                        const std::string& accessId, const std::string& accessPwd,
                                        const std::string& accessType, const std::string& seed,
                                        const std::string& gameId, const std::string& channelId,
                                        const std::string& partnerId, const std::string& mobile) {
    State().pid = partnerId;
    State().channelID = channelId;
    State().mobileNo = mobile;
    RegisterClient::initWithConfig(accessId, accessPwd, accessType, seed, gameId, State().isDebug)
        ->normalRegister(userName, password);
}

void MobileVeskoKit::onekeyRegisternew(const std::string& accessId, const std::string& accessPwd,
                                       const std::string& accessType, const std::string& seed,
                                       const std::string& gameId, const std::string& channelId,
                                       const std::string& pid) {
    State().pid = pid;
    State().channelID = channelId;
    RegisterClient::initWithConfig(accessId, accessPwd, accessType, seed, gameId, State().isDebug)->onekeyRegister();
}

void MobileVeskoKit::checkAccount(const std::string& account, const std::string& accessId,
                                  const std::string& accessPwd, const std::string& accessType,
                                  const std::string& seed) {
    RegisterClient::initWithConfig(accessId, accessPwd, accessType, seed, "", State().isDebug)->checkAccount(account);
}

void MobileVeskoKit::mobileRegister(const std::string& mobile, const std::string& password,
                                    const std::string& smsCode, const std::string& accessId,
                                    const std::string& accessPwd, const std::string& accessType,
                                    const std::string& seed, const std::string& gameId,
                                    const std::string& channelId) {
    State().channelID = channelId;
    RegisterClient::initWithConfig(accessId, accessPwd, accessType, seed, gameId, State().isDebug)
        ->mobileRegister(mobile, password, smsCode);
}

void MobileVeskoKit::sendSMS(const std::string& mobile) {
    RegisterClient::initWithConfig("16", SdkSettings::Get("registrationAccessPassword"), "1",
                                   SdkSettings::Get("registrationSeed"), "23", State().isDebug)
        ->sendSMS(mobile);
}

void MobileVeskoKit::initPushMsg() {
    // The state object observes, once more with every call (each stores the same token); it
    // lives for the run, so the observations need no removal.
    device::NotificationCenter& center = device::NotificationCenter::defaultCenter();
    center.addObserver(&State(), game::native::kDidRegisterForRemoteNotifications, [](const device::Notification& n) {
        const Bytes token(n.object.begin(), n.object.end());
        State().deviceToken = NSDataEncryption::stringWithHexBytes2(token);
        ToolConstants::Log("StatisticTool ====tokenRegisterSuccess (" + std::to_string(token.size()) + " bytes)");
    });
}

std::optional<std::string> MobileVeskoKit::getDeviceToke() {
    return State().deviceToken;
}

void MobileVeskoKit::initLifeCycleCatch() {
    std::string& id = State().lifeCycleID;
    if (!id.empty()) return;
    id = CMVeskoUtil::getUniqueStrByUUID();
    std::erase(id, '-');
}

std::string MobileVeskoKit::getUUID() {
    initLifeCycleCatch();
    return State().lifeCycleID;
}

void MobileVeskoKit::getSceneID(const std::string& sceneId) {
    State().sceneID = sceneId;
}

std::vector<std::pair<std::string, std::string>> MobileVeskoKit::getPhoneInfo() {
    std::vector<std::pair<std::string, std::string>> info{
        {"useMemory", Format("%.0lf", CMVeskoUtil::usedMemory())},
        {"freeMemory", Format("%.0lf", CMVeskoUtil::freeMemory())},
        {"ramMemory", std::to_string(static_cast<unsigned long>(device::DeviceHardware::physicalMemory() / 1048576))},
        {"sysVersion", device::DeviceFacts::systemVersion()},
        {"deviceName", CMVeskoUtil::deviceString()},
        {"gameVersion", device::DeviceFacts::shortVersion()},
        {"net", CMVeskoUtil::dataNetworkTypeFromStatusBar()}};
    if (ToolConstants::CanLog()) {
        std::string line = "StatisticTool phone info:";
        for (const auto& [k, v] : info) line += " " + k + "=" + v;
        ToolConstants::Log(line);
    }
    return info;
}

double MobileVeskoKit::getBatteryLevel() {
    return CMVeskoUtil::batteryLevelInfo();
}

void MobileVeskoKit::setCurrLanguage(const std::string& language) {
    std::map<std::string, std::string>& table = State().languageDic;
    table.clear();
    std::optional<std::vector<std::string>> lines = VeskoFileUtil::readIniToArray(language);
    if (!lines) lines = VeskoFileUtil::readIniToArray("default");
    if (!lines) return;
    for (const std::string& line : *lines) {
        const size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        const size_t second = line.find('=', eq + 1);
        table[line.substr(0, eq)] = line.substr(eq + 1, second == std::string::npos ? std::string::npos : second - eq - 1);
    }
}

std::string MobileVeskoKit::getDeviceType() { return CMVeskoUtil::deviceString(); }
std::string MobileVeskoKit::getDeviceId() { return CMVeskoUtil::deviceID(); }
std::string MobileVeskoKit::getIPAddress() { return CMVeskoUtil::deviceIPAdress(); }
std::string MobileVeskoKit::getBroadcastAddress() { return CMVeskoUtil::deviceBroadcastAddress(); }
std::string MobileVeskoKit::getOSType() { return CMVeskoUtil::isJailbroken() ? "3" : "2"; }
std::string MobileVeskoKit::getNetworkType() { return CMVeskoUtil::dataNetworkTypeFromStatusBar(); }
std::string MobileVeskoKit::getCTCarrierName() { return CMVeskoUtil::CTCarrierName(); }
bool MobileVeskoKit::isMobileNumber(const std::string& text) { return CMVeskoUtil::isMobileNo(text); }
int32_t MobileVeskoKit::pingTime(const std::string& host) { return DMPing::start(host).speed; }
std::string MobileVeskoKit::getArchiture() { return CMVeskoUtil::deviceArchiture(); }

}  // namespace sdk
