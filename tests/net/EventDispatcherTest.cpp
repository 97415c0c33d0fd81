// The dispatcher: handler table, the queue from socket threads, delivery on the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "net/EventDispatcher.h"
#include "net/TestRecords.h"
#include "platform/engine/Debug.h"
#include "support/LogCapture.h"

namespace event_dispatcher_test {

namespace {

using namespace game;

struct Delivered {
    std::vector<std::pair<int32_t, int32_t>> seen;  // (id, record's a)
};

std::shared_ptr<MessageBody> Pair(int32_t a) {
    auto r = std::make_shared<codectest::MixedEndianPair>();
    r->setA(a);
    return r;
}

EventDispatcher::EventHandler Recorder(Delivered& d, int32_t throwOn = -1) {
    return EventDispatcher::EventHandler(
        &d, [&d, throwOn](int32_t id, const void*, std::shared_ptr<MessageBody> args) {
            auto r = RecordCast<codectest::MixedEndianPair>(args);
            if (r && r->getA() == throwOn) throw std::runtime_error("handler failed");
            d.seen.emplace_back(id, r ? r->getA() : -1);
        });
}

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::set_isDebugBuild(true); }
    EventDispatcher dispatcher;
    Delivered d;
    testsupport::LogCapture log;
};

TEST_F(EventDispatcherTest, QueuedMessagesWaitForTheMainThreadAndArriveInOrder) {
    dispatcher.Register(7, Recorder(d));
    dispatcher.Dispatch(7, nullptr, Pair(1));
    dispatcher.Dispatch(7, nullptr, Pair(2));
    EXPECT_TRUE(d.seen.empty());
    dispatcher.OnUpdate();
    EXPECT_EQ(d.seen, (std::vector<std::pair<int32_t, int32_t>>{{7, 1}, {7, 2}}));
    dispatcher.OnUpdate();
    EXPECT_EQ(d.seen.size(), 2u);  // delivered once
}

// A reply awaited is counted until a message of its id has been handled, no longer once its
// handler goes or its connection ends; a failed send takes its wait back.
TEST_F(EventDispatcherTest, AnAwaitedReplyCountsUntilItIsHandledItsHandlerGoesOrItsConnectionEnds) {
    int game = 0, fight = 0;
    dispatcher.Register(8, Recorder(d));
    dispatcher.Register(9, Recorder(d));
    dispatcher.Await(8, &game);
    dispatcher.Await(8, &game);
    dispatcher.Await(9, &fight);
    EXPECT_EQ(dispatcher.AwaitedCount(), 3u);
    dispatcher.Dispatch(8, nullptr, Pair(1));
    EXPECT_EQ(dispatcher.AwaitedCount(), 3u) << "queued is not handled yet";
    dispatcher.OnUpdate();
    EXPECT_EQ(dispatcher.AwaitedCount(), 2u) << "one reply ends one wait";
    dispatcher.Dispatch(7, nullptr, Pair(2));  // another id, no handler
    dispatcher.OnUpdate();
    EXPECT_EQ(dispatcher.AwaitedCount(), 2u);
    dispatcher.ForgetAwaited(&game);
    EXPECT_EQ(dispatcher.AwaitedCount(), 1u) << "no reply comes over a closed connection";
    dispatcher.Remove(9);
    EXPECT_EQ(dispatcher.AwaitedCount(), 0u) << "no one waits for a reply without handler";
    dispatcher.Await(8, &fight);
    dispatcher.Await(8, &game);
    dispatcher.Unawait(8, &game);
    dispatcher.Unawait(8, &game);  // nothing more to take back
    EXPECT_EQ(dispatcher.AwaitedCount(), 1u);
}

TEST_F(EventDispatcherTest, UnhandledIdsAreDroppedWithAWarningAndEmptyHandlersSilently) {
    dispatcher.Dispatch(40962, nullptr, Pair(1));
    EXPECT_TRUE(log.Contains("Dispatch: has no id matched for:40962"));
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
    dispatcher.Register(8, nullptr);
    log.Clear();
    dispatcher.Dispatch(8, nullptr, Pair(1));
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
    EXPECT_TRUE(log.Lines().empty());
}

// A receiver missing from the scenes shows once per id, by number and name, however often the
// server sends; registering the handler later delivers as usual.
TEST_F(EventDispatcherTest, AReplyWithoutHandlerIsLoggedOncePerIdWithItsName) {
    for (int i = 0; i < 3; ++i) dispatcher.Dispatch(0xAA07, nullptr, Pair(i));
    dispatcher.Dispatch(0xAA06, nullptr, Pair(9));
    dispatcher.Dispatch(0x7ABC, nullptr, Pair(9));  // no name
    EXPECT_EQ(log.Count("has no id matched for:"), 3u);
    EXPECT_EQ(log.Count("Dispatch: has no id matched for:43527 (0xAA07 SERVER_INTOFIGHT_RESP)"), 1u);
    EXPECT_EQ(log.Count("Dispatch: has no id matched for:43526 (0xAA06 SERVER_FIGHT_END_RESP)"), 1u);
    EXPECT_EQ(log.Count("Dispatch: has no id matched for:31420 (0x7ABC)"), 1u);
    dispatcher.Register(0xAA07, Recorder(d));
    dispatcher.Dispatch(0xAA07, nullptr, Pair(4));
    dispatcher.OnUpdate();
    EXPECT_EQ(d.seen, (std::vector<std::pair<int32_t, int32_t>>{{0xAA07, 4}}));
}

