#pragma once
// Handheld: full-screen movies. Headless nothing is drawn: a movie is a state that tests and the
// start-up read (which clip, on what colour, how input and scaling are handled) and that ends by
// the clock. The frame loop goes on while a movie plays.
//
// Length: the clip's descriptor "StreamingAssets/<path>.clip.json" under the resources root,
// { "length": seconds }. Without a readable descriptor (missing, not JSON, no finite length of
// 0 or more) the movie ends at once, as a missing file does on the phone; a bad descriptor is
// logged. Time is real time (Time::realtimeSinceStartup): movies ignore the time scale.
// A touch while a movie plays ends it early only in CancelOnInput mode.
//
// Main thread.
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"

namespace engine {

enum class FullScreenMovieControlMode { Full = 0, Minimal = 1, CancelOnInput = 2, Hidden = 3 };
enum class FullScreenMovieScalingMode { None = 0, AspectFit = 1, AspectFill = 2, Fill = 3 };

class Handheld {
public:
    struct Movie {
        std::string path;  // as given, relative to StreamingAssets
        Color bgColor;
        FullScreenMovieControlMode controlMode = FullScreenMovieControlMode::Full;
        FullScreenMovieScalingMode scalingMode = FullScreenMovieScalingMode::AspectFit;
        double length = 0.0;     // seconds, from the descriptor (0 without one)
        double startedAt = 0.0;  // real time
        bool cancelled = false;  // ended early by a touch
    };

    // Starts the movie (a movie still playing is replaced). False when the path is empty or
    // unsafe (logged); nothing plays then.
    static bool PlayFullScreenMovie(
        std::string_view path, const Color& bgColor = Color::black,
        FullScreenMovieControlMode controlMode = FullScreenMovieControlMode::Full,
        FullScreenMovieScalingMode scalingMode = FullScreenMovieScalingMode::AspectFit);
    // True from the call until the length has passed or a touch cancelled it.
    static bool isPlayingMovie();
    // The movie started last, playing or finished; nullopt before the first.
    static std::optional<Movie> lastMovie();
    // A touch on the screen (the device layer, tests). Ends a playing CancelOnInput movie; true
    // when it did.
    static bool TouchMovie();

    static void Reset();  // no movie (tests)
};

}  // namespace engine
