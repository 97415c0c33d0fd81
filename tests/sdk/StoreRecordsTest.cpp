// The store SDK's account records: the saved-account rule, both files' round trips under the
// installation's keys, and what a record under another key or no archive reads as.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/device/Keychain.h"
#include "platform/engine/AtomicFile.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/store/AccountRecords.h"
#include "sdk/store/MKVCPToolConstants.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace store_records_test {

namespace {

using sdk::MPassPortModel;
using sdk::PassportList;
using sdk::SavedAccounts;

PassportList List(std::initializer_list<std::tuple<const char*, const char*, const char*>> entries) {
    PassportList l;
    for (const auto& [a, p, f] : entries) l.push_back(std::make_shared<MPassPortModel>(a, p, f));
    return l;
}

std::string Shape(const PassportList& l) {
    std::string s;
    for (const auto& e : l) s += e->account.value_or("-") + ":" + e->password.value_or("-") + ":" + e->fast.value_or("-") + " ";
    return s;
}

PassportList Ten(bool lastOneKey) {
    PassportList l;
    for (int i = 0; i < 10; ++i)
        l.push_back(std::make_shared<MPassPortModel>(std::string("a").append(std::to_string(i)), "p",
                                                     i == 9 && lastOneKey ? "1" : "0"));
    return l;
}

TEST(StoreRecords, TheSavedAccountRuleKeepsTenNewestFirst) {
    struct Case {
        const char* name;
        PassportList before;
        const char* account;
        const char* password;
        std::string after;
    };
    const Case cases[] = {
        {"into an empty list", {}, "hero", "p1", "hero:p1:0 "},
        {"the first entry again, a new password", List({{"hero", "p1", "0"}, {"mage", "m", "0"}}), "hero", "p2",
         "hero:p2:0 mage:m:0 "},
        {"an entry further down moves to the front", List({{"b", "1", "0"}, {"c", "2", "0"}, {"hero", "p1", "0"}}),
         "hero", "p2", "hero:p2:0 b:1:0 c:2:0 "},
        {"a one-key entry stays with its password", List({{"b", "1", "0"}, {"hero", "gen", "1"}}), "hero", "p2",
         "b:1:0 hero:gen:1 "},
        {"names differing in case are two", List({{"Hero", "p1", "0"}}), "hero", "p2", "hero:p2:0 Hero:p1:0 "},
        {"an eleventh drops the oldest", Ten(false), "new", "n",
         "new:n:0 a0:p:0 a1:p:0 a2:p:0 a3:p:0 a4:p:0 a5:p:0 a6:p:0 a7:p:0 a8:p:0 "},
        {"a one-key eleventh stays and the tenth goes", Ten(true), "new", "n",
         "new:n:0 a0:p:0 a1:p:0 a2:p:0 a3:p:0 a4:p:0 a5:p:0 a6:p:0 a7:p:0 a9:p:1 "},
    };
    for (const Case& c : cases) {
        PassportList list = c.before;
        SavedAccounts::Insert(list, std::make_shared<MPassPortModel>(c.account, c.password, "0"));
        EXPECT_EQ(Shape(list), c.after) << c.name;
    }
}

TEST(StoreRecords, BothFilesRoundTripEncryptedAndReadNothingUnderAnotherKey) {
    engine::testing::World world;
    testsupport::LogCapture log;
    sdk::MKVCPUserInfo user("tok-1", "", "UUIDHEX", "uuid-plain", "10001", "app-42", "ident-9", "", "", "hero",
                            "s3cret", "", "chan-3", std::nullopt, std::nullopt);
    ASSERT_TRUE(user.ArchiveTo());
    SavedAccounts::Save(std::string("0"), std::string("0"), std::string("hero"), std::string("s3cret"), std::string("36"));
    SavedAccounts::Save(std::string("0"), std::string("0"), std::string("mage"), std::string(""), std::string("36"));
    SavedAccounts::Save(std::string("0"), std::string("0"), std::string("nopass"), std::nullopt, std::string("36"));
    for (const char* file : {"info.vesko", "datalist.txt"}) {
        const auto perms = std::filesystem::status(sdk::CMVeskoUtil::getFilePath(file)).permissions();
        EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none) << file << " is the owner's only";
        const std::string text = *engine::AtomicFile::Read(sdk::CMVeskoUtil::getFilePath(file));
        for (const char* clear : {"s3cret", "ident-9", "tok-1", "hero", "mage"})
            EXPECT_EQ(text.find(clear), std::string::npos) << clear << " in clear in " << file;
    }
    auto read = sdk::MKVCPUserInfo::UnarchiveFrom();
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->identity, "ident-9");
    EXPECT_EQ(read->password, "s3cret");
    EXPECT_EQ(read->appchannel, "chan-3");
    EXPECT_EQ(read->platformid, std::nullopt);
    EXPECT_EQ(Shape(SavedAccounts::Read()), "mage::0 hero:s3cret:0 ") << "an empty password saves, a missing one not";
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("s3cret"), std::string::npos) << line;

    // Another installation's keys: the records read with their fields none.
    ASSERT_TRUE(device::Keychain::Set(SavedAccounts::kKeyItem, "AnotherKey13c"));
    ASSERT_TRUE(device::Keychain::Set(sdk::UserInfo::kRecordKeyItem, "Another16chKey00"));
    const PassportList other = SavedAccounts::Read();
    ASSERT_EQ(other.size(), 2u);
    EXPECT_EQ(other[0]->account, std::nullopt);
    auto foreign = sdk::MKVCPUserInfo::UnarchiveFrom();
    ASSERT_NE(foreign, nullptr);
    EXPECT_EQ(foreign->identity, std::nullopt);

    // A list file that is no archive reads empty and is replaced at the next save.
    ASSERT_TRUE(engine::AtomicFile::Write(sdk::CMVeskoUtil::getFilePath("datalist.txt"), "not an archive"));
    EXPECT_TRUE(SavedAccounts::Read().empty());
    EXPECT_TRUE(log.Contains("saved-account list is no archive"));
    SavedAccounts::Save(std::string("0"), std::string("0"), std::string("hero"), std::string("x"), std::string("36"));
    EXPECT_EQ(Shape(SavedAccounts::Read()), "hero:x:0 ");
}

