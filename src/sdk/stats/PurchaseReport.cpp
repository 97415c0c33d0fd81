// The purchase report: the order as one AES-protected JSON record, posted synchronously.
#include <nlohmann/json.hpp>

#include "platform/device/FormRequest.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/stats/ToolConstants.h"

namespace sdk {

namespace {
constexpr double kPurchaseTimeOut = 10.0;
}

bool MobileVeskoKit::postIAPinfo(const std::string& account, const std::string& roleName, const std::string& gameId,
                                 const std::string& gameServerId, const std::string& orderId,
                                 const std::string& productId, const std::string& price, const std::string& quantity,
                                 const std::string& sign, const std::string& httpAddress) {
    nlohmann::ordered_json record{{"account", account},     {"roleName", roleName}, {"gameId", gameId},
                                  {"serverId", gameServerId}, {"orderId", orderId},   {"productId", productId},
                                  {"price", price},           {"quantity", quantity}, {"sign", sign}};
    std::string json;
    try {
        json = record.dump();  // a text that is no UTF-8 cannot be written as JSON
    } catch (const nlohmann::json::exception&) {
        ToolConstants::Log("postIAPinfo: the record is no JSON; nothing sent");
        return false;
    }
    const std::optional<std::string> sealed = CMVeskoUtil::stringEncodeToAES(json, SdkSettings::Get("purchaseReportKey"));
    if (!sealed) return false;
    auto request = device::FormRequest::Make(httpAddress);
    request->setPostValue("jsonString", *sealed);
    request->setTimeOutSeconds(kPurchaseTimeOut);
    if (!request->startSynchronous()) return false;
    const std::string reply = request->responseString();
    if (reply.empty()) return false;
    const auto doc = nlohmann::json::parse(reply, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    const auto success = doc.find("success");
    return success != doc.end() && success->is_boolean() && success->get<bool>();
}

}  // namespace sdk
