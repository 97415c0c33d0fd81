#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/engine/LogText.h"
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

// A printed line is well-formed UTF-8 with no control character, whatever the message held; what
// already was printable text comes out as it went in.
TEST(Debug, PrintedLinesEscapeControlCharactersAndBytesThatAreNotUtf8) {
    struct Case {
        const char* name;
        std::string message;
        std::string printed;
    };
    const Case cases[] = {
        {"plain and Chinese text", "网络连接已断开 ok", "网络连接已断开 ok"},
        {"a four-byte character", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
        {"C0 controls and DEL", "a\x1b[2J\r\n\tb\x7f", "a\\x1b[2J\\x0d\\x0a\\x09b\\x7f"},
        {"C1 controls, each of their two bytes", "\xC2\x85\xC2\x9F\xC2\xA0", "\\xc2\\x85\\xc2\\x9f\xC2\xA0"},
        {"a lone continuation byte and a cut sequence", "\x80x\xE4\xB8", "\\x80x\\xe4\\xb8"},
        {"an overlong form and a surrogate half", "\xC0\xAF\xED\xA0\x80", "\\xc0\\xaf\\xed\\xa0\\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::PrintableLogText(c.message), c.printed) << c.name;
}

}  // namespace debug_test
