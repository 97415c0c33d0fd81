#include "sdk/popup/usercenter/PassportRequest.h"

#include <algorithm>
#include <cctype>

#include "platform/device/FormRequest.h"
#include "platform/engine/Debug.h"
#include "sdk/popup/core/DataCenter.h"
#include "sdk/stats/CMVeskoUtil.h"

namespace sdk {

namespace {

std::string Signed(const PassportFields& fields, const std::string& seed, SignDigits digits) {
    std::string text;
    for (const auto& [key, value] : fields) text += value;
    return Md5Digits(text + seed, digits);
}

}  // namespace

PassportProfile PassportProfile::FromDataCenter() {
    const DataCenter& dc = DataCenter::getInstance();
    return {dc.vesko_rozidiv_web_url, dc.access_id, dc.access_pwd, dc.access_type, dc.return_type, dc.access_seed};
}

std::string Md5Digits(const std::string& text, SignDigits digits) {
    std::string d = CMVeskoUtil::md5(text);
    if (digits == SignDigits::Upper)
        std::transform(d.begin(), d.end(), d.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return d;
}

PassportFields EnvelopeA(const PassportProfile& profile, const PassportFields& own, SignDigits digits, bool sessionFields) {
    PassportFields fields{{"accessId", profile.accessId}, {"accessPasswd", profile.accessPwd}, {"accessType", profile.accessType}};
    if (sessionFields) {
        const DataCenter& dc = DataCenter::getInstance();
        fields.emplace_back("sessionId", CMVeskoUtil::enCode(dc.sessionId));
        fields.emplace_back("uuid", CMVeskoUtil::enCode(dc.sourceUUID));
        fields.emplace_back("aid", dc.aid);
        fields.emplace_back("gameId", dc.gameId);
    }
    fields.insert(fields.end(), own.begin(), own.end());
    fields.emplace_back("returnType", profile.returnType);
    fields.emplace_back("sVerifyStr", Signed(fields, profile.seed, digits));
    return fields;
}

PassportFields LoginFields(const PassportProfile& profile, const std::string& username, const std::string& password,
                       const std::string& deviceId, const std::string& gameId) {
    const std::string account = CMVeskoUtil::enCode(username);
    const std::string pwd = CMVeskoUtil::md5(password);
    const std::string uuid = CMVeskoUtil::enCode(deviceId);
    const PassportFields signedList{{"accessId", profile.accessId}, {"accessPasswd", profile.accessPwd},
                                {"accessType", profile.accessType}, {"account", account},
                                {"pwd", pwd}, {"uuid", uuid},
                                {"gameId", gameId}, {"returnType", profile.returnType}};
    return {{"accessId", profile.accessId}, {"accessPasswd", profile.accessPwd}, {"accessType", profile.accessType},
            {"returnType", profile.returnType}, {"account", account}, {"pwd", pwd}, {"uuid", uuid},
            {"extendValue", "AP"}, {"version", "2"}, {"gameId", gameId},
            {"sVerifyStr", Signed(signedList, profile.seed, SignDigits::Upper)}};
}

std::string EnvelopeBUrl(const std::string& host, const std::string& accessId, const std::string& accessType,
                         const std::string& operation) {
    return PopupUrl(host, "/api/" + accessId + "/" + accessType + "/" + operation);
}

PassportFields EnvelopeB(const PassportProfile& profile, const std::string& username) {
    return {{"accessId", profile.accessId}, {"accessType", profile.accessType}, {"account", username},
            {"sign", Md5Digits("account" + username + profile.seed, SignDigits::Lower)}};
}

PassportFields EnvelopeC(const PassportFields& fields, const std::vector<std::string>& signedNames, const std::string& seed) {
    PassportFields sorted;
    for (const auto& f : fields)
        if (std::find(signedNames.begin(), signedNames.end(), f.first) != signedNames.end()) sorted.push_back(f);
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text;
    for (const auto& [name, value] : sorted) text += name + value;
    PassportFields out = fields;
    out.emplace_back("sign", Md5Digits(text + seed, SignDigits::Upper));
    return out;
}

std::shared_ptr<device::FormRequest> MakePassportRequest(const std::string& host, const std::string& path,
                                                         const PassportFields& fields) {
    const std::string url = PopupUrl(host, path);
    if (url.empty()) {
        engine::Debug::LogError("pop-up SDK: no host is set for " + path + "; the request is not sent");
        return nullptr;
    }
    auto request = device::FormRequest::Make(url);
    for (const auto& [key, value] : fields) request->setPostValue(key, value);
    return request;
}

std::string PassportReply::Text(const std::string& key) const {
    auto it = body.find(key);
    if (it == body.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<long long>());
    if (it->is_number()) return it->dump();
    return {};
}

int PassportReply::Integer(const std::string& key) const {
    auto it = body.find(key);
    if (it == body.end()) return 0;
    if (it->is_number_integer()) return static_cast<int>(it->get<long long>());
    if (it->is_number_float()) return static_cast<int>(it->get<double>());
    if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
    if (it->is_string()) {
        const std::string& s = it->get_ref<const std::string&>();
        size_t i = 0;
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        bool negative = false;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
        long long v = 0;
        for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) && v < 1000000000LL; ++i)
            v = v * 10 + (s[i] - '0');
        return static_cast<int>(negative ? -v : v);
    }
    return 0;
}

bool PassportReply::IsNull(const std::string& key) const {
    auto it = body.find(key);
    return it != body.end() && it->is_null();
}

PassportReply ReadPassportReply(int status, const std::string& text) {
    PassportReply reply;
    reply.status = status;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_discarded() && doc.is_object()) reply.body = std::move(doc);
    auto it = reply.body.find("sessionId");
    if (it != reply.body.end() && (it->is_string() || it->is_number())) {
        reply.hasSession = true;
        reply.sessionId = reply.Text("sessionId");
    }
    reply.msgcode = reply.Integer("msgcode");
    return reply;
}

PassportReply ReadPassportReply(const device::FormRequest& request) {
    return ReadPassportReply(request.responseStatusCode(), request.responseString());
}

}  // namespace sdk
