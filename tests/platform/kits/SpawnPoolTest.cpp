// Spawn pools: the pool table, preloading up to the preload amount, spawning and despawning,
// instances destroyed behind the pool's back, destroy all across a scene change; the duplicator.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"
#include "platform/kits/EffectDuplicator.h"
#include "platform/kits/SpawnPool.h"
#include "support/LogCapture.h"
#include "support/World.h"

namespace spawn_pool_test {

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using kits::PoolTable;
using kits::SpawnPool;

// A template object as the pools' callers use them: a dormant prefab tree.
Transform* MakePrefab(const std::string& name) {
    // Dormant objects serve as templates to clone from and are not live in the scene. The child
    // makes it a tree, as a pool must copy more than the root object.
    GameObject* prefab = GameObject::CreateDormant(name);
    GameObject* child = GameObject::CreateDormant("Glow");
    child->transform()->SetParent(prefab->transform(), false);
    return prefab->transform();
}

// The key in the table and the name of the owner differ: "SkillEffect" lives on an object named
// "SkillEffectPool".
SpawnPool* MakePool(const std::string& name) {
    return PoolTable::Create(name, GameObject::Create(name + "Pool"));
}

TEST(SpawnPool, TableLooksUpByNameAndRefusesDuplicatesAndBadInput) {
    engine::testing::World world;
    testsupport::LogCapture log;
    // A lookup gives null for an unknown name and does not create the pool.
    EXPECT_EQ(PoolTable::Find("SkillEffect"), nullptr);  // looked up before creation
    EXPECT_FALSE(PoolTable::ContainsKey("SkillEffect"));
    SpawnPool* pool = MakePool("SkillEffect");
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->poolName(), "SkillEffect");
    EXPECT_EQ(PoolTable::Find("SkillEffect"), pool);
    EXPECT_EQ(pool->gameObject()->name(), "SkillEffectPool");
    // A name in use gives back the existing pool with a log line, so the object "Other" gets no
    // entry of its own.
    EXPECT_EQ(PoolTable::Create("SkillEffect", GameObject::Create("Other")), pool);
    EXPECT_TRUE(log.Contains("exists already"));
    EXPECT_EQ(PoolTable::Create("", GameObject::Create("X")), nullptr);
    EXPECT_EQ(PoolTable::Create("Y", nullptr), nullptr);
    // The duplicate and the two refused calls left no entry behind.
    EXPECT_EQ(PoolTable::Count(), 1);
}

// The amount asked for at creation, the amount asked for later, and the number of instances
// expected after both.
struct PreloadCase {
    const char* name;
    int first, second;
    int expected;
};

TEST(SpawnPool, PreloadingFillsUpToTheAmountAndNeverShrinks) {
    const PreloadCase cases[] = {
        {"10 then 6 keeps 10", 10, 6, 10},
        {"6 then 10 fills to 10", 6, 10, 10},
        {"0 then 2", 0, 2, 2},
    };
    for (const PreloadCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::testing::World world;
        SpawnPool* pool = MakePool("BuffEffect");
        Transform* prefab = MakePrefab("effect_buff");
        kits::PrefabPool* pp = pool->CreatePrefabPool(prefab, c.first);
        ASSERT_NE(pp, nullptr);
        // The instances exist as soon as the prefab pool is made; no frame has run.
        EXPECT_EQ(pp->despawnedCount(), c.first);
        // As the battle's effect pools do: raise the amount only when it is below the request.
        if (pp->preloadAmount < c.second) pp->preloadAmount = c.second;
        // Makes just what is lacking: 6 then 10 adds four, while 10 then 6 leaves the amount at 10
        // and adds none.
        pp->PreloadInstances();
        EXPECT_EQ(pp->preloadAmount, c.expected);
        EXPECT_EQ(pp->despawnedCount(), c.expected);
        EXPECT_EQ(pool->transform()->childCount(), c.expected);
        // Waiting instances are kept under the pool's own object and switched off, so they are
        // neither seen nor updated.
        for (Transform* child : pool->transform()->children()) {
            EXPECT_EQ(child->name(), "effect_buff(Clone)");
            EXPECT_FALSE(child->gameObject()->activeSelf());
        }
        EXPECT_EQ(pool->GetPrefabPool("effect_buff"), pp);
        EXPECT_EQ(pool->GetPrefabPool("effect_other"), nullptr);
    }
}

