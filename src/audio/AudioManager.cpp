/*
 * Plays background music, UI sounds, battle sounds and voices through one live manager. Most play
 * calls take the same path: check the sound switch, find a row in the sound table, load its clip
 * from a folder, then create an object with its own AudioSource and a timed destroy. A sound that
 * must be stopped early is found again by its object name, by a kept reference or, for looping
 * warrior sounds, in a registry keyed by warrior. Queued UI sounds are driven by destruction: when
 * the playing object goes, its AudioOneByOne component asks the manager for the next. Music is
 * apart from all this, on one reused source on the manager's own object.
 */
#include "audio/AudioManager.h"

#include "battle/units/Warrior.h"
#include "core/Logger.h"
#include "audio/VoiceEndReport.h"
#include "battle/flow/MessageDispatcher.h"
#include "model/CommonData.h"
#include "platform/engine/Application.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "tables/XmlFile.h"

#include <optional>

namespace game {

ENGINE_REGISTER_COMPONENT(AudioManager);
ENGINE_REGISTER_COMPONENT(AudioOneByOne);

// The panel framework's UI sounds (core/AudioType.h) play on the live manager.
[[maybe_unused]] const bool kUISoundHookInstalled = (SetUISoundHook([](int32_t type) {
                                                         // The manager is looked up at each call because this
                                                         // hook is installed during static initialization,
                                                         // before Awake can have set one; a request with no
                                                         // live manager is dropped.
                                                         if (AudioManager* audio = AudioManager::get_Instance()) audio->PlayUIAudio(type);
                                                     }),
                                                     true);

namespace {

// Set in Awake and cleared in OnDestroy by the same manager, so it is null outside that span and
// callers must test it.
AudioManager* gInstance = nullptr;

constexpr int32_t kMusicRangeStart = 262144;  // StopUIAudio ignores the music numbers above this
constexpr float kAloneSoldierHp = 0.01f;      // at or below: the hero fights alone
constexpr float kBattleMinDistance = 1.0f;
constexpr float kBattleMaxDistance = 40.0f;
constexpr float kOtherArmyVolume = 0.5f;

std::string ToText(int32_t n) {
    return std::to_string(n);
}

const SoundInfo* SoundRow(std::string_view no) {
    return XmlFile::Instance().GetSoundInfoObjectByNo(no);
}

std::shared_ptr<const engine::AudioClip> LoadClip(const std::string& path) {
    return engine::AudioClip::Load(path);
}

// A numbered sound's row and clip from folder; nothing (with the error logged) for a number of
// 0 or less, a missing or empty row, or a clip that does not load. kind names the number in the
// first error text ("UI", "SlowDeath").
struct NumberedSound {
    // Borrowed from the table and not freed here.
    const SoundInfo* row = nullptr;
    std::shared_ptr<const engine::AudioClip> clip;
};

std::optional<NumberedSound> LoadNumberedSound(int32_t no, std::string_view kind, const std::string& folder) {
    if (no <= 0) {
        Logger::LogError("未找到对应类型" + std::string(kind) + "音效编号:" + ToText(no));
        return std::nullopt;
    }
    const SoundInfo* row = SoundRow(ToText(no));
    if (!row || row->sound.empty()) {
        Logger::LogError("未找到对应编号音效路径:" + ToText(no));
        return std::nullopt;
    }
    std::string path = folder + row->sound;
    // The clip is loaded before the callers create any object, so a failed load leaves nothing to
    // clean up.
    auto clip = LoadClip(path);
    if (!clip) {
        Logger::LogError("加载音效错误:" + path);
        return std::nullopt;
    }
    return NumberedSound{row, std::move(clip)};
}

// Plays a loaded row sound on source after the row's start delay; a sound that does not loop
// goes with its object once it has played.
void StartRowSound(engine::AudioSource* source, const NumberedSound& sound) {
    source->set_clip(sound.clip);
    source->set_volume(sound.row->vol);
    // Here just the value 1 loops, while music and warrior sounds loop on any value above 0. A
    // looping sound gets no timed destroy and stays until something stops it.
    bool loop = sound.row->isLoop == 1;
    source->set_loop(loop);
    source->PlayDelayed(sound.row->frontTime);
    // The start delay counts towards the lifetime: a 2 s clip with a frontTime of 0.5 goes at 2.5
    // s. Without the addition its last half second would be cut.
    if (!loop) engine::Destroy(source->gameObject(), sound.clip->length() + sound.row->frontTime);
}

// A direct child of parent by exact name (sound names may hold any character, so no path walk).
engine::Transform* ChildNamed(engine::Transform* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (engine::Transform* child : parent->children()) {
        // A stopped sound can remain a child after Destroy was called on it, so destroyed ones are
        // passed over to reach a live one of the same name. The first match wins, so one stop call
        // ends one sound.
        if (!child->gameObject()->IsDestroyed() && child->gameObject()->name() == name) return child;
    }
    return nullptr;
}

// The WarriorSound field for an army sound, by the kind and whether the hero is alone.
const std::string* WarriorSoundField(const WarriorSoundInfo& row, const WarriorData& data, int32_t type,
                                     int32_t attackCount, int32_t attackAni) {
    // The limit itself counts as alone: 0.01 picks the plain fields, 0.02 the Arm ones.
    bool alone = data.curSoldierHp <= kAloneSoldierHp;
    switch (type) {
    case WarriorEffectAudioType_CommonAttack:
        // attackCount matters only for a loop attack and attackAni only otherwise. With
        // isLoopAttack set, curSoldierHp 0 and attackCount 2 the result is combo2; with soldiers
        // left it is Armcombo2. A count outside 1 to 3, such as 0 or 7, takes the fourth field.
        if (data.isLoopAttack) {
            switch (attackCount) {
            case 1: return alone ? &row.combo1 : &row.Armcombo1;
            case 2: return alone ? &row.combo2 : &row.Armcombo2;
            case 3: return alone ? &row.combo3 : &row.Armcombo3;
            default: return alone ? &row.combo4 : &row.Armcombo4;
            }
        }
        if (attackAni == 1) return alone ? &row.attack1 : &row.Armattack1;
        return alone ? &row.attack2 : &row.Armattack2;
    case WarriorEffectAudioType_Move: return alone ? &row.move : &row.Armmove;
    case WarriorEffectAudioType_BeHurt: return alone ? &row.BeHurt : &row.ArmBeHurt;
    case WarriorEffectAudioType_Death: return alone ? &row.Death : &row.ArmDeath;
    // This kind has a single field, used whether or not the hero is alone.
    case WarriorEffectAudioType_HitGround: return &row.HitGround;
    default: return nullptr;
    }
}

}  // namespace

// The include expands each AUDIO_TYPE entry into a case that returns the entry's own name; a
// number not listed comes back as its digits. The result becomes part of object names, so playing
// and stopping must both build their names through here.
std::string AudioTypeName(int32_t type) {
    switch (type) {
#define AUDIO_TYPE(name, value) \
    case value: return #name;
#include "core/AudioType.inc"
#undef AUDIO_TYPE
    default: return ToText(type);
    }
}

// ---- AudioOneByOne ----

void AudioOneByOne::OnDestroy() {
    // During shutdown the queue must not start another sound, and the manager may already be gone,
    // hence the checks before it is touched.
    if (engine::Application::quitRequested()) return;
    AudioManager* mgr = AudioManager::get_Instance();
    if (!mgr || mgr->IsDestroyed()) return;
    // Only the sound now playing ends the current turn: a queued sound removed before its turn
    // must not let the next one start over the one still playing.
    engine::AudioSource* own = GetComponent<engine::AudioSource>();
    // An empty current source also counts as a finished turn, since nothing is then marked as
    // playing that the next sound could overlap.
    bool wasCurrent = mgr->m_CurrentOneByOneAudioSource == nullptr || mgr->m_CurrentOneByOneAudioSource == own;
    mgr->CheckNextOneByOneAudio(wasCurrent);
}

// ---- instance and hooks ----

AudioManager* AudioManager::get_Instance() {
    return gInstance;
}

bool AudioManager::MusicOn() {
    return CommonData::Instance().get_m_fMusicVolume();
}

// The setting works as a switch, not a level: 0.5 is off, 1 is on. It never scales a source's
// volume.
bool AudioManager::SoundOn() {
    return CommonData::Instance().get_m_fSoundVolume() >= 1.0f;
}

void AudioManager::Awake() {
    // The first manager stays. A later one destroys its own object and leaves gInstance alone, but
    // an instance already marked destroyed is replaced.
    if (gInstance && gInstance != this && !gInstance->IsDestroyed()) {
        Logger::LogWarning("AudioManager: a second manager on \"" + gameObject()->name() + "\" goes; the one on \"" +
                           gInstance->gameObject()->name() + "\" stays");
        engine::Destroy(gameObject());
        return;
    }
    gInstance = this;
    // Only a manager without a parent is kept across scene loads; one under a parent shares that
    // parent's lifetime.
    if (!transform()->parent()) engine::DontDestroyOnLoad(gameObject());
}

void AudioManager::Start() {
    // Keeps a duplicate turned away in Awake from subscribing to the exit event.
    if (gInstance != this) return;
    MessageDispatcher::Instance().m_kExitBattle += MessageDispatcher::ExitBattle(this, &AudioManager::OnExitBattle);
    subscribed_ = true;
}

void AudioManager::OnDestroy() {
    // The flag pairs the removal with the subscription made in Start, so a manager that goes
    // before Start has nothing to remove.
    if (subscribed_) {
        MessageDispatcher::Instance().m_kExitBattle -= MessageDispatcher::ExitBattle(this, &AudioManager::OnExitBattle);
        subscribed_ = false;
    }
    // The check keeps a duplicate's destruction from clearing the manager that stays.
    if (gInstance == this) gInstance = nullptr;
}

void AudioManager::OnExitBattle() {
    // The objects go with the battle scene; only the registry is emptied.
    m_WarriorAudioDic.clear();
}

// The object sits at the parent's origin and moves with it, which places battle sounds at their
// emitter. Nothing here ends its life: the caller must schedule the destroy or keep a way to find
// it.
engine::AudioSource* AudioManager::CreateSoundObject(const std::string& name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent, false);
    go->transform()->set_localPosition(engine::Vector3::zero);
    return go->AddComponent<engine::AudioSource>();
}

