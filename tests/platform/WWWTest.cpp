// Downloads against the local HTTP peer, and file URLs. Results reach the main thread only at a
// frame boundary, so every test steps the world; the wall-clock bound is there because the
// transfers run on real sockets, which the world's clock cannot hurry.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "peers/HttpPeer.h"
#include "platform/TempFolder.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WWW.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace www_test {

using namespace std::chrono_literals;
using engine::WWW;

namespace {

// Gives each test a world to step, a folder of small files and a peer that serves them. Members
// are destroyed in reverse order, so the peer goes before the folder it serves, and the world goes
// last.
class WWWTest : public ::testing::Test {
protected:
    WWWTest() {
        folder.Write("res/ResVersion.xml", "<ResVersion version=\"1.0.2\"/>");
        folder.Write("res/hundred.bin", std::string(100, 'x'));
        folder.Write("res/slow.bin", std::string(40, 's'));
        http.ServeFolder("/res/", folder.path() / "res");
        http.ServeFolder("/bundles/", CLIENT_TEST_BUNDLES);
    }

    // Frames until the predicate holds or `seconds` of wall time have gone.
    bool RunUntil(const std::function<bool()>& predicate, float seconds = 10.0f) {
        // The deadline uses the steady clock, which changes to the system time do not move.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
        // The predicate is tested before the first step, so a condition that already holds runs no
        // frame.
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.Step();
            // Gives the socket transfers real time to progress between frames.
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // True means only that the request ended, whether well or badly, so callers must still look at
    // error().
    bool Finish(WWW& www) { return RunUntil([&] { return www.isDone(); }); }

    engine::testing::World world;
    servicestest::TempFolder folder;
    peers::HttpPeer http;
};

TEST_F(WWWTest, GetDeliversBytesAndTextAtAFrameBoundary) {
    WWW www(http.Url("/res/ResVersion.xml?p=3"));
    EXPECT_FALSE(www.isDone());
    // Waits until the peer has seen the request without stepping the world, so the transfer is
    // under way before the next check.
    ASSERT_TRUE(http.WaitFor(1, 5s));
    // Leaves time for the reply to arrive. With no step in between, isDone() must still be false.
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(www.isDone()) << "nothing changes between frames";
    ASSERT_TRUE(Finish(www));
    EXPECT_EQ(www.error(), "");
    EXPECT_EQ(www.text(), "<ResVersion version=\"1.0.2\"/>");
    EXPECT_EQ(www.bytes().size(), www.text().size());
    EXPECT_FLOAT_EQ(www.progress(), 1.0f);
    auto got = http.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "GET");
    EXPECT_EQ(got[0].path, "/res/ResVersion.xml");
    EXPECT_EQ(got[0].query, "p=3");
}

TEST_F(WWWTest, FailuresReportTheirErrorAndNoBytes) {
    // Each case sets its fault on the peer just before its request. The expected error is compared
    // as a prefix, and left empty where only the presence of an error matters.
    struct Case {
        const char* name;
        std::function<void(peers::HttpPeer&)> fault;
        std::string path;
        std::string errorStart;  // empty: any error
    };
    std::vector<Case> cases = {
        {"absent file", [](peers::HttpPeer&) {}, "/res/absent.xml", "404 Not Found"},
        {"404 fault", [](peers::HttpPeer& p) { p.FailWithStatus("/res/ResVersion.xml", 404); }, "/res/ResVersion.xml", "404"},
        {"500 fault", [](peers::HttpPeer& p) { p.FailWithStatus("/res/ResVersion.xml", 500); }, "/res/ResVersion.xml",
         "500 Internal Server Error"},
        {"truncated body", [](peers::HttpPeer& p) { p.TruncateBody("/res/hundred.bin", 10); }, "/res/hundred.bin", ""},
        {"connection reset", [](peers::HttpPeer& p) { p.ResetConnection("/res/hundred.bin"); }, "/res/hundred.bin", ""},
        {"closed port", [](peers::HttpPeer&) {}, "closed", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The peer is shared by all cases, and several use the same path, so a fault left from one
        // would decide the next.
        http.ClearFaults();
        c.fault(http);
        // "closed" is a marker and not a path: it selects a loopback port where no server is
        // expected to listen.
        std::string url = c.path == "closed" ? "http://127.0.0.1:1/x" : http.Url(c.path);
        WWW www(url);
        ASSERT_TRUE(Finish(www));
        EXPECT_FALSE(www.error().empty());
        if (!c.errorStart.empty()) {
            EXPECT_EQ(www.error().substr(0, c.errorStart.size()), c.errorStart) << www.error();
        }
        if (std::string(c.name) == "connection reset") {
            EXPECT_EQ(www.error().find("500"), std::string::npos) << "a transport error, not a reply: " << www.error();
        }
        // The body of an error reply is not handed out either, so bytes() is empty for every kind
        // of failure.
        EXPECT_TRUE(www.bytes().empty());
        EXPECT_EQ(www.assetBundle(), nullptr);
    }
}

// The part that did arrive is withheld, so a caller cannot take it for the whole file.
TEST_F(WWWTest, TruncatedBodyIsReportedAsPartial) {
    http.TruncateBody("/res/hundred.bin", 10);
    WWW www(http.Url("/res/hundred.bin"));
    ASSERT_TRUE(Finish(www));
    EXPECT_EQ(www.error(), "Transferred a partial file");
    EXPECT_TRUE(www.bytes().empty());
}

// Each request has a body limit: a body past it fails the request (a slow one while it comes, a
// declared length before the body is read); one at the limit arrives whole; the default bounds a
// request that sets none.
TEST_F(WWWTest, ABodyPastTheRequestsLimitFailsWithTheLimitNamed) {
    struct Case {
        const char* path;
        uint64_t limit;  // 0: the default
        const char* error;
    };
    // One byte more than the default limit of 4194304.
    folder.Write("res/large.bin", std::string(WWW::kDefaultMaxBytes + 1, 'L'));
    // The 40 bytes come in pieces of 10, so a limit of 25 is passed at the third piece, when 30
    // have arrived.
    http.SlowBody("/res/slow.bin", 10, 5ms);
    for (const Case& c :
         {Case{"/res/hundred.bin", 99, "Body larger than 99 bytes"}, Case{"/res/hundred.bin", 100, ""},
          Case{"/res/slow.bin", 25, "Body larger than 25 bytes"},
          Case{"/res/large.bin", 0, "Body larger than 4194304 bytes"}}) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.limit));
        WWW www(http.Url(c.path));
        // A limit of 0 leaves the setter uncalled, so the request keeps its default.
        if (c.limit) www.set_maxBytes(c.limit);
        ASSERT_TRUE(Finish(www));
        EXPECT_EQ(www.error(), c.error);
        // Bytes must be empty exactly when an error text is expected.
        EXPECT_EQ(www.bytes().empty(), *c.error != 0);
    }
}

