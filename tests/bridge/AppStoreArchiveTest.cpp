// The App Store component: the account data and the encrypted receipt archive.
#include <filesystem>

#include "BridgeFixture.h"
#include "bridge/native/NativeInterface.h"
#include "bridge/native/VeskoAppPay.h"
#include "bridge/native/VeskoUtil.h"
#include "platform/device/Keychain.h"
#include "platform/engine/AtomicFile.h"
#include "support/LogCapture.h"

namespace app_store_archive_test {

namespace {

namespace fs = std::filesystem;
using game::native::IAPModel;
using game::native::kReceiptArchive;
using game::native::VeskoAppPay;

// Exercises the receipt archive through IAPModel and the U3D_ entry points, then the account data
// and the text routines of the utility class. Records are saved under their order id, encrypted
// with a key that lives in the keychain, and the tests look at the raw file as well as at what is
// read back. The helpers give the file's full path, its bytes, and a record in which only order id
// and price vary. Files that cannot be read are moved aside, so saving can start again with an
// empty archive.
class AppStoreArchive : public bridgetest::BridgeTest {
protected:
    fs::path File() const { return world.dataPath() / kReceiptArchive; }
    std::string Bytes() const { return engine::AtomicFile::Read(File()).value_or("<none>"); }
    static IAPModel Record(const std::string& order, const std::string& price = "6.00") {
        return IAPModel::initWithAccount("acc-secret", "Ann", "s3", order, "com.gems.60", price, "1", "sig-xyz");
    }
};

TEST_F(AppStoreArchive, RecordsRoundTripEncryptedAndAreReplacedByOrderId) {
    // The capture starts before the first save, so it also covers the moment the key is made.
    testsupport::LogCapture log;
    ASSERT_TRUE(IAPModel::saveModelToFile(kReceiptArchive, Record("O1")));
    ASSERT_TRUE(IAPModel::saveModelToFile(kReceiptArchive, Record("O2")));
    EXPECT_EQ(IAPModel::findModelById(kReceiptArchive, "O1"), Record("O1"));
    const std::string bytes = Bytes();
    for (const char* clear : {"acc-secret", "Ann", "com.gems.60", "6.00", "sig-xyz"})
        EXPECT_EQ(bytes.find(clear), std::string::npos) << clear << " is in the archive in clear text";

    // Saving under an existing order id replaces the record: the count stays at 2 and only the
    // price of O1 changes.
    ASSERT_TRUE(IAPModel::saveModelToFile(kReceiptArchive, Record("O1", "12.00")));
    auto all = IAPModel::findAllModels(kReceiptArchive);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 2u);
    EXPECT_EQ(all->at("O1").price, "12.00");

    // The key is made once, kept in the keychain only.
    auto key = device::Keychain::Get(game::native::kArchiveKeyItem);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->size(), 16u);
    EXPECT_EQ(Bytes().find(*key), std::string::npos);
    for (const char* secret : {"acc-secret", "sig-xyz", key->c_str()}) EXPECT_FALSE(log.Contains(secret)) << secret;
    EXPECT_EQ(IAPModel::findModelById(kReceiptArchive, "O2"), Record("O2"));
    // Further saves and reads must leave the key as it was, or records written earlier could no
    // longer be decrypted.
    EXPECT_EQ(device::Keychain::Get(game::native::kArchiveKeyItem), key);
}

TEST_F(AppStoreArchive, RemovingAVerifiedReceipt) {
    U3D_RemoveVerifyReceipt("O1");  // no archive: nothing happens, nothing is made
    EXPECT_FALSE(fs::exists(File()));
    EXPECT_FALSE(device::Keychain::Get(game::native::kArchiveKeyItem));

    ASSERT_TRUE(IAPModel::saveModelToFile(kReceiptArchive, Record("O1")));
    ASSERT_TRUE(IAPModel::saveModelToFile(kReceiptArchive, Record("O2")));
    // The raw bytes are kept so that the removal of an unknown id can be compared with the file
    // itself, not just with its records.
    const std::string before = Bytes();
    U3D_RemoveVerifyReceipt("O9");
    EXPECT_EQ(Bytes(), before) << "a missing order id leaves the file byte for byte";
    U3D_RemoveVerifyReceipt("O1");
    EXPECT_FALSE(IAPModel::findModelById(kReceiptArchive, "O1"));
    EXPECT_EQ(IAPModel::findModelById(kReceiptArchive, "O2"), Record("O2"));
}