TEST(SpawnPool, SpawnReusesADespawnedInstanceAndDespawningTwiceChangesNothing) {
    engine::testing::World world;
    testsupport::LogCapture log;
    SpawnPool* pool = MakePool("CommonEffect");
    Transform* prefab = MakePrefab("effect_hit");
    // Nothing is preloaded, so the first spawn has to clone.
    pool->CreatePrefabPool(prefab, 0);
    Transform* a = pool->Spawn(prefab, Vector3(1, 2, 3), Quaternion::Euler(0, 90, 0));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name(), "effect_hit(Clone)");
    EXPECT_TRUE(a->gameObject()->activeInHierarchy());
    EXPECT_EQ(a->position(), Vector3(1, 2, 3));
    EXPECT_TRUE(pool->IsSpawned(a));
    EXPECT_FALSE(pool->IsDespawned(a));

    GameObject* army = GameObject::Create("Army");
    a->SetParent(army->transform(), false);  // callers place effects under armies
    ASSERT_TRUE(pool->Despawn(a));
    EXPECT_TRUE(pool->IsDespawned(a));
    EXPECT_FALSE(a->gameObject()->activeSelf());
    // Despawning takes the instance back from the army. Left there, it would be destroyed together
    // with its temporary parent.
    EXPECT_EQ(a->parent(), pool->transform());

    // The second call must not put the instance on the waiting list twice, or two later spawns
    // could be given the same object.
    EXPECT_FALSE(pool->Despawn(a));  // twice
    EXPECT_TRUE(log.Contains("is despawned already"));
    EXPECT_TRUE(pool->IsDespawned(a));
    GameObject* stranger = GameObject::Create("Stranger");
    EXPECT_FALSE(pool->Despawn(stranger->transform()));
    EXPECT_TRUE(log.Contains("Stranger is not an instance of this pool"));
    // An object the pool does not know is refused and left as it was, not switched off.
    EXPECT_TRUE(stranger->activeSelf());

    Transform* b = pool->Spawn(prefab, Vector3(5, 0, 0), Quaternion::identity);
    EXPECT_EQ(b, a);  // the same instance again
    EXPECT_TRUE(b->gameObject()->activeInHierarchy());
    EXPECT_EQ(b->position(), Vector3(5, 0, 0));
    Transform* c = pool->Spawn(prefab);  // nothing waiting: a new clone
    EXPECT_NE(c, a);
    // The two are a, which was spawned twice, and c. Reuse does not raise the count.
    EXPECT_EQ(pool->GetPrefabPool("effect_hit")->totalCount(), 2);

    Transform* other = MakePrefab("effect_new");  // no prefab pool yet: one is made
    EXPECT_NE(pool->Spawn(other), nullptr);
    EXPECT_NE(pool->GetPrefabPool("effect_new"), nullptr);
}

TEST(SpawnPool, InstancesDestroyedBehindThePoolAreNeverHandedOut) {
    engine::testing::World world;
    SpawnPool* pool = MakePool("SoldiersModel");
    Transform* prefab = MakePrefab("soldier");
    kits::PrefabPool* pp = pool->CreatePrefabPool(prefab, 2);
    Transform* spawned = pool->Spawn(prefab);
    // With two preloaded, the spawn took the first child and the second still waits. It is held by
    // a Ref because it is about to be destroyed.
    engine::Ref<Transform> waiting = pool->transform()->GetChild(1);
    ASSERT_TRUE(pool->IsDespawned(waiting.get()));
    engine::Destroy(waiting->gameObject());
    engine::Destroy(spawned->gameObject());
    // Checked before the frame that carries out the destruction, so the pool must already leave
    // out objects that are marked for it.
    EXPECT_EQ(pp->totalCount(), 0);  // pending destruction counts as gone
    world.Step();
    Transform* fresh = pool->Spawn(prefab);
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh->gameObject(), nullptr);
    EXPECT_TRUE(fresh->gameObject()->activeInHierarchy());
    EXPECT_EQ(pp->totalCount(), 1);
    pp->PreloadInstances();
    // The preload amount of 2 counts spawned instances too: one is out, so one is added, not two.
    EXPECT_EQ(pp->totalCount(), 2);
}

