// The order service's settings: the command line over the bundled and data-folder files.
#include <gtest/gtest.h>

#include "bridge/native/OrderServiceSettings.h"
#include "platform/engine/AtomicFile.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace order_settings_command_line_test {

namespace {

using game::native::OrderServiceSettings;

TEST(OrderSettingsCommandLine, AssignmentsGoOverTheFilesAndABadOneKeepsNothing) {
    engine::testing::World world;
    OrderServiceSettings::Use(std::nullopt);
    ASSERT_TRUE(engine::AtomicFile::Write(world.dataPath() / "OrderService.json",
                                          R"({"production": {"paymentHost": "http://folder.test", "seed": "s1"}})"));
    ASSERT_TRUE(OrderServiceSettings::SetCommandLine(
        {"--frames", "1", "--order-setting", "production.seed=line-seed", "--order-setting=debug.passportHost=http://d.test"}));
    const OrderServiceSettings& s = OrderServiceSettings::Current();
    EXPECT_EQ(s.production.paymentHost, "http://folder.test");
    EXPECT_EQ(s.production.seed, "line-seed");
    EXPECT_EQ(s.debug.passportHost, "http://d.test");

    testsupport::LogCapture log;
    for (const char* bad : {"staging.seed=x-value", "production.colour=x-value", "production.seed", "seed=x-value"})
        EXPECT_FALSE(OrderServiceSettings::SetCommandLine({"--order-setting", bad})) << bad;
    EXPECT_FALSE(OrderServiceSettings::SetCommandLine({"--order-setting"}));
    EXPECT_FALSE(log.Contains("x-value")) << "no value is logged";
    EXPECT_EQ(OrderServiceSettings::Current().production.seed, "line-seed") << "a refused line keeps the last one";
    ASSERT_TRUE(OrderServiceSettings::SetCommandLine({}));
    EXPECT_EQ(OrderServiceSettings::Current().production.seed, "s1");
    OrderServiceSettings::Use(std::nullopt);
}

}  // namespace

}  // namespace order_settings_command_line_test
