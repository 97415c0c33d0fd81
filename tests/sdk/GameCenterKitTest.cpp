// The kit's game-service wrapper over the scripted service: reports, the kept scores and the
// availability check.
#include <gtest/gtest.h>

#include "KitTestSupport.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/GameService.h"
#include "platform/device/KeyedArchive.h"
#include "platform/device/UserDefaults.h"
#include "sdk/stats/VeskoGameCenterKit.h"

namespace game_center_kit_test {

namespace {

using Kit = sdk::VeskoGameCenterKit;
using device::GameService;

// The game service and the user defaults are reached through static calls, so their state outlives
// a test. The fixture clears both before and after each test, and a test can rely on an empty
// score list and a service with no scripted error left over.
class GameCenterKit : public ::testing::Test {
protected:
    GameCenterKit() {
        GameService::Reset();
        device::NSUserDefaults::standardUserDefaults().removeObjectForKey(Kit::kSavedScores);
    }
    ~GameCenterKit() override {
        GameService::Reset();
        device::NSUserDefaults::standardUserDefaults().removeObjectForKey(Kit::kSavedScores);
    }
    // Steps the world twice first, so that notifications still on their way are in the list.
    // Nothing here clears the list: a second call on the same Seen returns the earlier answers
    // too, which is why the expected lists below grow from two to four to six.
    std::vector<std::string> Results(kittest::Seen& seen) {
        kit.world.Step(2);
        std::vector<std::string> out;
        for (const auto& n : seen.all) out.push_back(n.object);
        return out;
    }
    // The categories and values of the kept scores, in order.
    static std::vector<std::pair<std::string, std::string>> Saved() {
        // Each kept score is a keyed archive stored as text. An item that doesn't decode or has no
        // root is left out, and a missing field becomes "?", so a damaged entry shows up as a
        // mismatch in the comparison and not as a crash.
        std::vector<std::pair<std::string, std::string>> out;
        const auto saved = device::NSUserDefaults::standardUserDefaults().objectForKey(Kit::kSavedScores);
        if (!saved) return out;
        for (const auto& item : saved->list) {
            const auto root = device::KeyedArchive::Decode(item.text);
            if (!root || !root->count("root")) continue;
            const auto& o = root->at("root");
            out.emplace_back(o.Decode("category").value_or("?"), o.Decode("value").value_or("?"));
        }
        return out;
    }
    kittest::KitWorld kit;
};

TEST_F(GameCenterKit, SubmittingWithNothingSavedReportsNothingAndLeavesNoKey) {
    kittest::Seen seen({Kit::kScoreCallBack});
    Kit::submitAllSavedScores();
    EXPECT_TRUE(Results(seen).empty());
    // Asks for the key itself, because Saved() gives the same empty list for a missing key and for
    // a key that holds an empty list.
    EXPECT_FALSE(device::NSUserDefaults::standardUserDefaults().objectForKey(Kit::kSavedScores).has_value());
}

TEST_F(GameCenterKit, FailedScoresAreKeptInOrderAndReportedOnceEach) {
    kittest::Seen seen({Kit::kScoreCallBack});
    GameService::SetReportError("offline");
    Kit::reportScore(120, "arena");
    // Nine thousand million doesn't fit in 32 bits, so a value cut short anywhere between the
    // report, the archive and the service would show.
    Kit::reportScore(9000000000LL, "tower");
    EXPECT_EQ(Results(seen), (std::vector<std::string>{"-1", "-1"}));
    const std::vector<std::pair<std::string, std::string>> both{{"arena", "120"}, {"tower", "9000000000"}};
    EXPECT_EQ(Saved(), both);
    // Failing again: the same two, in order, and no more.
    Kit::submitAllSavedScores();
    EXPECT_EQ(Results(seen), (std::vector<std::string>{"-1", "-1", "-1", "-1"}));
    EXPECT_EQ(Saved(), both);
    // Accepted: reported once each, nothing kept.
    GameService::SetReportError("");
    // With the error cleared, both kept scores go out and answer "1". The service must also hold
    // them in their old order, so the tower score is at index 1.
    Kit::submitAllSavedScores();
    EXPECT_EQ(Results(seen), (std::vector<std::string>{"-1", "-1", "-1", "-1", "1", "1"}));
    EXPECT_TRUE(Saved().empty());
    ASSERT_EQ(GameService::acceptedScores().size(), 2u);
    EXPECT_EQ(GameService::acceptedScores()[1].value, 9000000000LL);
}

TEST_F(GameCenterKit, AchievementsAnswerButAreNeverKept) {
    kittest::Seen seen({Kit::kAchievementCallBack});
    GameService::SetReportError("offline");
    Kit::reportAchievment("first_win", 50);
    GameService::SetReportError("");
    Kit::reportAchievment("first_win", 100);
    EXPECT_EQ(Results(seen), (std::vector<std::string>{"-1", "1"}));
    EXPECT_TRUE(Saved().empty());
    // Only the second report counts as accepted. Had the failed one at 50 been kept and sent
    // again, there would be two entries here.
    ASSERT_EQ(GameService::acceptedAchievements().size(), 1u);
    EXPECT_EQ(GameService::acceptedAchievements()[0].percentComplete, 100);
}

TEST_F(GameCenterKit, AvailabilityComparesTheSystemVersionByNumber) {
    // Compared as text, "10.0" would sort before "4.1" and be refused. By number 10 is above 4,
    // while 4.0.2 falls short at its second part, 0 against 1.
    const std::pair<const char*, bool> cases[] = {
        {"4.0.2", false}, {"4.1", true}, {"10.0", true}, {"3.9", false}};
    for (const auto& [version, available] : cases) {
        device::DeviceFacts::set_systemVersion(version);
        EXPECT_EQ(Kit::isGameCenterAvailable(), available) << version;
    }
    GameService::SetAvailable(false);
    EXPECT_FALSE(Kit::isGameCenterAvailable());
}

TEST_F(GameCenterKit, SignInPresentsTheServicesScreenAndTheLeaderboardShowsAllTime) {
    device::UIViewController* root = device::UIApplication::rootViewController();
    GameService::SetPlayer("p-1", false, true);
    Kit::initGameCenter(root);
    ASSERT_TRUE(kit.RunUntil([&] { return root->presentedViewController() != nullptr; }));
    // The sign-in screen has to go before the leaderboard is asked for, or the next wait would be
    // met at once by the old screen.
    root->dismissViewControllerAnimated(false);
    kit.world.Step(2);
    Kit::showGameCenter(root, "arena", this);
    ASSERT_TRUE(kit.RunUntil([&] { return root->presentedViewController() != nullptr; }));
    auto* screen = dynamic_cast<device::GKGameCenterViewController*>(root->presentedViewController());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->leaderboardCategory, "arena");
    // The fixture's address serves only as a recognisable pointer, which must come back unchanged.
    EXPECT_EQ(screen->gameCenterDelegate, this);
    EXPECT_EQ(screen->leaderboardTimeScope, device::GKGameCenterViewController::TimeScope::AllTime);
    Kit::showBanner("Hi", "Welcome back");
    EXPECT_EQ(GameService::banners(),
              (std::vector<std::pair<std::string, std::string>>{{"Hi", "Welcome back"}}));
}

}  // namespace

}  // namespace game_center_kit_test
