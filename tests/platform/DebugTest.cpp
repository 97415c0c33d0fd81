#include <gtest/gtest.h>

#include "support/LogCapture.h"

TEST(Debug, ListenersSeeLinesAtOrAboveTheMinimumLevel) {
    testsupport::LogCapture capture;
    engine::Debug::SetEcho(false);
    engine::Debug::Log("plain");
    engine::Debug::LogError("broken");
    engine::Debug::SetMinimumLevel(engine::LogType::Warning);
    engine::Debug::Log("dropped");
    engine::Debug::SetMinimumLevel(engine::LogType::Log);
    engine::Debug::SetEcho(true);
    EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"plain", "broken"}));
    EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"broken"}));
}
