// Preferences as the player sees them across runs: values survive a restart, a crash while
// saving keeps the previous file, a damaged file is set aside and the client starts clean.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "TempFolder.h"
#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/LogCapture.h"

namespace player_prefs_test {

namespace {

using engine::Application;
using engine::PlayerPrefs;

// GoogleTest builds a new fixture for each test, so each one works in its own TempFolder, and
// SetUp points the persistent data path there before the body makes any of the static PlayerPrefs
// calls.
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Application::SetPersistentDataPath(folder.path()); }
    // rfind with position 0 can match only at the start of the name, so "PlayerPrefs.json" also
    // finds "PlayerPrefs.json.corrupt-" copies. The paths are gathered first, so a caller may
    // delete the files while looping over the result; their order is unspecified.
    std::vector<std::filesystem::path> FilesNamed(const std::string& prefix) const {
        std::vector<std::filesystem::path> out;
        for (auto& e : std::filesystem::directory_iterator(folder.path()))
            if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path());
        return out;
    }
    servicestest::TempFolder folder;
};

TEST_F(PlayerPrefsTest, ValuesSurviveARestart) {
    EXPECT_EQ(PlayerPrefs::GetInt("LockJoystick", 1), 1);  // default when never written
    // Stores 0 because the reads use 1 as default; a 0 after the reload can then come only from
    // the file.
    PlayerPrefs::SetInt("LockJoystick", 0);
    PlayerPrefs::SetFloat("Volume", 0.75f);
    // JSON has no literal for NaN, so this value tests a special case of the format. It is checked
    // with isnan because NaN compares unequal even to itself.
    PlayerPrefs::SetFloat("Broken", std::nanf(""));
    // The three escaped bytes are one UTF-8 character, so text outside ASCII has to come back byte
    // for byte.
    PlayerPrefs::SetString("LastServer", "Server \xE5\x8C\x97");
    PlayerPrefs::SetInt("Gone", 5);
    PlayerPrefs::DeleteKey("Gone");
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "PlayerPrefs.json"));

    PlayerPrefs::SetInt("Unsaved", 1);
    PlayerPrefs::Reload();  // as a restart: unsaved changes are gone, saved ones are back
    EXPECT_FALSE(PlayerPrefs::HasKey("Unsaved"));
    EXPECT_EQ(PlayerPrefs::GetInt("LockJoystick", 1), 0);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.75f);
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("Broken")));
    EXPECT_EQ(PlayerPrefs::GetString("LastServer"), "Server \xE5\x8C\x97");
    EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
    // One type per key: reading as another type gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("Volume", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetString("LockJoystick", "none"), "none");

    // The deletion needs its own Save; without it Reload would read the earlier file and bring the
    // keys back.
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_FALSE(PlayerPrefs::HasKey("LockJoystick"));
}

TEST_F(PlayerPrefsTest, CrashDuringSaveKeepsThePreviousFile) {
    PlayerPrefs::SetInt("Music", 1);
    PlayerPrefs::SetString("Account", "first");
    ASSERT_TRUE(PlayerPrefs::Save());
    // Keeps the whole file content, so the comparison after the failed save catches any changed
    // byte and not just the two values.
    const std::string before = *engine::AtomicFile::Read(PlayerPrefs::FilePath());

    PlayerPrefs::SetInt("Music", 0);
    PlayerPrefs::SetString("Account", "second");
    // Arms the failure for the next write only, so it must come after the first Save, which has to
    // succeed, and right before the second.
    engine::AtomicFile::CrashNextWriteAfterForTesting(10);
    {
        testsupport::LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Save());
        EXPECT_TRUE(log.Contains("save failed"));
    }
    // The interrupted write leaves its temporary file behind while the real file is unchanged: new
    // content goes to the side path first and replaces the old file only when complete.
    EXPECT_TRUE(std::filesystem::exists(engine::AtomicFile::TempPathFor(PlayerPrefs::FilePath())));
    EXPECT_EQ(*engine::AtomicFile::Read(PlayerPrefs::FilePath()), before);

    PlayerPrefs::Reload();  // the restart after the crash
    EXPECT_EQ(PlayerPrefs::GetInt("Music"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("Account"), "first");
    // Reload also clears away the leftover temporary file.
    EXPECT_FALSE(std::filesystem::exists(engine::AtomicFile::TempPathFor(PlayerPrefs::FilePath())));
}

