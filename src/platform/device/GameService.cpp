/*
 * Answers game-service calls from one scripted state, which the setters fill and S() holds for the
 * process. Calls that take a callback read the script when made and answer through
 * RunLoop::PerformAfterDelay with a delay of 0, so a script changed in between does not alter an
 * answer already under way. Reports are accepted or turned down by reportError alone; neither
 * availability nor sign-in is checked.
 */
#include "platform/device/GameService.h"

#include "platform/device/RunLoop.h"

namespace device {

namespace {
struct ServiceState {
    bool available = true;
    std::string player;
    bool authenticated = false;
    bool signInFirst = false;
    std::string reportError;
    std::string leaderboardError;
    std::vector<GKScore> scores;
    std::vector<GKAchievement> achievements;
    std::vector<std::pair<std::string, std::string>> banners;
};
ServiceState& S() {
    static ServiceState state;
    return state;
}
}  // namespace

bool GameService::available() {
    return S().available;
}
std::string GameService::playerID() {
    return S().player;
}
bool GameService::isAuthenticated() {
    return S().authenticated;
}

// The handler is called once per registration and not kept afterwards, so a later SetPlayer does
// not call it again. A null handler schedules nothing.
void GameService::setAuthenticateHandler(AuthenticateHandler handler) {
    if (!handler) return;
    const bool signIn = S().signInFirst;
    RunLoop::PerformAfterDelay(0, [handler = std::move(handler), signIn] {
        handler(signIn ? std::make_shared<UIViewController>() : nullptr, "");
    });
}

void GameService::loadDefaultLeaderboardIdentifier(
    std::function<void(const std::string& id, const std::string& error)> done) {
    if (!done) return;
    const std::string error = S().leaderboardError;
    RunLoop::PerformAfterDelay(
        0, [done = std::move(done), error] { done(error.empty() ? "default" : "", error); });
}

void GameService::reportScore(GKScore score, Completion done) {
    const std::string error = S().reportError;
    RunLoop::PerformAfterDelay(0, [score = std::move(score), done = std::move(done), error] {
        // Recorded on the later turn and before done, so done already finds the score in
        // acceptedScores.
        if (error.empty()) S().scores.push_back(score);
        if (done) done(error);
    });
}

void GameService::reportAchievement(GKAchievement achievement, Completion done) {
    const std::string error = S().reportError;
    RunLoop::PerformAfterDelay(0, [achievement = std::move(achievement), done = std::move(done), error] {
        if (error.empty()) S().achievements.push_back(achievement);
        if (done) done(error);
    });
}

// Recorded at once, with no turn of the loop in between.
void GameService::showBanner(std::string title, std::string message) {
    S().banners.emplace_back(std::move(title), std::move(message));
}

void GameService::SetAvailable(bool available) {
    S().available = available;
}
void GameService::SetPlayer(std::string id, bool authenticated, bool signInFirst) {
    S().player = std::move(id);
    S().authenticated = authenticated;
    S().signInFirst = signInFirst;
}
void GameService::SetReportError(std::string error) {
    S().reportError = std::move(error);
}
void GameService::SetLeaderboardError(std::string error) {
    S().leaderboardError = std::move(error);
}
std::vector<GKScore> GameService::acceptedScores() {
    return S().scores;
}
std::vector<GKAchievement> GameService::acceptedAchievements() {
    return S().achievements;
}
std::vector<std::pair<std::string, std::string>> GameService::banners() {
    return S().banners;
}
// Answers already scheduled are not withdrawn: a report accepted before the reset still adds its
// entry to the fresh state.
void GameService::Reset() {
    S() = ServiceState{};
}

}  // namespace device