// ---- music ----

void AudioManager::PlayBgMusic(std::string_view sceneName, bool needClearAllAudio) {
    // This comes before the music check, so child sounds are cleared even with music off. The two
    // substrings match the prefixes given to PlayVoice for guide and story voices; changing a
    // prefix there without changing it here would let a scene change cut those voices off.
    if (needClearAllAudio) {
        for (engine::Transform* child : transform()->children()) {
            const std::string& name = child->gameObject()->name();
            if (name.find("UserGuideAudioClip") == std::string::npos && name.find("[StoryAudio]") == std::string::npos)
                engine::Destroy(child->gameObject());
        }
    }
    // The old track stops before the checks below, so an early return leaves silence and not the
    // previous scene's music.
    if (m_BgAudio) m_BgAudio->Stop();
    if (!MusicOn()) return;
    if (sceneName.empty()) {
        Logger::LogError("场景音效不存在");
        return;
    }
    const SoundInfo* row = XmlFile::Instance().GetSoundInfoObjectByResources(sceneName);
    if (!row) {
        Logger::LogError("场景音效不存在:" + std::string(sceneName));
        return;
    }
    auto clip = LoadClip(m_SceneBgMusicPath + row->sound);
    if (!clip) {
        Logger::LogError("场景背景音乐切片不存在");
        return;
    }
    // The source is a component of the manager itself, so sweeps over the children do not touch
    // it. It is reused until StopBgMusic drops it.
    if (!m_BgAudio) m_BgAudio = gameObject()->AddComponent<engine::AudioSource>();
    m_BgAudio->set_loop(row->isLoop > 0);
    m_BgAudio->set_clip(clip);
    m_BgAudio->set_volume(row->vol);
    m_BgAudio->set_priority(row->priority);
    m_BgAudio->Play();
}