TEST_F(AppStoreArchive, AnUnreadableArchiveIsReadAsEmptyAndKeptAside) {
    // The first text has no archive structure at all. The second has the outer form, but its
    // account value is not hexadecimal and so cannot be decrypted.
    for (const char* junk : {"not an archive", R"({"$archiver":"KeyedArchive","$version":1,"$root":{"O1":)"
                                               R"({"$class":"IAPModel","account":"ZZ"}}})"}) {
        // The file is written anew in each round because the failed read has moved the previous
        // one away.
        ASSERT_TRUE(engine::AtomicFile::Write(File(), junk));
        EXPECT_FALSE(IAPModel::findModelById(kReceiptArchive, "O1"));
        EXPECT_FALSE(fs::exists(File()));
    }
    // The numbers count up, so the second unreadable file does not overwrite the first, whose
    // content is still intact.
    EXPECT_EQ(engine::AtomicFile::Read(world.dataPath() / "qlx_appstore_receipt.unreadable-1"), "not an archive");
    EXPECT_TRUE(fs::exists(world.dataPath() / "qlx_appstore_receipt.unreadable-2"));
    ASSERT_TRUE(IAPModel::saveModelToFile(kReceiptArchive, Record("O3")));
    EXPECT_EQ(IAPModel::findAllModels(kReceiptArchive)->size(), 1u);
}

TEST_F(AppStoreArchive, AccountDataFromTheGameSide) {
    VeskoAppPay& pay = VeskoAppPay::Instance();
    testsupport::LogCapture log;
    U3D_InitAppStoreUserInfo("");
    EXPECT_EQ(log.Count("userInfo is null"), 1u);
    U3D_InitAppStoreUserInfo(R"({"useraccount":"ua","accountid":"42","serverid":"3","username":"Ann",)"
                             R"("httpurl":"http://h/","gameid":"9"})");
    EXPECT_EQ((std::vector<std::string>{pay.account, pay.accountId, pay.serverId, pay.roleName, pay.httpUrl,
                                        pay.gameId}),
              (std::vector<std::string>{"ua", "42", "3", "Ann", "http://h/", "9"}));
    // Text that does not parse clears all six fields; the values of the previous call do not stay
    // behind.
    U3D_InitAppStoreUserInfo("{bad json");
    EXPECT_EQ((std::vector<std::string>{pay.account, pay.accountId, pay.serverId, pay.roleName, pay.httpUrl,
                                        pay.gameId}),
              std::vector<std::string>(6, ""));
}

TEST(VeskoUtil, Md5AndAesTextRoutines) {
    game::native::DefaultVeskoUtil util;
    EXPECT_EQ(util.md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(util.md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // AES-128-ECB: the FIPS-197 example block (key 00..0f) comes first, PKCS#7 adds a block.
    std::string fipsKey, fipsText;
    // Key bytes run 00, 01 to 0f and text bytes 00, 11 to ff.
    for (int i = 0; i < 16; ++i) {
        fipsKey += static_cast<char>(i);
        fipsText += static_cast<char>(i * 0x11);
    }
    const std::string fips = util.stringEncodeToAES(fipsText, fipsKey);
    // The text fills one 16-byte block exactly, so padding adds a whole second one: 32 bytes, or
    // 64 hex digits.
    ASSERT_EQ(fips.size(), 64u);
    EXPECT_EQ(fips.substr(0, 32), "69C4E0D86A7B0430D8CDB78070B4C55A");
    // A short key text is zero-padded; a text round-trips; a wrong key or a non-hex text does not.
    const std::string key = "0123456789abcdef";
    const std::string hex = util.stringEncodeToAES("order 17", key);
    EXPECT_EQ(hex.size(), 32u);
    EXPECT_EQ(util.stringDecodeFromAES(hex, key), "order 17");
    // The explicit length keeps the two zero bytes, which a plain C string would drop. Both keys
    // pad to the same 16 bytes.
    EXPECT_EQ(util.stringEncodeToAES("x", "k"), util.stringEncodeToAES("x", std::string("k\0\0", 3)));
    // Only inequality is checked: a wrong key usually breaks the padding, but may by chance decode
    // to some other text.
    EXPECT_NE(util.stringDecodeFromAES(hex, "another key 1234"), std::optional<std::string>("order 17"));
    EXPECT_FALSE(util.stringDecodeFromAES("XYZ", key));
}

}  // namespace

}  // namespace app_store_archive_test
