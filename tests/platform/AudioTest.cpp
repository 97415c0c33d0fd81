// The headless sound output: clips from the resources root, sources stepped by game time, and
// the mixer answering what a player would hear.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace audio_test {

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;

// Member order matters: Options() runs while world is being constructed and reads root.path(), so
// root must stay declared before world. Swapping them would read a folder object that doesn't
// exist yet.
struct AudioTest : ::testing::Test {
    AudioTest() : world(Options()) {
        root.Write("Audio/UiAudio/click.clip.json", R"({ "name": "click", "length": 1.0 })");
        root.Write("Audio/SceneBg/theme.clip.json", R"({ "name": "theme", "length": 2.0 })");
        root.Write("Audio/Bad/nolength.clip.json", R"({ "name": "x" })");
        root.Write("Audio/Bad/negative.clip.json", R"({ "length": -1 })");
        root.Write("Audio/Bad/notjson.clip.json", "{");
        // The tests use the same clip paths in different temporary folders. A clip or start count
        // left from an earlier test would otherwise be taken for this one's.
        AudioClip::ClearCache();
        AudioMixer::ClearLog();
    }
    ~AudioTest() override { AudioClip::ClearCache(); }
    engine::testing::World::Options Options() {
        engine::testing::World::Options o;
        o.resourcesRoot = root.path();
        // Four frames make one second. A quarter is exact in binary, so the sums of frame times
        // reach 0.5 or 1.0 without rounding error.
        o.frameTime = 0.25f;
        return o;
    }
    AudioSource* Source(const char* name, const char* clip) {
        auto* go = engine::GameObject::Create(name);
        auto* s = go->AddComponent<AudioSource>();
        s->set_clip(AudioClip::Load(clip));
        return s;
    }
    servicestest::TempFolder root;
    engine::testing::World world;
};

TEST_F(AudioTest, ClipsLoadOnceAndBadOrMissingOnesAreLoggedOncePerPath) {
    testsupport::LogCapture log;
    auto clip = AudioClip::Load("Audio/UiAudio/click");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), "click");
    EXPECT_FLOAT_EQ(clip->length(), 1.0f);
    EXPECT_EQ(AudioClip::Load("Audio/UiAudio/click"), clip);  // shared

    // The first four paths fail for their files, the last two for leaving the root. Every path is
    // tried twice, and the one message must contain it.
    for (const char* bad : {"Audio/Missing/none", "Audio/Bad/nolength", "Audio/Bad/negative", "Audio/Bad/notjson",
                            "../outside", "/abs/path"}) {
        EXPECT_EQ(AudioClip::Load(bad), nullptr) << bad;
        EXPECT_EQ(AudioClip::Load(bad), nullptr) << bad;
        EXPECT_EQ(log.Count(bad), 1u) << bad;
    }
}

TEST_F(AudioTest, AOneShotSoundsForItsLengthAndALoopWrapsAround) {
    AudioSource* once = Source("Once", "Audio/UiAudio/click");
    AudioSource* loop = Source("Loop", "Audio/SceneBg/theme");
    loop->set_loop(true);
    once->Play();
    loop->Play();
    EXPECT_EQ(AudioMixer::StartCount("click"), 1);
    EXPECT_TRUE(AudioMixer::IsAudible("click"));
    world.Step(3);  // 0.75 s
    EXPECT_TRUE(once->isPlaying());
    EXPECT_FLOAT_EQ(once->time(), 0.75f);
    world.Step(1);  // 1.0 s: the clip's end
    EXPECT_FALSE(once->isPlaying());
    EXPECT_FALSE(AudioMixer::IsAudible("click"));
    world.Step(6);  // 2.5 s
    EXPECT_TRUE(loop->isPlaying());
    // Ten frames have passed, which is 2.5 s; less one full pass of the 2.0 s clip that leaves
    // 0.5.
    EXPECT_FLOAT_EQ(loop->time(), 0.5f);
    EXPECT_EQ(AudioMixer::StartCount("theme"), 1);  // looping is not starting again
}