TEST(SpawnPool, DestroyAllAcrossASceneChange) {
    engine::testing::World world;
    engine::Runtime& rt = world.runtime();
    const int battle = rt.CreateScene("Battle");
    // New objects go into the active scene, so the effect pool created next belongs to "Battle"
    // and goes when that scene is unloaded.
    rt.SetActiveScene(battle);
    SpawnPool* effects = MakePool("SkillEffect");
    Transform* prefab = MakePrefab("effect_fire");
    effects->CreatePrefabPool(prefab, 3);
    SpawnPool* keep = PoolTable::Create("HpTipLabel_1", GameObject::Create("Tips"));
    // Takes this pool's object out of the battle scene, so that it outlives the unloading.
    engine::DontDestroyOnLoad(keep->gameObject());
    // Kept apart because the pool may not be asked for its object once DestroyAll has run.
    GameObject* kept = keep->gameObject();

    const int city = rt.CreateScene("City");
    rt.SetActiveScene(city);
    rt.UnloadScene(battle);
    world.Step();
    EXPECT_EQ(PoolTable::Find("SkillEffect"), nullptr);  // its owner went with the scene
    EXPECT_EQ(PoolTable::Find("HpTipLabel_1"), keep);
    PoolTable::DestroyAll();
    // The table is empty at once, while the objects themselves are gone after the next frame.
    EXPECT_EQ(PoolTable::Count(), 0);
    EXPECT_EQ(PoolTable::Find("HpTipLabel_1"), nullptr);
    engine::Ref<GameObject> keptRef = kept;
    world.Step();
    // A Ref to a destroyed object compares equal to null, which the raw pointer would not.
    EXPECT_EQ(keptRef, nullptr);
    EXPECT_NE(MakePool("SkillEffect"), nullptr);  // a new battle makes its pools again
}

TEST(EffectDuplicator, CopiesItsObjectOnTimeAndPoolsCanTellEffectsHoldingOne) {
    engine::testing::World world;
    GameObject* effect = GameObject::Create("effect_rain");
    GameObject* part = GameObject::Create("Drops");
    part->transform()->SetParent(effect->transform(), false);
    auto* dup = part->AddComponent<kits::EffectDuplicator>();
    // A copy every 0.1 s, at most two, each living half a second. At 0.35 s both have been made
    // and neither has expired, and there was time for a third that must not come.
    dup->duplicateTime = 0.1f;
    dup->duplicateCount = 2;
    dup->duplicateLifeTime = 0.5f;
    EXPECT_NE(effect->GetComponentInChildren<kits::EffectDuplicator>(), nullptr);
    world.Advance(0.35f);
    EXPECT_EQ(dup->madeCount(), 2);
    EXPECT_EQ(effect->transform()->childCount(), 3);  // the part and two copies beside it
    for (Transform* t : effect->transform()->children()) {
        auto* d = t->gameObject()->GetComponent<kits::EffectDuplicator>();
        ASSERT_NE(d, nullptr);
        // The copies carry the duplicator too, marked as copies. If they duplicated in turn, there
        // would be more than three children here.
        EXPECT_EQ(d->isCopy(), t != part->transform());
    }
    world.Advance(1.0f);
    EXPECT_EQ(effect->transform()->childCount(), 1);  // the copies lived half a second
    // The count is of copies made, not of copies alive, so it stays at 2 and no new ones replace
    // the expired.
    EXPECT_EQ(dup->madeCount(), 2);
}

}  // namespace

}  // namespace spawn_pool_test
