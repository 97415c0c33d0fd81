#pragma once
// The two sound switches of the client settings, kept in the preferences: music on while the
// preference "Music" (int, 1 when absent) is 1; the sound volume is the UI toolkit's global
// volume (preference "Sound", float, 1 when absent), and sounds play while it is 1 or more.
// The settings model (CommonData) answers its m_fMusicVolume / m_fSoundVolume with these.
#include <cstdint>

namespace game {

struct CommonDataVolumes {
    static bool get_m_fMusicVolume();   // "Music" == 1
    static void set_m_fMusicVolume(bool on);  // stores 1 or 0
    static float get_m_fSoundVolume();  // NGUITools::soundVolume()
    static void set_m_fSoundVolume(float volume);

    // Index of the next picture tip of the loading screen; it outlives the panel so that
    // successive loads show successive pictures (the settings model's counter).
    static inline int32_t mLoadingIndex = 0;
};

}  // namespace game
