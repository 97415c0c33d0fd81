/*
 * Checks how the cipher keys and initialization vectors are put together from three sources: the
 * bundled JSON, a file in the data folder, and command-line arguments. Load layers them in that
 * order, later ones winning, and reports which sources it used and whether it rejected one.
 * Install then makes the result current in CryptoConstant, which the whole process shares, so the
 * fixture resets it after each test. A faulty override is dropped whole, and its values must not
 * reach the log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "net/Crypto.h"
#include "net/CryptoConstant.h"
#include "net/NetSettings.h"
#include "support/LogCapture.h"

namespace net_settings_test {

namespace {

using game::CryptoConstant;
using game::NetSettings;

// A complete base whose texts all have the length their names give. Each value is different, so a
// setting stored under the wrong name shows, and the section beside crypto must be ignored.
const char* kBundled = R"({
  "other": { "ignored": true },
  "crypto": {
    "DES_KEY_LEN8": "desKey01", "DES_IV_LEN8": "desIv-01",
    "AES_KEY_LEN16": "aesKey-sixteen01", "AES_IV_LEN16": "aesIv--sixteen01",
    "DES3_KEY_LEN24": "des3Key-twenty-four-0001", "DES3_IV_LEN8": "des3Iv01"
  }
})";

class NetSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Debug::SetEcho(false);
        // The folder name contains the test's name, so tests do not find each other's override
        // file.
        dir_ = std::filesystem::temp_directory_path() /
               ("netsettings-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir_);
        CryptoConstant::Reset();
        engine::Debug::SetEcho(true);
    }
    // Overwrites the file of an earlier call, so a loop can reuse it. The temporary stream is
    // closed before the path is returned.
    std::filesystem::path Write(const std::string& text) {
        const auto path = dir_ / NetSettings::kDataFileName;
        std::ofstream(path) << text;
        return path;
    }
    std::filesystem::path dir_;
};

// The bundled file is complete and its keys work with the ciphers.
TEST_F(NetSettingsTest, BundledResourceIsComplete) {
    std::ifstream in(std::filesystem::path(CLIENT_SOURCE_DIR) / "resources/Config/NetSettings.json");
    ASSERT_TRUE(in);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The override file does not exist, which is allowed: the bundled text alone must supply every
    // setting.
    const auto settings = NetSettings::Load(text, dir_ / "absent.json", {});
    ASSERT_TRUE(settings);
    settings->Install();
    // Six bytes do not fill a DES block of 8 or an AES block of 16, so the comparison below also
    // checks that the exact length comes back.
    const std::vector<uint8_t> frame = {0, 0, 0, 2, 'h', 'i'};
    for (int type : {1, 3, 4}) {
        const auto wire = game::Crypto::EncryptMessage(type, frame);
        ASSERT_TRUE(wire) << type;
        EXPECT_EQ(game::Crypto::DecryptMessage(type, *wire), frame);
    }
}

// The data folder's file overrides the bundled values, and the command line overrides both.
TEST_F(NetSettingsTest, OverridesApplyInOrder) {
    const auto file = Write(R"({ "crypto": { "DES_KEY_LEN8": "fileKey1", "AES_IV_LEN16": "fileIv-sixteen01" } })");
    // Covers both spellings of the option, as two arguments and joined by an equals sign;
    // arguments that are not its own are passed over. DES_KEY_LEN8 is set in all three sources and
    // ends as argsKey1, while AES_KEY_LEN16 is only bundled and stays.
    const std::vector<std::string> args = {"--data", "x", "--net-setting", "DES_KEY_LEN8=argsKey1",
                                           "--net-setting=DES3_IV_LEN8=argsIv01"};
    NetSettings::LoadReport report;
    const auto settings = NetSettings::Load(kBundled, file, args, &report);
    ASSERT_TRUE(settings);
    EXPECT_EQ(report.sources, (std::vector<std::string>{"bundled", "data folder", "command line"}));
    EXPECT_FALSE(report.rejected);
    EXPECT_EQ(settings->keys.DES_KEY_LEN8, "argsKey1");
    EXPECT_EQ(settings->keys.AES_IV_LEN16, "fileIv-sixteen01");
    EXPECT_EQ(settings->keys.DES3_IV_LEN8, "argsIv01");
    EXPECT_EQ(settings->keys.AES_KEY_LEN16, "aesKey-sixteen01");
    settings->Install();
    EXPECT_EQ(CryptoConstant::Current().DES_KEY_LEN8, "argsKey1");
}

// A bad source is rejected whole with a reason naming the setting, never the value.
TEST_F(NetSettingsTest, BadOverridesAreRejectedWhole) {
    testsupport::LogCapture log;
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> args;
        const char* reason;
    };
    // The short key row also carries a valid AES_KEY_LEN16, which must be dropped with the bad
    // one. The text that is not ASCII has 7 characters but 8 bytes in UTF-8, so counting bytes
    // alone would let it through.
    const Case cases[] = {
        {"short key", R"({"crypto":{"AES_KEY_LEN16":"fileIv-sixteen01","DES_KEY_LEN8":"seven77"}})", {},
         "DES_KEY_LEN8 must be 8 characters"},
        {"not ASCII", R"({"crypto":{"DES_IV_LEN8":"caf\u00e9-iv"}})", {}, "DES_IV_LEN8"},
        {"unknown name", R"({"crypto":{"DES_KEY":"fileKey1"}})", {}, "unknown setting \"DES_KEY\""},
        {"not JSON", "{crypto", {}, "not a JSON object"},
        {"number", R"({"crypto":{"DES_KEY_LEN8":12345678}})", {}, "DES_KEY_LEN8 is not a text"},
        {"argument length", "{}", {"--net-setting", "AES_KEY_LEN16=tooShortValue"}, "AES_KEY_LEN16 must be 16"},
        {"argument form", "{}", {"--net-setting", "AES_KEY_LEN16"}, "without NAME=VALUE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.Clear();
        NetSettings::LoadReport report;
        const auto settings = NetSettings::Load(kBundled, Write(c.file), c.args, &report);
        // A rejected override is not fatal: the bundled values are complete, so settings still
        // come back with the report flagged.
        ASSERT_TRUE(settings);
        EXPECT_TRUE(report.rejected);
        EXPECT_EQ(settings->keys.AES_KEY_LEN16, "aesKey-sixteen01");
        EXPECT_EQ(settings->keys.DES_KEY_LEN8, "desKey01");
        EXPECT_TRUE(log.Contains(c.reason)) << (log.Lines().empty() ? "" : log.Lines().front());
        for (const auto& line : log.Lines()) {
            // These are the values from the rejected sources, the valid one included; the log may
            // name a setting but not show its text.
            EXPECT_EQ(line.find("seven77"), std::string::npos);
            EXPECT_EQ(line.find("fileIv-sixteen01"), std::string::npos);
            EXPECT_EQ(line.find("tooShortValue"), std::string::npos);
        }
    }
}

TEST_F(NetSettingsTest, IncompleteSettingsAreNotUsable) {
    testsupport::LogCapture log;
    // With no other source to fill the gaps, one setting out of six gives no result at all, and
    // the log lists the missing names.
    EXPECT_FALSE(NetSettings::Load(R"({"crypto":{"DES_KEY_LEN8":"desKey01"}})", dir_ / "absent.json", {}));
    EXPECT_TRUE(log.Contains("missing DES_IV_LEN8, AES_KEY_LEN16"));
    // An empty array is valid JSON but not an object, so it supplies no settings.
    EXPECT_FALSE(NetSettings::Load("[]", dir_ / "absent.json", {}));
}

}  // namespace
}  // namespace net_settings_test
