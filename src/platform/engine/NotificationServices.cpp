/*
 * Holds one process-wide push state and decides at each query whether the token has arrived.
 * Nothing is scheduled: real time is compared with the first registration plus the delay, so the
 * answer may be set before or after registering.
 */
#include "platform/engine/NotificationServices.h"

#include <cmath>

#include "platform/engine/Time.h"

namespace engine {

namespace {

struct PushState {
    RemoteNotificationType types = RemoteNotificationType::None;
    std::optional<double> registeredAt;  // real time of the first registration
    std::optional<std::vector<uint8_t>> answer;
    double delay = 0.0;
};

PushState& S() {
    static PushState state;
    return state;
}

}  // namespace

void NotificationServices::RegisterForRemoteNotificationTypes(RemoteNotificationType types) {
    S().types = types;
    // Only the first call stamps the time: registered at 10 s with a delay of 2, the token is due
    // at 12 even after another call at 11.
    if (!S().registeredAt) S().registeredAt = Time::realtimeSinceStartupAsDouble();
}

RemoteNotificationType NotificationServices::enabledRemoteNotificationTypes() {
    return S().types;
}

std::optional<std::vector<uint8_t>> NotificationServices::deviceToken() {
    const PushState& s = S();
    if (!s.registeredAt || !s.answer) return std::nullopt;
    if (Time::realtimeSinceStartupAsDouble() < *s.registeredAt + s.delay) return std::nullopt;
    return s.answer;
}

void NotificationServices::SetDeviceTokenAnswer(std::vector<uint8_t> token, double delaySeconds) {
    S().answer = std::move(token);
    // A NaN, infinite or negative delay becomes 0.
    S().delay = std::isfinite(delaySeconds) && delaySeconds > 0.0 ? delaySeconds : 0.0;
}

void NotificationServices::Reset() {
    S() = PushState{};
}

}  // namespace engine
