// The kit's one state object and the SDKs' settings.
#include <gtest/gtest.h>

#include <unistd.h>

#include "platform/device/DeviceViews.h"
#include "platform/engine/AtomicFile.h"
#include "sdk/stats/SdkSettings.h"
#include "sdk/stats/ToolConstants.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace kit_state_test {

namespace {

using sdk::SdkSettings;
using sdk::ToolConstants;

TEST(KitState, EveryWayOfMakingItGivesTheOneObjectMadeByTheCreationSteps) {
    engine::testing::World world;
    SdkSettings::Reset();
    ToolConstants::Recreate();
    ToolConstants& a = ToolConstants::getInstance();
    EXPECT_EQ(&ToolConstants::alloc(), &a);
    EXPECT_EQ(&a.copy(), &a);
    EXPECT_EQ(&ToolConstants::getInstance(), &a);
    // The bundle's "config" property list gives the registration address.
    EXPECT_EQ(a.HTTP_ADDRESS, "http://127.0.0.1:18080/register/");
    EXPECT_EQ(a.gameId, -1);
    EXPECT_EQ(a.caijiIp, SdkSettings::Get("collectionProductionAddress"));
    EXPECT_FALSE(a.caijiIp.empty());
    EXPECT_EQ(a.updateFlag, "1");
    EXPECT_TRUE(a.languageDic.empty());
    EXPECT_FALSE(a.isDebug);

    sdk::FormFields form;
    form.Set("accessId", "old");
    form.Set("name", "x");
    ToolConstants::initRequest(form);
    std::vector<std::string> names;
    for (const auto& [n, v] : form.fields) names.push_back(n);
    EXPECT_EQ(names, (std::vector<std::string>{"name", "accessId", "accessPasswd", "accessType", "returnType", "extendValue"}));
    EXPECT_EQ(form.fields[1].second, "16");
    EXPECT_EQ(form.fields[2].second, SdkSettings::Get("registrationAccessPassword"));

    // The logging switch: nothing is written until "canPrintLog9999://" can be opened.
    testsupport::LogCapture log;
    ToolConstants::Log("kit line one");
    device::UIApplication::setCanOpenScheme("canPrintLog9999", true);
    ToolConstants::Log("kit line two");
    EXPECT_FALSE(log.Contains("kit line one"));
    EXPECT_TRUE(log.Contains("kit line two"));
}

TEST(KitState, CreationReadsTheConfigPropertyList) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / ("kit-config-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    ASSERT_TRUE(engine::AtomicFile::Write(root / "config.plist", R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>serverIP</key><string>http://reg.example.test</string><key>n</key><integer>3</integer></dict></plist>)"));
    // The SDK settings the creation reads come from the bundled resources.
    ASSERT_TRUE(engine::AtomicFile::Write(root / "Config/StatisticsKit.json", R"({"collectionProductionAddress": "http://c.test/actionimp.json"})"));
    ASSERT_TRUE(engine::AtomicFile::Write(root / "Config/StoreSdk.json", "{}"));
    {
        engine::testing::World world(engine::testing::World::Options{root});
        SdkSettings::Reset();
        ToolConstants::Recreate();
        EXPECT_EQ(ToolConstants::getInstance().HTTP_ADDRESS, "http://reg.example.test");
        EXPECT_EQ(ToolConstants::getInstance().caijiIp, "http://c.test/actionimp.json");
    }
    SdkSettings::Reset();
    std::filesystem::remove_all(root);
}

TEST(SdkSettingsLoad, BundledThenDataFolderThenCommandLineAndABadOverrideIsRefused) {
    engine::testing::World world;
    SdkSettings::Reset();
    const std::string bundled = SdkSettings::Get("webHost");
    ASSERT_FALSE(bundled.empty());
    ASSERT_TRUE(engine::AtomicFile::Write(world.dataPath() / "StoreSdk.json", R"({"webHost": "http://data.test"})"));
    SdkSettings::LoadReport report;
    ASSERT_TRUE(SdkSettings::Load(world.dataPath(), {}, &report));
    EXPECT_EQ(report.sources, (std::vector<std::string>{"bundled", "data folder"}));
    EXPECT_EQ(SdkSettings::Get("webHost"), "http://data.test");
    const std::vector<std::string> args = {"--sdk-setting", "webHost=http://line.test",
                                           "--sdk-setting=ipEchoHost=http://echo.test", "--other"};
    ASSERT_TRUE(SdkSettings::Load(world.dataPath(), args, &report));
    EXPECT_EQ(report.sources, (std::vector<std::string>{"bundled", "data folder", "command line"}));
    EXPECT_EQ(SdkSettings::Get("webHost"), "http://line.test");
    EXPECT_EQ(SdkSettings::Get("ipEchoHost"), "http://echo.test");

    struct Bad {
        std::vector<std::string> args;
        std::string dataFile;
        const char* says;
    };
    const Bad bads[] = {
        {{"--sdk-setting=noSuchSetting=1"}, "", "unknown setting \"noSuchSetting\""},
        {{"--sdk-setting=novalue"}, "", "needs NAME=VALUE"},
        {{"--sdk-setting"}, "", "needs NAME=VALUE"},
        {{}, R"({"ipEchoHost": "x"})", "unknown setting \"ipEchoHost\""},  // a statistics name in the store's file
        {{}, R"({"storeServiceAddress": 5})", "\"storeServiceAddress\" is not a text"},
        {{}, "not json", "is not a JSON object"},
    };
    for (const Bad& b : bads) {
        testsupport::LogCapture log;
        if (!b.dataFile.empty()) {
            ASSERT_TRUE(engine::AtomicFile::Write(world.dataPath() / "StoreSdk.json", b.dataFile));
        }
        EXPECT_FALSE(SdkSettings::Load(world.dataPath(), b.args, &report)) << b.says;
        EXPECT_TRUE(report.rejected);
        EXPECT_TRUE(log.Contains(b.says)) << b.says;
        EXPECT_FALSE(log.Contains("http://data.test")) << "no value is logged";
        ASSERT_TRUE(engine::AtomicFile::Write(world.dataPath() / "StoreSdk.json", R"({"storeServiceAddress": "http://data.test"})"));
    }
    SdkSettings::Reset();
}

}  // namespace

}  // namespace kit_state_test
