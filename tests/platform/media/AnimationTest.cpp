// Legacy animation on the stepped clock: wrap modes, cross-fades, queues, events once per pass,
// stopping, sampling, clips from files and prefabs, and the animator's controller.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../TempFolder.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace animation_test {

namespace {

using engine::Animation;
using engine::AnimationClip;
using engine::GameObject;
using engine::WrapMode;

// Builds a clip in memory with no events; a test that needs events adds them with AddEvent before
// the clip goes to the component. Clip length is in seconds.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, WrapMode mode) {
    auto c = std::make_shared<AnimationClip>();
    c->name = std::move(name);
    c->length = length;
    c->wrapMode = mode;
    return c;
}

// Records the animation events its object receives, as "method:text".
class EventLog : public engine::Behaviour {
public:
    // Kept in order of arrival, so comparing the whole list checks order, count and text together.
    std::vector<std::string> seen;
    // An animation event carries its function name as text, so each handler is registered under
    // that name. A name that is not registered here or on another component has no receiver.
    EventLog() {
        RegisterMessage("OnStep", &EventLog::OnStep);
        RegisterMessage("OnHit", &EventLog::OnHit);
    }
    void OnStep(const std::string& text) { seen.push_back("OnStep:" + text); }
    void OnHit(const std::string& text) { seen.push_back("OnHit:" + text); }
};

// Options for a world whose every Step(1) lasts frameTime seconds. 0.25 is exact in binary, so
// sums of it can be compared closely; 0.1 is not, and the fade test therefore uses EXPECT_NEAR.
engine::testing::World::Options Frames(float frameTime) {
    engine::testing::World::Options o;
    o.frameTime = frameTime;
    return o;
}

// One row runs frames * 0.25 * speed seconds of clip time on a clip of 1 s. The expected time
// keeps growing past the length, while sampled is the place inside the clip that the wrap mode
// maps it to.
struct WrapCase {
    WrapMode mode;
    float speed;
    int frames;  // of 0.25 s each
    float time;
    float normalized;
    bool playing;
    float sampled;
};

TEST(AnimationWrap, TimeAndNormalizedTimeBeforeAtAndAfterTheLength) {
    // Once and Default end on reaching the length, not only after it: 4 frames at speed 1 make
    // exactly 1.0 and already give time 0 and not playing. At time 1.5 Loop samples 1.5 - 1 = 0.5,
    // PingPong samples 2 - 1.5 = 0.5 on the way back, and ClampForever holds 1.0 while its time
    // runs on.
    const WrapCase cases[] = {
        // before (0.5), at (1.0) and after (1.5) the length of 1 s, at speed 1 and 2
        {WrapMode::Once, 1, 2, 0.5f, 0.5f, true, 0.5f},
        {WrapMode::Once, 1, 4, 0.0f, 0.0f, false, 0.0f},
        {WrapMode::Once, 1, 6, 0.0f, 0.0f, false, 0.0f},
        {WrapMode::Once, 2, 1, 0.5f, 0.5f, true, 0.5f},
        {WrapMode::Once, 2, 2, 0.0f, 0.0f, false, 0.0f},
        {WrapMode::Default, 1, 4, 0.0f, 0.0f, false, 0.0f},
        {WrapMode::Loop, 1, 2, 0.5f, 0.5f, true, 0.5f},
        {WrapMode::Loop, 1, 4, 1.0f, 1.0f, true, 0.0f},
        {WrapMode::Loop, 1, 6, 1.5f, 1.5f, true, 0.5f},
        {WrapMode::Loop, 2, 3, 1.5f, 1.5f, true, 0.5f},
        {WrapMode::PingPong, 1, 4, 1.0f, 1.0f, true, 1.0f},
        {WrapMode::PingPong, 1, 6, 1.5f, 1.5f, true, 0.5f},
        {WrapMode::PingPong, 2, 4, 2.0f, 2.0f, true, 0.0f},
        {WrapMode::ClampForever, 1, 4, 1.0f, 1.0f, true, 1.0f},
        {WrapMode::ClampForever, 1, 6, 1.5f, 1.5f, true, 1.0f},
        {WrapMode::ClampForever, 2, 3, 3.0f * 0.5f, 1.5f, true, 1.0f},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(std::string(engine::WrapModeName(c.mode)) + " speed " + std::to_string(c.speed) + " frames " +
                     std::to_string(c.frames));
        // A new world for each row, so neither clock nor objects carry over from the row before.
        engine::testing::World world(Frames(0.25f));
        auto* anim = GameObject::Create("Hero")->AddComponent<Animation>();
        anim->AddClip(Clip("run", 1.0f, c.mode), "run");
        // Play comes first and the speed is set on the running state afterwards; as no frame has
        // passed in between, all of the stepped frames run at the new speed.
        ASSERT_TRUE(anim->Play("run"));
        (*anim)["run"]->set_speed(c.speed);
        world.Step(c.frames);
        const engine::AnimationState* s = anim->GetState("run");
        EXPECT_FLOAT_EQ(s->time(), c.time);
        EXPECT_FLOAT_EQ(s->normalizedTime(), c.normalized);
        EXPECT_EQ(anim->IsPlaying("run"), c.playing);
        // With a single clip the question for the whole component and the question by name must
        // agree.
        EXPECT_EQ(anim->isPlaying(), c.playing);
        EXPECT_FLOAT_EQ(s->sampledTime(), c.sampled);
    }
}