TEST_F(WWWTest, TimeOutCountsOnTheWorldsClock) {
    // The reply is held back for 5 seconds of real time, while the world's clock is moved to 0.9
    // and then 1.1 seconds, either side of the 1 second timeout.
    http.DelayReply("/res/ResVersion.xml", 5000ms);
    WWW www(http.Url("/res/ResVersion.xml"));
    www.set_timeout(1.0f);
    ASSERT_TRUE(http.WaitFor(1, 5s));
    world.Advance(0.9f);
    EXPECT_FALSE(www.isDone());
    world.Advance(0.2f);
    ASSERT_TRUE(www.isDone());
    EXPECT_EQ(www.error(), "Timeout was reached");
    EXPECT_TRUE(www.bytes().empty());
    // A timed-out request no longer counts as active, even though its WWW object is still in
    // scope.
    EXPECT_EQ(WWW::ActiveCount(), 0u);
}

TEST_F(WWWTest, DisposeDuringASlowBodyDropsTheLateCompletion) {
    http.SlowBody("/res/slow.bin", 10, 40ms);  // about 160 ms for the whole body
    WWW www(http.Url("/res/slow.bin"));
    // Makes sure that Dispose meets a request the peer has already received, not one still to be
    // sent.
    ASSERT_TRUE(http.WaitFor(1, 5s));
    world.Step();
    www.Dispose();
    // Dispose ends the request at once, with no frame needed.
    EXPECT_TRUE(www.isDone());
    EXPECT_EQ(www.error(), "Request disposed");
    auto until = std::chrono::steady_clock::now() + 500ms;  // long enough for the body to end
    while (std::chrono::steady_clock::now() < until) {
        world.Step();
        std::this_thread::sleep_for(5ms);
    }
    // The transfer's own ending must not replace the error set by Dispose, nor bring in any bytes.
    EXPECT_EQ(www.error(), "Request disposed");
    EXPECT_TRUE(www.bytes().empty());
    EXPECT_EQ(WWW::ActiveCount(), 0u);
}

