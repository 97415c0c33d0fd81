// Prefabs and scenes built into live objects: nested paths, component properties, "@path"
// references into the same tree, the lifecycle after building, scene changes that keep the
// objects marked to survive, and bad files that are reported without stopping the client.
#include <gtest/gtest.h>

#include <stdexcept>

#include "TempFolder.h"
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Properties.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneManager.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace prefab_build_test {

namespace {

using namespace engine;

// Lifecycle calls in the order they happen, shared by the components below. Tests compare the
// whole vector, so an unexpected extra call fails just like a missing one.
std::vector<std::string> gEvents;

// Records what it was given and when. The Awake line includes the text, so waking before the
// properties are set would show up as an empty text in gEvents.
class TestLabel : public Behaviour {
public:
    std::string text;
    int fontSize = 0;
    Color color = Color::black;
    bool deserializedBeforeAwake = false;
    int awakeCount = 0;
    void Deserialize(const Properties& p) override {
        text = p.GetString("text");
        // A label without the property gets 12, not the member's initial 0.
        fontSize = p.GetInt("fontSize", 12);
        color = p.GetColor("color", Color::black);
        // True only if no Awake has run on this object by now; the flag stays false if Deserialize
        // is never called.
        deserializedBeforeAwake = awakeCount == 0;
    }
    void Awake() override {
        ++awakeCount;
        gEvents.push_back("Awake " + gameObject()->name() + " " + text);
    }
    void OnDestroy() override { gEvents.push_back("OnDestroy " + gameObject()->name()); }
};
ENGINE_REGISTER_COMPONENT(TestLabel);

// Covers the forms a reference can take: an object, a component on an object, the prefab's own
// root, and an array with a gap in it.
class TestButton : public Behaviour {
public:
    Ref<GameObject> target;
    Ref<TestLabel> label;
    Ref<GameObject> root;
    std::vector<Ref<GameObject>> items;
    void Deserialize(const Properties& p) override {
        target = p.GetGameObject("target");
        label = p.GetComponent<TestLabel>("label");
        root = p.GetGameObject("root");
        // A null entry is kept as an empty Ref, so the positions in items match those in the file.
        for (GameObject* go : p.GetGameObjectArray("items")) items.emplace_back(go);
    }
    // The members of a clone start out referring to the template's objects; Map turns each into
    // its counterpart in the new tree. A reference left out here would keep pointing into the
    // dormant template. Empty entries stay empty.
    void OnCloned(const CloneContext& c) override {
        target = c.Map(target);
        label = c.Map(label);
        root = c.Map(root);
        for (auto& i : items) i = c.Map(i);
    }
};
ENGINE_REGISTER_COMPONENT(TestButton);

class ThrowingComponent : public Behaviour {
public:
    // The exception must not leave the prefab build; its text is expected in the log after
    // "Deserialize failed:".
    void Deserialize(const Properties&) override { throw std::runtime_error("bad data"); }
};
ENGINE_REGISTER_COMPONENT(ThrowingComponent);

// Reference paths start below the root and leave out its name: "@RealPanel/Info" is
// TestPanel/RealPanel/Info, and "@" alone is TestPanel itself. One item is null and one points at
// an inactive object, both of which must survive building and cloning.
const char* kPanel = R"({ "name": "TestPanel", "layer": "UI", "tag": "Panel",
  "components": [ { "type": "TestButton", "target": "@RealPanel/Info", "label": "@RealPanel/Info/Label",
                    "root": "@", "items": ["@RealPanel", null, "@RealPanel/Hidden"] } ],
  "children": [ { "name": "RealPanel", "position": [10, 20, 0], "children": [
      { "name": "Info", "rotation": [0, 90, 0], "scale": [2, 2, 2], "children": [
          { "name": "Label", "components": [ { "type": "TestLabel", "text": "Hello", "fontSize": 24, "color": "#ff0000" } ] } ] },
      { "name": "Hidden", "active": false, "components": [ { "type": "TestLabel", "text": "Hidden" } ] } ] } ] })";

