// The kit's user record archived under the installation's key, read back in a second world.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "platform/device/Keychain.h"
#include "platform/engine/Application.h"
#include "platform/engine/AtomicFile.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MVeskoUtil.h"
#include "sdk/stats/MyToast.h"
#include "platform/device/ViewDriver.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace user_record_test {

namespace {

// Three World scopes run in turn over one folder. The first writes the archive and its key, the
// second reads the record back with both present, and the third reads it once the key is deleted.
TEST(SdkUserRecord, AnArchivedRecordReadsBackInASecondWorldAndAToastOverTheOverlayFades) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // archive.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sdk-user-record-" + std::to_string(::getpid()));
    // A run that was cut short under the same process id may have left an archive here.
    std::filesystem::remove_all(folder);
    // Declared outside the scopes because the second World compares its keychain entry with the
    // key made in the first.
    std::string key;
    {
        engine::testing::World first;
        engine::Application::SetPersistentDataPath(folder);
        testsupport::LogCapture log;
        sdk::UserInfo user("tok-123", "13800138000", "UU-1", "SU-1", "42");
        ASSERT_TRUE(user.ArchiveTo("info.vesko"));
        // The test stores no key itself, so ArchiveTo has to have put one in the keychain by now,
        // or this dereference has no value.
        key = *device::Keychain::Get(sdk::UserInfo::kRecordKeyItem);
        EXPECT_EQ(key.size(), 16u);
        const std::string file = *engine::AtomicFile::Read(folder / "info.vesko");
        // The aid "42" is not searched for: two characters can turn up by chance in enciphered
        // bytes.
        for (const char* clear : {"tok-123", "13800138000", "UU-1", "SU-1"})
            EXPECT_EQ(file.find(clear), std::string::npos) << clear << " stands in clear in the file";
        EXPECT_EQ(file.find(key), std::string::npos) << "the key is not in the archive";
        for (const std::string& line : log.Lines()) {
            EXPECT_EQ(line.find(key), std::string::npos) << line;
            EXPECT_EQ(line.find("tok-123"), std::string::npos) << line;
        }
    }
    {
        engine::testing::World second;
        engine::Application::SetPersistentDataPath(folder);
        auto back = sdk::UserInfo::UnarchiveFrom("info.vesko");
        ASSERT_TRUE(back);
        EXPECT_EQ(back->token, "tok-123");
        EXPECT_EQ(back->phoneNo, "13800138000");
        EXPECT_EQ(back->UUID, "UU-1");
        EXPECT_EQ(back->sourceUUID, "SU-1");
        EXPECT_EQ(back->aid, "42");
        // Equality with the first World's key shows that unarchiving reuses the stored key and
        // makes no new one.
        EXPECT_EQ(device::Keychain::Get(sdk::UserInfo::kRecordKeyItem), key) << "one key per installation";

        // A toast 20 points above the bottom over a loading overlay: both in the view dump.
        device::UIView* root = device::UIApplication::rootViewController()->view.get();
        sdk::MVeskoUtil::startLoading(root);
        sdk::MyToast::showWithText_bottomOffset("Saved", 20);
        std::string dump = device::ViewDriver::Dump();
        EXPECT_NE(dump.find("#9999"), std::string::npos) << dump;
        EXPECT_NE(dump.find("UIActivityIndicatorView #8999"), std::string::npos) << dump;
        EXPECT_NE(dump.find("\"Saved\""), std::string::npos) << dump;
        // The clock moves 2.3 seconds, enough for the toast to fade and leave the view tree, while
        // the overlay stays until it is stopped.
        second.Advance(2.3f);
        dump = device::ViewDriver::Dump();
        EXPECT_EQ(dump.find("\"Saved\""), std::string::npos) << dump;
        EXPECT_EQ(dump.find("id=toast"), std::string::npos) << dump;
        EXPECT_NE(dump.find("#9999"), std::string::npos) << "only the overlay remains\n" << dump;
    }
    {
        // Another installation (no key kept) reads no field of the record.
        engine::testing::World third;
        engine::Application::SetPersistentDataPath(folder);
        // The archive stays on disk, so the missing key is what separates this read from the
        // second World's.
        ASSERT_TRUE(device::Keychain::Delete(sdk::UserInfo::kRecordKeyItem));
        auto other = sdk::UserInfo::UnarchiveFrom("info.vesko");
        // A record object still comes back without the key. Callers must test its fields, not just
        // the returned pointer.
        ASSERT_TRUE(other);
        EXPECT_FALSE(other->token);
        EXPECT_FALSE(other->aid);
    }
    std::filesystem::remove_all(folder);
}

}  // namespace

}  // namespace user_record_test