// The counterpart to the tests above: a body that comes in pieces over several frames is no
// failure by itself.
TEST_F(WWWTest, SlowBodyStillArrivesWhole) {
    http.SlowBody("/res/slow.bin", 10, 10ms);
    WWW www(http.Url("/res/slow.bin"));
    ASSERT_TRUE(Finish(www));
    EXPECT_EQ(www.error(), "");
    EXPECT_EQ(www.text(), std::string(40, 's'));
}

TEST_F(WWWTest, PostSendsFieldsAndTheLogArchive) {
    http.SetReply("/log/upload", {200, "17", "text/plain"});
    engine::WWWForm form;
    form.AddField("id", 42);
    form.AddField("roleName", "Ann & Bo");
    // Includes a zero byte and 0xff, so a form that treated the data as text would cut or change
    // it.
    std::vector<uint8_t> zipped = {0x1f, 0x8b, 0x08, 0x00, 0xff, 0x00};
    // The last argument is sent as the content type of the part exactly as given, though "UTF-8"
    // is no media type.
    form.AddBinaryData("file", zipped, "Log.zip", "UTF-8");
    WWW www(http.Url("/log/upload"), form);
    ASSERT_TRUE(Finish(www));
    EXPECT_EQ(www.error(), "");
    EXPECT_EQ(www.text(), "17");
    auto got = http.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    const auto* id = got[0].FindPart("id");
    const auto* name = got[0].FindPart("roleName");
    const auto* file = got[0].FindPart("file");
    // All three parts must be found before the checks below read through the pointers.
    ASSERT_TRUE(id && name && file);
    EXPECT_EQ(id->content, "42");
    EXPECT_EQ(name->content, "Ann & Bo");
    EXPECT_EQ(file->fileName, "Log.zip");
    EXPECT_EQ(file->contentType, "UTF-8");
    EXPECT_EQ(file->content, std::string(zipped.begin(), zipped.end()));
}

// A form without binary data is sent as one encoded string, with fields in the order they were
// added. The space, & and = inside a value become %20, %26 and %3D, so they cannot be read as
// separators.
TEST_F(WWWTest, PostOfTextFieldsIsUrlEncoded) {
    engine::WWWForm form;
    form.AddField("account", "a b&c=d");
    form.AddField("serverId", 7);
    WWW www(http.Url("/info"), form);
    ASSERT_TRUE(Finish(www));
    EXPECT_EQ(www.error().substr(0, 3), "404");  // no route: the peer still records it
    auto got = http.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].body, "account=a%20b%26c%3Dd&serverId=7");
    auto account = got[0].params.find("account");
    ASSERT_NE(account, got[0].params.end());
    EXPECT_EQ(account->second, "a b&c=d");
}

TEST_F(WWWTest, OneCoroutineAwaitsTwoDownloads) {
    std::string first, second;
    bool ended = false;
    // The addresses are taken by value because the coroutine outlives the call that starts it: its
    // frame keeps the copies after the temporary strings are gone. The output pointers refer to
    // locals of the test, which waits for the end flag before reading them.
    auto routine = [](std::string a, std::string b, std::string* outA, std::string* outB,
                      bool* end) -> engine::Coroutine {
        // Both requests are created before the first wait, so they can run side by side. The
        // second may be finished by the time it is awaited, and the coroutine must then still go
        // on.
        WWW wa(a), wb(b);
        co_await wa;
        co_await wb;
        *outA = wa.text();
        *outB = wb.error().empty() ? std::to_string(wb.bytes().size()) : wb.error();
        *end = true;
    };
    engine::Runtime::Instance().StartCoroutine(
        routine(http.Url("/res/ResVersion.xml"), http.Url("/res/hundred.bin"), &first, &second, &ended));
    ASSERT_TRUE(RunUntil([&] { return ended; }));
    EXPECT_EQ(first, "<ResVersion version=\"1.0.2\"/>");
    EXPECT_EQ(second, "100");
    EXPECT_EQ(http.received().size(), 2u);
}

