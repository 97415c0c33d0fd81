// The game logger writes in debug builds only, the text exactly as given at every level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/BadInput.h"
#include "core/Logger.h"
#include "platform/engine/Debug.h"
#include "support/LogCapture.h"

namespace logger_test {

namespace {

using game::Logger;

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override { wasDebug = engine::Debug::isDebugBuild(); }
    void TearDown() override { engine::Debug::set_isDebugBuild(wasDebug); }
    bool wasDebug = true;
};

TEST_F(LoggerTest, DebugBuildWritesTheTextUnchangedAtEveryLevel) {
    engine::Debug::set_isDebugBuild(true);
    testsupport::LogCapture log;
    Logger::Log("connect 10.0.0.1:8000");
    Logger::LogWarning("slow reply");
    Logger::LogError("can't find ui : X");
    Logger::Log(12);
    Logger::LogWarning(0.5f);
    Logger::LogError(true);
    Logger::Log(std::string("a [ff0000]b[-]"));
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{"connect 10.0.0.1:8000", "slow reply", "can't find ui : X", "12",
                                        "0.5", "True", "a [ff0000]b[-]"}));
    EXPECT_TRUE(log.Errors().empty());  // no level of its own in the engine log
}

TEST_F(LoggerTest, OtherBuildsWriteNothing) {
    engine::Debug::set_isDebugBuild(false);
    testsupport::LogCapture log;
    Logger::Log("one");
    Logger::LogWarning("two");
    Logger::LogError("three");
    Logger::LogError(3);
    EXPECT_TRUE(log.Lines().empty());
}

// Bad outside input is written in every build: as the logger's line where the logger writes, as an
// error line where it does not.
TEST_F(LoggerTest, BadInputReachesTheLogInEveryBuild) {
    engine::Debug::set_isDebugBuild(true);
    {
        testsupport::LogCapture log;
        game::ReportBadInput("Soldier: row 3: not a number");
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"Soldier: row 3: not a number"});
        EXPECT_TRUE(log.Errors().empty());
    }
    engine::Debug::set_isDebugBuild(false);
    testsupport::LogCapture log;
    game::ReportBadInput("Soldier: row 3: not a number");
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Soldier: row 3: not a number"});
}

}  // namespace

}  // namespace logger_test
