// The statistics kit's report services in the local run: the services themselves
// (peers::KitReportServices) on the configuration peer, the resource information's service
// addresses moved to that peer, and the collection posts named in the request list.
#include <map>
#include <regex>
#include <string>
#include <utility>

#include "routes/FeatureRoutes.h"

namespace localservers {

namespace {
// The act ids the kit sends, by name.
const std::map<std::string, const char*>& EventNames() {
    static const std::map<std::string, const char*> names{
        {"2", "log-in"},     {"3", "role created"}, {"10", "wake-up"},         {"14", "off-line"},
        {"20", "run time"},  {"30", "activation"},  {"31", "resources loaded"}, {"32", "launch"},
        {"33", "log-out"}};
    return names;
}
}  // namespace

std::string KitReportRoutes(peers::HttpPeer& http, peers::KitReportServices& services, std::string resourceInfo) {
    services.Serve(http);
    // Every service address of the resource information that names the development host.
    std::string own = http.Url("");
    while (!own.empty() && own.back() == '/') own.pop_back();
    std::string info = std::regex_replace(resourceInfo, std::regex(R"(http://127\.0\.0\.1:8088)"), own);
    // The error logs' second addresses (the crash file's upload, the log-in log's network
    // report), which the development information leaves as bare ids.
    const std::pair<const char*, const char*> second[] = {
        {"ErrorLogUrlId", peers::KitReportServices::kUploadPath},
        {"loginErrorLogUrlId", peers::KitReportServices::kNetworkReportPath}};
    for (const auto& [id, path] : second)
        info = std::regex_replace(info, std::regex(std::string("(ID=\"") + id + "\"[^>]*Value=\")[^\"]*\""),
                                  "$1" + own + path + "\"");
    return info;
}

std::string DescribeKitRequest(const peers::HttpPeer::Request& request) {
    // The phone binding's two steps: a code sent (type 1), the number bound (type 2).
    if (request.path == "/popup/passport/login/mobileAuth.do") {
        const auto type = request.params.find("type");
        return type == request.params.end() ? "" : " (type " + type->second + ")";
    }
    if (request.path != "/actionimp.json") return "";
    const auto act = request.params.find("act_id");
    if (act == request.params.end()) return "";
    const auto name = EventNames().find(act->second);
    return " (statistics event " + act->second + (name == EventNames().end() ? "" : std::string(" ") + name->second) + ")";
}

}  // namespace localservers
