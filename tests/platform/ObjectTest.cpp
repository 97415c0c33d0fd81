// Weak references, destruction, search, components by name, cloning and scenes.
#include <gtest/gtest.h>

#include "Probe.h"
#include "platform/engine/ComponentRegistry.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace object_test {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

class Health : public engine::Behaviour {
public:
    int points = 10;
    Ref<Transform> target;  // points inside the tree: clones should point at their own copy
    Ref<GameObject> outside;
    // Copied fields still refer to the template's tree, so target is looked up in the context to
    // get the clone's counterpart. outside is left as copied.
    void OnCloned(const engine::CloneContext& context) override { target = context.Map(target); }
};
// Makes the type available to AddComponent by the name "Health", which the lookup and
// duplicate-name tests below rely on.
ENGINE_REGISTER_COMPONENT(Health);

TEST(Ref, IsNullOnceDestroyedAtTheEndOfTheFrame) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("Hero");
    Ref<GameObject> ref = go;
    Ref<Health> health = go->AddComponent<Health>();
    // Destroy only marks the object; the references stay valid until the frame ends.
    engine::Destroy(go);
    // Same frame: still there, but pending.
    EXPECT_TRUE(ref);
    EXPECT_TRUE(health);
    EXPECT_TRUE(go->IsPendingDestroy());
    // The end of this frame carries out the destruction. From here go must not be used, since a
    // raw pointer can't tell that its object is gone, while the Refs can.
    world.Step();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_TRUE(health == nullptr);
    // Access through a dead Ref throws instead of reading freed memory; the cast to void just
    // discards the value.
    EXPECT_THROW((void)health->points, engine::NullReference);
    EXPECT_NE(ref.instanceId(), 0);  // the id is kept for logs
}

TEST(Ref, IsNullAtOnceAfterDestroyImmediateAndEmptyRefsThrow) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("Hero");
    Ref<Health> health = go->AddComponent<Health>();
    Ref<Health> copy = health;
    EXPECT_TRUE(copy == health);
    // Takes effect without a Step, and both Refs notice because they refer to the same component.
    // Only the component goes, not its object.
    engine::DestroyImmediate(health.get());
    EXPECT_TRUE(health == nullptr);
    EXPECT_TRUE(copy == nullptr);
    EXPECT_EQ(go->GetComponent<Health>(), nullptr);
    EXPECT_TRUE(go->transform());  // the object itself lives on
    Ref<Health> never;
    EXPECT_THROW(never->points++, engine::NullReference);
    // As on an empty Ref gives a null pointer, where the arrow operator throws.
    EXPECT_EQ(never.As<Health>(), nullptr);
}

TEST(Components, AddByNameFindsRegisteredTypesAndRejectsUnknownOnes) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("Hero");
    engine::Component* c = go->AddComponent("Health");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->typeName(), "Health");
    EXPECT_EQ(go->GetComponent("Health"), c);
    EXPECT_EQ(go->GetComponent<Health>(), c);
    // Started after the successful add, so the three errors counted below come from the three
    // refused ones.
    testsupport::LogCapture capture;
    EXPECT_EQ(go->AddComponent("NoSuchPanel"), nullptr);
    EXPECT_EQ(go->AddComponent(""), nullptr);
    EXPECT_EQ(go->AddComponent("Transform"), nullptr);  // exactly one per object
    EXPECT_EQ(capture.Errors().size(), 3u);
    EXPECT_TRUE(capture.Contains("no component type named 'NoSuchPanel'"));
    // The Transform that comes with the object and the one Health: refused adds leave nothing
    // behind.
    EXPECT_EQ(go->GetAllComponents().size(), 2u);
}

TEST(Components, RegistryKeepsOneNamePerType) {
    testsupport::LogCapture capture;
    // Health already holds this name, so a second type is refused and the first registration
    // stays.
    EXPECT_FALSE(engine::ComponentRegistry::RegisterType<probe::Probe>("Health"));
    EXPECT_TRUE(capture.Contains("already registered"));
    EXPECT_EQ(engine::ComponentNameOf("game::ui::UILabel"), "UILabel");
}

