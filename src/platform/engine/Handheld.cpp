/*
 * Models full-screen movie playback as a single record with a start time and a length; no frames
 * are shown here. Starting a movie replaces the record, and whether it is playing is worked out
 * from the real-time clock on each query, so nothing has to be updated per frame.
 */
#include "platform/engine/Handheld.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

std::optional<Handheld::Movie> g_movie;

// The clip's length from its descriptor; 0 when there is none or it cannot be read.
double ClipLength(std::string_view path) {
    // For "intro.mp4" this looks up "StreamingAssets/intro.mp4.clip" with the extension ".json".
    std::string descriptor = "StreamingAssets/" + std::string(path) + ".clip";
    if (!Resources::FindWithExtension(descriptor, ".json")) return 0.0;  // a clip without one
    auto text = Resources::LoadText(descriptor);
    if (!text) return 0.0;
    // With exceptions off, malformed text gives a discarded value that is not an object, so it
    // ends at the error log below.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_object()) {
        auto it = doc.find("length");
        if (it != doc.end() && it->is_number()) {
            double length = it->get<double>();
            if (std::isfinite(length) && length >= 0.0) return length;
        }
    }
    Debug::LogError("Handheld: movie descriptor " + descriptor +
                    ".json has no length of 0 seconds or more; the movie ends at once");
    return 0.0;
}

}  // namespace

bool Handheld::PlayFullScreenMovie(std::string_view path, const Color& bgColor,
                                   FullScreenMovieControlMode controlMode,
                                   FullScreenMovieScalingMode scalingMode) {
    // A refused path returns before the record is touched, so an earlier movie carries on.
    if (path.empty() || !Resources::IsSafePath(path)) {
        Debug::LogError("Handheld: cannot play movie \"" + std::string(path) +
                        "\": give a file name inside StreamingAssets");
        return false;
    }
    Movie movie;
    movie.path = std::string(path);
    movie.bgColor = bgColor;
    movie.controlMode = controlMode;
    movie.scalingMode = scalingMode;
    movie.length = ClipLength(path);
    // Taken after the descriptor is read, so loading time does not shorten the movie.
    movie.startedAt = Time::realtimeSinceStartupAsDouble();
    g_movie = std::move(movie);
    return true;
}

bool Handheld::isPlayingMovie() {
    if (!g_movie || g_movie->cancelled) return false;
    // The end is exclusive: started at 10.0 with length 5.0, it plays until just before 15.0, and
    // a zero length never counts as playing.
    return Time::realtimeSinceStartupAsDouble() < g_movie->startedAt + g_movie->length;
}

std::optional<Handheld::Movie> Handheld::lastMovie() {
    return g_movie;
}

bool Handheld::TouchMovie() {
    // The playing check comes first because it also ensures that a record exists to read
    // controlMode from.
    if (!isPlayingMovie() || g_movie->controlMode != FullScreenMovieControlMode::CancelOnInput) return false;
    g_movie->cancelled = true;
    return true;
}

void Handheld::Reset() {
    g_movie.reset();
}

}  // namespace engine