// A clip with WrapMode::Default takes the mode of its component. The table above shows the same
// clip mode ending at 1 s when the component's mode is left alone.
TEST(AnimationWrap, ComponentWrapModeStandsInForTheClipsDefault) {
    engine::testing::World world(Frames(0.25f));
    auto* anim = GameObject::Create("Hero")->AddComponent<Animation>();
    // Set before the clip is added and played, so the state runs under Loop from its first frame.
    anim->wrapMode = WrapMode::Loop;
    anim->AddClip(Clip("idle", 1.0f, WrapMode::Default), "idle");
    anim->Play("idle");
    // Six frames are 1.5 s: a clip that played once would have ended at 1 s, the looping one is
    // 0.5 s into its second pass.
    world.Step(6);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    EXPECT_FLOAT_EQ(anim->GetState("idle")->sampledTime(), 0.5f);
}

// With frames of 0.1 s and a fade of 0.4 s each step moves the weights by 0.1 / 0.4 = 0.25, so the
// fade is complete after four steps.
TEST(AnimationFade, CrossFadeMovesTheWeightsLinearlyAndStopsTheFadedState) {
    engine::testing::World world(Frames(0.1f));
    auto* anim = GameObject::Create("Hero")->AddComponent<Animation>();
    anim->AddClip(Clip("idle", 1.0f, WrapMode::Loop), "idle");
    anim->AddClip(Clip("attack", 2.0f, WrapMode::Once), "attack");
    anim->Play("idle");
    // Gives "idle" a time of 0.1 s before the fade; without it the rewind to 0 checked at the end
    // could not be told from never having moved.
    world.Step();
    anim->CrossFade("attack", 0.4f);
    // CrossFade only sets the fade up; the new state stays at weight 0 until the clock steps.
    EXPECT_FLOAT_EQ(anim->GetState("attack")->weight(), 0.0f);
    // Pairs of attack and idle weight after each step; each pair adds up to 1.
    const float expected[][2] = {{0.25f, 0.75f}, {0.5f, 0.5f}, {0.75f, 0.25f}, {1.0f, 0.0f}};
    for (const auto& w : expected) {
        world.Step();
        EXPECT_NEAR(anim->GetState("attack")->weight(), w[0], 1e-4f);
        EXPECT_NEAR(anim->GetState("idle")->weight(), w[1], 1e-4f);
    }
    // "attack" is 2 s long, so it is still running when the fade ends at 0.4 s.
    EXPECT_TRUE(anim->IsPlaying("attack"));
    EXPECT_FALSE(anim->IsPlaying("idle"));
    EXPECT_FLOAT_EQ(anim->GetState("idle")->time(), 0.0f);  // stopped means rewound
    // The incoming state advances from the start of the fade, not from its end: four frames of 0.1
    // s.
    EXPECT_NEAR(anim->GetState("attack")->time(), 0.4f, 1e-5f);
}

