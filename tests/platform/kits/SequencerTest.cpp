// The cut-scene sequencer on the test clock: each event hook with its time in one log, the
// finish once at the end, skips past the end and forward, setting the running time back, and a
// sequence prefab with recording events played to its end and through a skip.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../TempFolder.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Resources.h"
#include "platform/kits/Sequencer.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace sequencer_test {

namespace {

using engine::GameObject;
using kits::USSequencer;

// One log for the whole process, since the hooks and the plain finish callback have no test object
// to write to. It is not emptied between tests, so a test clears it before the part it checks.
std::string& Log() {
    static std::string log;
    return log;
}

// A line reads who, hook, value and then the running time after the @. "D Fire 4 @6" is an event
// due at 4 that was fired by a skip to 6. Without a sequence the time is -1. The buffer cuts a
// line at 95 characters, newline included, so labels must be short.
void Note(const std::string& who, const char* hook, float value, const USSequencer* s) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s %s %g @%g\n", who.c_str(), hook, value, s ? s->RunningTime() : -1.0f);
    Log() += buf;
}

// Writes every hook with its argument and the sequence's running time.
class SequenceRecorder : public kits::USEventBase {
public:
    std::string label;
    // Makes the event destroy its own sequence from inside the fire hook, while the sequencer is
    // still working through its events.
    bool destroySequenceOnFire = false;
    void FireEvent() override {
        // Logs the time the event was due, not the time it was fired; the latter is the running
        // time that Note adds. The note comes before the destruction so that the sequence is still
        // there to be asked.
        Note(label, "Fire", FireTime(), Sequence());
        if (destroySequenceOnFire) engine::Destroy(Sequence()->gameObject());
    }
    void ProcessEvent(float t) override { Note(label, "Process", t, Sequence()); }
    void PauseEvent() override { Note(label, "Pause", 0, Sequence()); }
    void ResumeEvent() override { Note(label, "Resume", 0, Sequence()); }
    void StopEvent() override { Note(label, "Stop", 0, Sequence()); }
    void EndEvent() override { Note(label, "End", 0, Sequence()); }
    void UndoEvent() override { Note(label, "Undo", 0, Sequence()); }
    void ManuallySetTime(float t) override { Note(label, "Set", t, Sequence()); }
    void Deserialize(const engine::Properties& p) override {
        // The base reads its own fields first; the label is the one addition here and keeps its
        // value when the data has none.
        USEventBase::Deserialize(p);
        label = p.GetString("label", label);
    }
};
// Lets prefab data name this class as a component type, which the prefab test below depends on.
ENGINE_REGISTER_COMPONENT(SequenceRecorder);

void Finished(USSequencer* s) { Note("sequence", "Finished", 0, s); }

// Times in seconds from the start of the sequence. A duration of 0 is an event that fires,
// processes once at 0 and ends in the same frame.
struct Ev {
    const char* label;
    float fire, duration;
};

// The events sit on a child object, not beside the sequencer, so it has to find them below its own
// object. They are added in the order given, which need not be the order of their fire times.
USSequencer* Sequence(float duration, std::initializer_list<Ev> events) {
    GameObject* root = GameObject::Create("Cut");
    auto* seq = root->AddComponent<USSequencer>();
    seq->set_Duration(duration);
    GameObject* timeline = GameObject::Create("Timeline");
    timeline->transform()->SetParent(root->transform());
    for (const Ev& e : events) {
        auto* r = timeline->AddComponent<SequenceRecorder>();
        r->label = e.label;
        r->set_FireTime(e.fire);
        r->set_Duration(e.duration);
    }
    return seq;
}

// Frames of a quarter second, so the events' times fall on frames.
engine::testing::World::Options Quarter() {
    engine::testing::World::Options o;
    // A quarter is exact in binary, so adding it up gives exact times and the logs can be compared
    // as text.
    o.frameTime = 0.25f;
    return o;
}

void PlayUntil(engine::testing::World& world, USSequencer* seq, float t) {
    // Stops on the first frame at or past t. The assertion leaves just this helper, so a test goes
    // on after a failure here.
    ASSERT_TRUE(world.RunUntil([&] { return seq->RunningTime() >= t; }, 20.0f));
}

TEST(Sequencer, EventsFireRunAndEndInGameTimeAndTheFinishComesOnce) {
    engine::testing::World world(Quarter());
    Log().clear();
    USSequencer* seq = Sequence(6.0f, {{"A", 0.5f, 0}, {"B", 1.0f, 2.0f}, {"C", 5.0f, 0}});
    seq->Play();
    seq->PlaybackFinished = &Finished;  // set after Play, as the cut-scene player does
    // Two seconds longer than the sequence, so that a second finish or a late event would get into
    // the log.
    world.Advance(8.0f);
    // B runs from 1 to 3 and is told its own time, from 0 up to its full duration of 2, before it
    // ends in that same frame.
    EXPECT_EQ(Log(),
              "A Fire 0.5 @0.5\nA Process 0 @0.5\nA End 0 @0.5\n"
              "B Fire 1 @1\nB Process 0 @1\nB Process 0.25 @1.25\nB Process 0.5 @1.5\nB Process 0.75 @1.75\n"
              "B Process 1 @2\nB Process 1.25 @2.25\nB Process 1.5 @2.5\nB Process 1.75 @2.75\n"
              "B Process 2 @3\nB End 0 @3\n"
              "C Fire 5 @5\nC Process 0 @5\nC End 0 @5\n"
              "sequence Finished 0 @6\n");
    EXPECT_FALSE(seq->IsPlaying());
    EXPECT_FLOAT_EQ(seq->RunningTime(), 6.0f);
}

