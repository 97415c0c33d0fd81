#pragma once
// NotificationServices: registration for remote (push) notifications and the device token the
// push service gives back. Headless there is no push service: the device layer or a test says
// what the service answers (SetDeviceTokenAnswer: the token and how long after the registration
// it arrives); without an answer the token never arrives, as on a device without the service.
//
// Time is real time (Time::realtimeSinceStartup). The token, once arrived, stays for the run;
// registering again changes the kinds, not the token or when it arrives.
//
// Main thread.
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Kinds of remote notification, combinable.
enum class RemoteNotificationType : int { None = 0, Badge = 1, Sound = 2, Alert = 4 };
constexpr RemoteNotificationType operator|(RemoteNotificationType a, RemoteNotificationType b) {
    return static_cast<RemoteNotificationType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasKind(RemoteNotificationType set, RemoteNotificationType kind) {
    return (static_cast<int>(set) & static_cast<int>(kind)) != 0;
}

class NotificationServices {
public:
    // Asks the push service for a token for these kinds.
    static void RegisterForRemoteNotificationTypes(RemoteNotificationType types);
    // The kinds of the last registration (None before one).
    static RemoteNotificationType enabledRemoteNotificationTypes();
    // The token's bytes once the push service has answered; nullopt before.
    static std::optional<std::vector<uint8_t>> deviceToken();

    // ---- the push service (device layer, tests) ----
    // The answer to a registration: `token` arrives `delaySeconds` after it (0: at once).
    static void SetDeviceTokenAnswer(std::vector<uint8_t> token, double delaySeconds);

    static void Reset();  // not registered, no answer, no token (tests)
};

}  // namespace engine
