#include "sdk/stats/KVHttpRequest.h"

#include <nlohmann/json.hpp>

#include "platform/device/DeviceViews.h"
#include "platform/device/RunLoop.h"
#include "sdk/stats/ToolConstants.h"

namespace sdk {

namespace {
using json = nlohmann::ordered_json;  // the reply's own key order

std::string Text(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_null()) return "";
    return value.dump();
}

void Flatten(const json& object, const std::string& prefix, TextPairs& out) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
        if (it->is_object())
            Flatten(*it, key, out);
        else
            out.emplace_back(key, Text(*it));
    }
}
}  // namespace

TextPairs TimeOutReply() {
    return {{"msgcode", "10001"}, {"message", "网络连接超时"}};
}

device::Notification ReplyNotification(const std::string& name, std::string_view replyText) {
    device::Notification n;
    n.name = name;
    const auto doc = json::parse(replyText, nullptr, false);
    if (doc.is_discarded()) return n;
    if (doc.is_object())
        Flatten(doc, "", n.userInfo);
    else
        n.object = Text(doc);
    return n;
}

void PostTimeOutLater(const std::string& name) {
    device::RunLoop::PerformAfterDelay(0, [name] { device::NotificationCenter::defaultCenter().post(name, TimeOutReply()); });
}

std::shared_ptr<KVHttpRequest> KVHttpRequest::initWithNotiName(std::string name) {
    return std::make_shared<KVHttpRequest>(std::move(name));
}

std::shared_ptr<KVHttpRequestOut> KVHttpRequestOut::initWithNotiName(std::string name) {
    return std::make_shared<KVHttpRequestOut>(std::move(name));
}

void KVHttpRequest::requestFinished(device::FormRequest& request) {
    const std::string text = request.responseString(device::FormRequest::Encoding::UTF8);
    ToolConstants::Log("StatisticTool jsonstr:-> (" + std::to_string(request.responseData().size()) + " bytes)");
    device::NotificationCenter::defaultCenter().post(ReplyNotification(notifi_, text));
}

void KVHttpRequest::requestFailed(device::FormRequest&) {
    device::NotificationCenter::defaultCenter().post(notifi_, TimeOutReply());
    ToolConstants::Log("StatisticTool server connect error!");
}

}  // namespace sdk
