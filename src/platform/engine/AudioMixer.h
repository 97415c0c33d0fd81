#pragma once
// AudioMixer: the headless sound output. It knows every live AudioSource and answers what a
// player would hear now, and it keeps the log of every start (a sound beginning to play), which
// tests read to see that a sound played once, or not at all.
//
// Heard volume = source volume x AudioListener::volume() x distance gain. The distance gain
// applies only when an enabled AudioListener exists: Linear falls from 1 at minDistance to 0 at
// maxDistance; Logarithmic is minDistance / distance (1 inside minDistance, 0 past
// maxDistance); Custom has no curve headless and stays 1.
// Sources advance with game time in their own Update; the mixer itself keeps no clock.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSource;

class AudioMixer {
public:
    struct Voice {  // one sounding source
        std::string object;  // the source's game object name
        std::string clip;    // the clip's name
        float volume = 0;    // as heard
        bool loop = false;
        float time = 0;      // seconds into the clip
        const AudioSource* source = nullptr;
    };
    struct Start {  // one start, in order
        std::string object;
        std::string clip;
        float volume = 0;  // the source's own volume at the start
        bool loop = false;
        float at = 0;      // game time
    };

    // The sources sounding now (playing, not paused, enabled, active), in creation order.
    static std::vector<Voice> Audible();
    // Audible() filtered by clip name or object name.
    static std::vector<Voice> AudibleClip(std::string_view clip);
    static bool IsAudible(std::string_view clip) { return !AudibleClip(clip).empty(); }
    // Every start since the last ClearLog, and their number for one clip.
    static const std::vector<Start>& Starts();
    static int StartCount(std::string_view clip);
    static void ClearLog();
    // The distance gain of a source (see above).
    static float DistanceGain(const AudioSource& source);

    // For AudioSource: registration and the start report.
    static void Register(AudioSource* source);
    static void Unregister(AudioSource* source);
    static void ReportStart(const AudioSource& source);
};

}  // namespace engine