TEST(AnimationQueue, PlayQueuedStartsWhenTheFirstClipEnds) {
    engine::testing::World world(Frames(0.25f));
    auto* anim = GameObject::Create("Hero")->AddComponent<Animation>();
    anim->AddClip(Clip("attack", 1.0f, WrapMode::Once), "attack");
    anim->AddClip(Clip("idle", 1.0f, WrapMode::Loop), "idle");
    anim->Play("attack");
    // The queued state is returned at once, though it has yet to start. A name without a clip
    // gives nullptr instead, as UnknownNamesPlayNothingAndAreLoggedOncePerName checks.
    ASSERT_NE(anim->PlayQueued("idle"), nullptr);
    // 0.75 s of the 1 s clip: one frame short of the end, so the queue must still wait.
    world.Step(3);
    EXPECT_TRUE(anim->IsPlaying("attack"));
    EXPECT_FALSE(anim->IsPlaying("idle"));
    world.Step();  // attack reaches its end: idle takes over at 0
    EXPECT_FALSE(anim->IsPlaying("attack"));
    EXPECT_TRUE(anim->IsPlaying("idle"));
    EXPECT_FLOAT_EQ(anim->GetState("idle")->time(), 0.0f);
    // The frame that started "idle" left it at 0; only the next one moves it, by a full 0.25 s.
    world.Step();
    EXPECT_FLOAT_EQ(anim->GetState("idle")->time(), 0.25f);

    // Nothing playing: a queued clip plays at once. Behind a loop it never starts.
    anim->Stop();
    // Stop left nothing running, so there is no end to wait for and the clip plays without a step.
    anim->PlayQueued("attack");
    EXPECT_TRUE(anim->IsPlaying("attack"));
    // Play stops "attack", which shares the layer, so the second request below is queued behind
    // the loop alone.
    anim->Play("idle");
    anim->PlayQueued("attack");
    world.Step(12);
    EXPECT_FALSE(anim->IsPlaying("attack"));
}

// The fade is laid over the last part of the playing clip: it begins when the time left is no more
// than the fade length. For a 1 s clip and a 0.5 s fade that is at 0.5 s, the second frame.
TEST(AnimationQueue, CrossFadeQueuedFadesInOverTheEndOfThePlayingClip) {
    engine::testing::World world(Frames(0.25f));
    auto* anim = GameObject::Create("Hero")->AddComponent<Animation>();
    anim->AddClip(Clip("attack", 1.0f, WrapMode::Once), "attack");
    anim->AddClip(Clip("idle", 1.0f, WrapMode::Loop), "idle");
    anim->Play("attack");
    anim->CrossFadeQueued("idle", 0.5f);
    // After one frame 0.75 s are left, more than the fade needs, so "idle" is not started yet.
    world.Step();
    EXPECT_FALSE(anim->IsPlaying("idle"));
    world.Step();  // 0.5 s left of attack: the fade begins
    EXPECT_TRUE(anim->IsPlaying("idle"));
    // The frame that begins the fade starts the state but gives it no weight yet.
    EXPECT_FLOAT_EQ(anim->GetState("idle")->weight(), 0.0f);
    // One frame is 0.25 / 0.5 = half of the fade, so both weights meet at 0.5.
    world.Step();
    EXPECT_NEAR(anim->GetState("idle")->weight(), 0.5f, 1e-5f);
    EXPECT_NEAR(anim->GetState("attack")->weight(), 0.5f, 1e-5f);
    // The fade is complete in the same frame in which "attack" reaches its 1 s, leaving "idle"
    // alone with the full weight.
    world.Step();
    EXPECT_FALSE(anim->IsPlaying("attack"));
    EXPECT_NEAR(anim->GetState("idle")->weight(), 1.0f, 1e-5f);
}

// A row covers frames * frameTime * speed seconds of a 1 s clip; expected lists every event in the
// order it must arrive.
struct EventCase {
    const char* name;
    WrapMode mode;
    float speed;
    float frameTime;
    int frames;
    std::vector<std::string> expected;
};

