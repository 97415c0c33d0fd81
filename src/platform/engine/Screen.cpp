/*
 * Keeps the screen's settings as plain recorded values in one process-wide ScreenState, which the
 * static accessors read and write. Each value is a separate atomic, so single reads and writes may
 * come from different threads, but width and height are not updated as a pair.
 */
#include "platform/engine/Screen.h"

#include <atomic>

namespace engine {
namespace {

struct ScreenState {
    std::atomic<int> width{1136};
    std::atomic<int> height{640};
    std::atomic<float> dpi{326.0f};
    std::atomic<bool> fullScreen{true};
    std::atomic<int> orientation{static_cast<int>(ScreenOrientation::LandscapeLeft)};
    std::atomic<int> sleepTimeout{SleepTimeout::SystemSetting};
};

// Built on first use, so static initialisers in other source files can already call Screen.
ScreenState& S() {
    static ScreenState s;
    return s;
}

}  // namespace

int Screen::width() { return S().width.load(); }
int Screen::height() { return S().height.load(); }
float Screen::dpi() { return S().dpi.load(); }
bool Screen::fullScreen() { return S().fullScreen.load(); }
Resolution Screen::currentResolution() { return Resolution{width(), height(), 60}; }

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // One bad dimension rejects the whole call, including the fullScreen flag.
    if (width <= 0 || height <= 0) return;
    S().width = width;
    S().height = height;
    S().fullScreen = fullScreen;
}

void Screen::set_dpi(float dpi) { S().dpi = dpi; }
ScreenOrientation Screen::orientation() { return static_cast<ScreenOrientation>(S().orientation.load()); }
void Screen::set_orientation(ScreenOrientation o) { S().orientation = static_cast<int>(o); }
int Screen::sleepTimeout() { return S().sleepTimeout.load(); }
void Screen::set_sleepTimeout(int value) { S().sleepTimeout = value; }

// These values repeat the initialisers of ScreenState; change both together.
void Screen::Reset() {
    SetResolution(1136, 640, true);
    set_dpi(326.0f);
    set_orientation(ScreenOrientation::LandscapeLeft);
    set_sleepTimeout(SleepTimeout::SystemSetting);
}

}  // namespace engine
