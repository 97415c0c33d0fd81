// Every test starts with the game's debug-only lines switched on, whatever the build type: the
// flag otherwise follows NDEBUG, and a test that reads the log would pass in a Debug build and
// fail in a Release one. A test that wants the shipped behaviour switches it off itself; the
// next test starts with it on again.
#include <gtest/gtest.h>

#include "platform/engine/Debug.h"

namespace {

class DebugBuildFlag : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::Debug::set_isDebugBuild(true); }
};

[[maybe_unused]] const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DebugBuildFlag);
    return true;
}();

}  // namespace
