#include "sdk/popup/service/OldServiceRequest.h"

#include "platform/device/FormRequest.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/stats/SdkSettings.h"

namespace sdk {

PassportProfile OldServiceRequest::Production() {
    return {SdkSettings::Get("popupProduction.passportHost"), "302", SdkSettings::Get("popupProduction.accessPassword"),
            "6", "json", SdkSettings::Get("popupProduction.seed")};
}

PassportFields OldServiceRequest::Signed(const PassportFields& own) {
    return EnvelopeA(Production(), own, SignDigits::Upper, false);
}

void OldServiceRequest::Send(const std::string& path, const PassportFields& fields, Handler finished, Handler failed) {
    auto request = MakePassportRequest(Production().host, path, fields);
    if (!request) {
        engine::Debug::LogWarning("customer service: no production passport host; " + path + " is not sent");
        auto none = device::FormRequest::Make("");
        if (failed) failed(*none);
        return;
    }
    request->setCompletionBlock(std::move(finished));
    request->setFailedBlock(std::move(failed));
    request->startAsynchronous();
}

std::string OldServiceRequest::Appid() {
    const auto& user = KVCPToolConstants::getInstance().userInfo;
    return user ? user->appid : std::string();
}

std::string OldServiceRequest::Aid() {
    const auto& user = KVCPToolConstants::getInstance().userInfo;
    return user ? user->aid : std::string();
}

std::string OldServiceRequest::Passport() {
    const auto& user = KVCPToolConstants::getInstance().userInfo;
    return user ? user->passport : std::string();
}

}  // namespace sdk
