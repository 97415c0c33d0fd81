// The error-log collector: its files in the test world's data folder and its uploads to the
// local HTTP peer. Uploads run on real sockets, so the waits are bounded by wall time; the
// network query's time-out runs on the world's clock.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "BridgeFixture.h"
#include "bridge/LogCollector.h"
#include "core/ByteUtils.h"
#include "peers/HttpPeer.h"
#include "platform/engine/Application.h"
#include "platform/engine/SystemInfo.h"

namespace log_collector_test {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using game::LogCollector;
using game::native::NativeReply;

// A network-information payload as the native side sends it; net "0" means offline.
std::string PhoneInfo(bool online) {
    // Of the seven keys only net varies. The other values are placeholders that keep the payload
    // complete, so a test picks the network state through the one argument.
    return std::string("deviceName=d&freeMemory=1&gameVersion=1&sysVersion=9&ramMemory=1&useMemory=2&net=") +
           (online ? "1" : "0");
}

// A missing file gives an empty string, not an exception, so comparing it with expected text fails
// the check and the test still runs on. Binary mode keeps the bytes as they are on disk, which
// matters for the byte-for-byte comparisons.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// The folders are made first because an ofstream does not create them. The stream is a temporary
// that closes at the end of the statement, so the bytes are on disk before a test goes on to set
// the file's time or start the collector.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Joins the three sides of an upload: the files in the slots, the collector reached through the
// facade, and a local peer that plays both server addresses. Tests put files in place first and
// then call Start, because the collector looks at leftovers while starting.
class LogCollectorTest : public bridgetest::BridgeTest {
protected:
    LogCollectorTest() {
        // loginBefore is static and outlives a test, so it is set here and again in the
        // destructor. Otherwise a test that had started the collector could leave the next one in
        // the wrong state.
        LogCollector::loginBefore = true;
        facade().AwakeInit(nullptr);  // the receivers on "MessageName"
        // The first post is answered with a numbered id, upload-1, then upload-2 and so on. The
        // second post has to carry that id back, which lets a test tie the two posts together.
        http.OnRequest("/log", [this](const peers::HttpPeer::Request&) {
            return peers::HttpPeer::Reply{200, "upload-" + std::to_string(++ids), "text/plain"};
        });
        http.OnRequest("/logid", [](const peers::HttpPeer::Request&) {
            return peers::HttpPeer::Reply{200, "ok", "text/plain"};
        });
        // Fixed facts make the file header a constant. Every value set here appears in kHeader, so
        // the two must be changed together.
        engine::SystemInfo::Facts facts;
        facts.operatingSystem = "iPhone OS 8.1";
        facts.processorType = "arm64";
        facts.processorCount = 2;
        facts.systemMemorySize = 1024;
        facts.graphicsMemorySize = 256;
        facts.graphicsDeviceName = "Apple A7 GPU";
        facts.graphicsDeviceVendor = "Apple";
        facts.graphicsDeviceID = 7;
        facts.graphicsDeviceVendorID = 4203;
        facts.graphicsDeviceVersion = "OpenGL ES 3.0";
        facts.graphicsShaderLevel = 30;
        facts.graphicsPixelFillrate = -1;
        facts.supportsShadows = true;
        facts.supportsRenderTextures = true;
        facts.supportsImageEffects = false;
        engine::SystemInfo::Override(facts);
    }
    // The body runs before the peer and the base fixture are destroyed, so the log callback is
    // cleared while what it may reach still exists. The system facts are also shared by the whole
    // process and would otherwise show up in later tests.
    ~LogCollectorTest() override {
        engine::Application::RegisterLogCallback({});
        engine::SystemInfo::Reset();
        LogCollector::loginBefore = true;
    }