TEST(AnimationEvents, EachEventOncePerPassWithStartAndEndIncluded) {
    // The events lie at 0, 0.5 and 1 s. A loop that lands exactly on 1.0 gives both the end of
    // this pass and the start of the next. At speed 8 one frame covers 2 s, so it holds two full
    // passes and the start of a third, seven events. Ping-pong covers 1.75 s: the end counts again
    // as the start of the way back, "mid" comes at 1.5, and the start, due at 2.0, is not reached.
    // ClampForever runs for 3 s but gives its end only once.
    const std::vector<EventCase> cases = {
        {"once", WrapMode::Once, 1, 0.25f, 8, {"OnStep:start", "OnHit:mid", "OnStep:end"}},
        {"loop one pass", WrapMode::Loop, 1, 0.25f, 3, {"OnStep:start", "OnHit:mid"}},
        {"loop to the turn", WrapMode::Loop, 1, 0.25f, 4, {"OnStep:start", "OnHit:mid", "OnStep:end", "OnStep:start"}},
        {"loop two passes in one frame", WrapMode::Loop, 8, 0.25f, 1,
         {"OnStep:start", "OnHit:mid", "OnStep:end", "OnStep:start", "OnHit:mid", "OnStep:end", "OnStep:start"}},
        {"ping-pong back", WrapMode::PingPong, 1, 0.25f, 7,
         {"OnStep:start", "OnHit:mid", "OnStep:end", "OnStep:end", "OnHit:mid"}},
        {"clamp forever holds", WrapMode::ClampForever, 1, 0.25f, 12, {"OnStep:start", "OnHit:mid", "OnStep:end"}},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world(Frames(c.frameTime));
        GameObject* go = GameObject::Create("Hero");
        // The log sits on the same object as the Animation, since that object receives the events.
        auto* log = go->AddComponent<EventLog>();
        auto* anim = go->AddComponent<Animation>();
        auto clip = Clip("walk", 1.0f, c.mode);
        // The events are added out of time order, yet the expected lists are in time order.
        clip->AddEvent({1.0f, "OnStep", "end"});
        clip->AddEvent({0.0f, "OnStep", "start"});
        clip->AddEvent({0.5f, "OnHit", "mid"});
        anim->AddClip(clip, "walk");
        anim->Play("walk");
        // Set before the first step, so that the row with speed 8 covers its whole 2 s in a single
        // frame.
        anim->GetState("walk")->set_speed(c.speed);
        world.Step(c.frames);
        EXPECT_EQ(log->seen, c.expected);
    }
}

// The 0.5 s loop runs for 8 frames, 2 s in all, and so meets the event in four passes; only one
// message may come of it.
TEST(AnimationEvents, AnEventWithoutReceiverIsLoggedOnce) {
    engine::testing::World world(Frames(0.25f));
    // Must exist before the frames run, since it is to collect what they log.
    testsupport::LogCapture logs;
    auto* anim = GameObject::Create("Hero")->AddComponent<Animation>();
    auto clip = Clip("walk", 0.5f, WrapMode::Loop);
    clip->AddEvent({0.25f, "OnNobody", ""});
    anim->AddClip(clip, "walk");
    anim->Play("walk");
    world.Step(8);
    EXPECT_EQ(logs.Count("event \"OnNobody\" has no receiver"), 1u);
}

