// Form requests against the local HTTP peer. Asynchronous results reach the main thread only on
// a turn of the main loop, so the tests step the world; the wall-clock bound is there because the
// transfers run on real sockets.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "peers/HttpPeer.h"
#include "platform/device/FormRequest.h"
#include "platform/device/RunLoop.h"
#include "support/World.h"

namespace form_request_test {

using namespace std::chrono_literals;
using device::FormRequest;

namespace {

// Writes each delegate call down as one text, so a comparison of the whole list checks the kind of
// call, its detail and that it came just once.
class Recorder : public device::FormRequestDelegate {
public:
    void requestFinished(FormRequest& r) override { calls.push_back("finished " + std::to_string(r.tag)); }
    void requestFailed(FormRequest& r) override { calls.push_back("failed " + r.error()); }
    std::vector<std::string> calls;
};

class FormRequests : public ::testing::Test {
protected:
    // Steps the world until the predicate holds, or gives false once the given seconds of real
    // time have passed. The predicate is asked before the clock, so a condition that already holds
    // needs no step and one met on the last step still counts.
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.Step();
            // Leaves the transfer real time to move on its socket; without the pause the loop
            // would spin through frames while nothing has arrived yet.
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    engine::testing::World world;
    // Declared after the world, so the peer is destroyed before it.
    peers::HttpPeer http;
};

TEST_F(FormRequests, FieldsGoInTheOrderSetAndAReSetMovesToTheEnd) {
    http.SetReply("/form", {200, "ok", "text/plain"});
    auto r = FormRequest::Make(http.Url("/form"));
    r->setPostValue("a", "1");
    r->setPostValue("b", "x y&z");
    // Setting "a" again drops its first place and value: the order a, b becomes b, a. In the value
    // of "b" the space turns into %20 and the & into %26, so the & cannot be read as the start of
    // another field.
    r->setPostValue("a", "2");
    EXPECT_EQ(r->postBody(), "b=x%20y%26z&a=2");
    ASSERT_TRUE(r->startSynchronous());
    auto got = http.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].body, "b=x%20y%26z&a=2");

    auto get = FormRequest::Make(http.Url("/form?q=1"), FormRequest::Method::Get);
    ASSERT_TRUE(get->startSynchronous());
    got = http.received();
    // The peer keeps what it received over the whole test, so each request is found at the next
    // index: 0, then 1, then 2 for the upload.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].method, "GET");
    EXPECT_EQ(got[1].query, "q=1");

    auto upload = FormRequest::Make(http.Url("/form"));
    upload->setPostValue("id", "7");
    upload->addData("file", {'z', 'i', 'p'}, "trace.zip", "application/zip");
    EXPECT_EQ(upload->postBody(), "") << "a form with a file goes as multipart";
    ASSERT_TRUE(upload->startSynchronous());
    got = http.received();
    ASSERT_EQ(got.size(), 3u);
    // With a file added, the plain field travels as a part of its own beside it, so both are
    // looked up by name.
    const auto* file = got[2].FindPart("file");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->fileName, "trace.zip");
    EXPECT_EQ(file->content, "zip");
    ASSERT_NE(got[2].FindPart("id"), nullptr);
    EXPECT_EQ(got[2].FindPart("id")->content, "7");
}

