// The crash catcher in a child process this test starts (a run of this test program with the
// sanitizer's signal handling off): the kit set up through the bridge, then a crash; the child
// reports to the HTTP peer and ends by the crash's own cause. Then, on the child's data folder,
// the phone prompt of the next set-up.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <thread>

#include "KitTestSupport.h"
#include "bridge/native/NativeInterface.h"
#include "bridge/native/VeskoKit.h"
#include "peers/HttpPeer.h"
#include "peers/KitReportServices.h"
#include "platform/device/Controls.h"
#include "platform/device/Keychain.h"
#include "platform/engine/Application.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "sdk/stats/VeskoUncaughtExceptionHandler.h"

namespace crash_catcher_test {

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Handler = sdk::VeskoUncaughtExceptionHandler;

constexpr const char* kModeVariable = "KIT_CRASH_CHILD";

// The child's part: runs only in the process the tests below start.
TEST(CrashCatcherChild, SetsTheKitUpThroughTheBridgeAndCrashesAsTold) {
    const char* mode = std::getenv(kModeVariable);
    if (!mode) GTEST_SKIP() << "runs only in the child process of the crash catcher tests";
    kittest::KitWorld kit;
    engine::Application::SetPersistentDataPath(std::getenv("KIT_CRASH_DATA"));
    const std::string peer = std::getenv("KIT_CRASH_PEER");
    game::native::MobileVeskoKit::Link(std::make_shared<sdk::MobileVeskoKit>());
    const bool ignorePipe = std::string(mode) == "ignoredpipe";
    if (ignorePipe) std::signal(SIGPIPE, SIG_IGN);  // as the client does
    U3DinitExceptionCatch("proj", "7", "Ann", (peer + peers::KitReportServices::kCrashPath).c_str(),
                          (peer + peers::KitReportServices::kUploadPath).c_str(), false);
    ASSERT_TRUE(Handler::Installed());
    if (std::string(mode) == "throw") throw std::runtime_error("boom in the child");
    if (ignorePipe) ::raise(SIGPIPE);  // stays ignored: no report, the run goes on
    volatile int* volatile bad = reinterpret_cast<volatile int*>(static_cast<uintptr_t>(16));
    *bad = 1;  // SIGSEGV
    FAIL() << "still alive";
}

struct ChildEnd {
    bool ended = false;
    int signal = 0;
    double seconds = 0;
};

// Runs this program's child test in `mode` and waits (at most 60 s) for it to end.
ChildEnd RunChild(const std::string& mode, const fs::path& data, const std::string& peer) {
    // Everything the child needs is made before the fork: between fork and exec a child of a
    // threaded process may only make async-signal-safe calls (no allocation).
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const bool ours = entry.rfind("ASAN_OPTIONS=", 0) == 0 || entry.rfind("UBSAN_OPTIONS=", 0) == 0 ||
                          entry.rfind("KIT_CRASH_", 0) == 0;
        if (!ours) environment.push_back(entry);
    }
    environment.push_back("ASAN_OPTIONS=handle_segv=0:handle_abort=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:"
                          "allow_user_segv_handler=1:detect_leaks=0");
    environment.push_back("UBSAN_OPTIONS=handle_segv=0:handle_abort=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0");
    environment.push_back(std::string(kModeVariable) + "=" + mode);
    environment.push_back("KIT_CRASH_DATA=" + data.string());
    environment.push_back("KIT_CRASH_PEER=" + peer);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=CrashCatcherChild.*";
    std::string noCatch = "--gtest_catch_exceptions=0";
    char* argv[] = {self.data(), filter.data(), noCatch.data(), nullptr};
    // Its output goes to a file beside the data folder (shown when a check fails).
    const int log = ::open((data.string() + ".log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (log >= 0) {
            ::dup2(log, 1);
            ::dup2(log, 2);
        }
        ::execve(argv[0], argv, envp.data());
        ::_exit(127);
    }
    if (log >= 0) ::close(log);
    ChildEnd end;
    if (pid < 0) return end;
    int status = 0;
    while (std::chrono::steady_clock::now() - started < 60s) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            end.ended = true;
            end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            break;
        }
        std::this_thread::sleep_for(20ms);
    }
    if (!end.ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    end.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return end;
}

