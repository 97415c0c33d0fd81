#pragma once
// AudioManager: every sound of the game. A behaviour on a kept object (a second manager
// destroys its own object); callers reach it through get_Instance().
//
// The music plays on an AudioSource of the manager's own object. Every other sound is a child
// object named after the sound with one AudioSource, destroyed when its clip has played: under
// the manager (UI sounds, queued announcements, voices, chest and NPC sounds, slow-motion
// deaths), or under the unit's transform (army and skill sounds). Names:
//   "UIAudio:<AudioType name>"                UI sound
//   "UIAudio:<AudioType name>_<counter>"      queued UI sound (AudioOneByOne on it)
//   "BattleAudio:<clip file>"                 army sound (a looping one kept per warrior)
//   "SkillAudio:<transform name>-<skill no>"  skill sound
//   "SlowDeathAudio:<no>"                     slow-motion death
//   "UIAudio:[hero speaking]-<no>", "UIAudio:[UserGuideAudioClip]-<no>",
//   "UIAudio:[StoryAudio]-<no>", "UIAudio:[chest]-<no>", "UIAudio:SceneNpc-<clip file>"
//
// Switches (CommonData): music plays while "Music" is 1; every other sound only while
// the toolkit's sound volume is 1 or more (StopCurrentUserGuideAudio and the queue's
// continuation work whatever the switch). Rows come from the Sound, WarriorSound and CSVSkill
// tables; clips from "Audio/<folder>/<sound>". Missing rows and clips are logged and skipped.
//
// Sections: types | instance | music | UI sounds | queued sounds | battle | voices | pause | hooks
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/AudioType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Delegate.h"

namespace engine {
class AudioSource;
class AudioClip;
}  // namespace engine

namespace game {

class Warrior;
struct SoundInfo;

// ---- types ----
// UI sounds and music; the value is the Sound row number.
// AudioType: core/AudioType.h (the layers below play UI sounds through its hook).
// "AudioType_OpenUI" for 200003; the number as text for a value that names no enumerator.
std::string AudioTypeName(int32_t type);

enum WarriorEffectAudioType : int32_t {
    WarriorEffectAudioType_Unknown = 0,
    WarriorEffectAudioType_CommonAttack = 1,
    WarriorEffectAudioType_Move = 2,
    WarriorEffectAudioType_BeHurt = 3,
    WarriorEffectAudioType_Death = 4,
    WarriorEffectAudioType_HitGround = 5,
    WarriorEffectAudioType_MaxCount = 6,
};

// On each queued UI sound object: when the object goes, the next queued sound may start.
class AudioOneByOne : public engine::Behaviour {
public:
    void OnDestroy() override;
};

class AudioManager : public engine::Behaviour {
public:
    // ---- instance ----
    static AudioManager* get_Instance();  // nullptr before a manager woke
    static AudioManager* Instance() { return get_Instance(); }

    // ---- fields ----
    engine::Ref<engine::AudioSource> m_BgAudio;                       // music, on this object
    std::unordered_map<Warrior*, engine::Ref<engine::GameObject>> m_WarriorAudioDic;  // looping army sounds
    engine::Ref<engine::GameObject> m_CurrentSpeakingHero;
    engine::Ref<engine::GameObject> m_CurrentStoryAudio;
    engine::Ref<engine::GameObject> m_CurrentUserGuideAudio;
    const std::string m_SceneBgMusicPath = "Audio/SceneBg/";
    const std::string m_UIAudioPath = "Audio/UiAudio/";
    const std::string m_BattleAudioPath = "Audio/BattleAudio/";
    const std::string m_HeroSpeakingPath = "Audio/HeroVocal/";
    const std::string m_UserGuideAudioClipPath = "Audio/UserGuide/";
    const std::string m_StoryAudioClipPath = "Audio/StoryAudio/";
    int32_t m_OneByOneRefCount = 0;
    std::vector<engine::Ref<engine::AudioSource>> m_OneByOneAudioSourceWaitList;
    engine::Ref<engine::AudioSource> m_CurrentOneByOneAudioSource;

    // ---- music ----
    // Plays the music of the first Sound row whose resources is sceneName ("Audio/SceneBg/").
    // needClearAllAudio first removes every sound under the manager except tutorial and story
    // voices. The current music stops in any case; with music off nothing else happens.
    void PlayBgMusic(std::string_view sceneName, bool needClearAllAudio);
    // With music on: removes the music source.
    void StopBgMusic();

    // ---- UI sounds ----
    // The Sound row of the type's number, after its frontTime; a one-shot goes after its
    // length plus frontTime, a looping one stays until StopUIAudio.
    void PlayUIAudio(int32_t type);
    void StopUIAudio(int32_t type);  // music numbers (above 262144) are ignored

    // ---- queued sounds ----
    // Queues the type's sound; queued sounds play one after another in queue order.
    void PlayUIAudioOneByOne(int32_t type);
    void CheckNextOneByOneAudio(bool bEndCurrent);

    // ---- battle ----
    // The army's sound of that kind from its WarriorSound row (see the field table in the .cpp).
    void PlayWarriorEffectAudio(Warrior* warrior, int32_t type, engine::Transform* transform, int32_t attackCount,
                                int32_t attackAni);
    void StopWarriorEffectAudio(Warrior* warrior);
    // type 0 cast, 1 hit (plays at once), 2 hit on the ground; warrior may be null.
    void PlaySkillAudio(int32_t skillNo, engine::Transform* transform, int32_t type, Warrior* warrior);
    void StopSkillAudio(int32_t skillNo, engine::Transform* transform);
    void PlaySlowDeathAudioBySoundNo(int32_t no);
    // Destroys every sound object under the manager.
    void StopAllBattleAudio();

    // ---- voices ----
    void PlayHeroSpeakingByNo(std::string_view no);
    void PlayStoryAudioByNo(std::string_view no);
    void PlayChestAudioByNo(std::string_view no);
    void PlayUserGuideAudioClipByNo(std::string_view audioClipNo);
    // The same, and the voice's object gets the tutorial's "UGAudioPlayer" with
    // SetEndEvent(stateId, end), so that end(stateId) runs when the voice goes. False when no
    // voice plays (sound off, no row, no file): then nothing will ever report an end.
    bool PlayUserGuideAudioClipByNo(int32_t stateId, std::string_view audioClipNo, engine::Delegate<void(int32_t)> end);
    void StopCurrentHeroSpeaking();
    void StopCurrentUserGuideAudio();  // works whatever the sound switch
    void StopCurrentStoryAudio();
    // One of the ";"-separated clips of the row, chosen by the frame count.
    void PlaySceneNpcAudio(int32_t npcId);

    // ---- pause ----
    // Pauses or resumes the music (music on) and the looping army sounds (sounds on).
    void PauseBGMAndAudio(bool pause);

    // ---- switches ----
    static bool MusicOn();
    static bool SoundOn();

    // ---- hooks ----
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnExitBattle();

private:
    // Creates "name" under parent with an AudioSource (at local position zero).
    engine::AudioSource* CreateSoundObject(const std::string& name, engine::Transform* parent);
    engine::GameObject* PlayVoice(std::string_view no, const std::string& folder, const std::string& objectPrefix,
                                  bool beforePlay);
    float BattleVolume(const SoundInfo& row, const Warrior* warrior) const;
    bool subscribed_ = false;
};

}  // namespace game