// Gives each test a resources folder holding TestPanel and a world that reads from it.
class PrefabBuildTest : public ::testing::Test {
protected:
    PrefabBuildTest() {
        // gEvents outlives a single test, so lines from the previous one have to be dropped here.
        gEvents.clear();
        res.Write("UI/Panel/TestPanel.prefab.json", kPanel);
    }
    // Load hands out the same template for a repeated path, so without this a later test could be
    // given one built from an earlier folder. The destructor body runs before the members are
    // destroyed, so the world still exists while the templates go.
    ~PrefabBuildTest() override { Resources::ClearPrefabCache(); }
    servicestest::TempFolder res;  // the fixture's resources root, made before the world
    // Members are built in declaration order and destroyed in reverse, so the folder exists for
    // the whole life of the world.
    engine::testing::World world{{res.path(), 0.02f}};
};

TEST_F(PrefabBuildTest, LoadedPrefabIsADormantTemplateThatInstantiateBringsToLife) {
    GameObject* prefab = Resources::Load("UI/Panel/TestPanel");
    ASSERT_NE(prefab, nullptr);
    EXPECT_TRUE(prefab->IsDormant());
    EXPECT_EQ(Resources::Load("UI/Panel/TestPanel"), prefab);  // built once
    EXPECT_TRUE(gEvents.empty());                              // templates never wake
    // Find does not see templates, although the prefab is loaded.
    EXPECT_EQ(GameObject::Find("TestPanel"), nullptr);

    GameObject* panel = Instantiate(prefab);
    ASSERT_NE(panel, nullptr);
    // Instantiate adds "(Clone)" to the template's name; Prefab::Build in the next test keeps the
    // name as written.
    EXPECT_EQ(panel->name(), "TestPanel(Clone)");
    // The file says "UI"; the name has been resolved to layer number 5.
    EXPECT_EQ(panel->layer(), 5);
    EXPECT_EQ(panel->tag(), "Panel");
    Transform* info = panel->transform()->Find("RealPanel/Info");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->parent()->localPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(info->localRotation(), Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(info->localScale(), Vector3(2, 2, 2));
    auto* label = panel->transform()->Find("RealPanel/Info/Label")->gameObject()->GetComponent<TestLabel>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Hello");
    EXPECT_EQ(label->fontSize, 24);
    EXPECT_EQ(label->color, Color::red);
    EXPECT_TRUE(label->deserializedBeforeAwake);
    EXPECT_EQ(label->awakeCount, 1);
    // The inactive child is built but not awoken.
    GameObject* hidden = panel->transform()->Find("RealPanel/Hidden")->gameObject();
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(hidden->GetComponent<TestLabel>()->awakeCount, 0);
    // Just one line: the label on Hidden sleeps with its inactive object, and TestButton does not
    // log.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Awake Label Hello"}));

    // References point into the clone, not into the template.
    auto* button = panel->GetComponent<TestButton>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->target.get(), info->gameObject());
    EXPECT_EQ(button->label.get(), label);
    EXPECT_EQ(button->root.get(), panel);
    ASSERT_EQ(button->items.size(), 3u);
    EXPECT_EQ(button->items[0].get(), info->parent()->gameObject());
    EXPECT_EQ(button->items[1], nullptr);
    EXPECT_EQ(button->items[2].get(), hidden);

    GameObject* second = Prefab::Instantiate("UI/Panel/TestPanel");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, panel);
    // The second clone's root is itself and not the first panel, so the mapping is made afresh for
    // each clone.
    EXPECT_EQ(second->GetComponent<TestButton>()->root.get(), second);
}

TEST_F(PrefabBuildTest, BuildAwakensAtOnceUnderAParent) {
    // LoadPrefab only parses the file into a description. Build then makes live objects straight
    // from it, with no template or clone in between, so Awake runs before Build returns.
    auto description = PrefabParser::LoadPrefab("UI/Panel/TestPanel");
    ASSERT_TRUE(description);
    GameObject* parent = GameObject::Create("UI Root");
    GameObject* panel = Prefab::Build(*description, parent->transform());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->name(), "TestPanel");
    EXPECT_EQ(panel->transform()->parent(), parent->transform());
    EXPECT_TRUE(panel->activeInHierarchy());
    // A path given to Find starts at a scene root and goes down by name, here from "UI Root"
    // through the panel placed under it.
    EXPECT_EQ(GameObject::Find("UI Root/TestPanel/RealPanel/Info/Label"), panel->transform()->Find("RealPanel/Info/Label")->gameObject());
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Awake Label Hello"}));
}

