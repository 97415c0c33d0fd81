/*
 * Checks the engine's Application, Debug, Screen and SystemInfo services without a device. Their
 * state is static and outlives a test, so each test has to undo what it sets. The Application
 * tests share a fixture that resets it and supplies a temporary folder, while the Screen and
 * SystemInfo tests call Reset themselves.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SystemInfo.h"
#include "support/LogCapture.h"

namespace application_test {

namespace {

using engine::Application;

struct ApplicationTest : ::testing::Test {
    // Runs after a failed expectation too, so handlers that capture a test's local variables don't
    // stay registered once those are gone.
    void TearDown() override { Application::Reset(); }
    servicestest::TempFolder folder;
};

TEST_F(ApplicationTest, PathsFollowTheResourcesRootAndTheDataFolder) {
    engine::Resources::SetRoot(folder.path() / "res");
    Application::SetPersistentDataPath(folder.path() / "data");
    EXPECT_EQ(Application::dataPath(), (folder.path() / "res").string());
    EXPECT_EQ(Application::streamingAssetsPath(), (folder.path() / "res" / "StreamingAssets").string());
    EXPECT_EQ(Application::persistentDataPath(), (folder.path() / "data").string());
    // The test never creates "data" itself, so setting the path must have done it.
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "data"));
    EXPECT_TRUE(std::filesystem::is_directory(Application::temporaryCachePath()));
}

TEST_F(ApplicationTest, DefaultDataFolderIsPerUser) {
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv may no longer be valid once setenv or unsetenv
    // changes the variable.
    std::string keep = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/xdg/data", 1);
    EXPECT_EQ(Application::DefaultDataFolder("client"), std::filesystem::path("/xdg/data/client"));
    // Without the variable the folder falls back to .local/share below the home folder; that half
    // is checked only where HOME is set.
    unsetenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (home) {
        EXPECT_EQ(Application::DefaultDataFolder("client"), std::filesystem::path(home) / ".local/share/client");
    }
    // Puts the variable back for later tests in this process; if it was unset at the start, the
    // unsetenv above already restored that.
    if (saved) setenv("XDG_DATA_HOME", keep.c_str(), 1);
}

TEST_F(ApplicationTest, QuitAndUrlsAreRecordedAndPauseAndQuitReachTheHandlers) {
    EXPECT_FALSE(Application::quitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::quitRequested());
    {
        // The log must leave out the query, which can carry a session, while openedURLs below
        // keeps the full address so that tests can compare it.
        testsupport::LogCapture log;
        Application::OpenURL("https://example.com/notice");
        Application::OpenURL("https://pay.example.com/order?session=s3cr3t");
        EXPECT_FALSE(log.Contains("s3cr3t"));
        EXPECT_TRUE(log.Contains("https://pay.example.com/order (query not logged)"));
    }
    EXPECT_EQ(Application::openedURLs(), (std::vector<std::string>{"https://example.com/notice",
                                                                    "https://pay.example.com/order?session=s3cr3t"}));

    Application::SetPersistentDataPath(folder.path());
    std::vector<std::string> calls;
    Application::SetPauseHandler([&](bool paused) { calls.push_back(paused ? "pause" : "resume"); });
    Application::SetQuitHandler([&] { calls.push_back("quit"); });
    Application::NotifyPause(true);
    Application::NotifyPause(true);  // no change, no second notification
    EXPECT_TRUE(Application::isPaused());
    Application::NotifyPause(false);
    Application::NotifyQuit();
    EXPECT_EQ(calls, (std::vector<std::string>{"pause", "resume", "quit"}));
    // 30 is the rate while no target has been set; a target of 60 then takes its place.
    EXPECT_EQ(Application::EffectiveFrameRate(), 30);
    Application::set_targetFrameRate(60);
    EXPECT_EQ(Application::EffectiveFrameRate(), 60);
    EXPECT_EQ(Application::platform(), engine::RuntimePlatform::IPhonePlayer);
    EXPECT_TRUE(Application::isMobilePlatform());
}

TEST_F(ApplicationTest, LogCallbacksSeeEveryLineOnceAndMayLogThemselves) {
    engine::Debug::SetEcho(false);
    std::vector<std::string> single, multi;
    // This callback has a single slot, so registering again replaces it, while
    // AddLogMessageReceived adds a listener that is removed by its id. The "!" lets the expected
    // list show that the Error type arrived.
    Application::RegisterLogCallback([&](const std::string& c, const std::string&, engine::LogType t) {
        single.push_back(c + (t == engine::LogType::Error ? "!" : ""));
        // The nested line reaches neither list, which is why both expectations below hold only the
        // outer messages.
        engine::Debug::Log("from inside a callback");  // must not loop
    });
    int id = Application::AddLogMessageReceived(
        [&](const std::string& c, const std::string&, engine::LogType) { multi.push_back(c); });
    engine::Debug::Log("one");
    engine::Debug::LogError("two");
    Application::RemoveLogMessageReceived(id);
    // Takes over the single slot just after the listener was removed, so "three" appears once, as
    // "replaced:three", and is missing from `multi`.
    Application::RegisterLogCallback([&](const std::string& c, const std::string&, engine::LogType) {
        single.push_back("replaced:" + c);
    });
    engine::Debug::Log("three");
    // A null callback empties the slot, so "four" is recorded nowhere.
    Application::RegisterLogCallback(nullptr);
    engine::Debug::Log("four");
    engine::Debug::SetEcho(true);
    EXPECT_EQ(single, (std::vector<std::string>{"one", "two!", "replaced:three"}));
    EXPECT_EQ(multi, (std::vector<std::string>{"one", "two"}));
}

TEST(Screen, SizeIsSettableHeadless) {
    engine::Screen::SetResolution(960, 640);
    EXPECT_EQ(engine::Screen::width(), 960);
    EXPECT_EQ(engine::Screen::height(), 640);
    // The refused call leaves the earlier 960 in place rather than going back to the default of
    // 1136.
    engine::Screen::SetResolution(0, -5);  // ignored
    EXPECT_EQ(engine::Screen::width(), 960);
    engine::Screen::Reset();
    EXPECT_EQ(engine::Screen::width(), 1136);
}

TEST(SystemInfo, HostFactsAndOverrides) {
    EXPECT_GE(engine::SystemInfo::processorCount(), 1);
    EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier().size(), 32u);
    // Two calls must agree, so the identifier can't be made afresh each time.
    EXPECT_EQ(engine::SystemInfo::deviceUniqueIdentifier(), engine::SystemInfo::deviceUniqueIdentifier());
    // Override takes a whole set of facts, so the test starts from the current ones and changes
    // just two.
    auto facts = engine::SystemInfo::facts();
    facts.deviceModel = "iPhone6,2";
    facts.systemMemorySize = 1024;
    engine::SystemInfo::Override(facts);
    EXPECT_EQ(engine::SystemInfo::deviceModel(), "iPhone6,2");
    EXPECT_EQ(engine::SystemInfo::systemMemorySize(), 1024);
    engine::SystemInfo::Reset();
    EXPECT_EQ(engine::SystemInfo::deviceModel(), "Headless");
}

}  // namespace
}  // namespace application_test