TEST_F(FormRequests, AnyStatusFinishesWithItsHeadersAndBody) {
    http.SetReply("/broken", {500, "{\"error\":\"busy\"}", "application/json"});
    // "你好" in GB18030, as the top-up service answers.
    http.SetReply("/gb", {200, "\xC4\xE3\xBA\xC3", "text/plain; charset=GB18030"});

    auto broken = FormRequest::Make(http.Url("/broken"));
    auto recorder = std::make_shared<Recorder>();
    // The test keeps its own share of the recorder, so this pointer stays good to the end.
    Recorder* seen = recorder.get();
    broken->setDelegate(recorder);
    broken->startAsynchronous();
    ASSERT_TRUE(RunUntil([&] { return !seen->calls.empty(); }));
    // The tag was never set and reads 0. A 500 goes to the finished call, so a caller has to look
    // at the status code to tell a refusal from a success.
    EXPECT_EQ(seen->calls, std::vector<std::string>{"finished 0"});
    EXPECT_EQ(broken->responseStatusCode(), 500);
    EXPECT_EQ(broken->responseString(), "{\"error\":\"busy\"}");
    EXPECT_EQ(broken->error(), "");
    EXPECT_EQ(broken->errorDomain(), "") << "an answer on any status is no failure";
    EXPECT_EQ(broken->errorCode(), 0);

    auto gb = FormRequest::Make(http.Url("/gb"), FormRequest::Method::Get);
    ASSERT_TRUE(gb->startSynchronous());
    // Header names are matched without regard to case, and a header that did not come reads as an
    // empty text.
    EXPECT_EQ(gb->responseHeader("content-TYPE"), "text/plain; charset=GB18030");
    EXPECT_EQ(gb->responseHeader("X-Missing"), "");
    // The two characters take two bytes each in GB18030 and three each in UTF-8: responseData
    // keeps the 4 bytes as they came, while responseString converts them to 6.
    EXPECT_EQ(gb->responseString(FormRequest::Encoding::GB18030), "\xE4\xBD\xA0\xE5\xA5\xBD");
    EXPECT_EQ(gb->responseData().size(), 4u);
}

TEST_F(FormRequests, HandlersRunAfterAFrameAndTheRequestKeepsItsOwnerUntilThen) {
    http.SetReply("/ok", {200, "done", "text/plain"});
    auto owner = std::make_shared<Recorder>();
    // Tells when the last share of the recorder is gone without keeping it alive itself.
    std::weak_ptr<Recorder> watch = owner;
    // Good only while the request holds the recorder; once the watch has expired it must not be
    // followed.
    Recorder* seen = owner.get();
    std::vector<std::string> blocks;
    {
        auto r = FormRequest::Make(http.Url("/ok"));
        r->tag = 5;
        r->userInfo["file"] = "trace.zip";
        // Moving the pointer leaves the request as the only owner, so the life of the recorder
        // shows how long the request holds its delegate.
        r->setDelegate(std::move(owner));
        r->setCompletionBlock([&](FormRequest& done) { blocks.push_back(done.userInfo["file"]); });
        r->startAsynchronous();
    }  // the caller lets go of the request at once
    // The last handle of the caller is gone, yet the started request counts as in flight and lives
    // on until its handlers have run.
    EXPECT_EQ(FormRequest::InFlight(), 1u);
    // Waits for the request to reach the peer without stepping the world; the pause after it gives
    // the answer time to come back. If a handler ran off the main loop, it would show in the next
    // check.
    ASSERT_TRUE(http.WaitFor(1, 5s));
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(seen->calls.empty()) << "nothing runs between frames";
    EXPECT_FALSE(watch.expired()) << "the request keeps its owner";
    // The expired watch is the sign that the request let its delegate go, so the block's output
    // and the in-flight count are checked after it.
    ASSERT_TRUE(RunUntil([&] { return watch.expired(); }));
    // The userInfo set before the start is still on the request that the block is given.
    EXPECT_EQ(blocks, std::vector<std::string>{"trace.zip"});
    EXPECT_EQ(FormRequest::InFlight(), 0u);
}

TEST_F(FormRequests, ATimeOutFailsTheRequest) {
    http.SetReply("/slow", {200, "late", "text/plain"});
    // The time-out is 10 seconds unless it is set.
    http.DelayReply("/slow", 1500ms);
    auto recorder = std::make_shared<Recorder>();
    Recorder* seen = recorder.get();
    auto r = FormRequest::Make(http.Url("/slow"));
    EXPECT_EQ(r->timeOutSeconds(), 10.0);
    r->setTimeOutSeconds(0.3);
    r->setDelegate(recorder);
    r->startAsynchronous();
    // The three times have to keep their order: the request gives up at 0.3 s, the wait ends at
    // 1.2 s and the peer answers at 1.5 s. A failure seen within the wait therefore cannot come
    // from the late reply.
    ASSERT_TRUE(RunUntil([&] { return !seen->calls.empty(); }, 1.2f));
    EXPECT_EQ(seen->calls, std::vector<std::string>{std::string("failed ") + FormRequest::kTimedOut});
    EXPECT_TRUE(r->isFailed());
    EXPECT_EQ(r->errorDomain(), "NSURLErrorDomain");
    // This is NSURLErrorTimedOut in Foundation's numbering.
    EXPECT_EQ(r->errorCode(), -1001);
    EXPECT_EQ(r->responseData().size(), 0u);
}