TEST(AnimationControl, StopRewindsAndSampleAppliesTheTimeWithoutAdvancing) {
    engine::testing::World world(Frames(0.25f));
    GameObject* go = GameObject::Create("Hero");
    auto* log = go->AddComponent<EventLog>();
    auto* anim = go->AddComponent<Animation>();
    auto clip = Clip("idle", 1.0f, WrapMode::Loop);
    clip->AddEvent({0.25f, "OnHit", "x"});
    anim->AddClip(clip, "idle");
    anim->AddClip(Clip("attack", 1.0f, WrapMode::Once), "attack");
    anim->Play("idle");
    // Brings the time to 0.5 s, so the 0 read after Stop shows a rewind.
    world.Step(2);
    anim->Stop("idle");
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_FLOAT_EQ(anim->GetState("idle")->time(), 0.0f);
    // Playing again starts from 0: one frame later the time is 0.25, not 0.75.
    anim->Play("idle");
    world.Step();
    EXPECT_FLOAT_EQ(anim->GetState("idle")->time(), 0.25f);

    // The frames so far passed the event at 0.25 s; clearing the log makes the later empty check
    // speak for set_time and Sample alone.
    log->seen.clear();
    // A time beyond the length is kept as given. Sampling maps 1.75 to 0.75 in the 1 s loop, while
    // time() still answers 1.75.
    anim->GetState("idle")->set_time(1.75f);
    anim->Sample();
    EXPECT_FLOAT_EQ(anim->GetState("idle")->sampledTime(), 0.75f);
    EXPECT_FLOAT_EQ(anim->GetState("idle")->time(), 1.75f);
    // Only the explicit Sample call is counted; the three frames stepped before it do not show up
    // here.
    EXPECT_EQ(anim->sampleCount(), 1);
    // Jumping over an event by set_time gives no event, nor does sampling; events come from
    // playing through them.
    EXPECT_TRUE(log->seen.empty());

    anim->Play("attack");  // stops the others in its layer
    EXPECT_FALSE(anim->IsPlaying("idle"));
    // Without a name Stop ends every state, and the loop below finds all of them rewound,
    // including "idle", which had been set to 1.75 s.
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
    for (const engine::AnimationState* s : anim->states()) EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

// Play answers false, while the calls that return a state answer nullptr. The message is given
// once for each name, however many different calls meet it.
TEST(AnimationControl, UnknownNamesPlayNothingAndAreLoggedOncePerName) {
    engine::testing::World world;
    testsupport::LogCapture logs;
    auto* anim = GameObject::Create("Hero")->AddComponent<Animation>();
    anim->AddClip(Clip("idle", 1.0f, WrapMode::Loop), "idle");
    EXPECT_FALSE(anim->Play("nope"));
    EXPECT_FALSE(anim->Play("nope"));
    anim->CrossFade("nope", 0.2f);
    EXPECT_EQ(anim->PlayQueued("nope"), nullptr);
    // Looking a name up does not create a state for it; the count of states is still 1 at the end.
    EXPECT_EQ((*anim)["nope"], nullptr);
    // A second unknown name gets its own message, even from Stop, which has nothing to do.
    anim->Stop("other");
    EXPECT_FALSE(anim->isPlaying());
    EXPECT_EQ(logs.Count("no clip named \"nope\""), 1u);
    EXPECT_EQ(logs.Count("no clip named \"other\""), 1u);
    EXPECT_EQ(anim->GetClip("nope"), nullptr);
    ASSERT_NE(anim->GetClip("idle"), nullptr);
    EXPECT_EQ(anim->states().size(), 1u);
}

// Resource paths leave out the folder root and the ending: "Model/Hero/attack" stands for the
// .anim.json file and "Model/Hero" for the .prefab.json file.
TEST(AnimationFiles, ClipsFromFilesAndPrefabsPlayAutomatically) {
    servicestest::TempFolder res;
    res.Write("Model/Hero/attack.anim.json",
              R"({ "name": "attack", "length": 0.5, "wrapMode": "Once",
                   "events": [ { "time": 0.25, "functionName": "OnHit", "stringParameter": "7" } ] })");
    // The list mixes a clip written in place with one named by path; "clip" picks the default by
    // name out of that list.
    res.Write("Model/Hero.prefab.json", R"({ "name": "Hero", "components": [
        { "type": "Animation", "clip": "idle", "cullingType": "BasedOnRenderers",
          "clips": [ { "name": "idle", "length": 2, "wrapMode": "Loop" }, { "path": "Model/Hero/attack" } ] } ] })");
    // The files are written before the world is made with this root, and before anything is loaded
    // from it.
    engine::testing::World::Options o;
    o.resourcesRoot = res.path();
    o.frameTime = 0.25f;
    engine::testing::World world(o);
    GameObject* hero = engine::Instantiate(engine::Resources::Load("Model/Hero"));
    ASSERT_NE(hero, nullptr);
    auto* anim = hero->GetComponent<Animation>();
    ASSERT_NE(anim, nullptr);
    // No Play call and no step came before this: the default clip starts with the instance.
    EXPECT_TRUE(anim->IsPlaying("idle"));
    EXPECT_EQ(anim->cullingType, engine::AnimationCullingType::BasedOnRenderers);
    ASSERT_NE(anim->GetClip("attack"), nullptr);
    EXPECT_FLOAT_EQ(anim->GetClip("attack")->length, 0.5f);
    ASSERT_EQ(anim->GetClip("attack")->events().size(), 1u);
    // The parameter stays text, even where it looks like a number.
    EXPECT_EQ(anim->GetClip("attack")->events()[0].stringParameter, "7");
    EXPECT_EQ(anim->clip()->name, "idle");
    world.Step(2);
    EXPECT_FLOAT_EQ(anim->GetState("idle")->time(), 0.5f);
}