TEST(Sequencer, ASkipPastTheEndFiresAndEndsTheRestInOrderThenFinishesOnce) {
    engine::testing::World world(Quarter());
    // D is listed last but is due at 4, before C at 5. The expected log has D first, so the order
    // comes from the fire times.
    USSequencer* seq = Sequence(6.0f, {{"A", 0.5f, 0}, {"B", 1.0f, 2.0f}, {"C", 5.0f, 0}, {"D", 4.0f, 1.0f}});
    seq->Play();
    seq->PlaybackFinished = &Finished;
    PlayUntil(world, seq, 2.0f);
    Log().clear();
    // Asks for 7 in a sequence of 6, so the time stops at 6. B was running and gets its last time
    // of 2 without a second Fire; A is over and stays silent.
    seq->SkipTimelineTo(seq->Duration() + 1.0f);
    EXPECT_EQ(Log(),
              "B Process 2 @6\nB End 0 @6\n"
              "D Fire 4 @6\nD Process 1 @6\nD End 0 @6\n"
              "C Fire 5 @6\nC Process 0 @6\nC End 0 @6\n"
              "sequence Finished 0 @6\n");
    Log().clear();
    // The sequence has finished, so neither another skip nor more frames may call a hook or the
    // finish again.
    seq->SkipTimelineTo(10.0f);
    world.Advance(2.0f);
    EXPECT_EQ(Log(), "");
}

TEST(Sequencer, ATwelveSecondSequenceSkippedToThirteenEndsAtTwelve) {
    engine::testing::World world(Quarter());
    // B would run until 13, past the end of the sequence. It is processed at 12 - 11 = 1, not at
    // its full duration, and is still ended before the finish.
    USSequencer* seq = Sequence(12.0f, {{"A", 4.0f, 0}, {"B", 11.0f, 2.0f}});
    seq->Play();
    seq->PlaybackFinished = &Finished;
    world.Step();
    Log().clear();
    seq->SkipTimelineTo(13.0f);
    EXPECT_EQ(Log(), "A Fire 4 @12\nA Process 0 @12\nA End 0 @12\nB Fire 11 @12\nB Process 1 @12\nB End 0 @12\nsequence Finished 0 @12\n");
    EXPECT_FLOAT_EQ(seq->RunningTime(), 12.0f);
}

TEST(Sequencer, TheRunningTimeSetForwardSkipsAndSetBackUndoes) {
    engine::testing::World world(Quarter());
    USSequencer* seq = Sequence(6.0f, {{"A", 0.5f, 0}, {"B", 1.0f, 4.0f}, {"C", 5.0f, 0}});
    seq->Play();
    seq->PlaybackFinished = &Finished;
    PlayUntil(world, seq, 0.5f);
    Log().clear();
    // B is due at 1, so it fires and is processed at 3 - 1 = 2. It lasts until 5 and is therefore
    // not ended yet.
    seq->set_RunningTime(3.0f);
    EXPECT_EQ(Log(), "B Fire 1 @3\nB Process 2 @3\n");
    Log().clear();
    seq->set_RunningTime(0.75f);  // back before B: B is undone, A stays done
    EXPECT_EQ(Log(), "B Undo 0 @0.75\n");
    Log().clear();
    // B was undone, so it fires a second time and runs through to its end; A is still done and is
    // not repeated.
    seq->set_RunningTime(5.5f);
    // C lies after the new time and is undone. B had ended, but 2 is inside its run from 1 to 5,
    // so it is set to 2 - 1 = 1 instead of being undone or fired.
    seq->set_RunningTime(2.0f);  // into B's run again: told its time
    EXPECT_EQ(Log(), "B Fire 1 @5.5\nB Process 4 @5.5\nB End 0 @5.5\nC Fire 5 @5.5\nC Process 0 @5.5\nC End 0 @5.5\n"
                     "C Undo 0 @2\nB Set 1 @2\n");
    Log().clear();
    // Played on from 2: B ends again at 5 and C, having been undone, fires again.
    world.Advance(6.0f);
    EXPECT_NE(Log().find("B End 0 @5\n"), std::string::npos) << Log();
    EXPECT_NE(Log().find("C Fire 5 @5\n"), std::string::npos) << Log();
    // First and last occurrence are the same, so the finish comes at most once; the next check
    // shows that it came.
    EXPECT_EQ(Log().find("Finished"), Log().rfind("Finished"));
    EXPECT_NE(Log().find("sequence Finished 0 @6\n"), std::string::npos) << Log();
}

