// The statistics kit's version service, ad beacons and advertisement in the local run: the
// services (peers::KitUpdateServices) on the configuration peer, answering the bundle's own
// version so that start-up goes on to the log-in; the start-up's version check asks the
// resource information's "IOS_Client_Install", which is pointed at the version route.
#include <algorithm>
#include <regex>
#include <string>

#include "platform/engine/Application.h"
#include "routes/FeatureRoutes.h"

namespace localservers {

std::string KitUpdateRoutes(peers::HttpPeer& http, peers::KitUpdateServices& services,
                            std::string resourceInfo) {
    services.Serve(http, engine::Application::version());
    return std::regex_replace(resourceInfo, std::regex(R"re((ID="IOS_Client_Install"[^>]*Value=")[^"]*")re"),
                              std::string("$1") + peers::KitUpdateServices::kVersionPath + "\"");
}

std::string DescribeKitUpdateRequest(const peers::HttpPeer::Request& request) {
    if (request.path == peers::KitUpdateServices::kVersionPath) return " (the kit's version check)";
    const std::string base = peers::KitUpdateServices::kBeaconBase;
    if (request.path.rfind(base + "/", 0) != 0) return "";
    const auto data = request.params.find("data");
    size_t fields = 0;
    if (data != request.params.end())
        fields = 1 + static_cast<size_t>(std::count(data->second.begin(), data->second.end(), '|'));
    return " (ad beacon, " + std::to_string(fields) + " fields)";
}

}  // namespace localservers
