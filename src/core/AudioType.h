#pragma once
// The UI sounds' names (AudioType, the value is the Sound row number) and the one way the layers
// below the sound manager play one.
//
// Hook PlayUISound: the panel framework (uibase/) plays the open, close and button sounds, but the
// sound manager (audio/AudioManager) sits above it, since it reads tables, the player's switches and
// the battle units. The sound manager's library installs the hook when it loads
// (SetUISoundHook in audio/AudioManager.cpp); the hook plays the sound on the live manager, as
// AudioManager::PlayUIAudio does, and nothing without one. Unset (no sound manager linked), nothing plays.
#include <cstdint>

namespace game {

enum AudioType : int32_t {
#define AUDIO_TYPE(name, value) name = value,
#include "core/AudioType.inc"
#undef AUDIO_TYPE
};

using UISoundHook = void (*)(int32_t type);
// Installs the hook (null removes it). Main thread, at load or start-up.
void SetUISoundHook(UISoundHook hook);
// Plays the UI sound of that type through the hook; nothing when none is installed.
void PlayUISound(int32_t type);

}  // namespace game