TEST(StoreRecords, TakingOverASavedRecordCarriesTheRunningAppIdAndThePayCenterNeedsFourTexts) {
    engine::testing::World world;
    sdk::MKVCPToolConstants::Recreate();
    auto& s = sdk::MKVCPToolConstants::getInstance();
    EXPECT_EQ(&s, &sdk::MKVCPToolConstants::alloc());
    EXPECT_EQ(s.gameId, -1);
    EXPECT_TRUE(s.isFloatmenu);
    EXPECT_EQ(s.userInfo, nullptr);
    sdk::MKVCPUserInfo saved;
    saved.appid = "old-app";
    saved.identity = "ident";
    ASSERT_TRUE(saved.ArchiveTo());
    s.userInfo = std::make_shared<sdk::MKVCPUserInfo>();
    s.userInfo->appid = "app-42";
    auto taken = sdk::MKVCPUserInfo::TakeOverSaved();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(s.userInfo, taken);
    EXPECT_EQ(taken->appid, "app-42");
    EXPECT_EQ(taken->identity, "ident");

    s.showPayCenter("hero", "36", "", "9");
    EXPECT_EQ(s.payAccount, std::nullopt) << "an empty text changes nothing";
    s.showPayCenter("hero", "36", "300", "9");
    EXPECT_EQ(s.payAccount, "hero");
    EXPECT_EQ(s.payAccessId, "300");
    EXPECT_EQ(s.payFrom, "1");
    EXPECT_EQ(s.areaID, "0");
    sdk::MKVCPToolConstants::Recreate();
}

}  // namespace

}  // namespace store_records_test