TEST_F(PlayerPrefsTest, DamagedFilesAreSetAsideAndDefaultsUsed) {
    // Valid JSON can still count as damage: a root that is not an object, or a value that does not
    // fit its declared type. 2147483648 is one above INT32_MAX and is refused, while
    // NumbersAtTheEdgesOfTheirRangeAreKept expects 2147483647 to load.
    const char* damaged[] = {
        "{\"version\":1,\"entries\":{\"Music\":{\"type\":\"int\",\"val",  // truncated
        "\x00\x01garbage",
        "[1,2,3]",
        "{\"version\":1,\"entries\":{\"Music\":{\"type\":\"int\",\"value\":\"one\"}}}",
        "{\"version\":1,\"entries\":{\"Music\":{\"type\":\"int\",\"value\":99999999999}}}",
        // Beyond signed 64 bits (would wrap to -1), beyond 32 bits unsigned, beyond float range.
        "{\"version\":1,\"entries\":{\"Music\":{\"type\":\"int\",\"value\":18446744073709551615}}}",
        "{\"version\":1,\"entries\":{\"Music\":{\"type\":\"int\",\"value\":2147483648}}}",
        "{\"version\":1,\"entries\":{\"Music\":{\"type\":\"float\",\"value\":1e300}}}",
        "",
    };
    for (const char* content : damaged) {
        SCOPED_TRACE(content);
        // The prefix also matches the copy set aside in the previous round, so removing both makes
        // the count of one below belong to this round alone.
        for (auto& f : FilesNamed("PlayerPrefs.json")) std::filesystem::remove(f);
        folder.Write("PlayerPrefs.json", content);
        testsupport::LogCapture log;
        PlayerPrefs::Reload();
        EXPECT_FALSE(PlayerPrefs::HasKey("Music"));
        EXPECT_EQ(PlayerPrefs::GetInt("Music", 7), 7);
        EXPECT_TRUE(log.Contains("unreadable"));
        EXPECT_EQ(FilesNamed("PlayerPrefs.json.corrupt-").size(), 1u);
        // The client goes on and saves fresh preferences over the gap.
        PlayerPrefs::SetInt("Music", 1);
        EXPECT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Reload();
        EXPECT_EQ(PlayerPrefs::GetInt("Music"), 1);
    }
}

TEST_F(PlayerPrefsTest, PauseAndQuitSaveTheStore) {
    PlayerPrefs::SetInt("Graphics", 2);
    // This test never calls Save, so the value can return after Reload only if the pause
    // notification wrote it; the quit notification below is tested the same way with 3.
    Application::NotifyPause(true);
    Application::NotifyPause(false);
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Graphics"), 2);
    PlayerPrefs::SetInt("Graphics", 3);
    Application::NotifyQuit();
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Graphics"), 3);
}

TEST_F(PlayerPrefsTest, NumbersAtTheEdgesOfTheirRangeAreKept) {
    // Both ends of the 32-bit range, and the largest float written with enough digits to convert
    // back exactly, which is why the last check can use plain equality.
    folder.Write("PlayerPrefs.json",
                 "{\"version\":1,\"entries\":{\"Max\":{\"type\":\"int\",\"value\":2147483647},"
                 "\"Min\":{\"type\":\"int\",\"value\":-2147483648},"
                 "\"Big\":{\"type\":\"float\",\"value\":3.4028234663852886e38}}}");
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Max"), INT32_MAX);
    EXPECT_EQ(PlayerPrefs::GetInt("Min"), INT32_MIN);
    EXPECT_EQ(PlayerPrefs::GetFloat("Big"), std::numeric_limits<float>::max());
}

TEST_F(PlayerPrefsTest, AFolderInPlaceOfTheFileIsSetAsideLikeDamage) {
    // Creates a directory that bears the name of the preferences file.
    std::filesystem::create_directories(PlayerPrefs::FilePath());
    std::string error;
    // Read reports failure through an empty result and the error text, which here carries the
    // system's message for reading a directory.
    EXPECT_FALSE(engine::AtomicFile::Read(PlayerPrefs::FilePath(), &error));
    EXPECT_NE(error.find("Is a directory"), std::string::npos) << error;
    testsupport::LogCapture log;
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Music", 7), 7);
    EXPECT_TRUE(log.Contains("unreadable"));
    EXPECT_EQ(FilesNamed("PlayerPrefs.json.corrupt-").size(), 1u);
    PlayerPrefs::SetInt("Music", 1);
    // Saving works again only because the directory was moved away and its name is free.
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("Music"), 1);
}

TEST_F(PlayerPrefsTest, DamagedFilesSetAsideInOneSecondKeepTheirOwnNames) {
    // The rounds follow each other at once, so a name built only from the time in seconds would
    // repeat. A later copy would then replace an earlier one and its text would be missing from
    // the set.
    for (const char* content : {"first damage", "second damage", "third damage"}) {
        folder.Write("PlayerPrefs.json", content);
        PlayerPrefs::Reload();
    }
    std::set<std::string> kept;
    for (auto& f : FilesNamed("PlayerPrefs.json.corrupt-")) kept.insert(*engine::AtomicFile::Read(f));
    EXPECT_EQ(kept, (std::set<std::string>{"first damage", "second damage", "third damage"}));
}

}  // namespace
}  // namespace player_prefs_test
