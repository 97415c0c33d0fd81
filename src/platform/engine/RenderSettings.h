#pragma once
// The scene's render settings. Headless nothing is drawn: the values are kept for the code that
// reads them (and for tests). Main thread only.
namespace engine {

class RenderSettings {
public:
    // Scene fog on or off (off by default).
    static bool fog();
    static void set_fog(bool value);

    // Back to the defaults (tests).
    static void Reset();
};

}  // namespace engine
