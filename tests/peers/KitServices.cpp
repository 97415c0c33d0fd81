#include "peers/KitServices.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "peers/HttpPeer.h"

namespace peers {

struct KitServices::State {
    mutable std::mutex mutex;
    std::set<std::string> accounts;
    int made = 0;
};

KitServices::KitServices() : state_(std::make_shared<State>()) {}
KitServices::~KitServices() = default;

namespace {
std::string Param(const HttpPeer::Request& r, const std::string& name) {
    auto it = r.params.find(name);
    return it == r.params.end() ? std::string() : it->second;
}

HttpPeer::Reply Json(const nlohmann::ordered_json& body) {
    return HttpPeer::Reply{200, body.dump(), "application/json;charset=UTF-8"};
}

nlohmann::ordered_json Answer(int code, const char* message) {
    nlohmann::ordered_json j;
    j["msgcode"] = code;
    j["message"] = message;
    return j;
}
}  // namespace

bool KitServices::HasAccount(std::string_view name) const {
    std::lock_guard lock(state_->mutex);
    return state_->accounts.count(std::string(name)) > 0;
}

void KitServices::Serve(HttpPeer& http, std::string base) {
    std::shared_ptr<State> state = state_;
    auto registerName = [state](const std::string& name) {
        std::lock_guard lock(state->mutex);
        if (name.empty()) return Json(Answer(3, "用户名不能为空"));
        if (!state->accounts.insert(name).second) return Json(Answer(2, "用户名已存在"));
        return Json(Answer(1, "注册成功"));
    };
    auto oneKey = [state](const char* password) {
        std::lock_guard lock(state->mutex);
        const std::string name = "vk" + std::to_string(++state->made);
        state->accounts.insert(name);
        nlohmann::ordered_json j = Answer(1, "注册成功");
        j["passport"] = name;
        j["passwd"] = password;
        return Json(j);
    };
    http.OnRequest(base + "user/CheckAccount", [state](const HttpPeer::Request& r) {
        std::lock_guard lock(state->mutex);
        return state->accounts.count(Param(r, "account")) ? Json(Answer(2, "用户名已存在")) : Json(Answer(1, "用户名可用"));
    });
    http.OnRequest(base + "user/RegisterServlet", [registerName](const HttpPeer::Request& r) {
        const std::string cmd = Param(r, "cmd");
        if (cmd == "cregister") return registerName(Param(r, "uname"));
        if (cmd == "mregister") return registerName(Param(r, "mobile"));
        if (cmd == "sendsms") return Json(Answer(1, "验证码已发送"));
        return Json(Answer(4, "未知的请求"));
    });
    http.OnRequest(base + "user/OneKeyRegisterServlet", [oneKey](const HttpPeer::Request&) { return oneKey("k3y9pw"); });
    http.OnRequest(base + "user/OverseasRegisterServlet",
                   [registerName](const HttpPeer::Request& r) { return registerName(Param(r, "account")); });
    http.OnRequest(base + "user/OverseasOnekeyRegisterServlet",
                   [oneKey](const HttpPeer::Request&) { return oneKey("o9pw1x"); });
    http.OnRequest(kCollectionPath, [](const HttpPeer::Request&) { return Json(nlohmann::ordered_json{{"code", 0}}); });
}

}  // namespace peers