TEST_F(PrefabBuildTest, BadPrefabsAreReportedAndNeverCrash) {
    // Each fault costs only its own part: the layer, two components and two references are
    // reported, while the object, its TestButton and the child Kid are still built.
    res.Write("UI/Panel/Broken.prefab.json", R"({ "name": "Broken", "layer": "NoSuchLayer",
      "components": [ { "type": "NoSuchComponent" }, { "type": "ThrowingComponent" },
                      { "type": "TestButton", "target": "@Missing/Child", "label": "@" } ],
      "children": [ { "name": "Kid", "components": [ { "type": "TestLabel", "text": "still built" } ] } ] })");
    res.Write("UI/Panel/Malformed.prefab.json", R"({ "name": "Malformed", "children": [ )");
    {
        testsupport::LogCapture log;
        GameObject* go = Prefab::Instantiate("UI/Panel/Broken");
        ASSERT_NE(go, nullptr);
        EXPECT_EQ(go->GetComponent<TestButton>()->target, nullptr);
        // "@" does find the root, but label wants a TestLabel and the root carries none, so the
        // message differs from the one for a path that names no object.
        EXPECT_EQ(go->GetComponent<TestButton>()->label, nullptr);  // the object has no TestLabel
        EXPECT_EQ(go->transform()->Find("Kid")->gameObject()->GetComponent<TestLabel>()->text, "still built");
        const char* expected[] = {
            "Prefab \"UI/Panel/Broken.prefab.json\": node \"Broken\": unknown layer \"NoSuchLayer\"",
            "Prefab \"UI/Panel/Broken.prefab.json\": node \"Broken\", component 0 (NoSuchComponent): unknown component type",
            "Prefab \"UI/Panel/Broken.prefab.json\": node \"Broken\", component 1 (ThrowingComponent): Deserialize failed: bad data",
            "node \"Broken\", component 2 (TestButton): property \"target\": reference \"@Missing/Child\" names no object",
            "node \"Broken\", component 2 (TestButton): property \"label\": the referenced object has no component",
        };
        for (const char* e : expected) EXPECT_TRUE(log.Contains(e)) << e;
    }
    {
        testsupport::LogCapture log;
        // Malformed JSON, unlike the faults above, gives no object at all.
        EXPECT_EQ(Resources::Load("UI/Panel/Malformed"), nullptr);
        EXPECT_TRUE(log.Contains("Prefab \"UI/Panel/Malformed.prefab.json\": malformed JSON"));
        EXPECT_EQ(Prefab::Instantiate("UI/Panel/Missing"), nullptr);
        EXPECT_TRUE(log.Contains("Prefab \"UI/Panel/Missing.prefab.json\": no such prefab"));
        // A path that climbs out of the resources root gives null.
        EXPECT_EQ(Resources::Load("../escape"), nullptr);
    }
}