// Every failure is in the one URL-loading domain, with a code of its kind.
TEST_F(FormRequests, EachKindOfFailureHasItsOwnCodeInTheURLDomain) {
    std::string closed;
    {
        peers::HttpPeer gone;
        // Only the address outlives the block; the peer is destroyed with it, which leaves the
        // port closed.
        closed = gone.Url("/x");
    }  // nobody listens on that port any more
    http.SetReply("/reset", {200, "never", "text/plain"});
    http.ResetConnection("/reset");
    http.SetReply("/cut", {200, "a body cut short", "text/plain"});
    // The reply is 16 bytes long, so stopping at 4 breaks an answer that had already begun. That
    // counts as a lost connection, the same as one reset before any answer.
    http.TruncateBody("/cut", 4);
    struct Case {
        std::string url;
        long code;
    };
    // The last address is malformed because of the space in its host name.
    const Case cases[] = {
        {closed, -1004},                // cannot connect
        {http.Url("/reset"), -1005},    // connection lost
        {http.Url("/cut"), -1005},      // lost in the body
        {"http://bad host/x", -1000},   // malformed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Every address is tried both ways, since a synchronous and an asynchronous start must
        // report the same code.
        auto sync = FormRequest::Make(c.url);
        sync->setTimeOutSeconds(5);
        EXPECT_FALSE(sync->startSynchronous());
        EXPECT_EQ(sync->errorDomain(), "NSURLErrorDomain");
        EXPECT_EQ(sync->errorCode(), c.code) << sync->error();
        EXPECT_FALSE(sync->error().empty());

        auto async = FormRequest::Make(c.url);
        async->setTimeOutSeconds(5);
        // 0 stands for "no answer yet", which works because every expected code is below zero.
        long seen = 0;
        async->setFailedBlock([&](FormRequest& r) { seen = r.errorCode(); });
        async->startAsynchronous();
        // The failed block writes to a local of this round, so the round must not end before the
        // block has run.
        ASSERT_TRUE(RunUntil([&] { return seen != 0; }));
        EXPECT_EQ(seen, c.code);
    }

    // Cancelled while a synchronous start waits (by a call the wait runs).
    http.SetReply("/slow", {200, "late", "text/plain"});
    // Neither the answer nor the time-out comes before 60 seconds, so it is the cancel at 0.05 s
    // that ends the wait.
    http.DelayReply("/slow", 60s);  // no answer while the test runs
    auto waited = FormRequest::Make(http.Url("/slow"));
    waited->setTimeOutSeconds(60);
    // Queued before the start, because startSynchronous then holds this thread; the call can run
    // only because the wait keeps turning the main loop.
    device::RunLoop::PerformAfterDelay(0.05, [&] { waited->cancel(); });
    EXPECT_FALSE(waited->startSynchronous());
    EXPECT_EQ(waited->errorDomain(), "NSURLErrorDomain");
    // This is NSURLErrorCancelled, so a caller can tell its own cancel from a network failure.
    EXPECT_EQ(waited->errorCode(), -999);
}

TEST_F(FormRequests, AURLWithoutAHostFailsAtOnce) {
    struct Case {
        const char* url;
        const char* error;
        long code;  // bad URL, unsupported URL
    };
    // The first four have no host: nothing at all, an empty place before the path, a port alone,
    // and a user name with nothing behind the @. The last has a host, but its scheme is not
    // supported.
    const Case cases[] = {
        {"", FormRequest::kNoHost, -1000},
        {"http:///user/IpServlet", FormRequest::kNoHost, -1000},
        {"https://:8443/x", FormRequest::kNoHost, -1000},
        {"http://user@/x", FormRequest::kNoHost, -1000},
        {"ftp://example.test/x", FormRequest::kBadScheme, -1002},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        auto sync = FormRequest::Make(c.url);
        EXPECT_FALSE(sync->startSynchronous());
        EXPECT_EQ(sync->error(), c.error);
        EXPECT_EQ(sync->errorDomain(), "NSURLErrorDomain");
        EXPECT_EQ(sync->errorCode(), c.code);

        auto recorder = std::make_shared<Recorder>();
        Recorder* seen = recorder.get();
        auto async = FormRequest::Make(c.url);
        async->setDelegate(recorder);
        async->startAsynchronous();
        // The request's state changes inside startAsynchronous, while the delegate hears of it on
        // the next step. Code that starts a request can thus finish its own work before a handler
        // runs, even for a bad address.
        EXPECT_TRUE(async->isFailed()) << "failed before any transfer";
        EXPECT_TRUE(seen->calls.empty()) << "its handler still waits for the main loop";
        world.Step();
        EXPECT_EQ(seen->calls, std::vector<std::string>{std::string("failed ") + c.error});
    }
    EXPECT_TRUE(http.received().empty());
}

