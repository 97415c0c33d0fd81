#include "sdk/stats/DataCollectClient.h"

#include <algorithm>
#include <cctype>

#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/ToolConstants.h"

namespace sdk {

namespace {
constexpr double kEventTimeOut = 15.0;
}

std::shared_ptr<DataCollectClient> DataCollectClient::make() {
    auto c = std::make_shared<DataCollectClient>();
    c->self_ = c;
    return c;
}

std::string DataCollectClient::verstr() const {
    const ToolConstants& s = ToolConstants::getInstance();
    std::string g = std::to_string(s.gameId);
    if (g.size() == 1)
        g = "00" + g;
    else if (g.size() == 2)
        g = "0" + g;
    std::string a = std::to_string(actId);
    if (a.size() < 6) a = std::string(6 - a.size(), '0') + a;
    std::string text = g + std::to_string(s.severId) + a + s.account.value_or("") + s.gameKey.value_or("");
    std::string key = CMVeskoUtil::md5(text);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return key;
}

void DataCollectClient::commRequest(FormFields& form) const {
    const ToolConstants& s = ToolConstants::getInstance();
    form.Set("game_id", std::to_string(s.gameId));
    form.Set("server_id", std::to_string(s.severId));
    form.Set("act_id", std::to_string(actId));
    form.Set("act_result", "1");
    form.Set("acount", s.account.value_or(""));
    form.Set("role_name", s.roleName.value_or(""));
    form.Set("c_ip", s.clientIP.value_or(""));
    form.Set("c_type", "18");
    form.Set("server_ip", s.serverIp.value_or(""));
    form.Set("mac_addr", CMVeskoUtil::macaddress().value_or(""));
    form.Set("v_key", verstr());
}

void DataCollectClient::Send(int32_t act, FormFields eventFields) {
    actId = act;
    FormFields form;
    commRequest(form);
    // An event's own value of a common field replaces it in place (one "act_result").
    for (auto& field : eventFields.fields) {
        const std::string& name = field.first;
        auto it = std::find_if(form.fields.begin(), form.fields.end(), [&name](const auto& f) { return f.first == name; });
        if (it != form.fields.end())
            it->second = field.second;
        else
            form.fields.push_back(field);
    }
    auto request = device::FormRequest::Make(ToolConstants::getInstance().caijiIp);
    for (const auto& [key, value] : form.fields) request->setPostValue(key, value);
    request->setTimeOutSeconds(kEventTimeOut);
    request->setDelegate(self_.lock());
    request->startAsynchronous();
}

namespace {
FormFields Timed(int32_t time) {
    FormFields f;
    f.Set("act_time", std::to_string(time));
    f.Set("extend_data", CMVeskoUtil::getPhonInfo());
    return f;
}
FormFields Extend(std::string data) {
    FormFields f;
    f.Set("extend_data", std::move(data));
    return f;
}
}  // namespace

void DataCollectClient::sendLoginRequest(int32_t time) { Send(2, Timed(time)); }
void DataCollectClient::sendCreateRoleRequest(int32_t time) { Send(3, Timed(time)); }
void DataCollectClient::sendOffLineRequest(int32_t time) { Send(14, Timed(time)); }
void DataCollectClient::sendBackGroundRequest(int64_t seconds) {
    Send(20, Extend(CMVeskoUtil::getPhonInfo() + ToolConstants::getInstance().sceneID + ":" + std::to_string(seconds) + "|"));
}
void DataCollectClient::sendActivationRequest() { Send(30, Extend(CMVeskoUtil::getPhonInfo())); }
void DataCollectClient::sendLoadResourceRequest(bool success) {
    FormFields f;
    f.Set("act_result", success ? "1" : "0");
    f.Set("extend_data", CMVeskoUtil::getPhonInfo());
    Send(31, std::move(f));
}
void DataCollectClient::sendLuncherRequest() { Send(32, Extend(CMVeskoUtil::getPhonInfo())); }
void DataCollectClient::sendWakeUp() { Send(10, Extend(CMVeskoUtil::getPhonInfo())); }
void DataCollectClient::sendLogoutRequest(int64_t time) {
    Send(33, Extend(CMVeskoUtil::getPhonInfo() + std::to_string(time) + "|"));
}
void DataCollectClient::sendEventRequest(int32_t eventActId, const std::string& content) {
    Send(eventActId, Extend(content));
}

void DataCollectClient::requestFinished(device::FormRequest& request) {
    ToolConstants::Log("jsonstr:-> (" + std::to_string(request.responseData().size()) + " bytes)");
    // The request lets its delegate go once this returns: the client is freed.
}

void DataCollectClient::requestFailed(device::FormRequest&) {
    ToolConstants::Log("connect_server_faile");
}

}  // namespace sdk
