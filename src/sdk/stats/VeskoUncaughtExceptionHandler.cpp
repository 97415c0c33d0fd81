#include "sdk/stats/VeskoUncaughtExceptionHandler.h"

#include <cxxabi.h>
#include <execinfo.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <thread>
#include <typeinfo>

#include "bridge/native/VeskoKit.h"
#include "platform/device/DeviceFacts.h"
#include "platform/device/DeviceViews.h"
#include "platform/engine/Debug.h"
#include "sdk/stats/CMVeskoUtil.h"
#include "sdk/stats/MobileVeskoKit.h"
#include "sdk/stats/ToolConstants.h"

namespace sdk {

namespace {

constexpr int kSignals[] = {SIGABRT, SIGILL, SIGSEGV, SIGFPE, SIGBUS, SIGPIPE};
constexpr int kMaxFrames = 128;

// What a signal handler records, made at installation.
struct SignalSlot {
    volatile sig_atomic_t signal = 0;
    void* frames[kMaxFrames] = {};
    volatile sig_atomic_t frameCount = 0;
};

SignalSlot gSlot;
int gWake[2] = {-1, -1};  // handler -> reporter
int gDone[2] = {-1, -1};  // reporter -> handler
std::atomic<int> gCrashes{0};
std::atomic<bool> gRecorded{false};
std::atomic<bool> gWoken{false};
std::atomic<bool> gInstalled{false};
std::atomic<bool> gInstallable{true};
volatile sig_atomic_t gHandled[sizeof kSignals / sizeof kSignals[0]] = {};  // the signals caught
std::terminate_handler gPreviousTerminate = nullptr;
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free,
              "the signal handler uses only lock-free atomics");

void RestoreDefaults() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i)
        if (gHandled[i]) sigaction(kSignals[i], &action, nullptr);
}

void RemoveHandlers() {
    RestoreDefaults();
    std::set_terminate(gPreviousTerminate);
}

std::string Describe(int signal) {
    const std::optional<std::string> info = VeskoUncaughtExceptionHandler::signalInfo(signal);
    return "*** -Signal " + std::to_string(signal) + " was raised.\n " + info.value_or("");
}

std::vector<std::string> Symbols(void* const* frames, int count) {
    std::vector<std::string> out;
    if (count <= 0) return out;
    char** names = ::backtrace_symbols(frames, count);
    for (int i = 0; i < count; ++i) out.emplace_back(names ? names[i] : "?");
    std::free(names);
    return out;
}

// The reporter: waits for a handler's wake-up, runs the sequence, then lets the handler go on.
void Reporter() {
    for (;;) {
        char byte = 0;
        const ssize_t n = ::read(gWake[0], &byte, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        const int signal = gSlot.signal;
        VeskoUncaughtExceptionHandler::handleException(
            VeskoUncaughtExceptionHandler::kSignalExceptionName, Describe(signal),
            Symbols(gSlot.frames, gSlot.frameCount));
        const char done = 1;
        while (::write(gDone[1], &done, 1) < 0 && errno == EINTR) {
        }
    }
}

// Async-signal-safe from here to the end of the handler.
// The first crash is recorded and reported; one of another thread meanwhile waits for that
// report as well (within the same bound) rather than cutting it short.
extern "C" void OnFatalSignal(int signal) {
    const int savedErrno = errno;
    if (gCrashes.fetch_add(1) + 1 <= VeskoUncaughtExceptionHandler::kMaxCrashes) {
        if (!gRecorded.exchange(true)) {
            gSlot.signal = signal;
            gSlot.frameCount = ::backtrace(gSlot.frames, kMaxFrames);  // warmed up at installation
            const char byte = 1;
            gWoken = ::write(gWake[1], &byte, 1) == 1;
        }
        if (gWoken) {
            pollfd done{gDone[0], POLLIN, 0};
            while (::poll(&done, 1, VeskoUncaughtExceptionHandler::kWaitBoundMillis) < 0 && errno == EINTR) {
            }
        }
    }
    RestoreDefaults();
    errno = savedErrno;
    ::raise(signal);  // delivered with its default action once the handler returns
}

[[noreturn]] void OnTerminate() {
    if (gCrashes.fetch_add(1) + 1 <= VeskoUncaughtExceptionHandler::kMaxCrashes) {
        std::string name = "std::exception";
        std::string reason;
        if (std::exception_ptr current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& e) {
                int status = 0;
                char* demangled = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
                name = status == 0 && demangled ? demangled : typeid(e).name();
                std::free(demangled);
                reason = e.what();
            } catch (...) {
                name = "unknown exception";
            }
        }
        VeskoUncaughtExceptionHandler::handleException(name, reason, VeskoUncaughtExceptionHandler::backtrace());
    }
    RemoveHandlers();
    std::abort();  // as terminate ends the process
}

}  // namespace