TEST_F(FormRequests, SynchronousStartsWorkOnAWorkerAndKeepTheMainLoopTurning) {
    http.SetReply("/ip", {200, "127.0.0.1", "text/plain"});
    // Written on the worker and read here only after join, which orders the two, so it needs no
    // lock.
    std::string fromWorker;
    // The main thread stands in join and gives no turns meanwhile, so a synchronous start on a
    // worker must finish without the main loop.
    std::thread worker([&] {
        auto r = FormRequest::Make(http.Url("/ip"), FormRequest::Method::Get);
        r->setTimeOutSeconds(3);
        if (r->startSynchronous()) fromWorker = r->responseString();
    });
    worker.join();
    EXPECT_EQ(fromWorker, "127.0.0.1");

    // The peer answers only once the main loop ran what it handed over, and a delayed call
    // made before the start runs during the wait too.
    std::atomic<bool> handedRan{false};
    bool delayedRan = false;
    http.OnRequest("/wait", [&](const peers::HttpPeer::Request&) {
        device::RunLoop::RunOnMainThread([&] { handedRan = true; });
        // The bound turns a main loop that stands still into the answer "stuck" instead of a test
        // that hangs.
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!handedRan && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
        return peers::HttpPeer::Reply{200, handedRan ? "turned" : "stuck", "text/plain"};
    });
    device::RunLoop::PerformAfterDelay(0, [&] { delayedRan = true; });
    auto r = FormRequest::Make(http.Url("/wait"));
    ASSERT_TRUE(r->startSynchronous());
    EXPECT_EQ(r->responseString(), "turned");
    EXPECT_TRUE(delayedRan);
}

// https keeps the certificate checks: a self-signed server is refused until its authority is
// added, and then answers.
TEST(FormRequestsTls, AnUnknownAuthorityIsRefusedAndAnAddedOneLetsTheRequestThrough) {
    // A plain test with its own world, since the peer of the fixture is made without TLS.
    engine::testing::World world;
    peers::HttpPeer::Options options;
    options.tls = true;
    peers::HttpPeer https(options);
    https.SetReply("/hello", {200, "hi", "text/plain"});
    // rfind from position 0 can match only at the start, so this checks the prefix.
    ASSERT_EQ(https.Url("/hello").rfind("https://", 0), 0u);

    auto refused = FormRequest::Make(https.Url("/hello"), FormRequest::Method::Get);
    EXPECT_FALSE(refused->startSynchronous());
    EXPECT_TRUE(refused->isFailed());
    EXPECT_FALSE(refused->error().empty());
    // This is NSURLErrorServerCertificateUntrusted, a code apart from the connection failures
    // above.
    EXPECT_EQ(refused->errorCode(), -1202) << "the certificate does not check";
    EXPECT_TRUE(https.received().empty()) << "no request crosses an unchecked connection";

    auto trusted = FormRequest::Make(https.Url("/hello"), FormRequest::Method::Get);
    // The authority is given to this one request and has to be set before its start.
    trusted->setCAFile(https.caFile().string());
    ASSERT_TRUE(trusted->startSynchronous()) << trusted->error();
    EXPECT_EQ(trusted->responseStatusCode(), 200);
    EXPECT_EQ(trusted->responseString(), "hi");
    // The count is one after two starts, so the refused request never reached the peer.
    EXPECT_EQ(https.received().size(), 1u);
}

}  // namespace

}  // namespace form_request_test