void AudioManager::StopBgMusic() {
    if (!MusicOn() || !m_BgAudio) return;
    engine::AudioSource* source = m_BgAudio.get();
    // The reference is cleared before the destroy so that a PlayBgMusic in the same frame adds a
    // new source and does not start the one about to go.
    m_BgAudio = nullptr;
    source->Stop();  // silent now; the component itself goes at the end of the frame
    engine::Destroy(source);
}

// ---- UI sounds ----

void AudioManager::PlayUIAudio(int32_t type) {
    if (!SoundOn()) return;
    auto sound = LoadNumberedSound(type, "UI", m_UIAudioPath);
    if (!sound) return;
    StartRowSound(CreateSoundObject("UIAudio:" + AudioTypeName(type), transform()), *sound);
}

void AudioManager::StopUIAudio(int32_t type) {
    if (!SoundOn()) return;
    if (type > kMusicRangeStart) return;
    // Must give the same text as PlayUIAudio. Queued sounds have a counter after the type name, so
    // the exact match passes over them.
    engine::Transform* child = ChildNamed(transform(), "UIAudio:" + AudioTypeName(type));
    if (!child) return;
    auto* source = child->gameObject()->GetComponent<engine::AudioSource>();
    if (!source) {
        Logger::LogError("停止UI音效，音效对象不存在音源组件");
        return;
    }
    source->Stop();
    engine::Destroy(child->gameObject());
}