    LogCollector& collector() { return *facade().get_GetLogCollector(); }
    // A slot's number is part of its file name, so slot 3 is log_3.txt in the collector's log
    // folder. The tests use the numbers 0 to 9.
    fs::path Slot(int n) { return fs::path(LogCollector::LogFolder()) / ("log_" + std::to_string(n) + ".txt"); }
    // Passing false leaves the addresses unset, so files can be inspected without an upload
    // removing them. The addresses must be set before AwakeInit, which starts sending leftovers.
    void Start(bool withAddresses = true) {
        if (withAddresses) collector().SetURL(http.Url("/log"), http.Url("/logid"));
        collector().AwakeInit("1.0", "proj", "role", "", "iPhone5S", "", "", "", "101");
    }
    // Frames until the predicate holds, bounded by wall time (the transfers use real sockets).
    bool RunUntil(const std::function<bool()>& predicate, std::chrono::milliseconds bound = 10s) {
        auto deadline = std::chrono::steady_clock::now() + bound;
        // The predicate is tested before the deadline, so a condition that already holds returns
        // true without running a frame, even when the bound has passed.
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // A frame lets the collector move its transfer on, and the short sleep gives the
            // sockets real time to deliver. Frames alone could run through long before a reply
            // arrived.
            world.Step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Asks about the ten slots in turn. Tests combine this with a count of requests, because the
    // peer has a request before the collector has handled its reply and dealt with the file.
    bool NoUploadRunning() {
        for (int n = 0; n < 10; ++n)
            if (collector().IsUploading(n)) return false;
        return true;
    }
    // Returns copies in the order received, so index 0 is the earliest post to that path. The
    // peer's list grows over the whole test, and callers that repeat a scenario have to allow for
    // earlier posts.
    std::vector<peers::HttpPeer::Request> PostsTo(const std::string& path) {
        std::vector<peers::HttpPeer::Request> out;
        for (auto& r : http.received())
            if (r.path == path) out.push_back(r);
        return out;
    }
    // A missing key gives a marker text and not an empty string. That separates a field that was
    // sent empty, such as guid, from one that was not sent.
    static std::string Param(const peers::HttpPeer::Request& r, const std::string& key) {
        auto it = r.params.find(key);
        return it == r.params.end() ? std::string("<absent>") : it->second;
    }
    // Undoes the compression of the uploaded file part, so tests compare the log text itself and
    // do not depend on the compressed bytes.
    static std::string Inflate(const peers::HttpPeer::Part& part) {
        std::vector<uint8_t> bytes(part.content.begin(), part.content.end());
        return game::ByteUtils::decompressString(bytes);
    }

    // Compared byte for byte, so the odd spacing counts: there is a space before the colon after
    // OperatingSystem and supportsRenderTextures, and "/n" is a slash and a letter, not a line
    // break.
    const std::string kHeader =
        "OperatingSystem :iPhone OS 8.1;processorType:arm64;processorCount:2;systemMemorySize:1024;"
        "graphicsMemorySize:256;graphicsDeviceName:Apple A7 GPU;graphicsDeviceVendor:Apple;graphicsDeviceID:7;"
        "graphicsDeviceVendorID:4203;graphicsDeviceVersion:OpenGL ES 3.0;graphicsShaderLevel:30;"
        "graphicsPixelFillrate:-1;supportsShadows:True;supportsRenderTextures :True;supportsImageEffects:False;"
        "/n modlieType:Unity : Iphone;";
    peers::HttpPeer http;
    int ids = 0;
};

// The record's byte form with its time text replaced by "<time>".
std::string WithoutTime(std::string text) {
    // The marker is seven characters long, so at moves to just behind it and the text up to the
    // next comma and line break is replaced: ":  Time2026-01-01 08:00:00," becomes ":
    // Time<time>,". The search goes on from behind the marker, so the loop ends. Without a closing
    // comma and line break, the rest of the string is replaced.
    for (size_t at = 0; (at = text.find(":  Time", at)) != std::string::npos;) {
        at += 7;
        size_t end = text.find(",\n", at);
        text.replace(at, end - at, "<time>");
    }
    return text;
}

// ---- start ----

TEST_F(LogCollectorTest, StartUploadsLeftoversDropsBadSizesAndContinuesInSlotZero) {
    // Different digits make the two bodies distinguishable after inflating, so the test can tell
    // that both files were sent and not one of them twice.
    const std::string three(100, '3'), seven(100, '7');
    WriteFile(Slot(3), three);
    WriteFile(Slot(7), seven);
    WriteFile(Slot(2), std::string(6 * 1024 * 1024, 'x'));
    WriteFile(Slot(5), "");
    auto now = fs::file_time_type::clock::now();
    // The times are set after the writes, since writing a file renews its time. They give the two
    // leftovers a clear age order, though the checks below collect into sets and accept either
    // order.
    fs::last_write_time(Slot(3), now - 2h);
    fs::last_write_time(Slot(7), now - 1h);

    Start();
    // No frame has run since Start, so the oversized and the empty file have to be removed during
    // the start itself.
    EXPECT_FALSE(fs::exists(Slot(2))) << "larger than 5 MiB: deleted unsent";
    EXPECT_FALSE(fs::exists(Slot(5))) << "empty: deleted";
    // Two second posts received is not yet the end: the files go only after the replies are
    // handled, so the wait also needs every slot to be idle.
    ASSERT_TRUE(RunUntil([&] { return PostsTo("/logid").size() == 2 && NoUploadRunning(); }));
    auto infos = PostsTo("/log");
    ASSERT_EQ(infos.size(), 2u);
    const std::pair<const char*, const char*> fields[] = {
        {"version", "1.0"}, {"projectName", "proj"}, {"roleName", "role"}, {"guid", ""},   {"devicever", "iPhone5S"},
        {"osver", ""},      {"ptime", ""},           {"fmemory", ""},      {"gameId", "101"}, {"type", "Unity"}};
    // The first post carries the values handed to AwakeInit in Start, plus the fixed type. Both
    // uploads share them, so checking one post is enough whichever file went first.
    for (const auto& [key, value] : fields) EXPECT_EQ(Param(infos[0], key), value) << key;
    std::set<std::string> bodies, idsSeen;
    for (const auto& post : PostsTo("/logid")) {
        const auto* file = post.FindPart("file");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->fileName, "Log.zip");
        EXPECT_EQ(file->contentType, "UTF-8");
        bodies.insert(Inflate(*file));
        const auto* id = post.FindPart("id");
        ASSERT_NE(id, nullptr);
        idsSeen.insert(id->content);
    }
    EXPECT_EQ(bodies, (std::set<std::string>{three, seven}));
    // Both ids handed out by the first post came back in the second, so neither upload reused the
    // other's id.
    EXPECT_EQ(idsSeen, (std::set<std::string>{"upload-1", "upload-2"}));
    EXPECT_FALSE(fs::exists(Slot(3)));
    EXPECT_FALSE(fs::exists(Slot(7)));

