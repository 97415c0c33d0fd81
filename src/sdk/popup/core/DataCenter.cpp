#include "sdk/popup/core/DataCenter.h"

#include "platform/device/DeviceViews.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/SdkSettings.h"

namespace sdk {

namespace {

std::unique_ptr<DataCenter>& Center() {
    static std::unique_ptr<DataCenter> center;
    return center;
}

std::unique_ptr<KVCPToolConstants>& Constants() {
    static std::unique_ptr<KVCPToolConstants> constants;
    return constants;
}

}  // namespace

DataCenter& DataCenter::getInstance() {
    if (!Center()) Center().reset(new DataCenter);
    return *Center();
}

void DataCenter::Recreate() {
    Center().reset(new DataCenter);
}

DataCenter::DataCenter() {
    setIsDebug(SdkSettings::Get("popupSandbox") == "1");
}

void DataCenter::setIsDebug(bool debug) {
    isDebug = debug;
    const std::string p = debug ? "popupSandbox." : "popupProduction.";
    access_id = SdkSettings::Get(p + "accessId");
    access_pwd = SdkSettings::Get(p + "accessPassword");
    access_type = "6";
    return_type = "json";
    access_seed = SdkSettings::Get(p + "seed");
    vesko_rozidiv_web_url = SdkSettings::Get(p + "passportHost");
    vesko_onecard_sandbox = SdkSettings::Get(p + "paymentHost");
    vesko_platform = SdkSettings::Get(p + "platformHost");
    accountSecurityHost = SdkSettings::Get("popupAccountSecurityHost");
}

void DataCenter::setViewcontroller(device::UIViewController* host) {
    host_ = host;
    hostRef_ = host != nullptr ? host->weak_from_this() : std::weak_ptr<device::UIViewController>();
    hostShared_ = !hostRef_.expired();
}

device::UIViewController* DataCenter::viewcontroller() const {
    if (hostShared_ && hostRef_.expired()) return nullptr;
    return host_;
}

device::UIView* DataCenter::hostView() const {
    device::UIViewController* host = viewcontroller();
    return host != nullptr ? host->view.get() : nullptr;
}

std::string DataCenter::getMyip() {
    // No look-up service is configured for this SDK: the address stays unknown.
    if (myip.empty()) myip = "0.0.0.0";
    return myip;
}

KVCPToolConstants& KVCPToolConstants::getInstance() {
    if (!Constants()) Constants() = std::make_unique<KVCPToolConstants>();
    return *Constants();
}

void KVCPToolConstants::Recreate() {
    Constants() = std::make_unique<KVCPToolConstants>();
}

std::string PopupUrl(const std::string& host, const std::string& path) {
    if (host.empty()) return {};
    if (host.rfind("http://", 0) == 0 || host.rfind("https://", 0) == 0) {
        std::string base = host;
        while (!base.empty() && base.back() == '/') base.pop_back();
        return base + path;
    }
    return "http://" + host + path;
}

}  // namespace sdk