// ---- queued sounds ----

void AudioManager::PlayUIAudioOneByOne(int32_t type) {
    if (!SoundOn()) return;
    auto sound = LoadNumberedSound(type, "UI", m_UIAudioPath);
    if (!sound) return;
    // The counter tells apart two queued sounds of one type: at 5 the name ends in _5, and the
    // next one queued ends in _6.
    std::string name = "UIAudio:" + AudioTypeName(type) + "_" + ToText(m_OneByOneRefCount);
    ++m_OneByOneRefCount;
    engine::AudioSource* source = CreateSoundObject(name, transform());
    // The object exists while it waits its turn, so it must stay silent until
    // CheckNextOneByOneAudio plays it.
    source->set_playOnAwake(false);
    source->set_clip(sound->clip);
    source->set_volume(sound->row->vol);
    // Looping is off whatever the row says, because a turn ends after one clip length.
    source->set_loop(false);
    source->gameObject()->AddComponent<AudioOneByOne>();
    m_OneByOneAudioSourceWaitList.emplace_back(source);
    // Starts the sound at once if no other is current, else leaves it waiting. With a 2 s clip and
    // a 3 s clip queued together, the second starts when the first one's object goes, after about
    // 2 s.
    CheckNextOneByOneAudio(false);
}

void AudioManager::CheckNextOneByOneAudio(bool bEndCurrent) {
    // Passing true frees the turn; passing false only fills a turn that is already free. That lets
    // both the enqueue and the destroy path call this without overlapping sounds.
    if (bEndCurrent) m_CurrentOneByOneAudioSource = nullptr;
    if (m_CurrentOneByOneAudioSource) return;
    while (!m_OneByOneAudioSourceWaitList.empty()) {
        engine::Ref<engine::AudioSource> next = m_OneByOneAudioSourceWaitList.front();
        m_OneByOneAudioSourceWaitList.erase(m_OneByOneAudioSourceWaitList.begin());
        engine::AudioSource* source = next.get();
        // An entry whose object went while it waited is skipped and the loop goes on, so it cannot
        // stall those behind it.
        if (!source || source->gameObject()->IsDestroyed()) continue;
        m_CurrentOneByOneAudioSource = source;
        source->Play();
        // This timed destroy is what moves the queue on, through AudioOneByOne::OnDestroy. A
        // source without a clip gets 0, so its turn ends right away.
        engine::Destroy(source->gameObject(), source->clip() ? source->clip()->length() : 0.0f);
        return;
    }
}

// ---- battle ----

float AudioManager::BattleVolume(const SoundInfo& row, const Warrior* warrior) const {
    // Only the main warrior of the blue side is heard at the row's volume. Others, and a null
    // warrior, get half: a vol of 0.8 becomes 0.4.
    if (warrior && warrior->warriorData.side == ESide::SIDE_Blue && warrior->warriorData.isMain) return row.vol;
    return row.vol * kOtherArmyVolume;
}