    engine::Debug::LogError("after start");
    EXPECT_EQ(collector().indexLead, 0);
    // A reverse search limited to position 0 can only match at the very start, so the result 0
    // means "begins with". The same idiom is used for the header in the tests below.
    EXPECT_EQ(ReadFile(Slot(0)).rfind(kHeader + "\n\nError:  Time", 0), 0u) << "a new file begins with the header";
}

TEST_F(LogCollectorTest, WithoutAnAddressNothingIsSentAndTheFilesStay) {
    WriteFile(Slot(4), std::string(100, 'a'));
    Start(false);
    // Frames run on both sides of a real pause, so a post that had been started would have time to
    // reach the peer before the list is found empty.
    world.Step(5);
    std::this_thread::sleep_for(50ms);
    world.Step(5);
    EXPECT_TRUE(http.received().empty());
    EXPECT_EQ(ReadFile(Slot(4)), std::string(100, 'a'));
    // The slot table still names the file, so it stays known to the collector as well as present
    // on disk.
    EXPECT_EQ(collector().mfileInfo[4], Slot(4).string());
}

// ---- records ----

TEST_F(LogCollectorTest, OnlyErrorsAndExceptionsAreRecordedInTheirByteForm) {
    // Recording starts here without AwakeInit, so records go to the pre-login file. Log, warning
    // and assertion lines are sent along with the error to show that the type decides what is
    // written.
    collector().LoginBefore();
    engine::Debug::Log("plain");
    engine::Debug::LogWarning("warned");
    engine::Debug::LogAssertion("asserted");
    engine::Debug::LogError("first failure");
    // Called directly to supply an exception type and a stack trace; the error logged through the
    // engine above comes out with an empty one.
    collector().HandleLog("thrown", "at Main()", engine::LogType::Exception);
    std::string before = ReadFile(collector().LoginLogPath());
    EXPECT_EQ(WithoutTime(before),
              "\nError:  Time<time>,\nUnity : Iphone,\n:  logString = first failure,\n:  stackTrace = "
              "\nException:  Time<time>,\nUnity : Iphone,\n:  logString = thrown,\n:  stackTrace = at Main()")
        << "the pre-login file has no header";
    EXPECT_EQ(before.find("warned"), std::string::npos);
    EXPECT_EQ(before.find("asserted"), std::string::npos);

    Start(false);
    engine::Debug::LogError("in slot");
    EXPECT_EQ(ReadFile(collector().LoginLogPath()), before) << "after the start records go to the slots";
    // A record begins with one line break and the header adds another, which is why two stand
    // between them here and only one opens the pre-login file.
    EXPECT_EQ(WithoutTime(ReadFile(Slot(0))),
              kHeader + "\n\nError:  Time<time>,\nUnity : Iphone,\n:  logString = in slot,\n:  stackTrace = ");
    EXPECT_NE(ReadFile(Slot(0)).find(":  Time2"), std::string::npos) << "the time as yyyy-MM-dd HH:mm:ss";
}

TEST_F(LogCollectorTest, LinesFromOtherThreadsAreWrittenOnceWholeAndInOrder) {
    Start(false);
    // Four threads with 40 lines and 20 lines from the main thread make 180 records, the total
    // checked at the end.
    constexpr int kThreads = 4, kLines = 40;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            // The padding of 200 equal letters, a different letter for each thread, makes a record
            // long enough that a write cut into by another thread would no longer match as a
            // whole.
            for (int i = 0; i < kLines; ++i)
                engine::Debug::LogError("thread " + std::to_string(t) + " line " + std::to_string(i) + " " +
                                        std::string(200, 'a' + t));
        });
    // The main thread logs and runs frames while the others are still logging, so lines from both
    // sides meet at the file.
    for (int i = 0; i < 20; ++i) {
        engine::Debug::LogError("main line " + std::to_string(i));
        world.Step();
    }
    for (auto& th : threads) th.join();
    // Runs after the joins, so lines logged by the threads after the loop's last frame also get a
    // frame in which to be written.
    world.Step();
    std::string text = ReadFile(Slot(0));
    for (int t = 0; t < kThreads; ++t) {
        size_t last = 0;
        for (int i = 0; i < kLines; ++i) {
            std::string record = ":  logString = thread " + std::to_string(t) + " line " + std::to_string(i) + " " +
                                 std::string(200, 'a' + t) + ",\n:  stackTrace = ";
            size_t at = text.find(record);
            ASSERT_NE(at, std::string::npos) << t << "/" << i;
            EXPECT_EQ(text.find(record, at + 1), std::string::npos) << "written once";
            EXPECT_GT(at, last) << "in the order logged";
            last = at;
        }
    }
    size_t records = 0;
    // Moving on by one after a match is enough to avoid counting it again. The total catches extra
    // or damaged records that the searches for known lines would not notice.
    for (size_t at = 0; (at = text.find("\nError:  Time", at)) != std::string::npos; ++at) ++records;
    EXPECT_EQ(records, static_cast<size_t>(kThreads * kLines + 20));
}

