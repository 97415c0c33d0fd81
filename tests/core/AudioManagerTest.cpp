// The sound manager on the bundled Sound, WarriorSound and CSVSkill rows and clips, heard
// through the headless mixer: music by scene, UI sounds, queued announcements, army and skill
// sounds, voices and the two switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/units/Warrior.h"
#include "audio/AudioManager.h"
#include "audio/VoiceEndReport.h"
#include "battle/flow/MessageDispatcher.h"
#include "model/CommonData.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/World.h"
#include "tables/LoadDataFormXML.h"
#include "tables/XmlFile.h"

namespace audio_manager_test {

namespace {

using engine::AudioMixer;
using engine::AudioSource;
using engine::GameObject;
using game::AudioManager;

// Each test gets a fresh world with one live AudioManager. Tests call the manager, move time on in
// fixed frames, then read the result from the mixer's start log, the mixer's audible list, the
// child objects under the manager and the captured log text.
class AudioManagerTest : public ::testing::Test {
protected:
    // The order matters. Rows and cached clips live outside the fixture, so they are emptied
    // before the three tables are loaded and before the manager exists. The step comes next so
    // that Start has run, and the mixer log is cleared last so that a test's counts begin at zero.
    // A constructor cannot use fatal assertions, so a failed load is reported and the test body
    // still runs.
    AudioManagerTest() : world(Options()) {
        engine::Debug::set_isDebugBuild(true);
        game::XmlFile::Reset();
        engine::AudioClip::ClearCache();
        auto& load = game::LoadDataFormXML::Instance();
        EXPECT_TRUE(load.LoadSoundConfig());
        EXPECT_TRUE(load.LoadWarriorSoundConfig());
        EXPECT_TRUE(load.LoadCSVSkillInfo());
        GameObject* go = GameObject::Create("AudioManager");
        mgr = go->AddComponent<AudioManager>();
        world.Step();  // Start: the manager listens for the end of a battle
        AudioMixer::ClearLog();
    }
    // Some tests add their own sound rows, such as 300099, so the tables are emptied again to keep
    // those rows out of the next test. The world member still exists while this body runs.
    ~AudioManagerTest() override {
        game::XmlFile::Reset();
        engine::AudioClip::ClearCache();
    }
    // Static because it is called in the initializer list, before the world or any other member
    // has been built.
    static engine::testing::World::Options Options() {
        engine::testing::World::Options o;
        // Eight frames make exactly one second, so sums such as 9 frames = 1.125 s carry no
        // rounding error and the checks close to a clip's end stay exact.
        o.frameTime = 0.125f;  // exact in binary
        return o;
    }
    // Names of the manager's live sound objects.
    std::vector<std::string> Children() const {
        std::vector<std::string> names;
        // A destroyed object can still be listed under its parent, so it is filtered out here. The
        // names keep the child order, which lets tests compare the whole list.
        for (engine::Transform* t : mgr->transform()->children())
            if (!t->gameObject()->IsDestroyed()) names.push_back(t->gameObject()->name());
        return names;
    }
    // Returns null both when no child has the name and when the one found is already destroyed, so
    // callers can use it to check that a sound has gone.
    GameObject* Child(const std::string& name) const {
        engine::Transform* t = mgr->transform()->Find(name);
        return t && !t->gameObject()->IsDestroyed() ? t->gameObject() : nullptr;
    }
    // Lists the clips started since the last ClearLog, in starting order, including those that
    // have ended since. The mixer's Audible list covers just what sounds now.
    std::vector<std::string> StartedClips() const {
        std::vector<std::string> clips;
        for (const auto& s : AudioMixer::Starts()) clips.push_back(s.clip);
        return clips;
    }