TEST_F(AudioTest, DelayedPausedAndStoppedSources) {
    AudioSource* s = Source("Delayed", "Audio/UiAudio/click");
    // Half a second is two frames. After the first the source counts as playing but has not
    // started, so StartCount is still 0; the second frame starts it.
    s->PlayDelayed(0.5f);
    EXPECT_TRUE(s->isPlaying());  // scheduled counts as playing
    EXPECT_FALSE(AudioMixer::IsAudible("click"));
    world.Step(1);
    EXPECT_EQ(AudioMixer::StartCount("click"), 0);
    world.Step(1);
    EXPECT_EQ(AudioMixer::StartCount("click"), 1);
    EXPECT_TRUE(AudioMixer::IsAudible("click"));
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    world.Step(4);
    // The clip started at the end of the second frame and was paused before another one, so its
    // position is 0 and the four paused frames add nothing.
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    s->Play();  // resumes where it was paused
    EXPECT_EQ(AudioMixer::StartCount("click"), 1);
    EXPECT_TRUE(AudioMixer::IsAudible("click"));
    s->Stop();
    EXPECT_FALSE(s->isPlaying());

    // Loading this path gives null, so the source has no clip and Play must leave it stopped.
    AudioSource* none = Source("NoClip", "Audio/Missing/clip");
    none->Play();
    EXPECT_FALSE(none->isPlaying());
}

TEST_F(AudioTest, ListenerDistanceSetsTheHeardVolumeByRollOff) {
    AudioSource* s = Source("Far", "Audio/SceneBg/theme");
    s->set_volume(0.8f);
    s->set_rolloffMode(engine::AudioRolloffMode::Linear);
    s->set_minDistance(1);
    s->set_maxDistance(41);
    s->Play();
    ASSERT_EQ(AudioMixer::Audible().size(), 1u);
    EXPECT_FLOAT_EQ(AudioMixer::Audible()[0].volume, 0.8f);  // no listener: its own volume

    auto* ears = engine::GameObject::Create("Camera");
    ears->AddComponent<engine::AudioListener>();
    s->transform()->set_position(engine::Vector3(21, 0, 0));
    // Linear roll-off falls from full at 1 to nothing at 41. At distance 21 the share left is (41
    // - 21) / (41 - 1) = 0.5, and 0.5 of the source's 0.8 is 0.4. At 50 the source is past the
    // maximum and silent.
    EXPECT_FLOAT_EQ(AudioMixer::Audible()[0].volume, 0.4f);
    s->transform()->set_position(engine::Vector3(50, 0, 0));
    EXPECT_FLOAT_EQ(AudioMixer::Audible()[0].volume, 0.0f);
    // The source is still 50 away, yet Custom is expected to give its full own volume: distance
    // takes nothing off in this mode.
    s->set_rolloffMode(engine::AudioRolloffMode::Custom);
    EXPECT_FLOAT_EQ(AudioMixer::Audible()[0].volume, 0.8f);

    s->gameObject()->SetActive(false);  // a disabled source is silent and stopped
    EXPECT_TRUE(AudioMixer::Audible().empty());
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioTest, APrefabSourceWithPlayOnAwakeStartsWhenItWakes) {
    // The JSON says nothing of playing on awake, so the start counted after Instantiate rests on
    // that being the default.
    root.Write("Effect/Boom.prefab.json",
               R"({ "name": "Boom", "components": [ { "type": "AudioSource", "clip": "Audio/UiAudio/click",
                    "volume": 0.5, "loop": true, "rolloffMode": "Linear", "minDistance": 2, "maxDistance": 30 } ] })");
    engine::GameObject* prefab = engine::Resources::Load("Effect/Boom");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(AudioMixer::StartCount("click"), 0);  // a template does not sound
    engine::GameObject* boom = engine::Instantiate(prefab);
    auto* s = boom->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->loop());
    EXPECT_FLOAT_EQ(s->volume(), 0.5f);
    EXPECT_FLOAT_EQ(s->maxDistance(), 30.0f);
    EXPECT_EQ(AudioMixer::StartCount("click"), 1);
    // The fixture's destructor clears clips but not prefabs, so this test drops its own.
    engine::Resources::ClearPrefabCache();
}

}  // namespace

}  // namespace audio_test