TEST(Search, FindsActiveObjectsByNameAndPathAndTag) {
    engine::testing::World world;
    GameObject* root = GameObject::Create("UIRoot");
    GameObject* panel = GameObject::Create("Panel");
    GameObject* button = GameObject::Create("Button");
    panel->transform()->SetParent(root->transform());
    button->transform()->SetParent(panel->transform());
    button->set_tag("Player");
    EXPECT_EQ(world.Find("Button"), button);
    // Without a leading slash the path may begin at any level. With one it must begin at a root,
    // and in both cases no level may be skipped, so UIRoot/Button finds nothing.
    EXPECT_EQ(world.Find("Panel/Button"), button);
    EXPECT_EQ(world.Find("/UIRoot/Panel/Button"), button);
    EXPECT_EQ(world.Find("/Panel/Button"), nullptr);  // not a root
    EXPECT_EQ(world.Find("UIRoot/Button"), nullptr);
    EXPECT_EQ(world.Find(""), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Player"), button);
    // Only the panel is switched off. The button's own flag is untouched, but an inactive parent
    // hides it from the scene-wide searches.
    panel->SetActive(false);
    EXPECT_EQ(world.Find("Button"), nullptr);  // inactive in the hierarchy
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(root->transform()->Find("Panel/Button"), button->transform());  // Transform.Find sees inactive
    EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Nope"), -1);
}

TEST(Search, ComponentsInChildrenSkipInactiveUnlessAsked) {
    engine::testing::World world;
    GameObject* root = GameObject::Create("Root");
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(a->transform());
    Health* ha = a->AddComponent<Health>();
    Health* hb = b->AddComponent<Health>();
    // Switching off a makes b inactive in the hierarchy too, so both Health components are skipped
    // unless the search is passed true.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Health>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Health>(true), ha);
    EXPECT_EQ(root->GetComponentsInChildren<Health>(true), (std::vector<Health*>{ha, hb}));
    // The search upwards starts at the component's own object, so it finds itself first.
    EXPECT_EQ(hb->GetComponentInParent<Health>(), hb);
    EXPECT_EQ(engine::FindObjectOfType<Health>(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<Health>(true), ha);
}

TEST(Instantiate, ClonesTheTreeCopiesFieldsAndRemapsInnerReferences) {
    engine::testing::World world;
    GameObject* prefab = GameObject::CreateDormant("Monster");
    GameObject* head = GameObject::CreateDormant("Head");
    head->transform()->SetParent(prefab->transform(), false);
    head->transform()->set_localPosition({0, 2, 0});
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    Health* h = prefab->AddComponent<Health>();
    h->points = 42;
    h->target = head->transform();
    h->outside = elsewhere;
    probe::Probe::NextAction() = nullptr;
    head->AddComponent<probe::Probe>();
    // Empties the record of events, so the list compared after Instantiate holds just those of the
    // clone.
    probe::Take();
    EXPECT_EQ(world.Find("Monster"), nullptr);  // dormant templates are not in the scene

    // The position applies to the clone's root; the head keeps its local offset (0, 2, 0) and so
    // ends up at (5, 2, 0).
    GameObject* clone = engine::Instantiate(prefab, engine::Vector3(5, 0, 0), engine::Quaternion::identity);
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->name(), "Monster(Clone)");
    EXPECT_EQ(probe::Take(), (std::vector<std::string>{"Head.Awake", "Head.OnEnable"}));
    Health* ch = clone->GetComponent<Health>();
    ASSERT_NE(ch, nullptr);
    EXPECT_NE(ch, h);
    EXPECT_EQ(ch->points, 42);
    Transform* clonedHead = clone->transform()->Find("Head");
    ASSERT_NE(clonedHead, nullptr);
    EXPECT_TRUE(ch->target == clonedHead);       // inside the tree: remapped
    EXPECT_TRUE(ch->outside == elsewhere);       // outside: kept
    EXPECT_EQ(clonedHead->position(), engine::Vector3(5, 2, 0));
    EXPECT_EQ(world.Find("Monster(Clone)/Head"), clonedHead->gameObject());
    // The cast gives the null a type, since a bare nullptr doesn't say what is being cloned.
    EXPECT_EQ(engine::Instantiate(static_cast<GameObject*>(nullptr)), nullptr);

    // Cloning through a component gives the clone's copy of that component.
    Health* again = engine::Instantiate(ch);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, ch);
    EXPECT_EQ(again->gameObject()->name(), "Monster(Clone)(Clone)");
    EXPECT_EQ(again->points, 42);
    // The second clone's target must be its own Head, not that of the first clone it was copied
    // from.
    EXPECT_TRUE(again->target == again->transform()->Find("Head"));
}

TEST(Scenes, UnloadingDropsTheSceneButKeepsDontDestroyOnLoad) {
    engine::testing::World world;
    engine::Runtime& rt = world.runtime();
    int first = rt.activeScene();
    GameObject* manager = GameObject::Create("Manager");
    engine::DontDestroyOnLoad(manager);
    // Held as a Ref because it is checked after the unload, when a raw pointer would dangle.
    Ref<GameObject> level = GameObject::Create("Level");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(level->transform());
    testsupport::LogCapture capture;
    engine::DontDestroyOnLoad(child);  // not a root: refused
    EXPECT_TRUE(capture.Contains("only works for root objects"));

    int second = rt.CreateScene("Login");
    // The login panel joins whichever scene is active when it is created, so the switch comes
    // before Create and before the first scene is unloaded.
    rt.SetActiveScene(second);
    GameObject* login = GameObject::Create("LoginPanel");
    rt.UnloadScene(first);
    EXPECT_FALSE(level);
    // The manager was created in the first scene, but DontDestroyOnLoad moved it to a scene of its
    // own, so the unload doesn't touch it.
    EXPECT_EQ(world.Find("Manager"), manager);
    EXPECT_EQ(world.Find("LoginPanel"), login);
    EXPECT_EQ(rt.activeScene(), second);
    EXPECT_EQ(rt.SceneName(second), "Login");
    EXPECT_EQ(login->scene(), second);
    EXPECT_EQ(manager->scene(), engine::Runtime::kDontDestroyOnLoadScene);
}

}  // namespace

}  // namespace object_test
