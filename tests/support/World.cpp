#include "support/World.h"

#include <unistd.h>

#include <atomic>
#include <cmath>
#include <string>
#include <system_error>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

#if __has_include("platform/engine/Resources.h")
#include "platform/engine/Resources.h"
#define WORLD_HAS_RESOURCES 1
#endif
#if __has_include("platform/engine/Application.h")
#include "platform/engine/Application.h"
#define WORLD_HAS_APPLICATION 1
#endif
#if __has_include("platform/engine/PlayerPrefs.h")
#include "platform/engine/PlayerPrefs.h"
#define WORLD_HAS_PREFS 1
#endif
#if __has_include("platform/device/DeviceFacts.h")
#include "platform/device/DeviceFacts.h"
#define WORLD_HAS_DEVICE_FACTS 1
#endif
#if __has_include("platform/device/DeviceViews.h")
#include "platform/device/DeviceViews.h"
#define WORLD_HAS_DEVICE_VIEWS 1
#endif

#if __has_include("platform/engine/Graphics.h")
#include "platform/engine/Graphics.h"
#define WORLD_HAS_RENDER_SETTINGS 1
#endif
#if __has_include("platform/engine/Screen.h")
#include "platform/engine/Screen.h"
#define WORLD_HAS_SCREEN 1
#endif

namespace engine::testing {
namespace {

std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    std::filesystem::path base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("client-world-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::error_code ec;
        if (std::filesystem::create_directories(candidate, ec)) return candidate;
        if (ec) return candidate;  // unwritable temp: tests that need files will say so
    }
}

}  // namespace

World::World() : World(Options{}) {}

World::World(Options options) : options_(std::move(options)) {
    if (options_.resourcesRoot.empty()) options_.resourcesRoot = CLIENT_RUN_RESOURCES;
    if (!(options_.frameTime > 0.0f)) options_.frameTime = 1.0f / 30.0f;
    dataPath_ = FreshFolder();
    // The game's debug-only lines are written whatever the build type, so that a test sees the
    // same log in a Release build as in a Debug one.
    Debug::set_isDebugBuild(true);
    Runtime::Instance().Boot(RuntimeOptions{options_.frameTime});
#ifdef WORLD_HAS_RESOURCES
    Resources::SetRoot(options_.resourcesRoot);
#endif
#ifdef WORLD_HAS_APPLICATION
    Application::Reset();
    Application::SetPersistentDataPath(dataPath_);
#endif
#ifdef WORLD_HAS_PREFS
    PlayerPrefs::Reload();  // the fresh folder has no preferences
#endif
#ifdef WORLD_HAS_SCREEN
    Screen::Reset();
#endif
#ifdef WORLD_HAS_DEVICE_FACTS
    device::DeviceFacts::Reset();  // a fresh phone per test
#endif
#ifdef WORLD_HAS_DEVICE_VIEWS
    device::UIApplication::Reset();  // no views, windows, timers or animations of an earlier test
#endif
#ifdef WORLD_HAS_RENDER_SETTINGS
    RenderSettings::Reset();
#endif
}

World::~World() {
    Runtime::Instance().Shutdown();
#ifdef WORLD_HAS_RESOURCES
    Resources::ClearPrefabCache();  // its templates died with the runtime
#endif
    std::error_code ec;
    std::filesystem::remove_all(dataPath_, ec);
}

void World::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        BeforeFrame();
        Runtime::Instance().Frame();
    }
}

void World::Advance(float seconds) {
    if (!(seconds > 0.0f)) return;
    // The small slack keeps 1.0 / (1/30) from becoming 31 frames through rounding.
    int frames = static_cast<int>(std::ceil(seconds / options_.frameTime - 1e-4));
    Step(frames < 1 ? 1 : frames);
}

void World::AdvanceRealTime(float seconds) { Time::AdvanceRealTime(seconds); }

bool World::RunUntil(const std::function<bool()>& predicate, float maxSeconds) {
    if (predicate()) return true;
    int frames = static_cast<int>(std::ceil(maxSeconds / options_.frameTime - 1e-4));
    for (int i = 0; i < frames; ++i) {
        Step(1);
        if (predicate()) return true;
    }
    return false;
}

GameObject* World::Find(std::string_view path) const { return GameObject::Find(path); }

}  // namespace engine::testing