TEST_F(PrefabBuildTest, SceneChangeKeepsObjectsMarkedToSurvive) {
    res.Write("Scenes/First.scene.json", R"({ "name": "First", "roots": [
        { "name": "A", "components": [ { "type": "TestLabel", "text": "a" } ] },
        { "name": "Keeper", "components": [ { "type": "TestLabel", "text": "k" } ] } ] })");
    res.Write("Scenes/Second.scene.json", R"({ "name": "Second", "roots": [
        { "name": "B", "components": [ { "type": "TestLabel", "text": "b" } ] } ] })");
    testsupport::LogCapture log;
    ASSERT_TRUE(SceneManager::LoadScene("First"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "First");
    EXPECT_EQ(Application::loadedLevelName(), "First");
    EXPECT_TRUE(log.Contains("SceneManager: loaded scene \"First\""));
    GameObject* keeper = GameObject::Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    // Only the marked object outlives the scene change; A, a root of the same scene, is the
    // counterexample.
    DontDestroyOnLoad(keeper);
    // Held as a Ref because the object is about to be destroyed: a Ref then tests false, while a
    // raw pointer would dangle.
    Ref<GameObject> a = GameObject::Find("A");
    ASSERT_TRUE(a);
    world.Step();

    // Drops the Awake lines of the first scene, so the list checked below holds the change of
    // scene alone.
    gEvents.clear();
    ASSERT_TRUE(SceneManager::LoadScene("Second"));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_FALSE(a);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    ASSERT_NE(GameObject::Find("B"), nullptr);
    // The old scene is torn down before the new one wakes. Keeper appears in neither role: it is
    // not destroyed, and it is not awoken a second time.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"OnDestroy A", "Awake B b"}));
    world.Step();

    // A scene that is missing or malformed leaves everything as it was.
    res.Write("Scenes/Bad.scene.json", R"({ "name": "Bad", "roots": [ )");
    for (const char* name : {"Missing", "Bad"}) {
        log.Clear();
        EXPECT_FALSE(SceneManager::LoadScene(name));
        EXPECT_TRUE(log.Contains(std::string("scene \"") + name + "\" not loaded")) << name;
        EXPECT_TRUE(log.Contains(std::string("Scene \"Scenes/") + name + ".scene.json\"")) << name;
        EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
        EXPECT_NE(GameObject::Find("B"), nullptr);
    }

    // So does a scene naming a component type nobody registered, deep down; the log names the
    // scene, the object and the type. Nothing of it is built or awoken.
    res.Write("Scenes/Unknown.scene.json", R"({ "name": "Unknown", "roots": [
        { "name": "C", "components": [ { "type": "TestLabel", "text": "c" } ] },
        { "name": "D", "children": [ { "name": "E", "components": [
            { "type": "TestLabel", "text": "e" }, { "type": "NoSuchBehaviour" } ] } ] } ] })");
    log.Clear();
    gEvents.clear();
    // The component types are checked before anything is built: C is valid and comes first, yet it
    // neither wakes nor exists afterwards. This is stricter than for a prefab, where an unknown
    // component is skipped and the rest is built.
    EXPECT_FALSE(SceneManager::LoadScene("Unknown"));
    EXPECT_TRUE(log.Contains("SceneManager: scene \"Unknown\" not loaded: object \"D/E\" names the unknown component type "
                             "\"NoSuchBehaviour\""))
        << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(gEvents.empty());
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    EXPECT_NE(GameObject::Find("B"), nullptr);
    EXPECT_EQ(GameObject::Find("C"), nullptr);
}

// Waits for a load inside a coroutine while its Update samples the progress, so the test can check
// both the waiting and the values seen on the way.
class SceneSwitcher : public Behaviour {
public:
    std::shared_ptr<AsyncOperation> op;
    std::vector<float> seen;
    bool resumed = false;
    Coroutine Run() {
        // Stored before the co_await, so the operation can be read from outside while the
        // coroutine is suspended. StartCoroutine runs the body up to that point, which is why the
        // test finds op set at once.
        op = SceneManager::LoadSceneAsync("Second");
        co_await *op;
        resumed = true;
    }
    void Update() override {
        if (op) seen.push_back(op->progress());
    }
};

TEST_F(PrefabBuildTest, AsyncLoadReportsProgressOverFramesThenActivates) {
    res.Write("Scenes/Second.scene.json", R"({ "name": "Second", "roots": [ { "name": "B" } ] })");
    GameObject* host = GameObject::Create("Host");
    // Without this the host would go with the old scene, and switcher, a raw pointer, would dangle
    // when the loop reads it.
    DontDestroyOnLoad(host);
    auto* switcher = host->AddComponent<SceneSwitcher>();
    switcher->StartCoroutine(switcher->Run());
    ASSERT_TRUE(switcher->op);
    EXPECT_FALSE(switcher->op->isDone());
    EXPECT_EQ(switcher->op->progress(), 0.0f);
    int frames = 0;
    // The limit of 20 ends the loop, and fails the count below, if the load never finishes.
    while (!switcher->op->isDone() && frames < 20) {
        world.Step();
        ++frames;
    }
    EXPECT_EQ(frames, SceneManager::kAsyncLoadFrames + 1);
    EXPECT_TRUE(switcher->op->succeeded());
    EXPECT_EQ(switcher->op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    EXPECT_NE(GameObject::Find("B"), nullptr);
    // Progress may stand still between two samples but must not fall. Starting at 1 gives each
    // sample a predecessor.
    for (size_t i = 1; i < switcher->seen.size(); ++i) EXPECT_GE(switcher->seen[i], switcher->seen[i - 1]);
    // Gives the coroutine one more frame to continue after the operation is done.
    world.Step();
    EXPECT_TRUE(switcher->resumed);

    // Held at 0.9 until activation is allowed.
    auto held = SceneManager::LoadSceneAsync("Second");
    // Has to be cleared before the first Step, or the load could activate the scene; once it is
    // set again, a single Step finishes the load.
    held->allowSceneActivation = false;
    for (int i = 0; i < 10; ++i) world.Step();
    EXPECT_FALSE(held->isDone());
    EXPECT_FLOAT_EQ(held->progress(), 0.9f);
    held->allowSceneActivation = true;
    world.Step();
    EXPECT_TRUE(held->isDone());

    testsupport::LogCapture log;
    // A scene that cannot be found gives an operation that is done at once, not a null pointer, so
    // a waiting caller is not stuck. It must ask succeeded(), since isDone() is true here as well.
    auto missing = SceneManager::LoadSceneAsync("Nowhere");
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->succeeded());
    EXPECT_TRUE(log.Contains("scene \"Nowhere\" not found"));
}

