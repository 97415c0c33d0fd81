#pragma once
// The platform's game service (leaderboards, achievements, banners) as a headless stand-in:
// whether the service exists, the local player and its sign-in, and whether reports are
// accepted are scripted by tests; every answer arrives on a later turn of the main loop, as the
// service's do. What was accepted and shown is kept for the process. Main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/DeviceViews.h"

namespace device {

struct GKScore {
    std::string category;
    int64_t value = 0;
};

struct GKAchievement {
    std::string identifier;
    double percentComplete = 0;
};

class GKGameCenterViewController : public UIViewController {
public:
    enum class TimeScope { Today, Week, AllTime };
    std::string className() const override { return "GKGameCenterViewController"; }
    const void* gameCenterDelegate = nullptr;
    std::string leaderboardCategory;
    TimeScope leaderboardTimeScope = TimeScope::Today;
};

class GameService {
public:
    using Completion = std::function<void(const std::string& error)>;  // "" when accepted
    // Called with the sign-in screen to present, or null once the player is signed in or not.
    using AuthenticateHandler =
        std::function<void(std::shared_ptr<UIViewController> signIn, const std::string& error)>;

    static bool available();  // the service exists on this system (true unless scripted)
    static std::string playerID();
    static bool isAuthenticated();
    static void setAuthenticateHandler(AuthenticateHandler handler);
    static void loadDefaultLeaderboardIdentifier(
        std::function<void(const std::string& id, const std::string& error)> done);
    static void reportScore(GKScore score, Completion done);
    static void reportAchievement(GKAchievement achievement, Completion done);
    static void showBanner(std::string title, std::string message);

    // ---- scripting (tests) ----
    static void SetAvailable(bool available);
    // The local player; with `signInFirst` the handler gets a sign-in screen first.
    static void SetPlayer(std::string id, bool authenticated, bool signInFirst = false);
    static void SetReportError(std::string error);  // "" accepts
    static void SetLeaderboardError(std::string error);
    static std::vector<GKScore> acceptedScores();
    static std::vector<GKAchievement> acceptedAchievements();
    static std::vector<std::pair<std::string, std::string>> banners();
    static void Reset();
};

}  // namespace device