TEST_F(LogCollectorTest, AReceiptValueIsReplacedByItsLength) {
    // The value after the name is replaced by its character count and the text around it stays: 12
    // characters become 12, the ten-digit JSON value becomes "10" inside its quotes. A space, an
    // ampersand, a quote or the end of the text closes a value, and a name with no value is left
    // alone.
    const std::pair<std::string, std::string> cases[] = {
        {"verify transactionData=QUJDREVGRw== done", "verify transactionData=12 done"},
        {"{\"transactionIdentifier\":\"1000000123\",\"x\":1}", "{\"transactionIdentifier\":\"10\",\"x\":1}"},
        {"a&transactionIdentifier=77&transactionData=abc", "a&transactionIdentifier=2&transactionData=3"},
        {"transactionData is missing", "transactionData is missing"},
    };
    for (const auto& [line, masked] : cases) EXPECT_EQ(LogCollector::MaskReceipts(line), masked) << line;
    Start(false);
    // Repeats the check through the engine log, so it shows that masking happens before the line
    // reaches the file: the 13-character value is stored as 13.
    engine::Debug::LogError("receipt transactionData=SECRETRECEIPT");
    std::string text = ReadFile(Slot(0));
    EXPECT_EQ(text.find("SECRETRECEIPT"), std::string::npos);
    EXPECT_NE(text.find("transactionData=13"), std::string::npos);
}