// A clip file with faults still gives a clip: each bad field falls back by itself, and the message
// names the file and the field.
TEST(AnimationFiles, MalformedClipDescriptorsAreLoggedWithFileAndPlaceAndGiveDefaults) {
    servicestest::TempFolder res;
    // Three faults in one file: a length that is text, an unknown wrap mode and an event before
    // time 0. With no "name" given, the clip takes the name of its file.
    res.Write("Anim/badmode.anim.json", R"({ "length": "long", "wrapMode": "Sideways",
        "events": [ { "time": -1, "functionName": "X" }, { "time": 0.1, "functionName": "Y" } ] })");
    res.Write("Anim/notjson.anim.json", "{ length: 1 ");
    engine::testing::World::Options o;
    o.resourcesRoot = res.path();
    engine::testing::World world(o);
    testsupport::LogCapture logs;
    auto bad = AnimationClip::Load("Anim/badmode");
    ASSERT_NE(bad, nullptr);
    EXPECT_EQ(bad->name, "badmode");
    EXPECT_FLOAT_EQ(bad->length, 0.0f);
    EXPECT_EQ(bad->wrapMode, WrapMode::Default);
    // Only the event at -1 is dropped. The one at 0.1 stays, although the length fell back to 0.
    ASSERT_EQ(bad->events().size(), 1u);
    EXPECT_EQ(bad->events()[0].functionName, "Y");
    EXPECT_TRUE(logs.Contains("Anim/badmode.anim.json"));
    EXPECT_TRUE(logs.Contains("\"wrapMode\""));
    EXPECT_TRUE(logs.Contains("\"length\""));
    auto broken = AnimationClip::Load("Anim/notjson");
    // Text that is not JSON at all also gives a clip with defaults, not nullptr.
    ASSERT_NE(broken, nullptr);
    EXPECT_FLOAT_EQ(broken->length, 0.0f);
    EXPECT_TRUE(logs.Contains("Anim/notjson.anim.json"));
    // A file that does not exist gives nullptr, and so does a path that climbs out of the root,
    // unlike a file that exists but is malformed.
    EXPECT_EQ(AnimationClip::Load("Anim/missing"), nullptr);
    EXPECT_EQ(AnimationClip::Load("../outside"), nullptr);
    EXPECT_EQ(AnimationClip::Load("Anim/badmode"), bad);  // read once
}

// The controller has two layers. "Open" is listed first, but the first layer starts in "Closed",
// because defaultState goes before the order of the list.
TEST(AnimatorControl, PlaysStatesOfItsControllerByLayerAndTime) {
    servicestest::TempFolder res;
    res.Write("Anim/Door.controller.json", R"({ "layers": [
        { "name": "Base Layer", "defaultState": "Closed",
          "states": [ { "name": "Open", "length": 2.0 }, { "name": "Closed", "length": 1.0, "loop": true } ] },
        { "name": "Glow", "states": [ { "name": "Pulse", "length": 0.5, "loop": true } ] } ] })");
    engine::testing::World::Options o;
    o.resourcesRoot = res.path();
    o.frameTime = 0.25f;
    engine::testing::World world(o);
    testsupport::LogCapture logs;
    auto* animator = GameObject::Create("Door")->AddComponent<engine::Animator>();
    // Without a controller the animator has no layers, so a layer can be asked about only after
    // SetController.
    EXPECT_EQ(animator->layerCount(), 0);
    ASSERT_TRUE(animator->SetController("Anim/Door"));
    EXPECT_EQ(animator->layerCount(), 2);
    // The controller is named by its resource path, not by the object that uses it.
    EXPECT_EQ(animator->runtimeAnimatorController()->name, "Anim/Door");
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "Closed");

    // The third argument is a fraction of the clip: 0.5 of 2 s starts at 1 s. Two frames later it
    // is at 1.5 s, and 1.5 / 2 = 0.75.
    animator->Play("Open", 0, 0.5f);
    world.Step(2);
    engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Open"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.75f);
    // Another 2 s would take it to 3.5 s, a fraction of 1.75, but "Open" does not loop and stops
    // at 1.0.
    world.Step(8);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);  // holds its end

    // A disabled animator still accepts Play, but frames no longer move it, so both layers stay at
    // 0 after 1 s of steps.
    animator->set_enabled(false);
    animator->Play(0, -1, 0.0f);  // every layer's current state from the start
    world.Step(4);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.0f);

    animator->Play("Missing");
    animator->Play("Missing");
    EXPECT_EQ(logs.Count("no state \"Missing\""), 1u);
    // A failed SetController does not keep the old controller: the animator is left with none and
    // its two layers are gone.
    EXPECT_FALSE(animator->SetController("Anim/None"));
    EXPECT_EQ(animator->layerCount(), 0);
}