// The scheme matches in any letter case, and the rest is used as the path unchanged: a space is
// read as a space, while %20 stays three characters and finds no file.
TEST_F(WWWTest, FileUrlsReadThePathAsWritten) {
    auto spaced = folder.Write("a folder/Res Version.xml", "local list");
    auto plain = folder.Write("plain.xml", "plain list");
    struct Case {
        std::string url;
        std::string text;  // empty: an error
    };
    std::vector<Case> cases = {
        {"File://" + plain.string(), "plain list"},
        {"file://" + plain.string(), "plain list"},
        {"FILE://" + spaced.string(), "local list"},
        {"file://" + (folder.path() / "a%20folder/Res Version.xml").string(), ""},  // no percent-decoding
        {"File://" + (folder.path() / "missing.xml").string(), ""},
        {"File://" + folder.path().string(), ""},  // a folder is not a file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        WWW www(c.url);
        ASSERT_TRUE(Finish(www));
        // An empty expected text stands for failure, so this table cannot describe an empty file
        // that loads well.
        if (c.text.empty()) {
            EXPECT_FALSE(www.error().empty());
            EXPECT_TRUE(www.bytes().empty());
        } else {
            EXPECT_EQ(www.error(), "");
            EXPECT_EQ(www.text(), c.text);
        }
    }
}

// A scheme that is not served must still end the request with an error, so that code waiting on it
// is not left hanging.
TEST_F(WWWTest, OnlyHttpHttpsAndFileUrlsAreServed) {
    WWW www("ftp://127.0.0.1/x");
    ASSERT_TRUE(Finish(www));
    EXPECT_FALSE(www.error().empty());
}

TEST_F(WWWTest, ABodyThatIsNoBundleGivesANullBundleAndAReason) {
    testsupport::LogCapture log;
    WWW www(http.Url("/res/ResVersion.xml"));
    ASSERT_TRUE(Finish(www));
    EXPECT_EQ(www.assetBundle(), nullptr);
    // Asked twice on purpose: the refusal must be logged once, not once per call.
    EXPECT_EQ(www.assetBundle(), nullptr);
    EXPECT_EQ(log.Count("AssetBundle \"ResVersion.xml\" is refused: not a zip archive"), 1u);
    EXPECT_FALSE(www.bytes().empty()) << "the download itself succeeded";
}

// The whole road: a coroutine downloads a bundle built by the bundle step, opens it and
// instantiates its prefab.
TEST_F(WWWTest, CoroutineDownloadsABundleAndInstantiatesItsPrefab) {
    engine::GameObject* clone = nullptr;
    bool ended = false;
    // As with the two downloads, the address is copied into the coroutine's frame, and results
    // leave through pointers to the test's locals.
    auto routine = [](std::string url, engine::GameObject** out, bool* end) -> engine::Coroutine {
        WWW www(url);
        co_await www;
        engine::AssetBundle* bundle = www.assetBundle();
        // A missing bundle or prefab is skipped so that the end flag is still set. The test then
        // fails on the null clone instead of running into the time bound.
        if (bundle) {
            auto* prefab = dynamic_cast<engine::GameObject*>(bundle->mainAsset());
            // The copy is made before the bundle is unloaded, and the checks after the coroutine
            // show that it outlives the bundle.
            if (prefab) *out = engine::Instantiate(prefab);
            bundle->Unload(false);
        }
        *end = true;
    };
    engine::Runtime::Instance().StartCoroutine(routine(http.Url("/bundles/Panel.unity3d?p=0"), &clone, &ended));
    ASSERT_TRUE(RunUntil([&] { return ended; }));
    // Ends the test here on null, since everything below reads through the clone.
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Panel(Clone)");
    EXPECT_TRUE(clone->activeInHierarchy());
    ASSERT_NE(clone->transform()->Find("Info/Label"), nullptr);
    ASSERT_NE(clone->transform()->Find("Bg"), nullptr);
    EXPECT_EQ(clone->transform()->Find("Bg")->localPosition(), engine::Vector3(1, 2, 3));
}

}  // namespace

}  // namespace www_test