TEST_F(EventDispatcherTest, ASecondRegistrationReplacesTheFirstAndRemovalSkipsQueuedMessages) {
    Delivered first;
    dispatcher.Register(7, Recorder(first));
    dispatcher.Register(7, Recorder(d));
    dispatcher.Register(9, Recorder(d));
    dispatcher.Dispatch(7, nullptr, Pair(1));
    dispatcher.Dispatch(9, nullptr, Pair(2));
    dispatcher.Dispatch(7, nullptr, Pair(3));
    dispatcher.Remove(9);
    dispatcher.Remove(12345);  // nothing registered: nothing happens
    dispatcher.OnUpdate();
    EXPECT_TRUE(first.seen.empty());
    EXPECT_EQ(d.seen, (std::vector<std::pair<int32_t, int32_t>>{{7, 1}, {7, 3}}));
}

TEST_F(EventDispatcherTest, AThrowingHandlerIsLoggedAndTheRestOfTheBatchIsStillDelivered) {
    dispatcher.Register(7, Recorder(d, 2));  // throws on the record with a = 2
    dispatcher.Register(9, Recorder(d));
    const std::pair<int32_t, int32_t> batch[] = {{7, 1}, {7, 2}, {9, 3}, {7, 4}, {9, 5}};
    for (auto& [id, a] : batch) dispatcher.Dispatch(id, nullptr, Pair(a));
    dispatcher.OnUpdate();
    EXPECT_EQ(d.seen, (std::vector<std::pair<int32_t, int32_t>>{{7, 1}, {9, 3}, {7, 4}, {9, 5}}));
    EXPECT_EQ(log.Count("handler failed"), 1u);
    EXPECT_TRUE(log.Contains("Handler of message 7 failed: handler failed"));
    dispatcher.OnUpdate();
    EXPECT_EQ(d.seen.size(), 4u);  // delivered once, the failed one included
    dispatcher.Dispatch(9, nullptr, Pair(6));
    dispatcher.OnUpdate();
    EXPECT_EQ(d.seen.back(), std::make_pair(9, 6));
}

// A release build writes nothing through the game logger, yet a handler that failed on a reply
// still reaches the log, as an error line.
TEST_F(EventDispatcherTest, AThrowingHandlerIsReportedAsAnErrorInAReleaseBuildToo) {
    engine::Debug::set_isDebugBuild(false);
    dispatcher.Register(7, Recorder(d, 2));
    dispatcher.Dispatch(7, nullptr, Pair(2));
    dispatcher.OnUpdate();
    engine::Debug::set_isDebugBuild(true);
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Handler of message 7 failed: handler failed"});
}

TEST_F(EventDispatcherTest, AHandlerMayRemoveItselfAndMessagesQueuedMeanwhileWaitANextFrame) {
    dispatcher.Register(
        7, EventDispatcher::EventHandler(&d, [&](int32_t id, const void*, std::shared_ptr<MessageBody>) {
            d.seen.emplace_back(id, 0);
            dispatcher.Dispatch(8, nullptr, Pair(1));
            dispatcher.Remove(7);
        }));
    dispatcher.Register(8, Recorder(d));
    dispatcher.Dispatch(7, nullptr, Pair(0));
    dispatcher.Dispatch(7, nullptr, Pair(0));
    dispatcher.OnUpdate();
    EXPECT_EQ(d.seen.size(), 1u);
    dispatcher.OnUpdate();
    EXPECT_EQ(d.seen, (std::vector<std::pair<int32_t, int32_t>>{{7, 0}, {8, 1}}));
}

TEST_F(EventDispatcherTest, MessagesFromManyThreadsKeepEachThreadsOrder) {
    constexpr int kThreads = 3, kEach = 200;
    dispatcher.Register(7, Recorder(d));
    std::vector<std::thread> threads;
    std::atomic<int> done{0};
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) dispatcher.Dispatch(7, nullptr, Pair(t * 1000 + i));
            done++;
        });
    // The main thread drains while the socket threads are still queueing.
    for (int frames = 0; frames < 100000 && (done < kThreads || dispatcher.PendingCount() > 0); ++frames)
        dispatcher.OnUpdate();
    for (auto& t : threads) t.join();
    dispatcher.OnUpdate();
    ASSERT_EQ(d.seen.size(), size_t(kThreads * kEach));
    std::vector<int> next(kThreads, 0);
    for (auto& [id, a] : d.seen) {
        int t = a / 1000;
        EXPECT_EQ(a % 1000, next[t]++);
    }
}

TEST_F(EventDispatcherTest, TheMainThreadSleepsUntilAMessageIsQueued) {
    dispatcher.Register(7, Recorder(d));
    // Nothing queued, and a dropped message of an unhandled id does not count.
    dispatcher.Dispatch(8, nullptr, Pair(0));
    EXPECT_FALSE(dispatcher.WaitForMessages(std::chrono::milliseconds(1)));
    // One from a socket thread wakes the wait (the long time-out only bounds a broken wake-up).
    std::thread socket([this] { dispatcher.Dispatch(7, nullptr, Pair(1)); });
    EXPECT_TRUE(dispatcher.WaitForMessages(std::chrono::seconds(30)));
    socket.join();
    // Already waiting: true at once, and the message is still there for OnUpdate.
    EXPECT_TRUE(dispatcher.WaitForMessages(std::chrono::seconds(0)));
    dispatcher.OnUpdate();
    EXPECT_EQ(d.seen, (std::vector<std::pair<int32_t, int32_t>>{{7, 1}}));
    EXPECT_FALSE(dispatcher.WaitForMessages(std::chrono::milliseconds(1)));
}

}  // namespace
}  // namespace event_dispatcher_test
