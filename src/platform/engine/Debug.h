#pragma once
// The engine log: every message of the client goes through here. Messages are plain texts;
// a sink (set by the application, the test world, or a listener) receives each line with
// its level. Thread-safe: sockets log from pool threads.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

struct Vector3;
struct Color;
struct DebugLine;  // DebugLines.h

// Assert and Exception rank above Error for the minimum level; log callbacks tell them apart.
enum class LogType { Log = 0, Warning = 1, Error = 2, Assert = 3, Exception = 4 };

class Debug {
public:
    using Listener = std::function<void(LogType, std::string_view)>;

    static void Log(std::string_view message);         // informational line
    static void LogWarning(std::string_view message);  // something unexpected, handled
    static void LogError(std::string_view message);    // something failed
    static void LogAssertion(std::string_view message);  // a checked condition did not hold
    static void LogException(std::string_view message);  // an exception escaped game code
    static void Write(LogType type, std::string_view message);

    // Lines below this level are dropped before they reach stderr or any listener.
    static void SetMinimumLevel(LogType level);
    static LogType MinimumLevel();
    // Whether lines are also printed to stderr (on by default; tests may turn it off). Printed
    // lines carry their level and the frame they were logged in: "[warning] [frame 12] text".
    static void SetEcho(bool on);
    // The frame number printed with each line (Time sets it as each frame begins). Any thread.
    static void SetFrame(int frame);

    // Whether this is a debug build: true unless the build defines NDEBUG; tests and the
    // executable may change it. Game code that logs only while debugging asks this.
    static bool isDebugBuild();
    static void set_isDebugBuild(bool on);

    // Listeners receive every line at or above the minimum level, on the thread that logs; the id
    // removes it again. Removal returns once no call of that listener runs on another thread, so
    // no line reaches it afterwards; a listener may log or remove itself.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // A line in world space shown for one frame (headless: recorded, see DebugLines.h).
    static void DrawLine(const Vector3& start, const Vector3& end, const Color& color);
};

}  // namespace engine