// ---- queries and uploads ----

TEST_F(LogCollectorTest, OfflineAnswersWalkTheSlotsAndDeleteEachNewSlotsFile) {
    // Slots 1 to 9 hold old files, so each move to one of them has something to delete. Slot 0
    // gets its file from the first record.
    for (int n = 1; n < 10; ++n) WriteFile(Slot(n), "old " + std::to_string(n));
    Start(false);
    // Low enough that a single record passes the limit, so every record below starts a network
    // query and every answer moves the collector on by one slot.
    collector().maxkb = 10;
    native().AddReply("U3DgetPhoneInfo", NativeReply{"SetPhoneInfo", PhoneInfo(false), std::string("MessageName")});
    // The slots form a ring. The record of step 0 goes to slot 0 and the offline answer leads to
    // slot 1; the record of step 9 goes to slot 9 and the answer leads back to slot 0, whose file
    // from step 0 is then deleted.
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    for (int step = 0; step < 10; ++step) {
        engine::Debug::LogError("record " + std::to_string(step));
        world.Step(2);  // the answer arrives as an engine message
        EXPECT_FALSE(collector().iswifi);
        int slot = expected[step];
        EXPECT_EQ(collector().indexLead, slot);
        EXPECT_FALSE(fs::exists(Slot(slot))) << "the new slot's file is deleted: " << slot;
    }
    EXPECT_EQ(native().CountOf("U3DgetPhoneInfo"), 10u);
    engine::Debug::LogError("fresh");
    // Slot 0 was emptied by the wrap, so this record opens a new file with its own header.
    EXPECT_EQ(ReadFile(Slot(0)).rfind(kHeader, 0), 0u);
}

TEST_F(LogCollectorTest, AFailedPostKeepsTheFile) {
    // The order matters: the check that no second post was made looks at everything received so
    // far, so the round in which the first post fails has to come first.
    for (const char* failing : {"/log", "/logid"}) {
        SCOPED_TRACE(failing);
        // Removes the fault of the previous round; otherwise the first post would still fail in
        // the second round and the second post would never be reached.
        http.ClearFaults();
        http.FailWithStatus(failing, 500);
        WriteFile(Slot(6), std::string(100, 'f'));
        size_t before = http.received().size();
        Start();
        // A failing first post ends the upload after one request, a failing second post after two.
        // The count starts from the requests already received because the peer keeps those of the
        // previous round.
        ASSERT_TRUE(RunUntil([&] { return http.received().size() >= before + (failing == std::string("/log") ? 1 : 2) &&
                                          NoUploadRunning(); }));
        EXPECT_EQ(ReadFile(Slot(6)), std::string(100, 'f'));
        EXPECT_EQ(collector().mfileInfo[6], Slot(6).string());
        if (failing == std::string("/log")) {
            EXPECT_TRUE(PostsTo("/logid").empty()) << "no second post";
        }
    }
}