// Loads the next scene from its own Update, as a first scene's manager does; its own scene
// (and so itself) is unloaded by the call.
class SelfReplacingLoader : public Behaviour {
public:
    void Update() override {
        gEvents.push_back("Update " + gameObject()->name());
        // The call destroys this object's own scene before it returns, so after it the code
        // touches only the global gEvents and no member. The object's name is read before the call
        // for the same reason.
        if (SceneManager::LoadScene("Second")) gEvents.push_back("returned");
    }
    void OnDestroy() override { gEvents.push_back("OnDestroy " + gameObject()->name()); }
};
ENGINE_REGISTER_COMPONENT(SelfReplacingLoader);

TEST_F(PrefabBuildTest, ASceneMayLoadTheNextOneFromItsOwnUpdate) {
    res.Write("Scenes/First.scene.json", R"({ "name": "First", "roots": [
        { "name": "Manager", "components": [ { "type": "SelfReplacingLoader" } ] } ] })");
    res.Write("Scenes/Second.scene.json", R"({ "name": "Second", "roots": [
        { "name": "B", "components": [ { "type": "TestLabel", "text": "b" } ] } ] })");
    ASSERT_TRUE(SceneManager::LoadScene("First"));
    world.Step();
    // The old scene's OnDestroy and the new scene's Awake both fall between "Update Manager" and
    // "returned", so the whole change happens inside LoadScene and is not put off to the end of
    // the frame.
    EXPECT_EQ(gEvents, (std::vector<std::string>{"Update Manager", "OnDestroy Manager", "Awake B b", "returned"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Second");
    EXPECT_EQ(GameObject::Find("Manager"), nullptr);
    // Further frames must run without trouble after a component was unloaded in the middle of its
    // own Update, and B must stay.
    world.Step(3);
    EXPECT_NE(GameObject::Find("B"), nullptr);
}

// Looks for another root of its scene in Awake, as managers that find each other do.
class PeerFinder : public Behaviour {
public:
    std::string peer;
    bool found = false;
    void Deserialize(const Properties& props) override { peer = props.GetString("peer"); }
    // The result is taken in Awake itself; a search in a later frame would succeed whatever order
    // the roots were built in.
    void Awake() override { found = GameObject::Find(peer) != nullptr; }
};
ENGINE_REGISTER_COMPONENT(PeerFinder);

TEST_F(PrefabBuildTest, EveryRootOfASceneExistsBeforeTheFirstAwake) {
    // Each root looks for the other, so whichever wakes first needs one that has not woken yet. If
    // the roots were built and awoken one at a time, the first would find nothing and its found
    // would stay false.
    res.Write("Scenes/Pair.scene.json", R"({ "name": "Pair", "roots": [
        { "name": "First", "components": [ { "type": "PeerFinder", "peer": "Second" } ] },
        { "name": "Second", "components": [ { "type": "PeerFinder", "peer": "First" } ] } ] })");
    ASSERT_TRUE(SceneManager::LoadScene("Pair"));
    for (const char* name : {"First", "Second"}) {
        GameObject* go = GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_TRUE(go->GetComponent<PeerFinder>()->found) << name;
    }
}

}  // namespace
}  // namespace prefab_build_test
