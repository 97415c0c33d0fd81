#include "peers/KitReportServices.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

#include "peers/HttpPeer.h"

namespace peers {

struct KitReportServices::State {
    std::mutex mutex;
    int nextId = 1001;
    int nextSerial = 1;
};

KitReportServices::KitReportServices() : state_(std::make_shared<State>()) {}
KitReportServices::~KitReportServices() = default;

namespace {
HttpPeer::Reply Json(const nlohmann::ordered_json& body) {
    return HttpPeer::Reply{200, body.dump(), "application/json;charset=UTF-8"};
}
bool Has(const HttpPeer::Request& r, const char* name) {
    auto it = r.params.find(name);
    return it != r.params.end() && !it->second.empty();
}
}  // namespace

void KitReportServices::Serve(HttpPeer& http) {
    std::shared_ptr<State> state = state_;
    auto nextId = [state](const HttpPeer::Request&) {
        std::lock_guard lock(state->mutex);
        return HttpPeer::Reply{200, std::to_string(state->nextId++), "text/plain;charset=UTF-8"};
    };
    http.OnRequest(kLookupPath, [](const HttpPeer::Request&) { return Json({{"ip", "127.0.0.1"}}); });
    http.OnRequest(kPurchasePath, [](const HttpPeer::Request& r) { return Json({{"success", Has(r, "jsonString")}}); });
    http.OnRequest(kCrashPath, nextId);
    http.OnRequest(kNetworkReportPath, nextId);
    http.OnRequest(kUploadPath, [state](const HttpPeer::Request& r) {
        const HttpPeer::Part* file = r.FindPart("file");
        const HttpPeer::Part* id = r.FindPart("id");
        if (!file || !id || id->content.empty()) return Json({{"serialNumber", "fail"}});
        std::lock_guard lock(state->mutex);
        return Json({{"serialNumber", std::to_string(state->nextSerial++)}});
    });
    http.OnRequest(kPhonePath, [](const HttpPeer::Request&) { return Json({{"code", 0}}); });
}

}  // namespace peers