TEST_F(LogCollectorTest, RecordsWrittenDuringAnUploadSurviveIt) {
    Start();
    collector().maxkb = 10;
    native().AddReply("U3DgetPhoneInfo", NativeReply{"SetPhoneInfo", PhoneInfo(true), std::string("MessageName")});
    // Holding back the reply to the second post keeps the upload open long enough for another
    // record to be written in the meantime.
    http.DelayReply("/logid", 400ms);
    engine::Debug::LogError("sent one");
    ASSERT_TRUE(RunUntil([&] { return !PostsTo("/log").empty() && collector().IsUploading(0); }));
    // Once the peer has received both posts, the body has been taken from the file, so a record
    // logged from here on cannot be part of it.
    ASSERT_TRUE(RunUntil([&] { return http.received().size() >= 2; }));  // post 2 is on its way
    native().ClearCalls();
    collector().maxkb = 1 << 20;  // no new query for the records below
    engine::Debug::LogError("kept one");
    ASSERT_TRUE(RunUntil([&] { return NoUploadRunning(); }));
    auto file = PostsTo("/logid");
    ASSERT_EQ(file.size(), 1u);
    // The sent body must hold only the first record and the file only the second. Deleting the
    // whole file after the upload would lose the later record, and keeping it whole would send the
    // first one again.
    std::string sent = Inflate(*file[0].FindPart("file"));
    EXPECT_NE(sent.find("sent one"), std::string::npos);
    EXPECT_EQ(sent.find("kept one"), std::string::npos);
    std::string kept = ReadFile(Slot(0));
    EXPECT_EQ(kept.find("sent one"), std::string::npos) << "what was sent is removed";
    EXPECT_NE(kept.find("kept one"), std::string::npos) << "what came after stays";
    EXPECT_EQ(kept.rfind(kHeader, 0), 0u);
}

TEST_F(LogCollectorTest, AnUnansweredQueryLapsesAfterThirtySecondsAndIsAskedAgain) {
    Start(false);
    // No reply is scripted, so the query raised by the first error stays open until the test
    // answers it or it lapses.
    collector().maxkb = 10;
    engine::Debug::LogError("first");
    // iswifi is true while a query is open, and it holds back further ones: the second error is
    // past the limit too but does not ask again.
    EXPECT_TRUE(collector().iswifi);
    engine::Debug::LogError("second");
    EXPECT_EQ(native().CountOf("U3DgetPhoneInfo"), 1u) << "one query outstanding at a time";
    // 29 seconds is just inside the limit and 30.5 just past it. This time runs on the world's
    // clock, so the test does not really wait.
    world.Advance(29.0f);
    EXPECT_TRUE(collector().iswifi);
    world.Advance(1.5f);
    EXPECT_FALSE(collector().iswifi);
    engine::Debug::LogError("third");
    EXPECT_EQ(native().CountOf("U3DgetPhoneInfo"), 2u);
    // Hands in the offline answer directly. It closes the open query and moves to slot 1; the same
    // call repeated finds no open query and leaves the slot where it is.
    collector().isNetwork(false);
    EXPECT_EQ(collector().indexLead, 1);
    collector().isNetwork(false);
    EXPECT_EQ(collector().indexLead, 1) << "an answer without a query changes nothing";
}

TEST_F(LogCollectorTest, AnErrorThroughTheEngineArrivesAsTheTwoPosts) {
    native().AddReply("U3DgetPhoneInfo", NativeReply{"SetPhoneInfo", PhoneInfo(true), std::string("MessageName")});
    facade().LogCollectorInit(http.Url("/log"), http.Url("/logid"), "", "proj", "1.0", "role", "", "iPhone5S", "",
                              "", "", "ch", "101", true);
    // One error of more than 30000 characters starts the upload with maxkb left as it is. The
    // length also shows that a long message survives the file, the compression and the post.
    const std::string message = "long failure " + std::string(30000, 'z');
    engine::Debug::LogError(message);
    ASSERT_TRUE(RunUntil([&] { return PostsTo("/logid").size() == 1 && NoUploadRunning(); }));
    ASSERT_EQ(PostsTo("/log").size(), 1u);
    auto post = PostsTo("/logid")[0];
    EXPECT_EQ(post.FindPart("id")->content, "upload-1");
    std::string sent = Inflate(*post.FindPart("file"));
    EXPECT_EQ(sent.rfind(kHeader + "\n", 0), 0u);
    // The comma and line break after the message prove that its end arrived, not just its
    // beginning.
    EXPECT_NE(sent.find(":  logString = " + message + ",\n"), std::string::npos);
    // Nothing was written during this upload, so the file is removed and its entry in the slot
    // table cleared, unlike the case where a later record has to be kept.
    EXPECT_FALSE(fs::exists(Slot(0)));
    EXPECT_TRUE(collector().mfileInfo[0].empty());
    engine::Debug::LogError("next");
    EXPECT_EQ(ReadFile(Slot(0)).rfind(kHeader + "\n\nError", 0), 0u) << "the next error starts a new file";
}

}  // namespace

}  // namespace log_collector_test