void VeskoUncaughtExceptionHandler::SetInstallable(bool installable) {
    gInstallable = installable;
}

bool VeskoUncaughtExceptionHandler::Installed() {
    return gInstalled;
}

void VeskoUncaughtExceptionHandler::Install() {
    if (!gInstallable || gInstalled.exchange(true)) return;
    ToolConstants::Log("exception init =====");
    if (::pipe2(gWake, O_CLOEXEC) != 0 || ::pipe2(gDone, O_CLOEXEC) != 0) {
        engine::Debug::LogError("crash catcher: no pipe; crashes are not reported");
        return;
    }
    void* warm[4];
    (void)::backtrace(warm, 4);  // loads the unwinder now, not inside a handler
    std::thread(Reporter).detach();
    gPreviousTerminate = std::set_terminate(OnTerminate);
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    sigemptyset(&action.sa_mask);
    for (size_t i = 0; i < sizeof kSignals / sizeof kSignals[0]; ++i) {
        // A signal the process ignores stays ignored: the client ignores SIGPIPE so that a peer
        // closing its end mid-write is an error of that write, not the end of the game.
        struct sigaction current {};
        if (sigaction(kSignals[i], nullptr, &current) == 0 && current.sa_handler == SIG_IGN) continue;
        if (sigaction(kSignals[i], &action, nullptr) == 0) gHandled[i] = 1;
    }
}

std::vector<std::string> VeskoUncaughtExceptionHandler::backtrace() {
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    return Symbols(frames, count);
}

std::optional<std::string> VeskoUncaughtExceptionHandler::signalInfo(int signal) {
    switch (signal) {
        case SIGILL: return "程序由于非法指令产生崩溃";
        case SIGABRT: return "程序由于abort()函数调用发生崩溃";
        case SIGFPE: return "程序由于浮点数异常导致崩溃";
        case SIGBUS: return "程序由于内存地址未对齐导致崩溃";
        case SIGSEGV: return "程序由于无效内存的引用导致崩溃";
        case SIGPIPE: return "程序通过端口发送消息失败导致崩溃";
        default: return std::nullopt;
    }
}

std::string VeskoUncaughtExceptionHandler::ReportText(const std::string& name, const std::string& reason,
                                                      const std::vector<std::string>& stack) {
    const ToolConstants& s = ToolConstants::getInstance();
    std::string frames = "(\n";
    for (size_t i = 0; i < stack.size(); ++i) frames += stack[i] + (i + 1 < stack.size() ? ",\n" : "\n");
    frames += ")";
    return name + "\r** gameid=" + std::to_string(s.gameId) + " type=ios projectName=" + s.projectName.value_or("") +
           " version=" + device::DeviceFacts::shortVersion() + " arch=" + CMVeskoUtil::deviceArchiture() + "\r" +
           reason + "\r\n" + frames;
}

void VeskoUncaughtExceptionHandler::handleException(const std::string& name, const std::string& reason,
                                                    const std::vector<std::string>& stack) {
    const std::optional<std::string> flag = MobileVeskoKit::getDataFromDevice(kPhonePromptItem);
    if (!flag || flag->empty()) MobileVeskoKit::storeDataToDevice(kPhonePromptItem, "unfinished", true);
    ToolConstants::Log("alertFlag:" + MobileVeskoKit::getDataFromDevice(kPhonePromptItem).value_or(""));
    const std::string report = ReportText(name, reason, stack);
    device::NotificationCenter::defaultCenter().post(game::native::kKvException,
                                                     std::vector<std::pair<std::string, std::string>>{{"message", report}});
    const std::string address = ToolConstants::getInstance().exceptionAddress;
    ToolConstants::Log("== resultJson : (" + std::to_string(report.size()) + " bytes)  address : " + address);
    FileUtil::writeToFile(report, kReportFile);
    if (FileUtil::fileISExist(kReportFile)) {
        MobileVeskoKit::postBrokeninfo(address);
    } else {
        engine::Debug::LogWarning("crash catcher: the report could not be written; nothing is sent");
    }
}

}  // namespace sdk
