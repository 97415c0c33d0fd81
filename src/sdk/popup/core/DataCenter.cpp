#include "sdk/popup/core/DataCenter.h"

#include "core/Gcc12Restrict.h"
#include "platform/device/DeviceViews.h"
#include "platform/device/FormRequest.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/popup/pay/PayModels.h"

#include <cctype>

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
    static unsigned made = 0;
    generation_ = ++made;
    setIsDebug(SdkSettings::Get("popupSandbox") == "1");
}

void DataCenter::setIsDebug(bool debug) {
    isDebug = debug;
    const std::string p = debug ? "popupSandbox." : "popupProduction.";
    access_id = SdkSettings::Get(p + "accessId");
    access_pwd = SdkSettings::Get(p + "accessPassword");
    // gcc 12 misreads assigning a literal here as an overlapping copy (core/Gcc12Restrict.h).
    GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
    access_type = "6";
    GCC12_RESTRICT_FALSE_POSITIVE_END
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

namespace {

// An IPv4 or IPv6 address text.
bool LooksLikeAddress(const std::string& text) {
    if (text.empty() || text.size() > 45) return false;
    for (unsigned char c : text)
        if (!std::isxdigit(c) && c != '.' && c != ':') return false;
    return true;
}

}  // namespace

std::string DataCenter::getMyip() {
    if (!myip.empty() && myip != "0.0.0.0") return myip;
    myip = "0.0.0.0";
    const std::string url = SdkSettings::Get("popupAddressLookup");
    if (url.empty() || lookingUp_) return myip;
    auto request = device::FormRequest::Make(url, device::FormRequest::Method::Get);
    lookingUp_ = true;
    // The state may be made anew meanwhile (tests): the answer goes to the state that asked.
    DataCenter* self = this;
    const unsigned asked = generation_;
    auto alive = [self, asked] { return Center() && Center().get() == self && self->generation_ == asked; };
    request->setCompletionBlock([self, alive](device::FormRequest& r) {
        if (!alive()) return;
        self->lookingUp_ = false;
        std::string text = r.responseString();
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.erase(0, 1);
        if (r.responseStatusCode() == 200 && LooksLikeAddress(text)) {
            self->myip = text;
        } else {
            engine::Debug::LogWarning("pop-up SDK: the address look-up gave no address (status " +
                                      std::to_string(r.responseStatusCode()) + ")");
        }
    });
    request->setFailedBlock([self, alive](device::FormRequest& r) {
        if (!alive()) return;
        self->lookingUp_ = false;
        engine::Debug::LogWarning("pop-up SDK: the address look-up got no reply (" + r.error() + ")");
    });
    request->startAsynchronous();
    return myip;
}

KVCPToolConstants& KVCPToolConstants::getInstance() {
    if (!Constants()) Constants() = std::make_unique<KVCPToolConstants>();
    return *Constants();
}

void KVCPToolConstants::Recreate() {
    Constants() = std::make_unique<KVCPToolConstants>();
}

void KVCPToolConstants::loadTopUpFamily(bool debug) {
    const std::string p = debug ? "popupSandbox." : "popupProduction.";
    // gcc 12 misreads assigning a literal here as an overlapping copy (core/Gcc12Restrict.h).
    GCC12_RESTRICT_FALSE_POSITIVE_BEGIN
    payAccessId = debug ? "31" : "302";
    payAccessType = debug ? "5" : "6";
    GCC12_RESTRICT_FALSE_POSITIVE_END
    access_pwd = SdkSettings::Get(p + "accessPassword");
    access_seed = SdkSettings::Get(p + "seed");
    veskoDebug = debug;
    veskoImprest = SdkSettings::Get(debug ? "popupTopUpSandboxHost" : "popupTopUpHost");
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
