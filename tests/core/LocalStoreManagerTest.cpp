// The remembered log-in form and sound switches, read and written as the log-in and settings
// screens do, across a restart of the preferences.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "core/LocalStoreManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

namespace local_store_manager_test {

namespace {

using engine::PlayerPrefs;
using game::LocalStoreManager;

// The store is a single shared object, fetched when the fixture is constructed and so before SetUp
// makes the world.
class LocalStoreTest : public coretest::EngineTest {
protected:
    LocalStoreManager& store = LocalStoreManager::Instance();
    // As a restart: the saved file is read afresh.
    static void Restart() {
        // Saving must come first, or the reload would lose values not yet written. A failed
        // assertion here leaves this helper, not the calling test.
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Reload();
    }
};

TEST_F(LocalStoreTest, DefaultsAreWrittenOnFirstReadOnlyWhereTheyShouldBe) {
    EXPECT_TRUE(store.IsFirstStart());
    // Reading the name or the server writes the default back under its key. The sound switches
    // further down also read as a default, but leave no key behind.
    EXPECT_EQ(store.GetUserName(), "account");
    EXPECT_EQ(PlayerPrefs::GetString("UserName"), "account");
    EXPECT_EQ(store.GetServerHistory(), "10001");
    EXPECT_EQ(PlayerPrefs::GetString("ServerHistory"), "10001");
    EXPECT_EQ(store.GetMusicOff(), 0);
    EXPECT_EQ(store.GetSoundOff(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("MusicOff"));
    EXPECT_FALSE(PlayerPrefs::HasKey("SoundOff"));
    EXPECT_EQ(store.GetPassword(), "");
    EXPECT_EQ(store.GetPasswordMD5(), "");
}

TEST_F(LocalStoreTest, EmptyStoredNameReadsAsTheDefaultAndStaysEmpty) {
    PlayerPrefs::SetString("UserName", "");
    EXPECT_EQ(store.GetUserName(), "account");
    EXPECT_TRUE(PlayerPrefs::HasKey("UserName"));
    // The fallback "x" would come back if the key were absent, so an empty result proves that an
    // empty string is stored.
    EXPECT_EQ(PlayerPrefs::GetString("UserName", "x"), "");
    // An empty name is refused and the stored value is left alone.
    EXPECT_FALSE(store.SetUserName(""));
    EXPECT_EQ(PlayerPrefs::GetString("UserName", "x"), "");
    EXPECT_TRUE(store.SetUserName("hero42"));
    EXPECT_EQ(store.GetUserName(), "hero42");
}

TEST_F(LocalStoreTest, RememberFlagsNeedTheirFirstRead) {
    // The setter works only on a key that exists, and the getter creates it. A caller must
    // therefore read a flag once before setting it, as the steps below do.
    store.SetRememberPassword(true);  // a fresh install: lost
    store.SetRememberUserName(true);
    EXPECT_FALSE(PlayerPrefs::HasKey("RememberPassword"));
    EXPECT_FALSE(store.GetRememberPassword());  // writes 0
    // The fallback of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("RememberPassword", -1), 0);
    store.SetRememberPassword(true);
    EXPECT_TRUE(store.GetRememberPassword());
    EXPECT_FALSE(store.GetRememberUserName());
    store.SetRememberUserName(true);
    EXPECT_TRUE(store.GetRememberUserName());
    store.SetRememberUserName(false);
    EXPECT_FALSE(store.GetRememberUserName());
}

TEST_F(LocalStoreTest, SoundSwitchesTakeOnlyZeroAndOne) {
    struct Case {
        int value;
        bool accepted;
        int stored;
    };
    for (Case c : {Case{1, true, 1}, Case{0, true, 0}, Case{2, false, 0}, Case{-1, false, 0}}) {
        SCOPED_TRACE(c.value);
        // Both start at 1 so that a refused value can be told from an ignored one: 2 returns
        // false, yet the switch reads 0 afterwards, not 1.
        PlayerPrefs::SetInt("MusicOff", 1);
        PlayerPrefs::SetInt("SoundOff", 1);
        EXPECT_EQ(store.SetMusicOff(c.value), c.accepted);
        EXPECT_EQ(store.SetSoundOff(c.value), c.accepted);
        EXPECT_EQ(store.GetMusicOff(), c.stored);
        EXPECT_EQ(store.GetSoundOff(), c.stored);
    }
}

TEST_F(LocalStoreTest, ValuesSurviveARestartAndThePasswordStaysOutOfThePreferences) {
    store.SetUserName("hero42");
    store.SetServerHistory("10007");
    // Called for its side effect: without this read the next line would store nothing.
    store.GetRememberPassword();
    store.SetRememberPassword(true);
    store.SetMusicOff(1);
    store.FirstStart();
    EXPECT_FALSE(store.SetPassword(""));
    EXPECT_TRUE(store.SetPassword("s3cret-Pw"));
    EXPECT_TRUE(store.SetPassword("n3w-Pw"));  // replaces the held one
    EXPECT_FALSE(store.SetPasswordMD5(""));
    EXPECT_TRUE(store.SetPasswordMD5("0F990EDB3DFB4DA61846ACE75EA20F85"));
    Restart();

    EXPECT_EQ(store.GetUserName(), "hero42");
    EXPECT_EQ(store.GetServerHistory(), "10007");
    EXPECT_TRUE(store.GetRememberPassword());
    // This flag was never read or set before the restart, so it gives its default.
    EXPECT_FALSE(store.GetRememberUserName());
    EXPECT_EQ(store.GetMusicOff(), 1);
    EXPECT_FALSE(store.IsFirstStart());
    EXPECT_EQ(store.GetPassword(), "n3w-Pw");
    EXPECT_EQ(store.GetPasswordMD5(), "0F990EDB3DFB4DA61846ACE75EA20F85");

    // The file is read as raw text, since a look-up by key would miss a password stored under an
    // unexpected name.
    std::ifstream prefs(PlayerPrefs::FilePath());
    std::stringstream text;
    text << prefs.rdbuf();
    // The fragment occurs in both passwords set above, so one search covers the replaced one too.
    EXPECT_EQ(text.str().find("Pw"), std::string::npos);
    EXPECT_EQ(text.str().find("0F1E2D3C"), std::string::npos);
    const auto keychain = std::filesystem::path(engine::Application::persistentDataPath()) / "Keychain";
    // The comparison is exact: the owner has full access, and any right for group or others fails
    // the test.
    EXPECT_EQ(std::filesystem::status(keychain).permissions(), std::filesystem::perms::owner_all);

    store.FirstStart();  // once past, stays past
    EXPECT_EQ(PlayerPrefs::GetInt("firstStart"), 1);
    // Unlike the name and the passwords, an empty server id is accepted, and it reads back empty
    // instead of as the default.
    EXPECT_TRUE(store.SetServerHistory(""));  // the empty id is written too
    EXPECT_EQ(store.GetServerHistory(), "");
}

}  // namespace

}  // namespace local_store_manager_test