void AudioManager::PlayWarriorEffectAudio(Warrior* warrior, int32_t type, engine::Transform* transform,
                                          int32_t attackCount, int32_t attackAni) {
    if (!SoundOn()) return;
    if (!transform || !warrior) return;
    const WarriorData& data = warrior->getWarriorData();
    // Two lookups follow each other: the warrior's row holds a sound number for each action, and
    // that number finds the row with the file, volume and delay.
    const WarriorSoundInfo* soundRow = XmlFile::Instance().GetWarriorSoundInfo(data.sound);
    if (!soundRow) {
        Logger::Log("Can not find WarriorSoundInfo with No:" + data.sound);
        return;
    }
    std::string no;
    if (const std::string* field = WarriorSoundField(*soundRow, data, type, attackCount, attackAni)) {
        no = *field;
    } else {
        Logger::Log("战场音效类型不存在:" + ToText(type));
    }
    const SoundInfo* row = SoundRow(no);
    if (!row) {
        Logger::Log("士兵音效不存在:" + no);
        return;
    }
    std::string path = m_BattleAudioPath + row->sound;
    auto clip = LoadClip(path);
    if (!clip) {
        Logger::Log("加载音效错误:" + path);
        return;
    }
    engine::AudioSource* source = CreateSoundObject("BattleAudio:" + row->sound, transform);
    source->set_rolloffMode(engine::AudioRolloffMode::Linear);
    source->set_clip(clip);
    source->set_volume(BattleVolume(*row, warrior));
    bool loop = row->isLoop > 0;
    source->set_loop(loop);
    source->set_minDistance(kBattleMinDistance);
    source->set_maxDistance(kBattleMaxDistance);
    source->PlayDelayed(row->frontTime);
    // A loop has no end time, so it is registered for StopWarriorEffectAudio and PauseBGMAndAudio
    // to find. A sound that plays once removes itself and is not registered.
    if (loop) {
        m_WarriorAudioDic[warrior] = source->gameObject();
    } else {
        engine::Destroy(source->gameObject(), clip->length() + row->frontTime);
    }
}

void AudioManager::StopWarriorEffectAudio(Warrior* warrior) {
    if (!SoundOn()) return;
    auto it = m_WarriorAudioDic.find(warrior);
    if (it == m_WarriorAudioDic.end()) return;
    // Taken out before the erase, which invalidates the iterator. It can be null if the object
    // already went with its parent; the entry is dropped either way. The warrior pointer serves as
    // a key and is not dereferenced.
    engine::GameObject* go = it->second.get();
    m_WarriorAudioDic.erase(it);
    if (go) {
        if (auto* source = go->GetComponent<engine::AudioSource>()) source->Stop();
        engine::Destroy(go);
    }
}

void AudioManager::PlaySkillAudio(int32_t skillNo, engine::Transform* transform, int32_t type, Warrior* warrior) {
    if (!SoundOn()) return;
    if (skillNo <= 0) return;
    if (!transform) {
        Logger::LogError("技能音效播放位置异常");
        return;
    }
    const CSVSkillInfo* skill = XmlFile::Instance().GetCSVSkillInfo(skillNo);
    if (!skill) {
        // A skill number without a row: nothing to play (the caller passed a bad number).
        Logger::Log("未找到技能对应音效:" + ToText(skillNo));
        return;
    }
    // The skill's soundConfig selects a row of the same table the warriors use, and type then
    // picks one of its three skill fields. Another type plays nothing and logs nothing.
    const WarriorSoundInfo* soundRow = XmlFile::Instance().GetWarriorSoundInfo(skill->soundConfig);
    if (!soundRow) return;
    const std::string* field = nullptr;
    switch (type) {
    case 0: field = &soundRow->skill; break;
    case 1: field = &soundRow->skillBeHurt; break;
    case 2: field = &soundRow->skillHurtGround; break;
    default: return;
    }
    const SoundInfo* row = SoundRow(*field);
    if (!row) {
        Logger::Log("未找到技能对应音效:" + ToText(skillNo));
        return;
    }
    std::string path = m_BattleAudioPath + row->sound;
    auto clip = LoadClip(path);
    if (!clip) {
        Logger::Log("加载音效错误:" + path);
        return;
    }
    // The name holds the parent's name and the skill number but not the type, so StopSkillAudio
    // can find a sound of any of the three types.
    engine::AudioSource* source =
        CreateSoundObject("SkillAudio:" + transform->gameObject()->name() + "-" + ToText(skillNo), transform);
    source->set_rolloffMode(engine::AudioRolloffMode::Linear);
    source->set_minDistance(kBattleMinDistance);
    source->set_maxDistance(kBattleMaxDistance);
    source->set_clip(clip);
    source->set_volume(BattleVolume(*row, warrior));
    source->set_loop(false);
    // Type 1 ignores the row's delay. With a 1.5 s clip and a frontTime of 0.3, it starts at once
    // and goes at 1.5 s, while types 0 and 2 go at 1.8 s.
    if (type == 1) {
        source->Play();
        engine::Destroy(source->gameObject(), clip->length());
    } else {
        source->PlayDelayed(row->frontTime);
        engine::Destroy(source->gameObject(), clip->length() + row->frontTime);
    }
}

