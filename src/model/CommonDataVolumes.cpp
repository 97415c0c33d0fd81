/*
 * Forwards each call and keeps no value of its own; the "Music" key, its default and its 1/0
 * coding must match those in CommonData.cpp, or the two would disagree.
 */
#include "model/CommonDataVolumes.h"

#include "platform/engine/PlayerPrefs.h"
#include "platform/widgets/NGUITools.h"

namespace game {

bool CommonDataVolumes::get_m_fMusicVolume() {
    return engine::PlayerPrefs::GetInt("Music", 1) == 1;
}

void CommonDataVolumes::set_m_fMusicVolume(bool on) {
    engine::PlayerPrefs::SetInt("Music", on ? 1 : 0);
}

float CommonDataVolumes::get_m_fSoundVolume() {
    return widgets::NGUITools::soundVolume();
}

void CommonDataVolumes::set_m_fSoundVolume(float volume) {
    widgets::NGUITools::set_soundVolume(volume);
}

}  // namespace game
