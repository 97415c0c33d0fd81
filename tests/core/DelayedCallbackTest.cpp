/*
 * Drives delayed callbacks and small timed behaviours by stepping frames of 0.25 s and checking
 * what has happened after a counted number of them. The static calls of IEnumeratorController
 * cover a one-shot delay on game time, a repeating count-down on real time, and a one-shot behind
 * a guard. Callbacks mostly append to a log, which is compared with the expected order. The
 * controller dies with its scene, while the guard and its sender are static and outlive it. The
 * last tests put the behaviours on objects directly and through a prefab.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/IEnumeratorController.h"
#include "core/SceneBehaviours.h"
#include "core/TimerManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/PrefabDescription.h"

namespace delayed_callback_test {

namespace {

using game::IEnumeratorController;

class Delayed : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The guard is process-wide and outlives every controller; start each test open.
        IEnumeratorController::isFinishTip = true;
        // A guarded call leaves its button here until the clear-up runs, so a test that ends
        // earlier would pass it on to the next.
        IEnumeratorController::sender = nullptr;
    }
    void TearDown() override {
        // The count-down test ends with the scale at zero, which would hold up game-time delays in
        // a later test if it stayed so.
        engine::Time::set_timeScale(1.0f);
        EngineTest::TearDown();
    }
    IEnumeratorController::UpdateIEnumerator Note(const std::string& what) {
        // The text is captured by value because the caller's temporary string is gone when the
        // call comes. The fixture is captured by pointer, so the callback must not outlive it.
        return IEnumeratorController::UpdateIEnumerator(&log, [this, what] { log.push_back(what); });
    }
    std::vector<std::string> log;
};

// ---- Delayed calls on game time ------------------------------------------------------------

TEST_F(Delayed, CallsOnceAfterTheDelayOnTheFlashControllerObject) {
    IEnumeratorController::IEnumeratorDelegate(1.0f, Note("f"));
    ASSERT_NE(engine::GameObject::Find("FlashController"), nullptr);
    // 0.75 s of the 1 s delay have passed; the next two frames bring it to 1.25 s.
    Step(3);
    EXPECT_TRUE(log.empty());
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"f"}));
    // Two more seconds, enough for a wrongly repeated call to show.
    Step(8);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(Delayed, TheFormWithAnObjectPassesItThrough) {
    // The battle builders make unit i after a delay growing with i, handing its record along.
    std::vector<int> made;
    // any_cast needs the exact type that was put in: an int here, or it throws.
    IEnumeratorController::UpdateIEnumeratorForGO make(
        &made, [&](const std::any& go) { made.push_back(std::any_cast<int>(go)); });
    // Started in the order 2, 1, 0 with delays of 0.6, 0.3 and 0 s, so the order 0, 1, 2 can come
    // only from the delays. At 0.25 s a frame they fall due in different frames, all within 0.75
    // s.
    for (int i = 2; i >= 0; --i) IEnumeratorController::IEnumeratorDelegate(i * 0.3f, make, std::any(i));
    Step(3);
    EXPECT_EQ(made, (std::vector<int>{0, 1, 2}));
}

TEST_F(Delayed, ASceneChangeDropsPendingCallsAndTheNextUseMakesANewController) {
    IEnumeratorController::IEnumeratorDelegate(1.5f, Note("f"));
    // The Ref can be asked after the controller is destroyed, when it reads as false; a plain
    // pointer would dangle.
    engine::Ref<IEnumeratorController> first = IEnumeratorController::Instance();
    Step(4);  // 1 s
    ChangeScene();
    EXPECT_FALSE(first);
    // Now 3 s in all, well past the 1.5 s at which the dropped call was due.
    Step(8);
    EXPECT_TRUE(log.empty());

    IEnumeratorController::IEnumeratorDelegate(0.25f, Note("g"));
    EXPECT_NE(IEnumeratorController::Instance(), first);
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"g"}));
}

TEST_F(Delayed, GameTimeDelaysWaitWhileTheTimeScaleIsZero) {
    IEnumeratorController::IEnumeratorDelegate(0.5f, Note("f"));
    // The scale is set after the call was started, so a delay already running must stop too. Ten
    // frames would otherwise be 2.5 s, five times the delay.
    engine::Time::set_timeScale(0.0f);
    Step(10);
    EXPECT_TRUE(log.empty());
    engine::Time::set_timeScale(1.0f);
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"f"}));
}

// ---- The repeating count-down on real time -------------------------------------------------

TEST_F(Delayed, CountDownCallsWithTheCallsLeftOnRealTimeAlsoAtTimeScaleZero) {
    engine::Time::set_timeScale(0.0f);
    std::vector<std::pair<int, int>> calls;  // (times, frame)
    int frame = 0;
    // The handler reads the loop's own frame variable by reference, so each entry records the
    // frame in which the call came.
    IEnumeratorController::UpdateHandler handler(&calls, [&](int32_t times) {
        calls.push_back({times, frame});
    });
    IEnumeratorController::IEnumeratorDelegate(0.5f, 3, handler);
    // Twelve frames leave room for a fourth call at frame 12, which must not come after 0 was
    // reported.
    for (frame = 1; frame <= 12; ++frame) Step();
    // More than 0.5 s is needed each time: three 0.25 s frames, with nothing carried over.
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{2, 3}, {1, 6}, {0, 9}}));
}

TEST_F(Delayed, ASecondCountDownReplacesTheFirst) {
    std::vector<std::string> calls;
    IEnumeratorController::IEnumeratorDelegate(0.5f, 3,
                                               IEnumeratorController::UpdateHandler(&calls, [&](int32_t t) {
                                                   calls.push_back("first" + std::to_string(t));
                                               }));
    IEnumeratorController::IEnumeratorDelegate(0.5f, 2,
                                               IEnumeratorController::UpdateHandler(&log, [&](int32_t t) {
                                                   calls.push_back("second" + std::to_string(t));
                                               }));
    // Left running, the first count-down would have called at frames 3, 6 and 9, so twelve frames
    // would show it.
    Step(12);
    EXPECT_EQ(calls, (std::vector<std::string>{"second1", "second0"}));
}

// ---- The guarded delayed call --------------------------------------------------------------

TEST_F(Delayed, GuardedCallsDoNothingUntilTheTipClearUpHasRun) {
    engine::Ref<engine::GameObject> button = engine::GameObject::Create("Button");
    IEnumeratorController::IEnumeratorDelegate(button, 0.25f, Note("tip"));
    // The first call has closed the guard, so this one is dropped, not queued: its text never
    // reaches the log.
    IEnumeratorController::IEnumeratorDelegate(button, 0.25f, Note("ignored"));
    EXPECT_FALSE(IEnumeratorController::isFinishTip);
    EXPECT_EQ(IEnumeratorController::sender, button);

    engine::Ref<IEnumeratorController> controller = IEnumeratorController::Instance();
    engine::Ref<engine::GameObject> tip = engine::GameObject::Create("Tip");
    controller->tip = tip;
    // The delayed callback itself does not open the guard again. This coroutine does: after 1 s it
    // destroys the tip, opens the guard and clears the sender.
    controller->StartCoroutine(controller->ShowTipDelay(1.0f, button));
    Step(2);
    // At 0.5 s the first callback has already run, yet the guard is still closed and this call is
    // lost.
    IEnumeratorController::IEnumeratorDelegate(button, 0.25f, Note("still ignored"));
    Step(3);  // the clear-up is done
    EXPECT_FALSE(tip);
    EXPECT_TRUE(IEnumeratorController::isFinishTip);
    EXPECT_EQ(IEnumeratorController::sender, nullptr);

    IEnumeratorController::IEnumeratorDelegate(button, 0.25f, Note("again"));
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"tip", "again"}));
}

TEST_F(Delayed, ASceneChangeDuringTheGuardedPeriodDoesNotBlockLaterGuardedCalls) {
    // An empty sender is accepted and guarded in the same way.
    IEnumeratorController::IEnumeratorDelegate(engine::Ref<engine::GameObject>(), 0.25f, Note("tip"));
    engine::Ref<IEnumeratorController> controller = IEnumeratorController::Instance();
    controller->StartCoroutine(controller->ShowTipDelay(2.0f, nullptr));
    Step(2);
    ChangeScene();  // the clear-up dies with the controller
    // The clear-up had 1.5 s left and never ran, so the guard must be opened by other means when
    // the controller goes, or guarded calls would be dropped from then on.
    EXPECT_TRUE(IEnumeratorController::isFinishTip);

    IEnumeratorController::IEnumeratorDelegate(engine::Ref<engine::GameObject>(), 0.25f, Note("next tip"));
    Step(2);
    EXPECT_EQ(log, (std::vector<std::string>{"tip", "next tip"}));
}

// ---- Small scene behaviours ----------------------------------------------------------------

TEST_F(Delayed, AutoDisableHidesItsObjectOnceWhenTheTimeIsUp) {
    engine::GameObject* go = engine::GameObject::Create("Hint");
    // Setting the time arms the countdown. Seven frames make 1.75 s; the eighth reaches 2 s
    // exactly, and reaching it is enough here, unlike with AutoDistory below.
    go->AddComponent<game::AutoDisable>()->m_time(2.0f);
    Step(7);
    EXPECT_TRUE(go->activeSelf());
    Step();  // 2 s
    EXPECT_FALSE(go->activeSelf());
    go->SetActive(true);
    Step(12);
    EXPECT_TRUE(go->activeSelf());  // not armed again until m_time is set
}

TEST_F(Delayed, AutoDistoryDestroysItsObjectOnceMoreThanTwoSecondsPassed) {
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Effect");
    // No time is set, so this checks the default of two seconds.
    go->AddComponent<game::AutoDistory>();
    Step(8);  // exactly 2 s: not yet
    EXPECT_TRUE(go);
    Step();
    EXPECT_FALSE(go);
}

TEST_F(Delayed, DontDestroyOnLoadKeepsItsObjectAcrossSceneChanges) {
    engine::Ref<engine::GameObject> kept = engine::GameObject::Create("Kept");
    kept->AddComponent<game::DontDestroyOnLoad>();
    engine::Ref<engine::GameObject> lost = engine::GameObject::Create("Lost");
    // The old scene is unloaded, which destroys what still belongs to it.
    ChangeScene();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(lost);
}

TEST_F(Delayed, PrefabsNameTheBehavioursAndSetTheirTimes) {
    // Components are named by type string and each time has its own key: "time" for AutoDisable,
    // "distoryTime" for AutoDistory.
    auto prefab = engine::PrefabParser::ParsePrefab(R"({ "name": "Hint", "components": [
        { "type": "AutoDisable", "time": 1.0 }, { "type": "DontResetUIDepth" }, { "type": "TimerManager" } ],
      "children": [ { "name": "Spark", "components": [ { "type": "AutoDistory", "distoryTime": 0.25 } ] } ] })",
                                                    "Hint.prefab.json");
    ASSERT_TRUE(prefab);
    engine::Ref<engine::GameObject> hint = engine::Prefab::Build(*prefab);
    ASSERT_TRUE(hint);
    // Held as a Ref because the child is destroyed before its parent and is tested afterwards.
    engine::Ref<engine::GameObject> spark = hint->transform()->Find("Spark")->gameObject();
    EXPECT_NE(hint->GetComponent<game::DontResetUIDepth>(), nullptr);
    EXPECT_NE(hint->GetComponent<game::TimerManager>(), nullptr);
    Step();  // 0.25 s: the spark's time is not below zero yet
    EXPECT_TRUE(spark);
    Step();  // 0.5 s
    EXPECT_FALSE(spark);
    Step();
    EXPECT_TRUE(hint->activeSelf());
    Step();  // 1 s
    EXPECT_FALSE(hint->activeSelf());

    engine::GameObject* go = engine::GameObject::Create("Markers");
    // These are created by name alone, as a prefab would do it; a failure prints the type that
    // gave null.
    for (const char* type :
         {"DontDestroyOnLoad", "IEnumeratorController", "RecyclableMonoBehaviour", "ControlsInfoCollector",
          "DebugDraw", "UICollectorBridge", "UICollectorConstructor", "AutoFlash", "TimeRecount"})
        EXPECT_NE(go->AddComponent(type), nullptr) << type;
}

}  // namespace
}  // namespace delayed_callback_test