void AudioManager::StopSkillAudio(int32_t skillNo, engine::Transform* transform) {
    if (!SoundOn()) return;
    if (!transform) return;
    // Rebuilds the name from the transform's present name, so renaming that object while the sound
    // plays would keep it from being found.
    engine::Transform* child = ChildNamed(transform, "SkillAudio:" + transform->gameObject()->name() + "-" + ToText(skillNo));
    if (!child) return;
    if (auto* source = child->gameObject()->GetComponent<engine::AudioSource>()) {
        source->Stop();
        engine::Destroy(child->gameObject());
    }
}

void AudioManager::PlaySlowDeathAudioBySoundNo(int32_t no) {
    if (!SoundOn()) return;
    auto sound = LoadNumberedSound(no, "SlowDeath", m_BattleAudioPath);
    if (!sound) return;
    // Parented to the manager and not to a unit, so the sound does not end with a unit's object.
    StartRowSound(CreateSoundObject("SlowDeathAudio:" + ToText(no), transform()), *sound);
}

void AudioManager::StopAllBattleAudio() {
    if (!SoundOn()) return;
    // Takes every direct child, voices and queued sounds included. Warrior and skill sounds hang
    // under the transform their caller passed and end by their own timers or stop calls.
    for (engine::Transform* child : transform()->children()) engine::Destroy(child->gameObject());
}

// ---- voices ----

engine::GameObject* AudioManager::PlayVoice(std::string_view no, const std::string& folder,
                                            const std::string& objectPrefix, bool stopGuideFirst) {
    // Returns the new object, or null if nothing was started; a missing row is not logged, an
    // empty path or failed load is. The sound switch is left to the callers.
    const SoundInfo* row = SoundRow(no);
    if (!row) return nullptr;
    if (row->sound.empty()) {
        Logger::LogError("未找到对应编号音效路径:" + std::string(no));
        return nullptr;
    }
    std::string path = folder + row->sound;
    auto clip = LoadClip(path);
    if (!clip) {
        Logger::LogError("加载音效错误:" + path);
        return nullptr;
    }
    // Done only once the new clip has loaded, so a bad number leaves the current guide voice
    // playing.
    if (stopGuideFirst) StopCurrentUserGuideAudio();
    engine::AudioSource* source = CreateSoundObject(objectPrefix + std::string(no), transform());
    source->set_rolloffMode(engine::AudioRolloffMode::Custom);
    source->set_clip(clip);
    source->set_volume(row->vol);
    source->set_loop(false);
    source->Play();
    engine::Destroy(source->gameObject(), clip->length());
    return source->gameObject();
}

void AudioManager::PlayHeroSpeakingByNo(std::string_view no) {
    if (!SoundOn()) return;
    // The reference changes only on success, so a failed request keeps the earlier voice
    // stoppable.
    if (engine::GameObject* go = PlayVoice(no, m_HeroSpeakingPath, "UIAudio:[hero speaking]-", false))
        m_CurrentSpeakingHero = go;
}

void AudioManager::PlayStoryAudioByNo(std::string_view no) {
    if (!SoundOn()) return;
    // Unlike guide voices, the old story voice stops before the new one is looked up, so it ends
    // even if the new number fails.
    StopCurrentStoryAudio();
    if (engine::GameObject* go = PlayVoice(no, m_StoryAudioClipPath, "UIAudio:[StoryAudio]-", false))
        m_CurrentStoryAudio = go;
}

void AudioManager::PlayChestAudioByNo(std::string_view no) {
    if (!SoundOn()) return;
    // The returned object is not kept: a chest voice has no stop call of its own and ends by its
    // timer.
    PlayVoice(no, m_UIAudioPath, "UIAudio:[chest]-", false);
}

void AudioManager::PlayUserGuideAudioClipByNo(std::string_view audioClipNo) {
    if (!SoundOn()) return;
    if (engine::GameObject* go =
            PlayVoice(audioClipNo, m_UserGuideAudioClipPath, "UIAudio:[UserGuideAudioClip]-", true))
        m_CurrentUserGuideAudio = go;
}

