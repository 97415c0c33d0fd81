#pragma once
// VeskoUncaughtExceptionHandler: the statistics kit's crash catcher. Install() (once; later
// calls change nothing) sets a terminate handler for uncaught exceptions and signal handlers for
// SIGABRT, SIGILL, SIGSEGV, SIGFPE, SIGBUS and SIGPIPE, in that order (a signal the process
// ignores, as the client does SIGPIPE, stays ignored), and makes the reporter thread and the
// buffer a signal is recorded in.
//
// A crash (at most the first 10 of the process reach the report; the count is never reset):
//   1. the keychain item "VeskoShowPhoneAlert" becomes "unfinished" while it is missing or
//      empty ("finished" stays);
//   2. the report text "<name>\r** gameid=<id> type=ios projectName=<p> version=<v> arch=<a>\r
//      <reason>\r\n(<frames, one a line>)" is posted as "kKvExceptionNotification" ({"message":
//      text}), written to the documents file "VeskoException.txt" and, when written, reported
//      by MobileVeskoKit::postBrokeninfo to the state's exception address (its form and the
//      file's upload, both synchronous);
//   3. the handlers are removed and the crash takes its course: the signal raised again with
//      its default action, an uncaught exception ending the process as terminate does (abort).
// A signal handler does only async-signal-safe work: it records the signal and the stack into
// the buffer made at installation, wakes the reporter thread made then, and waits for it at most
// kWaitBound (the report's two requests' time-outs plus 5 s; no wait once the sequence ended,
// as when the report file cannot be written), then restores the default actions and re-raises.
// The sequence runs on the reporter thread, also for a crash of the main thread; an uncaught
// exception runs it directly on the throwing thread. The report text is never logged.
#include <optional>
#include <string>
#include <vector>

namespace sdk {

class VeskoUncaughtExceptionHandler {
public:
    static constexpr int kMaxCrashes = 10;
    static constexpr int kWaitBoundMillis = 25000;
    static constexpr const char* kSignalExceptionName = "UncaughtExceptionHandlerSignalExceptionName";
    static constexpr const char* kReportFile = "VeskoException.txt";
    static constexpr const char* kPhonePromptItem = "VeskoShowPhoneAlert";

    static void Install();
    static bool Installed();
    // Tests that set the kit up inside the test process keep the catcher out of it.
    static void SetInstallable(bool installable);

    // The current call stack, at most 128 frames, innermost first.
    static std::vector<std::string> backtrace();
    static std::optional<std::string> signalInfo(int signal);
    static std::string ReportText(const std::string& name, const std::string& reason,
                                  const std::vector<std::string>& stack);
    // The report sequence's steps 1 and 2 (above); returns once the report ended.
    static void handleException(const std::string& name, const std::string& reason,
                                const std::vector<std::string>& stack);
};

}  // namespace sdk
