#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/LogCapture.h"

namespace debug_test {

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

// A line logged on another thread (the network thread's, say) may be on its way to a listener while
// the listener's owner removes it: the removal waits for that call to end, and afterwards the
// listener gets nothing more, so its owner can go.
TEST(Debug, RemovingAListenerWaitsForItsCallOnAnotherThreadAndNothingReachesItAfter) {
    engine::Debug::SetEcho(false);
    std::atomic<bool> inside{false}, release{false};
    std::atomic<int> calls{0};
    const int id = engine::Debug::AddListener([&](engine::LogType, std::string_view) {
        ++calls;
        inside = true;
        while (!release) std::this_thread::yield();
        inside = false;
    });
    std::thread logger([] { engine::Debug::Log("from the network thread"); });
    while (!inside) std::this_thread::yield();
    std::atomic<bool> insideAtReturn{true};
    std::thread remover([&] {
        engine::Debug::RemoveListener(id);
        insideAtReturn = inside.load();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the removal, if it did not wait, returns meanwhile
    release = true;
    logger.join();
    remover.join();
    EXPECT_FALSE(insideAtReturn) << "the removal returned while the listener ran";
    engine::Debug::Log("after the removal");
    EXPECT_EQ(calls, 1);
    engine::Debug::SetEcho(true);
}

TEST(Debug, AListenerMayRemoveItselfWhileItRuns) {
    engine::Debug::SetEcho(false);
    int calls = 0, id = 0;
    id = engine::Debug::AddListener([&](engine::LogType, std::string_view) {
        ++calls;
        engine::Debug::RemoveListener(id);
    });
    engine::Debug::Log("first");
    engine::Debug::Log("second");
    EXPECT_EQ(calls, 1);
    engine::Debug::SetEcho(true);
}

}  // namespace debug_test