class CrashCatcher : public ::testing::Test {
protected:
    CrashCatcher() : data(fs::temp_directory_path() / ("kit-crash-" + std::to_string(::getpid()))) {
        fs::remove_all(data);
        fs::create_directories(data);
        reports.Serve(http);
    }
    ~CrashCatcher() override {
        if (HasFailure()) {
            std::ifstream log(data.string() + ".log");
            std::cout << "the child's output:\n" << log.rdbuf() << "\n";
        }
        fs::remove_all(data);
        fs::remove(data.string() + ".log");
    }
    std::vector<peers::HttpPeer::Request> Posts(const std::string& path) const {
        std::vector<peers::HttpPeer::Request> out;
        for (const auto& r : http.received())
            if (r.path == path) out.push_back(r);
        return out;
    }
    std::optional<std::string> PromptItem() const {
        std::ifstream in(data / "Keychain" / "com.example.client.keychain.VeskoShowPhoneAlert");
        if (!in) return std::nullopt;
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    fs::path data;
    peers::HttpPeer http{peers::HttpPeer::Options{std::chrono::seconds(120), false}};
    peers::KitReportServices reports;
};

TEST_F(CrashCatcher, ASegmentationFaultIsReportedAndUploadedAndThePromptFollowsOnTheNextSetUp) {
    const ChildEnd end = RunChild("segv", data, http.Url(""));
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.signal, SIGSEGV) << "ended by the crash's own cause";
    ASSERT_EQ(Posts(peers::KitReportServices::kCrashPath).size(), 1u);
    const auto uploads = Posts(peers::KitReportServices::kUploadPath);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].FindPart("id")->content, "1001") << "the crash service's reply is the upload id";
    const std::string report = uploads[0].FindPart("file")->content;
    EXPECT_EQ(report.rfind("UncaughtExceptionHandlerSignalExceptionName\r** gameid=7 type=ios projectName=proj", 0), 0u)
        << report;
    EXPECT_NE(report.find("\r*** -Signal 11 was raised.\n 程序由于无效内存的引用导致崩溃\r\n("), std::string::npos) << report;
    EXPECT_FALSE(fs::exists(data / Handler::kReportFile)) << "deleted once uploaded";
    EXPECT_EQ(PromptItem(), "unfinished");

    // The next set-up on that data folder, with the prompt switch on: the prompt, once.
    Handler::SetInstallable(false);
    {
        kittest::KitWorld kit;
        engine::Application::SetPersistentDataPath(data.string());
        ASSERT_TRUE(sdk::SdkSettings::Set("crashLogCustomerInfoAddress", http.Url(peers::KitReportServices::kPhonePath)));
        sdk::MobileVeskoKit facade;
        facade.initExceptionCatch("proj", 7, "Ann", "", "", true);
        kit.world.Step(2);
        ASSERT_EQ(device::UIAlertView::Shown().size(), 1u);
        device::UIAlertView* alert = device::UIAlertView::Shown().back();
        EXPECT_EQ(alert->tag, 9876);
        alert->textFieldAtIndex(0)->text = "13800002222";
        alert->dismissWithClickedButtonIndex(1, false);
        const auto phone = Posts(peers::KitReportServices::kPhonePath);
        ASSERT_EQ(phone.size(), 1u);
        EXPECT_EQ(kittest::ValueOf(kittest::FieldsOf(phone[0].body), "phonenum"), "13800002222");
        facade.initExceptionCatch("proj", 7, "Ann", "", "", true);
        kit.world.Step(2);
        EXPECT_TRUE(device::UIAlertView::Shown().empty()) << "once per device";
    }
    Handler::SetInstallable(true);
    EXPECT_EQ(PromptItem(), "finished");

    // A later crash leaves "finished" in place.
    const ChildEnd again = RunChild("segv", data, http.Url(""));
    ASSERT_TRUE(again.ended);
    EXPECT_EQ(again.signal, SIGSEGV);
    EXPECT_EQ(PromptItem(), "finished");
}

TEST_F(CrashCatcher, AnUncaughtExceptionIsReportedAndEndsTheProcessAsTerminateDoes) {
    const ChildEnd end = RunChild("throw", data, http.Url(""));
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.signal, SIGABRT);
    const auto uploads = Posts(peers::KitReportServices::kUploadPath);
    ASSERT_EQ(uploads.size(), 1u);
    const std::string report = uploads[0].FindPart("file")->content;
    EXPECT_EQ(report.rfind("std::runtime_error\r** gameid=7 type=ios", 0), 0u) << report;
    EXPECT_NE(report.find("\rboom in the child\r\n("), std::string::npos) << report;
}

TEST_F(CrashCatcher, ASignalTheProcessIgnoresStaysIgnored) {
    const ChildEnd end = RunChild("ignoredpipe", data, http.Url(""));
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.signal, SIGSEGV) << "the broken pipe did not end it";
    const auto uploads = Posts(peers::KitReportServices::kUploadPath);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_NE(uploads[0].FindPart("file")->content.find("*** -Signal 11 was raised."), std::string::npos);
}

TEST_F(CrashCatcher, AReportThatCannotBeWrittenSendsNothingAndTheCrashGoesOnAtOnce) {
    fs::create_directories(data / Handler::kReportFile / "in-the-way");  // a folder where the file goes
    const ChildEnd end = RunChild("segv", data, http.Url(""));
    ASSERT_TRUE(end.ended);
    EXPECT_EQ(end.signal, SIGSEGV);
    EXPECT_LT(end.seconds, 25.0) << "no report to wait for: within the bound";
    EXPECT_TRUE(Posts(peers::KitReportServices::kCrashPath).empty());
    EXPECT_TRUE(Posts(peers::KitReportServices::kUploadPath).empty());
}

}  // namespace

}  // namespace crash_catcher_test
