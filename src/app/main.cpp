// The client executable. Boots the engine on a resources root and a data folder, loads the
// first scene "Initialization" and runs frames headless until it is told to quit.
//
//   client [--resources DIR] [--data DIR] [--frames N] [--log-level LEVEL]
//          [--screenshot-dir DIR] [--help]
//
// Without --frames the loop is paced to Application::targetFrameRate and runs until the game
// quits (Application::Quit) or the process gets Ctrl-C / SIGTERM, which ask for the same clean
// quit. With --frames it runs exactly N frames as fast as it can (tests, quick checks).

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "platform/widgets/PanelScreenshots.h"

namespace {

constexpr const char* kFirstScene = "Initialization";
constexpr const char* kAppName = "client";

std::atomic<bool> gSignalled{false};

extern "C" void OnSignal(int) { gSignalled.store(true); }

struct Options {
    std::filesystem::path resources;
    std::filesystem::path data;
    std::optional<long long> frames;
    std::filesystem::path screenshots;
    engine::LogType logLevel = engine::LogType::Log;
    bool help = false;
};

void PrintUsage(std::FILE* out) {
    std::fprintf(out,
                 "usage: client [options]\n"
                 "  --resources DIR    resources root (default: <executable folder>/resources)\n"
                 "  --data DIR         data folder for preferences and saved files\n"
                 "                     (default: $XDG_DATA_HOME/client or ~/.local/share/client)\n"
                 "  --frames N         run N frames unpaced, then quit (default: run until quit)\n"
                 "  --log-level LEVEL  info, warning or error (default: info)\n"
                 "  --screenshot-dir DIR\n"
                 "                     write frameN-PanelName.png there whenever a panel opens\n"
                 "  --help             this text\n"
                 "Without --frames the client runs paced to its target frame rate until the game\n"
                 "quits or it receives Ctrl-C (SIGINT) or SIGTERM, then saves and exits cleanly.\n");
}

// nullopt (with a message on stderr) when the command line is not understood.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string_view name) -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "client: %.*s needs a value\n", static_cast<int>(name.size()), name.data());
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--resources") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            o.resources = std::string(*v);
        } else if (arg == "--data") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            o.data = std::string(*v);
        } else if (arg == "--frames") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            long long n = -1;
            auto [end, ec] = std::from_chars(v->data(), v->data() + v->size(), n);
            if (ec != std::errc() || end != v->data() + v->size() || n < 0) {
                std::fprintf(stderr, "client: --frames needs a whole number >= 0, not \"%.*s\"\n",
                             static_cast<int>(v->size()), v->data());
                return std::nullopt;
            }
            o.frames = n;
        } else if (arg == "--screenshot-dir") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            o.screenshots = std::string(*v);
        } else if (arg == "--log-level") {
            auto v = value(arg);
            if (!v) return std::nullopt;
            if (*v == "info" || *v == "log" || *v == "debug") {
                o.logLevel = engine::LogType::Log;
            } else if (*v == "warning") {
                o.logLevel = engine::LogType::Warning;
            } else if (*v == "error") {
                o.logLevel = engine::LogType::Error;
            } else {
                std::fprintf(stderr, "client: unknown log level \"%.*s\" (info, warning, error)\n",
                             static_cast<int>(v->size()), v->data());
                return std::nullopt;
            }
        } else {
            std::fprintf(stderr, "client: unknown option \"%.*s\"\n", static_cast<int>(arg.size()), arg.data());
            return std::nullopt;
        }
    }
    return o;
}

std::filesystem::path ExecutableFolder(const char* argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path();
}

bool QuitRequested() { return gSignalled.load() || engine::Application::quitRequested(); }

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        PrintUsage(stderr);
        return 2;
    }
    if (options->help) {
        PrintUsage(stdout);
        return 0;
    }
    engine::Debug::SetMinimumLevel(options->logLevel);

    std::filesystem::path resources =
        options->resources.empty() ? ExecutableFolder(argv[0]) / "resources" : options->resources;
    std::error_code ec;
    if (!std::filesystem::is_directory(resources, ec)) {
        engine::Debug::LogError("client: no resources folder at " + resources.string());
        return 1;
    }
    std::filesystem::path data =
        options->data.empty() ? engine::Application::DefaultDataFolder(kAppName) : options->data;

    std::optional<widgets::PanelScreenshots> screenshots;
    if (!options->screenshots.empty()) {
        std::string error;
        screenshots.emplace(options->screenshots);
        if (!screenshots->Prepare(&error)) {
            engine::Debug::LogError("client: " + error);
            return 1;
        }
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::Resources::SetRoot(resources);
    engine::Application::set_productName(kAppName);
    engine::Application::SetPersistentDataPath(data);
    engine::Runtime& runtime = engine::Runtime::Instance();
    runtime.Boot();
    engine::Application::set_isPlaying(true);
    engine::Debug::Log("client: resources " + resources.string() + ", data " + data.string());

    int status = 0;
    long long frames = 0;
    if (!engine::SceneManager::LoadScene(kFirstScene)) {
        engine::Debug::LogError(std::string("client: cannot start without the scene \"") + kFirstScene + "\"");
        status = 1;
    } else {
        if (!options->frames) engine::Debug::Log("client: running until quit (Ctrl-C to stop)");
        using Clock = std::chrono::steady_clock;
        Clock::time_point next = Clock::now();
        while (!QuitRequested()) {
            if (options->frames && frames >= *options->frames) break;
            runtime.Frame();
            ++frames;
            if (screenshots) screenshots->AfterFrame(frames);
            if (!options->frames) {
                // Paced: sleep to the next frame start; after a stall start afresh instead of racing.
                auto period = std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<double>(1.0 / engine::Application::EffectiveFrameRate()));
                next += period;
                Clock::time_point now = Clock::now();
                if (next < now) next = now;
                else std::this_thread::sleep_until(next);
            }
        }
        if (gSignalled.load()) engine::Debug::Log("client: interrupted, quitting");
    }

    engine::Application::NotifyQuit();  // OnApplicationQuit for every behaviour, preferences saved
    engine::Application::set_isPlaying(false);
    runtime.Shutdown();
    engine::Debug::Log("client: stopped after " + std::to_string(frames) + " frames");
    return status;
}
