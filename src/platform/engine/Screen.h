#pragma once
// The screen the client draws on. Headless there is no window: the size is whatever the
// executable or a test sets (default 1136 x 640, a landscape phone), and nothing else changes it.
namespace engine {

enum class ScreenOrientation { Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3,
                               LandscapeRight = 4, AutoRotation = 5 };

// Values of Screen::sleepTimeout.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// A screen mode: size in pixels and refresh rate (headless always 60 Hz).
struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

class Screen {
public:
    static int width();   // pixels
    static int height();  // pixels
    static float dpi();   // dots per inch (326 by default)
    static bool fullScreen();
    // The mode the screen shows now (the size SetResolution last set).
    static Resolution currentResolution();
    // Sets the size (and full-screen flag); non-positive sizes are ignored.
    static void SetResolution(int width, int height, bool fullScreen = true);
    static void set_dpi(float dpi);

    static ScreenOrientation orientation();
    static void set_orientation(ScreenOrientation o);
    // Screen dimming: SleepTimeout::NeverSleep keeps the screen on; recorded only.
    static int sleepTimeout();
    static void set_sleepTimeout(int value);

    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace engine
