#pragma once
// VeskoGameCenterKit: the kit's wrapper of the platform's game service (device::GameService):
// sign-in, the leaderboard screen, banners, score and achievement reports. A score whose report
// failed is archived into the user defaults' "savedScores" (appended, in the order of the
// failures) and reported again by submitAllSavedScores, which empties the key first, so no
// score is lost and none is reported twice by one call. Results are posted as
// "GKSubmitScoreCallBack" and "GKSubmitAchievementCallBack" with the text "1" or "-1".
// Main thread.
#include <cstdint>
#include <string>

namespace device {
class UIViewController;
}

namespace sdk {

class VeskoGameCenterKit {
public:
    static constexpr const char* kSavedScores = "savedScores";
    static constexpr const char* kScoreCallBack = "GKSubmitScoreCallBack";
    static constexpr const char* kAchievementCallBack = "GKSubmitAchievementCallBack";

    static void initGameCenter(device::UIViewController* controller);
    static void authenticateLocalUser(device::UIViewController* controller);
    // The service exists and the system version, compared part by part as numbers, is 4.1 or later.
    static bool isGameCenterAvailable();
    static void showGameCenter(device::UIViewController* controller, const std::string& category,
                               const void* gameCenterDelegate);
    static void showBanner(const std::string& title, const std::string& message);
    static void reportScore(int64_t score, const std::string& category);
    static void storeScoreForLater(const std::string& archivedScore);
    static void submitAllSavedScores();
    static void reportAchievment(const std::string& identifier, double percentComplete);
};

}  // namespace sdk
