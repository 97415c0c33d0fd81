/*
 * Runs object pools through borrowing, releasing and destroying, mostly with policies that count
 * the pool's calls. Get hands out a parked object if there is one and otherwise has the creator
 * make one; Release passes the object to the cleaner and parks it under a holder object that
 * carries the pool's name. A Ref turns false once its object is destroyed, which is how the tests
 * notice objects that are gone. Destroying the holder takes effect at the end of a frame, hence
 * the Step calls before a test looks for it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "core/ObjectPool.h"
#include "support/LogCapture.h"

namespace object_pool_test {

namespace {

using engine::GameObject;
using engine::Ref;
using game::GameObjectObjectPool;

// Expected position of the holder, and so also of an object parked beneath it.
const engine::Vector3 kParked(99999.0f, 99999.0f, 99999.0f);

// Records what the pool does to an emoticon.
class Emoticon : public game::RecyclableMonoBehaviour {
public:
    void Recycle() override { events.push_back("recycle"); }
    void Reuse() override { events.push_back("reuse"); }
    std::vector<std::string> events;
};

// A pool whose policies count their calls, to see which the pool calls when.
struct Counts {
    // The three policies write to this through raw pointers, so it has to outlive the pool; the
    // fixture owns it and the pools are locals of the tests.
    int created = 0, reused = 0, cleaned = 0, destroyed = 0;
};
class CountingPool : public game::ObjectPoolBase<GameObject> {
public:
    using Base = game::ObjectPoolBase<GameObject>;
    struct Creator : Base::Creator {
        explicit Creator(Counts* c) : c(c) {}
        Ref<GameObject> Create() override {
            // Counts before naming, so the first object is called Item1.
            ++c->created;
            return GameObject::Create("Item" + std::to_string(c->created));
        }
        // Called for a parked object that is handed out again, not for one just created: the first
        // Get leaves reused at 0.
        void Get(Ref<GameObject>) override { ++c->reused; }
        Counts* c;
    };
    struct Cleaner : Base::Cleaner {
        explicit Cleaner(Counts* c) : c(c) {}
        void Clean(Ref<GameObject>) override { ++c->cleaned; }
        Counts* c;
    };
    struct Destroyer : Base::Destroyer {
        explicit Destroyer(Counts* c) : c(c) {}
        void Destroy(Ref<GameObject> obj) override {
            ++c->destroyed;
            // Destroys at once instead of at the end of the frame, so a test can see its Ref turn
            // false without a Step.
            engine::DestroyImmediate(obj.get());
        }
        Counts* c;
    };
    // The false passed to the base leaves the holder visible in the hierarchy, while
    // disableFreeList decides whether parked objects are deactivated.
    CountingPool(Counts* c, bool disableFreeList = false)
        : Base("Counting", false, disableFreeList, std::make_unique<Creator>(c), std::make_unique<Cleaner>(c),
               std::make_unique<Destroyer>(c)) {}
};

class Pools : public coretest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        prefab = GameObject::CreateDormant("Emoticon");
        prefab->AddComponent<Emoticon>();
    }
    static GameObject* Holder(const char* name) { return GameObject::Find(name); }
    GameObject* prefab = nullptr;
    Counts counts;
};

// ---- Get, release and reuse ----------------------------------------------------------------

TEST_F(Pools, AReleasedObjectIsHandedOutAgainAndOnlyThenIsTheCreatorTold) {
    CountingPool pool(&counts);
    Ref<GameObject> a = pool.Get();
    ASSERT_TRUE(a);
    EXPECT_EQ(counts.created, 1);
    EXPECT_EQ(counts.reused, 0);
    EXPECT_TRUE(pool.Release(a));
    EXPECT_EQ(counts.cleaned, 1);
    // Comes from the free list, so created stays at 1 and reused rises to 1.
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(counts.created, 1);
    EXPECT_EQ(counts.reused, 1);
    EXPECT_EQ(pool.GetNumUsing(), 1);
}

TEST_F(Pools, ReleaseAllHandsTheObjectsOutAgainInTheirFirstOrder) {
    CountingPool pool(&counts);
    Ref<GameObject> a = pool.Get(), b = pool.Get(), c = pool.Get();
    // Parks all three in such a way that the following Gets return a, b, c again, and the list of
    // used objects gets back its old order as well.
    EXPECT_TRUE(pool.ReleaseAll());
    EXPECT_EQ(pool.GetNumUsing(), 0);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), c);
    EXPECT_EQ(counts.created, 3);
    EXPECT_EQ(pool.GetUsing(0), a);
    EXPECT_EQ(pool.GetUsing(2), c);
    // With three objects in use the valid indices are 0 to 2; these two lie just outside and give
    // an empty Ref.
    for (int index : {-1, 3}) EXPECT_FALSE(pool.GetUsing(index)) << index;
}

TEST_F(Pools, ReleasingTwiceOrReleasingAStrangerIsRefused) {
    CountingPool pool(&counts);
    Ref<GameObject> a = pool.Get();
    EXPECT_TRUE(pool.Release(a));
    EXPECT_FALSE(pool.Release(a));
    // Never came from this pool. Were it accepted, a later Get could hand out an object the pool
    // did not make.
    Ref<GameObject> stranger = GameObject::Create("Stranger");
    EXPECT_FALSE(pool.Release(stranger));
    EXPECT_EQ(pool.Get(), a);  // the free list holds a once
    EXPECT_NE(pool.Get(), stranger);
    EXPECT_FALSE(pool.Release(nullptr));
}

TEST_F(Pools, ParkedObjectsWaitUnderTheHolderAndComeBackAsRoots) {
    for (bool disableFreeList : {false, true}) {
        SCOPED_TRACE(disableFreeList ? "disableFreeList" : "kept active");
        CountingPool pool(&counts, disableFreeList);
        Ref<GameObject> a = pool.Get();
        pool.Release(a);
        GameObject* holder = Holder("Counting");
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->transform()->position(), kParked);
        EXPECT_EQ(holder->hideFlags(), engine::HideFlags::None);  // the counting pool does not hide it
        EXPECT_EQ(a->transform()->parent(), holder->transform());
        EXPECT_EQ(a->transform()->position(), kParked);
        // The two modes differ in this alone: an object parked with disableFreeList is inactive,
        // otherwise it stays active far away.
        EXPECT_EQ(a->activeSelf(), !disableFreeList);

        EXPECT_EQ(pool.Get(), a);
        EXPECT_EQ(a->transform()->parent(), nullptr);
        EXPECT_TRUE(a->activeSelf());
        // Clears this round's holder, so that the lookup by name in the next round cannot find the
        // old one.
        pool.DestryAllObjects();
        Step();  // the holder goes at the end of the frame
    }
}

TEST_F(Pools, TheHooksOfARecyclableBehaviourAreCalled) {
    GameObjectObjectPool pool("", true, false);
    // Sets the prefab that Get clones, so it has to come before the first Get.
    pool.SetContext(prefab);
    Ref<GameObject> a = pool.Get();
    ASSERT_TRUE(a);
    Emoticon* e = a->GetComponent<Emoticon>();
    ASSERT_NE(e, nullptr);
    // The object's Reuse hook also runs on the very first Get, unlike the creator's Get, which is
    // kept for objects that return from the free list.
    EXPECT_EQ(e->events, (std::vector<std::string>{"reuse"}));  // a new object is handed out too
    pool.Release(a);
    pool.Get();
    EXPECT_EQ(e->events, (std::vector<std::string>{"reuse", "recycle", "reuse"}));
    EXPECT_EQ(a->name(), "Emoticon(Clone)");
    GameObject* holder = Holder("GameObjectObjectPool");  // unnamed: the class's name
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->hideFlags(), engine::HideFlags::HideInHierarchy);  // hidePoolInHierarchy
}

// ---- Destroying, also behind the pool's back ----------------------------------------------

TEST_F(Pools, DestroyingParkedObjectsLeavesThoseInUseAndALaterGetMakesANewHolder) {
    CountingPool pool(&counts);
    Ref<GameObject> inUse = pool.Get(), parked = pool.Get();
    pool.Release(parked);
    Ref<GameObject> holder = Holder("Counting");
    pool.DestroyAllFreeObjects();
    Step();
    EXPECT_FALSE(parked);
    EXPECT_FALSE(holder);
    EXPECT_TRUE(inUse);
    EXPECT_EQ(pool.GetNumUsing(), 1);

    // The old holder is gone, so parking this object has to make a new one instead of using the
    // dead reference.
    pool.Release(inUse);
    Ref<GameObject> newHolder = Holder("Counting");
    ASSERT_TRUE(newHolder);
    EXPECT_EQ(inUse->transform()->parent(), newHolder->transform());
}

TEST_F(Pools, ObjectsDestroyedBehindThePoolsBackAreDroppedOrSkipped) {
    CountingPool pool(&counts);
    Ref<GameObject> a = pool.Get(), b = pool.Get(), c = pool.Get();
    pool.Release(a);
    pool.Release(b);
    engine::DestroyImmediate(b.get());  // the last parked one: Get must not hand it out
    // The free list held a and then b, with b dead. Get passes over b and returns a, which leaves
    // c and a in use.
    Ref<GameObject> got = pool.Get();
    EXPECT_EQ(got, a);

    engine::DestroyImmediate(a.get());  // in use, destroyed by its borrower
    // A dead object cannot be parked, so it is refused, and its entry is not removed here: the
    // count remains 2.
    EXPECT_FALSE(pool.Release(a));
    EXPECT_EQ(pool.GetNumUsing(), 2);  // stays listed until the pool next reaches it
    EXPECT_TRUE(pool.ReleaseAll());    // ...which drops it
    // ReleaseAll dropped a and parked c, so c is the one object left to hand out.
    EXPECT_EQ(pool.Get(), c);
    EXPECT_EQ(pool.GetNumUsing(), 1);

    // The free list is empty by now, so d is newly made; after its release d is parked while c
    // counts as in use.
    Ref<GameObject> d = pool.Get();
    pool.Release(d);
    engine::DestroyImmediate(c.get());
    counts.destroyed = 0;
    pool.DestryAllObjects();  // c is gone already: only d is destroyed
    EXPECT_EQ(counts.destroyed, 1);
    EXPECT_FALSE(d);
    EXPECT_EQ(pool.GetNumUsing(), 0);
    EXPECT_FALSE(pool.GetUsing(0));
}

TEST_F(Pools, TheHolderSurvivesSceneChangesUntilDestroyed) {
    GameObjectObjectPool pool("EmoticonPool", true, false);
    pool.SetContext(prefab);
    Ref<GameObject> a = pool.Get();
    pool.Release(a);
    // Both the holder and the object parked under it must outlast the change, or the Get below
    // could not return a.
    ChangeScene();
    EXPECT_TRUE(a);
    EXPECT_EQ(pool.Get(), a);
    pool.DestryAllObjects();
    Step();
    EXPECT_FALSE(a);
    EXPECT_EQ(Holder("EmoticonPool"), nullptr);
}

// ---- Pools of components and of plain items ------------------------------------------------

// Policies built from lambdas, for pools of other element types.
template <class T>
struct LambdaPolicies {
    using Pool = game::ObjectPoolBase<T>;
    struct Creator : Pool::Creator {
        // Has to be set before the first Get, as Create calls it unchecked; Make does so before
        // the creator goes into the pool.
        std::function<Ref<T>()> make;
        Ref<T> Create() override { return make(); }
        void Get(Ref<T>) override {}
    };
    struct Cleaner : Pool::Cleaner {
        void Clean(Ref<T>) override {}
    };
    struct Destroyer : Pool::Destroyer {
        std::function<void(Ref<T>)> destroy;
        void Destroy(Ref<T> obj) override { destroy(obj); }
    };
    // Gives a pool named "Items" that deactivates its parked objects. The callables are kept for
    // the life of the pool, so whatever they capture by reference must live as long.
    static Pool Make(std::function<Ref<T>()> make, std::function<void(Ref<T>)> destroy) {
        auto creator = std::make_unique<Creator>();
        creator->make = std::move(make);
        auto destroyer = std::make_unique<Destroyer>();
        destroyer->destroy = std::move(destroy);
        return Pool("Items", false, true, std::move(creator), std::make_unique<Cleaner>(),
                    std::move(destroyer));
    }
};

// A pooled item that is neither a game object nor a component.
class Item : public engine::Object, public game::IRecyclable {
public:
    void Recycle() override { events.push_back("recycle"); }
    void Reuse() override { events.push_back("reuse"); }
    std::vector<std::string> events;
};

TEST_F(Pools, APoolOfComponentsParksTheirObjects) {
    // The pool's elements are components: the hooks run on the component itself, while parking,
    // activating and destroying work on its game object.
    auto pool = LambdaPolicies<Emoticon>::Make(
        [&] { return Ref<Emoticon>(engine::Instantiate(prefab)->GetComponent<Emoticon>()); },
        [](Ref<Emoticon> e) { engine::Destroy(e->gameObject()); });
    Ref<Emoticon> e = pool.Get();
    ASSERT_TRUE(e);
    EXPECT_TRUE(pool.Release(e));
    EXPECT_FALSE(e->gameObject()->activeSelf());  // this pool deactivates parked objects
    EXPECT_EQ(e->gameObject()->transform()->parent(), Holder("Items")->transform());
    EXPECT_EQ(pool.Get(), e);
    EXPECT_TRUE(e->gameObject()->activeSelf());
    EXPECT_EQ(e->events, (std::vector<std::string>{"reuse", "recycle", "reuse"}));
}

TEST_F(Pools, PlainItemsGetOnlyTheirHooks) {
    // Owns the items, as the pool merely holds Refs to them. Declared before the pool because both
    // lambdas refer to it.
    std::vector<std::unique_ptr<Item>> owned;
    auto pool = LambdaPolicies<Item>::Make(
        [&] {
            owned.push_back(std::make_unique<Item>());
            return Ref<Item>(owned.back().get());
        },
        [&](Ref<Item> item) {
            // Resetting leaves an empty slot instead of erasing it, so indices stay valid and
            // owned.size() tells how many items were ever made.
            for (auto& o : owned)
                if (o.get() == item.get()) o.reset();
        });
    Ref<Item> a = pool.Get(), b = pool.Get();
    pool.ReleaseAll();
    EXPECT_EQ(a->events, (std::vector<std::string>{"reuse", "recycle"}));
    owned[1].reset();  // b goes behind the pool's back
    EXPECT_EQ(pool.Get(), a);
    // ReleaseAll had parked both a and b, but b is dead, so a third item is created and the size
    // becomes 3.
    Ref<Item> c = pool.Get();  // b is dropped, a new item made
    ASSERT_TRUE(c);
    EXPECT_EQ(owned.size(), 3u);
    pool.DestryAllObjects();
    EXPECT_FALSE(a);
}

// ---- Pools that are not set up ---------------------------------------------------------------

TEST_F(Pools, APoolWithoutAllPoliciesDoesNothing) {
    // The cleaner is missing. Get must refuse before it reaches the working creator, which the
    // created count of 0 and the absent holder confirm.
    game::ObjectPoolBase<GameObject> pool("Broken", false, false,
                                          std::make_unique<CountingPool::Creator>(&counts), nullptr,
                                          std::make_unique<CountingPool::Destroyer>(&counts));
    EXPECT_FALSE(pool.Get());
    EXPECT_FALSE(pool.Release(GameObject::Create("X")));
    EXPECT_FALSE(pool.ReleaseAll());
    pool.DestryAllObjects();
    EXPECT_EQ(counts.created, 0);
    EXPECT_EQ(Holder("Broken"), nullptr);
}

TEST_F(Pools, GetWithoutAPrefabGivesNoObjectAndSaysWhy) {
    testsupport::LogCapture log;
    // SetContext is left out on purpose, so there is no prefab to clone. The failed Get must not
    // count as an object in use.
    GameObjectObjectPool pool("", false, false);
    EXPECT_FALSE(pool.Get());
    EXPECT_EQ(pool.GetNumUsing(), 0);
    EXPECT_TRUE(log.Contains("no prefab"));
}

}  // namespace
}  // namespace object_pool_test
