/*
 * Keeps the process-wide application state in one object, built on first use, and passes pause,
 * quit and log events on to whoever registered for them. Strings, handlers and lists are read and
 * written under a single mutex, while the simple flags are atomics used without it. Handlers are
 * copied under the lock and called after its release, because the mutex is not recursive and a
 * handler may call back into this class. Pause and quit reach the Runtime only once it has booted,
 * and a handler set for either takes its place.
 */
#include "platform/engine/Application.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"

namespace engine {
namespace {

// Reset repeats the starting values of the facts and flags, so a changed default has to be changed
// there too.
struct AppState {
    std::mutex lock;
    std::filesystem::path dataFolder;
    RuntimePlatform platform = RuntimePlatform::IPhonePlayer;
    std::string version = "1.0.0";
    std::string bundleIdentifier = "com.example.client";
    std::string productName = "client";
    std::atomic<bool> isPlaying{false};
    std::atomic<int> targetFrameRate{-1};
    std::atomic<bool> runInBackground{false};
    std::atomic<bool> quitRequested{false};
    std::atomic<bool> paused{false};
    std::vector<std::string> openedURLs;
    Application::PauseHandler pauseHandler;
    Application::QuitHandler quitHandler;
    std::vector<Application::PauseHandler> pauseObservers;
    // Log callbacks: id 0 is the single registered handler.
    std::vector<std::pair<int, Application::LogCallback>> logCallbacks;
    int nextLogId = 1;
    int debugListener = 0;
};

AppState& S() {
    static AppState s;
    return s;
}

// Per thread, so a callback running on one thread does not silence lines logged by another.
thread_local bool tInsideLogCallback = false;

void DispatchLog(LogType type, std::string_view line) {
    if (tInsideLogCallback) return;  // a callback that logs must not loop
    // The copy lets callbacks add or remove callbacks while the loop runs; one removed meanwhile
    // can still receive this line.
    std::vector<Application::LogCallback> snapshot;
    {
        std::lock_guard<std::mutex> guard(S().lock);
        for (auto& [id, cb] : S().logCallbacks) snapshot.push_back(cb);
    }
    if (snapshot.empty()) return;
    tInsideLogCallback = true;
    const std::string condition(line), stack;
    for (auto& cb : snapshot) cb(condition, stack, type);
    tInsideLogCallback = false;
}

// Caller holds the lock.
void EnsureDebugListener(AppState& s) {
    if (s.debugListener == 0) s.debugListener = Debug::AddListener(DispatchLog);
}

}  // namespace

std::string Application::dataPath() { return Resources::Root().string(); }

std::filesystem::path Application::DefaultDataFolder(std::string_view appName) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset. With neither variable usable, the system's
    // temporary folder serves.
    if (xdg && *xdg) return std::filesystem::path(xdg) / appName;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share" / appName;
    return std::filesystem::temp_directory_path() / appName;
}

std::string Application::persistentDataPath() {
    std::lock_guard<std::mutex> guard(S().lock);
    // The default is fixed at the first call, so a product name set later does not move the
    // folder. DefaultDataFolder takes no lock, so it can be called while this one is held.
    if (S().dataFolder.empty()) S().dataFolder = DefaultDataFolder(S().productName);
    return S().dataFolder.string();
}

void Application::SetPersistentDataPath(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Debug::LogError("Application: cannot create data folder " + folder.string() + ": " + ec.message());
    {
        std::lock_guard<std::mutex> guard(S().lock);
        S().dataFolder = folder;
    }
    // Runs after the new folder is stored and the lock released: a reload that asks
    // persistentDataPath then gets the new folder instead of waiting on a mutex this thread holds.
    PlayerPrefs::Reload();
}

std::string Application::streamingAssetsPath() { return (Resources::Root() / "StreamingAssets").string(); }

std::string Application::temporaryCachePath() {
    std::filesystem::path cache = std::filesystem::path(persistentDataPath()) / "Cache";
    std::error_code ec;
    std::filesystem::create_directories(cache, ec);
    return cache.string();
}

RuntimePlatform Application::platform() {
    std::lock_guard<std::mutex> guard(S().lock);
    return S().platform;
}
void Application::set_platform(RuntimePlatform p) {
    std::lock_guard<std::mutex> guard(S().lock);
    S().platform = p;
}
bool Application::isMobilePlatform() {
    RuntimePlatform p = platform();
    return p == RuntimePlatform::IPhonePlayer || p == RuntimePlatform::Android;
}
std::string Application::version() {
    std::lock_guard<std::mutex> guard(S().lock);
    return S().version;
}
void Application::set_version(std::string v) {
    std::lock_guard<std::mutex> guard(S().lock);
    S().version = std::move(v);
}
std::string Application::bundleIdentifier() {
    std::lock_guard<std::mutex> guard(S().lock);
    return S().bundleIdentifier;
}
void Application::set_bundleIdentifier(std::string id) {
    std::lock_guard<std::mutex> guard(S().lock);
    S().bundleIdentifier = std::move(id);
}
std::string Application::productName() {
    std::lock_guard<std::mutex> guard(S().lock);
    return S().productName;
}
void Application::set_productName(std::string name) {
    std::lock_guard<std::mutex> guard(S().lock);
    S().productName = std::move(name);
}
bool Application::isPlaying() { return S().isPlaying.load(); }
void Application::set_isPlaying(bool playing) { S().isPlaying = playing; }
std::string Application::loadedLevelName() { return SceneManager::GetActiveScene().name; }