// True means the voice started and end was handed to the reporting component together with
// stateId. False means end was not handed over, which includes the case where the voice plays but
// the component could not be used.
bool AudioManager::PlayUserGuideAudioClipByNo(int32_t stateId, std::string_view audioClipNo,
                                              engine::Delegate<void(int32_t)> end) {
    if (!SoundOn()) return false;
    engine::GameObject* go = PlayVoice(audioClipNo, m_UserGuideAudioClipPath, "UIAudio:[UserGuideAudioClip]-", true);
    if (go == nullptr) return false;
    m_CurrentUserGuideAudio = go;
    // The component is created by its registered name and used as a VoiceEndReport; the cast gives
    // null if it is absent or of another type.
    auto* report = dynamic_cast<VoiceEndReport*>(go->AddComponent("UGAudioPlayer"));
    if (report == nullptr) {
        Logger::LogError("UGAudioPlayer is not a known component: the voice's end is not reported");
        return false;
    }
    report->SetEndEvent(stateId, std::move(end));
    return true;
}

void AudioManager::StopCurrentHeroSpeaking() {
    if (!SoundOn()) return;
    if (m_CurrentSpeakingHero) engine::Destroy(m_CurrentSpeakingHero.get());
}

// Does not look at the sound switch, unlike the hero and story stops, so a guide voice can still
// be ended after sound is turned off.
void AudioManager::StopCurrentUserGuideAudio() {
    if (engine::GameObject* go = m_CurrentUserGuideAudio.get()) {
        if (auto* source = go->GetComponent<engine::AudioSource>()) source->Stop();
        engine::Destroy(go);
    }
    m_CurrentUserGuideAudio = nullptr;
    Logger::LogError("StopCurrentUserGuideAudio");
}

void AudioManager::StopCurrentStoryAudio() {
    if (!SoundOn()) return;
    if (engine::GameObject* go = m_CurrentStoryAudio.get()) {
        if (auto* source = go->GetComponent<engine::AudioSource>()) source->Stop();
        engine::Destroy(go);
    }
}

void AudioManager::PlaySceneNpcAudio(int32_t npcId) {
    if (!SoundOn()) return;
    if (npcId < 1) return;
    const SoundInfo* row = SoundRow(ToText(npcId));
    if (!row) return;
    if (row->sound.empty()) {
        Logger::LogError("场景NPC没有对应音效");
        return;
    }
    std::vector<std::string> parts;
    size_t start = 0;
    // Splits the field at semicolons. A part is pushed before the loop can end, so the list has at
    // least one entry and the modulo below never divides by zero.
    while (true) {
        size_t semi = row->sound.find(';', start);
        parts.push_back(row->sound.substr(start, semi == std::string::npos ? std::string::npos : semi - start));
        if (semi == std::string::npos) break;
        start = semi + 1;
    }
    // The frame number serves as a cheap variation: with three parts, frame 100 gives 100 % 3 = 1,
    // the second part.
    const std::string& part =
        parts.size() == 1 ? parts[0] : parts[static_cast<size_t>(engine::Time::frameCount()) % parts.size()];
    std::string path = m_HeroSpeakingPath + part;
    auto clip = LoadClip(path);
    if (!clip) {
        Logger::LogError("加载音效错误:" + path);
        return;
    }
    engine::AudioSource* source = CreateSoundObject("UIAudio:SceneNpc-" + part, transform());
    source->set_rolloffMode(engine::AudioRolloffMode::Custom);
    source->set_clip(clip);
    // Fixed at full volume; the row's own vol is not used for these sounds.
    source->set_volume(1.0f);
    source->set_loop(false);
    source->Play();
    engine::Destroy(source->gameObject(), clip->length());
}

// ---- pause ----

void AudioManager::PauseBGMAndAudio(bool pause) {
    // Pausing reaches the music and the registered warrior loops. Sounds that play once and voices
    // run on, as do their destroy timers. Music and sound have separate switches, so either part
    // can be skipped alone.
    if (MusicOn() && m_BgAudio) {
        if (pause) m_BgAudio->Pause();
        else m_BgAudio->Play();
    }
    if (!SoundOn()) return;
    for (auto& [warrior, go] : m_WarriorAudioDic) {
        (void)warrior;
        // An entry can outlast its object, for example when the warrior's transform was destroyed
        // without a stop call.
        if (!go) continue;
        if (auto* source = go->GetComponent<engine::AudioSource>()) {
            if (pause) source->Pause();
            else source->Play();
        }
    }
}

}  // namespace game
