#pragma once
// The publisher's order service as the channel plug-in reaches it: per environment the payment
// and passport API hosts (a scheme and host, "https://..." works as well as "http://..."), the
// signing seed and the access password. They are settings, never source: the bundled resource
// "Config/OrderService" (resources/Config/OrderService.json) holds the defaults and a file
// "OrderService.json" of the same form in the data folder overrides any of them:
//   { "production": { "paymentHost": "...", "passportHost": "...", "seed": "...",
//                     "accessPassword": "..." },
//     "debug": { ... } }
// The command line overrides last: "--order-setting ENV.NAME=VALUE" (or "--order-setting=..."),
// ENV "production" or "debug", NAME one of the four; a bad one is refused, named, never its value.
// A host left empty means the service is not configured for that environment: requests then
// fail at once (logged). Values are never logged. Main thread.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::native {

struct OrderEnvironment {
    std::string paymentHost;
    std::string passportHost;
    std::string seed;
    std::string accessPassword;
};

struct OrderServiceSettings {
    static constexpr std::string_view kResourcePath = "Config/OrderService";
    static constexpr std::string_view kDataFileName = "OrderService.json";
    static constexpr std::string_view kOption = "--order-setting";

    OrderEnvironment production;
    OrderEnvironment debug;

    // Applies what the JSON text names; false (nothing applied, the reason logged without any
    // value) when it is malformed.
    bool ApplyText(std::string_view json, std::string_view origin);

    // The settings in force: those given to Use, else the bundled ones with the data folder's
    // file over them (read once).
    static const OrderServiceSettings& Current();
    // Replaces the settings in force (tests, an SDK's own); nullopt goes back to the files.
    static void Use(std::optional<OrderServiceSettings> settings);
    // Keeps the command line's "--order-setting" assignments (other arguments are left alone)
    // for every later load, over the files; false (nothing kept, the setting named in the log)
    // when one is malformed or names no setting.
    static bool SetCommandLine(const std::vector<std::string>& args);
};

}  // namespace game::native
