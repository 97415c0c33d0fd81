#pragma once
// The running application: where its files are, what it runs on, and the requests it receives
// (quit, open a URL, pause, log listeners). Headless, requests are recorded for the frame loop and
// for tests instead of reaching an operating system.
//
// Sections: paths, facts, frame pacing, quit and URLs, pause and quit notifications, log callbacks.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Debug.h"

namespace engine {

// Numbered as the engine numbers its players.
enum class RuntimePlatform {
    OSXEditor = 0, OSXPlayer = 1, WindowsPlayer = 2, WindowsEditor = 7, IPhonePlayer = 8, Android = 11,
    LinuxPlayer = 13,
};

class Application {
public:
    // --- Paths -------------------------------------------------------------------------------
    // The bundled content: the resources root (see Resources::SetRoot).
    static std::string dataPath();
    // The data folder: preferences, remembered log-in, saved files. Writable. The per-user
    // default (DefaultDataFolder) until SetPersistentDataPath is called.
    static std::string persistentDataPath();
    // Sets the data folder (created when missing) and makes PlayerPrefs read from it afresh;
    // unsaved preferences of the previous folder are dropped.
    static void SetPersistentDataPath(const std::filesystem::path& folder);
    // The per-user data folder: $XDG_DATA_HOME/<appName>, else ~/.local/share/<appName>. Used
    // when no folder was set.
    static std::filesystem::path DefaultDataFolder(std::string_view appName = "client");
    // <resources root>/StreamingAssets.
    static std::string streamingAssetsPath();
    // <data folder>/Cache, created on first request.
    static std::string temporaryCachePath();

    // --- Facts -------------------------------------------------------------------------------
    // The player this client presents itself as: an iPhone by default, since the device layer
    // stands in for the phone; tests may choose another.
    static RuntimePlatform platform();
    static void set_platform(RuntimePlatform p);
    static bool isMobilePlatform();  // iPhone or Android
    static std::string version();    // "1.0.0" unless set
    static void set_version(std::string v);
    static std::string bundleIdentifier();  // "com.example.client" unless set
    static void set_bundleIdentifier(std::string id);
    static std::string productName();
    static void set_productName(std::string name);
    // True while the frame loop runs (set by the runtime).
    static bool isPlaying();
    static void set_isPlaying(bool playing);
    // The name of the scene loaded last (SceneManager), "" before the first.
    static std::string loadedLevelName();

    // --- Frame pacing ------------------------------------------------------------------------
    // Frames per second the executable paces to; -1 (the default) means 30, the phone's rate.
    static int targetFrameRate();
    static void set_targetFrameRate(int fps);
    static int EffectiveFrameRate();  // targetFrameRate with -1 and other non-positive values as 30
    static bool runInBackground();
    static void set_runInBackground(bool on);

    // --- Quit and URLs -----------------------------------------------------------------------
    // Asks the frame loop to stop after the current frame (Runtime::RequestQuit too).
    static void Quit();
    static bool quitRequested();
    static void ClearQuitRequest();
    // Headless nothing opens: the URL is kept for inspection and logged without its query
    // string (which may carry tokens).
    static void OpenURL(std::string_view url);
    static std::vector<std::string> openedURLs();

    // --- Pause and quit notifications ----------------------------------------------------------
    // Entry points for the platform (the executable, the device layer, tests): the application
    // went to the background (paused true) or came back, or is about to quit. Each is forwarded
    // to the Runtime, which tells every behaviour of active objects (OnApplicationPause /
    // OnApplicationQuit), or to a handler installed in its place. Preferences are saved on pause
    // and on quit, as on the phone. A pause that does not change the state is ignored.
    static void NotifyPause(bool paused);
    static void NotifyQuit();
    static bool isPaused();
    using PauseHandler = std::function<void(bool)>;
    using QuitHandler = std::function<void()>;
    static void SetPauseHandler(PauseHandler handler);  // empty: back to the Runtime
    static void SetQuitHandler(QuitHandler handler);
    // Process-wide observers of every pause change, called after the handler (or the
    // Runtime), in the order added; kept across resets (the device layer's life-cycle).
    static void AddPauseObserver(PauseHandler observer);

    // --- Log callbacks -------------------------------------------------------------------------
    // condition is the logged text; stackTrace is empty headless.
    using LogCallback = std::function<void(const std::string& condition, const std::string& stackTrace, LogType type)>;
    // The single replaceable handler (an empty function removes it).
    static void RegisterLogCallback(LogCallback handler);
    // Any number of listeners; the id removes one. Callbacks run on the thread that logged; a
    // line logged from inside a callback is not delivered to callbacks again.
    static int AddLogMessageReceived(LogCallback handler);
    static void RemoveLogMessageReceived(int id);

    // Back to the start-up state (tests): facts, flags, handlers and records; paths are kept.
    static void Reset();
};

}  // namespace engine
