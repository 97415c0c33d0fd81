// The order of lifecycle hooks, as a table of player-visible situations.
#include <gtest/gtest.h>

#include <filesystem>

#include "Probe.h"
#include "platform/engine/FixedUpdate.h"
#include "platform/engine/Time.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace lifecycle_test {

namespace {

using engine::GameObject;
using probe::Probe;
using Lines = std::vector<std::string>;

struct LifecycleCase {
    const char* name;
    // Acts on a fresh world; returns the log lines it produced (use probe::Take()).
    std::function<Lines(engine::testing::World&)> run;
    Lines expected;
};

void PrintTo(const LifecycleCase& c, std::ostream* os) { *os << c.name; }

GameObject* WithProbe(const char* name, bool active = true) {
    GameObject* go = GameObject::Create(name);
    if (!active) go->SetActive(false);
    go->AddComponent<Probe>();
    return go;
}

Lines Frame(engine::testing::World& w) {
    probe::Take();
    w.Step();
    return probe::Take();
}

const LifecycleCase kCases[] = {
    {"CreateActive",
     [](engine::testing::World& w) {
         WithProbe("A");
         Lines l = probe::Take();
         l.push_back("|");
         for (auto& s : Frame(w)) l.push_back(s);
         return l;
     },
     {"A.Awake", "A.OnEnable", "|", "A.Start", "A.Update", "A.LateUpdate"}},
    {"CreateInactiveThenActivate",
     [](engine::testing::World& w) {
         GameObject* go = WithProbe("A", false);
         Lines l = Frame(w);
         l.push_back("|");
         go->SetActive(true);
         for (auto& s : probe::Take()) l.push_back(s);
         l.push_back("|");
         for (auto& s : Frame(w)) l.push_back(s);
         return l;
     },
     {"|", "A.Awake", "A.OnEnable", "|", "A.Start", "A.Update", "A.LateUpdate"}},
    {"DeactivateAndReactivate",
     [](engine::testing::World& w) {
         GameObject* go = WithProbe("A");
         w.Step();
         probe::Take();
         go->SetActive(false);
         Lines l = probe::Take();
         for (auto& s : Frame(w)) l.push_back(s);
         go->SetActive(true);
         for (auto& s : probe::Take()) l.push_back(s);
         for (auto& s : Frame(w)) l.push_back(s);
         return l;
     },
     // No second Awake or Start on reactivation.
     {"A.OnDisable", "A.OnEnable", "A.Update", "A.LateUpdate"}},
    {"ParentBeforeChildOnActivation",
     [](engine::testing::World&) {
         GameObject* parent = WithProbe("P", false);
         GameObject* child = WithProbe("C");
         child->transform()->SetParent(parent->transform(), false);
         probe::Take();  // the child was awake before it moved under the inactive parent
         parent->SetActive(true);
         return probe::Take();
     },
     {"P.Awake", "P.OnEnable", "C.OnEnable"}},
    {"DisableBehaviourOnly",
     [](engine::testing::World& w) {
         GameObject* go = WithProbe("A");
         probe::Take();
         go->GetComponent<Probe>()->set_enabled(false);
         Lines l = probe::Take();
         for (auto& s : Frame(w)) l.push_back(s);  // disabled: no Start yet
         go->GetComponent<Probe>()->set_enabled(true);
         for (auto& s : probe::Take()) l.push_back(s);
         for (auto& s : Frame(w)) l.push_back(s);
         return l;
     },
     {"A.OnDisable", "A.OnEnable", "A.Start", "A.Update", "A.LateUpdate"}},
    {"AddedToInactiveObjectWaitsForActivation",
     [](engine::testing::World& w) {
         GameObject* go = GameObject::Create("A");
         go->SetActive(false);
         go->AddComponent<Probe>()->set_enabled(false);
         Lines l = Frame(w);
         go->SetActive(true);  // Awake even though disabled; no OnEnable
         for (auto& s : probe::Take()) l.push_back(s);
         for (auto& s : Frame(w)) l.push_back(s);
         return l;
     },
     {"A.Awake"}},
    {"DestroyAtEndOfFrame",
     [](engine::testing::World& w) {
         GameObject* go = WithProbe("A");
         w.Step();
         probe::Take();
         engine::Destroy(go);
         Lines l = probe::Take();  // nothing yet
         l.push_back("|");
         for (auto& s : Frame(w)) l.push_back(s);  // pending: no Update, then the hooks
         return l;
     },
     {"|", "A.OnDisable", "A.OnDestroy"}},
    {"DestroyParentDestroysChildren",
     [](engine::testing::World&) {
         GameObject* parent = WithProbe("P");
         GameObject* child = WithProbe("C");
         child->transform()->SetParent(parent->transform());
         probe::Take();
         engine::DestroyImmediate(parent);
         return probe::Take();
     },
     {"P.OnDisable", "P.OnDestroy", "C.OnDisable", "C.OnDestroy"}},
    {"DestroyInactiveNeverAwoken",
     [](engine::testing::World& w) {
         GameObject* go = WithProbe("A", false);
         engine::Destroy(go);
         return Frame(w);  // never awoken: no OnDestroy
     },
     {}},
    {"DestroyDuringAwake",
     [](engine::testing::World& w) {
         Probe::NextAction() = [](Probe& p, const std::string& hook) {
             if (hook == "Awake") engine::Destroy(p.gameObject());
         };
         WithProbe("A");
         Lines l = probe::Take();
         l.push_back("|");
         for (auto& s : Frame(w)) l.push_back(s);
         return l;
     },
     {"A.Awake", "A.OnEnable", "|", "A.OnDisable", "A.OnDestroy"}},
    {"DestroyImmediateDuringAwake",
     [](engine::testing::World& w) {
         Probe::NextAction() = [](Probe& p, const std::string& hook) {
             if (hook == "Awake") engine::DestroyImmediate(p.gameObject());
         };
         WithProbe("A");
         Lines l = probe::Take();
         l.push_back("|");
         for (auto& s : Frame(w)) l.push_back(s);
         return l;
     },
     {"A.Awake", "A.OnDestroy", "|"}},
    {"InstantiateDuringUpdate",
     [](engine::testing::World& w) {
         GameObject* prefab = GameObject::CreateDormant("Bullet");
         prefab->AddComponent<Probe>();
         bool spawned = false;
         Probe::NextAction() = [prefab, spawned](Probe&, const std::string& hook) mutable {
             if (hook == "Update" && !spawned) {
                 spawned = true;
                 engine::Instantiate(prefab);
             }
         };
         WithProbe("Gun");
         w.Step();  // Gun starts and spawns
         Lines l = probe::Take();
         l.push_back("|");
         for (auto& s : Frame(w)) l.push_back(s);
         return l;
     },
     {"Gun.Awake", "Gun.OnEnable", "Gun.Start", "Gun.Update", "Bullet(Clone).Awake", "Bullet(Clone).OnEnable",
      "Gun.LateUpdate", "|", "Bullet(Clone).Start", "Gun.Update", "Bullet(Clone).Update", "Gun.LateUpdate",
      "Bullet(Clone).LateUpdate"}},
    {"DisableOtherDuringUpdate",
     [](engine::testing::World& w) {
         GameObject* b = WithProbe("B");
         Probe::NextAction() = [b](Probe&, const std::string& hook) {
             if (hook == "Update") b->SetActive(false);
         };
         WithProbe("A");  // updates after B, and switches B off
         w.Step();
         return probe::Take();
     },
     {"B.Awake", "B.OnEnable", "A.Awake", "A.OnEnable", "B.Start", "A.Start", "B.Update", "A.Update",
      "B.OnDisable", "A.LateUpdate"}},
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(Lifecycle, HooksRunInTheEngineOrder) {
    engine::testing::World world;
    probe::Take();
    Lines got = GetParam().run(world);
    EXPECT_EQ(got, GetParam().expected);
    probe::Probe::NextAction() = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Cases, Lifecycle, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LifecycleErrors, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    engine::testing::World world;
    Probe::NextAction() = [](Probe&, const std::string& hook) {
        if (hook == "Update") throw std::runtime_error("boom");
    };
    WithProbe("Faulty");
    WithProbe("Healthy");
    probe::Take();
    testsupport::LogCapture capture;
    world.Step();
    Lines got = probe::Take();
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_NE(capture.Errors()[0].find("exception in Update of Probe on 'Faulty': boom"), std::string::npos)
        << capture.Errors()[0];
    EXPECT_EQ(got, (Lines{"Faulty.Start", "Healthy.Start", "Faulty.Update", "Healthy.Update", "Faulty.LateUpdate",
                          "Healthy.LateUpdate"}));
}

TEST(LifecycleErrors, TheWorldLeavesNothingBehind) {
    {
        engine::testing::World world;
        GameObject* kept = WithProbe("Kept");
        engine::DontDestroyOnLoad(kept);
        GameObject::CreateDormant("Template")->AddComponent<Probe>();
        world.Step();
        probe::Take();
    }
    // Shutdown destroyed the kept object with its hooks, and the dormant template silently.
    EXPECT_EQ(probe::Take(), (Lines{"Kept.OnDisable", "Kept.OnDestroy"}));
    EXPECT_EQ(engine::Runtime::Instance().ObjectCount(), 0u);
    engine::testing::World fresh;
    EXPECT_EQ(GameObject::Find("Kept"), nullptr);
}

class Pausable : public engine::Behaviour {
public:
    std::vector<std::string> seen;
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

TEST(LifecycleBroadcasts, PauseAndQuitReachEnabledBehavioursOfActiveObjects) {
    engine::testing::World world;
    auto* on = GameObject::Create("On")->AddComponent<Pausable>();
    auto* off = GameObject::Create("Off")->AddComponent<Pausable>();
    auto* disabled = GameObject::Create("Disabled")->AddComponent<Pausable>();
    off->gameObject()->SetActive(false);
    disabled->set_enabled(false);
    world.runtime().ApplicationPause(true);
    world.runtime().ApplicationPause(false);
    world.runtime().ApplicationQuit();
    EXPECT_EQ(on->seen, (Lines{"pause", "resume", "quit"}));
    EXPECT_TRUE(off->seen.empty());
    EXPECT_TRUE(disabled->seen.empty());
}

TEST(TestWorld, RunUntilStopsWhenThePredicateHoldsOrTimeRunsOut) {
    engine::testing::World world;
    EXPECT_TRUE(world.RunUntil([] { return engine::Time::frameCount() >= 10; }, 1.0f));
    EXPECT_EQ(engine::Time::frameCount(), 10);
    EXPECT_FALSE(world.RunUntil([] { return false; }, 0.5f));
    EXPECT_EQ(engine::Time::frameCount(), 25);  // 15 frames of 1/30 s
    world.Advance(1.0f);
    EXPECT_EQ(engine::Time::frameCount(), 55);
    EXPECT_TRUE(std::filesystem::is_directory(world.dataPath()));
}

}  // namespace

namespace {

TEST(LifecycleWalks, HooksMayReshapeTheTreeWhileItIsBeingWalked) {
    engine::testing::World world;
    GameObject* panel = WithProbe("Panel", false);
    GameObject* a = WithProbe("A");
    GameObject* b = WithProbe("B");
    a->transform()->SetParent(panel->transform());
    b->transform()->SetParent(panel->transform());
    probe::Take();
    // A's OnEnable destroys its sibling B before the walk reaches it and adds a new child C.
    a->GetComponent<Probe>()->action = [&](Probe&, const std::string& hook) {
        if (hook != "OnEnable") return;
        engine::DestroyImmediate(b);
        WithProbe("C")->transform()->SetParent(panel->transform());
    };
    panel->SetActive(true);
    EXPECT_EQ(probe::Take(), (Lines{"Panel.Awake", "Panel.OnEnable", "A.OnEnable", "B.OnDestroy", "C.Awake",
                                    "C.OnEnable"}));
    EXPECT_EQ(panel->transform()->childCount(), 2);

    // While the panel is destroyed, a child's OnDestroy cannot rescue its sibling out of the tree.
    testsupport::LogCapture capture;
    GameObject* c = panel->transform()->GetChild(1)->gameObject();
    a->GetComponent<Probe>()->action = [&](Probe&, const std::string& hook) {
        if (hook == "OnDestroy") c->transform()->SetParent(nullptr);
    };
    engine::Ref<GameObject> rc = c;
    engine::DestroyImmediate(panel);
    EXPECT_FALSE(rc);
    EXPECT_TRUE(capture.Contains("while it or its new parent is being destroyed"));
    EXPECT_EQ(world.runtime().ObjectCount(), 0u);
}

}  // namespace

namespace {

class FixedCounter : public engine::FixedBehaviour {
public:
    int steps = 0;
    int updates = 0;
    int stepsBeforeUpdate = -1;  // the fixed steps counted when the first Update ran
    void FixedUpdate() override { ++steps; }
    void Update() override {
        if (updates++ == 0) stepsBeforeUpdate = steps;
    }
};

// The fixed-rate update follows game time at 50 steps a second whatever the frame rate, runs
// before the frame's Updates, stops with the clock and with the behaviour.
TEST(LifecycleFixedUpdate, FiftyStepsASecondOfGameTime) {
    struct Case {
        const char* name;
        float frameTime;
        float timeScale;
        float seconds;
        int expected;
    };
    const Case cases[] = {
        {"30 frames a second", 1.0f / 30.0f, 1.0f, 1.0f, 50},
        {"100 frames a second", 0.01f, 1.0f, 1.0f, 50},
        {"half speed", 1.0f / 30.0f, 0.5f, 2.0f, 50},
        {"clock stopped", 1.0f / 30.0f, 0.0f, 1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world({{}, c.frameTime});
        engine::Time::set_timeScale(c.timeScale);
        auto* counter = GameObject::Create("Fixed")->AddComponent<FixedCounter>();
        world.Step();  // Start; the first frame's game time counts too
        const int first = counter->steps;
        world.Advance(c.seconds);
        EXPECT_NEAR(counter->steps - first, c.expected, 1);
        engine::Time::set_timeScale(1.0f);
    }
    engine::testing::World world({{}, 0.05f});
    auto* counter = GameObject::Create("Fixed")->AddComponent<FixedCounter>();
    world.Step();
    EXPECT_EQ(counter->stepsBeforeUpdate, 2);  // a 0.05 s frame: two steps, before the Update
    counter->set_enabled(false);
    const int before = counter->steps;
    world.Advance(1.0f);
    EXPECT_EQ(counter->steps, before);
}

}  // namespace

}  // namespace lifecycle_test