TEST(Sequencer, PauseResumeAndStopReachTheRunningEvents) {
    engine::testing::World world(Quarter());
    USSequencer* seq = Sequence(6.0f, {{"A", 0.5f, 0}, {"B", 1.0f, 2.0f}});
    seq->Play();
    PlayUntil(world, seq, 1.5f);
    Log().clear();
    // A is over by 1.5, so B alone is paused and resumed.
    seq->Pause();
    world.Advance(1.0f);
    EXPECT_FLOAT_EQ(seq->RunningTime(), 1.5f);
    seq->Play();
    // Stop reaches A as well, although it has ended. The hooks still see 1.5 as the running time,
    // so they are called before the time goes back to 0.
    seq->Stop();
    EXPECT_EQ(Log(), "B Pause 0 @1.5\nB Resume 0 @1.5\nA Stop 0 @1.5\nB Stop 0 @1.5\n");
    EXPECT_FLOAT_EQ(seq->RunningTime(), 0.0f);
    EXPECT_FALSE(seq->IsPlaying());
}

TEST(Sequencer, ASequenceDestroyedWhilePlayingCallsNothingMore) {
    engine::testing::World world(Quarter());
    // A and B are due in the same frame. When A destroys the sequence, B must not fire, and A gets
    // no Process or End either.
    USSequencer* seq = Sequence(6.0f, {{"A", 1.0f, 0}, {"B", 1.0f, 0}, {"C", 2.0f, 0}});
    auto recorders = seq->gameObject()->GetComponentsInChildren<SequenceRecorder>();
    recorders[0]->destroySequenceOnFire = true;
    // After the frame at 1 second the sequence is gone, so seq must not be touched below the
    // Advance.
    seq->Play();
    seq->PlaybackFinished = &Finished;
    Log().clear();
    world.Advance(8.0f);
    EXPECT_EQ(Log(), "A Fire 1 @1\n");
}

TEST(Sequencer, ASequencePrefabPlaysItsRecordingEventsToItsEndAndThroughASkip) {
    servicestest::TempFolder res;
    res.Write("CutSceneSequence/Intro/Intro.prefab.json", R"({ "name": "Intro",
        "components": [ { "type": "USSequencer", "duration": 3 } ],
        "children": [
          { "name": "Camera", "components": [ { "type": "SequenceRecorder", "label": "fade", "fireTime": 0.5 } ] },
          { "name": "Story", "components": [ { "type": "NoSuchEvent", "fireTime": 0.75 },
                                             { "type": "SequenceRecorder", "label": "story", "fireTime": 1, "duration": 1 } ] } ] })");
    engine::testing::World::Options o = Quarter();
    o.resourcesRoot = res.path();
    engine::testing::World world(o);
    testsupport::LogCapture log;
    // Both runs share the world and the prefab, so the second also shows that the first left
    // nothing behind in either.
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played through");
        GameObject* go = engine::Prefab::Instantiate("CutSceneSequence/Intro/Intro");
        ASSERT_NE(go, nullptr);
        auto* seq = go->GetComponent<USSequencer>();
        ASSERT_NE(seq, nullptr);
        // Events() holds the two recorders: a component of unknown type is dropped without losing
        // the one after it on the same object.
        ASSERT_EQ(seq->Events().size(), 2u);  // the unknown event is skipped
        int finished = 0;
        seq->Play();
        seq->PlaybackFinished = USSequencer::PlaybackDelegate(&finished, [&finished](USSequencer*) { ++finished; });
        Log().clear();
        if (skip) {
            // One frame brings the time to 0.25, before the first event at 0.5, so the skip has to
            // fire and end both of them.
            world.Step();
            seq->SkipTimelineTo(seq->Duration() + 1.0f);
        }
        world.Advance(5.0f);
        // Equal first and last positions mean at most one occurrence, which is also true of a
        // missing line. The second loop rules that out.
        for (const char* line : {"fade Fire", "fade End", "story Fire", "story End"})
            EXPECT_EQ(Log().find(line), Log().rfind(line)) << line << " more than once:\n" << Log();
        for (const char* line : {"fade Fire", "fade End", "story Fire", "story End"})
            EXPECT_NE(Log().find(line), std::string::npos) << line << " missing:\n" << Log();
        EXPECT_LT(Log().find("fade End"), Log().find("story Fire"));
        EXPECT_EQ(finished, 1);
        // Removed before the next run, so that one sequence at a time writes to the log.
        engine::Destroy(go);
        world.Step();
    }
    EXPECT_TRUE(log.Contains("unknown component type; skipped"));
    // The cache is not tied to this world, so the prefab from the temporary folder is dropped
    // before another test can get it.
    engine::Resources::ClearPrefabCache();
}

}  // namespace

}  // namespace sequencer_test