int Application::targetFrameRate() { return S().targetFrameRate.load(); }
void Application::set_targetFrameRate(int fps) { S().targetFrameRate = fps; }
int Application::EffectiveFrameRate() {
    int fps = targetFrameRate();
    // 0 and -1 both give 30, while 60 stays 60.
    return fps > 0 ? fps : 30;
}
bool Application::runInBackground() { return S().runInBackground.load(); }
void Application::set_runInBackground(bool on) { S().runInBackground = on; }

void Application::Quit() {
    // exchange returns the old flag, so repeated calls log once, yet each is forwarded to a booted
    // Runtime.
    if (!S().quitRequested.exchange(true)) Debug::Log("Application: quit requested");
    Runtime& rt = Runtime::Instance();
    if (rt.booted()) rt.RequestQuit();
}
bool Application::quitRequested() {
    if (S().quitRequested.load()) return true;
    Runtime& rt = Runtime::Instance();
    return rt.booted() && rt.quitRequested();
}
// Clears this class's flag alone; a request still held by a booted Runtime keeps quitRequested
// true.
void Application::ClearQuitRequest() { S().quitRequested = false; }

void Application::OpenURL(std::string_view url) {
    // Query strings may carry session tokens: only the address part goes to the log.
    std::string_view shown = url.substr(0, url.find_first_of("?#"));
    // Logged before the lock is taken, since the line can come back through DispatchLog, which
    // locks the same mutex. For "page?x=1" the log shows "page", while the list keeps the full
    // text.
    Debug::Log("Application: open URL " + std::string(shown) + (shown.size() < url.size() ? " (query not logged)" : ""));
    std::lock_guard<std::mutex> guard(S().lock);
    S().openedURLs.emplace_back(url);
}

std::vector<std::string> Application::openedURLs() {
    std::lock_guard<std::mutex> guard(S().lock);
    return S().openedURLs;
}

void Application::NotifyPause(bool paused) {
    // Swapping and comparing in one step lets only one of two threads reporting the same change go
    // on.
    if (S().paused.exchange(paused) == paused) return;  // no change, no notification
    PauseHandler handler;
    {
        std::lock_guard<std::mutex> guard(S().lock);
        handler = S().pauseHandler;
    }
    if (handler) {
        handler(paused);
    } else if (Runtime::Instance().booted()) {
        Runtime::Instance().ApplicationPause(paused);
    }
    std::vector<PauseHandler> observers;
    {
        std::lock_guard<std::mutex> guard(S().lock);
        // Copied after the handler has run, so an observer that the handler adds still hears this
        // change.
        observers = S().pauseObservers;
    }
    for (const PauseHandler& observer : observers) observer(paused);
    // Saved last so that preferences changed by the handler or the observers are included.
    if (paused) PlayerPrefs::Save();
}

void Application::AddPauseObserver(PauseHandler observer) {
    if (!observer) return;
    std::lock_guard<std::mutex> guard(S().lock);
    S().pauseObservers.push_back(std::move(observer));
}

// Unlike a pause, repeated calls are not filtered: each one runs the handler or the booted Runtime
// and saves.
void Application::NotifyQuit() {
    QuitHandler handler;
    {
        std::lock_guard<std::mutex> guard(S().lock);
        handler = S().quitHandler;
    }
    if (handler) {
        handler();
    } else if (Runtime::Instance().booted()) {
        Runtime::Instance().ApplicationQuit();
    }
    PlayerPrefs::Save();
}

bool Application::isPaused() { return S().paused.load(); }

void Application::SetPauseHandler(PauseHandler handler) {
    std::lock_guard<std::mutex> guard(S().lock);
    S().pauseHandler = std::move(handler);
}

void Application::SetQuitHandler(QuitHandler handler) {
    std::lock_guard<std::mutex> guard(S().lock);
    S().quitHandler = std::move(handler);
}

void Application::RegisterLogCallback(LogCallback handler) {
    std::lock_guard<std::mutex> guard(S().lock);
    auto& list = S().logCallbacks;
    // At most one entry has id 0, since listener ids start at 1. The loop has to stop after erase,
    // which invalidates the iterator.
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->first == 0) {
            list.erase(it);
            break;
        }
    }
    if (handler) {
        // Placed at the front, the single handler is called before the listeners.
        list.emplace(list.begin(), 0, std::move(handler));
        EnsureDebugListener(S());
    }
}

int Application::AddLogMessageReceived(LogCallback handler) {
    std::lock_guard<std::mutex> guard(S().lock);
    int id = S().nextLogId++;
    S().logCallbacks.emplace_back(id, std::move(handler));
    EnsureDebugListener(S());
    return id;
}

void Application::RemoveLogMessageReceived(int id) {
    std::lock_guard<std::mutex> guard(S().lock);
    auto& list = S().logCallbacks;
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Id 0 is refused so that this cannot remove the handler set by RegisterLogCallback; an
        // unknown id changes nothing.
        if (it->first == id && id != 0) {
            list.erase(it);
            return;
        }
    }
}

// The data folder, the pause observers, the debug listener id and the next log id stay. Keeping
// the listener id prevents DispatchLog from being attached twice, and letting the ids run on means
// an old one cannot remove a newer callback.
void Application::Reset() {
    {
        std::lock_guard<std::mutex> guard(S().lock);
        AppState& s = S();
        s.platform = RuntimePlatform::IPhonePlayer;
        s.version = "1.0.0";
        s.bundleIdentifier = "com.example.client";
        s.productName = "client";
        s.openedURLs.clear();
        s.pauseHandler = nullptr;
        s.quitHandler = nullptr;
        s.logCallbacks.clear();
    }
    S().isPlaying = false;
    S().targetFrameRate = -1;
    S().runInBackground = false;
    S().quitRequested = false;
    S().paused = false;
}

}  // namespace engine