    // Members are built in this order and destroyed in reverse, so the world comes first and
    // outlives the log capture. The capture is in place before the constructor body loads the
    // tables.
    engine::testing::World world;
    // Not owned by the fixture: the manager is a component of a game object in the world, and the
    // constructor body fills the pointer in.
    AudioManager* mgr = nullptr;
    testsupport::LogCapture log;
};

TEST_F(AudioManagerTest, ASecondManagerDestroysItself) {
    GameObject* second = GameObject::Create("AudioManager2");
    second->AddComponent<AudioManager>();
    // The frame lets the duplicate's removal finish before the lookup by name. The instance must
    // still be the first manager, because the fixture's pointer and the game share it.
    world.Step();
    EXPECT_EQ(AudioManager::get_Instance(), mgr);
    EXPECT_EQ(GameObject::Find("AudioManager2"), nullptr);
}

TEST_F(AudioManagerTest, MusicFollowsTheMusicPreference) {
    mgr->PlayBgMusic("Login", false);
    auto login = AudioMixer::AudibleClip("login_bg");
    ASSERT_EQ(login.size(), 1u);
    EXPECT_TRUE(login[0].loop);
    EXPECT_FLOAT_EQ(login[0].volume, 0.8f);
    world.Advance(70);  // past the clip's 60 s: still looping
    EXPECT_TRUE(AudioMixer::IsAudible("login_bg"));

    // The setter takes a bool and also stores it as the "Music" preference, 0 for off. The login
    // music was still looping here, so the empty mixer below shows that the running piece is
    // silenced too, besides the new one being refused.
    game::CommonData::Instance().set_m_fMusicVolume(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Music"), 0);
    mgr->PlayBgMusic("city_001", false);
    EXPECT_TRUE(AudioMixer::Audible().empty());

    game::CommonData::Instance().set_m_fMusicVolume(true);
    // The music of the shipped city scene, as the loading manager asks for it by the scene's name.
    mgr->PlayBgMusic("city_001", false);
    // The argument is the name a scene is looked up by, and the clip comes from the row found:
    // "city_001" gives maincity_bg. Starting it replaces the previous piece, so two pieces do not
    // overlap.
    ASSERT_EQ(AudioMixer::AudibleClip("maincity_bg").size(), 1u);
    EXPECT_TRUE(AudioMixer::AudibleClip("maincity_bg")[0].loop);
    EXPECT_FALSE(AudioMixer::IsAudible("login_bg"));

    mgr->StopBgMusic();
    // The music's AudioSource sits on the manager's own object and not on a child, so after the
    // stop the component itself must be gone. The frame gives the removal time to finish.
    world.Step();
    EXPECT_TRUE(AudioMixer::Audible().empty());
    EXPECT_EQ(mgr->GetComponent<AudioSource>(), nullptr);
}

TEST_F(AudioManagerTest, MissingMusicRowsAndClipsAreLogged) {
    // The row is found through its resources field, "Broken", while its sound field names a clip
    // that does not exist. The lookup therefore succeeds and the later clip load fails, which has
    // its own message.
    game::SoundInfo broken;
    broken.no = "300099";
    broken.resources = "Broken";
    broken.sound = "no_such_clip";
    game::XmlFile::Instance().AddSoundInfo(broken);
    mgr->PlayBgMusic("", false);
    mgr->PlayBgMusic("Nowhere", false);
    mgr->PlayBgMusic("Broken", false);
    EXPECT_TRUE(log.Contains("场景音效不存在"));
    EXPECT_TRUE(log.Contains("场景音效不存在:Nowhere"));
    EXPECT_TRUE(log.Contains("场景背景音乐切片不存在"));
    EXPECT_TRUE(AudioMixer::Audible().empty());
}

// The second argument of PlayBgMusic asks for a clear-out of the manager's other sounds. Of the
// four children, the hero's voice and the looping match sound go, while the tutorial and story
// voices stay in their order.
TEST_F(AudioManagerTest, ClearingForNewMusicKeepsTutorialAndStoryVoices) {
    mgr->PlayUserGuideAudioClipByNo("500101");
    mgr->PlayStoryAudioByNo("500201");
    mgr->PlayHeroSpeakingByNo("500001");
    mgr->PlayUIAudio(game::AudioType_PVP_Match);
    ASSERT_EQ(Children().size(), 4u);
    mgr->PlayBgMusic("city_001", true);
    world.Step();
    EXPECT_EQ(Children(), (std::vector<std::string>{"UIAudio:[UserGuideAudioClip]-500101", "UIAudio:[StoryAudio]-500201"}));
    EXPECT_TRUE(AudioMixer::IsAudible("maincity_bg"));
}

// The tutorial's voice with an end report: the voice's object carries the tutorial's
// "UGAudioPlayer", whose end runs with the state number when the voice goes, at its end or
// when a newer voice stops it early. With the sound off nothing plays and nothing will report.
TEST_F(AudioManagerTest, ATutorialVoiceWithAnEndReportsItWhenTheVoiceGoes) {
    std::vector<int32_t> ended;
    engine::Delegate<void(int32_t)> end(&ended, [&ended](int32_t s) { ended.push_back(s); });
    // True means that the voice has started and that its end will be reported with state 7. A
    // false return promises no report, so a caller must not wait for one.
    ASSERT_TRUE(mgr->PlayUserGuideAudioClipByNo(7, "500101", end));
    GameObject* voice = mgr->m_CurrentUserGuideAudio.get();
    ASSERT_NE(voice, nullptr);
    EXPECT_EQ(voice->name(), "UIAudio:[UserGuideAudioClip]-500101");
    EXPECT_NE(voice->GetComponent<game::VoiceEndReport>(), nullptr);
    // No stop is called here, so the report comes from the clip running out. Once the object is
    // gone the manager's reference compares equal to null.
    ASSERT_TRUE(world.RunUntil([&] { return !ended.empty(); }, 60.0f));  // the clip's length
    EXPECT_EQ(ended, std::vector<int32_t>{7});
    EXPECT_EQ(mgr->m_CurrentUserGuideAudio, nullptr);

    ASSERT_TRUE(mgr->PlayUserGuideAudioClipByNo(8, "500101", end));
    // No frame runs between the two calls, so voice 8 is cut off at once. After the step 8 has
    // reported and 9 has not, which shows that the number belongs to the voice and is not read
    // from the manager's current state.
    ASSERT_TRUE(mgr->PlayUserGuideAudioClipByNo(9, "500101", end));  // stops the one before
    world.Step();
    EXPECT_EQ(ended, (std::vector<int32_t>{7, 8}));
    // An explicit stop counts as an end as well, so 9 is reported just like a voice that finished.
    mgr->StopCurrentUserGuideAudio();
    world.Step();
    EXPECT_EQ(ended, (std::vector<int32_t>{7, 8, 9}));

    EXPECT_FALSE(mgr->PlayUserGuideAudioClipByNo(10, "no-such-row", end));
    // The volume belongs to a shared object outside the fixture, so the old value is kept and put
    // back at the end of the test.
    const float volume = game::CommonData::Instance().get_m_fSoundVolume();
    game::CommonData::Instance().set_m_fSoundVolume(0.5f);
    EXPECT_FALSE(mgr->PlayUserGuideAudioClipByNo(11, "500101", end));
    world.Step();
    EXPECT_EQ(mgr->m_CurrentUserGuideAudio, nullptr);
    // Neither 10, which has no row, nor 11, refused because of the volume, may appear in the list.
    EXPECT_EQ(ended, (std::vector<int32_t>{7, 8, 9}));
    game::CommonData::Instance().set_m_fSoundVolume(volume);
}

TEST_F(AudioManagerTest, BelowFullSoundVolumeNothingButTheMusicPlays) {
    // This voice has to start while the volume is still full, so that there is something to stop
    // once the sound is off.
    mgr->PlayUserGuideAudioClipByNo("500101");
    ASSERT_NE(mgr->m_CurrentUserGuideAudio, nullptr);
    game::CommonData::Instance().set_m_fSoundVolume(0.5f);
    // Drops the tutorial voice's start from the log; otherwise it would appear beside login_bg in
    // the list checked below.
    AudioMixer::ClearLog();

    game::Warrior army;
    // The warrior has a valid sound row and soldiers left, so the volume setting is the one reason
    // for its silence.
    army.warriorData.sound = "1";
    army.warriorData.curSoldierHp = 100;
    GameObject* unit = GameObject::Create("Unit");
    mgr->PlayUIAudio(game::AudioType_OpenUI);
    mgr->PlayUIAudioOneByOne(game::AudioType_ShouSha);
    mgr->PlayWarriorEffectAudio(&army, game::WarriorEffectAudioType_Move, unit->transform(), 0, 0);
    mgr->PlaySkillAudio(31000101, unit->transform(), 0, &army);
    mgr->PlayHeroSpeakingByNo("500001");
    mgr->PlayChestAudioByNo("200015");
    mgr->PlaySceneNpcAudio(10001);
    mgr->PlayBgMusic("Login", false);
    // Music follows its own preference and ignores the sound volume, so it is the single clip
    // started. The unit has no children either: the sounds are not created at all, rather than
    // created muted.
    EXPECT_EQ(StartedClips(), std::vector<std::string>{"login_bg"});
    EXPECT_EQ(unit->transform()->childCount(), 0);

    mgr->StopCurrentUserGuideAudio();  // works whatever the switch
    world.Step();
    EXPECT_EQ(mgr->m_CurrentUserGuideAudio, nullptr);
    EXPECT_EQ(Child("UIAudio:[UserGuideAudioClip]-500101"), nullptr);
    EXPECT_TRUE(log.Contains("StopCurrentUserGuideAudio"));
}

TEST_F(AudioManagerTest, UISoundsWaitTheirDelayAndGoAfterTheirLength) {
    // Two different failures: type 0 has no sound number at all, while the button type has the
    // number 200006 but no row for it. Both are logged and leave no object behind.
    mgr->PlayUIAudio(game::AudioType_Unknown);
    EXPECT_TRUE(log.Contains("未找到对应类型UI音效编号:0"));
    mgr->PlayUIAudio(game::AudioType_Button);  // no row for 200006
    EXPECT_TRUE(log.Contains("未找到对应编号音效路径:200006"));
    EXPECT_TRUE(Children().empty());

    mgr->PlayUIAudio(game::AudioType_ShouSha);  // 1 s clip after 0.2 s
    GameObject* kill = Child("UIAudio:AudioType_ShouSha");
    ASSERT_NE(kill, nullptr);
    EXPECT_EQ(AudioMixer::StartCount("ui_kill_1"), 0);
    // Two frames are 0.25 s, past the 0.2 s delay, so the clip has started once. The object
    // existed from the call on, silent while it waited.
    world.Step(2);
    EXPECT_EQ(AudioMixer::StartCount("ui_kill_1"), 1);
    // The object lives for delay plus length, 0.2 + 1.0 = 1.2 s. Nine frames (1.125 s) fall just
    // short of that and the tenth (1.25 s) passes it.
    world.Step(7);  // 1.125 s
    EXPECT_NE(Child("UIAudio:AudioType_ShouSha"), nullptr);
    world.Step(1);  // 1.25 s: past length plus delay
    EXPECT_EQ(Child("UIAudio:AudioType_ShouSha"), nullptr);

    mgr->PlayUIAudio(game::AudioType_PVP_Match);  // looping
    // A looping sound has no end of its own, so its object is not removed after a clip length and
    // has to be stopped by type.
    world.Advance(5);
    EXPECT_TRUE(AudioMixer::IsAudible("ui_pvp_match"));
    mgr->StopUIAudio(game::AudioType_PVP_Match);
    world.Step();
    EXPECT_EQ(Child("UIAudio:AudioType_PVP_Match"), nullptr);
    EXPECT_FALSE(AudioMixer::IsAudible("ui_pvp_match"));

    // Music numbers are not UI sounds: an object of that name stays.
    GameObject* music = GameObject::Create("UIAudio:AudioType_MainCity");
    // The object hangs under the manager and is named like a real UI sound, so it survives because
    // of its type and not because it could not be found.
    music->transform()->SetParent(mgr->transform(), false);
    music->AddComponent<AudioSource>();
    mgr->StopUIAudio(game::AudioType_MainCity);
    world.Step();
    EXPECT_NE(Child("UIAudio:AudioType_MainCity"), nullptr);
}

TEST_F(AudioManagerTest, QueuedAnnouncementsPlayOneAfterAnother) {
    // Each call creates its object at once, with its place in the queue as a name suffix (_0, _1,
    // _2), but just the first one starts. The others wait silently under the manager.
    mgr->PlayUIAudioOneByOne(game::AudioType_ShouSha);            // 1.0 s
    mgr->PlayUIAudioOneByOne(game::AudioType_Kill_ShuangSha);     // 1.2 s
    mgr->PlayUIAudioOneByOne(game::AudioType_Kill_SanSha);        // 1.5 s
    EXPECT_NE(Child("UIAudio:AudioType_ShouSha_0"), nullptr);
    EXPECT_NE(Child("UIAudio:AudioType_Kill_SanSha_2"), nullptr);
    EXPECT_EQ(StartedClips(), std::vector<std::string>{"ui_kill_1"});
    world.Advance(0.875f);
    EXPECT_EQ(AudioMixer::Audible().size(), 1u);
    world.Advance(0.25f);  // 1.125 s: the first is gone, the second plays
    EXPECT_EQ(StartedClips(), (std::vector<std::string>{"ui_kill_1", "ui_kill_2"}));
    EXPECT_EQ(AudioMixer::Audible().size(), 1u);
    // Now at 2.375 s. The first two clips take 1.0 + 1.2 = 2.2 s, so the third has started. Two
    // more seconds outlast its 1.5 s and leave the queue empty.
    world.Advance(1.25f);
    EXPECT_EQ(StartedClips(), (std::vector<std::string>{"ui_kill_1", "ui_kill_2", "ui_kill_3"}));
    world.Advance(2);
    EXPECT_TRUE(Children().empty());
}

TEST_F(AudioManagerTest, AQueuedSoundRemovedBeforeItsTurnIsSkipped) {
    mgr->PlayUIAudioOneByOne(game::AudioType_ShouSha);
    mgr->PlayUIAudioOneByOne(game::AudioType_Kill_ShuangSha);
    mgr->PlayUIAudioOneByOne(game::AudioType_Kill_SanSha);
    // Takes out the middle entry while the first still plays. The queue must neither start the
    // third early nor wait for the one that is gone.
    engine::Destroy(Child("UIAudio:AudioType_Kill_ShuangSha_1"));
    world.Step();
    // The one still playing keeps its turn.
    EXPECT_EQ(StartedClips(), std::vector<std::string>{"ui_kill_1"});
    EXPECT_EQ(AudioMixer::Audible().size(), 1u);
    // At 1.125 s the first clip (1.0 s) is over and the third starts straight after it, without a
    // 1.2 s gap for the removed one.
    world.Advance(1.0f);
    EXPECT_EQ(StartedClips(), (std::vector<std::string>{"ui_kill_1", "ui_kill_3"}));
}

// One row of the table: the state of the warrior, the arguments of the call and the clip that must
// come out.
struct ArmyCase {
    int type;
    bool loopAttack;
    // Picks the combo clip when loopAttack is set: 1, 2 and 3 give their own clip, and both 4 and
    // 7 give the fourth.
    int attackCount;
    // Picks the clip of a plain attack when loopAttack is off: 1 gives the first, while 0 and 2
    // both give the second.
    int attackAni;
    // Chooses between the clips with soldiers (bu_arm...) and those without. At 50 the former
    // play; 0.01, 0.005 and 0 already count as no soldiers. Hitting the ground uses one clip for
    // both.
    float soldierHp;
    const char* clip;
};

TEST_F(AudioManagerTest, ArmySoundsComeFromTheFieldOfTheirKind) {
    const ArmyCase cases[] = {
        {game::WarriorEffectAudioType_CommonAttack, true, 1, 0, 50, "bu_armcombo1"},
        {game::WarriorEffectAudioType_CommonAttack, true, 2, 0, 50, "bu_armcombo2"},
        {game::WarriorEffectAudioType_CommonAttack, true, 3, 0, 50, "bu_armcombo3"},
        {game::WarriorEffectAudioType_CommonAttack, true, 4, 0, 50, "bu_armcombo4"},
        {game::WarriorEffectAudioType_CommonAttack, true, 1, 0, 0.01f, "bu_combo1"},
        {game::WarriorEffectAudioType_CommonAttack, true, 2, 0, 0.01f, "bu_combo2"},
        {game::WarriorEffectAudioType_CommonAttack, true, 3, 0, 0, "bu_combo3"},
        {game::WarriorEffectAudioType_CommonAttack, true, 7, 0, 0, "bu_combo4"},
        {game::WarriorEffectAudioType_CommonAttack, false, 1, 1, 50, "bu_armattack1"},
        {game::WarriorEffectAudioType_CommonAttack, false, 1, 2, 50, "bu_armattack2"},
        {game::WarriorEffectAudioType_CommonAttack, false, 1, 1, 0, "bu_attack1"},
        {game::WarriorEffectAudioType_CommonAttack, false, 1, 0, 0, "bu_attack2"},
        {game::WarriorEffectAudioType_Move, false, 0, 0, 50, "bu_armmove"},
        {game::WarriorEffectAudioType_Move, false, 0, 0, 0.005f, "bu_move"},
        {game::WarriorEffectAudioType_BeHurt, false, 0, 0, 50, "bu_armbehurt"},
        {game::WarriorEffectAudioType_BeHurt, false, 0, 0, 0, "bu_behurt"},
        {game::WarriorEffectAudioType_Death, false, 0, 0, 50, "bu_armdeath"},
        {game::WarriorEffectAudioType_Death, false, 0, 0, 0, "bu_death"},
        {game::WarriorEffectAudioType_HitGround, false, 0, 0, 50, "bu_hitground"},
        {game::WarriorEffectAudioType_HitGround, false, 0, 0, 0, "bu_hitground"},
    };
    for (const ArmyCase& c : cases) {
        GameObject* unit = GameObject::Create("Unit");
        game::Warrior army;
        army.warriorData.sound = "1";
        army.warriorData.isMain = true;
        army.warriorData.isLoopAttack = c.loopAttack;
        army.warriorData.curSoldierHp = c.soldierHp;
        // The mixer log is shared by the cases, so it is cleared to leave exactly one start per
        // case.
        AudioMixer::ClearLog();
        mgr->PlayWarriorEffectAudio(&army, c.type, unit->transform(), c.attackCount, c.attackAni);
        std::string what = std::string(c.clip) + " case";
        // Fatal on purpose: the next line takes child 0, which must exist.
        ASSERT_EQ(unit->transform()->childCount(), 1) << what;
        GameObject* sound = unit->transform()->GetChild(0)->gameObject();
        EXPECT_EQ(sound->name(), std::string("BattleAudio:") + c.clip) << what;
        auto* source = sound->GetComponent<AudioSource>();
        EXPECT_EQ(source->clip()->name(), c.clip) << what;
        // Battle sounds fade with distance, linearly between 1 and 40 units, so they hang on the
        // unit's transform and not on the manager.
        EXPECT_EQ(source->rolloffMode(), engine::AudioRolloffMode::Linear);
        EXPECT_FLOAT_EQ(source->minDistance(), 1.0f);
        EXPECT_FLOAT_EQ(source->maxDistance(), 40.0f);
        EXPECT_EQ(StartedClips(), std::vector<std::string>{c.clip}) << what;
        // The warrior is a local of this pass and the manager can keep sounds by warrior, so its
        // sound is given up before the warrior goes out of scope.
        mgr->StopWarriorEffectAudio(&army);
        engine::DestroyImmediate(unit);
    }

    // A null warrior has to be accepted without a crash.
    mgr->PlayWarriorEffectAudio(nullptr, game::WarriorEffectAudioType_Move, mgr->transform(), 0, 0);
    game::Warrior unknown;
    unknown.warriorData.sound = "99";
    GameObject* unit = GameObject::Create("Unit");
    mgr->PlayWarriorEffectAudio(&unknown, game::WarriorEffectAudioType_Move, unit->transform(), 0, 0);
    EXPECT_TRUE(log.Contains("Can not find WarriorSoundInfo with No:99"));
    unknown.warriorData.sound = "1";
    // The row is valid now but kind 9 does not exist, so the call logs the unknown kind and then
    // an empty clip name. No sound object may be left on the unit by this call or by the one for
    // row 99.
    mgr->PlayWarriorEffectAudio(&unknown, 9, unit->transform(), 0, 0);
    EXPECT_TRUE(log.Contains("战场音效类型不存在:9"));
    EXPECT_TRUE(log.Contains("士兵音效不存在:"));
    EXPECT_EQ(unit->transform()->childCount(), 0);
}

// Full volume is 0.8 and the rest play at half, 0.4. Both conditions must hold: a blue army that
// is not the main one and a red main army are each halved.
TEST_F(AudioManagerTest, OnlyThePlayersMainArmyIsHeardAtFullVolume) {
    struct VolumeCase {
        game::ESide side;
        bool isMain;
        float volume;
    };
    for (const VolumeCase& c : {VolumeCase{game::ESide::SIDE_Blue, true, 0.8f}, VolumeCase{game::ESide::SIDE_Blue, false, 0.4f},
                                VolumeCase{game::ESide::SIDE_Red, true, 0.4f}, VolumeCase{game::ESide::SIDE_Red, false, 0.4f}}) {
        game::Warrior army;
        army.warriorData.sound = "2";
        army.warriorData.curSoldierHp = 30;
        army.warriorData.side = c.side;
        army.warriorData.isMain = c.isMain;
        GameObject* unit = GameObject::Create("Unit");
        mgr->PlayWarriorEffectAudio(&army, game::WarriorEffectAudioType_Death, unit->transform(), 0, 0);
        ASSERT_EQ(unit->transform()->childCount(), 1);
        EXPECT_FLOAT_EQ(unit->transform()->GetChild(0)->gameObject()->GetComponent<AudioSource>()->volume(), c.volume);
        engine::DestroyImmediate(unit);
    }
}

TEST_F(AudioManagerTest, LoopingMoveSoundsAreKeptPerWarriorUntilTheBattleEnds) {
    game::Warrior army;
    army.warriorData.sound = "3";
    army.warriorData.curSoldierHp = 30;
    GameObject* unit = GameObject::Create("Unit");
    // This row's move sound loops, so the manager has to remember it by warrior to be able to stop
    // it later. That entry is what the dictionary size checks.
    mgr->PlayWarriorEffectAudio(&army, game::WarriorEffectAudioType_Move, unit->transform(), 0, 0);
    ASSERT_EQ(mgr->m_WarriorAudioDic.size(), 1u);
    world.Advance(3);
    EXPECT_TRUE(AudioMixer::IsAudible("gong_armmove"));

    // Pausing silences the loop but keeps it, since the same sound is audible again after the
    // second call without being played anew.
    mgr->PauseBGMAndAudio(true);
    EXPECT_FALSE(AudioMixer::IsAudible("gong_armmove"));
    mgr->PauseBGMAndAudio(false);
    EXPECT_TRUE(AudioMixer::IsAudible("gong_armmove"));

    // Reaches the manager through the listener it adds in Start, which is why the fixture runs a
    // frame before the test. The handler empties the dictionary but does not destroy the sound
    // objects.
    game::MessageDispatcher::Instance().FireExitBattle();
    EXPECT_TRUE(mgr->m_WarriorAudioDic.empty());
    mgr->StopWarriorEffectAudio(&army);  // forgotten: the battle scene takes the object
    EXPECT_EQ(unit->transform()->childCount(), 1);
}

TEST_F(AudioManagerTest, SkillSoundsByKindAndAMissingSkillPlaysNothing) {
    GameObject* unit = GameObject::Create("Hero");
    // The third argument is the kind: 0 is the cast, 1 the hit, and 3 has no sound. The object is
    // named after the unit and the skill number and hangs on the unit.
    mgr->PlaySkillAudio(31000101, unit->transform(), 0, nullptr);  // skill row -> WarriorSound 1
    GameObject* cast = unit->transform()->Find("SkillAudio:Hero-31000101")->gameObject();
    ASSERT_NE(cast, nullptr);
    auto* source = cast->GetComponent<AudioSource>();
    EXPECT_EQ(source->clip()->name(), "bu_skill");
    EXPECT_FLOAT_EQ(source->volume(), 0.4f);  // no warrior: half volume
    EXPECT_EQ(AudioMixer::StartCount("bu_skill"), 0);  // after its 0.1 s delay
    // One frame is 0.125 s, just past the 0.1 s delay.
    world.Step();
    EXPECT_EQ(AudioMixer::StartCount("bu_skill"), 1);
    // A skill sound is found again by skill number and transform, so both must match the call that
    // started it. The unit is then empty, which the final count relies on.
    mgr->StopSkillAudio(31000101, unit->transform());
    world.Step();
    EXPECT_EQ(unit->transform()->childCount(), 0);

    mgr->PlaySkillAudio(31000103, unit->transform(), 1, nullptr);  // hit: at once
    EXPECT_EQ(AudioMixer::StartCount("qi_skillbehurt"), 1);
    mgr->PlaySkillAudio(31000103, unit->transform(), 3, nullptr);  // no such kind
    mgr->PlaySkillAudio(0, unit->transform(), 0, nullptr);
    mgr->PlaySkillAudio(31000101, nullptr, 0, nullptr);
    EXPECT_TRUE(log.Contains("技能音效播放位置异常"));
    mgr->PlaySkillAudio(99999, unit->transform(), 0, nullptr);
    EXPECT_TRUE(log.Contains("未找到技能对应音效:99999"));
    // The one child is the hit sound of 31000103. No frame has run since it started, so it is
    // still there, and none of the four calls after it added an object.
    EXPECT_EQ(unit->transform()->childCount(), 1);
}

TEST_F(AudioManagerTest, VoicesChestAndNpcSounds) {
    mgr->PlayHeroSpeakingByNo("500001");
    ASSERT_NE(mgr->m_CurrentSpeakingHero, nullptr);
    EXPECT_EQ(mgr->m_CurrentSpeakingHero->name(), "UIAudio:[hero speaking]-500001");
    mgr->PlayStoryAudioByNo("500201");
    // Held as a Ref because the object is about to be destroyed: the Ref then compares equal to
    // null, where a plain pointer would dangle.
    engine::Ref<GameObject> first = mgr->m_CurrentStoryAudio;
    mgr->PlayStoryAudioByNo("500201");  // the previous story voice stops first
    world.Step();
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(AudioMixer::AudibleClip("story_1").size(), 1u);
    mgr->PlayChestAudioByNo("200015");
    EXPECT_NE(Child("UIAudio:[chest]-200015"), nullptr);
    mgr->PlaySceneNpcAudio(10001);
    // The NPC can speak either of two clips, so the sum is checked: exactly one started, whichever
    // it was.
    int npc = AudioMixer::StartCount("npc_a") + AudioMixer::StartCount("npc_b");
    EXPECT_EQ(npc, 1);
    mgr->PlaySceneNpcAudio(0);
    mgr->PlayHeroSpeakingByNo("12345");  // no row: nothing
    world.Advance(5);
    EXPECT_TRUE(Children().empty());  // every voice went after its clip

    mgr->PlaySlowDeathAudioBySoundNo(0);
    EXPECT_TRUE(log.Contains("未找到对应类型SlowDeath音效编号:0"));
    // Unlike number 0, this one has a sound, which hangs under the manager with its own name
    // prefix. StopAllBattleAudio must remove it although it is not attached to a unit.
    mgr->PlaySlowDeathAudioBySoundNo(400118);
    EXPECT_NE(Child("SlowDeathAudio:400118"), nullptr);
    mgr->StopAllBattleAudio();
    world.Step();
    EXPECT_TRUE(Children().empty());
}

}  // namespace

}  // namespace audio_manager_test