// Exit-time transitions move a layer on by themselves: at the end of a clip that does not loop,
// part way through one that does, several in one long frame, and never round a ring of empty
// states for ever. A transition to a state the layer lacks is logged and left out.
TEST(AnimatorControl, ExitTimeTransitionsMoveTheLayerOnFromTheTimeLeftOver) {
    servicestest::TempFolder res;
    // A transition without exitTime is taken at the end of the clip. "Open" leaves for "Glint"
    // half way, at 1 s of its 2 s. "A" and "B" have no length and point at each other, so
    // following them uses up no time.
    res.Write("Anim/Chest.controller.json", R"({ "layers": [
        { "name": "Base Layer", "defaultState": "Shut",
          "states": [ { "name": "Shut", "length": 1.0, "loop": true },
                      { "name": "Opening", "length": 1.0, "transitions": [ { "to": "Open" } ] },
                      { "name": "Open", "length": 2.0, "loop": true,
                        "transitions": [ { "to": "Glint", "exitTime": 0.5 }, { "to": "Shut" } ] },
                      { "name": "Glint", "length": 0.5, "transitions": [ { "to": "Nowhere" }, { "to": "Open", "exitTime": 1 } ] },
                      { "name": "A", "length": 0, "transitions": [ { "to": "B" } ] },
                      { "name": "B", "length": 0, "transitions": [ { "to": "A" } ] } ] } ] })");
    engine::testing::World::Options o;
    o.resourcesRoot = res.path();
    o.frameTime = 0.25f;
    engine::testing::World world(o);
    testsupport::LogCapture logs;
    auto* animator = GameObject::Create("Chest")->AddComponent<engine::Animator>();
    ASSERT_TRUE(animator->SetController("Anim/Chest"));
    // The missing target is reported when the controller is set, before "Glint" is ever played.
    // Its second transition remains in force.
    EXPECT_EQ(logs.Count("no state \"Nowhere\""), 1u);
    // Reads layer 0 afresh on each call, so every check sees the state after the latest step.
    auto at = [&] { return animator->GetCurrentAnimatorStateInfo(0); };

    world.Step(8);  // a looping state without transitions loops on
    EXPECT_TRUE(at().IsName("Shut"));
    animator->Play("Opening", 0, 0.0f);
    // 0.75 s of the 1 s clip, one frame before its exit.
    world.Step(3);
    EXPECT_TRUE(at().IsName("Opening"));
    world.Step(1);  // its clip ends: on to "Open" from the start
    EXPECT_TRUE(at().IsName("Open"));
    EXPECT_FLOAT_EQ(at().normalizedTime, 0.0f);
    world.Step(5);  // half of "Open" passed a quarter second ago: "Glint" from 0.25 s
    EXPECT_TRUE(at().IsName("Glint"));
    // The exit lay at 1.0 s and the frames covered 1.25 s; the 0.25 s left over go into a clip of
    // 0.5 s, which is a fraction of 0.5.
    EXPECT_FLOAT_EQ(at().normalizedTime, 0.5f);

    animator->speed = 4.0f;  // one frame of 1 s: "Glint" ends, and "Open" goes on 0.75 s into its clip
    world.Step(1);
    EXPECT_TRUE(at().IsName("Open"));
    // "Glint" needed 0.25 s of the 1 s to end; the other 0.75 s go into the 2 s of "Open", and
    // 0.75 / 2 = 0.375. That is below its exit at 0.5, so no further transition follows.
    EXPECT_FLOAT_EQ(at().normalizedTime, 0.375f);
    animator->speed = 1.0f;

    animator->Play("A", 0, 0.0f);
    world.Step(1);  // the ring of empty states stops after one pass
    // Either state will do; what counts is that the step returns at all and leaves the layer in
    // the ring.
    EXPECT_TRUE(at().IsName("A") || at().IsName("B"));
}

}  // namespace

}  // namespace animation_test
